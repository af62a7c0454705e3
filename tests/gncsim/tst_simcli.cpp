/*
 * Runs the simulator executable as a child process and checks it from outside, through its
 * arguments, output, exit code and the wire. A serving run passes --port 0, so the test first
 * reads the announced address from standard output and only then opens a client on it. Expected
 * parameter blocks come from a second gncsim::Simulator built in this process from a matching
 * configuration, which is never started and only asked for its default blocks. A signal ends such
 * a run, and the remaining output, exit code and dump files are examined after the process has
 * finished.
 */
#include "kvtest.h"
#include "simtestsupport.h"

#include "paracatalogue.h"
#include "zutelemetrydata.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <optional>

using namespace simtest;

// The executable starts, serves and stops cleanly on SIGINT and SIGTERM.
class TestSimCli : public QObject {
    Q_OBJECT

    // The line that says where it serves (the UDP port or the pty path in its first capture).
    static QRegularExpressionMatch listening(QProcess& process, QString& out)
    {
        const QRegularExpression udp(QStringLiteral("listening on udp 127\\.0\\.0\\.1:(\\d+)"));
        const QRegularExpression pty(QStringLiteral("serial on (\\S+)"));
        QRegularExpressionMatch m;
        QElapsedTimer timer;
        timer.start();
        // Text already in out is tried before any waiting. Each pass waits at most 100 ms, and
        // after 10 seconds the loop gives up with m holding a failed match, so callers test
        // hasMatch() before they use the capture. What was read stays in out, for the failure
        // message and for later checks.
        while (!(m = udp.match(out)).hasMatch() && !(m = pty.match(out)).hasMatch() && timer.elapsed() < 10000) {
            process.waitForReadyRead(100);
            out += QString::fromUtf8(process.readAllStandardOutput());
        }
        return m;
    }

private slots:
    void help()
    {
        QProcess process;
        process.start(QStringLiteral(GNCSIM_EXECUTABLE), { "--help" });
        QVERIFY(process.waitForFinished(10000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const char* option : { "--pty", "--serial", "--drop-every", "--drop-replies", "--refuse-uploads",
                 "--corrupt-every", "--delay", "--silence", "--close", "--fc-mode", "--odd-values", "--erased" })
            QVERIFY2(text.contains(QLatin1String(option)), option);
    }

    void refusedArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // Both rows end in the same message: a word other than standby, and 256, one more than the
        // largest value a byte holds.
        QTest::newRow("mode word") << QStringList { "--fc-mode", "standing" } << "--fc-mode takes standby or 0 to 255";
        QTest::newRow("mode beyond a byte")
            << QStringList { "--fc-mode", "256" } << "--fc-mode takes standby or 0 to 255";
    }
    // A bad argument stops the simulator before it serves, naming the option.
    void refusedArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QProcess process;
        process.start(QStringLiteral(GNCSIM_EXECUTABLE), args + QStringList { "--port", "0" });
        QVERIFY(process.waitForFinished(10000));
        // A refused argument gives exit code 2 with the message on standard error, while standard
        // output never announces an address.
        QCOMPARE(process.exitCode(), 2);
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(err.contains(message), qPrintable(err));
        QVERIFY(!process.readAllStandardOutput().contains("listening"));
    }

    void serveAndStop_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("signal");
        // Rows without --fc-mode expect 3. The spellings 0x10, 16 and standby all expect 0x10,
        // which covers hexadecimal, decimal and the name.
        QTest::addColumn<int>("fcMode"); // of the telemetry
        QTest::addColumn<bool>("odd"); // the blocks hold the odd values
        QTest::newRow("udp MR, SIGINT") << QStringList { "--vehicle", "mr" } << 1 << SIGINT << 3 << false;
        QTest::newRow("udp FW, SIGTERM") << QStringList { "-t", "fw", "--fw-version", "2.18.5" } << 2 << SIGTERM << 3
                                         << false;
        QTest::newRow("udp FW, erased flash")
            << QStringList { "-t", "fw", "--erased", "1" } << 2 << SIGTERM << 3 << false;
        QTest::newRow("pty QP, SIGTERM") << QStringList { "-t", "qp", "--pty" } << 3 << SIGTERM << 3 << false;
        // The fault options are given together here, and the row still has to pass the same
        // telemetry and block checks as the rows without them.
        QTest::newRow("pty MR with faults, SIGINT")
            << QStringList { "--pty", "--delay", "20", "--corrupt-every", "1000", "--silence", "60000:10" } << 1
            << SIGINT << 3 << false;
        QTest::newRow("udp MR standby, odd values")
            << QStringList { "-t", "mr", "--fc-mode", "0x10", "--odd-values" } << 1 << SIGTERM << 0x10 << true;
        QTest::newRow("udp QP standby") << QStringList { "-t", "qp", "--fc-mode", "16" } << 3 << SIGTERM << 0x10
                                        << false;
        QTest::newRow("udp FW standby by its name")
            << QStringList { "-t", "fw", "--fc-mode", "standby" } << 2 << SIGTERM << 0x10 << false;
    }

    void serveAndStop()
    {
        QFETCH(QStringList, args);
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, signal);
        gncsim::Config c = config(args.contains("--pty") ? gncsim::Transport::Pty : gncsim::Transport::Udp, vehicle);
        QProcess process;
        // The peer port comes from the configuration and goes to the child as well as into the
        // client's endpoint, so both sides use the same number. The fixed arguments follow those
        // of the row.
        process.start(QStringLiteral(GNCSIM_EXECUTABLE),
            args
                + QStringList {
                    "--port", "0", "--peer-port", QString::number(c.peerPort), "--telemetry-period", "50" });
        QVERIFY(process.waitForStarted(10000));
        QString out;
        const QRegularExpressionMatch m = listening(process, out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        // The one capture means a port number for UDP and a device path for a pty, so the
        // transport decides which field it fills.
        if (c.transport == gncsim::Transport::Udp)
            c.listenPort = quint16(m.captured(1).toUInt());
        else
            c.serialPath = m.captured(1);

        Endpoint where { c.transport, c.listenPort, c.peerPort, c.serialPath };
        Client client(where, vehicle);
        QVERIFY(client.open());
        uchar len = 0;
        QVERIFY(client.send(client.protocol().getFcsVersion(len), len));
        tVer ver {};
        const QByteArray reply = client.waitReply(0xE2);
        QCOMPARE(client.protocol().respondReadFcsVersion(reinterpret_cast<const uchar*>(reply.constData()), &ver), 0);
        // The reply has to carry the firmware type of the requested vehicle, which shows that the
        // vehicle argument took effect.
        QCOMPARE(int(ver.firmwareType), c.firmwareTypeCode());

        // The mode byte streams, and a block comes as the simulator in this process holds it.
        QFETCH(int, fcMode);
        QFETCH(bool, odd);
        std::unique_ptr<TelemetryBase> base(ZUProtocolPluginFactory::instance()->createTelemetryInstance(vehicle));
        auto* telemetry = static_cast<ZUFcsTelemetryDataBase*>(base.get());
        // Searches from the newest package backwards and returns the mode of the first one that
        // converts as telemetry. Other replies may lie between, so the last package alone would
        // not do. The result -1 means no telemetry yet and cannot be mistaken for a mode, since
        // modes are 0 to 255.
        const auto lastMode = [&client, telemetry] {
            for (int i = client.packages.size() - 1; i >= 0; --i)
                if (telemetry->convertFromBuffer(reinterpret_cast<const uchar*>(client.packages.at(i).constData())))
                    return int(telemetry->fcMode);
            return -1;
        };
        KV_TRY_COMPARE(lastMode(), fcMode);
        // The odd and erased settings must be in c before the reference is built from it, or its
        // blocks would differ from those of the child.
        c.oddValues = odd;
        // --erased 1: every block holds 0xFF.
        const bool erased = args.contains(QStringLiteral("--erased"));
        c.erasedEvery = erased ? 1 : 0;
        const gncsim::Simulator reference(c);
        for (const zucat::Item& item : zucat::itemsOf(vehicle)) {
            // Only an item with a non-negative wire id and a para can be requested this way. The
            // break ends the loop after the first such item, so one block stands for the rest.
            if (item.wireId < 0 || !item.para) continue;
            QVERIFY(client.send(client.protocol().downloadCtrlPara(uint(item.wireId), vehicle, len), len));
            // The block data starts after the first four bytes of the reply.
            const QByteArray served = client.waitReply(0xFC).mid(4);
            QCOMPARE(served, reference.defaultBlock(item.key));
            // Checked apart from the reference, because two simulators that both ignored the
            // setting would still agree with each other.
            if (erased) QCOMPARE(served, QByteArray(served.size(), char(0xFF)));
            break;
        }

        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(10000));
        out += QString::fromUtf8(process.readAllStandardOutput());
        // A process that dies from an unhandled signal reports CrashExit, so NormalExit with code
        // 0 shows that the signal led to an orderly stop.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(out.contains("gncsim: stopped"), qPrintable(out));
    }

    // --dump-start writes every block as served before any request, --dump-stop as held at the
    // stop: the same lines but the one of the block an upload changed.
    void dumpsItsBlocks()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("start.txt"));
        const QString last = dir.filePath(QStringLiteral("stop.txt"));
        const PROTOCOL_TYPE vehicle = PROTOCOL_FCS_FW;
        gncsim::Config c = config(gncsim::Transport::Udp, vehicle);
        QProcess process;
        process.start(QStringLiteral(GNCSIM_EXECUTABLE),
            { "-t", "fw", "--port", "0", "--peer-port", QString::number(c.peerPort), "--dump-start", first,
                "--dump-stop", last });
        QVERIFY(process.waitForStarted(10000));
        QString out;
        const QRegularExpressionMatch m = listening(process, out);
        QVERIFY2(m.hasMatch(), qPrintable(out));
        c.listenPort = quint16(m.captured(1).toUInt());
        const gncsim::Simulator reference(c);
        QByteArray served;
        std::optional<zucat::Item> changed;
        // Builds the expected dump, one line per item in the form key, space, hex. A line needs
        // only a wire id other than kWireNone, while the block to upload also needs a non-negative
        // id and a para.
        for (const zucat::Item& item : zucat::itemsOf(vehicle)) {
            if (item.wireId == zucat::kWireNone) continue;
            served += QByteArray::fromStdString(item.key) + ' ' + reference.defaultBlock(item.key).toHex() + '\n';
            if (!changed && item.wireId >= 0 && item.para) changed = item;
        }
        QVERIFY(changed);
        QByteArray written = reference.defaultBlock(changed->key);
        // XOR with a non-zero value changes the byte whatever it held: 0x00 becomes 0x5A and 0xFF
        // becomes 0xA5.
        written[0] = char(written.at(0) ^ 0x5A);

        Client client({ c.transport, c.listenPort, c.peerPort, QString() }, vehicle);
        QVERIFY(client.open());
        uchar len = 0;
        QVERIFY(client.send(client.protocol().uploadCtrlPara(uint(changed->wireId), vehicle,
                                reinterpret_cast<const uchar*>(written.constData()), uchar(written.size()), len),
            len));
        // The acknowledgement must arrive before the signal is sent, otherwise the process could
        // stop and write its dump before taking the upload.
        QVERIFY(!client.waitReply(0xFA).isEmpty());
        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);

        // A file that cannot be opened gives an empty list. That never equals the expected one,
        // which holds at least the empty piece after its last newline.
        const auto lines = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        };
        // Both sides are sorted, so the order of lines in the dump does not matter, only their
        // content and number.
        QList<QByteArray> expected = served.split('\n');
        std::sort(expected.begin(), expected.end());
        QList<QByteArray> atStart = lines(first);
        std::sort(atStart.begin(), atStart.end());
        QCOMPARE(atStart, expected);
        const QByteArray before
            = QByteArray::fromStdString(changed->key) + ' ' + reference.defaultBlock(changed->key).toHex();
        const int at = int(expected.indexOf(before));
        QVERIFY(at >= 0);
        // The list stays sorted without another sort: key and space come first in a line, so with
        // unique keys the hex never decides the order.
        expected[at] = QByteArray::fromStdString(changed->key) + ' ' + written.toHex();
        QList<QByteArray> atStop = lines(last);
        std::sort(atStop.begin(), atStop.end());
        QCOMPARE(atStop, expected);
    }
};

KV_TEST(TestSimCli)
#include "tst_simcli.moc"
