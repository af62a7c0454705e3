// The payload page against the simulated controller over UDP loopback, for each vehicle type
// on a model-5 controller: download, unchanged and edited uploads, a refused upload and a
// dropped reply; the page's screenshot.
#include "kvtest.h"
#include "pagesimsupport.h"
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

using Rig = SimRig<PayloadParaForm>;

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
        KV_FETCH_VEHICLE(type);
        QTemporaryDir dir;
        const QString kv = paratest::assembledKvConfig(dir.path());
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

        if (type == PROTOCOL_FCS_MR) {
            rig.page->resize(rig.page->minimumSize());
            rig.page->show();
            QTest::qWait(50);
            QVERIFY(saveScreenshot(rig.page.get(), QStringLiteral("payload.png")));
        }
    }
};

KV_TEST(tst_PayloadSim)
#include "tst_payloadsim.moc"
