// The height, location and gimbal-follow pages against the simulated controller over UDP
// loopback, FW and QP: download, edit, upload and read back; an unedited round trip (gains off
// the box's quantum included); the pages drawn with data and charts; download-all then
// upload-all through the container.
#include "batchdriver.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "telemetrychartpanel.h"
#include "ui_fwlocationform.h"
#include "zufwgimbalfollowform.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// The bytes are copied out of the registry, so a result taken before a later transfer keeps its
// old content. A key without data gives an empty array, which then fails the comparison with a
// seed instead of crashing.
QByteArray registryBlock(const char* name)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(name)), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

// The array is taken by value, so the caller's block stays as it was. The four bytes are
// overwritten in place in host byte order; offset + 4 must lie within the block, or the
// replacement would lengthen it.
QByteArray withFloat(QByteArray b, int offset, float f)
{
    return b.replace(offset, 4, QByteArray(reinterpret_cast<const char*>(&f), 4));
}

// The simulator's block with every byte set off its default (floats stay finite: 0x3c...).
QByteArray seeded(const QByteArray& block)
{
    QByteArray b = block;
    // Every fourth byte is 0x3c, the top byte of a little-endian float at a multiple of four. The
    // first four bytes are 11 22 33 3c, which read as about 0.0109, so no pattern can turn into a
    // NaN or an infinity.
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(i % 4 == 3 ? 0x3c : 0x11 * (i % 7 + 1));
    return b;
}

// Feeds base records of the vehicle's kind with changing values at every chart offset.
void feedCharts(QObject* page, PROTOCOL_TYPE type)
{
    DispatchedTelemetryData d;
    d.updateKind = type == PROTOCOL_FCS_FW ? 8 : 4;
    // The record filled must match updateKind: kind 8 goes with the FW record, kind 4 with the QP
    // record.
    quint8* block = type == PROTOCOL_FCS_FW ? d.fw.hfRecord : d.qp.hfRecord;
    for (int i = 0; i < 80; ++i) {
        for (int at : { 31, 33, 52, 54, 60, 62, 64, 66, 68, 70, 72 }) {
            // Raw values stay within -150 to 149, and each offset has its own start and a step of
            // 1 to 5 per record. Offset 31 starts at 217 - 150 = 67 and rises by 2. memcpy is used
            // because some offsets are odd and a qint16 may not be written there directly.
            const qint16 v = qint16((at * 7 + i * (at % 5 + 1)) % 300 - 150);
            std::memcpy(block + at, &v, 2);
        }
        // The slot is called by name because the page classes share only QObject here. Page and
        // caller live in the same thread, so the call is direct and the page has read d before the
        // next round changes it.
        QMetaObject::invokeMethod(page, "onDispatchTelemetry", Q_ARG(DispatchedTelemetryData&, d));
    }
}

struct Case {
    const char* structure;
    const char* download;
    const char* upload;
    const char* box;
    // The edit is in the box's units and sent is the float expected in the block. They differ on
    // the gimbal page, where 37 in the box becomes 0.37 on the wire.
    double edit;
    int offset; // the edited float
    float sent;
    const char* shot;
};

// The row order is a contract: pages_data passes 0, 1 or 2 as the index, and pages picks the page
// class from the same number.
const Case kCases[] = {
    { "FWHeightCtrlPara", "btn_FWHeightParaDownload", "btn_FWHeightParaUpload", "spinBox_KIFWHeightValue", 3.25, 8,
        3.25f, "fw_height" },
    { "FWGuiCtrlPara", "btn_FWGuiCtrlDownload", "btn_FWGuiCtrlUpload", "spinBox_LKP2FWGuiCtrlValue", 1.5, 20, 1.5f,
        "fw_location" },
    { "FWTrackCtrlPara", "btn_FollowMeParaDownload", "btn_FollowMeParaUpload", "spinBox_FWGTCKPNValue", 37, 4, 0.37f,
        "fw_gimbalfollow" },
};

template <class Page> void roundTrip(int which, PROTOCOL_TYPE type)
{
    const Case& c = kCases[which];
    QTemporaryDir dir;
    SimRig<Page> rig(type, assembledKvConfig(dir.path()));
    QVERIFY(rig.started);
    QVERIFY(rig.page);
    // Off every default, with the tuned floats in range and off the box's quantum.
    QByteArray seed = seeded(rig.sim->block(keyOf(c.structure)));
    QVERIFY(!seed.isEmpty());
    seed = withFloat(seed, 0, 0.123f);
    // The float that will be edited later gets a value with three decimals here. The location page
    // uses 2.345 at offset 20 and the other two 0.456 at their own offset, so a value rounded by
    // the box would show up in the comparisons below.
    if (which != 1) seed = withFloat(seed, c.offset, 0.456f);
    if (which == 1) seed = withFloat(seed, 20, 2.345f);
    QVERIFY(rig.sim->setBlock(keyOf(c.structure), seed));

    QVERIFY(rig.run(c.download, 0));
    QCOMPARE(registryBlock(c.structure), seed);
    // An upload right after the download leaves the block unchanged.
    QVERIFY(rig.run(c.upload, 0));
    // Byte equality here means an untouched box must not write its rounded display value back:
    // 0.456 has to return as 0.456.
    QCOMPARE(rig.sim->block(keyOf(c.structure)), seed);

    QWidget* pageWidget = rig.page.get();
    auto* box = pageWidget->findChild<QAbstractSpinBox*>(QLatin1String(c.box));
    // QAbstractSpinBox has no setValue, so both concrete types are tried and at most one cast
    // succeeds. If the box were not found, nothing would be edited and the comparison after the
    // upload would fail.
    if (auto* d = qobject_cast<QDoubleSpinBox*>(box)) d->setValue(c.edit);
    if (auto* i = qobject_cast<QSpinBox*>(box)) i->setValue(int(c.edit));
    QVERIFY(rig.run(c.upload, 0));
    // Built from the seed, so exactly four bytes may differ. On the location page bytes 20 to 23
    // go from 2.345 to 1.5 and everything else must survive the upload.
    const QByteArray expected = withFloat(seed, c.offset, c.sent);
    QCOMPARE(rig.sim->block(keyOf(c.structure)), expected);
    QCOMPARE(registryBlock(c.structure), expected);

    feedCharts(rig.page.get(), type);
    QVERIFY(saveScreenshot(
        shown(rig.page.get()), QStringLiteral("%1_%2.png").arg(c.shot, type == PROTOCOL_FCS_FW ? "fw" : "qp")));
}

} // namespace

