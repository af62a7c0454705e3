// The remote-control page: its arrangement per vehicle type and firmware, the basic chain of
// each type, what an upload carries, clamping, the parameter file, the kit rules as they show
// on this page (replies of other requests, one transfer at a time, the upload permission, the
// give-up after the last time-out), its help pages and its screenshots.
#include "../core/coretestsupport.h"
#include "kvtest.h"
#include "testpages.h"
#include "yokemodebytes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

using yoketest::counting;
using yoketest::floats;

// Overwrites four bytes in place with the float as it lies in memory, so the array keeps its
// length as long as offset + 4 stays within it.
void putFloat(QByteArray& b, int offset, float v)
{
    b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// Reads a block of the shared registry by its short name. The size has to be that of the whole
// structure: the tests pass 20 for five floats and 40 for ten.
QByteArray registryBytes(const char* name, int size)
{
    QByteArray b(size, '\0');
    ZuKeldroInstance::instance()->paraManage.copyParaData(
        QStringLiteral("Taluno.keldro.adjctrl.") + QLatin1String(name), reinterpret_cast<uchar*>(b.data()), size);
    return b;
}

// Replaces a registry block behind the page's back. The tests call it to stand for another page or
// the sync thread, which lets them tell bytes taken from the registry from bytes taken from this
// page.
void setRegistry(const char* name, const QByteArray& b)
{
    ZuKeldroInstance::instance()->paraManage.setParaData(QStringLiteral("Taluno.keldro.adjctrl.") + QLatin1String(name),
        reinterpret_cast<const uchar*>(b.constData()), b.size());
}

// What the simulated controller holds, by structure name.
QByteArray fixture(const char* name)
{
    // Wrapped in a QByteArray so that == compares the text; two const char pointers would be
    // compared by address.
    const QByteArray n(name);
    // Thirteen bytes: byte 0 is 1, bytes 1 to 5 are the channel dead zones (5 each), and bytes 6
    // to 12 rise from 0x11 so that a changed or shifted byte would show.
    if (n == "SBusTaskConfig") return QByteArray::fromHex("01050505050511121314151617");
    if (n == "FWYokeModeCtrlPara") return floats({ 25, 35, 15, 20, 30 });
    if (n == "QPYokeModeCtrlPara") return floats({ 20, 30, 16, 22, 28, 25, 60, 3, 2, 8, 18 });
    if (n == "MRYokeModeCtrlPara") return floats({ 30, 90, 3, 2, 10 });
    if (n == "FWYokePara" || n == "MRYokeParaEx") return QByteArray::fromHex("0101") + counting(11, 0x20);
    // Byte 28 is the receiver flag of the fixed wing. It is set to 1 over the filler because the
    // filler value there would not be one of the two choices of the combo box.
    if (n == "FWAerocraftPara") {
        QByteArray b = counting(32, 0x40);
        b[28] = 1;
        return b;
    }
    // Same idea as the fixed-wing block, but the structure is 34 bytes long and its receiver flag
    // sits at byte 32.
    if (n == "QPAerocraftPara") {
        QByteArray b = counting(34, 0x40);
        b[32] = 1;
        return b;
    }
    if (n == "MRAerocraftPara") return QByteArray::fromHex("0101");
    // Ten floats. The one at index 7 (50), at byte 4 * 7 = 28, is the middle throttle that the
    // quad-plane page edits; the others belong to other pages.
    if (n == "MRVVelThrCtrlPara") return floats({ 1, 2, 3, 4, 5, 10, 90, 50, 6, 7 });
    // The first four bytes are 10, 20, 30 and 40 in decimal, the values the stick filter boxes
    // show; the last four are 0x31 to 0x34 and have to survive an upload.
    if (n == "MRYokeFilterPara") return QByteArray::fromHex("0a141e2831323334");
    if (n == "MRManualCtrlPara2")
        return floats({ 10.5f }) + QByteArray::fromHex("6400") + floats({ 15 }) + counting(8, 1);
    // An unlisted name gives an empty block, so a structure added to the page needs its own entry
    // above before the download helpers can answer for it.
    return QByteArray();
}

// Receives the batch reports of a DownUpTaskProxy and keeps only the success flags, in order of
// arrival. An empty list means that no step has been reported as finished.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override { reports << succeeded; }
    QList<bool> reports;
};

