/*
 * Runs the link to the flight controller: sets up the message loop, builds the vehicle type's
 * pages and wires them to the batch, the link watch and the parameter file. Frames enter through
 * handleMessage and pass a queue and a signal to onReadGNCMsg, which picks out the save replies.
 * Flags steer start and end: m_looperStarted, m_loopEnded for a loop that ended unasked,
 * m_terminateRequested once close() has begun, m_exitReady when nothing is left to wait for. Setup
 * and teardown each keep a fixed order, since the parts hold raw pointers to one another.
 */
#include "zukvsession.h"

#include "kvversion.h"
#include "utilhelper.h"
#include "zudownupalltask.h"
#include "zukvcommcfgdialog.h"
#include "zulinkwatch.h"
#include "zuparafileexchange.h"
#include "zupendingpageform.h"

#include "msglooper.h"
#include "telemetrydata.h"
#include "telemetrywidget.h"
#include "zubkgsyncparamthread.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuprivatewidget.h"

#include "ZUKVProtocol/zuprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QThread>
#include <QTimer>

// Both names go in through a single arg call, which substitutes in one pass, so a percent sign in
// the stem is not taken for a place marker.
QString ZuKvSession::operationLogName(PROTOCOL_TYPE vehicleType, const QString& stamp)
{
    return QDir::currentPath()
        + QStringLiteral("/log/Opr/%1-%2.log").arg(UtilHelper::logFileStem(vehicleType, "Opr"), stamp);
}

// Each step uses what earlier ones made: the looper needs the settings and vehicle type, the pages
// need the looper and m_batch, the link watch needs m_pageHub, and the dialog is connected to the
// link watch.
ZuKvSession::ZuKvSession(QWidget* dialogParent, QObject* parent)
    : QObject(parent)
{
    loadSettings(dialogParent);
    initMsgLooper();
    buildPages(dialogParent);
    initBatchAndFile(dialogParent);
    initLinkDialog();
}

