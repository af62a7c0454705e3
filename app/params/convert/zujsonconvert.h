#pragma once
// Table-driven conversion between a structure block and its JSON structure object.
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>

#include "zukvprotocol_global.h"
#include "zuwire.h"

namespace zuconv {

// The wire types are the kit's (zuwire.h).
using Type = ZuWire;

enum class Form : quint8 {
    Plain, // float32 as shortest text, integers as decimal text; read by the member's own type
    Number, // integer as a JSON number both ways
    Flag, // byte written as decimal text; read: a non-zero unsigned number gives 1, anything else 0
    Bit, // one bit of a byte as "1"/"0"; read: low 8 bits of an unsigned number equal to 1 set it
    NumberOrText, // integer written as text; read from a text or a JSON number
    Array, // JSON array of numbers
    // Integers written as decimal text, read by a page's own rule:
    Digits, // read only from a text of decimal digits within the type's range, no longer than its highest
    IntFlag, // byte; read: a text of a non-zero signed 32-bit number gives 1, anything else 0
    Whole, // read from a JSON number or a text (spaces around it, any notation): a whole number in range
    WholeFlag, // byte; read as Whole from any signed 32-bit number, a non-zero one giving 1
};

// Plane-type masks: bit p for plane type p (0 to 3), kOtherPlanes for any other value.
enum : quint8 {
    kPlaneMR = 1 << 1,
    kPlaneFW = 1 << 2,
    kPlaneQP = 1 << 3,
    kOtherPlanes = 1 << 4,
    kAllPlanes = 0xFF,
};
// The mask of a vehicle type.
quint8 planeBit(PROTOCOL_TYPE planeType);

// Layout masks of structures whose layout depends on the firmware version.
enum : quint8 {
    kLayoutShort = 1,
    kLayoutFull = 2,
    kAllLayouts = 0xFF,
};

// A member present from firmware version on, on the plane types of the mask.
struct Since {
    quint8 planes;
    quint32 version; // major << 16 | minor << 8 | patch
};

constexpr quint32 version(int major, int minor, int patch)
{
    return quint32(major) << 16 | quint32(minor) << 8 | quint32(patch);
}

struct Member {
    const char* name;
    quint16 offset;
    Type type;
    Form form;
    const char* group; // nested object holding the member, or null
    bool optional; // absent: the member keeps its value and reading goes on
    quint8 planes;
    quint8 layouts;
    quint8 bit; // Bit form: bit number in the byte at offset
    quint8 count; // Array form: number of elements
    quint8 inner; // Array form: element k lies at offset + (k % inner) * innerStride + (k / inner) * outerStride
    quint8 innerStride;
    quint8 outerStride;
    bool pinned; // the value is always pin: written as pin, read only when equal to it
    qint32 pin;
    const Since* since; // null: present on every version; else present only where a rule allows
    quint8 sinceCount;

