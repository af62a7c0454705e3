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
#include <utility>

using namespace zukit;

// Transfers: starting, sending, replies and acknowledgements, the end of a sequence.

namespace {
// The kit's shared texts, found by ZuParaPageKit::text after the page's context.
[[maybe_unused]] const char* const kKitTexts[] = {
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgInfo"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgError"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgQuestion"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgMustSyncDataFirst"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgDownloadFailedTimeOut"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadFailedTimeOut"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadRefused"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgUploadDeclined"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "MsgDownloadReplacesUnsent"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "LitNotANumberEntry"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "LitPlusInfiniteEntry"),
    QT_TRANSLATE_NOOP("ZuParaPageKit", "LitMinusInfiniteEntry"),
};
} // namespace

// ---- transfers ----

const ZuTransferOptions& ZuParaPageKit::optionsOf(int group) const
{
    if (group >= 0 && group < int(m_desc.groups.size()) && m_desc.groups[size_t(group)].options)
        return *m_desc.groups[size_t(group)].options;
    return m_desc.options;
}

const ZuTransferLog& ZuParaPageKit::logOf(int group) const
{
    if (group >= 0 && group < int(m_desc.groups.size()) && m_desc.groups[size_t(group)].log)
        return *m_desc.groups[size_t(group)].log;
    return m_desc.log;
}

const ZuParaPageKit::Transfer& ZuParaPageKit::transferOf(int group) const
{
    const int g = group < 0 ? m_group : group;
    if (g < 0 || g >= int(m_groups.size())) return m_idle;
    return m_groups[size_t(g)].transfer;
}

int ZuParaPageKit::currentId(int group) const
{
    return group < 0 ? m_currentId : transferOf(group).currentId;
}

bool ZuParaPageKit::inBatch() const
{
    return !m_desc.noBatch && m_item.taskHandler() && m_item.taskMode() != DOWNUP_TASK_MANUAL;
}

bool ZuParaPageKit::batchRunOver(const Transfer& t) const
{
    return t.batch && (!inBatch() || t.batchToken != DownUpTaskProxy::tokenOf(m_item.taskHandler()));
}

void ZuParaPageKit::markBatch(Transfer& t) const
{
    t.batch = inBatch();
    t.batchToken = t.batch ? m_token : 0;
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

bool isDebug(ZuTransferLog::Level level)
{
    return level == ZuTransferLog::Debug;
}
} // namespace

void ZuParaPageKit::setGroupButtonsEnabled(bool on)
{
    for (GroupRuntime& g : m_groups) {
        if (g.download) g.download->setEnabled(on);
        if (g.upload) g.upload->setEnabled(on);
    }
}

// A chained or timed transfer ended: the buttons come back once no other one runs.
void ZuParaPageKit::updateChainLock()
{
    for (const GroupRuntime& g : m_groups)
        if (g.transfer.chainRunning) return;
    if (!inBatch()) setGroupButtonsEnabled(true);
}

// A chained or timed transfer starts: the buttons are locked and an untimed request of another
// group still unanswered is given up (its late reply is no longer taken).
void ZuParaPageKit::supersedeUntimed(int group)
{
    setGroupButtonsEnabled(false);
    for (size_t g = 0; g < m_groups.size(); ++g) {
        Transfer& other = m_groups[g].transfer;
        if (int(g) == group || other.chainRunning || other.state == PARA_TRANS_IDLE) continue;
        doubtUnanswered(int(g));
        other.state = PARA_TRANS_IDLE;
    }
}

std::vector<int> ZuParaPageKit::activeChain(int group) const
{
    std::vector<int> chain;
    for (int s : m_desc.groups[size_t(group)].chain)
        if (m_desc.structs[size_t(s)].chainGate.allows(m_vehicleType, m_version)) chain.push_back(s);
    return chain;
}

