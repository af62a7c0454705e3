#include "zudetectdevicefirmtype.h"

#include "msglooper.h"

#include "ZUKVProtocol/zuprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"
#include "ZUKVProtocol/zuversion.h"
#include "ZUKVSettings/zuctrlcfg.h"

#include "zukeldroinstance.h"
#include "zupeerhost.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTimer>

#include <cstring>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

PROTOCOL_TYPE vehicleTypeOfFirmwareCode(quint8 code)
{
    const zuversion::FirmwareType* t = zuversion::firmwareType(code);
    return t ? t->vehicleType : PROTOCOL_NONE;
}

ZuDetectDeviceFIRMType::ZuDetectDeviceFIRMType(QObject* parent)
    : QObject(parent)
    , m_queue(SlotSize, SlotCount)
{
    m_settings.loadFromFile(QDir::currentPath() + QStringLiteral("/sysconfig.xml"), ZUKVSettings::XmlFormat);

    m_loop = new MsgLooper;
    m_loop->initLooper(this, PROTOCOL_TYPE(m_settings.protocolType), COMM_DEVICE_TYPE(m_settings.ctrlType),
        m_settings.ctrlCfg, m_settings.yokeCtrlType, m_settings.yokeCtrlCfg, 0);
    m_protocol = m_loop->protocol();

    connect(this, &ZuDetectDeviceFIRMType::openGNCUdpDriver, m_loop,
        [loop = m_loop](QString host, int hostPort, int localPort) {
            loop->onOpenPlaneUdp(host, hostPort, localPort, ReopenToken);
        });
    // The reopen empties the send ring: the first request goes out once it is open, so that a
    // controller that only answers is asked exactly once.
    connect(m_loop, &MsgLooper::openPlaneComm, this, [this](bool, bool ok, int token, const QString& reason) {
        // A peer name that was not found stays the reason, whatever link opens meanwhile.
        m_linkOpened = ok && m_peerError.isEmpty();
        m_linkError = !m_peerError.isEmpty() ? m_peerError : ok ? QString() : reason;
        if (token != ReopenToken || !m_reopenPending) return;
        m_reopenPending = false;
        if (ok) onDownloadGNCFIRMInfo();
    });
    connect(m_loop, &QThread::finished, this, &ZuDetectDeviceFIRMType::onMsgLooperFinished);
    connect(this, &ZuDetectDeviceFIRMType::closeGNCDriver, m_loop, &MsgLooper::onClosePlaneComm);

    m_loop->addMsgHandler(this);
    connect(this, &ZuDetectDeviceFIRMType::readyReadGNCMsg, this, &ZuDetectDeviceFIRMType::onReadGNCMsg);
    connect(this, &ZuDetectDeviceFIRMType::sigDevFirmwareType, this, &ZuDetectDeviceFIRMType::onFirmwareType);

    if (m_settings.ctrlType == COMM_DEVICE_UDP && m_settings.ctrlCfg
        && m_settings.ctrlCfg->kind() == ZUCtrlCfgBase::KindUdp) {
        const auto* udp = static_cast<const ZUUdpCtrlCfg*>(m_settings.ctrlCfg);
        m_reopenPending = true;
        openUdp(udp->host, udp->hostPort, udp->localPort);
    }
    QTimer::singleShot(StartDelayMs, this, &ZuDetectDeviceFIRMType::onStartMsgLoopService);
}

ZuDetectDeviceFIRMType::~ZuDetectDeviceFIRMType()
{
    // The loop's destructor ends a thread that still runs and waits for it.
    delete m_loop;
    delete m_protocol;
}

