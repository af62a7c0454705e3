// The fixed-wing and quad-plane telemetry pages: record bytes to shown texts, the refresh
// rules, the emissions of each record kind, the dispatch by id and exact length, the forms and
// their captions, and the gyroscope charts.
#include "../widgets/widgettest.h"
#include "datachartitem.h"
#include "fwtelemetrycfgpageform.h"
#include "gnctelemetryencoder.h"
#include "kvtest.h"
#include "qptelemetrycfgpageform.h"
#include "telemetrychartpanel.h"
#include "utilhelper.h"
#include "zuprotocolpluginfactory.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

using gncsupport::Family;
using gncsupport::HfRaw;

namespace {

// Both protocol objects are created on the first call, whichever family is asked for, and kept in
// statics, so every page of a family shares one protocol object across all test rows. The
// dynamic_cast yields null if the factory's instance is not a ZUFcsProtocolBase.
ZUFcsProtocolBase* protocolOf(int family)
{
    static ZUFcsProtocolBase* fw
        = dynamic_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_FW));
    static ZUFcsProtocolBase* qp
        = dynamic_cast<ZUFcsProtocolBase*>(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_QP));
    // Families travel through the tests as plain ints: 2 is the fixed wing, and any other value
    // selects the quad-plane here and in the other helpers. The data functions pass 3 for it.
    return family == 2 ? fw : qp;
}

// Builds a page that has its protocol but is not yet shown. Signals, the key item and the chart
// buffers can be tested on it as it is; tests that read decoded field texts go through
// makeShownPage instead.
std::unique_ptr<PlaneTelemetryPage> makePage(int family)
{
    std::unique_ptr<PlaneTelemetryPage> page;
    if (family == 2)
        page = std::make_unique<FWTelemetryCfgPageForm>();
    else
        page = std::make_unique<QPTelemetryCfgPageForm>();
    page->setProtocol(protocolOf(family));
    return page;
}

// A page on screen: a hidden page fills its form only when shown.
std::unique_ptr<PlaneTelemetryPage> makeShownPage(int family)
{
    std::unique_ptr<PlaneTelemetryPage> page = makePage(family);
    page->show();
    return page;
}

Family familyOf(int family)
{
    return family == 2 ? Family::Fw : Family::Qp;
}

// Record ids of a family: base, extern, battery, sensor, GPS additions.
struct Ids {
    int base, ext, battery, sensor, gps;
};
Ids idsOf(int family)
{
    // The two families use disjoint ids, so a record of the other family has to be dropped even if
    // its length were right. Only 0xBB, the airborne record, is common to both; airborneRec
    // supplies it directly.
    if (family == 2) return { 1, 2, 3, 4, 0x40 };
    return { 5, 6, 7, 8, 0x44 };
}

// The data bytes of the first record of a package.
QByteArray firstRecordData(const QByteArray& package)
{
    // The length byte has to be read as unsigned. A quad-plane extern record is 133 bytes long,
    // which a signed char would turn into -123, and mid() with a negative length returns
    // everything to the end of the package instead of the one record.
    const quint8 n = quint8(package[ZUTelemetry::RecordLengthOffset]);
    return package.mid(ZUTelemetry::RecordDataOffset, n);
}

// One record: its id and data bytes.
struct Rec {
    // Held as int so that the test tables can pass it around freely; feed() narrows it to the one
    // byte that the page receives.
    int id;
    QByteArray data;
};
Rec hfRec(int f, const HfRaw& raw)
{
    // The high-rate encoder returns bare record bytes, so nothing has to be cut out here. The
    // extern, battery, sensor and GPS helpers below get a whole package and take its first record
    // with firstRecordData().
    return { idsOf(f).base, gncsupport::highFrequency(familyOf(f), raw) };
}
Rec extRec(int f, const HfRaw& raw, const tTelemetryExtern& e)
{
    return { idsOf(f).ext, firstRecordData(gncsupport::externPackage(familyOf(f), raw, e)) };
}
Rec batteryRec(int f, const HfRaw& raw, const tSmartBattery& b)
{
    return { idsOf(f).battery, firstRecordData(gncsupport::batteryPackage(familyOf(f), raw, b)) };
}
Rec sensorRec(int f, const HfRaw& raw, const tTelemetrySensor& s)
{
    return { idsOf(f).sensor, firstRecordData(gncsupport::sensorPackage(familyOf(f), raw, s)) };
}
Rec gpsRec(int f, const HfRaw& raw, const tTelemetryGpsAdd& g)
{
    return { idsOf(f).gps, firstRecordData(gncsupport::gpsAddPackage(familyOf(f), raw, g)) };
}
Rec airborneRec(int f, const HfRaw& raw, const tSmartBattery& b)
{
    // The airborne record carries the base part, an extern part (all zero here) and then the
    // battery part. Its id is the same for both families, so the page can tell a valid one only by
    // its length: 135 bytes for the fixed wing, 156 for the quad-plane.
    return { 0xBB, gncsupport::airborneData(familyOf(f), raw, tTelemetryExtern {}, b) };
}

void feed(PlaneTelemetryPage& page, const Rec& r)
{
    // Hands the record straight to the page's frame handler, without package framing or the event
    // loop. The length is narrowed to one byte, so a record fed this way must not exceed 255
    // bytes; the longest used with it is 156. Effects are visible as soon as the call returns,
    // which the emission tests depend on.
    page.onTelemetryFrame(reinterpret_cast<const uchar*>(r.data.constData()), uchar(r.data.size()), uchar(r.id));
}

QString widgetText(const PlaneTelemetryPage& page, const char* name)
{
    // An unknown name gives a null widget. qobject_cast accepts null and returns null, so every
    // branch falls through to the marker text at the end, and the comparison fails with the
    // missing name in its message instead of crashing. A progress bar is reported by its number,
    // not by its formatted text.
    QWidget* w = page.formWidget(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QProgressBar*>(w)) return QString::number(b->value());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return QStringLiteral("<no widget %1>").arg(QLatin1String(name));
}

// The emissions of a page as a list: "key", "d<kind>", "c<compass state>".
struct Emissions {
    // Records the order in which a page emits its signals. The lambdas capture this while the
    // connections are bound to the page, so the recorder must stay alive and in place for as long
    // as records are fed.
    explicit Emissions(PlaneTelemetryPage& page)
    {
        registerTelemetryMetaTypes();
        QObject::connect(&page, &PlaneTelemetryPage::keyTeleItemUpdated, &page, [this](TelemetryKeyItem& k) {
            log << QStringLiteral("key");
            // The source is copied at the moment of the emission because the item arrives by
            // reference and later records change its contents.
            sources << k.dataSource;
        });
        QObject::connect(page.feed(), &TelemetryFeed::dispatched, &page,
            [this](DispatchedTelemetryData& d) { log << QStringLiteral("d%1").arg(d.updateKind); });
        QObject::connect(
            &page, &TelemetryWidget::updateCompassState, &page, [this](int s) { log << QStringLiteral("c%1").arg(s); });
    }
    QStringList take()
    {
        // Returns what was logged since the last call and empties the log, so each step of a test
        // sees only its own signals. The list of sources is left alone and has to be cleared
        // separately.
        QStringList l = log;
        log.clear();
        return l;
    }
    QStringList log;
    QList<int> sources;
};

const char* const kBadge = "x"; // put into a field to see whether a record rewrites it

} // namespace

// Most tests come as a pair: the _data function fills a table, and the function of the same name
// runs once per row. Each row builds its own page, which matters because the page remembers
// earlier values and decides from them what to rewrite or emit. Without an installed translator
// the texts shown are the translation keys themselves, so the expected strings are keys.
class tst_PlaneTelemetry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { widgettest::init(); }

    // The offsets the pages read, held against the shared layouts.
    void layoutOffsets_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");
        using FwSb = tFwSbTelemetry;
        using QpSb = tQpSbTelemetry;
