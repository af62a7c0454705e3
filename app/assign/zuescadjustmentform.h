#pragma once
// The ESC calibration wizard: unlock, standby, maximum throttle, power on and end, one button
// each, each acting on a double click (a window of its own) after the steps above it. The
// standby step and the last three need the controller to have reported its wait mode in
// main-block telemetry within the last 3 s; the last three ask the assignment container to
// write the step's pulse. Only the result of the step it waits for moves the wizard; a
// confirmed end says that the calibration finished and starts over. Hidden while the outputs
// may carry a calibration pulse, it asks for their release and starts over. Released by the
// assignment side it starts over too; when that was because the controller left standby or
// reported no standby for 3 s it says so, and what became of the stop pulse, until the next
// unlock.
#include "downuptask.h"
#include "imsghandler.h"
#include "zuescadjusttype.h"
#include "zuhelptip.h"
#include "zuprivatewidget.h"

#include <functional>

class QLabel;
class QPushButton;
struct DispatchedTelemetryData;

class ZuESCAdjustmentForm : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    enum {
        DoubleClickMs = 1999, // the second click on a step within this of its first acts
        StandbyWindowMs = 3000, // wait mode older than this does not count
    };
    enum Step { StepScull, StepWaitFly, StepMaxOil, StepPowerOn, StepEnd, StepCount };
    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;

    ZuESCAdjustmentForm(QWidget* parent, MsgLooper* looper, Clock clock = {});
    ~ZuESCAdjustmentForm() override;

    void setClock(Clock clock);
    void retranslate() override;
    // Frames are not read; the container registers the wizard all the same.
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    // Takes no record: the loop offers it nothing.
    const ZuRecordFilter* recordFilter() const override { return &m_noRecords; }
    // Back to the start: every flag but the wait mode cleared, only unlock enabled, no click
    // window open.
    void resetSteps();

    bool unlocked() const { return m_unlocked; }
    bool standbyConfirmed() const { return m_standby; }
    bool maxThrottleRequested() const { return m_maxRequested; }
    bool powerOnRequested() const { return m_powerOnRequested; }
    // The controller reported wait mode in a counting dispatch within the standby window.
    bool controllerWaiting() const;
    // A counting dispatch, of any mode, came within the standby window.
    bool modeReportFresh() const;
    // The step whose result is awaited, -1 none.
    int pendingStep() const { return m_pending; }
    // From a requested maximum-throttle step until the end step is confirmed.
    bool outputsLive() const { return m_maxRequested; }
    int clickCount() const { return m_clickCount; }
    qint64 clickWindowStart() const { return m_windowStart; }
    // The step whose click window is open, -1 none.
    int clickWindowStep() const { return m_windowStep; }
    QPushButton* stepButton(Step step) const { return m_buttons[step]; }
    QLabel* arrowLabel(int index) const { return m_arrows[index]; }
    // Why the last calibration was stopped and what became of its stop pulse; hidden when there
    // is nothing to say.
    QLabel* stopNotice() const { return m_notice; }
    ZuHelpTip& helpTip() { return m_help; }

signals:
    void sigSendMaxOil();
    void sigSendPowerOn();
    void sigSendEndAdjust();
    // The wizard was left mid-calibration: the outputs must be released.
    void sigReleaseOutputs();

public slots:
    void on_btnScull_clicked();
    void on_btnWaitFly_clicked();
    void on_btnMaxOil_clicked();
    void on_btnPowerOn_clicked();
    void on_btnEndAdjust_clicked();
    void on_btnDescMsgTip_clicked();
    void onSendEndAdjust(bool ok, ESCAdjustType type);
    void onDispatchTelemetry(DispatchedTelemetryData& data);
    // The outputs were released elsewhere (a ZuEngineLayoutSettingForm::ReleaseReason: batch,
    // link loss, leaving standby, no standby report, closing).
    void onEscAbandoned(int why = -1);
    // The release was confirmed (ok) or refused or unanswered.
    void onEscReleased(bool ok);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildForm();
    // The step's double-click window: a click on another step or after the window opens a new
    // one; true on the click that acts.
    bool secondClick(Step step);
    void refuse(const char* key);
    void setDone(Step step, bool done);
    void setArrow(int index, bool green);
    void showNotice();
    // Sends a pulse step when the controller waits and the steps above are done.
    void requestPulse(Step step, ESCAdjustType type, bool stepsDone, const char* orderKey);

    Clock m_clock;
    ZuRecordFilter m_noRecords;
    qint64 m_windowStart = 0;
    int m_windowStep = -1;
    int m_clickCount = 0;
    bool m_unlocked = false;
    bool m_standby = false;
    bool m_maxRequested = false;
    bool m_powerOnRequested = false;
    bool m_waitMode = false; // the last counting dispatch reported wait mode
    bool m_telemetrySeen = false;
    qint64 m_lastCountingMs = 0;
    int m_pending = -1;
    QPushButton* m_buttons[StepCount] = {};
    QLabel* m_arrows[4] = {};
    QLabel* m_info = nullptr;
    QLabel* m_notice = nullptr;
    const char* m_noticeWhy = nullptr; // keys of the notice; null: none
    const char* m_noticePulse = nullptr;
    QPushButton* m_tipButton = nullptr;
    ZuHelpTip m_help;
};
