#pragma once
// A page author's vocabulary, part two: structures, their transports and families, the page's
// own file objects, transfer options and their presets, log formats, groups, batch steps and
// the page description that holds them.
#include "paracatalogue.h"
#include "zuparafield.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ZuHelpTip;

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
    // object come from zucat; for a channel of a family ("ActuatorPWMInfo.PWM3") its wire id,
    // record size and registry key (no file object). Unknown names give size 0 (the kit
    // reports them).
    static ZuParaStruct of(const char* name, int group);
    // A record the page points at run time (ZuParaPageKit::repoint): no wire id until then; its
    // size and its fields' members those of a converter table (as membersOf).
    static ZuParaStruct pointedLater(const char* name, const char* table, int group);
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
    int idOn(PROTOCOL_TYPE vehicleType) const;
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
        quint8 major, quint8 minor, quint8 patch, int shortSize, std::vector<PROTOCOL_TYPE> vehicleTypes = {})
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
    int sizeOn(const tVer& version, PROTOCOL_TYPE vehicleType = PROTOCOL_NONE) const;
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
    // The fields name members of another converter table of the same size (a record that has
    // no table under its own name); a table missing or of another size leaves them unresolved.
    ZuParaStruct& membersOf(const char* table)
    {
        memberTable = table;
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
    // Read from a file that holds its object; a file without it is no failure (another page
    // writes and requires the object).
    ZuParaStruct& importedWhenPresent()
    {
        importOptional = true;
        return *this;
    }
    // The parameter file carries the structure only where the gate allows, checked at each
    // export and import with the page's vehicle type and firmware version (unset: always).
    ZuParaStruct& inFileWhen(ZuGate g)
    {
        fileGate = std::move(g);
        return *this;
    }
    // The export writes the structure only where this gate allows too (the import keeps to the
    // file gate): a structure some vehicles write and every one reads.
    ZuParaStruct& exportedWhen(ZuGate g)
    {
        exportGate = std::move(g);
        return *this;
    }
    // A file without the structure fails the import only where the gate allows (unset: always);
    // elsewhere it is read when present and neither named nor marked missing when not.
    ZuParaStruct& requiredWhen(ZuGate g)
    {
        requiredGate = std::move(g);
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
        std::vector<PROTOCOL_TYPE> vehicles;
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
    bool importOptional = false;
    ZuGate fileGate = {};
    ZuGate exportGate = {};
    ZuGate requiredGate = {};
    ZuGate chainGate = {};
    const char* importSeparator = ";";
    const char* memberTable = nullptr; // membersOf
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
    // The object (by its name) carries the record of structure holds of the page, its members
    // named as in the converter table of the object's name: its values are that structure's.
    const char* object = nullptr;
    int holds = -1;
};

struct ZuTransferOptions {
    enum Storage { Registry, OwnCopies };
    enum Collect { RegistryBytesWithShownFields, PageCopy };
    enum Refusal { EndAsFailure, ResendRestoredThenFail };
    enum FailedDownload { StayDownloading, BackToIdle };
    // After the last time-out (each one writes its log line and flashes red): only
    // transferAbandoned, a failed report, or the same with the give-up error box in manual mode
    // or always; QuietInBatch: the box in manual mode, in a batch only transferAbandoned (the
    // batch's step timer ends it).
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
    // The controller answers in send order and an acknowledgement names only the record: an
    // upload started while earlier ones of the record are unanswered (the group's own, each
    // resend, and the untimed ones it supersedes) waits past their acknowledgements for its own.
    bool earlierAcksFirst = false;
    int queueSlots = 10;

    // The presets the pages share; a page writes only where it departs from one.
    // Every request (re)starts the timer: timeoutMs to the answer, maxRetries resends.
    static ZuTransferOptions timed(int timeoutMs = 1000, int maxRetries = 3);
    // Timed, and a refusal resends the restored bytes before the transfer ends as failed.
    static ZuTransferOptions resending();
    // A control page's chain: resending, the last time-out ends it quietly (transferAbandoned
    // only) and a batch upload the page may not make yet shows the box.
    static ZuTransferOptions resendingChain();
    // No timer; a refused upload shows refusedKey and a batch upload the page may not make yet
    // shows the box.
    static ZuTransferOptions untimedWithBoxes(const char* refusedKey);
};

// printf formats of the page's log lines; null: no line. "%s" takes the batch tag or
// Permit/Forbidden as the format says; "0x%x" formats take the parameter id.
struct ZuTransferLog {
    enum Level : quint8 { Debug, Info };
    ZuName downloadRequest = {}; // [tag]
    ZuName downloadOk = {}; // [id]
    ZuName downloadFailed = {}; // [id]
    ZuName uploadRequest = {}; // [Permit|Forbidden][tag]
    ZuName uploadResult = {}; // Successful|Failed, id
    // Chained downloads: one request line per chain position (null: none), written at every
    // send of that position instead of downloadRequest at the start.
    std::vector<ZuName> stepDownloadRequests = {};
    Level downloadRequestLevel = Debug;
    Level downloadOkLevel = Debug;
    Level downloadFailedLevel = Info;
    Level uploadRequestLevel = Debug;
    Level uploadResultLevel = Info;

    // The five lines (null: none) at the levels above.
    static ZuTransferLog lines(ZuName down, ZuName up, ZuName ok, ZuName failed, ZuName result)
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
        stepDownloadRequests.assign(requests.begin(), requests.end());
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
    ZuName box;
    ZuName titleKey;
    ZuName dot;
    ZuName download;
    ZuName upload;
    std::vector<int> chain;
    std::optional<ZuTransferOptions> options = std::nullopt;
    std::optional<ZuTransferLog> log = std::nullopt;
    // An inactive group is hidden, starts no transfer and is no batch step.
    ZuGate gate = {};
    // An inactive group's structures are still read from a parameter file (false: skipped,
    // neither applied nor reported missing).
    bool importedWhenInactive = true;
    // The group's help tip and the button that toggles it (null: none); retranslate reloads and
    // hides it; perVehicle: its page follows the vehicle type that setProtocol reads.
    ZuHelpTip* helpTip = nullptr;
    ZuName helpButton = {};
    bool helpPerVehicle = false;

    ZuParaGroup& help(ZuHelpTip* tip, ZuName button, bool perVehicle = false)
    {
        helpTip = tip;
        helpButton = std::move(button);
        helpPerVehicle = perVehicle;
        return *this;
    }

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
    ZuParaGroup& only(std::vector<PROTOCOL_TYPE> vehicleTypes)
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
    ZuParaGroup& gatedBy(ZuGate g)
    {
        gate = std::move(g);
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
    ZuBatchStep& only(std::vector<PROTOCOL_TYPE> vehicleTypes)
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

    ZuBatchStep& gatedBy(ZuGate g)
    {
        gate = std::move(g);
        return *this;
    }
    // A call step that moves a group names it (and the channel it shows, from 1) as the step's
    // title, as the window shows them.
    ZuBatchStep& titled(int shownGroup, int shownChannel = 0)
    {
        titleGroup = shownGroup;
        titleChannel = shownChannel;
        return *this;
    }

    int group = -1;
    Run run;
    ZuGate gate;
    int titleGroup = -1;
    int titleChannel = 0;
};

// What the pre-upload hook decides for a structure about to be sent: send (the hook may have
// adjusted the bytes), refuse (the page's information box in manual mode), or ask the
// page's question (Yes sends).
// A refusal with a text is a precondition: a batch upload checks it for every structure before
// it sends anything. A question's text may hold "%1" for what it is about (subject): a batch asks
// it once for all its structures, naming every subject.
struct ZuUploadVerdict {
    enum Kind { Send, Refuse, Ask };
    static ZuUploadVerdict send() { return { Send, nullptr, {} }; }
    // Sent, and an acceptance counts only once a read of the record, asked after it, gives back
    // the bytes sent: an acknowledgement names only the record, so one of an earlier upload,
    // however late, confirms nothing by itself. Other bytes end the upload as not accepted.
    static ZuUploadVerdict sendAndReadBack() { return { Send, nullptr, {}, true }; }
    static ZuUploadVerdict refuse(const char* textKey = nullptr) { return { Refuse, textKey, {} }; }
    static ZuUploadVerdict ask(const char* questionKey, QString subject = {})
    {
        return { Ask, questionKey, std::move(subject) };
    }
    Kind kind;
    const char* textKey;
    QString subject;
    bool readBack = false;
};
// Runs before the first send of each structure of an upload, and for a batch's check before it
// sends anything; bytes are what will be sent. It changes nothing but bytes.
using ZuPreUpload = std::function<ZuUploadVerdict(int s, QByteArray& bytes)>;

struct ZuParaPageDesc {
    const char* context; // translation context (the class name)
    const char* titleKey; // the page's title: starts its over-range entries where no page list holds it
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
    // The index of the structure named name (-1: none).
    int structIndex(const char* name) const;
    // A chain by structure names, in order; a name the page has no structure of is left out.
    std::vector<int> chainOf(const std::vector<const char*>& names) const;
};
