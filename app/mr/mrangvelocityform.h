#pragma once
// The multirotor angular-velocity page: the rate loop's response and damping gains (ids 16
// and 30, one timed chain, the page's batch step) and the brake gain schedule (id 454, its
// own untimed group) on the parameter-page kit, and live charts of target rate, rate and
// torque per body axis.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class MRAngleVelocityForm;
}
class TelemetryChartPanel;

class MRAngleVelocityForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { AngleVel = 0, RateEx = 1, GainSch = 2 };
    enum Group { Basic = 0, Brake = 1 };

    MRAngleVelocityForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~MRAngleVelocityForm() override;

    bool applyMRAngleVeloctiyCtrlPara(const uchar* data, int len, bool apply);
    bool applyMRRateCtrlParaEx(const uchar* data, int len, bool apply);
    bool applyMRRateCtrlGainSchPara(const uchar* data, int len, bool apply);

    TelemetryChartPanel* panel(int axis) const { return m_panels[axis]; }
    ZuHelpTip& basicTip() { return m_basicTip; }
    ZuHelpTip& brakeTip() { return m_brakeTip; }
    Ui::MRAngleVelocityForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_BrakeVibrationDownload_clicked();
    void on_btn_BrakeVibrationUpload_clicked();
    void on_btn_BasicSensitivityDownload_clicked();
    void on_btn_BasicSensitivityUpload_clicked();
    void on_pushButton_AngleVelX_Set_clicked();
    void on_pushButton_AngleVelY_Set_clicked();
    void on_pushButton_AngleVelZ_Set_clicked();
    void oncheckBoxAngleVelXClick(int state);
    void oncheckBoxAngleVelYClick(int state);
    void oncheckBoxAngleVelZClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::MRAngleVelocityForm> m_ui;
    TelemetryChartPanel* m_panels[3] = {};
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_basicTip;
    ZuHelpTip m_brakeTip;
};
