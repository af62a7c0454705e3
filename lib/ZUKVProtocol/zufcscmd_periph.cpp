// Peripheral settings, CAN pass-through and actuator-test commands.
#include "zufcsprotocolbase.h"
#include "zufcsreply_p.h"

#include <cstring>

const uchar* ZUFcsProtocolBase::downloadGNCComConfig(uchar port, uchar& len)
{
    return bundle1Data(GNCComConfigReplyId, port, len);
}

int ZUFcsProtocolBase::respondGetGNCComConfig(const uchar* record, tGNCComConfigPara* cfg)
{
    return ZuFcsReply::copy(record, GNCComConfigReplyId, sizeof(tGNCComConfigPara), cfg);
}

const uchar* ZUFcsProtocolBase::uploadGNCComConfig(uchar* data, uchar& len)
{
    return bundleData(GNCComConfigAckId, data, len);
}

int ZUFcsProtocolBase::respondSetGNCComConfig(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, GNCComConfigAckId, result);
}

int ZUFcsProtocolBase::gncComConfigPortOf(const uchar* record)
{
    if (record[0] != GNCComConfigReplyId || record[1] != sizeof(tGNCComConfigPara)) return -1;
    return record[2];
}

const uchar* ZUFcsProtocolBase::downloadTachometer(uchar which, uchar& len)
{
    return bundle1Data(TachometerReplyId, which, len);
}

int ZUFcsProtocolBase::respondTachometer(const uchar* record, tTachometerPara* para)
{
    return ZuFcsReply::copy(record, TachometerReplyId, sizeof(tTachometerPara), para);
}

const uchar* ZUFcsProtocolBase::uploadTachometer(uchar* data, uchar& len)
{
    return bundleData(TachometerAckId, data, len);
}

int ZUFcsProtocolBase::respondUploadTachometer(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, TachometerAckId, result);
}

const uchar* ZUFcsProtocolBase::downloadElectricStarter(uchar which, uchar& len)
{
    return bundle1Data(ElectricStarterReplyId, which, len);
}

int ZUFcsProtocolBase::respondElectricStarter(const uchar* record, tEnableElecStarterPara* para)
{
    return ZuFcsReply::copy(record, ElectricStarterReplyId, sizeof(tEnableElecStarterPara), para);
}

const uchar* ZUFcsProtocolBase::uploadElectricStarter(uchar* data, uchar& len)
{
    return bundleData(ElectricStarterAckId, data, len);
}

int ZUFcsProtocolBase::respondUploadElectricStarter(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, ElectricStarterAckId, result);
}

const uchar* ZUFcsProtocolBase::getRouteMergeParam(uchar& len)
{
    return bundle1Data(RouteMergeReplyId, 0, len);
}

int ZUFcsProtocolBase::respondGetRouteMergeParam(const uchar* record, uchar& value)
{
    const int r = ZuFcsReply::check(record, RouteMergeReplyId, 16, -2);
    if (r == 0) value = record[2];
    return r;
}

const uchar* ZUFcsProtocolBase::setRouteMergeParam(uchar value, uchar& len)
{
    const uchar payload[16] = { value };
    len = sizeof payload;
    return bundleData(RouteMergeAckId, payload, len);
}

int ZUFcsProtocolBase::respondSetRouteMergeParam(const uchar* record)
{
    return respondCommand(record, RouteMergeAckId);
}

const uchar* ZUFcsProtocolBase::readPWMVoltage(uchar& len)
{
    return bundle1Data(PWMVoltageReplyId, 0, len);
}

int ZUFcsProtocolBase::respondReadPWMVoltage(const uchar* record, tGNCPWMVoltage* volt)
{
    return ZuFcsReply::copy(record, PWMVoltageReplyId, sizeof(tGNCPWMVoltage), volt);
}

const uchar* ZUFcsProtocolBase::setPWMVoltage(uchar* data, uchar& len)
{
    return bundleData(PWMVoltageAckId, data, len);
}

