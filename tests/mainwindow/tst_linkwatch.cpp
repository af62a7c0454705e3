// The link watch on a clock of its own: link state, bars, version requests, automatic download
// and what a link loss changes.
#include "downuprig.h"

#include "kvtest.h"
#include "logtail.h"
#include "zugauges.h"

using downup::BoxRecorder;
using downup::FakeItem;

class TestLinkWatch : public QObject {
    Q_OBJECT

private:
    struct Bench {
        explicit Bench(PROTOCOL_TYPE vehicleType = PROTOCOL_FCS_MR)
            : watch(&task, vehicleType)
        {
            task.setTimings({ 40, 5, 5 });
            item.setTaskHandler(downup::joinBatch(task, ZuPageIds::PageBasic, &item));
            watch.setClock([this] { return now; });
            watch.setLooperStarted([this] { return looperStarted; });
            watch.setSignalWidget(&signal);
            watch.setVersionTypeHandler([this] { ++handOvers; });
            watch.setLinkLostHandler([this] { ++losses; });
            QObject::connect(&watch, &ZuLinkWatch::sigGetVersionType, [this] { ++versionRequests; });
        }
        void rx(int count = 1)
        {
            for (int i = 0; i < count; ++i)
                watch.onGNCDataRx();
        }
        void reportVersion(quint8 code)
        {
            const tVer v { code, 2, 19, 0 };
            ZuKeldroInstance::instance()->setGNCVer(&v);
            watch.onUpdateGNCVerType();
        }
        qint64 now = 1000000;
        bool looperStarted = true;
        ZuDownUpAllTask task;
        FakeItem item { 1, 1 };
        SignalStrengthWidget signal;
        ZuLinkWatch watch;
        int handOvers = 0;
        int losses = 0;
        int versionRequests = 0;
    };

private slots:
    void linkState_data()
    {
        QTest::addColumn<bool>("looperStarted");
        QTest::addColumn<int>("lastRxAgo"); // ms before now; -1: never
        QTest::addColumn<bool>("up");
        QTest::newRow("no packet yet") << true << -1 << false;
        QTest::newRow("fresh packet") << true << 0 << true;
        QTest::newRow("3000 ms old") << true << 3000 << true;
        QTest::newRow("3001 ms old") << true << 3001 << false;
        QTest::newRow("packet from the future") << true << -500 << true;
        QTest::newRow("loop not started") << false << 0 << false;
    }
    void linkState()
    {
        Bench b;
        QFETCH(int, lastRxAgo);
        b.looperStarted = downup::fetch<bool>("looperStarted");
        if (lastRxAgo != -1) {
            const qint64 now = b.now;
            b.now = now - lastRxAgo;
            b.rx();
            b.now = now;
        }
        QCOMPARE(b.watch.isLinkUp(), downup::fetch<bool>("up"));
    }

    void barsAreClamped_data()
    {
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("goodOut");
        QTest::addColumn<int>("badOut");
        QTest::newRow("in range") << 2 << 1 << 2 << 1;
        QTest::newRow("too many good") << 42 << 0 << 5 << 0;
        QTest::newRow("good and bad beyond the bars") << 4 << 3 << 4 << 1;
        QTest::newRow("negative") << -3 << -1 << 0 << 0;
    }
    void barsAreClamped()
    {
        int good = downup::fetch<int>("good");
        int bad = downup::fetch<int>("bad");
        ZuLinkWatch::clampLevel(good, bad, 5);
        QCOMPARE(good, downup::fetch<int>("goodOut"));
        QCOMPARE(bad, downup::fetch<int>("badOut"));
    }

