// The send ring: counts, order, the dropped oldest, refusals, and concurrent push and pop.
#include "coretestsupport.h"
#include "msgsendqueue.h"

#include <thread>

// The ring is driven through its public calls, with messages whose bytes and lengths tell which
// push they came from. The single-threaded tests fix the rules: nine messages fit, a further push
// succeeds by giving up the oldest, and a drop is reported in the log and, for a request with a
// ticket, to the drop handler. The last test lets two pushers and one popper work on the same ring
// at once.
class TestSendQueue : public QObject {
    Q_OBJECT
private slots:
    void pushAndPop_data();
    void pushAndPop();
    void refusals_data();
    void refusals();
    void emptyMessageOccupiesSlot();
    void clearEmpties();
    void droppedRequestIsLogged();
    void droppedTicketsReachTheirOwner_data();
    void droppedTicketsReachTheirOwner();
    void concurrentPushAndPop();
};

namespace {
// The first byte serves as the request id and repeats after ten messages; the other bytes hold i
// and tell those apart. Message 12 is 0xF2 followed by 0x0C bytes. The guard is needed because an
// empty array has no byte 0 to write.
QByteArray message(int i, int len = 4)
{
    QByteArray m(len, char(i));
    if (len > 0) m[0] = char(0xF0 + (i % 10));
    return m;
}
} // namespace

void TestSendQueue::pushAndPop_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("firstKept");
    QTest::addColumn<int>("kept");
    QTest::newRow("one") << 1 << 0 << 1;
    QTest::newRow("nine fit") << 9 << 0 << 9;
    QTest::newRow("tenth drops the first") << 10 << 1 << 9;
    // Fifteen pushes into nine places lose the six oldest, messages 0 to 5, so the first one
    // popped is message 6.
    QTest::newRow("fifteen keep the last nine") << 15 << 6 << 9;
}

void TestSendQueue::pushAndPop()
{
    QFETCH(int, pushes);
    QFETCH(int, firstKept);
    QFETCH(int, kept);
    coretest::LogCapture log;
    MsgSendQueue ring;
    for (int i = 0; i < pushes; ++i) {
        // Each message has a different length, 3 + i, so a length kept with the wrong slot shows
        // up as well as wrong bytes.
        const QByteArray m = message(i, 3 + i);
        QVERIFY(ring.pushMsg(m.constData(), short(m.size())));
    }
    QCOMPARE(ring.count(), kept);
    for (int i = firstKept; i < firstKept + kept; ++i) {
        ushort len = 0;
        const uchar* p = ring.popMsg(len);
        QVERIFY(p);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(p), len), message(i, 3 + i));
    }
    // The start value 7 proves that a pop from an empty ring sets the length to 0 itself.
    ushort len = 7;
    QVERIFY(!ring.popMsg(len));
    QCOMPARE(len, ushort(0));
}

void TestSendQueue::refusals_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<int>("len");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("null message") << true << 4 << false;
    QTest::newRow("negative length") << false << -1 << false;
    QTest::newRow("longer than a slot") << false << 150 << false;
    // A slot takes 149 bytes at most; 150 is the first length refused.
    QTest::newRow("a full slot") << false << 149 << true;
}

void TestSendQueue::refusals()
{
    QFETCH(bool, null);
    QFETCH(int, len);
    QFETCH(bool, accepted);
    MsgSendQueue ring;
    // Larger than the longest length in the table, so the accepted push reads inside the buffer.
    QByteArray big(300, 'x');
    QCOMPARE(ring.pushMsg(null ? nullptr : big.constData(), short(len)), accepted);
    QCOMPARE(ring.count(), accepted ? 1 : 0);
}

void TestSendQueue::emptyMessageOccupiesSlot()
{
    MsgSendQueue ring;
    const char none = 0;
    QVERIFY(ring.pushMsg(&none, 0));
    QCOMPARE(ring.count(), 1);
    ushort len = 9;
    // A message of length 0 still comes back as a non-null pointer. Callers therefore have to tell
    // an empty ring by the null pointer, not by the length.
    QVERIFY(ring.popMsg(len));
    QCOMPARE(len, ushort(0));
}

void TestSendQueue::clearEmpties()
{
    MsgSendQueue ring;
    for (int i = 0; i < 5; ++i)
        ring.pushMsg(message(i).constData(), 4);
    ring.clearMsgs();
    QCOMPARE(ring.count(), 0);
    ushort len = 0;
    QVERIFY(!ring.popMsg(len));
}

