/*
 * Converts parameter blocks between raw bytes and JSON objects, driven by the member tables of a
 * Structure. writeStructure and readStructure use the same two filters, chooseLayout and applies,
 * so both directions agree on which members exist for an aircraft type and version. Reading goes
 * through a MemberReader that fills a copy of the block and marks the bytes the file supplied; the
 * copy replaces the block only after the checks have passed, and the marks then decide whether the
 * block may become valid. writeMembers and readMembers are the plain pair without VerNo, groups or
 * filters. Apart from these, KeyScan walks raw JSON text to find keys given twice.
 */
#include "zujsonconvert.h"

#include "zufloattext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QVarLengthArray>
#include <QtEndian>
#include <bitset>
#include <cmath>
#include <cstring>
#include <limits>

namespace zuconv {

const char* const kNotDownloadedNote = "not downloaded";

namespace {

const QString kVerNo = QStringLiteral("VerNo");
// Bounds the local copy of a block and the bitset of carried bytes; larger structures are turned
// down before either is used.
constexpr int kMaxBlock = 256;

using zuwire::readFloat;
using zuwire::readInt;
using zuwire::writeFloat;
using zuwire::writeInt;

// A member without a since list is always present. Otherwise the first entry that covers the plane
// decides and later ones are not looked at: with version 5 there, 4 gives false and 5 gives true.
// An unknown version (0) and a plane that no entry covers both mean absent.
bool presentFrom(const Member& m, quint8 plane, quint32 version)
{
    if (!m.since) return true;
    for (int i = 0; i < m.sinceCount; ++i)
        if (m.since[i].planes & plane) return version && version >= m.since[i].version;
    return false;
}

bool applies(const Member& m, quint8 plane, quint8 layout, quint32 version)
{
    return (m.planes & plane) && (m.layouts & layout) && presentFrom(m, plane, version);
}

// The whole number a pinned member's value gives, as its form reads it.
bool pinnedValue(const Member& m, const QJsonValue& v, qint64& n)
{
    bool ok = false;
    // The JSON type has to suit the form: a Number member takes no text, and only NumberOrText
    // takes both. So "3" for a pinned Number leaves ok false, and read() reports it as NotPinned.
    if (v.isString() && m.form != Form::Number) n = v.toString().toLongLong(&ok, 10);
    if (v.isDouble() && (m.form == Form::Number || m.form == Form::NumberOrText)) {
        const double d = v.toDouble();
        ok = d == std::floor(d) && std::fabs(d) < 1e15;
        n = qint64(d);
    }
    return ok;
}

// Elements may lie in rows: inner elements innerStride apart, the rows outerStride apart. With
// inner 3, innerStride 4 and outerStride 20, element 4 is the second of the second row, at offset
// + 4 + 20. inner must not be 0.
int elementOffset(const Member& m, int k)
{
    return m.offset + (k % m.inner) * m.innerStride + (k / m.inner) * m.outerStride;
}

// Which member layout the structure uses; obj is the object being read, if any.
quint8 chooseLayout(const Structure& s, const Context& ctx, const QJsonObject* obj)
{
    // Without a second layout the mask lets members of either layout through.
    if (!s.fullLayoutVersion) return kAllLayouts;
    if (ctx.version) return ctx.version >= s.fullLayoutVersion ? kLayoutFull : kLayoutShort;
    // Reading with an unknown version: the keys tell the layout. Only a name that no short-layout
    // member has proves the full one; a name found in both, perhaps at different offsets, proves
    // nothing.
    if (obj) {
        for (int i = 0; i < s.count; ++i) {
            const Member& m = s.members[i];
            if (m.layouts != kLayoutFull || !obj->contains(QLatin1String(m.name))) continue;
            bool inShort = false;
            for (int j = 0; j < s.count && !inShort; ++j)
                inShort = (s.members[j].layouts & kLayoutShort) && std::strcmp(s.members[j].name, m.name) == 0;
            if (!inShort) return kLayoutFull;
        }
        return kLayoutShort;
    }
    // Writing with an unknown version: the layout that the last successful read stored is used
    // again, so that a block goes out as it came in. Any other remembered value falls back to the
    // short layout.
    if (ctx.layoutMemory && (*ctx.layoutMemory == kLayoutShort || *ctx.layoutMemory == kLayoutFull))
        return quint8(*ctx.layoutMemory);
    return kLayoutShort;
}

QJsonValue writtenValue(const Member& m, const uchar* data)
{
    // A pinned member is written from its table row, whatever the block holds.
    if (m.pinned) return m.form == Form::Number ? QJsonValue(double(m.pin)) : QJsonValue(QString::number(m.pin));
    const uchar* p = data + m.offset;
    switch (m.form) {
    case Form::Bit:
        return QString::number((p[0] >> m.bit) & 1);
    case Form::Number:
        return QJsonValue(double(readInt(p, m.type)));
    case Form::Array: {
        QJsonArray arr;
        for (int k = 0; k < m.count; ++k) {
            const uchar* e = data + elementOffset(m, k);
            // JSON has no number that is not finite: such an element is written as its text.
            const float f = m.type == Type::F32 ? readFloat(e) : 0.0f;
            if (m.type == Type::F32 && !std::isfinite(f))
                arr.append(zuFloatText(f));
            else
                arr.append(m.type == Type::F32 ? double(f) : double(readInt(e, m.type)));
        }
        return arr;
    }
    case Form::Plain:
    case Form::Flag:
    case Form::NumberOrText:
    case Form::Digits:
    case Form::IntFlag:
    case Form::Whole:
    case Form::WholeFlag:
        break;
    }
    // The remaining forms are written as text. A flag shows its raw byte, so a byte of 2 is
    // written as "2" but comes back as 1.
    if (m.type == Type::F32) return zuFloatText(readFloat(p));
    return QString::number(readInt(p, m.type));
}

// A text of decimal digits, with a sign or not.
bool isDecimal(const QString& text)
{
    const int start = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')) ? 1 : 0;
    // An empty text or a lone sign has no digits.
    if (text.size() <= start) return false;
    for (int i = start; i < text.size(); ++i)
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9')) return false;
    return true;
}

// The range text of a member that kRangeIssues reports.
QString rangeIssue(const Structure& s, const Member& m)
{
    // A pinned member shows its one value at both ends. readStructure uses the same text for a
    // member that is missing.
    const qint64 lo = m.pinned ? m.pin : zuwire::minOf(m.type), hi = m.pinned ? m.pin : zuwire::maxOf(m.type);
    return QStringLiteral("%1.%2: not a number from %3 to %4")
        .arg(QLatin1String(s.object), QLatin1String(m.name))
        .arg(lo)
        .arg(hi);
}

// One member read: stores into the copy and marks the bytes it carried, or
// leaves them and reports the value.
class MemberReader {
public:
    // The structure, context, copy and bitset are only referred to and must outlive the reader.
    // The copy has to hold the block's present bytes beforehand, because a refused member leaves
    // them standing.
    MemberReader(const Structure& s, const Context& ctx, uchar* copy, std::bitset<kMaxBlock>& carried)
        : m_s(s)
        , m_ctx(ctx)
        , m_copy(copy)
        , m_carried(carried)
    {
    }

