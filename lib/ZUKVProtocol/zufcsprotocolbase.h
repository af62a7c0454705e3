#pragma once
// Command set of the flight controller: request builders and reply parsers.
//
// Builders return a record [id][n][data] in the transmit area (valid until the
// next build on the object) and its whole length in len. Parsers take one
// record of a received package: -1 for another record (and most wrong
// lengths), -2 for a wrong length where told apart, 0 when copied; a one-byte
// reply carries the controller's result code (0 done).
#include "zufcsrecords.h"
#include "zuprotocolbase.h"

#include <cstring>

#pragma pack(push, 1)

// Firmware version of reply 0xE2.
struct tVer {
    quint8 firmwareType;
    quint8 major;
    quint8 minor;
    quint8 patch;
};

// Firmware build time of reply 0xE3.
struct tFcsDateTime {
    quint16 year;
    quint8 month;
    quint8 day;
    quint8 hour;
    quint8 minute;
    quint8 second;
};

// Multi-plane controller id reply 0xE5; the low byte of words[0] is the id.
struct tGetFcsDevIdAck {
    quint32 words[4];
    // The id: the first byte of the record.
    quint8 fcsId() const
    {
        quint8 id;
        std::memcpy(&id, words, 1);
        return id;
    }
};

#pragma pack(pop)

static_assert(sizeof(tVer) == 4, "tVer");
static_assert(sizeof(tFcsDateTime) == 7, "tFcsDateTime");
static_assert(sizeof(tGetFcsDevIdAck) == 16, "tGetFcsDevIdAck");

class ZUKVPROTOCOL_EXPORT ZUFcsProtocolBase : public ZUProtocolBase {
public:
    enum : uchar {
        HeartbeatId = 0x10,
        AirborneDataId = 0xBB,
        CtrlParaDownloadId = 0xFD,
        CtrlParaId = 0xFC,
        CtrlParaAckId = 0xFA,
        // The commands of the structures that travel on their own: a read's reply and a
        // write's acknowledgement.
        GNCComConfigReplyId = 0xDF,
        GNCComConfigAckId = 0xDE,
        TachometerReplyId = 0x60,
        TachometerAckId = 0x61,
        ElectricStarterReplyId = 0x6A,
        ElectricStarterAckId = 0x6B,
        InstAttAngleReplyId = 0xF1,
        InstAttAngleAckId = 0xF0,
        InstGPSAerialPosReplyId = 0xF3,
        InstGPSAerialPosAckId = 0xF2,
        GPSRedMgrReplyId = 0xD5,
        GPSRedMgrAckId = 0xD4,
        MagDecReplyId = 0xC7,
        MagDecAckId = 0xC6,
        MagTypeReplyId = 0xC9,
        MagTypeAckId = 0xC8,
        RouteMergeReplyId = 0xA5,
        RouteMergeAckId = 0xA6,
        // Link settings: the telemetry period's and the multi-plane id's write acknowledgements,
        // the multi-plane id's read reply.
        TelPeriodAckId = 0xDA,
        SetMultiPlaneAckId = 0xE4,
        MultiPlaneReplyId = 0xE5,
        // CAN pass-through: the request and the devices' replies.
        CANTransRequestId = 0x5B,
        CANTransReplyId = 0x5F,
        // The PWM output voltages: the read's reply and the write's acknowledgement.
        PWMVoltageReplyId = 0x6D,
        PWMVoltageAckId = 0x6C,
        // Controller commands: saving the parameters, restoring the defaults, the firmware
        // version and build time, the telemetry period's read.
        SaveParamReplyId = 0xD0,
        LoadDefaultReplyId = 0xD1,
        VersionReplyId = 0xE2,
        BuildTimeReplyId = 0xE3,
        TelPeriodReplyId = 0xDB,
        // The guarded commands: stopping the engine, the parachute.
        EngineStopId = 0x2A,
        ParachuteId = 0x2B,
        // Compass calibration: the command, the raw samples and the result of the built-in and
        // the external compass.
        MagCalibrateId = 0xC0,
        MagRawDataId = 0xC1,
        MagResultId = 0xC2,
        ExMagRawDataId = 0xCB,
        ExMagResultId = 0xCC,
    };
    enum : int {
        GuardCodeLength = 8, // the guard code of EngineStopId and ParachuteId records
    };
    enum : uint {
        CtrlParaReplyBuffer = 253, // caller buffer of respondDownloadCtrlPara
    };

    ZUFcsProtocolBase();

    ZUProtocolBase* assign(ZUProtocolBase* other) override;

