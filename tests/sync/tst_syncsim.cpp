// Sync passes against the simulated controller over UDP loopback.
#include "synctestsupport.h"

#include "logtail.h"

using namespace synctest;

Q_DECLARE_METATYPE(gncsim::Faults)

class TestSyncSim : public QObject {
    Q_OBJECT

private slots:
    void downloadPass_data();
    void downloadPass();
    void silentMidPass();
    void missingAfterPass_data();
    void missingAfterPass();
    void uploadPass_data();
    void uploadPass();
    void passTiming_data();
    void passTiming();
};

namespace {

QList<int> intArgs(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

// Indexes of the entries the registry does not hold.
QList<int> unheldIndexes(const ZuBkgSyncParamThread& sync)
{
    QList<int> out;
    const QList<int> ids = sync.syncIds();
    for (int i = 0; i < ids.size(); ++i) {
        if (!registryHolds(sync.keyOf(ids.at(i)))) out << i;
    }
    return out;
}

} // namespace

void TestSyncSim::downloadPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<gncsim::Faults>("faults");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("periodMs");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QList<int>>("givenUp");

    gncsim::Faults none;
    gncsim::Faults dropping;
    dropping.dropEveryNth = 4;
    gncsim::Faults late;
    late.replyDelayMs = 80;

    // Every reply comes: no time-out ends a wait, however slow the machine (each request once).
    const int never = 60000;
    QTest::newRow("MR") << 1 << -1 << none << never << 200 << 34 << QList<int> {};
    QTest::newRow("FW") << 2 << -1 << none << never << 200 << 45 << QList<int> { 38 };
    QTest::newRow("FW model 5") << 2 << 42 << none << never << 200 << 43 << QList<int> { 36 };
    QTest::newRow("QP") << 3 << -1 << none << never << 200 << 57 << QList<int> { 33 };
    // A dropped reply is waited out: a shorter time-out.
    QTest::newRow("MR, every 4th reply dropped") << 1 << -1 << dropping << 150 << 0 << 34 << QList<int> {};
    QTest::newRow("QP, every 4th reply dropped") << 3 << -1 << dropping << 150 << 0 << 57 << QList<int> { 33 };
    // Each request is sent again before its reply arrives; the late copies must not advance.
    QTest::newRow("MR, replies after the time-out") << 1 << -1 << late << 50 << 0 << 34 << QList<int> {};
}

void TestSyncSim::downloadPass()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(int, code);
    QFETCH(gncsim::Faults, faults);
    QFETCH(int, timeoutMs);
    QFETCH(int, periodMs);
    QFETCH(int, entries);
    QFETCH(QList<int>, givenUp);

    SimBench bench(type, faults, periodMs, code);
    QVERIFY(bench.started);
    bench.sync.setTimings(10, timeoutMs);
    const paratest::LogTail log;
    QSignalSpy finished(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamFinished);
    QSignalSpy succ(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc);
    QSignalSpy timeouts(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
    QVERIFY(bench.runPass(true, finished));
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), entries);
    QCOMPARE(bench.sync.state(), int(ZuBkgSyncParamThread::StateFinished));
    QCOMPARE(bench.sync.syncTableSize(), entries);
    QCOMPARE(unheldIndexes(bench.sync), givenUp);
    QCOMPARE(intArgs(timeouts), givenUp);
    // Given up only where the registry cannot hold the structure: no failure of the pass.
    QCOMPARE(bench.sync.passFailures(), 0);
    QCOMPARE(bench.sync.heldEntries(), entries - givenUp.size());

    QList<int> expectedSucc;
    for (int i = 0; i + 1 < entries; ++i) {
        if (!givenUp.contains(i)) expectedSucc << i + 1;
    }
    QCOMPARE(intArgs(succ), expectedSucc);

    // Every held entry holds the controller's bytes.
    const QList<int> ids = bench.sync.syncIds();
    for (int i = 0; i < ids.size(); ++i) {
        const QString key = bench.sync.keyOf(ids.at(i));
        if (givenUp.contains(i)) continue;
        bool valid = false;
        QCOMPARE(registryBlock(key, &valid), bench.sim->block(key.toStdString()));
        QVERIFY2(valid, qPrintable(key));
    }
    QCOMPARE(bench.sync.teleCycle(), periodMs > 0 ? 1000 / periodMs : 0);
    // An entry passed over on purpose is logged as a skip, never as a failed download.
    const QString lines = log.text();
    for (int i : givenUp) {
        const QString id = QStringLiteral("0X%1").arg(ids.at(i), 4, 16, QLatin1Char('0')).toUpper();
        QVERIFY2(lines.contains(QStringLiteral("Skip downloading %1 parameter").arg(id)), qPrintable(id));
        QVERIFY2(!lines.contains(QStringLiteral("Fail to download %1 parameter").arg(id)), qPrintable(id));
    }
    if (faults.dropEveryNth == 0 && faults.replyDelayMs == 0)
        QVERIFY(!lines.contains(QLatin1String("Fail to download")));

    const gncsim::Counters counters = bench.sim->counters();
    QCOMPARE(counters.requests[0xFC], quint64(0)); // nothing uploaded
    if (faults.dropEveryNth == 0 && faults.replyDelayMs == 0) {
        // An entry that the registry cannot hold is not asked for.
        QCOMPARE(counters.requests[0xFD], quint64(entries - givenUp.size()));
        QCOMPARE(counters.requests[0xDB], quint64(1));
    } else {
        QVERIFY(counters.requests[0xFD] > quint64(entries - givenUp.size()));
    }
}

