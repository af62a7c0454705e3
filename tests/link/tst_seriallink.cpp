/*
 * Each test joins a serial link to a pseudo-terminal, so real reads and writes run without
 * hardware. The link parses incoming bytes with the protocol object set on it and emits whole
 * packages, which the recorder copies, while a second protocol object builds the test data. Bytes
 * cross the terminal some time after a write returns, so results are polled for rather than read
 * once. Other tests cover refused settings, a bad path and the rule that name and port change only
 * while the link is closed.
 */
#include "kvtest.h"
#include "linktestsupport.h"

#include "zuserialctrl.h"

using namespace linktest;

// The link opens the slave side of a pseudo-terminal; the test works the master side.
class TestSerialLink : public QObject {
    Q_OBJECT

private:
    // Must run before start(): an open link ignores a new name and does not pass a new port to its
    // device.
    static void configure(ZUSerialCtrl& link, const PtyPair& pty)
    {
        link.setName(pty.slavePath());
        link.setPort(115200);
    }

private slots:
    void bothDirections()
    {
        PtyPair pty;
        QVERIFY(pty.isValid());
        TestProtocol protocol;
        ZUSerialCtrl link;
        link.setPackage(&protocol);
        // Connected before start(), so no package can be emitted unrecorded.
        PackageRecorder recorder(link, protocol);
        configure(link, pty);
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        QVERIFY(link.isOpen());
        QCOMPARE(link.getDevice()->baudRate(), 115200);

        TestProtocol builder;
        // An empty payload gives the shortest package, 7 bytes of framing and record header.
        const QByteArray out = makePackage(builder, 0xE2, QByteArray());
        QCOMPARE(link.write(reinterpret_cast<const uchar*>(out.constData()), out.size()), out.size());
        // Each poll drains the master and adds to what was read before, so the package may arrive
        // in pieces.
        KV_TRY_COMPARE(pty.received(), out);

        const QByteArray in = makePackage(builder, 0x10, QByteArray("reply"));
        QVERIFY(pty.writeAll(in));
        KV_TRY_COMPARE(recorder.packages.size(), 1);
        QCOMPARE(recorder.packages.first(), in);
        QCOMPARE(recorder.oks.first(), true);
    }

    void burstArrivesWhole()
    {
        PtyPair pty;
        QVERIFY(pty.isValid());
        TestProtocol protocol;
        ZUSerialCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        configure(link, pty);
        QVERIFY2(link.start(), qPrintable(link.errorString()));

        // 16 full packages and one short one: 4096 bytes written at once.
        TestProtocol builder;
        QList<QByteArray> packages;
        QByteArray burst;
        for (int i = 0; i < 17; ++i) {
            // Framing and record header add 7 bytes: 248 + 7 = 255, the most a uchar length can
            // hold, and 9 + 7 = 16. Together 16 * 255 + 16 = 4096.
            QByteArray data(i < 16 ? 248 : 9, Qt::Uninitialized);
            // Each package starts its pattern 31 higher than the one before, so lost, repeated or
            // swapped data shows. The char cast wraps: i = 15, k = 247 gives 712, stored as 200.
            for (int k = 0; k < data.size(); ++k)
                data[k] = char(i * 31 + k);
            packages << makePackage(builder, uchar(i), data);
            burst += packages.last();
        }
        QCOMPARE(burst.size(), 4096);

        QVERIFY(pty.writeAll(burst));
        KV_TRY_COMPARE(recorder.packages.size(), packages.size());
        QCOMPARE(recorder.packages, packages);
        QVERIFY(!recorder.oks.contains(false));

        // And the other way.
        for (const QByteArray& package : qAsConst(packages))
            QCOMPARE(link.write(reinterpret_cast<const uchar*>(package.constData()), package.size()), package.size());
        // Waits for the full length first, then compares the content once.
        KV_TRY_COMPARE(pty.received().size(), burst.size());
        QCOMPARE(pty.received(), burst);
    }