    constexpr Member in(const char* g) const
    {
        Member m = *this;
        m.group = g;
        return m;
    }
    constexpr Member opt() const
    {
        Member m = *this;
        m.optional = true;
        return m;
    }
    constexpr Member only(quint8 planeMask) const
    {
        Member m = *this;
        m.planes = planeMask;
        return m;
    }
    constexpr Member layout(quint8 layoutMask) const
    {
        Member m = *this;
        m.layouts = layoutMask;
        return m;
    }
    // Named for the pages' fields only: the file does not carry it.
    constexpr Member notInFile() const
    {
        Member m = *this;
        m.planes = 0;
        return m;
    }
    constexpr Member equalTo(qint32 value) const
    {
        Member m = *this;
        m.pinned = true;
        m.pin = value;
        return m;
    }
    // Present only from the version of the first rule whose planes hold the plane type;
    // absent on other plane types and while the version is unknown.
    template <int N> constexpr Member from(const Since (&rules)[N]) const
    {
        Member m = *this;
        m.since = rules;
        m.sinceCount = quint8(N);
        return m;
    }
    constexpr Member as(Form f) const
    {
        Member m = *this;
        m.form = f;
        return m;
    }
};

constexpr int typeSize(Type t)
{
    return zuwire::size(t);
}

constexpr Member member(const char* name, int offset, Type type)
{
    return Member { name, quint16(offset), type, Form::Plain, nullptr, false, kAllPlanes, kAllLayouts, 0, 0, 0, 0, 0,
        false, 0, nullptr, 0 };
}
constexpr Member u8(const char* name, int offset)
{
    return member(name, offset, Type::U8);
}
constexpr Member i8(const char* name, int offset)
{
    return member(name, offset, Type::I8);
}
constexpr Member u16(const char* name, int offset)
{
    return member(name, offset, Type::U16);
}
constexpr Member i16(const char* name, int offset)
{
    return member(name, offset, Type::I16);
}
constexpr Member u32(const char* name, int offset)
{
    return member(name, offset, Type::U32);
}
constexpr Member i32(const char* name, int offset)
{
    return member(name, offset, Type::I32);
}
constexpr Member f32(const char* name, int offset)
{
    return member(name, offset, Type::F32);
}
constexpr Member flag(const char* name, int offset)
{
    return u8(name, offset).as(Form::Flag);
}
constexpr Member bit(const char* name, int offset, int bitNo)
{
    Member m = u8(name, offset).as(Form::Bit);
    m.bit = quint8(bitNo);
    return m;
}
// A plain array of count elements of type in index order.
constexpr Member array(const char* name, int offset, Type type, int count)
{
    Member m = member(name, offset, type).as(Form::Array);
    m.count = quint8(count);
    m.inner = quint8(count);
    m.innerStride = quint8(typeSize(type));
    m.outerStride = 0;
    return m;
}
// A two-dimensional array read column by column: element k at
// offset + (k % rows) * rowStride + (k / rows) * colStride.
constexpr Member matrix(const char* name, int offset, Type type, int count, int rows, int rowStride, int colStride)
{
    Member m = array(name, offset, type, count);
    m.inner = quint8(rows);
    m.innerStride = quint8(rowStride);
    m.outerStride = quint8(colStride);
    return m;
}

enum : quint8 {
    kSkipInvalid = 1, // writer writes nothing while the block is not valid ("VerNo" is then 1)
    kOwnMembersOnly = 2, // reader refuses an object that holds a member of another structure
    kValidOnceRead = 4, // reader: an object read is valid whatever its "VerNo" and the bytes it carried
    kVerNoOptional = 8, // reader: the object may lack "VerNo"
    kVerNoAlways = 16, // writer: "VerNo" 1 also while the block is not valid
    // reader: stops at the first fault, reporting "<object>: missing", "<object>.VerNo: missing"
    // or "<object>.<member>: not a number from <lo> to <hi>" (a member's whole-number range)
    kRangeIssues = 32,
};

struct Structure {
    const char* key; // structure name; the registry key is the key prefix followed by it
    const char* object; // name of the structure object in the file
    int size;
    const Member* members; // in reading order
    int count;
    quint8 flags;
    quint32 fullLayoutVersion; // major << 16 | minor << 8 | patch; 0 when the layout is fixed