void TestSyncSim::silentMidPass()
{
    SimBench bench(PROTOCOL_FCS_MR);
    QVERIFY(bench.started);
    bench.sync.setTimings(10, 100);
    QSignalSpy finished(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamFinished);
    QSignalSpy timeouts(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
    bench.sync.startSyncParam(true);
    KV_TRY_VERIFY(bench.sync.step() >= 5);
    bench.sim->fallSilent(1000);
    QVERIFY(kvtest::waitSignal(finished, [&] { return bench.sync.step(); }));
    QCOMPARE(finished.at(0).at(0).toInt(), 34);
    const QList<int> lost = intArgs(timeouts);
    QVERIFY(!lost.isEmpty());
    QCOMPARE(bench.sync.passFailures(), lost.size());
    const QList<int> ids = bench.sync.syncIds();
    for (int i = 0; i < ids.size(); ++i) {
        const QString key = bench.sync.keyOf(ids.at(i));
        bool valid = false;
        const QByteArray block = registryBlock(key, &valid);
        if (lost.contains(i)) {
            // Given up: the registry keeps what it had (nothing) and stays invalid.
            QVERIFY2(!valid, qPrintable(key));
            QCOMPARE(block, QByteArray(block.size(), 0));
        } else {
            QVERIFY2(valid, qPrintable(key));
            QCOMPARE(block, bench.sim->block(key.toStdString()));
        }
    }
    // The pass went on after the silence: the entries after the lost ones were fetched.
    QVERIFY(lost.last() < 33);
}

void TestSyncSim::missingAfterPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("timeoutMs");
    // Every reply comes: no time-out ends a wait, however slow the machine.
    QTest::newRow("MR, every reply") << 1 << 0 << 60000;
    QTest::newRow("FW, every reply") << 2 << 0 << 60000;
    // Replies later than the three time-outs of an entry (3 x 30 ms) never count; every entry
    // is waited out, hence the short time-out.
    QTest::newRow("MR, replies too late") << 1 << 500 << 30;
    QTest::newRow("QP, replies too late") << 3 << 500 << 30;
}

// The structures never received are those given up that the registry holds, in table order.
void TestSyncSim::missingAfterPass()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(int, delayMs);
    QFETCH(int, timeoutMs);
    gncsim::Faults faults;
    faults.replyDelayMs = delayMs;
    SimBench bench(type, faults);
    QVERIFY(bench.started);
    bench.sync.setTimings(10, timeoutMs);
    const QStringList before = bench.sync.missingStructures();
    QCOMPARE(before.size(), bench.sync.syncTableSize() - unheldIndexes(bench.sync).size());
    QSignalSpy finished(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamFinished);
    QSignalSpy timeouts(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
    QVERIFY(bench.runPass(true, finished));
    QTest::qWait(50);
    QStringList expected;
    const QList<int> ids = bench.sync.syncIds();
    for (int i : intArgs(timeouts)) {
        const QString key = bench.sync.keyOf(ids.at(i));
        if (registryHolds(key)) expected << key.mid(key.lastIndexOf(QLatin1Char('.')) + 1);
    }
    QCOMPARE(bench.sync.missingStructures(), expected);
    if (delayMs == 0)
        QVERIFY(expected.isEmpty());
    else
        QCOMPARE(expected, before);
}

void TestSyncSim::uploadPass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("notFilled"); // table indexes left without valid data
    QTest::addColumn<QList<int>>("refused"); // table indexes the controller refuses
    QTest::newRow("MR, all filled") << 1 << QList<int> {} << QList<int> {};
    QTest::newRow("MR, one never filled") << 1 << QList<int> { 3 } << QList<int> {};
    QTest::newRow("MR, one refused") << 1 << QList<int> {} << QList<int> { 7 };
    QTest::newRow("FW, all filled") << 2 << QList<int> {} << QList<int> {};
    QTest::newRow("QP, first and last refused") << 3 << QList<int> {} << QList<int> { 0, 56 };
}

