// The attitude page against the simulated controller over UDP loopback, FW and QP: download,
// edit, upload and read back; download-all then upload-all; a lost reply, a silent controller
// and refused uploads; the page drawn with both loop pages and both chart pages.
#include "../core/coretestsupport.h"
#include "../widgets/widgettest.h"
#include "batchdriver.h"
#include "datachartitem.h"
#include "fwattitudeform.h"
#include "fwparacfgpageform.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "telemetrychartpanel.h"
#include "ui_fwattitudeform.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuresources.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {

std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

const char* const kNames[4] = { "InnerLoopConfig", "FWAttCtrlPara", "FWAttRateTWLCtrl", "TarAttRLimitPara" };

// The shared simulator rig, the registry emptied for the vehicle.
struct Bench : paratest::Bench {
    explicit Bench(PROTOCOL_TYPE type)
        : paratest::Bench(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0)
    {
        ZuKeldroInstance::instance()->paraManage.resetParas(type);
    }
    QByteArray block(int s) const { return sim->block(keyOf(kNames[s])); }
};

QByteArray registryBlock(int s)
{
    int size = 0;
    const uchar* data
        = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(kNames[s])), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

using paratest::floatAt;

QByteArray withFloat(QByteArray b, int offset, float v)
{
    return b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
}

// Seeds the simulator with values the page shows and, for the double loop, gains off the
// quantum (1.23 is shown as 12 and must stay 1.23).
void seed(Bench& b)
{
    QByteArray inner = b.block(FWAttitudeForm::InnerLoop);
    inner[1] = 1;
    inner[2] = char(0xF1);
    QVERIFY(b.sim->setBlock(keyOf(kNames[0]), inner));
    QByteArray att = withFloat(withFloat(b.block(FWAttitudeForm::AttCtrl), 0, 2.5f), 28, 0.75f);
    QVERIFY(b.sim->setBlock(keyOf(kNames[1]), att));
    // Every shown double-loop value within its box (the simulator's own defaults are not).
    QByteArray twl = b.block(FWAttitudeForm::RateTwl);
    for (const auto& v : { std::pair<int, float> { 8, 1.23f }, { 12, 0.012f }, { 40, 2.5f }, { 44, 0.0126f } })
        twl = withFloat(twl, v.first, v.second);
    for (const auto& c : { std::pair<int, qint16> { 22, 45 }, { 54, 40 } })
        twl.replace(c.first, 2, reinterpret_cast<const char*>(&c.second), 2);
    QVERIFY(b.sim->setBlock(keyOf(kNames[2]), twl));
    QVERIFY(b.sim->setBlock(keyOf(kNames[3]), withFloat(b.block(FWAttitudeForm::RateLimit), 0, 33.5f)));
}

using paratest::StepCounter;

// Kind-8 (FW) or kind-4 (QP) records with moving attitude, rates and outputs.
void feedCharts(FWParaCfgPageForm& container, PROTOCOL_TYPE type)
{
    DispatchedTelemetryData d {};
    d.updateKind = type == PROTOCOL_FCS_FW ? 8 : 4;
    quint8* block = type == PROTOCOL_FCS_FW ? d.fw.hfRecord : d.qp.hfRecord;
    for (int i = 0; i < 80; ++i) {
        const qint16 wave = qint16(200 * std::sin(i / 8.0));
        for (int at : { 3, 5, 7, 9, 11, 13 }) {
            const qint16 v = qint16(wave + at * 10);
            std::memcpy(block + at, &v, 2);
        }
        for (int at : { 52, 54, 56, 58, 60 }) {
            const qint16 v = qint16(wave / 2 + at);
            std::memcpy(block + at, &v, 2);
        }
        const int outputs = type == PROTOCOL_FCS_FW ? 78 : 91; // aileron, elevator, rudder
        for (int at = outputs; at < outputs + 3; ++at)
            block[at] = quint8(100 + wave / 10);
        emit container.readyDispatchTelemetry(d);
    }
}

} // namespace

