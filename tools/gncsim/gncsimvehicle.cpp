#include "gncsimvehicle.h"

#include "zucantrans.h"
#include "zujsonconvert.h"
#include "zuprotocolpluginfactory.h"
#include "zuversion.h"

#include <cstring>

namespace gncsim {

namespace {

void put16(QByteArray& b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

void putFloat(QByteArray& b, int at, float v)
{
    std::memcpy(b.data() + at, &v, sizeof v);
}

template <class T> QByteArray bytesOf(const T& value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), int(sizeof value));
}

template <class T> bool takeBytes(T& value, const uchar* data, int n)
{
    if (n != int(sizeof value)) return false;
    std::memcpy(&value, data, sizeof value);
    return true;
}

// The i16 settings of the installation page: declination in tenths of a degree, and the
// compass type and GNSS redundancy modes (0 built-in, 1 external, 2 automatic).
struct Range {
    int lo, hi;
};
constexpr Range kMagDecRange { -1800, 1800 };
constexpr Range kMagTypeRange { 0, 2 };
constexpr Range kGpsRedRange { 0, 2 };

// A one-value i16 record, taken only with its size and a value in range.
template <class T> bool takeInRange(T& value, const uchar* data, int n, Range range)
{
    static_assert(sizeof(T) == 2, "one i16 value");
    if (n != int(sizeof value)) return false;
    const int v = qint16(quint16(data[0] | data[1] << 8));
    if (v < range.lo || v > range.hi) return false;
    std::memcpy(&value, data, sizeof value);
    return true;
}

bool isAtLeast(const Config& c, int major, int minor, int patch)
{
    return (c.major << 16 | c.minor << 8 | c.patch) >= (major << 16 | minor << 8 | patch);
}

quint32 versionOf(const Config& c)
{
    return quint32(c.major) << 16 | quint32(c.minor) << 8 | quint32(c.patch);
}

// Calls put(offset, type, k) for every element of every member of the structure's file table
// that the vehicle type and firmware version carry (k counts the elements); false when the
// structure has no table of its size.
template <class F> bool forEachMember(const char* name, int size, const Config& c, F put)
{
    const zuconv::Structure* s = name ? zuconv::findStructure(QLatin1String(name)) : nullptr;
    if (!s || s->size != size) return false;
    const quint8 plane = zuconv::planeBit(c.vehicleType);
    const quint8 layout = !s->fullLayoutVersion ? zuconv::kAllLayouts
        : versionOf(c) >= s->fullLayoutVersion  ? zuconv::kLayoutFull
                                                : zuconv::kLayoutShort;
    int k = 0;
    for (int i = 0; i < s->count; ++i) {
        const zuconv::Member& m = s->members[i];
        if (!(m.planes & plane) || !(m.layouts & layout)) continue;
        const int count = m.form == zuconv::Form::Array ? m.count : 1;
        for (int e = 0; e < count; ++e) {
            const int at = m.form == zuconv::Form::Array
                ? m.offset + (e % m.inner) * m.innerStride + (e / m.inner) * m.outerStride
                : m.offset;
            if (at + zuwire::size(m.type) <= size) put(at, m, k++);
        }
    }
    return true;
}

// Floats whose 1.0 a page does not take: limits with a floor above 1, gains a page shows
// multiplied, and descent limits the controller holds negative.
struct HeldFloat {
    const char* structure;
    int offset;
    float value;
};
const HeldFloat kHeldFloats[] = {
    { "MRHeightVVelCtrlPara", 20, -1.0f }, // maximum descent speed
    { "MRAirlineCtrlPara", 0, -1.0f }, // maximum descent speed on a route
    { "MRYokeModeCtrlPara", 0, 20.0f }, // attitude limit, degrees
    { "MRYokeModeCtrlPara", 4, 90.0f }, // yaw rate limit, degrees per second
    { "FWYokeModeCtrlPara", 0, 20.0f }, // pitch limit
    { "FWYokeModeCtrlPara", 4, 30.0f }, // roll limit
    { "FWYokeModeCtrlPara", 8, 15.0f }, // minimum, cruise and maximum airspeed
    { "FWYokeModeCtrlPara", 12, 22.0f }, { "FWYokeModeCtrlPara", 16, 30.0f }, { "QPYokeModeCtrlPara", 0, 20.0f },
    { "QPYokeModeCtrlPara", 4, 30.0f }, { "QPYokeModeCtrlPara", 8, 15.0f }, { "QPYokeModeCtrlPara", 12, 22.0f },
    { "QPYokeModeCtrlPara", 16, 30.0f }, { "QPYokeModeCtrlPara", 20, 20.0f }, { "QPYokeModeCtrlPara", 24, 90.0f },
    { "QPYokeModeCtrlPara", 40, 18.0f }, // transition airspeed
    { "MRVVelThrCtrlPara", 28, 50.0f }, // take-off (middle) throttle, percent
    { "MRLandingCtrlPara", 0, 30.0f }, // homing height, metres
    { "QPLandingCtrlPara", 0, 30.0f }, { "QPTakeOffCtrlPara", 0, 10.0f }, // multirotor and fixed-wing climb heights
    { "QPTakeOffCtrlPara", 13, 50.0f }, { "FWEjectCtrlPara", 0, 50.0f }, // climb height
    { "FWGPSLostCtrlPara", 1, 30.0f }, // roll limit
    { "FWAttRateTWLCtrl", 12, 0.05f }, // pitch and roll KD, shown times 1000
    { "FWAttRateTWLCtrl", 44, 0.05f },
    { "FWAirspeedToPitchCtrlPara", 12, -10.0f }, // minimum pitch, shown as the dive angle
};

// Values a controller holds: 1 in every field (1.0 in floats) but the held floats above, one
// bit per bit field, zero between the fields. Every page's range takes them and every combo
// has an item for them.
QByteArray plainBlock(const char* name, int size, const Config& c)
{
    QByteArray b(size, '\0');
    auto* p = reinterpret_cast<uchar*>(b.data());
    const bool tabled = forEachMember(name, size, c, [p](int at, const zuconv::Member& m, int) {
        if (m.form == zuconv::Form::Bit)
            p[at] = uchar(p[at] | 1 << m.bit);
        else
            zuwire::write(p + at, m.type, 1.0);
    });
    if (!tabled) {
        // No table: small non-zero floats in every whole word, ones behind.
        const int words = size / 4;
        for (int k = 0; k < words; ++k)
            putFloat(b, 4 * k, 1.0f);
        for (int i = 4 * words; i < size; ++i)
            b[i] = 1;
    }
    for (const HeldFloat& h : kHeldFloats) {
        if (name && std::strcmp(name, h.structure) == 0 && h.offset + 4 <= size) putFloat(b, h.offset, h.value);
    }
    return b;
}

// Values no page takes as they are, in turn per field: floats beyond every range, below zero
// with more decimals than a box shows, and with a fraction; integers near the top or (signed)
// the bottom of their type. Bytes between the fields, and blocks without a table, hold 0x1E.
QByteArray oddBlock(const char* name, int size, const Config& c)
{
    QByteArray b(size, '\x1E');
    auto* p = reinterpret_cast<uchar*>(b.data());
    static const float kFloats[] = { 123456.789f, -0.1234567f, 7.654321f };
    forEachMember(name, size, c, [p](int at, const zuconv::Member& m, int k) {
        if (m.type == ZuWire::F32)
            zuwire::writeFloat(p + at, kFloats[k % 3]);
        else if (m.form == zuconv::Form::Bit)
            p[at] = uchar(p[at] | 1 << m.bit);
        else
            zuwire::writeInt(p + at, m.type,
                k % 2 && zuwire::minOf(m.type) < 0 ? zuwire::minOf(m.type) + 3 : zuwire::maxOf(m.type) - 5);
    });
    return b;
}

} // namespace

