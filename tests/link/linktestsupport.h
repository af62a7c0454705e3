#pragma once
// What the link tests share: package building, a recorder of received packages,
// free loopback ports, a pseudo-terminal pair and the table of stream chunkings.

#include "kvwait.h"
#include "zubasectrl.h"
#include "zufcsmrprotocol.h"
#include "zuprotocolbase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QUdpSocket>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <random>
#include <termios.h>
#include <unistd.h>

namespace linktest {

// A flight-controller protocol object: packages start with AB 0E.
using TestProtocol = ZUFcsMrProtocol;

// A whole package with one record, built with the protocol object's own builders.
inline QByteArray makePackage(ZUProtocolBase& builder, uchar id, const QByteArray& data)
{
    uchar len = uchar(data.size());
    const uchar* record = builder.bundleData(id, reinterpret_cast<const uchar*>(data.constData()), len);
    const QByteArray body(reinterpret_cast<const char*>(record), len);
    const uchar* package = builder.bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
    return QByteArray(reinterpret_cast<const char*>(package), len);
}

inline QByteArray corrupted(QByteArray package)
{
    package[package.size() - 1] = char(package.at(package.size() - 1) ^ 0x5A);
    return package;
}

// Copies every package a link emits, during the emission as the signal requires.
class PackageRecorder {
public:
    PackageRecorder(ZUBaseCtrl& link, ZUProtocolBase& protocol)
    {
        QObject::connect(
            &link, &ZUBaseCtrl::receiveData, &link,
            [this, &protocol](const tdu1* package, bool ok) {
                packages << QByteArray(reinterpret_cast<const char*>(package), protocol.packageSize(false));
                oks << ok;
                pointers << package;
            },
            Qt::DirectConnection);
    }

    QList<QByteArray> packages;
    QList<bool> oks;
    QList<const tdu1*> pointers;
};

// A UDP port nobody holds, for a link that must be told its port before it binds. It lies below
// the kernel's range for port 0, so no socket bound to port 0 (in this run, a second run at the
// same time or another program) takes it in between; ports handed out before are not repeated.
inline quint16 freeUdpPort()
{
    static std::mt19937 random(std::random_device {}());
    static QSet<quint16> given;
    int ephemeralLow = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly))
        ephemeralLow = QString::fromLatin1(range.readAll()).simplified().section(QLatin1Char(' '), 0, 0).toInt();
    const int low = 10000;
    for (int tries = 0; ephemeralLow > low + 1000 && tries < 1000; ++tries) {
        const quint16 port = quint16(std::uniform_int_distribution<int>(low, ephemeralLow - 1)(random));
        if (given.contains(port)) continue;
        QUdpSocket probe;
        if (probe.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress)) {
            given.insert(port);
            return port;
        }
    }
    // No room below the kernel's range: its pick for port 0.
    QUdpSocket probe;
    if (!probe.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress)) return 0;
    return probe.localPort();
}

// A pseudo-terminal: the link opens the slave path, the test works the master side.
class PtyPair {
public:
    PtyPair()
    {
        char name[128] = {};
        if (openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) return;
        termios tio;
        if (tcgetattr(m_slave, &tio) == 0) {
            cfmakeraw(&tio);
            cfsetispeed(&tio, B115200);
            cfsetospeed(&tio, B115200);
            tcsetattr(m_slave, TCSANOW, &tio);
        }
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_path = QString::fromLocal8Bit(name);
    }
    ~PtyPair()
    {
        if (m_master >= 0) ::close(m_master);
        if (m_slave >= 0) ::close(m_slave);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    QString slavePath() const { return m_path; }

    // Writes everything to the master, letting the event loop run while the terminal is full.
    bool writeAll(const QByteArray& data, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        qint64 done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(m_master, data.constData() + done, size_t(data.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                return false;
            if (done < data.size()) {
                if (timer.elapsed() > timeoutMs) return false;
                QTest::qWait(5);
            }
        }
        return true;
    }

    // Everything read from the master so far.
    const QByteArray& received()
    {
        char buffer[1024];
        for (;;) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0) break;
            m_received.append(buffer, int(n));
        }
        return m_received;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
    QByteArray m_received;
};

// Chunkings of one byte stream: each chunk is handed to the link as one read (one datagram,
// or one write to the terminal), and the packages must come out whole and in order.
inline void addStreamRows()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<QByteArray>>("packages");
    QTest::addColumn<QList<bool>>("oks");

    TestProtocol builder;
    const QByteArray p1 = makePackage(builder, 0x10, QByteArray::fromHex("0102030405"));
    const QByteArray p2 = makePackage(builder, 0xFC, QByteArray(40, '\x33'));
    const QByteArray bad = corrupted(p2);
    const QByteArray noise(3, '\x55');

    QTest::newRow("one package") << QList<QByteArray> { p1 } << QList<QByteArray> { p1 } << QList<bool> { true };
    QTest::newRow("split after each header byte") << QList<QByteArray> { p1.left(1), p1.mid(1, 1), p1.mid(2) }
                                                  << QList<QByteArray> { p1 } << QList<bool> { true };
    QTest::newRow("split inside the records") << QList<QByteArray> { p2.left(6), p2.mid(6, 20), p2.mid(26) }
                                              << QList<QByteArray> { p2 } << QList<bool> { true };
    QTest::newRow("two packages in one read")
        << QList<QByteArray> { p1 + p2 } << QList<QByteArray> { p1, p2 } << QList<bool> { true, true };
    QTest::newRow("good and corrupted in one read")
        << QList<QByteArray> { p1 + bad } << QList<QByteArray> { p1, bad } << QList<bool> { true, false };
    QTest::newRow("package and the head of the next") << QList<QByteArray> { p1 + p2.left(4), p2.mid(4) }
                                                      << QList<QByteArray> { p1, p2 } << QList<bool> { true, true };
    QTest::newRow("noise before a package")
        << QList<QByteArray> { noise + p1 } << QList<QByteArray> { p1 } << QList<bool> { true };
    QTest::newRow("long noise read, then a package")
        << QList<QByteArray> { QByteArray(300, '\x55'), p1 } << QList<QByteArray> { p1 } << QList<bool> { true };
}

// After a row of addStreamRows was fed: its packages came out whole and in order, each in the
// protocol object's receive buffer.
inline void checkStreamRow(const PackageRecorder& recorder, TestProtocol& protocol)
{
    QFETCH(QList<QByteArray>, packages);
    KV_TRY_COMPARE(recorder.packages.size(), packages.size());
    QCOMPARE(recorder.packages, packages);
    QTEST(recorder.oks, "oks");
    for (const tdu1* pointer : recorder.pointers)
        QCOMPARE(pointer, protocol.getRxPackage());
}

} // namespace linktest
