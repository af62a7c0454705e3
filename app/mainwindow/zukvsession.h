#pragma once
// A session with the flight controller, under the window and without a widget base: the link
// settings of sysconfig.xml, the operation log, the message loop and its link, the pages of the
// vehicle type from the page table, download-all and upload-all with the background sync, the
// link watch, the parameter file, the firmware version hand-over, the save on the controller and
// the close sequence. The window frames it: it lists and stacks the pages, shows the batch on
// its bottom bar and asks the session to close.
#include "imsghandler.h"
#include "telemetryqueue.h"
#include "zupageregistry.h"

#include "ZUKVSettings/zukvsettings.h"

#include <QObject>
#include <QVector>

#include <memory>

class MsgLooper;
class QTimer;
class QWidget;
class TelemetryWidget;
class ZUFcsProtocolBase;
class ZUPrivateWidget;
class ZUProtocolBase;
class ZuBkgSyncParamThread;
class ZuDownUpAllTask;
class ZuKvCommCfgDialog;
class ZuLinkWatch;
class ZuParaFileExchange;

class ZuKvSession : public QObject, public IMsgHandler {
    Q_OBJECT

public:
    enum { SaveTimeoutMs = 1000, LoopStartDelayMs = 500 };
    // Log files kept per log directory: sysconfig.xml's fileNumMax, within 1 to MaxLogFiles.
    enum { DefaultLogFiles = 10, MaxLogFiles = 1000 };

    // Reads sysconfig.xml of the working directory (a box on dialogParent when it cannot), starts
    // the operation log and makes the loop, the pages (on dialogParent), the batch, the link
    // watch and the parameter file. The link opens from the event loop, once the maker has
    // returned.
    explicit ZuKvSession(QWidget* dialogParent = nullptr, QObject* parent = nullptr);
    ~ZuKvSession() override;

    static QString operationLogName(PROTOCOL_TYPE vehicleType, const QString& stamp);

    PROTOCOL_TYPE vehicleType() const { return m_vehicleType; }
    MsgLooper* looper() const { return m_looper; }
    ZuDownUpAllTask* batchTask() const { return m_batch; }
    ZuLinkWatch* linkWatch() const { return m_linkWatch; }
    ZuParaFileExchange* paraFile() const { return m_paraFile; }
    ZuBkgSyncParamThread* syncThread() const { return m_sync.get(); }
    ZuKvCommCfgDialog* linkDialog() const { return m_linkDialog; }

    // The page of an id (a placeholder where its container has none for the vehicle type), null
    // where the vehicle type has none.
    ZUPrivateWidget* page(int page) const { return page >= 0 && page < PageCount ? m_pages[page] : nullptr; }
    TelemetryWidget* telemetryPage() const { return m_telemetry; }
    // The pages listed, top to bottom.
    QVector<int> listedPages() const { return ZuPageRegistry::listedPages(m_vehicleType); }

    bool isLooperStarted() const { return m_looperStarted; }
    // The loop thread ended by itself (no usable link configuration): opens are refused with a reason.
    bool isLoopEnded() const { return m_loopEnded; }
    QString noLinkReason() const;
    // The close is done: the loop has ended (or never ran).
    bool isExitReady() const { return m_exitReady; }
    // The basic page's telemetry period, kept for later use.
    int telemetryCycle() const { return m_telemetryCycle; }
    // The longest wait, when the session closes, for the controller to confirm that the ESC
    // outputs were released (2000 ms).
    void setEscReleaseWaitMs(int ms) { m_escReleaseWaitMs = ms; }

    // Asks the controller to keep its parameters; saveAnswered tells the outcome.
    void saveOnController();
    // The close the user confirmed: retries stop, live ESC outputs are released (their release
    // awaited), the link closes and the loop is asked to end. False when the loop has to end
    // first (closeDone follows); true when the session is closed already.
    bool close();

    void handleMessage(const tdu1* packet, int length, bool ok) override;

signals:
    // The save on the controller: accepted, refused, or no reply within SaveTimeoutMs.
    void saveAnswered(bool ok);
    // The link went (false) or came back (true).
    void linkStateChanged(bool up);
    // The close asked for is done: the loop has ended.
    void closeDone();
    void readyCloseGNCDriver();
    void readyOpenDriver(bool open);
    void readyReadGNCMsg();

private slots:
    void onStartReceiveData();
    void onStartMsgLoopService();
    void onMsgLooperFinished();
    void onReadGNCMsg();
    void onSaveTimeOut();

private:
    using Page = ZuPageIds::Page;
    enum { PageCount = ZuPageIds::PageCount };

    void loadSettings(QWidget* dialogParent);
    void initMsgLooper();
    void initOperationLog();
    void buildPages(QWidget* parent);
    void initBatchAndFile(QWidget* dialogParent);
    void initLinkDialog();
    // Tells the pages of the version type, in the table's order (a page that does not exist is
    // skipped).
    void handOverVersionType();
    // The link is gone: the version page forgets its sync, live ESC calibration and live tuning
    // are released.
    void tellPagesLinkLost();
    // The parameter file's parts and copy hooks on the pages that exist.
    void addPagesToFile();
    // Closing mid-calibration: the ESC outputs are released, and their release awaited.
    void releaseEscBeforeClose();
    void handleSaveReply(const tdu1* record);
    // Answers the dialog's open request token with the reason, once the loop has ended by itself.
    void refuseLinkOpen(int token);

    ZUKVSettings m_settings;
    PROTOCOL_TYPE m_vehicleType = PROTOCOL_FCS_MR;
    MsgLooper* m_looper = nullptr;
    ZUProtocolBase* m_protocol = nullptr;
    ZUFcsProtocolBase* m_fcsProtocol = nullptr;
    ZUPrivateWidget* m_pages[PageCount] = {};
    ZUPrivateWidget* m_made[PageCount] = {}; // made by the table's factory (not a placeholder)
    TelemetryWidget* m_telemetry = nullptr;
    ZuPageHub* m_pageHub = nullptr; // between the pages and the session
    ZuKvCommCfgDialog* m_linkDialog = nullptr;
    // Released before the looper: it leaves the looper's handler list when it goes.
    std::unique_ptr<ZuBkgSyncParamThread> m_sync;
    ZuDownUpAllTask* m_batch = nullptr;
    ZuLinkWatch* m_linkWatch = nullptr;
    ZuParaFileExchange* m_paraFile = nullptr;
    TelemetryQueue m_queue;
    QTimer* m_saveTimer = nullptr;
    int m_telemetryCycle = 0;
    int m_escReleaseWaitMs = 2000;
    bool m_looperStarted = false;
    bool m_terminateRequested = false;
    bool m_loopEnded = false;
    bool m_exitReady = false;
};
