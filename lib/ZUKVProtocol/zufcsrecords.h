#pragma once
// Records of the installation, compass, flight, route, payload and peripheral
// commands of the flight controller. Packed, little-endian, copied as they
// stand on the wire; read multi-byte fields by value, never by address.
#include "zukvprotocol_global.h"

#pragma pack(push, 1)

// One raw magnetometer sample (records 0xC1 built-in, 0xCB external compass).
struct tMagRawData {
    qint16 x;
    qint16 y;
    qint16 z;
};

// Compass calibration result sent with 0xC2 / 0xCC.
struct tHSMagCaliPara {
    qint16 offsetX;
    qint16 offsetY;
    qint16 offsetZ;
    qint16 matrix[9]; // row-major correction matrix times 10000
    qint16 magDecl; // magnetic declination, tenths of a degree
};

// Mounting attitude (0xF0 / 0xF1), degrees.
struct tFCInstallAttAngle {
    float pitch;
    float roll;
    float yaw;
};

// GNSS antenna position (0xF2 / 0xF3); millimetres and the page's angle units.
struct tFCInstallGPSAerialPos {
    quint8 antenna; // 0 first, 1 second antenna
    qint32 xForward;
    qint32 yRight;
    qint32 zDown;
    qint16 direction;
};

struct tFCInstallGPSAerialPosEx {
    quint8 antenna;
    qint32 xForward;
    qint32 yRight;
    qint32 zDown;
    qint16 direction;
    qint16 hlAngle;
};

struct tFCInstallGPSAerialPosAck {
    quint8 antenna;
    quint8 result; // 0 done
};

struct tFCMagDec {
    qint16 value;
};

struct tFCMagType {
    qint16 value;
};

struct tFCGPSRedType {
    qint16 value;
};

// Reply of 0x20: two bytes, then eight flag bytes.
struct tSwitchFlyMode {
    quint8 head[2];
    quint8 flags[8];
};

// First two data bytes of a route reply (0xA2).
struct tRoute {
    quint8 data[2];
};

struct tWaypoint {
    quint8 data[26];
};

// Homing or hovering point (0xAA).
struct tHomingPoint {
    quint8 data[26];
};

// Airborne data-recorder status (0xB4).
struct tPlaneDataRecord {
    quint8 data[10];
};

struct tAerialPointsStatus {
    quint32 value;
};

// One aerial-photo point (0xBF).
struct tAerialPointsInfo {
    quint8 data[29];
};

// One controller serial port (0xDE / 0xDF).
struct tGNCComConfigPara {
    quint8 ComIndex;
    quint8 ReceiveFeature;
    quint8 SendFeature;
    quint32 BaudRate;
    quint8 PortType;
    quint8 reserved[5];
};

struct tTachometerPara {
    quint8 gpio;
    quint8 filter;
    quint8 reserved[4];
};

struct tEnableElecStarterPara {
    quint8 enable;
    quint8 reserved[4];
};

// PWM output voltages (0x6C / 0x6D): 0 = 3.3 V, 1 = 5 V.
struct tGNCPWMVoltage {
    quint8 voltCfg[3];
    quint8 reserved[11];
};

// CAN device preference reply (0x5E).
struct tReadCANDevPrefAck {
    quint32 words[2];
};

#pragma pack(pop)

static_assert(sizeof(tMagRawData) == 6, "tMagRawData");
static_assert(sizeof(tHSMagCaliPara) == 26, "tHSMagCaliPara");
static_assert(sizeof(tFCInstallAttAngle) == 12, "tFCInstallAttAngle");
static_assert(sizeof(tFCInstallGPSAerialPos) == 15, "tFCInstallGPSAerialPos");
static_assert(sizeof(tFCInstallGPSAerialPosEx) == 17, "tFCInstallGPSAerialPosEx");
static_assert(sizeof(tFCInstallGPSAerialPosAck) == 2, "tFCInstallGPSAerialPosAck");
static_assert(sizeof(tFCMagDec) == 2 && sizeof(tFCMagType) == 2 && sizeof(tFCGPSRedType) == 2, "two-byte settings");
static_assert(sizeof(tSwitchFlyMode) == 10, "tSwitchFlyMode");
static_assert(sizeof(tRoute) == 2, "tRoute");
static_assert(sizeof(tWaypoint) == 26, "tWaypoint");
static_assert(sizeof(tHomingPoint) == 26, "tHomingPoint");
static_assert(sizeof(tPlaneDataRecord) == 10, "tPlaneDataRecord");
static_assert(sizeof(tAerialPointsStatus) == 4, "tAerialPointsStatus");
static_assert(sizeof(tAerialPointsInfo) == 29, "tAerialPointsInfo");
static_assert(sizeof(tGNCComConfigPara) == 13, "tGNCComConfigPara");
static_assert(sizeof(tTachometerPara) == 6, "tTachometerPara");
static_assert(sizeof(tEnableElecStarterPara) == 5, "tEnableElecStarterPara");
static_assert(sizeof(tGNCPWMVoltage) == 14, "tGNCPWMVoltage");
static_assert(sizeof(tReadCANDevPrefAck) == 8, "tReadCANDevPrefAck");

// Actuator and motor bench-test payload (20 bytes) carried by record 0x33.
// Each operation sets only its own bytes; the payload is not cleared between
// operations.
class ZUKVPROTOCOL_EXPORT ZuActuatorDetect {
public:
    enum { PayloadSize = 20 };
    enum : quint8 { TargetMr = 0, TargetFw = 1, TargetExit = 0xFF, FwTestThrottle = 16 };

    ZuActuatorDetect();

    const uchar* detectMrMotor(uchar motor, ushort value, uchar& len);
    const uchar* detectMrMotorAuto(ushort value, uchar& len);
    const uchar* exitMrDetect(uchar& len);
    const uchar* detectFwMotor(int test, ushort value, uchar& len);
    const uchar* detectFwMotorAuto(ushort value, uchar& len);
    const uchar* detectFwThrottle(ushort value, ushort value2, uchar& len);
    const uchar* exitFwDetect(uchar& len);

    const uchar* data() const { return m_payload; }

private:
    const uchar* done(uchar& len);

    uchar m_payload[PayloadSize];
};
