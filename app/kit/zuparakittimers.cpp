#include "zuparakit_p.h"
#include "zuparapagekit.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QJsonValue>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace zukit;

// ---- timers and retries ----

namespace {
class QtTransferTimer : public ZuTransferTimer {
public:
    QtTransferTimer(QObject* context, std::function<void()> fire)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, context, std::move(fire));
    }
    void start(int ms) override { m_timer.start(ms); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
} // namespace

void ZuParaPageKit::createTimers()
{
    m_groupTimers.resize(m_groups.size());
    if (m_timersInjected) return;
    if (m_desc.options.timer && !m_timer) m_timer = std::make_unique<QtTransferTimer>(this, [this] { onTimeout(); });
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const auto& own = m_desc.groups[g].options;
        if (own && own->timer && !m_groupTimers[g])
            m_groupTimers[g] = std::make_unique<QtTransferTimer>(this, [this, g] { onTimeout(int(g)); });
    }
}

void ZuParaPageKit::setTimer(std::unique_ptr<ZuTransferTimer> timer)
{
    m_timer = std::move(timer);
    m_groupTimers.clear();
    m_groupTimers.resize(m_groups.size());
    m_timersInjected = true;
}

void ZuParaPageKit::setTimer(int group, std::unique_ptr<ZuTransferTimer> timer)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    m_groupTimers.resize(m_groups.size());
    m_groupTimers[size_t(group)] = std::move(timer);
    m_timersInjected = true;
}

ZuTransferTimer* ZuParaPageKit::timerOf(int group) const
{
    if (group >= 0 && size_t(group) < m_groupTimers.size() && m_groupTimers[size_t(group)])
        return m_groupTimers[size_t(group)].get();
    return m_timer.get();
}

bool ZuParaPageKit::timed(int group) const
{
    const ZuTransferOptions& o = optionsOf(group);
    return o.timer && (!o.timerManualOnly || m_item.taskMode() == DOWNUP_TASK_MANUAL);
}

void ZuParaPageKit::startTimer(int group)
{
    ZuTransferTimer* timer = timerOf(group);
    if (!timer || !timed(group)) return;
    if (timer == m_timer.get()) m_timerOwner = group;
    timer->start(optionsOf(group).timeoutMs);
}

void ZuParaPageKit::stopTimer(int group)
{
    ZuTransferTimer* timer = timerOf(group);
    if (!timer) return;
    // The shared timer may run for another group now.
    if (timer == m_timer.get() && m_timerOwner >= 0 && m_timerOwner != group) return;
    timer->stop();
}

bool ZuParaPageKit::retryWrong(int group)
{
    const ZuTransferOptions& o = optionsOf(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const bool allowed = o.maxWrongReplies < 0 ? ++t.retries <= o.maxRetries : ++t.wrong <= o.maxWrongReplies;
    if (!allowed) return false;
    if (o.flash == ZuTransferOptions::EachAttempt) flash(group, false);
    t.state = t.downloading ? PARA_TRANS_DOWNLOAD : PARA_TRANS_UPLOAD;
    sendCurrent(group);
    return true;
}

void ZuParaPageKit::onTimeout()
{
    if (m_timerOwner >= 0) onTimeout(m_timerOwner);
}

void ZuParaPageKit::onTimeout(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    if (ZuTransferTimer* timer = timerOf(group)) timer->stop();
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state == PARA_TRANS_IDLE) return;
    const ZuTransferOptions& o = optionsOf(group);
    if (t.retries < o.maxRetries) {
        ++t.retries;
        if (o.flash == ZuTransferOptions::EachAttempt) flash(group, false);
        sendCurrent(group);
        return;
    }
    giveUp(group);
}

void ZuParaPageKit::updateLiveTimer(int group, bool answered)
{
    const Transfer& t = m_groups[size_t(group)].transfer;
    const bool run = t.live && t.state == PARA_TRANS_UPLOAD;
    m_liveTimers.resize(m_groups.size());
    std::unique_ptr<ZuTransferTimer>& timer = m_liveTimers[size_t(group)];
    if (!run) {
        if (timer) timer->stop();
        return;
    }
    if (!timer) timer = std::make_unique<QtTransferTimer>(this, [this, group] { onLiveTimeout(group); });
    // Only an acknowledgement counts as progress: a stream of new uploads does not put the
    // time-out off.
    if (answered || !timer->isActive()) timer->start(optionsOf(group).timeoutMs);
}