void ZuParaPageKit::startDownload(int group)
{
    if (!groupActive(group)) return;
    std::vector<int> chain = activeChain(group);
    if (chain.empty()) return;
    if (m_item.taskMode() == DOWNUP_TASK_MANUAL && !confirmsReplacing(chain)) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state != PARA_TRANS_IDLE) stopTimer(group);
    doubtUnanswered(group);
    m_group = group;
    t = Transfer();
    markBatch(t);
    t.chain = std::move(chain);
    t.downloading = true;
    t.state = PARA_TRANS_DOWNLOAD;
    t.chainRunning = t.chain.size() > 1 || timed(group);
    if (t.chainRunning) supersedeUntimed(group);
    const ZuTransferLog& log = logOf(group);
    if (log.downloadRequest && log.stepDownloadRequests.empty())
        logLine(isDebug(log.downloadRequestLevel), true,
            formatLog(log.downloadRequest, batchTag(), nullptr, m_desc.structs[size_t(t.chain.front())].id));
    sendCurrent(group);
}

void ZuParaPageKit::startUpload(int group)
{
    if (!groupActive(group)) return;
    const std::vector<int> chain = activeChain(group);
    if (chain.empty()) return;
    bool permitted = true;
    for (int s : chain)
        permitted = permitted && isUploadable(s);
    const ZuTransferLog& log = logOf(group);
    if (log.uploadRequest)
        logLine(isDebug(log.uploadRequestLevel), true,
            formatLog(log.uploadRequest, permitted ? "Permit" : "Forbidden", batchTag(), 0));
    if (!permitted) {
        if (inBatch() && optionsOf(group).forbiddenInBatch == ZuTransferOptions::ReportAtOnce) {
            // Nothing to send until the page is synced: running the step again changes nothing.
            flash(group, false);
            announceEnd(group, false, false, m_desc.structs[size_t(chain.front())].id);
            if (optionsOf(group).reportsToBatch) reportRefused("MsgMustSyncDataFirst");
            return;
        }
        if (inBatch() && optionsOf(group).forbiddenInBatch == ZuTransferOptions::Quiet) return;
        ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text("MsgMustSyncDataFirst"));
        return;
    }
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state != PARA_TRANS_IDLE) stopTimer(group);
    // A live upload keeps the requests still in flight (a request the ring refused gets no
    // answer; one it drops later is taken out when the ring says so).
    std::deque<SentUpload> unanswered;
    bool answered = false;
    if (queuesUploads(group, chain.size()) && t.state == PARA_TRANS_UPLOAD && !t.downloading && t.handedOver) {
        unanswered = std::move(t.unanswered);
        // One being read back has had its acknowledgement.
        if (!t.readingBack) unanswered.push_back({ t.sent, t.ticket });
        answered = t.liveAnswered || t.readingBack;
    }
    std::deque<EarlierUpload> earlier;
    // (A live upload settles the earlier ones of its group itself.)
    if (optionsOf(group).earlierAcksFirst && unanswered.empty()) earlier = uploadsInFlight(group);
    // Otherwise an upload of the group still unanswered is replaced: its answer may come yet.
    if (!optionsOf(group).earlierAcksFirst && unanswered.empty()) doubtUnanswered(group);
    m_group = group;
    t = Transfer();
    markBatch(t);
    t.live = !unanswered.empty();
    t.liveAnswered = t.live && answered;
    t.unanswered = std::move(unanswered);
    t.earlier = std::move(earlier);
    t.chain = chain;
    t.downloading = false;
    t.state = PARA_TRANS_UPLOAD;
    t.chainRunning = t.chain.size() > 1 || timed(group);
    if (t.chainRunning) supersedeUntimed(group);
    sendCurrent(group);
    updateLiveTimer(group);
}

bool ZuParaPageKit::queuesUploads(int group, size_t chainLength) const
{
    return chainLength == 1 && !timed(group) && !inBatch();
}

