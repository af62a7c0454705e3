/*
 * Walks the vehicle type's list of parameter structures and downloads them into the registry or
 * uploads them from it, one request at a time. A start hands over a table, makes sure the thread
 * runs and signals onStartSyncParam. requestCurrent sends, a matching reply or acknowledgement
 * advances the step, and the check timer repeats a silent request or gives it up. Packages come in
 * through handleMessage, which queues them for onReceiveData on this thread. m_startMutex guards
 * the starting and ending of the thread, m_tableMutex the shared tables; state, step and failure
 * count are atomic.
 */
#include "zubkgsyncparamthread.h"

#include "downuptask.h"
#include "msglooper.h"
#include "paracatalogue.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuversion.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"

#include <QDateTime>
#include <QJsonValue>
#include <QMutexLocker>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// Structure names of the tables, in request order.
const char* const kMRTable[] = { "MRThrustCurvePara", "MRY3RPara", "MRLocationHVelCtrlPara", "MRVelUCtrlConfig",
    "AttCtrlFilterPara", "InnerLoopConfig", "MRDAngRateFilterConfig", "SBusTaskConfig", "BatProtectConfig",
    "AirLineCtrlConfig", "MRDynRecoveryCtrlPara", "MRTakeOffCtrlParaEx", "OBSTACLEDETECTPARA", "OBSTACLEDETECTCONFIG",
    "MRAVOIDANCECTRLPARA", "MRFollowCtrlPara", "MRTarAttRateLimitPara", "MRVelUCtrlPara3", "MRRateCtrlPara2",
    "MRRateCtrlPara3", "PWMDefaultOutput", "SBusDefaultOutput", "DataLinkProtectParaEx", "SeekerPara",
    "DataLinkProtectPara2", "CameraYawCtrlPara", "CapPara2", "StructMonitorPara", "LeverArmCompPara",
    "SaeCameraCaliParam", "VoltProtectParamChan1", "VoltProtectParamChan2", "VoltProtectParamChan3",
    "VoltProtectParamChan4" };

// Entries of the FW table that controllers of model 5 do not take.
const char* const kFWModel5Excluded[] = { "CameraSetupPosPara", "CapPara2" };

// Lists the entries for all models; syncTableFor leaves out those of kFWModel5Excluded for model
// 5.
const char* const kFWTable[] = { "FWFlightPhasePara", "FWLANDINGINTERVENEPARA", "FWYAWRATECTRLPARA2",
    "FWDutchRollCtrlPara", "FWYawRateCtrlPara", "FWVelDCtrlPara", "FWDynRecoveryCtrlPara", "FwVelPitchCtrl",
    "FWDynRecoveryCtrlParaEx", "FWAltLandingCtrlPara", "FWEngineStopProtectPara2", "THRRATELIMIT", "AttCtrlFilterPara",
    "MRDAngRateFilterConfig", "SBusTaskConfig", "BatProtectConfig", "FWHEIGHTCTRLCONFIG", "FWHEIGHTCTRLPARA2",
    "FWVELUCTRLPARA", "FASTTRACKCTRLPARA", "TAKEOFFDLPROTECTPARAM", "FW_ENABLEAUTOCALASPEEDPARAM", "FWSTALLSPEEDPARAM",
    "FWCRUISESPEEDPARAM", "FWTAKEOFFSPEEDPARAM", "FWLANDINGSPEEDPARAM", "FWGLIDESPEEDPARAM", "FWFLAPSPEEDPARAM",
    "FWGNDVELCTRLPARAM", "PWMDefaultOutput", "SBusDefaultOutput", "CameraSetupPosPara", "CapPara2", "SeekerPara",
    "CameraYawCtrlPara", "ServoMonitorPara", "StructMonitorPara", "FWAttRateCtrlPara2", "LeverArmCompPara",
    "SaeCameraCaliParam", "FwPosVectorCtrlParam", "VoltProtectParamChan1", "VoltProtectParamChan2",
    "VoltProtectParamChan3", "VoltProtectParamChan4" };

