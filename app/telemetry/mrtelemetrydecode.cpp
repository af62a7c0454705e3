/*
 * Turns decoded telemetry blocks into entries of widget name, display text and, for some, a style
 * sheet, appended to a list that the caller owns. Each block function takes the new block and the
 * cached one and compares them field by field through r1 or r2, while some composite lines are
 * sent on every call. Nothing is remembered between calls here: the cache, the CPU peak and the
 * compass state belong to the caller. The cached block must therefore still hold the earlier
 * values when a function runs, because passing the same block twice yields just the zeros and the
 * unconditional lines.
 */
#include "mrtelemetrydecode.h"

#include "telemetryinfo.h"
#include "utilhelper.h"

#include <QCoreApplication>

namespace mrdecode {

// Style sheet fragments in two palettes: these two colour the status labels, the next three the
// battery charge. They replace only the background colour.
const char* const kGreen = "background-color:rgb(119, 208, 66)";
const char* const kRed = "background-color:rgb(219, 83, 37)";
const char* const kSocGreen = "background-color:rgb(0, 255, 0)";
const char* const kSocOrange = "background-color:rgb(255, 143, 0)";
const char* const kSocRed = "background-color:rgb(255, 0, 0)";

namespace {

// Texts in the page's context.
struct PageTexts {
    // The class name is the translation context and has to match the one in the QT_TRANSLATE_NOOP
    // marks below; with another name the lookup finds nothing and the raw key is shown.
    Q_DECLARE_TR_FUNCTIONS(MRTelemetryCfgPageForm)
};

// R1: refreshed when the value changed or is zero; R2: only when it changed.
template <class T> bool r1(T now, T cache)
{
    // With a cache of 5, a new 5 is skipped and a 6 is sent, but 0 against 0 is sent again, so a
    // field that has been zero from the start still gets its text.
    return now != cache || now == 0;
}
template <class T> bool r2(T now, T cache)
{
    // Here 0 against 0 is skipped, so a field that has never differed from its cache yields no
    // entry.
    return now != cache;
}

// The wide parameter lets byte and 32-bit fields share one helper, and a byte is printed as a
// number rather than as a character.
QString n(long long v)
{
    return QString::number(v);
}
QString f(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}
QString padded(int v)
{
    // Three is a minimum width: 7 becomes 007 and 50 becomes 050, while -100 keeps its four
    // characters.
    return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
}
QString triple(const char* fmt, double a, double b, double c)
{
    // The format must hold exactly three floating-point conversions, since the arguments pass
    // through C varargs and are not converted to suit it.
    return QString::asprintf(fmt, a, b, c);
}

// One flag of the navigation status byte, with the label that shows it and a text for either
// state.
struct StatusBit {
    quint8 mask;
    const char* label;
    // Translation keys, not finished texts; they are looked up at each use, so a language change
    // takes effect with the next entry.
    const char* whenSet;
    const char* whenClear;
    // Tells which state is coloured green, because a set bit is good news for one flag and bad
    // news for the others.
    bool setIsGood;
};
// Bits 0x01, 0x02 and 0x08 have no row and so change no label here. Position quality is the one
// flag that is good when set.
const StatusBit kStatusBits[] = {
    { 0x04, "label_GPSPosQuality", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSPositionQualityHigh"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSPositionQualityLow"), true },
    { 0x10, "label_GyrosOverRange", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGyroscopesHasbeenOverRange"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGyroscopesNotOverRange"), false },
    { 0x20, "label_MagPosOverRange", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagPosHasbeenOverRange"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagPosnotOverRange"), false },
    { 0x40, "label_MagInterfere", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagInterfereOccurs"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagInterfereNotOccurs"), false },
    { 0x80, "label_MagNeedCali", QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagNeedCalibration"),
        QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagDoesNotNeedCalibration"), false },
};

// Indexed by cell, so entry i belongs to cellVoltage[i]; the length has to stay in step with the
// loop bound in smartBattery.
const char* const kCellWidgets[12]
    = { "lineEdit_SBVolt1_Value", "lineEdit_SBVolt2_Value", "lineEdit_SBVolt3_Value", "lineEdit_SBVolt4_Value",
          "lineEdit_SBVolt5_Value", "lineEdit_SBVolt6_Value", "lineEdit_SBVolt7_Value", "lineEdit_SBVolt8_Value",
          "lineEdit_SBVolt9_Value", "lineEdit_SBVolt10_Value", "lineEdit_SBVolt11_Value", "lineEdit_SBVolt12_Value" };

