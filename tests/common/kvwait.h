#pragma once
// Waits that end on the event they wait for, or fail when nothing has moved for a while: a
// loaded machine makes a run slower, never red. The progress probe is anything comparable with
// == (a counter of packages, the steps done, a tuple of both); the wait fails only when the probe
// kept one value for the stall time, however long the whole wait took. The event loop sleeps
// until an event comes and the condition is asked after each, so a reply is taken the moment it
// arrives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace kvtest {

// How long a wait lets nothing move before it fails.
constexpr int kStallMs = 30000;
// Without events the loop still wakes this often: a condition another thread sets is seen, the
// probe is read and the stall time counted.
constexpr int kLookMs = 5;
// How often the probe is read (it may read files or /proc).
constexpr int kProbeMs = 20;

// Runs the event loop until done() holds (true), or until probe() kept one value for stallMs, or,
// with totalMs > 0, until totalMs passed in all: a probe that always moves (a process's CPU time)
// cannot hold the wait for ever (false, and a warning naming the wait).
template <class Done, class Probe>
bool waitProgress(Done&& done, Probe&& probe, int stallMs = kStallMs, const char* what = "wait", qint64 totalMs = 0)
{
    QElapsedTimer total;
    total.start();
    auto last = probe();
    QElapsedTimer still;
    still.start();
    QElapsedTimer probed;
    probed.start();
    QTimer wake;
    wake.start(kLookMs);
    for (;;) {
        if (done()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        if (totalMs > 0 && total.elapsed() >= totalMs) {
            qWarning("%s: not done after %lld ms, though it kept moving", what, qlonglong(total.elapsed()));
            return false;
        }
        if (probed.elapsed() < kProbeMs) continue;
        probed.restart();
        auto now = probe();
        if (!(now == last)) {
            last = now;
            still.restart();
        } else if (still.elapsed() >= stallMs) {
            qWarning("%s: nothing moved for %lld ms (%lld ms in all)", what, qlonglong(still.elapsed()),
                qlonglong(total.elapsed()));
            return false;
        }
    }
}

// A wait for one event with nothing to count before it: the condition's own value is the probe.
template <class Done> bool waitFor(Done&& done, int stallMs = kStallMs, const char* what = "wait")
{
    return waitProgress(
        done, [&done] { return bool(done()); }, stallMs, what);
}

// Waits for the spy to count more than it had (more than `before`, by default what it has now).
template <class Probe> bool waitSignal(QSignalSpy& spy, Probe&& probe, int stallMs = kStallMs, int before = -1)
{
    const int had = before < 0 ? spy.count() : before;
    return waitProgress([&spy, had] { return spy.count() > had; }, probe, stallMs, spy.signal().constData());
}

// The same for a signal with nothing to count before it.
inline bool waitSignal(QSignalSpy& spy)
{
    return waitFor([&spy, had = spy.count()] { return spy.count() > had; }, kStallMs, spy.signal().constData());
}

} // namespace kvtest

// QTRY_VERIFY and QTRY_COMPARE that fail on no progress instead of after a total: the
// PROGRESS form waits while its probe moves, KV_TRY_VERIFY until its condition holds or the stall
// time passed without it, KV_TRY_COMPARE while the actual value moves.
#define KV_TRY_VERIFY_PROGRESS(expr, probe)                                                                            \
    QVERIFY2(kvtest::waitProgress([&]() -> bool { return (expr); }, probe, kvtest::kStallMs, #expr), #expr)
#define KV_TRY_VERIFY(expr) QVERIFY2(kvtest::waitFor([&]() -> bool { return (expr); }, kvtest::kStallMs, #expr), #expr)
#define KV_TRY_COMPARE(actual, expected)                                                                               \
    do {                                                                                                               \
        kvtest::waitProgress(                                                                                          \
            [&]() -> bool { return (actual) == (expected); }, [&] { return (actual); }, kvtest::kStallMs, #actual);    \
        QCOMPARE(actual, expected);                                                                                    \
    } while (false)