    virtual uchar packageBaseSize() const;
    virtual uchar packageExternSize() const;
    virtual uchar pdrPackageSize() const;
    // Result byte of a bare result reply to cmd; -1 other id, -2 other length.
    virtual int respondCommand(const uchar* record, uchar cmd) const;
    virtual bool isTelemetryData(uchar id) const;
    virtual bool isTelemetryDataBase(uchar id) const;
    virtual bool isTelemetryDataExtern(uchar id) const;
    virtual bool isTelemetrySmartBattery(uchar id) const;
    virtual bool isAirborneData(uchar id) const;
    // First record of the last received (true) or built (false) package is 0xBB.
    virtual bool isAirborneData(bool received) const;
    virtual int fromBuffer(const uchar* data, uchar length) = 0;
    virtual bool isExtern() const = 0;
    virtual bool isRouteOper(uchar id) const;

    // Controller information and maintenance.
    virtual const uchar* heartbeat(uchar status, uchar& len);
    virtual const uchar* enterUpdateMode(uchar& len);
    virtual const uchar* saveParam(uchar& len);
    virtual int respondSaveParam(const uchar* record);
    virtual const uchar* loadDefaultParam(uchar& len);
    virtual int respondLoadDefaultParam(const uchar* record);
    virtual const uchar* getPlaneMark(uchar& len);
    virtual int respondReadPlaneMark(const uchar* record, uchar* mark, uchar size) const;
    virtual const uchar* getFcsVersion(uchar& len);
    virtual int respondReadFcsVersion(const uchar* record, tVer* ver);
    virtual const uchar* getFcsCompileTime(uchar& len);
    virtual int respondReadFcsCompileTime(const uchar* record, tFcsDateTime* time);
    virtual const uchar* getFcsSn(uchar first, uchar second, uchar& len);
    // On 0 with a reply longer than one byte, sn is a new[] buffer of snLen + 1
    // bytes (terminated) that the caller delete[]s.
    virtual int respondGetFcsSn(const uchar* record, uchar*& sn, uchar& snLen) const;

    // Installation and compass calibration.
    virtual const uchar* calibrateCompass(const uchar* data, uchar& len);
    virtual int respondCalibrationCompass(const uchar* record) const;
    virtual int respondMagneticRawData(const uchar* record, tMagRawData* raw);
    virtual const uchar* SendMagCaliResult(const uchar* data, uchar& len);
    virtual int respondSendMagCaliResult(const uchar* record);
    virtual int respondExMagneticRawData(const uchar* record, tMagRawData* raw);
    virtual const uchar* SendExMagCaliResult(const uchar* data, uchar& len);
    virtual int respondSendExMagCaliResult(const uchar* record);

    // Flight, route and payload.
    virtual const uchar* closeNoFlyZone(const uchar* data, uchar& len);
    virtual int respondCloseNoFlyZone(const uchar* record) const;
    virtual const uchar* setFlyMode(uchar mode, const uchar* data, uchar& len);
    virtual int respondSetFlyMode(const uchar* record) const;
    virtual const uchar* uploadRoute(uchar a, uchar b, uchar& len);
    virtual int respondUploadRoute(const uchar* record) const;
    virtual const uchar* uploadWaypoint(uchar* data, uchar& len);
    virtual int respondUploadWaypoint(const uchar* record) const;
    virtual const uchar* confirmUploadRoute(uchar a, uchar b, uchar& len);
    virtual int respondConfirmUploadRoute(const uchar* record) const;
    virtual const uchar* downloadRoute(uchar route, uchar& len);
    virtual int respondDownloadRoute(const uchar* record, tRoute* head, uchar* info) const;
    virtual const uchar* downloadWaypoint(uchar a, uchar b, uchar& len);
    virtual int respondDownloadWaypoint(const uchar* record, tWaypoint* wp) const;
    virtual const uchar* uploadHomingPoint(uchar* data, uchar& len);
    virtual int respondUploadHomingPoint(const uchar* record) const;
    virtual const uchar* uploadHoveringWaypoint(uchar* data, uchar& len);
    virtual int respondUploadHoveringWaypoint(const uchar* record) const;
    virtual const uchar* downloadHWaypoint(int which, uchar& len);
    virtual int respondDownloadHWaypoint(const uchar* record, tHomingPoint* point) const;
    virtual const uchar* switchFlyMode(uchar mode, uchar sub, uchar& len);
    virtual const uchar* switchLineMode(uchar a, uchar b, uchar c, uchar d, uchar& len);
    virtual int respondSwitchFlyMode(const uchar* record) const;
    virtual int respondSwitchFlyMode(const uchar* record, tSwitchFlyMode* mode) const;
    virtual const uchar* setHeightCorrection(float value, uchar& len);
    virtual const uchar* getHeightCorrection(uchar& len);
    virtual int respondGetHeightCorrection(const uchar* record, float& value);
    virtual const uchar* setSideOffsetCorrection(float value, uchar& len);
    virtual const uchar* getSideOffsetCorrection(uchar& len);
    virtual int respondGetSideOffsetCorrection(const uchar* record, float& value);
    virtual const uchar* nitroEngineFlameout(ushort value, uchar& len, uchar* guard);
    virtual const uchar* switchParachute(bool open, uchar& len, uchar* guard);
    virtual const uchar* readPDRStatus(uchar& len);
    virtual int respondReadPDRStatus(const uchar* record, tPlaneDataRecord* pdr) const;
    virtual const uchar* executePdrCmd(uchar cmd, ushort value, uchar& len);
    virtual const uchar* cleanAerialPointsInfo(uchar& len);
    virtual const uchar* takePhoto(uchar& len);
    virtual const uchar* readAerialPointsStatus(uchar& len);
    virtual int respondReadAerialPointsStatus(const uchar* record, tAerialPointsStatus* status) const;
    virtual const uchar* readAerialPointsInfo(ushort index, uchar& len);
    virtual int respondReadAerialPointsInfo(const uchar* record, tAerialPointsInfo* info) const;
    virtual const uchar* forwardingData2Can(const uchar* data, uchar& len);
    virtual const uchar* adjustGimbal(float angle, bool flag, uchar& len);
    virtual const uchar* enterExitSimulation(const uchar* data, uchar& len);

