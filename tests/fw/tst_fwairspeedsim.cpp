// The airspeed page against the simulated controller over UDP loopback, FW and QP: download,
// edit, upload and read back; an unedited round trip; the page in its container, drawn.
#include "../core/coretestsupport.h"
#include "../widgets/widgettest.h"
#include "fwairspeedform.h"
#include "fwparacfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "telemetrychartpanel.h"
#include "ui_fwairspeedform.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

const std::string kAirKey = std::string(zucat::kKeyPrefix) + "FWAirspeedCtrlPara";

// The shared simulator rig.
struct Bench : paratest::Bench {
    explicit Bench(PROTOCOL_TYPE type)
        : paratest::Bench(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0)
    {
    }
};

// The registry's copy of the structure (the page's road).
QByteArray registryBlock()
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(kAirKey), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

using paratest::floatAt;

} // namespace

class tst_FWAirSpeedSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // Download, edit, upload: the simulator holds what was sent; an unedited round trip keeps
    // the block; the container with the page shown is drawn.
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        // Bytes 8 to 15 off their defaults, to see them travel unchanged.
        QByteArray seeded = b.sim->block(kAirKey);
        QCOMPARE(seeded.size(), 16);
        const float limits[2] = { 33.5f, 12.25f };
        std::memcpy(seeded.data() + 8, limits, 8);
        QVERIFY(b.sim->setBlock(kAirKey, seeded));

        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAirSpeedForm* page = container.airspeedPage();
        QVERIFY(page);
        container.children().setCurrent(container.children().indexOf(page));
        container.show();
        Ui::FWAirSpeedForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);

        ui->btn_AirSpeedParaDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(registryBlock(), b.sim->block(kAirKey));

        ui->spinBox_KpAirSpeedValue->setValue(12.34);
        ui->spinBox_KIAirSpeedValue->setValue(0.56);
        ui->btn_AirSpeedParaUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        const QByteArray stored = b.sim->block(kAirKey);
        QCOMPARE(floatAt(stored, 0), 12.34f);
        QCOMPARE(floatAt(stored, 4), 0.56f);
        QCOMPARE(stored.mid(8), seeded.mid(8));
        QCOMPARE(registryBlock(), stored);

        // Download then upload with no edit leaves the block as it was.
        ui->btn_AirSpeedParaDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        ui->btn_AirSpeedParaUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(b.sim->block(kAirKey), stored);

        // Charts take the vehicle's base records directly.
        DispatchedTelemetryData d;
        d.updateKind = type == PROTOCOL_FCS_FW ? 8 : 4;
        quint8* block = type == PROTOCOL_FCS_FW ? d.fw.hfRecord : d.qp.hfRecord;
        for (int i = 0; i < 60; ++i) {
            const quint16 target = quint16(2000 + 10 * i);
            const quint16 speed = quint16(1900 + 15 * i);
            std::memcpy(block + (type == PROTOCOL_FCS_FW ? 72 : 78), &target, 2);
            std::memcpy(block + 35, &speed, 2);
            block[type == PROTOCOL_FCS_FW ? 81 : 94] = quint8(100 + i);
            emit container.readyDispatchTelemetry(d);
        }
        QVERIFY(page->chartPanel()->chart());
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(
            &container, QStringLiteral("fw_airspeed_%1").arg(type == PROTOCOL_FCS_FW ? "fw" : "qp"))));
    }

    // The refused upload: red, the box, and the controller's block unchanged.
    void refusedUpload()
    {
        Bench b(PROTOCOL_FCS_FW);
        QVERIFY(b.started);
        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAirSpeedForm* page = container.airspeedPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->form()->btn_AirSpeedParaDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        const QByteArray before = b.sim->block(kAirKey);
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { 50 };
        b.sim->setFaults(refuse);
        page->form()->spinBox_KpAirSpeedValue->setValue(7.5);
        QStringList boxes;
        ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& box) {
            boxes << box.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        page->form()->btn_AirSpeedParaUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes, QStringList { QStringLiteral("MsgUploadingFWAirSpeedParaFailed") });
        QCOMPARE(b.sim->block(kAirKey), before);
        QCOMPARE(page->kit()->state(), PARA_TRANS_IDLE);
    }
};

KV_TEST(tst_FWAirSpeedSim)
#include "tst_fwairspeedsim.moc"
