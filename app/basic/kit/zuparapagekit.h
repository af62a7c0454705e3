#pragma once
// The parameter-page kit. A page declares its structures as field tables, its groups and
// its transfer options in one ZuParaPageDesc; ZuParaPageKit then runs everything the pages
// share: ranges from kvconfig.xml, apply/collect, value slots, the packet hand-over, the
// reply walk, single and chained transfers with timer and retries, batch reports through
// the handler proxy, parameter-file export and import, and the group states.
//
// Kit rules (every page inherits them):
// - a reply is taken only when its 12-bit id equals the request in flight and its vehicle
//   nibble equals the page's vehicle type (other replies are ignored);
// - while a chained transfer runs, every download and upload button of the page is disabled;
// - a structure is uploaded only when the page has filled its copy (download, accepted upload
//   or the applying import pass with a valid object) and, on the registry road, the registry
//   marks it valid;
// - a refused upload ends the transfer as a failure; an acknowledgement that does not parse or
//   carries another vehicle type ends it as a failure with the buttons enabled again;
// - values that are not finite are refused, from the controller or from a file;
// - an import returns false when any structure is missing; its checking pass (realLoad false)
//   changes no widget, page copy or registry entry.
//
// A page keeps its three bases (ZUPrivateWidget, DownUpTaskItem, IMsgHandler), builds its
// widgets under their object names, fills a ZuParaPageDesc (structures with their field
// tables, groups with their chains, batch groups, options, log formats) and forwards its
// virtual operations to one kit: handleMessage -> handOver, onReadGNCMsg -> readOne, the
// button slots -> startDownload/startUpload, the batch operations, save/loadParaFromFile and
// the import-state pair. VIBAnalyzeForm (app/telemetry) is the worked example.
#include "downuptask.h"
#include "msglooper.h"
#include "telemetryqueue.h"
#include "zuprivatewidget.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class ZuTwinkleLabel;

enum ParaTransState : quint8 { PARA_TRANS_IDLE = 0, PARA_TRANS_DOWNLOAD = 1, PARA_TRANS_UPLOAD = 2 };

enum class ZuWire : quint8 { U8, I8, U16, I16, U32, I32, F32 };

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
struct ZuParaField {
    ZuParaField(int offset, ZuWire wire)
        : offset(offset)
        , wire(wire)
    {
    }
    // The widget shows it: spin box, caption label (its text ends the over-range entry), range label.
    ZuParaField& shown(const char* box, const char* captionLabel, const char* rangeText = nullptr);
    // widget = wire × factor (a negative factor negates); integer wire values are rounded to
    // the nearest, or toward zero with truncate.
    ZuParaField& scaled(double f, bool truncate = false);
    // The kvconfig.xml child holding the range; group null: directly under the page element.
    ZuParaField& config(const char* name, const char* group = nullptr);
    ZuParaField& intRange(int max, int min, int step);
    ZuParaField& doubleRange(double max, double min, int precision, double step);
    // The range record is applied scaled by the factor (applyScaledDoubleSpinCfg).
    ZuParaField& scaledRange();
    // Shown through a derived value; unchecked: no range check and no over-range entry (the box
    // clamps what it shows, the bytes keep their value).
    ZuParaField& derivedFrom(const ZuDerivedValue* value, bool checked);

    // The widget value of the field in a structure's bytes (false: nothing to show), and a
    // widget value stored back (integers rounded or truncated, clamped to the wire type).
    bool valueIn(const uchar* bytes, double& value) const;
    void storeIn(uchar* bytes, double value) const;
    int wireBytes() const;

    int offset;
    ZuWire wire;
    double factor = 1;
    bool truncate = false;
    const char* box = nullptr; // null: not shown, only checked (not finite: refused)
    const char* caption = nullptr;
    const char* rangeLabel = nullptr;
    const char* cfgName = nullptr;
    const char* cfgGroup = nullptr;
    bool integerBox = false;
    bool scaleRange = false;
    bool checked = true;
    const ZuDerivedValue* derived = nullptr;
    DoubleSpinBoxCfg doubleCfg { 99.99f, 0.f, 2, 0.01f };
    SpinBoxCfg intCfg { 100, 0, 1 };
};