class tst_FWGuidanceSim : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok automatically; a modal box would otherwise hold up the
    // run.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void pages_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("type");
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            const char* t = type == PROTOCOL_FCS_FW ? "fw" : "qp";
            QTest::addRow("height %s", t) << 0 << protocolTypeCode(type);
            QTest::addRow("location %s", t) << 1 << protocolTypeCode(type);
            QTest::addRow("gimbal %s", t) << 2 << protocolTypeCode(type);
        }
    }
    // Download, an untouched upload, an edit uploaded, charts drawn.
    void pages()
    {
        QFETCH(int, which);
        KV_FETCH_VEHICLE(type);
        if (which == 0) roundTrip<FWHeightForm>(which, type);
        if (which == 1) roundTrip<FWLocationForm>(which, type);
        if (which == 2) roundTrip<ZuFWGimbalFollowForm>(which, type);
    }

    // A refused upload of the location page: the box, red, the controller's block unchanged.
    void refusedUpload()
    {
        QTemporaryDir dir;
        SimRig<FWLocationForm> rig(PROTOCOL_FCS_FW, assembledKvConfig(dir.path()));
        QVERIFY(rig.started);
        QVERIFY(rig.run("btn_FWGuiCtrlDownload", 0));
        const QByteArray before = rig.sim->block(keyOf("FWGuiCtrlPara"));
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { 52 };
        rig.sim->setFaults(refuse);
        // The edit makes the check below meaningful: without it, an upload that was wrongly
        // accepted could leave the block just as it was.
        rig.page->form()->spinBox_LKP2FWGuiCtrlValue->setValue(4.5);
        BoxCatcher boxes;
        QVERIFY(!rig.run("btn_FWGuiCtrlUpload", 0));
        QCOMPARE(boxes.texts, QStringList { QStringLiteral("MsgUploadingFWLateralDefletDistParaFailed") });
        QCOMPARE(rig.sim->block(keyOf("FWGuiCtrlPara")), before);
        // The page must be back in the idle state after the refusal, not left waiting in a
        // transfer.
        QCOMPARE(rig.page->kit()->state(), PARA_TRANS_IDLE);
    }

    void container_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // Download-all then upload-all through the full container leave the blocks unchanged; the
    // three pages took their blocks.
    void container()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0);
        QVERIFY(b.started);
        const char* names[] = { "FWHeightCtrlPara", "FWGuiCtrlPara", "FWTrackCtrlPara" };
        QByteArray before[3];
        for (int i = 0; i < 3; ++i) {
            // The blocks are changed in the simulator before the container downloads, so the
            // registry can match them only if the download really fetched them.
            before[i] = withFloat(seeded(b.sim->block(keyOf(names[i]))), 0, 0.123f);
            QVERIFY(b.sim->setBlock(keyOf(names[i]), before[i]));
        }
        FWParaCfgPageForm container(nullptr, &b.looper);
        container.updateGNCVerType();
        BatchDriver batch(&container);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(batch.run(true));
        qInfo("download-all of the FW container (%s, %d steps): %lld ms", type == PROTOCOL_FCS_FW ? "FW" : "QP",
            batch.total, clock.elapsed());
        for (int i = 0; i < 3; ++i)
            QCOMPARE(registryBlock(names[i]), before[i]);
        // Unchanged blocks alone would also result from an upload-all that sent nothing. The
        // request count must therefore rise as well.
        const quint64 uploads = b.sim->counters().requests[0xFC];
        QVERIFY(batch.run(false));
        QVERIFY(b.sim->counters().requests[0xFC] > uploads);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(b.sim->block(keyOf(names[i])), before[i]);
        // The location page is made current so that the container's screenshot shows the page
        // whose charts are fed next.
        container.children().setCurrent(
            container.children().indexOf(container.rowPage(FWParaCfgPageForm::RowLocation)));
        feedCharts(container.rowPage(FWParaCfgPageForm::RowLocation), type);
        QVERIFY(saveScreenshot(
            shown(&container), QStringLiteral("fw_container_location_%1.png").arg(protocolTypeCode(type))));
    }
};

KV_TEST(tst_FWGuidanceSim)
#include "tst_fwguidancesim.moc"