Vehicle::Vehicle(const Config& config)
    : m_config(config)
    , m_telemetryPeriod(config.telemetryPeriodMs)
    , m_amDevices(config.amDevices)
{
    m_protocol.reset(static_cast<ZUFcsProtocolBase*>(
        ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(config.vehicleType))));
    if (m_protocol) {
        uchar len = 0;
        const uchar* request = m_protocol->downloadCtrlPara(0, config.vehicleType, len);
        if (request) m_code = quint8(request[2] >> 4);
    }
    int structure = 0;
    // Erased flash holds 0xFF in every byte.
    const auto erased = [&structure, &config](QByteArray& bytes) {
        if (config.erasedEvery > 0 && structure++ % config.erasedEvery == 0) bytes.fill(char(0xFF));
    };
    for (const zucat::Item& item : zucat::itemsOf(config.vehicleType)) {
        if (item.wireId == zucat::kWireNone) continue;
        Entry e { item, {}, {}, defaultBlock(item) };
        erased(e.defaults);
        e.current = e.saved = e.defaults;
        if (item.wireId >= 0) m_byWire.insert(item.wireId, item.key);
        m_entries.emplace(item.key, std::move(e));
    }
    for (int i = 0; i < 2; ++i)
        m_antenna[i] = { quint8(i), 250, i ? 300 : -300, -120, 0, 0 };
    // Every port starts with both lines off (send code 0 with its stored-by-the-page bit).
    for (int i = 0; i < kPortCount; ++i)
        m_ports[i] = { quint8(i + 1), 0, 0x80, 115200, 0, {} };
    // Without the channel families a multirotor still keeps every PWM and S.BUS output (the
    // output-channel page keeps their records itself).
    if (!zucat::hasChannels(config.vehicleType)) {
        for (int f = 0; f < 2; ++f) {
            const zucat::ChannelFamily& family = zucat::channelFamilies()[size_t(f)];
            for (int channel = 1; channel <= family.count; ++channel) {
                const zucat::Item item { nullptr, &family, channel, zucat::channelKey(family, channel), family.size,
                    zucat::channelWireId(family, channel) };
                Entry e { item, {}, {}, defaultBlock(item) };
                erased(e.defaults);
                e.current = e.saved = e.defaults;
                m_byWire.insert(item.wireId, item.key);
                m_entries.emplace(item.key, std::move(e));
            }
        }
    }
}

