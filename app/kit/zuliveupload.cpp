/*
 * Lets slider values through to the sender at a limited rate while the gate is open. Values go out
 * directly from offer or later from tick; the timers only wake the checks, and ages are measured
 * on the clock passed in. Hide, close, batch start and loss of standby all end in release, which
 * clears the unlock, so returning standby alone does not reopen the gate.
 */
#include "zuliveupload.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}
} // namespace

ZuLiveUpload::ZuLiveUpload(QObject* parent, Sender sender, Clock clock)
    : QObject(parent)
    , m_sender(std::move(sender))
    , m_clock(clock ? std::move(clock) : Clock(monotonicMs))
    , m_timer(new QTimer(this))
    , m_standbyTimer(new QTimer(this))
{
    m_timer->setInterval(TickMs);
    // A coarse timer may fire some 5% early; tick would then find less than 100 ms gone and hold
    // the value for another interval.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &ZuLiveUpload::tick);
    // The timer only wakes the watch; the age of the report counts on the clock.
    m_standbyTimer->setInterval(TickMs);
    connect(m_standbyTimer, &QTimer::timeout, this, &ZuLiveUpload::watchStandby);
}

ZuLiveUpload::~ZuLiveUpload() = default;

void ZuLiveUpload::watch(QWidget* form)
{
    if (m_form) m_form->removeEventFilter(this);
    m_form = form;
    if (m_form) m_form->installEventFilter(this);
}

// The event still reaches the form. An accepted close of a visible form also hides it, so the
// release hook can run twice, first with Closed, then with Hidden.
bool ZuLiveUpload::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form) {
        if (event->type() == QEvent::Hide)
            release(Hidden);
        else if (event->type() == QEvent::Close)
            release(Closed);
    }
    return QObject::eventFilter(watched, event);
}

void ZuLiveUpload::setUnlocked(bool on)
{
    // A standby gone stale before the switch does not release it afterwards.
    watchStandby();
    // The switch cannot open the gate while a batch owns the outputs.
    m_unlocked = on && !m_batch;
    // Locking by the switch drops the waiting value but runs no hook, so a hook that turns the
    // switch off does not loop.
    if (!m_unlocked) {
        m_pending = false;
        m_timer->stop();
    }
}

void ZuLiveUpload::reportStandby(bool standby)
{
    // A report after a silence comes after the controller has left standby.
    watchStandby();
    if (!standby) {
        if (m_standbySeen) leaveStandby();
        return;
    }
    // With standby reports at 0 and 3500 ms, the check above has already locked the form; this
    // report starts a new window, but the unlock must be given again.
    m_standbySeen = true;
    m_standbyAt = now();
    if (!m_standbyTimer->isActive()) m_standbyTimer->start();
}

void ZuLiveUpload::watchStandby()
{
    if (m_standbySeen && now() - m_standbyAt > StandbyWindowMs) leaveStandby();
}

void ZuLiveUpload::leaveStandby()
{
    // Cleared before release, so a hook that calls back in finds the gate closed.
    m_standbySeen = false;
    m_standbyTimer->stop();
    // A locked form holds no output.
    if (m_unlocked) release(LeftStandby);
}

bool ZuLiveUpload::gateOpen() const
{
    // The age is tested here too, because m_standbySeen stays set until the next watchStandby. At
    // exactly 3000 ms the gate is still open.
    return m_unlocked && !m_batch && m_standbySeen && now() - m_standbyAt <= StandbyWindowMs;
}

bool ZuLiveUpload::offer(double value)
{
    watchStandby();
    if (!gateOpen()) {
        m_pending = false;
        emit refused();
        return false;
    }
    if (!m_sentOnce || now() - m_sentAt >= TickMs) {
        m_pending = false;
        sendNow(value);
    } else {
        m_pending = true;
        m_value = value;
    }
    if (!m_timer->isActive()) m_timer->start();
    return true;
}

void ZuLiveUpload::tick()
{
    watchStandby();
    if (!m_pending) {
        m_timer->stop();
        return;
    }
    if (!gateOpen()) {
        m_pending = false;
        m_timer->stop();
        emit refused();
        return;
    }
    // A late tick can follow a direct send: sent at 105, tick at 110. The value stays pending and
    // the timer runs on, so a later tick sends it.
    if (now() - m_sentAt < TickMs) return;
    m_pending = false;
    sendNow(m_value);
}

bool ZuLiveUpload::sendNow(double value)
{
    // Stamped before the call and whatever its result, so a failing sender is held to the same
    // rate and the value is not retried.
    m_sentOnce = true;
    m_sentAt = now();
    return m_sender && m_sender(value);
}

void ZuLiveUpload::release(Reason why)
{
    // The state is reset before the hook runs. Hook and signal also run for a form that was
    // already locked.
    m_unlocked = false;
    m_pending = false;
    m_timer->stop();
    if (m_releaseHook) m_releaseHook(why);
    emit released(int(why));
}

void ZuLiveUpload::setBatchRunning(bool running)
{
    m_batch = running;
    if (running) release(Batch);
}
