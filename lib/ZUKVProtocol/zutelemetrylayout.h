#pragma once
// Telemetry and airborne-data records of the three airframe families (MR, FW, QP).
// One packed structure per record, little-endian as on the wire; the decoders of
// this library, the telemetry pages and the simulated controller all use these
// layouts. Copy a record out with memcpy and read its fields by value, never
// through the address of a multi-byte field.
#include <QtGlobal>
#include <cstddef>

#pragma pack(push, 1)

// High-frequency part of the multirotor records (record 9).
struct tMrHfTelemetry {
    quint8 rcLinkCount;
    quint8 telemetryLinkCount;
    quint8 navStatus;
    qint16 pitch; // 0.1 deg
    qint16 roll;
    qint16 yaw;
    qint16 angleVelocityX; // 0.1
    qint16 angleVelocityY;
    qint16 angleVelocityZ;
    qint32 latitude; // 1e-7 deg
    qint32 longitude;
    qint32 altitude; // 0.001
    qint16 velocityNorth; // 0.01
    qint16 velocityEast;
    qint16 velocityDown;
    qint16 turnRate; // 0.1
    quint8 pdop;
    quint16 horAccuracy; // 0.01
    quint8 satelliteNum;
    quint32 timeStamp; // see unpackTimeStamp()
    quint8 fcMode;
    quint8 fcModeStatus;
    quint8 flightPhase;
    quint8 infoCode1;
    quint8 infoCode2;
    qint16 targetPitch; // 0.1
    qint16 targetRoll;
    qint16 targetYaw;
    qint16 targetAngleVelocityX; // 0.1
    qint16 targetAngleVelocityY;
    qint16 targetAngleVelocityZ;
    quint16 distanceToGo;
    qint16 altitudeDeviation; // 0.1
    qint16 lateralDistance; // 0.1
    qint16 lateralVelocity; // 0.01
    qint16 targetTurnRate; // 0.1
    qint32 targetAltitude; // 0.001
    qint16 targetVelocityNorth; // 0.01
    qint16 targetVelocityEast;
    qint16 targetVelocityDown;
    quint8 manualControl[4]; // offset-100 stick channels 1-4
    quint8 mrFcOutput[4]; // roll, pitch, yaw (offset-100), throttle
    quint8 motorControl[8]; // 0.5 %
    quint8 devStatusFlag;
    quint16 cameraCapCount;
    quint8 cpuUsage;
};

// High-frequency part of the fixed-wing records (record 1).
struct tFwHfTelemetry {
    quint8 rcLinkCount;
    quint8 telemetryLinkCount;
    quint8 navStatus;
    qint16 pitch;
    qint16 roll;
    qint16 yaw;
    qint16 angleVelocityX;
    qint16 angleVelocityY;
    qint16 angleVelocityZ;
    qint32 latitude;
    qint32 longitude;
    qint32 altitude;
    qint16 velocityNorth;
    qint16 velocityEast;
    qint16 velocityDown;
    qint16 turnRate;
    quint16 cas; // 0.01
    quint16 tas; // 0.01
    quint8 pdop;
    quint16 horAccuracy;
    quint8 satelliteNum;
    quint32 timeStamp;
    quint8 fcMode;
    quint8 fcModeStatus;
    quint8 flightPhase;
    quint8 infoCode1;
    quint8 infoCode2;
    qint16 targetPitch;
    qint16 targetRoll;
    qint16 targetYaw;
    quint16 distanceToGo;
    qint16 altitudeDeviation;
    qint16 lateralDistance;
    qint16 lateralVelocity;
    qint16 targetTurnRate;
    qint32 targetAltitude;
    quint16 targetCas; // 0.01
    quint8 yokeControl[4]; // offset-100
    quint8 fwFcOutput[4]; // roll, pitch, yaw (offset-100), throttle
    quint16 engineSpeed1;
    quint16 engineSpeed2;
    quint8 devStatusFlag;
    quint16 cameraCapCount;
    quint8 cpuUsage;
};

