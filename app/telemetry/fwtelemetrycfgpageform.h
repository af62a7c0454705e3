#pragma once
// The fixed-wing telemetry page: the telemetry decoder of the whole program for a fixed-wing
// controller (built hidden by the main window). It decodes every record into its form, keeps
// the key item and the dispatched record up to date and emits them, reports the external
// compass state and plots the angular rates.
#include "planetelemetrypage.h"

class FWTelemetryCfgPageForm : public PlaneTelemetryPage {
    Q_OBJECT
public:
    explicit FWTelemetryCfgPageForm(QWidget* parent = nullptr);

    void onTelemetryFrame(const uchar* data, uchar length, uchar id) override;

    // The keys marked in this page's context for what it translates at run time.
    static QStringList markedKeys();
};
