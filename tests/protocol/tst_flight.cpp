// Flight, route and payload commands.
#include "fcscmdtest.h"
#include "kvtest.h"

#include <limits>

using namespace fcscmdtest;

namespace {

// Demonstration guard code of these tests; not the code of any controller.
const QByteArray kDemoGuard = bytes({ 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8 });
const QByteArray kCallerGuard = bytes({ 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8 });

QByteArray i16(int v)
{
    return bytes({ v & 0xFF, (v >> 8) & 0xFF });
}

QByteArray floatBytes(float v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), sizeof v);
}

Builder heightCorrection(float v)
{
    return [v](ZUFcsProtocolBase& p, uchar& len) { return p.setHeightCorrection(v, len); };
}

Builder sideOffsetCorrection(float v)
{
    return [v](ZUFcsProtocolBase& p, uchar& len) { return p.setSideOffsetCorrection(v, len); };
}

Builder gimbal(float angle, bool flag)
{
    return [angle, flag](ZUFcsProtocolBase& p, uchar& len) { return p.adjustGimbal(angle, flag, len); };
}

Builder flyMode(uchar mode, const QByteArray& data)
{
    return [mode, data](ZUFcsProtocolBase& p, uchar& len) {
        return p.setFlyMode(mode, data.isEmpty() ? nullptr : u(data), len);
    };
}

// The bool& parsed forms: out holds the value of parsed.
template <class T, class F> Parser parsedFlag(F f)
{
    return [f](ZUFcsProtocolBase& p, const uchar* record, QByteArray& out) {
        T value;
        std::memset(static_cast<void*>(&value), Unwritten, sizeof value);
        bool parsed = true;
        const int r = f(p, record, &value, parsed);
        out = bytes({ parsed ? 1 : 0 });
        return r;
    };
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

} // namespace

class TstFlightCommands : public QObject {
    Q_OBJECT
private slots:
    void builders_data();
    void builders() { checkBuilder(); }
    void parsers_data();
    void parsers() { checkParser(); }
    void parsedForms_data();
    void parsedForms() { checkParser(); }
    void guardCode_data();
    void guardCode();
    void cleanupTestCase() { ZUFcsProtocolBase::clearDefaultGuardCode(); }
};

