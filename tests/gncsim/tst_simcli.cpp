#include "kvtest.h"
#include "simtestsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <csignal>

using namespace simtest;

// The executable starts, serves and stops cleanly on SIGINT and SIGTERM.
class TestSimCli : public QObject {
    Q_OBJECT

private slots:
    void help()
    {
        QProcess process;
        process.start(QStringLiteral(GNCSIM_EXECUTABLE), { "--help" });
        QVERIFY(process.waitForFinished(10000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        for (const char* option : { "--pty", "--serial", "--drop-every", "--drop-replies", "--refuse-uploads",
                 "--corrupt-every", "--delay", "--silence", "--close" })
            QVERIFY2(text.contains(QLatin1String(option)), option);
    }

    void serveAndStop_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("signal");
        QTest::newRow("udp MR, SIGINT") << QStringList { "--vehicle", "mr" } << 1 << SIGINT;
        QTest::newRow("udp FW, SIGTERM") << QStringList { "-t", "fw", "--fw-version", "2.18.5" } << 2 << SIGTERM;
        QTest::newRow("pty QP, SIGTERM") << QStringList { "-t", "qp", "--pty" } << 3 << SIGTERM;
        QTest::newRow("pty MR with faults, SIGINT") << QStringList { "--pty", "--delay", "20", "--corrupt-every",
            "1000", "--silence", "60000:10" } << 1 << SIGINT;
    }

    void serveAndStop()
    {
        QFETCH(QStringList, args);
        QFETCH(int, vehicle);
        QFETCH(int, signal);
        gncsim::Config c = config(args.contains("--pty") ? gncsim::Transport::Pty : gncsim::Transport::Udp, vehicle);
        QProcess process;
        process.start(QStringLiteral(GNCSIM_EXECUTABLE),
            args
                + QStringList {
                    "--port", "0", "--peer-port", QString::number(c.peerPort), "--telemetry-period", "50" });
        QVERIFY(process.waitForStarted(10000));
        QString out;
        const QRegularExpression udp(QStringLiteral("listening on udp 127\\.0\\.0\\.1:(\\d+)"));
        const QRegularExpression pty(QStringLiteral("serial on (\\S+)"));
        QRegularExpressionMatch m;
        QElapsedTimer timer;
        timer.start();
        while (!(m = udp.match(out)).hasMatch() && !(m = pty.match(out)).hasMatch() && timer.elapsed() < 10000) {
            process.waitForReadyRead(100);
            out += QString::fromUtf8(process.readAllStandardOutput());
        }
        QVERIFY2(m.hasMatch(), qPrintable(out));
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
        QCOMPARE(int(ver.firmwareType), c.firmwareTypeCode());

        ::kill(pid_t(process.processId()), signal);
        QVERIFY(process.waitForFinished(10000));
        out += QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(out.contains("gncsim: stopped"), qPrintable(out));
    }
};

KV_TEST(TestSimCli)
#include "tst_simcli.moc"