    // Both counts take array elements one by one, so a single array can add to each of them.
    int stored() const { return m_stored; }
    int refused() const { return m_refused; }

    void read(const Member& m, const QJsonValue& v)
    {
        qint64 n = 0;
        // A pinned member must match before its form is looked at; a matching value is then stored
        // like any other.
        if (m.pinned && (!pinnedValue(m, v, n) || n != m.pin)) return report(m, v, Refusal::NotPinned);
        switch (m.form) {
        case Form::Plain:
            if (!v.isString()) return report(m, v, Refusal::NotText);
            if (m.type == Type::F32) return readFloatText(m, v);
            return readIntText(m, m.offset, v);
        case Form::Number:
            return readNumber(m, m.offset, v, QString());
        case Form::NumberOrText:
            if (v.isString()) return readIntText(m, m.offset, v);
            return readNumber(m, m.offset, v, QString());
        // A flag is never refused. Text that is no unsigned number counts as 0: "7" stores 1, "-1"
        // stores 0.
        case Form::Flag: {
            bool ok = false;
            const uint n = v.toString().toUInt(&ok);
            m_copy[m.offset] = ok && n != 0 ? 1 : 0;
            return mark(m.offset, 1);
        }
        case Form::Bit: {
            bool ok = false;
            const uint n = v.toString().toUInt(&ok);
            const uchar mask = uchar(1 << m.bit);
            // Only the low byte is compared, and only with 1: "257" sets the bit, "2" clears it.
            // The other bits of the byte stay as they are.
            if (ok && (n & 0xFF) == 1)
                m_copy[m.offset] |= mask;
            else
                m_copy[m.offset] &= uchar(~mask);
            ++m_stored; // a bit does not carry its whole byte
            return;
        }
        case Form::Array:
            return readArray(m, v);
        case Form::Digits:
            return readDigits(m, v);
        // Differs from Flag in reading a signed number, so "-1" stores 1 here.
        case Form::IntFlag: {
            bool ok = false;
            const int n = v.toString().toInt(&ok);
            m_copy[m.offset] = ok && n != 0 ? 1 : 0;
            return mark(m.offset, 1);
        }
        case Form::Whole:
        case Form::WholeFlag:
            return readWhole(m, v);
        }
    }

private:
    void mark(int offset, int len)
    {
        // The bound matters because bitset::set throws for a position past its end.
        for (int i = offset; i < offset + len && i < kMaxBlock; ++i)
            m_carried.set(size_t(i));
        ++m_stored;
    }

