// The record port: which packages it queues, where their records go, the hand-over across
// threads, the expected reply with its batch report and its time-out, and sending.
#include "kvtest.h"
#include "zulabels.h"
#include "zurecordport.h"

#include "ZUKVProtocol/zufcsmrprotocol.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <thread>

namespace {

using Records = QList<QPair<int, int>>; // id, data length

// A package: header, length byte, the records (data bytes hold the id), CRC bytes.
QByteArray package(const Records& records)
{
    QByteArray body;
    for (const auto& r : records)
        body += char(r.first) + QByteArray(1, char(r.second)) + QByteArray(r.second, char(r.first));
    QByteArray p("\xA5\x5A", 2);
    p += char(body.size() + 2);
    p += body;
    p += QByteArray(2, '\0');
    return p;
}

const uchar* bytes(const QByteArray& b)
{
    return reinterpret_cast<const uchar*>(b.constData());
}

class StepOwner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64 token, bool isDownload, bool ok) override
    {
        reports << QStringLiteral("%1:%2:%3").arg(token).arg(isDownload).arg(ok);
    }
    QStringList reports;
};

// A page's batch side with a port on it.
struct PortPage : DownUpTaskItem {
    PortPage()
        : port(nullptr, this, &m_step)
    {
        port.setProtocol(&protocol);
    }
    int step() const { return m_step; }
    ZUFcsMrProtocol protocol;
    ZuRecordPort port;
};

const int kTele = 9; // a multirotor telemetry record

} // namespace

class TestRecordPort : public QObject {
    Q_OBJECT
private slots:
    void queuesWhatItTakes_data();
    void queuesWhatItTakes();
    void dispatchTable();
    void repliesTakenWhileArmed();
    void handOverAcrossThreads();
    void expectedReplyAndBatchReport();
    void replyTimeout();
    void sendsThroughLooper();
    void droppedRequestEndsLikeATimeOut();
};

void TestRecordPort::queuesWhatItTakes_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<bool>("good");
    QTest::addColumn<bool>("telemetry"); // the port declares telemetry interest
    QTest::addColumn<int>("held"); // bytes handed over (0: the whole package)
    QTest::addColumn<bool>("queued");
    const Records reply { { kTele, 4 }, { 0xE2, 40 } };
    QTest::newRow("a reply it takes") << reply << true << false << 0 << true;
    QTest::newRow("its reply among others")
        << Records { { kTele, 4 }, { 0x33, 2 }, { 0xE3, 7 } } << true << false << 0 << true;
    QTest::newRow("telemetry only") << Records { { kTele, 4 } } << true << false << 0 << false;
    QTest::newRow("telemetry, interest declared") << Records { { kTele, 4 } } << true << true << 0 << true;
    QTest::newRow("telemetry after record 0") << Records { { 0x10, 1 }, { kTele, 4 } } << true << true << 0 << true;
    QTest::newRow("another reply") << Records { { kTele, 4 }, { 0xFD, 4 } } << true << false << 0 << false;
    QTest::newRow("its id as record 0") << Records { { 0xE2, 4 } } << true << false << 0 << false;
    QTest::newRow("bad checksum") << reply << false << true << 0 << false;
    QTest::newRow("its record cut off") << reply << true << false << 20 << false;
}

void TestRecordPort::queuesWhatItTakes()
{
    QFETCH(Records, records);
    QFETCH(bool, good);
    QFETCH(bool, telemetry);
    QFETCH(int, held);
    QFETCH(bool, queued);
    PortPage page;
    page.port.on(0xE2, [](const uchar*) {});
    page.port.on(0xE3, [](const uchar*) {});
    if (telemetry) page.port.onTelemetry([](const uchar*) {});
    QByteArray p = package(records);
    if (held > 0) p.truncate(held); // the length bytes claim more than arrived
    QCOMPARE(page.port.handOver(bytes(p), p.size(), good), queued);
    QCOMPARE(page.port.queued(), queued ? 1 : 0);
    // The filter the loop reads says the same for the ids and telemetry.
    QVERIFY(page.port.filter().takes(0xE2));
    QCOMPARE(page.port.filter().takesTelemetry(), telemetry);
}