    // Thirty packets within the window would scale far past the five bars.
    void manyPacketsFillFiveBars()
    {
        BoxRecorder boxes;
        Bench b;
        b.rx(30);
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.signal.goodBars(), 5);
    }

    void versionThenAutomaticDownload()
    {
        BoxRecorder boxes;
        Bench b;
        b.watch.onDLStateChekcTimeOut(); // link down: nothing asked
        QCOMPARE(b.versionRequests, 0);
        b.rx();
        b.watch.onDLStateChekcTimeOut();
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.versionRequests, 2);
        QVERIFY(!b.task.isRunning());
        b.reportVersion(6); // QK2 MR
        QCOMPARE(b.handOvers, 1);
        b.task.flags().fileOpBusy = true;
        b.watch.onDLStateChekcTimeOut();
        QVERIFY(!b.task.isRunning());
        b.task.flags().fileOpBusy = false;
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.versionRequests, 2);
        QVERIFY(b.task.isRunning());
        QVERIFY(b.task.bottomBarMode());
        KV_TRY_VERIFY(b.task.flags().autoDownloadDone);
        QCOMPARE(b.item.runs, QStringList { "d0" });
        // Done: the next ticks start nothing.
        b.rx();
        b.watch.onDLStateChekcTimeOut();
        QVERIFY(!b.task.isRunning());
    }

    // A controller that never answers gets one attempt while the link stays up; the next one
    // follows once the link has been lost and has come back.
    void timedOutAttemptIsTriedAfterReconnect()
    {
        BoxRecorder boxes;
        Bench b;
        b.item.setScript(QStringLiteral("N"));
        b.rx();
        b.reportVersion(6);
        b.watch.onDLStateChekcTimeOut();
        QVERIFY(b.task.isRunning());
        KV_TRY_VERIFY(b.task.flags().autoRetryAfterLoss);
        QVERIFY(!b.task.isRunning());
        b.item.setScript(QStringLiteral("S"));
        for (int i = 0; i < 3; ++i) {
            b.rx();
            b.watch.onDLStateChekcTimeOut();
            QVERIFY(!b.task.isRunning());
        }
        QCOMPARE(b.item.runs.size(), 4);
        b.now += 3500;
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.losses, 1);
        QVERIFY(!b.task.flags().autoRetryAfterLoss);
        b.rx();
        b.watch.onDLStateChekcTimeOut();
        b.reportVersion(6);
        b.watch.onDLStateChekcTimeOut();
        QVERIFY(b.task.isRunning());
        KV_TRY_VERIFY(b.task.flags().autoDownloadDone);
        QVERIFY(boxes.texts.isEmpty());
    }

    // Link state changes are told once each; while the link stays lost the device is asked to
    // be opened again every ReopenTicks ticks, never before the first loss.
    void linkStateAndReopen()
    {
        BoxRecorder boxes;
        Bench b;
        QSignalSpy state(&b.watch, &ZuLinkWatch::linkStateChanged);
        QSignalSpy reopen(&b.watch, &ZuLinkWatch::reopenLink);
        for (int i = 0; i < 4; ++i)
            b.watch.onDLStateChekcTimeOut();
        QCOMPARE(reopen.count(), 0); // never up: nothing to reopen
        b.rx();
        b.watch.onDLStateChekcTimeOut();
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(state.count(), 1);
        QCOMPARE(state.at(0).at(0).toBool(), true);
        b.now += 3500;
        for (int i = 0; i < 1 + 2 * ZuLinkWatch::ReopenTicks; ++i)
            b.watch.onDLStateChekcTimeOut();
        QCOMPARE(state.count(), 2);
        QCOMPARE(state.at(1).at(0).toBool(), false);
        QCOMPARE(reopen.count(), 2);
        b.rx();
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(state.count(), 3);
        QCOMPARE(state.at(2).at(0).toBool(), true);
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(reopen.count(), 2);
    }

    // A controller that answers everything but the version request: asked at each tick for the
    // first tries, then every VersionSlowAskMs, with one log line for the first request, one
    // with the count when the pace slows and one with the count when the reply comes at last.
    void versionAskingSlowsDown()
    {
        BoxRecorder boxes;
        const paratest::LogTail log;
        Bench b;
        for (int elapsed = 0; elapsed < 60000; elapsed += ZuLinkWatch::TickMs) {
            b.rx();
            b.watch.onDLStateChekcTimeOut();
            b.now += ZuLinkWatch::TickMs;
        }
        // Ticks 0..1500 ms, then 11.5, 21.5, 31.5, 41.5 and 51.5 s.
        QCOMPARE(b.versionRequests, ZuLinkWatch::VersionQuickAsks + 5);
        QVERIFY(!b.task.isRunning());
        b.reportVersion(6);
        QCOMPARE(b.handOvers, 1);
        const QString text = log.text();
        QCOMPARE(text.count(QStringLiteral("GetVersionType Auto First")), 1);
        QCOMPARE(text.count(QStringLiteral("No firmware version reply to 4 requests: asked every 10 s")), 1);
        QCOMPARE(text.count(QStringLiteral("Firmware version reply after 9 requests")), 1);

        // Lost and back: the returning controller is asked at each tick again.
        b.now += 3500;
        b.watch.onDLStateChekcTimeOut();
        const int asked = b.versionRequests;
        for (int i = 0; i < 2; ++i) {
            b.rx();
            b.watch.onDLStateChekcTimeOut();
            b.now += ZuLinkWatch::TickMs;
        }
        QCOMPARE(b.versionRequests, asked + 2);
    }

    // A link loss: bars grey, version asked again; the same vehicle type goes on, another one
    // blocks the automatic download and upload-all.
    void linkLoss_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("same vehicle type") << 9 << false; // N7 MR
        QTest::newRow("code outside the table") << 80 << false;
        QTest::newRow("fixed wing now") << 7 << true;
    }
    void linkLoss()
    {
        BoxRecorder boxes;
        Bench b;
        b.rx();
        b.reportVersion(6);
        b.watch.onDLStateChekcTimeOut();
        KV_TRY_VERIFY(b.task.flags().autoDownloadDone);
        QVERIFY(b.task.flags().downloadAllDone);
        b.now += 3500;
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.losses, 1);
        QCOMPARE(b.signal.goodBars(), 0);
        QVERIFY(!b.task.flags().verTypeKnown);
        QVERIFY(!b.task.flags().autoDownloadDone);
        b.rx();
        const int asked = b.versionRequests;
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.versionRequests, asked + 1);
        b.reportVersion(quint8(downup::fetch<int>("code")));
        const bool mismatch = downup::fetch<bool>("mismatch");
        QCOMPARE(b.task.flags().vehicleMismatch, mismatch);
        QCOMPARE(b.handOvers, mismatch ? 1 : 2);
        QCOMPARE(b.task.flags().downloadAllDone, !mismatch);
        QCOMPARE(boxes.saw("MsgGNCTypeChangedRestart"), mismatch);
        QVERIFY(b.task.flags().verTypeKnown);
        b.task.flags().autoTaskStarted = false; // as after an attempt that timed out
        b.watch.onDLStateChekcTimeOut();
        QCOMPARE(b.task.isRunning(), !mismatch);
        KV_TRY_VERIFY(!b.task.isRunning());
    }
};

KV_TEST(TestLinkWatch)
#include "tst_linkwatch.moc"
