// The message loop with a link stand-in: send order and pace, handler fan-out, opening and
// closing links, the guards for a missing protocol or link configuration, failed writes, and a
// requester thread racing the send step.
#include "coretestsupport.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QElapsedTimer>
#include <QMutex>
#include <thread>

using coretest::FakeLink;
using coretest::FakeLinks;
using coretest::RecordingHandler;
using coretest::waitFor;

namespace {

// A looper with fake links and a short tick, started and stopped by the fixture.
class LoopFixture {
public:
    // The fake creator is installed before initLooper, so no real socket or port is opened. Link
    // type 0 gets a UDP configuration and any other a serial one; withCfg = false leaves the
    // pointer null for the test of that case. The default rate of 200 gives a 5 ms tick.
    explicit LoopFixture(
        PROTOCOL_TYPE type = PROTOCOL_FCS_MR, int linkType = 0, bool withCfg = true, int sendRate = 200)
    {
        if (withCfg) cfg.reset(linkType == 0 ? static_cast<ZUCtrlCfgBase*>(new ZUUdpCtrlCfg) : new ZUSerialCtrlCfg);
        looper.setLinkCreator(links.creator());
        looper.initLooper(nullptr, type, COMM_DEVICE_TYPE(linkType), cfg.get(), 0, nullptr, sendRate);
        // A direct connection runs the lambda in the thread that emits, without waiting for an
        // event loop, which is why the counter is atomic.
        QObject::connect(
            &looper, &MsgLooper::GNCDataRx, &looper, [this] { ++rxSignals; }, Qt::DirectConnection);
    }
    // The loop is stopped in the destructor body, before any member goes, so the thread cannot
    // reach a link, a configuration or a recorder that is already destroyed. This also holds when
    // a failed check leaves the test early.
    ~LoopFixture() { coretest::stopLooper(looper); }
    // A request whose record id is id and whose data is n bytes of value.
    bool send(uchar id, uchar value, int n = 2)
    {
        // The lambda gets the loop's protocol object and builds the record with it. Its data array
        // dies on return, so the pointer handed back has to refer to memory that bundleData keeps.
        // The length is a uchar, so n must stay within 255.
        return looper.sendRequest([=](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
            QByteArray data(n, char(value));
            len = uchar(n);
            return p->bundleData(id, reinterpret_cast<const uchar*>(data.constData()), len);
        });
    }

    // Declared before the looper, which holds a plain pointer to it, and therefore destroyed after
    // it.
    std::unique_ptr<ZUCtrlCfgBase> cfg;
    FakeLinks links;
    MsgLooper looper;
    coretest::OpenRecorder opens { looper };
    std::atomic<int> rxSignals { 0 };
};

// The record id of a written package (its first record).
int recordId(const QByteArray& package)
{
    // Two header bytes and the length byte come first, so the first record's id is byte 3. A
    // package too short to have one gives -1, which matches no real id.
    return package.size() > 3 ? uchar(package.at(3)) : -1;
}

} // namespace

// Most tests start the loop's thread, act on it through sendRequest, injected packages or queued
// slots, and then poll with waitFor, because the results appear in another thread. The first link
// open is awaited before a test takes the link from the fixture. A few tests leave the loop
// unstarted, so that requests stay in the ring and can be counted.
class TestLooper : public QObject {
    Q_OBJECT
private slots:
    void init();
    void sendIntervalFromRate_data();
    void sendIntervalFromRate();
    void requestsLeaveOnePerTickOldestFirst();
    void nullRecordPushesNothing();
    void droppedRequestIsAnnounced();
    void emptyRequestIsSentAsEmptyPackage();
    void handlersInRegistrationOrder();
    void removedHandlerIsNeverCalledAgain();
    void filteredHandlersTakeTheirRecords();
    void noHandlerNoSignal();
    void autoOpenReportsKind_data();
    void autoOpenReportsKind();
    void openRequests_data();
    void openRequests();
    void openCarriesTokenAndReason();
    void noLinkConfigurationEndsThread();
    void noProtocolOpensNothing();
    void closeBeforeAnyLink();
    void failedWritesLoggedOncePerRun();
    void requesterThreadRacesSendStep();
    void udpLoopback();
    void udpBadPeerAddressFailsOpen();
};

void TestLooper::init()
{
    // Qt Test runs init before each test function and each data row. The counter is reset through
    // a static call and so outlives a single protocol object; without the reset a test would start
    // from the count left by the one before.
    ZUFcsProtocolBase::resetHeartbeatCounter();
}