// bits 5-6 of a redundancy byte: manual built-in, manual external, automatic; 3 shows nothing new.
const char* switchModeKey(quint8 byte, const char* builtIn, const char* external)
{
    // For 0x50 the shift and mask give 2, automatic, while bit 0x10, which the callers test
    // themselves, says that the external device is in use.
    switch ((byte >> 5) & 0x03) {
    case 0:
        return builtIn;
    case 1:
        return external;
    case 2:
        return QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAutomaticSwitch");
    default:
        // Callers test for null and then add no entry, so the null never reaches the translation.
        return nullptr;
    }
}

} // namespace

QString tr(const char* key)
{
    return PageTexts::tr(key);
}

const char* socStyle(quint16 rawSoc)
{
    // The raw charge is in hundredths of a percent: 5000 is 50.00% and green, 4999 is orange, 2999
    // is red. The higher limit has to be tested first, or a full battery would match the 3000 test
    // and turn orange.
    if (rawSoc >= 5000) return kSocGreen;
    if (rawSoc >= 3000) return kSocOrange;
    return kSocRed;
}

QString externalFixText(quint8 fix)
{
    // The low seven bits decide first, so 0x80 still reads as not located; 0x03 is normal quality
    // and 0x83 high quality.
    if ((fix & 0x7F) == 0) return PageTexts::tr("LabUnLocated");
    return (fix & 0x80) ? PageTexts::tr("LabHighQuiltyLocated") : PageTexts::tr("LabNormalQuiltyLocated");
}

QString controllerOutputText(const quint8 out[4])
{
    // The first three bytes are centred on 100, so 130 shows as 030. The fourth drops its lowest
    // bit and counts the rest in halves: 150 and 151 both give 75 * 0.5 = 37.5.
    return QStringLiteral("R%1,P%2,Y%3,T%4")
        .arg(padded(int(out[0]) - 100), padded(int(out[1]) - 100), padded(int(out[2]) - 100))
        .arg((out[3] >> 1) * 0.5);
}

