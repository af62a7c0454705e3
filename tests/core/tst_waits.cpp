// The tests' progress waits: a wait whose probe keeps moving outlasts its stall time as often as
// it needs, a stalled one fails once the stall time has passed and no sooner.
#include "kvtest.h"
#include "kvwait.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <utility>

class TestProgressWait : public QObject {
    Q_OBJECT
private slots:
    void movingProbeOutlastsStall();
    void stalledProbeFails_data();
    void stalledProbeFails();
    void eventEndsWaitAtOnce();
    void tupleProbe();
    void signalWait();
    void compareFollowsValue();
    void chainTakenAsItComes_data();
    void chainTakenAsItComes();
    void movingProbeBoundedInAll();
};

namespace {
constexpr int kStall = 1000;

// A counter a timer moves every 10 ms until it reaches `stopAt`.
struct Ticker {
    explicit Ticker(int stopAt)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, stopAt] {
            if (count < stopAt) ++count;
        });
        timer.start(10);
    }
    QTimer timer;
    int count = 0;
};
// Sends back what it is given, from its own thread.
class Echo : public QObject {
    Q_OBJECT
signals:
    void back();
};

// A chain of steps, each started by a 0-ms timer when the last one ended; with echo, each step
// also goes through another thread and back (as a simulator's reply does). finished is emitted
// after the last step.
class Chain : public QObject {
    Q_OBJECT
public:
    Chain(int steps, bool echo)
        : m_left(steps)
    {
        if (echo) {
            m_echo.moveToThread(&m_thread);
            connect(this, &Chain::ping, &m_echo, &Echo::back, Qt::QueuedConnection);
            connect(&m_echo, &Echo::back, this, &Chain::next, Qt::QueuedConnection);
            m_thread.start();
        }
        m_echoed = echo;
    }
    ~Chain() override
    {
        m_thread.quit();
        m_thread.wait();
    }
    void start() { QTimer::singleShot(0, this, &Chain::step); }

signals:
    void ping();
    void finished();

private:
    void step()
    {
        if (m_echoed)
            emit ping();
        else
            next();
    }
    void next()
    {
        if (--m_left <= 0) {
            emit finished();
            return;
        }
        QTimer::singleShot(0, this, &Chain::step);
    }
    QThread m_thread;
    Echo m_echo;
    bool m_echoed = false;
    int m_left;
};

} // namespace

void TestProgressWait::movingProbeOutlastsStall()
{
    // The event comes after several stall times; the probe moved all along.
    Ticker ticker(1000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(kvtest::waitProgress([&] { return clock.elapsed() >= 3 * kStall; }, [&] { return ticker.count; }, kStall));
    QVERIFY(clock.elapsed() >= 3 * kStall);
}

void TestProgressWait::stalledProbeFails_data()
{
    QTest::addColumn<int>("movingTicks");
    QTest::newRow("never moves") << 0;
    QTest::newRow("stops moving") << 30;
}

void TestProgressWait::stalledProbeFails()
{
    QFETCH(int, movingTicks);
    Ticker ticker(movingTicks);
    QElapsedTimer clock;
    clock.start();
    int stoppedAtMs = -1;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^stalled: nothing moved for")));
    const bool ok = kvtest::waitProgress([] { return false; },
        [&] {
            if (stoppedAtMs < 0 && ticker.count == movingTicks) stoppedAtMs = int(clock.elapsed());
            return ticker.count;
        },
        kStall, "stalled");
    QVERIFY(!ok);
    QVERIFY(stoppedAtMs >= 0);
    // Not before a whole stall time after the last move.
    QVERIFY2(clock.elapsed() >= stoppedAtMs + kStall, qPrintable(QString::number(clock.elapsed())));
}

void TestProgressWait::eventEndsWaitAtOnce()
{
    // A wait whose event has come returns true although its probe never moved; the event
    // arriving in a still probe's last stall counts too.
    QVERIFY(kvtest::waitProgress([] { return true; }, [] { return 0; }, kStall));
    bool fired = false;
    QTimer::singleShot(kStall / 2, [&] { fired = true; });
    QVERIFY(kvtest::waitFor([&] { return fired; }, kStall));
}

void TestProgressWait::tupleProbe()
{
    // Either member moving counts as progress.
    Ticker ticker(1000);
    int steps = 0;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(kvtest::waitProgress([&] { return clock.elapsed() >= 2 * kStall; },
        [&] { return std::make_pair(steps, ticker.count / 5); }, kStall));
}

void TestProgressWait::signalWait()
{
    // The spy's count before the wait is the mark; a signal after several stall times ends it.
    QTimer source;
    source.setSingleShot(true);
    QSignalSpy fired(&source, &QTimer::timeout);
    source.start(2 * kStall);
    Ticker ticker(1000);
    QVERIFY(kvtest::waitSignal(
        fired, [&] { return ticker.count; }, kStall));
    QCOMPARE(fired.count(), 1);
    // Nothing more comes: the stall time ends the wait.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("nothing moved for")));
    QVERIFY(!kvtest::waitSignal(
        fired, [] { return 0; }, kStall));
}

void TestProgressWait::compareFollowsValue()
{
    // The compared value is its own probe: counting up to its mark over many stall times passes.
    Ticker ticker(1000);
    auto counted = [&] { return ticker.count / 40; };
    QVERIFY(kvtest::waitProgress([&] { return counted() == 8; }, counted, kStall));
    KV_TRY_COMPARE(ticker.count >= 50, true);
}

void TestProgressWait::chainTakenAsItComes_data()
{
    QTest::addColumn<bool>("echo");
    QTest::newRow("0-ms timers") << false;
    QTest::newRow("0-ms timers and another thread") << true;
}

// A wait takes each event as it comes: a chain of 200 steps ends in far fewer than the 10 ms a
// step would take if the wait slept between its looks.
void TestProgressWait::chainTakenAsItComes()
{
    QFETCH(bool, echo);
    enum { Steps = 200 };
    Chain chain(Steps, echo);
    QSignalSpy done(&chain, &Chain::finished);
    QElapsedTimer clock;
    clock.start();
    chain.start();
    QVERIFY(kvtest::waitSignal(done));
    QVERIFY2(clock.elapsed() < Steps * 10 / 4, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

// A probe that always moves (a process's CPU time) fails the wait once its whole bound passed.
void TestProgressWait::movingProbeBoundedInAll()
{
    Ticker ticker(1000000);
    QElapsedTimer clock;
    clock.start();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^endless: not done after")));
    QVERIFY(!kvtest::waitProgress([] { return false; }, [&] { return ticker.count; }, kStall, "endless", 2 * kStall));
    QVERIFY(clock.elapsed() >= 2 * kStall);
    QVERIFY2(clock.elapsed() < 10 * kStall, qPrintable(QString::number(clock.elapsed())));
}

KV_TEST(TestProgressWait)
#include "tst_waits.moc"
