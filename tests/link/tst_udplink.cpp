/*
 * Exercises a ZUUdpCtrl over real loopback sockets: what it sends and receives, whom it listens
 * to, and how it refuses settings or a busy port. startLink() binds the test's own socket first,
 * because that socket's port becomes the link's hostPort, and then configures and starts the link.
 * Packages travel as datagrams, and a PackageRecorder attached to the link keeps what arrives.
 * Delivery is asynchronous, so the tests wait with the KV_TRY macros for a datagram, a package or
 * the drop counter before they compare. Where nothing may arrive, the drop counter is what proves
 * that the datagram was handled.
 */
#include "kvtest.h"
#include "linktestsupport.h"

#include "zuudpctrl.h"

#include <QTranslator>

using namespace linktest;

namespace {

QByteArray receiveOne(QUdpSocket& socket, QHostAddress* sender = nullptr, quint16* senderPort = nullptr)
{
    // A datagram must be pending, since pendingDatagramSize() returns -1 otherwise. The buffer
    // gets the full size up front because readDatagram() discards what does not fit.
    QByteArray datagram(int(socket.pendingDatagramSize()), Qt::Uninitialized);
    socket.readDatagram(datagram.data(), datagram.size(), sender, senderPort);
    return datagram;
}

// Qt's own texts in another language.
class EveryTextTranslated : public QTranslator {
public:
    // The same text comes back whatever the source text is, so English that survives while this is
    // installed cannot have come through Qt's translation.
    QString translate(const char*, const char*, const char*, int) const override
    {
        return QStringLiteral("\u8BD1\u6587");
    }
    // A QTranslator with no file loaded calls itself empty; this one has a text to offer without a
    // file.
    bool isEmpty() const override { return false; }
};

} // namespace

// The test is the link's peer on 127.0.0.1; 127.0.0.2 plays a stranger.
class TestUdpLink : public QObject {
    Q_OBJECT

private:
    // A started link whose peer is the bound socket peer.
    bool startLink(ZUUdpCtrl& link, QUdpSocket& peer)
    {
        // Port 0 lets the system pick a free port, which localPort() can tell only after bind()
        // has succeeded.
        if (!peer.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress)) return false;
        link.setHostAddress(QStringLiteral("127.0.0.1"));
        link.hostPort = peer.localPort();
        // Address and port have to be set before start(), as an open link refuses changes to both.
        link.setPort(freeUdpPort());
        return link.start();
    }

