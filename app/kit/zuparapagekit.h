#pragma once
// The parameter-page kit. A page declares its structures as field tables, its groups and
// its transfer options in one ZuParaPageDesc; ZuParaPageKit then runs everything the pages
// share: ranges from kvconfig.xml, apply/collect, value slots, the packet hand-over, the
// reply walk, single and chained transfers with timer and retries, batch reports through
// the handler proxy, parameter-file export and import, and the group states.
//
// Kit rules (every page inherits them):
// - a reply is taken only when its 12-bit id equals the request in flight and its vehicle
//   nibble equals the page's vehicle type (other replies are ignored); a structure on its own
//   commands (ZuTransport) takes its own reply and acknowledgement records instead;
// - each group has its own transfer state and may override the page's transfer options and
//   log formats; while a chained or timed transfer runs, every download and upload button of
//   the page is disabled (the chain lock);
// - a structure is uploaded only when the page has filled its copy (download, accepted upload
//   or the applying import pass with a valid object) and, on the registry road, the registry
//   marks it valid; an accepted upload stores the bytes that were sent;
// - a refused upload ends the transfer as a failure; an acknowledgement that does not parse or
//   carries another vehicle type ends it as a failure with the buttons enabled again;
// - after the last time-out the default ends the transfer with a red flash and a failed batch
//   report; a batch upload the page may not make yet reports a failure at once;
// - fields, groups and batch steps may be gated by vehicle type, firmware version and a
//   predicate (setVersion re-evaluates them); an inactive field's bytes travel unchanged;
// - a listening structure takes its replies in any state, without state change or report;
// - a family structure (ZuRecordFamily) shows one channel at a time; re-pointing moves its wire
//   id and registry key; showWithoutSync marks nothing filled or valid;
// - a float that is not finite (a field of the table or any float member of the structure's
//   converter table) refuses the whole structure, from the controller or from a file: the
//   fields, copies and registry keep their values and the over-range list names the structure;
// - a value outside its box's range is shown clamped and listed as over-range, but the page copy
//   and the registry keep the bytes that came (from the controller or a file) until the field is
//   edited: showing bytes never runs a value slot;
// - box ranges never pass what the field's wire type carries (× its factor);
// - an import returns false when any structure is missing; its checking pass (realLoad false)
//   changes no widget, page copy or registry entry;
// - a structure's file gate chooses at each export and import whether the file carries it; the
//   page's own file objects (ZuFileObject) travel beside the structures under the same two
//   passes.
//
// Writing a page (VIBAnalyzeForm in app/telemetry is the worked example):
// - derive from ZuParaPage (zuparapage.h): it keeps the three bases (ZUPrivateWidget,
//   DownUpTaskItem, IMsgHandler) and forwards the shared operations to the kit once:
//   setProtocol, handleMessage -> readyReadGNCMsg -> onReadGNCMsg, onTransTimeOut, the batch
//   operations, save/loadParaFromFile, the import-state trio and retranslate;
// - in the constructor build the widgets under their object names (or a .ui form), fill one
//   ZuParaPageDesc (structures by name from zucat with ZuParaStruct::of, field tables, groups
//   with their chains, batch steps, options, log formats) and call buildKit(desc);
// - fields name their converter member (ZuParaField::member) and their widget kind (shown,
//   combo, check, slideSwitch, radios, bit, openClose, cell, pageSet); a structure kept in the
//   page (ownCopy) reads and writes its file object through its converter table;
// - name the captions (addCaption) and help tips (addHelpTip) that retranslate refreshes;
// - the button slots are one-liners (kit()->startDownload(group), kit()->startUpload(group));
//   write only the departures: derived values, charts (retranslatePage), commands of its own
//   through kit()->port() (dispatch table, expected reply, batch report);
// - the container registers the page with the loop; the page is offered only packages that
//   carry a reply it awaits, and leaves the loop when it is destroyed.
#include "downuptask.h"
#include "msglooper.h"
#include "paracatalogue.h"
#include "zujsonconvert.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"
#include "zuversion.h"
#include "zuwire.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class ZuFieldAdapter;
class ZuTwinkleLabel;

enum ParaTransState : quint8 { PARA_TRANS_IDLE = 0, PARA_TRANS_DOWNLOAD = 1, PARA_TRANS_UPLOAD = 2 };

// Where a field, group or batch step is active: on the listed vehicle types (empty: all), from
// a firmware version on (versions compare as a whole; an unknown version is older than any)
// and where the predicate holds. Unset parts always hold.
struct ZuGate {
    using Predicate = std::function<bool(int vehicleType, const tVer& version)>;
    std::vector<int> vehicles;
    bool hasSince = false;
    quint8 major = 0;
    quint8 minor = 0;
    quint8 patch = 0;
    Predicate when;