    // Control-parameter transfer. planeType is one of the three flight-controller types.
    virtual const uchar* downloadCtrlPara(uint paraId, PROTOCOL_TYPE planeType, uchar& len);
    // data must hold CtrlParaReplyBuffer bytes; returns the structure bytes copied.
    virtual int respondDownloadCtrlPara(uint& paraId, PROTOCOL_TYPE& planeType, const uchar* record, uchar* data);
    // Structure id of a 0xFC reply; -1 when the record has fewer than two data bytes.
    virtual int respondDownloadCtrlParaId(const uchar* record);
    virtual int respondUploadCtrlParaId(const uchar* record);
    virtual const uchar* uploadCtrlPara(
        uint paraId, PROTOCOL_TYPE planeType, const uchar* data, uchar size, uchar& len);
    virtual int respondUploadCtrlPara(uint& paraId, PROTOCOL_TYPE& planeType, const uchar* record, uchar* result);

    virtual const uchar* downloadInstAttAngle(uchar which, uchar& len);
    virtual int respondInstAttAngle(const uchar* record, tFCInstallAttAngle* att);
    virtual const uchar* uploadInstAttAngle(uchar* data, uchar& len);
    virtual int respondUploadInstAttAngle(const uchar* record, uchar* result);
    virtual const uchar* downloadInstGPSAerialPOS(uchar selector, uchar& len);
    virtual int respondInstGPSAerialPOS(const uchar* record, tFCInstallGPSAerialPos* pos);
    virtual int respondInstGPSAerialPOSEx(const uchar* record, tFCInstallGPSAerialPosEx* pos);
    virtual const uchar* uploadInstGPSAerialPOS(uchar* data, uchar& len);
    virtual int respondUploadInstGPSAerailPOS(const uchar* record, tFCInstallGPSAerialPosAck* ack);
    virtual const uchar* downloadMagDec(uchar which, uchar& len);
    virtual int respondDownloadMagDec(const uchar* record, tFCMagDec* dec);
    virtual const uchar* uploadMagDec(uchar* data, uchar& len);
    virtual int respondUploadMagDec(const uchar* record, uchar* result);
    virtual const uchar* downloadMagType(uchar which, uchar& len);
    virtual int respondDownloadMagType(const uchar* record, tFCMagType* type);
    virtual const uchar* uploadMagType(tFCMagType* type, uchar& len);
    virtual int respondUploadMagType(const uchar* record, uchar* result);
    virtual const uchar* downloadGPSRedMgr(uchar which, uchar& len);
    virtual int respondDownloadGPSRedMgr(const uchar* record, tFCGPSRedType* red);
    virtual const uchar* uploadGPSRedMgr(tFCGPSRedType* red, uchar& len);
    virtual int respondUploadGPSRedMgr(const uchar* record, uchar* result);