const char* const kQPTable[] = { "MRThrustCurvePara", "MRHeightVVelCtrlPara", "MRLocationHVelCtrlPara",
    "MRVelUCtrlConfig", "FWYAWRATECTRLPARA2", "FWDutchRollCtrlPara", "FWYawRateCtrlPara", "FWVelDCtrlPara",
    "FWDynRecoveryCtrlPara", "FWFlightPhasePara", "QPConvertCtrlPara", "QPCtrlAllocPara2", "VTOLType",
    "TRCtrlAllocPara", "TRTiltActionPara", "TRCtrlAllocOptPara", "FWFallingCtrlPara", "FWDynRecoveryCtrlParaEx",
    "FWTrackCtrlPara", "FWAltLandingCtrlPara", "FWEngineStopProtectPara2", "THRRATELIMIT", "AttCtrlFilterPara",
    "MRDAngRateFilterConfig", "SBusTaskConfig", "BatProtectConfig", "QPDynRecoveryCtrlPara", "FWHEIGHTCTRLCONFIG",
    "FWHEIGHTCTRLPARA2", "FWVELUCTRLPARA", "FASTTRACKCTRLPARA", "QPAirspeedCtrlPara2", "MRTarAttRateLimitPara",
    "MRAirlineCtrlPara", "MRVelUCtrlPara3", "MRRateCtrlPara2", "MRRateCtrlPara3", "PWMDefaultOutput",
    "SBusDefaultOutput", "QPAltLandingProtectPara", "SeekerPara", "CameraYawCtrlPara", "CapPara2", "ServoMonitorPara",
    "StructMonitorPara", "FWTerrainFollowPara", "FWDynRecoveryProtectPara", "MotorTestTime", "FWAttRateCtrlPara2",
    "EngineStatusEvalPara", "LeverArmCompPara", "SaeCameraCaliParam", "QpGimbalSetupParam", "VoltProtectParamChan1",
    "VoltProtectParamChan2", "VoltProtectParamChan3", "VoltProtectParamChan4" };

// The table of vehicle types other than MR, FW and QP.
const char* const kOtherTable[]
    = { "VoltProtectParamChan1", "VoltProtectParamChan2", "VoltProtectParamChan3", "VoltProtectParamChan4" };

const char kTeleCycleObject[] = "FcsTeleCycle";

ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Tells whether the key is registered, whatever its valid flag. The live pointer is compared with
// null and not read, so no lock is needed here.
bool registryHolds(const QString& key)
{
    int size = 0;
    return registry().getParaData(key, size) != nullptr;
}

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

ZuBkgSyncParamThread::ZuBkgSyncParamThread()
    : QThread(nullptr)
    , m_table(std::make_shared<const Table>())
{
    // The object lives in its own thread, so that its queued slots and timer events run in the
    // event loop of run() and not in the creator's thread.
    moveToThread(this);
    // Made once here: a start signalled before the event loop runs waits in the thread's queue.
    connect(
        this, &ZuBkgSyncParamThread::sigReceiveData, this, &ZuBkgSyncParamThread::onReceiveData, Qt::QueuedConnection);
    connect(this, &ZuBkgSyncParamThread::sigStartSyncParam, this, &ZuBkgSyncParamThread::onStartSyncParam,
        Qt::QueuedConnection);
}

ZuBkgSyncParamThread::~ZuBkgSyncParamThread()
{
    // Unregistered before the thread stops, so that the looper does not keep a handler that is
    // going away.
    if (m_looper) m_looper->removeMsgHandler(this);
    stopSync();
}

// A null protocol leaves the vehicle type as it was. With a protocol that is no ZUFcsProtocolBase,
// m_fcs is null and onReceiveData drops what it pops. The handler is added last, once the queue
// has its size and the table is built.
void ZuBkgSyncParamThread::setupSync(ZUProtocolBase* protocol, MsgLooper* looper)
{
    m_protocol = protocol;
    m_looper = looper;
    m_fcs = dynamic_cast<ZUFcsProtocolBase*>(protocol);
    if (m_protocol) m_vehicleType = m_protocol->getProtocolType();
    m_queue.setQueueSize(QueueSlotSize, QueueSlots);
    buildSyncTable();
    if (m_looper) m_looper->addMsgHandler(this);
}

