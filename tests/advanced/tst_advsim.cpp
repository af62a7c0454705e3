// The take-off and landing pages against the simulated controller over UDP loopback: each
// group downloaded, edited, uploaded and read back; a refused upload; the pages drawn.
#include "../widgets/widgettest.h"
#include "advancedcfgpageform.h"
#include "advancedpages.h"
#include "autotofwform.h"
#include "autotomrform.h"
#include "kvtest.h"
#include "simbench.h"
#include "ui_autotofwform.h"
#include "ui_autotomrform.h"
#include "ui_zuautotoqpform.h"
#include "zuautotoqpform.h"
#include "zucustommessagebox.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <functional>

namespace {

// One group of the MR page as a test case. edit changes a widget and expect makes the same change
// in a copy of seed, so the test can compare whole blocks and notice a neighbouring byte that
// moved. download and upload click the page's buttons, which puts the button wiring under test as
// well.
struct MrGroup {
    const char* name;
    QByteArray seed; // in range of the default settings
    std::function<void(Ui::AutoToMrForm*)> edit;
    std::function<void(QByteArray&)> expect; // the edit in the bytes
    std::function<void(Ui::AutoToMrForm*)> download;
    std::function<void(Ui::AutoToMrForm*)> upload;
};

QByteArray u16(quint16 v)
{
    // Host byte order, as for the floats: 80 becomes 50 00 on a little-endian machine.
    return QByteArray(reinterpret_cast<const char*>(&v), 2);
}

MrGroup mrGroup(int g)
{
    using advtest::floatBytes;
    switch (g) {
    // Nine bytes: floats at 0 and 4, one byte at 8. The edit replaces bytes 0 to 3 (10.5 to
    // 22.25), while 2.5 and 7 must come through unchanged. Both values are exact in binary, so the
    // way from the box's double to a float loses nothing.
    case AutoToMrForm::TakeOff:
        return { "MRTakeOffCtrlPara", floatBytes(10.5f) + floatBytes(2.5f) + QByteArray(1, char(7)),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_ClimbHeight->setValue(22.25); },
            [](QByteArray& b) { b.replace(0, 4, floatBytes(22.25f)); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoTakeoffDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoTakeoffUpload->click(); } };
    // Thirteen bytes without padding: a float at 0, the hover time as a single byte at 4, floats
    // at 5 and 9. The edit turns byte 4 from 5 into 9.
    case AutoToMrForm::Landing:
        return { "MRLandingCtrlPara", floatBytes(30) + QByteArray(1, char(5)) + floatBytes(1.5f) + floatBytes(0.5f),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_HoverTimeValue->setValue(9); },
            [](QByteArray& b) { b[4] = char(9); }, [](Ui::AutoToMrForm* ui) { ui->btn_AutoLandDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_AutoLandUpload->click(); } };
    // LaserThreshold, and any other number, ends here: a float at 0 and a two-byte value at 4,
    // which the edit takes from 80 to 42.
    default:
        return { "AutoLandThrdPara", floatBytes(4.5f) + u16(80),
            [](Ui::AutoToMrForm* ui) { ui->spinBox_RadarSigValue->setValue(42); },
            [](QByteArray& b) { b.replace(4, 2, u16(42)); },
            [](Ui::AutoToMrForm* ui) { ui->btn_LaserHeightLandDownload->click(); },
            [](Ui::AutoToMrForm* ui) { ui->btn_LaserHeightLandUpload->click(); } };
    }
}