QByteArray Vehicle::port(int n) const
{
    if (n < 1 || n > kPortCount) return {};
    return QByteArray(reinterpret_cast<const char*>(&m_ports[n - 1]), int(sizeof(tGNCComConfigPara)));
}

bool Vehicle::setPort(int n, const QByteArray& record)
{
    if (n < 1 || n > kPortCount || record.size() != int(sizeof(tGNCComConfigPara))) return false;
    std::memcpy(&m_ports[n - 1], record.constData(), sizeof(tGNCComConfigPara));
    return true;
}

Vehicle::~Vehicle() = default;

QByteArray Vehicle::defaultBlock(const zucat::Item& item) const
{
    if (m_config.oddValues) return oddBlock(item.para ? item.para->name : nullptr, item.size, m_config);
    QByteArray b(item.size, '\0');
    const std::string name = item.para ? item.para->name : "";
    if (item.family) {
        if (zucat::familyIndexOf(*item.family) < 2) {
            // One actuator output: maximum, middle, minimum, reverse, unload position.
            put16(b, 0, 2000);
            put16(b, 2, 1500);
            put16(b, 4, 1000);
            b[6] = 0;
            put16(b, 7, 1500);
        } else {
            // A mixing-matrix row: the channel's own axis at full weight, the others unmixed.
            b[(item.channel - 1) % item.size] = char(100);
        }
        return b;
    }
    if (name == "TachometerPara") {
        b[0] = 1; // GPIO
        b[1] = 2; // filter
    } else if (name == "EnableElecStarterPara") {
        b[0] = 1;
    } else if (name == "GNCPWMVoltage") {
        b[0] = 1; // 5 V
        b[1] = 1;
        b[2] = 0; // 3.3 V
    } else if (name == "MRLandingGearCtrlPara") {
        b[0] = 1; // automatic retraction on
        putFloat(b, 1, 50.0f); // percent per second
        b[5] = 1; // retraction from the remote control on
        b[6] = 1;
        b[7] = 2;
        b[8] = 3;
    } else if (name == "MRCtrlAllocPara") {
        b[0] = 1; // cross layout
        putFloat(b, 1, 1.0f); // tilt
        putFloat(b, 5, 1.0f); // yaw
        put16(b, 9, 1940); // maximum pulse
        put16(b, 11, 1100); // minimum pulse
        put16(b, 13, 920); // stop pulse
    } else if (name == "MRThrustCurvePara") {
        b[0] = 0; // common curve
        putFloat(b, 1, 0.35f);
        for (int i = 5; i < item.size; ++i)
            b[i] = char(i);
    } else if (name == "FWLandingCtrlPara") {
        putFloat(b, 0, 1.5f); // drop velocity
        if (isAtLeast(m_config, 2, 19, 0)) {
            putFloat(b, 4, 15.0f); // slow-down height
            putFloat(b, 8, 3.0f); // roll-level height
            put16(b, 12, 500); // brake delay
            putFloat(b, 14, 0.6f); // brake control
        } else {
            putFloat(b, 4, 3.0f); // roll-level height
        }
    } else if (name == "MRTrackCtrlPara") {
        // Gimbal tracking gains inside the page's shipped ranges (hundredths up to 1.00).
        putFloat(b, 0, 0.45f); // KP1
        putFloat(b, 4, 0.3f); // KP2
        putFloat(b, 8, 0.05f); // KI
        putFloat(b, 12, 8.0f); // VelLimit
        putFloat(b, 16, 2.0f);
        putFloat(b, 20, 3.0f);
        putFloat(b, 24, 30.0f);
        b[28] = 1;
        b[29] = 0;
    } else {
        b = plainBlock(item.para ? item.para->name : nullptr, item.size, m_config);
    }
    return b;
}

