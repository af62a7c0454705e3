#pragma once
// The multirotor height page: the vertical loop's acceleration-to-throttle gain (one field of
// MRVelUCtrlPara2, one untimed group) on the parameter-page kit, and live charts of height
// difference and vertical velocity, and of vertical velocity and throttle.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class MRHeightForm;
}
class TelemetryChartPanel;

class MRHeightForm : public ZuParaPage {
    Q_OBJECT
public:
    MRHeightForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~MRHeightForm() override;

    // Loop thread: only packages of more than one record (a reply rides with the telemetry).
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    virtual bool applyMRVelUCtrlPara2(const uchar* data, int len, bool apply);

    TelemetryChartPanel* heightPanel() const { return m_height; }
    TelemetryChartPanel* velThrPanel() const { return m_velThr; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::MRHeightForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_HeightContrlDownload_clicked();
    void on_btn_HeightContrlUpload_clicked();
    void on_pushButton_HeightAngle_Set_clicked();
    void oncheckBoxHeightAngleClick(int state);
    void on_pushButton_VelThr_Set_clicked();
    void oncheckBoxVelThrClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::MRHeightForm> m_ui;
    TelemetryChartPanel* m_height = nullptr;
    TelemetryChartPanel* m_velThr = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
