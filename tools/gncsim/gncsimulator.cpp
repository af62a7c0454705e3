/*
 * Connects the simulated vehicle to a UDP socket, a pseudo-terminal or a serial device. Received
 * bytes go through the protocol object m_rx, which reports packages to onReceiveSuccess; there
 * each request record is handled by m_vehicle and the answers leave through replyPackages,
 * transmit and write. Two timers send the telemetry stream and the compass samples along the same
 * way out. The transport and the timers belong to the object's own thread, while m_mutex guards
 * the vehicle, counters, faults, requests and held replies, which the accessors may read from
 * other threads.
 */
#include "gncsimulator.h"

#include "gnctelemetryencoder.h"
#include "zuprotocolpluginfactory.h"
#include "zurecordwalk.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>
#include <QUdpSocket>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace gncsim {

namespace {

// Raw 8N1 at 115200 baud.
void makeRaw(int fd)
{
    termios tio;
    if (tcgetattr(fd, &tio) != 0) return;
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tcsetattr(fd, TCSANOW, &tio);
}

void setNonBlocking(int fd)
{
    // The present flags are read first so that only O_NONBLOCK is added to them.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

// The timers are children of this object, so they follow it when it is moved to another thread.
Simulator::Simulator(const Config& config, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_motion(config)
    , m_vehicle(config)
    , m_faults(config.faults)
    , m_telemetryTimer(this)
    , m_compassTimer(this)
    , m_delayTimer(this)
    , m_reopenTimer(this)
{
    m_rx.reset(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_TYPE(config.vehicleType)));
    // For a vehicle type the factory does not serve, m_rx stays null; start() then refuses, so the
    // read functions can use it without a check.
    if (m_rx) m_rx->setReceiver(this);
    m_clock.start();
    m_telemetryTimer.setTimerType(Qt::PreciseTimer);
    m_compassTimer.setTimerType(Qt::PreciseTimer);
    m_delayTimer.setSingleShot(true);
    m_reopenTimer.setSingleShot(true);
    connect(&m_telemetryTimer, &QTimer::timeout, this, &Simulator::telemetryTick);
    connect(&m_compassTimer, &QTimer::timeout, this, &Simulator::compassTick);
    connect(&m_delayTimer, &QTimer::timeout, this, &Simulator::sendDelayed);
    // The path goes with the signal because a reopened pseudo-terminal is a new pair and may have
    // another name.
    connect(&m_reopenTimer, &QTimer::timeout, this, [this] {
        if (m_wanted && openTransport()) emit linkReopened(m_serialPath);
    });
}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start()
{
    if (m_open) return true;
    if (!m_rx) {
        m_error = QStringLiteral("vehicle type %1 is not 1 (MR), 2 (FW) or 3 (QP)")
                      .arg(protocolTypeCode(m_config.vehicleType));
        return false;
    }
    // With a configured port of 0 the peer is forgotten here, and the first local sender after
    // start() becomes the new one. A link reopened after closeLinkFor keeps the peer it had.
    m_peerPort = m_config.peerPort;
    if (!openTransport()) return false;
    // Has to be set before updateTimers, which does nothing while the link is not wanted.
    m_wanted = true;
    updateTimers();
    return true;
}

// Packages still waiting for their delay are thrown away. m_boundPort is kept, so a later start()
// binds the same UDP port again.
void Simulator::stop()
{
    m_wanted = false;
    m_reopenTimer.stop();
    m_telemetryTimer.stop();
    m_compassTimer.stop();
    m_delayTimer.stop();
    m_delayed.clear();
    closeTransport();
}

bool Simulator::openTransport()
{
    m_error.clear();
    switch (m_config.transport) {
    case Transport::Udp: {
        auto* socket = new QUdpSocket(this);
        // Loopback only: nothing but the program on this computer can reach it.
        if (!socket->bind(QHostAddress::LocalHost, m_boundPort ? m_boundPort : m_config.listenPort,
                QAbstractSocket::DontShareAddress)) {
            m_error = QStringLiteral("cannot bind 127.0.0.1:%1: %2")
                          .arg(m_boundPort ? m_boundPort : m_config.listenPort)
                          .arg(socket->errorString());
            delete socket;
            return false;
        }
        // With listenPort 0 the system picks a free port. Remembering it lets a reopened link come
        // back where the program still sends.
        m_boundPort = socket->localPort();
        m_udp = socket;
        connect(m_udp, &QUdpSocket::readyRead, this, &Simulator::readUdp);
        break;
    }
    case Transport::Pty: {
        char name[128] = {};
        int master = -1;
        int slave = -1;
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
            m_error
                = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        makeRaw(slave);
        setNonBlocking(master);
        m_fd = master;
        m_ptySlave = slave;
        m_serialPath = QString::fromLocal8Bit(name);
        break;
    }
    case Transport::Serial: {
        const QByteArray path = m_config.serialPath.toLocal8Bit();
        // O_NONBLOCK keeps the open from waiting for a carrier and lets readSerial end on EAGAIN;
        // O_NOCTTY keeps the device from becoming the controlling terminal of the process.
        const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            m_error = QStringLiteral("cannot open %1: %2")
                          .arg(m_config.serialPath, QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        // A path that is no terminal is used as it is, without line settings.
        if (isatty(fd)) makeRaw(fd);
        m_fd = fd;
        m_serialPath = m_config.serialPath;
        break;
    }
    }
    // Only the two descriptor transports set m_fd; for UDP it is still -1 and the socket reports
    // its data itself.
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &Simulator::readSerial);
    }
    m_open = true;
    return true;
}

void Simulator::closeTransport()
{
    m_open = false;
    delete m_udp;
    m_udp = nullptr;
    // The notifier goes before its descriptor is closed, otherwise it would watch a number that is
    // invalid or already belongs to another file.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0) ::close(m_fd);
    if (m_ptySlave >= 0) ::close(m_ptySlave);
    m_fd = m_ptySlave = -1;
}

void Simulator::readUdp()
{
    // m_udp is tested on every pass because handling a datagram may close the transport.
    while (m_udp && m_udp->hasPendingDatagrams()) {
        // The pending size can be -1, which would be no valid length for the array.
        QByteArray datagram(int(std::max<qint64>(m_udp->pendingDatagramSize(), 0)), Qt::Uninitialized);
        QHostAddress sender;
        quint16 port = 0;
        const qint64 n = m_udp->readDatagram(datagram.data(), datagram.size(), &sender, &port);
        if (n < 0) break;
        // Only the program's socket is a peer: 127.0.0.1 at the peer port (the first one seen when
        // none is configured).
        const bool local = sender.isEqual(QHostAddress(QHostAddress::LocalHost), QHostAddress::ConvertV4MappedToIPv4);
        quint16 none = 0;
        // Stores the port only while none is stored, so the first local sender stays the peer and
        // this very datagram passes the test below.
        if (local && m_config.peerPort == 0) m_peerPort.compare_exchange_strong(none, port);
        if (!local || port != m_peerPort.load()) {
            QMutexLocker lock(&m_mutex);
            ++m_counters.strangers;
            continue;
        }
        if (n > 0) m_rx->receiveData(reinterpret_cast<uchar*>(datagram.data()), uint(n));
    }
}

void Simulator::readSerial()
{
    uchar buffer[1024];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0) {
            m_rx->receiveData(buffer, uint(n));
            if (m_fd < 0) return; // closed from inside
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN: all read. 0 or EIO cannot happen on the master while the slave is held open;
        // on a device it means the line went away: stop watching it.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
            if (m_notifier) m_notifier->setEnabled(false);
        }
        return;
    }
}