// Reads an own-copy structure from its parameter-file object (own-copy road). bytes holds
// the page's copy on entry. valid: the object may be uploaded once applied. realLoad: the
// applying pass (the checking pass must change nothing). False (issue set) when the object
// is missing, incomplete or holds a value that is not a number.
using ZuJsonReader
    = std::function<bool(const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue)>;
// Writes an own-copy structure; filled: the copy came from the controller or a valid file.
using ZuJsonWriter = std::function<void(const uchar* bytes, bool filled, QJsonObject& file)>;

struct ZuParaStruct {
    const char* name; // registry key after "Taluno.keldro.adjctrl."
    int id; // 12-bit wire id
    int size;
    const char* titleKey; // named in the import message when missing
    int group;
    std::vector<ZuParaField> fields;
    ZuJsonReader fromJson; // own-copy road only
    ZuJsonWriter toJson;
};

// A group box with its dot and buttons; one button moves the structures of the chain in order.
struct ZuParaGroup {
    const char* box;
    const char* titleKey;
    const char* dot;
    const char* download;
    const char* upload;
    std::vector<int> chain;
};

struct ZuTransferOptions {
    enum Storage { Registry, OwnCopies };
    enum Collect { RegistryBytesWithShownFields, PageCopy };
    enum Refusal { EndAsFailure, ResendRestoredThenFail };
    enum FailedDownload { StayDownloading, BackToIdle };

    Storage storage = Registry;
    Collect collect = RegistryBytesWithShownFields;
    // With a timer every request (re)starts it; a time-out, a reply of the wrong size and
    // (ResendRestoredThenFail) a refusal resend the request, maxRetries times at most.
    bool timer = false;
    int timeoutMs = 1000;
    int maxRetries = 3;
    Refusal refusal = EndAsFailure;
    // Without a timer: what a download reply of the wrong size leaves.
    FailedDownload failedDownload = StayDownloading;
    // Manual-mode box after a refused upload (null: none).
    const char* refusedTextKey = nullptr;
    int queueSlots = 10;
};

// printf formats of the page's log lines; null: no line. "%s" takes the batch tag or
// Permit/Forbidden as the format says; "0x%x" formats take the parameter id.
struct ZuTransferLog {
    const char* downloadRequest = nullptr; // [tag]
    const char* downloadOk = nullptr; // [id]
    const char* downloadFailed = nullptr; // [id]
    const char* uploadRequest = nullptr; // [Permit|Forbidden][tag]
    const char* uploadResult = nullptr; // Successful|Failed, id
};

struct ZuParaPageDesc {
    const char* context; // translation context (the class name)
    const char* titleKey; // the page's title in over-range entries
    const char* configElement; // kvconfig.xml element of the page
    std::vector<ZuParaStruct> structs;
    std::vector<ZuParaGroup> groups;
    std::vector<int> batchGroups; // the groups the batch runs, one step each
    ZuTransferOptions options;
    ZuTransferLog log;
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

