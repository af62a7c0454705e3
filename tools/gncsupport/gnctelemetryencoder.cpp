/*
 * Turns raw field values into the byte images of telemetry records and wraps them in packages with
 * a checksum. A public function takes the family as a run-time value; forFamily turns it into a
 * layout type, from which Encoder takes the record types and ids at compile time. makeHf fills the
 * high-frequency part the records share, and the other blocks are copied in beside it. The bytes
 * then pass through record and package, except in highFrequency and airborneData, which return
 * bare record data. Nothing is kept between calls.
 */
#include "gnctelemetryencoder.h"

#include "zuprotocolbase.h"

#include <cstring>

namespace gncsupport {

namespace {

// Assigns by name, so the offsets come from the record type alone. A field belongs here only if
// all three family records have it; otherwise the template fails to compile for the one that lacks
// it.
template <class Hf> void writeCommon(Hf& hf, const HfRaw& raw)
{
    hf.rcLinkCount = raw.rcLinkCount;
    hf.telemetryLinkCount = raw.telemetryLinkCount;
    hf.navStatus = raw.navStatus;
    hf.pitch = raw.pitch;
    hf.roll = raw.roll;
    hf.yaw = raw.yaw;
    hf.angleVelocityX = raw.angleVelocityX;
    hf.angleVelocityY = raw.angleVelocityY;
    hf.angleVelocityZ = raw.angleVelocityZ;
    hf.latitude = raw.latitude;
    hf.longitude = raw.longitude;
    hf.altitude = raw.altitude;
    hf.velocityNorth = raw.velocityNorth;
    hf.velocityEast = raw.velocityEast;
    hf.velocityDown = raw.velocityDown;
    hf.turnRate = raw.turnRate;
    hf.pdop = raw.pdop;
    hf.horAccuracy = raw.horAccuracy;
    hf.satelliteNum = raw.satelliteNum;
    hf.timeStamp = raw.timeStamp;
    hf.fcMode = raw.fcMode;
    hf.fcModeStatus = raw.fcModeStatus;
    hf.flightPhase = raw.flightPhase;
    hf.infoCode1 = raw.infoCode1;
    hf.infoCode2 = raw.infoCode2;
    hf.targetPitch = raw.targetPitch;
    hf.targetRoll = raw.targetRoll;
    hf.targetYaw = raw.targetYaw;
    hf.distanceToGo = raw.distanceToGo;
    hf.altitudeDeviation = raw.altitudeDeviation;
    hf.lateralDistance = raw.lateralDistance;
    hf.lateralVelocity = raw.lateralVelocity;
    hf.targetTurnRate = raw.targetTurnRate;
    hf.targetAltitude = raw.targetAltitude;
    hf.devStatusFlag = raw.devStatusFlag;
    hf.cameraCapCount = raw.cameraCapCount;
    hf.cpuUsage = raw.cpuUsage;
}

// Used for MR and QP.
template <class Hf> void writeTargetRates(Hf& hf, const HfRaw& raw)
{
    hf.targetAngleVelocityX = raw.targetAngleVelocityX;
    hf.targetAngleVelocityY = raw.targetAngleVelocityY;
    hf.targetAngleVelocityZ = raw.targetAngleVelocityZ;
    hf.targetVelocityNorth = raw.targetVelocityNorth;
    hf.targetVelocityEast = raw.targetVelocityEast;
    hf.targetVelocityDown = raw.targetVelocityDown;
}

template <class Hf> void writeAirspeed(Hf& hf, const HfRaw& raw)
{
    hf.cas = raw.cas;
    hf.tas = raw.tas;
    hf.targetCas = raw.targetCas;
    hf.engineSpeed1 = raw.engineSpeed1;
    hf.engineSpeed2 = raw.engineSpeed2;
    // The size is that of the destination, so a record with a shorter array takes just the first
    // bytes. The array in HfRaw must be at least as long as the longest one in a record.
    std::memcpy(hf.yokeControl, raw.yokeControl, sizeof hf.yokeControl);
    std::memcpy(hf.fwFcOutput, raw.fwFcOutput, sizeof hf.fwFcOutput);
}

// makeHf calls writeFamily with its record, and the record's type picks the overload. A new family
// needs an overload of its own.
void writeFamily(tMrHfTelemetry& hf, const HfRaw& raw)
{
    writeTargetRates(hf, raw);
    std::memcpy(hf.manualControl, raw.manualControl, sizeof hf.manualControl);
    std::memcpy(hf.mrFcOutput, raw.mrFcOutput, sizeof hf.mrFcOutput);
    std::memcpy(hf.motorControl, raw.motorControl, sizeof hf.motorControl);
}

void writeFamily(tFwHfTelemetry& hf, const HfRaw& raw)
{
    writeAirspeed(hf, raw);
}

void writeFamily(tQpHfTelemetry& hf, const HfRaw& raw)
{
    writeAirspeed(hf, raw);
    writeTargetRates(hf, raw);
    std::memcpy(hf.mrFcOutput, raw.mrFcOutput, sizeof hf.mrFcOutput);
    std::memcpy(hf.motorControl, raw.motorControl, sizeof hf.motorControl);
}

template <class L> typename L::HfRecord makeHf(const HfRaw& raw)
{
    typename L::HfRecord hf;
    // Clears the bytes that no writer sets, which would otherwise go out with whatever the stack
    // held.
    std::memset(&hf, 0, sizeof hf);
    writeCommon(hf, raw);
    writeFamily(hf, raw);
    return hf;
}

// Copies the object as it lies in memory, in the byte order of the host, so T must be a plain
// packed record without pointers.
template <class T> QByteArray bytesOf(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), int(sizeof value));
}

