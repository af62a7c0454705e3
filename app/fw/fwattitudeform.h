#pragma once
// The fixed-wing attitude page (FW and QP): the attitude-to-control-surface group (loop mode,
// single-loop gains, double-loop gains and the feed-forward switches, one timed chain of
// InnerLoopConfig, FWAttCtrlPara and FWAttRateTWLCtrl), the target attitude rate limits (their
// own untimed group) and five live charts of attitude and angular rate on two chart pages.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class FWAttitudeForm;
}
class QButtonGroup;
class TelemetryChartPanel;

class FWAttitudeForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { InnerLoop = 0, AttCtrl = 1, RateTwl = 2, RateLimit = 3 };
    enum Group { Atr = 0, Tarl = 1 };
    enum Chart { Roll = 0, Pitch = 1, Yaw = 2, PitchRate = 3, RollRate = 4, ChartCount = 5 };

    FWAttitudeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~FWAttitudeForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;

    bool applyFWAttCtrlPara(const uchar* data, int size, bool apply);
    bool applyInnerLoopConfig(const uchar* data, int size, bool apply);
    bool applyFWAttRateTWLCtrl(const uchar* data, int size, bool apply);
    bool applyTarAttRLimitPara(const uchar* data, int size, bool apply);

    TelemetryChartPanel* chart(Chart c) const { return m_charts[c]; }
    ZuHelpTip& helpTip() { return m_help; }
    ZuHelpTip& rateLimitTip() { return m_rateLimitHelp; }
    QButtonGroup* loopModeGroup() const { return m_loopMode; }
    QButtonGroup* pitchFeedForwardGroup() const { return m_pitchFF; }
    QButtonGroup* rollFeedForwardGroup() const { return m_rollFF; }
    Ui::FWAttitudeForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_ATRDownload_clicked();
    void on_btn_ATRUpload_clicked();
    void on_btnAttAngleXSet_clicked();
    void on_btnAttAngleYSet_clicked();
    void on_btnAttAngleZSet_clicked();
    void on_btnAARPitchRSet_clicked();
    void on_btnAARRollRSet_clicked();
    void oncheckBoxAttAngleXClick(int state);
    void oncheckBoxAttAngleYClick(int state);
    void oncheckBoxAttAngleZClick(int state);
    void oncheckBoxAARPitchRClick(int state);
    void oncheckBoxAARRollRClick(int state);
    void on_btn_TARLDownload_clicked();
    void on_btn_TARLUpload_clicked();
    void on_btnAttCurve_clicked();
    void on_btnAngCurve_clicked();
    // The loop-mode buttons: the tuning page of the mode (the kit keeps the value itself).
    void onATRCtrlModeClicked(int id, bool on);

protected:
    void retranslatePage() override;

private:
    void showChartPage(int index);

    std::unique_ptr<Ui::FWAttitudeForm> m_ui;
    TelemetryChartPanel* m_charts[ChartCount] = {};
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
    ZuHelpTip m_rateLimitHelp;
    QButtonGroup* m_loopMode = nullptr;
    QButtonGroup* m_pitchFF = nullptr;
    QButtonGroup* m_rollFF = nullptr;
};
