// Start-up detection against the simulated controller in this process: known and unknown
// firmware codes, a silent controller and one that streams but never answers the version request.
#include "mainwindowtest.h"
#include "zudetectdevicefirmtype.h"

#include "gncsimulator.h"
#include "zukeldroinstance.h"

#include "kvtest.h"

#include <QSignalSpy>
#include <QUdpSocket>

// Drives ZuDetectDeviceFIRMType over local UDP against a simulator that runs in the test process.
// Each test starts the simulator first, because its port is known only then, writes that port into
// sysconfig.xml, and only then constructs the detector, which begins work without a further call.
// The results are read from the detector's signals, from the protocol type held by the
// ZuKeldroInstance singleton and from the simulator's request counters. That singleton and the
// current directory outlive a single row, so rows that check the protocol type set a known value
// first.
class TestDetector : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firmwareCode_data();
    void firmwareCode();
    void noVersionReply_data();
    void noVersionReply();
    void peerHostName_data();
    void peerHostName();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

namespace {

// Listen port 0 lets the system pick a free port, so callers must read sim.udpPort() after start()
// instead of the config. The peer port is fixed here because the same number has to go into
// sysconfig.xml.
gncsim::Config simConfig(int firmwareCode, int telemetryMs)
{
    gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_MR);
    c.listenPort = 0;
    c.peerPort = simtest::freeUdpPort();
    c.firmwareCode = firmwareCode;
    c.telemetryPeriodMs = telemetryMs;
    return c;
}

// The levels of the Qt messages written while it lives (one at a time).
struct MessageLevels {
    // The handler is a plain function pointer, hence the static state. A second live instance
    // would save handle itself as s_previous, and the next message would then recurse without end.
    MessageLevels() { s_previous = qInstallMessageHandler(handle); }
    ~MessageLevels()
    {
        qInstallMessageHandler(s_previous);
        // Clearing here gives the next data row an empty list; otherwise one critical message
        // would fail every later row too.
        s_critical.clear();
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg) s_critical << message;
        // Messages are passed on, so the test log still shows them.
        if (s_previous) s_previous(type, context, message);
    }
    static inline QStringList s_critical;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

void TestDetector::initTestCase()
{
    // QSignalSpy can record these argument types, and queued connections can carry them, only once
    // they are registered.
    qRegisterMetaType<PROTOCOL_TYPE>("PROTOCOL_TYPE");
    qRegisterMetaType<tdu1>("tdu1");
    m_previousDir = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

void TestDetector::cleanupTestCase()
{
    // Leaves the temporary directory before m_dir deletes it, since some platforms refuse to
    // remove a process's current directory.
    QDir::setCurrent(m_previousDir);
}

void TestDetector::firmwareCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type"); // what sigDevFirmwareType reports
    QTest::addColumn<bool>("detected");

    // Codes do not follow the order of the types: 8 gives type 3, while 81 gives type 2.
    QTest::newRow("multirotor 6") << 6 << 1 << true;
    QTest::newRow("quad-plane 8") << 8 << 3 << true;
    QTest::newRow("fixed wing 81") << 81 << 2 << true;
    QTest::newRow("unknown 13") << 13 << 0 << false;
    QTest::newRow("below the table 5") << 5 << 0 << false;
    QTest::newRow("above the table 83") << 83 << 0 << false;
    QTest::newRow("unknown 255") << 255 << 0 << false;
}

void TestDetector::firmwareCode()
{
    QFETCH(int, code);
    KV_FETCH_VEHICLE(type);
    QFETCH(bool, detected);
    gncsim::Config config = simConfig(code, 100);
    gncsim::Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    QVERIFY(mwtest::writeFile(
        m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(sim.udpPort(), config.peerPort)));
    // A known starting value, so that the unknown codes can be shown to leave it untouched.
    ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
    // A normal detection is nothing critical.
    const MessageLevels messages;

    auto* detector = new ZuDetectDeviceFIRMType;
    QSignalSpy types(detector, &ZuDetectDeviceFIRMType::sigDevFirmwareType);
    QSignalSpy results(detector, &ZuDetectDeviceFIRMType::sigDetectResult);
    KV_TRY_VERIFY(types.count() > 0);
    QCOMPARE(types.first().first().value<PROTOCOL_TYPE>(), type);
    if (detected) {
        KV_TRY_VERIFY(!results.isEmpty());
        QCOMPARE(results.first().first().value<tdu1>(), tdu1(0));
        QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), type);
    } else {
        // Replies keep coming; none counts, and the sixth tick reports failure.
        KV_TRY_VERIFY(!results.isEmpty());
        // Result 1 means failure and 0 success, so a single 0 among the repeats fails the row.
        for (const QList<QVariant>& r : results)
            QCOMPARE(r.first().value<tdu1>(), tdu1(1));
        // Unknown codes are still reported through sigDevFirmwareType, with type 0, once more for
        // a later reply.
        QVERIFY(types.count() >= 2);
        QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), PROTOCOL_FCS_MR);
    }
    QVERIFY2(MessageLevels::s_critical.isEmpty(), qPrintable(MessageLevels::s_critical.join(QLatin1Char('\n'))));
    detector->onTerminate();
    KV_TRY_VERIFY(detector->isLooperFinished());
    delete detector;
    sim.stop();
}

