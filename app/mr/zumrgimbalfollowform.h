#pragma once
// The multirotor gimbal-follow page (MR only): how the aircraft follows a target its gimbal
// tracks, through the position and speed sensitivities (hundredths in integer boxes) and the
// tracking speed limit of MRTrackCtrlPara, one timed structure on the parameter-page kit,
// beside the north and east velocity-error charts of the location page.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class ZuMRGimbalFollowForm;
}
class TelemetryChartPanel;

class ZuMRGimbalFollowForm : public ZuParaPage {
    Q_OBJECT
public:
    ZuMRGimbalFollowForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuMRGimbalFollowForm() override;

    virtual bool applyTrackCtrlPara(const uchar* data, int len, bool apply);

    TelemetryChartPanel* northPanel() const { return m_north; }
    TelemetryChartPanel* eastPanel() const { return m_east; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::ZuMRGimbalFollowForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_MRGTCDownload_clicked();
    void on_btn_MRGTCUpload_clicked();
    void on_btnMsgDescTip_clicked();
    void on_pushButton_NErrVel_Set_clicked();
    void oncheckBoxNErrVelClick(int state);
    void on_pushButton_EErrVel_Set_clicked();
    void oncheckBoxEErrVelClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::ZuMRGimbalFollowForm> m_ui;
    TelemetryChartPanel* m_north = nullptr;
    TelemetryChartPanel* m_east = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