void TestSendQueue::droppedRequestIsLogged()
{
    coretest::LogCapture log;
    MsgSendQueue ring;
    for (int i = 0; i < 10; ++i)
        ring.pushMsg(message(i).constData(), 4);
    // The first request (id 0xF0) made way for the tenth.
    QCOMPARE(log.count(QStringLiteral("<S:W> Send ring full, request 0XF0 dropped")), 1);
    // Together with the exact match above, this shows that the nine pushes that fitted logged no
    // drop.
    QCOMPARE(log.count(QStringLiteral("dropped")), 1);
}

// The owner of a request that never leaves the ring hears of it by its ticket: the oldest
// dropped by a push onto a full ring, every queued one on a clear; a request without a ticket
// and one already popped are nobody's concern.
void TestSendQueue::droppedTicketsReachTheirOwner_data()
{
    QTest::addColumn<int>("pushes");
    QTest::addColumn<int>("pops");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("firstUntracked");
    QTest::addColumn<QList<quint64>>("dropped");
    QTest::newRow("nine fit") << 9 << 0 << false << false << QList<quint64> {};
    QTest::newRow("tenth drops the first") << 10 << 0 << false << false << QList<quint64> { 1 };
    QTest::newRow("twelve drop three") << 12 << 0 << false << false << QList<quint64> { 1, 2, 3 };
    // Eleven pushes drop two requests, but the first has no ticket, so the handler hears only of
    // 2.
    QTest::newRow("untracked request dropped") << 11 << 0 << false << true << QList<quint64> { 2 };
    // Tickets 1 and 2 were popped before the clear and are not reported; the three still waiting
    // are, oldest first.
    QTest::newRow("clear drops what waits") << 5 << 2 << true << false << QList<quint64> { 3, 4, 5 };
}

void TestSendQueue::droppedTicketsReachTheirOwner()
{
    QFETCH(int, pushes);
    QFETCH(int, pops);
    QFETCH(bool, clear);
    QFETCH(bool, firstUntracked);
    QFETCH(QList<quint64>, dropped);
    coretest::LogCapture log;
    MsgSendQueue ring;
    QList<quint64> heard;
    ring.setDropHandler([&heard](quint64 ticket) { heard << ticket; });
    for (int i = 1; i <= pushes; ++i) {
        // Ticket 0 means that nobody tracks the request, which is why the numbering starts at 1.
        const quint64 ticket = firstUntracked && i == 1 ? 0 : quint64(i);
        QVERIFY(ring.pushMsg(message(i).constData(), 4, ticket));
    }
    for (int i = 0; i < pops; ++i) {
        ushort len = 0;
        QVERIFY(ring.popMsg(len));
    }
    if (clear) ring.clearMsgs();
    // Compares the order of the reports too, not just which tickets were heard.
    QCOMPARE(heard, dropped);
}

void TestSendQueue::concurrentPushAndPop()
{
    MsgSendQueue ring;
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::atomic<int> popped { 0 };
    auto pusher = [&](int seed) {
        uchar m[40];
        for (int n = 0; n < 20000; ++n) {
            // Lengths run from 1 to 40, the size of the buffer. The seed shifts the two pushers
            // against each other: at n = 0 one sends 1 byte, the other 18.
            const int len = 1 + (n + seed) % 40;
            for (int i = 0; i < len; ++i)
                m[i] = uchar(len + i);
            ring.pushMsg(m, short(len));
        }
    };
    std::thread a(pusher, 0);
    std::thread b(pusher, 17);
    std::thread popper([&] {
        while (!done) {
            ushort len = 0;
            // The loop keeps the requesters' lock around pop and use; here nothing pushes into the
            // popped slot before the next nine pushes, so check only the length byte's agreement.
            const uchar* p = ring.popMsg(len);
            if (p) {
                ++popped;
                // Only the length is tested: a value outside 1 to 40 was never pushed.
                if (len == 0 || len > 40) ++torn;
            }
        }
    });
    a.join();
    b.join();
    // Set after both pushers have ended, so the popper works during all the pushes. It may stop
    // with messages still queued, hence the final check allows up to nine.
    done = true;
    popper.join();
    QCOMPARE(torn.load(), 0);
    QVERIFY(ring.count() <= 9);
}

KV_TEST(TestSendQueue)
#include "tst_sendqueue.moc"
