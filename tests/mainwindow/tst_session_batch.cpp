// Download-all, upload-all and the background sync of a session made without a window, with the
// program's own periods against the simulated controller: the automatic download-all after the
// link comes up, the presses of the batch, its checks before sending, a refused write, the
// export, import and upload-all the pages ask for, and values typed and not uploaded yet that a
// download-all replaces only at the user's Yes.
#include "../common/pagesimsupport.h"
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "mrangvelocityform.h"
#include "telemetrydata.h"
#include "userinput.h"
#include "zuctrllayoutmatrixform.h"
#include "zuparafileexchange.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTableWidget>

#include <array>

using downup::BoxRecorder;

namespace {

// What an upload-all wrote, as the simulator saw it: the requests the session sends while it
// idles are taken first and left out, and every other request of the run is one write.
struct RunWrites {
    explicit RunWrites(gncsim::Simulator& s)
        : sim(s)
    {
        const auto idleStart = sim.counters().requests;
        QTest::qWait(600);
        requests = sim.counters().requests;
        for (int id = 0; id < 256; ++id)
            if (requests[size_t(id)] > idleStart[size_t(id)]) periodic << id;
        stored = storedUploads();
    }
    QMap<int, int> storedUploads() const
    {
        QMap<int, int> n;
        for (int id = 0; id < 0x1000; ++id)
            if (const int k = sim.uploadHistory(id).size()) n.insert(id, k);
        return n;
    }
    // Write requests of the run, and the distinct structures the controller took: each 0xFC
    // structure id stored once, and each write of a command of its own.
    quint64 writes(QStringList* ids = nullptr) const
    {
        const auto now = sim.counters().requests;
        quint64 n = 0;
        for (int id = 0; id < 256; ++id) {
            if (periodic.contains(id) || now[size_t(id)] == requests[size_t(id)]) continue;
            n += now[size_t(id)] - requests[size_t(id)];
            if (ids) *ids << QStringLiteral("0x%1 x%2").arg(id, 2, 16).arg(now[size_t(id)] - requests[size_t(id)]);
        }
        return n;
    }
    int distinctWritten() const
    {
        const QMap<int, int> now = storedUploads();
        int n = 0;
        for (auto it = now.begin(); it != now.end(); ++it)
            n += it.value() > stored.value(it.key());
        const auto after = sim.counters().requests;
        for (int id = 0; id < 256; ++id)
            if (id != 0xFC && !periodic.contains(id)) n += int(after[size_t(id)] - requests[size_t(id)]);
        return n;
    }
    gncsim::Simulator& sim;
    std::array<quint64, 256> requests;
    QSet<int> periodic;
    QMap<int, int> stored;
};

} // namespace