// High-frequency part of the quad-plane records (record 5).
struct tQpHfTelemetry {
    quint8 rcLinkCount;
    quint8 telemetryLinkCount;
    quint8 navStatus;
    qint16 pitch;
    qint16 roll;
    qint16 yaw;
    qint16 angleVelocityX;
    qint16 angleVelocityY;
    qint16 angleVelocityZ;
    qint32 latitude;
    qint32 longitude;
    qint32 altitude;
    qint16 velocityNorth;
    qint16 velocityEast;
    qint16 velocityDown;
    qint16 turnRate;
    quint16 cas;
    quint16 tas;
    quint8 pdop;
    quint16 horAccuracy;
    quint8 satelliteNum;
    quint32 timeStamp;
    quint8 fcMode;
    quint8 fcModeStatus;
    quint8 flightPhase;
    quint8 infoCode1;
    quint8 infoCode2;
    qint16 targetPitch;
    qint16 targetRoll;
    qint16 targetYaw;
    qint16 targetAngleVelocityX;
    qint16 targetAngleVelocityY;
    qint16 targetAngleVelocityZ;
    quint16 distanceToGo;
    qint16 altitudeDeviation;
    qint16 lateralDistance;
    qint16 lateralVelocity;
    qint16 targetTurnRate;
    qint32 targetAltitude;
    quint16 targetCas;
    qint16 targetVelocityNorth;
    qint16 targetVelocityEast;
    qint16 targetVelocityDown;
    quint8 yokeControl[5]; // offset-100
    quint8 fwFcOutput[4];
    quint8 mrFcOutput[4];
    quint8 motorControl[4]; // 0.5 %
    quint16 engineSpeed1;
    quint16 engineSpeed2;
    quint8 devStatusFlag;
    quint16 cameraCapCount;
    quint8 cpuUsage;
};

// Low-frequency block behind the high-frequency part of the extern records.
struct tTelemetryExtern {
    quint16 targetRouteWaypoint; // route in bits 15-11, waypoint in bits 10-0
    qint32 targetLatitude; // 1e-7 deg
    qint32 targetLongitude;
    quint16 actuatorDuration;
    quint8 circleNum;
    quint16 systemVoltage; // 0.01 V
    quint16 supplyVoltage; // 0.01 V: battery (MR), actuators (FW, QP)
    qint32 groundLevel; // 0.001
    qint8 temperature;
};

// Smart-battery block.
struct tSmartBattery {
    quint8 sbCount;
    quint8 sbVersionNo;
    quint8 sbNum;
    qint16 current; // 0.01 A
    quint16 soc; // 0.01 %
    quint16 capacity; // mAh
    qint16 sbTemperature; // 0.01 degC
    quint8 cellVoltage[12]; // 0.02 V
};

// Sensor-information block (read by the telemetry pages only).
struct tTelemetrySensor {
    quint8 extSensorValid; // bit 0 ext. compass, bit 1 ext. GPS, bit 2 altimeter online
    quint8 compassState; // bit 0/1 interfered, bit 4 ext. in use, bits 6-5 switch mode
    quint8 gpsRedundancy; // bit 4 ext. GPS in use, bits 6-5 switch mode
    quint8 extGpsFixMode;
    quint8 extGpsPdop;
    quint16 extGpsHorAccuracy; // 0.01
    quint16 extGpsVerAccuracy; // 0.01
    quint8 extGpsSatelliteNum;
    qint32 extGpsAltitude; // 0.001
    quint8 extGpsCount;
    quint16 relAltimeter; // 0.01
    quint16 relAltimeterSignal;
    quint16 relAltimeterCompensation; // 0.01
};

// GPS-additional block (read by the telemetry pages only).
struct tTelemetryGpsAdd {
    quint8 reloopCount;
    quint32 voyage; // 0.001
    quint8 gpsFixMode;
    qint32 gpsAltitude; // 0.001
    quint16 gpsVerAccuracy; // 0.01
    qint16 accelerationX; // 0.01
    qint16 accelerationY;
    qint16 accelerationZ;
    quint8 unused[2];
    qint16 reserved; // carried, not interpreted
};

// Extern sub-record 0xBC of an airborne-data package: ten opaque bytes.
struct tAirborneExtern {
    quint8 data[10];
};

#define KV_TELEMETRY_RECORDS(P)                                                                                        \
    struct t##P##Telemetry {                                                                                           \
        t##P##HfTelemetry hf;                                                                                          \
        tTelemetryExtern ext;                                                                                          \
    };                                                                                                                 \
    struct t##P##SbTelemetry {                                                                                         \
        t##P##HfTelemetry hf;                                                                                          \
        tSmartBattery battery;                                                                                         \
    };                                                                                                                 \
    struct t##P##SensorTelemetry {                                                                                     \
        t##P##HfTelemetry hf;                                                                                          \
        tTelemetrySensor sensor;                                                                                       \
    };                                                                                                                 \
    struct t##P##GpsAddTelemetry {                                                                                     \
        t##P##HfTelemetry hf;                                                                                          \
        tTelemetryGpsAdd gps;                                                                                          \
    };                                                                                                                 \
    /* airborne data 0xBB: the extern record image, then the battery block */                                          \
    struct t##P##AirborneData {                                                                                        \
        t##P##Telemetry ext;                                                                                           \
        tSmartBattery battery;                                                                                         \
    };

