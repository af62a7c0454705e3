#pragma once
// Decoded telemetry objects of the airframe families and of the S.BUS yoke.
// Every float or double holds raw x scale of the record layouts in
// zutelemetrylayout.h; byte groups hold the raw bytes. Field groups stay
// consecutive: the feature map hands out the address of a group's first field.
#include "zukvprotocol_global.h"
#include "zutelemetrylayout.h"

class ZUKVPROTOCOL_EXPORT TelemetryBase {
public:
    TelemetryBase() = default;
    virtual ~TelemetryBase();

    // 1 when the package's first record was decoded, 0 when it is not one of
    // this object's records (nothing changes then).
    virtual int convertFromBuffer(const uchar* package) = 0;
    // Airborne-data record 0xBB and its 0xBC sub-record.
    virtual int convertPdrFromBuffer(const uchar* package) = 0;

    // The last record decoded by convertFromBuffer / loadFromBuffer was an extern record.
    quint8 externRecord = 0;

private:
    Q_DISABLE_COPY(TelemetryBase)
};

class ZUKVPROTOCOL_EXPORT ZUSmartBatteryData {
public:
    int convertFromStruct(const tSmartBattery* battery);

    quint8 sbCount = 0;
    quint8 sbVersionNo = 0;
    quint8 sbNum = 0;
    float current = 0; // A
    float soc = 0; // %
    quint16 capacity = 0; // mAh
    float sbTemperature = 0; // degC
    float cellVoltage[12] = {}; // V
};

class ZUKVPROTOCOL_EXPORT ZUFcsTelemetryDataBase : public TelemetryBase {
public:
    ZUFcsTelemetryDataBase() = default;
    ~ZUFcsTelemetryDataBase() override;

    // Decodes the base, extern or smart-battery record chosen by its length.
    virtual int loadFromBuffer(const uchar* data, uchar length) = 0;
    // Copies the ten bytes of a 0xBC sub-record; returns 1.
    int loadPdrExternData(const uchar* data);
    // Address of the field of a feature id the three families share; null otherwise.
    quintptr commonFeature(uint id);
    // Address of the field of a feature id of this family; null for an unknown id.
    virtual quintptr featureAddress(uint id) = 0;

    quint8 hasSmartBattery = 0;
    quint8 rcLinkCount = 0;
    quint8 telemetryLinkCount = 0;
    quint8 navStatus = 0;
    float pitch = 0;
    float roll = 0;
    float yaw = 0;
    float angleVelocityX = 0;
    float angleVelocityY = 0;
    float angleVelocityZ = 0;
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    float velocityNorth = 0;
    float velocityEast = 0;
    float velocityDown = 0;
    float turnRate = 0;
    quint8 pdop = 0;
    float horAccuracy = 0;
    quint8 satelliteNum = 0;
    quint16 year = 0;
    quint16 month = 0;
    quint16 day = 0;
    quint16 hour = 0;
    quint16 minute = 0;
    quint16 second = 0;
    quint8 fcMode = 0;
    quint8 fcModeStatus = 0;
    quint8 flightPhase = 0;
    quint8 infoCode1 = 0;
    quint8 infoCode2 = 0;
    float targetPitch = 0;
    float targetRoll = 0;
    float targetYaw = 0;
    float distanceToGo = 0; // raw u16
    float altitudeDeviation = 0;
    float lateralDistance = 0;
    float lateralVelocity = 0;
    float targetTurnRate = 0;
    float targetAltitude = 0;
    quint8 devStatusFlag = 0;
    quint16 cameraCapCount = 0;
    quint8 cpuUsage = 0;
    quint16 targetRouteNum = 0;
    quint16 targetWaypointNum = 0;
    double targetLatitude = 0;
    double targetLongitude = 0;
    quint16 actuatorDuration = 0;
    quint8 circleNum = 0;
    float systemVoltage = 0;
    float supplyVoltage = 0;
    float groundLevel = 0;
    qint8 temperature = 0;
    ZUSmartBatteryData* smartBattery = nullptr; // owned, made by the first battery block
    tAirborneExtern* pdrExternData = nullptr; // owned, made by the first 0xBC sub-record
};