// Structure bytes from pieces.
QByteArray f32(float v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

// Filler whose neighbouring bytes all differ, so that a shifted or swapped byte shows in a
// comparison: bytesOf(60, 11) is 60, 61 and so on up to 70.
QByteArray bytesOf(int from, int count)
{
    QByteArray b(count, '\0');
    for (int i = 0; i < count; ++i)
        b[i] = char(from + i);
    return b;
}

// The controller's blocks of the FW page, in range of the default settings.
QList<QByteArray> fwSeeds()
{
    // The order is that of kFwNames and of the page's structure numbers; the tests index all three
    // with the same number. The pieces are joined without padding, so the third block has 1 + 4 +
    // 4 + 2 = 11 bytes. A piece of the wrong width would shift every field after it.
    return {
        f32(30) + f32(10.5f) + f32(60),
        f32(5) + f32(3) + f32(2),
        QByteArray(1, char(1)) + f32(12.5f) + f32(3.5f) + u16(80),
        QByteArray(1, char(1)) + f32(2.5f) + f32(3.5f) + f32(50) + QByteArray(1, char(0)) + QByteArray(1, char(20))
            + QByteArray(1, char(5)) + QByteArray(1, char(30)),
        QByteArray(1, char(1)) + f32(20.5f) + QByteArray(1, char(0)) + bytesOf(60, 11),
        f32(5) + bytesOf(80, 16),
    };
}

// Edits the first box of each structure of the group by one step; the bytes that should follow.
void editGroup(ZuParaPageKit* kit, int group, QList<QByteArray>& expected)
{
    // The chain holds structure numbers, and expected is indexed by those, not by the place in the
    // chain. It must therefore hold a block for every structure of the page, even when the group
    // uses only one.
    for (int s : kit->desc().groups[size_t(group)].chain) {
        const std::vector<ZuParaField>& fields = kit->desc().structs[size_t(s)].fields;
        for (size_t f = 0; f < fields.size(); ++f) {
            QAbstractSpinBox* box = kit->fieldBox(s, int(f));
            // A field without a spin box has nothing to step, so the search goes on to the next
            // one. A structure with no box at all keeps its expected bytes as they were.
            if (!box) continue;
            double v = 0;
            if (auto* i = qobject_cast<QSpinBox*>(box)) {
                i->setValue(i->value() + 1);
                // The value is read back instead of computed, because a spin box limits it to its
                // range and a double box rounds it to its decimals. The expected bytes then follow
                // what the widget really holds.
                v = i->value();
            } else if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) {
                d->setValue(d->value() + 1);
                v = d->value();
            }
            // The field's own storeIn puts the value at its place and in its type. The non-const
            // data() detaches the implicitly shared array first, so the caller's seeds keep the
            // old bytes.
            fields[f].storeIn(reinterpret_cast<uchar*>(expected[s].data()), v);
            break;
        }
    }
}

// The position is the structure number on the page: kFwNames[AutoTOFwForm::ParachuteTh] must be
// the name of that structure, and fwSeeds() must have its block at the same position.
const char* const kFwNames[] = { "FWEjectCtrlPara", "FWParachuteThPara", "FWEjectCtrlParaEx", "FWEjectCtrlParaEx2",
    "FWEjectCtrlParaEx3", "FWFallingCtrlPara" };

// The controller's blocks of the QP page, in page order and in range of the default settings.
QList<QByteArray> qpSeeds()
{
    // The third block, 12 and 6, is also used by the refusal test, which expects the 6 back in its
    // box. Changing it here means changing that check too.
    return {
        f32(10) + f32(2) + QByteArray(1, char(5)) + f32(60) + f32(50) + f32(8),
        f32(30) + QByteArray(1, char(4)) + f32(1.5f) + f32(0.5f),
        f32(12) + f32(6),
        QByteArray(1, char(1)) + f32(18) + QByteArray(1, char(0)) + QByteArray(1, char(1)) + f32(25) + bytesOf(40, 6),
        QByteArray(1, char(1)) + f32(20) + bytesOf(50, 8),
        f32(1.5f) + f32(40) + bytesOf(60, 12),
        QByteArray(1, char(1)) + f32(0.5f) + bytesOf(70, 8),
        f32(2.5f) + bytesOf(90, 8),
        f32(3.5f) + u16(60),
    };
}

// Nine names in the order of qpSeeds() and of the page's structure numbers. A name moved alone
// would seed the wrong block in the simulator.
const char* const kQpNames[]
    = { "QPTakeOffCtrlPara", "QPLandingCtrlPara", "FWToMRConverThPara", "QPTakeOffCtrlParaEx2", "QPLandingCtrlPara2",
          "QPTarPitchToThrustCtrlPara", "QPLandingCtrlPara3", "MRHorBrakeCtrlPara", "AutoLandThrdPara" };