const Vehicle::Entry* Vehicle::entry(const std::string& key) const
{
    const auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

Vehicle::Entry* Vehicle::entryByWire(int wireId)
{
    const auto it = m_byWire.constFind(wireId);
    if (it == m_byWire.constEnd()) return nullptr;
    return &m_entries.at(it.value());
}

Vehicle::Entry* Vehicle::entryByName(const char* name)
{
    const auto it = m_entries.find(std::string(zucat::kKeyPrefix) + name);
    return it == m_entries.end() ? nullptr : &it->second;
}

QByteArray Vehicle::block(const std::string& key) const
{
    const Entry* e = entry(key);
    return e ? e->current : QByteArray();
}

std::vector<std::string> Vehicle::blockKeys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, e] : m_entries)
        keys.push_back(key);
    return keys;
}

QByteArray Vehicle::savedBlock(const std::string& key) const
{
    const Entry* e = entry(key);
    return e ? e->saved : QByteArray();
}

QByteArray Vehicle::defaultBlock(const std::string& key) const
{
    const Entry* e = entry(key);
    return e ? e->defaults : QByteArray();
}

bool Vehicle::setBlock(const std::string& key, const QByteArray& bytes)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || bytes.size() != it->second.item.size) return false;
    it->second.current = bytes;
    return true;
}

void Vehicle::reply(QByteArray& replies, uchar id, const void* data, int n)
{
    replies.append(char(id));
    replies.append(char(n));
    replies.append(static_cast<const char*>(data), n);
}

void Vehicle::canTransfer(const uchar* d, int n, QByteArray& replies)
{
    using namespace zucantrans;
    Request req;
    if (!decodeRequest(d, n, req)) return;
    auto answer = [this, &replies](const Reply& r) {
        const QByteArray block = replyBlock(r);
        reply(replies, ZUFcsProtocolBase::CANTransReplyId, block.constData(), block.size());
    };
    if (req.kind == Request::Light) {
        m_flightLight = QByteArray(reinterpret_cast<const char*>(d), n);
        Reply r;
        r.kind = Reply::LightSet;
        r.address = LightAddress;
        answer(r);
        return;
    }
    for (AmDevice& dev : m_amDevices) {
        if (dev.address != req.am.address) continue;
        Reply r;
        r.address = dev.address;
        r.serial = dev.serial;
        if (req.am.command == CmdQuery) {
            r.kind = Reply::AmQuery;
            r.verMajor = dev.major;
            r.verMinor = dev.minor;
            r.verPatch = dev.patch;
        } else if (req.am.command == CmdSet && dev.serial == req.am.serial) {
            if (req.am.value <= 1) dev.channel = req.am.value;
            r.kind = Reply::AmSet;
        } else {
            continue;
        }
        r.channel = dev.channel;
        answer(r);
    }
}

