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

private slots:
    // Replies delayed beyond the sync's three time-outs from the sixth structure on: the pass
    // reports how many failed (log and bar), never success, and the export that follows names
    // the structures never received, which the file keeps marked invalid.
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
        QVERIFY(box.contains(english.text("MsgExportNotReceived")));
        QVERIFY2(box.contains(lost.join(QStringLiteral(", "))), qPrintable(box));
        const QString received = rig.sync.keyOf(rig.sync.syncIds().at(0));
        QVERIFY(!box.contains(received.mid(received.lastIndexOf(QLatin1Char('.')) + 1)));
        // In the file the structures never received keep their invalid mark.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
        int marked = 0;
        for (const QString& name : lost) {
            const zucat::Para* para = zucat::find(name.toStdString());
            QVERIFY(para && para->object);
            const QJsonValue object = root.value(QLatin1String(para->object));
            if (object.isUndefined()) continue; // a structure left out when invalid
            QCOMPARE(object.toObject().value(QStringLiteral("VerNo")).toInt(), 0);
            ++marked;
        }
        QVERIFY(marked > 0);
        QCOMPARE(rig.sim->counters().requests[0xFC], quint64(0));
    }
};

KV_TEST(TestSyncReport)
#include "tst_window_sync.moc"
