// The batch task over stand-in pages: step order, repeats, tokens, ends and the buttons.
#include "downuprig.h"

#include "kvtest.h"
#include "logtail.h"
#include "looprig.h"

#include "mainwindowtest.h"
#include "zuprogressdialog.h"

#include <QFile>
#include <QPushButton>
#include <QTranslator>

#include <algorithm>
#include <optional>

using downup::BoxRecorder;
using downup::FakeItem;

class TestBatchTask : public QObject {
    Q_OBJECT

private:
    struct Bench {
        Bench()
        {
            task.setTimings({ 60, 10, 10 });
            task.setButtons(&download, &upload);
            task.setBottomBar(&bar, &message);
        }
        void add(ZuPageIds::Page page, DownUpTaskItem* item)
        {
            item->setTaskHandler(downup::joinBatch(task, page, item));
        }
        DownUpTaskProxy* proxy(ZuPageIds::Page page) const { return downup::batchProxy(task, page); }
        bool wait()
        {
            QSignalSpy ended(&task, &ZuDownUpAllTask::taskEnded);
            return !task.isRunning()
                || kvtest::waitProgress([&ended] { return ended.count() > 0; },
                    [this] { return mwtest::taskProgress(task); }, kvtest::kStallMs, "taskEnded");
        }
        ZuDownUpAllTask task;
        QPushButton download;
        QPushButton upload;
        QProgressBar bar;
        QLabel message;
    };
    // The program's texts in a language while it lives.
    struct Language {
        explicit Language(const QString& code)
            : loaded(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(code)))
        {
            QCoreApplication::installTranslator(&translator);
        }
        ~Language() { QCoreApplication::removeTranslator(&translator); }
        QTranslator translator;
        const bool loaded;
    };

