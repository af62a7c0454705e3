/*
 * Turns multirotor telemetry blocks into entries of widget name and text, appended to the caller's
 * list. highRate formats most of its block here and hands the status, motion and guidance fields
 * to the shared teledecode functions. The remaining blocks go straight to the shared decoders
 * together with kRules, which carries what is particular to this page. No state is kept between
 * calls: the caller passes the previous block for comparison and holds cpuPeak. Since the previous
 * block is read through a const reference, replacing it with the new one is the caller's job,
 * after decoding.
 */
#include "mrtelemetrydecode.h"

#include <QCoreApplication>
#include <QStringList>

namespace mrdecode {

// The shared decoders' keys, in this page's context.
extern const char* const kMrDecoderKeys[];
// The shared decoders look texts up through key variables, which Qt's lupdate cannot extract, so
// the keys are repeated here as marked literals. QT_TRANSLATE_NOOP translates nothing and leaves
// just the key in the array. A key added to a shared decoder needs a line here too, or it gets no
// entry in this context and the bare key is displayed. The extern declaration above gives the
// const array external linkage.
const char* const kMrDecoderKeys[] = { QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSPositionQualityHigh"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGPSPositionQualityLow"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGyroscopesHasbeenOverRange"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabGyroscopesNotOverRange"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagPosHasbeenOverRange"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagPosnotOverRange"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagInterfereOccurs"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagInterfereNotOccurs"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagNeedCalibration"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabMagDoesNotNeedCalibration"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAutomaticSwitch"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabUnLocated"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabHighQuiltyLocated"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabNormalQuiltyLocated"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalCompassOnline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalCompassOffline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSOnline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalGPSOffline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAltimeterOnline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabAltimeterOffline"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabBuiltInCompassInterference"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabBuiltInCompassNonInterference"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalCompassInterference"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabExternalCompassNonInterference"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabUseExternalCompass"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabUseBuiltInCompass"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToBuiltInCompassManually"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToExternalCompassManually"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabUseExternalGPS"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabUseBuiltInGPS"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToBuiltInGPSManually"),
    QT_TRANSLATE_NOOP("MRTelemetryCfgPageForm", "LabSwitchToExternalGPSManually") };

namespace {

// Must stay equal to the literal in PageTexts and in the key table: the macros take literals,
// while the shared decoders receive this array at run time.
const char kContext[] = "MRTelemetryCfgPageForm";
// The false keeps the scale factors in double precision; the last member names the widget that
// receives the supply voltage.
const teledecode::BlockRules kRules = { kContext, false, "lineEdit_BattaryVoltageValue" };

// Texts in the page's context.
struct PageTexts {
    // Supplies a static tr() bound to the page's context, which free functions cannot inherit from
    // a QObject.
    Q_DECLARE_TR_FUNCTIONS(MRTelemetryCfgPageForm)
};

using teledecode::changed;
using teledecode::changedOrZero;

// Widening to long long lets signed and unsigned fields of up to 32 bits print exactly through one
// helper.
QString n(long long v)
{
    return QString::number(v);
}
QString padded(int v)
{
    return teledecode::padded3(v);
}
// fmt must hold exactly three floating-point conversions, because the variadic call cannot check
// them against the arguments.
QString triple(const char* fmt, double a, double b, double c)
{
    return QString::asprintf(fmt, a, b, c);
}

} // namespace

QString tr(const char* key)
{
    return PageTexts::tr(key);
}

// Binds the shared text to this page's context, so callers pass only the raw byte.
QString externalFixText(quint8 fix)
{
    return teledecode::externalFixText(kContext, fix);
}

