// Live uploads on a fake clock with a fake sender: one upload per send tick ending with the
// last value, the unlock and standby gate, leaving standby, and every release.
#include "kvtest.h"
#include "zuliveupload.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

namespace {

// Drives a ZuLiveUpload from short scripts. The sender appends to sent, the time comes from clock,
// and the release hook appends to reasons, so a test runs a script and then compares these lists.
// The callbacks capture this, so a Rig must stay where it was built and not be copied or moved.
struct Rig {
    Rig()
        : live(
            nullptr,
            [this](double v) {
                // QString::number() writes whole values without decimals, so 1.0 is logged as "1"
                // and the tables can list plain numbers. The sender reports success each time.
                sent << QString::number(v);
                return true;
            },
            [this] { return clock; })
    {
        live.setReleaseHook([this](ZuLiveUpload::Reason why) { reasons << int(why); });
    }
    // Tokens: u unlock, l lock, s standby, n not standby, +N clock ahead N ms, oV offer V, t tick,
    // w the standby watch.
    void run(const QString& script)
    {
        // Tokens are applied strictly from left to right, with empty ones skipped. The first
        // character picks the action and the rest is its number, so "+50" adds 50 ms and "o2"
        // offers 2. An unknown token marks the test as failed and leaves run() only; the calling
        // test carries on with its own checks.
        for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QChar c = token.at(0);
            if (c == QLatin1Char('u'))
                live.setUnlocked(true);
            else if (c == QLatin1Char('l'))
                live.setUnlocked(false);
            else if (c == QLatin1Char('s'))
                live.reportStandby(true);
            else if (c == QLatin1Char('n'))
                live.reportStandby(false);
            else if (c == QLatin1Char('+'))
                clock += token.mid(1).toLongLong();
            else if (c == QLatin1Char('o'))
                live.offer(token.mid(1).toDouble());
            else if (c == QLatin1Char('t'))
                live.tick();
            else if (c == QLatin1Char('w'))
                live.watchStandby();
            else
                QFAIL(qPrintable(QStringLiteral("bad token ") + token));
        }
    }

    // Time moves only when a script or a test adds to it. The ages the helper works out are
    // therefore exact, and limits can be tested to the millisecond.
    qint64 clock = 1000;
    QStringList sent;
    QList<int> reasons;
    // Declared last, so the clock and the lists its callbacks use are constructed before it and
    // destroyed after it.
    ZuLiveUpload live;
};

} // namespace

class tst_LiveUpload : public QObject {
    Q_OBJECT

private slots:
    void sending_data()
    {
        // The third column counts refused offers. An offer that is accepted and held, then
        // dropped, does not count as refused.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("refused");
        QTest::newRow("first value at once") << "u s o1"
                                             << "1" << 0;
        // The send interval is 100 ms. 1 goes out at once, 2 and 3 arrive inside the interval, and
        // 3 replaces 2. The tick comes at 30 + 30 + 40 = 100 ms and sends 3.
        QTest::newRow("one per tick, the last value wins") << "u s o1 +30 o2 +30 o3 +40 t"
                                                           << "1,3" << 0;
        QTest::newRow("nothing after the last value") << "u s o1 +100 t +100 t"
                                                      << "1" << 0;
        // More than one interval has passed since the last upload, so the offer itself sends and
        // needs no tick.
        QTest::newRow("after a quiet tick at once") << "u s o1 +150 o2"
                                                    << "1,2" << 0;
        // The first tick comes at 70 ms and sends nothing, but the value keeps waiting. The
        // second, at 100 ms, sends it.
        QTest::newRow("an early tick waits") << "u s o1 +50 o2 +20 t +30 t"
                                             << "1,2" << 0;
        // 2 leaves with the tick at 100 ms. 3 is offered in the same millisecond and has to wait,
        // then 4 replaces it and leaves at 200 ms. 5 is still waiting at the end, as the tick at
        // 250 ms comes only 50 ms after the last upload.
        QTest::newRow("moving for a second") << "u s o1 +50 o2 +50 t o3 +50 o4 +50 t o5 +50 t"
                                             << "1,2,4" << 0;
        QTest::newRow("locked") << "s o1"
                                << "" << 1;
        QTest::newRow("no standby reported") << "u o1"
                                             << "" << 1;
        // The age limit for a standby report is inclusive: 3000 ms still counts and 3001 ms, in
        // the next row, does not.
        QTest::newRow("standby 3000 ms ago") << "s +3000 u o1"
                                             << "1" << 0;
        QTest::newRow("standby 3001 ms ago") << "s +3001 u o1"
                                             << "" << 1;
        QTest::newRow("left standby") << "u s n o1"
                                      << "" << 1;
        // The first offer meets a report 3500 ms old, which also ends the unlock. The new report
        // cannot bring it back, so the second offer is refused as well.
        QTest::newRow("standby fresh again after a silence") << "u s +3500 o1 s o2"
                                                             << "" << 2;
        QTest::newRow("standby fresh again, unlocked again") << "u s +3500 o1 s u o2"
                                                             << "2" << 1;
        // At the tick the report is 50 + 2960 = 3010 ms old, so the waiting 2 is dropped. Nothing
        // counts as refused, because the offer had been accepted when it was made.
        QTest::newRow("standby goes stale while a value waits") << "u s o1 +50 o2 +2960 t"
                                                                << "1" << 0;
        QTest::newRow("locking drops the waiting value") << "u s o1 +50 o2 l +60 t"
                                                         << "1" << 0;
    }
    void sending()
    {
        QFETCH(QString, script);
        QFETCH(QString, sent);
        QFETCH(int, refused);
        Rig rig;
        QSignalSpy refusals(&rig.live, &ZuLiveUpload::refused);
        // The script runs without returning to the event loop, so the helper's own timers cannot
        // fire in between and only the scripted ticks send.
        rig.run(script);
        QCOMPARE(rig.sent.join(QLatin1Char(',')), sent);
        QCOMPARE(refusals.count(), refused);
    }

