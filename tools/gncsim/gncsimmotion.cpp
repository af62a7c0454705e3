/*
 * Computes invented flight data from the time t, a vehicle circling at about 100 m, scaled to the
 * integers of the telemetry structures. hf() supplies the high-rate values that go into every
 * record set, and streamRecords chooses by step number which further structures go with them.
 * During a compass calibration turningAttitude replaces the attitude of the circle, and
 * compassSample derives the magnetometer reading from the same function, so the two agree only
 * when given the same step.
 */
#include "gncsimmotion.h"

#include <QDateTime>
#include <cmath>

namespace gncsim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHomeLat = 30.5123456; // degrees
constexpr double kHomeLon = 114.3123456;
constexpr double kRadius = 200.0; // m, the circle the vehicle flies
constexpr double kLapSeconds = 120.0;
constexpr double kMetresPerDegree = 111320.0;

double rad(double deg)
{
    return deg * kPi / 180.0;
}

// Limits v to the range of T before rounding, because converting an out-of-range double to an
// integer is undefined. For qint16, 40000.0 becomes 32767 and -12.6 becomes -13.
template <class T> T clampTo(double v)
{
    const double lo = double(std::numeric_limits<T>::min());
    const double hi = double(std::numeric_limits<T>::max());
    return T(std::lround(std::min(hi, std::max(lo, v))));
}

// Record bytes of a package of one record, without header, length and CRC.
QByteArray recordsOf(const QByteArray& package)
{
    // Three bytes are cut in front and two at the end: a package of 25 bytes yields the 20 bytes
    // from offset 3.
    return package.mid(3, package.size() - 5);
}

} // namespace

// The generator has a fixed seed, so every new Motion draws the same noise sequence and runs can
// be repeated.
Motion::Motion(const Config& config)
    : m_config(config)
    , m_family(gncsupport::Family(config.vehicleType))
    , m_random(7)
    , m_fcMode(config.fcMode)
{
}

// The three angles advance at different rates, so that the samples spread over many directions
// instead of retracing one circle. With 4 degrees per step, step 10 gives a = 40: roll -140, pitch
// 70 * sin(68) = 64.9 and yaw 21.2 - 180 = -158.8.
Attitude Motion::turningAttitude(quint64 step) const
{
    const double a = double(step) * m_config.compassStepDeg;
    return { std::fmod(a, 360.0) - 180.0, 70.0 * std::sin(rad(a * 1.7)), std::fmod(a * 0.53, 360.0) - 180.0 };
}

