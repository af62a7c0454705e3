#pragma once
// The multirotor attitude page: the attitude loop's gains (MRAttitudeCtrlPara) in one group
// on the parameter-page kit, and three live charts of target and current roll, pitch and yaw
// with the commanded angular rate of each axis.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class MRAttitudeForm;
}
class TelemetryChartPanel;

class MRAttitudeForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Field { PitchKP, RollKP, YawKP, YawLimit };

    MRAttitudeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~MRAttitudeForm() override;

    virtual bool applyMRAttitudeCtrlPara(const uchar* data, int len, bool apply);

    TelemetryChartPanel* rollPanel() const { return m_roll; }
    TelemetryChartPanel* pitchPanel() const { return m_pitch; }
    TelemetryChartPanel* yawPanel() const { return m_yaw; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::MRAttitudeForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_AttitudeSensitivityDownload_clicked();
    void on_btn_AttitudeSensitivityUpload_clicked();
    void oncheckBoxAttAngleXClick(int state);
    void oncheckBoxAttAngleYClick(int state);
    void oncheckBoxAttAngleZClick(int state);
    void on_pushButton_AttAngleX_Set_clicked();
    void on_pushButton_AttAngleY_Set_clicked();
    void on_pushButton_AttAngleZ_Set_clicked();

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::MRAttitudeForm> m_ui;
    TelemetryChartPanel* m_roll = nullptr;
    TelemetryChartPanel* m_pitch = nullptr;
    TelemetryChartPanel* m_yaw = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