KV_TELEMETRY_RECORDS(Mr)
KV_TELEMETRY_RECORDS(Fw)
KV_TELEMETRY_RECORDS(Qp)

#undef KV_TELEMETRY_RECORDS

#pragma pack(pop)

// Package offsets of the first record and the record ids shared by the families.
namespace ZUTelemetry {
enum : int { RecordIdOffset = 3, RecordLengthOffset = 4, RecordDataOffset = 5 };
enum : quint8 { AirborneDataId = 0xBB, AirborneExternId = 0xBC, AirborneExternLength = sizeof(tAirborneExtern) };

// Date and time packed into the u32 time stamp of the high-frequency part.
struct tTelemetryTime {
    quint16 year;
    quint16 month;
    quint16 day;
    quint16 hour;
    quint16 minute;
    quint16 second;
};

// Bits from 0 up: second 6, minute 6, hour 5, day 5, month 4, year - 2010 6. No range check.
inline tTelemetryTime unpackTimeStamp(quint32 stamp)
{
    tTelemetryTime t;
    t.second = quint16(stamp & 0x3F);
    t.minute = quint16((stamp >> 6) & 0x3F);
    t.hour = quint16((stamp >> 12) & 0x1F);
    t.day = quint16((stamp >> 17) & 0x1F);
    t.month = quint16((stamp >> 22) & 0x0F);
    t.year = quint16((stamp >> 26) + 2010);
    return t;
}

inline quint16 routeNumber(quint16 routeWaypoint)
{
    return quint16(routeWaypoint >> 11);
}
inline quint16 waypointNumber(quint16 routeWaypoint)
{
    return quint16(routeWaypoint & 0x7FF);
}
} // namespace ZUTelemetry

// Record ids and data lengths of one family, with its record structures.
template <class Hf, class Ext, class Sb, class Sensor, class GpsAdd, class Airborne> struct ZUTelemetryFamily {
    using HfRecord = Hf;
    using ExternRecord = Ext;
    using BatteryRecord = Sb;
    using SensorRecord = Sensor;
    using GpsAddRecord = GpsAdd;
    using AirborneRecord = Airborne;

    static constexpr quint8 BaseLength = sizeof(Hf);
    static constexpr quint8 ExternLength = sizeof(Ext);
    static constexpr quint8 BatteryLength = sizeof(Sb);
    static constexpr quint8 SensorLength = sizeof(Sensor);
    static constexpr quint8 GpsAddLength = sizeof(GpsAdd);
    static constexpr quint8 AirborneLength = sizeof(Airborne);
    // Where the battery block of an airborne-data record starts in its data:
    // behind the whole extern record image. Every reader of 0xBB uses this.
    static constexpr int AirborneBatteryOffset = sizeof(Ext);
    // Package sizes: without CRC for one base / extern record; with the 0xBC
    // sub-record and the CRC for an airborne-data package.
    static constexpr quint8 PackageBaseSize = 3 + 2 + sizeof(Hf);
    static constexpr quint8 PackageExternSize = 3 + 2 + sizeof(Ext);
    static constexpr quint8 PdrPackageSize = 3 + 2 + sizeof(Airborne) + 2 + sizeof(tAirborneExtern) + 2;
};

struct ZUMrTelemetryLayout : ZUTelemetryFamily<tMrHfTelemetry, tMrTelemetry, tMrSbTelemetry, tMrSensorTelemetry,
                                 tMrGpsAddTelemetry, tMrAirborneData> {
    enum : quint8 { BaseId = 9, ExternId = 10, BatteryId = 11, SensorId = 12, GpsAddId = 0x48 };
};

struct ZUFwTelemetryLayout : ZUTelemetryFamily<tFwHfTelemetry, tFwTelemetry, tFwSbTelemetry, tFwSensorTelemetry,
                                 tFwGpsAddTelemetry, tFwAirborneData> {
    enum : quint8 { BaseId = 1, ExternId = 2, BatteryId = 3, SensorId = 4, GpsAddId = 0x40 };
};

