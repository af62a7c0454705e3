// The message loop end to end: the real loop on real links (UDP loopback, a pseudo-terminal)
// against the simulated controller running in this thread.
#include "../gncsim/simtestsupport.h"
#include "coretestsupport.h"

#include "ZUKVBaseCtrl/zuctrlpluginfactory.h"
#include "ZUKVSettings/zuctrlcfg.h"

#include <QElapsedTimer>

using coretest::RecordingHandler;

namespace {

// Passed to stopLooper() when a SimLoop is torn down.
const int kWait = 5000;

// The two ports cross over: the loop sends to the port the simulator is bound to and listens on
// the peer port the simulator was configured with. Callers start the simulator first and then ask
// for its port.
std::unique_ptr<ZUCtrlCfgBase> udpConfig(const gncsim::Simulator& sim)
{
    auto cfg = std::make_unique<ZUUdpCtrlCfg>();
    cfg->host = QStringLiteral("127.0.0.1");
    cfg->hostPort = sim.udpPort();
    cfg->localPort = sim.config().peerPort;
    return cfg;
}

// The path is that of the simulator's pseudo-terminal, so this too is called after sim.start().
// The baud rate matches the one openRequests() passes with its serial open.
std::unique_ptr<ZUCtrlCfgBase> serialConfig(const gncsim::Simulator& sim)
{
    auto cfg = std::make_unique<ZUSerialCtrlCfg>();
    cfg->com = sim.serialPath();
    cfg->baud = 115200;
    return cfg;
}

// A loop whose links come from the link factory, as in the program; it counts the links made.
class SimLoop {
public:
    SimLoop(PROTOCOL_TYPE vehicle, int linkType, std::unique_ptr<ZUCtrlCfgBase> linkCfg, int sendRate)
        : cfg(std::move(linkCfg))
    {
        // With a configuration the factory builds the link from it. Without one the link comes
        // from the device type alone. The count goes up before either, so a creation that fails is
        // counted too.
        looper.setLinkCreator([this](int type, ZUCtrlCfgBase* c) -> ZUBaseCtrl* {
            ++linksMade;
            ZUCtrlPluginFactory* factory = ZUCtrlPluginFactory::instance();
            if (c) return factory->createInstance(COMM_DEVICE_TYPE(type), c);
            return factory->createInstance(type == COMM_DEVICE_UDP ? ZUUdpCtrl::CTRL_TYPE : ZUSerialCtrl::CTRL_TYPE);
        });
        looper.initLooper(nullptr, vehicle, COMM_DEVICE_TYPE(linkType), cfg.get(), 0, nullptr, sendRate);
    }
    // A destructor body runs before the members are destroyed, so the stop is asked for while the
    // looper, the recorder and the configuration still exist.
    ~SimLoop() { coretest::stopLooper(looper, kWait); }
    // A request whose reply record has the same id.
    bool ask(uchar id)
    {
        // The request waits in the ring until a tick takes it, long after ask() has returned, so
        // the closure captures the id by value. The result is that of sendRequest(): whether the
        // ring took the request, not whether it was sent.
        return looper.sendRequest([id](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
            switch (id) {
            case 0x7B:
                return p->getPlaneMark(len);
            case 0xE2:
                return p->getFcsVersion(len);
            case 0xE3:
                return p->getFcsCompileTime(len);
            case 0xEA:
                return p->getFcsSn(0, 0, len);
            case 0xE5:
                return p->getMulitPlaneFcsId(len);
            case 0xDB:
                return p->getTelPeriod(len);
            }
            return nullptr;
        });
    }