// A negative m_silentUntil means that no silence was ever asked for. With an end at 2500, the
// clock reading 2499 is silent and 2500 is not.
bool Simulator::silent() const
{
    return m_silentUntil >= 0 && m_clock.elapsed() < m_silentUntil;
}

// Handles all records of one package under a single lock, so accessors in other threads see the
// state before or after the package, never between two of its records. While silent, the package
// is only counted and the vehicle does not see it.
void Simulator::onReceiveSuccess(const uchar* package, uchar length)
{
    if (silent()) {
        QMutexLocker lock(&m_mutex);
        ++m_counters.ignoredWhileSilent;
        return;
    }
    QList<QByteArray> packages;
    bool calibrating = false;
    {
        QMutexLocker lock(&m_mutex);
        ++m_counters.packagesReceived;
        // A request package carries requests only: walk it from record 0.
        QByteArray replies;
        zurecords::forEach(
            package, length,
            [&](const uchar* record) {
                if (m_config.keepRequests)
                    m_requests.append(QByteArray(reinterpret_cast<const char*>(record), record[1] + 2));
                QByteArray mine;
                // The request takes effect here. The fault switches below act on the reply alone,
                // so a write whose reply is dropped or held has still been handled.
                m_vehicle.handle(record, record[1] + 2, mine, m_counters);
                if (!mine.isEmpty() && m_faults.dropReplyIds.contains(record[0])) {
                    ++m_counters.repliesDropped;
                    return;
                }
                if (!mine.isEmpty() && record[0] == 0xFC && record[1] >= 2) {
                    // The low 12 bits of the two bytes are the structure id, without the vehicle
                    // nibble: 0x12 0x34 gives 0x234.
                    const auto held = m_faults.holdNextUploadAcks.find((record[2] << 8 | record[3]) & 0xFFF);
                    if (held != m_faults.holdNextUploadAcks.end() && *held > 0) {
                        // Each held acknowledgement uses up one count; at 0 the id is no longer
                        // held for its own sake.
                        --*held;
                        m_held.append(mine);
                        return;
                    }
                }
                // The controller answers in order: what follows a held reply waits behind it.
                if (!mine.isEmpty() && !m_held.isEmpty()) {
                    m_held.append(mine);
                    return;
                }
                replies += mine;
            },
            zurecords::AllRecords);
        // Asked after the records were handled, so a request that starts or ends a calibration
        // already decides the attitude in its own reply.
        calibrating = m_vehicle.calibrating();
        if (!replies.isEmpty()) {
            Attitude turning;
            if (calibrating) turning = m_motion.turningAttitude(m_compassStep);
            packages = replyPackages(replies, calibrating ? &turning : nullptr);
        }
    }
    // transmit takes m_mutex itself, so the packages are collected under the lock and sent after
    // it is released.
    for (const QByteArray& p : packages)
        transmit(p, true);
    // The requests may have changed the telemetry period or the calibration state.
    updateTimers();
}