// One group of a page against the simulator seeded with seeds: download, edit, upload,
// download back.
void groupRoundTrip(PROTOCOL_TYPE type, int group, const char* const* names, const QList<QByteArray>& seeds,
    const std::function<ZuParaPageKit*(AdvancedCfgPageForm&)>& kitOf)
{
    // The bench is declared before the container and so destroyed after it; the pages hold on to
    // its looper until they are gone. A failing QVERIFY or QCOMPARE in here leaves only this
    // helper, which does no harm as long as the call is the caller's last statement.
    advtest::Bench b(type);
    QVERIFY(b.started);
    // All structures of the page are seeded, not just those of the group, so names needs at least
    // as many entries as seeds.
    for (int s = 0; s < seeds.size(); ++s)
        QVERIFY(b.sim->setBlock(advtest::keyOf(names[s]), seeds[s]));
    AdvancedCfgPageForm container(nullptr, &b.looper);
    ZuParaPageKit* kit = kitOf(container);
    QVERIFY(kit);
    // The spy has to exist before the first transfer starts, since it records only signals sent
    // after its construction.
    QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
    const std::vector<int> chain = kit->desc().groups[size_t(group)].chain;
    kit->startDownload(group);
    QVERIFY(kvtest::waitSignal(ended));
    // The third argument of transferEnded is the success flag. The spy collects the signals of all
    // transfers, so last() picks the one just waited for.
    QCOMPARE(ended.last().at(2).toBool(), true);
    for (int s : chain)
        QCOMPARE(advtest::registryBlock(names[s]), seeds[s]);
    // The copy starts from every seeded block, and editGroup changes one field in each structure
    // of the chain. All other bytes are thus expected exactly as the controller sent them,
    // including those without a widget.
    QList<QByteArray> expected = seeds;
    editGroup(kit, group, expected);
    kit->startUpload(group);
    QVERIFY(kvtest::waitSignal(ended));
    QCOMPARE(ended.last().at(2).toBool(), true);
    // Both ends are compared: the simulator shows what was sent, the registry what the program
    // keeps after the upload was accepted.
    for (int s : chain) {
        QCOMPARE(b.sim->block(advtest::keyOf(names[s])), expected[s]);
        QCOMPARE(advtest::registryBlock(names[s]), expected[s]);
    }
    // The second download closes the circle: the page's own copy must now equal the edited bytes
    // as they come back from the controller.
    kit->startDownload(group);
    QVERIFY(kvtest::waitSignal(ended));
    for (int s : chain)
        QCOMPARE(kit->pageCopy(s), expected[s]);
}

} // namespace

