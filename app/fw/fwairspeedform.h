#pragma once
// The fixed-wing airspeed page (FW and QP): the throttle response and steady-state error
// coefficients of FWAirspeedCtrlPara on the registry road, and a live chart of target
// airspeed, airspeed and throttle.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class FWAirSpeedForm;
}
class TelemetryChartPanel;

class FWAirSpeedForm : public ZuParaPage {
    Q_OBJECT
public:
    FWAirSpeedForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~FWAirSpeedForm() override;

    virtual bool applyFWAirspeedCtrlPara(const uchar* data, int size, bool apply);

    TelemetryChartPanel* chartPanel() const { return m_chart; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::FWAirSpeedForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_AirSpeedParaDownload_clicked();
    void on_btn_AirSpeedParaUpload_clicked();
    void oncheckBoxAirClick(int state);
    void on_btnAirSet_clicked();

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::FWAirSpeedForm> m_ui;
    TelemetryChartPanel* m_chart = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