void TstFlightCommands::builders_data()
{
    addColumns();
    const QByteArray three = counting(3);

    QTest::newRow("switchFlyMode") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.switchFlyMode(3, 2, len);
    }) << 0 << rec(0x20, bytes({ 0x32 }) + zeros(9));
    QTest::newRow("switchFlyMode kept to 8 bits")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.switchFlyMode(0x1F, 0x12, len); }) << 0
        << rec(0x20, bytes({ 0x02 }) + zeros(9));
    QTest::newRow("switchLineMode") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.switchLineMode(1, 2, 3, 4, len);
    }) << 0 << rec(0x20, bytes({ 0x60, 1, 2, 3, 4 }) + zeros(5));
    QTest::newRow("closeNoFlyZone null") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.closeNoFlyZone(nullptr, len);
    }) << 0 << rec(0x91, zeros(6));
    QTest::newRow("closeNoFlyZone data") << Builder([three](ZUFcsProtocolBase& p, uchar& len) {
        return p.closeNoFlyZone(u(three), len);
    }) << 3 << rec(0x91, three);

    // setFlyMode: mode byte ahead of the data; sizes beyond one record fail
    // instead of wrapping the 8-bit count.
    QTest::newRow("setFlyMode null") << flyMode(5, QByteArray()) << 0 << rec(0x92, bytes({ 5 }) + zeros(8));
    QTest::newRow("setFlyMode data") << flyMode(5, bytes({ 1, 2 })) << 2 << bytes({ 0x92, 3, 5, 1, 2 });
    QTest::newRow("setFlyMode 247 bytes")
        << flyMode(5, counting(247, 0)) << 247 << rec(0x92, bytes({ 5 }) + counting(247, 0));
    QTest::newRow("setFlyMode 248 bytes") << flyMode(5, counting(248, 0)) << 248 << QByteArray();
    QTest::newRow("setFlyMode 255 bytes") << flyMode(5, counting(255, 0)) << 255 << QByteArray();

    // Corrections and gimbal angle: tenths, cut toward zero, clamped, NaN 0.
    QTest::newRow("height -1.25") << heightCorrection(-1.25f) << 0 << rec(0x26, i16(-12));
    QTest::newRow("height 0.37") << heightCorrection(0.37f) << 0 << rec(0x26, i16(3));
    QTest::newRow("height -0.37") << heightCorrection(-0.37f) << 0 << rec(0x26, i16(-3));
    QTest::newRow("height 3276.7") << heightCorrection(3276.7f) << 0 << rec(0x26, i16(32767));
    QTest::newRow("height above range") << heightCorrection(1e6f) << 0 << rec(0x26, i16(32767));
    QTest::newRow("height below range") << heightCorrection(-1e6f) << 0 << rec(0x26, i16(-32768));
    QTest::newRow("height -3276.8") << heightCorrection(-3276.8f) << 0 << rec(0x26, i16(-32768));
    QTest::newRow("height infinity") << heightCorrection(kInf) << 0 << rec(0x26, i16(32767));
    QTest::newRow("height -infinity") << heightCorrection(-kInf) << 0 << rec(0x26, i16(-32768));
    QTest::newRow("height NaN") << heightCorrection(kNaN) << 0 << rec(0x26, i16(0));
    QTest::newRow("side offset 2.5") << sideOffsetCorrection(2.5f) << 0 << rec(0x28, i16(25));
    QTest::newRow("side offset above range") << sideOffsetCorrection(4000.0f) << 0 << rec(0x28, i16(32767));
    QTest::newRow("side offset NaN") << sideOffsetCorrection(kNaN) << 0 << rec(0x28, i16(0));
    QTest::newRow("gimbal 12.34 on") << gimbal(12.34f, true) << 0
                                     << rec(0xCA, bytes({ 0xC0, 0 }) + i16(123) + zeros(6));
    QTest::newRow("gimbal -1.25 off") << gimbal(-1.25f, false) << 0
                                      << rec(0xCA, bytes({ 0xC1, 0 }) + i16(-12) + zeros(6));
    QTest::newRow("gimbal below range") << gimbal(-5000.0f, true) << 0
                                        << rec(0xCA, bytes({ 0xC0, 0 }) + i16(-32768) + zeros(6));
    QTest::newRow("gimbal NaN") << gimbal(kNaN, true) << 0 << rec(0xCA, bytes({ 0xC0, 0 }) + zeros(8));

    QTest::newRow("getHeightCorrection") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.getHeightCorrection(len);
    }) << 0 << bytes({ 0x27, 1, 0 });
    QTest::newRow("getSideOffsetCorrection")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.getSideOffsetCorrection(len); }) << 0
        << bytes({ 0x29, 1, 0 });
    QTest::newRow("uploadRoute") << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.uploadRoute(1, 2, len); })
                                 << 0 << bytes({ 0xA0, 2, 1, 2 });
    QTest::newRow("uploadWaypoint") << Builder([three](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d = three;
        return p.uploadWaypoint(w(d), len);
    }) << 3 << rec(0xA4, three);
    QTest::newRow("uploadWaypoint 249 bytes") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d(249, 'x');
        return p.uploadWaypoint(w(d), len);
    }) << 249 << QByteArray();
    QTest::newRow("confirmUploadRoute") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.confirmUploadRoute(7, 9, len);
    }) << 0 << bytes({ 0xA1, 1, 0 });
    QTest::newRow("downloadRoute") << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.downloadRoute(4, len); })
                                   << 0 << bytes({ 0xA2, 1, 4 });
    QTest::newRow("downloadWaypoint") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadWaypoint(1, 2, len);
    }) << 0 << bytes({ 0xA3, 2, 1, 2 });
    QTest::newRow("uploadHomingPoint") << Builder([three](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d = three;
        return p.uploadHomingPoint(w(d), len);
    }) << 3 << rec(0xAB, three);
    QTest::newRow("uploadHoveringWaypoint") << Builder([three](ZUFcsProtocolBase& p, uchar& len) {
        QByteArray d = three;
        return p.uploadHoveringWaypoint(w(d), len);
    }) << 3 << rec(0xAC, three);
    QTest::newRow("downloadHWaypoint") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.downloadHWaypoint(4, len);
    }) << 0 << bytes({ 0xAA, 1, 0 });
    QTest::newRow("readPDRStatus") << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.readPDRStatus(len); })
                                   << 0 << bytes({ 0xB4, 1, 0 });
    QTest::newRow("executePdrCmd") << Builder([](ZUFcsProtocolBase& p, uchar& len) {
        return p.executePdrCmd(2, 0x0102, len);
    }) << 0 << bytes({ 0xB5, 3, 2, 0x02, 0x01 });
    QTest::newRow("cleanAerialPointsInfo")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.cleanAerialPointsInfo(len); }) << 0
        << bytes({ 0xBA, 1, 0 });
    QTest::newRow("takePhoto") << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.takePhoto(len); }) << 0
                               << bytes({ 0xBD, 1, 0 });
    QTest::newRow("readAerialPointsStatus")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.readAerialPointsStatus(len); }) << 0
        << bytes({ 0xBE, 1, 0 });
    QTest::newRow("readAerialPointsInfo")
        << Builder([](ZUFcsProtocolBase& p, uchar& len) { return p.readAerialPointsInfo(0x0203, len); }) << 0
        << bytes({ 0xBF, 2, 0x03, 0x02 });
    QTest::newRow("forwardingData2Can") << Builder([three](ZUFcsProtocolBase& p, uchar& len) {
        return p.forwardingData2Can(u(three), len);
    }) << 3 << rec(0xCA, three);
}

