#include "constdefinesignleton.h"

using namespace FcsStateKeys;

namespace {

const char* const kPhases[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFlightPhaseGround"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFlightPhaseTakeOff"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFlightPhaseCruise"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFlightPhaseLand") };
const char* const kRouteFw[] = { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSHeadingWaypoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSFlyToWaypoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSArriveWaypoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSAdjustOrient") };
const char* const kRouteOther[] = { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSHeadingControl"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSLeteralOffsetControl") };
const char* const kMarkSources[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkGcs"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkJoystick"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkGNC") };
const char* const kMarkReasons[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkInitial"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkManualSwitch"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkLostRC"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkJumpRoutes"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMakeTakeOffDone"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkParachute"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkLandDone"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkSysVoltTooLow"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkSysVoltTooLowP2"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkServoVoltTooLowP2"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkBatteryTooLow"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkBatTooLowP2"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkLostDatalink"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkATRKTooLarge"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkUrgBrkWithYoke"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkHoverDone"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkEngFlamoutProt"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkSwitchFwMode"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkSwitchMrMode"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgMarkArrLandPoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgQpCrashProtect") };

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
    return flag ? tr("MsgSlopeLift") : tr("MsgImmediateLift");
}

QString ConstDefineSignleton::turnModeText(int flag) const
{
    return flag ? tr("MsgTurnOnPoint") : tr("MsgTurnCoOrdination");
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
    return flag ? tr("MsgImmediateTakePhoto") : tr("MsgNoneAction");
}

QString ConstDefineSignleton::photoActionText(int action) const
{
    static const char* const keys[] = { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgNoneAction"),
        QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgEquidistantTakePhoto"),
        QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgIsochronousTakePhoto"),
        QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgStopTakePhoto") };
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
    return f4(flightPhaseText(phase), tr("MsgGNCLand"), subModeText, keyOrNumber(keyAt(kLand, state), state));
}

QString ConstDefineSignleton::gncModeText(PROTOCOL_TYPE t, uchar mode, uchar sub, uchar state, uchar phase) const
{
    const QString p = flightPhaseText(phase);
    const QString fallback = f4(p, num(mode), num(sub), num(state));
    switch (mode) {
    case 1:
        if (sub == 0) return f3(p, tr("MsgGNCWait"), tr("MsgFCSMGroundMantain"));
        if (sub == 1) return f3(p, tr("MsgGNCWait"), tr("MsgFCSMReadyToTakeOffRC"));
        return f3(p, tr("MsgGNCWait"), num(sub));
    case 2:
        if (const char* key = yokeKey(t, sub)) return f3(p, tr("MsgGNCYoke"), tr(key));
        return f3(p, tr("MsgGNCYoke"), num(sub));
    case 3:
        return f3(p, tr("MsgGNCHover"), keyOrNumber(keyAt(kHover, sub), sub));
    case 4:
        if (sub == 0) {
            if (state > 1) return fallback;
            if (t == PROTOCOL_FCS_FW) return f3(p, tr("MsgGNCHome"), tr("MsgFCSMHoming"));
            return f4(
                p, tr("MsgGNCHome"), tr("MsgFCSMHomingFW"), state == 0 ? tr("MsgFHFSHoming") : tr("MsgFHFSHover"));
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
        return f3(p, tr("MsgGNCRoute"),
            keyOrNumber(t == PROTOCOL_FCS_MR ? keyAt(kRouteFw, state) : keyAt(kRouteOther, state), state));
    case 7:
        if (sub == 1) return f3(p, tr("MsgFCSMTakeOff"), keyOrNumber(keyAt(kTakeOffMr, state), state));
        if (sub == 2) return f2(p, tr("MsgFCSMCatapultTakeOff"));
        if (sub == 3) return f2(p, tr("MsgFCSMTaxiingTakeOff"));
        if (sub == 4) return f3(p, tr("MsgFCSMTakeOff"), keyOrNumber(keyAt(kTakeOffQp, state), state));
        return tr("MsgFCSMTakeOff");
    case 8:
        switch (sub) {
        case 1:
            return landStateText(
                state, phase, t == PROTOCOL_FCS_MR ? tr("MsgFCSMLevelLand") : tr("MsgFCSMLevelLandMR"));
        case 2:
            return landStateText(state, phase, t == PROTOCOL_FCS_MR ? tr("MsgFCSMTopLand") : tr("MsgFCSMTopLandMR"));
        case 3:
            return landStateText(state, phase, t == PROTOCOL_FCS_MR ? tr("MsgFCSMHomeLand") : tr("MsgFCSMHomeLandMR"));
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