// The peak is read and raised in place, so the caller has to keep the same variable from one block
// to the next. Attitude, velocity, position and control lines are sent on every call without a
// comparison.
void highRate(const tMrHfTelemetry& now, const tMrHfTelemetry& c, quint8& cpuPeak, TeleTexts& out)
{
    // Byte 0 counts the remote-control link, byte 1 the telemetry link.
    out.push_back({ "lineEdit_LinkCounterValue",
        QStringLiteral("%1:%2,%3:%4")
            .arg(PageTexts::tr("LabTelemetry"), n(now.telemetryLinkCount), PageTexts::tr("LabRC"),
                n(now.rcLinkCount)) });
    // One byte feeds both the source text and the five status labels, so they are refreshed
    // together.
    if (r1(now.navStatus, c.navStatus)) {
        out.push_back({ "lineEdit_NavStatusValue", TelemetryInfo::instance()->navSourceText(now.navStatus) });
        for (const StatusBit& bit : kStatusBits) {
            const bool set = now.navStatus & bit.mask;
            // Green means that the bit matches its good state. A status of 0x14 gives green for
            // position quality, red for the gyroscopes and green for the three magnetometer flags,
            // whose bits are clear.
            out.push_back({ bit.label, tr(set ? bit.whenSet : bit.whenClear), set == bit.setIsGood ? kGreen : kRed });
        }
    }
    // Angles and angular rates arrive in tenths, so 123 shows as 12.3.
    out.push_back({ "lineEdit_AttitudeAngleValue",
        triple("P=%.01f,R=%.01f,Y=%.01f", now.pitch * 0.1, now.roll * 0.1, now.yaw * 0.1) });
    out.push_back({ "lineEdit_AngleVelocityValue",
        triple(
            "X=%.01f,Y=%.01f,Z=%.01f", now.angleVelocityX * 0.1, now.angleVelocityY * 0.1, now.angleVelocityZ * 0.1) });
    // Seven decimals keep the full resolution of the raw integer: 225431234 becomes 22.5431234.
    out.push_back(
        { "lineEdit_LatLonValue", QString::asprintf("%.07f,%.07f", now.latitude * 1e-7, now.longitude * 1e-7) });
    // Velocities are in hundredths, unlike the tenths used for angles, so 250 shows as 2.50.
    out.push_back({ "lineEdit_NEDVelocityValue",
        triple(
            "N=%.02f,E=%.02f,D=%.02f", now.velocityNorth * 0.01, now.velocityEast * 0.01, now.velocityDown * 0.01) });
    out.push_back({ "lineEdit_TarAttitudeAngleValue",
        triple("P=%.01f,R=%.01f,Y=%.01f", now.targetPitch * 0.1, now.targetRoll * 0.1, now.targetYaw * 0.1) });
    out.push_back({ "lineEdit_TargetAngleVelocityValue",
        triple("X=%.01f,Y=%.01f,Z=%.01f", now.targetAngleVelocityX * 0.1, now.targetAngleVelocityY * 0.1,
            now.targetAngleVelocityZ * 0.1) });
    out.push_back({ "lineEdit_NEDTarVelocityValue",
        triple("N=%.02f,E=%.02f,D=%.02f", now.targetVelocityNorth * 0.01, now.targetVelocityEast * 0.01,
            now.targetVelocityDown * 0.01) });
    // The bytes promote to int before 100 is taken off, so a stick value of 40 becomes -60 instead
    // of wrapping round.
    const quint8* manual = now.manualControl;
    out.push_back({ "lineEdit_ManualControlValue",
        QStringLiteral("%1,%2,%3,%4")
            .arg(padded(manual[0] - 100), padded(manual[1] - 100), padded(manual[2] - 100), padded(manual[3] - 100)) });
    // Its fourth value is scaled in halves, whereas all four manual control values above share the
    // offset of 100.
    out.push_back({ "lineEdit_MRFCOutputValue", controllerOutputText(now.mrFcOutput) });
    QStringList motors;
    // Scales 0 to 200 onto 0 to 100 in integers, dropping the half: 125 gives 62. Multiplying
    // first matters, as dividing first would turn every value below 200 into 0.
    for (quint8 m : now.motorControl)
        motors << padded(m * 100 / 200);
    out.push_back({ "lineEdit_MotorControlValue", motors.join(QLatin1Char(',')) });

    if (r1(now.targetTurnRate, c.targetTurnRate))
        out.push_back({ "lineEdit_TarTurnRateValue", QString::asprintf("%.01f", now.targetTurnRate * 0.1) });
    if (r1(now.turnRate, c.turnRate))
        out.push_back({ "lineEdit_TurnRateValue", QString::asprintf("%.01f", now.turnRate * 0.1) });
    // Altitudes arrive in thousandths, so three decimals lose nothing: 12345 shows as 12.345.
    if (r1(now.targetAltitude, c.targetAltitude))
        out.push_back({ "lineEdit_TarAltitudeValue", QString::asprintf("%.03f", now.targetAltitude * 0.001) });
    if (r1(now.altitude, c.altitude))
        out.push_back({ "lineEdit_CurrentAltitudeValue", QString::asprintf("%.03f", now.altitude * 0.001) });
    if (r1(now.timeStamp, c.timeStamp))
        out.push_back({ "lineEdit_TimeStampValue", UtilHelper::instance()->packedTimeText(now.timeStamp) });
    if (r1(now.cpuUsage, c.cpuUsage)) {
        out.push_back({ "progressBar_CPUUsageValue", n(now.cpuUsage) });
        // The bar follows the load while the text beside it holds the highest value. From a peak
        // of 0, loads of 40, 60 and 50 move the bar each time but write only 40 and 60 as text.
        // The test sits inside the change check, so if the caller lowers the peak, a steady load
        // does not write it again until it changes.
        if (now.cpuUsage > cpuPeak) {
            cpuPeak = now.cpuUsage;
            out.push_back({ "lineEdit_CPUUsageValue", QString::asprintf("%d", int(cpuPeak)) });
        }
    }
    if (r1(now.pdop, c.pdop)) out.push_back({ "lineEdit_PDOP", n(now.pdop) });
    if (r1(now.horAccuracy, c.horAccuracy))
        out.push_back({ "lineEdit_HorAccValue", QString::asprintf("%.02f", now.horAccuracy * 0.01) });
    if (r1(now.satelliteNum, c.satelliteNum)) out.push_back({ "lineEdit_StatelliteNumValue", n(now.satelliteNum) });
    if (r1(now.distanceToGo, c.distanceToGo)) out.push_back({ "lineEdit_DistanceToGoValue", n(now.distanceToGo) });
    if (r1(now.altitudeDeviation, c.altitudeDeviation))
        out.push_back({ "lineEdit_AltitudeDeviationValue", QString::asprintf("%.01f", now.altitudeDeviation * 0.1) });
    if (r1(now.lateralDistance, c.lateralDistance))
        out.push_back({ "lineEdit_LateralDistanceValue", QString::asprintf("%.01f", now.lateralDistance * 0.1) });
    if (r1(now.lateralVelocity, c.lateralVelocity))
        out.push_back({ "lineEdit_LateralVelocityValue", QString::asprintf("%.02f", now.lateralVelocity * 0.01) });
    if (r1(now.devStatusFlag, c.devStatusFlag)) {
        QStringList bits;
        // Runs from the highest bit down so that the text reads like a binary number: 0x05 gives
        // 0-0-0-0-0-1-0-1.
        for (int b = 7; b >= 0; --b)
            bits << n((now.devStatusFlag >> b) & 1);
        out.push_back({ "lineEdit_DeviceStatusFlagValue", bits.join(QLatin1Char('-')) });
    }
    // The information codes use r2, so an unchanged zero code is not sent again, unlike the other
    // compared fields of this block.
    if (r2(now.infoCode1, c.infoCode1)) out.push_back({ "lineEdit_InfoCode1Value", n(now.infoCode1) });
    if (r2(now.infoCode2, c.infoCode2)) out.push_back({ "lineEdit_InfoCode2Value", n(now.infoCode2) });
    if (r1(now.cameraCapCount, c.cameraCapCount))
        out.push_back({ "lineEdit_CameraCapCntValue", n(now.cameraCapCount) });
}

