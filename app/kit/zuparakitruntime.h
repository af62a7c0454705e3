#pragma once
// The kit's runtime: the ZuParaPageKit object a page builds from its ZuParaPageDesc, with the
// transfer machinery and the states of its structures and groups.
#include "downuptask.h"
#include "msglooper.h"
#include "zujsonconvert.h"
#include "zuparadesc.h"
#include "zuplaneparamanage.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAbstractSpinBox;
class QLabel;
class QPushButton;
class ZuFieldAdapter;
class ZuTwinkleLabel;

enum ParaTransState : quint8 { PARA_TRANS_IDLE = 0, PARA_TRANS_DOWNLOAD = 1, PARA_TRANS_UPLOAD = 2 };

// The transfer timer; replaceable so that tests drive time-outs themselves.
class ZuTransferTimer {
public:
    virtual ~ZuTransferTimer() = default;
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// The controller's value that memberPath ("Member", "Group.Member", "Member[2]") of a converter
// table names in a record (its wire id, or its registry key): "<record>:<offset>", ".<bit>"
// added for a bit; empty when the table has no such member. Two file entries of one place are
// one value of the controller.
QString zuValuePlace(const zuconv::Structure* table, const QString& record, const QString& memberPath);

class ZuParaPageKit : public QObject {
    Q_OBJECT
public:
    // The property of a caption label that holds its translation key (set by the page).
    static constexpr const char* kCaptionKeyProperty = "zuCaptionKey";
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
    // button of the page until it ends (the chain lock). Outside a batch, a download over
    // structures that hold values not uploaded yet first asks whether to replace them, naming
    // them; a No (logged as declined) starts nothing.
    void startDownload(int group);
    // Values kept until an upload: a structure holds values an import stored or the user
    // edited that no accepted upload has sent since (a download reply replaces them). A read the
    // user did not ask for (a channel shown) starts only when no structure of the group's chain
    // holds such values, and a reply of one that comes after an import stored them is dropped;
    // false: nothing started (the log says why).
    bool startDownloadUnasked(int group);
    bool holdsUnsent(int s) const;
    // A page's own file object stored imported values under structure s (its registry entry,
    // or its own copy); the kit's own structures are marked by the applying import pass.
    void markImported(int s);
    // The user set field f of structure s through the page (not through a bound widget; -1:
    // every field the page copy carries) by input: the widget whose user signal the page
    // handles (a click, a combo's activated) or a box, which counts only while the user's input
    // reaches it (a value code set in it is no edit). True: an edit was made. An edit of a
    // registry entry is kept for the entry, not the page: every page that shows the entry shows
    // it and every upload of the entry sends it; an own-copy family keeps it for its channel.
    // A download reply, an accepted upload, an import or another store of the entry replaces it.
    bool markEdited(const QObject* input, int s, int f = -1);
    // The user's input is reaching input now (see markEdited).
    static bool isUserInput(const QObject* input);
    // The page copy of structure s holds an edit not uploaded yet.
    bool editedUnsent(int s) const;
    // The record structure s's entry holds for the widgets: an edit not uploaded yet (made on
    // any page), else the registry's bytes; an own copy: the page copy.
    bool currentRecord(int s, QByteArray& out) const;
    // Whether that record was read, imported or typed (else it shows no value).
    bool currentRecordKnown(int s) const;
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
    // acknowledgement restarts it). Once one of them was acknowledged its time-out reads the
    // record back, which settles them (the controller may have lost any of them); otherwise, or
    // when the read is not answered either, it ends the group's live state as failed: no later
    // acknowledgement settles anything, the registry keeps the last accepted bytes.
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
    // Before a batch upload sends anything, for every structure of its group steps (function
    // steps are left to their run): one not uploadable yet, no upload bytes or a pre-upload
    // refusal with a text is a refusal; a pre-upload question goes into check's questions.
    // Before a download-all: each structure of its group steps holding values not uploaded yet
    // is a subject of the replacing question, named as the page's own question names it.
    void checkTask(bool isDownload, DownUpTaskCheck& check);
    // The run's answers: a structure that asked in the check takes its answer for the run, a
    // download-all its answer to the replacing question.
    void takeTaskAnswers(const DownUpTaskCheck& check);
    // A step's title: its group's, else its first structure's, else the page's.
    ZuText taskStepTitle(bool isDownload, int step) const;