struct ZUQpTelemetryLayout : ZUTelemetryFamily<tQpHfTelemetry, tQpTelemetry, tQpSbTelemetry, tQpSensorTelemetry,
                                 tQpGpsAddTelemetry, tQpAirborneData> {
    enum : quint8 { BaseId = 5, ExternId = 6, BatteryId = 7, SensorId = 8, GpsAddId = 0x44 };
};

// The family's telemetry record ids: base, extern, smart battery, sensor, GPS-additional.
template <class L> constexpr bool isFamilyTelemetryId(quint8 id)
{
    return id == L::BaseId || id == L::ExternId || id == L::BatteryId || id == L::SensorId || id == L::GpsAddId;
}

// ---- sizes and offsets, checked against the controller's record tables ----

#define KV_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "::" #f)

// Fields every family carries at the same place.
#define KV_HF_HEAD(T)                                                                                                  \
    KV_AT(T, rcLinkCount, 0);                                                                                          \
    KV_AT(T, telemetryLinkCount, 1);                                                                                   \
    KV_AT(T, navStatus, 2);                                                                                            \
    KV_AT(T, pitch, 3);                                                                                                \
    KV_AT(T, roll, 5);                                                                                                 \
    KV_AT(T, yaw, 7);                                                                                                  \
    KV_AT(T, angleVelocityX, 9);                                                                                       \
    KV_AT(T, angleVelocityY, 11);                                                                                      \
    KV_AT(T, angleVelocityZ, 13);                                                                                      \
    KV_AT(T, latitude, 15);                                                                                            \
    KV_AT(T, longitude, 19);                                                                                           \
    KV_AT(T, altitude, 23);                                                                                            \
    KV_AT(T, velocityNorth, 27);                                                                                       \
    KV_AT(T, velocityEast, 29);                                                                                        \
    KV_AT(T, velocityDown, 31);                                                                                        \
    KV_AT(T, turnRate, 33)

KV_HF_HEAD(tMrHfTelemetry);
KV_AT(tMrHfTelemetry, pdop, 35);
KV_AT(tMrHfTelemetry, horAccuracy, 36);
KV_AT(tMrHfTelemetry, satelliteNum, 38);
KV_AT(tMrHfTelemetry, timeStamp, 39);
KV_AT(tMrHfTelemetry, fcMode, 43);
KV_AT(tMrHfTelemetry, fcModeStatus, 44);
KV_AT(tMrHfTelemetry, flightPhase, 45);
KV_AT(tMrHfTelemetry, infoCode1, 46);
KV_AT(tMrHfTelemetry, infoCode2, 47);
KV_AT(tMrHfTelemetry, targetPitch, 48);
KV_AT(tMrHfTelemetry, targetRoll, 50);
KV_AT(tMrHfTelemetry, targetYaw, 52);
KV_AT(tMrHfTelemetry, targetAngleVelocityX, 54);
KV_AT(tMrHfTelemetry, targetAngleVelocityY, 56);
KV_AT(tMrHfTelemetry, targetAngleVelocityZ, 58);
KV_AT(tMrHfTelemetry, distanceToGo, 60);
KV_AT(tMrHfTelemetry, altitudeDeviation, 62);
KV_AT(tMrHfTelemetry, lateralDistance, 64);
KV_AT(tMrHfTelemetry, lateralVelocity, 66);
KV_AT(tMrHfTelemetry, targetTurnRate, 68);
KV_AT(tMrHfTelemetry, targetAltitude, 70);
KV_AT(tMrHfTelemetry, targetVelocityNorth, 74);
KV_AT(tMrHfTelemetry, targetVelocityEast, 76);
KV_AT(tMrHfTelemetry, targetVelocityDown, 78);
KV_AT(tMrHfTelemetry, manualControl, 80);
KV_AT(tMrHfTelemetry, mrFcOutput, 84);
KV_AT(tMrHfTelemetry, motorControl, 88);
KV_AT(tMrHfTelemetry, devStatusFlag, 96);
KV_AT(tMrHfTelemetry, cameraCapCount, 97);
KV_AT(tMrHfTelemetry, cpuUsage, 99);

