#pragma once
// Builds the controller's telemetry packages from raw field values, at the
// offsets of the shared record layouts (zutelemetrylayout.h).
#include "zutelemetrylayout.h"

#include <QByteArray>

namespace gncsupport {

enum class Family { Mr = 1, Fw = 2, Qp = 3 };

// Raw values of a high-frequency part: every field of the three families. Each
// family writes the fields its record carries and ignores the others (QP takes
// the first four motorControl bytes, FW the first four yokeControl bytes).
struct HfRaw {
    quint8 rcLinkCount = 0;
    quint8 telemetryLinkCount = 0;
    quint8 navStatus = 0;
    qint16 pitch = 0;
    qint16 roll = 0;
    qint16 yaw = 0;
    qint16 angleVelocityX = 0;
    qint16 angleVelocityY = 0;
    qint16 angleVelocityZ = 0;
    qint32 latitude = 0;
    qint32 longitude = 0;
    qint32 altitude = 0;
    qint16 velocityNorth = 0;
    qint16 velocityEast = 0;
    qint16 velocityDown = 0;
    qint16 turnRate = 0;
    quint16 cas = 0;
    quint16 tas = 0;
    quint8 pdop = 0;
    quint16 horAccuracy = 0;
    quint8 satelliteNum = 0;
    quint32 timeStamp = 0;
    quint8 fcMode = 0;
    quint8 fcModeStatus = 0;
    quint8 flightPhase = 0;
    quint8 infoCode1 = 0;
    quint8 infoCode2 = 0;
    qint16 targetPitch = 0;
    qint16 targetRoll = 0;
    qint16 targetYaw = 0;
    qint16 targetAngleVelocityX = 0;
    qint16 targetAngleVelocityY = 0;
    qint16 targetAngleVelocityZ = 0;
    quint16 distanceToGo = 0;
    qint16 altitudeDeviation = 0;
    qint16 lateralDistance = 0;
    qint16 lateralVelocity = 0;
    qint16 targetTurnRate = 0;
    qint32 targetAltitude = 0;
    quint16 targetCas = 0;
    qint16 targetVelocityNorth = 0;
    qint16 targetVelocityEast = 0;
    qint16 targetVelocityDown = 0;
    quint8 manualControl[4] = {};
    quint8 yokeControl[5] = {};
    quint8 fwFcOutput[4] = {};
    quint8 mrFcOutput[4] = {};
    quint8 motorControl[8] = {};
    quint16 engineSpeed1 = 0;
    quint16 engineSpeed2 = 0;
    quint8 devStatusFlag = 0;
    quint16 cameraCapCount = 0;
    quint8 cpuUsage = 0;
};

// Packs date and time as the high-frequency time stamp (year from 2010).
quint32 packTimeStamp(int year, int month, int day, int hour, int minute, int second);

// A record [id][n][n bytes]; empty when size is over 255.
QByteArray record(quint8 id, const void* data, int size);
// A whole package AB 0E L records CRC; empty when the records exceed 250 bytes.
QByteArray package(const QByteArray& records);

// The high-frequency part of the family as record data.
QByteArray highFrequency(Family family, const HfRaw& raw);

// Packages of one record each, with the family's id and length.
QByteArray basePackage(Family family, const HfRaw& raw);
QByteArray externPackage(Family family, const HfRaw& raw, const tTelemetryExtern& ext);
QByteArray batteryPackage(Family family, const HfRaw& raw, const tSmartBattery& battery);
QByteArray sensorPackage(Family family, const HfRaw& raw, const tTelemetrySensor& sensor);
QByteArray gpsAddPackage(Family family, const HfRaw& raw, const tTelemetryGpsAdd& gps);

// Airborne-data record 0xBB data: the extern record image, then the battery block.
QByteArray airborneData(Family family, const HfRaw& raw, const tTelemetryExtern& ext, const tSmartBattery& battery);
// Package with the 0xBB record and, when sub is given, the 0xBC sub-record behind it.
QByteArray airbornePackage(Family family, const HfRaw& raw, const tTelemetryExtern& ext, const tSmartBattery& battery,
    const tAirborneExtern* sub = nullptr);

} // namespace gncsupport