// One remote-control page in a harness that records its requests in h->sent and lets the test play
// the controller's replies and time-outs by hand. The type is 1 for a multirotor, 2 for a fixed
// wing and 3 for a quad-plane.
struct Rc {
    // The harness is declared before the type member and so is built first; its initialiser reads
    // the constructor's parameter, not the member that is still unset.
    explicit Rc(int type, const QString& kv = QString())
        : h(pageHarness<YokeModeCfgForm>(protocolTypeOf(type).value(), kv))
        , type(type)
    {
    }
    YokeModeCfgForm* page() const { return static_cast<YokeModeCfgForm*>(h->page.get()); }
    // Finds a child by object name and class together. The result is null when either does not
    // match, so the names used in the tests have to follow the form.
    template <class W> W* find(const char* name) const { return page()->findChild<W*>(QLatin1String(name)); }
    QWidget* widget(const char* name) const { return find<QWidget>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    // Blocks in the order of desc().structs, so the index that structOf gives also selects the
    // entry in this list. Tests alter one entry and pass the whole list to the harness.
    QList<QByteArray> fixtures() const
    {
        QList<QByteArray> out;
        for (const ZuParaStruct& s : h->kit->desc().structs)
            out << fixture(s.name);
        return out;
    }
    void download(int group) { h->download(group, fixtures()); }
    void downloadAll()
    {
        // Inactive groups are skipped, such as the stick filter of a multirotor from 2.19.0, which
        // has no batch step there either.
        for (size_t g = 0; g < h->kit->desc().groups.size(); ++g)
            if (h->kit->groupActive(int(g))) download(int(g));
    }
    // The version lives in the shared instance, and the page already exists when it changes, so
    // updateGNCVerType has to follow for the page to arrange itself anew. cleanup() sets the
    // version back to zeros.
    void setVersion(quint8 major, quint8 minor, quint8 patch)
    {
        const tVer v { 43, major, minor, patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        page()->updateGNCVerType();
    }
    const char* basicDownload() const
    {
        // Each vehicle type has its own basic page in the stack with its own pair of buttons,
        // hence three names for the same action.
        return type == 2 ? "btn_FWRCBDownload" : type == 3 ? "btn_QpRCBDownload" : "btn_MRRCBDownload";
    }
    const char* basicUpload() const
    {
        return type == 2 ? "btn_FWRCBUpload" : type == 3 ? "btn_QpRCBUpload" : "btn_MRRCBUpload";
    }
    // Upload requests of one id since from.
    QList<QByteArray> uploadsOf(int id, int from) const
    {
        QList<QByteArray> out;
        for (int i = from; i < h->sent.size(); ++i) {
            const Request q = parseRequest(h->sent[i]);
            if (q.id == id && !q.bytes.isEmpty()) out << q.bytes;
        }
        return out;
    }
    std::unique_ptr<Harness> h;
    int type;
};

// Both conditions are needed: a palette colour alone is not filled in by Qt unless
// autoFillBackground is on. The colour has to match exactly, including its alpha of 200.
bool painted(QWidget* box)
{
    return box->autoFillBackground() && box->palette().color(box->backgroundRole()) == QColor(255, 140, 80, 200);
}

} // namespace

// Each test builds its own page, but the version, the registry and the over-range list sit in the
// ZuKeldroInstance singleton and outlive that page. A test that changes such shared state has to
// restore it or rely on cleanup().
class tst_YokeMode : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok in place of a user, so that no test stops at a modal
    // dialog.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Qt Test runs this after each test function and after each data row, so a version or a
    // clamped value of one row does not reach the next.
    void cleanup()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    // Per vehicle type: the chain, the steps, the stacked page and the rows shown.
    void arrangement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("chain");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("stack");
        QTest::addColumn<bool>("filter");
        QTest::addColumn<bool>("altimeter");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<bool>("channel5");
        // No version is set in this test, and the multirotor is then expected to look as it does
        // before 2.19.0: filter shown and four steps.
        QTest::newRow("mr") << 1 << QList<int> { 1, 2, 0, 18 } << 4 << 0 << true << true << true << false;
        QTest::newRow("fw") << 2 << QList<int> { 33, 162, 32 } << 2 << 1 << false << false << false << false;
        // The quad-plane chain ends with id 18, as the multirotor's does, because both pages edit
        // the throttle structure; the fixed wing has no such step.
        QTest::newRow("qp") << 3 << QList<int> { 129, 162, 128, 18 } << 2 << 2 << false << false << true << true;
    }
    void arrangement()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, chain);
        QFETCH(int, steps);
        QFETCH(int, stack);
        QFETCH(bool, filter);
        QFETCH(bool, altimeter);
        QFETCH(bool, backup);
        QFETCH(bool, channel5);
        Rc rc(type);
        QList<int> ids;
        // The chain holds indexes into desc().structs, not protocol ids. idOn turns each into the
        // id used for this vehicle type, which is what the table lists.
        for (int s : rc.h->kit->desc().groups[YokeModeCfgForm::BasicGroup].chain)
            ids << rc.h->kit->desc().structs[size_t(s)].idOn(protocolTypeOf(type).value());
        QCOMPARE(ids, chain);
        QCOMPARE(rc.page()->taskStepCount(true), steps);
        QCOMPARE(rc.page()->taskStepCount(false), steps);
        QCOMPARE(rc.page()->currentStackIndex(), stack);
        // isHidden() reports whether the box itself was hidden and does not need the page to be on
        // screen, as isVisible() would.
        QCOMPARE(!rc.widget("groupBox_GpbRockerDataFiltering")->isHidden(), filter);
        QCOMPARE(!rc.widget("groupBox_AltmeterPara")->isHidden(), altimeter);
        QVERIFY(!rc.widget("groupBox_GpbSBusAirborneRemoteControl")->isHidden());
        for (const char* name :
            { "LabSBusReciveDevice", "cmb_Actuator_PWM_DirectionValue", "label_Actuator_PWM_DirectionRange" })
            QCOMPARE(!rc.widget(name)->isHidden(), backup);
        for (const char* name : { "LabChannelDead5", "spinBox_ChannelDead5Value", "label_ChannelDead5Range" })
            QCOMPARE(!rc.widget(name)->isHidden(), channel5);
        // Going to the advanced page and back has to return to the basic page of this type, for
        // example index 2 for a quad-plane, and not simply to the first page of the stack.
        rc.page()->on_BtnTabAdvancedParameters_clicked();
        QCOMPARE(rc.page()->currentStackIndex(), int(YokeModeCfgForm::PageAdvanced));
        rc.page()->on_BtnTabBasicParameters_clicked();
        QCOMPARE(rc.page()->currentStackIndex(), stack);
        // Steps count from 0, so the number of steps is itself the first index past the end and
        // has to be refused.
        QVERIFY(!rc.page()->startTaskStep(true, steps));
    }

    // A multirotor's stick filter is shown and batched before 2.19.0 only.
    void filterByFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("steps");
        // The two rows are neighbours of the limit: the filter is still a step at 2.18.9 and gone
        // at 2.19.0.
        QTest::newRow("2.18.9") << 18 << 9 << 4;
        QTest::newRow("2.19.0") << 19 << 0 << 3;
    }
    void filterByFirmware()
    {
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, steps);
        Rc rc(1);
        rc.setVersion(2, quint8(minor), quint8(patch));
        QCOMPARE(rc.page()->taskStepCount(true), steps);
        // Three steps mean that the filter has dropped out, so its box has to be hidden in exactly
        // that row.
        QCOMPARE(rc.widget("groupBox_GpbRockerDataFiltering")->isHidden(), steps == 3);
        // The steps in order: basic, S.BUS task, altimeter, stick filter.
        const QList<int> ids { 1, 252, 463, 27 };
        // Starts at step 1 because the basic chain has its own test; the first entry of ids only
        // keeps index and step number equal.
        for (int step = 1; step < steps; ++step) {
            QVERIFY(rc.page()->startTaskStep(true, step));
            QCOMPARE(rc.h->last().id, ids[step]);
        }
        // At 2.19.0 this asks for step 3, which is the filter step (id 27) at 2.18.9, so the
        // request has to be turned down and not sent to the controller.
        QVERIFY(!rc.page()->startTaskStep(true, steps));
    }

    // Each reply sends the next structure at once, with the vehicle nibble; the timer is 1000 ms.
    void basicSequence_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("mr") << 1 << QList<int> { 1, 2, 0, 18 };
        QTest::newRow("fw") << 2 << QList<int> { 33, 162, 32 };
        QTest::newRow("qp") << 3 << QList<int> { 129, 162, 128, 18 };
    }
    void basicSequence()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, ids);
        Rc rc(type);
        QSignalSpy ended(rc.h->kit, &ZuParaPageKit::transferEnded);
        coretest::LogCapture log;
        rc.button(rc.basicDownload())->click();
        for (int i = 0; i < ids.size(); ++i) {
            // Exactly one request per reply: a chain that ran ahead would have sent more by now,
            // one that waited for the timer would have sent fewer.
            QCOMPARE(rc.h->sent.size(), i + 1);
            const QByteArray r = rc.h->sent.last();
            QCOMPARE(parseRequest(r).id, ids[i]);
            // The high four bits of the third request byte carry the vehicle nibble, so the same
            // id sent to another vehicle type is a different request.
            QCOMPARE(quint8(r[2]) >> 4, int(nibbleOf(protocolTypeOf(type).value())));
            QCOMPARE(rc.h->timer->lastMs, 1000);
            // Checked before the reply in each round, so the upload button has to stay disabled up
            // to the last structure of the chain and not just during the first.
            QVERIFY(!rc.button(rc.basicUpload())->isEnabled());
            // The id is mapped back to its structure so that the reply carries the block, and
            // hence the size, which this step expects.
            const int s = rc.h->structOf(ids[i]);
            rc.h->reply(downloadReply(
                protocolTypeOf(type).value(), ids[i], fixture(rc.h->kit->desc().structs[size_t(s)].name)));
        }
        // The last reply must not trigger another request.
        QCOMPARE(rc.h->sent.size(), ids.size());
        // One log line per part of the chain and not one per request. The second text depends on
        // the type, and the spelling is compared exactly as the page logs it.
        QCOMPARE(log.count(QStringLiteral("Download RC Mode parameter[Manual]")), 1);
        QCOMPARE(log.count(type == 1 ? QStringLiteral("Download MR Location Modeparameter[Manual]")
                                     : QStringLiteral("Download FW RC Cfg parameter[Manual]")),
            1);
        QCOMPARE(log.count(QStringLiteral("Download Basic Profile of Flight parameter[Manual]")), 1);
        QCOMPARE(ended.size(), 1);
        // The third argument of transferEnded is the outcome of the transfer.
        QVERIFY(ended.first().at(2).toBool());
        QVERIFY(rc.button(rc.basicDownload())->isEnabled());
        // The fixtures hold 1 in the receiver byte of each type, which has to select the second
        // entry.
        QCOMPARE(rc.find<QComboBox>(type == 2 ? "cmb_FWRCBABSBUSValue"
                           : type == 3        ? "cmb_QpRCBABSBUSValue"
                                              : "cmb_RCBABSBUSValue")
                     ->currentIndex(),
            1);
    }

    // A fixed wing's airspeeds go out as the registry holds them; the limits from the page.
    void fwAirspeedsPassThrough()
    {
        // The page is filled from the fixture (25, 35, 15, 20, 30) first, and only then does the
        // registry change, so the two sources differ when the upload is put together.
        Rc rc(2);
        rc.download(YokeModeCfgForm::BasicGroup);
        QByteArray other = registryBytes("FWYokeModeCtrlPara", 20);
        // The float at byte 8 goes from 15 to 11 and the one at byte 16 from 30 to 44, while byte
        // 12 keeps 20. The upload has to carry 11, 20, 44 after the two limits.
        putFloat(other, 8, 11);
        putFloat(other, 16, 44);
        setRegistry("FWYokeModeCtrlPara", other);
        rc.find<QDoubleSpinBox>("spinBox_FWRCBPitchLimitValue")->setValue(12.5);
        const QList<QByteArray> sent = rc.h->upload(YokeModeCfgForm::BasicGroup);
        // Four entries although the chain has three structures: the list has one place per
        // structure of the page, S.BUS task included, so that structOf can index it.
        QCOMPARE(sent.size(), 4);
        const QByteArray yoke = sent[rc.page()->structOf("FWYokeModeCtrlPara")];
        QCOMPARE(floatAt(yoke, 0), 12.5f);
        QCOMPARE(floatAt(yoke, 4), 35.0f);
        // From byte 8 to the end the upload equals the changed registry, not the values the page
        // read earlier.
        QCOMPARE(yoke.mid(8), other.mid(8));
        QCOMPARE(sent[rc.page()->structOf("FWYokePara")], fixture("FWYokePara"));
    }

    // A quad-plane sends its eleven floats from the page, and only "MidThr" of the throttle.
    void qpSendsItsElevenFloats()
    {
        Rc rc(3);
        rc.download(YokeModeCfgForm::BasicGroup);
        // The order of the names is the order on the wire: the box at index i belongs to the float
        // at byte 4 * i, so "spinBox_QpTransASValue" at index 10 is at byte 40.
        const char* boxes[11] = { "spinBox_QpRCBPitchLimitValue", "spinBox_QpRCBRollLimitValue",
            "spinBox_QpRCBMinASValue", "spinBox_QpRCBCruiseASValue", "spinBox_QpRCBMaxASValue",
            "spinBox_QpAttitudeLimitValue", "spinBox_QpYawSpeedValue", "spinBox_QpRiseSpeedValue",
            "spinBox_QpDeclineSpeedValue", "spinBox_QpLevelSpeedValue", "spinBox_QpTransASValue" };
        // Eleven different values, 40 to 50, so that two swapped boxes would show. They have to
        // lie within the range of each box, as setValue() clamps silently.
        for (int i = 0; i < 11; ++i)
            rc.find<QDoubleSpinBox>(boxes[i])->setValue(40 + i);
        rc.find<QDoubleSpinBox>("spinBox_QpTakeoffThrValue")->setValue(55);
        QByteArray thr = registryBytes("MRVVelThrCtrlPara", 40);
        putFloat(thr, 0, 9); // another page's KP
        setRegistry("MRVVelThrCtrlPara", thr);
        const QList<QByteArray> sent = rc.h->upload(YokeModeCfgForm::BasicGroup);
        const QByteArray yoke = sent[rc.page()->structOf("QPYokeModeCtrlPara")];
        for (int i = 0; i < 11; ++i)
            QCOMPARE(floatAt(yoke, 4 * i), float(40 + i));
        // Expected is the registry block, with the other page's 9 at byte 0 kept and only bytes 28
        // to 31 replaced by 55. Sending the page's older copy of the block would bring back the 1
        // from the fixture.
        QByteArray expected = thr;
        putFloat(expected, 28, 55);
        QCOMPARE(sent[rc.page()->structOf("MRVVelThrCtrlPara")], expected);
    }

    // The receiver choice writes "NeedSbusReceiver" 0 or 1; a byte above the list selects no
    // item and goes back unchanged.
    void sbusReceiverChoice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("index");
        QTest::newRow("mr no") << 1 << 0 << 0;
        QTest::newRow("mr yes") << 1 << 0 << 1;
        QTest::newRow("fw no") << 2 << 28 << 0;
        QTest::newRow("qp yes") << 3 << 32 << 1;
        // An index of -1 marks the case where the controller holds 2, a value that is neither of
        // the two choices.
        QTest::newRow("qp byte 2 kept") << 3 << 32 << -1;
    }
    void sbusReceiverChoice()
    {
        QFETCH(int, type);
        QFETCH(int, offset);
        QFETCH(int, index);
        Rc rc(type);
        const char* name = type == 1 ? "MRAerocraftPara" : type == 2 ? "FWAerocraftPara" : "QPAerocraftPara";
        QList<QByteArray> bytes = rc.fixtures();
        const int s = rc.page()->structOf(name);
        // The controller starts with the opposite of the choice, for example 0 when index 1 is to
        // be selected, so the byte sent can only be right if the combo box really wrote it.
        bytes[s][offset] = char(index < 0 ? 2 : 1 - index);
        rc.h->download(YokeModeCfgForm::BasicGroup, bytes);
        auto* combo = rc.find<QComboBox>(type == 1 ? "cmb_RCBABSBUSValue"
                : type == 2                        ? "cmb_FWRCBABSBUSValue"
                                                   : "cmb_QpRCBABSBUSValue");
        if (index >= 0) {
            combo->setCurrentIndex(index);
        } else {
            // The page has to show a value it does not know instead of falling back to one of the
            // two choices, because an upload would then change the controller's byte unasked.
            QCOMPARE(combo->currentIndex(), combo->count() - 1); // the "unknown" entry
            QVERIFY(combo->currentText().contains(QLatin1String("2")));
        }
        const QList<QByteArray> sent = rc.h->upload(YokeModeCfgForm::BasicGroup);
        QCOMPARE(int(sent[s].at(offset)), index < 0 ? 2 : index);
        // The bytes before the flag have to go back as read. For a multirotor the flag is at
        // offset 0, so both sides are empty and only the line above checks anything.
        QCOMPARE(sent[s].left(offset), bytes[s].left(offset));
    }

    // Clamped to the box with the page title, the group title and the caption listed.
    void overRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("structure");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("entry");
        // A box of the basic page is listed as page title and caption; a box of an advanced group
        // also gets the group title after the arrow, as in the filter and S.BUS rows.
        QTest::newRow("mr attitude") << 1 << "MRYokeModeCtrlPara" << 0 << "spinBox_AttitudeLimitValue"
                                     << "MsgYokeModeCfgForm:LabAttitudeLimit";
        QTest::newRow("qp transition") << 3 << "QPYokeModeCtrlPara" << 0 << "spinBox_QpTransASValue"
                                       << "MsgYokeModeCfgForm:LabTransAS";
        QTest::newRow("mr roll filter") << 1 << "MRYokeFilterPara" << 3 << "spinBox_RollRodValue"
                                        << "MsgYokeModeCfgForm \u25B8 GpbRockerDataFiltering:LabRollRod";
        QTest::newRow("qp dead zone 5") << 3 << "SBusTaskConfig" << 1 << "spinBox_ChannelDead5Value"
                                        << "MsgYokeModeCfgForm \u25B8 GpbSBusAirborneRemoteControl:LabChannelDead5";
    }
    void overRange()
    {
        QFETCH(int, type);
        QFETCH(QString, structure);
        QFETCH(int, group);
        QFETCH(QString, box);
        QFETCH(QString, entry);
        Rc rc(type);
        QList<QByteArray> bytes = rc.fixtures();
        const int s = rc.page()->structOf(structure.toLatin1().constData());
        const ZuParaStruct& st = rc.h->kit->desc().structs[size_t(s)];
        // The field is looked up by its box name, so the offset and the wire type come from the
        // page's own description and are not repeated in the table.
        int f = 0;
        while (QLatin1String(st.fields[size_t(f)].box) != box)
            ++f;
        const ZuParaField& field = st.fields[size_t(f)];
        // A float field gets 150. The other fields used here are single bytes and get 200, which
        // fits an unsigned byte but lies above the box's limit.
        if (field.wire == ZuWire::F32)
            putFloat(bytes[s], field.offset, 150);
        else
            bytes[s][field.offset] = char(200);
        rc.h->download(group, bytes);
        // The common base class serves both QSpinBox and QDoubleSpinBox; the value is therefore
        // read from the text.
        auto* spin = rc.find<QAbstractSpinBox>(box.toLatin1().constData());
        // Whole-number boxes stop at 100, boxes with decimals at 99.99.
        QCOMPARE(spin->text().toDouble(), field.integerBox ? 100.0 : 99.99);
        // The list has to hold this entry alone, so the untouched fixture values must lie within
        // their ranges, and the rows rely on cleanup() emptying the list between them.
        QCOMPARE(*ZuKeldroInstance::instance()->getOverRangedParaInfo(), QStringList { entry });
    }

    // The objects written per type (the stick filter whatever the firmware) and what an
    // incomplete file reports.
    void parameterFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("objects");
        QTest::addColumn<QStringList>("dropped");
        // The text the import reports for the dropped objects. Empty means that the import counts
        // as complete, and the test derives the expected return value from that.
        QTest::addColumn<QString>("message");
        // In alphabetical order, since QJsonObject::keys() returns sorted keys.
        const QStringList mr { "BasicProfileFlight", "MRManualCtrlPara2", "RCFilter", "RCLocation", "SBUSRCTaskConfig",
            "VVelThr", "YokeMode" };
        QTest::newRow("mr without altimeter")
            << 1 << 19 << mr << QStringList { "MRManualCtrlPara2" } << "  MsgMRAltmeterPara;";
        // The same object is dropped in this row and the next: 2.18 reports it, while 2.19 has no
        // active filter and accepts the file.
        QTest::newRow("mr 2.18 without filter") << 1 << 18 << mr << QStringList { "RCFilter" } << "  MsgRCFilter;";
        QTest::newRow("mr 2.19 without filter") << 1 << 19 << mr << QStringList { "RCFilter" } << "";
        // Named in the import's order: the modes, then the receiver choice.
        QTest::newRow("mr without modes and receiver")
            << 1 << 19 << mr << QStringList { "BasicProfileFlight", "YokeMode" }
            << "  MsgYokeMode;  MsgBasicProfileFlightDefaultPara;";
        QTest::newRow("fw without yoke switches")
            << 2 << 19 << QStringList { "BasicProfileFlight", "FWRCConfiguration", "SBUSRCTaskConfig", "YokeMode" }
            << QStringList { "FWRCConfiguration" } << "  MsgFWRCConfiguration;";
        QTest::newRow("qp without S.BUS task")
            << 3 << 19
            << QStringList { "BasicProfileFlight", "FWRCConfiguration", "SBUSRCTaskConfig", "VVelThr", "YokeMode" }
            << QStringList { "SBUSRCTaskConfig" } << "  MsgSBUSRCTaskConfig;";
    }
    void parameterFile()
    {
        QFETCH(int, type);
        QFETCH(int, minor);
        QFETCH(QStringList, objects);
        QFETCH(QStringList, dropped);
        QFETCH(QString, message);
        QJsonObject file;
        {
            // The exporting page is gone before the importing one is built, so the import runs on
            // a page that has downloaded nothing itself.
            Rc source(type);
            source.setVersion(2, quint8(minor), 0);
            // At 2.19 the filter group is inactive and not downloaded, yet the file is still
            // expected to contain "RCFilter".
            source.downloadAll();
            QVERIFY(source.page()->saveParaToFile(file));
        }
        QCOMPARE(file.keys(), objects);
        for (const QString& name : dropped)
            file.remove(name);
        Rc rc(type);
        rc.setVersion(2, quint8(minor), 0);
        // Clears what an earlier import noted, so that the message below speaks of this file
        // alone.
        rc.page()->clearImportState();
        QCOMPARE(rc.page()->loadParaFromFile(file, false), message.isEmpty());
        // Read between the two calls, so it is the message of the first one; the second call, with
        // true, has to reach the same verdict.
        QCOMPARE(rc.page()->importMessage(), message);
        QVERIFY(rc.page()->loadParaFromFile(file, true) == message.isEmpty());
    }

    // Only the advanced groups are painted: those whose structure the import did not apply.
    void markImportMissing()
    {
        QJsonObject file;
        {
            Rc source(1);
            source.setVersion(2, 19, 0);
            source.downloadAll();
            QVERIFY(source.page()->saveParaToFile(file));
        }
        file.remove(QStringLiteral("MRManualCtrlPara2"));
        Rc rc(1);
        rc.setVersion(2, 19, 0);
        rc.page()->clearImportState();
        // Fails because of the altimeter object removed above; the page has to remember which
        // structures were applied for the marking that follows.
        QVERIFY(!rc.page()->loadParaFromFile(file, true));
        rc.page()->markImportMissing();
        QVERIFY(painted(rc.widget("groupBox_AltmeterPara")));
        // Painted although the file holds "RCFilter": at 2.19.0 the import does not apply the
        // filter structure, and the marking goes by what was applied, not by what the file lacks.
        QVERIFY(painted(rc.widget("groupBox_GpbRockerDataFiltering")));
        QVERIFY(!painted(rc.widget("groupBox_GpbSBusAirborneRemoteControl")));
        for (const char* page : { "pageBasic", "pageFWBasic", "pageQPBasic" })
            QVERIFY(!painted(rc.widget(page)));
    }

    // Replies of other requests are ignored: an acknowledgement of 0 while step 1 (id 1)
    // waits, a stick-filter reply while the S.BUS task is awaited.
    void otherRepliesIgnored()
    {
        Rc rc(1);
        // An upload is only allowed once the page has been filled, so the groups are read first.
        rc.downloadAll();
        const int before = rc.h->sent.size();
        rc.button("btn_MRRCBUpload")->click();
        QCOMPARE(rc.h->last().id, 1);
        // Id 0 is a later step of this very chain (1, 2, 0, 18), so it is a plausible but early
        // reply. Neither its success (0) nor its failure (1) may move the chain on or cause a
        // repeat.
        rc.h->reply(uploadAck(PROTOCOL_FCS_MR, 0, 0));
        rc.h->reply(uploadAck(PROTOCOL_FCS_MR, 0, 1));
        QCOMPARE(rc.h->sent.size(), before + 1);
        QCOMPARE(rc.h->kit->state(YokeModeCfgForm::BasicGroup), PARA_TRANS_UPLOAD);
        rc.h->reply(uploadAck(PROTOCOL_FCS_MR, 1, 0));
        QCOMPARE(rc.h->last().id, 2);
        for (int id : { 2, 0, 18 })
            rc.h->reply(uploadAck(PROTOCOL_FCS_MR, id, 0));
        QCOMPARE(rc.h->kit->state(YokeModeCfgForm::BasicGroup), PARA_TRANS_IDLE);

        rc.button("btn_SBusRemoteDownload")->click();
        QCOMPARE(rc.h->last().id, 252);
        // The bytes 0x50 would put 80 into the filter boxes. The roll box has to keep the 10 read
        // before, and the S.BUS download has to go on waiting for id 252.
        rc.h->reply(downloadReply(PROTOCOL_FCS_MR, 27, QByteArray::fromHex("5050505000000000")));
        QCOMPARE(rc.find<QSpinBox>("spinBox_RollRodValue")->value(), 10);
        QCOMPARE(rc.h->kit->state(YokeModeCfgForm::SBusGroup), PARA_TRANS_DOWNLOAD);
        QCOMPARE(rc.h->kit->state(YokeModeCfgForm::FilterGroup), PARA_TRANS_IDLE);
    }

    // A registry that holds the S.BUS task (the sync thread read it) does not permit an upload
    // of this page's unfilled copy; the box shows in batch mode too.
    void uploadNeedsThePageFilled_data()
    {
        QTest::addColumn<bool>("batch");
        QTest::newRow("manual") << false;
        QTest::newRow("batch") << true;
    }
    void uploadNeedsThePageFilled()
    {
        QFETCH(bool, batch);
        Rc rc(2);
        // Only the registry is filled here; the page itself has read nothing, and that is what has
        // to decide.
        setRegistry("SBusTaskConfig", fixture("SBusTaskConfig"));
        QVERIFY(ZuKeldroInstance::instance()->paraManage.isParaValid(
            QStringLiteral("Taluno.keldro.adjctrl.SBusTaskConfig")));
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        BoxCatcher boxes;
        if (batch) {
            // Handler, mode and beginStep come before the step is started, the same order giveUp()
            // uses for a batch.
            rc.page()->setTaskHandler(&proxy);
            rc.page()->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
            proxy.beginStep();
            // Step 1 is the S.BUS task. The call returns true, as the step exists, even though
            // nothing is sent.
            QVERIFY(rc.page()->startTaskStep(false, 1));
        } else {
            rc.button("btn_SBusRemoteUpload")->click();
        }
        QVERIFY(rc.h->sent.isEmpty());
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgMustSyncDataFirst") });
        // In batch mode the blocked step is reported neither as done nor as failed. In the manual
        // row the proxy is not attached to the page, so the list is empty anyway.
        QVERIFY(owner.reports.isEmpty());
    }

    // While the basic chain runs every transfer button of the page is disabled.
    void oneTransferAtATime()
    {
        Rc rc(1);
        const char* advanced[] = { "btn_SBusRemoteDownload", "btn_SBusRemoteUpload", "btn_AltParaDownload",
            "btn_AltParaUpload", "btn_RokerDataDownload", "btn_RokerDataUpload" };
        rc.button("btn_MRRCBDownload")->click();
        for (const char* name : advanced)
            QVERIFY2(!rc.button(name)->isEnabled(), name);
        // The replies follow the chain's order because a reply with another id is ignored; the
        // buttons return only after the last one.
        for (int id : { 1, 2, 0, 18 }) {
            const int s = rc.h->structOf(id);
            rc.h->reply(downloadReply(PROTOCOL_FCS_MR, id, fixture(rc.h->kit->desc().structs[size_t(s)].name)));
        }
        for (const char* name : advanced)
            QVERIFY2(rc.button(name)->isEnabled(), name);
    }

    // An unanswered step is sent four times, then the give-up box (in batch mode too) and the
    // buttons back; four 19-byte step-1 replies on a fixed wing end red the same way.
    void giveUp_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("shortReplies");
        QTest::addColumn<bool>("batch");
        QTest::newRow("mr time-outs") << 1 << false << false;
        QTest::newRow("qp time-outs in batch") << 3 << false << true;
        QTest::newRow("fw 19-byte replies") << 2 << true << false;
    }
    void giveUp()
    {
        QFETCH(int, type);
        QFETCH(bool, shortReplies);
        QFETCH(bool, batch);
        Rc rc(type);
        Owner owner;
        DownUpTaskProxy proxy(&owner);
        QSignalSpy ended(rc.h->kit, &ZuParaPageKit::transferEnded);
        BoxCatcher boxes;
        if (batch) {
            rc.page()->setTaskHandler(&proxy);
            rc.page()->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            proxy.beginStep();
            QVERIFY(rc.page()->startTaskStep(true, 0));
        } else {
            rc.button(rc.basicDownload())->click();
        }
        const int first = rc.h->last().id;
        // The click or step start has already sent the first request. Rounds one to three each
        // bring a repeat, the fourth gives up, which makes four requests in total.
        for (int i = 0; i < 4; ++i) {
            // The structure has five floats, 20 bytes, so 19 bytes are one short. Such a reply
            // counts as a failed attempt just as a time-out does.
            if (shortReplies)
                rc.h->reply(downloadReply(protocolTypeOf(type).value(), first, fixture("FWYokeModeCtrlPara").left(19)));
            else
                rc.h->kit->onTimeout();
        }
        QCOMPARE(rc.h->sent.size(), 4);
        for (const QByteArray& r : qAsConst(rc.h->sent))
            QCOMPARE(parseRequest(r).id, first);
        // The failure is signalled once for the transfer, not once per attempt.
        QCOMPARE(ended.size(), 1);
        QVERIFY(!ended.first().at(2).toBool());
        QCOMPARE(rc.h->kit->state(YokeModeCfgForm::BasicGroup), PARA_TRANS_IDLE);
        // The time-out box belongs to silence from the controller; replies of the wrong size end
        // the transfer without it.
        if (shortReplies) {
            QVERIFY(boxes.texts.isEmpty());
        } else {
            QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgDownloadFailedTimeOut") });
        }
        if (batch) {
            QCOMPARE(owner.reports, QList<bool> { false });
            // Batch mode would otherwise still be in force on the page when the buttons are
            // checked.
            rc.page()->setTaskMode(DOWNUP_TASK_MANUAL);
        }
        QVERIFY(rc.button(rc.basicDownload())->isEnabled());
        QVERIFY(rc.button(rc.basicUpload())->isEnabled());
    }

    // The help pages of each type in both languages; a click shows a tip, a second hides it.
    void helpPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("multirotorTips");
        QTest::newRow("mr") << 1 << true;
        QTest::newRow("fw") << 2 << false;
        QTest::newRow("qp") << 3 << false;
    }
    void helpPages()
    {
        QFETCH(int, type);
        QFETCH(bool, multirotorTips);
        Rc rc(type);
        // The language is shared by the whole process, so it is kept here and put back after the
        // loop.
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        for (const char* language : { "en_US", "zh_CN" }) {
            ZuKeldroInstance::instance()->setLanguage(QLatin1String(language));
            QVERIFY2(
                QFile::exists(rc.page()->basicTip().resourceName()), qPrintable(rc.page()->basicTip().resourceName()));
            QVERIFY(QFile::exists(rc.page()->sbusTip().resourceName()));
            // The filter and altimeter help exists for multirotors only, so for the other types
            // the files have to be absent.
            QCOMPARE(QFile::exists(rc.page()->filterTip().resourceName()), multirotorTips);
            QCOMPARE(QFile::exists(rc.page()->altmeterTip().resourceName()), multirotorTips);
        }
        ZuKeldroInstance::instance()->setLanguage(before);
        auto* button = rc.page()->findChild<QAbstractButton*>(QStringLiteral("btnABRCParaTip"));
        QVERIFY(button);
        button->click();
        // The tip pointer is tested for null first, so a tip that was not created fails the check
        // instead of being dereferenced.
        QVERIFY(rc.page()->sbusTip().tip() && !rc.page()->sbusTip().tip()->isHidden());
        QCOMPARE(rc.page()->sbusTip().tip()->height(), 300);
        button->click();
        QVERIFY(rc.page()->sbusTip().tip()->isHidden());
    }

    // The basic page of each type and the advanced page, drawn offscreen.
    void screenshots()
    {
        // KV_SCREENSHOT_DIR has to be a string literal, as it is joined to the file name pattern
        // at compile time further down. mkpath also succeeds when the directory is already there.
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        for (int type : { 1, 2, 3 }) {
            Rc rc(type);
            rc.downloadAll();
            rc.page()->resize(820, 580);
            rc.page()->show();
            for (bool advanced : { false, true }) {
                if (advanced)
                    rc.page()->on_BtnTabAdvancedParameters_clicked();
                else
                    rc.page()->on_BtnTabBasicParameters_clicked();
                // Lets the event loop run so that the layout and the page change have taken effect
                // before the picture is taken.
                QTest::qWait(10);
                const QImage shot = rc.page()->grab().toImage();
                const QString name = QStringLiteral(KV_SCREENSHOT_DIR "/yokemode-%1-%2.png")
                                         .arg(type == 1      ? "mr"
                                                 : type == 2 ? "fw"
                                                             : "qp")
                                         .arg(advanced ? "advanced" : "basic");
                QVERIFY(shot.save(name));
                QSet<QRgb> colours;
                // Looks at every fourth pixel in both directions, about one in sixteen. More than
                // four colours are enough to tell a drawn page from a blank one; the look itself
                // is not compared.
                for (int y = 0; y < shot.height(); y += 4)
                    for (int x = 0; x < shot.width(); x += 4)
                        colours.insert(shot.pixel(x, y));
                QVERIFY2(colours.size() > 4, qPrintable(name));
            }
        }
    }
};

// The class uses Q_OBJECT inside a source file and not a header, so the code generated by moc has
// to be included below it.
KV_TEST(tst_YokeMode)
#include "tst_yokemode.moc"