void TestSyncSim::uploadPass()
{
    KV_FETCH_VEHICLE(type);
    QFETCH(QList<int>, notFilled);
    QFETCH(QList<int>, refused);

    const QList<ZuBkgSyncParamThread::Entry> table = ZuBkgSyncParamThread::syncTableFor(type, 0);
    gncsim::Faults faults;
    for (int i : refused)
        faults.refuseUploadIds.insert(table.at(i).id);
    SimBench bench(type, faults);
    QVERIFY(bench.started);
    // A refused entry is asked again and given up at the ends of its reply waits; an accepted
    // one is sent once, as its reply comes within the wait. The wait is set for each entry as
    // the pass moves on to it (in the sync's thread, before its request goes out): short for a
    // refused one, no end at all for the others.
    const auto setWait
        = [&bench, &refused](int step) { bench.sync.setTimings(10, refused.contains(step) ? 100 : 60000); };
    setWait(0);
    connect(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc, this, setWait, Qt::DirectConnection);
    connect(
        &bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout, this, [setWait](int step) { setWait(step + 1); },
        Qt::DirectConnection);

    // What the program believes the controller should get: the simulator's bytes, changed.
    QMap<int, QByteArray> before;
    QList<int> skipped = notFilled;
    for (int i = 0; i < table.size(); ++i) {
        const QString key = table.at(i).key;
        before.insert(i, bench.sim->block(key.toStdString()));
        if (!registryHolds(key)) {
            skipped << i;
            continue;
        }
        if (notFilled.contains(i)) continue;
        QByteArray bytes = before.value(i);
        for (char& b : bytes)
            b = char(b ^ 0x21);
        QVERIFY(registry().setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), bytes.size()));
    }
    std::sort(skipped.begin(), skipped.end());

    QSignalSpy finished(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamFinished);
    QSignalSpy timeouts(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamTimeout);
    QVERIFY(bench.runPass(false, finished));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), table.size());

    QList<int> givenUp = skipped + refused;
    std::sort(givenUp.begin(), givenUp.end());
    QCOMPARE(intArgs(timeouts), givenUp);

    for (int i = 0; i < table.size(); ++i) {
        const QString key = table.at(i).key;
        const QByteArray now = bench.sim->block(key.toStdString());
        if (givenUp.contains(i)) {
            QCOMPARE(now, before.value(i)); // nothing written
        } else {
            QCOMPARE(now, registryBlock(key));
            QVERIFY(now != before.value(i));
        }
    }
    // Every request went out before the pass ended; the simulator counts each as it reads it.
    const quint64 requests = quint64(table.size() - skipped.size() + 2 * refused.size());
    QVERIFY(kvtest::waitFor([&bench, requests] { return bench.sim->counters().requests[0xFC] >= requests; }));
    const gncsim::Counters counters = bench.sim->counters();
    QCOMPARE(counters.requests[0xFC], requests);
    QCOMPARE(counters.requests[0xFD], quint64(0));
    QCOMPARE(counters.requests[0xDB], quint64(0));
}

void TestSyncSim::passTiming_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::newRow("MR") << 1 << -1;
    QTest::newRow("FW") << 2 << -1;
    QTest::newRow("FW model 5") << 2 << 42;
    QTest::newRow("QP") << 3 << -1;
}

// Timings of the program (100 ms send tick, 300 ms check, 1200 ms time-out); run with
// KV_SYNC_TIMING=1.
void TestSyncSim::passTiming()
{
    if (qEnvironmentVariableIsEmpty("KV_SYNC_TIMING")) QSKIP("KV_SYNC_TIMING not set");
    KV_FETCH_VEHICLE(type);
    QFETCH(int, code);
    SimBench bench(type, {}, 200, code, 10);
    QVERIFY(bench.started);
    bench.sync.setTimings(ZuBkgSyncParamThread::CheckIntervalMs, ZuBkgSyncParamThread::ReplyTimeoutMs);
    const int entries = bench.sync.syncTableSize();
    const int unheld = unheldIndexes(bench.sync).size();
    QElapsedTimer clock;
    qint64 lastSucc = 0;
    QSignalSpy finished(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamFinished);
    connect(&bench.sync, &ZuBkgSyncParamThread::sigSyncParamSucc, this, [&] { lastSucc = clock.elapsed(); });
    clock.start();
    QVERIFY(bench.runPass(true, finished));
    const qint64 total = clock.elapsed();
    const int sent = int(bench.sim->counters().requests[0xFD]);
    const int floorMs = (sent + 1) * 100;
    qInfo("vehicle %d: %d entries (%d not held by the registry), %d structure requests + 1 period request; "
          "pass %lld ms, last accepted reply %lld ms; floor (requests + 1) x 100 = %d ms, ratio %.3f",
        protocolTypeCode(type), entries, unheld, sent, total, lastSucc, floorMs, double(total) / floorMs);
    QCOMPARE(sent, entries - unheld);
    QVERIFY(double(total) <= 1.15 * floorMs);
}

KV_TEST(TestSyncSim)
#include "tst_syncsim.moc"
