/*
 * Runs a vehicle link in its own thread. A timer takes one queued request per tick, has the
 * protocol object package it and writes it to the link; received packages go the other way, to the
 * telemetry, the signals and the registered handlers. initLooper has to come before startLooper,
 * because run uses the protocol and link settings stored there. m_mutex guards opening, closing
 * and writing the link, m_requestMutex the building of requests, and m_dispatchMutex the handler
 * list; onTimeout takes m_mutex before m_requestMutex, and new code must keep that order.
 */
#include "msglooper.h"

#include "imsghandler.h"
#include "utilhelper.h"
#include "zulogger.h"

#include "ZUKVBaseCtrl/zuctrlpluginfactory.h"
#include "ZUKVBaseCtrl/zuserialctrl.h"
#include "ZUKVBaseCtrl/zuudpctrl.h"
#include "ZUKVProtocol/zuprotocolpluginfactory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <cstring>

namespace {

const char kNoProtocol[] = "No protocol object for the vehicle type: the link stays closed";

// The guard code of the engine-stop and parachute records never reaches the transmit log.
void maskGuardCodes(uchar* package, int len)
{
    // Records start at offset 3 as id, data length n, then n bytes, and the last two bytes of the
    // package lie outside them. For L = 10 and len = 13, end is 11, so the records fill 3..10. A
    // record that would run past end stops the walk.
    if (len < 5) return;
    const int end = qMin(int(package[2]) + 1, len - 2); // end of the record bytes
    int off = 3;
    while (off + 2 <= end) {
        const int id = package[off];
        const int n = package[off + 1];
        if (off + 2 + n > end) break;
        const int at = ZUFcsProtocolBase::guardCodeAt(uchar(id), n);
        if (at >= 0) std::memset(package + off + 2 + at, 0, ZUFcsProtocolBase::GuardCodeLength);
        off += 2 + n;
    }
}

} // namespace

MsgLooper::MsgLooper()
    : QThread(nullptr)
{
    moveToThread(this);
    m_sendQueue.setDropHandler([this](quint64 ticket) { emit requestDropped(ticket); });
}

MsgLooper::~MsgLooper()
{
    stopLooper();
    // run deletes the timer and the link in the loop thread after its event loop ends, so
    // destruction has to wait for it.
    wait();
    closeRCLog();
}

void MsgLooper::initLooper(QObject* owner, PROTOCOL_TYPE protocolType, COMM_DEVICE_TYPE linkType,
    ZUCtrlCfgBase* linkCfg, int, ZUCtrlCfgBase*, int sendRate)
{
    m_owner = owner;
    m_protocol = ZUProtocolPluginFactory::instance()->createInstance(protocolType);
    // Null for a protocol of another kind: sendRequest then refuses everything and classify finds
    // no telemetry.
    m_fcsProtocol = dynamic_cast<ZUFcsProtocolBase*>(m_protocol);
    m_linkType = int(linkType);
    m_linkCfg = linkCfg;
    // The rate is in requests per second and the interval in whole milliseconds: 30 gives 33 ms,
    // 1000 or more gives 1 ms, and 0 or less falls back to 100 ms.
    if (sendRate >= 1000)
        m_sendInterval = 1;
    else if (sendRate <= 0)
        m_sendInterval = 100;
    else
        m_sendInterval = 1000 / sendRate;
}

// Null and duplicates are ignored, so a handler gets a package once. One added during a dispatch
// first sees the next package, as the running dispatch works on a copy of the list.
void MsgLooper::addMsgHandler(IMsgHandler* handler)
{
    if (!handler) return;
    std::lock_guard<std::recursive_mutex> lock(m_dispatchMutex);
    if (!m_handlers.contains(handler)) m_handlers.append(handler);
}

// The dispatch holds the same mutex throughout, so a call from another thread waits for it to end,
// and the handler is not called after this returns. The mutex is recursive so that a handler can
// remove itself or others from inside handleMessage.
void MsgLooper::removeMsgHandler(IMsgHandler* handler)
{
    if (!handler) return;
    std::lock_guard<std::recursive_mutex> lock(m_dispatchMutex);
    if (m_handlers.removeAll(handler) > 0) m_removedInDispatch = true;
}

void MsgLooper::startLooper(bool autoOpen)
{
    m_autoOpen = autoOpen;
    start(QThread::InheritPriority);
}

void MsgLooper::stopLooper()
{
    exit(0);
}