void TestLooper::sendIntervalFromRate_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");
    // The interval is 1000 / rate in whole milliseconds: 3 gives 333 and 999 gives 1. For 5000 the
    // division gives 0, which is raised to 1, while a rate of 0 or below falls back to 100 ms.
    QTest::newRow("0 gives 100 ms") << 0 << 100;
    QTest::newRow("negative gives 100 ms") << -5 << 100;
    QTest::newRow("10 per second") << 10 << 100;
    QTest::newRow("3 per second") << 3 << 333;
    QTest::newRow("999") << 999 << 1;
    QTest::newRow("1000 or more gives 1 ms") << 5000 << 1;
}

void TestLooper::sendIntervalFromRate()
{
    QFETCH(int, rate);
    QFETCH(int, interval);
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 0, nullptr, rate);
    QCOMPARE(looper.sendInterval(), interval);
    // The loop is never started here, so the test itself deletes the protocol object that
    // initLooper made.
    delete looper.protocol();
}

// A request with a ticket that the full ring drops is announced by its ticket; tickets are
// never 0 and never repeat.
void TestLooper::droppedRequestIsAnnounced()
{
    // The loop is not started, so nothing leaves the ring. It holds 9 requests, and the 11 pushed
    // here force out 0XA0 and 0XA1.
    coretest::LogCapture log;
    LoopFixture f;
    QSignalSpy dropped(&f.looper, &MsgLooper::requestDropped);
    QList<quint64> tickets;
    for (int i = 0; i < 11; ++i) {
        tickets << MsgLooper::newTicket();
        QVERIFY(tickets.last() != 0 && !tickets.mid(0, i).contains(tickets.last()));
        const uchar id = uchar(0xA0 + i);
        // sendRequest still returns true when the ring is full: the new request is taken and the
        // oldest one makes way. The result therefore does not tell whether an earlier request was
        // lost.
        QVERIFY(f.looper.sendRequest(
            [id](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
                const uchar data[2] = { 1, 2 };
                len = 2;
                // Request 1 is pushed with 0, meaning no ticket, although a number was drawn for
                // it. Its loss is logged but not signalled, hence two log lines and one signal
                // below.
                return p->bundleData(id, data, len);
            },
            i == 1 ? 0 : tickets.last()));
    }
    // The first two made way; the second carried no ticket.
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().at(0).value<quint64>(), tickets.first());
    QCOMPARE(log.count(QStringLiteral("dropped")), 2);
}

void TestLooper::requestsLeaveOnePerTickOldestFirst()
{
    coretest::LogCapture log;
    LoopFixture f(PROTOCOL_FCS_MR, 0, true, 50); // 20 ms tick
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    FakeLink* link = f.links.last();
    QVERIFY(link);
    link->gate = false; // open, but no tick sends yet
    for (int i = 0; i < 10; ++i)
        QVERIFY(f.send(uchar(0xA0 + i), uchar(i)));
    // Ten were accepted but nine are held; the oldest, 0XA0, is the one given up.
    QCOMPARE(f.looper.pendingRequests(), 9);
    QCOMPARE(log.count(QStringLiteral("request 0XA0 dropped")), 1);
    QElapsedTimer clock;
    // Started before the gate opens, so the measured time cannot miss the first send.
    clock.start();
    link->gate = true;
    QVERIFY(waitFor([&] { return link->written().size() == 9; }));
    // Nine sends have eight gaps of 20 ms between them, 160 ms together. The check at the end
    // allows 10 ms less for timer tolerance.
    const qint64 elapsed = clock.elapsed();
    const QList<QByteArray> writes = link->written();
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(recordId(writes.at(i)), 0xA1 + i);
        // A whole package: header, length byte, record, CRC.
        const QByteArray& w = writes.at(i);
        // The length byte counts everything after itself, CRC included. Two data bytes make a
        // record of 4 and, with the CRC, a length of 6, so the package has 9 bytes.
        QCOMPARE(w.size(), uchar(w.at(2)) + 3);
        // The CRC covers the package without its own two bytes, and its low byte is stored first.
        const quint16 crc = ZUProtocolBase::CRCCITT(reinterpret_cast<const uchar*>(w.constData()), uchar(w.size() - 2));
        QCOMPARE(uchar(w.at(w.size() - 2)), uchar(crc & 0xFF));
    }
    // One message per tick: nine sends need at least eight further ticks.
    QVERIFY2(elapsed >= 8 * 20 - 10, qPrintable(QString::number(elapsed)));
}