std::deque<ZuParaPageKit::EarlierUpload> ZuParaPageKit::uploadsInFlight(int group) const
{
    std::deque<EarlierUpload> out;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const Transfer& t = m_groups[g].transfer;
        if (t.state != PARA_TRANS_UPLOAD || t.downloading || !t.handedOver) continue;
        // A chain of another group goes on and takes its own acknowledgements.
        if (int(g) != group && t.chainRunning) continue;
        const int s = structOfGroupChain(int(g));
        out.insert(out.end(), t.earlier.begin(), t.earlier.end());
        for (const SentUpload& u : t.unanswered)
            out.push_back({ s, u.ticket });
        // Every send of the request may be answered.
        for (int n = 0; n < t.retries + t.wrong; ++n)
            out.push_back({ s, 0 });
        // One being read back has had its acknowledgement.
        if (!t.readingBack) out.push_back({ s, t.ticket });
    }
    return out;
}

void ZuParaPageKit::abandonTransfer(int group)
{
    if (group < 0 || group >= int(m_groups.size())) return;
    Transfer& t = m_groups[size_t(group)].transfer;
    if (t.state == PARA_TRANS_IDLE) return;
    doubtUnanswered(group);
    stopTimer(group);
    if (m_timerOwner == group) m_timerOwner = -1;
    t.live = false;
    updateLiveTimer(group);
    const bool downloading = t.downloading;
    const int id = t.currentId;
    const bool wasRunning = t.chainRunning;
    t = Transfer();
    t.downloading = downloading;
    t.currentId = id;
    if (wasRunning) updateChainLock();
    settleReceiving();
}

// Sends the request of the chain position in the transfer's direction and starts the timer.
// An upload keeps the bytes it sent: they are what an acceptance stores.
void ZuParaPageKit::sendCurrent(int group)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    const ZuParaStruct& desc = m_desc.structs[size_t(s)];
    t.currentId = desc.id;
    m_currentId = desc.id;
    const uint id = uint(desc.id);
    const PROTOCOL_TYPE type = m_vehicleType;
    // An accepted upload being read back asks for the record as a download does.
    const bool asking = t.state == PARA_TRANS_DOWNLOAD || t.readingBack;
    if (asking && desc.transport) {
        const ZuTransport tr = *desc.transport;
        m_sender([tr](ZUFcsProtocolBase* p, uchar& len) {
            return tr.request ? tr.request(p, tr.selector, len) : static_cast<const uchar*>(nullptr);
        });
    } else if (asking) {
        if (!t.readingBack && takeFromRun(group, s)) return;
        m_sender([id, type](ZUFcsProtocolBase* p, uchar& len) { return p->downloadCtrlPara(id, type, len); });
    }
    if (asking) t.ticket = m_port->lastTicket();
    if (t.state == PARA_TRANS_DOWNLOAD) {
        const ZuTransferLog& log = logOf(group);
        const size_t position = size_t(t.position);
        if (position < log.stepDownloadRequests.size() && log.stepDownloadRequests[position])
            logLine(isDebug(log.downloadRequestLevel), true,
                formatLog(log.stepDownloadRequests[position], batchTag(), nullptr, desc.id));
    } else if (!t.readingBack) {
        // A resend after a time-out or a wrong reply repeats the bytes sent; a resend after a
        // refusal takes the restored values.
        const bool first = t.retries == 0 && t.wrong == 0 && !t.refused;
        QByteArray bytes = first || t.refused ? QByteArray() : t.sent;
        if (bytes.isEmpty()) {
            if ((desc.transport && !desc.transport->upload) || !collect(s, bytes)) {
                setRefusal("MsgUploadRefused");
                endSequence(group, false, true);
                return;
            }
            // The firmware's form of the structure.
            bytes.truncate(activeSize(s));
            bool readBack = false;
            if (first && !passPreUpload(s, bytes, readBack)) {
                endSequence(group, false, true);
                return;
            }
            if (first) t.readBack = readBack;
        }
        t.sent = bytes;
        m_structs[size_t(s)].editedInFlight = false;
        m_structs[size_t(s)].inputInFlight = false;
        if (!desc.transport) DownUpRunLedger::instance().forget(desc.id);
        if (desc.transport) {
            const ZuTransport tr = *desc.transport;
            t.handedOver = m_sender([tr, bytes](ZUFcsProtocolBase* p, uchar& len) {
                return tr.upload ? tr.upload(p, tr.selector, raw(bytes), bytes.size(), len)
                                 : static_cast<const uchar*>(nullptr);
            });
        } else {
            t.handedOver = m_sender([id, type, bytes](ZUFcsProtocolBase* p, uchar& len) {
                return p->uploadCtrlPara(id, type, raw(bytes), uchar(bytes.size()), len);
            });
        }
        t.ticket = m_port->lastTicket();
    }
    startTimer(group);
}

