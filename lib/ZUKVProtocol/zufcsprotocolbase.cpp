// Flight-controller base class: state, record-kind tests, controller
// information and maintenance commands, control-parameter transfer.
#include "zufcsprotocolbase.h"
#include "zufcsreply_p.h"

#include <atomic>
#include <cstring>

namespace {

// One heartbeat counter for the whole library, shared by every object.
std::atomic<uchar> heartbeatCounter { 0 };

// Wire code of the vehicle type in the top nibble of a parameter id; 0 for
// a type without one.
uint vehicleCode(PROTOCOL_TYPE planeType)
{
    switch (planeType) {
    case PROTOCOL_FCS_MR:
        return 2;
    case PROTOCOL_FCS_FW:
        return 1;
    case PROTOCOL_FCS_QP:
        return 3;
    default:
        return 0;
    }
}

// PROTOCOL_TYPE of a wire code; PROTOCOL_NONE for an unknown code.
PROTOCOL_TYPE planeTypeOf(uint code)
{
    switch (code) {
    case 2:
        return PROTOCOL_FCS_MR;
    case 1:
        return PROTOCOL_FCS_FW;
    case 3:
        return PROTOCOL_FCS_QP;
    default:
        return PROTOCOL_NONE;
    }
}

inline uint paraIdAt(const uchar* bytes)
{
    return ((uint(bytes[0]) << 8) | bytes[1]) & 0xFFF;
}

// Reply of size bytes copied (0), a one-byte result code with 0 turned into
// -2, anything else -1.
int copyOrNonZeroResult(const uchar* record, uchar id, uchar size, void* out)
{
    if (ZuFcsReply::copy(record, id, size, out) == 0) return 0;
    const int r = ZuFcsReply::result(record, id);
    return r == 0 ? -2 : r;
}

} // namespace

ZUFcsProtocolBase::ZUFcsProtocolBase()
    : m_heartbeat { HeartbeatId, 2, 0, 0, 0 }
{
}

ZUProtocolBase* ZUFcsProtocolBase::assign(ZUProtocolBase* other)
{
    ZUProtocolBase::assign(other);
    if (auto* fcs = dynamic_cast<ZUFcsProtocolBase*>(other))
        std::memcpy(m_heartbeat, fcs->m_heartbeat, sizeof m_heartbeat);
    return this;
}

uchar ZUFcsProtocolBase::packageBaseSize() const
{
    return 0;
}

uchar ZUFcsProtocolBase::packageExternSize() const
{
    return 0;
}

uchar ZUFcsProtocolBase::pdrPackageSize() const
{
    return 0;
}

int ZUFcsProtocolBase::respondCommand(const uchar* record, uchar cmd) const
{
    const int r = ZuFcsReply::check(record, cmd, 1, -2);
    return r == 0 ? record[2] : r;
}

bool ZUFcsProtocolBase::isTelemetryData(uchar id) const
{
    switch (id) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 12:
    case 0x40:
    case 0x44:
    case 0x48:
        return true;
    default:
        return false;
    }
}

bool ZUFcsProtocolBase::isTelemetryDataBase(uchar id) const
{
    return id == 1 || id == 5 || id == 9;
}

bool ZUFcsProtocolBase::isTelemetryDataExtern(uchar id) const
{
    return id == 2 || id == 6 || id == 10;
}

bool ZUFcsProtocolBase::isTelemetrySmartBattery(uchar id) const
{
    return id == 3 || id == 7 || id == 11;
}

bool ZUFcsProtocolBase::isAirborneData(uchar id) const
{
    return id == AirborneDataId;
}

bool ZUFcsProtocolBase::isAirborneData(bool received) const
{
    return (received ? m_rxBuf : m_txBuf)[3] == AirborneDataId;
}

bool ZUFcsProtocolBase::isRouteOper(uchar id) const
{
    return id >= 0xA0 && id <= 0xA4;
}

bool ZUFcsProtocolBase::isHeartbeat(uchar id)
{
    return id == HeartbeatId;
}

bool ZUFcsProtocolBase::isFirstFrameTelemetry(const uchar* package)
{
    return package[3] <= 15;
}

uchar ZUFcsProtocolBase::firstFrameId(const uchar* package)
{
    return package[3];
}