// The value may have at most 248 bytes: id and length bring it to 250, the largest body package
// accepts.
template <class T> QByteArray onePackage(quint8 id, const T& value)
{
    return package(record(id, &value, int(sizeof value)));
}

// The family's packages, by its layout.
template <class L> struct Encoder {
    static QByteArray hf(const HfRaw& raw) { return bytesOf(makeHf<L>(raw)); }
    static QByteArray base(const HfRaw& raw) { return onePackage(L::BaseId, makeHf<L>(raw)); }
    // Returned as a record rather than bytes because airborne embeds the same image ahead of its
    // battery block.
    static typename L::ExternRecord externImage(const HfRaw& raw, const tTelemetryExtern& block)
    {
        typename L::ExternRecord r;
        r.hf = makeHf<L>(raw);
        r.ext = block;
        return r;
    }
    static QByteArray externPkg(const HfRaw& raw, const tTelemetryExtern& block)
    {
        return onePackage(L::ExternId, externImage(raw, block));
    }
    static QByteArray battery(const HfRaw& raw, const tSmartBattery& block)
    {
        typename L::BatteryRecord r;
        r.hf = makeHf<L>(raw);
        r.battery = block;
        return onePackage(L::BatteryId, r);
    }
    static QByteArray sensor(const HfRaw& raw, const tTelemetrySensor& block)
    {
        typename L::SensorRecord r;
        r.hf = makeHf<L>(raw);
        r.sensor = block;
        return onePackage(L::SensorId, r);
    }
    static QByteArray gpsAdd(const HfRaw& raw, const tTelemetryGpsAdd& block)
    {
        typename L::GpsAddRecord r;
        r.hf = makeHf<L>(raw);
        r.gps = block;
        return onePackage(L::GpsAddId, r);
    }
    static QByteArray airborne(const HfRaw& raw, const tTelemetryExtern& extBlock, const tSmartBattery& block)
    {
        typename L::AirborneRecord r;
        r.ext = externImage(raw, extBlock);
        r.battery = block;
        // Stops the build if a change to the extern record moves the battery block away from the
        // offset the layout states.
        static_assert(offsetof(typename L::AirborneRecord, battery) == L::AirborneBatteryOffset, "battery offset");
        return bytesOf(r);
    }
};

// Calls op with an object of the family's layout type.
template <class Op> QByteArray forFamily(Family family, Op op)
{
    // The layout objects serve only to carry their type into op. A value outside the enumerators,
    // for example from a cast, falls through to the empty result.
    switch (family) {
    case Family::Mr:
        return op(ZUMrTelemetryLayout());
    case Family::Fw:
        return op(ZUFwTelemetryLayout());
    case Family::Qp:
        return op(ZUQpTelemetryLayout());
    }
    return QByteArray();
}