bool ZuParaPageKit::passPreUpload(int s, QByteArray& bytes, bool& readBack)
{
    if (!m_desc.preUpload) return true;
    const int size = bytes.size();
    const ZuUploadVerdict verdict = m_desc.preUpload(s, bytes);
    if (bytes.size() != size) return false;
    switch (verdict.kind) {
    case ZuUploadVerdict::Send:
        readBack = verdict.readBack;
        return true;
    case ZuUploadVerdict::Refuse:
        setRefusal(verdict.textKey ? verdict.textKey : "MsgUploadRefused");
        if (verdict.textKey && !inBatch())
            ZuCustomMessageBox::information(nullptr, text("MsgInfo"), text(verdict.textKey));
        return false;
    case ZuUploadVerdict::Ask: {
        // A batch asks once per structure (its check asked for all of them before the run); a
        // repeat of its step takes the answer given.
        const bool batch = inBatch();
        int& answer = m_structs[size_t(s)].batchAnswer;
        bool yes = answer == 1;
        if (!batch || answer == 0) {
            yes = ZuCustomMessageBox::question(nullptr, text("MsgQuestion"), questionText(verdict))
                == QDialogButtonBox::Yes;
            // The batch the question belonged to ended while it was open: nothing goes out.
            if (batch && !inBatch()) return false;
            if (batch) answer = yes ? 1 : 2;
        }
        if (!yes) setRefusal("MsgUploadDeclined");
        return yes;
    }
    }
    return false;
}

// In a download-all, a structure another page received in this run comes from there: the
// controller is asked once per run.
bool ZuParaPageKit::takeFromRun(int group, int s)
{
    if (!inBatch() || m_item.taskMode() != DOWNUP_TASK_DOWNLOAD_ALL || m_desc.structs[size_t(s)].transport)
        return false;
    const QByteArray bytes = DownUpRunLedger::instance().received(m_desc.structs[size_t(s)].id);
    if (bytes.size() != activeSize(s) || bytes.size() > int(sizeof m_reply)) return false;
    std::memset(m_reply, 0, sizeof m_reply);
    std::memcpy(m_reply, bytes.constData(), size_t(bytes.size()));
    takeReply(group, bytes.size());
    return true;
}

void ZuParaPageKit::onDownloadReply(int group, const uchar* record)
{
    const int n = parseReply(structOfGroupChain(group), record);
    if (n <= 0) return;
    const ZuParaStruct& desc = m_desc.structs[size_t(structOfGroupChain(group))];
    if (!desc.transport && m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL)
        DownUpRunLedger::instance().put(desc.id, QByteArray(reinterpret_cast<const char*>(m_reply), n));
    takeReply(group, n);
}