// The first record's id is package byte 3, as for firstFrameId.
bool ZUFcsProtocolBase::isFirstFrameABD(const uchar* package)
{
    return package[3] == AirborneDataId;
}

void ZUFcsProtocolBase::resetHeartbeatCounter()
{
    heartbeatCounter.store(0);
}

const uchar* ZUFcsProtocolBase::heartbeat(uchar status, uchar& len)
{
    m_heartbeat[2] = heartbeatCounter.fetch_add(1);
    m_heartbeat[3] = status;
    len = 4;
    return m_heartbeat;
}

const uchar* ZUFcsProtocolBase::enterUpdateMode(uchar& len)
{
    return bundle0Data(0xE1, len);
}

const uchar* ZUFcsProtocolBase::saveParam(uchar& len)
{
    return bundle1Data(SaveParamReplyId, 0, len);
}

int ZUFcsProtocolBase::respondSaveParam(const uchar* record)
{
    return ZuFcsReply::result(record, SaveParamReplyId);
}

const uchar* ZUFcsProtocolBase::loadDefaultParam(uchar& len)
{
    return bundle1Data(LoadDefaultReplyId, 0, len);
}

int ZUFcsProtocolBase::respondLoadDefaultParam(const uchar* record)
{
    return ZuFcsReply::result(record, LoadDefaultReplyId);
}

const uchar* ZUFcsProtocolBase::getPlaneMark(uchar& len)
{
    return bundle1Data(0x7B, 0, len);
}

int ZUFcsProtocolBase::respondReadPlaneMark(const uchar* record, uchar* mark, uchar size) const
{
    if (!record || !mark || size == 0 || record[0] != 0x7B || size < record[1]) return -1;
    std::memcpy(mark, record + 2, record[1]);
    return 0;
}

const uchar* ZUFcsProtocolBase::getFcsVersion(uchar& len)
{
    return bundle1Data(VersionReplyId, 0, len);
}

int ZUFcsProtocolBase::respondReadFcsVersion(const uchar* record, tVer* ver)
{
    return copyOrNonZeroResult(record, VersionReplyId, sizeof(tVer), ver);
}

const uchar* ZUFcsProtocolBase::getFcsCompileTime(uchar& len)
{
    return bundle1Data(BuildTimeReplyId, 0, len);
}

int ZUFcsProtocolBase::respondReadFcsCompileTime(const uchar* record, tFcsDateTime* time)
{
    return copyOrNonZeroResult(record, BuildTimeReplyId, sizeof(tFcsDateTime), time);
}

const uchar* ZUFcsProtocolBase::getFcsSn(uchar first, uchar second, uchar& len)
{
    const uchar payload[2] = { first, second };
    len = sizeof payload;
    return bundleData(0xEA, payload, len);
}

int ZUFcsProtocolBase::respondGetFcsSn(const uchar* record, uchar*& sn, uchar& snLen) const
{
    bool parsed;
    return respondGetFcsSn(record, sn, snLen, parsed);
}

int ZUFcsProtocolBase::respondGetFcsSn(const uchar* record, uchar*& sn, uchar& snLen, bool& parsed) const
{
    parsed = false;
    if (record[0] != 0xEA) return -1;
    const uchar n = record[1];
    snLen = n;
    if (n == 1) return record[2];
    sn = new uchar[n + 1u];
    std::memcpy(sn, record + 2, n);
    sn[n] = 0;
    parsed = true;
    return 0;
}

const uchar* ZUFcsProtocolBase::enterExitSimulation(const uchar* data, uchar& len)
{
    return bundleData(0xFE, data, len);
}

const uchar* ZUFcsProtocolBase::getMulitPlaneFcsId(uchar& len)
{
    return bundle1Data(MultiPlaneReplyId, 0, len);
}

int ZUFcsProtocolBase::respondGetMulitPlaneFcsId(const uchar* record, tGetFcsDevIdAck* ack)
{
    return ZuFcsReply::copy(record, MultiPlaneReplyId, sizeof(tGetFcsDevIdAck), ack, -2);
}

const uchar* ZUFcsProtocolBase::setMulitPlaneFcsId(uchar id, uchar& len)
{
    uchar payload[16] = {};
    payload[0] = id;
    len = sizeof payload;
    return bundleData(SetMultiPlaneAckId, payload, len);
}