    // Peripherals and CAN.
    virtual const uchar* downloadGNCComConfig(uchar port, uchar& len);
    virtual int respondGetGNCComConfig(const uchar* record, tGNCComConfigPara* cfg);
    virtual const uchar* uploadGNCComConfig(uchar* data, uchar& len);
    virtual int respondSetGNCComConfig(const uchar* record, uchar* result);
    virtual const uchar* downloadTachometer(uchar which, uchar& len);
    virtual int respondTachometer(const uchar* record, tTachometerPara* para);
    virtual const uchar* uploadTachometer(uchar* data, uchar& len);
    virtual int respondUploadTachometer(const uchar* record, uchar* result);
    virtual const uchar* downloadElectricStarter(uchar which, uchar& len);
    virtual int respondElectricStarter(const uchar* record, tEnableElecStarterPara* para);
    virtual const uchar* uploadElectricStarter(uchar* data, uchar& len);
    virtual int respondUploadElectricStarter(const uchar* record, uchar* result);
    virtual const uchar* getRouteMergeParam(uchar& len);
    virtual int respondGetRouteMergeParam(const uchar* record, uchar& value);
    virtual const uchar* setRouteMergeParam(uchar value, uchar& len);
    virtual int respondSetRouteMergeParam(const uchar* record);
    virtual const uchar* readPWMVoltage(uchar& len);
    virtual int respondReadPWMVoltage(const uchar* record, tGNCPWMVoltage* volt);
    virtual const uchar* setPWMVoltage(uchar* data, uchar& len);
    virtual int respondSetPWMVoltage(const uchar* record, uchar* result);

    // Controller information, continued.
    virtual const uchar* getMulitPlaneFcsId(uchar& len);
    virtual int respondGetMulitPlaneFcsId(const uchar* record, tGetFcsDevIdAck* ack);
    virtual const uchar* setMulitPlaneFcsId(uchar id, uchar& len);
    virtual int respondSetMulitPlaneFcsId(const uchar* record, uchar* result);
    virtual const uchar* setTelPeriod(ushort period, uchar& len);
    virtual int respondSetTelPeriod(const uchar* record, uchar* result) const;
    virtual const uchar* getTelPeriod(uchar& len);
    virtual int respondGetTelPeriod(const uchar* record, int& period) const;

    // CAN pass-through. respondCANTransResponse copies the whole record data, identifier included, so
    // `data` must hold 255 bytes (the largest count a record can carry).
    virtual int respondCANTransResponse(const uchar* record, ushort& canId, uchar* data, ushort& dataLen);
    virtual const uchar* packCANTransReq(const uchar* data, uchar& len);
    virtual int respondReadCANDevPrefResponse(const uchar* record, tReadCANDevPrefAck* ack);
    virtual const uchar* packReadCANDevPref(uchar which, uchar& len);
    virtual const uchar* packSetCANDevPref(const uchar* data, uchar& len);
    virtual const uchar* packPullCANInfo(const uchar* data, uchar& len);

    // Not virtual: called by name.
    const uchar* actuatorDetect(const uchar* data, uchar& len);

    // Forms that tell a parsed reply from a result code: parsed is true only
    // when the out-arguments were written.
    int respondGetTelPeriod(const uchar* record, int& period, bool& parsed) const;
    int respondGetFcsSn(const uchar* record, uchar*& sn, uchar& snLen, bool& parsed) const;
    int respondGetHeightCorrection(const uchar* record, float& value, bool& parsed) const;
    int respondGetSideOffsetCorrection(const uchar* record, float& value, bool& parsed) const;
    int respondDownloadRoute(const uchar* record, tRoute* head, uchar* info, bool& parsed) const;
    int respondDownloadWaypoint(const uchar* record, tWaypoint* wp, bool& parsed) const;
    int respondDownloadHWaypoint(const uchar* record, tHomingPoint* point, bool& parsed) const;
    int respondReadPDRStatus(const uchar* record, tPlaneDataRecord* pdr, bool& parsed) const;
    int respondReadAerialPointsStatus(const uchar* record, tAerialPointsStatus* status, bool& parsed) const;
    int respondReadAerialPointsInfo(const uchar* record, tAerialPointsInfo* info, bool& parsed) const;
    int respondSwitchFlyMode(const uchar* record, bool& parsed) const;
    int respondSwitchFlyMode(const uchar* record, tSwitchFlyMode* mode, bool& parsed) const;

    // Whose record it is, for the structures on their own commands: the serial port a port
    // reply of the right length is about (-1: another record or length), and the antenna (0
    // main, 1 external) a position reply or acknowledgement names in its first data byte (-1: a
    // record without data).
    static int gncComConfigPortOf(const uchar* record);
    static int instGPSAerialPosAntennaOf(const uchar* record);

    // Record-kind tests on a whole package.
    static bool isHeartbeat(uchar id);
    static bool isFirstFrameTelemetry(const uchar* package);
    static uchar firstFrameId(const uchar* package);
    static bool isFirstFrameABD(const uchar* package);

    // Default 8-byte guard code of the engine-stop and parachute records.
    static void setDefaultGuardCode(const uchar* code8);
    static void clearDefaultGuardCode();
    // Where the guard code lies in the data of a record with this id and data length: its
    // first byte, or -1 (another record, or too short to hold it).
    static int guardCodeAt(uchar id, int dataLength);

    // Tests only: restarts the library-wide heartbeat counter at 0.
    static void resetHeartbeatCounter();

protected:
    uchar m_heartbeat[5];
};