void TestLooper::nullRecordPushesNothing()
{
    LoopFixture f;
    // A null pointer means "nothing to send": sendRequest returns false and the ring stays as it
    // was.
    QVERIFY(!f.looper.sendRequest([](ZUFcsProtocolBase*, uchar&) -> const uchar* { return nullptr; }));
    // downloadCtrlPara refuses a type that is no flight controller.
    QVERIFY(!f.looper.sendRequest([](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
        return p->downloadCtrlPara(0x21, PROTOCOL_SBUS, len);
    }));
    QVERIFY(f.looper.sendRequest([](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
        return p->downloadCtrlPara(0x21, PROTOCOL_FCS_MR, len);
    }));
    // The two refused requests left no trace in the ring; the one for the multirotor type is the
    // single entry.
    QCOMPARE(f.looper.pendingRequests(), 1);

    // A loop whose protocol is not of the controller family builds nothing.
    MsgLooper engine;
    engine.initLooper(nullptr, PROTOCOL_ENGINE, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    // The flag tells a builder that was never called from one that ran and returned null. Both
    // make sendRequest return false, but calling it here would hand over a protocol object of the
    // wrong family.
    bool called = false;
    QVERIFY(!engine.sendRequest([&](ZUFcsProtocolBase*, uchar&) -> const uchar* {
        called = true;
        return nullptr;
    }));
    QVERIFY(!called);
    delete engine.protocol();
}

void TestLooper::emptyRequestIsSentAsEmptyPackage()
{
    LoopFixture f(PROTOCOL_FCS_MR, 0, true, 1000);
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    // The pointer must not be null, since null would push nothing; with length 0 it stands for a
    // request without a record. It is static so that it stays valid after the lambda has returned.
    static const uchar none = 0;
    QVERIFY(f.looper.sendRequest([](ZUFcsProtocolBase*, uchar& len) -> const uchar* {
        len = 0;
        return &none;
    }));
    FakeLink* link = f.links.last();
    QVERIFY(waitFor([&] { return link->written().size() == 1; }));
    QCOMPARE(link->written().at(0).size(), 5); // header, L = 2, CRC
    QCOMPARE(uchar(link->written().at(0).at(2)), uchar(2));
}

void TestLooper::handlersInRegistrationOrder()
{
    LoopFixture f;
    // The handlers share this counter, and each call takes the next number, so the numbers show
    // the order across all of them.
    std::atomic<int> sequence { 0 };
    RecordingHandler first(&sequence), second(&sequence), third(&sequence);
    f.looper.addMsgHandler(&first);
    f.looper.addMsgHandler(&second);
    // If the second registration counted, this handler would be called twice for a package and the
    // numbers below would shift.
    f.looper.addMsgHandler(&first); // once only
    f.looper.addMsgHandler(&third);
    f.looper.addMsgHandler(nullptr);
    // Removing and adding again puts a handler at the end of the list, where it already was.
    f.looper.removeMsgHandler(&third);
    f.looper.addMsgHandler(&third);
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    ZUFcsMrProtocol builder;
    const QByteArray good = coretest::makePackage(builder, 0xFC, QByteArray("\x20\x21\x01\x02", 4));
    f.links.last()->inject(good);
    // A package with a bad checksum is still delivered, with false as its last argument, so a
    // handler has to look at that flag before it uses the data.
    f.links.last()->inject(coretest::corrupted(good));
    // The third handler is the last to be called, so once it has seen both packages the other two
    // have as well.
    QVERIFY(waitFor([&] { return third.count() == 2; }));
    for (RecordingHandler* h : { &first, &second, &third }) {
        QCOMPARE(h->count(), 2);
        QCOMPARE(h->packages.at(0), good);
        QCOMPARE(h->oks, QList<bool>({ true, false }));
    }
    // Each package reaches first, second and third in that order.
    QCOMPARE(first.order, QList<int>({ 0, 3 }));
    QCOMPARE(second.order, QList<int>({ 1, 4 }));
    QCOMPARE(third.order, QList<int>({ 2, 5 }));
    QCOMPARE(f.rxSignals.load(), 2);
}

namespace {
// A handler that counts its calls and those made after its removal; slow ones hold the
// dispatch for a while so that a removal lands in the middle of it.
class RemovableHandler final : public IMsgHandler {
public:
    // Keeps a reference to the counter, which therefore has to outlive the handler. A holdMs of 0
    // makes the handler return at once.
    RemovableHandler(std::atomic<int>& lateCalls, int holdMs)
        : m_lateCalls(lateCalls)
        , m_holdMs(holdMs)
    {
    }
    ~RemovableHandler() = default;
    void handleMessage(const tdu1*, int, bool) override
    {
        // True while a call is in progress, which lets the test aim a removal at the middle of a
        // dispatch.
        inside = true;
        // The test sets the flag after removeMsgHandler has returned, so a call that finds it set
        // came too late.
        if (removed.load()) ++m_lateCalls;
        ++calls;
        if (m_holdMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_holdMs));
        inside = false;
    }
    std::atomic<bool> removed { false };
    std::atomic<bool> inside { false };
    std::atomic<int> calls { 0 };

private:
    std::atomic<int>& m_lateCalls;
    int m_holdMs;
};
} // namespace