// Two kinds of entry are produced: some are appended on each call, others only when the comparison
// with the previous block c lets them through. A caller therefore cannot expect a fixed number of
// entries, or an entry for each widget.
void highRate(const tMrHfTelemetry& now, const tMrHfTelemetry& c, quint8& cpuPeak, TeleTexts& out)
{
    // Byte 0 counts the remote-control link, byte 1 the telemetry link.
    out.push_back({ "lineEdit_LinkCounterValue",
        QStringLiteral("%1:%2,%3:%4")
            .arg(PageTexts::tr("LabTelemetry"), n(now.telemetryLinkCount), PageTexts::tr("LabRC"),
                n(now.rcLinkCount)) });
    // All the status labels derive from this one byte, so a single test refreshes them together.
    if (changedOrZero(now.navStatus, c.navStatus)) teledecode::statusTexts(now.navStatus, kContext, out);
    teledecode::motionTexts(now, out);
    // Velocities arrive in steps of 0.01: a raw -250 in the third field shows as D=-2.50.
    out.push_back({ "lineEdit_NEDVelocityValue",
        triple(
            "N=%.02f,E=%.02f,D=%.02f", now.velocityNorth * 0.01, now.velocityEast * 0.01, now.velocityDown * 0.01) });
    // Angles arrive in steps of 0.1, so one decimal shows the full resolution: raw 125 gives 12.5.
    out.push_back({ "lineEdit_TarAttitudeAngleValue",
        triple("P=%.01f,R=%.01f,Y=%.01f", now.targetPitch * 0.1, now.targetRoll * 0.1, now.targetYaw * 0.1) });
    out.push_back({ "lineEdit_TargetAngleVelocityValue",
        triple("X=%.01f,Y=%.01f,Z=%.01f", now.targetAngleVelocityX * 0.1, now.targetAngleVelocityY * 0.1,
            now.targetAngleVelocityZ * 0.1) });
    out.push_back({ "lineEdit_NEDTarVelocityValue",
        triple("N=%.02f,E=%.02f,D=%.02f", now.targetVelocityNorth * 0.01, now.targetVelocityEast * 0.01,
            now.targetVelocityDown * 0.01) });
    // The channel bytes are centred on 100. The subtraction runs in int, so values below the
    // centre turn negative instead of wrapping: 0 gives -100, 107 gives 007 and 200 gives 100.
    const quint8* manual = now.manualControl;
    out.push_back({ "lineEdit_ManualControlValue",
        QStringLiteral("%1,%2,%3,%4")
            .arg(padded(manual[0] - 100), padded(manual[1] - 100), padded(manual[2] - 100), padded(manual[3] - 100)) });
    out.push_back({ "lineEdit_MRFCOutputValue", controllerOutputText(now.mrFcOutput) });
    // Raw 200 stands for 100. Multiplying before dividing matters in integer arithmetic, since m /
    // 200 alone would be 0 for anything below 200. The fraction is dropped: 151 becomes 15100 /
    // 200 = 75.
    QStringList motors;
    for (quint8 m : now.motorControl)
        motors << padded(m * 100 / 200);
    out.push_back({ "lineEdit_MotorControlValue", motors.join(QLatin1Char(',')) });

    if (changedOrZero(now.targetTurnRate, c.targetTurnRate))
        out.push_back({ "lineEdit_TarTurnRateValue", QString::asprintf("%.01f", now.targetTurnRate * 0.1) });
    if (changedOrZero(now.turnRate, c.turnRate))
        out.push_back({ "lineEdit_TurnRateValue", QString::asprintf("%.01f", now.turnRate * 0.1) });
    // Altitudes arrive in thousandths, and three decimals keep each step visible: 12345 gives
    // 12.345.
    if (changedOrZero(now.targetAltitude, c.targetAltitude))
        out.push_back({ "lineEdit_TarAltitudeValue", QString::asprintf("%.03f", now.targetAltitude * 0.001) });
    if (changedOrZero(now.altitude, c.altitude))
        out.push_back({ "lineEdit_CurrentAltitudeValue", QString::asprintf("%.03f", now.altitude * 0.001) });
    // GuidanceFields::of brings the new and the previous block into the common form the shared
    // function compares. cpuPeak is passed on by reference, so a new peak reaches the caller.
    teledecode::guidanceTexts(teledecode::GuidanceFields::of(now), teledecode::GuidanceFields::of(c), cpuPeak, out);
    if (changedOrZero(now.devStatusFlag, c.devStatusFlag))
        out.push_back({ "lineEdit_DeviceStatusFlagValue", teledecode::bitsText(now.devStatusFlag) });
    // The two info codes are tested with changed, while the other conditional fields in this
    // function use changedOrZero.
    if (changed(now.infoCode1, c.infoCode1)) out.push_back({ "lineEdit_InfoCode1Value", n(now.infoCode1) });
    if (changed(now.infoCode2, c.infoCode2)) out.push_back({ "lineEdit_InfoCode2Value", n(now.infoCode2) });
    if (changedOrZero(now.cameraCapCount, c.cameraCapCount))
        out.push_back({ "lineEdit_CameraCapCntValue", n(now.cameraCapCount) });
}

// The supply voltage of this block lands in the widget named by kRules.
void normal(const tTelemetryExtern& now, const tTelemetryExtern& cache, TeleTexts& out)
{
    teledecode::externBlock(now, cache, kRules, out);
}

void smartBattery(const tSmartBattery& now, const tSmartBattery& cache, TeleTexts& out)
{
    teledecode::smartBattery(now, cache, kRules, out);
}

// compassState is overwritten on each call, also with 0, so a caller that needs the last known
// state must keep it separately.
void sensors(const tTelemetrySensor& now, const tTelemetrySensor& cache, int& compassState, TeleTexts& out)
{
    teledecode::sensors(now, cache, kRules, compassState, out);
}

void extra(const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& cache, TeleTexts& out)
{
    teledecode::gpsAdd(now, cache, kRules, out);
}

} // namespace mrdecode
