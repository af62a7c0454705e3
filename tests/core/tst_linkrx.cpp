// Link reception statistics: the window, the ring limit and the scaling.
#include "kvtest.h"
#include "linkrxstatistics.h"

// Feeds LinkRxStatistics with made-up receive times around a fixed "now", so no test waits on a
// real clock. Each row of rate_data fills a fresh object in rate(), which compares both counts and
// the return value; windowOfZeroRefused covers the ring limit, the refused window and the reset.
class TestLinkRx : public QObject {
    Q_OBJECT
private slots:
    void rate_data();
    void rate();
    void windowOfZeroRefused();
};

void TestLinkRx::rate_data()
{
    QTest::addColumn<QList<int>>("ages"); // ms before now, oldest first
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("flagged");
    QTest::addColumn<int>("unflagged");
    QTest::addColumn<bool>("result");
    QTest::newRow("no event") << QList<int>() << QList<int>() << 500 << 5 << 0 << 0 << false;
    QTest::newRow("3 recent, older before")
        << QList<int> { 2000, 900, 100, 50, 0 } << QList<int> { 1, 1, 1, 1, 1 } << 500 << 5 << 3 << 0 << true;
    // The three events come out as 5, which fits count * scale * 100 / window: 3 * 5 * 100 / 300 =
    // 5. With 500 and 5, as in the other rows, that factor is 1 and the plain count shows.
    QTest::newRow("main window scaling") << QList<int> { 200, 100, 0 } << QList<int> { 1, 1, 1 } << 300 << 5 << 5 << 0
                                         << true;
    QTest::newRow("exactly the window counts") << QList<int> { 500 } << QList<int> { 1 } << 500 << 5 << 1 << 0 << true;
    QTest::newRow("one ms older does not") << QList<int> { 501 } << QList<int> { 1 } << 500 << 5 << 0 << 0 << false;
    QTest::newRow("unflagged counted apart")
        << QList<int> { 30, 20, 10 } << QList<int> { 0, 1, 0 } << 500 << 5 << 1 << 2 << true;
    // An older entry ends the walk even when newer-looking ones lie behind it.
    QTest::newRow("walk stops at the first old entry")
        << QList<int> { 10, 900, 10 } << QList<int> { 1, 1, 1 } << 500 << 5 << 1 << 0 << true;
}

void TestLinkRx::rate()
{
    QFETCH(QList<int>, ages);
    QFETCH(QList<int>, flags);
    QFETCH(int, window);
    QFETCH(int, scale);
    QFETCH(int, flagged);
    QFETCH(int, unflagged);
    QFETCH(bool, result);
    const qint64 now = 1700000000000;
    LinkRxStatistics stats;
    stats.setWindow(window);
    stats.setScaleFactor(scale);
    for (int i = 0; i < ages.size(); ++i)
        stats.addRxEvent(tdu1(flags.at(i)), now - ages.at(i));
    // Neither -1 is an expected count, so a call that returns false must still have written its
    // zeros.
    int on = -1, off = -1;
    QCOMPARE(stats.getRxRate(on, off, now), result);
    QCOMPARE(on, flagged);
    QCOMPARE(off, unflagged);
}

void TestLinkRx::windowOfZeroRefused()
{
    LinkRxStatistics stats;
    const qint64 now = 1700000000000;
    // All 60 events carry the same time and lie inside the window, so the size of the ring is what
    // limits the count.
    for (int i = 0; i < 60; ++i)
        stats.addRxEvent(1, now);
    int on = 0, off = 0;
    stats.getRxRate(on, off, now);
    QCOMPARE(on, 50); // the ring holds 50
    stats.setWindow(0);
    QCOMPARE(stats.window(), 500);
    stats.reset();
    QVERIFY(!stats.getRxRate(on, off, now));
}

KV_TEST(TestLinkRx)
#include "tst_linkrx.moc"