    void report(const Member& m, const QJsonValue& v, Refusal::Why why, const QString& suffix = QString())
    {
        // Counted even when nobody collects texts, since readMembers and readStructure decide by
        // this count.
        ++m_refused;
        QString name = QLatin1String(m.name) + suffix;
        if (m.group) name = QLatin1String(m.group) + QLatin1Char('.') + name;
        if (m_ctx.refusals) {
            // The ends are given only for the reasons whose text names them; for others they stay
            // 0.
            const bool range = why == Refusal::OutOfRange || why == Refusal::NotPinned;
            const qint64 lo = m.pinned ? m.pin : zuwire::minOf(m.type);
            const qint64 hi = m.pinned ? m.pin : zuwire::maxOf(m.type);
            m_ctx.refusals->append({ name, v, why, range ? lo : 0, range ? hi : 0 });
        }
        if (!m_ctx.issues) return;
        if (m_s.flags & kRangeIssues) return m_ctx.issues->append(rangeIssue(m_s, m));
        m_ctx.issues->append(
            QLatin1String(m_s.object) + QLatin1Char('-') + name + QLatin1Char(':') + shortValueText(v));
    }

    // A range other than the member type's (a whole-number flag takes any signed 32-bit number).
    void reportRange(const Member& m, const QJsonValue& v, qint64 lo, qint64 hi, Refusal::Why why = Refusal::OutOfRange)
    {
        // report() enters the type's own range, so the entry it has just added is corrected
        // afterwards. The size taken before shows whether there is one. For TooLong both ends
        // carry the longest allowed number of digits.
        const int at = m_ctx.refusals ? int(m_ctx.refusals->size()) : 0;
        report(m, v, why);
        if (m_ctx.refusals && m_ctx.refusals->size() > at) {
            m_ctx.refusals->last().lo = lo;
            m_ctx.refusals->last().hi = hi;
        }
    }

    void readFloatText(const Member& m, const QJsonValue& v)
    {
        float f = 0.0f;
        if (!zuTextToFloat(v.toString(), f)) return report(m, v, Refusal::NotFloat);
        writeFloat(m_copy + m.offset, f);
        mark(m.offset, 4);
    }

