// The ESC calibration against the simulated multirotor over UDP, through the basic-configuration
// container with the telemetry page feeding it: the three pulses in the controller's upload
// history, every way of leaving mid-calibration ending with the stop pulse, unanswered
// acknowledgements, a controller outside its wait mode or silent, one leaving standby mid-way,
// and the word that the calibration finished.
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "kvtest.h"
#include "mrtelemetrycfgpageform.h"
#include "pagesimsupport.h"
#include "zuenginelayoutsettingform.h"
#include "zuescadjustmentform.h"
#include "zuframetypes.h"

#include "gncsimulator.h"
#include "logtail.h"
#include "zucustommessagebox.h"
#include "zulogenglish.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace paratest;

namespace {

const std::string kAllocKey = std::string(zucat::kKeyPrefix) + "MRCtrlAllocPara";
constexpr int kAllocId = 23;

quint16 stopPulseOf(const QByteArray& b)
{
    return quint16(quint8(b.at(13)) | (quint8(b.at(14)) << 8));
}

// A record no box of the page holds as it is: a layout type outside the table, a tilt above
// its range, a yaw below it and between its steps, a minimum pulse above its range.
QByteArray oddAllocRecord()
{
    QByteArray b(15, '\0');
    b[0] = char(25);
    const float tilt = 150.0f;
    const float yaw = -0.333333f;
    std::memcpy(b.data() + 1, &tilt, 4);
    std::memcpy(b.data() + 5, &yaw, 4);
    for (auto [at, v] : { std::pair<int, quint16> { 9, 1700 }, { 11, 3000 }, { 13, 1100 } }) {
        b[at] = char(v & 0xFF);
        b[at + 1] = char(v >> 8);
    }
    return b;
}

using StepSlot = void (ZuESCAdjustmentForm::*)();

struct EscRig {
    explicit EscRig(quint8 fcMode, quint8 minor = 19)
        : bench(PROTOCOL_FCS_MR, 41, 2, minor, 0, 100)
    {
        if (!bench.started) return;
        bench.sim->setFcMode(fcMode);
        telemetry = std::make_unique<MRTelemetryCfgPageForm>(nullptr);
        telemetry->setProtocol(bench.looper.fcsProtocol());
        bench.add(telemetry.get());
        basic = std::make_unique<BasicCfgPageForm>(nullptr, &bench.looper);
        basic->listenTo(telemetry->feed());
        basic->updateFCModel();
        esc = qobject_cast<ZuESCAdjustmentForm*>(basic->rowPage(BasicCfgPageForm::RowEsc));
        assign = qobject_cast<AssignControlForm*>(basic->rowPage(BasicCfgPageForm::RowAssign));
        layout = assign ? assign->layoutPage() : nullptr;
        if (esc) esc->setClock([this] { return clock; });
    }
    ~EscRig()
    {
        basic.reset();
        if (telemetry) bench.remove(telemetry.get());
    }
    bool ready() const { return bench.started && esc && layout; }
    // The layout page's download: the registry then holds the controller's record.
    bool download()
    {
        layout->findChild<QPushButton*>(QStringLiteral("btn_ModelSelectDownload"))->click();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            if (ZuKeldroInstance::instance()->paraManage.isParaValid(QString::fromStdString(kAllocKey))
                && layout->kit()->state() == PARA_TRANS_IDLE)
                return true;
            QTest::qWait(20);
        }
        return false;
    }
    // A double click in a window of its own, with fresh telemetry in front of it.
    void doubleClick(StepSlot slot)
    {
        clock += 2500;
        QTest::qWait(250);
        (esc->*slot)();
        clock += 1;
        (esc->*slot)();
    }
    void showWizard()
    {
        basic->resize(900, 600);
        basic->show();
        basic->children().setCurrent(BasicCfgPageForm::RowEsc);
        QTest::qWait(20);
    }
    // Downloaded and the wizard shown, the layout page's transfer timer in the test's hand (null:
    // the rig is not ready or the download failed).
    ManualTimer* wizardOnManualTimer()
    {
        if (!ready() || !download()) return nullptr;
        showWizard();
        auto* timer = new ManualTimer;
        layout->kit()->setTimer(std::unique_ptr<ZuTransferTimer>(timer));
        return timer;
    }
    // Unlock and standby, then maximum throttle confirmed.
    bool maxThrottleConfirmed()
    {
        doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        return kvtest::waitFor([this] { return esc->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled(); });
    }
    QList<quint16> stopPulses() const
    {
        QList<quint16> out;
        for (const QByteArray& b : bench.sim->uploadHistory(kAllocId))
            out << stopPulseOf(b);
        return out;
    }