    // Declared before the looper and so destroyed after it: initLooper() is handed only the raw
    // pointer.
    std::unique_ptr<ZUCtrlCfgBase> cfg;
    std::atomic<int> linksMade { 0 };
    MsgLooper looper;
    // Built on the looper, so it has to stay declared below it.
    coretest::OpenRecorder opens { looper };
};

// The reply ids of every package a handler was offered, package by package.
QList<QList<int>> replyIds(RecordingHandler& h)
{
    // The loop thread may be adding packages while the test reads, so the list is walked under the
    // handler's lock. The result is a copy that can be compared after the lock is released.
    std::lock_guard<std::mutex> lock(h.mutex);
    QList<QList<int>> ids;
    for (const QByteArray& p : h.packages)
        ids << simtest::commandIds(p);
    return ids;
}

// Each call takes a fresh snapshot, so it can be polled until the reply arrives. It matches the id
// in any package, whatever else was received before.
bool repliedWith(RecordingHandler& h, int id)
{
    for (const QList<int>& ids : replyIds(h))
        if (ids.contains(id)) return true;
    return false;
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and calls
// init() before each run.
class TestLooperE2e : public QObject {
    Q_OBJECT
private slots:
    void init();
    void requestsOnePerTickOldestFirst_data();
    void requestsOnePerTickOldestFirst();
    void handlersInOrderBadCrcOffered();
    void openRequests_data();
    void openRequests();
    void noLinkConfigurationEndsThread();
};

void TestLooperE2e::init()
{
    // The counter is static and would otherwise carry its value from one row into the next.
    ZUFcsProtocolBase::resetHeartbeatCounter();
}

void TestLooperE2e::requestsOnePerTickOldestFirst_data()
{
    QTest::addColumn<int>("vehicle");
    QTest::addColumn<int>("sendRate");
    QTest::addColumn<int>("tick");
    // The send rate is in packages per second and the tick is 1000 / rate: 10 gives 100 ms, 50
    // gives 20 ms.
    QTest::newRow("MR, default 100 ms tick") << int(PROTOCOL_FCS_MR) << 10 << 100;
    QTest::newRow("FW, 20 ms tick") << int(PROTOCOL_FCS_FW) << 50 << 20;
    QTest::newRow("QP, 20 ms tick") << int(PROTOCOL_FCS_QP) << 50 << 20;
}

void TestLooperE2e::requestsOnePerTickOldestFirst()
{
    KV_FETCH_VEHICLE(vehicle);
    QFETCH(int, sendRate);
    QFETCH(int, tick);
    gncsim::Simulator sim(simtest::config(gncsim::Transport::Udp, vehicle));
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    SimLoop loop(vehicle, COMM_DEVICE_UDP, udpConfig(sim), sendRate);
    RecordingHandler h;
    loop.looper.addMsgHandler(&h);
    loop.looper.startLooper(true);
    KV_TRY_COMPARE(loop.opens.openResults().size(), 1);
    QCOMPARE(loop.opens.openResults().at(0), QVariantList({ true, true, 0, QString() }));

    const QList<int> asked { 0x7B, 0xE2, 0xE3, 0xEA, 0xE5, 0xDB };
    QElapsedTimer clock;
    clock.start();
    for (int id : asked)
        QVERIFY(loop.ask(uchar(id)));
    KV_TRY_COMPARE(h.count(), asked.size());
    // The clock was started before the first request was queued, so this spans at least the five
    // gaps between six sends. The bound checked below is 5 * 100 * 9 / 10 = 450 ms for the 100 ms
    // tick and 90 ms for the 20 ms tick.
    const qint64 elapsed = clock.elapsed();

    // One request per package, answered in the order asked.
    QList<QList<int>> expected;
    for (int id : asked)
        expected << QList<int> { id };
    QCOMPARE(replyIds(h), expected);
    QVERIFY(!h.oks.contains(false));
    const gncsim::Counters c = sim.counters();
    // Counted on the simulator's side, so a request sent twice or lost would show here even if the
    // replies looked right.
    for (int id : asked)
        QCOMPARE(c.requests[size_t(id)], quint64(1));
    QCOMPARE(c.badCrc, quint64(0));
    QCOMPARE(c.packagesSent, quint64(asked.size()));
    // One per tick: the last leaves at least five ticks after the first (timers may fire a little early).
    QVERIFY2(elapsed >= (asked.size() - 1) * tick * 9 / 10, qPrintable(QString::number(elapsed)));
}

void TestLooperE2e::handlersInOrderBadCrcOffered()
{
    gncsim::Simulator sim(simtest::config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    gncsim::Faults faults;
    // Set before the loop starts, so the count begins with the first reply: of four, the second
    // and fourth are damaged.
    faults.corruptEveryNth = 2;
    sim.setFaults(faults);
    SimLoop loop(PROTOCOL_FCS_MR, COMM_DEVICE_UDP, udpConfig(sim), 50);
    std::atomic<int> sequence { 0 };
    // Each handler takes its order numbers from this one counter. Three handlers share four
    // packages, so package 0 yields 0, 1, 2, package 1 yields 3, 4, 5, and so on up to 11.
    RecordingHandler first(&sequence), second(&sequence), third(&sequence);
    loop.looper.addMsgHandler(&first);
    loop.looper.addMsgHandler(&second);
    loop.looper.addMsgHandler(&third);
    loop.looper.startLooper(true);
    KV_TRY_COMPARE(loop.opens.openResults().size(), 1);

    const QList<int> asked { 0x7B, 0xE2, 0xE3, 0xEA };
    for (int id : asked)
        QVERIFY(loop.ask(uchar(id)));
    // The third handler is the last to be offered a package, so once it has all four the other two
    // have them as well.
    KV_TRY_COMPARE(third.count(), asked.size());
    QCOMPARE(sim.counters().packagesCorrupted, quint64(2));
    // In the size check byte 2 is the number of bytes after the first three: a value of 5 means a
    // package of 8 bytes. The cast to uchar keeps values above 127 from turning negative.
    for (RecordingHandler* h : { &first, &second, &third }) {
        QCOMPARE(h->count(), asked.size());
        QCOMPARE(h->packages, first.packages);
        QCOMPARE(h->oks, QList<bool>({ true, false, true, false }));
        // Bad packages are offered whole, at their place in the stream.
        for (const QByteArray& p : h->packages)
            QCOMPARE(p.size(), uchar(p.at(2)) + 3);
    }
    // Record ids are compared only for packages 0 and 2, the undamaged ones.
    QCOMPARE(replyIds(first).at(0), QList<int> { 0x7B });
    QCOMPARE(replyIds(first).at(2), QList<int> { 0xE3 });
    // Each package reaches first, second and third in that order.
    QCOMPARE(first.order, QList<int>({ 0, 3, 6, 9 }));
    QCOMPARE(second.order, QList<int>({ 1, 4, 7, 10 }));
    QCOMPARE(third.order, QList<int>({ 2, 5, 8, 11 }));
}

void TestLooperE2e::openRequests_data()
{
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("openType");
    QTest::addColumn<int>("linksMade");
    // The start makes one link; an open of the other type makes a second.
    QTest::newRow("udp then udp reuses") << int(COMM_DEVICE_UDP) << int(COMM_DEVICE_UDP) << 1;
    QTest::newRow("udp then serial replaces") << int(COMM_DEVICE_UDP) << int(COMM_DEVICE_SERIAL) << 2;
    QTest::newRow("serial then serial reuses") << int(COMM_DEVICE_SERIAL) << int(COMM_DEVICE_SERIAL) << 1;
    QTest::newRow("serial then udp replaces") << int(COMM_DEVICE_SERIAL) << int(COMM_DEVICE_UDP) << 2;
}

void TestLooperE2e::openRequests()
{
    QFETCH(int, startType);
    QFETCH(int, openType);
    QFETCH(int, linksMade);
    // Both simulators run in every row, so a replaced link has somewhere to go and the one left
    // behind can still count what reaches it.
    gncsim::Simulator udpSim(simtest::config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
    gncsim::Simulator ptySim(simtest::config(gncsim::Transport::Pty, PROTOCOL_FCS_MR));
    QVERIFY2(udpSim.start(), qPrintable(udpSim.errorString()));
    QVERIFY2(ptySim.start(), qPrintable(ptySim.errorString()));
    gncsim::Simulator& startSim = startType == COMM_DEVICE_UDP ? udpSim : ptySim;
    gncsim::Simulator& openSim = openType == COMM_DEVICE_UDP ? udpSim : ptySim;
    SimLoop loop(PROTOCOL_FCS_MR, startType,
        startType == COMM_DEVICE_UDP ? udpConfig(startSim) : serialConfig(startSim), 10); // 100 ms tick
    RecordingHandler h;
    loop.looper.addMsgHandler(&h);
    loop.looper.startLooper(true);
    KV_TRY_COMPARE(loop.opens.openResults().size(), 1);
    QCOMPARE(loop.opens.openResults().at(0), QVariantList({ startType == COMM_DEVICE_UDP, true, 0, QString() }));
    QVERIFY(loop.ask(0x7B));
    KV_TRY_VERIFY(repliedWith(h, 0x7B));
    // This request has been answered and so has left the ring, which leaves room for the SlotCount
    // - 1 requests queued next.
    QCOMPARE(startSim.counters().requests[0x7B], quint64(1));

    // A full ring, then the open: what the ring held never leaves.
    for (int i = 0; i < MsgSendQueue::SlotCount - 1; ++i)
        QVERIFY(loop.ask(0xDB));
    // The slot is looked up by name at run time, so the argument types must match its signature.
    // The queued call returns before the slot has run, which is why the test then waits for the
    // second open result.
    if (openType == COMM_DEVICE_UDP)
        QMetaObject::invokeMethod(&loop.looper, "onOpenPlaneUdp", Qt::QueuedConnection,
            Q_ARG(QString, QStringLiteral("127.0.0.1")), Q_ARG(int, udpSim.udpPort()),
            Q_ARG(int, udpSim.config().peerPort), Q_ARG(int, 7));
    else
        QMetaObject::invokeMethod(&loop.looper, "onOpenPlaneSerial", Qt::QueuedConnection,
            Q_ARG(QString, ptySim.serialPath()), Q_ARG(int, 115200), Q_ARG(int, 8), Q_ARG(int, 0), Q_ARG(int, 1),
            Q_ARG(int, 7));
    KV_TRY_COMPARE(loop.opens.openResults().size(), 2);
    // The first value tells UDP from serial; the third is the number passed with the open, 7 here
    // and 0 for the open made by the start.
    QCOMPARE(loop.opens.openResults().at(1), QVariantList({ openType == COMM_DEVICE_UDP, true, 7, QString() }));
    // Sending one request per tick could not have emptied the ring this soon; the open itself has
    // to drop them.
    QCOMPARE(loop.looper.pendingRequests(), 0);
    QCOMPARE(loop.linksMade.load(), linksMade);

    // The next request goes out on the new link; had the ring kept the others, they went first.
    QVERIFY(loop.ask(0xE2));
    KV_TRY_VERIFY(repliedWith(h, 0xE2));
    QCOMPARE(openSim.counters().requests[0xE2], quint64(1));
    if (&openSim != &startSim) QCOMPARE(startSim.counters().requests[0xE2], quint64(0));
    // At most the one or two ticks before the open sent a held request.
    const quint64 leaked = udpSim.counters().requests[0xDB] + ptySim.counters().requests[0xDB];
    QVERIFY2(leaked <= 2, qPrintable(QString::number(leaked)));
}

void TestLooperE2e::noLinkConfigurationEndsThread()
{
    gncsim::Simulator sim(simtest::config(gncsim::Transport::Udp, PROTOCOL_FCS_MR));
    QVERIFY2(sim.start(), qPrintable(sim.errorString()));
    // Without a configuration the loop has nothing to open, although a simulator is listening.
    SimLoop loop(PROTOCOL_FCS_MR, COMM_DEVICE_UDP, nullptr, 50);
    QElapsedTimer clock;
    clock.start();
    loop.looper.startLooper(true);
    // Nobody asks the loop to stop: the thread has to end by itself. wait() returns false on a
    // timeout, and the check on the clock sets the tighter limit.
    QVERIFY(loop.looper.wait(2000));
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(loop.linksMade.load(), 0);
    QVERIFY(loop.opens.openResults().isEmpty());
    // The ring still takes a request; nothing carries it.
    QVERIFY(loop.ask(0xE2));
    // At a rate of 50 this is five ticks, enough for a loop still running to have sent the
    // request.
    QTest::qWait(100);
    QCOMPARE(sim.counters().requests[0xE2], quint64(0));
}

KV_TEST(TestLooperE2e)
#include "tst_looper_e2e.moc"