// Each test function builds its own bench or looper, so simulator blocks and faults do not pass
// from one to the next; the registry is a singleton and does. Qt Test runs a function once per row
// of the function with the same name plus _data.
class tst_AdvSim : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. Message boxes are answered with Ok from here on; without that a
    // modal box would wait for a user and stop the run.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void mrRoundTrip_data()
    {
        // The column is int, so the enumerators are cast in each row; QFETCH needs exactly the
        // type that the column was declared with.
        QTest::addColumn<int>("group");
        QTest::newRow("take-off") << int(AutoToMrForm::TakeOff);
        QTest::newRow("landing") << int(AutoToMrForm::Landing);
        QTest::newRow("laser") << int(AutoToMrForm::LaserThreshold);
    }
    // Download, edit, upload, download back: the simulator and the registry hold the edit.
    void mrRoundTrip()
    {
        QFETCH(int, group);
        const MrGroup g = mrGroup(group);
        advtest::Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        QVERIFY(b.sim->setBlock(advtest::keyOf(g.name), g.seed));
        // The page is taken from the container instead of being built alone, so the transfers run
        // through the looper that the container hands on.
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoToMrForm* page = container.mrPage();
        QVERIFY(page);
        Ui::AutoToMrForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);

        g.download(ui);
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // The registry must hold the seed before the edit starts; otherwise the later comparison
        // could not tell an edit from a faulty download.
        QCOMPARE(advtest::registryBlock(g.name), g.seed);

        g.edit(ui);
        g.upload(ui);
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // Seed plus edit: for the landing group only byte 4 differs, and the other twelve must
        // return as they were seeded.
        QByteArray expected = g.seed;
        g.expect(expected);
        QCOMPARE(b.sim->block(advtest::keyOf(g.name)), expected);
        QCOMPARE(advtest::registryBlock(g.name), expected);

        g.download(ui);
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(advtest::registryBlock(g.name), expected);
        // pageCopy takes a structure number. The group number serves as one here because the MR
        // page's groups and structures are numbered alike; on the FW and QP pages a group can be a
        // chain of several structures.
        QCOMPARE(page->kit()->pageCopy(group), expected);
    }

    // A refused landing upload: the box, the widgets back at the registry's values, the
    // controller's block unchanged.
    void mrRefusedUpload()
    {
        advtest::Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        const MrGroup g = mrGroup(AutoToMrForm::Landing);
        QVERIFY(b.sim->setBlock(advtest::keyOf(g.name), g.seed));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoToMrForm* page = container.mrPage();
        Ui::AutoToMrForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        // This download comes before the fault is set. It brings the 30 of the seed into the
        // registry, and that is the value the widget has to fall back to.
        g.download(ui);
        QVERIFY(kvtest::waitSignal(ended));
        gncsim::Faults refuse;
        // The refusal goes by the wire id of the structure for this vehicle type, so the id is
        // looked up with the same type as the bench.
        refuse.refuseUploadIds = { paratest::wireIdOf("MRLandingCtrlPara", PROTOCOL_FCS_MR) };
        b.sim->setFaults(refuse);
        // 44 differs from the seeded 30. If the test typed 30, the check of the restored widget
        // would pass without any restoring.
        ui->spinBox_HomingHeightValue->setValue(44);
        // The catcher is created just before the upload, so its list holds the texts of this one
        // refusal.
        paratest::BoxCatcher boxes;
        g.upload(ui);
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingAutoFallOffParameterFailed") });
        QCOMPARE(ui->spinBox_HomingHeightValue->value(), 30.0);
        QCOMPARE(b.sim->block(advtest::keyOf(g.name)), g.seed);
    }

    void fwRoundTrip_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("eject chain") << int(AutoTOFwForm::GroupEject);
        QTest::newRow("landing decision") << int(AutoTOFwForm::GroupParachute);
        QTest::newRow("engine start") << int(AutoTOFwForm::GroupCato);
        QTest::newRow("optimisation") << int(AutoTOFwForm::GroupEjectEx);
        QTest::newRow("drift down") << int(AutoTOFwForm::GroupDrift);
    }
    // Each group: download, edit, upload, download back; unshown bytes stay as the controller has them.
    void fwRoundTrip()
    {
        QFETCH(int, group);
        // Without an FW page the lambda gives null, and the helper's QVERIFY(kit) reports that as
        // a failure instead of a crash.
        groupRoundTrip(PROTOCOL_FCS_FW, group, kFwNames, fwSeeds(),
            [](AdvancedCfgPageForm& c) { return c.fwPage() ? c.fwPage()->kit() : nullptr; });
    }

    // A lost chain request is sent again after a second; a silent controller ends the chain
    // after four tries with the box, the buttons back. On the kit's real timer: the end-to-end
    // case of its time-out (the other lost-reply tests fire it when the simulator lost one).
    void fwChainRetryAndGiveUp()
    {
        advtest::Bench b(PROTOCOL_FCS_FW);
        QVERIFY(b.started);
        const QList<QByteArray> seeds = fwSeeds();
        // The 6 is the length of kFwNames and of fwSeeds(); a structure added to them needs a
        // higher bound here, or its block stays unseeded.
        for (int s = 0; s < 6; ++s)
            QVERIFY(b.sim->setBlock(advtest::keyOf(kFwNames[s]), seeds[s]));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoTOFwForm* page = container.fwPage();
        Ui::AutoTOFwForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        b.sim->clearRecorded();
        // Half a second of silence is shorter than the kit's one-second wait: the request at 0 ms
        // is lost, the one repeated at about 1000 ms is answered. A silence of more than a second
        // would cost a further try.
        b.sim->fallSilent(500);
        QElapsedTimer clock;
        clock.start();
        ui->btn_InfoDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        // 900 rather than 1000 leaves room for a timer that fires a little early, yet is well past
        // the 500 ms of silence.
        QVERIFY(clock.elapsed() >= 900); // answered only after the resend
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(page->kit()->pageCopy(AutoTOFwForm::EjectEx3), seeds[AutoTOFwForm::EjectEx3]);

        paratest::BoxCatcher boxes;
        QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
        // Four tries of about a second each take some four seconds, so eight seconds of silence
        // outlast them all and no late answer can rescue the chain.
        b.sim->fallSilent(8000);
        ui->btn_InfoDownload->click();
        // Checked straight after the click, before the event loop runs again: the button must be
        // locked by the click itself, not by a later reply.
        QVERIFY(!ui->btn_InfoDownload->isEnabled());
        // Giving up is announced by transferAbandoned, so the wait is on that spy and not on
        // ended.
        QVERIFY(kvtest::waitSignal(abandoned));
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgDownloadFailedTimeOut") });
        QVERIFY(ui->btn_InfoDownload->isEnabled());
        QVERIFY(ui->btn_InfoUpload->isEnabled());
    }

    // A refused single upload: the box, the widgets back at the registry's values.
    void fwRefusedUpload()
    {
        advtest::Bench b(PROTOCOL_FCS_FW);
        QVERIFY(b.started);
        const QList<QByteArray> seeds = fwSeeds();
        // Only the structure of this group is seeded, since the test transfers no other one.
        QVERIFY(b.sim->setBlock(advtest::keyOf(kFwNames[AutoTOFwForm::ParachuteTh]), seeds[AutoTOFwForm::ParachuteTh]));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        AutoTOFwForm* page = container.fwPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->form()->btn_PrchtThrdDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { paratest::wireIdOf("FWParachuteThPara", PROTOCOL_FCS_FW) };
        b.sim->setFaults(refuse);
        // 9 stands against the 5 that the download brought, the first float of the ParachuteTh
        // seed; the check below expects the 5 back.
        page->form()->spinBox_LineErrThrdValue->setValue(9);
        paratest::BoxCatcher boxes;
        page->form()->btn_PrchtThrdUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingParachuteLandParaFailed") });
        QCOMPARE(page->form()->spinBox_LineErrThrdValue->value(), 5.0);
        QCOMPARE(b.sim->block(advtest::keyOf(kFwNames[AutoTOFwForm::ParachuteTh])), seeds[AutoTOFwForm::ParachuteTh]);
    }

    void qpRoundTrip_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("take-off") << int(ZuAutoTOQpForm::GroupTakeOff);
        QTest::newRow("take-off chain") << int(ZuAutoTOQpForm::GroupTakeOffOpt);
        QTest::newRow("fall-off") << int(ZuAutoTOQpForm::GroupFallOff);
        QTest::newRow("convert") << int(ZuAutoTOQpForm::GroupConvert);
        QTest::newRow("laser") << int(ZuAutoTOQpForm::GroupLaser);
        QTest::newRow("landing chain") << int(ZuAutoTOQpForm::GroupLandOpt);
    }
    // Each group: download, edit, upload, download back; unshown bytes stay as the controller has them.
    void qpRoundTrip()
    {
        QFETCH(int, group);
        groupRoundTrip(PROTOCOL_FCS_QP, group, kQpNames, qpSeeds(),
            [](AdvancedCfgPageForm& c) { return c.qpPage() ? c.qpPage()->kit() : nullptr; });
    }

    // The landing chain: a lost request is sent again after the kit's time-out; a silent
    // controller ends it after four tries with the box; a refused single upload restores the
    // widgets. The time-out comes as soon as the simulator lost the request.
    void qpChainAndRefusal()
    {
        advtest::Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        const QList<QByteArray> seeds = qpSeeds();
        // The 9 is the length of kQpNames and of qpSeeds() and has to grow with them.
        for (int s = 0; s < 9; ++s)
            QVERIFY(b.sim->setBlock(advtest::keyOf(kQpNames[s]), seeds[s]));
        AdvancedCfgPageForm container(nullptr, &b.looper);
        ZuAutoTOQpForm* page = container.qpPage();
        // Installed before the first click, so that every wait of the kit in this test goes
        // through it. The retries then cost no real seconds, while lastMs still shows the interval
        // that the kit asked for.
        paratest::SimLossTimer* timer = paratest::lossTimer(page->kit(), b.sim.get());
        Ui::ZuAutoTOQpForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        gncsim::Faults lose;
        // One reply is dropped for this id. The simulator counts the request all the same, so the
        // structure ends with two downloads: the one left unanswered and the repeated one.
        lose.dropDownloadReplies = { { paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP), 1 } };
        b.sim->setFaults(lose);
        ui->btn_TAPLEDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(timer->lastMs, 1000);
        QCOMPARE(timer->timeouts, 1); // answered only after the resend
        QCOMPARE(
            b.sim->counters().downloads.value(paratest::wireIdOf("QPLandingCtrlPara2", PROTOCOL_FCS_QP)), quint64(2));
        // HorBrake is a different structure from the one whose reply was lost, so its bytes show
        // that the chain went on after the repeat.
        QCOMPARE(page->kit()->pageCopy(ZuAutoTOQpForm::HorBrake), seeds[ZuAutoTOQpForm::HorBrake]);

        {
            // The block ends this catcher before the refusal below creates its own, which must see
            // only its own text.
            paratest::BoxCatcher boxes;
            QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
            // The silence is far longer than the test needs, and so it has to be lifted by hand
            // before the next download.
            b.sim->fallSilent(60000);
            ui->btn_TakeOffOptDownload->click();
            QVERIFY(kvtest::waitSignal(abandoned));
            // The timer's count runs on through the whole test: one time-out from the lost reply
            // above, then one for each of the four tries.
            QCOMPARE(timer->timeouts, 1 + 4);
            QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgDownloadFailedTimeOut") });
            QVERIFY(ui->btn_TakeOffOptDownload->isEnabled());
        }
        b.sim->fallSilent(0); // the controller answers again

        // The accepted download puts 12 and 6 into the registry and the widgets. The refused
        // upload of 9 must then bring the height box back to 6.
        page->form()->btn_FWMRConvtDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { paratest::wireIdOf("FWToMRConverThPara", PROTOCOL_FCS_QP) };
        b.sim->setFaults(refuse);
        ui->spinBox_HeightThrdFWMRConvtValue->setValue(9);
        paratest::BoxCatcher boxes;
        ui->btn_FWMRConvtUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingFWtoMRConvertParameterFailed") });
        QCOMPARE(ui->spinBox_HeightThrdFWMRConvtValue->value(), 6.0);
        QCOMPARE(b.sim->block(advtest::keyOf(kQpNames[ZuAutoTOQpForm::FwToMr])), seeds[ZuAutoTOQpForm::FwToMr]);
    }

    // The container of each vehicle type, and the MR page on both tabs.
    void screenshots()
    {
        // PROTOCOL_NONE has no tables of its own here, so the registry is prepared for MR in that
        // round, while the looper still gets the type none.
        for (PROTOCOL_TYPE type : { PROTOCOL_NONE, PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            paratest::prepareRegistry(type == PROTOCOL_NONE ? PROTOCOL_FCS_MR : type);
            MsgLooper looper;
            looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
            {
                // The inner block destroys the container before the protocol is deleted below, so
                // no page outlives the protocol of its looper.
                AdvancedCfgPageForm container(nullptr, &looper);
                container.resize(900, 600);
                container.show();
                // Indexed by protocolTypeCode(type), so the order must follow the codes: none 0,
                // mr 1, fw 2, qp 3.
                const char* names[] = { "none", "mr", "fw", "qp" };
                QVERIFY(widgettest::looksDrawn(widgettest::shoot(
                    &container, QStringLiteral("advanced_container_%1").arg(names[protocolTypeCode(type)]))));
                // A container holds at most the take-off page of its own type, and the getters of
                // the others give null. For type none all three blocks are skipped, and the
                // container picture is the only one.
                if (AutoTOFwForm* page = container.fwPage()) {
                    QVERIFY(widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_fw_basic"))));
                    page->form()->btnTabAdvPara->click();
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_fw_advanced"))));
                }
                if (ZuAutoTOQpForm* page = container.qpPage()) {
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_qp_takeoff"))));
                    page->form()->btnTabAdvPara->click();
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_qp_landing"))));
                }
                if (AutoToMrForm* page = container.mrPage()) {
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_mr_takeoff"))));
                    // The first picture shows the tab that the page opens with; the click on the
                    // tab button brings up the other one for the second.
                    page->form()->btnTabLandPara->click();
                    QVERIFY(
                        widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("advanced_mr_landing"))));
                }
            }
            // The test deletes the protocol that initLooper set up, once per round and while the
            // looper is still alive to name it.
            delete looper.protocol();
        }
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include has to stay below it; without
// that the meta-object and its test slots are not defined.
KV_TEST(tst_AdvSim)
#include "tst_advsim.moc"