    void readIntText(const Member& m, int offset, const QJsonValue& v)
    {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok, 10);
        // Digits that failed to parse are too large for 64 bits, hence out of range; "1.5" or
        // "abc" is not a whole number.
        if (!ok) return report(m, v, isDecimal(v.toString()) ? Refusal::OutOfRange : Refusal::NotWhole);
        if (n < zuwire::minOf(m.type) || n > zuwire::maxOf(m.type)) return report(m, v, Refusal::OutOfRange);
        writeInt(m_copy + offset, m.type, n);
        mark(offset, typeSize(m.type));
    }

    void readNumber(const Member& m, int offset, const QJsonValue& v, const QString& suffix)
    {
        float text = 0.0f;
        // The counterpart of writtenValue, which writes non-finite array elements as text. A
        // finite text such as "1.5" is not taken here and ends as NotNumber.
        if (m.type == Type::F32 && v.isString() && zuTextToFloat(v.toString(), text) && !std::isfinite(text)) {
            writeFloat(m_copy + offset, text);
            return mark(offset, 4);
        }
        if (!v.isDouble()) return report(m, v, Refusal::NotNumber, suffix);
        const double d = v.toDouble();
        if (m.type == Type::F32) {
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max()))
                return report(m, v, Refusal::NotFloat, suffix);
            writeFloat(m_copy + offset, float(d));
            return mark(offset, 4);
        }
        if (d != std::floor(d)) return report(m, v, Refusal::NotWhole, suffix);
        // The range has to be checked before the cast, since converting a double that does not fit
        // the integer type is undefined.
        if (d < double(zuwire::minOf(m.type)) || d > double(zuwire::maxOf(m.type)))
            return report(m, v, Refusal::OutOfRange, suffix);
        writeInt(m_copy + offset, m.type, qint64(d));
        mark(offset, typeSize(m.type));
    }

    void readDigits(const Member& m, const QJsonValue& v)
    {
        const QString text = v.toString();
        // The digit count of the type's highest value, 3 for a u8 with its 255.
        const int longest = QString::number(zuwire::maxOf(m.type)).size();
        if (!v.isString() || text.isEmpty()) return report(m, v, Refusal::NotDigits);
        for (const QChar c : text)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return report(m, v, Refusal::NotDigits);
        if (text.size() > longest) {
            // Leading zeros make a text too long that is no larger than the highest.
            int zeros = 0;
            // Stops before the last character, so "0000" still leaves a "0" to compare.
            while (zeros < text.size() - 1 && text.at(zeros) == QLatin1Char('0'))
                ++zeros;
            // For a u8, "0012" leaves "12", which fits, and is reported as TooLong; "0300" leaves
            // "300" and is OutOfRange. The length is tested first, so that toLongLong only sees
            // text short enough to parse.
            const bool larger = text.size() - zeros > longest || text.mid(zeros).toLongLong() > zuwire::maxOf(m.type);
            if (!larger) return reportRange(m, v, longest, longest, Refusal::TooLong);
            return report(m, v, Refusal::OutOfRange);
        }
        const qint64 n = text.toLongLong();
        if (n < zuwire::minOf(m.type) || n > zuwire::maxOf(m.type)) return report(m, v, Refusal::OutOfRange);
        writeInt(m_copy + m.offset, m.type, n);
        mark(m.offset, typeSize(m.type));
    }

    void readWhole(const Member& m, const QJsonValue& v)
    {
        // Takes a JSON number or a text, with blanks around it trimmed. The text is parsed as a
        // double, so "1e2" and "100.0" both give 100.
        bool ok = v.isDouble();
        double d = v.toDouble();
        const QString text = v.toString().trimmed();
        if (v.isString()) d = text.toDouble(&ok);
        const bool flag = m.form == Form::WholeFlag;
        const qint64 lo = flag ? std::numeric_limits<qint32>::min() : zuwire::minOf(m.type);
        const qint64 hi = flag ? std::numeric_limits<qint32>::max() : zuwire::maxOf(m.type);
        // A long run of digits is a whole number, only too large.
        const bool digits = v.isString() && isDecimal(text);
        if (!digits && (!ok || !std::isfinite(d) || d != std::trunc(d))) return report(m, v, Refusal::NotWhole);
        // Digits beyond even a double's range arrive with ok false and are reported as out of
        // range, not as no whole number.
        if (!ok || !(d >= double(lo) && d <= double(hi))) return reportRange(m, v, lo, hi);
        if (flag) {
            m_copy[m.offset] = d != 0 ? 1 : 0;
            return mark(m.offset, 1);
        }
        writeInt(m_copy + m.offset, m.type, qint64(d));
        mark(m.offset, typeSize(m.type));
    }

    void readArray(const Member& m, const QJsonValue& v)
    {
        if (!v.isArray()) return report(m, v, Refusal::NotArray);
        const QJsonArray arr = v.toArray();
        // Extra elements are ignored, and missing ones keep the block's bytes without being marked
        // as carried: [1, 2] for three floats leaves the third alone.
        const int n = qMin(int(m.count), arr.size());
        // Each element is judged by itself, so a refused one is named with its index while its
        // neighbours are still stored.
        for (int k = 0; k < n; ++k)
            readNumber(m, elementOffset(m, k), arr.at(k), QStringLiteral("[%1]").arg(k));
    }

    const Structure& m_s;
    const Context& m_ctx;
    uchar* m_copy;
    std::bitset<kMaxBlock>& m_carried;
    int m_stored = 0;
    int m_refused = 0;
};