void Simulator::onReceiveFailure(const uchar* package, uchar length)
{
    Q_UNUSED(package)
    Q_UNUSED(length)
    QMutexLocker lock(&m_mutex);
    ++m_counters.badCrc;
}

// Every package starts with the same base record, and reply records fill the rest without being
// split. If 100 bytes are left, records of 60, 30 and 20 bytes become one package with 90 and a
// second with 20. A record larger than the room still goes out, in a package of its own. Callers
// hold m_mutex.
QList<QByteArray> Simulator::replyPackages(const QByteArray& replies, const Attitude* turning) const
{
    const QByteArray telemetry = m_motion.baseRecord(seconds(), turning);
    const int room = int(ZUProtocolBase::MaxPackageBody) - telemetry.size();
    QList<QByteArray> out;
    QByteArray body;
    for (int at = 0; at + 2 <= replies.size();) {
        const int size = 2 + uchar(replies.at(at + 1));
        if (!body.isEmpty() && body.size() + size > room) {
            out << gncsupport::package(telemetry + body);
            body.clear();
        }
        body += replies.mid(at, size);
        at += size;
    }
    if (!body.isEmpty()) out << gncsupport::package(telemetry + body);
    return out;
}

// Applies the faults that concern whole packages. Only replies are counted for dropEveryNth and
// delayed; stream packages pass straight on and can overtake a waiting reply.
void Simulator::transmit(QByteArray package, bool isReply)
{
    if (package.isEmpty()) return;
    if (m_udp && m_peerPort.load() == 0) return; // no program heard from yet: nowhere to send
    qint64 delay = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (isReply) {
            ++m_replyCount;
            // Counts packages, not records: with 3, the third, sixth and ninth reply packages are
            // lost.
            if (m_faults.dropEveryNth > 0 && m_replyCount % quint64(m_faults.dropEveryNth) == 0) {
                ++m_counters.repliesDropped;
                return;
            }
            delay = m_faults.replyDelayMs;
        } else {
            ++m_counters.telemetrySent;
        }
    }
    if (delay > 0) {
        // A reply made at 1000 with a delay of 50 is due at 1050. The timer runs for the front of
        // the queue only, so it is not restarted when another package joins.
        m_delayed.emplace_back(m_clock.elapsed() + delay, package);
        if (!m_delayTimer.isActive()) m_delayTimer.start(int(delay));
        return;
    }
    write(package);
}

