// The multirotor output-channel page: the id and step tables, the special-PWM list, channel
// limits, showing without syncing, what an upload collects, the blank record's ranges,
// rejected and unrequested replies, and the page's own parameter-file objects.
#include "actuatorrecords.h"
#include "kvtest.h"
#include "paraconformance.h"

#include "ui_zumrassignctrlexform.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zumrassignctrlexform.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace paratest;

namespace {

// Puts the code into the process-wide instance, so it outlives the test that set it. A page learns
// its output count from here, and the code must be in place before the page is asked to update its
// version type.
void setFirmware(quint8 code)
{
    const tVer v { code, 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// The page on a controller of the given firmware code (0xFF: unknown, 41: 15 outputs).
PageFactory pageOn(quint8 code, int layoutType = 0)
{
    // The lambda runs later, inside the harness, so it captures the two numbers by value. The
    // order matters: registry and firmware code first, then the page, its protocol and version
    // type, and last the layout, because the special-PWM list depends on both the layout type and
    // the firmware.
    return [code, layoutType](const QString& kv, PROTOCOL_TYPE type) {
        prepareRegistry(type);
        setFirmware(code);
        auto* page = new ZuMRAssignCtrlExForm(nullptr, nullptr, kv);
        page->setProtocol(protocolOf(type));
        page->updateGNCVerType();
        page->onReflashSpecPWMInfo(layoutType);
        return static_cast<QWidget*>(page);
    };
}

// The cast is unchecked and holds because the harnesses in this test come from pageOn, which
// builds exactly this class. The harness keeps ownership, so the pointer must not be used after it
// is gone.
ZuMRAssignCtrlExForm* form(Harness& h)
{
    return static_cast<ZuMRAssignCtrlExForm*>(h.page.get());
}

// The defaults give a 10-output controller with layout type 0 on a multirotor. A type of 2 builds
// the page for another vehicle, which passOneAndOtherVehicle needs.
std::unique_ptr<Harness> harness(quint8 code = 30, int layoutType = 0, int type = 1)
{
    return makeHarness(pageOn(code, layoutType), kitOf<ZuMRAssignCtrlExForm>, protocolTypeOf(type).value());
}

// One channel's members with the numbers written as text. The key of the direction member is a
// parameter because the PWM9 object names it "Direction" where the S.BUS and PWM objects use
// "Reverse".
QJsonObject member(int max, int mid, int min, int rev, int unload, const char* reverse = "Reverse")
{
    QJsonObject o;
    o.insert(QStringLiteral("PosMax"), QString::number(max));
    o.insert(QStringLiteral("PosMid"), QString::number(mid));
    o.insert(QStringLiteral("PosMin"), QString::number(min));
    o.insert(QLatin1String(reverse), QString::number(rev));
    o.insert(QStringLiteral("Unload"), QString::number(unload));
    return o;
}

// A whole file of the page: every channel n holds max 1000 + n.
QJsonObject fullFile(int pwmCount = 10)
{
    QJsonObject file;
    QJsonObject sbus;
    sbus.insert(QStringLiteral("VerNo"), 3);
    // The maximum tells the channels apart after an import, so a record landing on the wrong
    // channel is noticed: channel 4 holds 1004. Odd S.BUS channels are reversed and even ones are
    // not.
    for (int n = 1; n <= 16; ++n)
        sbus.insert(QStringLiteral("SBUS%1").arg(n), member(1000 + n, 1500, 900, n % 2, 1400));
    file.insert(QStringLiteral("MRActuatorSBUSInfo"), sbus);
    QJsonObject pwm;
    pwm.insert(QStringLiteral("VerNo"), 3);
    for (int n = 1; n <= pwmCount; ++n)
        pwm.insert(QStringLiteral("PWM%1").arg(n), member(1000 + n, 1500, 900, 0, 1400));
    file.insert(QStringLiteral("ActuatorPWMInfo"), pwm);
    // PWM9 appears twice in a full file. Here its direction is 1, in the PWM object above it is 0,
    // and all other values agree, so the direction alone shows which of the two objects was
    // applied last.
    QJsonObject pwm9 = member(1009, 1500, 900, 1, 1400, "Direction");
    pwm9.insert(QStringLiteral("VerNo"), 3);
    file.insert(QStringLiteral("Actuator_PWM9_MR"), pwm9);
    QJsonObject gear;
    gear.insert(QStringLiteral("VerNo"), 1);
    gear.insert(QStringLiteral("Enable"), QStringLiteral("1"));
    gear.insert(QStringLiteral("RateLimit"), QStringLiteral("40"));
    file.insert(QStringLiteral("MRLandingGearCtrlPara"), gear);
    return file;
}

// Looks the key up in the page's own translation context, so an expected text matches what the
// page shows with or without a translation loaded. With none, translate returns the key itself.
QString pageText(const char* key)
{
    return QCoreApplication::translate("ZuMRAssignCtrlExForm", key);
}

} // namespace

// Each test function builds its own harness, so no page state passes from one to the next. What
// they do share is global: the firmware code, the automatic answer to message boxes and the
// prepared registry. A test that changes one of these has to put it back.
class tst_MRAssignCtrlEx : public QObject {
    Q_OBJECT

private slots:
    // A message box would otherwise wait for a click and stall the run. Tests that want to read
    // the texts install their own answer for a while and then set this one again.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Runs after every data row, so a row that ends early on a failed check still leaves the
    // firmware unknown for the next one.
    void cleanup() { setFirmware(0xFF); }

    // Ids 208 to 233 run on without a gap, so the slot is the id minus 208: SBUS1 is 218 and gets
    // slot 10. Id 234 belongs to no channel and takes no slot, so from 235 on the slot is the id
    // minus 209: PWM15 is 239 and gets slot 30.
    void idTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("sbus");
        QTest::addColumn<int>("channel");
        QTest::newRow("PWM1") << 208 << 0 << false << 1;
        QTest::newRow("PWM9") << 216 << 8 << false << 9;
        QTest::newRow("PWM10") << 217 << 9 << false << 10;
        QTest::newRow("SBUS1") << 218 << 10 << true << 1;
        QTest::newRow("SBUS16") << 233 << 25 << true << 16;
        QTest::newRow("none") << 234 << -1 << false << 0;
        QTest::newRow("PWM11") << 235 << 26 << false << 11;
        QTest::newRow("PWM15") << 239 << 30 << false << 15;
        QTest::newRow("below") << 207 << -1 << false << 0;
        QTest::newRow("above") << 240 << -1 << false << 0;
    }
    void idTable()
    {
        QFETCH(int, id);
        QFETCH(int, slot);
        QFETCH(bool, sbus);
        QFETCH(int, channel);
        const ZuMRAssignCtrlExForm::ChannelOfId c = ZuMRAssignCtrlExForm::channelOfId(id);
        QCOMPARE(c.slot, slot);
        QCOMPARE(c.sbus, sbus);
        QCOMPARE(c.channel, channel);
        // The way back from channel to id must agree with the table. Rows with slot -1 have no
        // channel to convert and are left out.
        if (slot >= 0)
            QCOMPARE(sbus ? ZuMRAssignCtrlExForm::sbusId(channel) : ZuMRAssignCtrlExForm::pwmId(channel), id);
    }

    // A batch step is named by the group box it moves, with the channel the box shows, as the
    // page shows them (the page has no title of its own on the screen).
    void batchStepTitles_data()
    {
        // The steps run landing gear, S.BUS 1 to 16, then PWM from channel 5 on, so PWM channel n
        // is step n + 12. PWM 9 has a group box to itself and its title carries no number, hence
        // channel 0 in that row.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("group"); // the group box's title key
        QTest::addColumn<int>("channel"); // 0: none
        QTest::newRow("landing gear") << 0 << "GpbLandingGearPara" << 0;
        QTest::newRow("S.BUS 1") << 1 << "GpbActuatorSBUSInfoPara" << 1;
        QTest::newRow("S.BUS 16") << 16 << "GpbActuatorSBUSInfoPara" << 16;
        QTest::newRow("PWM 5") << 17 << "GpbActuatorSpecPWMInfoPara" << 5;
        QTest::newRow("PWM 9") << 21 << "GpbActuatorPWMCMInfoPara" << 0;
        QTest::newRow("PWM 10") << 22 << "GpbActuatorSpecPWMInfoPara" << 10;
    }
    void batchStepTitles()
    {
        QFETCH(int, step);
        QFETCH(QString, group);
        QFETCH(int, channel);
        // Step 22 exists only on the larger controller: with firmware 30 the batch has 22 steps
        // and its last one is step 21.
        auto h = harness(41);
        // The direction of the batch must not change the name of a step.
        for (bool download : { true, false }) {
            const QString title = h->kit->taskStepTitle(download, step).shown();
            const QString box = h->kit->text(group.toLatin1().constData());
            QCOMPARE(title, channel ? QStringLiteral("%1 %2").arg(box).arg(channel) : box);
        }
    }

    // Batch steps by count: the request of every step, and the step equal to the count refused.
    void batchSteps_data()
    {
        // The landing gear, 16 S.BUS channels and PWM 5 to 8 make 21 steps for an unknown
        // firmware. Code 30 adds PWM 9, which makes 22, and code 41 adds PWM 10 to 14 as well,
        // which makes 27.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("count");
        QTest::newRow("unknown") << 0xFF << 21;
        QTest::newRow("10 outputs") << 30 << 22;
        QTest::newRow("15 outputs") << 41 << 27;
    }
    void batchSteps()
    {
        QFETCH(int, code);
        QFETCH(int, count);
        auto h = harness(quint8(code));
        QCOMPARE(h->kit->taskStepCount(true), count);
        QCOMPARE(h->kit->taskStepCount(false), count);
        // The ids for the longest batch. The shorter batches are its beginnings, so one list
        // serves all three rows. The jump from 217 to 235 is the step from PWM 10 to PWM 11, whose
        // ids lie behind the S.BUS block.
        const QList<int> expected = { 466, 218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232,
            233, 212, 213, 214, 215, 216, 217, 235, 236, 237, 238 };
        // The page must be in batch mode while steps are started, and goes back to manual at the
        // end.
        form(*h)->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        for (int step = 0; step < count; ++step) {
            QCOMPARE(ZuMRAssignCtrlExForm::batchStepId(count, step), expected[step]);
            // The count is taken before each step to prove that a step sends exactly one frame,
            // not merely that the last frame is the right one.
            const int before = h->sent.size();
            QVERIFY(h->kit->startTaskStep(true, step));
            QCOMPARE(h->sent.size(), before + 1);
            QCOMPARE(h->last().record, quint8(0xFD));
            QCOMPARE(h->last().id, expected[step]);
        }
        // The count is the first invalid step. The table answers -1 for it and the kit refuses to
        // start it, so a runner that goes one too far sends nothing with a wrong id.
        QCOMPARE(ZuMRAssignCtrlExForm::batchStepId(count, count), -1);
        QVERIFY(!h->kit->startTaskStep(true, count));
        form(*h)->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    void specList_data()
    {
        // The list holds the outputs up to 8 that the rotors leave free: six rotors leave 7 and 8,
        // eight leave none. The larger controller appends 10 to 14 whatever the rotor count.
        // Channel 9 is missing on purpose, since it has its own group.
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("larger");
        QTest::addColumn<QStringList>("entries");
        const QStringList big = { "10", "11", "12", "13", "14" };
        QTest::newRow("four") << 0 << false << QStringList { "5", "6", "7", "8" };
        QTest::newRow("four reversed") << 10 << false << QStringList { "5", "6", "7", "8" };
        QTest::newRow("six") << 2 << false << QStringList { "7", "8" };
        QTest::newRow("six larger") << 14 << true << (QStringList { "7", "8" } + big);
        QTest::newRow("eight") << 6 << false << QStringList {};
        QTest::newRow("eight larger") << 19 << true << big;
        // An unknown layout type gives an empty list instead of a guess, and an empty list hides
        // the group.
        QTest::newRow("unknown type") << 255 << false << QStringList {};
    }
    void specList()
    {
        QFETCH(int, layout);
        QFETCH(bool, larger);
        QFETCH(QStringList, entries);
        QCOMPARE(ZuMRAssignCtrlExForm::specPwmChannels(layout, larger), entries);
        // The same expectation is checked twice, first on the static table and then on the combo
        // box of a real page. The firmware code is chosen to match the "larger" flag of the row.
        auto h = harness(larger ? 41 : 30, layout);
        QComboBox* box = form(*h)->ui()->cmb_Actuator_SpecPWM_NumValue;
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, entries);
        // isHidden reports an explicit hide. isVisible would also be false for a child whose
        // window was never shown, and so could not tell the two cases apart.
        QCOMPARE(form(*h)->ui()->groupBox_ActSpecPWMInfoCtrlPara->isHidden(), entries.isEmpty());
    }

    // A PWM channel outside the controller's outputs is refused with a box; nothing is sent.
    void pwmLimits_data()
    {
        // Both sides of each limit are covered. PWM 11 does have an id, 235, yet a 10-output
        // controller must refuse it, so the check has to go by the output count and not by whether
        // the id exists. An id of -1 marks a refusal.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("id");
        QTest::newRow("0") << 30 << 0 << -1;
        QTest::newRow("10 of 10") << 30 << 10 << 217;
        QTest::newRow("11 of 10") << 30 << 11 << -1;
        QTest::newRow("15 of 15") << 41 << 15 << 239;
        QTest::newRow("16 of 15") << 41 << 16 << -1;
    }
    void pwmLimits()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(int, id);
        auto h = harness(quint8(code));
        QStringList texts;
        ZuCustomMessageBox::setAutoAnswer([&texts](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
        });
        form(*h)->downloadPWMChannel(channel);
        // The plain answer is set again before the checks. A failed check leaves the function at
        // once, and the lambda above refers to a local list that would then be gone.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        if (id < 0) {
            // Comparing with a one-element list also proves that the box came up once and not
            // twice.
            QCOMPARE(texts, QStringList { pageText("MsgInValidNum") });
            QVERIFY(h->sent.isEmpty());
        } else {
            QVERIFY(texts.isEmpty());
            QCOMPARE(h->last().id, id);
        }
    }

    // Selecting, rebuilding and browsing show records but sync nothing: every upload is refused.
    void showIsNotSync()
    {
        auto h = harness(41);
        auto* f = form(*h);
        // Entry 1 is channel 6 here. The next call rebuilds the list for six rotors, where channel
        // 6 no longer appears, so the selection is moved by the user and by the rebuild in turn.
        f->on_cmb_Actuator_SpecPWM_NumValue_activated(1);
        f->onReflashSpecPWMInfo(2);
        f->updateGNCVerType();
        for (int n = 1; n <= 16; ++n)
            f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(n);
        QStringList texts;
        ZuCustomMessageBox::setAutoAnswer([&texts](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
        });
        // One upload button for each of the four groups. Each must be refused with a box of its
        // own, hence four texts and no frame.
        f->on_btn_ActSpecPWMInfoUpload_clicked();
        f->on_btn_ActuatorPWMCMUpload_clicked();
        f->on_btn_ActuatorSBUSInfoUpload_clicked();
        f->on_btn_MRLGCParaUpload_clicked();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        QCOMPARE(texts.size(), 4);
        QVERIFY(h->sent.isEmpty());
        // In a batch the refused steps fail at once, silently.
        f->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        // True here means that the step number was valid and the step was taken up, not that
        // anything was uploaded. False is kept for a step outside the batch, as batchSteps shows.
        for (int step = 0; step < h->kit->taskStepCount(false); ++step)
            QVERIFY(h->kit->startTaskStep(false, step));
        QVERIFY(h->sent.isEmpty());
        f->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A channel the special-PWM group does not list travels with its own record; the group's
    // widgets go only into the channel it shows.
    void collectsOnlyShown()
    {
        // Channel 5 drives a rotor in this layout, so the group cannot show it, but its id is 208
        // + 4 = 212 and it can still be read and written by number.
        auto h = harness(30, 2); // six rotors: 7 and 8 listed
        auto* f = form(*h);
        f->downloadPWMChannel(5);
        QCOMPARE(h->last().id, 212);
        // The record's values come in the order maximum, middle, minimum, direction, unload, the
        // same as in member().
        h->reply(downloadReply(PROTOCOL_FCS_MR, 212, acttest::record(1900, 1500, 1100, 0, 1000)));
        f->ui()->cmb_Actuator_SpecPWM_NumValue->setCurrentIndex(0);
        f->on_btn_ActSpecPWMInfoDownload_clicked();
        QCOMPARE(h->last().id, 214);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 214, acttest::record(2000, 1500, 1000, 1, 1500)));
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_MaxValue->value(), 2000);
        // The widgets now show channel 7 with a maximum of 2000. If the upload collected them
        // regardless of the channel, PWM 5 would be sent with the values of PWM 7 instead of its
        // own 1900.
        f->uploadPWMChannel(5);
        QCOMPARE(h->last().id, 212);
        QCOMPARE(h->last().bytes, acttest::record(1900, 1500, 1100, 0, 1000));
        h->reply(uploadAck(PROTOCOL_FCS_MR, 212, 0));
        // The group shows its own channel again.
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_MaxValue->value(), 2000);
        // Only the maximum is edited, so the other four values of the upload must be those
        // received for channel 7.
        f->ui()->spinBox_Actuator_SpecPWM_MaxValue->setValue(2100);
        f->on_btn_ActSpecPWMInfoUpload_clicked();
        QCOMPARE(h->last().id, 214);
        QCOMPARE(h->last().bytes, acttest::record(2100, 1500, 1000, 1, 1500));
    }

    // The blank record widens the group's ranges; the next record shown brings them back.
    void blankRecordRanges()
    {
        auto h = harness(30, 0);
        auto* f = form(*h);
        f->ui()->cmb_Actuator_SpecPWM_NumValue->setCurrentIndex(2); // 7
        f->on_btn_ActSpecPWMInfoDownload_clicked();
        // This is the blank record: its maximum of 20000 lies far above the usual limit of 2500,
        // so the range has to grow before the value is set or the spin box would cut it down.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 214, acttest::record(20000, 0, 0, 1, 0)));
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_MaxValue->value(), 20000);
        QCOMPARE(f->ui()->label_Actuator_SpecPWM_MaxRange->text(), QStringLiteral("0~20000"));
        // The unload field is not widened along with the others.
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_UnloadValue->maximum(), 2000);
        f->on_btn_ActSpecPWMInfoDownload_clicked();
        // A maximum of 3000 is not the blank record, so the limit is 2500 again and the box can
        // show no more than that. The record kept behind the widgets still holds 3000.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 214, acttest::record(3000, 1500, 1000, 0, 1500)));
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_MaxValue->maximum(), 2500);
        QCOMPARE(f->ui()->spinBox_Actuator_SpecPWM_MaxValue->value(), 2500);
        QCOMPARE(f->ui()->label_Actuator_SpecPWM_MaxRange->text(), QStringLiteral("0~2500"));
        // An upload without an edit sends the record as it came, not the clamped one.
        f->on_btn_ActSpecPWMInfoUpload_clicked();
        QCOMPARE(h->last().bytes, acttest::record(3000, 1500, 1000, 0, 1500));
    }

    // A rejected upload flashes red and shows the confirmed record again; a reply nobody asked
    // for, or for another channel than the one in flight, changes nothing.
    void rejectionAndStrayReplies()
    {
        auto h = harness(30);
        auto* f = form(*h);
        // S.BUS channel n has id 217 + n, so channel 3 is 220 and channel 9, used further down, is
        // 226.
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(3);
        h->reply(downloadReply(PROTOCOL_FCS_MR, 220, acttest::record(1800, 1500, 1200, 0, 1500)));
        // The text is compared because a spin box always has some integer value. Only an empty
        // text tells "nothing read yet" from a real number.
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->text(), QString());
        f->on_btn_ActuatorSBUSInfoDownload_clicked();
        // Both replies arrive in one block of data. The first, for channel 9, must be dropped
        // without ending the request for channel 3, so that the second is still accepted.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 226, acttest::record(1700, 1500, 1200, 0, 1500))
            + downloadReply(PROTOCOL_FCS_MR, 220, acttest::record(1800, 1500, 1200, 0, 1500)));
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->value(), 1800);
        // Channel 9 must be empty: the stray reply is neither shown on the channel in view nor
        // stored for later.
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(9);
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->text(), QString()); // never read: no value
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(3);
        f->ui()->spinBox_Actuator_SBUS_MaxValue->setValue(1850);
        QStringList texts;
        ZuCustomMessageBox::setAutoAnswer([&texts](ZuCustomMessageBox& b) {
            texts << b.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(b);
        });
        f->on_btn_ActuatorSBUSInfoUpload_clicked();
        // The frame carries the edit, 1850, together with the received values of the fields left
        // alone.
        QCOMPARE(h->last().bytes, acttest::record(1850, 1500, 1200, 0, 1500));
        // Without the pause, the colour checked below could still belong to the flash of the
        // download.
        QTest::qWait(150); // the download's green flash is over
        // The last argument is the result of the upload: 0 is accepted, as in collectsOnlyShown,
        // and 1 is rejected.
        h->reply(uploadAck(PROTOCOL_FCS_MR, 220, 1));
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        QCOMPARE(texts, QStringList { pageText("MsgUploadingActuatorControlParaFailed") });
        QCOMPARE(f->ui()->label_ActuatorSBUSInfoRxDataIcon->currentColor(), QColor(Qt::red));
        // The edit to 1850 is gone. An upload becomes the confirmed record only when it is
        // accepted, so after a rejection the page falls back to the 1800 that was read.
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->value(), 1800);
    }

    // The landing gear: the combos and the speed over the registry's bytes 6 to 8.
    void landingGear()
    {
        auto h = harness(30);
        auto* f = form(*h);
        f->on_btn_MRLGCParaDownload_clicked();
        QCOMPARE(h->last().id, 466);
        // The nine bytes are the automatic-retract choice at 0, the speed as a four-byte float
        // from 1 to 4, the remote-control choice at 5, and three bytes the page has no widget for.
        // Those three get distinct values so that a loss or a swap would show.
        QByteArray gear(9, '\0');
        gear[0] = 1;
        const float speed = 150.f;
        // The float starts at an odd offset, so it is copied bytewise instead of being written
        // through a float pointer.
        std::memcpy(gear.data() + 1, &speed, 4);
        gear[5] = 0;
        gear[6] = 7;
        gear[7] = 8;
        gear[8] = 9;
        h->reply(downloadReply(PROTOCOL_FCS_MR, 466, gear));
        // 150 is above the field's limit, so 99.99 is shown.
        QCOMPARE(f->ui()->spinBox_MRGLCRetractSpeedValue->value(), 99.99);
        QCOMPARE(f->ui()->cmb_MRLGCAutoRetractValue->currentIndex(), 1);
        f->ui()->cmb_MRLGCRCRetractValue->setCurrentIndex(1);
        // Qt emits activated only when the user picks an entry, not on setCurrentIndex, so the
        // test emits it to stand in for the user.
        emit f->ui()->cmb_MRLGCRCRetractValue->activated(1);
        f->on_btn_MRLGCParaUpload_clicked();
        const QByteArray sent = h->last().bytes;
        QCOMPARE(sent.size(), 9);
        // The first byte is the edited combo; 7, 8 and 9 must come back as they arrived. The
        // length is given so that the comparison covers exactly four bytes.
        QCOMPARE(sent.mid(5), QByteArray("\x01\x07\x08\x09", 4));
        float sentSpeed = 0;
        std::memcpy(&sentSpeed, sent.constData() + 1, 4);
        // Shown clamped, sent as it came.
        QCOMPARE(sentSpeed, 150.f);
    }

    // What an import misses is named; the other parts are applied.
    void importMessages_data()
    {
        // The drop column is a small language of comma-separated parts. A bare name removes that
        // whole object, "SBUS3/Unload" removes one member, and "SBUS3/PosMax=70000" replaces its
        // value. An empty text leaves the file complete.
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("message");
        QTest::newRow("no S.BUS object") << "MRActuatorSBUSInfo"
                                         << QStringLiteral("  ") + pageText("MsgMRActuatorSBUSInfo")
                + pageText("MsgAllChannel") + ";";
        // The message has two parts, divided by two spaces: first the refused channels with the
        // reasons in brackets, then the objects that are incomplete. One bad channel puts the
        // S.BUS object into the second part too. If no channel is named, the first part is empty
        // and the message begins with the spaces.
        QTest::newRow("S.BUS 3 incomplete")
            << "SBUS3/Unload"
            << pageText("MsgActuatorSBUS") + ":" + pageText("MsgChannel") + "3 (SBUS3.Unload: MsgFileRefusalMissing);  "
                + pageText("MsgMRActuatorSBUSInfo") + pageText("MsgAllChannel") + ";";
        // Two refused channels share one list and one pair of brackets. The reasons differ: 70000
        // is a number beyond 65535, while "x" is no number at all.
        QTest::newRow("S.BUS 3 and 5 out of range") << "SBUS3/PosMax=70000,SBUS5/PosMin=x"
                                                    << pageText("MsgActuatorSBUS") + ":" + pageText("MsgChannel")
                + "3 ,5 (SBUS3.PosMax \"70000\": MsgFileRefusalOutOfRange, SBUS5.PosMin \"x\": "
                  "MsgFileRefusalNotWhole);  "
                + pageText("MsgMRActuatorSBUSInfo") + pageText("MsgAllChannel") + ";";
        QTest::newRow("no PWM9 object") << "Actuator_PWM9_MR"
                                        << QStringLiteral("  ") + pageText("MsgActuatorPrcht") + ";";
        QTest::newRow("no landing gear") << "MRLandingGearCtrlPara"
                                         << QStringLiteral("  ") + pageText("MsgMRLandingGearPara") + ";";
        QTest::newRow("complete") << ""
                                  << "";
    }
    void importMessages()
    {
        QFETCH(QString, drop);
        QFETCH(QString, message);
        auto h = harness(30);
        auto* f = form(*h);
        QJsonObject file = fullFile();
        for (const QString& part : drop.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList path = part.split(QLatin1Char('/'));
            if (path.size() == 1) {
                file.remove(path[0]);
                continue;
            }
            // QJsonObject hands out copies, so a change to a channel has to be put back into the
            // S.BUS object and that into the file. Reading from the file anew for each part lets
            // several changes add up.
            QJsonObject sbus = file.value(QStringLiteral("MRActuatorSBUSInfo")).toObject();
            QJsonObject ch = sbus.value(path[0]).toObject();
            const QStringList kv = path[1].split(QLatin1Char('='));
            if (kv.size() == 1)
                ch.remove(kv[0]);
            else
                ch.insert(kv[0], kv[1]);
            sbus.insert(path[0], ch);
            file.insert(QStringLiteral("MRActuatorSBUSInfo"), sbus);
        }
        f->clearImportState();
        // The second argument asks for the values to be applied and not just checked. The result
        // is true exactly when there is nothing to report, but a false does not mean that nothing
        // was applied.
        QCOMPARE(f->loadParaFromFile(file, true), message.isEmpty());
        QCOMPARE(f->importMessage(), message);
        f->markImportMissing();
        // The channels that were complete are applied and may be uploaded.
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(4);
        // With the whole S.BUS object removed, channel 4 has no record to look at.
        if (!drop.startsWith(QLatin1String("MRActuatorSBUSInfo"))) {
            QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->value(), 1004);
            // Nothing was downloaded in this test, so an imported record alone is enough to permit
            // an upload. Channel 4 goes out with id 221.
            f->on_btn_ActuatorSBUSInfoUpload_clicked();
            QCOMPARE(h->last().id, 221);
        }
    }

    // A member is a whole number in its type's range, as text (spaces around it and any notation
    // of a whole number taken) or as a JSON number; the direction is any whole 32-bit number,
    // non-zero read as 1. A refused member leaves its channel unread; the PWM9 object calls the
    // direction "Direction".
    void memberValues_data()
    {
        // The limits show in the rows: values from 0 to 65535 are taken for the positions, and
        // 65535 itself is still valid. The direction is stored as 0 or 1, so 5 and -3 both come
        // back as "1". A number that is too large is reported differently from a text that is not
        // a whole number.
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value"); // undefined: left out
        QTest::addColumn<QString>("saved"); // empty: the channel is refused
        QTest::addColumn<QString>("why"); // of a refused one, as the import message names it
        const QString sbus = QStringLiteral("MRActuatorSBUSInfo"), pwm9 = QStringLiteral("Actuator_PWM9_MR");
        QTest::newRow("number") << sbus << "PosMax" << QJsonValue(1004) << "1004"
                                << "";
        QTest::newRow("spaces") << sbus << "PosMax" << QJsonValue(QStringLiteral(" 1004 ")) << "1004"
                                << "";
        QTest::newRow("exponent") << sbus << "PosMax" << QJsonValue(QStringLiteral("1e3")) << "1000"
                                  << "";
        QTest::newRow("point zero") << sbus << "PosMid" << QJsonValue(QStringLiteral("1004.0")) << "1004"
                                    << "";
        QTest::newRow("65535") << sbus << "PosMin" << QJsonValue(QStringLiteral("65535")) << "65535"
                               << "";
        QTest::newRow("fraction") << sbus << "PosMax" << QJsonValue(QStringLiteral("1004.5")) << ""
                                  << "SBUS3.PosMax \"1004.5\": MsgFileRefusalNotWhole";
        QTest::newRow("fraction number") << sbus << "PosMax" << QJsonValue(1004.5) << ""
                                         << "SBUS3.PosMax 1004.5: MsgFileRefusalNotWhole";
        QTest::newRow("over range") << sbus << "PosMax" << QJsonValue(QStringLiteral("70000")) << ""
                                    << "SBUS3.PosMax \"70000\": MsgFileRefusalOutOfRange";
        QTest::newRow("negative") << sbus << "PosMin" << QJsonValue(QStringLiteral("-1")) << ""
                                  << "SBUS3.PosMin \"-1\": MsgFileRefusalOutOfRange";
        QTest::newRow("infinite") << sbus << "Unload" << QJsonValue(QStringLiteral("inf")) << ""
                                  << "SBUS3.Unload \"inf\": MsgFileRefusalNotWhole";
        QTest::newRow("bool") << sbus << "Unload" << QJsonValue(true) << ""
                              << "SBUS3.Unload true: MsgFileRefusalNotWhole";
        QTest::newRow("empty") << sbus << "Unload" << QJsonValue(QString()) << ""
                               << "SBUS3.Unload \"\": MsgFileRefusalNotWhole";
        QTest::newRow("missing") << sbus << "Unload" << QJsonValue(QJsonValue::Undefined) << ""
                                 << "SBUS3.Unload: MsgFileRefusalMissing";
        QTest::newRow("reverse 5") << sbus << "Reverse" << QJsonValue(QStringLiteral("5")) << "1"
                                   << "";
        QTest::newRow("reverse -3") << sbus << "Reverse" << QJsonValue(-3) << "1"
                                    << "";
        QTest::newRow("reverse 0") << sbus << "Reverse" << QJsonValue(0) << "0"
                                   << "";
        QTest::newRow("reverse fraction") << sbus << "Reverse" << QJsonValue(QStringLiteral("0.5")) << ""
                                          << "SBUS3.Reverse \"0.5\": MsgFileRefusalNotWhole";
        // 3000000000 exceeds 2147483647, the largest signed 32-bit number, so it is refused
        // although any other non-zero whole number would do.
        QTest::newRow("reverse beyond 32 bits") << sbus << "Reverse" << QJsonValue(QStringLiteral("3000000000")) << ""
                                                << "SBUS3.Reverse \"3000000000\": MsgFileRefusalOutOfRange";
        QTest::newRow("reverse text") << sbus << "Reverse" << QJsonValue(QStringLiteral("x")) << ""
                                      << "SBUS3.Reverse \"x\": MsgFileRefusalNotWhole";
        QTest::newRow("direction 7") << pwm9 << "Direction" << QJsonValue(QStringLiteral("7")) << "1"
                                     << "";
        // The PWM9 object is a single channel, so its reasons name the member without a channel in
        // front.
        QTest::newRow("direction fraction") << pwm9 << "Direction" << QJsonValue(2.5) << ""
                                            << "Direction 2.5: MsgFileRefusalNotWhole";
        QTest::newRow("direction missing") << pwm9 << "Direction" << QJsonValue(QJsonValue::Undefined) << ""
                                           << "Direction: MsgFileRefusalMissing";
        QTest::newRow("pwm9 max spaces") << pwm9 << "PosMax" << QJsonValue(QStringLiteral(" 1009")) << "1009"
                                         << "";
        QTest::newRow("pwm9 max over range") << pwm9 << "PosMax" << QJsonValue(-5) << ""
                                             << "PosMax -5: MsgFileRefusalOutOfRange";
    }
    void memberValues()
    {
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, saved);
        QFETCH(QString, why);
        const bool sbus = object == QLatin1String("MRActuatorSBUSInfo");
        auto h = harness(30);
        auto* f = form(*h);
        QJsonObject file = fullFile();
        QJsonObject o = file.value(object).toObject();
        // An S.BUS member lies one level deeper, inside SBUS3, while the PWM9 object carries its
        // members directly. From here on ch is the object to change in either case, and the lines
        // below put it back at its own level.
        QJsonObject ch = sbus ? o.value(QStringLiteral("SBUS3")).toObject() : o;
        if (value.isUndefined())
            ch.remove(member);
        else
            ch.insert(member, value);
        if (sbus)
            o.insert(QStringLiteral("SBUS3"), ch);
        else
            o = ch;
        file.insert(object, o);
        f->clearImportState();
        QCOMPARE(f->loadParaFromFile(file, true), !saved.isEmpty());
        if (saved.isEmpty()) {
            // An S.BUS refusal lists the reason with the channel and then names the whole object.
            // A PWM9 refusal puts the reason behind the object's name.
            QCOMPARE(f->importMessage(),
                sbus ? pageText("MsgActuatorSBUS") + ":" + pageText("MsgChannel") + "3 (" + why + ");  "
                        + pageText("MsgMRActuatorSBUSInfo") + pageText("MsgAllChannel") + ";"
                     : "  " + pageText("MsgActuatorPrcht") + " (" + why + ");");
            // One bad member leaves the channel without any record, although its other four
            // members were valid. No half-read channel can be uploaded.
            if (sbus) QVERIFY(!h->kit->channelFilled(ZuMRAssignCtrlExForm::Sbus, 3));
            return;
        }
        QCOMPARE(f->importMessage(), QString());
        // The PWM object, read after the PWM9 object, holds PWM9 too; the S.BUS record goes back
        // as read.
        if (!sbus) return;
        // Saving shows the value as the page understood it: " 1004 " went in and "1004" comes out,
        // as text even when the file held a JSON number.
        QJsonObject out;
        QVERIFY(f->saveParaToFile(out));
        QCOMPARE(
            out.value(object).toObject().value(QStringLiteral("SBUS3")).toObject().value(member), QJsonValue(saved));
    }

    // A version that is not a number reads as 0 and the channels are read; only an object
    // without one fails.
    void versionNumberValue_data()
    {
        // A null value and a missing one are different cases: QJsonValue() is present and reads as
        // 0, Undefined stands for no member at all. In the missing case the version stays at 1,
        // the number a page has before any import.
        QTest::addColumn<QJsonValue>("verNo"); // undefined: left out
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("version");
        QTest::newRow("number") << QJsonValue(5) << true << 5;
        QTest::newRow("text") << QJsonValue(QStringLiteral("abc")) << true << 0;
        QTest::newRow("null") << QJsonValue() << true << 0;
        QTest::newRow("bool") << QJsonValue(true) << true << 0;
        QTest::newRow("object") << QJsonValue(QJsonObject()) << true << 0;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false << 1;
    }
    void versionNumberValue()
    {
        QFETCH(QJsonValue, verNo);
        QFETCH(bool, ok);
        auto h = harness(30);
        auto* f = form(*h);
        QJsonObject file = fullFile();
        // The landing gear object keeps its own version of 1. The row with 5 expects 5, so that
        // object does not decide the page's version.
        for (const char* name : { "MRActuatorSBUSInfo", "ActuatorPWMInfo", "Actuator_PWM9_MR" }) {
            QJsonObject o = file.value(QLatin1String(name)).toObject();
            if (verNo.isUndefined())
                o.remove(QStringLiteral("VerNo"));
            else
                o.insert(QStringLiteral("VerNo"), verNo);
            file.insert(QLatin1String(name), o);
        }
        f->clearImportState();
        QCOMPARE(f->loadParaFromFile(file, true), ok);
        // QTEST compares with the named column of the current row, so that column needs no QFETCH.
        QTEST(f->versionNumber(), "version");
        if (!ok) {
            // All sixteen channels are complete in the file, yet the object is reported for all
            // channels because its version is missing.
            QVERIFY(f->importMessage().contains(pageText("MsgMRActuatorSBUSInfo") + pageText("MsgAllChannel")));
            return;
        }
        QCOMPARE(f->importMessage(), QString());
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(4);
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->value(), 1004);
    }

    // The checking pass changes nothing; another vehicle type neither writes nor reads.
    void passOneAndOtherVehicle()
    {
        auto h = harness(30);
        auto* f = form(*h);
        // With false the file is only checked. It is complete, so the result is true, and the
        // lines below look for anything that was taken over.
        QVERIFY(f->loadParaFromFile(fullFile(), false));
        f->ui()->spinBox_Actuator_SBUS_NumValue->setValue(2);
        // The file holds 1002 for this channel and version 3. A value of 0 and a version still at
        // 1 show that neither was applied, and the refused upload shows that the channel does not
        // count as read.
        QCOMPARE(f->ui()->spinBox_Actuator_SBUS_MaxValue->value(), 0);
        QCOMPARE(f->versionNumber(), 1);
        f->on_btn_ActuatorSBUSInfoUpload_clicked();
        QVERIFY(h->sent.isEmpty());

        // A page of vehicle type 2. Saving and loading both report success there, so a caller
        // going through all pages does not see an error for one that does not apply.
        auto fw = harness(30, 0, 2);
        QJsonObject out;
        QVERIFY(form(*fw)->saveParaToFile(out));
        QVERIFY(!out.contains(QStringLiteral("ActuatorPWMInfo")));
        QVERIFY(form(*fw)->loadParaFromFile(fullFile(), true));
        QVERIFY(!h->kit->channelFilled(ZuMRAssignCtrlExForm::Sbus, 2));
        // Building the second harness prepared the registry for the other vehicle. It is shared,
        // so it is set back for the tests that follow.
        prepareRegistry(PROTOCOL_FCS_MR);
    }

    // Export, then import on a fresh page: the same records; a nested object is found; a file of
    // 15 channels on a 10-channel controller reads the first ten.
    void roundTrip()
    {
        auto h = harness(30);
        auto* f = form(*h);
        // Five of the 15 PWM channels do not exist on this controller. They are passed over and do
        // not make the import fail.
        QVERIFY(f->loadParaFromFile(fullFile(15), true));
        QCOMPARE(f->versionNumber(), 3);
        QJsonObject out;
        QVERIFY(f->saveParaToFile(out));
        // Ten channels and the version number make 11 members; the S.BUS object below has 16
        // channels and the version, 17.
        QCOMPARE(out.value(QStringLiteral("ActuatorPWMInfo")).toObject().size(), 11);
        QCOMPARE(out.value(QStringLiteral("MRActuatorSBUSInfo")).toObject().size(), 17);
        QCOMPARE(out.value(QStringLiteral("Actuator_PWM9_MR")).toObject().value(QStringLiteral("PosMax")).toString(),
            QStringLiteral("1009"));
        QJsonObject nested;
        // The page must find its objects below another one, as in a file that wraps them.
        nested.insert(QStringLiteral("Inner"), out);
        auto g = harness(30);
        QVERIFY(form(*g)->loadParaFromFile(nested, true));
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(g->kit->channelRecord(ZuMRAssignCtrlExForm::Sbus, n),
                h->kit->channelRecord(ZuMRAssignCtrlExForm::Sbus, n));
        // Channel 9 is kept in the PWM9 group and is checked apart. Its direction is expected to
        // be 0, the value from the PWM object, where the PWM9 object of the first file had 1.
        for (int n : { 5, 6, 7, 8, 10 })
            QCOMPARE(
                g->kit->channelRecord(ZuMRAssignCtrlExForm::SpecPwm, n), acttest::record(1000 + n, 1500, 900, 0, 1400));
        // The PWM object comes after the PWM9 object and holds PWM9 too.
        QCOMPARE(g->kit->confirmed(ZuMRAssignCtrlExForm::Pwm9), acttest::record(1009, 1500, 900, 0, 1400));
        // Channels 11 to 15 were already left out of the first page's export, so they cannot reach
        // this one.
        QVERIFY(!g->kit->channelFilled(ZuMRAssignCtrlExForm::SpecPwm, 11));
    }
};

KV_TEST(tst_MRAssignCtrlEx)
#include "tst_mrassignctrlex.moc"