void Vehicle::handle(const uchar* record, int size, QByteArray& replies, Counters& counters)
{
    if (size < 2 || record[1] + 2 > size) return;
    const uchar id = record[0];
    const int n = record[1];
    const uchar* d = record + 2;
    ++counters.requests[id];
    const auto unknown = [&counters] { ++counters.unknownRequests; };
    const bool refuseInstall = m_config.faults.refuseInstallWrites;

    switch (id) {
    case 0xFD:
    case 0xFC:
        ctrlPara(record, replies, counters);
        return;

    // Information and maintenance.
    case 0xD0:
    case 0xD1: {
        // Only the request [id][1][0] saves or restores; anything else fails and changes nothing.
        const bool ok = n == 1 && d[0] == 0;
        if (ok) {
            for (auto& kv : m_entries) {
                Entry& e = kv.second;
                if (id == 0xD0)
                    e.saved = e.current;
                else
                    e.current = e.saved = e.defaults;
            }
        }
        result(replies, id, ok ? 0 : 1);
        return;
    }
    case 0x7B:
        reply(replies, id, m_config.planeMark.constData(), m_config.planeMark.size());
        return;
    case 0xE2: {
        const tVer ver { quint8(m_config.firmwareTypeCode()), m_config.major, m_config.minor, m_config.patch };
        reply(replies, id, &ver, sizeof ver);
        return;
    }
    case 0xE3:
        reply(replies, id, &m_config.buildTime, sizeof m_config.buildTime);
        return;
    case 0xEA:
        reply(replies, id, m_config.serialNumber.constData(), m_config.serialNumber.size());
        return;
    case 0xDA: {
        const int period = n == 2 ? d[0] | d[1] << 8 : 0;
        const bool ok = period >= 1 && period <= 1000 && !m_config.faults.refuseLinkSettings;
        if (ok) m_telemetryPeriod = period;
        result(replies, id, ok ? 0 : 1);
        return;
    }
    case 0xDB: {
        const uchar period[2] = { uchar(m_telemetryPeriod & 0xFF), uchar(m_telemetryPeriod >> 8) };
        reply(replies, id, period, 2);
        return;
    }
    case 0xE4: {
        const bool ok = n == 16 && d[0] <= 1 && !m_config.faults.refuseLinkSettings;
        if (ok) m_multiPlaneId = d[0];
        result(replies, id, ok ? 0 : 1);
        return;
    }
    case 0xE5: {
        const tGetFcsDevIdAck ack { { m_multiPlaneId, 0, 0, 0 } };
        reply(replies, id, &ack, sizeof ack);
        return;
    }
    case 0x10: // heartbeat, update mode and simulation: no reply
    case 0xE1:
    case 0xFE:
        return;

    // Installation and compass.
    case 0xC0:
        m_calibrating = n >= 1 && d[0] == 1;
        result(replies, id, 0);
        return;
    case 0xC2:
    case 0xCC: {
        const bool external = id == 0xCC;
        const bool ok = n == int(sizeof(tHSMagCaliPara)) && (!external || m_config.externalCompass);
        if (ok) (external ? m_exCaliResult : m_caliResult) = QByteArray(reinterpret_cast<const char*>(d), n);
        result(replies, id, ok ? 0 : 1);
        return;
    }
    case 0xF1:
        reply(replies, id, &m_installAngle, sizeof m_installAngle);
        return;
    case 0xF0:
        result(replies, id, !refuseInstall && takeBytes(m_installAngle, d, n) ? 0 : 1);
        return;
    case 0xF3: {
        const int antenna = n == 1 ? d[0] & 0x7F : -1;
        if (antenna < 0 || antenna > 1) return unknown();
        const bool ext = d[0] & 0x80;
        reply(
            replies, id, &m_antenna[antenna], ext ? sizeof(tFCInstallGPSAerialPosEx) : sizeof(tFCInstallGPSAerialPos));
        return;
    }
    case 0xF2: {
        const bool sized = n == int(sizeof(tFCInstallGPSAerialPos)) || n == int(sizeof(tFCInstallGPSAerialPosEx));
        const int antenna = n >= 1 ? d[0] : 0;
        const bool ok = sized && antenna <= 1 && !refuseInstall;
        if (ok) std::memcpy(&m_antenna[antenna], d, size_t(n));
        const tFCInstallGPSAerialPosAck ack { quint8(antenna), quint8(ok ? 0 : 1) };
        reply(replies, id, &ack, sizeof ack);
        return;
    }
    case 0xC7:
        reply(replies, id, &m_magDec, sizeof m_magDec);
        return;
    case 0xC6:
        result(replies, id, !refuseInstall && takeInRange(m_magDec, d, n, kMagDecRange) ? 0 : 1);
        return;
    case 0xC9:
        reply(replies, id, &m_magType, sizeof m_magType);
        return;
    case 0xC8:
        result(replies, id, !refuseInstall && takeInRange(m_magType, d, n, kMagTypeRange) ? 0 : 1);
        return;
    case 0xD5:
        reply(replies, id, &m_gpsRed, sizeof m_gpsRed);
        return;
    case 0xD4:
        result(replies, id, !refuseInstall && takeInRange(m_gpsRed, d, n, kGpsRedRange) ? 0 : 1);
        return;

    // Peripherals and CAN.
    case 0xDF: {
        const int port = n == 1 ? d[0] : 0;
        if (port < 1 || port > kPortCount) return unknown();
        reply(replies, id, &m_ports[port - 1], sizeof(tGNCComConfigPara));
        return;
    }
    case 0xDE: {
        const int port = n == int(sizeof(tGNCComConfigPara)) ? d[0] : 0;
        if (port < 1 || port > kPortCount) return result(replies, id, 1);
        const int code = m_config.faults.portWriteResults.value(port, 0);
        if (code == 0) std::memcpy(&m_ports[port - 1], d, sizeof(tGNCComConfigPara));
        result(replies, id, uchar(code));
        return;
    }
    case 0x60:
    case 0x61:
        ownCommand("TachometerPara", record, replies, counters);
        return;
    case 0x6A:
    case 0x6B:
        ownCommand("EnableElecStarterPara", record, replies, counters);
        return;
    case 0x6D:
    case 0x6C:
        ownCommand("GNCPWMVoltage", record, replies, counters);
        return;
    case 0xA5: {
        uchar merge[16] = { m_routeMerge };
        reply(replies, id, merge, sizeof merge);
        return;
    }
    case 0xA6: {
        const bool ok = n == 16 && !refuseInstall;
        if (ok) m_routeMerge = d[0];
        result(replies, id, ok ? 0 : 1);
        return;
    }
    case ZUFcsProtocolBase::CANTransRequestId: // model 4/5: the avionics answer; else a loopback device: the frame
                                               // comes back
        if (zuversion::isModel4Or5(quint8(m_config.firmwareTypeCode())))
            canTransfer(d, n, replies);
        else
            reply(replies, ZUFcsProtocolBase::CANTransReplyId, d, n);
        return;
    case 0x5E:
        reply(replies, id, &m_canPref, sizeof m_canPref);
        return;
    case 0x5D:
        takeBytes(m_canPref, d, n);
        return;
    case 0x5C:
        return;

    // Commands kept for tests; none of them gets a reply record.
    case 0x33:
    case 0xBD:
        m_recorded.append({ id, QByteArray(reinterpret_cast<const char*>(d), n), true });
        return;
    case 0x2A:
        guarded(record, 4);
        return;
    case 0x2B:
        guarded(record, 3);
        return;
    case 0x26:
    case 0x28:
    case 0xBA:
    case 0xCA:
        return;
    default:
        unknown();
        return;
    }
}