void ZuParaPageKit::takeReply(int group, int n)
{
    stopTimer(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const ZuTransferLog& log = logOf(group);
    // A reply carries the form the controller's firmware knows, nothing else.
    const int s = structOfGroupChain(group);
    if (dropsUnaskedReply(group, s)) return;
    const bool ok = n == activeSize(s) && apply(s, m_reply, n, true);
    if (ok) {
        settleUnsent(s);
        if (!t.unasked) trustAcks(s);
        if (log.downloadOk)
            logLine(isDebug(log.downloadOkLevel), false, formatLog(log.downloadOk, batchTag(), nullptr, t.currentId));
        t.retries = 0;
        t.wrong = 0;
        t.state = PARA_TRANS_IDLE;
        if (++t.position < int(t.chain.size())) {
            t.state = PARA_TRANS_DOWNLOAD;
            sendCurrent(group);
        } else {
            endSequence(group, true);
        }
        return;
    }
    if (log.downloadFailed)
        logLine(
            isDebug(log.downloadFailedLevel), false, formatLog(log.downloadFailed, batchTag(), nullptr, t.currentId));
    // Bytes the page could not take serve no other page of the run, and a retry asks the
    // controller again instead of failing on them once more.
    if (!m_desc.structs[size_t(s)].transport) DownUpRunLedger::instance().forget(m_desc.structs[size_t(s)].id);
    if (timed(group)) {
        if (!retryWrong(group)) endSequence(group, false);
        return;
    }
    // Staying in the download state keeps the failed structure's position, so that a late
    // reply of its id lands in that structure.
    const int at = t.position;
    endSequence(group, false);
    if (optionsOf(group).failedDownload == ZuTransferOptions::StayDownloading) {
        t.state = PARA_TRANS_DOWNLOAD;
        t.position = at;
    }
}

void ZuParaPageKit::onUploadAck(int group, const uchar* record)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    int result = -1;
    if (st.transport) {
        if (st.transport->parseAck) result = st.transport->parseAck(m_protocol, record);
    } else {
        std::memset(m_reply, 0, sizeof m_reply);
        uint id = 0;
        PROTOCOL_TYPE type = PROTOCOL_NONE;
        const int r = m_protocol->respondUploadCtrlPara(id, type, record, m_reply);
        if (r > 0 && type == m_vehicleType) result = m_reply[0];
    }
    const auto earlier = std::find_if(t.earlier.begin(), t.earlier.end(),
        [this, record](const EarlierUpload& u) { return isAckOf(u.structure, record); });
    if (result >= 0 && earlier != t.earlier.end()) {
        // It answers a request sent before this one, whose own answer is still to come.
        t.earlier.erase(earlier);
        ZULogger::instance()->info(
            0, "Acknowledgement of an earlier upload of parameter 0x%x (result %d) passed by", t.currentId, result);
        return;
    }
    if (!t.unanswered.empty()) {
        settleUnanswered(group, result);
        updateLiveTimer(group, true);
        return;
    }
    if (t.live && t.liveAnswered) {
        // The last one outstanding, or a later one when the controller lost one: the record
        // read now tells what it holds.
        readBackLive(group);
        return;
    }
    // (A refusal, late or not, accepts nothing: it fails as it comes.)
    const bool doubted = result == 0 && acksDoubted(s);
    if ((result == 0 && t.readBack) || doubted) {
        // Accepted, by this request or by an earlier one: the record read now tells which.
        if (doubted)
            ZULogger::instance()->warn(0,
                "Acceptance of parameter 0x%x may be the late one of an upload given up: reading the record back",
                t.currentId);
        stopTimer(group);
        t.readingBack = true;
        t.doubted = doubted;
        sendCurrent(group);
        return;
    }
    settleUpload(group, result);
}

void ZuParaPageKit::takeReadBack(int group, int n)
{
    stopTimer(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    t.readingBack = false;
    const bool doubted = std::exchange(t.doubted, false);
    trustAcks(s);
    const bool held = n == t.sent.size() && std::memcmp(m_reply, t.sent.constData(), size_t(n)) == 0;
    if (!held)
        ZULogger::instance()->warn(
            0, "Parameter 0x%x read back after its upload differs from what was sent: not accepted", t.currentId);
    if (!held && (t.live || doubted)) {
        // Several were in flight, or the acknowledgement was a late one: what the controller
        // holds is shown and stored.
        if (t.live)
            ZULogger::instance()->warn(
                0, "Parameter 0x%x: the controller holds an earlier live upload, shown again", t.currentId);
        else
            ZULogger::instance()->warn(0,
                "Parameter 0x%x: the acknowledgement answered an upload given up, what the controller holds is shown",
                t.currentId);
        apply(s, m_reply, n, true);
    }
    settleUpload(group, held ? 0 : -1);
}

void ZuParaPageKit::readBackLive(int group)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    stopTimer(group);
    t.unanswered.clear();
    t.readingBack = true;
    sendCurrent(group);
    updateLiveTimer(group, true);
}