void TestLooper::removedHandlerIsNeverCalledAgain()
{
    LoopFixture f;
    std::atomic<int> lateCalls { 0 };
    // Being registered first, it delays the page handler behind it. While it sleeps, the loop is
    // inside a dispatch that has not yet reached the page.
    RemovableHandler slow(lateCalls, 20); // first: holds each dispatch
    f.looper.addMsgHandler(&slow);
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    ZUFcsMrProtocol builder;
    const QByteArray package = coretest::makePackage(builder, 0x10, QByteArray(8, '\x01'));
    FakeLink* link = f.links.last();
    // Stops and joins the thread on every way out of the test, including a failed check that
    // returns early; destroying a std::thread that is still joinable would end the program.
    // Declared after the fixture, it is destroyed first, so the feeder never uses a link that is
    // gone.
    struct Feeder {
        std::atomic<bool> streaming { true };
        std::thread thread;
        ~Feeder()
        {
            streaming = false;
            thread.join();
        }
    } feeder;
    feeder.thread = std::thread([&] {
        while (feeder.streaming.load()) {
            link->inject(package);
            // A package every 25 ms against a hold of 20 ms leaves the loop time to catch up. With
            // a queue building up, the wait for the page's first call would grow from round to
            // round.
            std::this_thread::sleep_for(std::chrono::milliseconds(25)); // no backlog behind the slow one
        }
    });
    for (int round = 0; round < 5; ++round) {
        auto* page = new RemovableHandler(lateCalls, 0);
        f.looper.addMsgHandler(page);
        // Shows that the page really was in the list and being served; without this, a handler
        // that was never called would pass the test too.
        QVERIFY(waitFor([&] { return page->calls.load() > 0; }));
        // Removed while the loop is inside a dispatch that already passed the list.
        QVERIFY(waitFor([&] { return slow.inside.load(); }));
        // This is the promise under test: once removeMsgHandler returns, the handler is not called
        // again, even if the dispatch was already running. Owners rely on it to delete a handler
        // straight after removing it.
        f.looper.removeMsgHandler(page);
        page->removed = true;
        // Longer than the 20 ms hold, so the dispatch that was interrupted by the removal is over
        // before the late calls are checked and the page is deleted.
        QTest::qWait(30);
        QCOMPARE(lateCalls.load(), 0);
        delete page;
    }
    QCOMPARE(lateCalls.load(), 0);
}

namespace {
// A recording handler that asks for certain records. The ids name the command records it wants,
// and the flag adds packages with telemetry records; a package holding any of them is delivered
// whole.
class FilteredHandler final : public RecordingHandler {
public:
    FilteredHandler(std::initializer_list<int> ids, bool telemetry)
    {
        for (int id : ids)
            filter.take(uchar(id));
        filter.setTelemetry(telemetry);
    }
    ~FilteredHandler() = default;
    // Hands out the address of the member, so changes to the filter show at once and no new
    // registration is needed. The filter lives exactly as long as its handler, which has to be
    // removed from the loop before it dies.
    const ZuRecordFilter* recordFilter() const override { return &filter; }
    ZuRecordFilter filter;
};

// A package of a record 0 and command records (id, data).
QByteArray packageOf(ZUProtocolBase& builder, const QList<QPair<int, QByteArray>>& records)
{
    QByteArray body;
    // Each record is its id, one length byte and the data, so a record can carry at most 255 bytes
    // and the whole body has to fit the uchar length below.
    for (const auto& r : records)
        body += char(r.first) + QByteArray(1, char(r.second.size())) + r.second;
    // Goes in as the size of the body and comes back as the size of the finished package.
    uchar len = uchar(body.size());
    const uchar* p = builder.bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
    // A deep copy, so that the next call on the same builder cannot change packages made earlier.
    return QByteArray(reinterpret_cast<const char*>(p), len);
}
} // namespace

