/*
 * Exchanges UDP datagrams with a single IPv4 peer. start() checks both port numbers, opens and
 * binds the socket and connects readyRead to readData(), which drops datagrams from other senders
 * and gives the rest to the protocol object. The peer address has to be set while the link is
 * closed; without one start() can still succeed, but write() returns -1 and received datagrams are
 * dropped. The socket object survives close() and is reused by the next start().
 */
#include "zuudpctrl.h"

#include "zuprotocolbase.h"

#include <QStringList>
#include <cstring>

const QString ZUUdpCtrl::CTRL_TYPE = QStringLiteral("ZUUdpCtrl");

namespace {

// Zero is refused because binding to it lets the system pick a port. The upper limit keeps the
// later casts to quint16 lossless.
bool isPortNumber(int port)
{
    return port >= 1 && port <= 65535;
}

// The socket's reason in English: Qt's errorString() is in the language of the installed
// translator, and the reason goes to the operation log.
QString reasonOf(const QAbstractSocket& socket)
{
    switch (socket.error()) {
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("the address is in use");
    case QAbstractSocket::SocketAccessError:
        return QStringLiteral("access denied");
    case QAbstractSocket::SocketAddressNotAvailableError:
        return QStringLiteral("the address is not available");
    case QAbstractSocket::SocketResourceError:
        return QStringLiteral("out of resources");
    case QAbstractSocket::UnsupportedSocketOperationError:
        return QStringLiteral("not supported by the system");
    case QAbstractSocket::NetworkError:
        return QStringLiteral("network error");
    case QAbstractSocket::OperationError:
        return QStringLiteral("not possible in the socket's state");
    case QAbstractSocket::TemporaryError:
        return QStringLiteral("a temporary error");
    default:
        return QStringLiteral("socket error %1").arg(int(socket.error()));
    }
}

} // namespace

ZUUdpCtrl::ZUUdpCtrl(QObject* parent)
    : ZUBaseCtrl(parent)
{
}

ZUUdpCtrl::~ZUUdpCtrl()
{
    if (m_socket && m_socket->isOpen()) m_socket->close();
    delete m_socket;
}

bool ZUUdpCtrl::start()
{
    if (m_open) return true;
    // The base class starts with port -1, so a link whose port was never set stops here, before a
    // socket is created.
    if (!isPortNumber(m_port)) {
        setErrorString(QStringLiteral("local port %1 is outside 1-65535").arg(m_port));
        return false;
    }
    if (!isPortNumber(hostPort)) {
        setErrorString(QStringLiteral("peer port %1 is outside 1-65535").arg(hostPort));
        return false;
    }
    if (!m_socket) m_socket = new QUdpSocket;
    if (!m_socket->isOpen() && !m_socket->open(QIODevice::ReadWrite)) {
        setErrorString(QStringLiteral("cannot open UDP socket: %1").arg(reasonOf(*m_socket)));
        return false;
    }
    // Connected before the bind, so that the change to BoundState is seen and readyRead is hooked
    // up at once. The connect further down then adds nothing, thanks to UniqueConnection.
    connect(m_socket, &QAbstractSocket::stateChanged, this, &ZUUdpCtrl::onSocketStateChange, Qt::UniqueConnection);
    if (!bindSocket()) {
        // When joining the multicast group fails, the socket is already bound; closing it releases
        // the port for the next attempt.
        m_socket->close();
        return false;
    }
    connect(m_socket, &QUdpSocket::readyRead, this, &ZUUdpCtrl::readData, Qt::UniqueConnection);
    connect(m_socket, &QIODevice::bytesWritten, this, &ZUBaseCtrl::bytesWritten, Qt::UniqueConnection);
    setErrorString(QString());
    m_open = true;
    return true;
}

