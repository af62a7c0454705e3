#include "zuprotocolbase.h"

#include <QDateTime>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

const QString ZUProtocolBase::PROT_TYPE = QStringLiteral("ZUProtocolBase");

// The receive path runs once a byte on a byte-wise link: its functions start on a cache line of
// their own, so their speed does not change with where the linker places the library's code.
#define ZU_RX_PATH __attribute__((aligned(64)))

namespace {

// crcTables[0] is the byte-wise table; crcTables[k][x] is the CRC of byte x followed by k zero
// bytes from a zero register, so eight bytes fold into one step.
using CrcTables = std::array<std::array<quint16, 256>, 8>;

constexpr CrcTables makeCrcTables()
{
    CrcTables t {};
    for (uint i = 0; i < 256; ++i) {
        quint16 crc = quint16(i);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
        t[0][i] = crc;
    }
    for (uint k = 1; k < 8; ++k) {
        for (uint i = 0; i < 256; ++i)
            t[k][i] = quint16((t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFF]);
    }
    return t;
}

alignas(64) constexpr CrcTables crcTables = makeCrcTables();

inline bool validLengthByte(uint l)
{
    return l >= ZUProtocolBase::MinLengthByte && l <= ZUProtocolBase::MaxLengthByte;
}

// Number of record bytes of a package: L - 2, 0 when L is smaller.
inline uint recordBytes(const uchar* package)
{
    return package[2] >= 2 ? package[2] - 2u : 0u;
}

} // namespace

ZUProtocolBase::ZUProtocolBase()
    : m_type(PROTOCOL_NONE)
    , m_telemetry(nullptr)
    , m_rxCount(0)
    , m_packageLen(0)
    , m_headerFound(false)
    , m_rxFast(1)
    , m_header(0xFFFF)
    , m_receiver(nullptr)
{
    std::memset(m_rxBuf, 0, sizeof m_rxBuf);
    std::memset(m_txBuf, 0, sizeof m_txBuf);
}

ZUProtocolBase::~ZUProtocolBase() = default;

ZUProtocolBase* ZUProtocolBase::assign(ZUProtocolBase* other)
{
    if (!other || other == this) return this;
    m_rxCount = other->m_rxCount;
    m_packageLen = other->m_packageLen;
    m_headerFound = other->m_headerFound;
    m_rxFast = other->m_rxFast;
    std::memcpy(m_rxBuf, other->m_rxBuf, sizeof m_rxBuf);
    std::memcpy(m_txBuf, other->m_txBuf, sizeof m_txBuf);
    return this;
}

void ZUProtocolBase::init()
{
    m_features.insert(0, 0);
}

void ZUProtocolBase::setReceiver(IReceivePackage* receiver)
{
    m_receiver = receiver;
}

PROTOCOL_TYPE ZUProtocolBase::getProtocolType()
{
    return m_type;
}

bool ZUProtocolBase::hasFeature(uint id)
{
    return m_features.contains(id);
}

bool ZUProtocolBase::addFeature(uint)
{
    return false;
}

bool ZUProtocolBase::removeFeature(uint id)
{
    return m_features.remove(id) > 0;
}

quintptr ZUProtocolBase::getFeatureData(uint id) const
{
    return m_features.value(id, 0);
}

int ZUProtocolBase::change2RealValue(const uchar*)
{
    return 0;
}

uchar ZUProtocolBase::packageSize(bool tx)
{
    return uchar((tx ? m_txBuf : m_rxBuf)[2] + 3);
}

uchar ZUProtocolBase::payloadSize(bool tx)
{
    return uchar(packageSize(tx) - 5);
}

uchar ZUProtocolBase::frameNum(bool tx)
{
    return getFrameNum(tx ? m_txBuf : m_rxBuf);
}

const uchar* ZUProtocolBase::frameAt(uchar index, bool tx)
{
    uchar size = 0;
    return getFrameAt(tx ? m_txBuf : m_rxBuf, index, size);
}

