#pragma once
// A page author's vocabulary, part one: the fields of a structure and the gates that say where
// a field, group or batch step is active.
#include "zuname.h"
#include "zuprivatewidget.h"
#include "zuversion.h"
#include "zuwire.h"

#include <QByteArray>

#include <functional>
#include <vector>

// Where a field, group or batch step is active: on the listed vehicle types (PROTOCOL_TYPE
// values; empty: all), from a firmware version on (versions compare as a whole; an unknown
// version is older than any) and where the predicate holds. Unset parts always hold.
struct ZuGate {
    using Predicate = std::function<bool(PROTOCOL_TYPE vehicleType, const tVer& version)>;
    std::vector<PROTOCOL_TYPE> vehicles;
    bool hasSince = false;
    quint8 major = 0;
    quint8 minor = 0;
    quint8 patch = 0;
    Predicate when;

    // The named gates; chained, for example
    // ZuGate::onVehicles({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP }).since(2, 15, 1).
    static ZuGate onVehicles(std::vector<PROTOCOL_TYPE> vehicleTypes);
    static ZuGate fromVersion(quint8 major, quint8 minor, quint8 patch);
    // Controller models 4 and 5 (the version's type code, as zuversion::isModel4Or5).
    static ZuGate model4Or5();

    bool isSet() const { return !vehicles.empty() || hasSince || when; }
    bool allows(PROTOCOL_TYPE vehicleType, const tVer& version) const;
    void setSince(quint8 ma, quint8 mi, quint8 pa)
    {
        hasSince = true;
        major = ma;
        minor = mi;
        patch = pa;
    }
    ZuGate& since(quint8 ma, quint8 mi, quint8 pa)
    {
        setSince(ma, mi, pa);
        return *this;
    }
    // The predicate (it replaces a model gate's).
    ZuGate& where(Predicate fn)
    {
        when = std::move(fn);
        return *this;
    }
};

// A widget value made from several wire fields (for example the largest of three cut-offs).
struct ZuDerivedValue {
    // The widget value of the bytes; false when they hold nothing to show (the widget keeps
    // its value).
    bool (*read)(const uchar* bytes, double& value);
    // Stores a widget value; false when the bytes already hold it.
    bool (*write)(uchar* bytes, double value);
};

// Where a member of a converter table lies ("Name" or "Group.Name" of the structure's own
// table or, for a channel, its family's record); offset -1 when either is missing. For derived
// values, which see the whole structure.
struct ZuMemberPlace {
    int offset = -1;
    ZuWire wire = ZuWire::U8;

    // The member's wire value in a record, and a value stored there (rounded and held to the
    // wire type, the other bytes kept). False, nothing read or written, when the member was not
    // found or does not lie within the bytes.
    bool read(const QByteArray& bytes, double& value) const;
    bool write(QByteArray& bytes, double value) const;
};
ZuMemberPlace zuMemberPlace(const char* structure, const char* member);

// One field of a structure. Built with the chained setters, for example
//   ZuParaField::member("IMUAcceleration").shown("spinBox_VibSuppValue", "label_VibSupp", "label_VibSuppRange")
//       .config("VibrateSuppression").intRange(100, 0, 1)
// The widget kinds a field may be shown in; each has its adapter in the kit.
enum class ZuFieldKind : quint8 { Spin, Combo, Check, Switch, Radio, Cell, PageSet };

struct ZuParaField {
    ZuParaField(int offset, ZuWire wire)
        : offset(offset)
        , wire(wire)
    {
    }
    // A field of the structure's converter table ("Name" or "Group.Name"): offset, wire type
    // and bit come from the table when the kit is built.
    static ZuParaField member(const char* name);
    // The member taken as the signed type of its width (a count the table holds unsigned that
    // the page shows signed); a float member leaves the field unresolved.
    ZuParaField& takenSigned()
    {
        memberSigned = true;
        return *this;
    }

