#pragma once
// Catalogue of display texts for controller states: mode lines, landing states, phases,
// route progress, jump targets, lift, turn and photo actions, and the marker byte.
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
    QString gncModeText(int vehicleType, uchar mode, uchar subMode, uchar subState, uchar phase) const;
    QString markerText(uchar marker) const;

private:
    ConstDefineSignleton() = default;
};