void ZuBkgSyncParamThread::startSyncParam(bool isDownload)
{
    // Built again for each start, because the firmware type it depends on may have changed since
    // setupSync.
    buildSyncTable();
    startPass(currentTable(), isDownload);
}

// Works on a copy of m_lost, so the registry is not asked while m_tableMutex is held. An entry
// that has become valid since it was lost, by an import for example, drops out.
QList<ZuBkgSyncParamThread::Entry> ZuBkgSyncParamThread::lostToRead() const
{
    Table lost;
    {
        QMutexLocker lock(&m_tableMutex);
        lost = m_lost;
    }
    Table table;
    for (const Entry& e : lost) {
        if (registryHolds(e.key) && !registry().isParaValid(e.key)) table.append(e);
    }
    return table;
}

// Runs as a download. With nothing left to read no pass starts, so sigSyncParamFinished is not
// emitted either. Entries that fail again are put back on the list by giveUpCurrent.
void ZuBkgSyncParamThread::startLostPass()
{
    auto table = std::make_shared<const Table>(lostToRead());
    if (!table->isEmpty()) startPass(std::move(table), true);
}

void ZuBkgSyncParamThread::startPass(std::shared_ptr<const Table> table, bool isDownload)
{
    {
        QMutexLocker lock(&m_tableMutex);
        m_nextPass = std::move(table);
    }
    {
        QMutexLocker lock(&m_startMutex);
        // Counted under the mutex that run() takes before it ends: either run() sees the count and
        // goes on, or it has already cleared m_inRun and is started anew here. Without the count a
        // start could fall between the two and be left in the queue.
        ++m_startPending;
        if (!m_inRun) {
            // Waiting with m_startMutex held cannot block for good: after clearing m_inRun, run()
            // does not take that mutex again.
            wait(); // a run that has just decided to end
            m_inRun = true;
            start(QThread::InheritPriority);
        }
    }
    emit sigStartSyncParam(isDownload);
}

// Must be called from another thread, since a thread cannot wait for its own end.
void ZuBkgSyncParamThread::stopSync()
{
    {
        QMutexLocker lock(&m_startMutex);
        // Zeroed before quit(): with a start still counted, run() would enter its event loop again
        // and wait() would not return.
        m_startPending = 0;
    }
    quit();
    wait();
}

void ZuBkgSyncParamThread::run()
{
    for (;;) {
        exec();
        QMutexLocker lock(&m_startMutex);
        if (m_startPending > 0) continue; // its start signal is still queued
        m_inRun = false;
        break;
    }
    // The timer belongs to this thread's dispatcher, which ends with the thread; an interrupted
    // pass stops taking packages.
    stopCheckTimer();
    int running = StateRunning;
    // Changes the state only if it is still StateRunning, so a finished pass stays StateFinished.
    // Once it is idle, handleMessage queues nothing more.
    m_state.compare_exchange_strong(running, StateIdle);
}

// Turns a list of names into wire ids and registry keys, in the order of the list. For example, FW
// with a model 5 firmware gets kFWTable without CameraSetupPosPara and CapPara2, while other
// vehicle types are not filtered.
QList<ZuBkgSyncParamThread::Entry> ZuBkgSyncParamThread::syncTableFor(PROTOCOL_TYPE vehicleType, quint8 firmwareType)
{
    const char* const* names = kOtherTable;
    int count = int(std::size(kOtherTable));
    switch (vehicleType) {
    case PROTOCOL_FCS_MR:
        names = kMRTable;
        count = int(std::size(kMRTable));
        break;
    case PROTOCOL_FCS_FW:
        names = kFWTable;
        count = int(std::size(kFWTable));
        break;
    case PROTOCOL_FCS_QP:
        names = kQPTable;
        count = int(std::size(kQPTable));
        break;
    default:
        break;
    }
    const bool model5 = zuversion::isModel5(firmwareType);
    QList<Entry> table;
    for (int i = 0; i < count; ++i) {
        if (vehicleType == PROTOCOL_FCS_FW && model5
            && std::any_of(std::begin(kFWModel5Excluded), std::end(kFWModel5Excluded),
                [name = names[i]](const char* excluded) { return std::strcmp(excluded, name) == 0; }))
            continue;
        const zucat::Para* para = zucat::find(names[i]);
        // A name the catalogue does not know is left out, so steps count the entries of this table
        // and not those of the name list.
        if (!para) continue;
        // The structure's own id also for one that the vehicle type does not register (FW
        // LeverArmCompPara 0xF15, QP MRAirlineCtrlPara 0x1D1): the entry keeps its place in the
        // pass, and requestCurrent gives it up at once without a request.
        const int id = vehicleType == PROTOCOL_FCS_QP ? para->qpWireId : para->wireId;
        table.append({ id, QString::fromStdString(zucat::key(*para)) });
    }
    return table;
}

