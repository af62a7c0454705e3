/*
 * Holds the decoding shared by the vehicle pages: it compares telemetry blocks field by field with
 * their predecessors and appends widget name, text and sometimes a style sheet to a list. Page
 * differences come in through BlockRules, which sets the translation context, the precision of
 * some factors and the supply-voltage widget. High-rate decoders call statusTexts and
 * guidanceTexts for the fields they have in common, while externBlock, smartBattery, sensors and
 * gpsAdd each take a whole trailing block. The only value carried from one record to the next is
 * the caller's cpuPeak, and the previous blocks are never modified here.
 */
#include "telemetryblockdecode.h"

#include "telemetryinfo.h"
#include "utilhelper.h"

#include <QCoreApplication>
#include <QStringList>

namespace teledecode {

// Background pair for the status labels: kGreen for the good state of a bit, kRed for the bad one.
const char* const kGreen = "background-color:rgb(119, 208, 66)";
const char* const kRed = "background-color:rgb(219, 83, 37)";
// Three steps for the battery charge, chosen by socStyle.
const char* const kSocGreen = "background-color:rgb(0, 255, 0)";
const char* const kSocOrange = "background-color:rgb(255, 143, 0)";
const char* const kSocRed = "background-color:rgb(255, 0, 0)";

// Bare keys without a context, as these decoders serve several pages. Each page has to mark the
// same keys under its own context, as the multirotor decoder does, so a new key belongs both here
// and there.
const char* const kDecoderKeys[] = { "LabGPSPositionQualityHigh", "LabGPSPositionQualityLow",
    "LabGyroscopesHasbeenOverRange", "LabGyroscopesNotOverRange", "LabMagPosHasbeenOverRange", "LabMagPosnotOverRange",
    "LabMagInterfereOccurs", "LabMagInterfereNotOccurs", "LabMagNeedCalibration", "LabMagDoesNotNeedCalibration",
    "LabAutomaticSwitch", "LabUnLocated", "LabHighQuiltyLocated", "LabNormalQuiltyLocated", "LabExternalCompassOnline",
    "LabExternalCompassOffline", "LabExternalGPSOnline", "LabExternalGPSOffline", "LabAltimeterOnline",
    "LabAltimeterOffline", "LabBuiltInCompassInterference", "LabBuiltInCompassNonInterference",
    "LabExternalCompassInterference", "LabExternalCompassNonInterference", "LabUseExternalCompass",
    "LabUseBuiltInCompass", "LabSwitchToBuiltInCompassManually", "LabSwitchToExternalCompassManually",
    "LabUseExternalGPS", "LabUseBuiltInGPS", "LabSwitchToBuiltInGPSManually", "LabSwitchToExternalGPSManually" };
// Computed here, where the array's length is known from its initialiser, so it follows the table
// when keys are added.
const int kDecoderKeyCount = int(sizeof kDecoderKeys / sizeof kDecoderKeys[0]);

namespace {

QString n(long long v)
{
    return QString::number(v);
}
// The 'f' format never switches to an exponent, and trailing zeros are kept: 12.5 with two
// decimals gives 12.50.
QString f(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}
// A factor of the trailing blocks, single precision where the page's rules say so.
double k(const BlockRules& rules, double factor)
{
    // Narrowing to float and widening again leaves a slightly different factor: 0.01 becomes about
    // 0.0099999998. At two decimals this shows only for very large raw values, but the digits are
    // those of single-precision scaling.
    return rules.singleFactors ? double(float(factor)) : factor;
}
// The altitudes and the voyage (three or six decimals) are scaled in double: the digits shown
// are the received value's.
constexpr double kThousandth = 0.001;

// One bit of the navigation status byte, with the label it drives and the text keys for both
// states.
struct StatusBit {
    quint8 mask;
    const char* label;
    const char* whenSet;
    const char* whenClear;
    // Gives the bit's polarity: true where a set bit is the good state, false where it reports a
    // problem.
    bool setIsGood;
};
// Bits 0x01, 0x02 and 0x08 have no row here, though statusTexts also passes the whole byte on for
// the navigation source text. The masks are single bits, so the rows do not depend on their order.
const StatusBit kStatusBits[] = {
    { 0x04, "label_GPSPosQuality", "LabGPSPositionQualityHigh", "LabGPSPositionQualityLow", true },
    { 0x10, "label_GyrosOverRange", "LabGyroscopesHasbeenOverRange", "LabGyroscopesNotOverRange", false },
    { 0x20, "label_MagPosOverRange", "LabMagPosHasbeenOverRange", "LabMagPosnotOverRange", false },
    { 0x40, "label_MagInterfere", "LabMagInterfereOccurs", "LabMagInterfereNotOccurs", false },
    { 0x80, "label_MagNeedCali", "LabMagNeedCalibration", "LabMagDoesNotNeedCalibration", false },
};

// The index is the cell's index in cellVoltage, so entry 0 is the widget numbered 1. The length
// must match the loop in smartBattery.
const char* const kCellWidgets[12]
    = { "lineEdit_SBVolt1_Value", "lineEdit_SBVolt2_Value", "lineEdit_SBVolt3_Value", "lineEdit_SBVolt4_Value",
          "lineEdit_SBVolt5_Value", "lineEdit_SBVolt6_Value", "lineEdit_SBVolt7_Value", "lineEdit_SBVolt8_Value",
          "lineEdit_SBVolt9_Value", "lineEdit_SBVolt10_Value", "lineEdit_SBVolt11_Value", "lineEdit_SBVolt12_Value" };

// bits 5-6 of a redundancy byte: manual built-in, manual external, automatic; 3 shows nothing new.
const char* switchModeKey(quint8 byte, const char* builtIn, const char* external)
{
    // The shift moves bits 5-6 down and the mask removes bit 7: 0x50 gives 2, automatic, and 0x20
    // gives 1, manual external.
    switch ((byte >> 5) & 0x03) {
    case 0:
        return builtIn;
    case 1:
        return external;
    case 2:
        return "LabAutomaticSwitch";
    default:
        // Null tells the caller to add no entry, so the widget keeps its earlier text.
        return nullptr;
    }
}

} // namespace

// Qt returns the key itself when the context has no translation for it, so a missing entry shows
// up as the raw key.
QString translated(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

// Three is a minimum width, not a limit: 7 gives 007, while -100 keeps its four characters.
QString padded3(int v)
{
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}

QString bitsText(quint8 byte)
{
    QStringList bits;
    // Runs from bit 7 down so the text reads like a written binary number: 0x05 gives
    // 0-0-0-0-0-1-0-1.
    for (int b = 7; b >= 0; --b)
        bits << n((byte >> b) & 1);
    return bits.join(QLatin1Char('-'));
}

// Does no comparison of its own; callers test the status byte first and then refresh the whole
// group.
void statusTexts(quint8 navStatus, const char* context, TeleTexts& out)
{
    out.push_back({ "lineEdit_NavStatusValue", TelemetryInfo::instance()->navSourceText(navStatus) });
    for (const StatusBit& bit : kStatusBits) {
        // The conversion to bool matters: the masked value may be 4 or 128, and the comparison
        // with setIsGood below needs plain true or false.
        const bool set = navStatus & bit.mask;
        // Green means the bit agrees with its good state. For 0x14 the GPS quality bit is set and
        // good, so green; the gyroscope bit is set and bad, so red; the three clear magnetometer
        // bits come out green.
        out.push_back({ bit.label, translated(context, set ? bit.whenSet : bit.whenClear),
            set == bit.setIsGood ? kGreen : kRed });
    }
}

// Works on GuidanceFields rather than on a vehicle's own block, so one set of scales and widget
// names serves the multirotor, fixed-wing and quad-plane decoders.
void guidanceTexts(const GuidanceFields& now, const GuidanceFields& c, quint8& cpuPeak, TeleTexts& out)
{
    if (changedOrZero(now.timeStamp, c.timeStamp))
        out.push_back({ "lineEdit_TimeStampValue", UtilHelper::instance()->packedTimeText(now.timeStamp) });
    if (changedOrZero(now.cpuUsage, c.cpuUsage)) {
        out.push_back({ "progressBar_CPUUsageValue", n(now.cpuUsage) });
        // The bar follows the current usage, while the text holds the highest one seen. With a
        // peak of 40, a usage of 35 updates the bar only; 42 updates both and becomes the new
        // peak. An equal value adds no text.
        if (now.cpuUsage > cpuPeak) {
            cpuPeak = now.cpuUsage;
            out.push_back({ "lineEdit_CPUUsageValue", QString::asprintf("%d", int(cpuPeak)) });
        }
    }
    if (changedOrZero(now.pdop, c.pdop)) out.push_back({ "lineEdit_PDOP", n(now.pdop) });
    if (changedOrZero(now.horAccuracy, c.horAccuracy))
        out.push_back({ "lineEdit_HorAccValue", QString::asprintf("%.02f", now.horAccuracy * 0.01) });
    if (changedOrZero(now.satelliteNum, c.satelliteNum))
        out.push_back({ "lineEdit_StatelliteNumValue", n(now.satelliteNum) });
    if (changedOrZero(now.distanceToGo, c.distanceToGo))
        out.push_back({ "lineEdit_DistanceToGoValue", n(now.distanceToGo) });
    if (changedOrZero(now.altitudeDeviation, c.altitudeDeviation))
        out.push_back({ "lineEdit_AltitudeDeviationValue", QString::asprintf("%.01f", now.altitudeDeviation * 0.1) });
    if (changedOrZero(now.lateralDistance, c.lateralDistance))
        out.push_back({ "lineEdit_LateralDistanceValue", QString::asprintf("%.01f", now.lateralDistance * 0.1) });
    if (changedOrZero(now.lateralVelocity, c.lateralVelocity))
        out.push_back({ "lineEdit_LateralVelocityValue", QString::asprintf("%.02f", now.lateralVelocity * 0.01) });
}

const char* socStyle(quint16 rawSoc)
{
    // Thresholds are in the raw unit of 0.01 %, and both are inclusive: 5000 (50.00 %) is green,
    // 4999 orange, 3000 orange and 2999 red. The higher limit has to be tested first.
    if (rawSoc >= 5000) return kSocGreen;
    if (rawSoc >= 3000) return kSocOrange;
    return kSocRed;
}

QString externalFixText(const char* context, quint8 fix)
{
    // The low seven bits decide first whether there is a fix at all, so 0x80 alone still reads as
    // unlocated. Bit 7 only grades an existing fix: 0x83 is high quality, 0x03 normal.
    if ((fix & 0x7F) == 0) return translated(context, "LabUnLocated");
    return translated(context, (fix & 0x80) ? "LabHighQuiltyLocated" : "LabNormalQuiltyLocated");
}

// The parameter is really a pointer, so the 4 is not enforced and the caller must supply four
// readable bytes. The first three are centred on 100.
QString controllerOutputText(const quint8 out[4])
{
    // The first arg call fills %1 to %3 at once, leaving %4 for the number. The lowest bit of the
    // fourth byte does not reach the text: 150 and 151 both become 75, shown as 37.5.
    return QStringLiteral("R%1,P%2,Y%3,T%4")
        .arg(padded3(int(out[0]) - 100), padded3(int(out[1]) - 100), padded3(int(out[2]) - 100))
        .arg((out[3] >> 1) * 0.5);
}

void externBlock(const tTelemetryExtern& now, const tTelemetryExtern& c, const BlockRules& rules, TeleTexts& out)
{
    // Route and waypoint are packed into one field, so a change in either refreshes both widgets.
    if (changedOrZero(now.targetRouteWaypoint, c.targetRouteWaypoint)) {
        out.push_back({ "lineEdit_TarAirlineNumValue", n(ZUTelemetry::routeNumber(now.targetRouteWaypoint)) });
        out.push_back({ "lineEdit_TarPositionNumValue", n(ZUTelemetry::waypointNumber(now.targetRouteWaypoint)) });
    }
    // Coordinates are integers in steps of 1e-7, and seven decimals show the last step: 123456789
    // gives 12.3456789. This entry is added on each call, without a comparison.
    out.push_back({ "lineEdit_TargetLatLonValue",
        QString::asprintf("%.07f,%.07f", now.targetLatitude * 1e-7, now.targetLongitude * 1e-7) });
    if (changedOrZero(now.actuatorDuration, c.actuatorDuration))
        out.push_back({ "lineEdit_ActuatorDurationValue", UtilHelper::instance()->secondsToHms(now.actuatorDuration) });
    if (changedOrZero(now.groundLevel, c.groundLevel))
        out.push_back({ "lineEdit_GroundLevelValue", QString::asprintf("%.03f", now.groundLevel * 0.001) });
    if (changedOrZero(now.circleNum, c.circleNum)) out.push_back({ "lineEdit_CircleNumValue", n(now.circleNum) });
    if (changedOrZero(now.systemVoltage, c.systemVoltage))
        out.push_back({ "lineEdit_SystemVoltageValue", QString::asprintf("%.02f", now.systemVoltage * 0.01) });
    // Only the widget differs between pages. The factor is always double here, as this block does
    // not consult singleFactors.
    if (changedOrZero(now.supplyVoltage, c.supplyVoltage))
        out.push_back({ rules.supplyWidget, QString::asprintf("%.02f", now.supplyVoltage * 0.01) });
    // Uses changed, unlike the other conditional fields of this block, which use changedOrZero.
    if (changed(now.temperature, c.temperature)) out.push_back({ "lineEdit_TemperatureValue", n(now.temperature) });
}

void smartBattery(const tSmartBattery& now, const tSmartBattery& c, const BlockRules& rules, TeleTexts& out)
{
    // Honours the page's precision rule once for the current, charge and temperature below.
    const double hundredth = k(rules, 0.01);
    if (changedOrZero(now.sbCount, c.sbCount)) out.push_back({ "lineEdit_SBCntValue", n(now.sbCount) });
    if (changedOrZero(now.sbVersionNo, c.sbVersionNo))
        out.push_back({ "lineEdit_SBVersionNoValue", n(now.sbVersionNo) });
    if (changedOrZero(now.sbNum, c.sbNum)) out.push_back({ "lineEdit_SBNumValue", n(now.sbNum) });
    if (changedOrZero(now.current, c.current))
        out.push_back({ "lineEdit_SBAmpValue", f(now.current * hundredth, 2) + QStringLiteral(" A") });
    // The style is chosen from the raw word, so rounding in the displayed text cannot move a value
    // across a colour limit.
    if (changedOrZero(now.soc, c.soc))
        out.push_back({ "lineEdit_SBSOCValue", f(now.soc * hundredth, 2) + QStringLiteral("%"), socStyle(now.soc) });
    // Capacity is not scaled; the two decimals are formatting only, so 5000 gives 5000.00 mAh.
    if (changedOrZero(now.capacity, c.capacity))
        out.push_back({ "lineEdit_SBCapacityValue", f(now.capacity, 2) + QStringLiteral(" mAh") });
    if (changedOrZero(now.sbTemperature, c.sbTemperature))
        out.push_back({ "lineEdit_SBTempValue", f(now.sbTemperature * hundredth, 2) + QString::fromUtf8(" °C") });
    // One raw step is 0.02, so 210 gives 4.20. Each cell is compared separately, and one changed
    // cell does not refresh the others.
    const double cell = k(rules, 0.02);
    for (int i = 0; i < 12; ++i)
        if (changedOrZero(now.cellVoltage[i], c.cellVoltage[i]))
            out.push_back({ kCellWidgets[i], f(now.cellVoltage[i] * cell, 2) });
}

// The value 0 means no refresh, not offline; offline is 1. A caller must not treat the result as a
// plain boolean for the compass.
int compassState(const tTelemetrySensor& now, const tTelemetrySensor& c)
{
    if (!changedOrZero(now.extSensorValid, c.extSensorValid)) return 0;
    return (now.extSensorValid & 1) ? 2 : 1;
}

void sensors(
    const tTelemetrySensor& now, const tTelemetrySensor& c, const BlockRules& rules, int& compassState, TeleTexts& out)
{
    const char* ctx = rules.context;
    // The qualified name is required, because the parameter compassState hides the function of the
    // same name.
    compassState = teledecode::compassState(now, c);
    const quint8 online = now.extSensorValid;
    if (compassState) {
        // Three independent bits make one text: 5 reads compass online, GPS offline, altimeter
        // online.
        const QString text = translated(ctx, (online & 1) ? "LabExternalCompassOnline" : "LabExternalCompassOffline")
            + QLatin1Char('|') + translated(ctx, (online & 2) ? "LabExternalGPSOnline" : "LabExternalGPSOffline")
            + QLatin1Char('|') + translated(ctx, (online & 4) ? "LabAltimeterOnline" : "LabAltimeterOffline");
        out.push_back({ "lineEdit_ExSensorsValid", text });
    }
    // One byte carries several facts: bits 0 and 1 for interference at the built-in and external
    // compass, bit 4 for the compass in use, bits 5-6 for the switching mode. They are refreshed
    // together.
    const quint8 compass = now.compassState;
    if (changedOrZero(compass, c.compassState)) {
        out.push_back({ "lineEdit_CompassState",
            translated(ctx, (compass & 1) ? "LabBuiltInCompassInterference" : "LabBuiltInCompassNonInterference")
                + QLatin1Char('|')
                + translated(
                    ctx, (compass & 2) ? "LabExternalCompassInterference" : "LabExternalCompassNonInterference") });
        out.push_back({ "lineEdit_MagRedundantSwitchState",
            translated(ctx, (compass & 0x10) ? "LabUseExternalCompass" : "LabUseBuiltInCompass") });
        // In 0x50, bit 4 selects the external compass and bits 5-6 the automatic mode. Mode 3
        // yields null and adds no entry.
        if (const char* key
            = switchModeKey(compass, "LabSwitchToBuiltInCompassManually", "LabSwitchToExternalCompassManually"))
            out.push_back({ "lineEdit_MagRedundantState", translated(ctx, key) });
    }
    // Bit 4 and bits 5-6 are read as in the compass byte, here for the GPS receivers; the low bits
    // are not used.
    const quint8 gps = now.gpsRedundancy;
    if (changedOrZero(gps, c.gpsRedundancy)) {
        out.push_back({ "lineEdit_GPSRedundantSwitchState",
            translated(ctx, (gps & 0x10) ? "LabUseExternalGPS" : "LabUseBuiltInGPS") });
        if (const char* key = switchModeKey(gps, "LabSwitchToBuiltInGPSManually", "LabSwitchToExternalGPSManually"))
            out.push_back({ "lineEdit_GPSRedundantState", translated(ctx, key) });
    }
    // Added on each call, whether or not the byte changed.
    out.push_back({ "lineEdit_ExGPSFixMode", externalFixText(ctx, now.extGpsFixMode) });
    const double hundredth = k(rules, 0.01);
    if (changedOrZero(now.extGpsPdop, c.extGpsPdop)) out.push_back({ "lineEdit_ExGPSPDOP", n(now.extGpsPdop) });
    if (changedOrZero(now.extGpsHorAccuracy, c.extGpsHorAccuracy))
        out.push_back({ "lineEdit_ExGPSHorAcc", f(now.extGpsHorAccuracy * hundredth, 2) });
    if (changedOrZero(now.extGpsVerAccuracy, c.extGpsVerAccuracy))
        out.push_back({ "lineEdit_ExGPSVerAcc", f(now.extGpsVerAccuracy * hundredth, 2) });
    if (changedOrZero(now.extGpsSatelliteNum, c.extGpsSatelliteNum))
        out.push_back({ "lineEdit_ExGPSSatNum", n(now.extGpsSatelliteNum) });
    // Six decimals would expose a single-precision factor: raw 123456 gives 123.456000 with the
    // double constant, but 123.456006 with 0.001 rounded to float.
    if (changedOrZero(now.extGpsAltitude, c.extGpsAltitude))
        out.push_back({ "lineEdit_ExGPSAlt", f(now.extGpsAltitude * kThousandth, 6) });
    if (changedOrZero(now.extGpsCount, c.extGpsCount)) out.push_back({ "lineEdit_ExGPSCnt", n(now.extGpsCount) });
    if (changedOrZero(now.relAltimeter, c.relAltimeter))
        out.push_back({ "lineEdit_RelAltimeter", f(now.relAltimeter * hundredth, 2) });
    if (changedOrZero(now.relAltimeterSignal, c.relAltimeterSignal))
        out.push_back({ "lineEdit_RelAltimeterSignal", n(now.relAltimeterSignal) });
    if (changedOrZero(now.relAltimeterCompensation, c.relAltimeterCompensation))
        out.push_back({ "lineEdit_RelAltimeterComp", f(now.relAltimeterCompensation * hundredth, 2) });
}

// Mixes both precisions: accuracy and accelerations follow the page's rule, while voyage and
// altitude use the fixed double factor.
void gpsAdd(const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& c, const BlockRules& rules, TeleTexts& out)
{
    const double hundredth = k(rules, 0.01);
    if (changedOrZero(now.reloopCount, c.reloopCount))
        out.push_back({ "lineEdit_GPSAddReLoopCnt", n(now.reloopCount) });
    if (changedOrZero(now.voyage, c.voyage)) out.push_back({ "lineEdit_GPSAddVoyage", f(now.voyage * kThousandth, 3) });
    // Shown as the plain number, without the split into quality and fix bits that externalFixText
    // applies to the external receiver.
    if (changedOrZero(now.gpsFixMode, c.gpsFixMode))
        out.push_back({ "lineEdit_GPSAddBuiltInFixMode", n(now.gpsFixMode) });
    if (changedOrZero(now.gpsAltitude, c.gpsAltitude))
        out.push_back({ "lineEdit_GPSAddBuiltInGPSAlt", f(now.gpsAltitude * kThousandth, 3) });
    if (changedOrZero(now.gpsVerAccuracy, c.gpsVerAccuracy))
        out.push_back({ "lineEdit_GPSAddBuiltInGPSVerAcc", f(now.gpsVerAccuracy * hundredth, 2) });
    // The three axes share one widget and are added on each call, so no axis needs its own
    // comparison.
    out.push_back({ "lineEdit_GPSAddCurAcc",
        QString::asprintf("X=%.02f,Y=%.02f,Z=%.02f", now.accelerationX * hundredth, now.accelerationY * hundredth,
            now.accelerationZ * hundredth) });
}

} // namespace teledecode