// Sends what is due, in queue order, and arms the single-shot timer again for the new front. If
// the timer fires a little early, nothing is due yet and it waits for the remainder.
void Simulator::sendDelayed()
{
    const qint64 now = m_clock.elapsed();
    while (!m_delayed.empty() && m_delayed.front().first <= now) {
        const QByteArray package = m_delayed.front().second;
        m_delayed.pop_front();
        write(package);
    }
    if (!m_delayed.empty()) m_delayTimer.start(int(std::max<qint64>(1, m_delayed.front().first - now)));
}

// The last step for replies and stream alike. Silence and a closed link are tested again here,
// because a delayed package can come due during either; it is then lost.
void Simulator::write(QByteArray package)
{
    if (!m_open || silent()) return;
    if (m_udp && m_peerPort.load() == 0) return; // no program heard from yet: nowhere to send
    {
        QMutexLocker lock(&m_mutex);
        ++m_sentCount;
        if (m_faults.corruptEveryNth > 0 && m_sentCount % quint64(m_faults.corruptEveryNth) == 0) {
            // Picks the middle of the bytes between the three in front and the two CRC bytes, so
            // the framing stays intact and the CRC no longer matches. A package of 25 bytes is
            // changed at index 3 + 10 = 13.
            const int at = 3 + (package.size() - 5) / 2;
            package[at] = char(package.at(at) ^ 0x5A);
            ++m_counters.packagesCorrupted;
        }
        ++m_counters.packagesSent;
    }
    bool ok = false;
    if (m_udp) {
        // Replies go to the program's port on this computer, nowhere else.
        ok = m_udp->writeDatagram(package, QHostAddress(QHostAddress::LocalHost), m_peerPort.load()) == package.size();
    } else if (m_fd >= 0) {
        const ssize_t n = ::write(m_fd, package.constData(), size_t(package.size()));
        // A partial write counts as a failure too; the rest is not sent later.
        ok = n == package.size();
        // Nobody reads the line: drop what piled up instead of waiting for a reader.
        if (!ok && m_ptySlave >= 0) tcflush(m_ptySlave, TCIFLUSH);
    }
    if (!ok) {
        QMutexLocker lock(&m_mutex);
        ++m_counters.sendFailures;
    }
}

// The step advances only when a package is built, so after a silence the cycle of records goes on
// where it stopped.
void Simulator::telemetryTick()
{
    updateTimers();
    if (!m_open || silent()) return;
    QByteArray records;
    {
        QMutexLocker lock(&m_mutex);
        Attitude turning;
        const bool calibrating = m_vehicle.calibrating();
        if (calibrating) turning = m_motion.turningAttitude(m_compassStep);
        records = m_motion.streamRecords(seconds(), m_streamStep++, calibrating ? &turning : nullptr);
    }
    transmit(gncsupport::package(records), false);
}

void Simulator::compassTick()
{
    if (!m_open || silent()) return;
    QByteArray records;
    {
        QMutexLocker lock(&m_mutex);
        // The calibration may have ended since the timer was last checked.
        if (!m_vehicle.calibrating()) return;
        // Attitude and both samples use the same step, and it advances only after them; otherwise
        // the telemetry would show another direction than the one the field was computed for.
        const Attitude turning = m_motion.turningAttitude(m_compassStep);
        records = m_motion.baseRecord(seconds(), &turning);
        const tMagRawData inner = m_motion.compassSample(m_compassStep, false);
        records += gncsupport::record(0xC1, &inner, sizeof inner);
        if (m_config.externalCompass && !m_faults.withholdExternalSamples) {
            const tMagRawData outer = m_motion.compassSample(m_compassStep, true);
            records += gncsupport::record(0xCB, &outer, sizeof outer);
        }
        ++m_compassStep;
    }
    transmit(gncsupport::package(records), false);
}

// Brings both timers in line with the vehicle's state. It must run in the object's own thread,
// since timers cannot be started or stopped from another one.
void Simulator::updateTimers()
{
    if (!m_wanted) return;
    int period = 0;
    bool calibrating = false;
    {
        QMutexLocker lock(&m_mutex);
        period = m_vehicle.telemetryPeriodMs();
        calibrating = m_vehicle.calibrating();
    }
    // A running timer with the right period is left alone. Starting it again on every request
    // would push the next tick back each time, and steady traffic could hold up the stream.
    if (period <= 0)
        m_telemetryTimer.stop();
    else if (!m_telemetryTimer.isActive() || m_telemetryTimer.interval() != period)
        m_telemetryTimer.start(period);
    if (calibrating && m_config.compassPeriodMs > 0) {
        if (!m_compassTimer.isActive()) m_compassTimer.start(m_config.compassPeriodMs);
    } else {
        m_compassTimer.stop();
    }
}