    // The widget shows it: spin box, caption label (its text ends the over-range entry), range label.
    ZuParaField& shown(ZuName box, ZuName captionLabel, ZuName rangeText = nullptr);
    // A combo box whose items are translation keys; values: the wire value of each item
    // (empty: the item index). A wire value outside the entries shows as an extra item that
    // cannot be chosen, its number with the "unknown" text, and keeps its byte.
    ZuParaField& combo(
        ZuName box, ZuName captionLabel, std::vector<const char*> itemKeys, std::vector<int> itemValues = {});
    // The combo's item values leave these bits out: a wire value shows the item of its value
    // without them (the bits stay in the byte), and choosing another item stores the item's
    // value with the bits set.
    ZuParaField& flagOnEdit(int mask)
    {
        editFlags = mask;
        return *this;
    }
    // A combo's wire value without an entry shows this item; its byte stays until an item is
    // chosen.
    ZuParaField& otherValuesShow(int item)
    {
        otherItem = item;
        return *this;
    }
    // A check box or a slide switch (SwitchControl): on 1, off 0 (any other wire value shows on).
    ZuParaField& check(ZuName box, ZuName captionLabel = nullptr);
    ZuParaField& slideSwitch(ZuName box, ZuName captionLabel = nullptr);
    // Radio buttons bound to one value: button i stands for values[i] (empty: i).
    ZuParaField& radios(std::vector<const char*> buttons, std::vector<int> values = {}, ZuName captionLabel = nullptr);
    // Cell (row, column) of a QTableWidget, its text the value; ranges as for a box.
    ZuParaField& cell(ZuName table, int row, int column, ZuName captionLabel = nullptr);
    // A cell edit outside the range is refused (the cell shows the stored value again) instead
    // of being held to the range.
    ZuParaField& refuseOutside()
    {
        refuseOver = true;
        return *this;
    }
    // No widget: the page writes it through ZuParaPageKit::setFieldValue; collected from the
    // page copy.
    ZuParaField& pageSet();
    // Only bit n of the byte (the other bits are kept).
    ZuParaField& bit(int n);
    // A combo box with the items openKey and closeKey beside the box: the wire value
    // sentinel means closed (neither clamped nor reported), any other open.
    ZuParaField& openClose(ZuName selector, ZuName openKey, ZuName closeKey, double sentinel = -1);
    // The same with an Open and a Close radio button (one exclusive pair, Open first selected):
    // a wire value at or below the sentinel means closed and is kept as it is; Close stores the
    // sentinel and disables the box, Open stores the box's value.
    ZuParaField& openCloseRadios(ZuName openButton, ZuName closeButton, double sentinel = -1);
    // The range label shows the lower bound raised by this much (a threshold whose minimum
    // stands for closed shows the first open value).
    ZuParaField& rangeLabelFrom(double lowShift)
    {
        rangeLowShift = lowShift;
        return *this;
    }
    // Further widgets of the field's row (captions, units, buttons): shown, hidden, enabled and
    // disabled with the field.
    ZuParaField& rowWith(std::vector<ZuName> widgets)
    {
        rowNames = std::move(widgets);
        return *this;
    }
    // Where this gate fails the row stays as its visibility gate says but is disabled, and the
    // field is inactive (its bytes travel unchanged).
    ZuParaField& enabledWhen(ZuGate g)
    {
        enableGate = std::move(g);
        return *this;
    }
    // widget = wire × factor (a negative factor negates); integer wire values are rounded to
    // the nearest, or toward zero with truncate, which also cuts what a whole-number box shows
    // (30500 mm at 0.001 shows 30 m); a float wire shown in an integer box with truncate shows
    // cut toward zero (the bytes keep the float until the field is edited).
    ZuParaField& scaled(double f, bool truncate = false);
    // The kvconfig.xml child holding the range; group null: directly under the page element.
    // group may be a path two elements deep ("Group/Channel").
    ZuParaField& config(ZuName name, ZuName group = nullptr);
    // The range record lies under another page's element of kvconfig.xml.
    ZuParaField& configFrom(ZuName pageElement);
    ZuParaField& intRange(int max, int min, int step);
    ZuParaField& doubleRange(double max, double min, int precision, double step);
    // The range record is applied scaled by the factor (applyScaledDoubleSpinCfg).
    ZuParaField& scaledRange();
    // Shown through a derived value; unchecked: no range check and no over-range entry (the box
    // clamps what it shows, the bytes keep their value).
    ZuParaField& derivedFrom(const ZuDerivedValue* value, bool checked);
    // Gating (ZuParaPageKit::fieldActive): an inactive field is neither shown, checked nor
    // collected from its widget; its bytes travel unchanged.
    ZuParaField& only(std::vector<PROTOCOL_TYPE> vehicleTypes)
    {
        gate.vehicles = std::move(vehicleTypes);
        return *this;
    }
    ZuParaField& since(quint8 major, quint8 minor, quint8 patch)
    {
        gate.setSince(major, minor, patch);
        return *this;
    }
    ZuParaField& activeWhen(ZuGate::Predicate fn)
    {
        gate.when = std::move(fn);
        return *this;
    }

    // The widget value of the field in a structure's bytes (false: nothing to show), and a
    // widget value stored back (integers rounded or truncated, clamped to the wire type).
    bool valueIn(const uchar* bytes, double& value) const;
    void storeIn(uchar* bytes, double value) const;
    int wireBytes() const;

    int offset;
    ZuWire wire;
    double factor = 1;
    bool truncate = false;
    ZuName box; // null: not shown
    ZuName caption;
    ZuName rangeLabel;
    ZuName cfgName;
    ZuName cfgGroup;
    ZuName cfgPage; // null: the page's own element
    bool integerBox = false;
    bool scaleRange = false;
    bool checked = true;
    bool refuseOver = false;
    const ZuDerivedValue* derived = nullptr;
    DoubleSpinBoxCfg doubleCfg { 99.99f, 0.f, 2, 0.01f };
    SpinBoxCfg intCfg { 100, 0, 1 };
    ZuFieldKind kind = ZuFieldKind::Spin;
    ZuName memberName;
    bool memberSigned = false; // takenSigned
    std::vector<ZuName> items; // combo item keys, radio button names
    std::vector<int> values; // wire values of the items (empty: their index)
    int bitNo = -1;
    int editFlags = 0; // combo: bits set by an edit, ignored when shown
    int otherItem = -1; // combo: the item of values without an entry (-1: none selected)
    int row = 0;
    int column = 0;
    ZuName selector; // the Open/Close combo box
    ZuName openKey;
    ZuName closeKey;
    bool hasSentinel = false;
    double sentinel = -1;
    ZuName openButton; // Open/Close radio pair
    ZuName closeButton;
    bool closedAtOrBelow = false;
    double rangeLowShift = 0;
    std::vector<ZuName> rowNames;
    ZuGate gate;
    ZuGate enableGate;

    // A widget shows the field (a page-set field has none).
    bool isShown() const { return kind == ZuFieldKind::Radio ? !items.empty() : box != nullptr; }
    // Shown or page-set: the upload takes it from the page copy.
    bool fromPageCopy() const { return isShown() || kind == ZuFieldKind::PageSet; }
    // The wire value of an item (combo, radio) and the item of a wire value (-1: none; a
    // combo's otherItem).
    int valueOfItem(int index) const;
    int itemOfValue(double value) const;
    // The sentinel of an Open/Close field, compared and stored in the field's width.
    bool isClosed(const uchar* bytes) const;
    void storeClosed(uchar* bytes) const;
};
