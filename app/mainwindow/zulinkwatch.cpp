/*
 * Turns packet arrivals and a timer tick into a link state and the steps that follow from it. A
 * packet report stamps the arrival time and feeds the statistics; the tick compares that stamp
 * with the time-out, acts once on a change to down or up, and while the link is up goes from
 * asking the version to starting the automatic download. The version reply sets verTypeKnown,
 * which lets the tick pass on to the download unless the reported type contradicts the window's.
 * Progress is kept in the task's flags, reached by reference, so changes here are seen there.
 */
#include "zulinkwatch.h"

#include "gncverinfopageform.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zugauges.h"
#include "zukeldroinstance.h"
#include "zulogger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

ZuLinkWatch::ZuLinkWatch(ZuDownUpAllTask* task, PROTOCOL_TYPE vehicleType, QObject* parent)
    : QObject(parent)
    , m_task(task)
    , m_vehicleType(vehicleType)
    , m_timer(new QTimer(this))
{
    m_stats.setWindow(RxWindowMs);
    m_stats.setScaleFactor(RxScale);
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &ZuLinkWatch::onDLStateChekcTimeOut);
}

void ZuLinkWatch::setTimings(int tickMs, int linkTimeoutMs)
{
    // The time-out set here also bounds the wait for telemetry. The reopen pace is counted in
    // ticks and so follows tickMs, while the slow version pace is in milliseconds and does not.
    m_timer->setInterval(tickMs);
    m_linkTimeoutMs = linkTimeoutMs;
}

void ZuLinkWatch::start()
{
    m_timer->start();
}

void ZuLinkWatch::stop()
{
    m_timer->stop();
}

