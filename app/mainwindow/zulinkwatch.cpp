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
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

bool ZuLinkWatch::isLinkUp() const
{
    if (m_looperStarted && !m_looperStarted()) return false;
    if (m_lastRxTime == 0) return false;
    return now() - m_lastRxTime <= m_linkTimeoutMs;
}

void ZuLinkWatch::clampLevel(int& good, int& bad, int bars)
{
    good = qBound(0, good, bars);
    bad = qBound(0, bad, bars - good);
}

void ZuLinkWatch::onGNCDataRx()
{
    m_lastRxTime = now();
    m_stats.addRxEvent(1, m_lastRxTime);
}

void ZuLinkWatch::onDLStateChekcTimeOut()
{
    ZuTaskFlags& flags = m_task->flags();
    if (!isLinkUp()) {
        if (m_signal) m_signal->setSignalLevel(0, 0);
        flags.autoDownloadDone = false;
        if (m_wasUp) {
            // The controller may come back as another one: ask its version again.
            m_wasUp = false;
            ++m_losses;
            m_downTicks = 0;
            flags.verTypeKnown = false;
            m_checkType = true;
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
        } else if (m_losses == 0 && (!m_looperStarted || m_looperStarted())) {
            // No packet since the loop started: the automatic download-all waits for one.
            if (m_waitSince < 0)
                m_waitSince = now();
            else if (now() - m_waitSince > m_linkTimeoutMs)
                m_task->setWaitingForController(true);
        }
        return;
    }
    if (!m_wasUp) {
        m_wasUp = true;
        m_task->setWaitingForController(false);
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
    if (!flags.verTypeKnown) emit sigGetVersionType();
    if (flags.manualTask || flags.autoTaskStarted || flags.autoDownloadDone || flags.fileOpBusy || !flags.verTypeKnown
        || flags.vehicleMismatch || m_task->isRunning())
        return;
    m_task->startAutoDownload();
}

void ZuLinkWatch::onUpdateGNCVerType()
{
    ZuTaskFlags& flags = m_task->flags();
    if (m_checkType) {
        m_checkType = false;
        const PROTOCOL_TYPE reported
            = GNCVerInfoPageForm::vehicleTypeOfCode(ZuKeldroInstance::instance()->getGNCVer()->firmwareType);
        if (reported != PROTOCOL_NONE && reported != m_vehicleType) {
            flags.vehicleMismatch = true;
            flags.downloadAllDone = false;
            flags.verTypeKnown = true;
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
    if (m_versionHandler) m_versionHandler();
    flags.verTypeKnown = true;
}
