/*
 * Runs a yoke link in a thread of its own and turns what it receives into records for the caller.
 * setup() comes before start(), because run() makes the link from the stored type and
 * configuration. Each received package renews an atomic time stamp, and buildYokeMessage() judges
 * by its age which record to build. The open slots can swap the link later without ending the
 * thread.
 */
#include "msgyokeheartbeat.h"

#include "ZUKVBaseCtrl/zuctrlpluginfactory.h"
#include "ZUKVBaseCtrl/zuserialctrl.h"
#include "ZUKVBaseCtrl/zuudpctrl.h"

#include <QDateTime>

MsgYokeHeartbeat::MsgYokeHeartbeat()
    : QThread(nullptr)
{
    // Queued calls of the slots then run in this thread's event loop, where run() makes the link,
    // and not in the creator's thread.
    moveToThread(this);
    (void)m_setting1;
}

MsgYokeHeartbeat::~MsgYokeHeartbeat()
{
    if (isRunning()) {
        // Destroying a QThread that still runs aborts the program, hence the wait; run() closes
        // and deletes the link before it returns.
        exit(0);
        wait();
    }
}

void MsgYokeHeartbeat::setup(int linkType, ZUCtrlCfgBase* cfg, int period)
{
    m_linkType = linkType;
    m_linkCfg = cfg;
    if (period > 0) m_setting2 = period;
}

void MsgYokeHeartbeat::start(bool autoOpen)
{
    m_autoOpen = autoOpen;
    QThread::start(QThread::InheritPriority);
}

void MsgYokeHeartbeat::stop()
{
    exit(0);
}

bool MsgYokeHeartbeat::isYokeAlive() const
{
    // The stamp starts at 0, so the yoke is not alive before its first package. An age of 100 ms
    // still counts, 101 ms does not.
    return QDateTime::currentMSecsSinceEpoch() - m_lastReceive.load() <= AliveMs;
}

const uchar* MsgYokeHeartbeat::buildYokeMessage(tdu1 status, uchar& len)
{
    if (!isYokeAlive() || m_sbus.getState() != 0) return m_sbus.heartbeat(status, len);
    return m_sbus.yokeData(status, len);
}

const uchar* MsgYokeHeartbeat::sbusFrame(uchar& len)
{
    m_sbus.change2SBusData();
    len = SBusProtocol::DecodedSize;
    return m_sbus.getRxPackage();
}

const uchar* MsgYokeHeartbeat::yokeData(tdu1 status, uchar& len)
{
    return m_sbus.yokeData(status, len);
}

const uchar* MsgYokeHeartbeat::heartbeat(tdu1 status, uchar& len)
{
    return m_sbus.heartbeat(status, len);
}

uchar MsgYokeHeartbeat::raw2Yoke(ushort raw)
{
    return SBusProtocol::raw2Yoke(raw);
}

float MsgYokeHeartbeat::raw2FYoke(ushort raw)
{
    return SBusProtocol::raw2FYoke(raw);
}

void MsgYokeHeartbeat::run()
{
    m_link = m_linkCfg ? ZUCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE(m_linkType), m_linkCfg)
                       : nullptr;
    if (!m_link) return;
    m_link->setPackage(&m_sbus);
    // Direct, so the stamp is taken on arrival and pBuffer is used before the emitting call
    // returns; a queued call would get the raw pointer later.
    connect(m_link, &ZUBaseCtrl::receiveData, this, &MsgYokeHeartbeat::onReceiveData, Qt::DirectConnection);
    if (m_autoOpen) m_link->start();
    exec();
    m_link->close();
    delete m_link;
    m_link = nullptr;
}

void MsgYokeHeartbeat::replaceLink(int linkType)
{
    if (m_link && m_link->isOpen()) m_link->close();
    // setup() sets m_linkType before a link exists, so the pointer is tested as well. A link of
    // the same type is kept, closed, for new settings.
    if (m_link && m_linkType == linkType) return;
    delete m_link;
    if (linkType == COMM_DEVICE_UDP)
        m_link = new ZUUdpCtrl;
    else
        m_link = new ZUSerialCtrl;
    m_linkType = linkType;
    m_link->setPackage(&m_sbus);
    connect(m_link, &ZUBaseCtrl::receiveData, this, &MsgYokeHeartbeat::onReceiveData, Qt::DirectConnection);
}

void MsgYokeHeartbeat::onOpenCtrlUdp(QString host, int hostPort, int localPort)
{
    replaceLink(COMM_DEVICE_UDP);
    m_link->setName(host);
    // A link kept from run() came from the factory, so its class is checked before the UDP fields
    // are set.
    if (auto* udp = qobject_cast<ZUUdpCtrl*>(m_link)) {
        udp->setHostAddress(host);
        udp->hostPort = hostPort;
    }
    m_link->setPort(localPort);
    emit openYokeComm(true, m_link->start());
}

void MsgYokeHeartbeat::onOpenCtrlSerial(QString com, int baud, int dataBits, int parity, int stopBits)
{
    replaceLink(COMM_DEVICE_SERIAL);
    m_link->setName(com);
    // For a serial link the port value carries the baud rate.
    m_link->setPort(baud);
    if (auto* serial = qobject_cast<ZUSerialCtrl*>(m_link)) {
        serial->databits = dataBits;
        serial->parity = parity;
        serial->stopbits = stopBits;
    }
    emit openYokeComm(false, m_link->start());
}

void MsgYokeHeartbeat::onCloseCtrlComm()
{
    if (m_link) m_link->close();
}

void MsgYokeHeartbeat::onReceiveData(const tdu1* pBuffer, bool ok)
{
    // Stamped whatever ok says: packages flagged bad keep the yoke alive too.
    m_lastReceive = QDateTime::currentMSecsSinceEpoch();
    emit readyReadYokeMsg(pBuffer, ok);
}