    void refusedLineSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("reason");
        // The values lie just outside what QSerialPort's enums offer: data bits 5 to 8, parity 0
        // and 2 to 5, stop bits 1 to 3. Parity 1 is a gap in the middle, so a plain range check
        // would let it through.
        QTest::newRow("baud 0") << "baud" << 0 << "baud rate 0 refused";
        QTest::newRow("baud negative") << "baud" << -9600 << "baud rate -9600 refused";
        QTest::newRow("data bits 9") << "databits" << 9 << "data bits 9 refused";
        QTest::newRow("data bits 4") << "databits" << 4 << "data bits 4 refused";
        QTest::newRow("parity 1") << "parity" << 1 << "parity 1 refused";
        QTest::newRow("parity 6") << "parity" << 6 << "parity 6 refused";
        QTest::newRow("stop bits 0") << "stopbits" << 0 << "stop bits 0 refused";
        QTest::newRow("stop bits 4") << "stopbits" << 4 << "stop bits 4 refused";
    }

    void refusedLineSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, value);
        QFETCH(QString, reason);
        PtyPair pty;
        QVERIFY(pty.isValid());
        ZUSerialCtrl link;
        configure(link, pty);
        // Points at the link's own field for the row; null means baud, which is set through
        // setPort().
        int* field = setting == "databits" ? &link.databits
            : setting == "parity"          ? &link.parity
            : setting == "stopbits"        ? &link.stopbits
                                           : nullptr;
        int good = 115200;
        if (field) {
            // Keeps the link's default, to be put back for the second start.
            good = *field;
            *field = value;
        } else {
            link.setPort(value);
        }

        // The terminal exists and the other settings are good, so only the changed value can cause
        // the refusal.
        QVERIFY(!link.start());
        QVERIFY(!link.isOpen());
        // The device object exists even after a failed start, but it must not be left holding the
        // port.
        QVERIFY(link.getDevice());
        QVERIFY(!link.getDevice()->isOpen());
        QVERIFY2(link.errorString().contains(reason), qPrintable(link.errorString()));
        QVERIFY(link.errorString().contains(pty.slavePath()));

        // Closed again, so a corrected setting opens the port.
        if (field)
            *field = good;
        else
            link.setPort(good);
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        // A successful start also clears the text of the earlier failure.
        QVERIFY(link.errorString().isEmpty());
    }

    void badPathFails()
    {
        ZUSerialCtrl link;
        link.setName(QStringLiteral("/dev/kv-no-such-terminal"));
        link.setPort(115200);
        QVERIFY(!link.start());
        QVERIFY(!link.isOpen());
        QVERIFY2(
            link.errorString().contains(QStringLiteral("/dev/kv-no-such-terminal")), qPrintable(link.errorString()));
    }

    void settersWhileOpen()
    {
        PtyPair first;
        PtyPair second;
        QVERIFY(first.isValid() && second.isValid());
        ZUSerialCtrl link;
        QVERIFY(!link.close()); // never started
        // Without an open port write() returns -1, both before the first start and after close().
        const uchar bytes[5] = { 1, 2, 3, 4, 5 };
        QCOMPARE(link.write(bytes, 5), -1);

        configure(link, first);
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        QSerialPort* device = link.getDevice();
        QVERIFY(link.start()); // already open: nothing reopened
        // A second start() reports success and keeps the same device, so pointers to it stay good.
        QCOMPARE(link.getDevice(), device);
        link.setPort(9600);
        link.setName(second.slavePath());
        // The open device keeps its speed and the link keeps its name, so both still describe the
        // terminal in use.
        QCOMPARE(device->baudRate(), 115200);
        QCOMPARE(link.name(), first.slavePath());

        QVERIFY(link.close());
        QVERIFY(!link.isOpen());
        QCOMPARE(link.write(bytes, 5), -1);
        // Once closed, the same setters take effect at the next start.
        link.setPort(57600);
        link.setName(second.slavePath());
        QVERIFY2(link.start(), qPrintable(link.errorString()));
        // Reopening reuses the device object, now on the second terminal and at the new speed.
        QCOMPARE(link.getDevice(), device);
        QCOMPARE(link.name(), second.slavePath());
        QCOMPARE(device->baudRate(), 57600);
        QCOMPARE(link.write(bytes, 5), 5);
        KV_TRY_COMPARE(second.received(), QByteArray(reinterpret_cast<const char*>(bytes), 5));
    }

    void streamChunks_data() { addStreamRows(); }

    void streamChunks()
    {
        QFETCH(QList<QByteArray>, chunks);
        PtyPair pty;
        QVERIFY(pty.isValid());
        // The link, the recorder and the final check must share this object: the check compares
        // each emitted pointer with its receive buffer.
        TestProtocol protocol;
        ZUSerialCtrl link;
        link.setPackage(&protocol);
        PackageRecorder recorder(link, protocol);
        configure(link, pty);
        QVERIFY2(link.start(), qPrintable(link.errorString()));

        // A pause after each chunk lets the link read it on its own.
        for (const QByteArray& chunk : chunks) {
            QVERIFY(pty.writeAll(chunk));
            QTest::qWait(30);
        }
        checkStreamRow(recorder, protocol);
    }
};

KV_TEST(TestSerialLink)
#include "tst_seriallink.moc"