// The table is built outside the lock and then swapped in whole. A running pass holds its own
// pointer to the table it began with, so its steps keep their meaning.
void ZuBkgSyncParamThread::buildSyncTable()
{
    auto table = std::make_shared<const Table>(
        syncTableFor(m_vehicleType, ZuKeldroInstance::instance()->getGNCVer()->firmwareType));
    QMutexLocker lock(&m_tableMutex);
    m_table = std::move(table);
}

// Hands out shared ownership: a caller can walk the table without the lock even if buildSyncTable
// replaces it meanwhile.
std::shared_ptr<const ZuBkgSyncParamThread::Table> ZuBkgSyncParamThread::currentTable() const
{
    QMutexLocker lock(&m_tableMutex);
    return m_table;
}

int ZuBkgSyncParamThread::syncTableSize() const
{
    return currentTable()->size();
}

QList<int> ZuBkgSyncParamThread::syncIds() const
{
    QList<int> ids;
    for (const Entry& e : *currentTable())
        ids.append(e.id);
    return ids;
}

// Searches the current vehicle type's table; an id that is not in it gives a null string.
QString ZuBkgSyncParamThread::keyOf(int id) const
{
    for (const Entry& e : *currentTable()) {
        if (e.id == id) return e.key;
    }
    return QString();
}

// Both are held to at least 1 ms, as a timer of 0 would fire without pause. A new check interval
// counts from the next start of the timer, a new reply time from the next tick.
void ZuBkgSyncParamThread::setTimings(int checkIntervalMs, int replyTimeoutMs)
{
    m_checkIntervalMs.store(qMax(1, checkIntervalMs));
    m_replyTimeoutMs.store(qMax(1, replyTimeoutMs));
}

void ZuBkgSyncParamThread::saveTeleCycle(QJsonObject& jsonNode) const
{
    QJsonObject cycle;
    cycle.insert(QStringLiteral("VerNo"), QStringLiteral("1"));
    cycle.insert(QStringLiteral("teleCycle"), teleCycle());
    jsonNode.insert(QLatin1String(kTeleCycleObject), cycle);
}

// A missing object, a missing value or one that is no number sets the cycle to 0.
void ZuBkgSyncParamThread::loadTeleCycle(const QJsonObject& jsonNode)
{
    const QJsonValue value
        = jsonNode.value(QLatin1String(kTeleCycleObject)).toObject().value(QStringLiteral("teleCycle"));
    int cycle = 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // Checked before the cast, because converting a double outside the range of int is
        // undefined: 20.7 gives 20, while 1e12 leaves 0.
        if (std::isfinite(d) && d >= double(std::numeric_limits<int>::min())
            && d <= double(std::numeric_limits<int>::max()))
            cycle = int(d);
    }
    setTeleCycle(cycle);
}

bool ZuBkgSyncParamThread::saveParaToFile(QJsonObject& jsonNode)
{
    saveTeleCycle(jsonNode);
    // Sorted by id, so the structures are written in id order and an id occurring twice is written
    // once, under its last key.
    QMap<int, QString> byId;
    for (const Entry& e : *currentTable())
        byId.insert(e.id, e.key);
    // A structure never received nor imported has no values of its own: left out of the file.
    for (const QString& key : byId)
        if (registry().isParaValid(key)) registry().paraToJson(key, jsonNode);
    return true;
}

// The entries a pass can really ask for; requestCurrent gives the others up without a request.
int ZuBkgSyncParamThread::heldEntries() const
{
    int held = 0;
    for (const Entry& e : *currentTable()) {
        if (registryHolds(e.key)) ++held;
    }
    return held;
}