private slots:
    void stepsAndRepeats_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("scriptA"); // first page (basic slot), 2 steps each way
        QTest::addColumn<QString>("scriptB"); // version slot, 1 step (download only)
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("runsA");
        QTest::addColumn<int>("runsB");
        QTest::addColumn<bool>("downloadAllDone");

        const QStringList twoDown { "d0", "d1" };
        QTest::newRow("download, every reply") << true << "S"
                                               << "S" << int(ZuDownUpAllTask::OutcomeSucceeded) << twoDown << 1 << true;
        QTest::newRow("upload skips the version page")
            << false << "S"
            << "S" << int(ZuDownUpAllTask::OutcomeSucceeded) << QStringList { "u0", "u1" } << 0 << true;
        QTest::newRow("three failures then success go on") << true << "FFFS"
                                                           << "S" << int(ZuDownUpAllTask::OutcomeSucceeded)
                                                           << QStringList { "d0", "d0", "d0", "d0", "d1" } << 1 << true;
        QTest::newRow("next step starts with no repeats used")
            << true << "FFFSFFFS"
            << "S" << int(ZuDownUpAllTask::OutcomeSucceeded)
            << QStringList { "d0", "d0", "d0", "d0", "d1", "d1", "d1", "d1" } << 1 << true;
        QTest::newRow("two time-outs then two failures end it")
            << true << "NNFF"
            << "S" << int(ZuDownUpAllTask::OutcomeFailed) << QStringList { "d0", "d0", "d0", "d0" } << 0 << false;
        QTest::newRow("four time-outs") << true << "N"
                                        << "S" << int(ZuDownUpAllTask::OutcomeTimedOut)
                                        << QStringList { "d0", "d0", "d0", "d0" } << 0 << false;
        QTest::newRow("four failures of the last page")
            << true << "S"
            << "F" << int(ZuDownUpAllTask::OutcomeFailed) << twoDown << 4 << false;
        QTest::newRow("reports from inside the step call")
            << true << "fs"
            << "s" << int(ZuDownUpAllTask::OutcomeSucceeded) << QStringList { "d0", "d0", "d1" } << 1 << true;
        QTest::newRow("four failures from inside the step call")
            << true << "f"
            << "S" << int(ZuDownUpAllTask::OutcomeFailed) << QStringList { "d0", "d0", "d0", "d0" } << 0 << false;
        QTest::newRow("late reply of a timed-out run is not taken")
            << true << "LNS"
            << "S" << int(ZuDownUpAllTask::OutcomeSucceeded) << QStringList { "d0", "d0", "d0", "d1" } << 1 << true;
    }
    void stepsAndRepeats()
    {
        QFETCH(bool, download);
        QFETCH(QString, scriptA);
        QFETCH(QString, scriptB);
        BoxRecorder boxes;
        Bench b;
        FakeItem a(2, 2, scriptA);
        a.late = 90; // after the 60 ms step timer, during the next run
        FakeItem v(1, 1, scriptB);
        b.add(ZuPageIds::PageBasic, &a);
        b.add(ZuPageIds::PageInfo, &v);
        b.task.flags().downloadAllDone = !download;
        if (download)
            b.task.pressDownloadAll();
        else
            b.task.pressUploadAll();
        QVERIFY(b.task.isRunning());
        QVERIFY(!b.download.isEnabled() && !b.upload.isEnabled());
        QVERIFY(b.wait());
        QTest::qWait(30);
        QCOMPARE(int(b.task.lastOutcome()), downup::fetch<int>("outcome"));
        QCOMPARE(a.runs, downup::fetch<QStringList>("runsA"));
        QCOMPARE(v.runs.size(), downup::fetch<int>("runsB"));
        QCOMPARE(b.task.flags().downloadAllDone, downup::fetch<bool>("downloadAllDone"));
        QCOMPARE(a.taskMode(), DOWNUP_TASK_MANUAL);
        QVERIFY(b.download.isEnabled() && b.upload.isEnabled());
        QVERIFY(!b.task.progressDialog());
        QCOMPARE(boxes.texts.size(), 1);
    }

    // A download-all that starts while the firmware version type is not known reads the version
    // first, on the version page's first step, and counts the steps once the version is there
    // (here the basic page has one step more on it). One that knows the version does not.
    void versionReadFirst_data()
    {
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("versionScript");
        QTest::addColumn<bool>("typeChanged");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QStringList>("runsBasic");
        QTest::addColumn<QStringList>("runsVersion");

        const QStringList all { "d0", "d1", "d2" };
        QTest::newRow("read first, steps counted on it")
            << false << "S" << false << int(ZuDownUpAllTask::OutcomeSucceeded) << all << QStringList { "d0", "d0" };
        QTest::newRow("failed reply read again") << false << "FS" << false << int(ZuDownUpAllTask::OutcomeSucceeded)
                                                 << all << QStringList { "d0", "d0", "d0" };
        QTest::newRow("no reply: stops at the version")
            << false << "N" << false << int(ZuDownUpAllTask::OutcomeTimedOut) << QStringList {}
            << QStringList { "d0", "d0", "d0", "d0" };
        QTest::newRow("another vehicle type: nothing read")
            << false << "S" << true << int(ZuDownUpAllTask::OutcomeFailed) << QStringList {} << QStringList { "d0" };
        QTest::newRow("version known") << true << "S" << false << int(ZuDownUpAllTask::OutcomeSucceeded)
                                       << QStringList { "d0", "d1" } << QStringList { "d0" };
    }
    void versionReadFirst()
    {
        QFETCH(bool, known);
        QFETCH(QString, versionScript);
        QFETCH(bool, typeChanged);
        BoxRecorder boxes;
        Bench b;
        b.task.setVersionPlace(ZuPageRegistry::row(ZuPageIds::PageInfo).batchPlace());
        FakeItem a(2, 2);
        FakeItem v(1, 1, versionScript);
        b.add(ZuPageIds::PageBasic, &a);
        b.add(ZuPageIds::PageInfo, &v);
        b.task.flags().verTypeKnown = known;
        // What the link watch does when the version's reply hands it over.
        v.onRun = [&] {
            if (b.task.flags().verTypeKnown) return;
            b.task.flags().verTypeKnown = true;
            b.task.flags().vehicleMismatch = typeChanged;
            a.setStepCounts(3, 2);
        };
        b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), downup::fetch<int>("outcome"));
        QCOMPARE(a.runs, downup::fetch<QStringList>("runsBasic"));
        QCOMPARE(v.runs, downup::fetch<QStringList>("runsVersion"));
        QCOMPARE(b.task.flags().downloadAllDone, b.task.lastOutcome() == ZuDownUpAllTask::OutcomeSucceeded);
        if (b.task.lastOutcome() == ZuDownUpAllTask::OutcomeTimedOut)
            QCOMPARE(b.task.stoppedAt(), ZuPageRegistry::pageCaption(ZuPageIds::PageInfo));
        QCOMPARE(boxes.texts.size(), 1);
    }

    // Every step of a download-all that meets values outside their ranges adds to the list; the
    // list goes to the notice once, at the end of the run, whatever its outcome; an upload-all
    // hands nothing over.
    void overRangeListOnceAtTheEnd_data()
    {
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("notices");
        QTest::newRow("download-all") << true << "S" << 1;
        QTest::newRow("download-all that fails") << true << "SF" << 1;
        QTest::newRow("upload-all") << false << "S" << 0;
    }
    void overRangeListOnceAtTheEnd()
    {
        QFETCH(bool, download);
        QFETCH(QString, script);
        QFETCH(int, notices);
        BoxRecorder boxes;
        ZuKeldroInstance* app = ZuKeldroInstance::instance();
        app->addOverRangedParaInfo(QStringLiteral("stale-entry:of an earlier run"));
        QList<QStringList> shown;
        app->setOverRangeNotice([&shown](const QList<ZuOverRangeEntry>& e, const QStringList&) {
            QStringList texts;
            for (const ZuOverRangeEntry& entry : e)
                texts << entry.text.shown();
            shown << texts;
        });
        Bench b;
        FakeItem a(3, 3, script);
        a.onRun = [&a, &shown, app] {
            QVERIFY(shown.isEmpty());
            app->addOverRangedParaInfo(QStringLiteral("Page-Group:Field %1").arg(a.runs.size() % 2));
        };
        b.add(ZuPageIds::PageBasic, &a);
        b.task.flags().downloadAllDone = !download;
        if (download)
            b.task.pressDownloadAll();
        else
            b.task.pressUploadAll();
        QVERIFY(b.wait());
        app->setOverRangeNotice({});
        QCOMPARE(shown.size(), notices);
        if (notices > 0) {
            // Each entry once; what an earlier run left is not this run's.
            QCOMPARE(shown.first(),
                QStringList({ QStringLiteral("Page-Group:Field 1"), QStringLiteral("Page-Group:Field 0") }));
            QVERIFY(app->getOverRangedParaInfo()->isEmpty());
        }
        app->clearOverRangedParaInfo();
    }

    // A report from a page whose step is not running, or a second one of the same run, is dropped.
    void reportsOutsideTheRunningStep()
    {
        BoxRecorder boxes;
        Bench b;
        FakeItem a(1, 0, QStringLiteral("N"));
        FakeItem v(1, 0, QStringLiteral("S"));
        b.add(ZuPageIds::PageBasic, &a);
        b.add(ZuPageIds::PageInfo, &v);
        b.task.pressDownloadAll();
        // The version page reports while the basic page's step runs.
        b.proxy(ZuPageIds::PageInfo)->onTaskStepSucceeded(true);
        QCOMPARE(b.task.currentStep(), 0);
        // A report for the wrong direction is not taken, and it spends the run: the step runs again.
        b.proxy(ZuPageIds::PageBasic)->onTaskStepSucceeded(false);
        b.proxy(ZuPageIds::PageBasic)->onTaskStepSucceeded(true);
        QCOMPARE(b.task.currentStep(), 0);
        KV_TRY_COMPARE(a.runs.size(), 2);
        QCOMPARE(b.task.retryCount(), 1);
        b.proxy(ZuPageIds::PageBasic)->onTaskStepSucceeded(true);
        b.proxy(ZuPageIds::PageBasic)->onTaskStepSucceeded(true);
        QCOMPARE(b.task.currentStep(), 1);
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(v.runs.size(), 1);
        QVERIFY(b.proxy(ZuPageIds::PageInfo)->droppedReports() >= 1);
    }

    // A page's question keeps its step waiting: the step's time runs out while the user reads
    // it, yet each step asks once and every answer comes before the task's end message.
    void questionsComeBeforeTheEnd()
    {
        Bench b;
        FakeItem a(0, 2, QStringLiteral("Q"));
        b.add(ZuPageIds::PageBasic, &a);
        b.task.flags().downloadAllDone = true;
        QStringList events;
        bool slowUser = true;
        struct CloseAfter {
            ~CloseAfter() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::closeAnswer()); }
        } closeAfter;
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            events << box.textLabel()->text();
            if (slowUser) {
                slowUser = false;
                b.task.onStepTimeout();
            }
            QPushButton* yes = box.buttonBox()->button(QDialogButtonBox::Yes);
            if (yes) {
                yes->click();
                events << QStringLiteral("answered");
            } else if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) {
                ok->click();
            }
        });
        b.task.pressUploadAll();
        QVERIFY(b.wait());
        QTest::qWait(30);
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(a.runs, QStringList({ "u0", "u1" }));
        QCOMPARE(events, QStringList({ "Question 0", "answered", "Question 1", "answered", "MsgUploadTaskSuccess" }));
    }

    // A step its page refused sent nothing: it is not run again, and the end says why instead
    // of counting tries (the box is saved in both languages).
    void refusedStepIsNotRepeated_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("language");
        QTest::newRow("with a reason") << QStringLiteral("Switch the controller to its waiting mode first.")
                                       << QStringLiteral("en_US");
        QTest::newRow("without one") << QString() << QStringLiteral("en_US");
        QTest::newRow("without one in Chinese") << QString() << QStringLiteral("zh_CN");
    }
    void refusedStepIsNotRepeated()
    {
        QFETCH(QString, reason);
        QFETCH(QString, language);
        const Language program(language);
        QVERIFY(program.loaded);
        auto tr = [](const char* key) { return QCoreApplication::translate("ZUKVMainWindow", key); };
        QStringList texts;
        struct CloseAfter {
            ~CloseAfter() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::closeAnswer()); }
        } closeAfter;
        const QString shot = mwtest::screenshotPath(
            QStringLiteral("batch-refused-%1-%2.png")
                .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))
                .arg(language));
        ZuCustomMessageBox::setAutoAnswer([&texts, shot](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            box.grab().save(shot);
            if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) ok->click();
        });
        Bench b;
        FakeItem a(0, 2, QStringLiteral("SR"));
        a.refusal = ZuText::plain(reason);
        FakeItem m(0, 1);
        b.add(ZuPageIds::PageBasic, &a);
        b.add(ZuPageIds::PageMR, &m);
        b.task.flags().downloadAllDone = true;
        b.task.pressUploadAll();
        QVERIFY(b.wait());
        QTest::qWait(30);
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeFailed));
        QCOMPARE(a.runs, QStringList({ "u0", "u1" }));
        QVERIFY(m.runs.isEmpty());
        QVERIFY(tr("MsgBatchRefusedAtPage") != QLatin1String("MsgBatchRefusedAtPage"));
        const QString why = reason.isEmpty() ? tr("MsgBatchRefusedByPage") : reason;
        const QString stopped = tr("MsgBatchRefusedAtPage").arg(tr("BtnBasicPara"), why);
        QCOMPARE(texts, QStringList { tr("MsgUploadTaskFailed") + QLatin1Char('\n') + stopped });
        QVERIFY(QFile::exists(shot));
    }

    void pressWhileRunningIsIgnored()
    {
        BoxRecorder boxes;
        Bench b;
        FakeItem a(1, 1, QStringLiteral("N"));
        b.add(ZuPageIds::PageBasic, &a);
        b.task.pressDownloadAll();
        b.task.flags().downloadAllDone = true;
        b.task.pressUploadAll();
        b.task.pressDownloadAll();
        QCOMPARE(a.runs, QStringList { "d0" });
        QVERIFY(b.wait());
        QVERIFY(boxes.saw("MsgSyncDownloadTaskTimOut"));
    }

    void uploadNeedsDownloadFirst()
    {
        BoxRecorder boxes;
        Bench b;
        FakeItem a(1, 1);
        b.add(ZuPageIds::PageBasic, &a);
        b.task.pressUploadAll();
        QVERIFY(!b.task.isRunning());
        QVERIFY(a.runs.isEmpty());
        QVERIFY(boxes.saw("MsgMustDownloadAllParaFirstly"));
        // A failed download-all takes the permission away again.
        b.task.flags().downloadAllDone = true;
        a.setScript(QStringLiteral("F"));
        b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QVERIFY(!b.task.flags().downloadAllDone);
        boxes.texts.clear();
        b.task.pressUploadAll();
        QVERIFY(boxes.saw("MsgMustDownloadAllParaFirstly"));
        // After a controller of another vehicle type nothing is uploaded until restart.
        b.task.flags().downloadAllDone = true;
        b.task.flags().vehicleMismatch = true;
        boxes.texts.clear();
        b.task.pressUploadAll();
        QVERIFY(!b.task.isRunning());
        QVERIFY(boxes.saw("MsgGNCTypeChangedRestart"));
    }

    // Each task starts with no repeats used, also right after one that ended by four failures.
    void repeatsStartAtZeroEachTask()
    {
        BoxRecorder boxes;
        Bench b;
        FakeItem a(1, 0, QStringLiteral("FFFF"));
        b.add(ZuPageIds::PageBasic, &a);
        b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeFailed));
        a.setScript(QStringLiteral("FS"));
        a.runs.clear();
        b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(a.runs.size(), 2);
    }

    void noStepsEndByTimeOut()
    {
        BoxRecorder boxes;
        Bench b;
        b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeTimedOut));
    }

    // A repeated step says so with its page, on the bar (under the task's first line) or in the
    // dialog; the next step shows the task's own text again.
    void repeatsAreShown_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("bottom bar") << true;
        QTest::newRow("dialog") << false;
    }
    void repeatsAreShown()
    {
        QFETCH(bool, automatic);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Bench b;
        FakeItem a(2, 0, QStringLiteral("NNS"));
        b.add(ZuPageIds::PageMR, &a);
        auto shown = [&] {
            if (automatic) return b.task.barMessage();
            return b.task.progressDialog() ? b.task.progressDialog()->message() : QString();
        };
        auto repeat = [&](int n) {
            QString line = english.text("MsgBatchStepRepeat").arg(n).arg(3).arg(english.text("BtnMRPara"));
            return automatic ? line : line.toHtmlEscaped();
        };
        QStringList seen; // the text at the start of each run
        a.onRun = [&] { seen << shown(); };
        if (automatic)
            b.task.startAutoDownload();
        else
            b.task.pressDownloadAll();
        QVERIFY(b.wait());
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(seen.size(), 4);
        QVERIFY(!seen.at(0).isEmpty());
        // The bar keeps two lines: the task's first line and the repeat.
        const QString start = automatic ? seen.at(0).section(QLatin1Char('\n'), 0, 0) : seen.at(0);
        QVERIFY2(seen.at(1).endsWith(repeat(1)) && seen.at(1).startsWith(start), qPrintable(seen.at(1)));
        if (automatic) QCOMPARE(seen.at(1).count(QLatin1Char('\n')), 1);
        QVERIFY2(seen.at(2).endsWith(repeat(2)), qPrintable(seen.at(2)));
        QCOMPARE(seen.at(3), seen.at(0)); // step 1
    }

    // The outcome an automatic download-all keeps on the bar follows a language switch: after
    // it the bar reads as the same run reads in that language from the start. Also the
    // repeat of a step that is still running.
    void barTextFollowsLanguage_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("running");
        QTest::newRow("succeeded") << "S" << false;
        QTest::newRow("failed four times") << "F" << false;
        QTest::newRow("timed out") << "N" << false;
        QTest::newRow("repeat running") << "FN" << true;
    }
    void barTextFollowsLanguage()
    {
        QFETCH(QString, script);
        QFETCH(bool, running);
        std::optional<Language> language;
        BoxRecorder boxes;
        // Runs in the current language; returns the bar's text once the run has ended (or, for
        // a running one, once its second run has begun).
        auto runIn = [running](Bench& b, FakeItem& a) {
            b.add(ZuPageIds::PageMR, &a);
            if (running) b.task.setTimings({ 60000, 10, 10 }); // the repeat stays while compared
            b.task.startAutoDownload();
            if (running) return kvtest::waitFor([&] { return a.runs.size() == 2; });
            return b.wait() && kvtest::waitFor([&] { return !b.task.barShown(); });
        };
        language.emplace(QStringLiteral("en_US"));
        QVERIFY(language->loaded);
        Bench switched;
        FakeItem a(1, 0, script);
        QVERIFY(runIn(switched, a));
        const QString before = switched.message.text();
        QVERIFY(!switched.message.isHidden() && !before.isEmpty());
        language.reset();
        language.emplace(QStringLiteral("zh_CN"));
        QVERIFY(language->loaded);
        switched.task.retranslate();
        Bench chineseRun;
        FakeItem c(1, 0, script);
        QVERIFY(runIn(chineseRun, c));
        QCOMPARE(switched.message.text(), chineseRun.message.text());
        QCOMPARE(switched.task.barMessage(), switched.message.text());
        QVERIFY(switched.message.text() != before);
        QVERIFY(!switched.message.isHidden());
        // And back.
        language.reset();
        language.emplace(QStringLiteral("en_US"));
        switched.task.retranslate();
        QCOMPARE(switched.message.text(), before);
    }

    // A write the controller refuses ends the step: it is not run again (the page's resends
    // were its tries), and the end names the step, tells how often the write was refused and
    // counts each structure written in the run once, however often it went out. A No to the
    // question before sending cancels the run as information, says that nothing was sent and
    // keeps what asked. (The boxes are saved in both languages.)
    void endsOfAnUpload_data()
    {
        QTest::addColumn<bool>("declined");
        QTest::addColumn<QString>("language");
        for (const char* language : { "en_US", "zh_CN" }) {
            QTest::addRow("refused write %s", language) << false << QString::fromLatin1(language);
            QTest::addRow("declined %s", language) << true << QString::fromLatin1(language);
        }
    }
    void endsOfAnUpload()
    {
        QFETCH(bool, declined);
        QFETCH(QString, language);
        const Language program(language);
        QVERIFY(program.loaded);
        auto tr = [](const char* key) { return QCoreApplication::translate("ZUKVMainWindow", key); };
        BoxRecorder boxes(QDialogButtonBox::No);
        boxes.onBox = [declined, language](ZuCustomMessageBox& box) {
            if (box.buttonBox()->button(QDialogButtonBox::No)) return;
            box.grab().save(mwtest::screenshotPath(
                QStringLiteral("upload-all-%1-%2.png").arg(declined ? "declined" : "refused-write", language)));
        };
        Bench b;
        FakeItem a(0, 2, QStringLiteral("FSF"));
        FakeItem m(0, 1);
        if (declined) m.question = QStringLiteral("Send %1?");
        b.add(ZuPageIds::PageBasic, &a);
        b.add(ZuPageIds::PageMR, &m);
        IDownUpTaskHandler* handler = b.proxy(ZuPageIds::PageBasic);
        a.onRun = [&] {
            // Step 0 writes A in both runs (the first one fails after it); step 1 writes B and
            // then C, which the controller refuses on each of the page's two sends.
            if (a.runs.last() == QLatin1String("u0")) {
                handler->onTaskStructureWritten(QStringLiteral("A"));
                return;
            }
            handler->onTaskStructureWritten(QStringLiteral("B"));
            handler->onTaskStructureRefused(QStringLiteral("C"));
            handler->onTaskStructureRefused(QStringLiteral("C"));
        };
        b.task.flags().downloadAllDone = true;
        b.task.pressUploadAll();
        QVERIFY(b.wait());
        QVERIFY(m.runs.isEmpty());
        if (declined) {
            QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeDeclined));
            QVERIFY(a.runs.isEmpty());
            QCOMPARE(boxes.texts.size(), 2);
            QCOMPARE(boxes.texts.last(),
                tr("MsgUploadTaskCancelled") + QLatin1Char('\n') + tr("MsgBatchDeclinedBeforeSending"));
            // The user's No is told once: one word of cancelling in the box.
            const bool english = language.startsWith(QLatin1String("en"));
            const QRegularExpression cancelling(
                english ? QStringLiteral("cancel|declin") : QStringLiteral("取消|拒绝"));
            QCOMPARE(boxes.texts.last().count(cancelling), 1);
            QCOMPARE(boxes.kinds, QStringList({ "question", "information" }));
            QCOMPARE(boxes.titles.last(), tr("MsgInfo"));
            const QString asker = tr("BtnMRPara") + QStringLiteral(" \u25B8 Group A");
            QCOMPARE(b.task.stoppedAt(), asker);
            return;
        }
        QCOMPARE(int(b.task.lastOutcome()), int(ZuDownUpAllTask::OutcomeFailed));
        QCOMPARE(a.runs, QStringList({ "u0", "u0", "u1" }));
        QCOMPARE(b.task.writtenCount(), 2);
        QCOMPARE(b.task.refusedSends(), 2);
        QCOMPARE(b.task.stoppedAt(), tr("BtnBasicPara"));
        QVERIFY(tr("MsgBatchWriteRefused") != QLatin1String("MsgBatchWriteRefused"));
        const QString line = zuWindowText(
            "MsgBatchWriteRefused", 2, { tr("BtnBasicPara"), zuWindowText("MsgBatchWrittenBefore", 2, {}) });
        const bool english = language.startsWith(QLatin1String("en"));
        QVERIFY2(
            !english || line.contains(QLatin1String("sent 2 times; 2 structures had been written")), qPrintable(line));
        // One send and one structure in the singular.
        const QString once = zuWindowText(
            "MsgBatchWriteRefused", 1, { tr("BtnBasicPara"), zuWindowText("MsgBatchWrittenBefore", 1, {}) });
        QVERIFY2(
            !english || once.contains(QLatin1String("sent 1 time; 1 structure had been written")), qPrintable(once));
        QVERIFY2(english || once.contains(QStringLiteral("共发送 1 次）；此前已写入 1 个参数结构")), qPrintable(once));
        QCOMPARE(boxes.texts, QStringList { tr("MsgUploadTaskFailed") + QLatin1Char('\n') + line });
        // A failure: an error box, by its icon and by its title.
        QCOMPARE(boxes.kinds, QStringList { QStringLiteral("error") });
        QCOMPARE(boxes.titles, QStringList { tr("MsgError") });
    }

    // The operation log is English whatever the window shows: the line that tells where an
    // upload-all stopped and why is the same with the window in Chinese as in English, while
    // the box and the stop title are in the window's language, and follow it when it changes.
    void stopLoggedInEnglishWhateverIsShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("container page refused before sending: its caption, tab, group, reason") << 0;
        QTest::newRow("question declined: the batch's own reason") << 1;
        QTest::newRow("step refused by its page: the reason it reports") << 2;
    }
    void stopLoggedInEnglishWhateverIsShown()
    {
        QFETCH(int, kind);
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        const auto nonAscii = [](const QString& t) {
            return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() >= 0x80; });
        };
        const auto chinese = [](const QString& t) {
            return std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.script() == QChar::Script_Han; });
        };
        struct Seen {
            QString box;
            QString stoppedAt;
            QString stoppedAtAfterSwitch; // once the window has switched to the other language
            QString logLine;
        };
        const auto runIn = [kind](const QString& language, const QString& switchedTo) {
            Seen seen;
            std::optional<Language> program(std::in_place, language);
            BoxRecorder boxes(kind == 1 ? QDialogButtonBox::No : QDialogButtonBox::Yes);
            looprig::Loop loop(PROTOCOL_FCS_MR);
            Bench b;
            // Nothing downloaded: the container's first page refuses its first group.
            MRParaCfgPageForm mr(nullptr, &loop.looper);
            FakeItem fake(0, 1, QStringLiteral("R"));
            fake.refusal = ZuText::key("ZuParaPageKit", "MsgUploadRefused");
            if (kind == 1) fake.question = QStringLiteral("Send %1?");
            if (kind == 0)
                b.add(ZuPageIds::PageMR, &mr);
            else
                b.add(kind == 1 ? ZuPageIds::PageMR : ZuPageIds::PageBasic, &fake);
            const paratest::LogTail log;
            b.task.flags().downloadAllDone = true;
            b.task.pressUploadAll();
            if (!b.wait()) return seen;
            seen.box = boxes.texts.value(boxes.texts.size() - 1);
            seen.stoppedAt = b.task.stoppedAt();
            for (const QString& line : log.text().split(QLatin1Char('\n'))) {
                const int at = std::max(line.indexOf(QLatin1String("Upload-all sent nothing: ")),
                    line.indexOf(QLatin1String("Stopped at ")));
                if (at >= 0) seen.logLine += line.mid(at);
            }
            program.reset();
            program.emplace(switchedTo);
            b.task.retranslate();
            seen.stoppedAtAfterSwitch = b.task.stoppedAt();
            return seen;
        };
        const Seen inChinese = runIn(QStringLiteral("zh_CN"), QStringLiteral("en_US"));
        const Seen inEnglish = runIn(QStringLiteral("en_US"), QStringLiteral("zh_CN"));
        QVERIFY2(chinese(inChinese.stoppedAt), qPrintable(inChinese.stoppedAt));
        QVERIFY2(chinese(inChinese.box), qPrintable(inChinese.box));
        QVERIFY2(!chinese(inEnglish.stoppedAt), qPrintable(inEnglish.stoppedAt));
        QVERIFY2(!chinese(inEnglish.box), qPrintable(inEnglish.box));
        // The box of a No tells only that nothing was sent.
        QVERIFY2(kind == 1 || inEnglish.box.contains(inEnglish.stoppedAt), qPrintable(inEnglish.box));
        // A container page's step is named by the page, the tab and the group.
        if (kind == 0) QCOMPARE(inEnglish.stoppedAt.count(QStringLiteral(" \u25B8 ")), 2);
        // The log: one line, English, the same whichever language the window shows.
        QVERIFY2(!inEnglish.logLine.isEmpty() && !nonAscii(inEnglish.logLine), qPrintable(inEnglish.logLine));
        QCOMPARE(inChinese.logLine, inEnglish.logLine);
        QVERIFY2(inEnglish.logLine.contains(QString::fromUtf8(mwtest::loggedTitle(inEnglish.stoppedAt))),
            qPrintable(inEnglish.logLine));
        // The reason it logs is the one the English box gives.
        const QString why = inEnglish.logLine.section(QStringLiteral(" ("), -1).section(QLatin1Char(')'), 0, -2);
        QVERIFY2(!why.isEmpty() && inEnglish.box.contains(why),
            qPrintable(inEnglish.logLine + QLatin1Char('\n') + inEnglish.box));
        // What the box kept follows the window into the other language.
        QCOMPARE(inChinese.stoppedAtAfterSwitch, inEnglish.stoppedAt);
        QCOMPARE(inEnglish.stoppedAtAfterSwitch, inChinese.stoppedAt);
    }

    // The progress dialog of a batch is titled by what it does, in the current language.
    void dialogTitleNamesTheTask_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("download") << true;
        QTest::newRow("upload") << false;
    }
    void dialogTitleNamesTheTask()
    {
        QFETCH(bool, download);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Bench b;
        FakeItem a(1, 1, QStringLiteral("N"));
        b.add(ZuPageIds::PageBasic, &a);
        b.task.flags().downloadAllDone = true;
        if (download)
            b.task.pressDownloadAll();
        else
            b.task.pressUploadAll();
        QVERIFY(b.task.progressDialog());
        const QString title = b.task.progressDialog()->windowTitle();
        QCOMPARE(title, english.text(download ? "TipDownloadAllParameter" : "TipUploadAllParameter"));
        QVERIFY(title != QCoreApplication::translate("ZuKvCommCfgDialog", "WndKVCommCfgDialog"));
        QVERIFY(b.task.progressDialog()->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(b.wait());
        // The closing box is on top: the progress window does not stay open under it.
        QVERIFY(!boxes.texts.isEmpty());
        QVERIFY2(boxes.overProgress.isEmpty(), qPrintable(boxes.overProgress.join(QLatin1Char('\n'))));
    }

    // The automatic download shows its progress on the bar and ends without a box.
    void automaticOnTheBar_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("startedAfter"); // autoTaskStarted after the end
        QTest::addColumn<bool>("doneAfter");
        QTest::newRow("success") << "S" << true << true;
        QTest::newRow("failures count as done") << "F" << true << true;
        // Not at once: the attempt is made again only after the link has been lost (link watch).
        QTest::newRow("time-outs wait for the link to come back") << "N" << true << false;
    }
    void automaticOnTheBar()
    {
        QFETCH(QString, script);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Bench b;
        FakeItem a(3, 0, script);
        b.add(ZuPageIds::PageBasic, &a);
        b.task.startAutoDownload();
        QVERIFY(b.task.bottomBarMode());
        QVERIFY(b.task.barShown());
        QCOMPARE(b.task.barMaximum(), 3);
        QVERIFY(!b.task.progressDialog());
        QVERIFY(!b.download.isEnabled());
        QVERIFY(b.wait());
        QVERIFY(!b.download.isEnabled()); // until the end of the attempt
        KV_TRY_VERIFY(b.download.isEnabled());
        QCOMPARE(b.task.flags().autoTaskStarted, downup::fetch<bool>("startedAfter"));
        QCOMPARE(b.task.flags().autoDownloadDone, downup::fetch<bool>("doneAfter"));
        QCOMPARE(b.task.flags().autoRetryAfterLoss, script == QLatin1String("N"));
        QVERIFY(boxes.texts.isEmpty());
        QVERIFY(!b.task.barShown());
        // The outcome stays readable under the hidden bar; a failure names the page.
        QVERIFY(b.message.isVisibleTo(&b.message));
        if (script == QLatin1String("S")) QCOMPARE(b.task.barMessage(), english.text("MsgDownloadTaskSuccess"));
        if (script != QLatin1String("S")) {
            // The fake page sends no request: none is counted, whatever the runs of its step.
            QCOMPARE(b.task.stepRequests(), 0);
            const QString stopped = english.text("MsgBatchStoppedAtPage").arg(english.text("BtnBasicPara")).arg(0);
            QVERIFY2(b.task.barMessage().endsWith(QLatin1Char('\n') + stopped), qPrintable(b.task.barMessage()));
            QCOMPARE(b.message.text(), b.task.barMessage());
        }
    }
};

KV_TEST(TestBatchTask)
#include "tst_batch.moc"