// Accepts any name in the table, also one that does not apply to the present plane, layout or
// version. For a group only its own key is checked, not the keys inside it.
bool ownsAllMembers(const Structure& s, const QJsonObject& obj)
{
    for (auto it = obj.constBegin(); it != obj.constEnd(); ++it) {
        if (it.key() == kVerNo) continue;
        bool own = false;
        for (int i = 0; i < s.count && !own; ++i) {
            const Member& m = s.members[i];
            own = it.key() == QLatin1String(m.group ? m.group : m.name);
        }
        if (!own) return false;
    }
    return true;
}

} // namespace

QString valueText(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // Seventeen significant digits tell any two doubles apart, at the price of 0.1 showing as
        // 0.10000000000000001.
        return QString::number(value.toDouble(), 'g', 17);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        break;
    }
    return QString();
}

bool writeStructure(const Structure& s, const Block& block, const Context& ctx, QJsonObject& parent)
{
    if (!block.data || block.size != s.size || s.size > kMaxBlock) return false;
    // Leaving an invalid block out is a success: parent stays unchanged.
    if ((s.flags & kSkipInvalid) && !*block.valid) return true;

    QJsonObject obj;
    // VerNo is the file's validity mark. kVerNoAlways writes 1 even for an invalid block.
    obj.insert(kVerNo, (s.flags & (kSkipInvalid | kVerNoAlways)) || *block.valid ? 1 : 0);
    const quint8 plane = planeBit(ctx.planeType);
    const quint8 layout = chooseLayout(s, ctx, nullptr);
    // Groups are collected first and inserted at the end, because a QJsonObject is inserted by
    // value and later additions would not reach the parent. The lookup by name lets a group's
    // members stand apart in the table.
    QVarLengthArray<QPair<const char*, QJsonObject>, 4> groups;
    for (int i = 0; i < s.count; ++i) {
        const Member& m = s.members[i];
        if (!applies(m, plane, layout, ctx.version)) continue;
        const QJsonValue v = writtenValue(m, block.data);
        if (!m.group) {
            obj.insert(QLatin1String(m.name), v);
            continue;
        }
        int g = 0;
        while (g < groups.size() && std::strcmp(groups[g].first, m.group) != 0)
            ++g;
        if (g == groups.size()) groups.append(qMakePair(m.group, QJsonObject()));
        groups[g].second.insert(QLatin1String(m.name), v);
    }
    for (const auto& g : groups)
        obj.insert(QLatin1String(g.first), g.second);
    parent.insert(QLatin1String(s.object), obj);
    return true;
}

