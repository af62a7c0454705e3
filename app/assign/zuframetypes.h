#pragma once
// The multirotor frame types: one table of the 20 frames with their button codes (high byte the
// rotor group and tab, low byte the position in the tab's grid) and the layout type the
// controller stores.
#include <QString>
#include <QtGlobal>

namespace zuframe {

struct FrameType {
    const char* name;
    quint16 code;
    quint8 type;
};

constexpr int kCount = 20;
// In code order: four, six, then eight rotors.
const FrameType* frameTypes();
// Null for a code not in the table.
const FrameType* byCode(int code);

// The layout type of a code; 0 for 0x100 and for codes not in the table.
quint8 layoutTypeFromCode(int code);
// The code of a layout type; 0x100 (FLYTI4) for type 0 and for types above 19.
quint16 layoutCodeFromType(uint type);

// The tab of a code (0 four, 1 six, 2 eight rotors), -1 for another group.
int tabOf(int code);
int rowOf(int code);
int columnOf(int code);
// The picture resource of a code, "_pressed" when selected; empty for a code not in the table.
QString pictureOf(int code, bool selected);

} // namespace zuframe
