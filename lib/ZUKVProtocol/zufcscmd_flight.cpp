// Flight, route and payload commands.
#include "zufcsprotocolbase.h"
#include "zufcsreply_p.h"

#include <QMutex>
#include <QMutexLocker>
#include <cmath>
#include <cstring>

namespace {

// Library-wide default guard code of the engine-stop and parachute records; constant-initialised,
// so it is ready before any other static object of the program uses it.
struct GuardCode {
    QBasicMutex mutex;
    uchar code[8] = {};
    bool set = false;
};

GuardCode g_guardCode;

GuardCode& guardCode()
{
    return g_guardCode;
}

// Puts the caller's guard code, or the default one, at out; false when
// neither exists.
bool takeGuardCode(const uchar* guard, uchar* out)
{
    if (guard) {
        std::memcpy(out, guard, 8);
        return true;
    }
    GuardCode& g = guardCode();
    QMutexLocker lock(&g.mutex);
    if (g.set) std::memcpy(out, g.code, 8);
    return g.set;
}

// value times 10 as i16, the fraction cut off toward zero; clamped to the
// i16 range, 0 for NaN.
qint16 tenths(float value)
{
    const float t = value * 10.0f;
    if (std::isnan(t)) return 0;
    if (t >= 32767.0f) return 32767;
    if (t <= -32768.0f) return -32768;
    return static_cast<qint16>(t);
}

// The record [id][2][value in tenths, i16].
const uchar* tenthsRecord(ZUFcsProtocolBase* p, uchar id, float value, uchar& len)
{
    uchar payload[2];
    ZuFcsReply::put16(payload, quint16(tenths(value)));
    len = sizeof payload;
    return p->bundleData(id, payload, len);
}

// Result of [id][2][i16 tenths]: value in units, 0; a one-byte reply gives its
// result code; another length -2, another id -1.
int tenthsReply(const uchar* record, uchar id, float& value, bool& parsed)
{
    parsed = false;
    if (record[0] != id) return -1;
    if (record[1] == 1) return record[2];
    if (record[1] != 2) return -2;
    value = qint16(record[2] | (record[3] << 8)) * 0.1f;
    parsed = true;
    return 0;
}

} // namespace

using ZuFcsReply::put16;

void ZUFcsProtocolBase::setDefaultGuardCode(const uchar* code8)
{
    if (!code8) {
        clearDefaultGuardCode();
        return;
    }
    GuardCode& g = guardCode();
    QMutexLocker lock(&g.mutex);
    std::memcpy(g.code, code8, sizeof g.code);
    g.set = true;
}

void ZUFcsProtocolBase::clearDefaultGuardCode()
{
    GuardCode& g = guardCode();
    QMutexLocker lock(&g.mutex);
    std::memset(g.code, 0, sizeof g.code);
    g.set = false;
}

int ZUFcsProtocolBase::guardCodeAt(uchar id, int dataLength)
{
    // The engine stop's code follows its two-byte value, the parachute's its one-byte switch.
    const int at = id == EngineStopId ? 2 : id == ParachuteId ? 1 : -1;
    return at >= 0 && dataLength >= at + GuardCodeLength ? at : -1;
}

const uchar* ZUFcsProtocolBase::closeNoFlyZone(const uchar* data, uchar& len)
{
    return ZuFcsReply::dataOrZeros(this, 0x91, data, len, 6);
}

int ZUFcsProtocolBase::respondCloseNoFlyZone(const uchar* record) const
{
    return ZuFcsReply::result(record, 0x91);
}

const uchar* ZUFcsProtocolBase::setFlyMode(uchar mode, const uchar* data, uchar& len)
{
    if (!data) {
        uchar payload[9] = { mode };
        len = sizeof payload;
        return bundleData(0x92, payload, len);
    }
    // The mode byte goes ahead of the caller's data; the head form adds the
    // counts in int and fails beyond one record instead of wrapping.
    return bundleData(0x92, &mode, 1, data, len);
}

int ZUFcsProtocolBase::respondSetFlyMode(const uchar* record) const
{
    return ZuFcsReply::result(record, 0x92);
}

const uchar* ZUFcsProtocolBase::uploadRoute(uchar a, uchar b, uchar& len)
{
    const uchar payload[2] = { a, b };
    len = sizeof payload;
    return bundleData(0xA0, payload, len);
}

int ZUFcsProtocolBase::respondUploadRoute(const uchar* record) const
{
    return ZuFcsReply::result(record, 0xA0);
}

const uchar* ZUFcsProtocolBase::uploadWaypoint(uchar* data, uchar& len)
{
    return bundleData(0xA4, data, len);
}

int ZUFcsProtocolBase::respondUploadWaypoint(const uchar* record) const
{
    return ZuFcsReply::result(record, 0xA4);
}

const uchar* ZUFcsProtocolBase::confirmUploadRoute(uchar, uchar, uchar& len)
{
    return bundle1Data(0xA1, 0, len);
}

int ZUFcsProtocolBase::respondConfirmUploadRoute(const uchar* record) const
{
    return ZuFcsReply::result(record, 0xA1);
}