bool ZUProtocolBase::isFrameId(const uchar* record, uchar id)
{
    return record && record[0] == id;
}

// Between calls the held bytes are one of: nothing; one byte that may start a header; a header,
// and its length byte when m_packageLen is set, with part of the package. A package is copied
// into the receive area once; bytes before a header are skipped in the caller's chunk.
ZU_RX_PATH int ZUProtocolBase::receiveData(uchar* data, uint len)
{
    // A single byte that completes nothing and needs no check goes straight in: the usual call
    // of a byte-wise link. m_rxFast is 1 while nothing is held and L + 2 while a package is
    // collected, so held < m_rxFast says exactly that.
    if (Q_LIKELY(len == 1 && data)) {
        const uint held = m_rxCount;
        if (Q_LIKELY(held < m_rxFast)) {
            m_rxBuf[held] = *data;
            m_rxCount = quint16(held + 1);
            return 0;
        }
        return receiveByte(*data);
    }
    if (len == 0) return 3;
    if (!data) return 0;
    const int result = receiveChunk(data, len);
    updateFastLimit();
    return result;
}

ZU_RX_PATH void ZUProtocolBase::updateFastLimit()
{
    m_rxFast = m_packageLen != 0 ? quint16(m_packageLen + 2u) : quint16(m_rxCount == 0 ? 1 : 0);
}

// One byte that the fast path does not take: the second header byte, the length byte or the
// last byte of a package.
ZU_RX_PATH int ZUProtocolBase::receiveByte(uchar byte)
{
    const uint held = m_rxCount;
    int result = 0;
    if (m_packageLen != 0) {
        // The package's last byte.
        const uint size = m_packageLen + 3u;
        m_rxBuf[held] = byte;
        m_rxCount = quint16(size);
        const bool ok = deliverHeld(size);
        result = ok ? 1 : 2;
        if (ok) {
            m_rxCount = 0;
        } else {
            // The held bytes after the first one are searched again.
            std::memmove(m_rxBuf, m_rxBuf + 1, size - 1);
            m_rxCount = quint16(size - 1);
            parseHeld();
        }
    } else if (held == 0) {
        m_rxBuf[0] = byte; // only reached through assign() of an odd state
        m_rxCount = 1;
    } else if (!m_headerFound) {
        // One byte held that may start a header.
        m_rxBuf[1] = byte;
        if (checkHeader(m_rxBuf)) {
            m_rxCount = 2;
            m_headerFound = true;
        } else {
            m_rxBuf[0] = byte;
            m_rxCount = 1;
        }
    } else if (validLengthByte(byte)) {
        // Header held; no package is shorter than its header, length byte and CRC.
        m_rxBuf[2] = byte;
        m_rxCount = 3;
        m_packageLen = byte;
    } else {
        // Search again after the first header byte.
        m_rxBuf[0] = m_rxBuf[1];
        m_rxCount = 1;
        m_headerFound = false;
        m_rxBuf[1] = byte;
        if (checkHeader(m_rxBuf)) {
            m_rxCount = 2;
            m_headerFound = true;
        } else {
            m_rxBuf[0] = byte;
        }
    }
    updateFastLimit();
    return result;
}

// First position i < n - 1 where the header starts, n when there is none. Only positions that
// hold the header word's first byte are asked (checkHeader compares the whole word).
ZU_RX_PATH uint ZUProtocolBase::findHeader(const uchar* bytes, uint n)
{
    if (n < 2) return n;
    const int first = int(m_header & 0xFF);
    uint i = 0;
    while (i + 1 < n) {
        const void* hit = std::memchr(bytes + i, first, n - 1 - i);
        if (!hit) return n;
        i = uint(static_cast<const uchar*>(hit) - bytes);
        if (checkHeader(const_cast<uchar*>(bytes + i))) return i;
        ++i;
    }
    return n;
}