gncsupport::HfRaw Motion::hf(double t, const Attitude* turning) const
{
    gncsupport::HfRaw r;
    // One lap in 120 s is 3 degrees per second, and on a radius of 200 m that makes a ground speed
    // of about 10.5 m/s. At t = 0 the vehicle is at home flying north, with the centre of the
    // circle 200 m to the east.
    const double w = 2 * kPi / kLapSeconds;
    const double north = kRadius * std::sin(w * t);
    const double east = kRadius * (1 - std::cos(w * t));
    const double vn = kRadius * w * std::cos(w * t);
    const double ve = kRadius * w * std::sin(w * t);
    const double lat = kHomeLat + north / kMetresPerDegree;
    // A degree of longitude shrinks with the cosine of the latitude, so the metres to the east are
    // divided by the smaller length.
    const double lon = kHomeLon + east / (kMetresPerDegree * std::cos(rad(kHomeLat)));
    const double heading = std::atan2(ve, vn) * 180.0 / kPi;

    // Steps ten times a second and wraps from 255 to 0, once in 25.6 s.
    const auto counter = quint8(quint64(t * 10) & 0xFF);
    r.rcLinkCount = counter;
    r.telemetryLinkCount = counter;
    r.navStatus = 0x05; // GNSS navigation, good position quality
    const double roll = turning ? turning->roll : 15.0 + 2.0 * std::sin(0.7 * t);
    const double pitch = turning ? turning->pitch : 3.0 * std::sin(0.5 * t);
    const double yaw = turning ? turning->yaw : heading;
    r.roll = clampTo<qint16>(roll * 10);
    r.pitch = clampTo<qint16>(pitch * 10);
    r.yaw = clampTo<qint16>(yaw * 10);
    // The rates are the derivatives of the circling roll and pitch in tenths of a degree per
    // second: 2 * sin(0.7t) changes by 1.4 * cos(0.7t), hence 14. They stay the same when a
    // turning attitude is given.
    r.angleVelocityX = clampTo<qint16>(14.0 * std::cos(0.7 * t));
    r.angleVelocityY = clampTo<qint16>(15.0 * std::cos(0.5 * t));
    r.angleVelocityZ = clampTo<qint16>(w * 180.0 / kPi * 10);
    r.latitude = clampTo<qint32>(lat * 1e7);
    r.longitude = clampTo<qint32>(lon * 1e7);
    r.altitude = clampTo<qint32>((100.0 + 2.0 * std::sin(0.2 * t)) * 1000);
    r.velocityNorth = clampTo<qint16>(vn * 100);
    r.velocityEast = clampTo<qint16>(ve * 100);
    r.velocityDown = clampTo<qint16>(-0.4 * std::cos(0.2 * t) * 100);
    r.turnRate = clampTo<qint16>(w * 180.0 / kPi * 10);
    r.cas = clampTo<quint16>((22.0 + std::sin(0.3 * t)) * 100);
    r.tas = clampTo<quint16>((23.0 + std::sin(0.3 * t)) * 100);
    r.pdop = 2;
    r.horAccuracy = clampTo<quint16>((0.8 + 0.1 * std::sin(0.1 * t)) * 100);
    r.satelliteNum = quint8(14 + (quint64(t / 10) % 3));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    r.timeStamp = gncsupport::packTimeStamp(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
        now.time().minute(), now.time().second());
    // The mode is atomic because setFcMode may be called while another thread builds a record.
    r.fcMode = m_fcMode.load();
    r.fcModeStatus = 1;
    r.flightPhase = 4;
    r.targetPitch = r.pitch;
    r.targetRoll = 150;
    r.targetYaw = r.yaw;
    r.targetAngleVelocityZ = r.angleVelocityZ;
    // Falls from 400 at the start of a lap to 0 at half a lap, then rises again.
    r.distanceToGo = clampTo<quint16>(kRadius * (1 + std::cos(w * t)));
    r.targetAltitude = 100000;
    r.targetCas = 2200;
    r.targetVelocityNorth = r.velocityNorth;
    r.targetVelocityEast = r.velocityEast;
    for (quint8& b : r.manualControl)
        b = 100;
    for (quint8& b : r.yokeControl)
        b = 100;
    r.fwFcOutput[0] = r.mrFcOutput[0] = quint8(100 + 10 * std::sin(0.7 * t));
    r.fwFcOutput[1] = r.mrFcOutput[1] = quint8(100 + 5 * std::sin(0.5 * t));
    r.fwFcOutput[2] = r.mrFcOutput[2] = 100;
    r.fwFcOutput[3] = r.mrFcOutput[3] = 55;
    for (int i = 0; i < 8; ++i)
        r.motorControl[i] = quint8(110 + 6 * std::sin(0.7 * t + i));
    r.engineSpeed1 = clampTo<quint16>(5200 + 80 * std::sin(0.3 * t));
    r.engineSpeed2 = r.engineSpeed1;
    r.cameraCapCount = 0;
    r.cpuUsage = quint8(35 + 5 * std::sin(0.05 * t));
    return r;
}

tTelemetryExtern Motion::ext(double t) const
{
    tTelemetryExtern e {};
    e.targetRouteWaypoint = quint16(1 << 11 | 3);
    e.targetLatitude = clampTo<qint32>(kHomeLat * 1e7);
    e.targetLongitude = clampTo<qint32>((kHomeLon + 2 * kRadius / kMetresPerDegree) * 1e7);
    e.circleNum = 1;
    e.systemVoltage = 1200; // 12 V
    // Drops by 1 V every ten minutes from 25 V; once the result would be negative, clampTo holds
    // it at 0.
    e.supplyVoltage = clampTo<quint16>((25.0 - t / 600.0) * 100);
    e.temperature = 38;
    return e;
}

tSmartBattery Motion::battery(double t) const
{
    tSmartBattery b {};
    b.sbCount = 1;
    b.sbVersionNo = 2;
    b.sbNum = 1;
    b.current = clampTo<qint16>((12.5 + std::sin(0.3 * t)) * 100);
    // Loses one percent a minute and stops at 10, which is reached after 85 minutes.
    b.soc = clampTo<quint16>(std::max(10.0, 95.0 - t / 60.0) * 100);
    b.capacity = 16000;
    b.sbTemperature = 2650;
    // A cell is coded in steps of 0.02 V: after 180 s, 4.10 V gives 205.
    for (int i = 0; i < 6; ++i)
        b.cellVoltage[i] = quint8(std::lround((4.15 - t / 3600.0) / 0.02));
    return b;
}