QString ZuParaPageKit::ackedRecord(int s) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport)
        return QStringLiteral("%1:ack%2/%3")
            .arg(int(m_vehicleType))
            .arg(st.transport->ackId)
            .arg(st.transport->selector);
    return QStringLiteral("%1:%2").arg(int(m_vehicleType)).arg(st.id);
}

bool ZuParaPageKit::awaitsOwnAck(const Transfer& t)
{
    // A read after an acceptance had its answer, unless the acceptance may be a late one or
    // answered one of several live uploads.
    return t.state == PARA_TRANS_UPLOAD && !t.downloading && t.handedOver && (!t.readingBack || t.doubted || t.live);
}

void ZuParaPageKit::doubtUnanswered(int group) const
{
    const Transfer& t = m_groups[size_t(group)].transfer;
    if (awaitsOwnAck(t)) doubtAcks(structOfGroupChain(group));
}

void ZuParaPageKit::doubtAcks(int s) const
{
    registry().unsent().m_doubtedAcks.insert(ackedRecord(s));
}

void ZuParaPageKit::trustAcks(int s) const
{
    registry().unsent().m_doubtedAcks.remove(ackedRecord(s));
}

bool ZuParaPageKit::acksDoubted(int s) const
{
    return registry().unsent().m_doubtedAcks.contains(ackedRecord(s));
}

void ZuParaPageKit::settleUpload(int group, int result)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    const int s = structOfGroupChain(group);
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    t.state = PARA_TRANS_IDLE;
    stopTimer(group);
    if (result < 0) {
        endSequence(group, false);
        return;
    }
    const ZuTransferOptions& o = optionsOf(group);
    const ZuTransferLog& log = logOf(group);
    const bool accepted = result == 0;
    if (inBatch() && o.reportsToBatch && m_item.taskMode() == DOWNUP_TASK_UPLOAD_ALL) {
        // One record on the controller: the registry key and the id (a port, a channel).
        const QString structure = QStringLiteral("%1#%2").arg(registryKey(s)).arg(st.id);
        if (accepted)
            m_item.taskHandler()->onTaskStructureWritten(structure);
        else
            m_item.taskHandler()->onTaskStructureRefused(structure);
    }
    if (log.uploadResult)
        logLine(isDebug(log.uploadResultLevel), false,
            formatLog(log.uploadResult, accepted ? "Successful" : "Failed", batchTag(), t.currentId));
    if (accepted && !t.refused) {
        // The controller holds what was sent, not what the widgets show now; an edit made
        // while the acknowledgement travelled stays on the widgets and in the page copy.
        const QByteArray sent = t.sent;
        const bool editedSince = m_structs[size_t(s)].editedInFlight;
        const QByteArray edited = m_structs[size_t(s)].copy;
        // What was sent is shown again; its values were listed when they came.
        ZuKeldroInstance* app = ZuKeldroInstance::instance();
        const int mark = app->overRangeMark();
        apply(s, raw(sent), sent.size(), true);
        app->dropOverRangeSince(mark);
        if (editedSince) {
            showFields(s, edited);
            m_structs[size_t(s)].copy = edited;
        }
        // Only the user's input of the meantime stays an edit.
        settleUnsent(s, editedSince && m_structs[size_t(s)].inputInFlight);
        t.retries = 0;
        t.wrong = 0;
        if (++t.position < int(t.chain.size())) {
            t.state = PARA_TRANS_UPLOAD;
            sendCurrent(group);
        } else {
            endSequence(group, true);
        }
        return;
    }
    if (!accepted) {
        QByteArray last;
        if (restoreConfirmed(s, last)) apply(s, raw(last), last.size(), true);
    }
    if (o.refusal == ZuTransferOptions::ResendRestoredThenFail && !accepted) {
        const bool wasRefused = t.refused;
        t.refused = true;
        if (retryWrong(group)) return;
        t.refused = wasRefused;
    }
    const bool box = !accepted && o.refusedTextKey && !inBatch();
    m_groups[size_t(group)].pendingRefusal = result;
    endSequence(group, false);
    if (box) ZuCustomMessageBox::error(nullptr, text("MsgError"), text(o.refusedTextKey));
}

