#include "constdefinesignleton.h"

namespace {

// The key at index i of a list, or null outside it.
template <int N> const char* keyAt(const char* const (&keys)[N], int i)
{
    return i >= 0 && i < N ? keys[i] : nullptr;
}

const char* const kLandStates[] = { "MsgFLMSSlowDown", "MsgFLMSClambing", "MsgFLMSHoming", "MsgFLMSHover",
    "MsgFLMSDecline", "MsgFLMSLanded", "MsgFLMSAimDir" };
const char* const kPhases[]
    = { nullptr, "MsgFlightPhaseGround", "MsgFlightPhaseTakeOff", "MsgFlightPhaseCruise", "MsgFlightPhaseLand" };
const char* const kHomeMr[]
    = { nullptr, "MsgFHMSStart", "MsgFHMSClimbing", "MsgFHMSOrient", "MsgFHMSHoming", "MsgFHMSHovering" };
const char* const kWaypointFw[] = { "MsgFPMFFlyingtoWaypoint", "MsgFPMFHover" };
const char* const kWaypointMr[] = { nullptr, "MsgFPMMSlowHover", "MsgFPMMAdjustHeight", "MsgFPMMAdjustOrient",
    "MsgFPMMFlyingtoWaypoint", "MsgFPMMHoverWait", "MsgFPMMReadyHome", "MsgFPMMHoming" };
const char* const kRouteFw[]
    = { "MsgFLMSHeadingWaypoint", "MsgFLMSFlyToWaypoint", "MsgFLMSArriveWaypoint", "MsgFLMSAdjustOrient" };
const char* const kRouteOther[] = { "MsgFLMSHeadingControl", "MsgFLMSLeteralOffsetControl" };
const char* const kTakeOffMr[] = { nullptr, "MsgFTMSStartTakeOff", "MsgFTMSCLimbing", "MsgFTMSHover" };
const char* const kTakeOffQp[]
    = { nullptr, "MsgFTQSTakeOff", "MsgFTQSCLimbMR", "MsgFTQSHover", "MsgFTQSModeChanged", "MsgFTQSClimbFW" };
const char* const kTaxiLand[] = { nullptr, "MsgFLFSCruise", "MsgFLFSRampDown", "MsgFLFSThroughField", "MsgFLFSDecline",
    "MsgFLFSRool2Plan", "MsgFLFSLanded" };
const char* const kHoverKeys[] = { nullptr, "MsgFCSMHoverLeft", "MsgFCSMHoverRight", "MsgFCSMHoverEight" };
const char* const kMarkSources[] = { nullptr, "MsgMarkGcs", "MsgMarkJoystick", "MsgMarkGNC" };
const char* const kMarkReasons[] = { nullptr, "MsgMarkInitial", "MsgMarkManualSwitch", "MsgMarkLostRC",
    "MsgMarkJumpRoutes", "MsgMakeTakeOffDone", "MsgMarkParachute", "MsgMarkLandDone", "MsgMarkSysVoltTooLow",
    "MsgMarkSysVoltTooLowP2", "MsgMarkServoVoltTooLowP2", "MsgMarkBatteryTooLow", "MsgMarkBatTooLowP2",
    "MsgMarkLostDatalink", "MsgMarkATRKTooLarge", "MsgMarkUrgBrkWithYoke", "MsgMarkHoverDone", "MsgMarkEngFlamoutProt",
    "MsgMarkSwitchFwMode", "MsgMarkSwitchMrMode", "MsgMarkArrLandPoint", "MsgQpCrashProtect" };

// Yoke sub-modes 1-6: the key when the type condition holds, the other otherwise; the
// condition is "type 2" for rows 1-3 and "type 1" for rows 4-6.
struct YokeRow {
    const char* whenTrue;
    const char* otherwise;
};
const YokeRow kYoke[] = { { "MsgFCSMSurfaceRC", "MsgFCSMSurfaceRCFW" },
    { "MsgFCSMAtttitudeThrottleRC", "MsgFCSMAttitudeThrottleRCFW" },
    { "MsgFCSMAttitudeAirspeedRC", "MsgFCSMAttitudeAirspeedRCFW" }, { "MsgFCSMAttitudeRC", "MsgFCSMAttitudeRCMR" },
    { "MsgFCSMAttitudePositionRC", "MsgFCSMAttitudePositionRCMR" },
    { "MsgFCSMVelocityPositionRC", "MsgFCSMVelocityPositionRCMR" } };

QString tr(const char* key)
{
    return ConstDefineSignleton::tr(key);
}

QString f2(const QString& a, const QString& b)
{
    return QStringLiteral("%1 - %2").arg(a, b);
}
QString f3(const QString& a, const QString& b, const QString& c)
{
    return QStringLiteral("%1 - %2 : %3").arg(a, b, c);
}
QString f4(const QString& a, const QString& b, const QString& c, const QString& d)
{
    return QStringLiteral("%1 - %2 : %3 : %4").arg(a, b, c, d);
}
QString num(int v)
{
    return QString::number(v);
}
// The key's text, or the number when there is no key.
QString keyOrNumber(const char* key, int v)
{
    return key ? tr(key) : num(v);
}

} // namespace

