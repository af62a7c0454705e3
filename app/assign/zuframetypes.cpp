/*
 * Answers look-ups from one constant table by linear search, in either direction between code and
 * type, while tab, row and column come from the bits of the code alone, whether or not the table
 * holds it.
 */
#include "zuframetypes.h"

namespace zuframe {
namespace {
// Each type from 0 to 19 occurs once, so the search by type has a single answer.
constexpr FrameType kFrames[kCount] = {
    { "FLYTI4", 0x100, 0 },
    { "FLYTI4R", 0x101, 9 },
    { "FLYTX4", 0x102, 1 },
    { "FLYTX4R", 0x103, 10 },
    { "FLYTV6", 0x200, 3 },
    { "FLYTV6R", 0x201, 12 },
    { "FLYTI6", 0x202, 2 },
    { "FLYTI6R", 0x203, 11 },
    { "FLYTY6", 0x204, 4 },
    { "FLYTY6R", 0x205, 13 },
    { "FLYTIY6", 0x206, 5 },
    { "FLYTIY6R", 0x207, 14 },
    { "FLYTI8", 0x300, 7 },
    { "FLYTI8R", 0x301, 16 },
    { "FLYTV8", 0x302, 8 },
    { "FLYTV8R", 0x303, 17 },
    { "FLYTX8", 0x304, 6 },
    { "FLYTX8R", 0x305, 15 },
    { "FLYTX8CRP", 0x306, 18 },
    { "FLYTIX8", 0x307, 19 },
};
} // namespace

const FrameType* frameTypes()
{
    return kFrames;
}

const FrameType* byCode(int code)
{
    for (const FrameType& f : kFrames)
        if (f.code == code) return &f;
    return nullptr;
}

quint8 layoutTypeFromCode(int code)
{
    const FrameType* f = byCode(code);
    return f ? f->type : 0;
}

// 0x100 doubles as the fallback: type 10 gives 0x103, type 20 gives 0x100.
quint16 layoutCodeFromType(uint type)
{
    for (const FrameType& f : kFrames)
        if (f.type == type) return f.code;
    return 0x100;
}

int tabOf(int code)
{
    const int group = code >> 8;
    return group >= 1 && group <= 3 ? group - 1 : -1;
}

// The grid is four wide: 0x205 has low byte 5, so it sits in row 1 and column 1 of tab 1.
int rowOf(int code)
{
    return (code & 0xFF) / 4;
}

int columnOf(int code)
{
    return (code & 0xFF) % 4;
}

QString pictureOf(int code, bool selected)
{
    const FrameType* f = byCode(code);
    if (!f) return QString();
    return QStringLiteral(":/images/mrcontrol/%1%2.png")
        .arg(QLatin1String(f->name), selected ? QStringLiteral("_pressed") : QString());
}

} // namespace zuframe
