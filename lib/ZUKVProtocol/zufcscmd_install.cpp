// Installation and compass calibration commands.
#include "zufcsprotocolbase.h"
#include "zufcsreply_p.h"

const uchar* ZUFcsProtocolBase::calibrateCompass(const uchar* data, uchar& len)
{
    return ZuFcsReply::dataOrZeros(this, MagCalibrateId, data, len, 8);
}

int ZUFcsProtocolBase::respondCalibrationCompass(const uchar* record) const
{
    return ZuFcsReply::result(record, MagCalibrateId);
}

int ZUFcsProtocolBase::respondMagneticRawData(const uchar* record, tMagRawData* raw)
{
    return ZuFcsReply::copy(record, MagRawDataId, sizeof(tMagRawData), raw);
}

const uchar* ZUFcsProtocolBase::SendMagCaliResult(const uchar* data, uchar& len)
{
    return ZuFcsReply::dataOrZeros(this, MagResultId, data, len, 8);
}

int ZUFcsProtocolBase::respondSendMagCaliResult(const uchar* record)
{
    return ZuFcsReply::result(record, MagResultId);
}

int ZUFcsProtocolBase::respondExMagneticRawData(const uchar* record, tMagRawData* raw)
{
    return ZuFcsReply::copy(record, ExMagRawDataId, sizeof(tMagRawData), raw);
}

const uchar* ZUFcsProtocolBase::SendExMagCaliResult(const uchar* data, uchar& len)
{
    return ZuFcsReply::dataOrZeros(this, ExMagResultId, data, len, 8);
}

int ZUFcsProtocolBase::respondSendExMagCaliResult(const uchar* record)
{
    return ZuFcsReply::result(record, ExMagResultId);
}

const uchar* ZUFcsProtocolBase::downloadInstAttAngle(uchar which, uchar& len)
{
    return bundle1Data(InstAttAngleReplyId, which, len);
}

int ZUFcsProtocolBase::respondInstAttAngle(const uchar* record, tFCInstallAttAngle* att)
{
    return ZuFcsReply::copy(record, InstAttAngleReplyId, sizeof(tFCInstallAttAngle), att);
}

const uchar* ZUFcsProtocolBase::uploadInstAttAngle(uchar* data, uchar& len)
{
    return bundleData(InstAttAngleAckId, data, len);
}

int ZUFcsProtocolBase::respondUploadInstAttAngle(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, InstAttAngleAckId, result);
}

const uchar* ZUFcsProtocolBase::downloadInstGPSAerialPOS(uchar selector, uchar& len)
{
    return bundle1Data(InstGPSAerialPosReplyId, selector, len);
}

int ZUFcsProtocolBase::respondInstGPSAerialPOS(const uchar* record, tFCInstallGPSAerialPos* pos)
{
    return ZuFcsReply::copy(record, InstGPSAerialPosReplyId, sizeof(tFCInstallGPSAerialPos), pos);
}

int ZUFcsProtocolBase::respondInstGPSAerialPOSEx(const uchar* record, tFCInstallGPSAerialPosEx* pos)
{
    return ZuFcsReply::copy(record, InstGPSAerialPosReplyId, sizeof(tFCInstallGPSAerialPosEx), pos);
}

const uchar* ZUFcsProtocolBase::uploadInstGPSAerialPOS(uchar* data, uchar& len)
{
    return bundleData(InstGPSAerialPosAckId, data, len);
}

int ZUFcsProtocolBase::respondUploadInstGPSAerailPOS(const uchar* record, tFCInstallGPSAerialPosAck* ack)
{
    return ZuFcsReply::copy(record, InstGPSAerialPosAckId, sizeof(tFCInstallGPSAerialPosAck), ack);
}

int ZUFcsProtocolBase::instGPSAerialPosAntennaOf(const uchar* record)
{
    return record[1] >= 1 ? record[2] : -1;
}

const uchar* ZUFcsProtocolBase::downloadMagDec(uchar which, uchar& len)
{
    return bundle1Data(MagDecReplyId, which, len);
}

int ZUFcsProtocolBase::respondDownloadMagDec(const uchar* record, tFCMagDec* dec)
{
    return ZuFcsReply::copy(record, MagDecReplyId, sizeof(tFCMagDec), dec);
}

const uchar* ZUFcsProtocolBase::uploadMagDec(uchar* data, uchar& len)
{
    return bundleData(MagDecAckId, data, len);
}

int ZUFcsProtocolBase::respondUploadMagDec(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, MagDecAckId, result);
}

const uchar* ZUFcsProtocolBase::downloadMagType(uchar which, uchar& len)
{
    return bundle1Data(MagTypeReplyId, which, len);
}

int ZUFcsProtocolBase::respondDownloadMagType(const uchar* record, tFCMagType* type)
{
    return ZuFcsReply::copy(record, MagTypeReplyId, sizeof(tFCMagType), type);
}

const uchar* ZUFcsProtocolBase::uploadMagType(tFCMagType* type, uchar& len)
{
    return bundleData(MagTypeAckId, reinterpret_cast<const uchar*>(type), len);
}

int ZUFcsProtocolBase::respondUploadMagType(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, MagTypeAckId, result);
}

const uchar* ZUFcsProtocolBase::downloadGPSRedMgr(uchar which, uchar& len)
{
    return bundle1Data(GPSRedMgrReplyId, which, len);
}

int ZUFcsProtocolBase::respondDownloadGPSRedMgr(const uchar* record, tFCGPSRedType* red)
{
    return ZuFcsReply::copy(record, GPSRedMgrReplyId, sizeof(tFCGPSRedType), red);
}

const uchar* ZUFcsProtocolBase::uploadGPSRedMgr(tFCGPSRedType* red, uchar& len)
{
    return bundleData(GPSRedMgrAckId, reinterpret_cast<const uchar*>(red), len);
}

int ZUFcsProtocolBase::respondUploadGPSRedMgr(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, GPSRedMgrAckId, result);
}