void TestRecordPort::dispatchTable()
{
    PortPage page;
    QList<int> seen;
    page.port.on(0xE2, [&](const uchar* r) { seen << r[0] << r[1]; });
    page.port.on(0xD1, [&](const uchar* r) { seen << r[0]; });
    page.port.on(0xD1, [&](const uchar* r) { seen << -r[0]; }); // replaces the first
    const QByteArray p = package({ { 0xE2, 1 }, { 0xD1, 1 }, { 0x44, 2 }, { 0xE2, 3 } });
    page.port.walk(bytes(p), p.size());
    QCOMPARE(seen, (QList<int> { -0xD1, 0xE2, 3 })); // record 0 carries no command

    QList<int> telemetry;
    page.port.onTelemetry([&](const uchar* r) { telemetry << r[0]; });
    const QByteArray t = package({ { kTele, 4 }, { 0xE2, 1 }, { 0x0A, 2 } });
    seen.clear();
    QVERIFY(page.port.handOver(bytes(t), t.size(), true));
    page.port.readOne();
    QCOMPARE(telemetry, (QList<int> { kTele, 0x0A }));
    QCOMPARE(seen, (QList<int> { 0xE2, 1 }));
    page.port.readOne(); // empty: nothing
    QCOMPARE(seen.size(), 2);
}

void TestRecordPort::repliesTakenWhileArmed()
{
    PortPage page;
    page.port.on(
        0xE2, [](const uchar*) {}, false);
    page.port.on(
        0xE3, [](const uchar*) {}, false);
    page.port.on(0xD0, [](const uchar*) {}); // taken in any state
    const QByteArray reply = package({ { kTele, 4 }, { 0xE2, 4 } });
    const QByteArray notice = package({ { kTele, 4 }, { 0xD0, 1 } });
    QVERIFY(!page.port.handOver(bytes(reply), reply.size(), true));
    QVERIFY(page.port.handOver(bytes(notice), notice.size(), true));
    // A request arms the port; disarming drops those ids again, the others stay.
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE2);
    QVERIFY(page.port.isArmed());
    QVERIFY(page.port.filter().takes(0xE3));
    QVERIFY(page.port.handOver(bytes(reply), reply.size(), true));
    page.port.arm(false);
    QVERIFY(!page.port.filter().takes(0xE2));
    QVERIFY(!page.port.filter().takes(0xE3));
    QVERIFY(page.port.filter().takes(0xD0));
    QVERIFY(!page.port.handOver(bytes(reply), reply.size(), true));
}

void TestRecordPort::handOverAcrossThreads()
{
    PortPage page;
    QList<Qt::HANDLE> threads;
    page.port.on(0xE2, [&](const uchar*) { threads << QThread::currentThreadId(); });
    QSignalSpy queued(&page.port, &ZuRecordPort::packageQueued);
    const QByteArray p = package({ { kTele, 4 }, { 0xE2, 4 } });
    const QByteArray other = package({ { kTele, 4 }, { 0xFD, 4 } });
    std::thread loop([&] {
        for (int i = 0; i < 3; ++i) {
            page.port.receive(bytes(p), p.size(), true);
            page.port.receive(bytes(other), other.size(), true);
        }
    });
    loop.join();
    QCOMPARE(queued.count(), 3); // one signal per package taken
    KV_TRY_COMPARE(threads.size(), 3);
    for (Qt::HANDLE t : threads)
        QCOMPARE(t, QThread::currentThreadId());
}

