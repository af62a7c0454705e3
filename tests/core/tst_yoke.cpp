// The yoke heartbeat: which record it builds while the yoke is silent or alive.
#include "kvtest.h"
#include "msgyokeheartbeat.h"

#include <QDateTime>

class TestYoke : public QObject {
    Q_OBJECT
private slots:
    void recordByLiveness_data();
    void recordByLiveness();
};

void TestYoke::recordByLiveness_data()
{
    QTest::addColumn<int>("age"); // ms since the last yoke package, -1 for none yet
    QTest::addColumn<bool>("alive");
    QTest::newRow("no package yet") << -1 << false;
    QTest::newRow("fresh") << 20 << true;
    QTest::newRow("stale") << 300 << false;
}

void TestYoke::recordByLiveness()
{
    QFETCH(int, age);
    QFETCH(bool, alive);
    SBusProtocol::resetSharedState();
    MsgYokeHeartbeat yoke;
    if (age >= 0) yoke.setLastReceiveTime(QDateTime::currentMSecsSinceEpoch() - age);
    QCOMPARE(yoke.isYokeAlive(), alive);
    uchar len = 0;
    const uchar* record = yoke.buildYokeMessage(3, len);
    QVERIFY(record);
    // A live yoke whose decoder reports no state gives yoke data, anything else a heartbeat.
    QCOMPARE(int(record[0]), alive ? int(SBusProtocol::YokeId) : int(SBusProtocol::HeartbeatId));
    QCOMPARE(int(record[3]), 3); // the status byte
    uchar frameLen = 0;
    QVERIFY(yoke.sbusFrame(frameLen));
    QCOMPARE(int(frameLen), int(SBusProtocol::DecodedSize));
}

KV_TEST(TestYoke)
#include "tst_yoke.moc"