    // While one lives, the parameter file holds only what was read: saveToJson leaves out the
    // structures that hold nothing read (see leftOutOfFile), and loadFromJson passes over those
    // never read that the file lacks.
    struct ReadValuesOnly {
        ReadValuesOnly() { ++s_readValuesOnly; }
        ~ReadValuesOnly() { --s_readValuesOnly; }
        ReadValuesOnly(const ReadValuesOnly&) = delete;
        ReadValuesOnly& operator=(const ReadValuesOnly&) = delete;
    };
    bool saveToJson(QJsonObject& json);
    // Structure s holds bytes that were read, imported or accepted by an upload (a family: every
    // channel's record).
    bool holdsRead(int s) const;
    // The structures the last saveToJson left out of the file, as they were never read.
    const std::vector<int>& leftOutOfFile() const { return m_leftOut; }
    // Structure s named as the window shows it: the entries to its page, then its title.
    ZuText placeName(int s) const;
    // Structure s's group is shown, on a page the window shows.
    bool shownInWindow(int s) const;
    bool loadFromJson(const QJsonObject& json, bool realLoad);
    void clearImportState();
    void markImportMissing();
    QString importMessage() const { return m_importMessage; }
    // Logs why the file object named what could not be taken.
    static void logRefusals(const QString& what, const QList<zuconv::Refusal>& refusals);
    // The parameter file carries structure s now (its file gate, and its export gate when
    // exporting) in the direction asked.
    bool inFile(int s, bool exporting) const;
    // A file without structure s fails the import now (its required gate).
    bool requiredInFile(int s) const;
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
    // Family structure s: lists the values of channel n's record outside their ranges, naming
    // channel n, as an apply that stores nothing does. False for a wrong size or a channel
    // outside the family.
    bool checkChannel(int s, int channel, const QByteArray& bytes);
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
    // What differs now from a saved state: the structures by file object name (a family's
    // channels each by its own), the groups by page and title key. The structures' import
    // states (which an import's start clears) are no values: put back, never named.
    QStringList stateChanges(const QByteArray& earlier) const;
    // The controller's value that a member path of the parameter file names ("Object.Member",
    // "Object.Group.Member", "Object.Member[2]", "Object.PWM3.Member" of a family's object) when
    // a structure of the page carries it (zuValuePlace); empty otherwise.
    QString valuePlace(const QString& path) const;
    void retranslateGroups();

    const ZuParaPageDesc& desc() const { return m_desc; }
    // The transfer of a group, or (no group) of the group started last.
    ParaTransState state(int group = -1) const { return transferOf(group).state; }
    int currentId(int group = -1) const;
    int chainPosition(int group = -1) const { return transferOf(group).position; }
    int retries(int group = -1) const { return transferOf(group).retries; }
    // The id whose request a group gave up on last (0: none yet).
    int givenUpId(int group) const { return m_groups[size_t(group)].givenUpId; }
    // The id of the transfer that transferEnded reports, while its handlers run (a batch may
    // have started the next transfer of the group already); a transfer that sent nothing names
    // its first structure.
    int endedId(int group) const { return m_groups[size_t(group)].endedId; }
    // The controller's non-zero result when it refused the write whose end transferEnded
    // reports, while its handlers run; 0 for any other end.
    int endedRefusal(int group) const { return m_groups[size_t(group)].endedRefusal; }
    const ZuTransferOptions& optionsOf(int group) const;
    const ZuTransferLog& logOf(int group) const;
    PROTOCOL_TYPE vehicleType() const { return m_vehicleType; }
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
    // The fields of a structure that has shown no bytes yet show no value.
    void showUnreadFields();
    // Structure s shows no value (none was read, imported or typed for what it points at).
    void showUnread(int s);
    // A family's channel record as the page copy; shown where known (read, imported or
    // typed), else no value.
    void showChannelRecord(int s, const QByteArray& bytes, bool display, bool known);
    // A range set at run time (widget units, held to the wire type), and the configured range
    // back.
    void setFieldRange(int s, int f, double min, double max);
    void restoreFieldRange(int s, int f);
    QString text(const char* key) const;
    // A key in a page's context, else in the kit's shared texts.
    static QString textIn(const char* context, const char* key);
    // The key that text() shows, to be rendered for the screen or the log.
    ZuText keyText(const char* key) const;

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
        bool inputInFlight = false; // ... by the user's input
        int batchAnswer = 0; // the running batch's answer to its upload question: 0 none, 1 yes, 2 no
        QString batchQuestion; // the question it asked in the running batch's check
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
    // An upload request sent before the transfer started and not answered yet.
    struct EarlierUpload {
        int structure = 0;
        quint64 ticket = 0; // 0: unknown (an earlier send of a resent request)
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
        // several live uploads were in flight: the live timer runs, and as an acknowledgement
        // cannot tell which of them it answers, the record read back settles them
        bool live = false;
        bool liveAnswered = false; // an acknowledgement of one of them came
        bool unasked = false; // a download the user did not ask for
        bool batch = false; // a batch step started it
        quint64 batchToken = 0; // the run of that step
        std::deque<EarlierUpload> earlier; // answered before this transfer's own (earlierAcksFirst)
        bool readBack = false; // an acceptance waits for a read that gives back the bytes sent
        bool readingBack = false; // that read is in flight
        // the acknowledgement that started the read may be a late one of an upload given up
        bool doubted = false;
    };
    struct GroupRuntime {
        Transfer transfer;
        QWidget* box = nullptr;
        ZuTwinkleLabel* dot = nullptr;
        QPushButton* download = nullptr;
        QPushButton* upload = nullptr;
        bool ok = false; // group state
        int givenUpId = 0;
        int endedId = 0;
        int endedRefusal = 0;
        int pendingRefusal = 0; // the refusal of the write that is ending
    };