    // Leaving standby, by a report of another mode or by 3000 ms without a standby report,
    // releases an unlocked form: standby coming back opens nothing until a new unlock.
    void leavingStandby_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<int>("releases");
        QTest::newRow("another mode") << "u s o1 n"
                                      << "1" << false << 1;
        QTest::newRow("another mode, standby again") << "u s n s o2"
                                                     << "" << false << 1;
        QTest::newRow("another mode, standby again, unlocked again") << "u s n s u o2"
                                                                     << "2" << true << 1;
        // Only the first report finds an unlocked form; the later ones have nothing left to
        // release.
        QTest::newRow("other modes release once") << "u s n n n"
                                                  << "" << false << 1;
        // The new report itself has to notice the gap before it renews the time. Otherwise the
        // silence would be forgotten and the form would still be unlocked.
        QTest::newRow("3001 ms silent, standby again") << "u s +3001 s o2"
                                                       << "" << false << 1;
        QTest::newRow("3000 ms silent, standby again") << "u s +3000 s o2"
                                                       << "2" << true << 0;
        QTest::newRow("3001 ms silent, the watch") << "u s +3001 w s o2"
                                                   << "" << false << 1;
        // The tick comes 50 + 2952 = 3002 ms after the report. It drops 2 and releases the form,
        // so 3 is turned away although standby has just been reported again.
        QTest::newRow("3001 ms silent, a tick drops the waiting value") << "u s o1 +50 o2 +2952 t s o3"
                                                                        << "1" << false << 1;
        // The silence is measured from the latest report: 6000 ms pass in all, but never more than
        // 2000 at a stretch.
        QTest::newRow("reports keep it unlocked") << "u s +2000 s +2000 s +2000 w o1"
                                                  << "1" << true << 0;
        QTest::newRow("a locked form holds nothing") << "s n s +3001 w"
                                                     << "" << false << 0;
        // Reports that arrive while the form is locked are not held against a later unlock.
        // Unlocking may come before standby is reported, and the offer waits for neither once both
        // hold.
        QTest::newRow("unlocked before standby") << "n u s o1"
                                                 << "1" << true << 0;
        QTest::newRow("unlocked after a silence") << "s +3001 u s o1"
                                                  << "1" << true << 0;
    }
    void leavingStandby()
    {
        QFETCH(QString, script);
        QFETCH(QString, sent);
        QFETCH(bool, unlocked);
        QFETCH(int, releases);
        Rig rig;
        rig.run(script);
        QCOMPARE(rig.sent.join(QLatin1Char(',')), sent);
        QCOMPARE(rig.live.isUnlocked(), unlocked);
        // Every row that ends unlocked also ends with a fresh standby report, so the gate and the
        // unlock must agree here. In general the gate needs both.
        QCOMPARE(rig.live.gateOpen(), unlocked);
        QCOMPARE(rig.reasons.size(), releases);
        // Together with the line above this says that no release had any other reason.
        QCOMPARE(rig.reasons.count(int(ZuLiveUpload::LeftStandby)), releases);
        QVERIFY(!rig.live.hasPending());
    }

    // Each release locks the form, drops the waiting value and tells the page why; nothing is
    // sent until the form is unlocked again.
    void releases_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reason");
        QTest::newRow("hide") << "hide" << int(ZuLiveUpload::Hidden);
        QTest::newRow("close") << "close" << int(ZuLiveUpload::Closed);
        QTest::newRow("re-point") << "repoint" << int(ZuLiveUpload::Repointed);
        QTest::newRow("link loss") << "link" << int(ZuLiveUpload::LinkLost);
        QTest::newRow("batch") << "batch" << int(ZuLiveUpload::Batch);
        QTest::newRow("another mode") << "mode" << int(ZuLiveUpload::LeftStandby);
        QTest::newRow("standby silent") << "silent" << int(ZuLiveUpload::LeftStandby);
    }
    void releases()
    {
        QFETCH(QString, how);
        QFETCH(int, reason);
        Rig rig;
        // Declared after the rig, so the form is destroyed while the helper that watches it still
        // exists.
        QWidget form;
        rig.live.watch(&form);
        // The form must be visible first, as hiding a widget that was never shown sends no hide
        // event.
        form.show();
        QSignalSpy released(&rig.live, &ZuLiveUpload::released);
        // 1 has been sent and 2 is waiting when the release comes, so each row has a value to
        // drop.
        rig.run(QStringLiteral("u s o1 +50 o2"));
        QVERIFY(rig.live.hasPending());
        if (how == QLatin1String("hide"))
            form.hide();
        else if (how == QLatin1String("close"))
            form.close();
        else if (how == QLatin1String("repoint"))
            rig.live.release(ZuLiveUpload::Repointed);
        else if (how == QLatin1String("link"))
            rig.live.release(ZuLiveUpload::LinkLost);
        else if (how == QLatin1String("mode"))
            rig.live.reportStandby(false);
        else if (how == QLatin1String("silent")) {
            // The watch's own timer finds the report too old on the helper's clock.
            rig.clock += 3001;
            // The watch's timer runs in real time, so the event loop has to turn until it fires.
            // The age it then judges comes from the fake clock, which is already 3001 ms ahead.
            KV_TRY_VERIFY(!rig.reasons.isEmpty());
        } else
            rig.live.setBatchRunning(true);
        QVERIFY(!rig.reasons.isEmpty());
        // Only the first reason is compared, because one action may cause more than one event:
        // closing a form also hides it.
        QCOMPARE(rig.reasons.first(), reason);
        QCOMPARE(released.first().first().toInt(), reason);
        QVERIFY(!rig.live.isUnlocked());
        QVERIFY(!rig.live.hasPending());
        // The interval has passed and standby is fresh, so the lock is the only thing left that
        // can hold back the dropped 2 and the new 3.
        rig.run(QStringLiteral("+100 t s o3"));
        QCOMPARE(rig.sent, QStringList({ "1" }));
        rig.live.setUnlocked(true);
        rig.run(QStringLiteral("o4"));
        // A running batch keeps the form locked whatever the switch says.
        QCOMPARE(rig.sent, how == QLatin1String("batch") ? QStringList({ "1" }) : QStringList({ "1", "4" }));
        if (how != QLatin1String("batch")) return;
        // The switch was set to unlocked during the batch, but the end of the batch does not apply
        // that afterwards. The form stays locked until it is unlocked anew, and only then does 5
        // go out.
        rig.live.setBatchRunning(false);
        QVERIFY(!rig.live.isUnlocked());
        rig.run(QStringLiteral("u o5"));
        QCOMPARE(rig.sent, QStringList({ "1", "5" }));
    }

    // Without a fake clock the ticks come from the helper's own timer: the last value goes out.
    void ownTimerSendsTheLastValue()
    {
        // Declared before the helper, whose sender holds a reference to it.
        QStringList sent;
        ZuLiveUpload live(nullptr, [&sent](double v) {
            sent << QString::number(v);
            return true;
        });
        live.setUnlocked(true);
        live.reportStandby(true);
        // offer() returns true for a value sent at once and also for one that is merely held, so
        // the result does not tell which of the two happened.
        QVERIFY(live.offer(1));
        QVERIFY(live.offer(2));
        QVERIFY(live.offer(3));
        // 2 is replaced by 3 before the event loop runs, so the timer finds only the last value.
        KV_TRY_COMPARE(sent, QStringList({ "1", "3" }));
    }
};

KV_TEST(tst_LiveUpload)
#include "tst_liveupload.moc"