const uchar* ZUFcsProtocolBase::downloadRoute(uchar route, uchar& len)
{
    return bundle1Data(0xA2, route, len);
}

int ZUFcsProtocolBase::respondDownloadRoute(const uchar* record, tRoute* head, uchar* info) const
{
    bool parsed;
    return respondDownloadRoute(record, head, info, parsed);
}

const uchar* ZUFcsProtocolBase::downloadWaypoint(uchar a, uchar b, uchar& len)
{
    const uchar payload[2] = { a, b };
    len = sizeof payload;
    return bundleData(0xA3, payload, len);
}

int ZUFcsProtocolBase::respondDownloadWaypoint(const uchar* record, tWaypoint* wp) const
{
    bool parsed;
    return respondDownloadWaypoint(record, wp, parsed);
}

const uchar* ZUFcsProtocolBase::uploadHomingPoint(uchar* data, uchar& len)
{
    return bundleData(0xAB, data, len);
}

int ZUFcsProtocolBase::respondUploadHomingPoint(const uchar* record) const
{
    return ZuFcsReply::result(record, 0xAB);
}

const uchar* ZUFcsProtocolBase::uploadHoveringWaypoint(uchar* data, uchar& len)
{
    return bundleData(0xAC, data, len);
}

int ZUFcsProtocolBase::respondUploadHoveringWaypoint(const uchar* record) const
{
    return ZuFcsReply::result(record, 0xAC);
}

const uchar* ZUFcsProtocolBase::downloadHWaypoint(int, uchar& len)
{
    return bundle1Data(0xAA, 0, len);
}

int ZUFcsProtocolBase::respondDownloadHWaypoint(const uchar* record, tHomingPoint* point) const
{
    bool parsed;
    return respondDownloadHWaypoint(record, point, parsed);
}

const uchar* ZUFcsProtocolBase::switchFlyMode(uchar mode, uchar sub, uchar& len)
{
    const uchar payload[10] = { uchar(mode * 16 + sub) };
    len = sizeof payload;
    return bundleData(0x20, payload, len);
}

const uchar* ZUFcsProtocolBase::switchLineMode(uchar a, uchar b, uchar c, uchar d, uchar& len)
{
    const uchar payload[10] = { 0x60, a, b, c, d };
    len = sizeof payload;
    return bundleData(0x20, payload, len);
}

int ZUFcsProtocolBase::respondSwitchFlyMode(const uchar* record) const
{
    bool parsed;
    return respondSwitchFlyMode(record, parsed);
}

int ZUFcsProtocolBase::respondSwitchFlyMode(const uchar* record, tSwitchFlyMode* mode) const
{
    bool parsed;
    return respondSwitchFlyMode(record, mode, parsed);
}

const uchar* ZUFcsProtocolBase::setHeightCorrection(float value, uchar& len)
{
    return tenthsRecord(this, 0x26, value, len);
}

const uchar* ZUFcsProtocolBase::getHeightCorrection(uchar& len)
{
    return bundle1Data(0x27, 0, len);
}

int ZUFcsProtocolBase::respondGetHeightCorrection(const uchar* record, float& value)
{
    bool parsed;
    return tenthsReply(record, 0x27, value, parsed);
}

const uchar* ZUFcsProtocolBase::setSideOffsetCorrection(float value, uchar& len)
{
    return tenthsRecord(this, 0x28, value, len);
}

const uchar* ZUFcsProtocolBase::getSideOffsetCorrection(uchar& len)
{
    return bundle1Data(0x29, 0, len);
}

int ZUFcsProtocolBase::respondGetSideOffsetCorrection(const uchar* record, float& value)
{
    bool parsed;
    return tenthsReply(record, 0x29, value, parsed);
}

const uchar* ZUFcsProtocolBase::nitroEngineFlameout(ushort value, uchar& len, uchar* guard)
{
    uchar payload[10];
    put16(payload, value);
    if (!takeGuardCode(guard, payload + guardCodeAt(EngineStopId, sizeof payload))) return nullptr;
    uchar n = sizeof payload;
    const uchar* record = bundleData(EngineStopId, payload, n);
    std::memset(payload, 0, sizeof payload);
    len = n;
    return record;
}

const uchar* ZUFcsProtocolBase::switchParachute(bool open, uchar& len, uchar* guard)
{
    uchar payload[9] = { uchar(open ? 1 : 0) };
    if (!takeGuardCode(guard, payload + guardCodeAt(ParachuteId, sizeof payload))) return nullptr;
    uchar n = sizeof payload;
    const uchar* record = bundleData(ParachuteId, payload, n);
    std::memset(payload, 0, sizeof payload);
    len = n;
    return record;
}

const uchar* ZUFcsProtocolBase::readPDRStatus(uchar& len)
{
    return bundle1Data(0xB4, 0, len);
}

int ZUFcsProtocolBase::respondReadPDRStatus(const uchar* record, tPlaneDataRecord* pdr) const
{
    bool parsed;
    return respondReadPDRStatus(record, pdr, parsed);
}

