// A receiver's packet queue: counts and order, sizing, refusals, the consumer copy, and
// concurrent push and pop.
#include "coretestsupport.h"
#include "telemetryqueue.h"

#include <thread>

// A queue is given a slot size and a slot count, and holds one packet fewer than it has slots. The
// tests push packets of known content and compare what comes out, through overflow, resizing and
// refused input. The last two look at the pointer that popFrame returns: its bytes must stay
// readable while later pushes write the slots again, first in one thread, then with a producer and
// a consumer running together.
class TestTelemetryQueue : public QObject {
    Q_OBJECT
private slots:
    void pushAndPop_data();
    void pushAndPop();
    void unsizedQueueIsEmpty();
    void resize_data();
    void resize();
    void refusals_data();
    void refusals();
    void standardHandlerRule();
    void popCopyOutlivesPushes();
    void concurrentPushAndPop();
};

namespace {
QByteArray packet(int i, int len)
{
    QByteArray p(len, char(i));
    return p;
}
} // namespace

void TestTelemetryQueue::pushAndPop_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("firstKept");
    QTest::newRow("10 slots, 3 packets") << 10 << 3 << 0;
    QTest::newRow("10 slots, 10 packets lose the first") << 10 << 10 << 1;
    // Of 15 slots 14 can be filled, so 20 pushes lose packets 0 to 5 and the first one kept is 6.
    QTest::newRow("15 slots, 20 packets keep the last 14") << 15 << 20 << 6;
    QTest::newRow("20 slots, 19 packets fit") << 20 << 19 << 0;
}

void TestTelemetryQueue::pushAndPop()
{
    QFETCH(int, slotCount);
    QFETCH(int, pushes);
    QFETCH(int, firstKept);
    TelemetryQueue queue;
    queue.setQueueSize(256, ushort(slotCount));
    // A push onto a full queue succeeds as well; the oldest packet makes way. Lengths grow with i,
    // so each pop must return the length of its own packet.
    for (int i = 0; i < pushes; ++i)
        QVERIFY(queue.pushFrame(packet(i, 10 + i).constData(), 10 + i));
    QCOMPARE(queue.count(), pushes - firstKept);
    for (int i = firstKept; i < pushes; ++i) {
        ushort len = 0;
        const uchar* p = queue.popFrame(len);
        QVERIFY(p);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p), len), packet(i, 10 + i));
    }
    // Starts at a value other than 0 to show that a failed pop clears it.
    ushort len = 5;
    QVERIFY(!queue.popFrame(len));
    QCOMPARE(len, ushort(0));
}

void TestTelemetryQueue::unsizedQueueIsEmpty()
{
    // Built without sizes, the queue has no slots: it refuses even a short packet until
    // setQueueSize is called.
    TelemetryQueue queue;
    ushort len = 3;
    QVERIFY(!queue.popFrame(len));
    QCOMPARE(len, ushort(0));
    QVERIFY(!queue.pushFrame("abc", 3));
}

void TestTelemetryQueue::resize_data()
{
    QTest::addColumn<int>("slotSize");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<bool>("kept");
    QTest::newRow("same values keep contents") << 256 << 10 << true;
    QTest::newRow("other slot size resets") << 260 << 10 << false;
    QTest::newRow("other count resets") << 256 << 15 << false;
    // A count of 0 leaves the 10 slots in place but still empties the queue, unlike a call with
    // both values unchanged.
    QTest::newRow("count 0 keeps the count and resets") << 256 << 0 << false;
}

void TestTelemetryQueue::resize()
{
    QFETCH(int, slotSize);
    QFETCH(int, slotCount);
    QFETCH(bool, kept);
    TelemetryQueue queue(256, 10);
    queue.pushFrame("abcd", 4);
    queue.pushFrame("efgh", 4);
    queue.setQueueSize(ushort(slotSize), ushort(slotCount));
    QCOMPARE(queue.count(), kept ? 2 : 0);
    QCOMPARE(int(queue.slotSize()), slotSize);
    QCOMPARE(int(queue.slotCount()), slotCount == 0 ? 10 : slotCount);
    // A resized queue works from its first slot.
    for (int i = 0; i < 3; ++i)
        QVERIFY(queue.pushFrame("ijkl", 4));
    // The kept case adds three packets to the two already there. Both totals stay below the nine
    // that 10 slots hold, so nothing is dropped.
    QCOMPARE(queue.count(), kept ? 5 : 3);
}