    bool isSet() const { return !vehicles.empty() || hasSince || when; }
    bool allows(int vehicleType, const tVer& version) const;
    void setSince(quint8 ma, quint8 mi, quint8 pa)
    {
        hasSince = true;
        major = ma;
        minor = mi;
        patch = pa;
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

// One field of a structure. Built with the chained setters, for example
//   ZuParaField(1, ZuWire::U8).shown("spinBox_VibSuppValue", "label_VibSupp", "label_VibSuppRange")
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

    // The widget shows it: spin box, caption label (its text ends the over-range entry), range label.
    ZuParaField& shown(const char* box, const char* captionLabel, const char* rangeText = nullptr);
    // A combo box whose items are translation keys; values: the wire value of each item
    // (empty: the item index). A wire value outside the entries shows as an extra item that
    // cannot be chosen, its number with the "unknown" text, and keeps its byte.
    ZuParaField& combo(
        const char* box, const char* captionLabel, std::vector<const char*> itemKeys, std::vector<int> itemValues = {});
    // The combo's item values leave these bits out: a wire value shows the item of its value
    // without them (the bits stay in the byte), and choosing another item stores the item's
    // value with the bits set.
    ZuParaField& flagOnEdit(int mask)
    {
        editFlags = mask;
        return *this;
    }
    // The combo shows its first item until bytes of the structure are shown (it fills no
    // bytes).
    ZuParaField& firstItemBeforeBytes()
    {
        firstItemFirst = true;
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
    ZuParaField& check(const char* box, const char* captionLabel = nullptr);
    ZuParaField& slideSwitch(const char* box, const char* captionLabel = nullptr);
    // Radio buttons bound to one value: button i stands for values[i] (empty: i).
    ZuParaField& radios(
        std::vector<const char*> buttons, std::vector<int> values = {}, const char* captionLabel = nullptr);
    // Cell (row, column) of a QTableWidget, its text the value; ranges as for a box.
    ZuParaField& cell(const char* table, int row, int column, const char* captionLabel = nullptr);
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
    ZuParaField& openClose(const char* selector, const char* openKey, const char* closeKey, double sentinel = -1);
    // The same with an Open and a Close radio button (one exclusive pair, Open first selected):
    // a wire value at or below the sentinel means closed and is kept as it is; Close stores the
    // sentinel and disables the box, Open stores the box's value.
    ZuParaField& openCloseRadios(const char* openButton, const char* closeButton, double sentinel = -1);
    // The range label shows the lower bound raised by this much (a threshold whose minimum
    // stands for closed shows the first open value).
    ZuParaField& rangeLabelFrom(double lowShift)
    {
        rangeLowShift = lowShift;
        return *this;
    }
    // Further widgets of the field's row (captions, units, buttons): shown, hidden, enabled and
    // disabled with the field.
    ZuParaField& rowWith(std::vector<const char*> widgets)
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
    ZuParaField& config(const char* name, const char* group = nullptr);
    // The range record lies under another page's element of kvconfig.xml.
    ZuParaField& configFrom(const char* pageElement);
    ZuParaField& intRange(int max, int min, int step);
    ZuParaField& doubleRange(double max, double min, int precision, double step);
    // The range record is applied scaled by the factor (applyScaledDoubleSpinCfg).
    ZuParaField& scaledRange();
    // Shown through a derived value; unchecked: no range check and no over-range entry (the box
    // clamps what it shows, the bytes keep their value).
    ZuParaField& derivedFrom(const ZuDerivedValue* value, bool checked);
    // Gating (ZuParaPageKit::fieldActive): an inactive field is neither shown, checked nor
    // collected from its widget; its bytes travel unchanged.
    ZuParaField& only(std::vector<int> vehicleTypes)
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
    const char* box = nullptr; // null: not shown
    const char* caption = nullptr;
    const char* rangeLabel = nullptr;
    const char* cfgName = nullptr;
    const char* cfgGroup = nullptr;
    const char* cfgPage = nullptr; // null: the page's own element
    bool integerBox = false;
    bool scaleRange = false;
    bool checked = true;
    bool refuseOver = false;
    const ZuDerivedValue* derived = nullptr;
    DoubleSpinBoxCfg doubleCfg { 99.99f, 0.f, 2, 0.01f };
    SpinBoxCfg intCfg { 100, 0, 1 };
    ZuFieldKind kind = ZuFieldKind::Spin;
    const char* memberName = nullptr;
    std::vector<const char*> items; // combo item keys, radio button names
    std::vector<int> values; // wire values of the items (empty: their index)
    int bitNo = -1;
    int editFlags = 0; // combo: bits set by an edit, ignored when shown
    int otherItem = -1; // combo: the item of values without an entry (-1: none selected)
    bool firstItemFirst = false; // combo: the first item shown before any bytes
    int row = 0;
    int column = 0;
    const char* selector = nullptr; // the Open/Close combo box
    const char* openKey = nullptr;
    const char* closeKey = nullptr;
    bool hasSentinel = false;
    double sentinel = -1;
    const char* openButton = nullptr; // Open/Close radio pair
    const char* closeButton = nullptr;
    bool closedAtOrBelow = false;
    double rangeLowShift = 0;
    std::vector<const char*> rowNames;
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

// Reads an own-copy structure from its parameter-file object (own-copy road). bytes holds
// the page's copy on entry. valid: the object may be uploaded once applied. realLoad: the
// applying pass (the checking pass must change nothing). False (issue set) when the object
// is missing, incomplete or holds a value that is not a number.
using ZuJsonReader
    = std::function<bool(const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue)>;
// Writes an own-copy structure; filled: the copy came from the controller or a valid file.
using ZuJsonWriter = std::function<void(const uchar* bytes, bool filled, QJsonObject& file)>;

// The commands of a structure that has its own (the protocol's named operations) instead of
// the control-parameter records 0xFD/0xFC/0xFA. selector >= 0 is passed to the builders (a
// selector byte of the request); len is 0 on entry and set as the operation needs.
struct ZuTransport {
    using Request = std::function<const uchar*(ZUFcsProtocolBase* p, int selector, uchar& len)>;
    using Upload
        = std::function<const uchar*(ZUFcsProtocolBase* p, int selector, const uchar* bytes, int size, uchar& len)>;
    // The structure bytes of a reply record into out (ZUFcsProtocolBase::CtrlParaReplyBuffer
    // bytes); their count, <= 0 when it does not parse.
    using ParseReply = std::function<int(ZUFcsProtocolBase* p, const uchar* record, uchar* out)>;
    // The result of an acknowledgement record: 0 accepted, > 0 refused, < 0 does not parse.
    using ParseAck = std::function<int(ZUFcsProtocolBase* p, const uchar* record)>;

    Request request;
    Upload upload; // null: the structure is read only
    uchar replyId = 0;
    uchar ackId = 0;
    ParseReply parseReply;
    ParseAck parseAck;
    int selector = -1;
    // Optional: the reply record belongs to this structure (for example by its selector byte).
    std::function<bool(const uchar* record)> matches = {};
};

// Where a structure's confirmed bytes live: as the page's options say, in the registry, or
// in the page's own copy (read and written by the structure's converter table unless the
// structure brings its own JSON functions).
enum class ZuStorage : quint8 { PageDefault, Registry, OwnCopy };

// Many same-shaped records behind one structure of the page (the channel families of the
// catalogue, or an id range), one shown at a time. On the registry road each channel has its
// entry; a structure kept in the page (ownCopy) holds one confirmed record and one filled flag
// per channel (channelRecord, storeChannel), written to the file by the page. In the parameter file
// the family is one object: "VerNo" 1 and one sub-object per channel (prefix and number, for
// example "PWM1") whose members, one table for all channels, hold the wire values as decimal
// text.
struct ZuRecordFamily {
    struct Member {
        const char* name;
        int field; // index in the structure's field table
    };
    // A family of zucat::channelFamilies() by its key text ("...ActuatorPWMInfo.PWM%1").
    static ZuRecordFamily ofCatalogue(const char* keyText, const char* object, const char* prefix);
    // Channel n (from 1) on wire id firstId + n - 1 under keyText with "%1" the number.
    static ZuRecordFamily idRange(int firstId, int count, const char* keyText, const char* object, const char* prefix);
    ZuRecordFamily& with(std::vector<Member> list)
    {
        members = std::move(list);
        return *this;
    }
    int wireId(int channel) const;
    QString key(int channel) const;

    const zucat::ChannelFamily* catalogue = nullptr;
    const char* keyText = nullptr;
    int firstId = 0;
    int count = 0;
    const char* object = nullptr;
    const char* prefix = nullptr;
    std::vector<Member> members;
};

struct ZuParaStruct {
    // The structure of the catalogue: id (per vehicle type), size, registry key and file
    // object come from zucat. Unknown names give size 0 (the kit reports them).
    static ZuParaStruct of(const char* name, int group);
    ZuParaStruct& title(const char* key)
    {
        titleKey = key;
        return *this;
    }
    ZuParaStruct& with(std::vector<ZuParaField> list)
    {
        fields = std::move(list);
        return *this;
    }
    // The wire id on a vehicle type (the catalogue's for a structure of the catalogue).
    int idOn(int vehicleType) const;
    ZuParaStruct& ownCopy()
    {
        storage = ZuStorage::OwnCopy;
        return *this;
    }
    ZuParaStruct& onRegistry()
    {
        storage = ZuStorage::Registry;
        return *this;
    }
    // Own copy through the converter table: a member value it does not take fails the object.
    ZuParaStruct& strict()
    {
        strictFile = true;
        return *this;
    }
    // Own copy through the converter table: the values it does not take go to the log instead
    // of the over-range list.
    ZuParaStruct& refusalsLogged()
    {
        refusalsToLog = true;
        return *this;
    }
    // Firmware before major.minor.patch knows the structure's first size bytes only: its
    // replies fill those, its uploads send those. The full form is uploaded only after a
    // full-form fill.
    // vehicleTypes: the short form holds on these vehicle types only (empty: on all).
    ZuParaStruct& sizeBefore(
        quint8 major, quint8 minor, quint8 patch, int shortSize, std::vector<int> vehicleTypes = {})
    {
        shortForms.push_back({ major, minor, patch, shortSize, std::move(vehicleTypes) });
        return *this;
    }
    // An unknown firmware version takes the shortest form (not the full one).
    ZuParaStruct& shortUntilKnown()
    {
        shortWhileUnknown = true;
        return *this;
    }
    // The size on a firmware version and vehicle type (an unknown version: the full form
    // unless shortUntilKnown).
    int sizeOn(const tVer& version, int vehicleType = 0) const;
    // The structure travels on its own commands.
    ZuParaStruct& on(ZuTransport t)
    {
        transport = std::move(t);
        return *this;
    }
    // A listening structure: its replies are applied in any state, change no transfer state
    // and report nothing.
    ZuParaStruct& listening()
    {
        listens = true;
        return *this;
    }
    // The structure stands for every channel of a family (shown: channel 1 until re-pointed).
    ZuParaStruct& ofFamily(ZuRecordFamily f)
    {
        family = std::move(f);
        return *this;
    }
    // The parameter file carries the structure through another page (not exported), or the
    // page neither writes nor reads it there (not exported and not imported).
    ZuParaStruct& notExported()
    {
        exported = false;
        return *this;
    }
    ZuParaStruct& notImported()
    {
        imported = false;
        return *this;
    }
    // The parameter file carries the structure only where the gate allows, checked at each
    // export and import with the page's vehicle type and firmware version (unset: always).
    ZuParaStruct& inFileWhen(ZuGate g)
    {
        fileGate = std::move(g);
        return *this;
    }
    // The structure takes part in its groups' transfers only where the gate allows, checked
    // when a transfer starts (unset: always); a group left without one starts nothing.
    ZuParaStruct& inChainWhen(ZuGate g)
    {
        chainGate = std::move(g);
        return *this;
    }
    // What ends the structure's entry in the import message when it is missing (";" unless set).
    ZuParaStruct& separatedBy(const char* separator)
    {
        importSeparator = separator;
        return *this;
    }
    // Own copy through the converter table: the file object's "VerNo" is the page's number
    // (written as written() gives it; read() learns the number of an object the applying pass
    // took, 0 when it has none).
    ZuParaStruct& fileVerNo(std::function<int()> written, std::function<void(int)> read)
    {
        verNoWritten = std::move(written);
        verNoRead = std::move(read);
        return *this;
    }
    struct ShortForm {
        quint8 major, minor, patch;
        int size;
        std::vector<int> vehicles;
    };

    const char* name; // registry key after "Taluno.keldro.adjctrl."
    int id; // 12-bit wire id
    int size;
    const char* titleKey; // named in the import message when missing
    int group;
    std::vector<ZuParaField> fields;
    ZuJsonReader fromJson; // own-copy road only
    ZuJsonWriter toJson;
    const zucat::Para* para = nullptr; // the catalogue row (of())
    const char* object = nullptr; // the parameter-file object
    ZuStorage storage = ZuStorage::PageDefault;
    bool strictFile = false;
    bool refusalsToLog = false;
    std::vector<ShortForm> shortForms = {};
    bool shortWhileUnknown = false;
    std::optional<ZuTransport> transport = std::nullopt;
    bool listens = false;
    std::optional<ZuRecordFamily> family = std::nullopt;
    bool exported = true;
    bool imported = true;
    ZuGate fileGate = {};
    ZuGate chainGate = {};
    const char* importSeparator = ";";
    std::function<int()> verNoWritten = {};
    std::function<void(int)> verNoRead = {};
};

// A parameter-file object of the page's own beside its structures (for example a description
// kept in the program that never goes to the controller). save writes it on export; load runs
// in both passes of an import and tells whether the object was there and complete: with
// realLoad false it only checks and must change nothing, with realLoad true it applies. A
// required object that fails fails the import and is named (titleKey) in the import message;
// an optional one only leaves its import-state entry unset. The gate works as a structure's
// file gate.
struct ZuFileObject {
    std::function<void(QJsonObject& json)> save;
    std::function<bool(const QJsonObject& json, bool realLoad)> load;
    const char* titleKey = nullptr;
    bool required = false;
    ZuGate gate = {};
    // A required object that failed: the page's own words for what the file lacked, asked after
    // that pass's load, stand in the import message in place of the title (empty: nothing).
    std::function<QString()> note = {};
};

struct ZuTransferOptions {
    enum Storage { Registry, OwnCopies };
    enum Collect { RegistryBytesWithShownFields, PageCopy };
    enum Refusal { EndAsFailure, ResendRestoredThenFail };
    enum FailedDownload { StayDownloading, BackToIdle };
    // After the last time-out: only transferAbandoned, a red flash with a failed report, or
    // the same with the give-up box in manual mode or always; QuietInBatch: the box and a red
    // flash in manual mode, in a batch only transferAbandoned (the batch's step timer ends it).
    enum GiveUp { Silent, RedFlash, BoxInManual, BoxAlways, QuietInBatch };
    // An upload the page may not make yet, asked by a batch step: a failed report at once, or
    // the manual-mode box (the batch then waits for its own step time-out).
    // Quiet: a batch step sends nothing, reports nothing and shows nothing (the batch's step
    // time-out decides); the box in manual mode.
    enum Forbidden { ReportAtOnce, ShowBox, Quiet };
    enum Flash { AtEnd, EachAttempt };

    Storage storage = Registry;
    Collect collect = RegistryBytesWithShownFields;
    // With a timer every request (re)starts it; a time-out, a reply of the wrong size and
    // (ResendRestoredThenFail) a refusal resend the request, maxRetries times at most.
    bool timer = false;
    // The timer runs in manual mode only (a batch step waits for the batch's step timer).
    bool timerManualOnly = false;
    int timeoutMs = 1000;
    int maxRetries = 3;
    // Wrong replies (wrong size, refused) counted apart, at most this many resends;
    // negative: they share the time-out counter and its limit.
    int maxWrongReplies = -1;
    Refusal refusal = EndAsFailure;
    // Without a timer: what a download reply of the wrong size leaves.
    FailedDownload failedDownload = StayDownloading;
    GiveUp giveUp = RedFlash;
    const char* giveUpDownloadKey = "MsgDownloadFailedTimeOut";
    const char* giveUpUploadKey = "MsgUploadFailedTimeOut";
    Forbidden forbiddenInBatch = ReportAtOnce;
    Flash flash = AtEnd;
    // Returning to manual mode ends a request in flight (no report, no flash).
    bool manualEndsRequest = false;
    // Manual-mode box after a refused upload (null: none).
    const char* refusedTextKey = nullptr;
    // False: the group's transfers never report to the batch (a command of the page's own that
    // may end while a batch runs).
    bool reportsToBatch = true;
    int queueSlots = 10;
};

// printf formats of the page's log lines; null: no line. "%s" takes the batch tag or
// Permit/Forbidden as the format says; "0x%x" formats take the parameter id.
struct ZuTransferLog {
    enum Level : quint8 { Debug, Info };
    const char* downloadRequest = nullptr; // [tag]
    const char* downloadOk = nullptr; // [id]
    const char* downloadFailed = nullptr; // [id]
    const char* uploadRequest = nullptr; // [Permit|Forbidden][tag]
    const char* uploadResult = nullptr; // Successful|Failed, id
    // Chained downloads: one request line per chain position (null: none), written at every
    // send of that position instead of downloadRequest at the start.
    std::vector<const char*> stepDownloadRequests = {};
    Level downloadRequestLevel = Debug;
    Level downloadOkLevel = Debug;
    Level downloadFailedLevel = Info;
    Level uploadRequestLevel = Debug;
    Level uploadResultLevel = Info;

    // The five lines (null: none) at the levels above.
    static ZuTransferLog lines(const char* down, const char* up, const char* ok, const char* failed, const char* result)
    {
        ZuTransferLog log;
        log.downloadRequest = down;
        log.uploadRequest = up;
        log.downloadOk = ok;
        log.downloadFailed = failed;
        log.uploadResult = result;
        return log;
    }
    ZuTransferLog& steps(std::vector<const char*> requests)
    {
        stepDownloadRequests = std::move(requests);
        return *this;
    }
    // Both request lines.
    ZuTransferLog& requestsAt(Level level)
    {
        downloadRequestLevel = uploadRequestLevel = level;
        return *this;
    }
    ZuTransferLog& okAt(Level level)
    {
        downloadOkLevel = level;
        return *this;
    }
    ZuTransferLog& failedAt(Level level)
    {
        downloadFailedLevel = level;
        return *this;
    }
    ZuTransferLog& resultAt(Level level)
    {
        uploadResultLevel = level;
        return *this;
    }
};

// A group box with its dot and buttons; one button moves the structures of the chain in order.
// A group may carry its own transfer options (storage, collect and queue slots stay the
// page's) and log formats.
struct ZuParaGroup {
    const char* box;
    const char* titleKey;
    const char* dot;
    const char* download;
    const char* upload;
    std::vector<int> chain;
    std::optional<ZuTransferOptions> options = std::nullopt;
    std::optional<ZuTransferLog> log = std::nullopt;
    // An inactive group is hidden, starts no transfer and is no batch step.
    ZuGate gate = {};
    // The page key its over-range entries begin with (null: the page's title key).
    const char* pageTitleKey = nullptr;

    ZuParaGroup& overRangeTitle(const char* key)
    {
        pageTitleKey = key;
        return *this;
    }
    // Its over-range entries read "page:caption", without the group's title.
    bool overRangeNamesGroup = true;

    ZuParaGroup& overRangeWithoutGroup()
    {
        overRangeNamesGroup = false;
        return *this;
    }
    // An inactive group's structures are still read from a parameter file (false: skipped,
    // neither applied nor reported missing).
    bool importedWhenInactive = true;

    ZuParaGroup& transfer(const ZuTransferOptions& o)
    {
        options = o;
        return *this;
    }
    ZuParaGroup& logs(const ZuTransferLog& l)
    {
        log = l;
        return *this;
    }
    ZuParaGroup& only(std::vector<int> vehicleTypes)
    {
        gate.vehicles = std::move(vehicleTypes);
        return *this;
    }
    ZuParaGroup& since(quint8 major, quint8 minor, quint8 patch)
    {
        gate.setSince(major, minor, patch);
        return *this;
    }
    ZuParaGroup& activeWhen(ZuGate::Predicate fn)
    {
        gate.when = std::move(fn);
        return *this;
    }
    ZuParaGroup& importedOnlyWhenActive()
    {
        importedWhenInactive = false;
        return *this;
    }
};

// One step of a batch: a group's transfer in the batch's direction, or a function that starts
// the step (a command, a child's step) and reports later through ZuParaPageKit::reportStep.
struct ZuBatchStep {
    // Runs the step; false: it could not start (the batch counts it as failed).
    using Run = std::function<bool(bool isDownload)>;
    static ZuBatchStep ofGroup(int group)
    {
        ZuBatchStep step;
        step.group = group;
        return step;
    }
    static ZuBatchStep call(Run fn)
    {
        ZuBatchStep step;
        step.run = std::move(fn);
        return step;
    }
    ZuBatchStep& only(std::vector<int> vehicleTypes)
    {
        gate.vehicles = std::move(vehicleTypes);
        return *this;
    }
    ZuBatchStep& since(quint8 major, quint8 minor, quint8 patch)
    {
        gate.setSince(major, minor, patch);
        return *this;
    }
    ZuBatchStep& activeWhen(ZuGate::Predicate fn)
    {
        gate.when = std::move(fn);
        return *this;
    }

    int group = -1;
    Run run;
    ZuGate gate;
};

// What the pre-upload hook decides for a structure about to be sent: send (the hook may have
// adjusted the bytes), refuse (the page's information box in manual mode), or ask the
// page's question (Yes sends).
struct ZuUploadVerdict {
    enum Kind { Send, Refuse, Ask };
    static ZuUploadVerdict send() { return { Send, nullptr }; }
    static ZuUploadVerdict refuse(const char* textKey = nullptr) { return { Refuse, textKey }; }
    static ZuUploadVerdict ask(const char* questionKey) { return { Ask, questionKey }; }
    Kind kind;
    const char* textKey;
};
// Runs before the first send of each structure of an upload; bytes are what will be sent.
using ZuPreUpload = std::function<ZuUploadVerdict(int s, QByteArray& bytes)>;

struct ZuParaPageDesc {
    const char* context; // translation context (the class name)
    const char* titleKey; // the page's title in over-range entries
    const char* configElement; // kvconfig.xml element of the page
    std::vector<ZuParaStruct> structs;
    std::vector<ZuParaGroup> groups;
    std::vector<int> batchGroups; // the groups the batch runs, one step each
    ZuTransferOptions options;
    ZuTransferLog log;
    // Direction-specific steps; both empty: batchGroups in both directions. Inactive steps
    // (and steps of inactive groups) are left out of the count.
    std::vector<ZuBatchStep> downloadSteps = {};
    std::vector<ZuBatchStep> uploadSteps = {};
    // The page takes part in no batch: no steps, no reports, its buttons stay as they are.
    bool noBatch = false;
    ZuPreUpload preUpload = {};
    // The page's own file objects, exported after and imported before the structures.
    std::vector<ZuFileObject> fileObjects = {};
    // Runs before bytes of structure s are checked or shown: the page may set a field's range
    // for them (setFieldRange / restoreFieldRange), for example a record that stands for an
    // output not set up.
    std::function<void(int s, const QByteArray& bytes)> beforeShow = {};
};

// The transfer timer; replaceable so that tests drive time-outs themselves.
class ZuTransferTimer {
public:
    virtual ~ZuTransferTimer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

class ZuParaPageKit : public QObject {
    Q_OBJECT
public:
    // Sends one request; the default goes through the looper's sendRequest.
    using Sender = std::function<bool(const MsgLooper::RequestBuilder&)>;

    // item and stepMember: the page's DownUpTaskItem base and its step member.
    ZuParaPageKit(ZUPrivateWidget* page, DownUpTaskItem& item, int& stepMember, const ZuParaPageDesc& desc);
    ~ZuParaPageKit() override;

    // After the page built its widgets: finds them and reads the ranges from kvconfig.xml
    // (held to what each field's wire type carries). Returns the names it did not find (or
    // found as another kind of widget), also kept in missingWidgets().
    QStringList bindWidgets(const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    QStringList missingWidgets() const { return m_missing; }
    // Keeps the protocol and its vehicle type, applies the ranges, connects the value slots
    // and creates the timer.
    void setProtocol(ZUFcsProtocolBase* protocol);
    // Replaces the way requests leave (the looper's sendRequest by default).
    void setSender(Sender sender) { m_port->setSender(std::move(sender)); }
    // One timer for every group (a group's own timers are dropped), or a group's own timer.
    void setTimer(std::unique_ptr<ZuTransferTimer> timer);
    void setTimer(int group, std::unique_ptr<ZuTransferTimer> timer);

    // Loop thread: queue a good package that carries a record the kit takes; true when the
    // page must signal its GUI thread.
    bool handOver(const tdu1* msg, int len, bool ok);
    // GUI thread: takes one queued package and walks its command records.
    void readOne();
    // Walks the command records of one package.
    void walk(const uchar* packet, int len);
    // The receiving port (its filter is the page's record filter; commands of the page's own
    // go out through it, with the kit's sender).
    ZuRecordPort& port() const { return *m_port; }

    // Each group has its own transfer state; a chained or timed transfer disables every
    // button of the page until it ends (the chain lock).
    void startDownload(int group);
    // An untimed single-structure group (a live upload) may send while earlier uploads are
    // unanswered: each acknowledgement, in send order, settles the oldest one.
    void startUpload(int group);
    // Ends a group's running transfer without a report, a flash, a box or a signal: the timer
    // stops and late replies are ignored.
    void abandonTransfer(int group);
    // The shared timer's time-out (for the group that started it last), or a group's.
    void onTimeout();
    void onTimeout(int group);
    // The send ring dropped a request unsent (its ticket, as the port gave it): the transfer
    // it belongs to ends as failed (a batch step reports the failure); an earlier live upload
    // still in flight is settled as not accepted.
    void onRequestDropped(quint64 ticket);
    // While a group has several live uploads in flight the live timer runs (each
    // acknowledgement restarts it); its time-out ends the group's live state as failed: no
    // later acknowledgement settles anything, the registry keeps the last accepted bytes.
    void onLiveTimeout(int group);
    bool liveTimerActive(int group) const;
    // Replaces a group's live timer (tests).
    void setLiveTimer(int group, std::unique_ptr<ZuTransferTimer> timer);

    void setTaskMode(DownUpTaskMode mode);
    int taskStepCount(bool isDownload) const;
    bool startTaskStep(bool isDownload, int step);
    // Replaces a direction's steps (for example from updateGNCVerType).
    void setBatchSteps(bool isDownload, std::vector<ZuBatchStep> steps);
    // The result of the batch step in progress, for function steps (one report per run).
    void reportStep(bool ok);

    bool saveToJson(QJsonObject& json);
    bool loadFromJson(const QJsonObject& json, bool realLoad);
    void clearImportState();
    void markImportMissing();
    QString importMessage() const { return m_importMessage; }
    // The parameter file carries structure s now (its file gate) in the direction asked.
    bool inFile(int s, bool exporting) const;
    // Own file object i was read whole by the last import (cleared with the import state).
    bool fileObjectLoaded(int i) const { return size_t(i) < m_objectLoaded.size() && m_objectLoaded[size_t(i)]; }

    // The apply operation of structure s: records over-range entries and, with apply, shows
    // (clamped to the boxes) and stores the bytes as they came. False for a wrong size or a value
    // that is not finite (nothing changed).
    bool apply(int s, const uchar* bytes, int len, bool apply);
    // The upload bytes of structure s.
    bool collect(int s, QByteArray& out) const;
    bool isUploadable(int s) const;
    void setGroupButtonsEnabled(bool on);
    // Re-points structure s at run time: its wire id and registry key (for example when the
    // channel, output mode or model changes). The filled flag follows the new entry.
    void repoint(int s, int wireId, const QString& registryKey);
    // A family structure shows channel n (from 1): re-pointed, the channel's confirmed bytes
    // (the registry's, or the page's own record) shown without syncing. display false: only
    // re-pointed (a transfer of a channel the widgets do not show; the page copy is the
    // channel's record, the widgets keep theirs). False outside the family.
    bool showChannel(int s, int channel, bool display = true);
    // Own-copy family: channel n's confirmed record and filled flag (the shown channel's are
    // the structure's own).
    QByteArray channelRecord(int s, int channel) const;
    bool channelFilled(int s, int channel) const;
    // Own-copy family: stores a record as channel n's confirmed one and marks it filled (it may
    // be uploaded); the shown channel goes through the apply operation. False for a wrong size
    // or a channel outside the family.
    bool storeChannel(int s, int channel, const QByteArray& bytes);
    int channelOf(int s) const { return m_structs[size_t(s)].channel; }
    void setChannelCount(int s, int count);
    // Shows bytes in the widgets and the page copy only: no store, no valid or filled flag.
    bool showWithoutSync(int s, const QByteArray& bytes);
    // The firmware version (as the page copied it in updateGNCVerType): re-evaluates the
    // gated rows and groups, the structure sizes and the batch steps.
    void setVersion(const tVer& version);
    const tVer& version() const { return m_version; }
    // The one gating check of a field: its gate, its group's and the structure's size on the
    // version.
    bool fieldActive(int s, int f) const;
    bool groupActive(int group) const;
    // The size the controller's firmware knows.
    int activeSize(int s) const { return m_desc.structs[size_t(s)].sizeOn(m_version, m_vehicleType); }
    // Copies, confirmed copies, filled (and full-form) and group flags of every structure, put back
    // unchanged (the widgets show the copies again; nothing is marked filled).
    QByteArray saveState() const;
    bool restoreState(const QByteArray& state);
    void retranslateGroups();

    const ZuParaPageDesc& desc() const { return m_desc; }
    // The transfer of a group, or (no group) of the group started last.
    ParaTransState state(int group = -1) const { return transferOf(group).state; }
    int currentId(int group = -1) const;
    int chainPosition(int group = -1) const { return transferOf(group).position; }
    int retries(int group = -1) const { return transferOf(group).retries; }
    // The id whose request a group gave up on last (0: none yet).
    int givenUpId(int group) const { return m_groups[size_t(group)].givenUpId; }
    const ZuTransferOptions& optionsOf(int group) const;
    const ZuTransferLog& logOf(int group) const;
    int vehicleType() const { return m_vehicleType; }
    QByteArray pageCopy(int s) const { return m_structs[size_t(s)].copy; }
    QByteArray confirmed(int s) const { return m_structs[size_t(s)].confirmed; }
    QString registryKey(int s) const;
    // The structure keeps its confirmed bytes in the page (not the registry).
    bool isOwnCopy(int s) const;
    QAbstractSpinBox* fieldBox(int s, int f) const;
    // The widget of a field (the first radio button, the table of a cell); null: none.
    QWidget* fieldWidget(int s, int f) const;
    // A page-set field (or any field) written into the page copy.
    void setFieldValue(int s, int f, double value);
    // Combo and Open/Close items in the current language, the selection kept.
    void retranslateFields();
    // Combos that show their first item before bytes do so while their structure shows none.
    void showFirstItems();
    // A range set at run time (widget units, held to the wire type), and the configured range
    // back.
    void setFieldRange(int s, int f, double min, double max);
    void restoreFieldRange(int s, int f);
    QString text(const char* key) const;

signals:
    void transferEnded(int group, bool isDownload, bool ok);
    // Structure s was shown and stored (a download, an accepted upload, a restore or the
    // applying import pass): a widget made from several structures follows it here.
    void structureStored(int s);
    void transferAbandoned(int group);

private:
    struct FieldRuntime {
        std::shared_ptr<ZuFieldAdapter> adapter; // null: no widget
        QAbstractSpinBox* box = nullptr; // the adapter's widget when it is a spin box
        QLabel* caption = nullptr;
        QLabel* range = nullptr;
        std::vector<QWidget*> row; // further widgets of the row
        bool watched = false;
        bool closedShown = false;
        bool rangeSaved = false; // a run-time range is in force; the configured one is kept here
        SpinBoxCfg savedInt;
        DoubleSpinBoxCfg savedDouble;
    };
    struct StructRuntime {
        QByteArray copy; // as the widgets show it (what the value slots edit)
        QByteArray confirmed; // own-copy road: last download, accepted upload or import
        bool filled = false;
        bool groupOk = false; // this structure has been applied since the last import start
        bool longFilled = false; // the last fill held the full form
        bool editedInFlight = false; // a field was edited after the last upload request
        int batchAnswer = 0; // the running batch's answer to its upload question: 0 none, 1 yes, 2 no
        bool bytesShown = false; // the widgets have shown bytes of this structure
        QString key; // re-pointed registry key (empty: the structure's name)
        int channel = 1; // family structures: the channel shown
        // own-copy families: the confirmed record and filled flag of every channel (index n - 1;
        // the shown channel's live in confirmed and filled)
        std::vector<QByteArray> channelRecords;
        std::vector<bool> channelFilledFlags;
        std::vector<FieldRuntime> fields;
    };
    struct SentUpload {
        QByteArray bytes;
        quint64 ticket = 0;
    };
    struct Transfer {
        ParaTransState state = PARA_TRANS_IDLE;
        std::vector<int> chain;
        int position = 0;
        int retries = 0; // time-outs, and wrong replies when they share the limit
        int wrong = 0; // wrong replies counted apart
        int currentId = 0;
        bool refused = false;
        bool downloading = true;
        bool chainRunning = false;
        QByteArray sent; // the upload bytes of the request in flight
        quint64 ticket = 0; // the send ring's ticket of the request in flight
        std::deque<SentUpload> unanswered; // earlier live uploads still in flight, oldest first
        bool handedOver = false; // the upload in flight went into the send ring
        bool live = false; // several live uploads were in flight: the live timer runs
    };
    struct GroupRuntime {
        Transfer transfer;
        QWidget* box = nullptr;
        ZuTwinkleLabel* dot = nullptr;
        QPushButton* download = nullptr;
        QPushButton* upload = nullptr;
        bool ok = false; // group state
        int givenUpId = 0;
    };

    void loadRanges(const QString& file);
    void connectValueSlot(int s, int f);
    void fieldEdited(int s, int f, double value);
    void fieldClosed(int s, int f, bool closed);
    void resolveTables();
    const zuconv::Structure* converterOf(int s) const;
    zuconv::Context converterContext(QStringList* issues) const;
    // Builds the port: the kit's records go to onRecord, taken while a request is in flight.
    void initReceiving();
    // No transfer in flight: the replies are no longer taken.
    void settleReceiving();
    // One command record of a received package (bounds checked by the walk).
    void onRecord(const uchar* rec);
    void createTimers();
    // The family object of structure s into the parameter file, and read back (the applying
    // pass writes the registry; both passes refuse a member that is no number).
    void writeFamily(int s, QJsonObject& json) const;
    bool readFamily(int s, const QJsonObject& json, bool realLoad);
    // The record ids the kit takes: the control-parameter replies and those of the transports.
    std::vector<uchar> receivedIds() const;
    // A reply of a structure: its bytes into m_reply, their count (<= 0: not this one's).
    int parseReply(int s, const uchar* record);
    bool isReplyOf(int s, const uchar* record) const;
    bool isAckOf(int s, const uchar* record) const;
    // The active steps of a direction.
    std::vector<ZuBatchStep> activeSteps(bool isDownload) const;
    // Shows or hides the gated rows and groups.
    void applyGates();
    ZuTransferTimer* timerOf(int group) const;
    bool timed(int group) const;
    void startTimer(int group);
    void stopTimer(int group);
    const Transfer& transferOf(int group) const;
    // The structures of a group's chain that take part now (their chain gates).
    std::vector<int> activeChain(int group) const;
    void updateChainLock();
    void supersedeUntimed(int group);
    void sendCurrent(int group);
    // Runs the live timer while the group has several live uploads in flight, else stops it;
    // answered: an acknowledgement came, the time-out starts again.
    void updateLiveTimer(int group, bool answered = false);
    void onDownloadReply(int group, const uchar* record);
    // The reply of n bytes in m_reply for the group's current structure.
    void takeReply(int group, int n);
    // The current structure from the run's ledger instead of a request; false: ask.
    bool takeFromRun(int group, int s);
    void onUploadAck(int group, const uchar* record);
    // A wrong reply: resend while the limit allows (true), else false.
    bool retryWrong(int group);
    // The pre-upload hook on the bytes of structure s; false: not sent.
    bool passPreUpload(int s, QByteArray& bytes);
    // refused: nothing was sent, m_refusal says why (the batch is told so).
    void endSequence(int group, bool ok, bool refused = false);
    void giveUp(int group);
    void report(bool ok);
    void reportRefused(const QString& reason);
    void flash(int group, bool ok);
    bool inBatch() const;
    const char* batchTag() const;
    void logLine(bool debug, bool sent, const QString& text) const;
    bool readFromFile(int s, const QJsonObject& json, QByteArray& bytes, bool realLoad, bool& valid);
    // Refuses values that are not finite and records over-range entries; with doApply shows and
    // stores the data unchanged (markValid: it may be uploaded).
    bool applyBytes(int s, QByteArray& data, bool doApply, bool markValid);
    // False (nothing changed) when the registry refuses the bytes.
    bool store(int s, const QByteArray& bytes, bool markValid);
    bool queuesUploads(int group, size_t chainLength) const;
    void settleUnanswered(int group, int result);
    // Sets the widgets that differ from the page copy to the values of bytes.
    void showFields(int s, const QByteArray& bytes);
    bool restoreConfirmed(int s, QByteArray& out) const;
    int structOfGroupChain(int group) const
    {
        const Transfer& t = m_groups[size_t(group)].transfer;
        return t.chain[size_t(t.position)];
    }

    ZUPrivateWidget* m_page;
    DownUpTaskItem& m_item;
    int& m_stepMember;
    ZuParaPageDesc m_desc;
    std::vector<StructRuntime> m_structs;
    std::vector<GroupRuntime> m_groups;
    ZUFcsProtocolBase* m_protocol = nullptr;
    int m_vehicleType = 0;
    Sender m_sender;
    std::unique_ptr<ZuTransferTimer> m_timer; // shared by the groups without their own
    std::vector<std::unique_ptr<ZuTransferTimer>> m_groupTimers;
    std::vector<std::unique_ptr<ZuTransferTimer>> m_liveTimers;
    int m_timerOwner = -1; // the group that started the shared timer last
    bool m_timersInjected = false; // setTimer: no Qt timers are made
    ZuRecordPort* m_port = nullptr; // receiving: the reply and acknowledgement records
    uchar m_reply[ZUFcsProtocolBase::CtrlParaReplyBuffer + 3] = {};

    int m_group = -1; // the group started last
    int m_currentId = 0; // the id of the last request (the first structure's before any)
    Transfer m_idle;
    tVer m_version { zuversion::kUnknownType, 0, 0, 0 };
    bool m_shortFill = false; // apply: the bytes are the short form
    bool m_showing = false; // showFields sets a widget: its value slot stores nothing
    quint64 m_token = 0;
    QString m_refusal; // why the last upload was held back before sending
    QString m_importMessage;
    std::vector<bool> m_objectLoaded;
    QStringList m_missing;
    QStringList m_unresolved;
};
