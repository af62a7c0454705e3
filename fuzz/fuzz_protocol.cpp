// Feeds the input in chunks to receiveData of a fresh protocol object and runs
// the record walkers and reply parsers on every delivered package. Input:
// byte 0 chooses the class and the chunking, the rest is the stream.
#include "sbusprotocol.h"
#include "zucantrans.h"
#include "zufcsprotocolbase.h"
#include "zuprotocolpluginfactory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Traps in every build, whatever NDEBUG says, so a broken rule stops the fuzzer on the input that
// caused it.
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond)) __builtin_trap();                                                                                 \
    } while (0)

// Keeps parser results observable so the calls are not optimised away.
volatile int sink;

// Like the other parser groups, calls every parser on the record whatever its id, so each one has
// to cope with records meant for another. The calls within one sum run in no fixed order and
// overwrite shared outputs such as result, so those values are not checked.
void infoParsers(ZUFcsProtocolBase& p, const uchar* r)
{
    tVer ver;
    tFcsDateTime time;
    tGetFcsDevIdAck ack;
    uchar result = 0;
    uchar mark[255];
    int period = 0;
    bool parsed = false;
    // The plane mark is read twice, with room for 255 bytes and for only 4, so that the size limit
    // is exercised as well.
    sink = p.respondSaveParam(r) + p.respondLoadDefaultParam(r) + p.respondReadPlaneMark(r, mark, sizeof mark)
        + p.respondReadPlaneMark(r, mark, 4) + p.respondReadFcsVersion(r, &ver) + p.respondReadFcsCompileTime(r, &time)
        + p.respondGetMulitPlaneFcsId(r, &ack) + p.respondSetMulitPlaneFcsId(r, &result)
        + p.respondSetTelPeriod(r, &result) + p.respondGetTelPeriod(r, period)
        + p.respondGetTelPeriod(r, period, parsed);

    uchar* sn = nullptr;
    uchar snLen = 0;
    // Stands in a statement of its own because parsed decides who frees: after a successful parse
    // sn is an array that the caller must delete.
    sink = p.respondGetFcsSn(r, sn, snLen, parsed);
    if (parsed) delete[] sn;
}

void ctrlParaParsers(ZUFcsProtocolBase& p, const uchar* r)
{
    uint id = 0;
    PROTOCOL_TYPE type = PROTOCOL_NONE;
    uchar data[ZUFcsProtocolBase::CtrlParaReplyBuffer];
    uchar result = 0;
    const int n = p.respondDownloadCtrlPara(id, type, r, data);
    // A negative n means the record was refused. Otherwise n is the record's data length less two
    // bytes, so r[1] = 38 must give 36. The check comes before the calls below, which are handed
    // id and type again and may change them.
    FUZZ_CHECK(n < 0 || (n == r[1] - 2 && id <= 0xFFF && isFlightController(type)));
    sink = n + p.respondDownloadCtrlParaId(r) + p.respondUploadCtrlParaId(r)
        + p.respondUploadCtrlPara(id, type, r, &result) + p.respondCommand(r, r[0]);
}

void installParsers(ZUFcsProtocolBase& p, const uchar* r)
{
    tMagRawData raw;
    tFCInstallAttAngle att;
    tFCInstallGPSAerialPos pos;
    tFCInstallGPSAerialPosEx posEx;
    tFCInstallGPSAerialPosAck ack;
    tFCMagDec dec;
    tFCMagType type;
    tFCGPSRedType red;
    uchar result = 0;
    sink = p.respondCalibrationCompass(r) + p.respondMagneticRawData(r, &raw) + p.respondSendMagCaliResult(r)
        + p.respondExMagneticRawData(r, &raw) + p.respondSendExMagCaliResult(r) + p.respondInstAttAngle(r, &att)
        + p.respondUploadInstAttAngle(r, &result) + p.respondInstGPSAerialPOS(r, &pos)
        + p.respondInstGPSAerialPOSEx(r, &posEx) + p.respondUploadInstGPSAerailPOS(r, &ack)
        + p.respondDownloadMagDec(r, &dec) + p.respondUploadMagDec(r, &result) + p.respondDownloadMagType(r, &type)
        + p.respondUploadMagType(r, &result) + p.respondDownloadGPSRedMgr(r, &red)
        + p.respondUploadGPSRedMgr(r, &result);
}

