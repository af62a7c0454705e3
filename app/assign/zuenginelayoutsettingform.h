#pragma once
// The motor layout page: frame type, control-allocation gains, minimum ESC pulse and the
// thrust curve, and the three ESC calibration commands the wizard issues through the
// assignment container.
//
// ESC commands upload the registry's control-allocation bytes with only the stop pulse
// replaced; they are refused (box, then sigSendEscResult(false, type)) while the registry
// holds no valid record or a batch runs. The acceptance and the read of the record after it
// answer sigSendEscResult; none within the time-out answers (false, type) and releases. From a
// sent maximum-throttle step until a confirmed end step the outputs are live: batch start, link
// loss, the controller leaving standby, 3 s without a standby report, a time-out and
// releaseEsc() send the release (the registry's bytes, stop pulse 920). Every step and release
// is confirmed only by its acceptance followed by a read of the record that gives back what was
// sent: a late acknowledgement of an earlier upload confirms nothing. A release not confirmed is
// owed: each standby report and closing send it again (a repeat while standby stayed shows no
// new box). Its box goes once one is confirmed. A release sent while a command or an upload of
// the record is unanswered waits past their acknowledgements for its own.
// Every other upload of the record sends stop pulse 920 and needs fresh standby telemetry.
#include "zuescadjusttype.h"
#include "zuextractmotormodeldataform.h"
#include "zuparapage.h"

#include <functional>
#include <memory>

class QTimer;
class ZuExtractMotorModelDataForm;
class ZuPrivateSelectePrefPushButton;
namespace Ui {
class ZuEngineLayoutSettingForm;
}

class ZuEngineLayoutSettingForm : public ZuParaPage {
    Q_OBJECT
public:
    enum {
        StopPulse = 920,
        MaxPulse = 1940,
        PowerOnPulse = 1100,
        EscAckTimeoutMs = 2000,
        StandbyWindowMs = 3000, // a standby report older than this does not count
    };
    enum ReleaseReason {
        ReleaseCancel,
        ReleaseBatch,
        ReleaseLinkLost,
        ReleaseNoStandbyReport, // none within StandbyWindowMs
        ReleaseTimeOut,
        ReleaseClose,
        ReleaseLeftStandby, // a report of another mode
        ReleaseAgain, // an owed release, standby being back
        ReleaseRepeat, // an owed release again at a standby report, standby having stayed
        ReleaseStepFailed, // a step refused or not read back as sent
    };
    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;

    ZuEngineLayoutSettingForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuEngineLayoutSettingForm() override;

    // ESC calibration steps; false when refused or not sent (then sigSendEscResult(false, type)
    // has been emitted).
    bool sendEscMaxThrottle();
    bool sendEscPowerOn();
    bool sendEscStop();
    // While the outputs may carry a calibration pulse (closing, ReleaseAgain and ReleaseRepeat:
    // also while a release is owed): sends the release and returns true; sigEscReleased follows
    // (false: rejected, unanswered or not read back, the box has been shown unless it was a
    // repeat). False when there is nothing to release, a release waits, or no link.
    bool releaseEsc(ReleaseReason why = ReleaseCancel);
    bool escOutputLive() const { return m_escLive; }
    bool escCommandPending() const { return m_escCmdPending; }
    bool releasePending() const { return m_releasePending; }
    // A release was refused or unanswered and none has been confirmed since.
    bool releaseOwed() const { return m_releaseOwed; }

    // The multirotor flight-control mode (high nibble of the telemetry mode byte) of a main-block
    // dispatch; 1 is waiting. Another mode releases a live calibration; each standby report
    // sends an owed release again.
    void setFcsState(quint8 mode);
    // The link is gone: a live calibration is released.
    void onLinkLost();

    void setClock(Clock clock);
    // A live calibration without a standby report within StandbyWindowMs is released; checked
    // now (the page also checks it on its own tick).
    void checkTelemetryLapse();

    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    void updateGNCVerType() override;
    bool supportsThrustCurve() const;

    Ui::ZuEngineLayoutSettingForm* ui() const { return m_ui.get(); }
    ZuExtractMotorModelDataForm* motorModelForm() const { return m_motorModelForm; }
    ZuPrivateSelectePrefPushButton* layoutButton(int code) const;
    int selectedLayoutCode() const { return m_selectedCode; }

signals:
    void sigUpdateFlightLayoutType(int type);
    void sigSendEscResult(bool ok, ESCAdjustType type);
    void sigEscReleased(bool ok);
    // A live calibration was released for a reason (a ReleaseReason) other than a failed step,
    // the wizard's cancel or an owed release: the wizard starts over.
    void sigEscAbandoned(int why);

public slots:
    void on_btn_ModelSelectDownload_clicked();
    void on_btn_ModelSelectUpload_clicked();
    void onFLYTButtonClicked(int code, bool);
    void on_cmb_EngineType_activated(int index);
    void onUpdateThrtCurveFactor(bool enable, tdf4 k);

protected:
    void retranslatePage() override;

private:
    struct Private;
    bool sendEsc(ESCAdjustType type, quint16 stopPulse);
    bool startEscUpload(quint16 stopPulse);
    // One line for the repeats of an owed release not confirmed since the last such line.
    void logRefusedRepeats(bool confirmed);
    void onEscAnswered(bool ok, bool timedOut);
    void releaseFailed();
    void closeReleaseFailedBoxes();
    void setEscLive(bool live);
    bool standbyFresh() const;
    ZuUploadVerdict beforeUpload(int s, QByteArray& bytes);
    // The registry's control-allocation bytes; empty when it holds no valid record.
    QByteArray registryBytes() const;
    void createLayoutButtons();
    void selectLayoutCode(int code);
    void showMotorModelForm(bool show);
    void onStructureStored(int s);

    std::unique_ptr<Ui::ZuEngineLayoutSettingForm> m_ui;
    std::unique_ptr<Private> d;
    ZuExtractMotorModelDataForm* m_motorModelForm = nullptr;
    int m_selectedCode = 0; // none before a read
    bool m_escLive = false;
    bool m_escCmdPending = false;
    bool m_releasePending = false;
    bool m_releaseOwed = false;
};