int ZUFcsProtocolBase::respondSetPWMVoltage(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, PWMVoltageAckId, result);
}

int ZUFcsProtocolBase::respondCANTransResponse(const uchar* record, ushort& canId, uchar* data, ushort& dataLen)
{
    if (record[0] != CANTransReplyId) return -1;
    const uchar n = record[1];
    // The first two data bytes are the CAN identifier.
    if (n < 2) return -2;
    dataLen = n;
    std::memcpy(data, record + 2, n);
    canId = ushort(record[2] | (record[3] << 8));
    return 0;
}

const uchar* ZUFcsProtocolBase::packCANTransReq(const uchar* data, uchar& len)
{
    return bundleData(CANTransRequestId, data, len);
}

int ZUFcsProtocolBase::respondReadCANDevPrefResponse(const uchar* record, tReadCANDevPrefAck* ack)
{
    return ZuFcsReply::copy(record, 0x5E, sizeof(tReadCANDevPrefAck), ack, -2);
}

const uchar* ZUFcsProtocolBase::packReadCANDevPref(uchar which, uchar& len)
{
    return bundle1Data(0x5E, which, len);
}

const uchar* ZUFcsProtocolBase::packSetCANDevPref(const uchar* data, uchar& len)
{
    return bundleData(0x5D, data, len);
}

const uchar* ZUFcsProtocolBase::packPullCANInfo(const uchar* data, uchar& len)
{
    return bundleData(0x5C, data, len);
}

const uchar* ZUFcsProtocolBase::actuatorDetect(const uchar* data, uchar& len)
{
    return bundleData(0x33, data, len);
}

// Payload offsets of the actuator test.
namespace {
enum : int { Target = 0, MrAuto = 1, MrMotor = 2, MrValue = 3, FwAuto = 5, FwTest = 6, FwValue = 7, FwValue2 = 9 };
}

ZuActuatorDetect::ZuActuatorDetect()
{
    std::memset(m_payload, 0, sizeof m_payload);
}

const uchar* ZuActuatorDetect::done(uchar& len)
{
    len = PayloadSize;
    return m_payload;
}

const uchar* ZuActuatorDetect::detectMrMotor(uchar motor, ushort value, uchar& len)
{
    m_payload[Target] = TargetMr;
    m_payload[MrAuto] = 0;
    m_payload[MrMotor] = motor;
    ZuFcsReply::put16(m_payload + MrValue, value);
    return done(len);
}

const uchar* ZuActuatorDetect::detectMrMotorAuto(ushort value, uchar& len)
{
    m_payload[Target] = TargetMr;
    m_payload[MrAuto] = 1;
    ZuFcsReply::put16(m_payload + MrValue, value);
    return done(len);
}

const uchar* ZuActuatorDetect::exitMrDetect(uchar& len)
{
    m_payload[Target] = TargetExit;
    return done(len);
}

const uchar* ZuActuatorDetect::detectFwMotor(int test, ushort value, uchar& len)
{
    m_payload[Target] = TargetFw;
    m_payload[FwAuto] = 0;
    m_payload[FwTest] = uchar(test & 0xFF);
    ZuFcsReply::put16(m_payload + FwValue, value);
    return done(len);
}

const uchar* ZuActuatorDetect::detectFwMotorAuto(ushort value, uchar& len)
{
    m_payload[Target] = TargetFw;
    m_payload[FwAuto] = 1;
    ZuFcsReply::put16(m_payload + FwValue, value);
    return done(len);
}

const uchar* ZuActuatorDetect::detectFwThrottle(ushort value, ushort value2, uchar& len)
{
    m_payload[Target] = TargetFw;
    m_payload[FwAuto] = 0;
    m_payload[FwTest] = FwTestThrottle;
    ZuFcsReply::put16(m_payload + FwValue, value);
    ZuFcsReply::put16(m_payload + FwValue2, value2);
    return done(len);
}

const uchar* ZuActuatorDetect::exitFwDetect(uchar& len)
{
    m_payload[Target] = TargetExit;
    return done(len);
}
