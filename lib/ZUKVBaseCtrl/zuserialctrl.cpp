/*
 * Runs a link over a QSerialPort. start() opens the port, applies the line settings and connects
 * the signals; from then on readyRead drives readData(), which feeds the protocol object. Writing
 * goes straight to the device. Without a protocol object, received bytes are read and discarded.
 */
#include "zuserialctrl.h"

#include "zuprotocolbase.h"

#include <QSerialPort>
#include <cstring>

const QString ZUSerialCtrl::CTRL_TYPE = QStringLiteral("ZUSerialCtrl");

ZUSerialCtrl::ZUSerialCtrl(QObject* parent)
    : ZUBaseCtrl(parent)
{
}

ZUSerialCtrl::~ZUSerialCtrl()
{
    // start() creates the device without a parent, so it is deleted here; null is harmless.
    delete m_device;
}

bool ZUSerialCtrl::start()
{
    if (m_open) return true;
    if (!m_device) m_device = new QSerialPort;
    m_device->setPortName(m_name);
    if (!m_device->open(QIODevice::ReadWrite)) {
        setErrorString(QStringLiteral("cannot open serial port %1: %2").arg(m_name, m_device->errorString()));
        return false;
    }
    // Applied after open(), since before it QSerialPort only stores the values and a refusal by
    // the driver would not show here.
    const QString refused = applyLineSettings();
    if (!refused.isEmpty()) {
        m_device->close();
        setErrorString(QStringLiteral("serial port %1: %2").arg(m_name, refused));
        return false;
    }
    // The device is kept across close(), so without UniqueConnection a second start() would make
    // every readyRead call readData() twice.
    connect(m_device, &QSerialPort::readyRead, this, &ZUSerialCtrl::readData, Qt::UniqueConnection);
    connect(m_device, &QIODevice::bytesWritten, this, &ZUBaseCtrl::bytesWritten, Qt::UniqueConnection);
    setErrorString(QString());
    m_open = true;
    return true;
}

QString ZUSerialCtrl::applyLineSettings()
{
    // Qt maps values outside its own sets to some default without a report, so they are checked here.
    if (!m_device->setBaudRate(m_port))
        return QStringLiteral("baud rate %1 refused (%2)").arg(m_port).arg(m_device->errorString());
    if (databits < QSerialPort::Data5 || databits > QSerialPort::Data8
        || !m_device->setDataBits(QSerialPort::DataBits(databits)))
        return QStringLiteral("data bits %1 refused").arg(databits);
    // Qt's parity values have a gap: 0 and 2 to 5 pass, 1 is refused.
    const bool parityKnown
        = parity == QSerialPort::NoParity || (parity >= QSerialPort::EvenParity && parity <= QSerialPort::MarkParity);
    if (!parityKnown || !m_device->setParity(QSerialPort::Parity(parity)))
        return QStringLiteral("parity %1 refused").arg(parity);
    if (stopbits < QSerialPort::OneStop || stopbits > QSerialPort::OneAndHalfStop
        || !m_device->setStopBits(QSerialPort::StopBits(stopbits)))
        return QStringLiteral("stop bits %1 refused").arg(stopbits);
    return QString();
}

bool ZUSerialCtrl::close()
{
    if (!m_open || !m_device) return false;
    m_device->close();
    m_open = false;
    return true;
}

int ZUSerialCtrl::write()
{
    if (!m_open || !m_device) return -1;
    const auto* text = reinterpret_cast<const char*>(m_textBuffer);
    // strnlen stops at the buffer's end, so 260 bytes without a terminator are sent whole.
    return int(m_device->write(text, qint64(strnlen(text, sizeof m_textBuffer))));
}

int ZUSerialCtrl::write(const uchar* data, int len)
{
    if (!m_open || !m_device || len < 0 || (!data && len > 0)) return -1;
    return int(m_device->write(reinterpret_cast<const char*>(data), len));
}

QSerialPort* ZUSerialCtrl::getDevice() const
{
    return m_device;
}

void ZUSerialCtrl::setDevice(QIODevice* device)
{
    // The cast gives null for a foreign device too, hence the test of both pointers: null removes
    // the current device, another kind is ignored. Passing the current device returns early,
    // before the delete would destroy it.
    auto* port = qobject_cast<QSerialPort*>(device);
    if (m_open || (device && !port) || port == m_device) return;
    delete m_device;
    m_device = port;
}

void ZUSerialCtrl::setPackage(ZUProtocolBase* protocol)
{
    ZUBaseCtrl::setPackage(protocol);
    if (protocol) protocol->setReceiver(this);
}

void ZUSerialCtrl::readData()
{
    // A slot of receiveData may close the link, so the device state is checked on every round.
    while (m_device && m_device->isOpen()) {
        // A backlog of 600 bytes reaches the protocol object as 260, 260 and 80.
        const qint64 count = m_device->read(reinterpret_cast<char*>(m_readBuffer), sizeof m_readBuffer);
        if (count <= 0) break;
        if (m_protocol) m_protocol->receiveData(m_readBuffer, uint(count));
    }
}