void TestTelemetryQueue::refusals_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("stored");
    QTest::newRow("null packet") << true << 10 << false;
    QTest::newRow("negative length") << false << -3 << false;
    // The limit is the slot size itself: 30 bytes fit, 31 do not. A length of 0 is stored and
    // counts as a packet.
    QTest::newRow("longer than a slot") << false << 31 << false;
    QTest::newRow("exactly a slot") << false << 30 << true;
    QTest::newRow("empty") << false << 0 << true;
}

void TestTelemetryQueue::refusals()
{
    QFETCH(bool, null);
    QFETCH(int, len);
    QFETCH(bool, stored);
    coretest::LogCapture log;
    TelemetryQueue queue(30, 10);
    const QByteArray data(300, 'z');
    // pushFrame reports a refusal by a null pointer, and a non-null one means the packet was
    // stored.
    QCOMPARE(queue.pushFrame(null ? nullptr : data.constData(), len) != nullptr, stored);
    QCOMPARE(queue.count(), stored ? 1 : 0);
    // A refusal writes exactly one log line, an accepted packet none.
    QCOMPARE(log.count(QStringLiteral("refused by a receive queue")), stored ? 0 : 1);
}

void TestTelemetryQueue::standardHandlerRule()
{
    TelemetryQueue queue(256, 10);
    // With false as its last argument the package is turned away, although its 3 bytes would fit a
    // slot; with true it is stored.
    QVERIFY(!queue.pushPackage(reinterpret_cast<const tdu1*>("bad"), 3, false));
    QCOMPARE(queue.count(), 0);
    QVERIFY(queue.pushPackage(reinterpret_cast<const tdu1*>("good"), 4, true));
    QCOMPARE(queue.count(), 1);
}

void TestTelemetryQueue::popCopyOutlivesPushes()
{
    // Three slots make the six later pushes write each slot again, so a pointer into the ring
    // would show X bytes instead of "first".
    TelemetryQueue queue(16, 3);
    queue.pushFrame("first", 5);
    ushort len = 0;
    const uchar* p = queue.popFrame(len);
    // The popped slot is written again by the next pushes; the consumer copy is not.
    for (int i = 0; i < 6; ++i)
        queue.pushFrame("XXXXXXXX", 8);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(p), len), QByteArray("first"));
}

void TestTelemetryQueue::concurrentPushAndPop()
{
    TelemetryQueue queue(64, 10);
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::atomic<int> popped { 0 };
    std::thread producer([&] {
        uchar p[64];
        for (int n = 0; n < 50000; ++n) {
            // Lengths run from 1 to 64, the full slot size.
            const int len = 1 + n % 64;
            for (int i = 0; i < len; ++i)
                p[i] = uchar(n + i);
            // Each byte is one more than the byte before it, modulo 256, so the consumer can check
            // a packet without knowing n. For n = 300 the packet has 45 bytes starting 44, 45, 46;
            // a mix of two packets would normally break the run.
            queue.pushFrame(p, len);
        }
        // Set after the last push. The consumer goes on until the queue is also empty, so the
        // packets left at the end are checked too.
        done = true;
    });
    // The consumer reads its copies while the producer keeps writing slots.
    std::thread consumer([&] {
        while (!done || queue.count() > 0) {
            ushort len = 0;
            const uchar* p = queue.popFrame(len);
            if (!p) continue;
            ++popped;
            for (int i = 1; i < len; ++i)
                if (p[i] != uchar(p[0] + i)) ++torn;
        }
    });
    producer.join();
    consumer.join();
    QCOMPARE(torn.load(), 0);
    // Without this the test would also pass if the consumer had never received a packet. The exact
    // number is open, since a full queue drops packets.
    QVERIFY(popped.load() > 0);
}

KV_TEST(TestTelemetryQueue)
#include "tst_telemetryqueue.moc"
