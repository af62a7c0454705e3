// The remote-control page against the simulated controller over UDP loopback, for a
// multirotor before and from 2.19.0, a fixed wing and a quad-plane: the basic chain and each
// advanced group read, edited, written and read back; unchanged uploads; a refused and a
// dropped step; the S.BUS dead zones keeping their hidden bytes; an export and import round
// trip; the page's screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "yokemodebytes.h"
#include "yokemodecfgform.h"
#include "zucustommessagebox.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

using yoketest::counting;
using yoketest::floats;

std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// The controller's blocks of the test; "other" gives a second set of values.
QByteArray block(const QString& name, bool other = false)
{
    const float d = other ? 1 : 0;
    if (name == "SBusTaskConfig")
        return QByteArray::fromHex(other ? "00030303030321222324252627" : "01050505050511121314151617");
    if (name == "FWYokeModeCtrlPara") return floats({ 25 + d, 35, 15, 20, 30 });
    if (name == "QPYokeModeCtrlPara") return floats({ 20, 30 + d, 16, 22, 28, 25, 60, 3, 2, 8, 18 });
    if (name == "MRYokeModeCtrlPara") return floats({ 30, 90 - d, 3, 2, 10 });
    if (name == "FWYokePara" || name == "MRYokeParaEx")
        return QByteArray::fromHex(other ? "0000" : "0101") + counting(11, 0x20);
    if (name == "FWAerocraftPara" || name == "QPAerocraftPara") {
        const int size = name == "FWAerocraftPara" ? 32 : 34;
        QByteArray b = floats({ 10, 20 }) + counting(size - 8, 0x40);
        b[size == 32 ? 28 : 32] = char(other ? 0 : 1);
        b[size == 32 ? 29 : 33] = 0;
        return b;
    }
    if (name == "MRAerocraftPara") return QByteArray::fromHex(other ? "0000" : "0101");
    if (name == "MRVVelThrCtrlPara") return floats({ 1, 2, 3, 4, 5, 10, 90, 50 + d, 6, 7 });
    if (name == "MRYokeFilterPara") return QByteArray::fromHex(other ? "0102030400000000" : "0a141e2831323334");
    if (name == "MRManualCtrlPara2")
        return floats({ 10.5f + d }) + QByteArray::fromHex("6400") + floats({ 15 }) + counting(8, 1);
    return QByteArray();
}

// The leading bytes a parameter file carries (the rest keeps what the controller held).
int carried(const QString& name, int size)
{
    if (name == "SBusTaskConfig") return 6;
    if (name == "MRYokeFilterPara") return 4;
    if (name == "MRManualCtrlPara2") return 10;
    if (name == "FWYokePara" || name == "MRYokeParaEx") return 2;
    return size;
}

// The page on a controller of the version; requests leave on a 10 ms tick.
struct Rc {
    Rc(const QString& kv, PROTOCOL_TYPE type, quint8 minor)
        : bench(type, quint8(40 + protocolTypeCode(type)), 2, minor, 0, 0, 10)
    {
        if (!bench.started) return;
        page = std::make_unique<YokeModeCfgForm>(nullptr, &bench.looper, kv);
        page->setProtocol(bench.looper.fcsProtocol());
        page->updateGNCVerType();
        bench.add(page.get());
    }
    ~Rc() { page.reset(); }
    ZuParaPageKit* kit() const { return page->kit(); }
    const ZuParaStruct& st(int s) const { return kit()->desc().structs[size_t(s)]; }
    // Starts a group's transfer and waits for its end; its outcome.
    bool run(int group, bool download, int waitMs = 6000)
    {
        QSignalSpy ended(kit(), &ZuParaPageKit::transferEnded);
        if (download)
            kit()->startDownload(group);
        else
            kit()->startUpload(group);
        if (!paratest::waitTransferEnd(ended, kit(), group, waitMs)) return false;
        return ended.takeFirst().at(2).toBool();
    }
    bool runAll(bool download)
    {
        for (size_t g = 0; g < kit()->desc().groups.size(); ++g)
            if (kit()->groupActive(int(g)) && !run(int(g), download)) return false;
        return true;
    }
    void setBlocks(bool other)
    {
        for (const ZuParaStruct& s : kit()->desc().structs)
            QVERIFY(bench.sim->setBlock(keyOf(s.name), block(QLatin1String(s.name), other)));
    }
    // Structures of the active groups: page copies equal to the controller's blocks.
    bool copiesMatchController() const
    {
        for (size_t s = 0; s < kit()->desc().structs.size(); ++s)
            if (kit()->groupActive(st(int(s)).group)
                && kit()->pageCopy(int(s)) != bench.sim->block(keyOf(st(int(s)).name)))
                return false;
        return true;
    }
    template <class W> W* find(const char* name) const { return page->findChild<W*>(QLatin1String(name)); }