KV_HF_HEAD(tFwHfTelemetry);
KV_AT(tFwHfTelemetry, cas, 35);
KV_AT(tFwHfTelemetry, tas, 37);
KV_AT(tFwHfTelemetry, pdop, 39);
KV_AT(tFwHfTelemetry, horAccuracy, 40);
KV_AT(tFwHfTelemetry, satelliteNum, 42);
KV_AT(tFwHfTelemetry, timeStamp, 43);
KV_AT(tFwHfTelemetry, fcMode, 47);
KV_AT(tFwHfTelemetry, fcModeStatus, 48);
KV_AT(tFwHfTelemetry, flightPhase, 49);
KV_AT(tFwHfTelemetry, infoCode1, 50);
KV_AT(tFwHfTelemetry, infoCode2, 51);
KV_AT(tFwHfTelemetry, targetPitch, 52);
KV_AT(tFwHfTelemetry, targetRoll, 54);
KV_AT(tFwHfTelemetry, targetYaw, 56);
KV_AT(tFwHfTelemetry, distanceToGo, 58);
KV_AT(tFwHfTelemetry, altitudeDeviation, 60);
KV_AT(tFwHfTelemetry, lateralDistance, 62);
KV_AT(tFwHfTelemetry, lateralVelocity, 64);
KV_AT(tFwHfTelemetry, targetTurnRate, 66);
KV_AT(tFwHfTelemetry, targetAltitude, 68);
KV_AT(tFwHfTelemetry, targetCas, 72);
KV_AT(tFwHfTelemetry, yokeControl, 74);
KV_AT(tFwHfTelemetry, fwFcOutput, 78);
KV_AT(tFwHfTelemetry, engineSpeed1, 82);
KV_AT(tFwHfTelemetry, engineSpeed2, 84);
KV_AT(tFwHfTelemetry, devStatusFlag, 86);
KV_AT(tFwHfTelemetry, cameraCapCount, 87);
KV_AT(tFwHfTelemetry, cpuUsage, 89);

KV_HF_HEAD(tQpHfTelemetry);
KV_AT(tQpHfTelemetry, cas, 35);
KV_AT(tQpHfTelemetry, tas, 37);
KV_AT(tQpHfTelemetry, pdop, 39);
KV_AT(tQpHfTelemetry, horAccuracy, 40);
KV_AT(tQpHfTelemetry, satelliteNum, 42);
KV_AT(tQpHfTelemetry, timeStamp, 43);
KV_AT(tQpHfTelemetry, fcMode, 47);
KV_AT(tQpHfTelemetry, fcModeStatus, 48);
KV_AT(tQpHfTelemetry, flightPhase, 49);
KV_AT(tQpHfTelemetry, infoCode1, 50);
KV_AT(tQpHfTelemetry, infoCode2, 51);
KV_AT(tQpHfTelemetry, targetPitch, 52);
KV_AT(tQpHfTelemetry, targetRoll, 54);
KV_AT(tQpHfTelemetry, targetYaw, 56);
KV_AT(tQpHfTelemetry, targetAngleVelocityX, 58);
KV_AT(tQpHfTelemetry, targetAngleVelocityY, 60);
KV_AT(tQpHfTelemetry, targetAngleVelocityZ, 62);
KV_AT(tQpHfTelemetry, distanceToGo, 64);
KV_AT(tQpHfTelemetry, altitudeDeviation, 66);
KV_AT(tQpHfTelemetry, lateralDistance, 68);
KV_AT(tQpHfTelemetry, lateralVelocity, 70);
KV_AT(tQpHfTelemetry, targetTurnRate, 72);
KV_AT(tQpHfTelemetry, targetAltitude, 74);
KV_AT(tQpHfTelemetry, targetCas, 78);
KV_AT(tQpHfTelemetry, targetVelocityNorth, 80);
KV_AT(tQpHfTelemetry, targetVelocityEast, 82);
KV_AT(tQpHfTelemetry, targetVelocityDown, 84);
KV_AT(tQpHfTelemetry, yokeControl, 86);
KV_AT(tQpHfTelemetry, fwFcOutput, 91);
KV_AT(tQpHfTelemetry, mrFcOutput, 95);
KV_AT(tQpHfTelemetry, motorControl, 99);
KV_AT(tQpHfTelemetry, engineSpeed1, 103);
KV_AT(tQpHfTelemetry, engineSpeed2, 105);
KV_AT(tQpHfTelemetry, devStatusFlag, 107);
KV_AT(tQpHfTelemetry, cameraCapCount, 108);
KV_AT(tQpHfTelemetry, cpuUsage, 110);