// Writes every row flat into obj: plane, version, layout and group are not considered, and no
// VerNo is added. data must hold the structure's full size.
void writeMembers(const Structure& s, const uchar* data, QJsonObject& obj)
{
    for (int i = 0; i < s.count; ++i)
        obj.insert(QLatin1String(s.members[i].name), writtenValue(s.members[i], data));
}

// All or nothing: every member must be there, optional ones too, and must be accepted, or data
// stays untouched.
bool readMembers(const Structure& s, const QJsonObject& obj, uchar* data, QList<Refusal>* refusals)
{
    if (s.size > kMaxBlock) return false;
    uchar copy[kMaxBlock];
    std::memcpy(copy, data, size_t(s.size));
    std::bitset<kMaxBlock> carried;
    Context ctx;
    ctx.refusals = refusals;
    MemberReader reader(s, ctx, copy, carried);
    // Every member is looked at: each one missing or refused is named.
    bool missing = false;
    for (int i = 0; i < s.count; ++i) {
        const QJsonValue v = obj.value(QLatin1String(s.members[i].name));
        if (v.isUndefined()) {
            if (refusals) refusals->append({ QLatin1String(s.members[i].name), v, Refusal::Missing, 0, 0 });
            missing = true;
            continue;
        }
        reader.read(s.members[i], v);
    }
    if (missing || reader.refused() > 0) return false;
    std::memcpy(data, copy, size_t(s.size));
    return true;
}

quint8 planeBit(PROTOCOL_TYPE planeType)
{
    // Codes 0 to 3 get the bits 1, 2, 4 and 8; all higher codes share kOtherPlanes.
    const int code = protocolTypeCode(planeType);
    return code <= 3 ? quint8(1 << code) : quint8(kOtherPlanes);
}

