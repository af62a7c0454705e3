/*
 * The tests ask the link factory for links in two ways, by device type with a configuration record
 * and by class name, and check what comes back. A type and a record that do not belong together,
 * or an unknown name, must give null. The copy tests then read the settings back from the link,
 * and for UDP also send a datagram to prove that the peer address is in use. Each link is held in
 * a unique_ptr, because the factory hands it out without a parent.
 */
#include "kvtest.h"
#include "linktestsupport.h"

#include "zuctrlcfg.h"
#include "zuctrlpluginfactory.h"
#include "zuserialctrl.h"
#include "zuudpctrl.h"

#include <memory>

using namespace linktest;

namespace {

enum CfgChoice { NoCfg, BaseCfg, SerialCfg, UdpCfg };

// Returns the record through its base type, so the factory gets no hint of the kind from the
// pointer. NoCfg falls to the default branch and gives null.
std::unique_ptr<ZUCtrlCfgBase> makeCfg(int choice)
{
    switch (choice) {
    case BaseCfg:
        return std::make_unique<ZUCtrlCfgBase>();
    case SerialCfg:
        return std::make_unique<ZUSerialCtrlCfg>();
    case UdpCfg:
        return std::make_unique<ZUUdpCtrlCfg>();
    default:
        return nullptr;
    }
}

} // namespace

class TestLinkFactory : public QObject {
    Q_OBJECT

private slots:
    void kindChecked_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("cfg");
        QTest::addColumn<QString>("linkClass");
        // A row without a link class expects the factory to refuse.
        QTest::newRow("serial from serial") << int(COMM_DEVICE_SERIAL) << int(SerialCfg) << "ZUSerialCtrl";
        QTest::newRow("udp from udp") << int(COMM_DEVICE_UDP) << int(UdpCfg) << "ZUUdpCtrl";
        QTest::newRow("serial from udp") << int(COMM_DEVICE_SERIAL) << int(UdpCfg) << QString();
        QTest::newRow("udp from serial") << int(COMM_DEVICE_UDP) << int(SerialCfg) << QString();
        QTest::newRow("serial from base") << int(COMM_DEVICE_SERIAL) << int(BaseCfg) << QString();
        QTest::newRow("udp without cfg") << int(COMM_DEVICE_UDP) << int(NoCfg) << QString();
        // The record is a good UDP one, so the refusal can only come from the type.
        QTest::newRow("unknown type 2") << 2 << int(UdpCfg) << QString();
    }

    void kindChecked()
    {
        QFETCH(int, type);
        QFETCH(int, cfg);
        QFETCH(QString, linkClass);
        const auto record = makeCfg(cfg);
        std::unique_ptr<ZUBaseCtrl> link(
            ZUCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_TYPE(type), record.get()));
        if (linkClass.isEmpty()) {
            QVERIFY(!link);
            return;
        }
        QVERIFY(link);
        // The meta-object names the real class of the object, though the pointer is of the base
        // type.
        QCOMPARE(QString::fromLatin1(link->metaObject()->className()), linkClass);
        QVERIFY(!link->isOpen());
        QVERIFY(!link->parent());
    }

    // The values differ from the defaults that byName checks (8, 0, 1 and 100), so a field that
    // was not copied shows up.
    void serialCopiesConfiguration()
    {
        ZUSerialCtrlCfg cfg;
        cfg.com = QStringLiteral("/dev/ttyUSB3");
        cfg.baud = 57600;
        cfg.databits = 7;
        cfg.parity = 2;
        cfg.stopbits = 2;
        cfg.timeout = 42;
        cfg.thread = true;
        std::unique_ptr<ZUBaseCtrl> base(ZUCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_SERIAL, &cfg));
        auto* link = qobject_cast<ZUSerialCtrl*>(base.get());
        QVERIFY(link);
        QCOMPARE(link->name(), cfg.com);
        QCOMPARE(link->port(), 57600);
        QCOMPARE(link->databits, 7);
        QCOMPARE(link->parity, 2);
        QCOMPARE(link->stopbits, 2);
        QCOMPARE(link->timeout, 42);
        // Thread mode is the exception: the record asks for it, yet the link still reports false.
        QVERIFY(!link->isThreadMode());
    }

    void udpCopiesConfiguration()
    {
        QUdpSocket peer;
        // Port 0 lets the kernel pick; localPort() then tells the link where to send.
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress));
        ZUUdpCtrlCfg cfg;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.hostPort = peer.localPort();
        // The link has to know its own port before it binds, so port 0 would not do here.
        cfg.localPort = freeUdpPort();
        std::unique_ptr<ZUBaseCtrl> base(ZUCtrlPluginFactory::instance()->createInstance(COMM_DEVICE_UDP, &cfg));
        auto* link = qobject_cast<ZUUdpCtrl*>(base.get());
        QVERIFY(link);
        // For a UDP link name() is the peer host and port() the local port; the peer's port is in
        // hostPort.
        QCOMPARE(link->name(), cfg.host);
        QCOMPARE(link->port(), cfg.localPort);
        QCOMPARE(link->hostPort, cfg.hostPort);

        // The peer address was taken: a datagram reaches the test's socket.
        QVERIFY2(link->start(), qPrintable(link->errorString()));
        const uchar bytes[3] = { 7, 8, 9 };
        QCOMPARE(link->write(bytes, 3), 3);
        KV_TRY_VERIFY(peer.hasPendingDatagrams());
        QCOMPARE(peer.pendingDatagramSize(), qint64(3));
    }

    void byName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("linkClass");
        QTest::newRow("serial") << "ZUSerialCtrl"
                                << "ZUSerialCtrl";
        QTest::newRow("udp") << "ZUUdpCtrl"
                             << "ZUUdpCtrl";
        // Names must match exactly, and the base class cannot be made by name.
        QTest::newRow("case matters") << "zuserialctrl" << QString();
        QTest::newRow("base") << "ZUBaseCtrl" << QString();
        QTest::newRow("empty") << "" << QString();
    }

    void byName()
    {
        QFETCH(QString, name);
        QFETCH(QString, linkClass);
        std::unique_ptr<ZUBaseCtrl> link(ZUCtrlPluginFactory::instance()->createInstance(name));
        if (linkClass.isEmpty()) {
            QVERIFY(!link);
            return;
        }
        QVERIFY(link);
        QCOMPARE(QString::fromLatin1(link->metaObject()->className()), linkClass);
        QVERIFY(!link->isOpen());
        // No record was given, so the port stays at -1 until someone sets it, while the serial
        // line settings below already have usable defaults.
        QCOMPARE(link->port(), -1);
        // The cast is null for the UDP row, which skips the serial checks.
        if (auto* serial = qobject_cast<ZUSerialCtrl*>(link.get())) {
            QCOMPARE(serial->databits, 8);
            QCOMPARE(serial->parity, 0);
            QCOMPARE(serial->stopbits, 1);
            QCOMPARE(serial->timeout, 100);
        }
        QVERIFY(link->isAvailable());
        // The request is ignored: the mode stays off, unlike the spare flag, which keeps what it
        // is given.
        link->setThreadMode(true);
        QVERIFY(!link->isThreadMode());
        QVERIFY(!link->spareFlag());
        link->setSpareFlag(true);
        QVERIFY(link->spareFlag());
    }
};

KV_TEST(TestLinkFactory)
#include "tst_linkfactory.moc"