ConstDefineSignleton* ConstDefineSignleton::instance()
{
    static ConstDefineSignleton* catalogue = new ConstDefineSignleton;
    return catalogue;
}

QString ConstDefineSignleton::liftModeText(int flag) const
{
    return tr(flag ? "MsgSlopeLift" : "MsgImmediateLift");
}

QString ConstDefineSignleton::turnModeText(int flag) const
{
    return tr(flag ? "MsgTurnOnPoint" : "MsgTurnCoOrdination");
}

int ConstDefineSignleton::jumpModeCode(int index) const
{
    return index >= 1 && index <= 3 ? 2 + 2 * index : 0;
}

QString ConstDefineSignleton::jumpModeText(int gncMode) const
{
    switch (gncMode) {
    case 4:
        return tr("MsgGNCHomeMode");
    case 6:
        return tr("MsgGNCRouteMode");
    case 8:
        return tr("MsgGNCLandMode");
    default:
        return tr("MsgGNCNotJump");
    }
}

QString ConstDefineSignleton::routeProgressText(int route, int waypoint, int loop) const
{
    return QStringLiteral("%1: %2, %3: %4, %5: %6")
        .arg(tr("MsgRoute"), num(route), tr("MsgWaypoint"), num(waypoint), tr("MsgLooper"), num(loop));
}

QString ConstDefineSignleton::photoOnArrivalText(int flag) const
{
    return tr(flag ? "MsgImmediateTakePhoto" : "MsgNoneAction");
}

QString ConstDefineSignleton::photoActionText(int action) const
{
    static const char* const keys[]
        = { "MsgNoneAction", "MsgEquidistantTakePhoto", "MsgIsochronousTakePhoto", "MsgStopTakePhoto" };
    const char* key = keyAt(keys, action);
    return key ? tr(key) : QString();
}

QString ConstDefineSignleton::flightPhaseText(uchar phase) const
{
    if (const char* key = keyAt(kPhases, phase)) return tr(key);
    return QStringLiteral("%1: %2").arg(tr("MsgFlightPhaseUnknown"), num(phase));
}

QString ConstDefineSignleton::landStateText(uchar state, uchar phase, const QString& subModeText) const
{
    return f4(flightPhaseText(phase), tr("MsgGNCLand"), subModeText, keyOrNumber(keyAt(kLandStates, state), state));
}

