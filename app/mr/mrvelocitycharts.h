#pragma once
// The north and east velocity chart panels of the location and gimbal-follow pages: the
// error (target minus current), the target and the current horizontal velocity of each
// direction, in m/s. The MR readout shows the error with one decimal, the QP readout with two.
#include "telemetrychartpanel.h"
#include "telemetrydata.h"
#include "zuparapage.h"

namespace mrcharts {

const ChartPanelLayout& northVelocity();
const ChartPanelLayout& eastVelocity();

} // namespace mrcharts

// A parameter page beside the two velocity charts: the panels bound to the page's form, fed
// with the page's vehicle type, and the range slots its form reaches by name.
class MRVelocityChartsPage : public ZuParaPage {
    Q_OBJECT
public:
    using ZuParaPage::ZuParaPage;

    TelemetryChartPanel* northPanel() const { return m_north; }
    TelemetryChartPanel* eastPanel() const { return m_east; }

public slots:
    void onDispatchTelemetry(DispatchedTelemetryData& record);
    void on_pushButton_NErrVel_Set_clicked();
    void oncheckBoxNErrVelClick(int state);
    void on_pushButton_EErrVel_Set_clicked();
    void oncheckBoxEErrVelClick(int state);

protected:
    // After the form is built; context: the page's translation context.
    void bindVelocityCharts(const char* context);
    void retranslatePage() override;

private:
    TelemetryChartPanel* m_north = nullptr;
    TelemetryChartPanel* m_east = nullptr;
    DispatchedTelemetryData m_lastRecord;
};