// Every return of false comes before the copy is written back, so a failed read leaves both the
// bytes and the valid mark of the block alone. Refusals and issues may have been added by then.
bool readStructure(const Structure& s, const Block& block, const Context& ctx, const QJsonObject& tree)
{
    if (!block.data || block.size != s.size || s.size > kMaxBlock || !ctx.find) return false;
    bool found = false;
    const QJsonObject obj = ctx.find(tree, QLatin1String(s.object), &found);
    const bool ranges = s.flags & kRangeIssues;
    // The issue text is for structures with kRangeIssues only, the refusal for any. Returning
    // false lets a caller report and leave in one statement.
    auto fail = [&](const QString& issue, const Refusal& why) {
        if (ranges && ctx.issues) ctx.issues->append(issue);
        if (ctx.refusals) ctx.refusals->append(why);
        return false;
    };
    auto missing = [](const QString& path) { return Refusal { path, QJsonValue(QJsonValue::Undefined) }; };
    if (!found || obj.isEmpty()) {
        // Adds a refusal only when the key stands directly in tree with a value that is no object.
        // A structure that is simply absent is not refused, though the read still returns false.
        refuseWrongType(tree, QLatin1String(s.object), ctx.refusals);
        if (ranges && ctx.issues) ctx.issues->append(QLatin1String(s.object) + QLatin1String(": missing"));
        return false;
    }
    // These structures miss VerNo before any member is read; for the others it is looked for only
    // after the members.
    if (ranges && !obj.contains(kVerNo))
        return fail(QLatin1String(s.object) + QLatin1String(".VerNo: missing"), missing(kVerNo));
    if ((s.flags & kOwnMembersOnly) && !ownsAllMembers(s, obj)) return false;

    uchar copy[kMaxBlock];
    std::memcpy(copy, block.data, size_t(s.size));
    std::bitset<kMaxBlock> carried;
    MemberReader reader(s, ctx, copy, carried);
    const quint8 plane = planeBit(ctx.planeType);
    // The object's own keys help here when the version is unknown, which writing cannot do.
    const quint8 layout = chooseLayout(s, ctx, &obj);
    const char* groupName = nullptr;
    QJsonObject groupObj;
    for (int i = 0; i < s.count; ++i) {
        const Member& m = s.members[i];
        if (!applies(m, plane, layout, ctx.version)) continue;
        const QJsonObject* from = &obj;
        if (m.group) {
            // The group object is kept while neighbouring rows name the same group, and fetched
            // again when the name changes.
            if (!groupName || std::strcmp(groupName, m.group) != 0) {
                bool groupFound = false;
                groupObj = ctx.find(obj, QLatin1String(m.group), &groupFound);
                if (!groupFound || groupObj.isEmpty()) {
                    if (ctx.refusals && !obj.value(QLatin1String(m.group)).isObject())
                        ctx.refusals->append({ QLatin1String(m.group), obj.value(QLatin1String(m.group)),
                            obj.contains(QLatin1String(m.group)) ? Refusal::NotObject : Refusal::Missing });
                    return false;
                }
                groupName = m.group;
            }
            from = &groupObj;
        }
        const QJsonValue v = from->value(QLatin1String(m.name));
        if (v.isUndefined()) {
            // The block's byte stays and is not marked as carried.
            if (m.optional) continue;
            return fail(rangeIssue(s, m),
                missing(m.group ? QStringLiteral("%1.%2").arg(QLatin1String(m.group), QLatin1String(m.name))
                                : QLatin1String(m.name)));
        }
        reader.read(m, v);
        // With kRangeIssues the first refused member ends the read; otherwise it goes on, so that
        // all refused members are named.
        if (ranges && reader.refused() > 0) return false;
    }
    const QJsonValue verNo = obj.value(kVerNo);
    if (verNo.isUndefined() && !(s.flags & kVerNoOptional)) {
        if (ctx.refusals) ctx.refusals->append(missing(kVerNo));
        return false;
    }
    // A read that stored nothing fails. Some refused members are tolerated unless strict is set;
    // they keep the block's former values.
    if (reader.stored() == 0 || (ctx.strict && reader.refused() > 0)) return false;

    std::memcpy(block.data, copy, size_t(s.size));
    // Remembered only after success, for a later write with an unknown version.
    if (s.fullLayoutVersion && ctx.layoutMemory) *ctx.layoutMemory = layout;
    if (s.flags & kValidOnceRead) {
        *block.valid = true;
        return true;
    }
    // Only a JSON number above 0 counts; a text "1" or an absent VerNo gives 0, and the block
    // becomes invalid.
    const bool fileValid = verNo.toInt(0) > 0;
    if (!fileValid) {
        *block.valid = false;
        return true;
    }
    // A valid mark in the file is not enough for a block that was invalid: bytes the file did not
    // supply would still hold whatever was there before. Such a block becomes valid only when
    // every byte was carried, and bits and undescribed bytes never count. A block already valid
    // stays so.
    bool whole = true;
    for (int i = 0; i < s.size && whole; ++i)
        whole = carried.test(size_t(i));
    if (whole)
        *block.valid = true;
    else if (!*block.valid && ctx.issues)
        ctx.issues->append(QLatin1String(s.object) + QLatin1String("-VerNo:") + QLatin1String(kNotDownloadedNote));
    return true;
}

namespace {

// Walks a JSON text for repeatedKeys: the text is read as far as it is JSON.
class KeyScan {
public:
    // The text is only referred to and must outlive the scan.
    explicit KeyScan(const QByteArray& text)
        : m_text(text)
    {
    }

