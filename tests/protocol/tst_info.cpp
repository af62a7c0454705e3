// Controller information and maintenance commands, heartbeat and record-kind tests.
#include "fcscmdtest.h"
#include "kvtest.h"
#include "packagetest.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

using namespace fcscmdtest;
using packagetest::FcsStub;
using packagetest::package;

namespace {

std::vector<uchar> exactly(const QByteArray& record)
{
    return std::vector<uchar>(record.begin(), record.end());
}

QByteArray asBytes(const uchar* p, int n)
{
    return QByteArray(reinterpret_cast<const char*>(p), n);
}

} // namespace

class TstInfo : public QObject {
    Q_OBJECT
private slots:
    void init() { ZUFcsProtocolBase::resetHeartbeatCounter(); }
    void heartbeatSequence();
    void heartbeatAcrossThreads();
    void builders_data();
    void builders() { checkBuilder(); }
    void parsers_data();
    void parsers() { checkParser(); }
    void compileTimeFields();
    void telPeriodParsed_data();
    void telPeriodParsed();
    void planeMark_data();
    void planeMark();
    void serialNumber_data();
    void serialNumber();
    void recordKinds_data();
    void recordKinds();
    void packageKinds();
};

void TstInfo::heartbeatSequence()
{
    FcsStub a, b;
    auto beat = [](ZUFcsProtocolBase& p, uchar status) {
        uchar len = 0;
        const uchar* r = p.heartbeat(status, len);
        return asBytes(r, len);
    };
    QCOMPARE(beat(a, 5), packagetest::bytes({ 0x10, 2, 0, 5 }));
    QCOMPARE(beat(a, 5), packagetest::bytes({ 0x10, 2, 1, 5 }));
    for (int i = 3; i <= 256; ++i)
        beat(a, 0);
    QCOMPARE(beat(a, 9), packagetest::bytes({ 0x10, 2, 0, 9 })); // call 257
    QCOMPARE(beat(b, 1), packagetest::bytes({ 0x10, 2, 1, 1 })); // shared counter

    // The heartbeat has its own area: a record built before it stays intact.
    uchar saveLen = 0;
    const uchar* save = a.saveParam(saveLen);
    beat(a, 2);
    QCOMPARE(asBytes(save, saveLen), packagetest::bytes({ 0xD0, 1, 0 }));
}

void TstInfo::heartbeatAcrossThreads()
{
    // 256 heartbeats from four threads hand out every counter value once.
    std::vector<std::vector<uchar>> seen(4);
    std::vector<std::thread> threads;
    for (auto& values : seen) {
        threads.emplace_back([&values] {
            FcsStub p;
            uchar len = 0;
            for (int i = 0; i < 64; ++i)
                values.push_back(p.heartbeat(0, len)[2]);
        });
    }
    for (auto& t : threads)
        t.join();
    std::vector<int> all;
    for (const auto& values : seen)
        all.insert(all.end(), values.begin(), values.end());
    std::sort(all.begin(), all.end());
    std::vector<int> expected(256);
    for (int i = 0; i < 256; ++i)
        expected[i] = i;
    QVERIFY(all == expected);
}