// A macro because the member to call depends on the layout type, which is known only inside the
// generic lambda. It expects a variable named family where it is used and captures the arguments
// by reference.
#define KV_BY_FAMILY(call) forFamily(family, [&](auto layout) { return Encoder<decltype(layout)>::call; })

} // namespace

// From the lowest bit: second 6 bits, minute 6, hour 5, day 5, month 4, year 6. The masks keep a
// value out of its neighbour's bits. 2024-03-05 10:20:30 stores the year as 14 and gives
// 952804638. Years 2010 to 2073 fit; 2074 wraps to 0.
quint32 packTimeStamp(int year, int month, int day, int hour, int minute, int second)
{
    return quint32(second & 0x3F) | quint32(minute & 0x3F) << 6 | quint32(hour & 0x1F) << 12 | quint32(day & 0x1F) << 17
        | quint32(month & 0x0F) << 22 | quint32((year - 2010) & 0x3F) << 26;
}

QByteArray record(quint8 id, const void* data, int size)
{
    // The length is sent in one byte, so 256 would go out as 0.
    if (size < 0 || size > 255) return QByteArray();
    QByteArray r;
    r.reserve(size + 2);
    r.append(char(id));
    r.append(char(size));
    r.append(static_cast<const char*>(data), size);
    return r;
}

QByteArray package(const QByteArray& records)
{
    if (records.size() > int(ZUProtocolBase::MaxPackageBody)) return QByteArray();
    QByteArray p;
    p.reserve(records.size() + 5);
    p.append(char(0xAB));
    p.append(char(0x0E));
    // The length byte counts the records and the two CRC bytes: 10 bytes of records give 12, in a
    // package of 15 bytes. At the limit of 250 it is 252, which still fits.
    p.append(char(records.size() + 2));
    p.append(records);
    // Taken before the CRC is appended, so it covers the three head bytes and the records. It
    // follows with its low byte first.
    const quint16 crc = ZUProtocolBase::CRCCITT(reinterpret_cast<const uchar*>(p.constData()), uchar(p.size()));
    p.append(char(crc & 0xFF));
    p.append(char(crc >> 8));
    return p;
}

QByteArray highFrequency(Family family, const HfRaw& raw)
{
    return KV_BY_FAMILY(hf(raw));
}

QByteArray basePackage(Family family, const HfRaw& raw)
{
    return KV_BY_FAMILY(base(raw));
}

QByteArray externPackage(Family family, const HfRaw& raw, const tTelemetryExtern& ext)
{
    return KV_BY_FAMILY(externPkg(raw, ext));
}

QByteArray batteryPackage(Family family, const HfRaw& raw, const tSmartBattery& battery)
{
    // The first battery is the member of Encoder, the second this function's parameter.
    return KV_BY_FAMILY(battery(raw, battery));
}

QByteArray sensorPackage(Family family, const HfRaw& raw, const tTelemetrySensor& sensor)
{
    return KV_BY_FAMILY(sensor(raw, sensor));
}

QByteArray gpsAddPackage(Family family, const HfRaw& raw, const tTelemetryGpsAdd& gps)
{
    return KV_BY_FAMILY(gpsAdd(raw, gps));
}

QByteArray airborneData(Family family, const HfRaw& raw, const tTelemetryExtern& ext, const tSmartBattery& battery)
{
    return KV_BY_FAMILY(airborne(raw, ext, battery));
}

QByteArray airbornePackage(Family family, const HfRaw& raw, const tTelemetryExtern& ext, const tSmartBattery& battery,
    const tAirborneExtern* sub)
{
    const QByteArray data = airborneData(family, raw, ext, battery);
    QByteArray records = record(ZUTelemetry::AirborneDataId, data.constData(), data.size());
    if (sub) records += record(ZUTelemetry::AirborneExternId, sub, int(sizeof *sub));
    // Each record adds two bytes to its data, and both must fit one body; if they do not, the
    // result is empty rather than a package without the sub-record.
    return package(records);
}

#undef KV_BY_FAMILY

} // namespace gncsupport