class tst_FWAttitudeSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        kvInitWidgetResources();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    // Download, edit, upload: the simulator holds what was sent. Download-all then upload-all
    // leave every block as it was. The page drawn on both loop pages and both chart pages.
    void roundTrip()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        seed(b);
        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAttitudeForm* page = container.attitudePage();
        QVERIFY(page);
        container.children().setCurrent(container.children().indexOf(page));
        container.resize(1000, 640);
        container.show();
        Ui::FWAttitudeForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);

        ui->btn_ATRDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        ui->btn_TARLDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        for (int s = 0; s < 4; ++s)
            QCOMPARE(registryBlock(s), b.block(s));
        QVERIFY(ui->Rbn_ATRCMDoubleLoop->isChecked());
        QVERIFY(ui->Rbn_ILCPitchFFOpen->isChecked() && ui->Rbn_ILCRollFFClose->isChecked());
        QCOMPARE(ui->spinBox_DLCPitchKPValue->value(), 12);
        QCOMPARE(ui->spinBox_DLCRollKdValue->value(), 13);
        QCOMPARE(ui->spinBox_DLCPitchTarAngRLimitHZValue->value(), 5);
        feedCharts(container, type);
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(
            &container, QStringLiteral("fw_attitude_%1_doubleloop").arg(type == PROTOCOL_FCS_FW ? "fw" : "qp"))));

        // Download-all then upload-all: nothing changes, the gains off the quantum included.
        QByteArray before[4];
        for (int s = 0; s < 4; ++s)
            before[s] = b.block(s);
        // The container's pages learn the controller's version, as the main window hands it over.
        struct Version {
            explicit Version(PROTOCOL_TYPE type)
            {
                const gncsim::Config c = gncsim::defaultConfig(type);
                const tVer v { quint8(c.firmwareTypeCode()), c.major, c.minor, c.patch };
                ZuKeldroInstance::instance()->setGNCVer(&v);
            }
            ~Version()
            {
                const tVer none { 0, 0, 0, 0 };
                ZuKeldroInstance::instance()->setGNCVer(&none);
            }
        } version(type);
        container.updateGNCVerType();
        paratest::BatchDriver batch(&container);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(batch.run(true));
        qInfo("download-all of the FW container (%s, %d steps): %lld ms", type == PROTOCOL_FCS_FW ? "FW" : "QP",
            batch.total, clock.elapsed());
        QVERIFY(batch.run(false));
        for (int s = 0; s < 4; ++s)
            QCOMPARE(b.block(s), before[s]);

        // Edits on both loop pages and in the rate limits.
        ui->spinBox_DLCRollKPValue->setValue(47);
        ui->Rbn_ILCRollFFOpen->click();
        ui->Rbn_ATRCMSingleLoop->click();
        ui->spinBox_KpPitchChannelValue->setValue(3.5);
        ui->spinBox_TARLRollRLValue->setValue(21.25);
        ui->btn_ATRUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        ui->btn_TARLUpload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QByteArray inner = before[0];
        inner[1] = 0;
        inner[2] = char(0xF3);
        QCOMPARE(b.block(FWAttitudeForm::InnerLoop), inner);
        QCOMPARE(b.block(FWAttitudeForm::AttCtrl), withFloat(before[1], 0, 3.5f));
        QCOMPARE(b.block(FWAttitudeForm::RateTwl), withFloat(before[2], 40, 4.7f));
        QCOMPARE(b.block(FWAttitudeForm::RateLimit), withFloat(before[3], 4, 21.25f));
        for (int s = 0; s < 4; ++s)
            QCOMPARE(registryBlock(s), b.block(s));

        feedCharts(container, type);
        const QString tag = type == PROTOCOL_FCS_FW ? QStringLiteral("fw") : QStringLiteral("qp");
        QVERIFY(widgettest::looksDrawn(
            widgettest::shoot(&container, QStringLiteral("fw_attitude_%1_singleloop").arg(tag))));
        ui->btnAngCurve->click();
        feedCharts(container, type);
        QVERIFY(page->chart(FWAttitudeForm::PitchRate)->chart()->sampleCount(2) > 0);
        QCOMPARE(ui->label_AARPitchRTargetPitchR->isVisible(), type == PROTOCOL_FCS_QP);
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(&container, QStringLiteral("fw_attitude_%1_rates").arg(tag))));
    }

    // One reply of the chain lost: the page asks again after its time-out and completes.
    void lostReply()
    {
        Bench b(PROTOCOL_FCS_FW);
        QVERIFY(b.started);
        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAttitudeForm* page = container.attitudePage();
        // The time-out comes as soon as the reply was dropped.
        paratest::SimLossTimer* timer = paratest::lossTimer(page->kit(), b.sim.get());
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        gncsim::Faults f;
        f.dropDownloadReplies = { { paratest::wireIdOf("FWAttCtrlPara", PROTOCOL_FCS_FW), 1 } };
        b.sim->setFaults(f);
        const quint64 asked = b.sim->counters().requests[0xFD];
        page->form()->btn_ATRDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(b.sim->counters().requests[0xFD] - asked, quint64(4)); // 250, 48, 48, 39
        QCOMPARE(b.sim->counters().repliesDropped, quint64(1));
        QCOMPARE(timer->timeouts, 1);
        QCOMPARE(registryBlock(FWAttitudeForm::AttCtrl), b.block(FWAttitudeForm::AttCtrl));
    }

    // A silent controller: four requests of 250, then the chain stops quietly, buttons enabled.
    void silentController()
    {
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAttitudeForm* page = container.attitudePage();
        // Each time-out comes as soon as the request was ignored.
        paratest::SimLossTimer* timer = paratest::lossTimer(page->kit(), b.sim.get());
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
        b.sim->fallSilent(8000);
        const quint64 ignored = b.sim->counters().ignoredWhileSilent;
        page->form()->btn_ATRDownload->click();
        QVERIFY(!page->form()->btn_ATRDownload->isEnabled());
        QVERIFY(kvtest::waitSignal(abandoned));
        QCOMPARE(b.sim->counters().ignoredWhileSilent - ignored, quint64(4));
        QCOMPARE(timer->timeouts, 4);
        QCOMPARE(ended.size(), 0);
        QCOMPARE(page->kit()->state(FWAttitudeForm::Atr), PARA_TRANS_IDLE);
        QVERIFY(page->form()->btn_ATRDownload->isEnabled() && page->form()->btn_ATRUpload->isEnabled());
    }

    // Refused uploads: 39 refused four times ends the chain red; refused once then accepted
    // ends it red with a batch failure; a refused rate-limit upload shows the page's box. The
    // controller keeps its blocks.
    void refusedUploads()
    {
        Bench b(PROTOCOL_FCS_FW);
        QVERIFY(b.started);
        seed(b);
        FWParaCfgPageForm container(nullptr, &b.looper);
        FWAttitudeForm* page = container.attitudePage();
        Ui::FWAttitudeForm* ui = page->form();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        ui->btn_ATRDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        ui->btn_TARLDownload->click();
        QVERIFY(kvtest::waitSignal(ended));
        const QByteArray twl = b.block(FWAttitudeForm::RateTwl);

        gncsim::Faults f;
        f.refuseUploadIds = { paratest::wireIdOf("FWAttRateTWLCtrl", PROTOCOL_FCS_FW) };
        b.sim->setFaults(f);
        ui->spinBox_DLCPitchKPValue->setValue(33);
        ui->btn_ATRUpload->click();
        KV_TRY_COMPARE(ended.size(), 3);
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(b.sim->counters().uploadsRefused, quint64(4));
        QCOMPARE(b.block(FWAttitudeForm::RateTwl), twl);
        QCOMPARE(ui->spinBox_DLCPitchKPValue->value(), int(std::lround(floatAt(twl, 8) * 10)));

        f = gncsim::Faults();
        f.refuseNextUploads = { { paratest::wireIdOf("FWAttRateTWLCtrl", PROTOCOL_FCS_FW), 1 } };
        b.sim->setFaults(f);
        StepCounter counter;
        page->setTaskHandler(&counter);
        page->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        ui->spinBox_DLCPitchKPValue->setValue(34);
        QVERIFY(page->startTaskStep(false, 0));
        KV_TRY_COMPARE(counter.failed, 1);
        QCOMPARE(counter.ok, 0);
        QCOMPARE(b.block(FWAttitudeForm::RateTwl), twl); // the resent stored values
        page->setTaskMode(DOWNUP_TASK_MANUAL);
        page->setTaskHandler(nullptr);

        f = gncsim::Faults();
        f.refuseUploadIds = { paratest::wireIdOf("TarAttRLimitPara", PROTOCOL_FCS_FW) };
        b.sim->setFaults(f);
        const QByteArray limits = b.block(FWAttitudeForm::RateLimit);
        ui->spinBox_TARLPitchRLValue->setValue(12.5);
        QStringList boxes;
        ZuCustomMessageBox::setAutoAnswer([&boxes](ZuCustomMessageBox& box) {
            boxes << box.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        const int before = ended.size();
        ui->btn_TARLUpload->click();
        KV_TRY_COMPARE(ended.size(), before + 1);
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(boxes, QStringList { QStringLiteral("MsgUploadTARLParaFailed") });
        QCOMPARE(b.block(FWAttitudeForm::RateLimit), limits);
        QCOMPARE(ui->spinBox_TARLPitchRLValue->value(), double(floatAt(limits, 0)));
    }
};

KV_TEST(tst_FWAttitudeSim)
#include "tst_fwattitudesim.moc"