void TstInfo::builders_data()
{
    addColumns();
    static const QByteArray sim = counting(3);
    auto row = [](const char* name, Builder b, int lenIn, const QByteArray& expected) {
        QTest::newRow(name) << b << lenIn << expected;
    };
    row(
        "enterUpdateMode", [](ZUFcsProtocolBase& p, uchar& len) { return p.enterUpdateMode(len); }, 0,
        bytes({ 0xE1, 0 }));
    row(
        "saveParam", [](ZUFcsProtocolBase& p, uchar& len) { return p.saveParam(len); }, 0, bytes({ 0xD0, 1, 0 }));
    row(
        "loadDefaultParam", [](ZUFcsProtocolBase& p, uchar& len) { return p.loadDefaultParam(len); }, 0,
        bytes({ 0xD1, 1, 0 }));
    row(
        "getPlaneMark", [](ZUFcsProtocolBase& p, uchar& len) { return p.getPlaneMark(len); }, 0, bytes({ 0x7B, 1, 0 }));
    row(
        "getFcsVersion", [](ZUFcsProtocolBase& p, uchar& len) { return p.getFcsVersion(len); }, 0,
        bytes({ 0xE2, 1, 0 }));
    row(
        "getFcsCompileTime", [](ZUFcsProtocolBase& p, uchar& len) { return p.getFcsCompileTime(len); }, 0,
        bytes({ 0xE3, 1, 0 }));
    row(
        "getFcsSn", [](ZUFcsProtocolBase& p, uchar& len) { return p.getFcsSn(3, 4, len); }, 0,
        bytes({ 0xEA, 2, 3, 4 }));
    row(
        "setTelPeriod 200", [](ZUFcsProtocolBase& p, uchar& len) { return p.setTelPeriod(200, len); }, 0,
        bytes({ 0xDA, 2, 0xC8, 0 }));
    row(
        "setTelPeriod 0x1234", [](ZUFcsProtocolBase& p, uchar& len) { return p.setTelPeriod(0x1234, len); }, 0,
        bytes({ 0xDA, 2, 0x34, 0x12 }));
    row(
        "getTelPeriod", [](ZUFcsProtocolBase& p, uchar& len) { return p.getTelPeriod(len); }, 0, bytes({ 0xDB, 1, 0 }));
    row(
        "setMulitPlaneFcsId", [](ZUFcsProtocolBase& p, uchar& len) { return p.setMulitPlaneFcsId(1, len); }, 0,
        bytes({ 0xE4, 16, 1 }) + zeros(15));
    row(
        "getMulitPlaneFcsId", [](ZUFcsProtocolBase& p, uchar& len) { return p.getMulitPlaneFcsId(len); }, 0,
        bytes({ 0xE5, 1, 0 }));
    row(
        "enterExitSimulation", [](ZUFcsProtocolBase& p, uchar& len) { return p.enterExitSimulation(u(sim), len); }, 3,
        rec(0xFE, sim));
    row(
        "enterExitSimulation empty",
        [](ZUFcsProtocolBase& p, uchar& len) { return p.enterExitSimulation(nullptr, len); }, 0, bytes({ 0xFE, 0 }));
}

void TstInfo::parsers_data()
{
    addParserColumns();
    const Parser version
        = into<tVer>([](ZUFcsProtocolBase& p, const uchar* r, tVer* v) { return p.respondReadFcsVersion(r, v); });
    const Parser time = into<tFcsDateTime>(
        [](ZUFcsProtocolBase& p, const uchar* r, tFcsDateTime* t) { return p.respondReadFcsCompileTime(r, t); });
    const Parser period
        = into<int>([](ZUFcsProtocolBase& p, const uchar* r, int* v) { return p.respondGetTelPeriod(r, *v); });
    const Parser setPeriod
        = into<uchar>([](ZUFcsProtocolBase& p, const uchar* r, uchar* v) { return p.respondSetTelPeriod(r, v); });
    const Parser setId
        = into<uchar>([](ZUFcsProtocolBase& p, const uchar* r, uchar* v) { return p.respondSetMulitPlaneFcsId(r, v); });
    const Parser getId = into<tGetFcsDevIdAck>(
        [](ZUFcsProtocolBase& p, const uchar* r, tGetFcsDevIdAck* v) { return p.respondGetMulitPlaneFcsId(r, v); });
    const Parser save = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondSaveParam(r); });
    const Parser load = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondLoadDefaultParam(r); });

    auto row = [](const char* name, const Parser& parse, const QByteArray& record, int result, const QByteArray& out) {
        QTest::newRow(name) << parse << record << result << out;
    };
    auto le32 = [](int v) { return bytes({ v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF }); };

    row("version", version, bytes({ 0xE2, 4, 0x21, 1, 2, 3 }), 0, bytes({ 0x21, 1, 2, 3 }));
    row("version result 0", version, bytes({ 0xE2, 1, 0 }), -2, unwritten(4));
    row("version result 5", version, bytes({ 0xE2, 1, 5 }), 5, unwritten(4));
    row("version length 2", version, bytes({ 0xE2, 2, 1, 2 }), -1, unwritten(4));
    row("version other id", version, bytes({ 0xE3, 4, 0x21, 1, 2, 3 }), -1, unwritten(4));
    const QByteArray stamp = bytes({ 0xE8, 0x07, 12, 31, 23, 59, 58 });
    row("compile time", time, rec(0xE3, stamp), 0, stamp);
    row("compile time result 0", time, bytes({ 0xE3, 1, 0 }), -2, unwritten(7));
    row("compile time result 3", time, bytes({ 0xE3, 1, 3 }), 3, unwritten(7));
    row("compile time length 6", time, rec(0xE3, counting(6)), -1, unwritten(7));
    row("period 200", period, bytes({ 0xDB, 2, 0xC8, 0 }), 0, le32(200));
    row("period result 3", period, bytes({ 0xDB, 1, 3 }), 3, unwritten(4));
    row("period length 3", period, bytes({ 0xDB, 3, 1, 2, 3 }), -2, unwritten(4));
    row("period other id", period, bytes({ 0xDA, 2, 0xC8, 0 }), -1, unwritten(4));
    row("set period done", setPeriod, bytes({ 0xDA, 1, 0 }), 0, bytes({ 0 }));
    row("set period refused", setPeriod, bytes({ 0xDA, 1, 4 }), 0, bytes({ 4 }));
    row("set period length 2", setPeriod, bytes({ 0xDA, 2, 0, 0 }), -1, unwritten(1));
    row("set id", setId, bytes({ 0xE4, 1, 2 }), 0, bytes({ 2 }));
    row("set id length 2", setId, bytes({ 0xE4, 2, 0, 0 }), -1, unwritten(1));
    row("get id", getId, rec(0xE5, counting(16)), 0, counting(16));
    row("get id length 15", getId, rec(0xE5, counting(15)), -2, unwritten(16));
    row("get id other id", getId, rec(0xE4, counting(16)), -1, unwritten(16));
    row("save done", save, bytes({ 0xD0, 1, 0 }), 0, QByteArray());
    row("save refused", save, bytes({ 0xD0, 1, 3 }), 3, QByteArray());
    row("save length 2", save, bytes({ 0xD0, 2, 0, 0 }), -1, QByteArray());
    row("save other id", save, bytes({ 0xD1, 1, 0 }), -1, QByteArray());
    row("load default done", load, bytes({ 0xD1, 1, 0 }), 0, QByteArray());
    row("load default length 0", load, bytes({ 0xD1, 0 }), -1, QByteArray());
}