int ZUProtocolBase::receiveChunk(uchar* data, uint len)
{
    int result = 0;
    const auto note = [&result](int r) {
        if (result == 0) result = r;
    };
    while (len > 0) {
        if (m_rxCount == 0) {
            const uint i = findHeader(data, len);
            if (i + 1 >= len) {
                m_rxBuf[0] = data[len - 1]; // may be the first header byte
                m_rxCount = 1;
                break;
            }
            data += i;
            len -= i;
            const uint l = len >= 3 ? data[2] : 0;
            if (len >= 3 && !validLengthByte(l)) {
                // Not a length a package can have: search again after the first header byte.
                ++data;
                --len;
                continue;
            }
            const uint size = l + 3;
            if (len < 3 || len < size) {
                std::memcpy(m_rxBuf, data, len);
                m_rxCount = quint16(len);
                m_headerFound = true;
                m_packageLen = quint8(l);
                break;
            }
            std::memcpy(m_rxBuf, data, size);
            m_rxCount = quint16(size);
            const bool ok = deliverHeld(size);
            note(ok ? 1 : 2);
            m_rxCount = 0;
            // A bad package may hide a good one behind a corrupted length byte.
            const uint skip = ok ? size : 1;
            data += skip;
            len -= skip;
        } else if (m_packageLen != 0) {
            const uint size = m_packageLen + 3u;
            const uint need = size - m_rxCount;
            if (len < need) {
                std::memcpy(m_rxBuf + m_rxCount, data, len);
                m_rxCount = quint16(m_rxCount + len);
                break;
            }
            std::memcpy(m_rxBuf + m_rxCount, data, need);
            data += need;
            len -= need;
            m_rxCount = quint16(size);
            const bool ok = deliverHeld(size);
            note(ok ? 1 : 2);
            if (ok) {
                m_rxCount = 0;
            } else {
                // The held bytes after the first one are searched again.
                std::memmove(m_rxBuf, m_rxBuf + 1, size - 1);
                m_rxCount = quint16(size - 1);
                note(parseHeld());
            }
        } else if (!m_headerFound) {
            // One byte held that may start a header: the chunk's first byte decides.
            m_rxBuf[1] = *data;
            if (checkHeader(m_rxBuf)) {
                m_rxCount = 2;
                m_headerFound = true;
                ++data;
                --len;
            } else {
                m_rxCount = 0; // the search goes on in the chunk itself
            }
        } else {
            // A header held: the chunk's first byte is the length byte.
            const uchar l = *data;
            if (validLengthByte(l)) {
                m_rxBuf[2] = l;
                m_rxCount = 3;
                m_packageLen = l;
                ++data;
                --len;
            } else {
                // Search again after the first header byte.
                m_rxBuf[0] = m_rxBuf[1];
                m_rxCount = 1;
                m_headerFound = false;
            }
        }
    }
    return result;
}

// Checks and reports the size bytes at the start of the receive area; clears the package
// state, not the held count.
ZU_RX_PATH bool ZUProtocolBase::deliverHeld(uint size)
{
    m_headerFound = true;
    m_packageLen = quint8(size - 3);
    const bool ok = checkCRC(m_rxBuf, uchar(size));
    if (m_receiver) {
        if (ok)
            m_receiver->onReceiveSuccess(m_rxBuf, uchar(size));
        else
            m_receiver->onReceiveFailure(m_rxBuf, uchar(size));
    }
    m_headerFound = false;
    m_packageLen = 0;
    return ok;
}