QString ConstDefineSignleton::gncModeText(int t, uchar mode, uchar sub, uchar state, uchar phase) const
{
    const QString p = flightPhaseText(phase);
    const QString fallback = f4(p, num(mode), num(sub), num(state));
    switch (mode) {
    case 1:
        if (sub == 0) return f3(p, tr("MsgGNCWait"), tr("MsgFCSMGroundMantain"));
        if (sub == 1) return f3(p, tr("MsgGNCWait"), tr("MsgFCSMReadyToTakeOffRC"));
        return f3(p, tr("MsgGNCWait"), num(sub));
    case 2:
        if (sub >= 1 && sub <= 6) {
            const YokeRow& row = kYoke[sub - 1];
            const bool cond = sub <= 3 ? t == 2 : t == 1;
            return f3(p, tr("MsgGNCYoke"), tr(cond ? row.whenTrue : row.otherwise));
        }
        return f3(p, tr("MsgGNCYoke"), num(sub));
    case 3:
        return f3(p, tr("MsgGNCHover"), keyOrNumber(keyAt(kHoverKeys, sub), sub));
    case 4:
        if (sub == 0) {
            if (state > 1) return fallback;
            if (t == 2) return f3(p, tr("MsgGNCHome"), tr("MsgFCSMHoming"));
            return f4(p, tr("MsgGNCHome"), tr("MsgFCSMHomingFW"), tr(state == 0 ? "MsgFHFSHoming" : "MsgFHFSHover"));
        }
        if (sub == 1) {
            const char* key = keyAt(kHomeMr, state);
            return key ? f3(p, tr("MsgGNCHome"), tr(key)) : fallback;
        }
        if (sub == 2) return f3(p, tr("MsgGNCHome"), tr("MsgFCSMUrgentHomeFlameouted"));
        return f4(p, tr("MsgGNCHome"), num(sub), num(state));
    case 5:
        if (sub == 0) return f3(p, tr("MsgFPSWaypoint"), keyOrNumber(keyAt(kWaypointFw, state), state));
        if (sub == 1) return f3(p, tr("MsgFPSWaypoint"), keyOrNumber(keyAt(kWaypointMr, state), state));
        return f4(p, tr("MsgFPSWaypoint"), num(sub), num(state));
    case 6:
        return f3(
            p, tr("MsgGNCRoute"), keyOrNumber(t == 1 ? keyAt(kRouteFw, state) : keyAt(kRouteOther, state), state));
    case 7:
        if (sub == 1) return f3(p, tr("MsgFCSMTakeOff"), keyOrNumber(keyAt(kTakeOffMr, state), state));
        if (sub == 2) return f2(p, tr("MsgFCSMCatapultTakeOff"));
        if (sub == 3) return f2(p, tr("MsgFCSMTaxiingTakeOff"));
        if (sub == 4) return f3(p, tr("MsgFCSMTakeOff"), keyOrNumber(keyAt(kTakeOffQp, state), state));
        return tr("MsgFCSMTakeOff");
    case 8:
        switch (sub) {
        case 1:
            return landStateText(state, phase, tr(t == 1 ? "MsgFCSMLevelLand" : "MsgFCSMLevelLandMR"));
        case 2:
            return landStateText(state, phase, tr(t == 1 ? "MsgFCSMTopLand" : "MsgFCSMTopLandMR"));
        case 3:
            return landStateText(state, phase, tr(t == 1 ? "MsgFCSMHomeLand" : "MsgFCSMHomeLandMR"));
        case 4:
            return landStateText(state, phase, tr("MsgFCSMRuleLand"));
        case 5:
            return f3(p, tr("MsgGNCLand"), tr("MsgFCSMParachuteLand"));
        case 6:
            return f4(p, tr("MsgGNCLand"), tr("MsgFCSMTaxiingLand"), keyOrNumber(keyAt(kTaxiLand, state), state));
        default:
            return f4(p, tr("MsgGNCLand"), num(sub), num(state));
        }
    default:
        return fallback;
    }
}

QString ConstDefineSignleton::markerText(uchar marker) const
{
    const int source = marker >> 5;
    const int reason = marker & 0x1F;
    QString text = keyAt(kMarkSources, source) ? tr(kMarkSources[source])
                                               : QStringLiteral("%1(%2)").arg(tr("MsgMarkUnknown"), num(source));
    text += QStringLiteral(" | ");
    if (const char* key = keyAt(kMarkReasons, reason)) text += tr(key);
    return text;
}
