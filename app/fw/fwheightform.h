#pragma once
// The fixed-wing height page (FW and QP): the height response and steady-state error
// coefficients of FWHeightCtrlPara on the registry road, and a live chart of height
// difference, vertical speed and target pitch.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class FWHeightForm;
}
class TelemetryChartPanel;

class FWHeightForm : public ZuParaPage {
    Q_OBJECT
public:
    FWHeightForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~FWHeightForm() override;

    virtual bool applyFWHeightCtrlPara(const uchar* data, int size, bool apply);

    TelemetryChartPanel* chartPanel() const { return m_chart; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::FWHeightForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_FWHeightParaDownload_clicked();
    void on_btn_FWHeightParaUpload_clicked();
    void on_btnHeightAngleSet_clicked();
    void oncheckBoxHeightAngleClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::FWHeightForm> m_ui;
    TelemetryChartPanel* m_chart = nullptr;
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