void TestLooper::filteredHandlersTakeTheirRecords()
{
    LoopFixture f;
    RecordingHandler all;
    FilteredHandler replies({ 0xFD, 0xFC }, false);
    FilteredHandler telemetry({}, true);
    FilteredHandler version({ 0xE2 }, false);
    for (IMsgHandler* h : std::initializer_list<IMsgHandler*> { &all, &replies, &telemetry, &version })
        f.looper.addMsgHandler(h);
    // The lambda below is connected directly and runs in the emitting thread, while the test reads
    // the list from its own, so both take this lock.
    QMutex streamLock;
    QList<bool> stream; // GNCDataRx's word per package
    QObject::connect(
        &f.looper, &MsgLooper::GNCDataRx, &f.looper,
        [&](bool telemetryOnly) {
            QMutexLocker lock(&streamLock);
            stream << telemetryOnly;
        },
        Qt::DirectConnection);
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    ZUFcsMrProtocol builder;
    const QByteArray data(6, '\x01');
    const QByteArray tele = packageOf(builder, { { 0x09, data } }); // an MR telemetry record
    const QByteArray reply = packageOf(builder, { { 0x10, data }, { 0xFD, data } });
    const QByteArray both = packageOf(builder, { { 0x09, data }, { 0xE2, data }, { 0xFC, data } });
    const QByteArray other = packageOf(builder, { { 0x10, data }, { 0x33, data } });
    // The telemetry package goes to one filtered handler, the reply to another, and the mixed
    // package to all three. The package named other matches no filter, and the damaged reply
    // reaches the unfiltered handler alone, although an undamaged copy would match.
    for (const QByteArray& p : { tele, reply, both, other, coretest::corrupted(reply) })
        f.links.last()->inject(p);
    QVERIFY(waitFor([&] { return all.count() == 5; }));
    // The unfiltered handler is registered first, so its fifth call may come before the others
    // have been served. The pause lets them finish, and lets an unwanted delivery show.
    QTest::qWait(20);
    QCOMPARE(all.oks, QList<bool>({ true, true, true, true, false }));
    QCOMPARE(replies.packages, QList<QByteArray>({ reply, both }));
    QCOMPARE(telemetry.packages, QList<QByteArray>({ tele, both }));
    QCOMPARE(version.packages, QList<QByteArray> { both });
    {
        // Only a package of telemetry records is the stream: replies lead with one too.
        QMutexLocker lock(&streamLock);
        QCOMPARE(stream, QList<bool>({ true, false, false, false, false }));
    }
    // A receiver may start taking a record while the loop runs.
    version.filter.take(0x33);
    f.links.last()->inject(other);
    QVERIFY(waitFor([&] { return version.count() == 2; }));
    QCOMPARE(version.packages.last(), other);
}

void TestLooper::noHandlerNoSignal()
{
    LoopFixture f;
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    ZUFcsMrProtocol builder;
    f.links.last()->inject(coretest::makePackage(builder, 0xFC, QByteArray(4, '\1')));
    // A package that a registered handler then sees proves the first was processed.
    RecordingHandler h;
    // Leaves the loop time to process the first package while the list is still empty. Registered
    // too early, the handler would see both packages and the counts would be 2.
    QTest::qWait(50);
    f.looper.addMsgHandler(&h);
    f.links.last()->inject(coretest::makePackage(builder, 0xFC, QByteArray(4, '\2')));
    QVERIFY(waitFor([&] { return h.count() == 1; }));
    // The one signal belongs to the second package: without a handler, a received package is not
    // announced.
    QCOMPARE(f.rxSignals.load(), 1);
}

void TestLooper::autoOpenReportsKind_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<bool>("failStart");
    QTest::newRow("udp opens") << 0 << false;
    QTest::newRow("serial opens") << 1 << false;
    QTest::newRow("udp fails") << 0 << true;
    QTest::newRow("serial fails") << 1 << true;
}

void TestLooper::autoOpenReportsKind()
{
    QFETCH(int, linkType);
    QFETCH(bool, failStart);
    // For an automatic open the kind in the result comes from the link type given to initLooper.
    LoopFixture f(PROTOCOL_FCS_FW, linkType);
    f.links.failStart = failStart;
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    const QVariantList r = f.opens.openResults().at(0);
    // An open result has four parts: whether it was UDP, whether it succeeded, the caller's token
    // and the reason for a failure. An automatic open has no caller, so its token is 0, and a
    // success has an empty reason.
    QCOMPARE(r.at(0).toBool(), linkType == 0);
    QCOMPARE(r.at(1).toBool(), !failStart);
    QCOMPARE(r.at(2).toInt(), 0);
    QCOMPARE(r.at(3).toString(), failStart ? QStringLiteral("port busy") : QString());
}

void TestLooper::openRequests_data()
{
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("openType");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("udp then udp reuses") << 0 << 0 << false;
    QTest::newRow("udp then serial replaces") << 0 << 1 << true;
    QTest::newRow("serial then serial reuses") << 1 << 1 << false;
    QTest::newRow("serial then udp replaces") << 1 << 0 << true;
}

