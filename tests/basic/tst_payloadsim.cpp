// The payload page against the simulated controller over UDP loopback, for each vehicle type
// on a model-5 controller: download, unchanged and edited uploads, a refused upload and a
// dropped reply; the page's screenshot.
#include "../core/coretestsupport.h"
#include "basicsimrig.h"
#include "kvtest.h"
#include "paraconformance.h"
#include "payloadparaform.h"

#include "gncsimulator.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

const std::string kSetupKey = std::string(zucat::kKeyPrefix) + "CameraSetupPosPara";
const std::string kCaptureKey = std::string(zucat::kKeyPrefix) + "CapPara2";

struct Rig {
    explicit Rig(int type, const QString& kvconfig)
    {
        prepareRegistry(type);
        gncsim::Config c = gncsim::defaultConfig(type);
        c.transport = gncsim::Transport::Udp;
        c.listenPort = 0;
        c.peerPort = linktest::freeUdpPort();
        c.telemetryPeriodMs = 0;
        c.firmwareCode = 40 + type;
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) return;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.hostPort = sim->udpPort();
        cfg.localPort = c.peerPort;
        looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, &cfg, 0, nullptr, 10);
        page = std::make_unique<PayloadParaForm>(nullptr, &looper, kvconfig);
        page->setProtocol(looper.fcsProtocol());
        const tVer v { quint8(40 + type), 2, 19, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        page->updateGNCVerType();
        looper.addMsgHandler(page.get());
        started = coretest::startLooper(looper) == 1;
    }
    ~Rig()
    {
        if (page) looper.removeMsgHandler(page.get());
        coretest::stopLooper(looper);
        if (sim) sim->stop();
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    // Clicks a button and waits for the group's transfer to end; its outcome.
    bool run(const char* button, int group, int waitMs = 3000)
    {
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->findChild<QPushButton*>(QLatin1String(button))->click();
        if (!ended.wait(waitMs)) return false;
        const QList<QVariant> args = ended.takeFirst();
        return args.at(0).toInt() == group && args.at(2).toBool();
    }

    std::unique_ptr<gncsim::Simulator> sim;
    ZUUdpCtrlCfg cfg;
    MsgLooper looper;
    std::unique_ptr<PayloadParaForm> page;
    bool started = false;
};

QByteArray setupBytes(qint32 x, qint32 y, qint32 z, float pitch, float roll, float yaw)
{
    QByteArray b(24, '\0');
    const qint32 pos[3] = { x, y, z };
    const float ang[3] = { pitch, roll, yaw };
    std::memcpy(b.data(), pos, sizeof pos);
    std::memcpy(b.data() + 12, ang, sizeof ang);
    return b;
}

} // namespace

class tst_PayloadSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    void roundTrips_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void roundTrips()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        const QString kv = basicsim::assembledKvConfig(dir.path());
        QVERIFY(!kv.isEmpty());
        Rig rig(type, kv);
        QVERIFY(rig.started);
        const QByteArray setup = setupBytes(1250, -300, 450, 1.5f, -2.25f, 90.0f);
        const QByteArray capture = QByteArray::fromHex("b80b01020304");
        QVERIFY(rig.sim->setBlock(kSetupKey, setup));
        QVERIFY(rig.sim->setBlock(kCaptureKey, capture));

        // Download, then an unchanged upload leaves the controller's bytes as they were.
        QVERIFY(rig.run("btn_CSPParaDownload", 0));
        QVERIFY(rig.run("btn_CCPParaDownload", 1));
        QCOMPARE(rig.page->kit()->pageCopy(0), setup);
        QCOMPARE(rig.page->kit()->pageCopy(1), capture);
        QVERIFY(rig.run("btn_CSPParaUpload", 0));
        QVERIFY(rig.run("btn_CCPParaUpload", 1));
        QCOMPARE(rig.sim->block(kSetupKey), setup);
        QCOMPARE(rig.sim->block(kCaptureKey), capture);

        // Edited values go out in millimetres and milliseconds; capture bytes 2 to 5 stay.
        rig.page->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_CSPPosXValue"))->setValue(2.5);
        rig.page->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_CCPMinCapIntervalValue"))->setValue(1.5);
        QVERIFY(rig.run("btn_CSPParaUpload", 0));
        QVERIFY(rig.run("btn_CCPParaUpload", 1));
        QCOMPARE(rig.sim->block(kSetupKey), setupBytes(2500, -300, 450, 1.5f, -2.25f, 90.0f));
        QCOMPARE(rig.sim->block(kCaptureKey), QByteArray::fromHex("dc0501020304"));
        QVERIFY(rig.run("btn_CSPParaDownload", 0));
        QCOMPARE(rig.page->kit()->pageCopy(0), rig.sim->block(kSetupKey));

        // A refused upload ends red; the controller keeps its bytes.
        gncsim::Faults f;
        f.refuseUploadIds = { 3853 };
        rig.sim->setFaults(f);
        rig.page->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_CCPMinCapIntervalValue"))->setValue(2);
        QVERIFY(!rig.run("btn_CCPParaUpload", 1));
        QCOMPARE(rig.sim->block(kCaptureKey), QByteArray::fromHex("dc0501020304"));
        QVERIFY(rig.page->findChild<QPushButton*>(QStringLiteral("btn_CCPParaUpload"))->isEnabled());

        // Without a transfer timer a dropped reply leaves the page waiting; the next press
        // is answered.
        f.refuseUploadIds.clear();
        f.dropReplyIds = { 0xFD };
        rig.sim->setFaults(f);
        QVERIFY(!rig.run("btn_CSPParaDownload", 0, 600));
        QCOMPARE(rig.page->kit()->state(0), PARA_TRANS_DOWNLOAD);
        rig.sim->setFaults(gncsim::Faults());
        QVERIFY(rig.run("btn_CSPParaDownload", 0));
        QCOMPARE(rig.page->kit()->state(0), PARA_TRANS_IDLE);

        if (type == 1) {
            rig.page->resize(rig.page->minimumSize());
            rig.page->show();
            QTest::qWait(50);
            const QImage shot = rig.page->grab().toImage();
            QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
            QVERIFY(shot.save(QStringLiteral(KV_SCREENSHOT_DIR "/payload.png")));
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height(); y += 4)
                for (int x = 0; x < shot.width(); x += 4)
                    colours.insert(shot.pixel(x, y));
            QVERIFY(colours.size() > 4);
        }
    }
};

KV_TEST(tst_PayloadSim)
#include "tst_payloadsim.moc"