    void announceEnd(int group, bool isDownload, bool ok, int id, int refusal = 0);
    void loadRanges(const QString& file);
    void connectValueSlot(int s, int f);
    void fieldEdited(int s, int f, double value, bool byUser);
    void fieldClosed(int s, int f, bool closed, bool byUser);
    // The user's input set field f of structure s (-1: every field): the one way an edit is made.
    void noteInput(int s, int f);
    void resolveTables();
    const zuconv::Structure* converterOf(int s) const;
    bool fileHolds(int s, const QJsonObject& json) const;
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
    // The pre-upload hook on the bytes of structure s; false: not sent. readBack: the hook asks
    // for a read before an acceptance counts.
    bool passPreUpload(int s, QByteArray& bytes, bool& readBack);
    // The read asked after an accepted upload that waits for one (its reply in m_reply, n bytes).
    void takeReadBack(int group, int n);
    // An upload's answer taken: result 0 accepted, above 0 refused, below 0 none to be read.
    void settleUpload(int group, int result);
    // Title of a group (structure s: the one that stopped it, -1: its first).
    ZuText groupTitle(int group, int s = -1) const;
    // The question of a verdict, its "%1" filled with the subjects.
    QString questionText(const ZuUploadVerdict& verdict) const;
    // refused: nothing was sent, m_refusal says why (the batch is told so).
    void endSequence(int group, bool ok, bool refused = false);
    void giveUp(int group);
    static void markImportedEntry(const QString& key, int size);
    // Field f of structure s (-1: every field the page copy carries) holds an edit now: a
    // registry entry keeps the record it makes.
    void noteEdited(int s, int f);
    // Field f of the page copy into a record, as an upload takes it (a field not taken from the
    // page copy, or inactive, is left).
    void copyField(int s, int f, QByteArray& out) const;
    // The edited record kept for a registry entry; false: none (or the entry was stored since).
    static bool editedEntry(const QString& key, QByteArray& out);
    static void forgetEdited(const QString& key);
    // The bytes an edit changed in a registry entry's kept record, shown by the other kits on
    // the entry.
    void shareEdit(const QString& key, const QByteArray& before, const QByteArray& after) const;
    // The kits that exist (GUI thread), and the values kept until an upload, all with the
    // registry.
    static std::vector<ZuParaPageKit*>& liveKits();
    static std::map<QString, QByteArray>& importedEntries();
    static std::map<QString, ZuUnsentValues::Edit>& editedEntries();
    // The registry's marks of own-copy structure s (made when asked for).
    ZuUnsentValues::OwnCopy& ownUnsent(int s);
    const ZuUnsentValues::OwnCopy* ownUnsentIf(int s) const;
    // A structure of the kit moves the registry entry (a family's: any of its channels).
    bool movesEntry(const QString& key) const;
    // The values kept for entries no kit moves any more go with the last page of theirs.
    static void dropEditsOfNoPage();
    // A download reply or an accepted upload: structure s holds no unsent values (editedSince:
    // but for an edit made while the upload travelled).
    void settleUnsent(int s, bool editedSince = false);
    // An unasked download's reply for structure s that holds unsent values: dropped, the
    // transfer ended quietly.
    bool dropsUnaskedReply(int group, int s);
    void keptUnsent(int s) const;
    // A download-all's step of group whose structures hold values not uploaded yet while the
    // run has no Yes to replacing them: each logged as kept, true (the step is not read).
    bool batchKeepsUnsent(int group) const;
    // The subjects of a download-all's replacing question (see checkTask).
    void checkReplacingUnsent(DownUpTaskCheck& check) const;
    // The user's download of chain: true when no structure holds values not uploaded yet, or
    // the user agreed to replace them.
    bool confirmsReplacing(const std::vector<int>& chain);
    // Structure s as the question names it: its title, a family's with the channel.
    ZuText unsentName(int s) const;
    // Structure s's title: its own, else its group's; the page's place where neither has one.
    ZuText structureTitle(int s) const;
    // The captions a user follows to the page, else the page's title.
    ZuText pagePlace() const;
    bool fileLacks(int s, const QJsonObject& json) const;
    void report(bool ok);
    void reportRefused(const char* key);
    void setRefusal(const char* key);
    void flash(int group, bool ok);
    bool inBatch() const;
    // A transfer a batch step started whose run has ended (the batch may have gone back to
    // manual mode, or moved on): its end is the batch's, already told.
    bool batchRunOver(const Transfer& t) const;
    void markBatch(Transfer& t) const;
    const char* batchTag() const;
    void logLine(bool debug, bool sent, const QString& text) const;
    bool readFromFile(int s, const QJsonObject& json, QByteArray& bytes, bool realLoad, bool& valid);
    // A saved state's parts; false when it is not one of this page's.
    bool decodeState(const QByteArray& state, std::vector<StructRuntime>& saved, std::vector<bool>& groupOk) const;
    // The name of structure s's object in the file (its registry name where it has none).
    QString fileObjectName(int s) const;
    // Channel n of family structure s by its name in the file ("ActuatorPWMInfo.PWM3"), else by
    // its registry name.
    QString channelName(int s, int channel) const;
    // The refused values of a file read, for the import message.
    static QString refusedText(const QStringList& issues);
    // Records over-range entries (a float that is no number names its field); with doApply shows
    // and stores the data unchanged (markValid: it may be uploaded).
    bool applyBytes(int s, QByteArray& data, bool doApply, bool markValid);
    // Lists field f of structure s as over-range ("place \u25B8 group:caption", named again in
    // the language of the moment); formatKey: how a value that is no number is told.
    void listOverRange(int s, int f, const char* formatKey = nullptr) const;
    // The channel an over-range entry of s names (0: no family), and the record it came from.
    int channelListed(int s) const;
    QString overRangeOrigin(int s) const;
    // False (nothing changed) when the registry refuses the bytes.
    bool store(int s, const QByteArray& bytes, bool markValid);
    bool queuesUploads(int group, size_t chainLength) const;
    // The upload requests still unanswered that an upload start of group leaves behind.
    std::deque<EarlierUpload> uploadsInFlight(int group) const;
    void settleUnanswered(int group, int result);
    // Asks for the record to settle the live uploads in flight.
    void readBackLive(int group);
    // An upload of structure s's record was given up unanswered: its acknowledgement may still
    // come, and as an acknowledgement names only the record, every kit then takes the next one
    // of that record for no confirmation by itself. A read of the record that settles an
    // upload, or one the user asked for, trusts them again; so does a registry filled anew.
    void doubtAcks(int s) const;
    // The upload request of a transfer went out and has had no answer of its own.
    static bool awaitsOwnAck(const Transfer& t);
    // The group's transfer ends or is replaced now: an upload of it still unanswered doubts
    // the acknowledgements of its record.
    void doubtUnanswered(int group) const;
    void trustAcks(int s) const;
    bool acksDoubted(int s) const;
    // The record on the controller that an acknowledgement of structure s names.
    QString ackedRecord(int s) const;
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
    PROTOCOL_TYPE m_vehicleType = PROTOCOL_NONE;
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
    int m_checkedChannel = 0; // checkChannel: the channel the entries name (0: the one shown)
    bool m_showing = false; // showFields sets a widget: its value slot stores nothing
    quint64 m_token = 0;
    bool m_batchReplacesUnsent = false; // the running download-all's Yes to replacing unsent values
    ZuText m_refusal; // why the last upload was held back before sending
    QString m_importMessage;
    QStringList m_refused; // what the last structure read from a file could not take
    QList<zuconv::Refusal> m_refusals; // and why, where the converter says so
    std::vector<bool> m_objectLoaded;
    std::vector<int> m_leftOut; // by the last saveToJson
    static int s_readValuesOnly; // GUI thread
    QStringList m_missing;
    QStringList m_unresolved;
};