void TestLooper::openRequests()
{
    QFETCH(int, startType);
    QFETCH(int, openType);
    QFETCH(bool, replaced);
    LoopFixture f(PROTOCOL_FCS_QP, startType);
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    FakeLink* before = f.links.last();
    // With the gate closed no tick takes a request, so the four pushed next are certain to be
    // waiting when the new open arrives.
    before->gate = false;
    for (int i = 0; i < 4; ++i)
        f.send(0x30, uchar(i));
    QCOMPARE(f.looper.pendingRequests(), 4);
    // Queued, so the slot runs when the looper's event loop reaches it and not inside this call.
    // The slot is looked up by name at run time: a change to its name or parameter types would
    // still compile here but fail when called.
    if (openType == 0)
        QMetaObject::invokeMethod(&f.looper, "onOpenPlaneUdp", Qt::QueuedConnection, Q_ARG(QString, "127.0.0.1"),
            Q_ARG(int, 6000), Q_ARG(int, 6001), Q_ARG(int, 5));
    else
        QMetaObject::invokeMethod(&f.looper, "onOpenPlaneSerial", Qt::QueuedConnection, Q_ARG(QString, "ttyS9"),
            Q_ARG(int, 57600), Q_ARG(int, 8), Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(int, 5));
    // The automatic open at the start was the first result, so this one is the second.
    QVERIFY(f.opens.waitOpens(2));
    const QVariantList r = f.opens.openResults().at(1);
    QCOMPARE(r.at(0).toBool(), openType == 0);
    QVERIFY(r.at(1).toBool());
    QCOMPARE(r.at(2).toInt(), 5);
    // Asking for the same kind again reuses the link object with new settings; another kind makes
    // the creator deliver a second one.
    QCOMPARE(f.links.count(), replaced ? 2 : 1);
    FakeLink* after = f.links.last();
    QCOMPARE(after->kind, openType);
    QCOMPARE(f.looper.pendingRequests(), 0); // the ring is emptied either way
    QCOMPARE(after->name(), openType == 0 ? QStringLiteral("127.0.0.1") : QStringLiteral("ttyS9"));
    // For UDP this is the second of the two port numbers, for serial the baud rate, so the check
    // shows that a reused link took over the new settings.
    QCOMPARE(after->port(), openType == 0 ? 6001 : 57600);
    // The new link carries packages to the handlers.
    RecordingHandler h;
    f.looper.addMsgHandler(&h);
    ZUFcsMrProtocol builder;
    // Also sent over a reused link, where it shows that reopening did not cut its connection to
    // the loop.
    after->inject(coretest::makePackage(builder, 0x11, QByteArray(3, '\3')));
    QVERIFY(waitFor([&] { return h.count() == 1; }));
}

void TestLooper::openCarriesTokenAndReason()
{
    LoopFixture f(PROTOCOL_FCS_MR, 0);
    f.links.failStart = true;
    // Without the automatic open, the first result can only belong to the request below.
    f.looper.startLooper(false);
    QMetaObject::invokeMethod(&f.looper, "onOpenPlaneUdp", Qt::QueuedConnection, Q_ARG(QString, "10.0.0.2"),
        Q_ARG(int, 6160), Q_ARG(int, 6160), Q_ARG(int, 41));
    QVERIFY(f.opens.waitOpens(1));
    const QVariantList r = f.opens.openResults().at(0);
    // The token comes back unchanged even on failure, so a caller can match the result to its
    // request, and the reason is the link's own error text.
    QCOMPARE(r, QVariantList({ true, false, 41, QStringLiteral("port busy") }));
}

void TestLooper::noLinkConfigurationEndsThread()
{
    LoopFixture f(PROTOCOL_FCS_MR, 0, false);
    QElapsedTimer t;
    t.start();
    f.looper.startLooper(true);
    // Nobody asks the thread to end here: wait succeeds because run returns by itself when there
    // is no configuration to open.
    QVERIFY(f.looper.wait(2000));
    QVERIFY(t.elapsed() < 1000);
    QCOMPARE(f.links.count(), 0);
    // No result is announced either, so code that starts a loop without a configuration must not
    // wait for one.
    QVERIFY(f.opens.openResults().isEmpty());
}