    QStringList run()
    {
        skipSpace();
        // A text that breaks off or is malformed gives an empty list, even if repeats were met
        // before that point.
        if (!value(QString())) return {};
        return m_repeated;
    }

private:
    void skipSpace()
    {
        while (m_at < m_text.size()
            && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n' || m_text[m_at] == '\r'))
            ++m_at;
    }
    bool take(char c)
    {
        skipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }
    // A string, its escapes read (keys written with different escapes are the same key).
    bool string(QString& out)
    {
        skipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != '"') return false;
        QByteArray raw;
        QString decoded;
        auto flush = [&] {
            decoded += QString::fromUtf8(raw);
            raw.clear();
        };
        for (++m_at; m_at < m_text.size(); ++m_at) {
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                flush();
                out = decoded;
                return true;
            }
            if (c != '\\') {
                raw += c;
                continue;
            }
            if (++m_at >= m_text.size()) return false;
            const char e = m_text[m_at];
            const char* plain = "\"\\/bfnrt";
            const char* meant = "\"\\/\b\f\n\r\t";
            // strchr also finds the terminating zero, so a zero byte after the backslash has to be
            // excluded by the test of e.
            if (const char* p = std::strchr(plain, e); p && e) {
                raw += meant[p - plain];
                continue;
            }
            if (e != 'u' || m_at + 4 >= m_text.size()) return false;
            bool ok = false;
            const ushort unit = QByteArray(m_text.constData() + m_at + 1, 4).toUShort(&ok, 16);
            if (!ok) return false;
            m_at += 4;
            flush();
            // Units are added as they come, so the two halves of a surrogate pair join into one
            // character.
            decoded += QChar(unit);
        }
        return false;
    }
    bool value(const QString& path)
    {
        skipSpace();
        if (m_at >= m_text.size()) return false;
        const char c = m_text[m_at];
        if (c == '{' || c == '[') {
            // Nested deeper than any reader takes: not JSON.
            if (m_depth >= kMaxDepth) return false;
            ++m_depth;
            const bool read = c == '{' ? object(path) : array(path);
            --m_depth;
            return read;
        }
        if (c == '"') {
            QString ignored;
            return string(ignored);
        }
        // A number, true, false or null.
        const int start = m_at;
        // This finds where the value ends and does not check its spelling. The zero byte is
        // excluded for the same reason as in string().
        while (m_at < m_text.size() && std::strchr("+-.0123456789eEtrufalsn", m_text[m_at]) && m_text[m_at])
            ++m_at;
        // No character taken means no value, as after the comma in "[1,]".
        return m_at > start;
    }
    bool object(const QString& path)
    {
        ++m_at;
        QSet<QString> seen;
        if (take('}')) return true;
        do {
            QString key;
            if (!string(key) || !take(':')) return false;
            const QString at = path.isEmpty() ? key : path + QLatin1Char('.') + key;
            // seen belongs to this one object, m_named to the whole scan, so a key given three
            // times is listed once. {"a":{"b":1,"b":2},"a":{"b":3,"b":4}} gives "a.b" and then
            // "a".
            if (seen.contains(key) && !m_named.contains(at)) {
                m_repeated << at;
                m_named.insert(at);
            }
            seen.insert(key);
            if (!value(at)) return false;
        } while (take(','));
        return take('}');
    }
    bool array(const QString& path)
    {
        ++m_at;
        if (take(']')) return true;
        int index = 0;
        do {
            // Joined, not formatted: a key may hold "%1".
            if (!value(path + QLatin1Char('[') + QString::number(index++) + QLatin1Char(']'))) return false;
        } while (take(','));
        return take(']');
    }

    // value() calls itself through object() and array(), so this also bounds the recursion.
    static constexpr int kMaxDepth = 1024;
    const QByteArray& m_text;
    int m_at = 0;
    int m_depth = 0;
    QStringList m_repeated;
    // The paths of m_repeated, looked up in constant time.
    QSet<QString> m_named;
};

} // namespace

// Works on the raw text because a parsed QJsonObject holds one value per key and no longer shows a
// repeat. Paths read like "a.list[2].b".
QStringList repeatedKeys(const QByteArray& json)
{
    return KeyScan(json).run();
}

} // namespace zuconv
