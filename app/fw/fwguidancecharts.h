#pragma once
// The lateral-offset and turn chart panels of the gimbal-follow and location pages: lateral
// offset distance and velocity with the target turn rate, and the target and current turn rate
// with the target roll, from the FW or QP base records.
#include "telemetrychartpanel.h"
#include "telemetrydata.h"
#include "zuparapage.h"

namespace fwcharts {

// A value of the base records: the member fw of the FW record, qp of the QP record.
TelemetryCurve baseCurve(const char* legend, const char* key, const char* format, const char* colour,
    const TelemetryMember& fw, const TelemetryMember& qp, double scale);

const ChartPanelLayout& lateralOffset();
const ChartPanelLayout& turn();

} // namespace fwcharts

// A parameter page beside the two guidance charts: the panels bound to the page's form, fed
// with the page's vehicle type, and the range slots its form reaches by name.
class FWGuidanceChartsPage : public ZuParaPage {
    Q_OBJECT
public:
    using ZuParaPage::ZuParaPage;

    TelemetryChartPanel* lateralPanel() const { return m_lateral; }
    TelemetryChartPanel* turnPanel() const { return m_turn; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_btnLineAngleSet_clicked();
    void on_btnRollInfoSet_clicked();
    void oncheckBoxLineAngleClick(int state);
    void oncheckBoxRollInfoClick(int state);

protected:
    // After the form is built; context: the page's translation context.
    void bindGuidanceCharts(const char* context);
    // The transfer rules both pages share: group 0 is one download-all step and no upload-all
    // step; the upload sends the registry's bytes with the shown fields; a refusal ends as a
    // failure; a reply of the wrong size ends the download.
    static void guidanceTransfer(ZuParaPageDesc& desc);
    void retranslatePage() override;

private:
    TelemetryChartPanel* m_lateral = nullptr;
    TelemetryChartPanel* m_turn = nullptr;
    DispatchedTelemetryData m_lastRecord;
};