// An acknowledgement while newer live uploads travel. It names only the record, so it may
// answer any of them (the controller may have lost an older one): nothing is stored, the
// store keeps the last accepted bytes and the widgets stay; the record read back once the
// last is answered, or the live timer runs out, settles them.
void ZuParaPageKit::settleUnanswered(int group, int result)
{
    Transfer& t = m_groups[size_t(group)].transfer;
    t.unanswered.pop_front();
    t.liveAnswered = true;
    ZULogger::instance()->debug(0, "Acknowledgement of parameter 0x%x (result %d) with %d more live uploads in flight",
        t.currentId, result, int(t.unanswered.size()) + 1);
    announceEnd(group, false, false, t.currentId);
}

void ZuParaPageKit::endSequence(int group, bool ok, bool refused)
{
    stopTimer(group);
    Transfer& t = m_groups[size_t(group)].transfer;
    const int id = t.currentId;
    const int refusal = std::exchange(m_groups[size_t(group)].pendingRefusal, 0);
    t.state = PARA_TRANS_IDLE;
    t.position = 0;
    t.refused = false;
    t.readingBack = false;
    t.sent.clear();
    t.unanswered.clear();
    t.earlier.clear();
    t.live = false;
    updateLiveTimer(group);
    const bool wasRunning = t.chainRunning;
    t.chainRunning = false;
    const bool toBatch = inBatch() && optionsOf(group).reportsToBatch && !batchRunOver(t);
    if (!toBatch && wasRunning) updateChainLock();
    flash(group, ok);
    // A page's own download lists what it met outside the ranges; a download-all, with the sync
    // pass after it, lists at its end (a reply taken while it runs joins its list).
    if (t.downloading && m_item.taskMode() == DOWNUP_TASK_MANUAL && !DownUpRunLedger::instance().isOpen())
        ZuKeldroInstance::instance()->noticeOverRange();
    // The page hears first: the batch may stop on the report and hold its box up.
    announceEnd(group, t.downloading, ok, id, refusal);
    if (!toBatch) return;
    if (refused)
        DownUpTaskProxy::reportRefused(
            m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, m_refusal);
    else
        report(ok);
}

void ZuParaPageKit::announceEnd(int group, bool isDownload, bool ok, int id, int refusal)
{
    // Set at the signal: a step the batch started meanwhile may have ended a transfer of its own.
    m_groups[size_t(group)].endedId = id;
    m_groups[size_t(group)].endedRefusal = refusal;
    emit transferEnded(group, isDownload, ok);
}

void ZuParaPageKit::report(bool ok)
{
    if (ok) ++m_stepMember;
    DownUpTaskProxy::report(m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, ok);
}

void ZuParaPageKit::reportRefused(const char* key)
{
    DownUpTaskProxy::reportRefused(
        m_item.taskHandler(), m_token, m_item.taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, keyText(key));
}

void ZuParaPageKit::flash(int group, bool ok)
{
    if (group < 0 || group >= int(m_groups.size()) || !m_groups[size_t(group)].dot) return;
    ZuTwinkleLabel* dot = m_groups[size_t(group)].dot;
    dot->setTwinkleColor(ok ? Qt::green : Qt::red);
    dot->twinkle();
}