const uchar* ZUFcsProtocolBase::executePdrCmd(uchar cmd, ushort value, uchar& len)
{
    uchar payload[3] = { cmd };
    put16(payload + 1, value);
    len = sizeof payload;
    return bundleData(0xB5, payload, len);
}

const uchar* ZUFcsProtocolBase::cleanAerialPointsInfo(uchar& len)
{
    return bundle1Data(0xBA, 0, len);
}

const uchar* ZUFcsProtocolBase::takePhoto(uchar& len)
{
    return bundle1Data(0xBD, 0, len);
}

const uchar* ZUFcsProtocolBase::readAerialPointsStatus(uchar& len)
{
    return bundle1Data(0xBE, 0, len);
}

int ZUFcsProtocolBase::respondReadAerialPointsStatus(const uchar* record, tAerialPointsStatus* status) const
{
    bool parsed;
    return respondReadAerialPointsStatus(record, status, parsed);
}

const uchar* ZUFcsProtocolBase::readAerialPointsInfo(ushort index, uchar& len)
{
    uchar payload[2];
    put16(payload, index);
    len = sizeof payload;
    return bundleData(0xBF, payload, len);
}

int ZUFcsProtocolBase::respondReadAerialPointsInfo(const uchar* record, tAerialPointsInfo* info) const
{
    bool parsed;
    return respondReadAerialPointsInfo(record, info, parsed);
}

const uchar* ZUFcsProtocolBase::forwardingData2Can(const uchar* data, uchar& len)
{
    return bundleData(0xCA, data, len);
}

const uchar* ZUFcsProtocolBase::adjustGimbal(float angle, bool flag, uchar& len)
{
    uchar payload[10] = { uchar(flag ? 0xC0 : 0xC1) };
    put16(payload + 2, quint16(tenths(angle)));
    len = sizeof payload;
    return bundleData(0xCA, payload, len);
}

// Forms that tell a parsed reply from a result code 0.

int ZUFcsProtocolBase::respondGetHeightCorrection(const uchar* record, float& value, bool& parsed) const
{
    return tenthsReply(record, 0x27, value, parsed);
}

int ZUFcsProtocolBase::respondGetSideOffsetCorrection(const uchar* record, float& value, bool& parsed) const
{
    return tenthsReply(record, 0x29, value, parsed);
}

int ZUFcsProtocolBase::respondDownloadRoute(const uchar* record, tRoute* head, uchar* info, bool& parsed) const
{
    parsed = false;
    if (record[0] != 0xA2) return -1;
    if (record[1] == 1) return record[2];
    if (record[1] != 29) return -1;
    std::memcpy(head, record + 2, sizeof(tRoute));
    if (info) std::memcpy(info, record + 5, 25);
    parsed = true;
    return 0;
}

int ZUFcsProtocolBase::respondDownloadWaypoint(const uchar* record, tWaypoint* wp, bool& parsed) const
{
    return ZuFcsReply::copyOrResult(record, 0xA3, sizeof(tWaypoint), wp, parsed);
}

int ZUFcsProtocolBase::respondDownloadHWaypoint(const uchar* record, tHomingPoint* point, bool& parsed) const
{
    return ZuFcsReply::copyOrResult(record, 0xAA, sizeof(tHomingPoint), point, parsed);
}

int ZUFcsProtocolBase::respondReadPDRStatus(const uchar* record, tPlaneDataRecord* pdr, bool& parsed) const
{
    return ZuFcsReply::copyOrResult(record, 0xB4, sizeof(tPlaneDataRecord), pdr, parsed);
}

int ZUFcsProtocolBase::respondReadAerialPointsStatus(
    const uchar* record, tAerialPointsStatus* status, bool& parsed) const
{
    return ZuFcsReply::copyOrResult(record, 0xBE, sizeof(tAerialPointsStatus), status, parsed);
}

int ZUFcsProtocolBase::respondReadAerialPointsInfo(const uchar* record, tAerialPointsInfo* info, bool& parsed) const
{
    return ZuFcsReply::copyOrResult(record, 0xBF, sizeof(tAerialPointsInfo), info, parsed);
}

int ZUFcsProtocolBase::respondSwitchFlyMode(const uchar* record, bool& parsed) const
{
    parsed = false;
    if (record[0] != 0x20) return -1;
    if (record[1] == 1) return record[2];
    if (record[1] != sizeof(tSwitchFlyMode)) return -1;
    int mask = 0;
    for (int i = 0; i < 8; ++i) {
        if (record[4 + i] != 0) mask |= 1 << i;
    }
    parsed = true;
    return mask;
}

int ZUFcsProtocolBase::respondSwitchFlyMode(const uchar* record, tSwitchFlyMode* mode, bool& parsed) const
{
    parsed = false;
    if (record[0] != 0x20) return -1;
    if (record[1] == 1) return record[2] * 256;
    if (record[1] != sizeof(tSwitchFlyMode)) return -2;
    std::memcpy(mode, record + 2, sizeof(tSwitchFlyMode));
    int count = 0;
    for (int i = 0; i < 8; ++i)
        count += record[4 + i] != 0;
    parsed = true;
    return count;
}