// The offsets are cast from size_t to int to match the columns. The expected numbers are written
// out on purpose: computing them from the structures as well would hide a moved field.
#define ROW(name, a, e) QTest::newRow(name) << int(a) << int(e)
        ROW("fw status", offsetof(tFwHfTelemetry, navStatus), 2);
        ROW("fw cas", offsetof(tFwHfTelemetry, cas), 35);
        ROW("fw tas", offsetof(tFwHfTelemetry, tas), 37);
        ROW("fw satellites", offsetof(tFwHfTelemetry, satelliteNum), 42);
        ROW("fw time", offsetof(tFwHfTelemetry, timeStamp), 43);
        ROW("fw mode", offsetof(tFwHfTelemetry, fcMode), 47);
        ROW("fw phase", offsetof(tFwHfTelemetry, flightPhase), 49);
        ROW("fw distance to go", offsetof(tFwHfTelemetry, distanceToGo), 58);
        ROW("fw target altitude", offsetof(tFwHfTelemetry, targetAltitude), 68);
        ROW("fw target cas", offsetof(tFwHfTelemetry, targetCas), 72);
        ROW("fw yoke", offsetof(tFwHfTelemetry, yokeControl), 74);
        ROW("fw outputs", offsetof(tFwHfTelemetry, fwFcOutput), 78);
        ROW("fw engine", offsetof(tFwHfTelemetry, engineSpeed1), 82);
        ROW("fw device", offsetof(tFwHfTelemetry, devStatusFlag), 86);
        ROW("fw camera", offsetof(tFwHfTelemetry, cameraCapCount), 87);
        ROW("fw cpu", offsetof(tFwHfTelemetry, cpuUsage), 89);
        // A field of an appended part is located by adding the part's offset in the record to the
        // field's offset in the part. The fixed-wing base takes 90 bytes and systemVoltage sits 13
        // bytes into the extern part, which gives 103.
        ROW("fw system voltage", offsetof(tFwTelemetry, ext) + offsetof(tTelemetryExtern, systemVoltage), 103);
        ROW("fw actuator voltage", offsetof(tFwTelemetry, ext) + offsetof(tTelemetryExtern, supplyVoltage), 105);
        ROW("fw ground level", offsetof(tFwTelemetry, ext) + offsetof(tTelemetryExtern, groundLevel), 107);
        ROW("fw temperature", offsetof(tFwTelemetry, ext) + offsetof(tTelemetryExtern, temperature), 111);
        ROW("fw soc", offsetof(FwSb, battery) + offsetof(tSmartBattery, soc), 95);
        ROW("fw cell 1", offsetof(FwSb, battery) + offsetof(tSmartBattery, cellVoltage), 101);
        ROW("fw ext altitude", offsetof(tFwSensorTelemetry, sensor) + offsetof(tTelemetrySensor, extGpsAltitude), 100);
        ROW("fw compensated",
            offsetof(tFwSensorTelemetry, sensor) + offsetof(tTelemetrySensor, relAltimeterCompensation), 109);
        ROW("fw voyage", offsetof(tFwGpsAddTelemetry, gps) + offsetof(tTelemetryGpsAdd, voyage), 91);
        ROW("fw acceleration", offsetof(tFwGpsAddTelemetry, gps) + offsetof(tTelemetryGpsAdd, accelerationX), 102);
        // The battery of an airborne record follows the extern part instead of the base: 90 + 22 =
        // 112 for the fixed wing. In an ordinary battery record the same structure starts at 90,
        // so one fixed battery offset cannot serve both kinds.
        ROW("fw airborne battery", ZUFwTelemetryLayout::AirborneBatteryOffset, 112);
        // The quad-plane's base record drifts away from the fixed wing's in steps. It is 6 bytes
        // ahead at the target altitude (74 against 68), 12 at the yoke (86 against 74), 13 at the
        // fixed-wing outputs (91 against 78) and 21 from the engine speeds on (103 against 82). An
        // offset taken from one family is therefore wrong in the other.
        ROW("qp target altitude", offsetof(tQpHfTelemetry, targetAltitude), 74);
        ROW("qp target cas", offsetof(tQpHfTelemetry, targetCas), 78);
        ROW("qp target velocity", offsetof(tQpHfTelemetry, targetVelocityNorth), 80);
        ROW("qp distance to go", offsetof(tQpHfTelemetry, distanceToGo), 64);
        ROW("qp lateral velocity", offsetof(tQpHfTelemetry, lateralVelocity), 70);
        ROW("qp yoke", offsetof(tQpHfTelemetry, yokeControl), 86);
        ROW("qp fw outputs", offsetof(tQpHfTelemetry, fwFcOutput), 91);
        ROW("qp mr outputs", offsetof(tQpHfTelemetry, mrFcOutput), 95);
        ROW("qp motors", offsetof(tQpHfTelemetry, motorControl), 99);
        ROW("qp engine", offsetof(tQpHfTelemetry, engineSpeed1), 103);
        ROW("qp device", offsetof(tQpHfTelemetry, devStatusFlag), 107);
        ROW("qp cpu", offsetof(tQpHfTelemetry, cpuUsage), 110);
        ROW("qp actuator time", offsetof(tQpTelemetry, ext) + offsetof(tTelemetryExtern, actuatorDuration), 121);
        ROW("qp ground level", offsetof(tQpTelemetry, ext) + offsetof(tTelemetryExtern, groundLevel), 128);
        ROW("qp temperature", offsetof(tQpTelemetry, ext) + offsetof(tTelemetryExtern, temperature), 132);
        ROW("qp current", offsetof(QpSb, battery) + offsetof(tSmartBattery, current), 114);
        ROW("qp cell 1", offsetof(QpSb, battery) + offsetof(tSmartBattery, cellVoltage), 122);
        ROW("qp ext altitude", offsetof(tQpSensorTelemetry, sensor) + offsetof(tTelemetrySensor, extGpsAltitude), 121);
        ROW("qp built-in altitude", offsetof(tQpGpsAddTelemetry, gps) + offsetof(tTelemetryGpsAdd, gpsAltitude), 117);
        ROW("qp acceleration", offsetof(tQpGpsAddTelemetry, gps) + offsetof(tTelemetryGpsAdd, accelerationX), 123);
        // Again base plus extern part: 111 + 22 = 133.
        ROW("qp airborne battery", ZUQpTelemetryLayout::AirborneBatteryOffset, 133);
