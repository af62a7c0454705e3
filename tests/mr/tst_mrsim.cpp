// The multirotor container's pages against the simulated controller over UDP loopback, MR and
// QP: transfers, refusals, a batch through the container, live charts and screenshots.
#include "../core/coretestsupport.h"
#include "../widgets/widgettest.h"
#include "batchdriver.h"
#include "containerrows.h"
#include "datachartitem.h"
#include "gncsimulator.h"
#include "kvtest.h"
#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "msglooper.h"
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "telemetrychartpanel.h"
#include "vibanalyzeform.h"
#include "zuctrlcfg.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zumrgimbalfollowform.h"
#include "zuresources.h"

#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Names under which the simulator's block() and setBlock() address a parameter structure: a common
// prefix and the structure's name. The tests compare a block's raw bytes before and after a
// transfer, so they see what the controller holds and not what a page shows.
const std::string kAttKey = std::string(zucat::kKeyPrefix) + "MRAttitudeCtrlPara";
const std::string kImuKey = std::string(zucat::kKeyPrefix) + "IMUFilterPara";
const std::string kLpfKey = std::string(zucat::kKeyPrefix) + "IMULPFPara";
const std::string kAngleVelKey = std::string(zucat::kKeyPrefix) + "MRAngleVeloctiyCtrlPara";
const std::string kRateExKey = std::string(zucat::kKeyPrefix) + "MRRateCtrlParaEx";
const std::string kOverloadKey = std::string(zucat::kKeyPrefix) + "MRVelUCtrlPara2";
const std::string kPositionKey = std::string(zucat::kKeyPrefix) + "MRLocationHVelAttCtrlPara";
const std::string kMobilityKey = std::string(zucat::kKeyPrefix) + "MRHorVelCtrlParaEx";
const std::string kTrackKey = std::string(zucat::kKeyPrefix) + "MRTrackCtrlPara";

using paratest::floatAt;

// A fresh registry of the vehicle type and the simulator's configuration for it.
gncsim::Config freshConfig(PROTOCOL_TYPE type, int telemetryPeriodMs)
{
    // Protocol type and registry belong to the process-wide instance. Both are set here, while the
    // argument of the base-class constructor is evaluated, and so before the simulator and the
    // container of the new bench exist.
    ZuKeldroInstance::instance()->setProtocolType(type);
    ZuKeldroInstance::instance()->paraManage.resetParas(type);
    gncsim::Config c = gncsim::defaultConfig(type);
    // Period of the simulator's telemetry stream. The tests with live charts pass 20; the others
    // leave 0 and, where they need chart data, emit records themselves.
    c.telemetryPeriodMs = telemetryPeriodMs;
    return c;
}

// A simulated controller, the program's loop and the container on it (a fresh registry).
struct Bench : paratest::Bench {
    // The base class brings the simulator and the program's loop; this part puts the container on
    // that loop and picks out its attitude page, which is kept as a plain pointer beside the
    // owning container.
    explicit Bench(PROTOCOL_TYPE type, int telemetryPeriodMs = 0)
        : paratest::Bench(freshConfig(type, telemetryPeriodMs))
    {
        // When the start failed, container and att stay null. The tests therefore verify started
        // before they touch either.
        if (!started) return;
        container = std::make_unique<MRParaCfgPageForm>(nullptr, &looper);
        att = container->attitudePage();
    }
    // The container was given the address of the base class's looper, so it has to go while the
    // base still exists.
    ~Bench() { container.reset(); }
    // This lookup and the next search the attitude page only; tests of the other pages look up
    // their own widgets.
    QPushButton* button(const char* name) const { return att->findChild<QPushButton*>(QLatin1String(name)); }
    QDoubleSpinBox* box(const char* name) const { return att->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    // Requests are counted by message type: 0xFC is an upload and 0xFD, used further down, a
    // download. Refused uploads and repeats are included, so this measures what was sent and not
    // what was accepted.
    quint64 uploads() const { return sim->counters().requests[0xFC]; }

    std::unique_ptr<MRParaCfgPageForm> container;
    MRAttitudeForm* att = nullptr;
};

// The hidden telemetry page decoding the simulator's stream and relaying it to the container,
// as the main window wires them.
struct LiveTelemetry {
    // Has to be created after its Bench, and so destroyed before it: it keeps a reference to the
    // bench's looper and feeds its container. A message travels from the looper to the telemetry
    // page, through its feed to the container and on to the charts.
    explicit LiveTelemetry(Bench& b)
        : registered((registerTelemetryMetaTypes(), true))
        , looper(b.looper)
    {
        // The page gets its protocol before it is added as a handler, so the first message it
        // receives finds it set up.
        telemetry.setProtocol(looper.fcsProtocol());
        looper.addMsgHandler(&telemetry);
        b.container->listenTo(telemetry.feed());
    }
    // The looper was given a pointer to the telemetry member, so that handler is removed before
    // the member is destroyed.
    ~LiveTelemetry() { looper.removeMsgHandler(&telemetry); }
    // Present for its initialiser only: as the first member it registers the telemetry types
    // before the telemetry page below is constructed. Moving it down would reverse that.
    bool registered;
    MsgLooper& looper;
    MRTelemetryCfgPageForm telemetry;
};

using paratest::BatchDriver;

// Runs each named download of a page to its end, then shows the container at the page's row.
bool downloadAndShow(MRParaCfgPageForm* container, ZuParaPage* page, const QStringList& buttons, int row)
{
    // One spy serves all the buttons: its newest entry is the result of the download just awaited.
    // The downloads run one after the other because they share the page's kit; a missing or red
    // end stops the sequence and returns false.
    QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
    for (const QString& name : buttons) {
        page->findChild<QPushButton*>(name)->click();
        if (!kvtest::waitSignal(ended) || !ended.last().at(2).toBool()) return false;
    }
    // Rows and child indices are separate numberings, hence the conversion.
    container->children().setCurrent(container->children().indexOfRow(row));
    container->show();
    return true;
}

} // namespace