void TstFlightCommands::parsers_data()
{
    addParserColumns();
    // Data bytes 2 to 9 are the flags: [1][0][0][5][0][0][0][1].
    const QByteArray modeReply = bytes({ 0x11, 0x22, 1, 0, 0, 5, 0, 0, 0, 1 });

    const Parser mask = plain([](ZUFcsProtocolBase& p, const uchar* r) { return p.respondSwitchFlyMode(r); });
    QTest::newRow("fly mode mask") << mask << rec(0x20, modeReply) << 0x89 << QByteArray();
    QTest::newRow("fly mode mask result") << mask << bytes({ 0x20, 1, 4 }) << 4 << QByteArray();
    QTest::newRow("fly mode mask length 9") << mask << rec(0x20, modeReply.left(9)) << -1 << QByteArray();
    QTest::newRow("fly mode mask other id") << mask << rec(0x21, modeReply) << -1 << QByteArray();

    const Parser mode = into<tSwitchFlyMode>(
        [](ZUFcsProtocolBase& p, const uchar* r, tSwitchFlyMode* out) { return p.respondSwitchFlyMode(r, out); });
    QTest::newRow("fly mode copy") << mode << rec(0x20, modeReply) << 3 << modeReply;
    QTest::newRow("fly mode result") << mode << bytes({ 0x20, 1, 4 }) << 1024 << unwritten(10);
    QTest::newRow("fly mode length 9") << mode << rec(0x20, modeReply.left(9)) << -2 << unwritten(10);
    QTest::newRow("fly mode other id") << mode << rec(0x21, modeReply) << -1 << unwritten(10);

    const Parser height = into<float>(
        [](ZUFcsProtocolBase& p, const uchar* r, float* out) { return p.respondGetHeightCorrection(r, *out); });
    const Parser side = into<float>(
        [](ZUFcsProtocolBase& p, const uchar* r, float* out) { return p.respondGetSideOffsetCorrection(r, *out); });
    QTest::newRow("height correction") << height << bytes({ 0x27, 2, 0xF4, 0xFF }) << 0 << floatBytes(-1.2f);
    QTest::newRow("height correction result") << height << bytes({ 0x27, 1, 3 }) << 3 << unwritten(4);
    QTest::newRow("height correction length 3") << height << bytes({ 0x27, 3, 0, 0, 0 }) << -2 << unwritten(4);
    QTest::newRow("height correction other id") << height << bytes({ 0x26, 2, 0xF4, 0xFF }) << -1 << unwritten(4);
    QTest::newRow("side offset") << side << bytes({ 0x29, 2, 0x19, 0x00 }) << 0 << floatBytes(2.5f);
    QTest::newRow("side offset height id") << side << bytes({ 0x27, 2, 0x19, 0x00 }) << -1 << unwritten(4);

    // [A2][29]: data bytes 0-1 to head, 3-27 to info.
    const QByteArray route = counting(29, 0x40);
    const Parser routeWithInfo = [](ZUFcsProtocolBase& p, const uchar* r, QByteArray& out) {
        tRoute head;
        std::memset(&head, Unwritten, sizeof head);
        QByteArray info = unwritten(25);
        const int result = p.respondDownloadRoute(r, &head, w(info));
        out = QByteArray(reinterpret_cast<const char*>(&head), sizeof head) + info;
        return result;
    };
    const Parser routeHeadOnly = into<tRoute>(
        [](ZUFcsProtocolBase& p, const uchar* r, tRoute* out) { return p.respondDownloadRoute(r, out, nullptr); });
    QTest::newRow("route") << routeWithInfo << rec(0xA2, route) << 0 << route.left(2) + route.mid(3, 25);
    QTest::newRow("route head only") << routeHeadOnly << rec(0xA2, route) << 0 << route.left(2);
    QTest::newRow("route result") << routeWithInfo << bytes({ 0xA2, 1, 6 }) << 6 << unwritten(27);
    QTest::newRow("route length 28") << routeWithInfo << rec(0xA2, route.left(28)) << -1 << unwritten(27);
    QTest::newRow("route other id") << routeWithInfo << rec(0xA3, route) << -1 << unwritten(27);

    const Parser waypoint = into<tWaypoint>(
        [](ZUFcsProtocolBase& p, const uchar* r, tWaypoint* out) { return p.respondDownloadWaypoint(r, out); });
    const Parser homing = into<tHomingPoint>(
        [](ZUFcsProtocolBase& p, const uchar* r, tHomingPoint* out) { return p.respondDownloadHWaypoint(r, out); });
    const Parser pdr = into<tPlaneDataRecord>(
        [](ZUFcsProtocolBase& p, const uchar* r, tPlaneDataRecord* out) { return p.respondReadPDRStatus(r, out); });
    const Parser points = into<tAerialPointsStatus>([](ZUFcsProtocolBase& p, const uchar* r, tAerialPointsStatus* out) {
        return p.respondReadAerialPointsStatus(r, out);
    });
    const Parser point = into<tAerialPointsInfo>([](ZUFcsProtocolBase& p, const uchar* r, tAerialPointsInfo* out) {
        return p.respondReadAerialPointsInfo(r, out);
    });
    struct CopyParser {
        const char* name;
        int id;
        int size;
        Parser parse;
    };
    const CopyParser copies[] = {
        { "waypoint", 0xA3, 26, waypoint },
        { "homing point", 0xAA, 26, homing },
        { "recorder status", 0xB4, 10, pdr },
        { "aerial points status", 0xBE, 4, points },
        { "aerial point", 0xBF, 29, point },
    };
    for (const CopyParser& c : copies) {
        QTest::addRow("%s", c.name) << c.parse << rec(c.id, counting(c.size)) << 0 << counting(c.size);
        QTest::addRow("%s result", c.name) << c.parse << bytes({ c.id, 1, 9 }) << 9 << unwritten(c.size);
        QTest::addRow("%s short", c.name) << c.parse << rec(c.id, counting(c.size - 1)) << -1 << unwritten(c.size);
        QTest::addRow("%s other id", c.name) << c.parse << rec(c.id + 1, counting(c.size)) << -1 << unwritten(c.size);
    }

    struct ResultParser {
        const char* name;
        int id;
        int (ZUFcsProtocolBase::*fn)(const uchar*) const;
    };
    const ResultParser results[] = {
        { "close no-fly zone", 0x91, &ZUFcsProtocolBase::respondCloseNoFlyZone },
        { "set fly mode", 0x92, &ZUFcsProtocolBase::respondSetFlyMode },
        { "upload route", 0xA0, &ZUFcsProtocolBase::respondUploadRoute },
        { "upload waypoint", 0xA4, &ZUFcsProtocolBase::respondUploadWaypoint },
        { "confirm route", 0xA1, &ZUFcsProtocolBase::respondConfirmUploadRoute },
        { "upload homing point", 0xAB, &ZUFcsProtocolBase::respondUploadHomingPoint },
        { "upload hovering point", 0xAC, &ZUFcsProtocolBase::respondUploadHoveringWaypoint },
    };
    for (const ResultParser& rp : results) {
        const auto fn = rp.fn;
        const Parser parse = plain([fn](ZUFcsProtocolBase& p, const uchar* r) { return (p.*fn)(r); });
        QTest::addRow("%s done", rp.name) << parse << bytes({ rp.id, 1, 0 }) << 0 << QByteArray();
        QTest::addRow("%s code", rp.name) << parse << bytes({ rp.id, 1, 7 }) << 7 << QByteArray();
        QTest::addRow("%s length 2", rp.name) << parse << bytes({ rp.id, 2, 7, 7 }) << -1 << QByteArray();
        QTest::addRow("%s other id", rp.name) << parse << bytes({ rp.id ^ 0x40, 1, 7 }) << -1 << QByteArray();
    }
}

