/*
 * Holds one structure's raw bytes together with everything the zuconv converter needs, so that a
 * test can read JSON into the bytes or write them out as JSON. Reads and writes go through a block
 * that points at the fixture's own buffer and valid flag, while the context reports refused values
 * and the layout back into fixture members. The free functions walk the same member table without
 * the converter: one marks the bits a structure's object carries, another fills a buffer with
 * random values that the members can hold. Both select members by vehicle type and layout, so pass
 * them the same pair when comparing their results.
 */
#pragma once
// One structure block with its converter, for the converter tests.
#include "zujsonconvert.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtEndian>
#include <cmath>
#include <cstring>

// ctx keeps pointers to this object's own issues and layout, so a copied fixture would still
// report into the one it was copied from.
struct ConvFixture {
    explicit ConvFixture(const char* name, PROTOCOL_TYPE planeType = PROTOCOL_FCS_QP)
        : s(zuconv::findStructure(QLatin1String(name)))
    {
        // An unknown name leaves s null and the buffer empty. read() and write() then return
        // false, but written() and readObject() dereference s, so check s before calling them.
        bytes = QByteArray(s ? s->size : 0, '\0');
        ctx.planeType = planeType;
        ctx.find = &zuconv::findObject;
        ctx.issues = &issues;
        ctx.layoutMemory = &layout;
    }

    zuconv::Block block() { return { reinterpret_cast<uchar*>(bytes.data()), bytes.size(), &valid }; }
    bool read(const QJsonObject& tree) { return s && zuconv::readStructure(*s, block(), ctx, tree); }
    bool write(QJsonObject& parent) { return s && zuconv::writeStructure(*s, block(), ctx, parent); }
    // Gives an empty object when the write fails or adds nothing under the structure's object
    // name.
    QJsonObject written()
    {
        QJsonObject parent;
        write(parent);
        return parent.value(QLatin1String(s->object)).toObject();
    }
    // Reads a tree holding only this structure's object.
    bool readObject(const QJsonObject& obj)
    {
        QJsonObject tree;
        tree.insert(QLatin1String(s->object), obj);
        return read(tree);
    }

    float f32(int offset) const
    {
        // Members are packed, so a float can start at an odd offset such as 5. Assembling the bits
        // from little-endian bytes and copying them avoids an unaligned float access.
        quint32 bits = qFromLittleEndian<quint32>(bytes.constData() + offset);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    void setF32(int offset, float f)
    {
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        qToLittleEndian<quint32>(bits, bytes.data() + offset);
    }
    qint64 u16(int offset) const { return qFromLittleEndian<quint16>(bytes.constData() + offset); }
    qint64 i16(int offset) const { return qFromLittleEndian<qint16>(bytes.constData() + offset); }
    qint64 i32(int offset) const { return qFromLittleEndian<qint32>(bytes.constData() + offset); }
    qint64 u8(int offset) const { return uchar(bytes.at(offset)); }
    void setU16(int offset, quint16 v) { qToLittleEndian<quint16>(v, bytes.data() + offset); }

    const zuconv::Structure* s;
    QByteArray bytes;
    bool valid = false;
    int layout = 0;
    QStringList issues;
    zuconv::Context ctx;
};

inline quint8 planeBit(PROTOCOL_TYPE planeType)
{
    // The bit has to fit in eight: a type code of 8 or more would be cut to 0 and match no member.
    return quint8(1 << protocolTypeCode(planeType));
}

// The member layout that the writer uses for the firmware version.
inline quint8 layoutFor(const zuconv::Structure& s, quint32 version)
{
    if (!s.fullLayoutVersion) return zuconv::kAllLayouts;
    return version >= s.fullLayoutVersion ? zuconv::kLayoutFull : zuconv::kLayoutShort;
}

inline bool applies(const zuconv::Member& m, PROTOCOL_TYPE planeType, quint8 layout)
{
    return (m.planes & planeBit(planeType)) && (m.layouts & layout);
}

// Per byte, the bits that the structure's object carries.
inline QByteArray carriedMask(const zuconv::Structure& s, PROTOCOL_TYPE planeType, quint8 layout)
{
    QByteArray mask(s.size, '\0');
    for (int i = 0; i < s.count; ++i) {
        const zuconv::Member& m = s.members[i];
        if (!applies(m, planeType, layout)) continue;
        if (m.form == zuconv::Form::Bit) {
            // Several bit members can share a byte, so each adds to the mask: bits 0 and 1
            // together give 3.
            mask[m.offset] = char(uchar(mask[m.offset]) | (1 << m.bit));
            continue;
        }
        const int n = m.form == zuconv::Form::Array ? m.count : 1;
        for (int k = 0; k < n; ++k) {
            // k runs along the inner dimension first. With inner 3, innerStride 1 and outerStride
            // 5, entry k = 4 lies at m.offset + 1 + 5.
            const int at = m.form == zuconv::Form::Array
                ? m.offset + (k % m.inner) * m.innerStride + (k / m.inner) * m.outerStride
                : m.offset;
            for (int b = 0; b < zuconv::typeSize(m.type); ++b)
                mask[at + b] = char(0xFF);
        }
    }
    return mask;
}

inline float finiteFloat(QRandomGenerator& rng)
{
    // Draws again on infinity or NaN, which is about one bit pattern in 256, so the loop ends
    // quickly in practice.
    for (;;) {
        const quint32 bits = rng.generate();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) return f;
    }
}

// Random bytes with every member inside its domain: finite floats, 0/1 flags.
inline QByteArray domainBytes(const zuconv::Structure& s, PROTOCOL_TYPE planeType, quint8 layout, QRandomGenerator& rng)
{
    QByteArray b(s.size, '\0');
    // Bytes that belong to no applicable member keep these random values; the loop below only
    // corrects flags and floats.
    for (char& c : b)
        c = char(rng.bounded(256));
    for (int i = 0; i < s.count; ++i) {
        const zuconv::Member& m = s.members[i];
        if (!applies(m, planeType, layout)) continue;
        // Reading turns a flag into 0 or 1, so a random 7 could not come back unchanged.
        if (m.form == zuconv::Form::Flag) b[m.offset] = char(rng.bounded(2));
        if (m.type != zuconv::Type::F32) continue;
        const int n = m.form == zuconv::Form::Array ? m.count : 1;
        for (int k = 0; k < n; ++k) {
            const float f = finiteFloat(rng);
            std::memcpy(b.data() + m.offset + 4 * k, &f, 4);
        }
    }
    return b;
}
