#pragma once
// The wire types of structure fields, shared by the page kit and the structure converters:
// sizes, integer ranges, and little-endian reading and writing.
#include <QtEndian>
#include <QtGlobal>

#include <cmath>
#include <cstring>
#include <limits>

enum class ZuWire : quint8 { U8, I8, U16, I16, U32, I32, F32 };

namespace zuwire {

constexpr int size(ZuWire t)
{
    return t == ZuWire::U8 || t == ZuWire::I8 ? 1 : t == ZuWire::U16 || t == ZuWire::I16 ? 2 : 4;
}

constexpr bool isFloat(ZuWire t)
{
    return t == ZuWire::F32;
}

// The signed type of an integer type's width (F32 and the signed types: themselves).
constexpr ZuWire signedOf(ZuWire t)
{
    return t == ZuWire::U8 ? ZuWire::I8 : t == ZuWire::U16 ? ZuWire::I16 : t == ZuWire::U32 ? ZuWire::I32 : t;
}

// Integer range of the type (F32: the float range).
constexpr qint64 minOf(ZuWire t)
{
    return t == ZuWire::I8 ? -128 : t == ZuWire::I16 ? -32768 : t == ZuWire::I32 ? -2147483647LL - 1 : 0;
}
constexpr qint64 maxOf(ZuWire t)
{
    return t == ZuWire::U8 ? 255
        : t == ZuWire::I8  ? 127
        : t == ZuWire::U16 ? 65535
        : t == ZuWire::I16 ? 32767
        : t == ZuWire::U32 ? 4294967295LL
        : t == ZuWire::I32 ? 2147483647LL
                           : 0;
}
inline double lowest(ZuWire t)
{
    return isFloat(t) ? -double(std::numeric_limits<float>::max()) : double(minOf(t));
}
inline double highest(ZuWire t)
{
    return isFloat(t) ? double(std::numeric_limits<float>::max()) : double(maxOf(t));
}

inline qint64 readInt(const uchar* p, ZuWire t)
{
    switch (t) {
    case ZuWire::U8:
        return p[0];
    case ZuWire::I8:
        return qint8(p[0]);
    case ZuWire::U16:
        return qFromLittleEndian<quint16>(p);
    case ZuWire::I16:
        return qFromLittleEndian<qint16>(p);
    case ZuWire::U32:
        return qFromLittleEndian<quint32>(p);
    case ZuWire::I32:
        return qFromLittleEndian<qint32>(p);
    case ZuWire::F32:
        break;
    }
    return 0;
}

// v must lie in the type's range.
inline void writeInt(uchar* p, ZuWire t, qint64 v)
{
    switch (size(t)) {
    case 1:
        p[0] = uchar(v);
        break;
    case 2:
        qToLittleEndian<quint16>(quint16(v), p);
        break;
    default:
        qToLittleEndian<quint32>(quint32(v), p);
        break;
    }
}

inline float readFloat(const uchar* p)
{
    const quint32 bits = qFromLittleEndian<quint32>(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline void writeFloat(uchar* p, float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    qToLittleEndian<quint32>(bits, p);
}

inline double read(const uchar* p, ZuWire t)
{
    return isFloat(t) ? double(readFloat(p)) : double(readInt(p, t));
}

// A value stored in the type: integers rounded to the nearest (or toward zero) and held to
// the type's range; not-a-number integers store 0.
inline void write(uchar* p, ZuWire t, double v, bool truncate = false)
{
    if (isFloat(t)) {
        writeFloat(p, float(v));
        return;
    }
    double r = truncate ? std::trunc(v) : std::round(v);
    if (std::isnan(r)) r = 0;
    r = r < double(minOf(t)) ? double(minOf(t)) : r > double(maxOf(t)) ? double(maxOf(t)) : r;
    writeInt(p, t, qint64(r));
}

} // namespace zuwire