ZuKvSession::~ZuKvSession()
{
    // The notice set in initBatchAndFile holds a plain pointer to m_paraFile, and the instance it
    // is set on is not owned here, so it is cleared before that object goes.
    ZuKeldroInstance::instance()->setOverRangeNotice({});
    if (m_linkWatch) m_linkWatch->stop();
    // The batch and the parameter file are children of this object and outlive m_sync, which is
    // reset below, so they let go of it first.
    if (m_batch) m_batch->setSyncThread(nullptr);
    if (m_paraFile) m_paraFile->setSyncThread(nullptr);
    if (m_looper) {
        // Destroying the loop thread while it runs would abort.
        m_looper->removeMsgHandler(this);
        m_looper->stopLooper();
        m_looper->wait();
    }
    // Only now can no loop thread be inside the sync thread's handler; its destructor still needs
    // the looper, which goes last.
    m_sync.reset();
    delete m_linkDialog;
    // The stacked widget becomes the Qt parent of the pages it is given and would delete them too,
    // so the session has to be destroyed before that widget. m_made points to the same pages and
    // must not be used after this loop.
    for (ZUPrivateWidget*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    delete m_looper;
    delete m_protocol;
}

void ZuKvSession::loadSettings(QWidget* dialogParent)
{
    // On success the type from the file gives way to the one ZuKeldroInstance reports. On failure
    // setup still goes on after the box, with whatever m_settings then holds.
    if (m_settings.loadFromFile(QDir::currentPath() + QStringLiteral("/sysconfig.xml"), ZUKVSettings::XmlFormat)) {
        m_settings.protocolType = protocolTypeCode(ZuKeldroInstance::instance()->getProtocolType());
    } else {
        ZuCustomMessageBox::error(dialogParent, zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError"), {}),
            zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgReadSystemConfigFailed"), {}), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
    }
    // A code that maps to no protocol type becomes PROTOCOL_NONE, not the member's initial
    // PROTOCOL_FCS_MR.
    m_vehicleType = protocolTypeOf(m_settings.protocolType).value_or(PROTOCOL_NONE);
}

void ZuKvSession::initMsgLooper()
{
    // Made and configured here but not started: the thread first runs in onStartMsgLoopService, so
    // handlers can be added before any message arrives.
    m_looper = new MsgLooper;
    m_looper->initLooper(this, m_vehicleType, COMM_DEVICE_TYPE(m_settings.ctrlType), m_settings.ctrlCfg,
        m_settings.yokeCtrlType, m_settings.yokeCtrlCfg, 0);
    m_protocol = m_looper->protocol();
    m_fcsProtocol = m_looper->fcsProtocol();
    // QThread emits finished from the ending thread, so this connection is queued and the slot
    // runs on the session's own thread.
    connect(m_looper, &QThread::finished, this, &ZuKvSession::onMsgLooperFinished);
    m_sync = std::make_unique<ZuBkgSyncParamThread>();
    m_sync->setupSync(m_protocol, m_looper);
    m_batch = new ZuDownUpAllTask(this);
    m_batch->setSyncThread(m_sync.get());
    connect(m_sync.get(), &ZuBkgSyncParamThread::sigSyncParamSucc, m_batch, &ZuDownUpAllTask::onSyncParamSucc);
    connect(m_sync.get(), &ZuBkgSyncParamThread::sigSyncParamFinished, m_batch, &ZuDownUpAllTask::onSyncParamFinished);
    connect(m_sync.get(), &ZuBkgSyncParamThread::sigSyncParamTimeout, m_batch, &ZuDownUpAllTask::onSyncParamTimeout);
    // Has to come before the start line below, so that the line lands in this run's file.
    initOperationLog();
    ZULogger::instance()->fatal(1, "%s Keldrovane[V%s] service start!", "Taluno", kKeldrovaneVersion);
    m_queue.setQueueSize(256, 10);
}

void ZuKvSession::initOperationLog()
{
    // A fileNumMax of 0 or less gives 10, 25 stays 25, and 5000 is cut to 1000.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // Each run starts new log files: the oldest go, so that the log directories stay bounded.
    const int keep = m_settings.fileNumMax > 0 ? qMin(m_settings.fileNumMax, int(MaxLogFiles)) : int(DefaultLogFiles);
    // One fewer than the limit is kept, which leaves room for the file this run adds: with a limit
    // of 10, 9 old files stay.
    ZULogger::pruneLogFiles(QDir::currentPath() + QStringLiteral("/log/Opr"), keep - 1);
    ZULogger::pruneLogFiles(QDir::currentPath() + QStringLiteral("/log/RC"), keep - 1);
    ZULogger::instance()->setLogFile(operationLogName(m_vehicleType, stamp));
    ZULogger::instance()->setLevel(m_settings.oprLevel);
}

// --- pages ----------------------------------------------------------------------------------------

void ZuKvSession::buildPages(QWidget* parent)
{
    m_looper->addMsgHandler(this);
    connect(this, &ZuKvSession::readyReadGNCMsg, this, &ZuKvSession::onReadGNCMsg);
    m_pageHub = new ZuPageHub(this);
    // m_paraFile and m_linkWatch do not exist yet. The lambdas capture this and read the members
    // when called, so no page may raise these signals before initBatchAndFile has run.
    connect(m_pageHub, &ZuPageHub::importAsked, this, [this](bool flag) { m_paraFile->importWithDialog(flag); });
    connect(m_pageHub, &ZuPageHub::exportAsked, this, [this] { m_paraFile->exportWithDialog(); });
    connect(m_pageHub, &ZuPageHub::versionTypeSynced, this, [this] { m_linkWatch->onUpdateGNCVerType(); });
    connect(m_pageHub, &ZuPageHub::telemetryPeriodSet, this, [this](int period) { m_telemetryCycle = period; });

    // The order of the rows matters: a page made before the telemetry row gets a null telemetry
    // pointer in its host and does not hear the feed.
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(m_vehicleType)) {
        const ZuPageHost host { parent, m_looper, m_vehicleType, m_telemetry, m_pageHub };
        const int page = row.page();
        ZUPrivateWidget* made = row.make(host);
        if (row.isTelemetry()) {
            m_telemetry = row.telemetryOf(made);
            // Without a telemetry page both arrays stay null at this id. No placeholder is made,
            // unlike for the other rows.
            if (!m_telemetry) continue;
            m_pages[page] = m_made[page] = m_telemetry;
            m_telemetry->setProtocol(m_fcsProtocol);
            m_looper->addMsgHandler(m_telemetry);
            m_telemetry->hide();
            registerTelemetryMetaTypes();
            continue;
        }
        // m_made stays null where the factory gave nothing, while m_pages gets a placeholder to
        // show. The calls that address real pages go through m_made, so a placeholder is never
        // handed to them.
        m_made[page] = made;
        m_pages[page] = made ? made : new ZuPendingPageForm(parent, m_looper, row.captionKey());
        row.joinBatch(made, *m_batch);
        if (m_telemetry) row.hear(made, m_telemetry->feed());
    }
    m_batch->setVersionPlace(ZuPageRegistry::row(ZuPageIds::PageInfo).batchPlace());
}

void ZuKvSession::handOverVersionType()
{
    for (const ZuPageRow& row : ZuPageRegistry::versionOrder(m_vehicleType))
        row.tellVersionType(m_made[row.page()]);
}

void ZuKvSession::tellPagesLinkLost()
{
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(m_vehicleType))
        row.tellLinkLost(m_made[row.page()]);
}

