#pragma once
// Live uploads from a moving slider (a servo, motor, ESC or parachute output follows it).
// At most one upload goes out per send tick (100 ms); a value offered inside a tick waits for
// the next one and is replaced by any later value, so the last value is always sent. Nothing
// is sent unless the gate is open: the form is unlocked (its unlock switch) and the controller
// reported standby within the last 3000 ms. Hiding or closing the form, re-pointing it at
// another output, a batch, a lost link and the controller leaving standby (a report of another
// mode, or 3000 ms without a standby report) release the helper: the form is locked, a waiting
// value is dropped and the page's release hook runs (it puts its switch off and lets go of
// the output). An unlock given in standby does not outlive it.
//
//   m_live = new ZuLiveUpload(this, [this](double v) { return uploadPosition(v); });
//   m_live->watch(this);                               // hide and close release it
//   m_live->setReleaseHook([this](ZuLiveUpload::Reason) { ui->btnConfirmStandBy->setChecked(false); });
//   switch toggled: m_live->setUnlocked(on); telemetry: m_live->reportStandby(highNibble == 1);
//   slider moved: if (!m_live->offer(value)) show the standby message;
//   setTaskMode(mode != manual): m_live->release(ZuLiveUpload::Batch)
#include <QObject>

#include <functional>

class QTimer;
class QWidget;

class ZuLiveUpload : public QObject {
    Q_OBJECT
public:
    enum { TickMs = 100, StandbyWindowMs = 3000 };
    enum Reason { Hidden, Repointed, Batch, LinkLost, Closed, LeftStandby };
    // Sends one upload of the value; false when it could not be sent.
    using Sender = std::function<bool(double value)>;
    // Milliseconds on a monotonic clock.
    using Clock = std::function<qint64()>;

    // clock null: the process's monotonic clock.
    ZuLiveUpload(QObject* parent, Sender sender, Clock clock = nullptr);
    ~ZuLiveUpload() override;

    // The form whose hide and close release the helper.
    void watch(QWidget* form);
    void setReleaseHook(std::function<void(Reason)> hook) { m_releaseHook = std::move(hook); }

    // The form's unlock switch.
    void setUnlocked(bool on);
    bool isUnlocked() const { return m_unlocked; }
    // The controller's state as telemetry reports it; standby opens the gate for 3000 ms.
    // Another mode after standby releases an unlocked form (LeftStandby).
    void reportStandby(bool standby);
    bool gateOpen() const;
    // The standby watch: after 3000 ms without a standby report an unlocked form is released
    // (LeftStandby). Its timer runs it every tick while standby is reported; every report,
    // offer and send tick runs it first.
    void watchStandby();

    // A slider value: sent now when this tick has not sent yet, else kept for the next tick.
    // False (nothing kept) when the gate is closed.
    bool offer(double value);
    // The send tick: sends the value kept, if any, while the gate is open.
    void tick();
    bool hasPending() const { return m_pending; }
    double pendingValue() const { return m_value; }

    // Locks the form: the value kept is dropped and the release hook runs.
    void release(Reason why);
    // The batch owns the outputs while it runs: released at its start, locked until its end.
    void setBatchRunning(bool running);

signals:
    void released(int reason);
    // An upload the gate did not let through.
    void refused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 now() const { return m_clock(); }
    bool sendNow(double value);
    void leaveStandby();

    Sender m_sender;
    Clock m_clock;
    std::function<void(Reason)> m_releaseHook;
    QTimer* m_timer;
    QTimer* m_standbyTimer;
    QWidget* m_form = nullptr;
    bool m_unlocked = false;
    bool m_batch = false;
    bool m_standbySeen = false;
    qint64 m_standbyAt = 0;
    bool m_sentOnce = false;
    qint64 m_sentAt = 0;
    bool m_pending = false;
    double m_value = 0;
};
