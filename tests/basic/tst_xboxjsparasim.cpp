// The game-pad page against the simulated quad-plane over UDP loopback: the two-structure
// chain, unchanged and edited uploads, an export and import round trip, a refused upload, a
// dropped reply; its screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "zucustommessagebox.h"
#include "zuxboxjsparaform.h"

#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

const std::string kManualKey = std::string(zucat::kKeyPrefix) + "QPManualCtrlPara2";
const std::string kPitchKey = std::string(zucat::kKeyPrefix) + "FWAirspeedToPitchCtrlPara";

QByteArray floatBytes(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

// Seven limits, the safety mode, two heights.
QByteArray manualBytes(float velUp, quint8 mode)
{
    return floatBytes({ 30, velUp, 4, 12, 18, 25, 8 }) + QByteArray(1, char(mode)) + floatBytes({ 50, 120 });
}

struct Pad {
    explicit Pad(const QString& kv)
        : bench(PROTOCOL_FCS_QP, 43, 2, 15, 5)
    {
        if (!bench.started) return;
        page = std::make_unique<ZuXBOXJSParaForm>(nullptr, &bench.looper, kv);
        page->setProtocol(bench.looper.fcsProtocol());
        page->updateGNCVerType();
        bench.add(page.get());
    }
    ~Pad() { page.reset(); }
    // Clicks a button and waits for the chain to end; its outcome.
    bool run(const char* button, int waitMs = 4000)
    {
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->findChild<QPushButton*>(QLatin1String(button))->click();
        if (!paratest::waitTransferEnd(ended, page->kit(), -1, waitMs)) return false;
        return ended.takeFirst().at(2).toBool();
    }
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }

    paratest::Bench bench;
    std::unique_ptr<ZuXBOXJSParaForm> page;
};

} // namespace

class tst_XBOXJSParaSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void chainAgainstTheController()
    {
        QTemporaryDir dir;
        const QString kv = paratest::assembledKvConfig(dir.path());
        QVERIFY(!kv.isEmpty());
        Pad p(kv);
        QVERIFY(p.bench.started);
        gncsim::Simulator& sim = *p.bench.sim;
        const QByteArray manual = manualBytes(6, 1);
        const QByteArray pitch = floatBytes({ 0.8f, 0.1f, 25, -15 });
        QVERIFY(sim.setBlock(kManualKey, manual));
        QVERIFY(sim.setBlock(kPitchKey, pitch));

        // Download, then an unchanged upload leaves the controller's blocks as they were.
        QVERIFY(p.run("btn_QPMCPDownload"));
        QCOMPARE(p.page->kit()->pageCopy(0), manual);
        QCOMPARE(p.page->kit()->pageCopy(1), pitch);
        QCOMPARE(p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->value(), 15.0);
        QVERIFY(p.run("btn_QPMCPUpload"));
        QCOMPARE(sim.block(kManualKey), manual);
        QCOMPARE(sim.block(kPitchKey), pitch);

        // Edited limits and dive angle reach the controller and read back.
        p.box("doubleSpinBox_QPMCPFWVelUpValue")->setValue(7.5);
        p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->setValue(20);
        QVERIFY(p.run("btn_QPMCPUpload"));
        QCOMPARE(sim.block(kManualKey), manualBytes(7.5f, 1));
        QCOMPARE(sim.block(kPitchKey), floatBytes({ 0.8f, 0.1f, 25, -20 }));
        QVERIFY(p.run("btn_QPMCPDownload"));
        QCOMPARE(p.page->kit()->pageCopy(0), sim.block(kManualKey));

        // Exported, overwritten on the controller, imported and uploaded: the file's values return.
        QJsonObject file;
        QVERIFY(p.page->saveParaToFile(file));
        QVERIFY(sim.setBlock(kManualKey, manualBytes(3, 0)));
        QVERIFY(sim.setBlock(kPitchKey, floatBytes({ 2, 2, 2, -2 })));
        QVERIFY(p.run("btn_QPMCPDownload"));
        QCOMPARE(p.page->kit()->pageCopy(0), manualBytes(3, 0));
        QVERIFY(p.page->loadParaFromFile(file, false));
        QVERIFY(p.page->loadParaFromFile(file, true));
        QCOMPARE(p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->value(), 20.0);
        QVERIFY(p.run("btn_QPMCPUpload"));
        QCOMPARE(sim.block(kManualKey), manualBytes(7.5f, 1));
        QCOMPARE(sim.block(kPitchKey), floatBytes({ 0.8f, 0.1f, 25, -20 }));

        // The limits refused: four sends, red, the dive angle not sent, the controller unchanged.
        gncsim::Faults f;
        f.refuseUploadIds = { 389 };
        sim.setFaults(f);
        const quint64 refusedBefore = sim.counters().uploadsRefused;
        p.box("doubleSpinBox_QPMCPFWVelUpValue")->setValue(9);
        p.box("doubleSpinBox_FWASTPMaxGlideDiveAngValue")->setValue(30);
        QVERIFY(!p.run("btn_QPMCPUpload"));
        QCOMPARE(sim.counters().uploadsRefused - refusedBefore, quint64(4));
        QCOMPARE(sim.block(kManualKey), manualBytes(7.5f, 1));
        QCOMPARE(sim.block(kPitchKey), floatBytes({ 0.8f, 0.1f, 25, -20 }));
        QCOMPARE(p.box("doubleSpinBox_QPMCPFWVelUpValue")->value(), 7.5);
        QVERIFY(p.page->findChild<QPushButton*>(QStringLiteral("btn_QPMCPUpload"))->isEnabled());

        // A dropped reply is asked again when the timer runs out.
        f.refuseUploadIds.clear();
        f.dropReplyIds = { 0xFD };
        sim.setFaults(f);
        QSignalSpy ended(p.page->kit(), &ZuParaPageKit::transferEnded);
        // (The refused upload left the glide angle typed: the read replaces it.)
        const paratest::BoxCatcher replace(QDialogButtonBox::Yes);
        p.page->findChild<QPushButton*>(QStringLiteral("btn_QPMCPDownload"))->click();
        QTest::qWait(300);
        QVERIFY(ended.isEmpty());
        sim.setFaults(gncsim::Faults());
        QVERIFY(kvtest::waitSignal(ended));
        QVERIFY(ended.first().at(2).toBool());
        QCOMPARE(p.page->kit()->pageCopy(1), sim.block(kPitchKey));

        QVERIFY(
            paratest::saveScreenshot(paratest::shown(p.page.get()), QStringLiteral("xbox") + QStringLiteral(".png")));
    }
};

KV_TEST(tst_XBOXJSParaSim)
#include "tst_xboxjsparasim.moc"