void ZuKvSession::addPagesToFile()
{
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(m_vehicleType))
        row.joinFile(m_made[row.page()], *m_paraFile);
}

// Has to run while the link is open and the loop still works, because the release is a request
// whose confirmation is awaited. close() therefore calls it before it closes the driver and stops
// the loop.
void ZuKvSession::releaseEscBeforeClose()
{
    for (const ZuPageRow& row : ZuPageRegistry::pagesOf(m_vehicleType))
        row.tellClosing(m_made[row.page()], m_escReleaseWaitMs);
}

// --- batch, link watch, parameter file ------------------------------------------------------------

void ZuKvSession::initBatchAndFile(QWidget* dialogParent)
{
    m_linkWatch = new ZuLinkWatch(m_batch, m_vehicleType, this);
    m_linkWatch->setLooperStarted([this] { return m_looperStarted; });
    m_linkWatch->setVersionTypeHandler([this] { handOverVersionType(); });
    m_linkWatch->setLinkLostHandler([this] { tellPagesLinkLost(); });
    connect(m_looper, &MsgLooper::GNCDataRx, m_linkWatch, &ZuLinkWatch::onGNCDataRx);
    connect(m_linkWatch, &ZuLinkWatch::sigGetVersionType, m_pageHub, &ZuPageHub::versionTypeAsked);
    connect(m_linkWatch, &ZuLinkWatch::linkStateChanged, this, [this](bool up) {
        emit linkStateChanged(up);
        // The sense is turned round: up == false becomes setLinkLost(true).
        m_batch->setLinkLost(!up);
    });
    connect(m_linkWatch, &ZuLinkWatch::reopenLink, m_looper, &MsgLooper::onReopenPlaneSerial);

    // The exchange gets the address of the batch's own flags, so both work on one set.
    m_paraFile = new ZuParaFileExchange(&m_batch->flags(), m_vehicleType, this);
    m_paraFile->setDialogParent(dialogParent);
    m_paraFile->setSyncThread(m_sync.get());
    // Values a page download or a download-all met outside their ranges: listed once at its end.
    ZuParaFileExchange* file = m_paraFile;
    ZuKeldroInstance::instance()->setOverRangeNotice(
        [file](const QList<ZuOverRangeEntry>& entries, const QStringList& read) {
            file->showOverRangeTip(entries, read);
        });
    // Clearing at the start of a download keeps values from an earlier one out of the next list.
    // An upload leaves the list alone.
    connect(m_batch, &ZuDownUpAllTask::taskStarted, m_paraFile, [file](bool isDownload) {
        if (isDownload) file->forgetOverRange();
    });
    addPagesToFile();
    // Started last, when its handlers, its connections and the parameter file are in place.
    m_linkWatch->start();
}

// --- link ---------------------------------------------------------------------------------------