// Names the structures that are registered but have no valid values. Those the vehicle type does
// not register are not counted as missing.
QStringList ZuBkgSyncParamThread::missingStructures() const
{
    QStringList names;
    for (const Entry& e : *currentTable()) {
        if (!registryHolds(e.key) || registry().isParaValid(e.key)) continue;
        const zucat::Para* para = zucat::find(e.key.toStdString());
        names.append(para ? QString::fromLatin1(para->name) : e.key);
    }
    return names;
}

bool ZuBkgSyncParamThread::loadParaFromFile(QJsonObject& jsonNode, bool bRealLoad)
{
    if (!bRealLoad) return true; // the checking pass applies nothing
    // Guarded by the test because loadTeleCycle would set the cycle to 0 for a file without the
    // object.
    if (jsonNode.contains(QLatin1String(kTeleCycleObject))) loadTeleCycle(jsonNode);
    QMap<int, QString> byId;
    for (const Entry& e : *currentTable())
        byId.insert(e.id, e.key);
    for (const QString& key : byId)
        registry().paraFromJson(key, jsonNode);
    return true;
}

// Does no more than queue the package. Each successful push emits one signal, and onReceiveData
// pops one frame for each, so the two must stay in step.
void ZuBkgSyncParamThread::handleMessage(const tdu1* msg, int len, bool ok)
{
    // Outside a pass nothing is posted: the thread may not be running.
    if (m_state.load() != StateRunning) return;
    if (m_queue.pushPackage(msg, len, ok)) emit sigReceiveData();
}

// Sets a pass up on the sync thread. A start that arrives during a pass replaces it: timer, queue,
// counters and step all begin again.
void ZuBkgSyncParamThread::onStartSyncParam(bool isDownload)
{
    {
        QMutexLocker lock(&m_startMutex);
        // The test covers a stopSync that zeroed the count while this signal was still queued;
        // without it the count would go below zero.
        if (m_startPending > 0) --m_startPending;
    }
    stopCheckTimer();
    {
        QMutexLocker lock(&m_tableMutex);
        // Taken when the signal is delivered, so of two starts in quick succession both use the
        // later table. From here on m_passTable is the table that steps refer to.
        m_passTable = m_nextPass ? m_nextPass : m_table;
        // An upload keeps the list, so entries lost in the last download can still be read
        // afterwards.
        if (isDownload) m_lost.clear();
    }
    m_timeoutCount = 0;
    m_lastRequestTime = 0;
    m_queue.clear();
    m_direction.store(isDownload);
    m_step.store(0);
    m_failures.store(0);
    // Set after the queue is cleared and the counters are reset: from here on handleMessage
    // accepts packages, and these belong to the new pass.
    m_state.store(StateRunning);
    if (m_passTable->isEmpty()) {
        finishPass();
        return;
    }
    requestCurrent();
}