void ZuDetectDeviceFIRMType::openUdp(QString host, int hostPort, int localPort)
{
    // A host name is looked up as the link dialog does; the request waits for the open.
    if (zupeerhost::parse(host) != zupeerhost::Name) {
        emit openGNCUdpDriver(host, hostPort, localPort);
        return;
    }
    zupeerhost::lookUp(host, this, [this, host, hostPort, localPort](const QString& address) {
        if (!address.isEmpty()) {
            // A loop not yet started builds its link from the settings: it takes the address too.
            if (!m_loopStarted) static_cast<ZUUdpCtrlCfg*>(m_settings.ctrlCfg)->host = address;
            emit openGNCUdpDriver(address, hostPort, localPort);
            return;
        }
        m_peerError = QStringLiteral("%1 %2").arg(
            QCoreApplication::translate("ZuKvCommCfgDialog", "MsgPeerHostNotFound"), host);
        m_linkOpened = false;
        m_linkError = m_peerError;
    });
}

void ZuDetectDeviceFIRMType::onStartMsgLoopService()
{
    m_loopStarted = true;
    m_loop->startLooper(true);
    delete m_retryTimer;
    m_retryTimer = nullptr;
    if (!m_reopenPending) onDownloadGNCFIRMInfo();
    m_lastPacketMs = nowMs();
    m_retryTimer = new QTimer(this);
    // A coarse timer may fire early and count the start as a packet within the window.
    m_retryTimer->setTimerType(Qt::PreciseTimer);
    connect(m_retryTimer, &QTimer::timeout, this, &ZuDetectDeviceFIRMType::onRetryDownloadGNCVersion);
    m_retryTimer->start(TickMs);
}

void ZuDetectDeviceFIRMType::onDownloadGNCFIRMInfo()
{
    m_loop->sendRequest([](ZUFcsProtocolBase* protocol, uchar& len) { return protocol->getFcsVersion(len); });
}

void ZuDetectDeviceFIRMType::onRetryDownloadGNCVersion()
{
    if (nowMs() - m_lastPacketMs <= 499) onDownloadGNCFIRMInfo();
    if (++m_ticks > FailTicks) {
        emit sigDetectResult(1);
        m_ticks = 0;
    }
}

void ZuDetectDeviceFIRMType::handleMessage(const tdu1* packet, int length, bool ok)
{
    if (!ok) return;
    m_queue.pushFrame(packet, int(quint16(length)));
    emit readyReadGNCMsg();
    m_lastPacketMs = nowMs();
}

void ZuDetectDeviceFIRMType::onReadGNCMsg()
{
    ushort length = 0;
    const uchar* packet = m_queue.popFrame(length);
    if (!packet || length == 0) return;
    zurecords::forEach(
        packet, length,
        [this](const uchar* record) {
            if (record[0] == ZUFcsProtocolBase::VersionReplyId) handleVersionReply(record);
        },
        zurecords::AllRecords);
}

void ZuDetectDeviceFIRMType::handleVersionReply(const uchar* record)
{
    auto* protocol = dynamic_cast<ZUFcsProtocolBase*>(m_protocol);
    if (!protocol) return;
    std::memset(&m_version, 0, sizeof(m_version));
    if (protocol->respondReadFcsVersion(record, &m_version) != 0) return;
    const PROTOCOL_TYPE type = vehicleTypeOfFirmwareCode(m_version.firmwareType);
    if (type != m_lastType) {
        m_lastType = type;
        qInfo(
            "The GNC reports firmware type %d (vehicle type %s)", int(m_version.firmwareType), protocolTypeName(type));
    }
    emit sigDevFirmwareType(type);
}

void ZuDetectDeviceFIRMType::onFirmwareType(PROTOCOL_TYPE type)
{
    // An unknown firmware type is no detection: the ticks go on and report failure in time.
    if (!isFlightController(type)) return;
    emit sigDetectResult(0);
    ZuKeldroInstance::instance()->setProtocolType(type);
}

void ZuDetectDeviceFIRMType::onTerminate()
{
    emit closeGNCDriver();
    m_loop->stopLooper();
    if (m_retryTimer) m_retryTimer->stop();
}

void ZuDetectDeviceFIRMType::onMsgLooperFinished()
{
    m_loopFinished = true;
}