class ZUKVPROTOCOL_EXPORT ZUFcsMrTelemetryData : public ZUFcsTelemetryDataBase {
public:
    using Layout = ZUMrTelemetryLayout;

    int convertFromBuffer(const uchar* package) override;
    int convertPdrFromBuffer(const uchar* package) override;
    // data is a whole package; the record data starts at data + 5.
    int loadFromBuffer(const uchar* data, uchar length) override;
    quintptr featureAddress(uint id) override;

    int loadTelemetryData(const tMrHfTelemetry* record);
    int loadTelemetryData(const tMrTelemetry* record);
    int loadTelemetryData(const tMrSbTelemetry* record);
    int loadPdrData(const uchar* data);

    float targetAngleVelocityX = 0;
    float targetAngleVelocityY = 0;
    float targetAngleVelocityZ = 0;
    float targetVelocityNorth = 0;
    float targetVelocityEast = 0;
    float targetVelocityDown = 0;
    quint8 manualControl[4] = {};
    quint8 mrFcOutput[4] = {};
    quint8 motorControl[8] = {};
};

class ZUKVPROTOCOL_EXPORT ZUFcsFwTelemetryData : public ZUFcsTelemetryDataBase {
public:
    using Layout = ZUFwTelemetryLayout;

    int convertFromBuffer(const uchar* package) override;
    int convertPdrFromBuffer(const uchar* package) override;
    // data is the record data.
    int loadFromBuffer(const uchar* data, uchar length) override;
    quintptr featureAddress(uint id) override;

    int loadTelemetryData(const tFwHfTelemetry* record);
    int loadTelemetryData(const tFwTelemetry* record);
    int loadTelemetryData(const tFwSbTelemetry* record);
    int loadPdrData(const uchar* data);

    float cas = 0;
    float tas = 0;
    float targetCas = 0;
    quint8 yokeControl[4] = {};
    quint8 fwFcOutput[4] = {};
    quint16 engineSpeed[2] = {};
};

class ZUKVPROTOCOL_EXPORT ZUFcsQpTelemetryData : public ZUFcsTelemetryDataBase {
public:
    using Layout = ZUQpTelemetryLayout;

    int convertFromBuffer(const uchar* package) override;
    int convertPdrFromBuffer(const uchar* package) override;
    // data is the record data.
    int loadFromBuffer(const uchar* data, uchar length) override;
    quintptr featureAddress(uint id) override;

    int loadTelemetryData(const tQpHfTelemetry* record);
    int loadTelemetryData(const tQpTelemetry* record);
    int loadTelemetryData(const tQpSbTelemetry* record);
    int loadPdrData(const uchar* data);

    float cas = 0;
    float tas = 0;
    float targetAngleVelocityX = 0;
    float targetAngleVelocityY = 0;
    float targetAngleVelocityZ = 0;
    float targetCas = 0;
    float targetVelocityNorth = 0;
    float targetVelocityEast = 0;
    float targetVelocityDown = 0;
    quint8 yokeControl[5] = {};
    quint8 fwFcOutput[4] = {};
    quint8 mrFcOutput[4] = {};
    quint16 engineSpeed[2] = {};
};

class ZUKVPROTOCOL_EXPORT ZUYokeTelemetryData : public TelemetryBase {
public:
    // Four raw 11-bit channel values (u16) at offsets 0, 2, 4, 6 -> yokeChannel.
    int convertFromBuffer(const uchar* buffer) override;
    int convertPdrFromBuffer(const uchar* package) override;

    // Stick byte 28-228 (128 centre); 238 above range, 17 below.
    static uchar raw2Yoke(ushort raw);

    quint8 yokeChannel[4] = {};
};

// Stick deflection of a raw S.BUS channel value: -1 to 1 across 470-1578.
inline double sbusDeflection(ushort raw)
{
    return (int(raw) - 1024) / 554.0;
}