void TestRecordPort::expectedReplyAndBatchReport()
{
    PortPage page;
    QList<int> sent;
    page.port.setSender([&](const MsgLooper::RequestBuilder&) {
        sent << 1;
        return true;
    });
    StepOwner owner;
    DownUpTaskProxy proxy(&owner);
    page.setTaskHandler(&proxy);
    page.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);

    const quint64 token = proxy.beginStep();
    page.port.beginStep();
    QVERIFY(page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE2));
    QCOMPARE(sent.size(), 1);
    QVERIFY(page.port.isWaiting());
    QCOMPARE(page.port.expectedReply(), uchar(0xE2));
    QVERIFY(!page.port.finish(0xE3, true)); // not the reply in flight
    QVERIFY(page.port.isWaiting());
    QVERIFY(page.port.finish(0xE2, true));
    QVERIFY(!page.port.finish(0xE2, true)); // a second reply ends nothing
    QCOMPARE(owner.reports, QStringList { QStringLiteral("%1:1:1").arg(token) });
    QCOMPARE(page.step(), 1);

    // Failures: reported by default, not with reportFailures off; a step of no batch not at all.
    const quint64 second = proxy.beginStep();
    page.port.beginStep();
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE3);
    QVERIFY(page.port.finish(0xE3, false));
    QCOMPARE(owner.reports.last(), QStringLiteral("%1:1:0").arg(second));
    proxy.beginStep();
    page.port.beginStep();
    page.port.setReportFailures(false);
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE3);
    QVERIFY(page.port.finish(0xE3, false));
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xD1);
    QVERIFY(page.port.finish(0xD1, true, false));
    QCOMPARE(owner.reports.size(), 2);
    QCOMPARE(page.step(), 1);

    page.setTaskMode(DOWNUP_TASK_MANUAL);
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE2);
    QVERIFY(page.port.finish(0xE2, true));
    QCOMPARE(owner.reports.size(), 2); // manual mode reports nothing
    // A request that expects nothing waits for nothing.
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; });
    QVERIFY(!page.port.isWaiting());
}

void TestRecordPort::replyTimeout()
{
    PortPage page;
    ZuTwinkleLabel dot;
    QSignalSpy timedOut(&page.port, &ZuRecordPort::replyTimedOut);
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xD1, 30, &dot);
    QVERIFY(page.port.replyTimer()->isActive());
    KV_TRY_COMPARE(timedOut.count(), 1);
    QCOMPARE(timedOut.at(0).at(0).value<uchar>(), uchar(0xD1));
    QCOMPARE(dot.currentColor(), QColor(Qt::red));
    // A late reply still ends the request.
    QVERIFY(page.port.isWaiting());
    QVERIFY(page.port.finish(0xD1, true));
    // A reply in time stops the timer; a new request replaces the timer of the last one.
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xD1, 30, &dot);
    QVERIFY(page.port.finish(0xD1, true));
    QVERIFY(!page.port.replyTimer()->isActive());
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xD1, 30, &dot);
    page.port.send([](ZUFcsProtocolBase*, uchar&) { return nullptr; }, 0xE2);
    QVERIFY(!page.port.replyTimer()->isActive());
    QTest::qWait(60);
    QCOMPARE(timedOut.count(), 1);
}

void TestRecordPort::sendsThroughLooper()
{
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    DownUpTaskItem item;
    ZuRecordPort port(nullptr, &item, nullptr);
    QVERIFY(!port.sendRequest([](ZUFcsProtocolBase* p, uchar& len) { return p->getFcsVersion(len); }));
    port.setLooper(&looper);
    QCOMPARE(port.protocol(), looper.fcsProtocol());
    QVERIFY(port.send([](ZUFcsProtocolBase* p, uchar& len) { return p->getFcsVersion(len); }, 0xE2));
    QCOMPARE(looper.pendingRequests(), 1);
    delete looper.protocol();
}

// The looper's ring drops the request that awaits its reply: the reply timer's end comes at
// once (the red dot, replyTimedOut). A dropped request of the port that awaits nothing ends
// nothing.
void TestRecordPort::droppedRequestEndsLikeATimeOut()
{
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    DownUpTaskItem item;
    ZuRecordPort port(nullptr, &item, nullptr);
    port.setLooper(&looper);
    ZuTwinkleLabel dot;
    QSignalSpy timedOut(&port, &ZuRecordPort::replyTimedOut);
    const auto version = [](ZUFcsProtocolBase* p, uchar& len) { return p->getFcsVersion(len); };
    QVERIFY(port.sendRequest(version)); // awaits nothing
    QVERIFY(port.send(version, 0xE2, 60000, &dot));
    // The first drop is the request that awaits nothing.
    for (int i = 0; i < 8; ++i)
        QVERIFY(looper.sendRequest(version));
    QTest::qWait(20);
    QCOMPARE(timedOut.count(), 0);
    QVERIFY(looper.sendRequest(version));
    KV_TRY_COMPARE(timedOut.count(), 1);
    QCOMPARE(timedOut.at(0).at(0).value<uchar>(), uchar(0xE2));
    QVERIFY(!port.replyTimer()->isActive());
    QCOMPARE(dot.currentColor(), QColor(Qt::red));
    delete looper.protocol();
}

KV_TEST(TestRecordPort)
#include "tst_recordport.moc"