// Result code 0 and a parsed reply both give 0; only parsed tells them apart.
void TstFlightCommands::parsedForms_data()
{
    addParserColumns();
    struct Row {
        const char* name;
        int id;
        int size;
        int badLength; // result for a reply of another length
        Parser parse;
    };
    const Row rows[] = {
        { "height correction", 0x27, 2, -2,
            parsedFlag<float>([](ZUFcsProtocolBase& p, const uchar* r, float* v, bool& ok) {
                return p.respondGetHeightCorrection(r, *v, ok);
            }) },
        { "side offset", 0x29, 2, -2, parsedFlag<float>([](ZUFcsProtocolBase& p, const uchar* r, float* v, bool& ok) {
             return p.respondGetSideOffsetCorrection(r, *v, ok);
         }) },
        { "route", 0xA2, 29, -1, parsedFlag<tRoute>([](ZUFcsProtocolBase& p, const uchar* r, tRoute* v, bool& ok) {
             return p.respondDownloadRoute(r, v, nullptr, ok);
         }) },
        { "waypoint", 0xA3, 26, -1,
            parsedFlag<tWaypoint>([](ZUFcsProtocolBase& p, const uchar* r, tWaypoint* v, bool& ok) {
                return p.respondDownloadWaypoint(r, v, ok);
            }) },
        { "homing point", 0xAA, 26, -1,
            parsedFlag<tHomingPoint>([](ZUFcsProtocolBase& p, const uchar* r, tHomingPoint* v, bool& ok) {
                return p.respondDownloadHWaypoint(r, v, ok);
            }) },
        { "recorder status", 0xB4, 10, -1,
            parsedFlag<tPlaneDataRecord>([](ZUFcsProtocolBase& p, const uchar* r, tPlaneDataRecord* v, bool& ok) {
                return p.respondReadPDRStatus(r, v, ok);
            }) },
        { "aerial points status", 0xBE, 4, -1,
            parsedFlag<tAerialPointsStatus>([](ZUFcsProtocolBase& p, const uchar* r, tAerialPointsStatus* v, bool& ok) {
                return p.respondReadAerialPointsStatus(r, v, ok);
            }) },
        { "aerial point", 0xBF, 29, -1,
            parsedFlag<tAerialPointsInfo>([](ZUFcsProtocolBase& p, const uchar* r, tAerialPointsInfo* v, bool& ok) {
                return p.respondReadAerialPointsInfo(r, v, ok);
            }) },
        { "fly mode mask", 0x20, 10, -1, parsedFlag<char>([](ZUFcsProtocolBase& p, const uchar* r, char*, bool& ok) {
             return p.respondSwitchFlyMode(r, ok);
         }) },
        { "fly mode copy", 0x20, 10, -2,
            parsedFlag<tSwitchFlyMode>([](ZUFcsProtocolBase& p, const uchar* r, tSwitchFlyMode* v, bool& ok) {
                return p.respondSwitchFlyMode(r, v, ok);
            }) },
    };
    for (const Row& row : rows) {
        // All-zero data: a parsed value of 0 (a fly-mode reply without flags).
        QTest::addRow("%s parsed", row.name) << row.parse << rec(row.id, zeros(row.size)) << 0 << bytes({ 1 });
        QTest::addRow("%s result 0", row.name) << row.parse << bytes({ row.id, 1, 0 }) << 0 << bytes({ 0 });
        QTest::addRow("%s other id", row.name) << row.parse << rec(row.id + 1, zeros(row.size)) << -1 << bytes({ 0 });
        QTest::addRow("%s other length", row.name)
            << row.parse << rec(row.id, zeros(row.size + 1)) << row.badLength << bytes({ 0 });
    }
}