void TestLooper::noProtocolOpensNothing()
{
    coretest::LogCapture log;
    LoopFixture f(PROTOCOL_NONE, 1);
    // Each call accepts one matching warning, so two are needed, one for the automatic open and
    // one for the requested open. Qt Test fails the test if an announced message does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No protocol object"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No protocol object"));
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    // The open still reports a result, a failure, so a waiting caller is not left hanging. The
    // reason is left out of the comparison.
    QCOMPARE(f.opens.openResults().at(0).mid(0, 3), QVariantList({ false, false, 0 }));
    QMetaObject::invokeMethod(&f.looper, "onOpenPlaneUdp", Qt::QueuedConnection, Q_ARG(QString, "127.0.0.1"),
        Q_ARG(int, 6000), Q_ARG(int, 6001), Q_ARG(int, 9));
    QVERIFY(f.opens.waitOpens(2));
    QCOMPARE(f.opens.openResults().at(1).mid(0, 3), QVariantList({ true, false, 9 }));
    QCOMPARE(f.links.count(), 0);
    QVERIFY(f.looper.isRunning()); // the owner still ends it with its terminate request
    QCOMPARE(log.count(QStringLiteral("No protocol object")), 2);
    // With no protocol object there is nothing to build a record with, so the request is refused.
    QVERIFY(!f.send(0x10, 1));
}

void TestLooper::closeBeforeAnyLink()
{
    MsgLooper looper;
    // Called on a looper that was neither initialised nor started: closing and ticking must both
    // cope with having no link, no protocol and no configuration.
    looper.onClosePlaneComm();
    looper.onTimeout();
    QCOMPARE(looper.pendingRequests(), 0);
}

void TestLooper::failedWritesLoggedOncePerRun()
{
    coretest::LogCapture log;
    // Declared outside the block, so the directory is still there when the transmit log is
    // examined after the looper has gone.
    coretest::WorkDir work;
    {
        LoopFixture f(PROTOCOL_FCS_MR, 0, true, 1000);
        f.looper.startLooper(true);
        QVERIFY(f.opens.waitOpens(1));
        FakeLink* link = f.links.last();
        // The fake link records failed attempts as well, so the total keeps counting while writing
        // fails.
        auto sendAndWait = [&](int total) { return waitFor([&] { return link->written().size() == total; }); };
        link->failWrite = true;
        for (int i = 0; i < 3; ++i)
            f.send(0x50, uchar(i));
        QVERIFY(sendAndWait(3));
        // A successful write ends the run of failures, so the next failure is logged again.
        link->failWrite = false;
        f.send(0x51, 0);
        QVERIFY(sendAndWait(4));
        link->failWrite = true;
        f.send(0x52, 0);
        QVERIFY(sendAndWait(5));
        QTest::qWait(20);
        // Four of the five writes fail, but in two runs: three times 0X50, then 0X52 after the
        // success of 0X51. Each run gives one line that names its first request.
        QCOMPARE(log.count(QStringLiteral("Failed to send request")), 2);
        QCOMPARE(log.count(QStringLiteral("request 0X50")), 1);
        QCOMPARE(log.count(QStringLiteral("request 0X52")), 1);
    }
    // Every package, written or not, has its transmit-log record.
    const QStringList files = QDir(work.dir.path() + QStringLiteral("/log/RC")).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // Five packages with one record of 64 bytes each make 320 bytes. The block above has ended by
    // now, so the loop is stopped before the file is measured.
    QCOMPARE(QFileInfo(work.dir.path() + QStringLiteral("/log/RC/") + files.at(0)).size(), qint64(5 * 64));
}