bool ZUUdpCtrl::bindSocket()
{
    // The peer is an IPv4 address; the port is not shared, so a port taken by another
    // program is reported instead of silently receiving nothing.
    const auto port = quint16(m_port);
    if (!m_socket->bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress)) {
        setErrorString(QStringLiteral("cannot bind UDP port %1: %2").arg(port).arg(reasonOf(*m_socket)));
        return false;
    }
    if (multicast) {
        // This and the join come after bind(), as both need an existing socket and joining
        // requires the bound state.
        m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
        if (!m_socket->joinMulticastGroup(QHostAddress(group))) {
            setErrorString(QStringLiteral("cannot join multicast group %1: %2").arg(group, reasonOf(*m_socket)));
            return false;
        }
    }
    return true;
}

void ZUUdpCtrl::onSocketStateChange(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::BoundState)
        connect(m_socket, &QUdpSocket::readyRead, this, &ZUUdpCtrl::readData, Qt::UniqueConnection);
}

bool ZUUdpCtrl::close()
{
    // Unlike the serial link, closing a link that is not open also returns true.
    if (m_socket) m_socket->close();
    m_open = false;
    return true;
}

int ZUUdpCtrl::write()
{
    const auto* text = reinterpret_cast<const char*>(m_textBuffer);
    // Only measures the text; the overload checks that the link is open and has a peer.
    return write(m_textBuffer, int(strnlen(text, sizeof m_textBuffer)));
}

int ZUUdpCtrl::write(const uchar* data, int len)
{
    // Null data is accepted with length 0, which sends an empty datagram.
    if (!m_open || !m_socket || !m_peer || !isPortNumber(hostPort) || len < 0 || (!data && len > 0)) return -1;
    return int(m_socket->writeDatagram(reinterpret_cast<const char*>(data), len, *m_peer, quint16(hostPort)));
}

QUdpSocket* ZUUdpCtrl::getDevice() const
{
    return m_socket;
}

void ZUUdpCtrl::setDevice(QIODevice* device)
{
    auto* socket = qobject_cast<QUdpSocket*>(device);
    // A null device drops the current socket, a device of another kind is ignored, and the current
    // socket is left alone instead of being deleted and then stored.
    if (m_open || (device && !socket) || socket == m_socket) return;
    delete m_socket;
    m_socket = socket;
}

void ZUUdpCtrl::setPackage(ZUProtocolBase* protocol)
{
    ZUBaseCtrl::setPackage(protocol);
    if (protocol) protocol->setReceiver(this);
}

bool ZUUdpCtrl::setHostAddress(const QString& text)
{
    if (m_open) return false;
    // Empty parts are kept so that stray dots are refused: "1.2.3.4." gives five parts, and in
    // "10..0.1" the empty part fails toUInt().
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4) return false;
    quint32 address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok, 10);
        if (!ok || octet > 255) return false;
        address = (address << 8) | octet;
    }
    return setHostAddress(address);
}

bool ZUUdpCtrl::setHostAddress(quint32 address)
{
    if (m_open) return false;
    // The pointer stays null until a first address is accepted, and null is what write() and
    // readData() take as "no peer".
    if (!m_peer) m_peer = std::make_unique<QHostAddress>();
    m_peer->setAddress(address);
    return true;
}

bool ZUUdpCtrl::setHostAddress(const char* text)
{
    if (!text) return false;
    return setHostAddress(QString::fromLatin1(text));
}

void ZUUdpCtrl::readData()
{
    // A slot of receiveData may close the link, so the socket state is checked on every round.
    while (m_socket && m_socket->state() == QAbstractSocket::BoundState && m_socket->hasPendingDatagrams()) {
        QHostAddress sender;
        // One call consumes one datagram, and whatever exceeds the 260-byte buffer is lost.
        const qint64 count
            = m_socket->readDatagram(reinterpret_cast<char*>(m_readBuffer), sizeof m_readBuffer, &sender);
        if (count < 0) break;
        if (!m_peer || !sender.isEqual(*m_peer, QHostAddress::ConvertV4MappedToIPv4)) {
            ++m_dropped;
            continue;
        }
        // An empty datagram from the peer is consumed without being forwarded or counted as
        // dropped.
        if (count > 0 && m_protocol) m_protocol->receiveData(m_readBuffer, uint(count));
    }
}