    // After the page built its widgets: finds them and reads the ranges from kvconfig.xml.
    void bindWidgets(const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    // Keeps the protocol and its vehicle type, applies the ranges, connects the value slots
    // and creates the timer.
    void setProtocol(ZUFcsProtocolBase* protocol);
    void setSender(Sender sender) { m_sender = std::move(sender); }
    void setTimer(std::unique_ptr<ZuTransferTimer> timer);

    // Loop thread: queue a good package; true when the page must signal its GUI thread.
    bool handOver(const tdu1* msg, int len, bool ok);
    // GUI thread: takes one queued package and walks its command records.
    void readOne();
    // Walks the command records of one package.
    void walk(const uchar* packet, int len);

    void startDownload(int group);
    void startUpload(int group);
    void onTimeout();

    void setTaskMode(DownUpTaskMode mode);
    int taskStepCount(bool isDownload) const;
    bool startTaskStep(bool isDownload, int step);

    bool saveToJson(QJsonObject& json);
    bool loadFromJson(const QJsonObject& json, bool realLoad);
    void clearImportState();
    void markImportMissing();
    QString importMessage() const { return m_importMessage; }

    // The apply operation of structure s: clamps, records
    // over-range entries and, with apply, shows and stores. False for a wrong size or a value
    // that is not finite (nothing changed).
    bool apply(int s, const uchar* bytes, int len, bool apply);
    // The upload bytes of structure s.
    bool collect(int s, QByteArray& out) const;
    bool isUploadable(int s) const;
    void setGroupButtonsEnabled(bool on);
    void retranslateGroups();

    const ZuParaPageDesc& desc() const { return m_desc; }
    ParaTransState state() const { return m_state; }
    int currentId() const { return m_currentId; }
    int chainPosition() const { return m_position; }
    int retries() const { return m_retries; }
    int vehicleType() const { return m_vehicleType; }
    QByteArray pageCopy(int s) const { return m_structs[size_t(s)].copy; }
    QByteArray confirmed(int s) const { return m_structs[size_t(s)].confirmed; }
    QString registryKey(int s) const;
    QAbstractSpinBox* fieldBox(int s, int f) const;
    QString text(const char* key) const;

signals:
    void transferEnded(int group, bool isDownload, bool ok);
    void transferAbandoned(int group);

private:
    struct FieldRuntime {
        QAbstractSpinBox* box = nullptr;
        QLabel* caption = nullptr;
        QLabel* range = nullptr;
    };
    struct StructRuntime {
        QByteArray copy; // as the widgets show it (what the value slots edit)
        QByteArray confirmed; // own-copy road: last download, accepted upload or import
        bool filled = false;
        bool groupOk = false; // this structure has been applied since the last import start
        std::vector<FieldRuntime> fields;
    };
    struct GroupRuntime {
        QWidget* box = nullptr;
        ZuTwinkleLabel* dot = nullptr;
        QPushButton* download = nullptr;
        QPushButton* upload = nullptr;
        bool ok = false; // group state
    };

    void loadRanges(const QString& file);
    void connectValueSlot(int s, int f);
    void fieldEdited(int s, int f, double value);
    // One command record of a received package (bounds checked by the walk).
    void onRecord(const uchar* rec);
    void sendCurrent();
    void onDownloadReply(const uchar* record);
    void onUploadAck(const uchar* record);
    void endSequence(bool ok);
    void report(bool ok);
    void flash(int group, bool ok);
    bool inBatch() const;
    const char* batchTag() const;
    void logLine(bool debug, bool sent, const QString& text) const;
    bool readFromFile(int s, const QJsonObject& json, QByteArray& bytes, bool realLoad, bool& valid);
    // Refuses values that are not finite, clamps data in place and records over-range
    // entries; with doApply shows and stores it (markValid: it may be uploaded).
    bool applyBytes(int s, QByteArray& data, bool doApply, bool markValid);
    void store(int s, const QByteArray& bytes, bool markValid);
    bool restoreConfirmed(int s, QByteArray& out) const;
    int structOfGroupChain() const { return m_chain[size_t(m_position)]; }

    ZUPrivateWidget* m_page;
    DownUpTaskItem& m_item;
    int& m_stepMember;
    ZuParaPageDesc m_desc;
    std::vector<StructRuntime> m_structs;
    std::vector<GroupRuntime> m_groups;
    ZUFcsProtocolBase* m_protocol = nullptr;
    int m_vehicleType = 0;
    Sender m_sender;
    std::unique_ptr<ZuTransferTimer> m_timer;
    TelemetryQueue m_queue;
    uchar m_reply[ZUFcsProtocolBase::CtrlParaReplyBuffer + 3] = {};

    ParaTransState m_state = PARA_TRANS_IDLE;
    int m_group = -1;
    std::vector<int> m_chain;
    int m_position = 0;
    int m_retries = 0;
    int m_currentId = 0;
    bool m_refused = false;
    bool m_downloading = true;
    bool m_chainRunning = false;
    quint64 m_token = 0;
    QString m_importMessage;
};
