// The session's link, made without a window: a link that cannot be opened when the session
// starts (a local UDP port another program holds, a serial adapter not yet plugged in) is told
// once and opened as soon as it can be, and the automatic download-all follows it. What the
// message line says while no packet has come, and around a link loss and its return.
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "zukvcommcfgdialog.h"
#include "zulinkwatch.h"

#include <QLabel>
#include <QProgressBar>
#include <QTranslator>

using downup::BoxRecorder;

namespace {

void addBusyRows()
{
    QTest::addColumn<bool>("serial");
    QTest::newRow("local UDP port held by another program") << false;
    QTest::newRow("serial adapter plugged in later") << true;
}

// Longer than any wait of a test: the simulator is silent until told otherwise.
constexpr int kSilentForGood = 600000;

// The bottom bar a frame gives the batch: its message line is what the user reads.
struct MessageLine {
    explicit MessageLine(ZuDownUpAllTask* task) { task->setBottomBar(&bar, &line); }
    QString shown() const { return line.isHidden() ? QString() : line.text(); }
    QProgressBar bar;
    QLabel line;
};

// A session with a quick link watch and the message line, on a simulator of the config (none:
// on a link nobody answers on).
struct LinkSession {
    LinkSession(const mwtest::WorkDir& dir, const gncsim::Config* config)
        : rig(config ? std::make_unique<mwtest::WindowSim>(dir, *config) : nullptr)
        , ready(english.loaded && (rig ? rig->started : idleLink(dir)))
        , line(s->batchTask())
    {
        s->linkWatch()->setTimings(50, kLinkTimeoutMs);
    }
    static constexpr int kLinkTimeoutMs = 400;
    static bool idleLink(const mwtest::WorkDir& dir)
    {
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        return dir.writeIdleLink();
    }
    ZuDownUpAllTask* task() const { return s->batchTask(); }
    ZuLinkWatch* watch() const { return s->linkWatch(); }

    downup::English english;
    BoxRecorder boxes;
    std::unique_ptr<mwtest::WindowSim> rig;
    bool ready;
    mwtest::BareSession s; // after the link it opens
    MessageLine line;
};

} // namespace