void TestDetector::noVersionReply_data()
{
    QTest::addColumn<int>("telemetryMs"); // 0: a silent controller
    QTest::addColumn<int>("minRequests");
    QTest::addColumn<int>("maxRequests");

    // With no incoming data the request is not repeated, so exactly one is expected; the streaming
    // row shows that traffic without a version reply leads to repeats.
    QTest::newRow("silent controller: one request") << 0 << 1 << 1;
    QTest::newRow("streaming, no version reply: re-sent") << 100 << 3 << 8;
}

void TestDetector::noVersionReply()
{
    QFETCH(int, telemetryMs);
    QFETCH(int, minRequests);
    QFETCH(int, maxRequests);
    gncsim::Config config = simConfig(-1, telemetryMs);
    // The request still arrives and is counted under 0xE2; only its reply is withheld.
    config.faults.dropReplyIds.insert(0xE2);
    gncsim::Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    QVERIFY(mwtest::writeFile(
        m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(sim.udpPort(), config.peerPort)));

    // Started before the constructor so that the start delay is included: 200 + 6 x 500 = 3200 ms,
    // which leaves 200 ms of slack above the lower bound.
    QElapsedTimer clock;
    clock.start();
    auto* detector = new ZuDetectDeviceFIRMType;
    QSignalSpy results(detector, &ZuDetectDeviceFIRMType::sigDetectResult);
    KV_TRY_VERIFY(!results.isEmpty());
    const qint64 failedAfter = clock.elapsed();
    QCOMPARE(results.first().first().value<tdu1>(), tdu1(1));
    // 200 ms to start plus six 500 ms ticks.
    QVERIFY2(failedAfter >= 3000 && failedAfter < 6000, qPrintable(QString::number(failedAfter)));
    const int requests = int(sim.counters().requests[0xE2]);
    QVERIFY2(requests >= minRequests && requests <= maxRequests, qPrintable(QString::number(requests)));
    detector->onTerminate();
    delete detector; // waits for the loop thread, never destroys it running
    sim.stop();
}

void TestDetector::peerHostName_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("detected");

    QTest::newRow("name of this machine") << "localhost" << true;
    QTest::newRow("padded name") << " localhost " << true;
    // The .invalid top-level domain is reserved and never resolves, so this row does not depend on
    // the network.
    QTest::newRow("unknown name") << "no-such-host.invalid" << false;
}

void TestDetector::peerHostName()
{
    QFETCH(QString, host);
    QFETCH(bool, detected);
    gncsim::Config config = simConfig(6, 100);
    gncsim::Simulator sim(config);
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    QVERIFY(mwtest::writeFile(
        m_dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(sim.udpPort(), config.peerPort, host)));
    // Deliberately not the type that code 6 yields, so finding MR afterwards proves that detection
    // wrote it.
    ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_QP);

    auto* detector = new ZuDetectDeviceFIRMType;
    QSignalSpy results(detector, &ZuDetectDeviceFIRMType::sigDetectResult);
    KV_TRY_VERIFY(!results.isEmpty());
    QCOMPARE(results.first().first().value<tdu1>(), tdu1(detected ? 0 : 1));
    // Separates the two kinds of failure: with an unknown host the link itself never opens,
    // whereas a wrong firmware code fails over a working link.
    QCOMPARE(detector->linkOpened(), detected);
    if (detected) {
        QVERIFY2(detector->linkError().isEmpty(), qPrintable(detector->linkError()));
        QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), PROTOCOL_FCS_MR);
    } else {
        // Said as the link dialog says it, with the name.
        QCOMPARE(detector->linkError(), QStringLiteral("MsgPeerHostNotFound no-such-host.invalid"));
    }
    detector->onTerminate();
    KV_TRY_VERIFY(detector->isLooperFinished());
    delete detector;
    sim.stop();
}

KV_TEST(TestDetector)
#include "tst_detector.moc"