// Sends the request for the current step, for the first time or as a repeat. An entry that needs
// no request is settled at once through giveUpCurrent or storeDownloadReply, which come back here
// by way of advance; such calls nest at most as deep as the table is long.
void ZuBkgSyncParamThread::requestCurrent()
{
    if (m_state.load() != StateRunning || !m_passTable) return;
    const int step = m_step.load();
    if (step < 0 || step >= m_passTable->size()) return;
    const Entry& entry = m_passTable->at(step);
    const uint id = uint(entry.id);
    const PROTOCOL_TYPE type = m_vehicleType;
    const bool download = m_direction.load();
    // Sent along with the first entry, and again when that one is repeated. The pass does not wait
    // for the answer; onReceiveData takes it whenever it comes.
    if (download && step == 0 && m_looper)
        m_looper->sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->getTelPeriod(len); });
    int size = 0;
    if (!registry().getParaData(entry.key, size)) {
        // The registry of this vehicle type cannot hold the structure, so no reply could ever be
        // stored: given up now without a request. Asking anyway would add three time-outs (up to
        // 4.5 s) to a pass that otherwise takes about one send tick per request.
        ZULogger::instance()->info(0, "Skip %s 0X%04X parameter: not held for this vehicle type",
            download ? "downloading" : "uploading", entry.id);
        // Not counted as a failure and not put on the lost list, yet sigSyncParamTimeout is
        // emitted for the step.
        giveUpCurrent(false, true);
        return;
    }
    if (download) {
        // A structure a page received in this download-all is not asked for again.
        const QByteArray received = DownUpRunLedger::instance().received(entry.id);
        // Only bytes of exactly the registered size are taken; an empty or differing record leads
        // to a normal request.
        if (received.size() == size) {
            storeDownloadReply(entry.id, reinterpret_cast<const uchar*>(received.constData()), received.size());
            return;
        }
    }
    if (m_looper) {
        if (download) {
            m_looper->sendRequest(
                [id, type](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(id, type, len); });
        } else {
            // Only a structure that holds the controller's or the file's values goes out: a
            // block never filled would overwrite the controller's values with zeros.
            std::vector<uchar> block(size_t(qMax(size, 1)));
            bool valid = false;
            // The length travels as a uchar, hence the limit of 255. copyParaData gives bytes and
            // flag of the same moment, so a block cleared meanwhile is not sent as valid.
            if (size <= 0 || size > 255 || !registry().copyParaData(entry.key, block.data(), size, &valid) || !valid) {
                ZULogger::instance()->warn(1, "Skip uploading 0X%04X parameter: no valid data", entry.id);
                giveUpCurrent(true, true);
                return;
            }
            // block is captured by reference, so sendRequest has to run the callable before it
            // returns.
            m_looper->sendRequest([id, type, &block, size](ZUFcsProtocolBase* p, uchar& len) {
                return p->uploadCtrlPara(id, type, block.data(), uchar(size), len);
            });
        }
    }
    // Each repeat sets the clock anew, so every attempt gets the full reply time. The timer itself
    // is started once and keeps ticking through the steps until stopCheckTimer.
    m_lastRequestTime = nowMs();
    if (m_timerId == 0) m_timerId = startTimer(m_checkIntervalMs.load(), Qt::CoarseTimer);
}

void ZuBkgSyncParamThread::onReceiveData()
{
    ushort len = 0;
    const uchar* package = m_queue.popFrame(len);
    // Signals may still be queued when a pass ends; their frames are popped and dropped here.
    if (!package || len == 0 || m_state.load() != StateRunning) return;
    ZUFcsProtocolBase* fcs = m_fcs;
    if (!fcs) return;
    zurecords::forEach(package, len, [&](const uchar* record) {
        switch (record[0]) {
        case ZUFcsProtocolBase::CtrlParaId:
            // Parameter data counts only in a download and acknowledgements only in an upload, so
            // a late answer from a pass in the other direction does not move the step.
            if (m_direction.load()) {
                uint id = 0;
                PROTOCOL_TYPE type = PROTOCOL_NONE;
                uchar data[ZUFcsProtocolBase::CtrlParaReplyBuffer];
                const int n = fcs->respondDownloadCtrlPara(id, type, record, data);
                if (n > 0) storeDownloadReply(int(id), data, n);
            }
            break;
        case ZUFcsProtocolBase::CtrlParaAckId:
            if (!m_direction.load()) {
                uint id = 0;
                PROTOCOL_TYPE type = PROTOCOL_NONE;
                // Starts as a refusal, so a result that was not filled in does not pass for an
                // acceptance.
                uchar result = 0xFF;
                if (fcs->respondUploadCtrlPara(id, type, record, &result) == 1) countUploadAck(int(id), result == 0);
            }
            break;
        case ZUFcsProtocolBase::TelPeriodReplyId: {
            int period = 0;
            bool parsed = false;
            // The range keeps the division from meeting zero and the result at 1 or more: a period
            // of 200 gives 5, and 300 gives 3.
            if (fcs->respondGetTelPeriod(record, period, parsed) == 0 && parsed && period >= 1 && period <= 1000)
                setTeleCycle(1000 / period);
            break;
        }
        default:
            break;
        }
        // A record may have ended the pass, so the state is looked at again before the next one.
        return m_state.load() == StateRunning;
    });
}

