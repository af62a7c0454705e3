/*
 * Chained setters fill in a field description, and the methods after them use it to turn structure
 * bytes into widget values and back. Reading and storing share one precedence: a derived value
 * first, then a single bit, then the whole wire value times the factor. Combo and radio fields map
 * item indexes to wire values, and Open/Close fields reserve one wire value for closed. The gates
 * at the end decide from vehicle type and firmware version whether something applies.
 */
#include "zuparafield.h"

#include <algorithm>
#include <cmath>

// ---- field setters ----

ZuParaField& ZuParaField::shown(ZuName spinBox, ZuName captionLabel, ZuName rangeText)
{
    box = spinBox;
    caption = captionLabel;
    rangeLabel = rangeText;
    return *this;
}

// Reading multiplies by the factor and storeIn divides by it, so it must not be zero.
ZuParaField& ZuParaField::scaled(double f, bool truncateValue)
{
    factor = f;
    truncate = truncateValue;
    return *this;
}

ZuParaField& ZuParaField::config(ZuName name, ZuName group)
{
    cfgName = name;
    cfgGroup = group;
    return *this;
}

// Marking the box as whole-number also matters beyond the range: together with truncate it makes
// valueIn cut the shown value.
ZuParaField& ZuParaField::intRange(int max, int min, int step)
{
    integerBox = true;
    intCfg = SpinBoxCfg { max, min, step };
    return *this;
}

ZuParaField& ZuParaField::doubleRange(double max, double min, int precision, double step)
{
    integerBox = false;
    doubleCfg = DoubleSpinBoxCfg { float(max), float(min), quint8(precision), float(step) };
    return *this;
}

ZuParaField& ZuParaField::scaledRange()
{
    scaleRange = true;
    return *this;
}

// Only the pointer is kept, so the derived value must outlive the field and its copies.
ZuParaField& ZuParaField::derivedFrom(const ZuDerivedValue* value, bool isChecked)
{
    derived = value;
    checked = isChecked;
    return *this;
}

ZuParaField ZuParaField::member(const char* name)
{
    // Offset 0 and U8 are placeholders; reading the field before its member is resolved would take
    // the first byte of the structure.
    ZuParaField f(0, ZuWire::U8);
    f.memberName = name;
    return f;
}

ZuParaField& ZuParaField::combo(
    ZuName comboBox, ZuName captionLabel, std::vector<const char*> itemKeys, std::vector<int> itemValues)
{
    kind = ZuFieldKind::Combo;
    box = comboBox;
    caption = captionLabel;
    items.assign(itemKeys.begin(), itemKeys.end());
    values = std::move(itemValues);
    return *this;
}

ZuParaField& ZuParaField::check(ZuName checkBox, ZuName captionLabel)
{
    kind = ZuFieldKind::Check;
    box = checkBox;
    caption = captionLabel;
    return *this;
}

ZuParaField& ZuParaField::slideSwitch(ZuName control, ZuName captionLabel)
{
    kind = ZuFieldKind::Switch;
    box = control;
    caption = captionLabel;
    return *this;
}

// The box stays unset here, because isShown judges a radio field by its button list instead.
ZuParaField& ZuParaField::radios(std::vector<const char*> buttons, std::vector<int> buttonValues, ZuName captionLabel)
{
    kind = ZuFieldKind::Radio;
    items.assign(buttons.begin(), buttons.end());
    values = std::move(buttonValues);
    caption = captionLabel;
    return *this;
}

ZuParaField& ZuParaField::cell(ZuName table, int cellRow, int cellColumn, ZuName captionLabel)
{
    kind = ZuFieldKind::Cell;
    box = table;
    row = cellRow;
    column = cellColumn;
    caption = captionLabel;
    return *this;
}

ZuParaField& ZuParaField::configFrom(ZuName pageElement)
{
    cfgPage = pageElement;
    return *this;
}

ZuParaField& ZuParaField::pageSet()
{
    kind = ZuFieldKind::PageSet;
    // Without a box isShown is false, yet fromPageCopy still holds through the kind.
    box = nullptr;
    return *this;
}

// Bits 0 to 7 are usable, since only the one byte at the offset is touched; a negative number
// means no bit is selected.
ZuParaField& ZuParaField::bit(int n)
{
    bitNo = n;
    return *this;
}

ZuParaField& ZuParaField::openClose(ZuName selectorBox, ZuName open, ZuName close, double closedValue)
{
    selector = selectorBox;
    openKey = open;
    closeKey = close;
    hasSentinel = true;
    sentinel = closedValue;
    return *this;
}

ZuParaField& ZuParaField::openCloseRadios(ZuName open, ZuName close, double closedValue)
{
    openButton = open;
    closeButton = close;
    hasSentinel = true;
    // Switches isClosed from equality with the sentinel to at or below it.
    closedAtOrBelow = true;
    sentinel = closedValue;
    return *this;
}