class TestSessionBatch : public mwtest::WindowTestCase {
    Q_OBJECT

private:
    struct Run {
        explicit Run(PROTOCOL_TYPE vehicleType, const mwtest::WorkDir& dir)
            : rig(dir, standby(mwtest::windowSimConfig(vehicleType)))
            , sim(&rig.sim)
            , started(rig.started)
        {
            if (started) session = std::make_unique<mwtest::BareSession>();
        }
        // The motor layout page uploads only while a multirotor reports its wait mode.
        static gncsim::Config standby(gncsim::Config c)
        {
            if (c.vehicleType == PROTOCOL_FCS_MR) c.fcMode = 0x10;
            return c;
        }
        quint64 requests(std::initializer_list<int> ids) const
        {
            quint64 n = 0;
            const gncsim::Counters c = sim->counters();
            for (int id : ids)
                n += c.requests[size_t(id)];
            return n;
        }
        mwtest::WindowSim rig;
        gncsim::Simulator* const sim;
        const bool started;
        std::unique_ptr<mwtest::BareSession> session;
    };

private slots:
    // With the program's own periods; the durations are printed for the performance note.
    void automaticDownloadAndSync_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void automaticDownloadAndSync()
    {
        const PROTOCOL_TYPE type = kvtest::vehicleColumn("vehicleType");
        BoxRecorder boxes;
        Run run(type, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        ZuDownUpAllTask* task = s->batchTask();
        QSignalSpy ended(task, &ZuDownUpAllTask::taskEnded);
        QSignalSpy syncStep(s->syncThread(), &ZuBkgSyncParamThread::sigSyncParamSucc);
        mwtest::BatchRuns runs(task);
        KV_TRY_VERIFY(task->isRunning());
        QElapsedTimer clock;
        clock.start();
        const quint64 before = run.requests({ 0xFD, 0xE2, 0xE3 });
        QVERIFY(!s.takesPresses(true) && !s.takesPresses(false));
        QVERIFY(runs.waitFor(ended));
        const qint64 batchMs = clock.elapsed();
        const quint64 batchRequests = run.requests({ 0xFD, 0xE2, 0xE3 }) - before;
        QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        clock.restart();
        QVERIFY(runs.waitFor(runs.synced));
        const qint64 syncMs = clock.elapsed();
        qInfo("vehicle %d: download-all %llu requests in %lld ms (floor %llu ms); sync %d entries in %lld ms "
              "(floor %d ms)",
            protocolTypeCode(type), batchRequests, batchMs, batchRequests * 100, s->syncThread()->syncTableSize(),
            syncMs, (s->syncThread()->syncTableSize() + 1) * 100);
        QVERIFY(syncStep.count() > 0);
        QVERIFY(task->flags().downloadAllDone);
        KV_TRY_VERIFY(s.takesPresses(true) && s.takesPresses(false));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(run.requests({ 0xFC }), quint64(0));
    }

    // A download-all from the simulator's blocks meets no value outside a page's range and leaves
    // no combo without one of its items; from its odd values it meets some.
    void downloadedValuesFitThePages_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("odd");
        const char* names[] = { "", "MR", "FW", "QP" };
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            QTest::newRow(names[protocolTypeCode(type)]) << protocolTypeCode(type) << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 odd").arg(names[protocolTypeCode(type)])))
                << protocolTypeCode(type) << true;
        }
    }
    void downloadedValuesFitThePages()
    {
        const PROTOCOL_TYPE type = kvtest::vehicleColumn("vehicleType");
        const bool odd = downup::fetch<bool>("odd");
        BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(type);
        c.oddValues = odd;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        // The pages take their ranges from the program's kvconfig.xml (for this test only).
        const paratest::ScopedKvConfig kvconfig(m_dir.path());
        QVERIFY(!kvconfig.path.isEmpty());
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        mwtest::BareSession s;
        // The session shows the run's over-range list once at its end, after the sync pass that
        // follows the automatic download-all (and empties it).
        QSignalSpy shown(s->paraFile(), &ZuParaFileExchange::overRangeShown);
        mwtest::BatchRuns runs(s->batchTask());
        QVERIFY(runs.automaticAndSynced());
        QVERIFY(shown.count() <= 1);
        const QStringList over = shown.isEmpty() ? QStringList() : shown.first().first().toStringList();
        QStringList emptyCombos;
        for (int p = 0; p < ZuPageIds::PageCount; ++p) {
            ZUPrivateWidget* page = s->page(p);
            if (!page) continue;
            for (QComboBox* box : page->findChildren<QComboBox*>()) {
                if (box->count() == 0 || !box->isVisibleTo(page)) continue;
                // A value no item stands for shows as a disabled item of its own.
                const auto* model = qobject_cast<QStandardItemModel*>(box->model());
                const QStandardItem* item = model ? model->item(box->currentIndex()) : nullptr;
                if (box->currentIndex() < 0 || (item && !item->isEnabled()))
                    emptyCombos << QStringLiteral("%1/%2").arg(page->objectName(), box->objectName());
            }
        }
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        if (odd) {
            QVERIFY(!over.isEmpty());
            QVERIFY(!emptyCombos.isEmpty());
            return;
        }
        QVERIFY2(over.isEmpty() && emptyCombos.isEmpty(), qPrintable((over + emptyCombos).join(QLatin1Char('\n'))));
    }

    // Download-all asks for every structure once; the sync pass after the automatic one asks for
    // none that a page received in that run.
    void downloadAllAsksOncePerStructure_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::newRow("MR") << 1;
        QTest::newRow("FW") << 2;
        QTest::newRow("QP") << 3;
    }
    void downloadAllAsksOncePerStructure()
    {
        const PROTOCOL_TYPE type = kvtest::vehicleColumn("vehicleType");
        BoxRecorder boxes;
        Run run(type, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        mwtest::BatchRuns runs(s->batchTask());
        QVERIFY(runs.automaticAndSynced());
        QStringList twice;
        const QMap<int, quint64> automatic = run.sim->counters().downloads;
        for (int id : s->syncThread()->syncIds()) {
            if (automatic.value(id) > 1) twice << QStringLiteral("0x%1").arg(id, 3, 16, QLatin1Char('0'));
        }
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("sync pass: ") + twice.join(QLatin1Char(' '))));

        QVERIFY(s.pressed(runs, true));
        QVERIFY(runs.succeeded());
        const QMap<int, quint64> after = run.sim->counters().downloads;
        int asked = 0;
        for (auto it = after.begin(); it != after.end(); ++it) {
            const quint64 n = it.value() - automatic.value(it.key());
            asked += n > 0;
            if (n > 1) twice << QStringLiteral("0x%1 x%2").arg(it.key(), 3, 16, QLatin1Char('0')).arg(n);
        }
        QVERIFY(asked > 10);
        QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("download-all: ") + twice.join(QLatin1Char(' '))));
    }

    // Upload-all checks what its steps need before it sends anything. An MR controller that
    // is not in standby gets no write at all and the box names the group and the reason; one
    // that leaves standby during the run stops it at that group, and the box counts the
    // structures written before, as the simulator received them.
    void uploadAllNeedsStandby_data()
    {
        QTest::addColumn<bool>("leavesDuringRun");
        QTest::newRow("active from the start") << false;
        QTest::newRow("leaves standby during the run") << true;
    }
    void uploadAllNeedsStandby()
    {
        QFETCH(bool, leavesDuringRun);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        gncsim::Config c = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
        c.fcMode = leavesDuringRun ? 0x10 : 3;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        mwtest::BareSession s;
        ZuDownUpAllTask* task = s->batchTask();
        mwtest::BatchRuns runs(task);
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QCOMPARE(rig.sim.counters().requests[0xFC], quint64(0));
        KV_TRY_VERIFY_PROGRESS(s.takesPresses(false), [&] { return runs.progress(); });
        const RunWrites run(rig.sim);
        QTimer leave;
        QObject::connect(&leave, &QTimer::timeout, [&] {
            if (rig.sim.counters().requests[0xFC] >= 1) rig.sim.setFcMode(3);
        });
        if (leavesDuringRun) leave.start(1);
        boxes.texts.clear();
        QVERIFY(s.pressed(runs, false));
        leave.stop();
        QTest::qWait(200);
        QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeFailed));
        QStringList ids;
        const quint64 writes = run.writes(&ids);
        qInfo("requests of the run: %s", qPrintable(ids.join(QLatin1Char(' '))));
        QCOMPARE(boxes.texts.size(), 1);
        const QString box = boxes.texts.first();
        if (!leavesDuringRun) {
            QCOMPARE(writes, quint64(0));
        } else {
            QVERIFY(writes >= 1);
            // A structure two steps write counts once.
            const int written = run.distinctWritten();
            QVERIFY(written >= 1 && quint64(written) <= writes);
            QVERIFY2(box.contains(QString::number(written)), qPrintable(box));
            QCOMPARE(task->writtenCount(), written);
        }
        const QString why = QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgMustOnWaitMode");
        const QString stoppedAt = task->stoppedAt();
        // Named by the shown titles: page, tabs, group.
        QVERIFY2(
            stoppedAt.startsWith(english.text("BtnBasicPara") + QStringLiteral(" \u25B8 ")), qPrintable(stoppedAt));
        QVERIFY2(stoppedAt.endsWith(QCoreApplication::translate("ZuEngineLayoutSettingForm", "MsgMRControlAllocation")),
            qPrintable(stoppedAt));
        const QString line = leavesDuringRun
            ? zuWindowText("MsgBatchRefusedAfterWrites", task->writtenCount(), { stoppedAt, why })
            : english.text("MsgBatchRefusedBeforeSending").arg(stoppedAt, why);
        QVERIFY2(
            box.contains(line.toHtmlEscaped()) || box.contains(line), qPrintable(box + QStringLiteral("\n") + line));
        // The log names the group by the same title.
        QVERIFY(mwtest::openOperationLog().contains(mwtest::loggedTitle(stoppedAt)));
    }

    // The mixing rows whose coefficients add up to more than 100: upload-all asks once, before
    // it sends anything, naming the channels; No sends nothing and says so.
    void uploadAllAsksTheCoefficientQuestionOnce_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<bool>("yes");
        QTest::newRow("FW, yes") << 2 << true;
        QTest::newRow("FW, no") << 2 << false;
        QTest::newRow("QP, no") << 3 << false;
    }
    void uploadAllAsksTheCoefficientQuestionOnce()
    {
        const PROTOCOL_TYPE type = kvtest::vehicleColumn("vehicleType");
        const bool yes = downup::fetch<bool>("yes");
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        Run run(type, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        mwtest::BatchRuns runs(s->batchTask());
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        // Two rows over the sum, one in each table.
        auto* matrix = s.find<ZuCtrlLayoutMatrixForm>();
        QVERIFY(matrix);
        auto* pwm = matrix->findChild<QTableWidget*>(QStringLiteral("tableWidget_PWM"));
        auto* sbus = matrix->findChild<QTableWidget*>(QStringLiteral("tableWidget_SBUS"));
        QVERIFY(pwm && sbus);
        QVERIFY(matrix->setCellValue(pwm, 3, 0, 90));
        QVERIFY(matrix->setCellValue(pwm, 3, 1, 90));
        QVERIFY(matrix->setCellValue(sbus, 1, 2, 120));
        QVERIFY(matrix->setCellValue(sbus, 1, 3, -20));
        const quint64 before = run.requests({ 0xFC });
        boxes.onBox = [type](ZuCustomMessageBox& box) {
            box.grab().save(mwtest::screenshotPath(QStringLiteral("upload-all-question-%1-%2.png")
                                                       .arg(QLatin1String(mwtest::vehicleTag(type)))
                                                       .arg(box.iconLabel() ? downup::boxKind(box) : QString())));
        };
        boxes.texts.clear();
        QVERIFY(s.pressed(runs, false));
        const QString question
            = QCoreApplication::translate("ZuCtrlLayoutMatrixForm", "MsgSumParaOver100EachChannelContinue");
        const QStringList asked = boxes.texts.filter(question.section(QStringLiteral("%1"), 0, 0));
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QLatin1String("PWM4")) && asked.first().contains(QLatin1String("SBUS2")),
            qPrintable(asked.first()));
        if (yes) {
            QVERIFY(runs.succeeded());
            QVERIFY(run.requests({ 0xFC }) > before);
            return;
        }
        // The user's own No: cancelled, as information; nothing was sent.
        QCOMPARE(int(s->batchTask()->lastOutcome()), int(ZuDownUpAllTask::OutcomeDeclined));
        QCOMPARE(run.requests({ 0xFC }), before);
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(),
            english.text("MsgUploadTaskCancelled") + QLatin1Char('\n') + english.text("MsgBatchDeclinedBeforeSending"));
        QCOMPARE(boxes.kinds.last(), QStringLiteral("information"));
        QCOMPARE(boxes.titles.last(), english.text("MsgInfo"));
        // The log line names what asked.
        const QString asker = s->batchTask()->stoppedAt();
        QVERIFY2(asker.startsWith(english.text("BtnBasicPara") + QStringLiteral(" \u25B8 ")), qPrintable(asker));
        QVERIFY(mwtest::openOperationLog().contains("Upload-all sent nothing: " + mwtest::loggedTitle(asker) + " ("));
    }

    // A value typed and not uploaded yet: the user's download-all first asks, naming the page and
    // the structure; a No reads nothing and an automatic run reads nothing over it (logged as
    // kept, the run still succeeds), so upload-all sends the typed value; a Yes reads the
    // controller's value over it.
    void downloadAllOverTypedValues_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("pressed, no") << QStringLiteral("no");
        QTest::newRow("pressed, yes") << QStringLiteral("yes");
        QTest::newRow("automatic") << QStringLiteral("automatic");
    }
    void downloadAllOverTypedValues()
    {
        const QString how = downup::fetch<QString>("run");
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes(how == QLatin1String("yes") ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        Run run(PROTOCOL_FCS_MR, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        ZuDownUpAllTask* task = s->batchTask();
        mwtest::BatchRuns runs(task);
        QVERIFY(runs.waitFor(runs.synced));
        auto* mr = qobject_cast<MRParaCfgPageForm*>(s->page(ZuPageIds::PageMR));
        QVERIFY(mr && mr->vibPage());
        ZuParaPageKit* kit = mr->vibPage()->kit();
        // The first box of the page that takes a step, one step away from the controller's value.
        QAbstractSpinBox* box = nullptr;
        QString was;
        for (QAbstractSpinBox* b : mr->vibPage()->findChildren<QAbstractSpinBox*>()) {
            if (!b->isEnabled() || b->isReadOnly()) continue;
            was = b->text();
            kvtest::stepBox(b, true);
            if (b->text() == was) kvtest::stepBox(b, false);
            if (b->text() == was) continue;
            box = b;
            break;
        }
        QVERIFY(box);
        const QString typed = box->text();
        const int st = kit->holdsUnsent(0) ? 0 : 1;
        QVERIFY(kit->holdsUnsent(st));
        const std::string key = downup::vibKey(st).toStdString();
        const QByteArray controller = run.sim->block(key);
        const auto shown = [box] { return box->text(); };

        KV_TRY_VERIFY_PROGRESS(s.takesPresses(true), [&] { return runs.progress(); });
        const quint64 reads = run.requests({ 0xFD });
        boxes.texts.clear();
        if (how == QLatin1String("automatic")) {
            runs.ended.clear();
            task->startAutoDownload();
            QVERIFY(runs.waitEnded());
            QVERIFY(runs.succeeded());
        } else {
            QVERIFY(s.pressed(runs, true));
        }
        const QString question = QCoreApplication::translate("ZuParaPageKit", "MsgDownloadReplacesUnsent");
        const QStringList asked = boxes.texts.filter(question.section(QStringLiteral("%1"), 0, 0));
        const QByteArray log = mwtest::openOperationLog();
        if (how == QLatin1String("automatic")) {
            QCOMPARE(asked, QStringList());
            QVERIFY(log.contains(downup::vibKey(st).toUtf8() + " holds values not uploaded yet: kept"));
            QCOMPARE(shown(), typed);
            // Its end says so, naming what it kept: not that it downloaded everything.
            QCOMPARE(task->unsentAtEnd().size(), 1);
            const QString kept = task->unsentAtEnd().first();
            QVERIFY2(kept.startsWith(english.text("BtnMRPara") + QStringLiteral(" \u25B8 ")), qPrintable(kept));
            QCOMPARE(boxes.texts.last(),
                QStringLiteral("All parameters were downloaded except 1 structure that holds values imported or typed "
                               "and not uploaded yet: it was kept, not read from the controller: ")
                    + kept);
        } else {
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked.first().contains(english.text("BtnMRPara") + QStringLiteral(" \u25B8 ")),
                qPrintable(asked.first()));
        }
        if (how == QLatin1String("no")) {
            QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeDeclined));
            QCOMPARE(run.requests({ 0xFD }), reads);
            QCOMPARE(boxes.texts.last(),
                english.text("MsgDownloadTaskDeclined") + QLatin1Char('\n')
                    + english.text("MsgBatchDeclinedBeforeSending"));
            QCOMPARE(boxes.kinds.last(), QStringLiteral("information"));
            QVERIFY(log.contains("Download-all declined by the user"));
            QVERIFY(task->flags().downloadAllDone);
            QCOMPARE(shown(), typed);
        }
        if (how == QLatin1String("yes")) {
            QVERIFY(runs.succeeded());
            QVERIFY(run.requests({ 0xFD }) > reads);
            QCOMPARE(kit->pageCopy(st), controller);
            QCOMPARE(shown(), was);
            QVERIFY(!kit->holdsUnsent(st));
            QCOMPARE(boxes.texts.last(), english.text("MsgDownloadTaskSuccess"));
        }

        boxes.texts.clear();
        QVERIFY(s.pressed(runs, false));
        QVERIFY2(runs.succeeded(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        // It sent the typed value: it names nothing as left unsent.
        QCOMPARE(boxes.texts.last(), english.text("MsgUploadTaskSuccess"));
        const QByteArray sent = run.sim->block(key);
        if (how == QLatin1String("yes"))
            QCOMPARE(sent, controller);
        else
            QVERIFY(sent != controller);
        QCOMPARE(sent, kit->pageCopy(st));
        QCOMPARE(shown(), how == QLatin1String("yes") ? was : typed);
    }

    // A write the controller refuses stops upload-all at its step. The page's resend rule alone
    // decides how often the refused write goes out (the step is not run again); the box names
    // the step, tells that number and counts the distinct structures the controller took.
    void uploadAllStopsAtARefusedWrite()
    {
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Run run(PROTOCOL_FCS_FW, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        ZuDownUpAllTask* task = s->batchTask();
        mwtest::BatchRuns runs(task);
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        KV_TRY_VERIFY(s.takesPresses(false));
        const RunWrites writes(*run.sim);
        gncsim::Faults faults;
        faults.refuseUploadIds = { zucat::find("FWAirspeedCtrlPara")->wireId };
        run.sim->setFaults(faults);
        const gncsim::Counters before = run.sim->counters();
        boxes.onBox = [](ZuCustomMessageBox& box) {
            box.grab().save(mwtest::screenshotPath(QStringLiteral("upload-all-refused-write.png")));
        };
        boxes.texts.clear();
        QVERIFY(s.pressed(runs, false));
        QCOMPARE(int(task->lastOutcome()), int(ZuDownUpAllTask::OutcomeFailed));
        const gncsim::Counters after = run.sim->counters();
        const int refused = int(after.uploadsRefused - before.uploadsRefused);
        // One send and the page's three resends, each answered with a refusal.
        QCOMPARE(refused, 4);
        QCOMPARE(task->refusedSends(), refused);
        QCOMPARE(task->retryCount(), 0);
        const int stored = writes.distinctWritten();
        QVERIFY(stored > 0);
        QCOMPARE(task->writtenCount(), stored);
        const QString stoppedAt = task->stoppedAt();
        QVERIFY2(
            stoppedAt.startsWith(english.text("BtnBasicPara") + QStringLiteral(" \u25B8 ")), qPrintable(stoppedAt));
        const QString line = zuWindowText(
            "MsgBatchWriteRefused", refused, { stoppedAt, zuWindowText("MsgBatchWrittenBefore", stored, {}) });
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().contains(line), qPrintable(boxes.texts.first() + QStringLiteral("\n") + line));
        QCOMPARE(boxes.kinds, QStringList { QStringLiteral("error") });
        QCOMPARE(boxes.titles, QStringList { english.text("MsgError") });
        // The log names the step and the sends too.
        const QByteArray log = mwtest::openOperationLog();
        QVERIFY(log.contains("Stopped at " + mwtest::loggedTitle(stoppedAt)
            + ": the controller refused a write of its step, sent " + zuLogCount(refused, "time", "times")));
    }

    // The version page's export and import go to the session's parameter file; upload-all then
    // writes what the pages hold.
    void exportImportUploadThroughThePages()
    {
        BoxRecorder boxes;
        Run run(PROTOCOL_FCS_MR, m_dir);
        QVERIFY(run.started);
        mwtest::BareSession& s = *run.session;
        mwtest::BatchRuns runs(s->batchTask());
        QVERIFY(runs.waitFor(runs.synced));
        auto* mr = qobject_cast<MRParaCfgPageForm*>(s->page(ZuPageIds::PageMR));
        QVERIFY(mr && mr->vibPage());
        ZuParaPageKit* kit = mr->vibPage()->kit();
        QCOMPARE(kit->pageCopy(0), run.sim->block(downup::vibKey(0).toStdString()));
        // The brake group is no batch step: read it too, so that every page copy is filled.
        ZuParaPageKit* angleVelocity = mr->angleVelocityPage()->kit();
        QSignalSpy brake(angleVelocity, &ZuParaPageKit::transferEnded);
        angleVelocity->startDownload(MRAngleVelocityForm::Brake);
        QVERIFY(kvtest::waitSignal(
            brake, [&] { return run.requests({ 0xFD }); }, kvtest::kStallMs, 0));

        const QString file = m_dir.filePath(QStringLiteral("session.json"));
        ZuFileNameSeam::setHook([file](bool, const QString&, const QString&, const QString&) { return file; });
        auto* info = qobject_cast<GNCVerInfoPageForm*>(s->page(ZuPageIds::PageInfo));
        QVERIFY(info);
        const ZuParaFileExchange::Snapshot exported = s->paraFile()->takeSnapshot();
        emit info->exportAllPara2File();
        QVERIFY(boxes.saw("MsgExportParameterDone"));
        const QByteArray edited = QByteArray::fromHex("0621");
        QVERIFY(kit->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        emit info->improtAllParaFromFile(true);
        ZuFileNameSeam::setHook({});
        QVERIFY(boxes.saw("MsgImportParameterDone"));
        const ZuParaFileExchange::Snapshot back = s->paraFile()->takeSnapshot();
        // The vibration page (its copy hook comes last) is back as exported. The payload page
        // takes no step on this controller model; the import fills it from the file.
        QCOMPARE(back.copies.size(), exported.copies.size());
        QCOMPARE(back.copies.last(), exported.copies.last());
        QCOMPARE(run.requests({ 0xFC }), quint64(0));

        // Upload-all writes what the pages hold.
        QVERIFY(kit->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        QSignalSpy ended(s->batchTask(), &ZuDownUpAllTask::taskEnded);
        // The batch takes presses a moment after the automatic run's end.
        KV_TRY_VERIFY_PROGRESS(s.takesPresses(false), [&] { return runs.progress(); });
        s->batchTask()->pressUploadAll();
        QVERIFY2(s->batchTask()->isRunning(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
        QVERIFY(!s.takesPresses(true));
        QVERIFY(runs.waitFor(ended));
        QVERIFY(boxes.saw("MsgUploadTaskSuccess"));
        QCOMPARE(run.sim->block(downup::vibKey(0).toStdString()), edited);
        QCOMPARE(run.sim->block(downup::vibKey(1).toStdString()), kit->pageCopy(1));
        QVERIFY(s.takesPresses(true));
    }
};

KV_TEST(TestSessionBatch)
#include "tst_session_batch.moc"