// respondDownloadRoute is called both with an info buffer and with null, to cover the path without
// one.
void flightParsers(ZUFcsProtocolBase& p, const uchar* r)
{
    tSwitchFlyMode mode;
    tRoute route;
    uchar info[25];
    tWaypoint wp;
    tHomingPoint point;
    tPlaneDataRecord pdr;
    tAerialPointsStatus status;
    tAerialPointsInfo aerial;
    float value = 0;
    bool parsed = false;
    sink = p.respondCloseNoFlyZone(r) + p.respondSetFlyMode(r) + p.respondUploadRoute(r) + p.respondUploadWaypoint(r)
        + p.respondConfirmUploadRoute(r) + p.respondDownloadRoute(r, &route, info)
        + p.respondDownloadRoute(r, &route, nullptr, parsed) + p.respondDownloadWaypoint(r, &wp, parsed)
        + p.respondUploadHomingPoint(r) + p.respondUploadHoveringWaypoint(r) + p.respondDownloadHWaypoint(r, &point)
        + p.respondSwitchFlyMode(r) + p.respondSwitchFlyMode(r, &mode, parsed) + p.respondGetHeightCorrection(r, value)
        + p.respondGetSideOffsetCorrection(r, value, parsed) + p.respondReadPDRStatus(r, &pdr)
        + p.respondReadAerialPointsStatus(r, &status, parsed) + p.respondReadAerialPointsInfo(r, &aerial);
}

void periphParsers(ZUFcsProtocolBase& p, const uchar* r)
{
    tGNCComConfigPara cfg;
    tTachometerPara tach;
    tEnableElecStarterPara starter;
    tGNCPWMVoltage volt;
    tReadCANDevPrefAck pref;
    uchar result = 0;
    uchar value = 0;
    uchar can[255];
    ushort canId = 0, canLen = 0;
    const int c = p.respondCANTransResponse(r, canId, can, canLen);
    // On success the reported length must be the record's own length byte, and at least 2.
    FUZZ_CHECK(c < 0 || (canLen == r[1] && canLen >= 2));
    // A device reply decodes only from a whole pass-through record of a block's length.
    zucantrans::Reply device;
    const bool decoded = zucantrans::decodeReply(r, r[1] + 2, device);
    FUZZ_CHECK(!decoded || (c == 0 && (r[1] == zucantrans::AmBlockSize || r[1] == zucantrans::LightReplySize)));
    sink = decoded + ZUFcsProtocolBase::gncComConfigPortOf(r) + ZUFcsProtocolBase::instGPSAerialPosAntennaOf(r);
    sink = c + p.respondGetGNCComConfig(r, &cfg) + p.respondSetGNCComConfig(r, &result) + p.respondTachometer(r, &tach)
        + p.respondUploadTachometer(r, &result) + p.respondElectricStarter(r, &starter)
        + p.respondUploadElectricStarter(r, &result) + p.respondGetRouteMergeParam(r, value)
        + p.respondSetRouteMergeParam(r) + p.respondReadPWMVoltage(r, &volt) + p.respondSetPWMVoltage(r, &result)
        + p.respondReadCANDevPrefResponse(r, &pref);
}

// Parser groups run on every record of every delivered package.
using ParserGroup = void (*)(ZUFcsProtocolBase& p, const uchar* record);
// A new parser group has to be added here, or walk() will not run it.
const ParserGroup parserGroups[] = { infoParsers, ctrlParaParsers, installParsers, flightParsers, periphParsers };

// The walkers on a package held in a buffer of exactly its size.
void walk(ZUFcsProtocolBase* fcs, const uchar* package, uint size)
{
    // L also counts the two CRC bytes, so the records fill L - 2 bytes from package + 3. With L =
    // 102 that is 100 bytes, for example one record of 2 + 98. The guard keeps an L of 0 or 1,
    // possible in the padded S.BUS copy, from wrapping round.
    const uint l = package[2];
    const uint records = l >= 2 ? l - 2 : 0;
    const uint num = ZUProtocolBase::getFrameNum(package);
    // Goes past the last record on purpose, to ask for indexes that do not exist. The limit of 256
    // is needed because the index is passed as a uchar and would start again at 0.
    for (uint i = 0; i <= num + 1 && i < 256; ++i) {
        uchar recordSize = 0;
        const uchar* r = ZUProtocolBase::getFrameAt(package, uchar(i), recordSize);
        // Every index below the record count must give a record; from the count on, null is
        // allowed.
        FUZZ_CHECK(r || i >= num);
        if (!r) continue;
        const uint full = ZUProtocolBase::getFrameSize(r) + 2u;
        // A record must lie wholly between the three leading bytes and the CRC, and also inside
        // the buffer.
        FUZZ_CHECK(r >= package + 3 && r + full <= package + 3 + records && r + full <= package + size);
        if (!fcs) continue;
        // Each parser sees the record alone, so a read past record[1] + 2 trips the sanitizer.
        const std::vector<uchar> record(r, r + full);
        // Only flight controller classes get this far; for the others fcs is null and just the
        // walkers are tested.
        for (ParserGroup group : parserGroups)
            group(*fcs, record.data());
    }
    uchar len = 0;
    const uchar* cmd = ZUProtocolBase::cmdFrame(package, len);
    FUZZ_CHECK(!cmd || cmd + len <= package + 3 + records);
    const uchar* all = ZUProtocolBase::allFrames(package, len);
    FUZZ_CHECK(all == package + 3 && len == records);
}

