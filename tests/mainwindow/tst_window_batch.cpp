// The main window's batch after a language switch, against the simulated controller: the
// operation log stays English while the window shows Chinese. (The operation log stays in the
// first file the process opens, so these windows come after the other window tests.)
#include "../common/pagesimsupport.h"
#include "downuprig.h"
#include "mainwindowtest.h"

#include "kvtest.h"
#include "telemetrydata.h"
#include "zuctrllayoutmatrixform.h"
#include "zukvmainwindow.h"

#include <QAction>
#include <QTableWidget>
#include <QTranslator>

#include <algorithm>

using downup::BoxRecorder;

class TestBatchWindow : public mwtest::WindowTestCase {
    Q_OBJECT

private slots:
    // The operation log is English whatever the window shows: after a switch to Chinese the line
    // of a stopped run names its step and tells why in English, while the box keeps Chinese.
    void stopLinesLoggedInEnglish_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("download-all times out") << 0;
        QTest::newRow("upload-all write refused by the controller") << 1;
        QTest::newRow("upload-all refused before sending") << 2;
        QTest::newRow("upload-all step refused by its page") << 3;
        QTest::newRow("upload-all question declined") << 4;
    }
    void stopLinesLoggedInEnglish()
    {
        QFETCH(int, kind);
        const bool mr = kind == 2 || kind == 3;
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        BoxRecorder boxes(kind == 4 ? QDialogButtonBox::No : QDialogButtonBox::Yes);
        gncsim::Config c = mwtest::windowSimConfig(mr ? PROTOCOL_FCS_MR : PROTOCOL_FCS_FW);
        if (mr) c.fcMode = kind == 2 ? 3 : 0x10;
        mwtest::WindowSim rig(m_dir, c);
        QVERIFY(rig.started);
        ZUKVMainWindow w;
        mwtest::quickTick(w);
        ZuDownUpAllTask* task = w.session()->batchTask();
        mwtest::BatchRuns runs(task);
        QVERIFY(runs.automatic());
        QVERIFY(runs.succeeded());
        QMap<QString, QString> files = mwtest::translationFiles();
        QTranslator translator;
        w.setTranslator(&translator, &files);
        w.chineseAction()->trigger();
        QCOMPARE(w.language(), QStringLiteral("zh_CN"));
        if (kind == 4) {
            // Two mixing rows over the sum ask before anything is sent.
            ZuCtrlLayoutMatrixForm* matrix = w.findChild<ZuCtrlLayoutMatrixForm*>();
            QVERIFY(matrix);
            auto* pwm = matrix->findChild<QTableWidget*>(QStringLiteral("tableWidget_PWM"));
            QVERIFY(pwm);
            QVERIFY(matrix->setCellValue(pwm, 3, 0, 90));
            QVERIFY(matrix->setCellValue(pwm, 3, 1, 90));
        }
        gncsim::Faults faults;
        const int airspeed = zucat::find("FWAirspeedCtrlPara")->wireId;
        if (kind == 0) {
            faults.dropDownloadReplies.insert(airspeed, 100000);
            task->setTimings({ 800, 50, 50 });
        }
        if (kind == 1) faults.refuseUploadIds = { airspeed };
        rig.sim.setFaults(faults);
        QTimer leave;
        QObject::connect(&leave, &QTimer::timeout, [&] {
            if (rig.sim.counters().requests[0xFC] >= 1) rig.sim.setFcMode(3);
        });
        KV_TRY_VERIFY_PROGRESS(w.uploadAllButton()->isEnabled(), [&] { return runs.progress(); });
        if (kind == 3) leave.start(1);
        const int logStart = mwtest::openOperationLog().size();
        boxes.texts.clear();
        QVERIFY(runs.clicked(kind == 0 ? w.downloadAllButton() : w.uploadAllButton()));
        leave.stop();
        const int outcome = int(task->lastOutcome());
        if (kind == 0)
            QVERIFY(outcome == int(ZuDownUpAllTask::OutcomeTimedOut) || outcome == int(ZuDownUpAllTask::OutcomeFailed));
        else
            QCOMPARE(outcome, int(kind == 4 ? ZuDownUpAllTask::OutcomeDeclined : ZuDownUpAllTask::OutcomeFailed));
        const QString shown = task->stoppedAt();
        const QByteArray lines = mwtest::openOperationLog().mid(logStart);
        // The window shows the step in Chinese.
        QVERIFY2(
            std::any_of(shown.begin(), shown.end(), [](QChar ch) { return ch.unicode() >= 0x80; }), qPrintable(shown));
        // The batch's lines; the over-range list a download of the run may log names the panel's
        // entries as the window shows them.
        QByteArrayList notEnglish;
        for (const QByteArray& line : lines.split('\n'))
            if (!line.contains(" outside their ranges or not finite")
                && std::any_of(line.begin(), line.end(), [](char ch) { return uchar(ch) >= 0x80; }))
                notEnglish << line;
        QVERIFY2(notEnglish.isEmpty(), notEnglish.join('\n').constData());
        const QByteArray basic = zuLogText("ZUKVMainWindow", "BtnBasicPara").toUtf8() + " > ";
        const QByteArray start = kind == 2 || kind == 4 ? "Upload-all sent nothing: " : "Stopped at ";
        QVERIFY2(lines.contains(start + basic), lines.constData());
        const char* why = mr ? "MsgMustOnWaitMode" : kind == 4 ? "MsgBatchDeclinedBeforeSending" : nullptr;
        if (why)
            QVERIFY2(lines.contains(zuLogText(mr ? "ZuEngineLayoutSettingForm" : "ZUKVMainWindow", why).toUtf8() + ")"),
                lines.constData());
        w.englishAction()->trigger();
        QCoreApplication::removeTranslator(&translator);
        // The step a run stopped in is retranslated: the log named it as English shows it.
        if (kind != 2 && kind != 4)
            QVERIFY2(lines.contains(start + mwtest::loggedTitle(task->stoppedAt())),
                qPrintable(task->stoppedAt() + QLatin1Char('\n') + QString::fromUtf8(lines)));
    }
};

KV_TEST(TestBatchWindow)
#include "tst_window_batch.moc"