void ZuKvSession::initLinkDialog()
{
    // Made without a parent, so the destructor has to delete it.
    m_linkDialog = new ZuKvCommCfgDialog(nullptr);
    m_linkDialog->setLooper(m_looper);
    m_linkDialog->setLinkConfig(m_settings.ctrlType == 0, m_settings.ctrlCfg);
    connect(m_linkDialog, &ZuKvCommCfgDialog::openGNCUdpDriver, m_looper, &MsgLooper::onOpenPlaneUdp);
    connect(m_linkDialog, &ZuKvCommCfgDialog::openGNCSerialDriver, m_looper, &MsgLooper::onOpenPlaneSerial);
    connect(m_linkDialog, &ZuKvCommCfgDialog::startReceiveData, this, &ZuKvSession::onStartReceiveData);
    connect(m_linkDialog, &ZuKvCommCfgDialog::closeGNCDriver, m_looper, &MsgLooper::onClosePlaneComm);
    connect(m_looper, &MsgLooper::openPlaneComm, m_linkDialog, &ZuKvCommCfgDialog::onOpenPlaneComm);
    connect(m_linkDialog, &ZuKvCommCfgDialog::retryStarted, m_linkWatch, &ZuLinkWatch::checkTypeOnNextReport);
    // A loop that has ended carries out no request: the dialog learns why instead.
    connect(
        m_linkDialog, &ZuKvCommCfgDialog::openGNCUdpDriver, this,
        [this](QString, int, int, int token) { refuseLinkOpen(token); }, Qt::QueuedConnection);
    // Queued, so the refusal reaches the dialog only after its emit has returned. While the loop
    // has not ended, refuseLinkOpen does nothing and the looper's slot serves the request.
    connect(
        m_linkDialog, &ZuKvCommCfgDialog::openGNCSerialDriver, this,
        [this](QString, int, int, int, int, int token) { refuseLinkOpen(token); }, Qt::QueuedConnection);
    connect(this, &ZuKvSession::readyCloseGNCDriver, m_looper, &MsgLooper::onClosePlaneComm);
    connect(this, &ZuKvSession::readyOpenDriver, m_linkDialog, &ZuKvCommCfgDialog::clickOpenDriverBtn);
    // Once the maker has returned (the window shows itself before the event loop runs): a box
    // about the link comes over the shown window, never while the window is being made.
    QTimer::singleShot(0, this, [this] { emit readyOpenDriver(true); });
}

void ZuKvSession::onStartReceiveData()
{
    QTimer::singleShot(LoopStartDelayMs, this, &ZuKvSession::onStartMsgLoopService);
}

void ZuKvSession::onStartMsgLoopService()
{
    // The delay leaves time for a second start request or a close. Of two requests 100 ms apart,
    // the second timer finds m_looperStarted set and returns. After close() has begun no thread
    // may start, since close() may already have reported that it is done.
    if (m_looperStarted || m_terminateRequested) return;
    m_looper->startLooper(true);
    m_looperStarted = true;
}

