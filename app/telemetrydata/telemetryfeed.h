#pragma once
// Where the pages hear telemetry: the telemetry page decodes each record once and publishes
// the latest records here; containers and pages listen with typed connections.
#include "telemetrydata.h"

#include <QObject>

class TelemetryFeed : public QObject {
    Q_OBJECT
public:
    explicit TelemetryFeed(QObject* parent = nullptr);

    // data.updateKind names the part just received.
    void publish(DispatchedTelemetryData& data) { emit dispatched(data); }

signals:
    void dispatched(DispatchedTelemetryData& data);
};