    paratest::Bench bench;
    std::unique_ptr<YokeModeCfgForm> page;
};

} // namespace

class tst_YokeModeSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void againstTheController_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("edited"); // a box of the basic chain's first structure
        QTest::newRow("mr 2.18.9") << 1 << 18 << "spinBox_AttitudeLimitValue";
        QTest::newRow("mr 2.19.0") << 1 << 19 << "spinBox_YawSpeedValue";
        QTest::newRow("fw") << 2 << 19 << "spinBox_FWRCBPitchLimitValue";
        QTest::newRow("qp") << 3 << 19 << "spinBox_QpTransASValue";
    }
    void againstTheController()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, minor);
        QFETCH(QString, edited);
        QTemporaryDir dir;
        const QString kv = paratest::assembledKvConfig(dir.path());
        QVERIFY(!kv.isEmpty());
        Rc rc(kv, type, quint8(minor));
        QVERIFY(rc.bench.started);
        gncsim::Simulator& sim = *rc.bench.sim;
        rc.setBlocks(false);
        QCOMPARE(rc.kit()->groupActive(YokeModeCfgForm::FilterGroup), type == PROTOCOL_FCS_MR && minor < 19);

        // Every group read; unchanged uploads leave the controller's blocks byte-equal.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(rc.run(YokeModeCfgForm::BasicGroup, true));
        const qint64 basicMs = clock.elapsed();
        qInfo("basic chain of %d structures read in %lld ms",
            int(rc.kit()->desc().groups[YokeModeCfgForm::BasicGroup].chain.size()), basicMs);
        QVERIFY(rc.runAll(true));
        QVERIFY(rc.copiesMatchController());
        QVERIFY(rc.runAll(false));
        for (const ZuParaStruct& s : rc.kit()->desc().structs)
            QCOMPARE(sim.block(keyOf(s.name)), block(QLatin1String(s.name)));

        // The basic chain edited, written and read back.
        const int first = rc.kit()->desc().groups[YokeModeCfgForm::BasicGroup].chain.front();
        auto* box = rc.find<QDoubleSpinBox>(edited.toLatin1().constData());
        box->setValue(box->value() + 1.5);
        QVERIFY(rc.run(YokeModeCfgForm::BasicGroup, false));
        const QByteArray written = sim.block(keyOf(rc.st(first).name));
        QVERIFY(written != block(QLatin1String(rc.st(first).name)));
        QCOMPARE(written, rc.kit()->pageCopy(first));
        QVERIFY(rc.run(YokeModeCfgForm::BasicGroup, true));
        QCOMPARE(rc.kit()->pageCopy(first), written);

        // The dead zone of channel 3 edited: bytes 6 to 12 go back as read.
        rc.find<QSpinBox>("spinBox_ChannelDead3Value")->setValue(4);
        QVERIFY(rc.run(YokeModeCfgForm::SBusGroup, false));
        QByteArray sbus = block(QStringLiteral("SBusTaskConfig"));
        sbus[3] = 4;
        QCOMPARE(sim.block(keyOf("SBusTaskConfig")), sbus);
        QVERIFY(rc.run(YokeModeCfgForm::SBusGroup, true));
        QCOMPARE(rc.kit()->pageCopy(0), sbus);

        if (type == PROTOCOL_FCS_MR) {
            rc.find<QDoubleSpinBox>("spinBox_AltPEHeightValue")->setValue(12.25);
            QVERIFY(rc.run(YokeModeCfgForm::AltmeterGroup, false));
            QByteArray alt = block(QStringLiteral("MRManualCtrlPara2"));
            alt.replace(0, 4, floats({ 12.25f }));
            QCOMPARE(sim.block(keyOf("MRManualCtrlPara2")), alt);
            QVERIFY(rc.run(YokeModeCfgForm::AltmeterGroup, true));
            QCOMPARE(rc.kit()->pageCopy(rc.page->structOf("MRManualCtrlPara2")), alt);
            if (minor < 19) {
                rc.find<QSpinBox>("spinBox_YawRodValue")->setValue(44);
                QVERIFY(rc.run(YokeModeCfgForm::FilterGroup, false));
                QCOMPARE(sim.block(keyOf("MRYokeFilterPara")), QByteArray::fromHex("0a142c2831323334"));
            }
        }

        // A refused first step: four sends, the widgets back to the values last read, the
        // controller unchanged; the next upload carries them.
        const double before = box->value();
        gncsim::Faults f;
        f.refuseUploadIds = { rc.st(first).idOn(type) };
        sim.setFaults(f);
        const quint64 refused = sim.counters().uploadsRefused;
        box->setValue(before + 2);
        QVERIFY(!rc.run(YokeModeCfgForm::BasicGroup, false));
        QCOMPARE(sim.counters().uploadsRefused - refused, quint64(4));
        QCOMPARE(box->value(), before);
        QCOMPARE(sim.block(keyOf(rc.st(first).name)), written);
        sim.setFaults(gncsim::Faults());
        QVERIFY(rc.run(YokeModeCfgForm::BasicGroup, false));
        QCOMPARE(sim.block(keyOf(rc.st(first).name)), written);

        // A dropped reply is asked again after the 1000 ms timer.
        f.refuseUploadIds.clear();
        f.dropReplyIds = { 0xFD };
        sim.setFaults(f);
        QSignalSpy ended(rc.kit(), &ZuParaPageKit::transferEnded);
        rc.kit()->startDownload(YokeModeCfgForm::BasicGroup);
        QTest::qWait(300);
        QVERIFY(ended.isEmpty());
        sim.setFaults(gncsim::Faults());
        QVERIFY(kvtest::waitSignal(ended));
        QVERIFY(ended.first().at(2).toBool());
        QVERIFY(rc.copiesMatchController());

        // Exported, other values on the controller, imported and written: the file's values return.
        QJsonObject file;
        QVERIFY(rc.page->saveParaToFile(file));
        QHash<QString, QByteArray> exported;
        for (const ZuParaStruct& s : rc.kit()->desc().structs)
            exported.insert(QLatin1String(s.name), sim.block(keyOf(s.name)));
        rc.setBlocks(true);
        QVERIFY(rc.runAll(true));
        QVERIFY(rc.copiesMatchController());
        QVERIFY(rc.page->loadParaFromFile(file, false));
        QVERIFY(rc.page->loadParaFromFile(file, true));
        QVERIFY(rc.runAll(false));
        for (const ZuParaStruct& s : rc.kit()->desc().structs) {
            if (!rc.kit()->groupActive(s.group)) continue;
            const QString name = QLatin1String(s.name);
            const int n = carried(name, s.size);
            const QByteArray now = sim.block(keyOf(s.name));
            QCOMPARE(now.left(n), exported.value(name).left(n));
            QCOMPARE(now.mid(n), block(name, true).mid(n));
        }

        QVERIFY(paratest::saveScreenshot(paratest::shown(rc.page.get()),
            QStringLiteral("yokemode-sim-%1-%2.png").arg(protocolTypeCode(type)).arg(minor)));
    }
};

KV_TEST(tst_YokeModeSim)
#include "tst_yokemodesim.moc"