// Works like highRate on the slower block; the target position is its one line sent without a
// comparison.
void normal(const tTelemetryExtern& now, const tTelemetryExtern& c, TeleTexts& out)
{
    // Route and waypoint are packed into one field, so a change in either one rewrites both lines.
    if (r1(now.targetRouteWaypoint, c.targetRouteWaypoint)) {
        out.push_back({ "lineEdit_TarAirlineNumValue", n(ZUTelemetry::routeNumber(now.targetRouteWaypoint)) });
        out.push_back({ "lineEdit_TarPositionNumValue", n(ZUTelemetry::waypointNumber(now.targetRouteWaypoint)) });
    }
    out.push_back({ "lineEdit_TargetLatLonValue",
        QString::asprintf("%.07f,%.07f", now.targetLatitude * 1e-7, now.targetLongitude * 1e-7) });
    if (r1(now.actuatorDuration, c.actuatorDuration))
        out.push_back({ "lineEdit_ActuatorDurationValue", UtilHelper::instance()->secondsToHms(now.actuatorDuration) });
    if (r1(now.groundLevel, c.groundLevel))
        out.push_back({ "lineEdit_GroundLevelValue", QString::asprintf("%.03f", now.groundLevel * 0.001) });
    if (r1(now.circleNum, c.circleNum)) out.push_back({ "lineEdit_CircleNumValue", n(now.circleNum) });
    if (r1(now.systemVoltage, c.systemVoltage))
        out.push_back({ "lineEdit_SystemVoltageValue", QString::asprintf("%.02f", now.systemVoltage * 0.01) });
    if (r1(now.supplyVoltage, c.supplyVoltage))
        out.push_back({ "lineEdit_BattaryVoltageValue", QString::asprintf("%.02f", now.supplyVoltage * 0.01) });
    // Zero is an ordinary temperature, and under r2 it is sent only when it differs from the
    // cache.
    if (r2(now.temperature, c.temperature)) out.push_back({ "lineEdit_TemperatureValue", n(now.temperature) });
}