void TstInfo::compileTimeFields()
{
    ZUFcsMrProtocol p;
    const auto r = exactly(bytes({ 0xE3, 7, 0xE8, 0x07, 12, 31, 23, 59, 58 }));
    tFcsDateTime t {};
    QCOMPARE(p.respondReadFcsCompileTime(r.data(), &t), 0);
    const tFcsDateTime v = t;
    QCOMPARE(int(v.year), 2024);
    QCOMPARE(int(v.month), 12);
    QCOMPARE(int(v.day), 31);
    QCOMPARE(int(v.hour), 23);
    QCOMPARE(int(v.minute), 59);
    QCOMPARE(int(v.second), 58);
}

void TstInfo::telPeriodParsed_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("period");
    QTest::newRow("period 100") << bytes({ 0xDB, 2, 100, 0 }) << 0 << true << 100;
    // Result code 0 is not a period: the caller can tell.
    QTest::newRow("result 0") << bytes({ 0xDB, 1, 0 }) << 0 << false << -1;
    QTest::newRow("result 3") << bytes({ 0xDB, 1, 3 }) << 3 << false << -1;
    QTest::newRow("length 3") << bytes({ 0xDB, 3, 1, 2, 3 }) << -2 << false << -1;
    QTest::newRow("other id") << bytes({ 0xDA, 2, 100, 0 }) << -1 << false << -1;
}

void TstInfo::telPeriodParsed()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(bool, parsed);
    QFETCH(int, period);
    ZUFcsMrProtocol p;
    const auto r = exactly(record);
    int got = -1;
    bool ok = !parsed;
    QCOMPARE(p.respondGetTelPeriod(r.data(), got, ok), result);
    QCOMPARE(ok, parsed);
    QCOMPARE(got, period);
}

void TstInfo::planeMark_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("mark");
    const QByteArray six = rec(0x7B, counting(6));
    QTest::newRow("six bytes, room for 4") << six << 4 << -1 << QByteArray();
    QTest::newRow("six bytes, room for 8") << six << 8 << 0 << counting(6);
    QTest::newRow("six bytes, room for 6") << six << 6 << 0 << counting(6);
    QTest::newRow("one-byte reply") << bytes({ 0x7B, 1, 0 }) << 8 << 0 << bytes({ 0 });
    QTest::newRow("no room") << six << 0 << -1 << QByteArray();
    QTest::newRow("no mark buffer") << six << -1 << -1 << QByteArray();
    QTest::newRow("other id") << rec(0x7C, counting(6)) << 8 << -1 << QByteArray();
}

void TstInfo::planeMark()
{
    QFETCH(QByteArray, record);
    QFETCH(int, size);
    QFETCH(int, result);
    QFETCH(QByteArray, mark);
    ZUFcsMrProtocol p;
    const auto r = exactly(record);
    QByteArray buffer = unwritten(8);
    uchar* out = size < 0 ? nullptr : w(buffer);
    QCOMPARE(p.respondReadPlaneMark(r.data(), out, uchar(qMax(size, 0))), result);
    QCOMPARE(buffer, mark + unwritten(8 - mark.size()));
}

