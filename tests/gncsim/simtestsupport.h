#pragma once
// What the simulator tests share: a simulator on a free loopback port or a new
// pseudo-terminal, and a client that talks to it through the program's own
// link and protocol objects.
#include "../link/linktestsupport.h"

#include "gncsimulator.h"
#include "zubasectrl.h"
#include "zufcsprotocolbase.h"
#include "zuprotocolpluginfactory.h"
#include "zuserialctrl.h"
#include "zuudpctrl.h"

#include <QElapsedTimer>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(gncsim::Transport)

namespace simtest {

const int kTimeout = 3000;

using linktest::freeUdpPort;

// Defaults of the vehicle on the transport: a free UDP port pair, no telemetry stream, fast compass.
inline gncsim::Config config(gncsim::Transport transport, PROTOCOL_TYPE vehicleType)
{
    gncsim::Config c = gncsim::defaultConfig(vehicleType);
    c.transport = transport;
    c.listenPort = 0;
    c.peerPort = freeUdpPort();
    c.telemetryPeriodMs = 0;
    c.compassPeriodMs = 2;
    return c;
}

inline QByteArray bytes(const uchar* data, int size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}
// For bytes(p.build(len), len): the length is read after the build.
inline QByteArray bytes(const uchar* data, const uchar& size)
{
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

// Record ids of a package from record 1 on.
inline QList<int> commandIds(const QByteArray& package)
{
    QList<int> ids;
    const auto* p = reinterpret_cast<const uchar*>(package.constData());
    const uchar n = ZUProtocolBase::getFrameNum(p);
    for (uchar i = 1; i < n; ++i) {
        uchar size = 0;
        const uchar* r = ZUProtocolBase::getFrameAt(p, i, size);
        if (!r) break;
        ids << r[0];
    }
    return ids;
}

// The program's side: a link of the simulator's transport and a protocol object of the
// vehicle type, recording every package the link delivers.
// Where the simulator is: its UDP port and the client's, or the serial path.
struct Endpoint {
    gncsim::Transport transport;
    quint16 simPort;
    quint16 clientPort;
    QString path;
};

class Client {
public:
    Client(const Endpoint& where, PROTOCOL_TYPE vehicleType)
        : m_where(where)
    {
        m_protocol.reset(
            static_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(vehicleType)));
    }
    // The simulator's endpoint as it is when open() runs.
    Client(const gncsim::Simulator& sim, PROTOCOL_TYPE vehicleType)
        : Client(Endpoint {}, vehicleType)
    {
        m_sim = &sim;
    }

    bool open()
    {
        if (m_sim)
            m_where = { m_sim->config().transport, m_sim->udpPort(), m_sim->config().peerPort, m_sim->serialPath() };
        if (m_where.transport == gncsim::Transport::Udp) {
            auto* udp = new ZUUdpCtrl;
            udp->setHostAddress(QStringLiteral("127.0.0.1"));
            udp->hostPort = m_where.simPort;
            udp->setPort(m_where.clientPort);
            m_link.reset(udp);
        } else {
            auto* serial = new ZUSerialCtrl;
            serial->setName(m_where.path);
            serial->setPort(115200);
            m_link.reset(serial);
        }
        m_link->setPackage(m_protocol.get());
        QObject::connect(
            m_link.get(), &ZUBaseCtrl::receiveData, m_link.get(),
            [this](const tdu1* package, bool ok) {
                packages << QByteArray(reinterpret_cast<const char*>(package), m_protocol->packageSize(false));
                oks << ok;
            },
            Qt::DirectConnection);
        const bool started = m_link->start();
        if (!started) qWarning("%s", qPrintable(m_link->errorString()));
        return started;
    }

    ZUFcsProtocolBase& protocol() { return *m_protocol; }
    ZUBaseCtrl& link() { return *m_link; }

    // Wraps one request record into a package, as the message loop does, and writes it. len is
    // taken by reference so that send(p.build(len), len) reads it after the build.
    bool send(const uchar* record, const uchar& len)
    {
        if (!record) return false;
        const QByteArray body = bytes(record, len);
        uchar size = len;
        const uchar* package
            = m_protocol->bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), size);
        return m_link->write(package, size) == size;
    }
    bool send(const QByteArray& record)
    {
        const uchar len = uchar(record.size());
        return send(reinterpret_cast<const uchar*>(record.constData()), len);
    }

    // The next reply record with this id (from record 1 of a good package on), consuming the
    // packages up to it; empty on time-out.
    QByteArray waitReply(int id, int timeoutMs = kTimeout)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (m_scan < packages.size()) {
                const QByteArray p = packages.at(m_scan);
                const bool ok = oks.at(m_scan);
                if (ok) {
                    const auto* raw = reinterpret_cast<const uchar*>(p.constData());
                    const uchar n = ZUProtocolBase::getFrameNum(raw);
                    for (uchar i = m_record; i < n; ++i) {
                        uchar size = 0;
                        const uchar* r = ZUProtocolBase::getFrameAt(raw, i, size);
                        if (!r) break;
                        if (r[0] == id) {
                            m_record = uchar(i + 1);
                            return bytes(r, size);
                        }
                    }
                }
                ++m_scan;
                m_record = 1;
            }
            if (timer.elapsed() > timeoutMs) return QByteArray();
            QTest::qWait(1);
        }
    }

    // Reply records of ids other than telemetry in the packages not yet scanned.
    QList<int> pendingCommandIds() const
    {
        QList<int> ids;
        for (int i = m_scan; i < packages.size(); ++i)
            ids += commandIds(packages.at(i)).mid(i == m_scan ? m_record - 1 : 0);
        return ids;
    }

    // Sends a version request and waits for its reply: everything the simulator sent
    // for earlier requests has arrived by then.
    bool sync()
    {
        uchar len = 0;
        if (!send(m_protocol->getFcsVersion(len), len)) return false;
        QElapsedTimer timer;
        timer.start();
        const int before = packages.size();
        while (timer.elapsed() < kTimeout) {
            for (int i = before; i < packages.size(); ++i)
                if (commandIds(packages.at(i)).contains(0xE2)) return true;
            QTest::qWait(1);
        }
        return false;
    }

    void skipAll()
    {
        m_scan = packages.size();
        m_record = 1;
    }

    QList<QByteArray> packages;
    QList<bool> oks;

private:
    Endpoint m_where;
    const gncsim::Simulator* m_sim = nullptr;
    std::unique_ptr<ZUFcsProtocolBase> m_protocol;
    std::unique_ptr<ZUBaseCtrl> m_link;
    int m_scan = 0;
    uchar m_record = 1;
};

// A started simulator and an open client on it.
struct Bench {
    explicit Bench(const gncsim::Config& c)
        : sim(c)
        , client(sim, c.vehicleType)
    {
    }
    bool start()
    {
        if (!sim.start()) {
            qWarning("%s", qPrintable(sim.errorString()));
            return false;
        }
        return client.open();
    }
    gncsim::Simulator sim;
    Client client;
};

inline void addTransportRows()
{
    QTest::addColumn<gncsim::Transport>("transport");
    QTest::addColumn<int>("vehicle");
    const char* names[] = { "", "MR", "FW", "QP" };
    for (int v = 1; v <= 3; ++v) {
        QTest::newRow(qPrintable(QStringLiteral("udp %1").arg(names[v]))) << gncsim::Transport::Udp << v;
        QTest::newRow(qPrintable(QStringLiteral("pty %1").arg(names[v]))) << gncsim::Transport::Pty << v;
    }
}

} // namespace simtest