// Every field here goes through r1, so a steady battery adds entries only for the fields that read
// zero.
void smartBattery(const tSmartBattery& now, const tSmartBattery& c, TeleTexts& out)
{
    if (r1(now.sbCount, c.sbCount)) out.push_back({ "lineEdit_SBCntValue", n(now.sbCount) });
    if (r1(now.sbVersionNo, c.sbVersionNo)) out.push_back({ "lineEdit_SBVersionNoValue", n(now.sbVersionNo) });
    if (r1(now.sbNum, c.sbNum)) out.push_back({ "lineEdit_SBNumValue", n(now.sbNum) });
    if (r1(now.current, c.current))
        out.push_back({ "lineEdit_SBAmpValue", f(now.current * 0.01, 2) + QStringLiteral(" A") });
    // The text and the colour come from the same raw value: 4550 shows as 45.50% on orange.
    if (r1(now.soc, c.soc))
        out.push_back({ "lineEdit_SBSOCValue", f(now.soc * 0.01, 2) + QStringLiteral("%"), socStyle(now.soc) });
    // Capacity is not scaled; the two decimals are just formatting, so 5000 reads 5000.00 mAh.
    if (r1(now.capacity, c.capacity))
        out.push_back({ "lineEdit_SBCapacityValue", f(now.capacity, 2) + QStringLiteral(" mAh") });
    // The degree sign is not ASCII, so the literal is decoded as UTF-8 and this source has to stay
    // saved in that encoding.
    if (r1(now.sbTemperature, c.sbTemperature))
        out.push_back({ "lineEdit_SBTempValue", f(now.sbTemperature * 0.01, 2) + QString::fromUtf8(" °C") });
    // Cells are compared one by one, so a single changed cell adds one entry. A step is 0.02
    // volts: a raw 210 shows as 4.20.
    for (int i = 0; i < 12; ++i)
        if (r1(now.cellVoltage[i], c.cellVoltage[i]))
            out.push_back({ kCellWidgets[i], f(now.cellVoltage[i] * 0.02, 2) });
}

