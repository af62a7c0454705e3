#include "zuparapagekit.h"
#include "zuparakit_p.h"

#include "zucontrols.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulabels.h"
#include "zulogger.h"

#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QCoreApplication>
#include <QPushButton>

#include <cstring>

using namespace zukit;

// Receiving, transfers and the batch steps of the kit.

// ---- receiving ----

bool ZuParaPageKit::handOver(const tdu1* msg, int len, bool ok)
{
    return m_queue.pushPackage(msg, len, ok);
}

void ZuParaPageKit::readOne()
{
    ushort len = 0;
    const uchar* p = m_queue.popFrame(len);
    if (!p || len == 0) return;
    // A box shown while a reply is handled runs the event loop, which pops again.
    const QByteArray packet(reinterpret_cast<const char*>(p), len);
    walk(raw(packet), packet.size());
}

void ZuParaPageKit::walk(const uchar* packet, int len)
{
    if (!packet || !m_protocol || len < ZUTelemetry::RecordDataOffset) return;
    const uchar n = ZUProtocolBase::getFrameNum(packet);
    for (uchar i = 1; i < n; ++i) {
        uchar size = 0;
        const uchar* rec = ZUProtocolBase::getFrameAt(packet, i, size);
        if (!rec || rec + 2 > packet + len || rec + 2 + rec[1] > packet + len) return;
        onRecord(rec);
    }
}

void ZuParaPageKit::onRecord(const uchar* rec)
{
    if (rec[0] == ZUFcsProtocolBase::CtrlParaId && m_state == PARA_TRANS_DOWNLOAD
        && m_protocol->respondDownloadCtrlParaId(rec) == m_currentId)
        onDownloadReply(rec);
    else if (rec[0] == ZUFcsProtocolBase::CtrlParaAckId && m_state == PARA_TRANS_UPLOAD
        && m_protocol->respondUploadCtrlParaId(rec) == m_currentId)
        onUploadAck(rec);
}

// ---- transfers ----

bool ZuParaPageKit::inBatch() const
{
    return m_item.taskHandler() && m_item.taskMode() != DOWNUP_TASK_MANUAL;
}

const char* ZuParaPageKit::batchTag() const
{
    return m_item.taskMode() != DOWNUP_TASK_MANUAL ? "Batch" : "Manual";
}

void ZuParaPageKit::logLine(bool debug, bool sent, const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    if (debug)
        ZULogger::instance()->debug(sent ? 1 : 0, "%s", utf8.constData());
    else
        ZULogger::instance()->info(sent ? 1 : 0, "%s", utf8.constData());
}

namespace {
// One or two values into a page's log format: "%s" parts take the texts, "%x" the id.
QString formatLog(const char* fmt, const char* first, const char* second, int id)
{
    const QByteArray f(fmt);
    const int texts = f.count("%s");
    if (texts >= 2) return QString::asprintf(fmt, first, second);
    if (texts == 1 && f.contains("%x")) return QString::asprintf(fmt, first, unsigned(id));
    if (texts == 1) return QString::asprintf(fmt, first);
    return QString::asprintf(fmt, unsigned(id));
}
} // namespace

void ZuParaPageKit::setGroupButtonsEnabled(bool on)
{
    for (GroupRuntime& g : m_groups) {
        if (g.download) g.download->setEnabled(on);
        if (g.upload) g.upload->setEnabled(on);
    }
}

void ZuParaPageKit::startDownload(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    m_group = group;
    m_chain = m_desc.groups[size_t(group)].chain;
    m_position = 0;
    m_retries = 0;
    m_refused = false;
    m_downloading = true;
    m_state = PARA_TRANS_DOWNLOAD;
    m_chainRunning = m_chain.size() > 1 || m_desc.options.timer;
    if (m_chainRunning) setGroupButtonsEnabled(false);
    if (m_desc.log.downloadRequest)
        logLine(true, true, formatLog(m_desc.log.downloadRequest, batchTag(), nullptr, m_chain.front()));
    sendCurrent();
}

void ZuParaPageKit::startUpload(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    const std::vector<int>& chain = m_desc.groups[size_t(group)].chain;
    bool permitted = true;
    for (int s : chain)
        permitted = permitted && isUploadable(s);
    if (m_desc.log.uploadRequest)
        logLine(true, true, formatLog(m_desc.log.uploadRequest, permitted ? "Permit" : "Forbidden", batchTag(), 0));
    if (!permitted) {
        ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text("MsgMustSyncDataFirst"));
        return;
    }
    m_group = group;
    m_chain = chain;
    m_position = 0;
    m_retries = 0;
    m_refused = false;
    m_downloading = false;
    m_state = PARA_TRANS_UPLOAD;
    m_chainRunning = m_chain.size() > 1 || m_desc.options.timer;
    if (m_chainRunning) setGroupButtonsEnabled(false);
    sendCurrent();
}

// Sends the request of the chain position in the transfer's direction and starts the timer.
void ZuParaPageKit::sendCurrent()
{
    const int s = structOfGroupChain();
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    m_currentId = desc.id;
    const uint id = uint(desc.id);
    const uint type = uint(m_vehicleType);
    if (m_state == PARA_TRANS_DOWNLOAD) {
        m_sender([id, type](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(id, type, len); });
    } else {
        QByteArray bytes;
        if (!collect(s, bytes)) {
            endSequence(false);
            return;
        }
        m_sender([id, type, bytes](ZUFcsProtocolBase* p, uchar& len) {
            return p->uploadCtrlPara(id, type, raw(bytes), uchar(bytes.size()), len);
        });
    }
    if (m_desc.options.timer && m_timer) m_timer->start(m_desc.options.timeoutMs);
}