// Inverse of itemOfValue. With values {1, 4} and editFlags 8, item 1 gives 4 | 8 = 12. A negative
// index never receives the flags, so "no selection" stays negative.
int ZuParaField::valueOfItem(int index) const
{
    if (values.empty()) return index >= 0 ? index | editFlags : index;
    return index >= 0 && index < int(values.size()) ? values[size_t(index)] | editFlags : -1;
}

int ZuParaField::itemOfValue(double value) const
{
    // Drops the flag bits before the lookup, so 12 with editFlags 8 finds the item for 4.
    // Fractional and negative values skip this, as the mask only makes sense on whole,
    // non-negative numbers.
    if (editFlags && value == std::floor(value) && value >= 0) value = double(int(value) & ~editFlags);
    if (values.empty()) {
        const int count = int(items.size());
        return value == std::floor(value) && value >= 0 && value < count ? int(value) : otherItem;
    }
    // With duplicate values the first item wins.
    for (size_t i = 0; i < values.size(); ++i)
        if (double(values[i]) == value) return int(i);
    return otherItem;
}

namespace {
// The integer sentinel in the field's width (-1 on an unsigned byte is 0xFF).
qint64 sentinelBits(ZuWire wire, double sentinel)
{
    const int bits = 8 * zuwire::size(wire);
    // Shifting a 64-bit number by 64 is undefined, so the full width gets its mask directly.
    const quint64 mask = bits >= 64 ? ~quint64(0) : (quint64(1) << bits) - 1;
    return qint64(quint64(qint64(sentinel)) & mask);
}
} // namespace

bool ZuParaField::isClosed(const uchar* bytes) const
{
    if (!hasSentinel) return false;
    // This is a numeric comparison of the raw wire value, before any factor is applied.
    if (closedAtOrBelow) return zuwire::read(bytes + offset, wire) <= sentinel;
    if (zuwire::isFloat(wire)) return double(zuwire::readFloat(bytes + offset)) == sentinel;
    // Both sides are masked to the field's width, so an unsigned byte read as 255 matches a
    // sentinel of -1.
    return sentinelBits(wire, double(zuwire::readInt(bytes + offset, wire))) == sentinelBits(wire, sentinel);
}

void ZuParaField::storeClosed(uchar* bytes) const
{
    if (zuwire::isFloat(wire))
        zuwire::writeFloat(bytes + offset, float(sentinel));
    else
        zuwire::writeInt(bytes + offset, wire, sentinelBits(wire, sentinel));
}

// A false result comes only from a derived value with nothing to show. Derived values receive the
// start of the structure rather than the field's offset, because they may combine several members.
bool ZuParaField::valueIn(const uchar* bytes, double& v) const
{
    if (derived) return derived->read(bytes, v);
    if (bitNo >= 0) {
        v = (bytes[offset] >> bitNo) & 1;
        return true;
    }
    v = zuwire::read(bytes + offset, wire) * factor;
    // A whole-number box of a scaled field shows whole units, cut toward zero.
    if (truncate && integerBox) v = std::trunc(v);
    return true;
}

void ZuParaField::storeIn(uchar* bytes, double v) const
{
    if (derived) {
        derived->write(bytes, v);
    } else if (bitNo >= 0) {
        // Bit 3 gives mask 0x08: any nonzero value sets it, zero clears it, and the other seven
        // bits survive.
        const uchar mask = uchar(1u << bitNo);
        bytes[offset] = v != 0 ? uchar(bytes[offset] | mask) : uchar(bytes[offset] & ~mask);
    } else {
        zuwire::write(bytes + offset, wire, v / factor, truncate);
    }
}

int ZuParaField::wireBytes() const
{
    return zuwire::size(wire);
}

// ---- gates ----

bool ZuGate::allows(PROTOCOL_TYPE vehicleType, const tVer& version) const
{
    // All three conditions must hold, and an empty vehicle list admits every type.
    if (!vehicles.empty() && std::find(vehicles.begin(), vehicles.end(), vehicleType) == vehicles.end()) return false;
    // An unknown firmware type fails any minimum version, but a gate without one lets it through
    // to the predicate.
    if (hasSince
        && (version.firmwareType == zuversion::kUnknownType || !zuversion::atLeast(version, major, minor, patch)))
        return false;
    return !when || when(vehicleType, version);
}

ZuGate ZuGate::onVehicles(std::vector<PROTOCOL_TYPE> vehicleTypes)
{
    ZuGate g;
    g.vehicles = std::move(vehicleTypes);
    return g;
}

ZuGate ZuGate::fromVersion(quint8 ma, quint8 mi, quint8 pa)
{
    ZuGate g;
    g.setSince(ma, mi, pa);
    return g;
}

ZuGate ZuGate::model4Or5()
{
    ZuGate g;
    // Looks at the type code alone, so a minimum version can be added with since() and both must
    // then hold.
    g.when = [](PROTOCOL_TYPE, const tVer& version) { return zuversion::isModel4Or5(version.firmwareType); };
    return g;
}
