#pragma once
// What the telemetry page shares with the rest of the program: the raw bytes of the latest
// records of each family (DispatchedTelemetryData) and the bottom bar's key values
// (TelemetryKeyItem). Plain value types, registered as Qt metatypes.
#include "ZUKVProtocol/zukvprotocol_global.h"
#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QMetaType>
#include <QString>

#include <cstddef>

#pragma pack(push, 1)

// One family's block: the high-rate bytes and the parts that follow them in the normal,
// external-sensor and additional records.
template <class Hf> struct DispatchedTelemetryBlock {
    quint8 hfRecord[sizeof(Hf)];
    quint8 lfPart[sizeof(tTelemetryExtern)];
    quint8 sensorPart[sizeof(tTelemetrySensor)];
    quint8 extraPart[sizeof(tTelemetryGpsAdd)];
};

struct DispatchedTelemetryData {
    // updateKind = 4 * block (MR 0, QP 1, FW 2) + part (hf 0, lf 1, sensor 2, extra 3).
    enum Part { HfPart = 0, LfPart = 1, SensorPart = 2, ExtraPart = 3 };
    static constexpr int kind(PROTOCOL_TYPE vehicle, Part part)
    {
        return 4 * (vehicle == PROTOCOL_FCS_MR ? 0 : vehicle == PROTOCOL_FCS_QP ? 1 : 2) + int(part);
    }

    DispatchedTelemetryData();

    qint32 reserved;
    qint32 updateKind;
    DispatchedTelemetryBlock<tQpHfTelemetry> qp;
    DispatchedTelemetryBlock<tFwHfTelemetry> fw;
    DispatchedTelemetryBlock<tMrHfTelemetry> mr;
};

#pragma pack(pop)

struct TelemetryKeyItem {
    enum { ModeTextBytes = 50 };

    TelemetryKeyItem();

    // UTF-8 of text, zero-terminated: empty clears the field; a longer text is cut at the
    // last character boundary that leaves room for the terminator.
    void setFlightModeText(const QString& text);
    QString flightModeString() const;

    quint8 dataSource;
    quint8 navStatus;
    quint8 satelliteCount;
    quint16 airspeed;
    quint16 systemVoltage;
    qint32 relativeHeight;
    quint8 flightMode;
    char flightModeText[ModeTextBytes];
    quint8 fwOutputs[4];
    quint8 mrOutputs[4];
    qint16 pitch;
    qint16 roll;
    qint16 yaw;
    quint16 actuatorDuration;
};

Q_DECLARE_METATYPE(DispatchedTelemetryData)
Q_DECLARE_METATYPE(TelemetryKeyItem)

// Registers both metatypes under their own names (idempotent).
void registerTelemetryMetaTypes();

static_assert(offsetof(DispatchedTelemetryData, updateKind) == 4, "DispatchedTelemetryData::updateKind");
static_assert(offsetof(DispatchedTelemetryData, qp) == 8, "DispatchedTelemetryData::qp");
static_assert(sizeof(DispatchedTelemetryBlock<tQpHfTelemetry>) == 111 + 22 + 21 + 22, "QP block");
static_assert(sizeof(DispatchedTelemetryBlock<tFwHfTelemetry>) == 90 + 22 + 21 + 22, "FW block");
static_assert(sizeof(DispatchedTelemetryBlock<tMrHfTelemetry>) == 100 + 22 + 21 + 22, "MR block");
static_assert(offsetof(DispatchedTelemetryData, fw) == 8 + 176, "DispatchedTelemetryData::fw");
static_assert(offsetof(DispatchedTelemetryData, mr) == 8 + 176 + 155, "DispatchedTelemetryData::mr");
static_assert(sizeof(DispatchedTelemetryData) == 8 + 176 + 155 + 165, "DispatchedTelemetryData");
static_assert(offsetof(DispatchedTelemetryBlock<tMrHfTelemetry>, lfPart) == 100, "MR lfPart");
static_assert(offsetof(DispatchedTelemetryBlock<tMrHfTelemetry>, extraPart) == 143, "MR extraPart");

static_assert(offsetof(TelemetryKeyItem, airspeed) == 4, "TelemetryKeyItem::airspeed");
static_assert(offsetof(TelemetryKeyItem, systemVoltage) == 6, "TelemetryKeyItem::systemVoltage");
static_assert(offsetof(TelemetryKeyItem, relativeHeight) == 8, "TelemetryKeyItem::relativeHeight");
static_assert(offsetof(TelemetryKeyItem, flightMode) == 12, "TelemetryKeyItem::flightMode");
static_assert(offsetof(TelemetryKeyItem, flightModeText) == 13, "TelemetryKeyItem::flightModeText");
static_assert(offsetof(TelemetryKeyItem, fwOutputs) == 63, "TelemetryKeyItem::fwOutputs");
static_assert(offsetof(TelemetryKeyItem, mrOutputs) == 67, "TelemetryKeyItem::mrOutputs");
static_assert(offsetof(TelemetryKeyItem, pitch) == 72, "TelemetryKeyItem::pitch");
static_assert(offsetof(TelemetryKeyItem, actuatorDuration) == 78, "TelemetryKeyItem::actuatorDuration");
static_assert(sizeof(TelemetryKeyItem) == 80, "TelemetryKeyItem");