// A click on a page button sends real datagrams to the simulator, and the result is judged mainly
// from the simulator's blocks and counters. Each test run has its own Bench, so edited blocks and
// injected faults do not carry over to the next.
class tst_MRSim : public QObject {
    Q_OBJECT

private slots:
    // Runs once. The tests that click an upload before a download rely on the automatic Ok, as
    // nobody is there to close the page's message.
    void initTestCase()
    {
        kvInitWidgetResources();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    }

    // Rows shared by the tests that run on both vehicles: their own _data slots just call this
    // one. QtTest does not run slots ending in _data as tests, so it adds none of its own.
    void vehicles_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("MR") << 1;
        QTest::newRow("QP") << 3;
    }

    // Nothing goes up before a download; then download, edit, upload: the controller holds
    // what was sent, the rest of the structure as it was.
    void attitudeDownloadEditUpload_data() { vehicles_data(); }
    void attitudeDownloadEditUpload()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        QVERIFY(b.att);
        const QByteArray before = b.sim->block(kAttKey);
        b.button("btn_AttitudeSensitivityUpload")->click();
        // A forbidden upload gives no signal to wait for, so a datagram sent by mistake is allowed
        // 300 ms to reach the simulator before the counter is read.
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));

        QSignalSpy ended(b.att->kit(), &ZuParaPageKit::transferEnded);
        b.button("btn_AttitudeSensitivityDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // The box shows ten times the stored float, which is at bytes 12 to 15. The edit of 3.0
        // must therefore reach the controller as 0.3, and comparing the bytes before 12 and from
        // 16 on shows that nothing else changed.
        QCOMPARE(b.box("spinBox_RollContrlValue")->value(), double(floatAt(before, 12)) * 10);
        b.box("spinBox_RollContrlValue")->setValue(3.0);
        b.button("btn_AttitudeSensitivityUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        const QByteArray after = b.sim->block(kAttKey);
        QCOMPARE(floatAt(after, 12), 0.3f);
        QCOMPARE(after.left(12), before.left(12));
        QCOMPARE(after.mid(16), before.mid(16));
    }

    // A refused upload ends red and leaves the controller's block as it was.
    void attitudeRefused()
    {
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        QSignalSpy ended(b.att->kit(), &ZuParaPageKit::transferEnded);
        b.button("btn_AttitudeSensitivityDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        const QByteArray before = b.sim->block(kAttKey);
        // The fault is set after the download, since the page must have read its data before it
        // may upload. Structure ids listed here are answered with a refusal; 17 is the one this
        // page sends.
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { 17 };
        b.sim->setFaults(refuse);
        b.box("spinBox_PitchContrlValue")->setValue(12.3);
        b.button("btn_AttitudeSensitivityUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(b.sim->block(kAttKey), before);
        // A failed transfer has to release the button, or the upload could not be tried again.
        QVERIFY(b.button("btn_AttitudeSensitivityUpload")->isEnabled());
    }

    // Download-all then upload-all through the container leave every block unchanged, a gain
    // off the box's quantum included.
    void batchRoundTrip_data() { vehicles_data(); }
    void batchRoundTrip()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        // The float at byte 24 gets more digits than its box can show. If the upload were rebuilt
        // from the boxes it would come back rounded; equality at the end shows that fields without
        // an edit return with their downloaded bytes.
        QByteArray att = b.sim->block(kAttKey);
        const float offQuantum = 0.123456f;
        att.replace(24, 4, reinterpret_cast<const char*>(&offQuantum), 4);
        QVERIFY(b.sim->setBlock(kAttKey, att));
        QByteArray rateEx = b.sim->block(kRateExKey);
        const float fineDamping = 0.00012345f; // 1.2345 on a box without decimals
        rateEx.replace(0, 4, reinterpret_cast<const char*>(&fineDamping), 4);
        QVERIFY(b.sim->setBlock(kRateExKey, rateEx));
        const QByteArray angleVel = b.sim->block(kAngleVelKey);
        const QByteArray imu = b.sim->block(kImuKey);
        const QByteArray lpf = b.sim->block(kLpfKey);
        QByteArray overload = b.sim->block(kOverloadKey);
        const float fineThrottleGain = 0.123456f; // 1.23456 on a box of one decimal
        overload.replace(12, 4, reinterpret_cast<const char*>(&fineThrottleGain), 4);
        QVERIFY(b.sim->setBlock(kOverloadKey, overload));
        QByteArray mobility = b.sim->block(kMobilityKey);
        const float fineAccLimit = 1.234567f; // off the box's two decimals
        mobility.replace(0, 4, reinterpret_cast<const char*>(&fineAccLimit), 4);
        QVERIFY(b.sim->setBlock(kMobilityKey, mobility));
        const QByteArray position = b.sim->block(kPositionKey);
        QByteArray trackBlock = b.sim->block(kTrackKey); // MR only
        if (type == PROTOCOL_FCS_MR) {
            // The boxes of this page hold whole hundredths: 0.125 would be 12.5 and 0.333 would be
            // 33.3, so neither fits exactly.
            const float gains[2] = { 0.125f, 0.333f }; // not multiples of 0.01
            trackBlock.replace(0, 8, reinterpret_cast<const char*>(gains), 8);
            QVERIFY(b.sim->setBlock(kTrackKey, trackBlock));
        }
        BatchDriver batch(b.container.get());
        QElapsedTimer clock;
        clock.start();
        // The download has to come first, as the pages refuse to upload what they have not read.
        // The argument true selects it; false, below, selects the upload.
        QVERIFY(batch.run(true));
        qInfo("download-all of the container (%s): %lld ms", type == PROTOCOL_FCS_MR ? "MR" : "QP", clock.elapsed());
        // The six named pages (QP without gimbal follow) and the container's other rows.
        const MRParaCfgPageForm& c = *b.container;
        const auto others = containertest::otherRows(c.children(),
            std::vector<const QWidget*> { c.vibPage(), c.angleVelocityPage(), c.attitudePage(), c.heightPage(),
                c.locationPage(), c.gimbalFollowPage() });
        // One step per named page, six on MR and five on QP, plus the steps of the other rows.
        QCOMPARE(batch.total, (type == PROTOCOL_FCS_MR ? 6 : 5) + containertest::stepsOf(others, true));
        QVERIFY(batch.run(false));
        // Counted in structures, not pages. On MR the named pages send nine: attitude,
        // IMUFilterPara, IMULPFPara, angular velocity and its extension, height, position,
        // mobility and tracking; QP sends the same without tracking. An exact match also rules out
        // resends, as a repeated upload would be counted too.
        QCOMPARE(b.uploads(), quint64((type == PROTOCOL_FCS_MR ? 9 : 8) + containertest::batchStructuresOf(others)));
        if (type == PROTOCOL_FCS_MR) QCOMPARE(b.sim->block(kTrackKey), trackBlock);
        QCOMPARE(b.sim->block(kMobilityKey), mobility);
        QCOMPARE(b.sim->block(kPositionKey), position);
        QCOMPARE(b.sim->block(kOverloadKey), overload);
        QCOMPARE(b.sim->block(kAngleVelKey), angleVel);
        QCOMPARE(b.sim->block(kRateExKey), rateEx);
        QCOMPARE(b.sim->block(kAttKey), att);
        QCOMPARE(b.sim->block(kImuKey), imu);
        QCOMPARE(b.sim->block(kLpfKey), lpf);
    }

    // The simulator's MR telemetry moves the attitude charts through the container; the page
    // with data and running charts is saved as a screenshot.
    void liveChartsAndScreenshot()
    {
        Bench b(PROTOCOL_FCS_MR, 20);
        QVERIFY(b.started);
        LiveTelemetry live(b);
        QSignalSpy ended(b.att->kit(), &ZuParaPageKit::transferEnded);
        b.button("btn_AttitudeSensitivityDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        b.container->children().setCurrent(b.container->children().indexOfRow(MRParaCfgPageForm::RowAttitude));
        b.container->show();
        // Samples arrive with the stream, so this waits until the roll chart has more than 20.
        // Pitch and yaw are then checked without a wait, as they are fed by the same stream.
        KV_TRY_VERIFY(b.att->rollPanel()->chart()->sampleCount(1) > 20);
        QVERIFY(b.att->pitchPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(b.att->yawPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(b.att->rollPanel()->vectorLabel()->text().contains(QStringLiteral(">15.0<"))); // target roll 150
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("mr_attitude_live"))));
    }

    // Nothing goes up before a download, from either group; after a basic download the brake
    // group still sends nothing.
    void angleVelocityNothingUploadedFirst_data() { vehicles_data(); }
    void angleVelocityNothingUploadedFirst()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        MRAngleVelocityForm* page = b.container->angleVelocityPage();
        auto click = [page](const char* name) { page->findChild<QPushButton*>(QLatin1String(name))->click(); };
        click("btn_BasicSensitivityUpload");
        click("btn_BrakeVibrationUpload");
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));
        // The refusal must leave the kit idle, otherwise the download that follows could not
        // start.
        QCOMPARE(page->kit()->state(), PARA_TRANS_IDLE);

        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        click("btn_BasicSensitivityDownload");
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // Having read the basic structures does not release the brake group: each group needs its
        // own download before it may upload.
        click("btn_BrakeVibrationUpload");
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));
    }

    // The basic chain against a silent controller: four requests of 16, then idle with the
    // buttons enabled.
    void angleVelocitySilentChain()
    {
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        MRAngleVelocityForm* page = b.container->angleVelocityPage();
        // Each time-out comes as soon as the reply was dropped.
        paratest::SimLossTimer* timer = paratest::lossTimer(page->kit(), b.sim.get());
        gncsim::Faults drop;
        // Here 0xFD is a message type and not a structure id, so every download reply is lost,
        // whatever structure it carries; refuseUploadIds elsewhere takes structure ids such as 17.
        drop.dropReplyIds = { 0xFD };
        b.sim->setFaults(drop);
        QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
        page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityDownload"))->click();
        // Running out of attempts is reported by its own signal, not by the transferEnded used for
        // green and red ends.
        QVERIFY(kvtest::waitSignal(abandoned));
        // One request and three repeats; the fourth expiry gives up. The chain stays at its first
        // structure, as the next one is asked for only after a reply.
        QCOMPARE(b.sim->counters().requests[0xFD], quint64(4));
        QCOMPARE(timer->timeouts, 4);
        QCOMPARE(page->kit()->state(), PARA_TRANS_IDLE);
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityDownload"))->isEnabled());
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityUpload"))->isEnabled());
    }

    // 30 refused: four uploads of 30, red, the controller's 30 unchanged. Refused once, then
    // accepted: the chain still ends red.
    void angleVelocityRefused_data()
    {
        QTest::addColumn<bool>("thenAccepted");
        QTest::newRow("always") << false;
        QTest::newRow("once, then accepted") << true;
    }
    void angleVelocityRefused()
    {
        QFETCH(bool, thenAccepted);
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        MRAngleVelocityForm* page = b.container->angleVelocityPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityDownload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        const QByteArray before = b.sim->block(kRateExKey);
        gncsim::Faults refuse;
        // Only 30 is refused. 16 comes first in the chain and is accepted, so the failure happens
        // at the second structure, after part of the upload has gone through.
        refuse.refuseUploadIds = { 30 };
        b.sim->setFaults(refuse);
        page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_RollDampValue"))->setValue(7);
        page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityUpload"))->click();
        if (thenAccepted) {
            // The first two uploads are 16 and 30. Once both have been counted the fault is
            // lifted, so that a resend of 30 can be accepted.
            KV_TRY_VERIFY(b.sim->counters().requests[0xFC] >= 2);
            b.sim->setFaults(gncsim::Faults());
        }
        QVERIFY(kvtest::waitSignal(ended));
        // Red in both rows: a resend carries the restored values, so its acceptance does not mean
        // that the edit of 7 was stored.
        QCOMPARE(ended.last().at(2).toBool(), false);
        // The exact count is checked only for the lasting fault; in the other row the number of
        // resends depends on when the fault was lifted.
        if (!thenAccepted) {
            QCOMPARE(b.sim->counters().requests[0xFC], quint64(5)); // 16 once, 30 four times
            QCOMPARE(b.sim->block(kRateExKey), before);
        }
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityUpload"))->isEnabled());
    }

    // The angular-velocity charts on live MR telemetry, with data, as a screenshot.
    void angleVelocityLiveScreenshot()
    {
        Bench b(PROTOCOL_FCS_MR, 20);
        QVERIFY(b.started);
        LiveTelemetry live(b);
        MRAngleVelocityForm* page = b.container->angleVelocityPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        // The two downloads are awaited one after the other, because both groups use the same kit.
        page->findChild<QPushButton*>(QStringLiteral("btn_BasicSensitivityDownload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        page->findChild<QPushButton*>(QStringLiteral("btn_BrakeVibrationDownload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        b.container->children().setCurrent(b.container->children().indexOfRow(MRParaCfgPageForm::RowAngleVelocity));
        b.container->show();
        KV_TRY_VERIFY(page->panel(0)->chart()->sampleCount(1) > 20);
        QVERIFY(page->panel(2)->chart()->sampleCount(1) > 0);
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("mr_angvelocity_live"))));
    }

    // Height page: nothing goes up before a download; then download, edit, upload: the
    // controller holds the edit at byte 12 and the other members as they were.
    void heightDownloadEditUpload_data() { vehicles_data(); }
    void heightDownloadEditUpload()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        MRHeightForm* page = b.container->heightPage();
        QVERIFY(page);
        auto button = [page](const char* name) { return page->findChild<QPushButton*>(QLatin1String(name)); };
        const QByteArray before = b.sim->block(kOverloadKey);
        button("btn_HeightContrlUpload")->click();
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));

        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        button("btn_HeightContrlDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        auto* box = page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_HeightRespValue"));
        // The box shows ten times the float with one decimal, so the expected value is rounded the
        // same way: 0.123456 * 100 is 12.3456, rounded 12, and divided by 10 gives 1.2.
        QCOMPARE(box->value(), std::round(double(floatAt(before, 12)) * 100) / 10);
        box->setValue(4.2);
        button("btn_HeightContrlUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        const QByteArray after = b.sim->block(kOverloadKey);
        // 4.2 in the box is 0.42 on the controller, since the factor of ten is taken out again on
        // upload.
        QCOMPARE(floatAt(after, 12), 0.42f);
        QCOMPARE(after.left(12), before.left(12));
        QCOMPARE(after.mid(16), before.mid(16));
    }

    // A refused height upload ends red and leaves the controller's block as it was.
    void heightRefused()
    {
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        MRHeightForm* page = b.container->heightPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->findChild<QPushButton*>(QStringLiteral("btn_HeightContrlDownload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        const QByteArray before = b.sim->block(kOverloadKey);
        gncsim::Faults refuse;
        refuse.refuseUploadIds = { 28 };
        b.sim->setFaults(refuse);
        page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_HeightRespValue"))->setValue(7.7);
        page->findChild<QPushButton*>(QStringLiteral("btn_HeightContrlUpload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(b.sim->block(kOverloadKey), before);
        // One request only: this page does not repeat a refused upload, unlike the
        // angular-velocity chain, which sends 30 four times.
        QCOMPARE(b.uploads(), quint64(1));
    }

    // The height charts on kind-4 records, with the page's data, as a QP screenshot.
    void qpHeightChartsScreenshot()
    {
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        MRHeightForm* page = b.container->heightPage();
        QVERIFY(downloadAndShow(b.container.get(), page, { "btn_HeightContrlDownload" }, MRParaCfgPageForm::RowHeight));
        for (int i = 0; i < 30; ++i) {
            DispatchedTelemetryData d {};
            d.updateKind = 4;
            uchar* block = reinterpret_cast<uchar*>(&d) + 8;
            const qint16 height = qint16(5 * i);
            const qint16 current = qint16(-4 * i);
            const qint16 target = qint16(100 - 3 * i);
            std::memcpy(block + 66, &height, 2);
            std::memcpy(block + 31, &current, 2);
            std::memcpy(block + 84, &target, 2);
            block[98] = uchar(60 + 2 * i);
            // Emitting the container's own signal bypasses the simulator and the telemetry page,
            // so the records reach the pages in a known order with known values.
            emit b.container->readyDispatchTelemetry(d);
        }
        QVERIFY(page->heightPanel()->chart()->sampleCount(1) > 0);
        const QString row = page->velThrPanel()->vectorLabel()->text();
        // The readout shows the last record, i = 29: target 100 - 87 = 13 gives 0.13, current -116
        // gives -1.16, and the byte 60 + 58 = 118 is shown halved as 59.
        QVERIFY2(row.contains(QStringLiteral(">0.13<")) && row.contains(QStringLiteral(">-1.16<"))
                && row.contains(QStringLiteral(">59<")),
            qPrintable(row));
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("qp_height_charts"))));
    }

    // Location page: nothing goes up before a download; then the chain both ways, the edits
    // in the controller's blocks and the other bytes as they were.
    void locationDownloadEditUpload_data() { vehicles_data(); }
    void locationDownloadEditUpload()
    {
        KV_FETCH_VEHICLE(type);
        Bench b(type);
        QVERIFY(b.started);
        MRLocationForm* page = b.container->locationPage();
        QVERIFY(page);
        auto button = [page](const char* name) { return page->findChild<QPushButton*>(QLatin1String(name)); };
        auto box = [page](const char* name) { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); };
        const QByteArray position = b.sim->block(kPositionKey);
        const QByteArray mobility = b.sim->block(kMobilityKey);
        button("btn_LocationContrlUpload")->click();
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));

        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        button("btn_LocationContrlDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // One request for each structure of the chain, 450 and 20, so no repeat took place.
        QCOMPARE(b.sim->counters().requests[0xFD], quint64(2));
        box("spinBox_PositionValue")->setValue(1.5);
        box("spinBox_MobilityValue")->setValue(3.25);
        button("btn_LocationContrlUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        QCOMPARE(b.uploads(), quint64(2));
        QCOMPARE(floatAt(b.sim->block(kPositionKey), 0), 1.5f);
        // The edited float is the first one in both blocks, so everything from byte 4 on must
        // equal the snapshot taken before the download.
        QCOMPARE(b.sim->block(kPositionKey).mid(4), position.mid(4));
        QCOMPARE(floatAt(b.sim->block(kMobilityKey), 0), 3.25f);
        QCOMPARE(b.sim->block(kMobilityKey).mid(4), mobility.mid(4));
    }

    // One reply lost: asked again after 1000 ms, the chain finishes. A silent controller: four
    // requests of 450, then idle with the buttons enabled.
    void locationLostReplies_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("one lost") << false;
        QTest::newRow("silent") << true;
    }
    void locationLostReplies()
    {
        QFETCH(bool, silent);
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        MRLocationForm* page = b.container->locationPage();
        // One lost reply waits the real second out; a silent controller's time-outs come as soon
        // as each reply was dropped.
        paratest::SimLossTimer* timer = silent ? paratest::lossTimer(page->kit(), b.sim.get()) : nullptr;
        gncsim::Faults drop;
        drop.dropReplyIds = { 0xFD };
        b.sim->setFaults(drop);
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        QSignalSpy abandoned(page->kit(), &ZuParaPageKit::transferAbandoned);
        QElapsedTimer clock;
        clock.start();
        page->findChild<QPushButton*>(QStringLiteral("btn_LocationContrlDownload"))->click();
        if (!silent) {
            // Waits until the simulator has really dropped a reply, then lifts the fault so that
            // the repeated request is answered.
            KV_TRY_VERIFY(b.sim->counters().repliesDropped >= 1);
            b.sim->setFaults(gncsim::Faults());
            QVERIFY(kvtest::waitSignal(ended));
            QCOMPARE(ended.last().at(2).toBool(), true);
            // The clock started before the click, so the elapsed time includes the wait for the
            // 1000 ms timer. The bound of 900 leaves room for a timer that fires a little early.
            QVERIFY(clock.elapsed() >= 900);
            QCOMPARE(b.sim->counters().requests[0xFD], quint64(3)); // 450 twice, then 20
            return;
        }
        QVERIFY(kvtest::waitSignal(abandoned));
        QCOMPARE(b.sim->counters().requests[0xFD], quint64(4));
        QCOMPARE(timer->timeouts, 4);
        // Abandoning the transfer is not reported as a red end as well.
        QCOMPARE(ended.size(), 0);
        QCOMPARE(page->kit()->state(), PARA_TRANS_IDLE);
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_LocationContrlDownload"))->isEnabled());
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_LocationContrlUpload"))->isEnabled());
    }

    // The location charts on kind-4 records, with the page's data, as a QP screenshot.
    void qpLocationChartsScreenshot()
    {
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        MRLocationForm* page = b.container->locationPage();
        QVERIFY(
            downloadAndShow(b.container.get(), page, { "btn_LocationContrlDownload" }, MRParaCfgPageForm::RowLocation));
        for (int i = 0; i < 30; ++i) {
            DispatchedTelemetryData d {};
            d.updateKind = 4;
            uchar* block = reinterpret_cast<uchar*>(&d) + 8;
            const qint16 target = qint16(300);
            const qint16 current = qint16(10 * i);
            std::memcpy(block + 80, &target, 2);
            std::memcpy(block + 27, &current, 2);
            // The same number is also written to 82, the east target, while the east current at 29
            // stays zero; the east chart thus moves too, though only the north readout is checked.
            std::memcpy(block + 82, &current, 2);
            emit b.container->readyDispatchTelemetry(d);
        }
        const QString row = page->northPanel()->vectorLabel()->text();
        // Last record, i = 29: target 300 and current 290 differ by 10, so the readout is 0.10,
        // 3.00 and 2.90.
        QVERIFY2(row.contains(QStringLiteral(">0.10<")) && row.contains(QStringLiteral(">3.00<"))
                && row.contains(QStringLiteral(">2.90<")),
            qPrintable(row));
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("qp_location_charts"))));
    }

    // Gimbal follow (MR): nothing up before a download; then download, edit, upload: the edit
    // in bytes 0-3, the rest as the controller held it.
    void gimbalDownloadEditUpload()
    {
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        ZuMRGimbalFollowForm* page = b.container->gimbalFollowPage();
        QVERIFY(page);
        auto button = [page](const char* name) { return page->findChild<QPushButton*>(QLatin1String(name)); };
        const QByteArray before = b.sim->block(kTrackKey);
        button("btn_MRGTCUpload")->click();
        QTest::qWait(300);
        QCOMPARE(b.uploads(), quint64(0));
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        button("btn_MRGTCDownload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        // This box holds whole hundredths: 40 is stored as 0.40.
        page->findChild<QSpinBox*>(QStringLiteral("spinBox_MRGTCKP1Value"))->setValue(40);
        button("btn_MRGTCUpload")->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), true);
        const QByteArray after = b.sim->block(kTrackKey);
        QCOMPARE(floatAt(after, 0), 0.40f);
        QCOMPARE(after.mid(4), before.mid(4));
    }

    // Refused four times: red, the controller's block unchanged; the
    // timer's next expiry leaves the page idle with its buttons enabled.
    void gimbalRefusedFourTimes()
    {
        Bench b(PROTOCOL_FCS_MR);
        QVERIFY(b.started);
        ZuMRGimbalFollowForm* page = b.container->gimbalFollowPage();
        QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
        page->findChild<QPushButton*>(QStringLiteral("btn_MRGTCDownload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        const QByteArray before = b.sim->block(kTrackKey);
        gncsim::Faults refuse;
        // 455 is the structure of this page; the refusal meets the first upload and its resends
        // alike.
        refuse.refuseUploadIds = { 455 };
        b.sim->setFaults(refuse);
        page->findChild<QSpinBox*>(QStringLiteral("spinBox_MRGTCKP2Value"))->setValue(77);
        page->findChild<QPushButton*>(QStringLiteral("btn_MRGTCUpload"))->click();
        QVERIFY(kvtest::waitSignal(ended));
        QCOMPARE(ended.last().at(2).toBool(), false);
        QCOMPARE(b.uploads(), quint64(4)); // the upload and three resends of the restored values
        QCOMPARE(b.sim->block(kTrackKey), before);
        // The red end has already been signalled, but the return to idle comes later, so both
        // conditions are polled.
        KV_TRY_VERIFY(page->kit()->state() == PARA_TRANS_IDLE);
        KV_TRY_VERIFY(page->findChild<QPushButton*>(QStringLiteral("btn_MRGTCUpload"))->isEnabled());
    }

    // The height, location and gimbal-follow charts on live MR telemetry, each page with its
    // data, as screenshots.
    void liveScreenshots_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("download");
        QTest::addColumn<QString>("shot");
        QTest::newRow("height") << int(MRParaCfgPageForm::RowHeight) << "btn_HeightContrlDownload"
                                << "mr_height_live";
        QTest::newRow("location") << int(MRParaCfgPageForm::RowLocation) << "btn_LocationContrlDownload"
                                  << "mr_location_live";
        QTest::newRow("gimbal follow") << int(MRParaCfgPageForm::RowGimbalFollow) << "btn_MRGTCDownload"
                                       << "mr_gimbalfollow_live";
    }
    void liveScreenshots()
    {
        QFETCH(int, row);
        QFETCH(QString, download);
        QFETCH(QString, shot);
        Bench b(PROTOCOL_FCS_MR, 20);
        QVERIFY(b.started);
        LiveTelemetry live(b);
        // The page is reached through its row as the common base class, so one test body serves
        // three different page types.
        auto* page = b.container->rowPage<ZuParaPage>(row);
        QVERIFY(page);
        QVERIFY(downloadAndShow(b.container.get(), page, { download }, row));
        const QList<TelemetryChartPanel*> panels = page->findChildren<TelemetryChartPanel*>();
        QCOMPARE(panels.size(), 2);
        // curveCount() is used as a curve number here and picks the last curve, since curves are
        // numbered from 1. Every panel is waited for, because both need data before the screenshot
        // is taken.
        for (TelemetryChartPanel* panel : panels)
            KV_TRY_VERIFY(panel->chart()->sampleCount(panel->curveCount()) > 20);
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), shot)));
    }

    // QP charts move on kind-4 records given directly.
    void qpChartsFromRecords()
    {
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        // No download is made: the charts take their data from telemetry, and no parameter has to
        // be read first.
        b.container->children().setCurrent(b.container->children().indexOfRow(MRParaCfgPageForm::RowAttitude));
        b.container->show();
        for (int i = 0; i < 30; ++i) {
            DispatchedTelemetryData d {};
            d.updateKind = 4;
            // Raw tenths: the last record has 100 + 290 = 390, shown as 39.0.
            const qint16 roll = qint16(100 + 10 * i);
            // The block begins at byte 8 of a kind-4 record, and this value lies 54 bytes into it.
            std::memcpy(reinterpret_cast<uchar*>(&d) + 8 + 54, &roll, 2);
            emit b.container->readyDispatchTelemetry(d);
        }
        QVERIFY(b.att->rollPanel()->chart()->sampleCount(1) > 0);
        QVERIFY(b.att->rollPanel()->vectorLabel()->text().contains(QStringLiteral(">39.0<")));
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("qp_attitude_charts"))));
    }

    // The angular-velocity charts on kind-4 records, with the page's data, as a QP screenshot.
    void qpAngleVelocityChartsScreenshot()
    {
        Bench b(PROTOCOL_FCS_QP);
        QVERIFY(b.started);
        MRAngleVelocityForm* page = b.container->angleVelocityPage();
        QVERIFY(downloadAndShow(b.container.get(), page,
            { "btn_BasicSensitivityDownload", "btn_BrakeVibrationDownload" }, MRParaCfgPageForm::RowAngleVelocity));
        for (int i = 0; i < 30; ++i) {
            DispatchedTelemetryData d {};
            d.updateKind = 4;
            uchar* block = reinterpret_cast<uchar*>(&d) + 8;
            const qint16 target = qint16(10 * i);
            const qint16 rate = qint16(250 - 5 * i);
            std::memcpy(block + 58, &target, 2);
            // Offset 9 is odd, so the two bytes are copied with memcpy instead of being written
            // through a qint16 pointer.
            std::memcpy(block + 9, &rate, 2);
            block[95] = uchar(100 + i);
            emit b.container->readyDispatchTelemetry(d);
        }
        QVERIFY(page->panel(0)->chart()->sampleCount(1) > 0);
        const QString row = page->panel(0)->vectorLabel()->text();
        // Last record, i = 29: target 290 gives 29.0, rate 250 - 145 = 105 gives 10.5, and the
        // byte 100 + 29 = 129 is shown as 29, that is, less 100.
        QVERIFY2(row.contains(QStringLiteral(">29.0<")) && row.contains(QStringLiteral(">10.5<"))
                && row.contains(QStringLiteral(">29<")),
            qPrintable(row));
        QVERIFY(widgettest::looksDrawn(widgettest::shoot(b.container.get(), QStringLiteral("qp_angvelocity_charts"))));
    }
};

KV_TEST(tst_MRSim)
#include "tst_mrsim.moc"