void ZuParaPageKit::setLiveTimer(int group, std::unique_ptr<ZuTransferTimer> timer)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    m_liveTimers.resize(m_groups.size());
    m_liveTimers[size_t(group)] = std::move(timer);
}

bool ZuParaPageKit::liveTimerActive(int group) const
{
    return group >= 0 && size_t(group) < m_liveTimers.size() && m_liveTimers[size_t(group)]
        && m_liveTimers[size_t(group)]->isActive();
}

void ZuParaPageKit::onLiveTimeout(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (!t.live || t.state != PARA_TRANS_UPLOAD) return;
    if (t.liveAnswered && !t.readingBack) {
        ZULogger::instance()->warn(1, "Live upload of parameter 0x%x unanswered: reading the record back", t.currentId);
        readBackLive(group);
        return;
    }
    ZULogger::instance()->warn(1, "Live upload of parameter 0x%x unanswered, %d more in flight given up", t.currentId,
        int(t.unanswered.size()));
    doubtAcks(structOfGroupChain(group));
    endSequence(group, false);
}

void ZuParaPageKit::onRequestDropped(quint64 ticket)
{
    if (!ticket) return;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Transfer& t = m_groups[g].transfer;
        if (t.state == PARA_TRANS_IDLE) continue;
        const auto earlier = std::find_if(
            t.unanswered.begin(), t.unanswered.end(), [ticket](const SentUpload& u) { return u.ticket == ticket; });
        if (earlier != t.unanswered.end()) {
            // Never sent, so no acknowledgement settles it; the later ones keep their order.
            t.unanswered.erase(earlier);
            flash(int(g), false);
            announceEnd(int(g), false, false, t.currentId);
            return;
        }
        const auto before = std::find_if(
            t.earlier.begin(), t.earlier.end(), [ticket](const EarlierUpload& u) { return u.ticket == ticket; });
        if (before != t.earlier.end()) {
            // Never sent: no acknowledgement of it comes first.
            t.earlier.erase(before);
            return;
        }
        if (t.ticket != ticket) continue;
        ZULogger::instance()->warn(1, "Request for parameter 0x%x dropped unsent: the transfer failed", t.currentId);
        endSequence(int(g), false);
        return;
    }
}

// After the last time-out; the current id goes back to the chain's first structure. A give-up
// of a transfer whose batch run has ended is the batch's: that run told its outcome, so it
// reports nothing and shows no box. Every give-up writes its log line and flashes red, the
// quiet ones too.
void ZuParaPageKit::giveUp(int group)
{
    const ZuTransferOptions& o = optionsOf(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const bool download = t.downloading;
    const bool runOver = batchRunOver(t);
    const bool batch = inBatch() || runOver;
    if (!download && t.handedOver) doubtAcks(structOfGroupChain(group));
    m_groups[size_t(group)].givenUpId = t.currentId;
    ZULogger::instance()->warn(1, "%s of parameter 0x%x unanswered after %d tries: given up",
        download ? "Download" : "Upload", t.currentId, t.retries + 1);
    t.currentId = m_desc.structs[size_t(t.chain.front())].id;
    m_currentId = t.currentId;
    if (o.giveUp == ZuTransferOptions::Silent || (o.giveUp == ZuTransferOptions::QuietInBatch && batch)) {
        t.state = PARA_TRANS_IDLE;
        t.position = 0;
        t.chainRunning = false;
        updateChainLock();
        flash(group, false);
        emit transferAbandoned(group);
        return;
    }
    const bool box = !runOver
        && (o.giveUp == ZuTransferOptions::BoxAlways || o.giveUp == ZuTransferOptions::QuietInBatch
            || (o.giveUp == ZuTransferOptions::BoxInManual && !batch));
    endSequence(group, false);
    emit transferAbandoned(group);
    const char* key = download ? o.giveUpDownloadKey : o.giveUpUploadKey;
    if (box && key) ZuCustomMessageBox::error(nullptr, text("MsgError"), text(key));
}