QString ZuKvSession::noLinkReason() const
{
    return QStringLiteral("%1\n%2\n%3")
        .arg(zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgNoLinkConfigured"), {}),
            QDir::currentPath() + QStringLiteral("/sysconfig.xml"),
            zuWindowText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgAddLinkConfiguration"), {}));
}

void ZuKvSession::refuseLinkOpen(int token)
{
    // Token 0 stands for no open request. A request made before the loop ended passes here without
    // effect and is answered later from onMsgLooperFinished, through the dialog's pending token.
    if (!m_loopEnded || token == 0 || !m_linkDialog) return;
    m_linkDialog->refuseOpen(token, noLinkReason());
}

// --- messages and the save on the controller ----------------------------------------------------

void ZuKvSession::handleMessage(const tdu1* packet, int length, bool ok)
{
    if (!ok) return;
    // The frame is queued before the signal goes out, so the slot has something to pop. The signal
    // carries no data and moves the work to the session's thread when the caller is another one.
    m_queue.pushFrame(packet, int(quint16(length)));
    emit readyReadGNCMsg();
}

void ZuKvSession::onReadGNCMsg()
{
    // Takes one frame per signal, matching the one signal per pushed frame. An empty queue or a
    // zero length ends the call quietly.
    ushort length = 0;
    const uchar* packet = m_queue.popFrame(length);
    if (!packet || length == 0) return;
    // A frame can hold several records, so each is tested by its first byte. Other records are
    // passed over here.
    zurecords::forEach(packet, length, [this](const uchar* record) {
        if (record[0] == ZUFcsProtocolBase::SaveParamReplyId) handleSaveReply(record);
    });
}

void ZuKvSession::saveOnController()
{
    ZULogger::instance()->info(1, "Save all parameters on your GNC");
    m_looper->sendRequest([](ZUFcsProtocolBase* protocol, uchar& len) { return protocol->saveParam(len); });
    if (!m_saveTimer) {
        m_saveTimer = new QTimer(this);
        m_saveTimer->setSingleShot(true);
        connect(m_saveTimer, &QTimer::timeout, this, &ZuKvSession::onSaveTimeOut);
    }
    // Starting a running timer begins the wait anew: with requests at 0 and 400 ms, the timeout
    // comes at 1400 ms, and a single timeout then stands for both.
    m_saveTimer->start(SaveTimeoutMs);
}

void ZuKvSession::handleSaveReply(const tdu1* record)
{
    if (!record) return;
    // Stopped first, so that an answered request is not reported as unanswered too. No request has
    // to be pending: a reply after the timeout is still reported, following the earlier false.
    if (m_saveTimer) m_saveTimer->stop();
    // Only 0 counts as accepted. With no protocol object the result is -1 and the save is reported
    // as failed.
    const int result = m_fcsProtocol ? m_fcsProtocol->respondSaveParam(record) : -1;
    ZULogger::instance()->info(
        0, "%s to save all control parameter on your GNC", result == 0 ? "Successful" : "Failed");
    emit saveAnswered(result == 0);
    m_batch->showNotice(result == 0 ? QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgSaveOnControllerDone")
                                    : QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgSaveOnControllerFailed"));
}

void ZuKvSession::onSaveTimeOut()
{
    if (m_saveTimer) m_saveTimer->stop();
    ZULogger::instance()->warn(
        0, "No reply to save all control parameter on your GNC within %d ms", int(SaveTimeoutMs));
    emit saveAnswered(false);
    m_batch->showNotice(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgSaveOnControllerNoReply"));
}

// --- close ----------------------------------------------------------------------------------------

bool ZuKvSession::close()
{
    if (m_exitReady) return true;
    // Has to be tested before m_looperStarted, which stays true after the loop has ended by
    // itself. Otherwise close() would return false and wait for a finished signal that has already
    // come.
    if (m_loopEnded) {
        // No loop thread is left to end: closed at once.
        if (m_linkWatch) m_linkWatch->stop();
        m_exitReady = true;
        ZULogger::instance()->fatal(1, "%s Keldrovane[V%s] exit now!", "Taluno", kKeldrovaneVersion);
        // Ends the program's event loop; without one running (a test) there is nothing to end.
        if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
        return true;
    }
    // Set before the loop is told to stop, so that onMsgLooperFinished takes the end as asked for
    // and a start still waiting on its timer does nothing.
    m_terminateRequested = true;
    // A link that waits for its port is not opened while the loop ends.
    if (m_linkDialog) m_linkDialog->stopRetry();
    releaseEscBeforeClose();
    if (m_linkWatch) m_linkWatch->stop();
    emit readyCloseGNCDriver();
    if (m_looper) m_looper->stopLooper();
    // The rest is left to onMsgLooperFinished. Another call before then repeats the steps above
    // and returns false again.
    if (m_looperStarted) return false;
    // No loop thread ran: closed now, and none starts later.
    m_exitReady = true;
    ZULogger::instance()->fatal(1, "%s Keldrovane[V%s] exit now!", "Taluno", kKeldrovaneVersion);
    return true;
}

void ZuKvSession::onMsgLooperFinished()
{
    if (!m_terminateRequested) {
        // The loop ended by itself: sysconfig.xml gives no link it can make. The program stays;
        // the open waiting for the loop, and every later one, is told why it cannot be done.
        m_loopEnded = true;
        ZULogger::instance()->error(0, "The message loop ended: sysconfig.xml holds no usable link configuration");
        if (m_linkDialog) refuseLinkOpen(m_linkDialog->pendingToken());
        return;
    }
    // Set before closeDone goes out, so that a slot which calls close() or isExitReady() gets
    // true.
    m_exitReady = true;
    ZULogger::instance()->fatal(1, "%s Keldrovane[V%s] exit now!", "Taluno", kKeldrovaneVersion);
    emit closeDone();
    // As in close(): without a running event loop (a test) there is nothing to end.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
}
