#pragma once
// The main window's link watch: every tick it tells whether packets keep arriving, shows the
// link quality, says while no telemetry has come, asks for the firmware version until its type
// is known (at each tick for the first VersionQuickAsks, then every VersionSlowAskMs), checks the
// vehicle type that the controller reports after a link loss and starts the automatic
// download-all.
// GUI thread only.
#include "linkrxstatistics.h"

#include <QObject>

#include <functional>

class QTimer;
class SignalStrengthWidget;
class ZuDownUpAllTask;

class ZuLinkWatch : public QObject {
    Q_OBJECT

public:
    enum {
        TickMs = 500,
        LinkTimeoutMs = 3000,
        RxWindowMs = 300,
        RxScale = 5,
        SignalBars = 5,
        ReopenTicks = 2,
        VersionQuickAsks = 4,
        VersionSlowAskMs = 10000
    };
    using Clock = std::function<qint64()>;

    ZuLinkWatch(ZuDownUpAllTask* task, PROTOCOL_TYPE vehicleType, QObject* parent = nullptr);

    void setSignalWidget(SignalStrengthWidget* widget) { m_signal = widget; }
    void setLooperStarted(std::function<bool()> started) { m_looperStarted = std::move(started); }
    // Hands the firmware version type to the pages.
    void setVersionTypeHandler(std::function<void()> handler) { m_versionHandler = std::move(handler); }
    // After a link loss: the version page forgets that it had the version.
    void setLinkLostHandler(std::function<void()> handler) { m_linkLostHandler = std::move(handler); }
    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setTimings(int tickMs, int linkTimeoutMs);
    void start();
    void stop();

    bool isLinkUp() const;
    qint64 lastRxTime() const { return m_lastRxTime; }
    LinkRxStatistics& statistics() { return m_stats; }
    QTimer* timer() const { return m_timer; }
    int linkLosses() const { return m_losses; }
    // The counts of the statistics fitted to the bars: good at most bars, bad the rest at most.
    static void clampLevel(int& good, int& bad, int bars);

public slots:
    // The link could not be opened at first, so no start-up detection met the controller that
    // answers later: its next version report is checked against the window's vehicle type.
    void checkTypeOnNextReport() { m_checkType = true; }
    // telemetry: the package holds a telemetry record.
    void onGNCDataRx(bool telemetry = false);
    void onDLStateChekcTimeOut();
    void onUpdateGNCVerType();

signals:
    void sigGetVersionType();
    // The controller reported a vehicle type other than the window's after a link loss.
    void vehicleTypeChanged(PROTOCOL_TYPE reported);
    // The link came up (true) or was lost (false).
    void linkStateChanged(bool up);
    // While a lost link stays down, every ReopenTicks ticks: the link's device may be back (a
    // serial adapter plugged in again) and is to be opened again.
    void reopenLink();

private:
    qint64 now() const;
    // No telemetry since the loop started: after the link time-out the message line says so.
    void watchForTelemetry();
    void askVersion();

    ZuDownUpAllTask* m_task;
    PROTOCOL_TYPE m_vehicleType;
    QTimer* m_timer;
    SignalStrengthWidget* m_signal = nullptr;
    std::function<bool()> m_looperStarted;
    std::function<void()> m_versionHandler;
    std::function<void()> m_linkLostHandler;
    Clock m_clock;
    LinkRxStatistics m_stats;
    qint64 m_lastRxTime = 0;
    qint64 m_rxBeforeLoss = 0; // the last packet before the last loss
    qint64 m_waitSince = -1; // the first tick of the loop without telemetry yet
    bool m_heardTelemetry = false;
    int m_versionAsks = 0; // since the version type was last known
    qint64 m_lastVersionAsk = 0;
    int m_linkTimeoutMs = LinkTimeoutMs;
    bool m_wasUp = false;
    bool m_checkType = false; // the next version report follows a link loss
    int m_downTicks = 0; // ticks since the link was lost
    int m_losses = 0;
};