qint64 ZuLinkWatch::now() const
{
    // A clock set with setClock must give times above 0, since 0 in m_lastRxTime means no packet
    // yet and a negative m_waitSince means the wait has not begun.
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

bool ZuLinkWatch::isLinkUp() const
{
    if (m_looperStarted && !m_looperStarted()) return false;
    if (m_lastRxTime == 0) return false;
    // The limit is inclusive: with the default 3000 ms, a packet at 10000 keeps the link up at
    // 13000 and a tick at 13500 finds it down.
    return now() - m_lastRxTime <= m_linkTimeoutMs;
}

void ZuLinkWatch::clampLevel(int& good, int& bad, int bars)
{
    // Good is fitted first and bad gets the bars left over: 4 good and 3 bad on 5 bars become 4
    // and 1.
    good = qBound(0, good, bars);
    bad = qBound(0, bad, bars - good);
}

void ZuLinkWatch::onGNCDataRx(bool telemetry)
{
    m_lastRxTime = now();
    m_stats.addRxEvent(1, m_lastRxTime);
    if (telemetry) m_heardTelemetry = true;
}

void ZuLinkWatch::watchForTelemetry()
{
    // One telemetry record settles this for good: m_heardTelemetry is not reset by a link loss.
    if (m_heardTelemetry) {
        m_task->setWaitingForController(false);
        return;
    }
    if (m_looperStarted && !m_looperStarted()) return;
    // Replies alone do not end the wait: a controller may answer and stream nothing.
    if (m_waitSince < 0)
        m_waitSince = now();
    else if (now() - m_waitSince > m_linkTimeoutMs)
        m_task->setWaitingForController(true);
}

void ZuLinkWatch::askVersion()
{
    const qint64 t = now();
    // The first four requests go out one a tick; the fifth waits until 10 s after the fourth.
    if (m_versionAsks >= VersionQuickAsks && t - m_lastVersionAsk < VersionSlowAskMs) return;
    ++m_versionAsks;
    m_lastVersionAsk = t;
    // One log line for the first request and one with the count when the pace slows, not one a tick.
    if (m_versionAsks == 1)
        ZULogger::instance()->info(1, "GetVersionType Auto First");
    else if (m_versionAsks == VersionQuickAsks + 1)
        ZULogger::instance()->warn(0, "No firmware version reply to %d requests: asked every %d s from now on",
            int(VersionQuickAsks), int(VersionSlowAskMs / 1000));
    emit sigGetVersionType();
}

void ZuLinkWatch::onDLStateChekcTimeOut()
{
    ZuTaskFlags& flags = m_task->flags();
    // Runs before the link test, so the wait is also reported when no packet has ever come.
    watchForTelemetry();
    if (!isLinkUp()) {
        if (m_signal) m_signal->setSignalLevel(0, 0);
        // Cleared while the link is down, so a finished download does not hold back a new one
        // after the link returns.
        flags.autoDownloadDone = false;
        if (m_wasUp) {
            // The controller may come back as another one: ask its version again.
            m_wasUp = false;
            ++m_losses;
            m_downTicks = 0;
            flags.verTypeKnown = false;
            m_versionAsks = 0;
            m_checkType = true;
            // Kept apart because the next packet overwrites m_lastRxTime, and the log of the
            // return needs the length of the gap.
            m_rxBeforeLoss = m_lastRxTime;
            ZULogger::instance()->warn(
                0, "The link to the controller is lost: no packet for %lld ms", qlonglong(now() - m_lastRxTime));
            m_task->setLinkUp(false);
            if (flags.autoRetryAfterLoss) {
                // The attempt that timed out is made again once the link is back.
                flags.autoRetryAfterLoss = false;
                flags.autoTaskStarted = false;
            }
            if (m_linkLostHandler) m_linkLostHandler();
            emit linkStateChanged(false);
        } else if (m_losses > 0 && ++m_downTicks % ReopenTicks == 0) {
            emit reopenLink();
        }
        return;
    }
    if (!m_wasUp) {
        m_wasUp = true;
        if (m_losses > 0)
            ZULogger::instance()->info(0, "The link to the controller is back: packets arrive again after %lld ms",
                qlonglong(m_lastRxTime - m_rxBeforeLoss));
        m_task->setLinkUp(true);
        emit linkStateChanged(true);
    }
    int good = 0;
    int bad = 0;
    if (m_stats.getRxRate(good, bad, now())) {
        clampLevel(good, bad, SignalBars);
        if (m_signal) m_signal->setSignalLevel(uchar(good), uchar(bad));
    }
    if (!flags.verTypeKnown) askVersion();
    // With vehicleMismatch set the tick ends here, so neither a download nor a resumed sync starts
    // against another vehicle type.
    if (flags.fileOpBusy || !flags.verTypeKnown || flags.vehicleMismatch || m_task->isRunning()) return;
    if (flags.manualTask || flags.autoTaskStarted || flags.autoDownloadDone) {
        // The automatic download-all is done (or not due): what its sync pass lost comes now.
        m_task->resumeLostSync();
        return;
    }
    m_task->startAutoDownload();
}

void ZuLinkWatch::onUpdateGNCVerType()
{
    ZuTaskFlags& flags = m_task->flags();
    if (m_checkType) {
        m_checkType = false;
        const PROTOCOL_TYPE reported
            = GNCVerInfoPageForm::vehicleTypeOfCode(ZuKeldroInstance::instance()->getGNCVer()->firmwareType);
        // PROTOCOL_NONE does not count as a contradiction; such a report goes on to the pages like
        // a matching one.
        if (reported != PROTOCOL_NONE && reported != m_vehicleType) {
            flags.vehicleMismatch = true;
            flags.downloadAllDone = false;
            // Set although the type is wrong, to stop the version requests. The flags are all
            // written before the box and the signal, so code run from those already finds the
            // mismatch.
            flags.verTypeKnown = true;
            m_versionAsks = 0;
            ZULogger::instance()->warn(0, "The GNC now reports vehicle type %s instead of %s",
                protocolTypeName(reported), protocolTypeName(m_vehicleType));
            ZuCustomMessageBox::error(nullptr, QCoreApplication::translate("ZUKVMainWindow", "MsgError"),
                QStringLiteral("%1 (%2 / %3)")
                    .arg(QCoreApplication::translate("ZUKVMainWindow", "MsgGNCTypeChangedRestart"))
                    .arg(protocolTypeCode(reported))
                    .arg(protocolTypeCode(m_vehicleType)),
                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            emit vehicleTypeChanged(reported);
            return;
        }
    }
    // The pages get the type before verTypeKnown is set, so a tick cannot start the download ahead
    // of them even if the handler lets events run.
    if (m_versionHandler) m_versionHandler();
    flags.verTypeKnown = true;
    if (m_versionAsks > VersionQuickAsks)
        ZULogger::instance()->info(0, "Firmware version reply after %d requests", m_versionAsks);
    m_versionAsks = 0;
}