// Runs f in the object's thread and returns when it is done. The direct call is needed because a
// blocking queued call to the current thread would deadlock. From elsewhere, that thread must be
// running its event loop, and the caller must not hold m_mutex, which f may take.
template <class F> void Simulator::inOwnThread(F&& f)
{
    if (QThread::currentThread() == thread())
        f();
    else
        QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

Counters Simulator::counters() const
{
    QMutexLocker lock(&m_mutex);
    return m_counters;
}

QList<QByteArray> Simulator::uploadHistory(int wireId) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.uploadHistory(wireId);
}

QList<Recorded> Simulator::recorded() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.recorded();
}

// Stays empty unless keepRequests is set in the configuration.
QList<QByteArray> Simulator::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void Simulator::clearRecorded()
{
    QMutexLocker lock(&m_mutex);
    m_vehicle.clearRecorded();
}

QByteArray Simulator::port(int n) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.port(n);
}

bool Simulator::setPort(int n, const QByteArray& record)
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.setPort(n, record);
}

QByteArray Simulator::block(const std::string& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.block(key);
}

// Writes one line per block, its key, a space and its bytes in hex: 01 FF under key k gives "k
// 01ff". The single lock makes all lines show the same moment.
QByteArray Simulator::blockDump() const
{
    QMutexLocker lock(&m_mutex);
    QByteArray out;
    for (const std::string& key : m_vehicle.blockKeys())
        out += QByteArray::fromStdString(key) + ' ' + m_vehicle.block(key).toHex() + '\n';
    return out;
}

QByteArray Simulator::savedBlock(const std::string& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.savedBlock(key);
}

QByteArray Simulator::defaultBlock(const std::string& key) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.defaultBlock(key);
}

bool Simulator::setBlock(const std::string& key, const QByteArray& bytes)
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.setBlock(key, bytes);
}

QByteArray Simulator::calibrationResult(bool external) const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.calibrationResult(external);
}

bool Simulator::calibrating() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.calibrating();
}

int Simulator::telemetryPeriodMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.telemetryPeriodMs();
}

quint8 Simulator::multiPlaneId() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.multiPlaneId();
}

QList<AmDevice> Simulator::amDevices() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.amDevices();
}

QByteArray Simulator::flightLightCommand() const
{
    QMutexLocker lock(&m_mutex);
    return m_vehicle.flightLightCommand();
}

// Counts in holdNextUploadAcks are used up in this copy, so the result shows what is left of them,
// not what was set.
Faults Simulator::faults() const
{
    QMutexLocker lock(&m_mutex);
    return m_faults;
}

// This object and the vehicle each keep a copy; both are replaced under one lock so that no
// request meets two different sets.
void Simulator::setFaults(const Faults& faults)
{
    QMutexLocker lock(&m_mutex);
    m_faults = faults;
    m_vehicle.setFaults(faults);
}

// Counts one entry per request record whose reply waits, not packages.
int Simulator::heldReplyCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_held.size();
}

void Simulator::sendHeldReplies()
{
    inOwnThread([this] {
        QList<QByteArray> packages;
        {
            QMutexLocker lock(&m_mutex);
            const QByteArray replies = m_held.join();
            // Emptied under the same lock that joined them, so replies to later requests no longer
            // queue up behind these. The packages still pass through transmit, where dropping and
            // delay apply.
            m_held.clear();
            if (!replies.isEmpty()) packages = replyPackages(replies, nullptr);
        }
        for (const QByteArray& p : packages)
            transmit(p, true);
        updateTimers();
    });
}

void Simulator::fallSilent(int ms)
{
    // A new call replaces the earlier end instead of adding to it; 0 or a negative time ends the
    // silence at once.
    inOwnThread([this, ms] { m_silentUntil = m_clock.elapsed() + std::max(0, ms); });
}

// Only the transport goes away: vehicle state, held replies and delayed packages stay, and timer
// ticks find m_open false and send nothing until the link is back.
void Simulator::closeLinkFor(int ms)
{
    inOwnThread([this, ms] {
        // After stop() nothing is scheduled, so a stopped simulator does not open its link again.
        if (!m_wanted) return;
        closeTransport();
        m_reopenTimer.start(std::max(0, ms));
    });
}

} // namespace gncsim