void Vehicle::ctrlPara(const uchar* record, QByteArray& replies, Counters& counters)
{
    const int n = record[1];
    if (n < 2) {
        ++counters.unknownRequests;
        return;
    }
    if (record[2] >> 4 != m_code) {
        ++counters.wrongVehicle;
        return;
    }
    const int wire = (record[2] << 8 | record[3]) & 0xFFF;
    Entry* e = entryByWire(wire);
    if (!e) {
        ++counters.unknownRequests;
        return;
    }
    if (record[0] == 0xFD) {
        if (n != 2) {
            ++counters.unknownRequests;
            return;
        }
        ++counters.downloads[wire];
        if (m_config.faults.dropDownloadReplies.value(wire) > 0) {
            --m_config.faults.dropDownloadReplies[wire];
            ++counters.repliesDropped;
            return;
        }
        uchar len = 0;
        const uchar* out = m_protocol->uploadCtrlPara(uint(wire), m_config.vehicleType,
            reinterpret_cast<const uchar*>(e->current.constData()), uchar(servedSize(wire, *e)), len);
        if (out) replies.append(reinterpret_cast<const char*>(out), len);
        return;
    }
    if (m_config.faults.dropNextUploads.value(wire) > 0) {
        --m_config.faults.dropNextUploads[wire];
        ++counters.uploadsDropped;
        return;
    }
    uchar code = 0;
    if (m_config.faults.refuseUploadIds.contains(wire)) {
        code = 1;
        ++counters.uploadsRefused;
    } else if (m_config.faults.refuseNextUploads.value(wire) > 0) {
        --m_config.faults.refuseNextUploads[wire];
        code = 1;
        ++counters.uploadsRefused;
    } else if (n - 2 != servedSize(wire, *e)) {
        code = 2;
        ++counters.uploadsRefused;
    } else {
        // A short form lands in the first bytes of the block.
        e->current.replace(0, n - 2, reinterpret_cast<const char*>(record + 4), n - 2);
        m_uploads[wire].append(e->current);
        ++counters.uploadsStored;
    }
    const uchar ack[4] = { 0xFC, record[2], record[3], code };
    reply(replies, 0xFA, ack, sizeof ack);
}