int ZUFcsProtocolBase::respondSetMulitPlaneFcsId(const uchar* record, uchar* result)
{
    return ZuFcsReply::storeResult(record, SetMultiPlaneAckId, result);
}

const uchar* ZUFcsProtocolBase::setTelPeriod(ushort period, uchar& len)
{
    const uchar payload[2] = { uchar(period & 0xFF), uchar(period >> 8) };
    len = sizeof payload;
    return bundleData(TelPeriodAckId, payload, len);
}

int ZUFcsProtocolBase::respondSetTelPeriod(const uchar* record, uchar* result) const
{
    return ZuFcsReply::storeResult(record, TelPeriodAckId, result);
}

const uchar* ZUFcsProtocolBase::getTelPeriod(uchar& len)
{
    return bundle1Data(TelPeriodReplyId, 0, len);
}

int ZUFcsProtocolBase::respondGetTelPeriod(const uchar* record, int& period) const
{
    bool parsed;
    return respondGetTelPeriod(record, period, parsed);
}

int ZUFcsProtocolBase::respondGetTelPeriod(const uchar* record, int& period, bool& parsed) const
{
    parsed = false;
    if (record[0] != TelPeriodReplyId) return -1;
    if (record[1] == 2) {
        period = record[2] | (record[3] << 8);
        parsed = true;
        return 0;
    }
    return record[1] == 1 ? record[2] : -2;
}

const uchar* ZUFcsProtocolBase::downloadCtrlPara(uint paraId, PROTOCOL_TYPE planeType, uchar& len)
{
    const uint code = vehicleCode(planeType);
    if (code == 0) return nullptr;
    const uint id16 = (code << 12) | (paraId & 0xFFF);
    const uchar payload[2] = { uchar(id16 >> 8), uchar(id16 & 0xFF) };
    uchar n = sizeof payload;
    const uchar* record = bundleData(CtrlParaDownloadId, payload, n);
    len = n;
    return record;
}

const uchar* ZUFcsProtocolBase::uploadCtrlPara(
    uint paraId, PROTOCOL_TYPE planeType, const uchar* data, uchar size, uchar& len)
{
    const uint code = vehicleCode(planeType);
    if (code == 0) return nullptr;
    const uint id16 = (code << 12) | (paraId & 0xFFF);
    const uchar head[2] = { uchar(id16 >> 8), uchar(id16 & 0xFF) };
    // The length comes from size alone, whatever len holds on entry.
    uchar n = size;
    const uchar* record = bundleData(CtrlParaId, head, sizeof head, data, n);
    if (record) len = n;
    return record;
}

int ZUFcsProtocolBase::respondDownloadCtrlPara(uint& paraId, PROTOCOL_TYPE& planeType, const uchar* record, uchar* data)
{
    if (record[0] != CtrlParaId) return -1;
    const uchar n = record[1];
    if (n < 2) return -2;
    // Nothing is written before the reply is known to be well-formed.
    const PROTOCOL_TYPE type = planeTypeOf(record[2] >> 4);
    if (type == PROTOCOL_NONE) return -1;
    paraId = paraIdAt(record + 2);
    planeType = type;
    std::memcpy(data, record + 4, n - 2u);
    return n - 2;
}

int ZUFcsProtocolBase::respondDownloadCtrlParaId(const uchar* record)
{
    return record[1] < 2 ? -1 : int(paraIdAt(record + 2));
}

int ZUFcsProtocolBase::respondUploadCtrlPara(uint& paraId, PROTOCOL_TYPE& planeType, const uchar* record, uchar* result)
{
    if (record[0] != CtrlParaAckId) return -1;
    if (record[1] != 4) return -2;
    if (record[2] != CtrlParaId) return -3;
    paraId = paraIdAt(record + 3);
    if (result) *result = record[5];
    const PROTOCOL_TYPE type = planeTypeOf(record[3] >> 4);
    if (type == PROTOCOL_NONE) return -1;
    planeType = type;
    return 1;
}

int ZUFcsProtocolBase::respondUploadCtrlParaId(const uchar* record)
{
    return record[1] == 4 && record[2] == CtrlParaId ? int(paraIdAt(record + 3)) : 0;
}
