// The batch task, the link watch and the background sync on real pages against the simulated
// controller over UDP loopback.
#include "downuprig.h"

#include "kvtest.h"

using downup::BoxRecorder;
using downup::Rig;

class TestBatchSimulator : public QObject {
    Q_OBJECT

private:
    static quint64 uploads(const Rig& rig) { return rig.sim->counters().requests[0xFC]; }

    // Every structure of the sync table that the registry holds equals the simulator's block.
    static void compareSyncTable(Rig& rig)
    {
        int compared = 0;
        for (int id : rig.sync.syncIds()) {
            const QString key = rig.sync.keyOf(id);
            bool valid = false;
            const QByteArray mine = downup::registryBlock(key, &valid);
            if (mine.isEmpty()) continue; // a structure the registry does not hold for this type
            if (!valid) continue; // given up after its time-outs
            QCOMPARE(mine, rig.sim->block(key.toStdString()));
            ++compared;
        }
        QVERIFY(compared > rig.sync.syncTableSize() / 2);
    }

private slots:
    // Link up, version, automatic download-all on the bar, then the background sync.
    void automaticDownloadThenSync_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<int>("dropEveryNth");
        QTest::newRow("MR") << 1 << 0;
        QTest::newRow("FW") << 2 << 0;
        QTest::newRow("QP") << 3 << 0;
        QTest::newRow("MR, every fifth reply dropped") << 1 << 5;
    }
    void automaticDownloadThenSync()
    {
        const PROTOCOL_TYPE type = kvtest::vehicleColumn("vehicleType");
        gncsim::Faults faults;
        faults.dropEveryNth = downup::fetch<int>("dropEveryNth");
        BoxRecorder boxes;
        Rig rig(type, faults);
        QVERIFY(rig.started);
        QSignalSpy syncStarted(&rig.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
        QVERIFY(rig.connectAndDownload());
        QVERIFY(rig.task.flags().downloadAllDone);
        QVERIFY(rig.task.flags().autoDownloadDone);
        QCOMPARE(rig.versionHandOvers, 1);
        QVERIFY(rig.vibMatchesSimulator());
        QCOMPARE(rig.version->currentVersionText().isEmpty(), false);
        QVERIFY(syncStarted.count() > 0);
        compareSyncTable(rig);
        QCOMPARE(rig.task.barValue(), rig.task.barMaximum());
        QCOMPARE(rig.task.barMaximum(), rig.task.totalSteps() + rig.sync.syncTableSize());
        // FW and QP give up one structure that the registry cannot hold: still a success.
        QCOMPARE(rig.sync.passFailures(), 0);
        QCOMPARE(rig.task.barMessage(), QStringLiteral("MsgDownloadTaskSuccess"));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(uploads(rig), quint64(0));
        KV_TRY_VERIFY(!rig.task.barShown());
        // The outcome stays on the message line once the bar has gone.
        QTest::qWait(100);
        QVERIFY(rig.barMessage.isVisibleTo(&rig.barMessage));
        QCOMPARE(rig.barMessage.text(), QStringLiteral("MsgDownloadTaskSuccess"));
        QVERIFY(rig.downloadButton.isEnabled() && rig.uploadButton.isEnabled());
    }

    // A controller that never answers parameter requests: the automatic download-all ends after
    // the four runs of its first step with a failure naming the page, shows each repeat while it
    // runs, and is not started again while the link stays up.
    void silentControllerEndsWithinBudget_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<QString>("page"); // the first page of the batch order with steps
        QTest::newRow("MR") << 1 << "BtnMRPara";
        QTest::newRow("FW") << 2 << "BtnFWPara";
        QTest::newRow("QP") << 3 << "BtnFWPara";
    }
    void silentControllerEndsWithinBudget()
    {
        const QByteArray page = downup::fetch<QString>("page").toLatin1();
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        gncsim::Faults dropped;
        dropped.dropReplyIds = { 0xFD };
        Rig rig(kvtest::vehicleColumn("vehicleType"), dropped);
        QVERIFY(rig.started);
        QStringList shown;
        QTimer watchText;
        QObject::connect(&watchText, &QTimer::timeout, [&] {
            if (rig.task.isRunning() && (shown.isEmpty() || shown.last() != rig.task.barMessage()))
                shown << rig.task.barMessage();
        });
        watchText.start(5);
        QSignalSpy ended(&rig.task, &ZuDownUpAllTask::taskEnded);
        QElapsedTimer clock;
        rig.watch->start();
        KV_TRY_VERIFY(rig.task.isRunning());
        clock.start();
        const int steps = rig.task.totalSteps();
        const int runs = int(ZuDownUpAllTask::MaxRepeats) + 1;
        const int budgetMs = steps * 350 * runs; // the rig's step timer
        QVERIFY(rig.waitFor(ended));
        const qint64 took = clock.elapsed();
        qInfo("%d steps; the silent controller's batch ended after %lld ms (one step: %d x 350 ms; budget %d ms; "
              "with the program's 3500 ms step timer %d s per step, %d s for the whole batch)",
            steps, took, runs, budgetMs, runs * 35 / 10, steps * runs * 35 / 10);
        QVERIFY(took < budgetMs);
        QCOMPARE(int(rig.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeTimedOut));
        // The text counts the requests that went out for the step (every one the simulator saw),
        // not the runs of the step.
        KV_TRY_COMPARE(quint64(rig.task.stepRequests()), rig.sim->counters().requests[0xFD]);
        QVERIFY(rig.task.stepRequests() >= runs);
        // Named by its shown title, beginning with the page's.
        QVERIFY2(rig.task.stoppedAt().startsWith(english.text(page.constData())), qPrintable(rig.task.stoppedAt()));
        const QString stopped
            = english.text("MsgBatchStoppedAtPage").arg(rig.task.stoppedAt()).arg(rig.task.stepRequests());
        QVERIFY2(rig.task.barMessage().endsWith(stopped), qPrintable(rig.task.barMessage()));
        for (int n = 1; n < runs; ++n) {
            const QString line
                = english.text("MsgBatchStepRepeat").arg(n).arg(runs - 1).arg(english.text(page.constData()));
            QVERIFY2(!shown.filter(line).isEmpty(), qPrintable(shown.join(QStringLiteral(" | "))));
        }
        QVERIFY(boxes.texts.isEmpty());
        // No new attempt while the link is up: the failure stays on screen.
        const quint64 asked = rig.sim->counters().requests[0xFD];
        QTest::qWait(1000);
        QVERIFY(!rig.task.isRunning());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(rig.sim->counters().requests[0xFD], asked);
        QVERIFY(rig.watch->isLinkUp());
        QVERIFY(rig.barMessage.isVisibleTo(&rig.barMessage));
        QVERIFY(rig.barMessage.text().endsWith(stopped));
        QVERIFY(rig.downloadButton.isEnabled());
    }

    // Manual tasks after the automatic download: their outcome, the box and what the simulator stores.
    void manualTasks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("box");
        QTest::newRow("upload-all") << "upload" << int(ZuDownUpAllTask::OutcomeSucceeded) << "MsgUploadTaskSuccess";
        QTest::newRow("upload refused for one id")
            << "refused" << int(ZuDownUpAllTask::OutcomeFailed) << "MsgUploadTaskFailed";
        QTest::newRow("download-all") << "download" << int(ZuDownUpAllTask::OutcomeSucceeded)
                                      << "MsgDownloadTaskSuccess";
        QTest::newRow("controller falls silent mid-batch")
            << "silent" << int(ZuDownUpAllTask::OutcomeTimedOut) << "MsgSyncDownloadTaskTimOut";
    }
    void manualTasks()
    {
        QFETCH(QString, kind);
        BoxRecorder boxes;
        Rig rig(PROTOCOL_FCS_MR);
        QVERIFY(rig.started);
        QVERIFY(rig.connectAndDownload(false));
        QVERIFY(rig.waitSyncEnd());
        VIBAnalyzeForm* vib = rig.vib();
        const QByteArray before0 = rig.sim->block(downup::vibKey(0).toStdString());
        const QByteArray before1 = rig.sim->block(downup::vibKey(1).toStdString());
        const QByteArray edited = QByteArray::fromHex("0532");
        QVERIFY(edited != before0);
        QVERIFY(vib->kit()->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        const quint64 uploadsBefore = uploads(rig);
        QCOMPARE(uploadsBefore, quint64(0));

        if (kind == QLatin1String("refused")) {
            gncsim::Faults f;
            f.refuseUploadIds = { zucat::find("IMUFilterPara")->wireId };
            rig.sim->setFaults(f);
        }
        if (kind == QLatin1String("silent")) {
            // Silent from the second step on (the vibration page answers first).
            QObject::connect(vib, &VIBAnalyzeForm::readyReadGNCMsg, &rig.task, [&rig] {
                if (rig.task.currentStep() >= 1) rig.sim->fallSilent(3000);
            });
        }
        if (kind == QLatin1String("upload") || kind == QLatin1String("refused"))
            rig.task.pressUploadAll();
        else
            rig.task.pressDownloadAll();
        QVERIFY(rig.task.isRunning());
        QVERIFY(!rig.downloadButton.isEnabled() && !rig.uploadButton.isEnabled());
        QVERIFY(rig.waitTaskEnd());
        QCOMPARE(int(rig.task.lastOutcome()), downup::fetch<int>("outcome"));
        QVERIFY(boxes.saw(downup::fetch<QString>("box").toLatin1().constData()));
        KV_TRY_VERIFY(rig.downloadButton.isEnabled());

        const QByteArray after0 = rig.sim->block(downup::vibKey(0).toStdString());
        const QByteArray after1 = rig.sim->block(downup::vibKey(1).toStdString());
        QCOMPARE(after1, before1);
        if (kind == QLatin1String("upload")) {
            QCOMPARE(after0, edited);
            QCOMPARE(vib->kit()->pageCopy(0), edited);
            QVERIFY(rig.task.flags().downloadAllDone);
        } else if (kind == QLatin1String("refused")) {
            QCOMPARE(after0, before0);
            // The page resends a refusal itself; the step is not run again, and the structure
            // after it is never sent.
            QVERIFY(rig.sim->counters().uploadsRefused >= 1);
            QCOMPARE(quint64(rig.task.refusedSends()), rig.sim->counters().uploadsRefused);
            QCOMPARE(rig.task.retryCount(), 0);
        } else {
            QCOMPARE(uploads(rig), quint64(0));
            QCOMPARE(after0, before0);
            if (kind == QLatin1String("download")) QCOMPARE(vib->kit()->pageCopy(0), before0);
            if (kind == QLatin1String("silent")) QVERIFY(!rig.task.flags().downloadAllDone);
        }
    }

    void uploadBeforeDownload()
    {
        BoxRecorder boxes;
        Rig rig(PROTOCOL_FCS_MR);
        QVERIFY(rig.started);
        rig.task.pressUploadAll();
        QVERIFY(!rig.task.isRunning());
        QVERIFY(boxes.saw("MsgMustDownloadAllParaFirstly"));
        QTest::qWait(50);
        QCOMPARE(uploads(rig), quint64(0));
    }

    // The link drops and comes back: the version is asked again; the same vehicle type goes on,
    // another one is warned about and blocks the automatic download and upload-all.
    void linkLossAndReconnect_data()
    {
        QTest::addColumn<int>("newType");
        QTest::newRow("same vehicle type") << 1;
        QTest::newRow("another vehicle type") << 2;
    }
    void linkLossAndReconnect()
    {
        const int newType = downup::fetch<int>("newType");
        BoxRecorder boxes;
        Rig rig(PROTOCOL_FCS_MR);
        QVERIFY(rig.started);
        QVERIFY(rig.connectAndDownload(false));
        QVERIFY(rig.waitSyncEnd());
        const quint64 versionAsks = rig.sim->counters().requests[0xE2];
        // The controller goes away and another one (or the same) answers on the same port.
        const quint16 port = rig.sim->udpPort();
        rig.sim->stop();
        rig.sim.reset();
        KV_TRY_COMPARE(rig.watch->linkLosses(), 1);
        QVERIFY(!rig.version->versionSynced());
        gncsim::Config c = rig.simConfig;
        c.vehicleType = protocolTypeOf(newType).value();
        c.listenPort = port;
        rig.sim = std::make_unique<gncsim::Simulator>(c);
        QVERIFY(rig.sim->start());
        KV_TRY_VERIFY(rig.task.flags().verTypeKnown);
        QVERIFY(rig.sim->counters().requests[0xE2] > 0 || versionAsks > 0);
        QTest::qWait(300);
        QVERIFY(!rig.task.isRunning()); // the automatic download does not run again
        if (newType == 1) {
            QCOMPARE(rig.versionHandOvers, 2);
            QVERIFY(!rig.task.flags().vehicleMismatch);
            QVERIFY(rig.task.flags().downloadAllDone);
            QVERIFY(boxes.texts.isEmpty());
        } else {
            QCOMPARE(rig.versionHandOvers, 1);
            QVERIFY(rig.task.flags().vehicleMismatch);
            QVERIFY(!rig.task.flags().downloadAllDone);
            QVERIFY(boxes.saw("MsgGNCTypeChangedRestart"));
            rig.task.flags().autoTaskStarted = false;
            QTest::qWait(200);
            QVERIFY(!rig.task.isRunning());
            rig.task.pressUploadAll();
            QVERIFY(!rig.task.isRunning());
        }
        QCOMPARE(uploads(rig), quint64(0));
    }
};

KV_TEST(TestBatchSimulator)
#include "tst_batchsim.moc"
