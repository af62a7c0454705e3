#pragma once
// Catalogue of display texts for controller states: mode lines, landing states, phases,
// route progress, jump targets, lift, turn and photo actions, and the marker byte.
#include "ZUKVProtocol/zukvprotocol_global.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

class ConstDefineSignleton : public QObject {
    Q_OBJECT
public:
    static ConstDefineSignleton* instance();

    QString liftModeText(int flag) const;
    QString turnModeText(int flag) const;
    int jumpModeCode(int index) const;
    QString jumpModeText(int gncMode) const;
    QString routeProgressText(int route, int waypoint, int loop) const;
    QString photoOnArrivalText(int flag) const;
    QString photoActionText(int action) const;
    QString flightPhaseText(uchar phase) const;
    QString landStateText(uchar state, uchar phase, const QString& subModeText) const;
    QString gncModeText(PROTOCOL_TYPE vehicleType, uchar mode, uchar subMode, uchar subState, uchar phase) const;
    QString markerText(uchar marker) const;

private:
    ConstDefineSignleton() = default;
};

// Text keys of controller states that the catalogue and the telemetry page read alike.
namespace FcsStateKeys {

// The display text of one of these keys: they are translated in one context wherever shown.
inline QString stateText(const char* key)
{
    return QCoreApplication::translate("ConstDefineSignleton", key);
}

// The key at index i of a list, or null outside it.
template <int N> const char* keyAt(const char* const (&keys)[N], int i)
{
    return i >= 0 && i < N ? keys[i] : nullptr;
}

inline constexpr const char* kLand[] = { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSSlowDown"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSClambing"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSHoming"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSHover"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSDecline"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSLanded"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLMSAimDir") };
inline constexpr const char* kHomeMr[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFHMSStart"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFHMSClimbing"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFHMSOrient"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFHMSHoming"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFHMSHovering") };
inline constexpr const char* kWaypointFw[] = { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMFFlyingtoWaypoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMFHover") };
inline constexpr const char* kWaypointMr[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMSlowHover"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMAdjustHeight"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMAdjustOrient"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMFlyingtoWaypoint"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMHoverWait"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMReadyHome"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFPMMHoming") };
inline constexpr const char* kTakeOffMr[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTMSStartTakeOff"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTMSCLimbing"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTMSHover") };
inline constexpr const char* kTakeOffQp[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTQSTakeOff"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTQSCLimbMR"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTQSHover"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTQSModeChanged"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFTQSClimbFW") };
inline constexpr const char* kTaxiLand[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSCruise"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSRampDown"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSThroughField"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSDecline"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSRool2Plan"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFLFSLanded") };
inline constexpr const char* kHover[] = { nullptr, QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMHoverLeft"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMHoverRight"),
    QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMHoverEight") };

// Yoke sub-modes 1-6: the first key when the type condition holds ("type 2" for rows 1-3,
// "type 1" for rows 4-6), the second otherwise; null for other sub-modes.
inline const char* yokeKey(PROTOCOL_TYPE vehicleType, int subMode)
{
    static constexpr const char* rows[][2] = { { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMSurfaceRC"),
                                                   QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMSurfaceRCFW") },
        { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAtttitudeThrottleRC"),
            QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudeThrottleRCFW") },
        { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudeAirspeedRC"),
            QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudeAirspeedRCFW") },
        { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudeRC"),
            QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudeRCMR") },
        { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudePositionRC"),
            QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMAttitudePositionRCMR") },
        { QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMVelocityPositionRC"),
            QT_TRANSLATE_NOOP("ConstDefineSignleton", "MsgFCSMVelocityPositionRCMR") } };
    if (subMode < 1 || subMode > 6) return nullptr;
    const bool cond = subMode <= 3 ? vehicleType == PROTOCOL_FCS_FW : vehicleType == PROTOCOL_FCS_MR;
    return rows[subMode - 1][cond ? 0 : 1];
}

} // namespace FcsStateKeys