tTelemetrySensor Motion::sensor() const
{
    tTelemetrySensor s {};
    s.extSensorValid = quint8(0x04 | (m_config.externalCompass ? 0x01 : 0));
    s.compassState = quint8(0x40 | (m_config.externalCompass ? 0x10 : 0)); // automatic switching
    s.gpsRedundancy = 0x40;
    s.relAltimeter = 10000;
    s.relAltimeterSignal = 90;
    return s;
}

tTelemetryGpsAdd Motion::gpsAdd(double t) const
{
    tTelemetryGpsAdd g {};
    g.voyage = quint32(t * kRadius * 2 * kPi / kLapSeconds * 1000);
    g.gpsFixMode = 3;
    g.gpsAltitude = 100000;
    g.gpsVerAccuracy = 150;
    g.accelerationZ = -981;
    return g;
}

// The frame is taken off again so that the caller can append more records and then frame the whole
// once.
QByteArray Motion::baseRecord(double t, const Attitude* turning) const
{
    return recordsOf(gncsupport::basePackage(m_family, hf(t, turning)));
}

QByteArray Motion::streamRecords(double t, quint64 k, const Attitude* turning) const
{
    const gncsupport::HfRaw raw = hf(t, turning);
    // Even steps carry the base record alone and each odd one adds something else, so a given
    // addition returns every ten steps, which is every 2 s at a period of 200 ms.
    switch (k % 10) {
    case 1:
        return recordsOf(gncsupport::externPackage(m_family, raw, ext(t)));
    case 3:
        return recordsOf(gncsupport::batteryPackage(m_family, raw, battery(t)));
    case 5:
        return recordsOf(gncsupport::sensorPackage(m_family, raw, sensor()));
    case 7:
        return recordsOf(gncsupport::gpsAddPackage(m_family, raw, gpsAdd(t)));
    case 9: {
        tAirborneExtern sub;
        for (int i = 0; i < int(sizeof sub.data); ++i)
            sub.data[i] = quint8(i + 1);
        return recordsOf(gncsupport::airbornePackage(m_family, raw, ext(t), battery(t), &sub));
    }
    default:
        return recordsOf(gncsupport::basePackage(m_family, raw));
    }
}

// Draws from m_random and so changes the object; calls must not overlap, and their order decides
// which sample gets which noise. Simulator makes them under its mutex.
tMagRawData Motion::compassSample(quint64 step, bool external)
{
    const CompassModel& m = external ? m_config.externalCompassModel : m_config.compass;
    const Attitude a = turningAttitude(step);
    const double cr = std::cos(rad(a.roll)), sr = std::sin(rad(a.roll));
    const double cp = std::cos(rad(a.pitch)), sp = std::sin(rad(a.pitch));
    const double cy = std::cos(rad(a.yaw)), sy = std::sin(rad(a.yaw));
    // Body-to-earth rotation R = Rz(yaw) Ry(pitch) Rx(roll); the body sees R^T times the field.
    const double R[9] = { cp * cy, sr * sp * cy - cr * sy, cr * sp * cy + sr * sy, cp * sy, sr * sp * sy + cr * cy,
        cr * sp * sy - sr * cy, -sp, sr * cp, cr * cp };
    // The earth field as north, east and down. A strength of 450 at 55 degrees gives about 258, 0
    // and 369.
    const double e[3] = { m.field * std::cos(rad(m.inclination)), 0.0, m.field * std::sin(rad(m.inclination)) };
    double b[3];
    // Multiplies by the columns of R instead of its rows, which is the product with the transpose,
    // and for a rotation that is the inverse.
    for (int i = 0; i < 3; ++i)
        b[i] = R[0 * 3 + i] * e[0] + R[1 * 3 + i] * e[1] + R[2 * 3 + i] * e[2];
    std::uniform_real_distribution<double> noise(-m.noise, m.noise);
    double raw[3];
    // Soft iron, offset and noise are applied in body axes, after the rotation. With a noise of 0
    // nothing is drawn, so the generator does not advance.
    for (int i = 0; i < 3; ++i)
        raw[i] = m.matrix[3 * i] * b[0] + m.matrix[3 * i + 1] * b[1] + m.matrix[3 * i + 2] * b[2] + m.offset[i]
            + (m.noise > 0 ? noise(m_random) : 0.0);
    return { clampTo<qint16>(raw[0]), clampTo<qint16>(raw[1]), clampTo<qint16>(raw[2]) };
}

} // namespace gncsim