void MsgLooper::setLinkCreator(const LinkCreator& creator)
{
    m_linkCreator = creator;
}

// The record is built and queued under one lock, so onTimeout cannot use the protocol object for
// packaging in between. False means an empty builder, an unsuitable protocol, no record built or a
// refusal by the queue.
bool MsgLooper::sendRequest(const RequestBuilder& build, quint64 ticket)
{
    if (!build) return false;
    std::lock_guard<std::mutex> lock(m_requestMutex);
    if (!m_fcsProtocol) return false;
    uchar len = 0;
    const uchar* record = build(m_fcsProtocol, len);
    if (!record) return false;
    return m_sendQueue.pushMsg(record, short(len), ticket);
}

// The counter is shared by all loopers and incremented before use, so tickets start at 1 and 0 is
// not handed out.
quint64 MsgLooper::newTicket()
{
    static std::atomic<quint64> next { 0 };
    return ++next;
}

void MsgLooper::run()
{
    if (!m_protocol) {
        qWarning("%s", kNoProtocol);
        ZULogger::instance()->error(0, "%s", kNoProtocol);
        emit openPlaneComm(m_linkType == COMM_DEVICE_UDP, false, 0, QString::fromLatin1(kNoProtocol));
        // The loop still runs, so that later open requests are answered with a failure by
        // refuseWithoutProtocol.
        exec();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_link = m_linkCfg ? makeLink(m_linkType, m_linkCfg) : nullptr;
        if (!m_link) return;
        attachLink();
    }
    // Created here and not in the constructor, so that the timer belongs to the loop thread, where
    // it is also deleted.
    m_sendTimer = new QTimer;
    connect(m_sendTimer, &QTimer::timeout, this, &MsgLooper::onTimeout);
    m_sendTimer->start(m_sendInterval);
    if (m_autoOpen) {
        bool ok = false;
        QString reason;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ok = m_link->start();
            if (!ok) reason = m_link->errorString();
            m_linkWanted = ok;
        }
        // Emitted after m_mutex is released: it is not recursive, and a directly connected slot
        // that calls back into the looper would deadlock.
        emit openPlaneComm(m_linkType == COMM_DEVICE_UDP, ok, 0, reason);
    }
    exec();

    delete m_sendTimer;
    m_sendTimer = nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_linkWanted = false;
    if (m_link) {
        m_link->close();
        delete m_link;
        m_link = nullptr;
    }
    closeRCLog();
}

// A creator set through setLinkCreator takes precedence. Without a configuration, as from
// reopenLinkAs, a bare UDP or serial link is made, and the caller fills in its settings before
// starting it; other types give null.
ZUBaseCtrl* MsgLooper::makeLink(int linkType, ZUCtrlCfgBase* cfg)
{
    if (m_linkCreator) return m_linkCreator(linkType, cfg);
    if (cfg) return ZUCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE(linkType), cfg);
    if (linkType == COMM_DEVICE_UDP) return new ZUUdpCtrl;
    if (linkType == COMM_DEVICE_SERIAL) return new ZUSerialCtrl;
    return nullptr;
}

void MsgLooper::attachLink()
{
    m_link->setPackage(m_protocol);
    // The package pointer is valid only during the emission: a direct call in this thread.
    connect(m_link, &ZUBaseCtrl::receiveData, this, &MsgLooper::onReceiveData, Qt::DirectConnection);
}

bool MsgLooper::refuseWithoutProtocol(bool udp, int token)
{
    if (m_protocol) return false;
    qWarning("%s", kNoProtocol);
    ZULogger::instance()->error(0, "%s", kNoProtocol);
    emit openPlaneComm(udp, false, token, QString::fromLatin1(kNoProtocol));
    return true;
}

void MsgLooper::reopenLinkAs(int linkType)
{
    if (m_link) m_link->close(); // closing a closed link does nothing; name and port need it closed
    // Requests queued for the previous connection must not go out on the new one.
    m_sendQueue.clearMsgs();
    // A link of the same type is kept with its signal connection; attaching it again would deliver
    // each package twice.
    if (m_link && m_linkType == linkType) return;
    delete m_link;
    m_link = makeLink(linkType, nullptr);
    m_linkType = linkType;
    if (m_link) attachLink();
}

