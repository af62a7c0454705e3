/*
 * Formats the high-rate blocks of fixed-wing and quad-plane vehicles as entries of widget name and
 * text. Both public entry points run the same highRate template, which picks the quad-plane extras
 * at compile time from the block type. Status, motion and guidance fields go on to the shared
 * teledecode functions, while planeRules supplies the settings for decoding the trailing blocks.
 * The caller provides the previous block, the translation context and the running CPU peak, as
 * nothing is stored here.
 */
#include "planetelemetrydecode.h"

#include <QStringList>

#include <type_traits>

namespace planedecode {

namespace {

using teledecode::changedOrZero;
using teledecode::padded3;

QString n(long long v)
{
    return QString::number(v);
}
QString triple(const char* fmt, double a, double b, double c)
{
    return QString::asprintf(fmt, a, b, c);
}
// Taking the array by reference deduces its length, so yoke arrays of different sizes need no
// count. The shift comes before the subtraction, both in int: with minus 100 and shift 0, 150
// gives 050 and 0 gives -100.
template <size_t N> QString paddedList(const quint8 (&bytes)[N], int minus, int shift)
{
    QStringList parts;
    for (quint8 b : bytes)
        parts << padded3((int(b) >> shift) - minus);
    return parts.join(QLatin1Char(','));
}

// The fields both families carry, under the same names; QP adds target velocity, a fifth yoke
// channel, the multirotor and the motor outputs.
template <class Hf>
void highRate(const Hf& now, const Hf& c, const char* context, const char* yokeKey, quint8& cpuPeak, TeleTexts& out)
{
    // Any block type other than tQpHfTelemetry takes the fixed-wing path. The constant must be
    // known at compile time because it drives the if constexpr branches below.
    constexpr bool quadPlane = std::is_same<Hf, tQpHfTelemetry>::value;
    out.push_back({ "lineEdit_LinkCounterValue",
        QStringLiteral("%1:%2,%3:%4")
            .arg(teledecode::translated(context, "LabTelemetry"), n(now.rcLinkCount),
                teledecode::translated(context, yokeKey), n(now.telemetryLinkCount)) });
    if (changedOrZero(now.navStatus, c.navStatus)) teledecode::statusTexts(now.navStatus, context, out);
    // Raw angles are tenths: -57 shows as -5.7.
    out.push_back({ "lineEdit_TarAttitudeAngleValue",
        triple("P=%.01f,R=%.01f,Y=%.01f", now.targetPitch * 0.1, now.targetRoll * 0.1, now.targetYaw * 0.1) });
    teledecode::motionTexts(now, out);
    if (changedOrZero(now.targetAltitude, c.targetAltitude))
        out.push_back({ "lineEdit_TarAltitudeValue", QString::asprintf("%.03f", now.targetAltitude * 0.001) });
    if (changedOrZero(now.altitude, c.altitude))
        out.push_back({ "lineEdit_CurrentAltitudeValue", QString::asprintf("%.03f", now.altitude * 0.001) });
    // With a plain if this would not compile for the fixed-wing block, which lacks these fields;
    // if constexpr discards the branch there.
    if constexpr (quadPlane)
        out.push_back({ "lineEdit_TargetVelocityValue",
            triple("N=%.02f,E=%.02f,D=%.02f", now.targetVelocityNorth * 0.01, now.targetVelocityEast * 0.01,
                now.targetVelocityDown * 0.01) });
    out.push_back({ "lineEdit_NEDVelocityValue",
        triple(
            "N=%.02f,E=%.02f,D=%.02f", now.velocityNorth * 0.01, now.velocityEast * 0.01, now.velocityDown * 0.01) });
    // Airspeeds arrive in hundredths: 1850 gives 18.50.
    if (changedOrZero(now.targetCas, c.targetCas))
        out.push_back({ "lineEdit_TarCASValue", QString::asprintf("%.02f", now.targetCas * 0.01) });
    out.push_back(
        { "lineEdit_CASandTASValue", QString::asprintf("CAS:%.02f,TAS:%.02f", now.cas * 0.01, now.tas * 0.01) });
    // N follows the block's own array, so the quad-plane's fifth channel appears without a
    // separate case.
    out.push_back({ "lineEdit_YokeControl", paddedList(now.yokeControl, 100, 0) });
    out.push_back({ "lineEdit_FWFCOutputValue", teledecode::controllerOutputText(now.fwFcOutput) });
    if constexpr (quadPlane) {
        out.push_back({ "lineEdit_MRFCOutputValue", teledecode::controllerOutputText(now.mrFcOutput) });
        // Shifting right by one halves the raw byte and drops the fraction, 151 giving 075, which
        // equals the multirotor decoder's m * 100 / 200.
        out.push_back({ "lineEdit_MotorOutputValue", paddedList(now.motorControl, 0, 1) });
    }
    out.push_back({ "lineEdit_EngineSpeedValue", QStringLiteral("%1,%2").arg(now.engineSpeed1).arg(now.engineSpeed2) });

    // cpuPeak is raised inside this call, so the caller must pass the same variable for successive
    // records.
    teledecode::guidanceTexts(teledecode::GuidanceFields::of(now), teledecode::GuidanceFields::of(c), cpuPeak, out);
    if (changedOrZero(now.infoCode1, c.infoCode1)) out.push_back({ "lineEdit_InfoCode1Value", n(now.infoCode1) });
    if (changedOrZero(now.infoCode2, c.infoCode2)) out.push_back({ "lineEdit_InfoCode2Value", n(now.infoCode2) });
    if (changedOrZero(now.devStatusFlag, c.devStatusFlag))
        out.push_back({ "lineEdit_DeviceStatusFlagValue", teledecode::bitsText(now.devStatusFlag) });
    if (changedOrZero(now.cameraCapCount, c.cameraCapCount))
        out.push_back({ "lineEdit_CameraCapCntValue", n(now.cameraCapCount) });
}

} // namespace

// The true selects single-precision scale factors in the shared decoders that consult it; the
// supply voltage goes to the actuator widget instead of the battery one.
teledecode::BlockRules planeRules(const char* context)
{
    return { context, true, "lineEdit_ActuatorVoltageValue" };
}

// The yoke key is marked for the fixed-wing context but looked up in the context argument, so the
// two must agree for the translation to be found.
void fwHighRate(
    const tFwHfTelemetry& now, const tFwHfTelemetry& cache, const char* context, quint8& cpuPeak, TeleTexts& out)
{
    highRate(now, cache, context, QT_TRANSLATE_NOOP("FWTelemetryCfgPageForm", "LabYoke"), cpuPeak, out);
}

// Same template as the fixed-wing entry; the block type alone switches on the target velocity,
// multirotor and motor entries.
void qpHighRate(
    const tQpHfTelemetry& now, const tQpHfTelemetry& cache, const char* context, quint8& cpuPeak, TeleTexts& out)
{
    highRate(now, cache, context, QT_TRANSLATE_NOOP("QPTelemetryCfgPageForm", "LabRC"), cpuPeak, out);
}

} // namespace planedecode