// Firmware before 2.18.13 knows the first 8 bytes of the FW landing block (id 56) only.
int Vehicle::servedSize(int wire, const Entry& e) const
{
    if (wire == 56 && m_config.vehicleType == PROTOCOL_FCS_FW && !isAtLeast(m_config, 2, 18, 13)) return 8;
    return e.item.size;
}

void Vehicle::ownCommand(const char* name, const uchar* record, QByteArray& replies, Counters& counters)
{
    Entry* e = entryByName(name);
    if (!e) {
        ++counters.unknownRequests;
        return;
    }
    const uchar id = record[0];
    const int n = record[1];
    // Reads are the even ids of each pair except PWM voltage, whose read is 0x6D.
    const bool read = id == 0x60 || id == 0x6A || id == 0x6D;
    if (read) {
        reply(replies, id, e->current.constData(), e->current.size());
        return;
    }
    int code = n == e->item.size ? 0 : 1;
    if (code == 0) code = m_config.faults.ownWriteResults.value(id, 0);
    if (code == 0) {
        e->current = QByteArray(reinterpret_cast<const char*>(record + 2), n);
        ++counters.uploadsStored;
    } else {
        ++counters.uploadsRefused;
    }
    result(replies, id, uchar(code));
}

void Vehicle::guarded(const uchar* record, int codeAt)
{
    const int n = record[1];
    const int expected = codeAt - 2 + 8;
    const QByteArray code
        = n == expected ? QByteArray(reinterpret_cast<const char*>(record + codeAt), 8) : QByteArray();
    const bool accepted = m_config.guardCode.size() == 8 && code == m_config.guardCode;
    m_recorded.append({ record[0], QByteArray(reinterpret_cast<const char*>(record + 2), n), accepted });
}

} // namespace gncsim