// Takes both a reply from the controller and the bytes that requestCurrent found in the ledger.
// The step advances only after the registry has accepted the data.
void ZuBkgSyncParamThread::storeDownloadReply(int id, const uchar* data, int len)
{
    const int step = m_step.load();
    // Only the reply to the request in flight; a late one of an earlier entry is not it.
    if (step < 0 || step >= m_passTable->size() || m_passTable->at(step).id != id) return;
    if (!registry().setParaData(m_passTable->at(step).key, data, len))
        return; // refused (size): the check timer asks again
    ZULogger::instance()->info(0, "Success to download 0X%04X parameter!", id);
    advance(true);
}

void ZuBkgSyncParamThread::countUploadAck(int id, bool accepted)
{
    const int step = m_step.load();
    // An acknowledgement for an entry already passed, such as a second one after a repeat, has
    // another id than the current step and is ignored.
    if (step < 0 || step >= m_passTable->size() || m_passTable->at(step).id != id) return;
    if (!accepted) return; // refused by the controller: asked again, then given up by the check timer
    advance(true);
}

// Moves to the next entry or ends the pass. A given-up entry comes here with succeeded false: the
// step moves on all the same, but sigSyncParamSucc is not emitted.
void ZuBkgSyncParamThread::advance(bool succeeded)
{
    if (succeeded) m_timeoutCount = 0;
    const int next = m_step.load() + 1;
    m_step.store(next);
    if (next < m_passTable->size()) {
        // Carries the index of the next step: after entry 0 it is 1. The last entry emits no such
        // signal, only sigSyncParamFinished.
        if (succeeded) emit sigSyncParamSucc(next);
        requestCurrent();
        return;
    }
    finishPass();
}

// Leaves the current entry and goes on with the next. failed adds to the failure count; skipped
// says that no request was sent, which keeps the entry off the lost list and out of the log line
// below.
void ZuBkgSyncParamThread::giveUpCurrent(bool failed, bool skipped)
{
    if (failed) ++m_failures;
    const int step = m_step.load();
    if (step >= 0 && step < m_passTable->size()) {
        // Just downloads that ran out of attempts are kept for startLostPass; a skipped entry
        // would fare no better if asked again.
        if (failed && !skipped && m_direction.load()) {
            QMutexLocker lock(&m_tableMutex);
            m_lost.append(m_passTable->at(step));
        }
        if (!skipped)
            ZULogger::instance()->info(
                0, "Fail to download 0X%04X parameter[%d]!", m_passTable->at(step).id, m_timeoutCount);
        // Carries the index of the entry given up, unlike sigSyncParamSucc, which carries the next
        // one.
        emit sigSyncParamTimeout(step);
    }
    // Reset after the log line has used it, so that the next entry starts with all its attempts.
    m_timeoutCount = 0;
    advance(false);
}

void ZuBkgSyncParamThread::finishPass()
{
    // Set before the signal, so a receiver already sees the pass as finished and no further
    // packages are queued. The signal carries the table's size, with given-up entries included.
    m_state.store(StateFinished);
    stopCheckTimer();
    emit sigSyncParamFinished(m_passTable->size());
}

// Has to run on this thread, since a timer can be killed only from the thread that started it. An
// id of 0 means no timer, so repeated calls do no harm.
void ZuBkgSyncParamThread::stopCheckTimer()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

void ZuBkgSyncParamThread::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QThread::timerEvent(event);
        return;
    }
    // A last request time of 0 means nothing was sent in this pass yet. The wait ends at a tick,
    // not exactly on time: with a reply time of 1500 ms and ticks each 200 ms, it is noticed at
    // about 1600 ms.
    if (m_state.load() != StateRunning || m_lastRequestTime == 0
        || nowMs() - m_lastRequestTime < m_replyTimeoutMs.load())
        return;
    ++m_timeoutCount;
    // With MaxTimeouts at 3 a request is sent, repeated after the first and second time-out, and
    // given up at the third. An upload the controller refused takes the same path, as a refusal
    // leaves the step and the clock alone.
    if (m_timeoutCount < MaxTimeouts) {
        requestCurrent();
        return;
    }
    giveUpCurrent();
}