void TestLooper::requesterThreadRacesSendStep()
{
    LoopFixture f(PROTOCOL_FCS_MR, 0, true, 1000); // 1 ms tick
    f.looper.startLooper(true);
    QVERIFY(f.opens.waitOpens(1));
    FakeLink* link = f.links.last();
    // Counts the requests sendRequest accepted, from both threads, and is therefore atomic. An
    // accepted request may still be pushed out of the full ring later.
    std::atomic<int> pushed { 0 };
    // A second requester next to this (GUI) thread; both build with the loop's protocol object.
    std::thread other([&] {
        for (int i = 0; i < 400; ++i) {
            if (f.send(0x61, uchar(i), 20)) ++pushed;
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 400; ++i) {
        const bool ok = f.looper.sendRequest([i](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
            // Both threads build with the same protocol object, so sendRequest has to keep
            // building and copying together under one lock. Otherwise one thread could overwrite a
            // record that the other has not yet stored.
            return p->downloadCtrlPara(uint(i & 0xFFF), PROTOCOL_FCS_FW, len);
        });
        pushed += ok ? 1 : 0;
        if (i % 50 == 0) QTest::qWait(1);
    }
    other.join();
    // An empty ring only says that the last request was taken out; the short wait after it lets
    // that request reach the link.
    QVERIFY(waitFor([&] { return f.looper.pendingRequests() == 0; }));
    QTest::qWait(10);
    const QList<QByteArray> writes = link->written();
    QVERIFY(!writes.isEmpty());
    // Fewer than were accepted is normal: the ring holds 9, and two threads pushing at full speed
    // overrun a tick of 1 ms.
    QVERIFY(writes.size() <= pushed.load());
    for (const QByteArray& w : writes) {
        // Every package is whole and one of the two requests, never a mix.
        const quint16 crc = ZUProtocolBase::CRCCITT(reinterpret_cast<const uchar*>(w.constData()), uchar(w.size() - 2));
        QCOMPARE(uchar(w.at(w.size() - 2)), uchar(crc & 0xFF));
        const int id = recordId(w);
        QVERIFY(id == 0x61 || id == 0xFD);
        if (id == 0x61) {
            QCOMPARE(w.size(), 3 + 2 + 20 + 2);
            // The 20 data bytes of a request are all the same value, so bytes from another request
            // would break the row even where the length is right.
            QCOMPARE(w.mid(5, 20), QByteArray(20, w.at(5)));
        } else {
            QCOMPARE(w.size(), 3 + 4 + 2);
            QCOMPARE(uchar(w.at(5)) >> 4, 1); // fixed-wing nibble
        }
    }
}

void TestLooper::udpLoopback()
{
    // The loop needs a port number in its configuration before it binds, while the peer can bind
    // to 0 and be asked afterwards which port the system gave it.
    const quint16 loopPort = linktest::freeUdpPort();
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    auto* cfg = new ZUUdpCtrlCfg;
    cfg->host = QStringLiteral("127.0.0.1");
    cfg->hostPort = peer.localPort();
    cfg->localPort = loopPort;
    // Owns the configuration and is declared before the looper, so the looper's plain pointer to
    // it stays valid until the looper is destroyed.
    std::unique_ptr<ZUCtrlCfgBase> owned(cfg);
    MsgLooper looper; // real links from the link factory
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, cfg, 0, nullptr, 100);
    RecordingHandler h;
    looper.addMsgHandler(&h);
    QCOMPARE(coretest::startLooper(looper), 1);
    QVERIFY(looper.sendRequest(
        [](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(0x05, PROTOCOL_FCS_MR, len); }));
    QVERIFY(waitFor([&] { return peer.hasPendingDatagrams(); }));
    QByteArray datagram(int(peer.pendingDatagramSize()), 0);
    peer.readDatagram(datagram.data(), datagram.size());
    // Header and length byte make 3, the record 4 and the CRC 2.
    QCOMPARE(datagram.size(), 9);
    QCOMPARE(recordId(datagram), 0xFD);
    ZUFcsMrProtocol builder;
    const QByteArray reply = coretest::makePackage(builder, 0xFC, QByteArray("\x20\x05\x07", 3));
    // Sent from the peer's own socket, so the reply comes from the very address and port that the
    // loop was configured to talk to.
    peer.writeDatagram(reply, QHostAddress::LocalHost, loopPort);
    QVERIFY(waitFor([&] { return h.count() == 1; }));
    QCOMPARE(h.packages.at(0), reply);
    QVERIFY(coretest::stopLooper(looper));
}

void TestLooper::udpBadPeerAddressFailsOpen()
{
    auto* cfg = new ZUUdpCtrlCfg;
    cfg->host = QStringLiteral("127.0.0.1");
    cfg->hostPort = linktest::freeUdpPort();
    cfg->localPort = linktest::freeUdpPort();
    std::unique_ptr<ZUCtrlCfgBase> owned(cfg);
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, cfg, 0, nullptr, 100);
    coretest::OpenRecorder opens(looper);
    QCOMPARE(coretest::startLooper(looper), 1);
    // The looper is the context object, so the queued lambda runs in the thread the looper belongs
    // to, as a direct call from here would not.
    QMetaObject::invokeMethod(
        &looper, [&] { looper.onOpenPlaneUdp(QStringLiteral("no.such host"), 6160, int(linktest::freeUdpPort()), 5); },
        Qt::QueuedConnection);
    // The first result is the automatic open with the valid address; the second belongs to the bad
    // one.
    QVERIFY(opens.waitOpens(2));
    const QVariantList result = opens.openResults().last();
    QCOMPARE(result.at(1).toBool(), false);
    QCOMPARE(result.at(2).toInt(), 5);
    // The reason names the rejected host, so a user can see which address was wrong. The thread is
    // still running after the failed open and stops normally.
    QVERIFY(result.at(3).toString().contains(QStringLiteral("no.such host")));
    QVERIFY(coretest::stopLooper(looper));
}

KV_TEST(TestLooper)
#include "tst_looper.moc"