void TstFlightCommands::guardCode_data()
{
    QTest::addColumn<bool>("parachute"); // false: engine stop
    QTest::addColumn<bool>("defaultSet");
    QTest::addColumn<QByteArray>("callerCode"); // empty: none handed over
    QTest::addColumn<QByteArray>("expected"); // empty: fails

    const QByteArray open = bytes({ 0x2B, 9, 1 });
    const QByteArray stop = bytes({ 0x2A, 10, 0x34, 0x12 });
    QTest::newRow("parachute without code") << true << false << QByteArray() << QByteArray();
    QTest::newRow("parachute default code") << true << true << QByteArray() << open + kDemoGuard;
    QTest::newRow("parachute caller code") << true << true << kCallerGuard << open + kCallerGuard;
    QTest::newRow("parachute caller code only") << true << false << kCallerGuard << open + kCallerGuard;
    QTest::newRow("engine stop without code") << false << false << QByteArray() << QByteArray();
    QTest::newRow("engine stop default code") << false << true << QByteArray() << stop + kDemoGuard;
    QTest::newRow("engine stop caller code") << false << true << kCallerGuard << stop + kCallerGuard;
}

void TstFlightCommands::guardCode()
{
    QFETCH(bool, parachute);
    QFETCH(bool, defaultSet);
    QFETCH(QByteArray, callerCode);
    QFETCH(QByteArray, expected);

    ZUFcsProtocolBase::setDefaultGuardCode(u(kDemoGuard));
    if (!defaultSet) ZUFcsProtocolBase::clearDefaultGuardCode();
    ZUFcsMrProtocol p;
    uchar* guard = callerCode.isEmpty() ? nullptr : w(callerCode);
    uchar len = 77;
    const uchar* r = parachute ? p.switchParachute(true, len, guard) : p.nitroEngineFlameout(0x1234, len, guard);
    if (expected.isEmpty()) {
        QVERIFY(!r);
        QCOMPARE(int(len), 77);
    } else {
        QVERIFY(r);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), len), expected);
    }

    // A null code clears the default again.
    ZUFcsProtocolBase::setDefaultGuardCode(nullptr);
    len = 77;
    QVERIFY(!p.switchParachute(false, len, nullptr));
    QCOMPARE(int(len), 77);
}

KV_TEST(TstFlightCommands)
#include "tst_flight.moc"
