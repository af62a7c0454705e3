#pragma once
// Texts of telemetry values: navigation source, flight modes, CL states and EF flags.
#include <QObject>
#include <QString>

class TelemetryInfo : public QObject {
    Q_OBJECT
public:
    static TelemetryInfo* instance();

    // "GPS" when bit 0 is set, otherwise "AHRS".
    QString navSourceText(uchar navStatus) const;
    QString flightModeText(uchar mode) const;
    QString flightModeDetailText(uchar mode, uchar detail) const;
    QString clStateText(uchar state, uchar value) const;
    QString efFlagsText(uint flags) const;

private:
    TelemetryInfo() = default;
    // The key of a listed mode, or null.
    static const char* modeKey(uchar mode);
};