    Bench bench;
    std::unique_ptr<MRTelemetryCfgPageForm> telemetry;
    std::unique_ptr<BasicCfgPageForm> basic;
    ZuESCAdjustmentForm* esc = nullptr;
    AssignControlForm* assign = nullptr;
    ZuEngineLayoutSettingForm* layout = nullptr;
    qint64 clock = 1000000;
};

} // namespace

class tst_ESCSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }

    // The whole calibration: 1940, 1100 and 920 in order, each with the downloaded bytes
    // around it (also values the boxes cannot hold); a frame chosen but not uploaded is not
    // written by a calibration step.
    void fullCalibration_data()
    {
        QTest::addColumn<bool>("odd");
        QTest::newRow("values in range") << false;
        QTest::newRow("values out of range") << true;
    }
    void fullCalibration()
    {
        QFETCH(bool, odd);
        EscRig r(0x10);
        QVERIFY(r.ready());
        if (odd) QVERIFY(r.bench.sim->setBlock(kAllocKey, oddAllocRecord()));
        QVERIFY(r.download());
        const QByteArray downloaded = r.bench.sim->block(kAllocKey);
        const quint8 otherFrame = quint8(downloaded.at(0)) == 3 ? 1 : 3;
        r.layout->onFLYTButtonClicked(zuframe::layoutCodeFromType(otherFrame), true);
        BoxCatcher boxes;
        QVERIFY(r.maxThrottleConfirmed());
        r.doubleClick(&ZuESCAdjustmentForm::on_btnPowerOn_clicked);
        QVERIFY(kvtest::waitFor([&] { return r.esc->stepButton(ZuESCAdjustmentForm::StepEnd)->isEnabled(); }));
        r.doubleClick(&ZuESCAdjustmentForm::on_btnEndAdjust_clicked);
        QVERIFY(kvtest::waitFor([&] { return !r.esc->unlocked(); }));
        // The only box of the run says that the calibration finished.
        QCOMPARE(
            boxes.texts, QStringList { QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCAdjustFinished") });
        const QList<QByteArray> history = r.bench.sim->uploadHistory(kAllocId);
        QCOMPARE(r.stopPulses(), (QList<quint16> { 1940, 1100, 920 }));
        for (const QByteArray& sent : history)
            QCOMPARE(sent.left(13), downloaded.left(13));
        QCOMPARE(stopPulseOf(r.bench.sim->block(kAllocKey)), quint16(920));
    }

    // Left after the maximum-throttle step: the controller ends at the stop pulse.
    void leftMidCalibration_data()
    {
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("odd");
        QTest::newRow("wizard hidden") << 0 << false;
        QTest::newRow("batch started") << 1 << false;
        QTest::newRow("link lost") << 2 << false;
        QTest::newRow("link lost, values out of range") << 2 << true;
        QTest::newRow("telemetry stops") << 3 << false;
    }
    void leftMidCalibration()
    {
        QFETCH(int, how);
        QFETCH(bool, odd);
        EscRig r(0x10);
        QVERIFY(r.ready());
        if (odd) QVERIFY(r.bench.sim->setBlock(kAllocKey, oddAllocRecord()));
        QVERIFY(r.download());
        const QByteArray downloaded = r.bench.sim->block(kAllocKey);
        r.showWizard();
        QVERIFY(r.maxThrottleConfirmed());
        QCOMPARE(r.stopPulses().last(), quint16(1940));
        switch (how) {
        case 0:
            r.basic->children().setCurrent(BasicCfgPageForm::RowInstall);
            break;
        case 1:
            r.basic->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            break;
        case 2:
            r.assign->onLinkLost();
            break;
        default:
            // No main-block telemetry reaches the pages any more; commands are still answered.
            QObject::disconnect(r.telemetry->feed(), nullptr, r.basic.get(), nullptr);
            break;
        }
        QVERIFY(kvtest::waitFor([&] { return r.stopPulses().last() == 920; }));
        QVERIFY(kvtest::waitFor([&] { return !r.esc->outputsLive(); }));
        // The release carries the controller's bytes but for the stop pulse.
        QCOMPARE(r.bench.sim->uploadHistory(kAllocId).last().left(13), downloaded.left(13));
        if (how == 1) r.basic->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The controller leaves standby with the maximum-throttle pulse out: the stop pulse goes out
    // (sent again when standby returns if the controller refused it), the wizard is back at the
    // start and says why, and a power-on step after standby returns sends nothing.
    void standbyLeftMidCalibration_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stop pulse taken") << false;
        QTest::newRow("stop pulse refused outside standby") << true;
    }
    void standbyLeftMidCalibration()
    {
        QFETCH(bool, refused);
        EscRig r(0x10);
        QVERIFY(r.ready());
        QVERIFY(r.download());
        r.showWizard();
        QVERIFY(r.maxThrottleConfirmed());
        QCOMPARE(r.stopPulses().last(), quint16(1940));
        BoxCatcher boxes;
        const quint64 refusedBefore = r.bench.sim->counters().uploadsRefused;
        if (refused) {
            gncsim::Faults f;
            f.refuseNextUploads[kAllocId] = 1;
            r.bench.sim->setFaults(f);
        }
        r.bench.sim->setFcMode(0x30);
        QLabel* notice = r.esc->stopNotice();
        const QString why = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopLeftStandby");
        QVERIFY(kvtest::waitFor([&] { return notice->isVisible() && notice->text().startsWith(why); }));
        QVERIFY(!r.esc->unlocked());
        QVERIFY(!r.esc->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
        QVERIFY(r.esc->stepButton(ZuESCAdjustmentForm::StepScull)->isEnabled());
        const QString confirmed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseConfirmed");
        const QString owed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseRefused");
        if (refused) {
            QVERIFY(kvtest::waitFor([&] { return notice->text().endsWith(owed); }));
            QCOMPARE(r.bench.sim->counters().uploadsRefused, refusedBefore + 1);
            QCOMPARE(r.stopPulses().last(), quint16(1940));
            QVERIFY(
                boxes.texts.contains(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed")));
        } else {
            QVERIFY(kvtest::waitFor([&] { return notice->text().endsWith(confirmed); }));
            QCOMPARE(r.stopPulses().last(), quint16(920));
        }
        // Standby comes back: an owed stop pulse goes out, and nothing else.
        r.bench.sim->setFcMode(0x10);
        QVERIFY(kvtest::waitFor([&] { return r.esc->controllerWaiting(); }));
        QVERIFY(kvtest::waitFor([&] { return r.stopPulses().last() == 920; }));
        QVERIFY(kvtest::waitFor([&] { return notice->text().endsWith(confirmed); }));
        const int uploads = r.stopPulses().size();
        boxes.texts.clear();
        r.doubleClick(&ZuESCAdjustmentForm::on_btnPowerOn_clicked);
        QTest::qWait(300);
        QCOMPARE(r.stopPulses().size(), uploads);
        QVERIFY(!r.stopPulses().contains(1100));
        // Each click is refused: the steps before it have to be done again.
        const QString order = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgPleaseClickedMaxOilBtn");
        QCOMPARE(boxes.texts, (QStringList { order, order }));
        r.bench.sim->setFaults(gncsim::Faults());
    }

    // The controller leaves standby and the stop pulse is not answered, twice (two boxes up),
    // then confirmed while both are up: the notice ends saying so, the boxes go, and the log
    // gives the reason in words.
    void stopPulseConfirmedUnderBoxes()
    {
        EscRig r(0x10);
        QVERIFY(r.ready());
        QVERIFY(r.download());
        r.showWizard();
        QVERIFY(r.maxThrottleConfirmed());
        const LogTail log;
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
        QLabel* notice = r.esc->stopNotice();
        const QString confirmed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseConfirmed");
        const QString owed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseRefused");
        QStringList noticeAtBox;
        QList<QPointer<ZuCustomMessageBox>> boxes;
        bool boxesGone = false;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            noticeAtBox << notice->text().section(QLatin1Char('\n'), 1);
            boxes << &box;
            if (boxes.size() == 1) {
                // Standby returns: the owed stop pulse goes out, unanswered again.
                r.bench.sim->setFcMode(0x10);
                QVERIFY(kvtest::waitFor([&] { return boxes.size() == 2; }));
            } else {
                r.bench.sim->setFaults(gncsim::Faults());
                r.bench.sim->setFcMode(0x30);
                QVERIFY(kvtest::waitFor([&] { return !r.esc->controllerWaiting(); }));
                r.bench.sim->setFcMode(0x10);
                QVERIFY(kvtest::waitFor([&] { return !r.layout->releaseOwed(); }));
                QCoreApplication::processEvents();
                boxesGone = std::none_of(boxes.begin(), boxes.end(), [](auto& b) { return b && b->isVisible(); });
            }
            if (box.isVisible()) ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        const auto restore = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        gncsim::Faults f;
        f.dropReplyIds = { 0xFC };
        r.bench.sim->setFaults(f);
        r.bench.sim->setFcMode(0x30);
        QVERIFY(kvtest::waitFor([&] { return boxes.size() == 2 && !r.layout->releaseOwed(); }));
        QVERIFY(kvtest::waitFor([&] { return r.layout->kit()->state() == PARA_TRANS_IDLE; }));
        QCoreApplication::processEvents();
        QVERIFY2(notice->text().endsWith(confirmed), qPrintable(notice->text()));
        QCOMPARE(noticeAtBox, (QStringList { owed, owed }));
        QVERIFY(boxesGone);
        QCOMPARE(r.stopPulses().mid(1), (QList<quint16> { 920, 920, 920 }));
        QVERIFY2(!log.text().contains(QLatin1String("MsgESCStop")), qPrintable(log.text()));
        QVERIFY2(log.text().contains(QLatin1String("ESC calibration: The flight controller left standby")),
            qPrintable(log.text()));
    }

    // The link drops with the power-on step's acknowledgement still on its way, and the
    // controller refuses the stop pulse: the power-on acknowledgement, arriving first, does not
    // pass for the release's. The release is told refused and owed, its box shown, the
    // controller still holds the power-on pulse, and standby coming back sends it again.
    void earlierAckIsNotTheRelease()
    {
        EscRig r(0x10);
        QVERIFY(r.ready());
        QVERIFY(r.download());
        r.showWizard();
        QVERIFY(r.maxThrottleConfirmed());
        BoxCatcher boxes;
        gncsim::Faults f;
        f.replyDelayMs = 800;
        r.bench.sim->setFaults(f);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnPowerOn_clicked);
        QVERIFY(kvtest::waitFor([&] { return r.stopPulses().last() == 1100; }));
        QVERIFY(r.layout->escCommandPending());
        f.refuseNextUploads[kAllocId] = 1;
        r.bench.sim->setFaults(f);
        const quint64 refusedBefore = r.bench.sim->counters().uploadsRefused;
        QSignalSpy released(r.layout, &ZuEngineLayoutSettingForm::sigEscReleased);
        r.assign->onLinkLost();
        QVERIFY(r.layout->releasePending());
        QVERIFY(kvtest::waitSignal(released));
        QCOMPARE(released.first().first().toBool(), false);
        QVERIFY(r.layout->releaseOwed());
        QCOMPARE(r.bench.sim->counters().uploadsRefused, refusedBefore + 1);
        QCOMPARE(r.stopPulses().last(), quint16(1100));
        QVERIFY(boxes.texts.contains(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed")));
        // Standby left and back: the owed stop pulse goes out and is confirmed.
        r.bench.sim->setFaults(gncsim::Faults());
        r.bench.sim->setFcMode(0x30);
        QVERIFY(kvtest::waitFor([&] { return !r.esc->controllerWaiting(); }));
        r.bench.sim->setFcMode(0x10);
        QVERIFY(kvtest::waitFor([&] { return !r.layout->releaseOwed(); }));
        QCOMPARE(released.size(), 2);
        QCOMPARE(released.last().first().toBool(), true);
        QCOMPARE(r.stopPulses().last(), quint16(920));
    }

    // The maximum-throttle acknowledgement comes late (the ESC group's 2 s time-outs run on a
    // clock of the test's) while the controller loses the stop pulses sent meanwhile; the
    // release in flight when it lands is then accepted, lost or refused. Whenever the wizard
    // says the stop pulse is confirmed the controller holds it; until it does, the stop pulse is
    // owed and goes out again at the standby reports that follow.
    void lateAckConfirmsNoStopPulse_data()
    {
        QTest::addColumn<int>("lateMs");
        QTest::addColumn<int>("release"); // 0 accepted, 1 lost, 2 refused
        const char* const outcomes[] = { "accepted", "lost", "refused" };
        for (int late : { 500, 2000, 4000, 10000 })
            for (int release : { 0, 1, 2 })
                QTest::addRow("%d ms late, release %s", late, outcomes[release]) << late << release;
    }
    void lateAckConfirmsNoStopPulse()
    {
        QFETCH(int, lateMs);
        QFETCH(int, release);
        constexpr int kTimeoutMs = ZuEngineLayoutSettingForm::EscAckTimeoutMs;
        EscRig r(0x10);
        ManualTimer* timer = r.wizardOnManualTimer();
        QVERIFY(timer);
        const LogTail log;
        // Stop pulses sent before the acknowledgement lands are lost, one for each time-out.
        const int lostBefore = lateMs < kTimeoutMs ? 0 : lateMs / kTimeoutMs;
        gncsim::Faults f;
        f.holdNextUploadAcks[kAllocId] = 1;
        r.bench.sim->setFaults(f);
        struct Word {
            bool confirmed;
            quint16 held;
        };
        QList<Word> words;
        connect(r.layout, &ZuEngineLayoutSettingForm::sigEscReleased, this, [&](bool ok) {
            words << Word { ok, stopPulseOf(r.bench.sim->block(kAllocKey)) };
        });
        auto uploads = [&] { return int(r.bench.sim->counters().requests[0xFC]); };
        r.doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        QVERIFY(kvtest::waitFor([&] { return r.bench.sim->heldReplyCount() == 1; }));
        QCOMPARE(r.stopPulses(), QList<quint16> { 1940 });
        f.holdNextUploadAcks.clear();
        f.dropNextUploads[kAllocId] = lostBefore + (release == 1 ? 1 : 0);
        f.refuseNextUploads[kAllocId] = release == 2 ? 1 : 0;
        r.bench.sim->setFaults(f);
        // Standby left and back: the first stop pulse goes out, superseding the step.
        r.bench.sim->setFcMode(0x30);
        QVERIFY(kvtest::waitFor([&] { return uploads() == 2; }));
        r.bench.sim->setFcMode(0x10);
        QVERIFY(kvtest::waitFor([&] { return r.esc->controllerWaiting(); }));
        // Each time-out before the acknowledgement: the stop pulse unanswered, owed, and sent
        // again at the next standby report.
        for (int at = kTimeoutMs; at <= lateMs; at += kTimeoutMs) {
            QVERIFY(timer->active);
            r.layout->kit()->onTimeout();
            const int sent = uploads();
            QVERIFY(kvtest::waitFor([&] { return uploads() == sent + 1; }));
        }
        const int decided = words.size();
        r.bench.sim->sendHeldReplies();
        if (lateMs < kTimeoutMs && release == 1) {
            // It answers the step the stop pulse superseded; the lost stop pulse times out.
            QVERIFY(kvtest::waitFor([&] { return log.text().contains(QLatin1String("passed by")); }));
            QVERIFY(timer->active);
            r.layout->kit()->onTimeout();
        }
        QVERIFY(kvtest::waitFor([&] { return words.size() > decided; }));
        QCOMPARE(words.last().confirmed, release == 0);
        QCOMPARE(words.last().held, quint16(release == 0 ? 920 : 1940));
        QLabel* notice = r.esc->stopNotice();
        const QString confirmed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseConfirmed");
        const QString owed = QCoreApplication::translate("ZuESCAdjustmentForm", "MsgESCStopPulseRefused");
        QVERIFY(kvtest::waitFor([&] { return notice->text().endsWith(release == 0 ? confirmed : owed); }));
        QCOMPARE(r.layout->releaseOwed(), release != 0);
        // The controller takes it again: a standby report sends the owed stop pulse.
        r.bench.sim->setFaults(gncsim::Faults());
        QVERIFY(kvtest::waitFor([&] { return !r.layout->releaseOwed() && !r.layout->releasePending(); }));
        QCOMPARE(stopPulseOf(r.bench.sim->block(kAllocKey)), quint16(920));
        QVERIFY(kvtest::waitFor([&] { return notice->text().endsWith(confirmed); }));
        for (const Word& w : words)
            QVERIFY(!w.confirmed || w.held == 920);
    }

    // Two uploads of the record from the page's own button (before 2.12 it sends the record
    // alone, the second while the first is unanswered) are stored but acknowledged only after
    // the page has given them up, and the controller loses the calibration step sent next: the
    // late acknowledgements do not move the wizard on while the controller holds what the
    // uploads wrote.
    void lateAckMovesNoStep_data()
    {
        QTest::addColumn<bool>("powerOn");
        QTest::newRow("maximum throttle") << false;
        QTest::newRow("power-on") << true;
    }
    void lateAckMovesNoStep()
    {
        QFETCH(bool, powerOn);
        constexpr int kButtonsGroup = 0; // the page's download and upload buttons
        EscRig r(0x10, 11);
        QVERIFY(r.ready());
        QVERIFY(r.download());
        r.showWizard();
        if (powerOn) {
            QVERIFY(r.maxThrottleConfirmed());
        } else {
            r.doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
            r.doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        }
        ZuParaPageKit* kit = r.layout->kit();
        kit->setTimer(std::make_unique<ManualTimer>());
        auto* live = new ManualTimer;
        kit->setLiveTimer(kButtonsGroup, std::unique_ptr<ZuTransferTimer>(live));
        gncsim::Faults f;
        f.holdNextUploadAcks[kAllocId] = 1;
        r.bench.sim->setFaults(f);
        auto uploads = [&] { return int(r.bench.sim->counters().requests[0xFC]); };
        const int before = uploads();
        r.layout->on_btn_ModelSelectUpload_clicked();
        QVERIFY(kvtest::waitFor([&] { return uploads() == before + 1; }));
        r.layout->on_btn_ModelSelectUpload_clicked();
        QVERIFY(kvtest::waitFor([&] { return r.bench.sim->heldReplyCount() == 2; }));
        QVERIFY(live->active);
        kit->onLiveTimeout(kButtonsGroup);
        QCOMPARE(kit->state(kButtonsGroup), PARA_TRANS_IDLE);
        QCOMPARE(stopPulseOf(r.bench.sim->block(kAllocKey)), quint16(920));
        f.holdNextUploadAcks.clear();
        f.dropNextUploads[kAllocId] = 1;
        r.bench.sim->setFaults(f);
        QList<bool> results;
        connect(r.layout, &ZuEngineLayoutSettingForm::sigSendEscResult, this,
            [&](bool ok, ESCAdjustType) { results << ok; });
        const quint64 dropped = r.bench.sim->counters().uploadsDropped;
        r.doubleClick(
            powerOn ? &ZuESCAdjustmentForm::on_btnPowerOn_clicked : &ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        QVERIFY(kvtest::waitFor([&] { return r.bench.sim->counters().uploadsDropped == dropped + 1; }));
        r.bench.sim->sendHeldReplies();
        QVERIFY(kvtest::waitFor([&] { return !results.isEmpty(); }));
        QCOMPARE(results, QList<bool> { false });
        QCOMPARE(stopPulseOf(r.bench.sim->block(kAllocKey)), quint16(920));
        const auto next = powerOn ? ZuESCAdjustmentForm::StepEnd : ZuESCAdjustmentForm::StepPowerOn;
        QVERIFY(!r.esc->stepButton(next)->isEnabled());
    }

    // A step that fails with the controller in standby (its acknowledgement held past the
    // time-out, or a refusal): the stop pulse reaches the controller while the first box of the
    // failure is still up, and the step can be done again.
    void stepFailureReleasesBeforeBox_data()
    {
        QTest::addColumn<int>("step"); // ESCAdjustType
        QTest::addColumn<bool>("refused");
        QTest::newRow("maximum throttle, time-out") << int(ESC_ADJUST_MAX_THROTTLE) << false;
        QTest::newRow("power-on, time-out") << int(ESC_ADJUST_POWER_ON) << false;
        QTest::newRow("maximum throttle, refused") << int(ESC_ADJUST_MAX_THROTTLE) << true;
        QTest::newRow("power-on, refused") << int(ESC_ADJUST_POWER_ON) << true;
        QTest::newRow("end, refused") << int(ESC_ADJUST_END) << true;
    }
    void stepFailureReleasesBeforeBox()
    {
        QFETCH(int, step);
        QFETCH(bool, refused);
        EscRig r(0x10);
        ManualTimer* timer = r.wizardOnManualTimer();
        QVERIFY(timer);
        const StepSlot steps[] = { &ZuESCAdjustmentForm::on_btnMaxOil_clicked,
            &ZuESCAdjustmentForm::on_btnPowerOn_clicked, &ZuESCAdjustmentForm::on_btnEndAdjust_clicked };
        const ZuESCAdjustmentForm::Step buttons[]
            = { ZuESCAdjustmentForm::StepMaxOil, ZuESCAdjustmentForm::StepPowerOn, ZuESCAdjustmentForm::StepEnd };
        r.doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        for (int before = 0; before < step; ++before) {
            r.doubleClick(steps[before]);
            QVERIFY(kvtest::waitFor([&] { return r.esc->stepButton(buttons[before + 1])->isEnabled(); }));
        }
        const quint16 pulses[] = { 1940, 1100, 920 };
        // What the controller holds while the step travels: the step's pulse, or the one before.
        const quint16 holding = refused ? (step == 0 ? 920 : pulses[step - 1]) : pulses[step];
        gncsim::Faults f;
        if (refused)
            f.refuseNextUploads[kAllocId] = 1;
        else
            f.holdNextUploadAcks[kAllocId] = 1;
        r.bench.sim->setFaults(f);
        auto held = [&] { return stopPulseOf(r.bench.sim->block(kAllocKey)); };
        QStringList texts;
        QList<quint16> heldWhileUp;
        bool releasedFirst = false;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            if (texts.size() == 1) releasedFirst = r.layout->releasePending();
            // However long the box stays up, the stop pulse gets through meanwhile.
            if (texts.size() == 1) kvtest::waitFor([&] { return held() == 920; });
            heldWhileUp << held();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
        const auto restore = qScopeGuard(
            [] { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); });
        const quint64 refusedBefore = r.bench.sim->counters().uploadsRefused;
        r.doubleClick(steps[step]);
        if (refused) {
            QVERIFY(kvtest::waitFor([&] { return r.bench.sim->counters().uploadsRefused == refusedBefore + 1; }));
        } else {
            QVERIFY(kvtest::waitFor([&] { return r.bench.sim->heldReplyCount() == 1; }));
            QCOMPARE(held(), holding);
            QVERIFY(timer->active);
            r.layout->kit()->onTimeout();
        }
        QVERIFY(kvtest::waitFor([&] { return !texts.isEmpty(); }));
        const char* const failed[]
            = { "MsgESCUpDataMAXOILFailed", "MsgESCUpDataPOWERONFailed", "MsgESCUpDataADJIUSTENDLFailed" };
        const QString wizardBox = QCoreApplication::translate("ZuESCAdjustmentForm", failed[step]);
        QVERIFY2(texts.contains(wizardBox), qPrintable(texts.join('|')));
        if (refused)
            QCOMPARE(texts.first(),
                QCoreApplication::translate("ZuEngineLayoutSettingForm", "MSgUploadingMRCtllAllocationParaFailed"));
        else
            QCOMPARE(texts.first(), wizardBox);
        QVERIFY(releasedFirst);
        QCOMPARE(heldWhileUp.first(), quint16(920));
        r.bench.sim->setFaults(gncsim::Faults());
        r.bench.sim->sendHeldReplies();
        QVERIFY(kvtest::waitFor([&] { return !r.layout->releasePending(); }));
        QVERIFY(!r.layout->releaseOwed());
        QVERIFY(r.esc->stepButton(buttons[step])->isEnabled());
    }

    // A refused stop pulse is owed: sent again no faster than the loop's request pacing, however
    // often standby is reported, and the refused repeats are one log line with their count.
    void owedReleasePacedAndLoggedOnce()
    {
        EscRig r(0x10);
        QVERIFY(r.ready());
        qint64 now = 5000000;
        r.layout->setClock([&] { return now; });
        QVERIFY(r.download());
        r.showWizard();
        QVERIFY(r.maxThrottleConfirmed());
        BoxCatcher boxes;
        const LogTail log;
        gncsim::Faults f;
        f.refuseUploadIds = { kAllocId };
        r.bench.sim->setFaults(f);
        auto uploads = [&] { return int(r.bench.sim->counters().requests[0xFC]); };
        auto reportsPass = [&](int n) {
            const quint64 at = r.bench.sim->counters().telemetrySent;
            return kvtest::waitFor([&] { return r.bench.sim->counters().telemetrySent >= at + quint64(n); });
        };
        const int before = uploads();
        QVERIFY(r.layout->releaseEsc());
        QVERIFY(kvtest::waitFor([&] { return r.layout->releaseOwed() && !r.layout->releasePending(); }));
        QCOMPARE(uploads(), before + 1);
        // Standby reports on a clock that stands still: nothing more goes out.
        QVERIFY(reportsPass(6));
        QCOMPARE(uploads(), before + 1);
        const int interval = r.bench.looper.sendInterval();
        for (int n = 1; n <= 3; ++n) {
            now += interval;
            QVERIFY(kvtest::waitFor([&] { return uploads() == before + 1 + n && !r.layout->releasePending(); }));
            QVERIFY(reportsPass(3));
            QCOMPARE(uploads(), before + 1 + n);
        }
        QVERIFY(r.layout->releaseOwed());
        r.bench.sim->setFaults(gncsim::Faults());
        now += interval;
        QVERIFY(kvtest::waitFor([&] { return !r.layout->releaseOwed(); }));
        QCOMPARE(stopPulseOf(r.bench.sim->block(kAllocKey)), quint16(920));
        const QString text = log.text();
        QCOMPARE(text.count(QLatin1String("Failed to upload MR ESC calibration value")), 1);
        QCOMPARE(text.count(QLatin1String("Release the ESC calibration pulse")), 1);
        QVERIFY2(text.contains(QLatin1String("ESC stop pulse sent again 3 times without confirmation, then confirmed")),
            qPrintable(text));
    }

    // Acknowledgements that never come: the step fails, the release is tried, and its box says
    // the outputs may still carry the pulse.
    void unansweredAcknowledgements()
    {
        EscRig r(0x10);
        QVERIFY(r.ready());
        QVERIFY(r.download());
        gncsim::Faults f;
        f.dropReplyIds = { 0xFC };
        r.bench.sim->setFaults(f);
        BoxCatcher boxes;
        r.doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        const QString releaseFailed = QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgESCReleaseFailed");
        QVERIFY(kvtest::waitFor([&] { return boxes.texts.contains(releaseFailed); }));
        QCOMPARE(r.stopPulses(), (QList<quint16> { 1940, 920 }));
        QVERIFY(!r.esc->stepButton(ZuESCAdjustmentForm::StepPowerOn)->isEnabled());
        r.bench.sim->setFaults(gncsim::Faults());
    }

    // A controller outside its wait mode, or one whose telemetry stopped, gets nothing: the
    // standby step stays open and says why.
    void notWaitingSendsNothing_data()
    {
        QTest::addColumn<int>("fcMode");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("why");
        QTest::newRow("active") << 0x30 << false << "MsgESCNotInStandby";
        QTest::newRow("standby, then telemetry stops") << 0x10 << true << "MsgESCStandbyStale";
    }
    void notWaitingSendsNothing()
    {
        QFETCH(int, fcMode);
        QFETCH(bool, silent);
        QFETCH(QString, why);
        EscRig r { quint8(fcMode) };
        QVERIFY(r.ready());
        QVERIFY(r.download());
        if (silent) {
            QVERIFY(kvtest::waitFor([&] { return r.esc->controllerWaiting(); }));
            QObject::disconnect(r.telemetry->feed(), nullptr, r.basic.get(), nullptr);
        }
        BoxCatcher boxes;
        r.doubleClick(&ZuESCAdjustmentForm::on_btnScull_clicked);
        r.doubleClick(&ZuESCAdjustmentForm::on_btnWaitFly_clicked);
        QVERIFY(!r.esc->standbyConfirmed());
        QVERIFY(r.esc->stepButton(ZuESCAdjustmentForm::StepWaitFly)->isEnabled());
        r.doubleClick(&ZuESCAdjustmentForm::on_btnMaxOil_clicked);
        QTest::qWait(300);
        QVERIFY(r.stopPulses().isEmpty());
        const QString whyText = QCoreApplication::translate("ZuESCAdjustmentForm", qPrintable(why));
        QCOMPARE(boxes.texts.mid(0, 2), (QStringList { whyText, whyText }));
    }
};

KV_TEST(tst_ESCSim)
#include "tst_escsim.moc"