    // The full layout applies from firmware major.minor.patch on, the short one before.
    constexpr Structure fullLayoutFrom(int major, int minor, int patch) const
    {
        Structure s = *this;
        s.fullLayoutVersion = quint32(major) << 16 | quint32(minor) << 8 | quint32(patch);
        return s;
    }
};

template <int N>
constexpr Structure structure(
    const char* key, const char* object, int size, const Member (&members)[N], quint8 flags = 0)
{
    return Structure { key, object, size, members, N, flags, 0 };
}

using FindObject = QJsonObject (*)(const QJsonObject& root, const QString& key, bool* found);

// Why a value of the file was not taken, for the user and the log.
struct Refusal {
    enum Why : quint8 {
        Missing, // not in the file
        NotObject, // a structure, group or channel that is no object of members
        NotText,
        NotDigits, // no text of decimal digits
        NotNumber,
        NotWhole,
        NotArray,
        OutOfRange, // a whole number outside lo to hi
        NotFloat, // no number a float32 holds
        NotPinned, // the member always holds lo
        TooLong, // a text of more than lo digits
    };
    Refusal(const QString& p = QString(), const QJsonValue& v = QJsonValue(QJsonValue::Undefined), Why w = Missing,
        qint64 low = 0, qint64 high = 0)
        : path(p)
        , value(v)
        , why(w)
        , lo(low)
        , hi(high)
    {
    }
    QString path; // "PosMid", "Group.Member", "Member[2]", "PWM1.PosMid" or the object's name
    QJsonValue value; // undefined when missing
    Why why;
    qint64 lo;
    qint64 hi;
};
// `path "value": reason` (the value shortened), translated or in the log's English.
QString refusalText(const Refusal& r, bool translated = true);
// The refusals as one text of the failure list (", " between them, never its ';').
QString refusalsText(const QList<Refusal>& refusals, bool translated = true);
// Adds to refusals (when given) that root holds name as another JSON type than an object;
// an object that is only missing is none.
void refuseWrongType(const QJsonObject& root, const QString& name, QList<Refusal>* refusals);

// What a conversion needs besides the block.
struct Context {
    PROTOCOL_TYPE planeType = PROTOCOL_NONE;
    quint32 version = 0; // firmware version as major << 16 | minor << 8 | patch; 0 when unknown
    int* layoutMemory = nullptr; // layout last written or read (kLayoutShort / kLayoutFull), may be null
    FindObject find = nullptr; // depth-first search for a non-empty object of a name
    QStringList* issues = nullptr; // receives "<object>-<member>:<text>" for values that were not taken
    bool strict = false; // a value that is not taken fails the whole object (nothing stored)
    QList<Refusal>* refusals = nullptr; // receives why values, members and the object were not taken
};

struct Block {
    uchar* data;
    int size;
    bool* valid;
};

// Text of the note that an import leaves a structure not valid because the
// file does not carry all of its bytes and the block was never downloaded.
extern const char* const kNotDownloadedNote;

bool writeStructure(const Structure& s, const Block& block, const Context& ctx, QJsonObject& parent);
bool readStructure(const Structure& s, const Block& block, const Context& ctx, const QJsonObject& tree);

struct StructureList {
    const Structure* items;
    int count;
};

// The converters of each registration group.
StructureList commonStructures();
StructureList mrStructures();
StructureList fwStructures();
StructureList qpStructures();
StructureList mrLoopStructures();
StructureList fwLoopStructures();
// The records kept in pages (never in the registry): their file objects and member names.
StructureList pageStructures();
// The record of a channel family by a channel's name ("ActuatorPWMInfo.PWM3") or the family's
// ("ActuatorPWMInfo.PWM%1"), or null. Its object name is the family's file object.
const Structure* findChannelRecord(const QString& name);
// The members of a record as a file object's members, without "VerNo" (plane and layout
// masks are not looked at), and read back: every member present and taken, else false and
// data unchanged.
void writeMembers(const Structure& s, const uchar* data, QJsonObject& obj);
bool readMembers(const Structure& s, const QJsonObject& obj, uchar* data, QList<Refusal>* refusals = nullptr);

// A channel family's file object kept by a page: "VerNo" and "<prefix>1" to "<prefix><count>",
// each a channel's members.
struct ChannelObject {
    const char* name; // "ActuatorPWMInfo"
    const char* prefix; // "PWM"
    int count;
    bool needsVerNo = false; // reading: an object without "VerNo" is missing
    bool stopAtUnread = false; // reading: no channel after the first unread one is read
};
// The object with the channels that channel(n, member) fills (false: left out).
void writeChannelObject(
    const ChannelObject& o, int verNo, const std::function<bool(int, QJsonObject&)>& channel, QJsonObject& json);
struct ChannelRead {
    bool found = false; // present, not empty (and with "VerNo" where needed)
    int verNo = 0; // "VerNo" as a whole number (0 when it is none)
    QList<int> unread; // channels missing, not objects or refused by channel()
    // Why: the object's own when it was not found, else the unread channels' ("PWM1.PosMid").
    QList<Refusal> refusals;
};
// Reads the object found by the registry's search: channel(n, member, refusals) takes each
// channel object in turn, says whether it was read and, when not, why.
using ChannelReader = std::function<bool(int, const QJsonObject&, QList<Refusal>&)>;
ChannelRead readChannelObject(const ChannelObject& o, const QJsonObject& json, const ChannelReader& channel);
// "family:channelWord3 ,5 ,7" for the unread channels, then why, when the read says so.
QString unreadChannelsText(const QString& family, const QString& channelWord, const QList<int>& unread);
QString unreadChannelsWithWhy(const QString& family, const QString& channelWord, const ChannelRead& read);

// A page's file object of named values, each a text or a whole number, kept in the page's own
// record rather than in a structure block.
struct NamedValue {
    enum Kind : quint8 {
        Text, // any other JSON type reads as empty text
        Integer, // written as decimal text; read from a JSON number or from text (else 0)
    };
    const char* key;
    Kind kind;
};
struct NamedObject {
    const char* name;
    const NamedValue* values; // in reading order
    int count;
};
// "VerNo" 1 and the values (QString for a text, int for a whole number) in the table's order.
void writeNamedObject(const NamedObject& o, const QVariantList& values, QJsonObject& json);
// Reads the object found by the registry's search into values, up to the first key that is
// absent: true only when all were there (an absent or empty object gives none).
bool readNamedObject(const NamedObject& o, const QJsonObject& json, QVariantList& values);

// The local motor and propeller description of the multirotor or the fixed wing, and its
// values' positions.
enum MotorValue { MotorEleTone, MotorMotor, MotorPropeller, MotorPitch, MotorDiameter };
const NamedObject& motorInfoObject(bool multirotor);

// The registry's object search (UtilHelper::findJsonObject) in the form a Context takes.
QJsonObject findObject(const QJsonObject& root, const QString& key, bool* found);

// The converter of a structure name ("MRAttitudeCtrlPara"), or null.
const Structure* findStructure(const QString& name);

// Member tables shared by structures of two groups.
extern const Member kMotorTestMembers[9];
extern const Member kMotorMonitorMembers[5];

// The keys written more than once in one object of a JSON text, each once, by their path from
// the top ("IMUFilter.Gain", "ActuatorPWMInfo.PWM2.PosMid", "Table[3].Name"), in the order of
// their second writing. Empty for a text that is no JSON. A JSON reader keeps only the last of
// them.
QStringList repeatedKeys(const QByteArray& json);

// The JSON value as text for messages: a string's own text, else its compact JSON form.
QString valueText(const QJsonValue& value);
// The same, cut to 40 characters with an ellipsis, so that a file of any size gives short lines.
QString shortValueText(const QJsonValue& value);

} // namespace zuconv
