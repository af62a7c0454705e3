#include "sbusprotocol.h"

#include "zutelemetrydata.h"

#include <QtEndian>
#include <cstring>

const QString SBusProtocol::PROT_TYPE = QStringLiteral("SBusProtocol");

namespace {

enum : uint {
    FirstFeature = 257,
    LastFeature = 260,
    FlagsByte = 23,
    EndByte = 24,
    Ch17Offset = 32,
    Ch18Offset = 33,
    StateOffset = 34,
    DecodeMarkOffset = 35,
};

// Shared by every object of the process.
quint8 s_collectPos = 0;
quint8 s_heartbeatCounter = 0;
quint8 s_yokeCounter = 0;
quint16 s_frameNumber = 0;

bool isEndByte(uchar byte)
{
    return byte == 0x00 || (byte & 0x0F) == 0x04;
}

} // namespace

SBusProtocol::SBusProtocol()
{
    std::memset(m_collector, 0, sizeof m_collector);
    std::memset(m_frameRecord, 0, sizeof m_frameRecord);
    const uchar heartbeat[] = { HeartbeatId, 2, 0, 0 };
    std::memcpy(m_heartbeatRecord, heartbeat, sizeof m_heartbeatRecord);
}

SBusProtocol::~SBusProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

ZUProtocolBase* SBusProtocol::clone()
{
    return nullptr;
}

void SBusProtocol::init()
{
    if (!m_telemetry) m_telemetry = new ZUYokeTelemetryData;
    for (uint id = FirstFeature; id <= LastFeature; ++id)
        addFeature(id);
}

bool SBusProtocol::addFeature(uint id)
{
    if (!m_telemetry || id < FirstFeature || id > LastFeature) return false;
    auto* yoke = static_cast<ZUYokeTelemetryData*>(m_telemetry);
    m_features.insert(id, reinterpret_cast<quintptr>(&yoke->yokeChannel[id - FirstFeature]));
    return true;
}

int SBusProtocol::change2RealValue(const uchar* package)
{
    return m_telemetry && package ? m_telemetry->convertFromBuffer(package) : 0;
}

int SBusProtocol::addRawData(uchar byte)
{
    if (s_collectPos == 0) {
        if (byte == StartByte) {
            m_collector[0] = byte;
            s_collectPos = 1;
        }
        return 0;
    }
    if (s_collectPos < EndByte) {
        m_collector[s_collectPos++] = byte;
        return 0;
    }
    s_collectPos = 0;
    if (!isEndByte(byte)) return 1;
    m_collector[EndByte] = byte;
    return 2;
}

int SBusProtocol::receiveData(uchar* data, uint len)
{
    if (!data) return 0;
    int result = 0;
    for (uint i = 0; i < len; ++i) {
        const int state = addRawData(data[i]);
        if (state == 0) continue;
        int frameResult = 2;
        if (state == 2) {
            std::memcpy(m_frameRecord, m_collector, FrameSize);
            qToLittleEndian<quint16>(s_frameNumber, m_frameRecord + FrameSize);
            frameResult = 1;
        }
        ++s_frameNumber;
        if (m_receiver) {
            if (frameResult == 1)
                m_receiver->onReceiveSuccess(m_frameRecord, FrameRecordSize);
            else
                m_receiver->onReceiveFailure(m_frameRecord, FrameRecordSize);
        }
        if (result == 0) result = frameResult;
    }
    return result;
}

void SBusProtocol::decodeData()
{
    std::memset(m_rxBuf, 0, DecodedSize);
    quint32 bits = 0;
    int held = 0;
    uint channel = 0;
    for (uint i = 1; i <= 22; ++i) {
        bits |= quint32(m_frameRecord[i]) << held;
        held += 8;
        while (held >= 11 && channel < ChannelCount) {
            qToLittleEndian<quint16>(quint16(bits & 0x7FF), m_rxBuf + 2 * channel++);
            bits >>= 11;
            held -= 11;
        }
    }
    const uchar flags = m_frameRecord[FlagsByte];
    m_rxBuf[Ch17Offset] = flags & 0x01;
    m_rxBuf[Ch18Offset] = (flags >> 1) & 0x01;
    m_rxBuf[StateOffset] = (flags & 0x08) ? 3 : (flags & 0x04) ? 1 : 0;
    qToLittleEndian<quint16>(1, m_rxBuf + DecodeMarkOffset);
    std::memcpy(m_rxBuf + DecodedSize, m_frameRecord + FrameSize, 2);
}

int SBusProtocol::change2SBusData()
{
    decodeData();
    return 1;
}

uchar SBusProtocol::getState() const
{
    return m_rxBuf[StateOffset];
}

const uchar* SBusProtocol::heartbeat(uchar status, uchar& len)
{
    m_heartbeatRecord[2] = s_heartbeatCounter++;
    m_heartbeatRecord[3] = status;
    len = sizeof m_heartbeatRecord;
    return m_heartbeatRecord;
}

void SBusProtocol::yokeChannels(uchar* out) const
{
    for (uint i = 0; i < ChannelCount; ++i)
        out[i] = raw2Yoke(qFromLittleEndian<quint16>(m_rxBuf + 2 * i));
}

const uchar* SBusProtocol::yokeData(uchar status, uchar& len)
{
    uchar block[2 + ChannelCount];
    block[0] = s_yokeCounter++;
    block[1] = status;
    decodeData();
    yokeChannels(block + 2);
    len = sizeof block;
    return bundleData(YokeId, block, len);
}

const uchar* SBusProtocol::yokeData(const uchar* channels, uchar& len)
{
    uchar block[3 + ChannelCount] = { 0x00, YokeId, 0x00 };
    for (uint i = 0; i < ChannelCount; ++i)
        block[3 + i] = raw2Yoke(qFromLittleEndian<quint16>(channels + 2 * i));
    len = sizeof block;
    return bundleData(YokeId, block, len);
}

uchar SBusProtocol::raw2Yoke(ushort raw)
{
    const double x = sbusDeflection(raw);
    if (x > 1) return 238;
    if (x < -1) return 18;
    return uchar(x * 100 + 128);
}

float SBusProtocol::raw2FYoke(ushort raw)
{
    const double x = sbusDeflection(raw);
    if (x > 1) return 110.0f;
    if (x < -1) return -110.0f;
    return float(x * 100);
}

QString SBusProtocol::getOutputString() const
{
    auto u16 = [this](uint at) { return int(qFromLittleEndian<quint16>(m_rxBuf + at)); };
    return QString::asprintf("Channel: %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %d\n", u16(0), u16(2),
        u16(4), u16(6), u16(8), u16(10), u16(12), u16(14), u16(16), u16(18), int(m_rxBuf[Ch17Offset]),
        int(m_rxBuf[Ch18Offset]), int(m_rxBuf[StateOffset]), u16(DecodeMarkOffset));
}

void SBusProtocol::resetSharedState()
{
    s_collectPos = 0;
    s_heartbeatCounter = 0;
    s_yokeCounter = 0;
    s_frameNumber = 0;
}