void sensors(const tTelemetrySensor& now, const tTelemetrySensor& c, int& compassState, TeleTexts& out)
{
    // Reset on every call: 0 means that this block brought no news, 1 that the external compass is
    // offline and 2 that it is online. A caller must not read 0 as offline, since an unchanged
    // nonzero status also leaves it at 0.
    compassState = 0;
    const quint8 online = now.extSensorValid;
    if (r1(online, c.extSensorValid)) {
        const QString text
            = ((online & 1) ? PageTexts::tr("LabExternalCompassOnline") : PageTexts::tr("LabExternalCompassOffline"))
            + QLatin1Char('|')
            + ((online & 2) ? PageTexts::tr("LabExternalGPSOnline") : PageTexts::tr("LabExternalGPSOffline"))
            + QLatin1Char('|')
            + ((online & 4) ? PageTexts::tr("LabAltimeterOnline") : PageTexts::tr("LabAltimeterOffline"));
        out.push_back({ "lineEdit_ExSensorsValid", text });
        // Follows bit 0 alone, so a status of 2, with just the external GPS online, reports 1.
        compassState = (online & 1) ? 2 : 1;
    }
    const quint8 compass = now.compassState;
    // Bits 0 and 1 flag interference, bit 4 the compass in use and bits 5 and 6 the switching
    // mode. A byte of 0x52 reads as interference on the external compass, external in use,
    // automatic switching.
    if (r1(compass, c.compassState)) {
        out.push_back({ "lineEdit_CompassState",
            ((compass & 1) ? PageTexts::tr("LabBuiltInCompassInterference")
                           : PageTexts::tr("LabBuiltInCompassNonInterference"))
                + QLatin1Char('|')
                + ((compass & 2) ? PageTexts::tr("LabExternalCompassInterference")
                                 : PageTexts::tr("LabExternalCompassNonInterference")) });
        out.push_back({ "lineEdit_MagRedundantSwitchState",
            (compass & 0x10) ? PageTexts::tr("LabUseExternalCompass") : PageTexts::tr("LabUseBuiltInCompass") });
        if (const char* key
            = switchModeKey(compass, QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToBuiltInCompassManually"),
                QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToExternalCompassManually")))
            out.push_back({ "lineEdit_MagRedundantState", tr(key) });
    }
    const quint8 gps = now.gpsRedundancy;
    // Bit 4 and bits 5 and 6 mean the same as in the compass byte; the lower bits are not read
    // here.
    if (r1(gps, c.gpsRedundancy)) {
        out.push_back({ "lineEdit_GPSRedundantSwitchState",
            (gps & 0x10) ? PageTexts::tr("LabUseExternalGPS") : PageTexts::tr("LabUseBuiltInGPS") });
        if (const char* key
            = switchModeKey(gps, QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToBuiltInGPSManually"),
                QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToExternalGPSManually")))
            out.push_back({ "lineEdit_GPSRedundantState", tr(key) });
    }
    // Sent on every call, as there is no comparison with the cache.
    out.push_back({ "lineEdit_ExGPSFixMode", externalFixText(now.extGpsFixMode) });
    if (r1(now.extGpsPdop, c.extGpsPdop)) out.push_back({ "lineEdit_ExGPSPDOP", n(now.extGpsPdop) });
    if (r1(now.extGpsHorAccuracy, c.extGpsHorAccuracy))
        out.push_back({ "lineEdit_ExGPSHorAcc", f(now.extGpsHorAccuracy * 0.01, 2) });
    if (r1(now.extGpsVerAccuracy, c.extGpsVerAccuracy))
        out.push_back({ "lineEdit_ExGPSVerAcc", f(now.extGpsVerAccuracy * 0.01, 2) });
    if (r1(now.extGpsSatelliteNum, c.extGpsSatelliteNum))
        out.push_back({ "lineEdit_ExGPSSatNum", n(now.extGpsSatelliteNum) });
    // Six decimals are shown although the raw unit is a thousandth, so 12345 reads 12.345000.
    if (r1(now.extGpsAltitude, c.extGpsAltitude))
        out.push_back({ "lineEdit_ExGPSAlt", f(now.extGpsAltitude * 0.001, 6) });
    if (r1(now.extGpsCount, c.extGpsCount)) out.push_back({ "lineEdit_ExGPSCnt", n(now.extGpsCount) });
    if (r1(now.relAltimeter, c.relAltimeter)) out.push_back({ "lineEdit_RelAltimeter", f(now.relAltimeter * 0.01, 2) });
    if (r1(now.relAltimeterSignal, c.relAltimeterSignal))
        out.push_back({ "lineEdit_RelAltimeterSignal", n(now.relAltimeterSignal) });
    if (r1(now.relAltimeterCompensation, c.relAltimeterCompensation))
        out.push_back({ "lineEdit_RelAltimeterComp", f(now.relAltimeterCompensation * 0.01, 2) });
}

// Follows the same pattern as the other blocks; the acceleration line alone is sent
// unconditionally.
void extra(const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& c, TeleTexts& out)
{
    if (r1(now.reloopCount, c.reloopCount)) out.push_back({ "lineEdit_GPSAddReLoopCnt", n(now.reloopCount) });
    if (r1(now.voyage, c.voyage)) out.push_back({ "lineEdit_GPSAddVoyage", f(now.voyage * 0.001, 3) });
    // The built-in fix mode is shown as its raw number, not worded as externalFixText does for the
    // external receiver.
    if (r1(now.gpsFixMode, c.gpsFixMode)) out.push_back({ "lineEdit_GPSAddBuiltInFixMode", n(now.gpsFixMode) });
    if (r1(now.gpsAltitude, c.gpsAltitude))
        out.push_back({ "lineEdit_GPSAddBuiltInGPSAlt", f(now.gpsAltitude * 0.001, 3) });
    if (r1(now.gpsVerAccuracy, c.gpsVerAccuracy))
        out.push_back({ "lineEdit_GPSAddBuiltInGPSVerAcc", f(now.gpsVerAccuracy * 0.01, 2) });
    out.push_back({ "lineEdit_GPSAddCurAcc",
        triple(
            "X=%.02f,Y=%.02f,Z=%.02f", now.accelerationX * 0.01, now.accelerationY * 0.01, now.accelerationZ * 0.01) });
}

} // namespace mrdecode