void ZuParaPageKit::onDownloadReply(const uchar* record)
{
    std::memset(m_reply, 0, sizeof m_reply);
    uint id = 0;
    uint type = 0;
    const int n = m_protocol->respondDownloadCtrlPara(id, type, record, m_reply);
    if (n <= 0 || int(type) != m_vehicleType) return;
    if (m_timer) m_timer->stop();
    const bool ok = apply(structOfGroupChain(), m_reply, n, true);
    if (ok) {
        if (m_desc.log.downloadOk)
            logLine(true, false, formatLog(m_desc.log.downloadOk, batchTag(), nullptr, m_currentId));
        m_retries = 0;
        m_state = PARA_TRANS_IDLE;
        if (++m_position < int(m_chain.size())) {
            m_state = PARA_TRANS_DOWNLOAD;
            sendCurrent();
        } else {
            endSequence(true);
        }
        return;
    }
    if (m_desc.log.downloadFailed)
        logLine(false, false, formatLog(m_desc.log.downloadFailed, batchTag(), nullptr, m_currentId));
    if (m_desc.options.timer) {
        if (++m_retries > m_desc.options.maxRetries)
            endSequence(false);
        else
            sendCurrent();
        return;
    }
    endSequence(false);
    if (m_desc.options.failedDownload == ZuTransferOptions::StayDownloading) m_state = PARA_TRANS_DOWNLOAD;
}

void ZuParaPageKit::onUploadAck(const uchar* record)
{
    m_state = PARA_TRANS_IDLE;
    std::memset(m_reply, 0, sizeof m_reply);
    uint id = 0;
    uint type = 0;
    const int r = m_protocol->respondUploadCtrlPara(id, type, record, m_reply);
    if (m_timer) m_timer->stop();
    if (r <= 0 || int(type) != m_vehicleType) {
        endSequence(false);
        return;
    }
    const int s = structOfGroupChain();
    const bool accepted = m_reply[0] == 0;
    if (m_desc.log.uploadResult)
        logLine(false, false,
            formatLog(m_desc.log.uploadResult, accepted ? "Successful" : "Failed", batchTag(), m_currentId));
    if (accepted && !m_refused) {
        QByteArray bytes;
        if (collect(s, bytes)) apply(s, raw(bytes), bytes.size(), true);
        m_retries = 0;
        if (++m_position < int(m_chain.size())) {
            m_state = PARA_TRANS_UPLOAD;
            sendCurrent();
        } else {
            endSequence(true);
        }
        return;
    }
    if (!accepted) {
        QByteArray last;
        if (restoreConfirmed(s, last)) apply(s, raw(last), last.size(), true);
    }
    if (m_desc.options.refusal == ZuTransferOptions::ResendRestoredThenFail && !accepted
        && ++m_retries <= m_desc.options.maxRetries) {
        m_refused = true;
        m_state = PARA_TRANS_UPLOAD;
        sendCurrent();
        return;
    }
    const bool box = !accepted && m_desc.options.refusedTextKey && !inBatch();
    endSequence(false);
    if (box) ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text(m_desc.options.refusedTextKey));
}

void ZuParaPageKit::onTimeout()
{
    if (m_timer) m_timer->stop();
    if (m_state == PARA_TRANS_IDLE) return;
    if (m_retries < m_desc.options.maxRetries) {
        ++m_retries;
        sendCurrent();
        return;
    }
    const int group = m_group;
    m_state = PARA_TRANS_IDLE;
    m_position = 0;
    m_chainRunning = false;
    if (group >= 0 && !m_desc.groups[size_t(group)].chain.empty())
        m_currentId = m_desc.structs[size_t(m_desc.groups[size_t(group)].chain.front())].id;
    if (!inBatch()) setGroupButtonsEnabled(true);
    emit transferAbandoned(group);
}

void ZuParaPageKit::endSequence(bool ok)
{
    if (m_timer) m_timer->stop();
    m_state = PARA_TRANS_IDLE;
    m_position = 0;
    m_refused = false;
    if (inBatch())
        report(ok);
    else if (m_chainRunning)
        setGroupButtonsEnabled(true);
    m_chainRunning = false;
    flash(m_group, ok);
    emit transferEnded(m_group, m_downloading, ok);
}

void ZuParaPageKit::report(bool ok)
{
    if (ok) ++m_stepMember;
    DownUpTaskProxy::report(m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, ok);
}

void ZuParaPageKit::flash(int group, bool ok)
{
    if (group < 0 || group >= int(m_groups.size()) || !m_groups[size_t(group)].dot) return;
    ZuTwinkleLabel* dot = m_groups[size_t(group)].dot;
    dot->setTwinkleColor(ok ? Qt::green : Qt::red);
    dot->twinkle();
}

// ---- batch ----

void ZuParaPageKit::setTaskMode(DownUpTaskMode mode)
{
    setGroupButtonsEnabled(mode == DOWNUP_TASK_MANUAL);
}

int ZuParaPageKit::taskStepCount(bool) const
{
    return int(m_desc.batchGroups.size());
}

bool ZuParaPageKit::startTaskStep(bool isDownload, int step)
{
    if (step < 0 || step >= int(m_desc.batchGroups.size())) return false;
    m_token = DownUpTaskProxy::tokenOf(m_item.taskHandler());
    if (isDownload)
        startDownload(m_desc.batchGroups[size_t(step)]);
    else
        startUpload(m_desc.batchGroups[size_t(step)]);
    return true;
}