class TestSessionLink : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    void linkBusyAtStart_data()
    {
        QTest::addColumn<bool>("serial");
        QTest::addColumn<int>("simVehicle"); // the session's is 1
        QTest::newRow("local UDP port held by another program") << false << 1;
        QTest::newRow("serial adapter plugged in later") << true << 1;
        // The type was chosen by hand: the controller that answers at last is checked.
        QTest::newRow("UDP port freed, another vehicle type answers") << false << 2;
    }
    void linkBusyAtStart()
    {
        QFETCH(bool, serial);
        KV_FETCH_VEHICLE(simVehicle);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        mwtest::BusyLink link(m_dir, serial, simVehicle);
        QVERIFY(link.ready);
        gncsim::Simulator& sim = *link.sim;

        mwtest::BareSession s;
        ZuKvCommCfgDialog* dialog = s->linkDialog();
        dialog->setRetryInterval(20);
        ZuLinkWatch* watch = s->linkWatch();
        watch->setTimings(50, 400);
        QSignalSpy sent(s->looper(), &MsgLooper::GNCDataTx);
        QSignalSpy started(s->batchTask(), &ZuDownUpAllTask::taskStarted);
        mwtest::BatchRuns runs(s->batchTask());

        // Held: told once that the program connects when it can, and it keeps trying; nothing
        // goes out meanwhile.
        KV_TRY_VERIFY(dialog->retryCount() >= 5);
        QCOMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(dialog->isRetrying());
        QVERIFY(!dialog->isConnected());
        QVERIFY(!watch->isLinkUp());
        QCOMPARE(sent.count(), 0);
        QCOMPARE(sim.counters().packagesReceived, quint64(0));
        QCOMPARE(started.count(), 0);

        // Freed: the link opens, the version is asked and the automatic download-all runs.
        QVERIFY(link.free());
        KV_TRY_VERIFY(dialog->isConnected());
        QVERIFY(!dialog->isRetrying());
        KV_TRY_VERIFY(sim.counters().requests[0xE2] > 0);
        if (simVehicle != PROTOCOL_FCS_MR) {
            const QString changed = english.text("MsgGNCTypeChangedRestart");
            KV_TRY_VERIFY(boxes.texts.size() == 2);
            QVERIFY2(boxes.texts.last().startsWith(changed), qPrintable(boxes.texts.last()));
            QVERIFY(s->batchTask()->flags().vehicleMismatch);
            QCOMPARE(started.count(), 0);
            return;
        }
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QCOMPARE(boxes.texts, QStringList { link.told() });
    }

    // Download all pressed while the link cannot open fails; the start the box promised still
    // comes: once the link opens, the automatic download-all runs.
    void downloadPressedWhileBusy_data() { addBusyRows(); }
    void downloadPressedWhileBusy()
    {
        QFETCH(bool, serial);
        BoxRecorder boxes;
        mwtest::BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        mwtest::BareSession s;
        ZuKvCommCfgDialog* dialog = s->linkDialog();
        dialog->setRetryInterval(20);
        s->linkWatch()->setTimings(50, 400);
        ZuDownUpAllTask* task = s->batchTask();
        ZuDownUpAllTask::Timings quick;
        quick.stepTimeoutMs = 50;
        quick.autoEndDelayMs = 10;
        task->setTimings(quick);
        KV_TRY_VERIFY(dialog->isRetrying());

        mwtest::BatchRuns pressed(task);
        QVERIFY(s.pressed(pressed, true));
        QVERIFY(task->lastOutcome() != ZuDownUpAllTask::OutcomeSucceeded);
        KV_TRY_VERIFY(s.takesPresses(true));
        QCOMPARE(boxes.texts.size(), 2); // the link's and the run's
        task->setTimings({});

        mwtest::BatchRuns automatic(task);
        QVERIFY(link.free());
        KV_TRY_VERIFY(dialog->isConnected());
        QVERIFY(automatic.automatic());
        QVERIFY(automatic.succeeded());
        QVERIFY(task->flags().downloadAllDone);
    }

    // The controller goes silent during the automatic download-all and stays so until the run
    // has timed out: the line says the loss while the run goes on, and the run is made again
    // once the link is back.
    void timedOutRunRunsAgainWhenLinkReturns()
    {
        const gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        LinkSession l(m_dir, &config);
        QVERIFY(l.ready);
        ZuDownUpAllTask* task = l.task();
        ZuDownUpAllTask::Timings quick;
        quick.stepTimeoutMs = 1000;
        quick.autoEndDelayMs = 10;
        task->setTimings(quick);

        mwtest::BatchRuns first(task);
        KV_TRY_VERIFY(task->isRunning() && task->currentStep() >= 2);
        l.rig->sim.fallSilent(kSilentForGood);
        KV_TRY_VERIFY(l.watch()->linkLosses() == 1);
        QVERIFY(task->isRunning());
        QCOMPARE(l.line.shown(), l.english.text("MsgLinkLost"));
        QVERIFY(first.waitEnded());
        QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeTimedOut));
        KV_TRY_VERIFY(l.s.takesPresses(true)); // the automatic attempt is over
        QVERIFY(!l.watch()->isLinkUp());

        mwtest::BatchRuns again(task);
        l.rig->sim.fallSilent(0);
        QVERIFY(again.automatic());
        QVERIFY(again.succeeded());
        QVERIFY(task->flags().downloadAllDone);
        QCOMPARE(l.watch()->linkLosses(), 1);
        QVERIFY(l.boxes.texts.isEmpty());
    }

    // A loss after the automatic download-all and its sync pass: once the link is back, the line
    // says the values were read before the loss, in the language of the moment.
    void successReadBeforeLossOnceBack()
    {
        const gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        LinkSession l(m_dir, &config);
        QVERIFY(l.ready);
        ZuDownUpAllTask* task = l.task();
        mwtest::BatchRuns runs(task);
        QVERIFY(runs.automaticAndSynced());
        QCOMPARE(l.line.shown(), l.english.text("MsgDownloadTaskSuccess"));

        l.rig->sim.fallSilent(kSilentForGood);
        KV_TRY_VERIFY(task->linkLost());
        QCOMPARE(l.line.shown(), l.english.text("MsgLinkLost"));
        l.rig->sim.fallSilent(0);
        KV_TRY_VERIFY(!task->linkLost());
        const QString before = l.english.text("MsgReadBeforeLinkLoss");
        QCOMPARE(l.line.shown(), before);

        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
        QCoreApplication::installTranslator(&chinese);
        task->retranslate();
        const QString shown = l.line.shown();
        QCoreApplication::removeTranslator(&chinese);
        QVERIFY2(
            shown != before && !shown.isEmpty() && shown != QLatin1String("MsgReadBeforeLinkLoss"), qPrintable(shown));
        QVERIFY(l.boxes.texts.isEmpty());
    }

    // No telemetry comes once the loop runs: from a controller that answers requests but streams
    // none, or from nobody at all. The line says what the automatic download-all waits for, also
    // while the controller answers a download-all, until the first telemetry package. A pressed
    // download-all's end (the text of its box) takes the line from the wait, also once the buttons
    // take presses again.
    void waitForTelemetryIsSaid_data()
    {
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("press");
        QTest::newRow("controller without telemetry, download all") << true << true;
        QTest::newRow("nobody on the link") << false << false;
        QTest::newRow("nobody on the link, download all times out") << false << true;
    }
    void waitForTelemetryIsSaid()
    {
        QFETCH(bool, controller);
        QFETCH(bool, press);
        gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        config.telemetryPeriodMs = 0;
        LinkSession l(m_dir, controller ? &config : nullptr);
        QVERIFY(l.ready);
        // The link stays up for the checks after the last reply.
        l.watch()->setTimings(50, 5000);
        if (!controller) {
            ZuDownUpAllTask::Timings quick;
            quick.stepTimeoutMs = 50;
            quick.autoEndDelayMs = 10;
            l.task()->setTimings(quick);
        }
        const QString waiting = l.english.text("MsgWaitingForController");
        KV_TRY_COMPARE(l.line.shown(), waiting);
        QVERIFY(!l.task()->isRunning());
        QVERIFY(!l.watch()->isLinkUp());

        if (press) {
            QSignalSpy up(l.watch(), &ZuLinkWatch::linkStateChanged);
            mwtest::BatchRuns pressed(l.task());
            QVERIFY(l.s.pressed(pressed, true));
            if (controller) {
                QVERIFY(l.rig->sim.counters().packagesSent > 0);
                KV_TRY_VERIFY(l.watch()->isLinkUp());
                KV_TRY_COMPARE(up.count(), 1); // the state changes at the watch's next tick
            } else {
                QCOMPARE(int(l.task()->lastOutcome()), int(ZuDownUpAllTask::OutcomeTimedOut));
            }
            QCOMPARE(l.boxes.texts.size(), 1);
            const QString end = l.boxes.texts.takeFirst();
            QCOMPARE(l.line.shown(), end);
            KV_TRY_VERIFY(l.s.takesPresses(true));
            QCOMPARE(l.line.shown(), end);
        }
        l.watch()->onGNCDataRx(true);
        KV_TRY_VERIFY(l.line.shown() != waiting);
        QVERIFY(l.boxes.texts.isEmpty());
    }

    // A controller that answers requests and streams nothing is silent between runs: the user
    // presses Download all while the link is down and the firmware version not known (no reply
    // has come yet, or the link was lost since). The run reads every structure on the version it
    // reads first and says so; the next run, with the link coming back on its first reply, does
    // the same.
    void pressedDownloadWithoutTelemetry()
    {
        gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        config.telemetryPeriodMs = 0;
        // The session's watch reads these until it has gone.
        qint64 clock = 0;
        bool tickOnReply = false;
        LinkSession l(m_dir, &config);
        QVERIFY(l.ready);
        ZuDownUpAllTask* task = l.task();
        ZuLinkWatch* watch = l.watch();
        const QString waiting = l.english.text("MsgWaitingForController");
        KV_TRY_COMPARE(l.line.shown(), waiting);
        // From here the watch ticks when the test says, on the test's clock.
        watch->stop();
        clock = QDateTime::currentMSecsSinceEpoch();
        watch->setClock([&clock] { return clock; });
        QObject::connect(l.s->looper(), &MsgLooper::GNCDataRx, watch, [&] {
            if (std::exchange(tickOnReply, false)) watch->onDLStateChekcTimeOut();
        });

        int steps = 0;
        for (const bool linkBack : { false, true }) {
            QVERIFY(!watch->isLinkUp());
            QVERIFY(!task->flags().verTypeKnown);
            tickOnReply = linkBack;
            QSignalSpy up(watch, &ZuLinkWatch::linkStateChanged);
            l.boxes.texts.clear();
            mwtest::BatchRuns pressed(task);
            QVERIFY(l.s.pressed(pressed, true));
            QVERIFY(pressed.succeeded());
            QCOMPARE(l.boxes.texts, QStringList { l.english.text("MsgDownloadTaskSuccess") });
            QVERIFY(task->flags().downloadAllDone);
            QCOMPARE(up.count(), linkBack ? 1 : 0);
            // Counted on the version both times: the same structures.
            if (steps > 0) QCOMPARE(task->totalSteps(), steps);
            steps = task->totalSteps();
            // The line says the run's end, not the wait that goes on.
            watch->onDLStateChekcTimeOut();
            QCOMPARE(l.line.shown(), l.english.text("MsgDownloadTaskSuccess"));
            // Silence for the link time-out: the link is lost and the version type forgotten.
            clock += LinkSession::kLinkTimeoutMs + 1;
            watch->onDLStateChekcTimeOut();
        }
        QCOMPARE(watch->linkLosses(), 2);
    }

    // A notice of the window takes the line from the wait: the wait is said where nothing else is.
    void waitGivesWayToNotice()
    {
        LinkSession l(m_dir, nullptr);
        QVERIFY(l.ready);
        KV_TRY_COMPARE(l.line.shown(), l.english.text("MsgWaitingForController"));
        l.task()->showNotice("MsgSaveOnControllerNoReply");
        QCOMPARE(l.line.shown(), l.english.text("MsgSaveOnControllerNoReply"));
    }

    // The box that says the link is tried again goes once the link opened, also when the user
    // left it up.
    void retryBoxGoesWhenLinkOpens_data() { addBusyRows(); }
    void retryBoxGoesWhenLinkOpens()
    {
        QFETCH(bool, serial);
        BoxRecorder boxes;
        mwtest::BusyLink link(m_dir, serial);
        QVERIFY(link.ready);
        bool asked = false;
        bool opened = false;
        bool stayed = false;
        boxes.onBox = [&](ZuCustomMessageBox& box) {
            if (asked) return;
            asked = true;
            auto* dialog = mwtest::topLevel<ZuKvCommCfgDialog>();
            if (!dialog) return;
            // The user leaves the box up; meanwhile the port frees.
            dialog->setRetryInterval(20);
            if (!link.free()) return;
            opened = kvtest::waitProgress([&] { return dialog->isConnected(); }, [&] { return dialog->retryCount(); },
                kvtest::kStallMs, "the link to open");
            stayed = box.isVisible();
        };
        mwtest::BareSession s;
        KV_TRY_VERIFY(asked);
        QVERIFY(opened);
        QVERIFY(!stayed);
        QCOMPARE(boxes.texts, QStringList { link.told() });
        QVERIFY(s->linkDialog()->isConnected());
    }
};

KV_TEST(TestSessionLink)
#include "tst_session_link.moc"