// Delivers every complete package among the held bytes, in stream order. A package is moved
// to offset 0 before it is checked and reported; the bytes before the next search position
// are dropped at the end.
ZU_RX_PATH int ZUProtocolBase::parseHeld()
{
    int result = 0;
    uint pos = 0;
    for (;;) {
        const uint avail = m_rxCount - pos;
        if (!m_headerFound) {
            if (avail < 2) {
                break;
            }
            const uint i = pos + findHeader(m_rxBuf + pos, avail);
            if (i + 1 >= m_rxCount) {
                pos = m_rxCount - 1; // may be the first header byte
                break;
            }
            pos = i;
            m_headerFound = true;
            continue;
        }
        if (avail < 3) break;
        const uchar l = m_rxBuf[pos + 2];
        if (!validLengthByte(l)) {
            // Not a length a package can have: resume the search after the first header byte.
            m_headerFound = false;
            m_packageLen = 0;
            ++pos;
            continue;
        }
        m_packageLen = l;
        const uint size = l + 3u;
        if (avail < size) break;
        if (pos != 0) {
            std::memmove(m_rxBuf, m_rxBuf + pos, avail);
            m_rxCount = quint16(avail);
            pos = 0;
        }
        const bool ok = deliverHeld(size);
        if (result == 0) result = ok ? 1 : 2;
        // A bad package may hide a good one behind a corrupted length byte.
        pos = ok ? size : 1;
    }
    if (pos != 0) {
        std::memmove(m_rxBuf, m_rxBuf + pos, m_rxCount - pos);
        m_rxCount = quint16(m_rxCount - pos);
    }
    return result;
}

bool ZUProtocolBase::isHeaderDataChanged()
{
    return false;
}

const uchar* ZUProtocolBase::packageData(ushort header, uchar id, const uchar* data, uchar& len)
{
    if (len > MaxRecordData || (len && !data)) return nullptr;
    const uchar n = len;
    std::memmove(m_txBuf + 5, data ? data : m_txBuf + 5, n);
    m_txBuf[0] = uchar(header & 0xFF);
    m_txBuf[1] = uchar(header >> 8);
    m_txBuf[3] = id;
    m_txBuf[4] = n;
    return finishPackage(n + 2u, len);
}

const uchar* ZUProtocolBase::bundle0Data(uchar id, uchar& len)
{
    m_txBuf[0] = id;
    m_txBuf[1] = 0;
    len = 2;
    return m_txBuf;
}

const uchar* ZUProtocolBase::bundle1Data(uchar id, uchar value, uchar& len)
{
    m_txBuf[0] = id;
    m_txBuf[1] = 1;
    m_txBuf[2] = value;
    len = 3;
    return m_txBuf;
}

const uchar* ZUProtocolBase::bundleData(uchar id, const uchar* data, uchar& len)
{
    return bundleData(id, nullptr, 0, data, len);
}

const uchar* ZUProtocolBase::bundleData(uchar id, const uchar* head, uchar headLen, const uchar* data, uchar& len)
{
    const uint total = uint(headLen) + len;
    if (total > MaxRecordData || (headLen && !head) || (len && !data)) return nullptr;
    // Data first, so a source inside the transmit area is still intact.
    std::memmove(m_txBuf + 2 + headLen, data ? data : m_txBuf, len);
    std::memmove(m_txBuf + 2, head ? head : m_txBuf, headLen);
    m_txBuf[0] = id;
    m_txBuf[1] = uchar(total);
    len = uchar(total + 2);
    return m_txBuf;
}

const uchar* ZUProtocolBase::bundleData(const uchar* prefix, uchar prefixLen, const uchar* body, uchar& len)
{
    const uint total = uint(prefixLen) + len;
    if (total > MaxPackageBody || (prefixLen && !prefix) || (len && !body)) return nullptr;
    std::memmove(m_txBuf + 3 + prefixLen, body ? body : m_txBuf, len);
    std::memmove(m_txBuf + 3, prefix ? prefix : m_txBuf, prefixLen);
    m_txBuf[0] = uchar(m_header & 0xFF);
    m_txBuf[1] = uchar(m_header >> 8);
    return finishPackage(total, len);
}