#undef ROW
    }
    void layoutOffsets()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void decodes_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        // Adds one row: a record, the widget to look at and its expected text. The family goes
        // into the row's name to keep names unique across the loop. An empty style means that the
        // style sheet is not compared.
        auto row = [](const char* name, int family, const Rec& r, const char* widget, const QString& text,
                       const char* style = "") {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(family == 2 ? "fw" : "qp", QLatin1String(name))))
                << family << r.id << r.data << QString::fromLatin1(widget) << text << QString::fromLatin1(style);
        };
        for (int f : { 2, 3 }) {
            // One record with many distinct values serves a whole group of rows, each row looking
            // at a different widget. Fields that only the quad-plane shows are filled for both
            // families, but their rows are added for the quad-plane alone.
            HfRaw raw;
            // Different values, so that a swap of the two counters would be noticed. The value of
            // rcLinkCount is expected behind LabTelemetry and that of telemetryLinkCount behind
            // the second caption, so the pairing cannot be inferred from the field names.
            raw.rcLinkCount = 7;
            raw.telemetryLinkCount = 9;
            raw.navStatus = 0x05;
            raw.timeStamp = gncsupport::packTimeStamp(2024, 5, 17, 8, 30, 15);
            // Airspeeds arrive in hundredths: 2200 is shown as 22.00 and 2301 as 23.01.
            raw.cas = 2200;
            raw.tas = 2301;
            // The text lists the bits from the highest to the lowest. 0x81 reads the same in both
            // directions, and so does 0xA5 in the later row; these two values check the bits and
            // separators but not the direction.
            raw.devStatusFlag = 0x81;
            // Angles and angular rates arrive in tenths and signed: -15 becomes -1.5 and 125
            // becomes 12.5.
            raw.pitch = -15;
            raw.angleVelocityX = 125;
            raw.angleVelocityY = -40;
            raw.angleVelocityZ = 3;
            // Yoke channels are bytes with 100 as the centre, and the text shows the distance from
            // it: 95 gives -05, 100 gives 000 and 200 gives 100. The fifth channel, 150 giving
            // 050, appears only in the quad-plane's text.
            raw.yokeControl[0] = 95;
            raw.yokeControl[1] = 100;
            raw.yokeControl[2] = 200;
            raw.yokeControl[3] = 100;
            raw.yokeControl[4] = 150;
            raw.fwFcOutput[0] = 100;
            raw.fwFcOutput[1] = 100;
            raw.fwFcOutput[2] = 100;
            // The throttle follows another rule than the three outputs before it: it is shown as a
            // quarter of the byte, rounded down to a half step. 75 gives 18.5, not 18.75, and the
            // 101 used further down gives 25. In the multirotor outputs 200 gives 50 by the same
            // rule.
            raw.fwFcOutput[3] = 75;
            raw.targetVelocityNorth = 150;
            raw.targetVelocityDown = -20;
            raw.mrFcOutput[0] = 100;
            raw.mrFcOutput[1] = 100;
            raw.mrFcOutput[2] = 100;
            raw.mrFcOutput[3] = 200;
            // Motor outputs are shown as whole halves: 200 gives 100, 1 gives 000 and 101 gives
            // 050. The fourth motor keeps its default and is expected as 000.
            raw.motorControl[0] = 200;
            raw.motorControl[1] = 1;
            raw.motorControl[2] = 101;
            raw.engineSpeed1 = 5200;
            // The largest 16-bit value must come out as 65535; read as a signed number it would be
            // shown as -1.
            raw.engineSpeed2 = 65535;
            const Rec hf = hfRec(f, raw);
            row("link counters", f, hf, "lineEdit_LinkCounterValue",
                f == 2 ? QStringLiteral("LabTelemetry:7,LabYoke:9") : QStringLiteral("LabTelemetry:7,LabRC:9"));
            row("nav gps", f, hf, "lineEdit_NavStatusValue", "GPS");
            row("position quality high", f, hf, "label_GPSPosQuality", "LabGPSPositionQualityHigh", teledecode::kGreen);
            row("gyros fine", f, hf, "label_GyrosOverRange", "LabGyroscopesNotOverRange", teledecode::kGreen);
            row("no calibration", f, hf, "label_MagNeedCali", "LabMagDoesNotNeedCalibration", teledecode::kGreen);
            row("time", f, hf, "lineEdit_TimeStampValue", "2024-05-17 08:30:15");
            row("airspeeds", f, hf, "lineEdit_CASandTASValue", "CAS:22.00,TAS:23.01");
            row("device bits 0x81", f, hf, "lineEdit_DeviceStatusFlagValue", "1-0-0-0-0-0-0-1");
            row("attitude", f, hf, "lineEdit_AttitudeAngleValue", "P=-1.5,R=0.0,Y=0.0");
            row("angular rates", f, hf, "lineEdit_AngleVelocityValue", "X=12.5,Y=-4.0,Z=0.3");
            row("yoke", f, hf, "lineEdit_YokeControl",
                f == 2 ? QStringLiteral("-05,000,100,000") : QStringLiteral("-05,000,100,000,050"));
            row("throttle 75", f, hf, "lineEdit_FWFCOutputValue", "R000,P000,Y000,T18.5");
            row("engines", f, hf, "lineEdit_EngineSpeedValue", "5200,65535");
            // The mode field is written only when its byte changes, and the page starts from 0, so
            // a first record with mode 0 leaves the field empty. The flight phase in the next row
            // does get its text for 0.
            row("mode empty at 0", f, hf, "lineEdit_FCModeValue", "");
            row("phase", f, hf, "lineEdit_FlightPhaseValue", "MsgFCPUnknown");
            // The record has a distance to go, but this field is not filled from it and stays
            // empty for both families.
            row("distance to target stays empty", f, hf, "lineEdit_DistanceToTargetValue", "");
            if (f == 3) {
                row("target velocity", f, hf, "lineEdit_TargetVelocityValue", "N=1.50,E=0.00,D=-0.20");
                row("mr output", f, hf, "lineEdit_MRFCOutputValue", "R000,P000,Y000,T50");
                row("motors", f, hf, "lineEdit_MotorOutputValue", "100,000,050,000");
            }
            // A record in its default state: a navigation status of 0 has to give AHRS and the low
            // position quality, the opposite of the 0x05 used above.
            HfRaw quiet;
            row("nav ahrs", f, hfRec(f, quiet), "lineEdit_NavStatusValue", "AHRS");
            row("position quality low", f, hfRec(f, quiet), "label_GPSPosQuality", "LabGPSPositionQualityLow",
                teledecode::kRed);
            HfRaw odd;
            odd.devStatusFlag = 0xA5;
            odd.fwFcOutput[0] = 250; // outside the +-100 range: not read back as a signed byte
            // The distance from 100 is taken without clamping: 0 gives -100 and 228 gives 128,
            // just as the 250 above gives 150. Going through a signed byte would turn 150 into
            // -106.
            odd.fwFcOutput[1] = 0;
            odd.fwFcOutput[2] = 228;
            odd.fwFcOutput[3] = 101;
            // The mode is the upper half of this byte: 0x21 is mode 2, as 0x31 is mode 3 in
            // keyItemAndDispatch. The same byte also selects the sub-mode text, whose key differs
            // between the families.
            odd.fcMode = 0x21;
            row("device bits 0xA5", f, hfRec(f, odd), "lineEdit_DeviceStatusFlagValue", "1-0-1-0-0-1-0-1");
            row("outputs outside range", f, hfRec(f, odd), "lineEdit_FWFCOutputValue", "R150,P-100,Y128,T25");
            row("mode", f, hfRec(f, odd), "lineEdit_FCModeValue", "MsgGNCYoke");
            row("sub-mode", f, hfRec(f, odd), "lineEdit_FCSubModeValue",
                f == 2 ? QStringLiteral("MsgFCSMSurfaceRC") : QStringLiteral("MsgFCSMSurfaceRCFW"));
            row("mode state", f, hfRec(f, odd), "lineEdit_FCModeStatusValue", "0");

            tTelemetryExtern ext {};
            // Route and waypoint share 16 bits, with the waypoint in the lower 11. 0x0803 is 1 *
            // 2048 + 3, so route 1 and waypoint 3; 0x0805 gives route 1 and waypoint 5.
            ext.targetRouteWaypoint = f == 2 ? 0x0803 : 0x0805;
            // Seconds, shown as hours, minutes and seconds: 3725 = 3600 + 2 * 60 + 5, hence
            // 01:02:05.
            ext.actuatorDuration = 3725;
            // One signed byte on the wire, 0xF6. Read as unsigned it would be shown as 246.
            ext.temperature = -10;
            ext.systemVoltage = 1234;
            ext.supplyVoltage = 2510;
            // The ground level is in thousandths and may be negative, so -1500 is shown as -1.500;
            // the two voltages above it are in hundredths.
            ext.groundLevel = -1500;
            const Rec lf = extRec(f, HfRaw(), ext);
            row("route", f, lf, "lineEdit_TarAirlineNumValue", "1");
            row("waypoint", f, lf, "lineEdit_TarPositionNumValue", f == 2 ? "3" : "5");
            row("actuator time", f, lf, "lineEdit_ActuatorDurationValue", "01:02:05");
            row("temperature 0xF6", f, lf, "lineEdit_TemperatureValue", "-10");
            row("system voltage", f, lf, "lineEdit_SystemVoltageValue", "12.34");
            row("actuator voltage", f, lf, "lineEdit_ActuatorVoltageValue", "25.10");
            row("ground level", f, lf, "lineEdit_GroundLevelValue", "-1.500");

            // The charge arrives in hundredths of a percent, and its colour depends on the level.
            // 5000 and 4999 pin the edge between green and orange, with 50.00% still green; 3000
            // shows that 30.00% is still orange. 40 stands for the red range and also checks the
            // leading zero in 0.40%.
            const quint16 socs[] = { 8500, 5000, 4999, 3000, 40 };
            const char* socTexts[] = { "85.00%", "50.00%", "49.99%", "30.00%", "0.40%" };
            const char* socStyles[] = { teledecode::kSocGreen, teledecode::kSocGreen, teledecode::kSocOrange,
                teledecode::kSocOrange, teledecode::kSocRed };
            for (int i = 0; i < 5; ++i) {
                tSmartBattery b {};
                b.soc = socs[i];
                row(qPrintable(QStringLiteral("soc %1").arg(socs[i])), f, batteryRec(f, HfRaw(), b),
                    "lineEdit_SBSOCValue", QLatin1String(socTexts[i]), socStyles[i]);
            }
            tSmartBattery b {};
            // Signed hundredths: -150 gives -1.50 A and -1234 gives -12.34 A. The capacity below
            // is not scaled and only gets two decimals, so 2200 becomes 2200.00 mAh.
            b.current = f == 2 ? -150 : -1234;
            b.capacity = 2200;
            // Cell voltages come in steps of 0.02: 210 gives 4.20 and 1 gives 0.02. The array
            // counts from 0 and the widgets from 1, so index 11 is shown in
            // lineEdit_SBVolt12_Value; using the first and the last cell checks both ends.
            b.cellVoltage[0] = 210;
            b.cellVoltage[11] = 1;
            b.sbTemperature = 2512;
            b.soc = 6000;
            const Rec sb = batteryRec(f, HfRaw(), b);
            row("current", f, sb, "lineEdit_SBAmpValue", f == 2 ? "-1.50 A" : "-12.34 A");
            row("capacity", f, sb, "lineEdit_SBCapacityValue", "2200.00 mAh");
            row("cell 1", f, sb, "lineEdit_SBVolt1_Value", "4.20");
            row("cell 12", f, sb, "lineEdit_SBVolt12_Value", "0.02");
            row("battery temperature", f, sb, "lineEdit_SBTempValue", QString::fromUtf8("25.12 °C"));
            // The same battery values, now behind the extern part. Reading them at the offset of
            // an ordinary battery record would hit the zeroed extern bytes instead and not give
            // 60.00%.
            row("airborne battery", f, airborneRec(f, HfRaw(), b), "lineEdit_SBSOCValue", "60.00%",
                teledecode::kSocGreen);

            // The top bit alone does not count as a fix: 0x80 is still unlocated. It only raises
            // the quality when the lower bits hold a fix, as 0x83 against 0x03 shows.
            const quint8 fixes[] = { 0x00, 0x80, 0x83, 0x03 };
            const char* fixTexts[]
                = { "LabUnLocated", "LabUnLocated", "LabHighQuiltyLocated", "LabNormalQuiltyLocated" };
            for (int i = 0; i < 4; ++i) {
                tTelemetrySensor s {};
                s.extGpsFixMode = fixes[i];
                row(qPrintable(QStringLiteral("fix 0x%1").arg(fixes[i], 2, 16, QLatin1Char('0'))), f,
                    sensorRec(f, HfRaw(), s), "lineEdit_ExGPSFixMode", QLatin1String(fixTexts[i]));
            }
            tTelemetrySensor s {};
            // Only the lowest bit is set, so the compass is reported online while GPS and
            // altimeter are offline, all three joined in one text.
            s.extSensorValid = 0x01;
            s.compassState = 0x51; // built-in interfered, external in use, automatic switching
            s.gpsRedundancy = 0x20;
            // Thousandths, shown here with six decimals as 123.456000. The built-in GPS altitude
            // in the GPS record has the same scale but only three decimals.
            s.extGpsAltitude = 123456;
            s.extGpsHorAccuracy = 150;
            const Rec se = sensorRec(f, HfRaw(), s);
            row("sensors", f, se, "lineEdit_ExSensorsValid",
                "LabExternalCompassOnline|LabExternalGPSOffline|LabAltimeterOffline");
            row("compass", f, se, "lineEdit_CompassState",
                "LabBuiltInCompassInterference|LabExternalCompassNonInterference");
            row("compass in use", f, se, "lineEdit_MagRedundantSwitchState", "LabUseExternalCompass");
            row("compass switching", f, se, "lineEdit_MagRedundantState", "LabAutomaticSwitch");
            row("gps switching", f, se, "lineEdit_GPSRedundantState", "LabSwitchToExternalGPSManually");
            row("ext altitude", f, se, "lineEdit_ExGPSAlt", "123.456000");
            // Nine significant digits have to survive the conversion. A single-precision float has
            // steps of 0.0625 at this size and would show -799733.937500, so the value has to be
            // scaled in higher precision.
            s.extGpsAltitude = -799733920;
            row("ext altitude far below", f, sensorRec(f, HfRaw(), s), "lineEdit_ExGPSAlt", "-799733.920000");
            // Puts the former value back for the row that encodes s again below. The record se is
            // not affected, since it holds its own bytes from before the change.
            s.extGpsAltitude = 123456;
            row("ext accuracy", f, se, "lineEdit_ExGPSHorAcc", "1.50");
            // The switching state sits above the lowest five bits: 0x60 >> 5 is 3, while the 0x51
            // used earlier gives 2, the automatic switch. There is no text for 3, so the field
            // keeps what it had, which on a fresh page is nothing.
            s.compassState = 0x60;
            row("compass switching 3 keeps", f, sensorRec(f, HfRaw(), s), "lineEdit_MagRedundantState", "");

            tTelemetryGpsAdd g {};
            // Thousandths again: 100000000 is shown as 100000.000. The accelerations below are
            // signed hundredths, so 981 gives 9.81 and -5 gives -0.05.
            g.voyage = 100000000;
            g.gpsAltitude = 123456;
            g.accelerationX = 981;
            g.accelerationZ = -5;
            const Rec ga = gpsRec(f, HfRaw(), g);
            row("voyage", f, ga, "lineEdit_GPSAddVoyage", "100000.000");
            row("gps altitude", f, ga, "lineEdit_GPSAddBuiltInGPSAlt", "123.456");
            // The digits are the received value's at either end of the range.
            tTelemetryGpsAdd far {};
            // The largest unsigned 32-bit value. Taken as a signed number it would be -1 and show
            // as -0.001.
            far.voyage = 4294967295u;
            far.gpsAltitude = -799733920;
            const Rec gf = gpsRec(f, HfRaw(), far);
            row("voyage largest", f, gf, "lineEdit_GPSAddVoyage", "4294967.295");
            row("gps altitude far below", f, gf, "lineEdit_GPSAddBuiltInGPSAlt", "-799733.920");
            row("acceleration", f, ga, "lineEdit_GPSAddCurAcc", "X=9.81,Y=0.00,Z=-0.05");
        }
    }
    void decodes()
    {
        QFETCH(int, family);
        QFETCH(int, id);
        QFETCH(QByteArray, data);
        QFETCH(QString, widget);
        QFETCH(QString, text);
        QFETCH(QString, style);
        // The page has to be on screen here, as the fields are read right after the record. A new
        // page per row also means that each record is the first one, so no text is held back
        // because its value is unchanged.
        auto page = makeShownPage(family);
        feed(*page, { id, data });
        const QByteArray name = widget.toLatin1();
        QCOMPARE(widgetText(*page, name.constData()), text);
        if (!style.isEmpty()) QCOMPARE(page->formWidget(name.constData())->styleSheet(), style);
    }

    void timeTexts()
    {
        // The hours do not wrap after a day: 90000 seconds are 25 hours and are shown as such.
        QCOMPARE(UtilHelper::instance()->secondsToHms(90000), QStringLiteral("25:00:00"));
        QCOMPARE(UtilHelper::instance()->packedTimeText(gncsupport::packTimeStamp(2024, 5, 17, 13, 45, 30)),
            QStringLiteral("2024-05-17 13:45:30"));
    }

    // Changed-or-zero, always and changed-only fields over a sequence of records.
    void refreshRules_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void refreshRules()
    {
        QFETCH(int, family);
        auto page = makeShownPage(family);
        // Overwrites a field with the marker so that the next check can tell a rewrite from a
        // field left alone. The result of the cast is used directly, so the name must belong to a
        // line edit; the progress bar cannot be marked this way.
        auto badge = [&](const char* name) { qobject_cast<QLineEdit*>(page->formWidget(name))->setText(kBadge); };
        HfRaw raw;
        raw.pdop = 2;
        raw.cpuUsage = 30;
        feed(*page, hfRec(family, raw));
        QCOMPARE(widgetText(*page, "lineEdit_PDOP"), QStringLiteral("2"));
        QCOMPARE(widgetText(*page, "lineEdit_HorAccValue"), QStringLiteral("0.00")); // zero written first time
        QCOMPARE(widgetText(*page, "lineEdit_FCModeValue"), QString()); // changed only, 0 from the start
        for (const char* f : { "lineEdit_PDOP", "lineEdit_HorAccValue", "lineEdit_AttitudeAngleValue" })
            badge(f);
        // Only the CPU usage changes, which makes the new record different while the fields under
        // test carry the same values as before.
        raw.cpuUsage = 50;
        feed(*page, hfRec(family, raw));
        QCOMPARE(widgetText(*page, "lineEdit_PDOP"), QString::fromLatin1(kBadge)); // same non-zero: kept
        QCOMPARE(widgetText(*page, "lineEdit_HorAccValue"), QStringLiteral("0.00")); // zero: rewritten
        QCOMPARE(widgetText(*page, "lineEdit_AttitudeAngleValue"), QStringLiteral("P=0.0,R=0.0,Y=0.0")); // always
        // The usage goes 30, 50, 40. The progress bar follows the latest value while the line edit
        // and cpuPeak() hold the highest one seen, so after the drop they differ: 40 against 50.
        raw.cpuUsage = 40;
        feed(*page, hfRec(family, raw));
        QCOMPARE(widgetText(*page, "progressBar_CPUUsageValue"), QStringLiteral("40"));
        QCOMPARE(widgetText(*page, "lineEdit_CPUUsageValue"), QStringLiteral("50"));
        QCOMPARE(page->cpuPeak(), quint8(50));

        // Temperature: changed only, so a first 0 leaves it empty; then it follows changes.
        tTelemetryExtern ext {};
        // A value that stays the same and is not 0 in both extern records. The marker put into its
        // field must therefore survive the second record, in which only the temperature changes.
        ext.systemVoltage = 1200;
        feed(*page, extRec(family, raw, ext));
        QCOMPARE(widgetText(*page, "lineEdit_TemperatureValue"), QString());
        badge("lineEdit_SystemVoltageValue");
        ext.temperature = 25;
        feed(*page, extRec(family, raw, ext));
        QCOMPARE(widgetText(*page, "lineEdit_TemperatureValue"), QStringLiteral("25"));
        QCOMPARE(widgetText(*page, "lineEdit_SystemVoltageValue"), QString::fromLatin1(kBadge));

        // A change of the current alone refreshes the current, not the other battery fields.
        tSmartBattery b {};
        b.current = 100;
        b.capacity = 2200;
        feed(*page, batteryRec(family, raw, b));
        badge("lineEdit_SBAmpValue");
        badge("lineEdit_SBCapacityValue");
        // One step of the current, from 1.00 A to 1.01 A, with the capacity unchanged. The marker
        // in the capacity field shows that the battery fields are refreshed one by one and not as
        // a block.
        b.current = 101;
        feed(*page, batteryRec(family, raw, b));
        QCOMPARE(widgetText(*page, "lineEdit_SBAmpValue"), QStringLiteral("1.01 A"));
        QCOMPARE(widgetText(*page, "lineEdit_SBCapacityValue"), QString::fromLatin1(kBadge));

        // The state texts stay in the language they were written in until their byte changes.
        HfRaw moded = raw;
        // 0x21 differs from the starting 0, so the first record writes the mode text. The second,
        // identical one must leave the marker in place, and the change of the status byte
        // afterwards must still reach its own field.
        moded.fcMode = 0x21;
        feed(*page, hfRec(family, moded));
        badge("lineEdit_FCModeValue");
        feed(*page, hfRec(family, moded));
        QCOMPARE(widgetText(*page, "lineEdit_FCModeValue"), QString::fromLatin1(kBadge));
        moded.fcModeStatus = 3;
        feed(*page, hfRec(family, moded));
        QCOMPARE(widgetText(*page, "lineEdit_FCModeStatusValue"), QStringLiteral("3"));
    }

    // The compass state: byte 0 reports offline on every record, online once while unchanged.
    void compassState_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void compassState()
    {
        QFETCH(int, family);
        auto page = makePage(family);
        // The page stays hidden: the compass state is signalled whether or not the form is on
        // screen.
        QSignalSpy compass(page.get(), &TelemetryWidget::updateCompassState);
        tTelemetrySensor s {};
        feed(*page, sensorRec(family, HfRaw(), s));
        feed(*page, sensorRec(family, HfRaw(), s));
        // Two equal offline records give two signals with state 1. After that the three online
        // records add a single one with state 2, which makes three in all.
        QCOMPARE(compass.size(), 2);
        QCOMPARE(compass.at(1).at(0).toInt(), 1);
        s.extSensorValid = 0x07;
        for (int i = 0; i < 3; ++i)
            feed(*page, sensorRec(family, HfRaw(), s));
        QCOMPARE(compass.size(), 3);
        QCOMPARE(compass.at(2).at(0).toInt(), 2);
    }

    // The signals of each record kind, in order, for a first record and the same record again.
    void emissions_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("again");
        for (int f : { 2, 3 }) {
            // Kinds are numbered from a base per family: 8 for the fixed wing and 4 for the
            // quad-plane. The base part uses that number, extern adds 1, sensor 2 and GPS 3, so
            // the families occupy 8 to 11 and 4 to 7.
            const int k = f == 2 ? 8 : 4;
            auto d = [](int kind) { return QStringLiteral("d%1").arg(kind); };
            const QString tag = f == 2 ? QStringLiteral("fw ") : QStringLiteral("qp ");
            QTest::newRow(qPrintable(tag + "base"))
                << f << "base" << QStringList { "key", d(k) } << QStringList { d(k) };
            // With every value at 0 the key item is emitted again for the identical second record,
            // whereas the non-zero record in the row above emits it only once.
            QTest::newRow(qPrintable(tag + "base, status 0"))
                << f << "quiet" << QStringList { "key", d(k) } << QStringList { "key", d(k) };
            // A record with an appended part is handled in two steps, base first and then the
            // part, each with its own dispatch. On the repeat the unchanged base no longer emits
            // the key item, but this all-zero extern part still does.
            QTest::newRow(qPrintable(tag + "extern"))
                << f << "ext" << QStringList { "key", d(k), "key", d(k + 1) } << QStringList { d(k), "key", d(k + 1) };
            // The battery part has no dispatch of its own, so only the base part's signals are
            // expected.
            QTest::newRow(qPrintable(tag + "battery"))
                << f << "battery" << QStringList { "key", d(k) } << QStringList { d(k) };
            // The compass signal comes after the base part's dispatch and before the sensor
            // part's. Offline is reported on every record, so it shows up in the repeat too.
            QTest::newRow(qPrintable(tag + "sensor, offline"))
                << f << "sensor" << QStringList { "key", d(k), "c1", d(k + 2) } << QStringList { d(k), "c1", d(k + 2) };
            QTest::newRow(qPrintable(tag + "gps"))
                << f << "gps" << QStringList { "key", d(k), d(k + 3) } << QStringList { d(k), d(k + 3) };
        }
    }
    void emissions()
    {
        QFETCH(int, family);
        QFETCH(QString, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, again);
        auto page = makePage(family);
        Emissions e(*page);
        HfRaw raw;
        // Non-zero values in the base part, so that it counts as changed on the first record and
        // unchanged on the second. The quiet kind leaves them out on purpose.
        raw.navStatus = 0x05;
        raw.cas = 2100;
        raw.pitch = 12;
        // The default is the plain base record; the lines below replace it for the other kinds.
        // The same bytes are then fed twice, and take() empties the log in between.
        Rec r = hfRec(family, raw);
        if (kind == "quiet") r = hfRec(family, HfRaw());
        if (kind == "ext") r = extRec(family, raw, tTelemetryExtern {});
        if (kind == "battery") r = batteryRec(family, raw, tSmartBattery {});
        if (kind == "sensor") r = sensorRec(family, raw, tTelemetrySensor {});
        if (kind == "gps") r = gpsRec(family, raw, tTelemetryGpsAdd {});
        feed(*page, r);
        QCOMPARE(e.take(), first);
        feed(*page, r);
        QCOMPARE(e.take(), again);
    }

    // The key item and the dispatched record across record kinds.
    void keyItemAndDispatch_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void keyItemAndDispatch()
    {
        QFETCH(int, family);
        auto page = makePage(family);
        Emissions e(*page);
        HfRaw raw;
        raw.navStatus = 0x05;
        raw.cas = 2100;
        raw.satelliteNum = 14;
        raw.altitude = -2147483000; // far below the ground level: the difference wraps, as on the wire
        raw.fcMode = 0x31;
        // Every channel gets its own value, so a shifted or swapped channel would be noticed. The
        // multirotor values are set for both families, because the fixed wing has to leave its
        // multirotor outputs at 0.
        for (int i = 0; i < 4; ++i) {
            raw.fwFcOutput[i] = quint8(110 + i);
            raw.mrFcOutput[i] = quint8(90 + i);
        }
        tTelemetryExtern ext {};
        ext.groundLevel = 1000;
        ext.systemVoltage = 1180;
        ext.actuatorDuration = 42;
        feed(*page, extRec(family, raw, ext));
        // A reference to the page's own item, not a copy: it would follow any later record, so the
        // checks come before the next feed().
        const TelemetryKeyItem& key = page->keyItem();
        // The true difference, -2147484000, does not fit into 32 bits and wraps to 2147483296. The
        // expected value is computed in unsigned arithmetic because signed overflow is undefined
        // in C++.
        QCOMPARE(key.relativeHeight, qint32(quint32(-2147483000) - 1000u));
        QCOMPARE(key.systemVoltage, quint16(1180));
        QCOMPARE(key.actuatorDuration, quint16(42));
        QCOMPARE(key.airspeed, quint16(2100));
        QCOMPARE(key.satelliteCount, quint8(14));
        QCOMPARE(key.navStatus, quint8(0x05));
        // The upper half of 0x31. The outputs checked below, in contrast, are the raw bytes
        // without the centre of 100 taken off.
        QCOMPARE(key.flightMode, quint8(3));
        QCOMPARE(key.flightModeString(), QStringLiteral("MsgGNCHover"));
        QCOMPARE(key.fwOutputs[3], quint8(113));
        QCOMPARE(key.mrOutputs[0], quint8(family == 3 ? 90 : 0)); // the fixed wing writes no multirotor outputs

        // Airborne data: the source 1 emits the key item, the next telemetry record sets it back.
        e.take();
        // take() empties only the signal log; the sources gathered from the extern record have to
        // be dropped here as well.
        e.sources.clear();
        feed(*page, airborneRec(family, raw, tSmartBattery {}));
        // Exactly one emission, although the airborne record carries a base, an extern and a
        // battery part.
        QCOMPARE(e.sources, QList<int> { 1 });
        feed(*page, hfRec(family, raw));
        // The base values are the same as before, yet the key item is emitted once more, because
        // its source went from 1 back to 0.
        QCOMPARE(e.sources, (QList<int> { 1, 0 }));

        // The dispatched block keeps the other parts while high-rate records arrive.
        tTelemetrySensor s {};
        // Non-zero markers in the sensor and GPS parts, so that the byte comparisons further down
        // cannot succeed on blocks that were never written.
        s.relAltimeter = 777;
        feed(*page, sensorRec(family, raw, s));
        tTelemetryGpsAdd g {};
        g.voyage = 12345;
        feed(*page, gpsRec(family, raw, g));
        // Both the record and the part pointers below refer to memory inside the page and show
        // every later change. Whatever is to be compared across records has to be copied first.
        const DispatchedTelemetryData& d = page->dispatchRecord();
        const quint8* lf = family == 2 ? d.fw.lfPart : d.qp.lfPart;
        const quint8* sensor = family == 2 ? d.fw.sensorPart : d.qp.sensorPart;
        const quint8* gps = family == 2 ? d.fw.extraPart : d.qp.extraPart;
        // A deep copy of the 22 bytes of the extern part, taken before the high-rate records. The
        // reference is this snapshot and not ext, since the airborne record fed in between carried
        // an extern part of its own.
        const QByteArray lfBefore(reinterpret_cast<const char*>(lf), 22);
        // A changed pitch, so that the base block has to be rewritten while the other parts must
        // stay as they are.
        raw.pitch = 33;
        for (int i = 0; i < 3; ++i)
            feed(*page, hfRec(family, raw));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(lf), 22), lfBefore);
        // The size is written as a number on one side and as sizeof on the other; the arrays are
        // equal only if the structure really has 21 bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sensor), 21),
            QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(gps), 22),
            QByteArray(reinterpret_cast<const char*>(&g), sizeof g));
        const quint8* hf = family == 2 ? d.fw.hfRecord : d.qp.hfRecord;
        QCOMPARE(
            QByteArray(reinterpret_cast<const char*>(hf), hfRec(family, raw).data.size()), hfRec(family, raw).data);
        // The kind of the last dispatch, which was a plain base record, although the block still
        // holds the parts of the earlier kinds.
        QCOMPARE(d.updateKind, family == 2 ? 8 : 4);
        // The other families' blocks stay zero.
        const DispatchedTelemetryBlock<tMrHfTelemetry> zeroMr {};
        // Compares raw bytes with a value-initialised block, so a single byte written into the
        // multirotor block would fail the test.
        QCOMPARE(std::memcmp(&d.mr, &zeroMr, sizeof zeroMr), 0);
        QCOMPARE(d.reserved, 0);
    }

    // Whole packages through handleMessage: only a listed id with its exact length is decoded.
    void dispatchByLength_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("decoded");
        // Pairs of id and exact length. Each length is the base plus its parts: for the fixed wing
        // 90, 90 + 22 extern, 90 + 23 battery, 90 + 21 sensor, 90 + 22 GPS and 90 + 22 + 23
        // airborne. The quad-plane adds the same parts to 111.
        const int fwLengths[][2] = { { 1, 90 }, { 2, 112 }, { 3, 113 }, { 4, 111 }, { 0x40, 112 }, { 0xBB, 135 } };
        const int qpLengths[][2] = { { 5, 111 }, { 6, 133 }, { 7, 134 }, { 8, 132 }, { 0x44, 133 }, { 0xBB, 156 } };
        for (int f : { 2, 3 }) {
            // This reference works only because both tables have the same number of rows. With
            // different sizes the conditional would yield a pointer, and the loop over it would
            // not compile.
            const auto& table = f == 2 ? fwLengths : qpLengths;
            for (const auto& entry : table) {
                // One byte too short, exact and one too long; only the exact length may be
                // decoded.
                for (int delta : { -1, 0, 1 }) {
                    QTest::newRow(qPrintable(QStringLiteral("%1 id 0x%2 length %3")
                                                 .arg(f == 2 ? "fw" : "qp")
                                                 .arg(entry[0], 2, 16, QLatin1Char('0'))
                                                 .arg(entry[1] + delta)))
                        << f << entry[0] << entry[1] + delta << (delta == 0);
                }
            }
        }
        // Here the length is one that the family does use, 112, but the id is not listed. The next
        // three rows send the other family's ids with lengths that are correct for them.
        QTest::newRow("fw 0x41") << 2 << 0x41 << 112 << false;
        QTest::newRow("fw with qp base") << 2 << 5 << 111 << false;
        QTest::newRow("qp with fw base") << 3 << 1 << 90 << false;
        QTest::newRow("qp with fw gps") << 3 << 0x40 << 112 << false;
        // Extern and GPS records have the same length, 133 bytes, so here it is the id that
        // decides how the tail is read.
        QTest::newRow("qp gps length of extern") << 3 << 0x44 << 133 << true;
    }
    void dispatchByLength()
    {
        QFETCH(int, family);
        QFETCH(int, id);
        QFETCH(int, length);
        QFETCH(bool, decoded);
        auto page = makePage(family);
        QSignalSpy dispatched(page->feed(), &TelemetryFeed::dispatched);
        // All-zero content is enough, because only id and length decide whether a record is
        // accepted.
        const QByteArray data(length, '\0');
        const QByteArray package = gncsupport::package(gncsupport::record(quint8(id), data.constData(), length));
        QVERIFY(!package.isEmpty());
        page->handleMessage(reinterpret_cast<const uchar*>(package.constData()), package.size(), true);
        // Runs the event loop once, so that anything queued by handleMessage is delivered before
        // the signals are counted.
        QCoreApplication::processEvents();
        // Checked for more than zero and not for one, because a record with an appended part can
        // dispatch twice.
        QCOMPARE(dispatched.size() > 0, decoded);
        if (decoded && id == 0xBB) QCOMPARE(page->keyItem().dataSource, quint8(1));
    }

    // Records of any bytes, ids and lengths, whole packages and a null payload: decoded or
    // dropped, never read past their end (the sanitizer build watches).
    void anyBytes_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void anyBytes()
    {
        QFETCH(int, family);
        auto page = makePage(family);
        // A fixed seed, so every run produces the same records and a failure can be repeated; the
        // two families get different sequences.
        QRandomGenerator random(family);
        // The id and length tables below belong together by index: the same pick selects an id and
        // its correct length. An entry added to one needs its partner, and the bound of 6 has to
        // follow.
        const int fwIds[] = { 1, 2, 3, 4, 0x40, 0xBB };
        const int qpIds[] = { 5, 6, 7, 8, 0x44, 0xBB };
        const int fwLengths[] = { 90, 112, 113, 111, 112, 135 };
        const int qpLengths[] = { 111, 133, 134, 132, 133, 156 };
        // A null pointer together with a valid id and a correct length: neither of these may be
        // taken as proof that there is data to read. The counter is connected only afterwards, so
        // this call is not part of the count.
        page->onTelemetryFrame(nullptr, 90, quint8(family == 2 ? 1 : 5));
        int decoded = 0;
        connect(page->feed(), &TelemetryFeed::dispatched, this, [&] { ++decoded; });
        for (int i = 0; i < 3000; ++i) {
            const int pick = int(random.bounded(6));
            // Three records in four get the correct length and seven in eight a listed id. Purely
            // random values would nearly always be dropped and hardly exercise the decoding at
            // all.
            const bool exact = random.bounded(4) != 0;
            const int length = exact ? (family == 2 ? fwLengths : qpLengths)[pick] : int(random.bounded(240));
            QByteArray data(length, '\0');
            for (char& c : data)
                c = char(random.bounded(256));
            const int id = random.bounded(8) == 0 ? int(random.bounded(256)) : (family == 2 ? fwIds : qpIds)[pick];
            // Alternates between the two ways in: odd rounds call the frame handler directly, even
            // ones pass a whole package through handleMessage.
            if (i % 2) {
                // Exactly the record's bytes on the heap, so a read past them is seen.
                std::unique_ptr<uchar[]> copy(new uchar[size_t(qMax(1, length))]);
                // A length of 0 still has a valid one-byte block behind it, and nothing is copied
                // then.
                std::memcpy(copy.get(), data.constData(), size_t(length));
                page->onTelemetryFrame(copy.get(), uchar(length), uchar(id));
            } else {
                const QByteArray package
                    = gncsupport::package(gncsupport::record(quint8(id), data.constData(), length));
                if (package.isEmpty()) continue;
                page->handleMessage(reinterpret_cast<const uchar*>(package.constData()), package.size(), true);
                QCoreApplication::processEvents();
            }
        }
        // Guards against a test that passes because everything was dropped. About 3000 * 3/4 *
        // 7/8, or some 1970 records, have a listed id with its length, so 1000 leaves ample room
        // for chance.
        QVERIFY(decoded > 1000);
    }

    // (page, object name) -> class, rectangle, read-only, caption after retranslate.
    void forms_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("caption");
        // An empty caption is compared for labels, which then must show no text; for the other
        // classes it means that there is no caption to check.
        auto row = [](int f, const char* name, const char* cls, QRect r, const char* caption) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(f == 2 ? "fw" : "qp", QLatin1String(name))))
                << f << QString::fromLatin1(name) << QString::fromLatin1(cls) << r << QString::fromLatin1(caption);
        };
        row(2, "groupBox_TelmetryStructure_HighFreq", "QGroupBox", QRect(5, 1, 631, 371),
            "GpbTelemetryStructureHighFreq");
        row(3, "groupBox_TelmetryStructure_HighFreq", "QGroupBox", QRect(3, 5, 631, 391),
            "GpbTelemetryStructureHighFrequancy");
        row(2, "lineEdit_AttitudeAngleValue", "QLineEdit", QRect(138, 88, 151, 21), "");
        row(2, "lineEdit_NEDVelocityValue", "QLineEdit", QRect(138, 180, 150, 21), "");
        row(3, "lineEdit_NEDVelocityValue", "QLineEdit", QRect(138, 202, 150, 21), "");
        row(3, "label_TelStrHQ_MotorOutput", "QLabel", QRect(289, 201, 120, 21), "LabMotorOutput");
        row(2, "progressBar_CPUUsageValue", "QProgressBar", QRect(408, 225, 81, 21), "");
        row(3, "lineEdit_CPUUsageValue", "QLineEdit", QRect(493, 269, 115, 21), "");
        row(3, "label_TelStrHQ_DistanceToTarget", "QLabel", QRect(209, 361, 115, 21), "LabDistancetoTarget");
        row(2, "label_TelStrHQ_DistanceToTarget", "QLabel", QRect(209, 340, 115, 21), "LabDistanceToTarget");
        // The trailing blank belongs to the fixed wing's key and must be kept; the quad-plane's
        // key in the next row has none.
        row(2, "label_TelStrLQ_ActuatorDuration", "QLabel", QRect(8, 98, 124, 21), "LabActuatorDuration ");
        row(3, "label_TelStrLQ_ActuatorDuration", "QLabel", QRect(8, 92, 124, 21), "LabActuatorDuration");
        row(2, "label_TelStrLQ_Temperature", "QLabel", QRect(293, 120, 124, 21), "LabTemperature");
        row(2, "label_SBTemp", "QLabel", QRect(17, 157, 90, 21), "LabTemperatureDeg");
        row(3, "groupBox_SmartBatteryInfo", "QGroupBox", QRect(640, 234, 241, 291), "LabSmartBatteryInfo");
        row(3, "groupBox_SBSingleVolt", "QGroupBox", QRect(6, 176, 231, 111), "LabSingleVoltage");
        row(2, "lineEdit_SBVolt6_Value", "QLineEdit", QRect(61, 50, 51, 21), "");
        row(3, "lineEdit_SBVolt12_Value", "QLineEdit", QRect(172, 80, 51, 21), "");
        row(2, "label_MagRedundantState", "QLabel", QRect(8, 56, 125, 25), "LabCompassRedundantState");
        row(3, "label_MagRedundantSwitchState", "QLabel", QRect(8, 86, 125, 25), "LabCompassRedundantSwitchState");
        row(3, "label_GPSRedundantState", "QLabel", QRect(8, 147, 125, 25), "LabGPSRedundantState");
        row(2, "label_RelAltimeterSignal", "QLabel", QRect(8, 234, 125, 21), "LabAltimeterSignal");
        row(3, "label_ExGPSPDOP", "QLabel", QRect(296, 56, 160, 21), "LabPDOP");
        row(2, "label_ExGPSPDOP", "QLabel", QRect(296, 56, 160, 21), "LabExternalGPSPDOP");
        row(3, "label_RelAltimeterComp", "QLabel", QRect(296, 232, 160, 21), "LabAltimeterCompensated");
        row(2, "groupBox_SensorInfoLF", "QGroupBox", QRect(6, 120, 621, 301), "GpbSensorInfoLowFrequancy");
        row(3, "groupBox_GPSAddInfoLF", "QGroupBox", QRect(6, 6, 631, 111), "GpbAdditionalInfoLowFrequancy");
        row(2, "groupBox_GPSAddInfoLF", "QGroupBox", QRect(5, 0, 621, 111), "GpbAdditinalInfoLowFrequncy");
        row(2, "label_GPSPosQuality", "QLabel", QRect(10, 56, 225, 25), "LabGPSPositionQuality");
        row(3, "label_SensorState", "QLabel", QRect(10, 23, 225, 25), "LabSensorState");
        row(2, "label_SensorInfoLFRxStateIcon", "QLabel", QRect(580, 264, 30, 30), "");
        row(3, "label_HFRxStateIcon", "QLabel", QRect(594, 350, 30, 30), "");
    }
    void forms()
    {
        QFETCH(int, family);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, rect);
        QFETCH(QString, caption);
        auto page = makePage(family);
        // Captions are set here. With no translation loaded each one is its own key, which is what
        // the table holds.
        page->retranslate();
        const QByteArray n = name.toLatin1();
        QWidget* w = page->formWidget(n.constData());
        QVERIFY(w);
        // The class name has to match exactly, so replacing a widget by a subclass with its own
        // meta object would fail here.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        // Geometry is relative to the parent widget, so the rectangles of widgets in different
        // group boxes cannot be compared with each other.
        QCOMPARE(w->geometry(), rect);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) QVERIFY(edit->isReadOnly());
        if (!caption.isEmpty() || qobject_cast<QLabel*>(w)) QCOMPARE(widgetText(*page, n.constData()), caption);
    }

    // What both forms share and where they differ; what the user may type; the lanterns.
    void formRules_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void formRules()
    {
        QFETCH(int, family);
        auto page = makePage(family);
        QCOMPARE(page->size(), QSize(904, 562));
        QCOMPARE(page->tabWidget()->count(), 3);
        QCOMPARE(page->tabWidget()->currentIndex(), 0);
        // Gathers every line edit that accepts input. The list is sorted because the order of
        // findChildren is not what is being tested; only the four range fields of the charts may
        // be in it.
        QStringList editable;
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (!e->isReadOnly()) editable << e->objectName();
        editable.sort();
        QCOMPARE(editable,
            (QStringList {
                "lineEdit_AccXYZMaxSet", "lineEdit_AccXYZMinSet", "lineEdit_GyproMaxSet", "lineEdit_GyproMinSet" }));
        for (const char* lantern : { "label_HFRxStateIcon", "label_LFRxStateIcon", "label_SensorInfoLFRxStateIcon",
                 "label_AddInfoLFRxStateIcon" }) {
            // isHidden() is true only for a widget that was hidden itself. Asking for visibility
            // instead would prove nothing, since no widget is visible on a page that is not shown.
            QVERIFY(page->formWidget(lantern)->isHidden());
            QCOMPARE(page->formWidget(lantern)->size(), QSize(30, 30));
        }
        // The page is not on screen at this point, and switching the lantern on must leave its
        // icon hidden.
        page->onHFLanternOn();
        QVERIFY(page->formWidget("label_HFRxStateIcon")->isHidden());
        // Every value field starts empty; every widget lies inside its parent.
        for (QLineEdit* e : page->findChildren<QLineEdit*>())
            if (e->isReadOnly()) QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        const PlaneTelemetryForm& form = page->form();
        for (int i = 0; i < form.count; ++i) {
            if (std::strncmp(form.items[i].parent, "tab_", 4) == 0) continue; // tab pages get their size when shown
            // Every item of the form table has to be found by its name, and its rectangle has to
            // lie fully within its parent's; a widget reaching over the edge would be cut off.
            QWidget* w = page->formWidget(form.items[i].name);
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), form.items[i].name);
        }
        // The rows only the quad-plane has.
        for (const char* name :
            { "lineEdit_TargetVelocityValue", "lineEdit_MRFCOutputValue", "lineEdit_MotorOutputValue" })
            QCOMPARE(page->formWidget(name) != nullptr, family == 3);
        // The window title and the grey state labels keep the form's texts.
        page->retranslate();
        QCOMPARE(page->windowTitle(), QString::fromLatin1(family == 2 ? "MsgFWTelForm" : "MsgQPTelForm"));
        QCOMPARE(page->tabWidget()->tabText(0),
            QString::fromLatin1(family == 2 ? "TabBasicTelemetery" : "LabBasicTelemetery"));
        QCOMPARE(page->tabWidget()->tabText(2), QStringLiteral("LabAnalysisShake"));
        page->show();
        // Before any record this label shows LabGPSPositionQuality, as forms() checks. Once a
        // record has set the state text, another retranslate must not put the caption back over
        // it.
        feed(*page, hfRec(family, HfRaw()));
        page->retranslate();
        QCOMPARE(widgetText(*page, "label_GPSPosQuality"), QStringLiteral("LabGPSPositionQualityLow"));
    }

    // Where the two forms differ, as data: the quad-plane's three extra rows and the eight
    // captions shown with other keys.
    void formDifferences()
    {
        FWTelemetryCfgPageForm fw;
        QPTelemetryCfgPageForm qp;
        // Collects the key that is visible for each item: shownKey takes precedence over formKey,
        // and an item without either is kept with an empty text so that its name still takes part
        // in the comparison.
        auto shown = [](const PlaneTelemetryForm& form) {
            QMap<QString, QString> keys;
            for (int i = 0; i < form.count; ++i) {
                const TeleFormItem& item = form.items[i];
                const char* key = item.shownKey ? item.shownKey : item.formKey;
                keys.insert(QLatin1String(item.name), key ? QString::fromLatin1(key) : QString());
            }
            return keys;
        };
        const QMap<QString, QString> fwKeys = shown(fw.form());
        const QMap<QString, QString> qpKeys = shown(qp.form());
        QStringList onlyQp;
        QStringList differing;
        // The map is ordered by name, so onlyQp comes out sorted by itself, with upper case before
        // lower case. The differing captions are key pairs in the order of the widget names and
        // need a sort of their own.
        for (auto it = qpKeys.begin(); it != qpKeys.end(); ++it) {
            if (!fwKeys.contains(it.key()))
                onlyQp << it.key();
            else if (fwKeys.value(it.key()) != it.value())
                differing << fwKeys.value(it.key()) + QLatin1Char('/') + it.value();
        }
        // The opposite direction: the fixed wing may not have a widget that the quad-plane lacks.
        for (const QString& name : fwKeys.keys())
            QVERIFY2(qpKeys.contains(name), qPrintable(name));
        // Three extra rows with a label and a field each make six names.
        QCOMPARE(onlyQp,
            (QStringList { "label_TelStrHQ_MRFCOutput", "label_TelStrHQ_MotorOutput", "label_TelStrHQ_TargetVelocity",
                "lineEdit_MRFCOutputValue", "lineEdit_MotorOutputValue", "lineEdit_TargetVelocityValue" }));
        differing.sort();
        QCOMPARE(differing,
            (QStringList { "GpbAdditinalInfoLowFrequncy/GpbAdditionalInfoLowFrequancy",
                "GpbSingleVoltage/LabSingleVoltage", "GpbSmartBatteryInfo/LabSmartBatteryInfo",
                "GpbTelemetryStructureHighFreq/GpbTelemetryStructureHighFrequancy",
                "LabActuatorDuration /LabActuatorDuration", "LabCompensatedAltimeter/LabAltimeterCompensated",
                "LabDistanceToTarget/LabDistancetoTarget", "LabExternalGPSPDOP/LabPDOP" }));
    }

    // After a language switch the captions, the analysis tab included, follow; every key the
    // page shows has its translation in both languages in the page's context.
    void languages_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("language");
        for (const char* lang : { "en_US", "zh_CN" }) {
            QTest::newRow(qPrintable(QStringLiteral("fw %1").arg(lang))) << 2 << lang;
            QTest::newRow(qPrintable(QStringLiteral("qp %1").arg(lang))) << 3 << lang;
        }
    }
    void languages()
    {
        QFETCH(int, family);
        QFETCH(QString, language);
        auto page = makePage(family);
        const char* context = page->form().context;
        const QStringList marked
            = family == 2 ? FWTelemetryCfgPageForm::markedKeys() : QPTelemetryCfgPageForm::markedKeys();
        // Keys that the code picks at run time do not appear in the form table, so each page has
        // to list them among its own marked keys; otherwise they would have no translation in that
        // page's context.
        for (const QString& key : PlaneTelemetryPage::runtimeKeys())
            QVERIFY2(marked.contains(key), qPrintable(key));
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        // The translator has to be installed before the lookups and the retranslate() below, as
        // both go through the application.
        QCoreApplication::installTranslator(&translator);
        QStringList keys = marked;
        const PlaneTelemetryForm& form = page->form();
        for (int i = 0; i < form.count; ++i)
            for (const char* key : { form.items[i].formKey, form.items[i].shownKey })
                if (key) keys << QLatin1String(key);
        for (const char* key : form.tabKeys)
            keys << QLatin1String(key);
        keys << QLatin1String(form.windowTitle);
        QStringList untranslated;
        for (const QString& key : keys) {
            const QByteArray k = key.toUtf8();
            // translate() returns the key itself when it finds nothing, so equality means a
            // missing entry. A translation spelled exactly like its key would be reported as well.
            if (QCoreApplication::translate(context, k.constData()) == key) untranslated << key;
        }
        page->retranslate();
        const QString shownTitle = widgetText(*page, "groupBox_SmartBatteryInfo");
        const QString gyroTitle = widgetText(*page, "gpbGyroXYZ");
        const QString tab2 = page->tabWidget()->tabText(2);
        const QString autoBox = page->gyroPanel()->checkBox()->text();
        // The texts were read while the translator was active and are compared only after it is
        // removed, since a failing check leaves the function at once. Calling translate() on the
        // object itself still works afterwards.
        QCoreApplication::removeTranslator(&translator);
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char(' '))));
        const char* batteryKey = family == 2 ? "GpbSmartBatteryInfo" : "LabSmartBatteryInfo";
        QCOMPARE(shownTitle, translator.translate(context, batteryKey));
        QCOMPARE(gyroTitle, translator.translate(context, "GpbGyroXYZAnalyis"));
        QCOMPARE(tab2, translator.translate(context, "LabAnalysisShake"));
        QCOMPARE(autoBox, translator.translate(context, "CbxAuto"));
    }

    // The gyroscope chart follows the angular rates of every record; the accelerometer's stays empty.
    void charts_data()
    {
        QTest::addColumn<int>("family");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void charts()
    {
        QFETCH(int, family);
        auto page = makePage(family);
        // The starting ranges of the two charts differ: 100 for the gyroscope and 20 for the
        // accelerometer.
        QCOMPARE(page->gyroPanel()->span(), 100.0);
        QCOMPARE(page->accPanel()->span(), 20.0);
        const QString zero = QStringLiteral("[<FONT COLOR=\"#FF0000\">0.0</FONT>, <FONT COLOR=\"#00FF00\">0.0</FONT>, "
                                            "<FONT COLOR=\"#0055FF\">0</FONT>]");
        QCOMPARE(page->gyroPanel()->vectorLabel()->text(), zero);
        HfRaw raw;
        raw.angleVelocityX = 125;
        raw.angleVelocityY = -40;
        raw.angleVelocityZ = 3;
        // A GPS record, to show that the angular rates are taken from the base part of a longer
        // record too. The accelerometer chart ignores the record although it carries
        // accelerations.
        feed(*page, gpsRec(family, raw, tTelemetryGpsAdd {}));
        QCOMPARE(page->accPanel()->vectorLabel()->text(), zero);
        QCOMPARE(page->accPanel()->chart()->sampleCount(1), 0);
        // A chart never painted holds 128 samples per curve.
        for (int i = 0; i < 140; ++i)
            feed(*page, hfRec(family, raw));
        // 141 records have arrived by now, more than the buffer holds, so the oldest samples were
        // dropped.
        QCOMPARE(page->gyroPanel()->chart()->sampleCount(1), 128);
        // The readouts show the newest samples once the analysis tab is on screen.
        page->tabWidget()->setCurrentIndex(2);
        page->show();
        QCOMPARE(page->gyroPanel()->vectorLabel()->text(),
            QStringLiteral("[<FONT COLOR=\"#FF0000\">12.5</FONT>, <FONT COLOR=\"#00FF00\">-4.0</FONT>, <FONT "
                           "COLOR=\"#0055FF\">0.3</FONT>]"));
        // The extremes are taken over all three curves: the highest is 12.5 from X and the lowest
        // -4 from Y. They are written without trailing zeros, unlike the -4.0 in the vector text.
        QCOMPARE(page->gyroPanel()->maxValueLabel()->text(), QStringLiteral("12.5"));
        QCOMPARE(page->gyroPanel()->minValueLabel()->text(), QStringLiteral("-4"));
        QCOMPARE(page->accPanel()->vectorLabel()->text(), zero);
        // The range controls work: Set takes the typed bounds, ticking the box disables them.
        page->gyroPanel()->maxEdit()->setText(QStringLiteral("letters"));
        // With the unreadable maximum counting as 0 and the minimum at -50, the span becomes 0 -
        // (-50) = 50.
        page->gyroPanel()->minEdit()->setText(QStringLiteral("-50"));
        // Calls the button's slot directly, so no mouse event and no visible button are needed.
        page->on_pushButton_Gypro_Set_clicked();
        QCOMPARE(page->gyroPanel()->span(), 50.0);
        page->gyroPanel()->checkBox()->setChecked(true);
        QVERIFY(!page->gyroPanel()->setButton()->isEnabled());
        QVERIFY(!page->gyroPanel()->maxEdit()->isEnabled());
        page->accPanel()->checkBox()->setChecked(true);
        QVERIFY(!page->accPanel()->minEdit()->isEnabled());
    }
};

// Registers the class with the test runner. The moc include after it is needed because a class
// with Q_OBJECT is defined in a source file and not in a header.
KV_TEST(tst_PlaneTelemetry)
#include "tst_planetelemetry.moc"
