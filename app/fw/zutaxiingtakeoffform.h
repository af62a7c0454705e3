#pragma once
// The FW taxi take-off page: seven members of FWTakeOffCtrlPara (the other two travel as the
// registry holds them) and three live charts of the lateral tracking during the take-off roll:
// line error, turn rate through roll, turn rate through the rudder.
#include "telemetrydata.h"
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class ZuTaxiingTakeOffForm;
}
class TelemetryChartPanel;

class ZuTaxiingTakeOffForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Chart { LineErr = 0, TurnRateRoll = 1, TurnRateRud = 2, ChartCount = 3 };

    ZuTaxiingTakeOffForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuTaxiingTakeOffForm() override;

    // Also styles the buttons and creates the charts (once).
    void setProtocol(ZUFcsProtocolBase* protocol) override;
    bool applyFWTakeOffCtrlPara(const uchar* data, int size, bool apply);

    // Null until setProtocol.
    TelemetryChartPanel* chart(Chart c) const { return m_charts[c]; }
    ZuHelpTip& helpTip() { return m_help; }
    Ui::ZuTaxiingTakeOffForm* form() const { return m_ui.get(); }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btn_ParaDownload_clicked();
    void on_btn_ParaUpload_clicked();
    void on_pushButton_LineErr_Set_clicked();
    void on_pushButton_TurnRateRoll_Set_clicked();
    void on_pushButton_TurnRateRUD_Set_clicked();
    void oncheckBoxLineErrClick(int state);
    void oncheckBoxTurnRateRollClick(int state);
    void oncheckBoxTurnRateRUDClick(int state);

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::ZuTaxiingTakeOffForm> m_ui;
    TelemetryChartPanel* m_charts[ChartCount] = {};
    DispatchedTelemetryData m_lastRecord;
    ZuHelpTip m_help;
};