// Header bytes and bodyLen record bytes are in place: writes L and the CRC.
const uchar* ZUProtocolBase::finishPackage(uint bodyLen, uchar& len)
{
    m_txBuf[2] = uchar(bodyLen + 2);
    const quint16 crc = CRCCITT(m_txBuf, uchar(bodyLen + 3));
    m_txBuf[bodyLen + 3] = uchar(crc & 0xFF);
    m_txBuf[bodyLen + 4] = uchar(crc >> 8);
    len = uchar(bodyLen + 5);
    return m_txBuf;
}

const uchar* ZUProtocolBase::getFirstFrameData()
{
    return m_rxBuf + 5;
}

const uchar* ZUProtocolBase::getRxPackage()
{
    return m_rxBuf;
}

void ZUProtocolBase::addExtraData(bool ok)
{
    qToLittleEndian<qint64>(QDateTime::currentMSecsSinceEpoch(), m_rxBuf + 250);
    m_rxBuf[258] = ok ? 0x4F : 0;
    m_rxBuf[259] = ok ? 0x4B : 0;
}

ZU_RX_PATH bool ZUProtocolBase::checkHeader(uchar* bytes)
{
    return quint16(bytes[0] | (bytes[1] << 8)) == m_header;
}

ZU_RX_PATH bool ZUProtocolBase::checkCRC(uchar* package, uchar n)
{
    if (n < 2) return false;
    const quint16 stored = quint16(package[n - 2] | (package[n - 1] << 8));
    return stored == CRCCITT(package, uchar(n - 2));
}

uchar ZUProtocolBase::getFrameNum(const uchar* package)
{
    const uint p = recordBytes(package);
    if (p < 2 || package[4] + 2u > p) return 0;
    const uchar* records = package + 3;
    uint off = package[4] + 2u;
    uchar count = 1;
    // A record is counted when at least three record bytes remain at its
    // start, its length byte is not 254 and it fits.
    while (p - off > 2) {
        const uint n = records[off + 1];
        if (n == 254 || n + 2 > p - off) break;
        ++count;
        off += n + 2;
    }
    return count;
}

const uchar* ZUProtocolBase::getFrameAt(const uchar* package, uchar index, uchar& size)
{
    const uint p = recordBytes(package);
    if (p < 2 || package[4] + 2u > p) return nullptr;
    const uchar* records = package + 3;
    if (index == 0) {
        size = package[4];
        return records;
    }
    uint off = package[4] + 2u;
    for (uint k = 1;; ++k) {
        if (p - off < 2) return nullptr;
        const uint n = records[off + 1];
        if (n == 254 || n + 2 > p - off) return nullptr;
        if (k == index) {
            size = uchar(n + 2);
            return records + off;
        }
        off += n + 2;
    }
}

const uchar* ZUProtocolBase::cmdFrame(const uchar* package, uchar& len)
{
    const uint p = recordBytes(package);
    if (p < 2 || package[4] + 2u >= p) {
        len = 0;
        return nullptr;
    }
    const uint first = package[4] + 2u;
    len = uchar(p - first);
    return package + 3 + first;
}

const uchar* ZUProtocolBase::allFrames(const uchar* package, uchar& len)
{
    len = uchar(recordBytes(package));
    return package + 3;
}

uchar ZUProtocolBase::getFrameSize(const uchar* record)
{
    return record[1];
}

ZU_RX_PATH quint16 ZUProtocolBase::CRCCITT(const uchar* data, uchar count)
{
    const auto& t = crcTables;
    quint16 crc = 0xFFFF;
    uint n = count;
    for (; n >= 8; n -= 8, data += 8) {
        crc = quint16(t[7][(data[0] ^ crc) & 0xFF] ^ t[6][(data[1] ^ (crc >> 8)) & 0xFF] ^ t[5][data[2]] ^ t[4][data[3]]
            ^ t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]]);
    }
    for (; n > 0; --n, ++data)
        crc = quint16((crc >> 8) ^ t[0][(crc ^ *data) & 0xFF]);
    return crc;
}
