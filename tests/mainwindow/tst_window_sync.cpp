// A background sync that loses structures, checked in the operation log and in the export that
// follows. (The operation log stays in the first file the process opens, a window test's, so
// this comes after the window tests and reads the log through the descriptor it is written to.)
#include "downuprig.h"

#include "kvtest.h"
#include "paracatalogue.h"
#include "zulogger.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>

using downup::BoxRecorder;
using downup::Rig;

class TestSyncReport : public QObject {
    Q_OBJECT

private:
    static int logLines(const char* what)
    {
        const QList<QByteArray> lines = mwtest::operationLog().split('\n');
        return int(std::count_if(lines.begin(), lines.end(), [what](const QByteArray& l) { return l.contains(what); }));
    }

    // The bar's text as each pass of the sync starts.
    static void recordPassStarts(Rig& rig, QStringList& starts)
    {
        QObject::connect(
            &rig.sync, &ZuBkgSyncParamThread::sigStartSyncParam, &rig.task,
            [&rig, &starts] { starts << rig.task.barMessage(); }, Qt::DirectConnection);
    }

private slots:
    // Replies delayed beyond the sync's three time-outs from the sixth structure on: the pass
    // reports how many failed (log and bar), never success, and the export that follows counts
    // the structures never received, which the file leaves out, and names none of them by its
    // internal name.
    void partialSyncIsReported()
    {
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Rig rig(PROTOCOL_FCS_MR);
        QVERIFY(rig.started);
        const int successLines = logLines("Success to download all bkg parameters");
        const int failureLines = logLines("bkg parameters from your GNC");
        gncsim::Faults late;
        late.replyDelayMs = 1000; // the sync gives an entry up after 3 x 150 ms
        QObject::connect(&rig.sync, &ZuBkgSyncParamThread::sigSyncParamSucc, &rig.task, [&rig, late](int step) {
            if (step == 5) rig.sim->setFaults(late);
        });
        QSignalSpy givenUp(&rig.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
        QStringList starts; // the bar's text as a pass starts
        recordPassStarts(rig, starts);
        QVERIFY(rig.connectAndDownload());
        const int total = rig.sync.syncTableSize();
        const int failed = givenUp.count();
        QVERIFY2(failed > 0 && failed < total - 4, qPrintable(QString::number(failed)));
        QCOMPARE(rig.sync.passFailures(), failed);
        QCOMPARE(rig.sync.heldEntries(), total); // MR: the registry holds every structure of the table
        const QString report = english.text("MsgBkgSyncFailed").arg(failed).arg(total);
        QCOMPARE(rig.task.barMessage(), report);
        KV_TRY_VERIFY(!rig.task.barShown());
        QVERIFY(rig.barMessage.isVisibleTo(&rig.barMessage)); // the failure stays readable
        QCOMPARE(rig.barMessage.text(), report);
        QCOMPARE(logLines("Success to download all bkg parameters"), successLines);
        QCOMPARE(logLines("bkg parameters from your GNC"), failureLines + 1);
        QCOMPARE(logLines(qPrintable(QStringLiteral("Failed to download %1 of %2 bkg").arg(failed).arg(total))), 1);

        QStringList lost;
        for (const QList<QVariant>& args : givenUp) {
            const QString key = rig.sync.keyOf(rig.sync.syncIds().at(args.at(0).toInt()));
            lost << key.mid(key.lastIndexOf(QLatin1Char('.')) + 1);
        }
        QCOMPARE(rig.sync.missingStructures(), lost);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("partial.json"));
        boxes.texts.clear();
        QCOMPARE(int(rig.exchange->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        QCOMPARE(boxes.texts.size(), 1);
        const QString box = boxes.texts.first();
        QVERIFY(box.contains(english.text("MsgExportParameterDone")));
        QVERIFY(box.contains(english.text("MsgExportLeftOut")));
        const QString counted
            = QCoreApplication::translate("ZUKVMainWindow", "MsgExportFurtherLeftOut", nullptr, failed);
        QVERIFY2(box.split(QLatin1Char('\n')).contains(counted), qPrintable(box));
        QVERIFY(counted.contains(QString::number(failed)));
        for (const QString& name : lost)
            QVERIFY2(!box.contains(name), qPrintable(name));
        // The file holds the structures received and none of those never received.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        int written = 0;
        for (int id : rig.sync.syncIds()) {
            const zucat::Para* para = zucat::find(rig.sync.keyOf(id).toStdString());
            QVERIFY(para && para->object);
            const bool inFile = root.contains(QLatin1String(para->object));
            if (lost.contains(QLatin1String(para->name))) QVERIFY2(!inFile, para->object);
            written += inFile ? 1 : 0;
        }
        QVERIFY2(written > 0 && written <= total - failed, qPrintable(QString::number(written)));
        QCOMPARE(rig.sim->counters().requests[0xFC], quint64(0));
    }

    // The controller falls silent for longer than the link time-out during the pass (lost), or a
    // pass loses structures to late replies and the link is lost afterwards (lost later): the bar
    // tells what was lost, and once the link is back and the version known, a pass downloads
    // again those structures and nothing else.
    void lostStructuresReadAgainOnceLinkIsBack_data()
    {
        QTest::addColumn<bool>("lossInPass");
        QTest::newRow("lost during the pass") << true;
        QTest::newRow("lost after the pass") << false;
    }
    void lostStructuresReadAgainOnceLinkIsBack()
    {
        QFETCH(bool, lossInPass);
        downup::English english;
        QVERIFY(english.loaded);
        BoxRecorder boxes;
        Rig rig(PROTOCOL_FCS_MR);
        QVERIFY(rig.started);
        const int resumedLines = logLines("downloading again");
        bool faulted = false;
        gncsim::Faults late;
        late.replyDelayMs = 1000; // beyond the sync's three time-outs of 150 ms
        QObject::connect(&rig.sync, &ZuBkgSyncParamThread::sigSyncParamSucc, &rig.task, [&](int step) {
            if (step != 5 || faulted) return;
            faulted = true;
            if (lossInPass)
                rig.sim->fallSilent(1500); // the watch's link time-out is 400 ms
            else
                rig.sim->setFaults(late);
        });
        if (!lossInPass) {
            QObject::connect(
                &rig.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout, &rig.task, [&rig] { rig.sim->setFaults({}); });
        }
        QSignalSpy givenUp(&rig.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
        // At the end of each pass: the bar's text, the structures missing, the requests so far.
        QStringList endings;
        QList<int> missing;
        QList<QMap<int, quint64>> downloads;
        QObject::connect(&rig.task, &ZuDownUpAllTask::syncEnded, &rig.task, [&] {
            endings << rig.task.barMessage();
            missing << rig.sync.missingStructures().size();
            downloads << rig.sim->counters().downloads;
        });
        QStringList starts; // the bar's text as a pass starts
        recordPassStarts(rig, starts);
        QVERIFY(rig.connectAndDownload());
        const int total = rig.sync.syncTableSize();
        QSet<int> lost;
        for (const QList<QVariant>& args : givenUp)
            lost.insert(rig.sync.syncIds().at(args.at(0).toInt()));
        const int failed = lost.size();
        QVERIFY2(failed > 0 && failed < total - 5, qPrintable(QString::number(failed)));
        QCOMPARE(endings.first(), english.text("MsgBkgSyncFailed").arg(failed).arg(total));
        QCOMPARE(missing.first(), failed);
        if (!lossInPass) {
            QCOMPARE(rig.watch->linkLosses(), 0);
            QCOMPARE(endings.size(), 1);
            rig.sim->fallSilent(1500);
        }
        QVERIFY(kvtest::waitProgress([&] { return endings.size() >= 2; },
            [&] { return std::make_pair(mwtest::taskProgress(rig.task), rig.watch->linkLosses()); }, kvtest::kStallMs,
            "the second pass"));
        QCOMPARE(rig.watch->linkLosses(), 1);
        QCOMPARE(starts.size(), 2);
        const QString resumed = QCoreApplication::translate("ZUKVMainWindow", "MsgBkgSyncResumed", nullptr, failed);
        QVERIFY2(resumed.contains(QString::number(failed)), qPrintable(resumed));
        QCOMPARE(starts.at(1), resumed);
        QCOMPARE(rig.bar.maximum(), failed);
        QCOMPARE(endings.at(1), english.text("MsgDownloadTaskSuccess"));
        QCOMPARE(missing.at(1), 0);
        QCOMPARE(logLines("downloading again"), resumedLines + 1);
        for (int id : rig.sync.syncIds()) {
            const QString key = rig.sync.keyOf(id);
            QVERIFY2((downloads.at(1).value(id) > downloads.at(0).value(id)) == lost.contains(id), qPrintable(key));
            QCOMPARE(downup::registryBlock(key), rig.sim->block(key.toStdString()));
        }
        QVERIFY(boxes.texts.isEmpty());
    }
};

KV_TEST(TestSyncReport)
#include "tst_window_sync.moc"
