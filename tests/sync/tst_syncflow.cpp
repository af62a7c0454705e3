// One pass step by step: packages are handed to the thread directly, requests pile up in the
// ring of a loop that never sends.
#include "synctestsupport.h"

using namespace synctest;

class TestSyncFlow : public QObject {
    Q_OBJECT

private slots:
    void startsReachTheThread();
    void advancesOnlyOnTheRequestInFlight_data();
    void advancesOnlyOnTheRequestInFlight();
    void telemetryPeriod_data();
    void telemetryPeriod();
    void successResetsTimeouts();
};

namespace {

QByteArray structureBytes(const QString& key, char fill)
{
    const zucat::Para* para = zucat::find(key.toStdString());
    return QByteArray(para ? para->size : 0, fill);
}

} // namespace

void TestSyncFlow::startsReachTheThread()
{
    Bench bench(PROTOCOL_FCS_MR);
    QSignalSpy received(&bench.sync, &ZuBkgSyncParamThread::sigReceiveData);
    // Outside a pass nothing is queued or signalled.
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 1)) });
    QCOMPARE(received.count(), 0);

    // Each start sends the period request and the first structure request once, also right
    // after the thread was started and after it was stopped and started again.
    for (int round = 1; round <= 3; ++round) {
        bench.sync.startSyncParam(true);
        KV_TRY_COMPARE(bench.looper.pendingRequests(), 2 * round);
        QCOMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateRunning));
        QTest::qWait(50);
        QCOMPARE(bench.looper.pendingRequests(), 2 * round);
        bench.sync.stopSync();
        QCOMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateIdle));
        QVERIFY(bench.sync.isFinished());
    }
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 1)) });
    QCOMPARE(received.count(), 0);

    // A start while a pass runs starts over from the first entry.
    QSignalSpy succ(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
    bench.sync.startSyncParam(true);
    KV_TRY_COMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateRunning));
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 1)) });
    KV_TRY_COMPARE(succ.count(), 1);
    QCOMPARE(bench.sync.step(), 1);
    bench.sync.startSyncParam(true);
    KV_TRY_COMPARE(bench.sync.step(), 0);
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 2)) });
    KV_TRY_COMPARE(succ.count(), 2);
    QCOMPARE(succ.at(1).at(0).toInt(), 1);
}

void TestSyncFlow::advancesOnlyOnTheRequestInFlight_data()
{
    QTest::addColumn<QList<QByteArray>>("records");
    QTest::addColumn<int>("step");
    const QString first = QStringLiteral("Taluno.keldro.adjctrl.MRThrustCurvePara");
    const QString second = QStringLiteral("Taluno.keldro.adjctrl.MRY3RPara");
    const QByteArray good = downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(first, 3));

    QTest::newRow("reply to the request in flight") << QList<QByteArray> { good } << 1;
    QTest::newRow("reply of a later entry")
        << QList<QByteArray> { downloadReply(PROTOCOL_FCS_MR, 0x008, structureBytes(second, 3)) } << 0;
    QTest::newRow("reply of another structure")
        << QList<QByteArray> { downloadReply(PROTOCOL_FCS_MR, 0x0A0, QByteArray(10, 3)) } << 0;
    QTest::newRow("wrong length") << QList<QByteArray> {
        downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(first, 3) + "x")
    } << 0;
    QTest::newRow("upload acknowledgement") << QList<QByteArray> { record(0xFA, QByteArray::fromHex("fc200500")) } << 0;
    QTest::newRow("after other records") << QList<QByteArray> { record(0x33, "ab"), good } << 1;
    // The late copy of the first reply does not stand in for the second.
    QTest::newRow("a late copy after the reply") << QList<QByteArray> { good, good } << 1;
}

void TestSyncFlow::advancesOnlyOnTheRequestInFlight()
{
    QFETCH(QList<QByteArray>, records);
    QFETCH(int, step);
    Bench bench(PROTOCOL_FCS_MR);
    QSignalSpy succ(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
    bench.sync.startSyncParam(true);
    KV_TRY_COMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateRunning));
    for (const QByteArray& r : records)
        bench.inject({ r });
    // A marker: the reply for the entry in flight afterwards, so every package before it was handled.
    const int expectedSucc = step + 1;
    const QString key = bench.sync.keyOf(bench.sync.syncIds().at(step));
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, bench.sync.syncIds().at(step), structureBytes(key, 5)) });
    // A loaded machine under the thread sanitizer can keep the thread waiting for seconds.
    KV_TRY_COMPARE(succ.count(), expectedSucc);
    QTest::qWait(20);
    QCOMPARE(succ.count(), expectedSucc);
    QCOMPARE(bench.sync.step(), step + 1);
    bool valid = false;
    QCOMPARE(registryBlock(key, &valid), structureBytes(key, 5));
    QVERIFY(valid);
}

void TestSyncFlow::telemetryPeriod_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("cycle");
    QTest::newRow("50 ms") << QByteArray::fromHex("3200") << 20;
    QTest::newRow("1 ms") << QByteArray::fromHex("0100") << 1000;
    QTest::newRow("1000 ms") << QByteArray::fromHex("e803") << 1;
    QTest::newRow("333 ms") << QByteArray::fromHex("4d01") << 3;
    QTest::newRow("0 ms: unchanged") << QByteArray::fromHex("0000") << 9;
    QTest::newRow("1001 ms: unchanged") << QByteArray::fromHex("e903") << 9;
    QTest::newRow("result code 0: unchanged") << QByteArray::fromHex("00") << 9;
    QTest::newRow("result code 4: unchanged") << QByteArray::fromHex("04") << 9;
    QTest::newRow("three bytes: unchanged") << QByteArray::fromHex("320000") << 9;
}

void TestSyncFlow::telemetryPeriod()
{
    QFETCH(QByteArray, data);
    QFETCH(int, cycle);
    Bench bench(PROTOCOL_FCS_MR);
    bench.sync.setTeleCycle(9);
    QSignalSpy succ(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
    bench.sync.startSyncParam(true);
    KV_TRY_COMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateRunning));
    bench.inject({ record(0xDB, data) });
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 1)) });
    KV_TRY_COMPARE(succ.count(), 1);
    QCOMPARE(bench.sync.teleCycle(), cycle);
}

void TestSyncFlow::successResetsTimeouts()
{
    Bench bench(PROTOCOL_FCS_MR);
    bench.sync.setTimings(5, 300);
    QSignalSpy timeouts(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
    QSignalSpy succ(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
    bench.sync.startSyncParam(true);
    // Two resends of the first entry, each with the period request.
    KV_TRY_COMPARE(bench.looper.pendingRequests(), 6);
    QCOMPARE(timeouts.count(), 0);
    bench.inject({ downloadReply(PROTOCOL_FCS_MR, 0x005, structureBytes(bench.sync.keyOf(0x005), 1)) });
    KV_TRY_COMPARE(succ.count(), 1);
    KV_TRY_COMPARE(bench.looper.pendingRequests(), 7);
    // The second entry has three tries of its own: nothing is given up after one time-out.
    QTest::qWait(450);
    QCOMPARE(timeouts.count(), 0);
    KV_TRY_COMPARE(timeouts.count(), 1);
    QCOMPARE(timeouts.at(0).at(0).toInt(), 1);
    QCOMPARE(bench.sync.step(), 2);
    bool valid = true;
    registryBlock(bench.sync.keyOf(0x008), &valid);
    QVERIFY(!valid);
}

KV_TEST(TestSyncFlow)
#include "tst_syncflow.moc"