private slots:
    void hostAddressText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("dotted") << "192.168.1.10" << true;
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("three parts") << "192.168.1" << false;
        QTest::newRow("octet 256") << "192.168.1.256" << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false;
        QTest::newRow("letters") << "a.b.c.d" << false;
        QTest::newRow("empty part") << "1..3.4" << false;
        QTest::newRow("empty") << "" << false;
    }

    void hostAddressText()
    {
        QFETCH(QString, text);
        ZUUdpCtrl link;
        QTEST(link.setHostAddress(text), "taken");
        // Whatever the row's text was, the link still takes an address afterwards, both as text
        // and as a number, where 0x7F000001 is 127.0.0.1.
        QVERIFY(link.setHostAddress("10.0.0.1"));
        QVERIFY(link.setHostAddress(quint32(0x7F000001)));
    }

    void bothDirectionsAndOrder()
    {
        TestProtocol protocol;
        ZUUdpCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        QUdpSocket peer;
        QVERIFY2(startLink(link, peer), qPrintable(link.errorString()));
        QVERIFY(link.isOpen());

        TestProtocol builder;
        const QByteArray out = makePackage(builder, 0xE2, QByteArray());
        QCOMPARE(link.write(reinterpret_cast<const uchar*>(out.constData()), out.size()), out.size());
        KV_TRY_VERIFY(peer.hasPendingDatagrams());
        QHostAddress sender;
        quint16 senderPort = 0;
        QCOMPARE(receiveOne(peer, &sender, &senderPort), out);
        // The conversion lets an IPv4 sender match even if the socket reports it in its
        // IPv6-mapped form.
        QVERIFY(sender.isEqual(QHostAddress::LocalHost, QHostAddress::ConvertV4MappedToIPv4));
        // The link sends from the port it listens on, so a peer can answer to the port a datagram
        // came from.
        QCOMPARE(int(senderPort), link.port());

        const QByteArray first = makePackage(builder, 0x01, QByteArray("first"));
        const QByteArray second = makePackage(builder, 0x02, QByteArray("second"));
        peer.writeDatagram(first, QHostAddress::LocalHost, quint16(link.port()));
        peer.writeDatagram(second, QHostAddress::LocalHost, quint16(link.port()));
        KV_TRY_COMPARE(recorder.packages.size(), 2);
        QCOMPARE(recorder.packages, (QList<QByteArray> { first, second }));
        QCOMPARE(recorder.oks, (QList<bool> { true, true }));
        QCOMPARE(link.droppedDatagrams(), quint64(0));
    }

    void strangerDropped()
    {
        TestProtocol protocol;
        ZUUdpCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        QUdpSocket peer;
        QVERIFY2(startLink(link, peer), qPrintable(link.errorString()));

        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0, QAbstractSocket::DontShareAddress));
        TestProtocol builder;
        const QByteArray forged = makePackage(builder, 0x10, QByteArray("forged"));
        const QByteArray genuine = makePackage(builder, 0x10, QByteArray("genuine"));
        stranger.writeDatagram(forged, QHostAddress::LocalHost, quint16(link.port()));
        // Waiting here settles the forged datagram before the genuine one is sent, so the package
        // count of 1 below cannot be reached by the wrong one first.
        KV_TRY_COMPARE(link.droppedDatagrams(), quint64(1));
        // From the peer address, another source port is fine.
        QUdpSocket otherPort;
        QVERIFY(otherPort.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        otherPort.writeDatagram(genuine, QHostAddress::LocalHost, quint16(link.port()));
        KV_TRY_COMPARE(recorder.packages.size(), 1);
        QCOMPARE(recorder.packages.first(), genuine);
        QCOMPARE(link.droppedDatagrams(), quint64(1));
    }

    void noPeerDropsEverything()
    {
        TestProtocol protocol;
        ZUUdpCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        link.setPort(freeUdpPort());
        // No host address is set. The link still starts and listens, but it has nowhere to send
        // to, so write() returns -1.
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        const uchar byte = 0xAB;
        QCOMPARE(link.write(&byte, 1), -1);

        QUdpSocket sender;
        TestProtocol builder;
        sender.writeDatagram(
            makePackage(builder, 0x10, QByteArray("x")), QHostAddress::LocalHost, quint16(link.port()));
        KV_TRY_COMPARE(link.droppedDatagrams(), quint64(1));
        QVERIFY(recorder.packages.isEmpty());
    }

    void portsOutsideRangeRefused_data()
    {
        QTest::addColumn<int>("localPort");
        QTest::addColumn<int>("peerPort");
        QTest::addColumn<QString>("reason");
        QTest::newRow("local 0") << 0 << 6160 << "local port 0";
        QTest::newRow("local unset") << -1 << 6160 << "local port -1";
        QTest::newRow("local 65536") << 65536 << 6160 << "local port 65536";
        // Local port 1 is within range, so the refusal has to name the peer port, and it has to
        // come before any complaint about binding port 1.
        QTest::newRow("peer 0") << 1 << 0 << "peer port 0";
        QTest::newRow("peer 70000") << 1 << 70000 << "peer port 70000";
    }

    void portsOutsideRangeRefused()
    {
        QFETCH(int, localPort);
        QFETCH(int, peerPort);
        QFETCH(QString, reason);
        ZUUdpCtrl link;
        link.setHostAddress("127.0.0.1");
        link.setPort(localPort);
        link.hostPort = peerPort;
        QVERIFY(!link.start());
        QVERIFY(!link.isOpen());
        QVERIFY2(link.errorString().contains(reason), qPrintable(link.errorString()));
    }

    void bindConflictFailsAndRetries()
    {
        QUdpSocket holder;
        // The holder takes the port exclusively on all IPv4 addresses, so the link's own bind must
        // fail.
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
        const quint16 port = holder.localPort();

        ZUUdpCtrl link;
        link.setHostAddress("127.0.0.1");
        link.setPort(port);
        {
            // The system's reason in English whatever language Qt's own texts are shown in.
            EveryTextTranslated translated;
            // Installed around start() because the error text is made there. It is removed again
            // before translated goes out of scope.
            QCoreApplication::installTranslator(&translated);
            QVERIFY(!link.start());
            QCoreApplication::removeTranslator(&translated);
        }
        QVERIFY(!link.isOpen());
        QCOMPARE(link.errorString(), QStringLiteral("cannot bind UDP port %1: the address is in use").arg(port));

        holder.close();
        // The same link starts with the settings it already had, and success must also clear the
        // earlier error text.
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        QVERIFY(link.errorString().isEmpty());
        // The link does not share its port either.
        QUdpSocket sharer;
        // Asking to share is not enough when the holder of the port has bound it exclusively.
        QVERIFY(!sharer.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::ShareAddress));
        QVERIFY(link.close());
        // There is no wait before this bind, so close() must have released the port by the time it
        // returns.
        QVERIFY(sharer.bind(QHostAddress::AnyIPv4, port, QAbstractSocket::DontShareAddress));
    }

    void settersWhileOpen()
    {
        ZUUdpCtrl link;
        QVERIFY(link.close()); // never started
        const uchar byte = 0;
        QCOMPARE(link.write(&byte, 1), -1);

        QUdpSocket peer;
        QVERIFY2(startLink(link, peer), qPrintable(link.errorString()));
        const int port = link.port();
        QVERIFY(link.start()); // already open
        QVERIFY(!link.setHostAddress("127.0.0.3"));
        QVERIFY(!link.setHostAddress(quint32(0x7F000003)));
        // The refusal shows in port(), which must keep its value while the link is open.
        link.setPort(port + 1);
        QCOMPARE(link.port(), port);
        // The peer is unchanged: datagrams still reach the test.
        QCOMPARE(link.write(&byte, 1), 1);
        KV_TRY_VERIFY(peer.hasPendingDatagrams());
        QCOMPARE(receiveOne(peer), QByteArray(1, '\0'));

        QVERIFY(link.close());
        QVERIFY(!link.isOpen());
        QCOMPARE(link.write(&byte, 1), -1);
        // The address refused above is taken now: the settings are locked just as long as the link
        // is open.
        QVERIFY(link.setHostAddress("127.0.0.3"));
    }

    // The rows come from a shared helper and must fill a column "chunks" of type
    // QList<QByteArray>, which streamChunks() fetches.
    void streamChunks_data() { addStreamRows(); }

    void streamChunks()
    {
        QFETCH(QList<QByteArray>, chunks);
        TestProtocol protocol;
        ZUUdpCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        QUdpSocket peer;
        QVERIFY2(startLink(link, peer), qPrintable(link.errorString()));

        // Each chunk goes out as a datagram of its own, in row order, and the socket must take it
        // in full.
        for (const QByteArray& chunk : chunks)
            QCOMPARE(peer.writeDatagram(chunk, QHostAddress::LocalHost, quint16(link.port())), qint64(chunk.size()));
        checkStreamRow(recorder, protocol);
    }
};

KV_TEST(TestUdpLink)
#include "tst_udplink.moc"