// Receives the packages while feed() runs and checks each one during the callback. It does not own
// the protocol object, which must outlive it.
class Receiver : public IReceivePackage {
public:
    explicit Receiver(ZUProtocolBase* protocol)
        : m_protocol(protocol)
        , m_fcs(dynamic_cast<ZUFcsProtocolBase*>(protocol))
        , m_sbus(dynamic_cast<SBusProtocol*>(protocol) != nullptr)
    {
    }

    void onReceiveSuccess(const uchar* package, uchar length) override { check(package, length); }
    // Packages that fail their CRC go through the same checks, so walkers and parsers also meet
    // damaged contents.
    void onReceiveFailure(const uchar* package, uchar length) override { check(package, length); }

private:
    void check(const uchar* package, uchar length)
    {
        if (m_sbus) {
            // S.BUS frames are no packages; the walkers still stay inside a padded copy.
            std::vector<uchar> padded(260, 0);
            std::memcpy(padded.data(), package, length);
            walk(nullptr, padded.data(), uint(padded.size()));
            sink = m_protocol->change2RealValue(package);
            return;
        }
        FUZZ_CHECK(package == m_protocol->getRxPackage());
        // The upper limit on L keeps the whole length in a uchar: 252 + 3 = 255. The smallest
        // package, with L = 2, has 5 bytes and no records.
        FUZZ_CHECK(length == package[2] + 3u && package[2] >= 2 && package[2] <= 252);
        FUZZ_CHECK(m_protocol->packageSize(false) == length);
        // A heap copy of the exact length lets the address sanitizer notice a read one byte past
        // the package, which the protocol's own buffer could hide.
        const std::vector<uchar> exact(package, package + length);
        walk(m_fcs, exact.data(), length);
        // Telemetry decoders see the exact copy too: a read past the package trips the sanitizer.
        sink = m_protocol->change2RealValue(exact.data()) + m_protocol->frameNum(false);
        if (m_fcs) sink = m_fcs->isAirborneData(true) + ZUFcsProtocolBase::isFirstFrameTelemetry(package);
    }

    ZUProtocolBase* m_protocol;
    // The same object as m_protocol, or null when it is no flight controller class.
    ZUFcsProtocolBase* m_fcs;
    bool m_sbus;
};

// Chunk sizes: fixed for modes below 8, a pseudo-random run of 1 to 300 otherwise.
class Chunker {
public:
    explicit Chunker(uint8_t mode)
        : m_mode(mode)
        , m_state(mode * 2654435761u + 1)
    {
    }

    size_t next()
    {
        static const size_t fixed[] = { 1, 2, 3, 7, 64, 255, 261, 4096 };
        if (m_mode < 8) return fixed[m_mode];
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // The result is never 0; a chunk of 0 would keep the loop in feed() from advancing.
        return 1 + m_state % 300;
    }

private:
    uint8_t m_mode;
    uint32_t m_state;
};

void feed(ZUProtocolBase* protocol, uint8_t mode, const uint8_t* data, size_t size)
{
    Receiver receiver(protocol);
    protocol->setReceiver(&receiver);
    // receiveData gets a pointer into this copy, because the fuzzer's input is const and must not
    // be changed.
    std::vector<uchar> stream(data, data + size);
    Chunker chunker(mode);
    size_t at = 0;
    while (at < stream.size()) {
        // The last chunk is cut to what is left. An empty stream skips the loop.
        const size_t n = std::min(chunker.next(), stream.size() - at);
        const int r = protocol->receiveData(stream.data() + at, uint(n));
        FUZZ_CHECK(r >= 0 && r <= 2);
        at += n;
    }
    // The receiver is a local of this function while the protocol lives on in the caller, so the
    // pointer is cleared before it dangles.
    protocol->setReceiver(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    // These two hold state outside the protocol object. Without the resets an input's result would
    // depend on the inputs run before it, and a crash might not replay.
    ZUFcsProtocolBase::resetHeartbeatCounter();
    SBusProtocol::resetSharedState();
    // Byte 0: the class (types 1 to 5 of the factory, or the taluno class) and the chunking.
    const int kind = data[0] % 6;
    // Ranges from 0 to 42. Byte 47 gives kind 5 and mode 7, the taluno class in chunks of 4096;
    // byte 50 gives kind 2 and mode 8, the first pseudo-random chunking.
    const uint8_t mode = data[0] / 6;
    ZUProtocolPluginFactory* factory = ZUProtocolPluginFactory::instance();
    std::unique_ptr<ZUProtocolBase> protocol(kind < 5
            ? factory->createInstance(protocolTypeOf(protocolTypeCode(PROTOCOL_FCS_MR) + kind).value())
            : factory->createInstance(QStringLiteral("ZUProtocolTalunoBase")));
    feed(protocol.get(), mode, data + 1, size - 1);
    return 0;
}
