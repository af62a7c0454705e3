#pragma once
// Background sync of the structures that no page shows: after the automatic download-all it
// downloads (or uploads) the structure table of the vehicle type one request at a time, keeps
// the controller's telemetry cycle, and writes and reads its part of the parameter file.
//
// Threads: startSyncParam, buildSyncTable, saveParaToFile and loadParaFromFile belong to the GUI
// thread; handleMessage runs in the loop thread; the pass itself (requests, replies, the check
// timer) runs in this object's own thread, which alone writes the pass state.
#include "imsghandler.h"
#include "telemetryqueue.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class MsgLooper;
class ZUFcsProtocolBase;
class ZUProtocolBase;

class ZuBkgSyncParamThread : public QThread, public IMsgHandler {
    Q_OBJECT

public:
    enum State { StateIdle = 0, StateRunning = 1, StateFinished = 2 };
    enum { QueueSlotSize = 260, QueueSlots = 10, CheckIntervalMs = 300, ReplyTimeoutMs = 1200, MaxTimeouts = 3 };

    // One table entry: the 12-bit structure id and the registry key.
    struct Entry {
        int id;
        QString key;
    };

    ZuBkgSyncParamThread();
    ~ZuBkgSyncParamThread() override;

    // Once, before the first start: the main loop and its protocol object (both not owned).
    // Registers with the loop and builds the table of the protocol's vehicle type.
    void setupSync(ZUProtocolBase* protocol, MsgLooper* looper);
    // Starts a pass from the first entry (a running pass starts over), starting the thread when
    // it is not running. The table is built again first, so the firmware version known by then
    // decides the version-dependent entries.
    void startSyncParam(bool isDownload);
    // The entries that the last download pass gave up on and whose structures the registry still
    // holds invalid (nothing received or imported since), and a download pass over them (none:
    // nothing started).
    QList<Entry> lostToRead() const;
    void startLostPass();
    // Leaves the thread's event loop and waits for it (also dropping a start not yet taken up).
    void stopSync();

    // The table for a vehicle type, in request order, with the firmware-type code that decides
    // the version-dependent FW entries.
    static QList<Entry> syncTableFor(PROTOCOL_TYPE vehicleType, quint8 firmwareType);
    // Builds the table of the set-up vehicle type and the stored firmware version.
    void buildSyncTable();
    int syncTableSize() const;
    QList<int> syncIds() const;
    // Key of a table id; empty when the table has no such id.
    QString keyOf(int id) const;

    // "FcsTeleCycle" and the table's structures in ascending id order; those never received
    // (see missingStructures) are left out.
    bool saveParaToFile(QJsonObject& jsonNode);
    // Names of the table's structures that the registry holds but that were never received
    // (still marked invalid), in table order.
    QStringList missingStructures() const;
    // Applies the telemetry cycle and the table's structures of the file; with bRealLoad false
    // (the checking pass of an import) it changes nothing.
    bool loadParaFromFile(QJsonObject& jsonNode, bool bRealLoad);
    void saveTeleCycle(QJsonObject& jsonNode) const;
    void loadTeleCycle(const QJsonObject& jsonNode);

    int teleCycle() const { return m_teleCycle.load(); }
    void setTeleCycle(int cycle) { m_teleCycle.store(cycle); }
    PROTOCOL_TYPE vehicleType() const { return m_vehicleType; }
    int state() const { return m_state.load(); }
    int step() const { return m_step.load(); }
    // Entries of the current or last pass given up although the registry holds them (the
    // structures the registry cannot hold are not failures of the pass: nothing is asked).
    int passFailures() const { return m_failures.load(); }
    // Entries of the table that the registry holds.
    int heldEntries() const;
    bool isDownloading() const { return m_direction.load(); }

    // Tests: the check interval and the time without a reply after which a request counts as
    // timed out. Takes effect at the next pass.
    void setTimings(int checkIntervalMs, int replyTimeoutMs);

    void handleMessage(const tdu1* msg, int len, bool ok) override;

signals:
    void sigReceiveData(); // loop thread -> sync thread: a package was queued
    void sigStartSyncParam(bool isDownload); // GUI thread -> sync thread: a pass starts
    // Emitted in the sync thread (queued to GUI receivers). step: the number of entries done
    // after an accepted entry, when entries remain; given up: the index of an entry that got
    // no acceptable reply, could not be sent, or is one the registry cannot hold (given up
    // without a request); count: the table length at the end of a pass.
    void sigSyncParamSucc(int step);
    void sigSyncParamFinished(int count);
    void sigSyncParamTimeout(int step);

public slots:
    void onReceiveData();
    void onStartSyncParam(bool isDownload);

protected:
    void run() override;
    void timerEvent(QTimerEvent* event) override;

private:
    using Table = QList<Entry>;

    std::shared_ptr<const Table> currentTable() const;
    // Sync thread: the request of the current step.
    void requestCurrent();
    void storeDownloadReply(int id, const uchar* data, int len);
    void countUploadAck(int id, bool accepted);
    // Sync thread: the current entry is done (given up or not); the next one or the end.
    void advance(bool succeeded);
    // failed: the entry counts as a failure of the pass.
    // skipped: the entry was passed over without a request; its skip is logged by the caller.
    void giveUpCurrent(bool failed = true, bool skipped = false);
    void finishPass();
    void stopCheckTimer();
    // Starts the thread when it is not running and queues a pass over table.
    void startPass(std::shared_ptr<const Table> table, bool isDownload);

    ZUProtocolBase* m_protocol = nullptr;
    ZUFcsProtocolBase* m_fcs = nullptr; // the same object, for the reply parsers
    MsgLooper* m_looper = nullptr;
    PROTOCOL_TYPE m_vehicleType = PROTOCOL_NONE;
    TelemetryQueue m_queue;
    std::atomic<int> m_teleCycle { 0 };

    // Pass state: written only in the sync thread, read anywhere.
    std::atomic<bool> m_direction { false };
    std::atomic<int> m_state { StateIdle };
    std::atomic<int> m_step { 0 };
    std::atomic<int> m_failures { 0 };
    std::shared_ptr<const Table> m_passTable; // sync thread only
    int m_timerId = 0; // sync thread only
    int m_timeoutCount = 0; // sync thread only
    qint64 m_lastRequestTime = 0; // sync thread only

    std::atomic<int> m_checkIntervalMs { CheckIntervalMs };
    std::atomic<int> m_replyTimeoutMs { ReplyTimeoutMs };

    mutable QMutex m_tableMutex;
    std::shared_ptr<const Table> m_table; // request order; guarded by m_tableMutex
    std::shared_ptr<const Table> m_nextPass; // the entries of the pass started last; guarded too
    Table m_lost; // given up by the last download pass after asking; guarded too

    // Start hand-over between the GUI thread and run(): a start asked for and not yet taken up
    // keeps run() in its event loop; m_inRun tells whether run() is still meant to go on.
    QMutex m_startMutex;
    int m_startPending = 0;
    bool m_inRun = false;

    Q_DISABLE_COPY(ZuBkgSyncParamThread)
};