void TstInfo::serialNumber_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("snLen"); // -1 not written
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QByteArray>("sn"); // buffer contents, terminator included
    QTest::newRow("five bytes") << rec(0xEA, counting(5)) << 0 << 5 << true << counting(5) + zeros(1);
    QTest::newRow("result 9") << bytes({ 0xEA, 1, 9 }) << 9 << 1 << false << QByteArray();
    QTest::newRow("result 0") << bytes({ 0xEA, 1, 0 }) << 0 << 1 << false << QByteArray();
    QTest::newRow("empty") << bytes({ 0xEA, 0 }) << 0 << 0 << true << zeros(1);
    QTest::newRow("other id") << rec(0xEB, counting(5)) << -1 << -1 << false << QByteArray();
}

void TstInfo::serialNumber()
{
    QFETCH(QByteArray, record);
    QFETCH(int, result);
    QFETCH(int, snLen);
    QFETCH(bool, parsed);
    QFETCH(QByteArray, sn);
    ZUFcsMrProtocol p;
    const auto r = exactly(record);
    for (bool withFlag : { false, true }) {
        uchar* buffer = nullptr;
        uchar len = 0xEE;
        bool ok = !parsed;
        const int got
            = withFlag ? p.respondGetFcsSn(r.data(), buffer, len, ok) : p.respondGetFcsSn(r.data(), buffer, len);
        std::unique_ptr<uchar[]> owned(buffer);
        QCOMPARE(got, result);
        QCOMPARE(len == 0xEE ? -1 : int(len), snLen);
        if (withFlag) QCOMPARE(ok, parsed);
        QCOMPARE(buffer ? asBytes(buffer, sn.size()) : QByteArray(), sn);
    }
}

void TstInfo::recordKinds_data()
{
    // T telemetry, B base, E extern, S smart battery, A airborne data, R route, H heartbeat
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("kinds");
    const QList<QPair<int, QString>> rows = { { 0, "" }, { 1, "TB" }, { 2, "TE" }, { 3, "S" }, { 4, "T" }, { 5, "TB" },
        { 6, "TE" }, { 7, "S" }, { 8, "T" }, { 9, "TB" }, { 10, "TE" }, { 11, "S" }, { 12, "T" }, { 13, "" },
        { 0x10, "H" }, { 0x40, "T" }, { 0x44, "T" }, { 0x48, "T" }, { 0x9F, "" }, { 0xA0, "R" }, { 0xA4, "R" },
        { 0xA5, "" }, { 0xBB, "A" }, { 0xBC, "" } };
    for (const auto& r : rows)
        QTest::addRow("0x%02x", r.first) << r.first << r.second;
}

void TstInfo::recordKinds()
{
    QFETCH(int, id);
    QFETCH(QString, kinds);
    FcsStub p;
    const uchar i = uchar(id);
    QString got;
    if (p.isTelemetryData(i)) got += 'T';
    if (p.isTelemetryDataBase(i)) got += 'B';
    if (p.isTelemetryDataExtern(i)) got += 'E';
    if (p.isTelemetrySmartBattery(i)) got += 'S';
    if (p.isAirborneData(i)) got += 'A';
    if (p.isRouteOper(i)) got += 'R';
    if (ZUFcsProtocolBase::isHeartbeat(i)) got += 'H';
    QCOMPARE(got, kinds);
}

void TstInfo::packageKinds()
{
    FcsStub p;
    QCOMPARE(int(p.packageBaseSize()), 0);
    QCOMPARE(int(p.packageExternSize()), 0);
    QCOMPARE(int(p.pdrPackageSize()), 0);

    QByteArray airborne = package(bytes({ 0xBB, 2, 1, 0 }));
    QCOMPARE(p.receiveData(w(airborne), uint(airborne.size())), 1);
    QVERIFY(p.isAirborneData(true));
    uchar len = 3;
    const uchar record[] = { 0x09, 1, 0 };
    p.bundleData(nullptr, 0, record, len);
    QVERIFY(!p.isAirborneData(false));
    QVERIFY(p.isAirborneData(true));

    const QByteArray telemetry = package(bytes({ 0x0F, 1, 0xBB }));
    const QByteArray reply = package(bytes({ 0x10, 1, 0 }));
    QVERIFY(ZUFcsProtocolBase::isFirstFrameTelemetry(u(telemetry)));
    QVERIFY(!ZUFcsProtocolBase::isFirstFrameTelemetry(u(reply)));
    QCOMPARE(int(ZUFcsProtocolBase::firstFrameId(u(reply))), 0x10);
    // the first record's id (byte 3), not its first data byte (byte 5, 0xBB here)
    QVERIFY(!ZUFcsProtocolBase::isFirstFrameABD(u(telemetry)));
    QVERIFY(ZUFcsProtocolBase::isFirstFrameABD(u(airborne)));
}

KV_TEST(TstInfo)
#include "tst_info.moc"