KV_AT(tTelemetryExtern, targetRouteWaypoint, 0);
KV_AT(tTelemetryExtern, targetLatitude, 2);
KV_AT(tTelemetryExtern, targetLongitude, 6);
KV_AT(tTelemetryExtern, actuatorDuration, 10);
KV_AT(tTelemetryExtern, circleNum, 12);
KV_AT(tTelemetryExtern, systemVoltage, 13);
KV_AT(tTelemetryExtern, supplyVoltage, 15);
KV_AT(tTelemetryExtern, groundLevel, 17);
KV_AT(tTelemetryExtern, temperature, 21);

KV_AT(tSmartBattery, sbCount, 0);
KV_AT(tSmartBattery, sbVersionNo, 1);
KV_AT(tSmartBattery, sbNum, 2);
KV_AT(tSmartBattery, current, 3);
KV_AT(tSmartBattery, soc, 5);
KV_AT(tSmartBattery, capacity, 7);
KV_AT(tSmartBattery, sbTemperature, 9);
KV_AT(tSmartBattery, cellVoltage, 11);

KV_AT(tTelemetrySensor, extSensorValid, 0);
KV_AT(tTelemetrySensor, compassState, 1);
KV_AT(tTelemetrySensor, gpsRedundancy, 2);
KV_AT(tTelemetrySensor, extGpsFixMode, 3);
KV_AT(tTelemetrySensor, extGpsPdop, 4);
KV_AT(tTelemetrySensor, extGpsHorAccuracy, 5);
KV_AT(tTelemetrySensor, extGpsVerAccuracy, 7);
KV_AT(tTelemetrySensor, extGpsSatelliteNum, 9);
KV_AT(tTelemetrySensor, extGpsAltitude, 10);
KV_AT(tTelemetrySensor, extGpsCount, 14);
KV_AT(tTelemetrySensor, relAltimeter, 15);
KV_AT(tTelemetrySensor, relAltimeterSignal, 17);
KV_AT(tTelemetrySensor, relAltimeterCompensation, 19);

KV_AT(tTelemetryGpsAdd, reloopCount, 0);
KV_AT(tTelemetryGpsAdd, voyage, 1);
KV_AT(tTelemetryGpsAdd, gpsFixMode, 5);
KV_AT(tTelemetryGpsAdd, gpsAltitude, 6);
KV_AT(tTelemetryGpsAdd, gpsVerAccuracy, 10);
KV_AT(tTelemetryGpsAdd, accelerationX, 12);
KV_AT(tTelemetryGpsAdd, accelerationY, 14);
KV_AT(tTelemetryGpsAdd, accelerationZ, 16);
KV_AT(tTelemetryGpsAdd, unused, 18);
KV_AT(tTelemetryGpsAdd, reserved, 20);

#define KV_FAMILY_SIZES(L, base, ext, sb, sensor, gps, abd, abdBattery, pkBase, pkExt, pkPdr)                          \
    static_assert(L::BaseLength == (base) && L::ExternLength == (ext) && L::BatteryLength == (sb), #L " records");     \
    static_assert(                                                                                                     \
        L::SensorLength == (sensor) && L::GpsAddLength == (gps) && L::AirborneLength == (abd), #L " blocks");          \
    static_assert(                                                                                                     \
        L::AirborneBatteryOffset == (abdBattery) && offsetof(L::AirborneRecord, battery) == L::AirborneBatteryOffset,  \
        #L " airborne battery");                                                                                       \
    static_assert(L::PackageBaseSize == (pkBase) && L::PackageExternSize == (pkExt) && L::PdrPackageSize == (pkPdr),   \
        #L " package sizes")

static_assert(sizeof(tTelemetryExtern) == 22 && sizeof(tSmartBattery) == 23, "extern and battery blocks");
static_assert(sizeof(tTelemetrySensor) == 21 && sizeof(tTelemetryGpsAdd) == 22, "sensor and GPS blocks");
static_assert(sizeof(tAirborneExtern) == 10, "0xBC sub-record");
KV_FAMILY_SIZES(ZUMrTelemetryLayout, 100, 122, 123, 121, 122, 145, 122, 105, 127, 164);
KV_FAMILY_SIZES(ZUFwTelemetryLayout, 90, 112, 113, 111, 112, 135, 112, 95, 117, 154);
KV_FAMILY_SIZES(ZUQpTelemetryLayout, 111, 133, 134, 132, 133, 156, 133, 116, 138, 175);

#undef KV_FAMILY_SIZES
#undef KV_HF_HEAD
#undef KV_AT
