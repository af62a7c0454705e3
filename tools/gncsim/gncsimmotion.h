#pragma once
// Telemetry values that move plausibly over time, and the raw magnetometer
// samples of a vehicle turning through every direction.
#include "gncsimconfig.h"
#include "gnctelemetryencoder.h"

#include <atomic>
#include <random>

namespace gncsim {

struct Attitude {
    double roll, pitch, yaw; // degrees
};

class Motion {
public:
    explicit Motion(const Config& config);

    // Records (id, count, data) of the vehicle's family at time t seconds.
    // turning: the attitude while the vehicle turns for a compass calibration, or null.
    QByteArray baseRecord(double t, const Attitude* turning) const;
    // The stream's record at step k: base records between the extern, battery, sensor,
    // GPS-additional and airborne-data (with its 0xBC sub-record) ones.
    QByteArray streamRecords(double t, quint64 k, const Attitude* turning) const;

    // The flight-control mode byte of the high-rate record (high nibble: mode; 0x10 waiting).
    void setFcMode(quint8 mode) { m_fcMode.store(mode); }
    quint8 fcMode() const { return m_fcMode.load(); }

    // One raw sample of the built-in or external compass after `step` turning steps.
    tMagRawData compassSample(quint64 step, bool external);
    // Attitude of the vehicle after `step` turning steps.
    Attitude turningAttitude(quint64 step) const;

private:
    gncsupport::HfRaw hf(double t, const Attitude* turning) const;
    tTelemetryExtern ext(double t) const;
    tSmartBattery battery(double t) const;
    tTelemetrySensor sensor() const;
    tTelemetryGpsAdd gpsAdd(double t) const;

    Config m_config;
    gncsupport::Family m_family;
    std::mt19937 m_random;
    std::atomic<quint8> m_fcMode;
};

} // namespace gncsim