void MsgLooper::onOpenPlaneUdp(QString host, int hostPort, int localPort, int token)
{
    if (refuseWithoutProtocol(true, token)) return;
    bool ok = false;
    QString reason;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reopenLinkAs(COMM_DEVICE_UDP);
        if (m_link) {
            m_link->setName(host);
            auto* udp = qobject_cast<ZUUdpCtrl*>(m_link);
            if (udp && !udp->setHostAddress(host)) {
                // A link without its peer would drop every datagram while looking open.
                reason = QStringLiteral("invalid peer address: %1").arg(host);
            } else {
                if (udp) udp->hostPort = hostPort;
                m_link->setPort(localPort);
                ok = m_link->start();
                if (!ok) reason = m_link->errorString();
            }
        }
        m_linkWanted = ok;
    }
    emit openPlaneComm(true, ok, token, reason);
}

void MsgLooper::onOpenPlaneSerial(QString com, int baud, int dataBits, int parity, int stopBits, int token)
{
    if (refuseWithoutProtocol(false, token)) return;
    bool ok = false;
    QString reason;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reopenLinkAs(COMM_DEVICE_SERIAL);
        if (m_link) {
            m_link->setName(com);
            // For a serial link the port value carries the baud rate.
            m_link->setPort(baud);
            if (auto* serial = qobject_cast<ZUSerialCtrl*>(m_link)) {
                serial->databits = dataBits;
                serial->parity = parity;
                serial->stopbits = stopBits;
            }
            ok = m_link->start();
            if (!ok) reason = m_link->errorString();
        }
        m_linkWanted = ok;
    }
    emit openPlaneComm(false, ok, token, reason);
}

void MsgLooper::onClosePlaneComm()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared even when there is no link, so that onReopenPlaneSerial does not bring back a
    // connection that was closed on request.
    m_linkWanted = false;
    if (!m_link) return;
    m_link->close();
    closeRCLog();
}

void MsgLooper::onReopenPlaneSerial()
{
    QString name;
    bool ok = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* serial = qobject_cast<ZUSerialCtrl*>(m_link);
        // Only a serial link whose last requested open succeeded is reopened. A failure below
        // leaves m_linkWanted set, so a later call tries again with the same settings.
        if (!serial || !m_linkWanted) return;
        name = serial->name();
        if (!QFileInfo::exists(name)) {
            // Still unplugged: the port is let go, so the device comes back under its own name.
            serial->close();
            return;
        }
        serial->close();
        ok = serial->start();
    }
    const QByteArray path = name.toLocal8Bit();
    if (ok) {
        m_reopenFailing = false;
        ZULogger::instance()->info(0, "Serial port %s opened again after the link loss", path.constData());
    } else if (!m_reopenFailing) {
        m_reopenFailing = true; // once per run of failures
        ZULogger::instance()->warn(0, "Cannot open serial port %s again after the link loss", path.constData());
    }
}

void MsgLooper::onTimeout()
{
    if (m_sendTimer && m_sendTimer->interval() != m_sendInterval) m_sendTimer->setInterval(m_sendInterval);
    // Nothing is popped while the link is closed. Requests still queued go out after
    // onReopenPlaneSerial succeeds, whereas a new open request clears them.
    if (!m_link || !m_link->isOpen() || !m_protocol) return;
    int id = -1;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::lock_guard<std::mutex> request(m_requestMutex);
        ushort len = 0;
        const uchar* msg = m_sendQueue.popMsg(len);
        if (!msg) return;
        id = len > 0 ? msg[0] : -1;
        uchar n = uchar(len);
        const uchar* built = m_protocol->bundleData(nullptr, 0, msg, n);
        if (!built) {
            failed = true;
        } else {
            uchar package[ZUProtocolBase::AreaSize];
            std::memcpy(package, built, n);
            // A partial write counts as a failure too, and the package is logged either way.
            failed = m_link->write(package, n) != int(n);
            KeldroRCLog(package, n);
        }
    }
    if (!failed) {
        m_writeFailing = false;
    } else if (!m_writeFailing) {
        m_writeFailing = true; // once per run of failures
        ZULogger::instance()->warn(1, "Failed to send request 0X%02X to the link", id < 0 ? 0 : id);
    }
}

void MsgLooper::onReceiveData(const tdu1* pBuffer, bool ok)
{
    if (!pBuffer || !m_protocol) return;
    std::lock_guard<std::recursive_mutex> dispatch(m_dispatchMutex);
    // Without a registered handler the package goes no further: neither the telemetry nor the two
    // signals see it.
    if (m_handlers.isEmpty()) return;
    if (ok) m_protocol->change2RealValue(pBuffer); // a corrupted package never reaches the telemetry
    const int length = int(pBuffer[2]) + 3;
    zurecords::IdSet ids;
    bool telemetry = false;
    bool stream = false;
    if (ok) classify(pBuffer, length, ids, telemetry, stream);
    emit GNCDataRx(stream);
    // This constructor copies the bytes, so receivers in other threads can use them after the
    // package buffer is gone.
    emit readyReadCopyedData(QByteArray(reinterpret_cast<const char*>(pBuffer), length), ok);
    // A handler removed by an earlier one of this dispatch (same thread) is skipped.
    m_removedInDispatch = false;
    // Iterating over a copy lets handlers add or remove entries during the loop.
    const QList<IMsgHandler*> handlers = m_handlers;
    for (IMsgHandler* handler : handlers) {
        if (m_removedInDispatch && !m_handlers.contains(handler)) continue;
        if (const ZuRecordFilter* filter = handler->recordFilter()) {
            // A corrupted package has no classified ids, so it goes only to handlers without a
            // filter.
            if (!ok || !filter->takes(ids, telemetry)) continue;
        }
        handler->handleMessage(pBuffer, length, ok);
    }
}

// Sorts the records of a good package into telemetry and others. Two telemetry records set both
// flags; one telemetry record plus a reply sets telemetry but not stream; a package without
// records sets neither.
void MsgLooper::classify(const tdu1* package, int len, zurecords::IdSet& ids, bool& telemetry, bool& stream) const
{
    int others = 0;
    const int records = zurecords::forEach(
        package, len,
        [&](const uchar* record) {
            ids.add(record[0]);
            if (m_fcsProtocol
                && (m_fcsProtocol->isTelemetryData(record[0]) || m_fcsProtocol->isAirborneData(record[0])))
                telemetry = true;
            else
                ++others;
        },
        zurecords::AllRecords);
    // Replies lead with a telemetry record too; a package of the stream holds nothing else.
    stream = records > 0 && others == 0;
}

QString MsgLooper::rcLogPath() const
{
    return QDir::currentPath()
        + QStringLiteral("/log/RC/%1-%2.log")
              .arg(UtilHelper::logFileStem(vehicleType(), "Rc"),
                  QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
}

bool MsgLooper::createRCLogFile()
{
    const QString path = rcLogPath();
    if (path.isEmpty()) return false;
    int cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) cut = path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0) return false;
    const QString dir = path.left(cut);
    if (!QDir(dir).exists() && !QDir().mkpath(dir)) return false;
    // On a failed open the QFile object stays allocated and closed; KeldroRCLog deletes it and
    // tries again with the next package.
    delete m_rcLogFile;
    m_rcLogFile = new QFile(path);
    return m_rcLogFile->open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool MsgLooper::KeldroRCLog(unsigned char* pData, uchar dataLen)
{
    if (!pData) return false;
    // Masking works on a copy, so the caller's package keeps its guard code.
    uchar masked[ZUProtocolBase::AreaSize];
    std::memcpy(masked, pData, dataLen);
    maskGuardCodes(masked, dataLen);
    std::memcpy(m_rcRecord, masked, qMin(int(dataLen), int(RecordSize)));
    if (!m_rcLogFile || !m_rcLogFile->isOpen()) {
        if (!createRCLogFile()) {
            delete m_rcLogFile;
            m_rcLogFile = nullptr;
            return false;
        }
    }
    // Stamped after the copy, so that package bytes cannot overwrite the time.
    addRCExtraData();
    m_rcLogFile->write(reinterpret_cast<const char*>(m_rcRecord), RecordSize);
    m_rcLogFile->flush();
    return true;
}

void MsgLooper::addRCExtraData()
{
    qToLittleEndian<qint64>(QDateTime::currentMSecsSinceEpoch(), m_rcRecord + RecordStampOffset);
}

// Can be called repeatedly; the next package sent after it starts a new log file.
void MsgLooper::closeRCLog()
{
    if (!m_rcLogFile) return;
    m_rcLogFile->close();
    delete m_rcLogFile;
    m_rcLogFile = nullptr;
}

// Ends the event loop as stopLooper does; run then closes the link and the log.
void MsgLooper::onMsgYokeFinished()
{
    exit(0);
}
