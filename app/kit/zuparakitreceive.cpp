/*
 * Brings received records to the transfer that waits for them. handOver queues a package on the
 * loop thread, readOne walks one on the GUI thread, and the port calls onRecord for the record ids
 * the kit registered. Sending a request arms the port, and settleReceiving disarms it once no
 * group has a transfer left. parseReply leaves its bytes in m_reply, which all structures share,
 * so a reply has to be used before the next one is parsed.
 */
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

// ---- receiving ----

void ZuParaPageKit::initReceiving()
{
    m_port = new ZuRecordPort(this, &m_item, &m_stepMember, m_desc.options.queueSlots);
    m_port->setSender([this](const MsgLooper::RequestBuilder& build) {
        // Without a looper the request counts as not sent.
        return m_page->looper() ? m_page->looper()->sendRequest(build, m_port->lastTicket()) : false;
    });
    if (MsgLooper* looper = m_page->looper()) {
        m_port->watchDrops(looper);
        // Queued, so a drop is handled later from the event loop and not in the middle of the send
        // that caused it.
        connect(looper, &MsgLooper::requestDropped, this, &ZuParaPageKit::onRequestDropped, Qt::QueuedConnection);
    }
    // Every request goes out through the port, which then takes the replies; a page with a
    // listening structure takes them in any state.
    m_sender = [this](const MsgLooper::RequestBuilder& build) {
        // Armed before sending, so that a quick reply does not find the port closed.
        m_port->arm(true);
        return m_port->sendRequest(build);
    };
    const bool listening
        = std::any_of(m_desc.structs.begin(), m_desc.structs.end(), [](const ZuParaStruct& st) { return st.listens; });
    for (uchar id : receivedIds())
        m_port->on(
            id, [this](const uchar* rec) { onRecord(rec); }, listening);
    connect(this, &ZuParaPageKit::transferEnded, this, &ZuParaPageKit::settleReceiving);
    connect(this, &ZuParaPageKit::transferAbandoned, this, &ZuParaPageKit::settleReceiving);
}

void ZuParaPageKit::settleReceiving()
{
    // One group's end must not cut off another's reply, so a single busy group keeps the port
    // armed.
    for (const GroupRuntime& g : m_groups) {
        if (g.transfer.state != PARA_TRANS_IDLE) return;
    }
    m_port->arm(false);
}

bool ZuParaPageKit::handOver(const tdu1* msg, int len, bool ok)
{
    return m_port->handOver(msg, len, ok);
}

void ZuParaPageKit::readOne()
{
    m_port->readOne();
    settleReceiving();
}

void ZuParaPageKit::walk(const uchar* packet, int len)
{
    m_port->walk(packet, len);
}

std::vector<uchar> ZuParaPageKit::receivedIds() const
{
    std::vector<uchar> ids { uchar(ZUFcsProtocolBase::CtrlParaId), uchar(ZUFcsProtocolBase::CtrlParaAckId) };
    // Transports may share record ids; each id is listed once, and an id of 0 is passed over.
    for (const ZuParaStruct& st : m_desc.structs)
        if (st.transport)
            for (uchar id : { st.transport->replyId, st.transport->ackId })
                if (id && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

bool ZuParaPageKit::isReplyOf(int s, const uchar* rec) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    // A transport without a matches function takes any record that carries its reply id.
    if (st.transport) return rec[0] == st.transport->replyId && (!st.transport->matches || st.transport->matches(rec));
    // Control parameters share one record id, so the parameter id inside the record tells the
    // structures apart.
    return rec[0] == ZUFcsProtocolBase::CtrlParaId && m_protocol->respondDownloadCtrlParaId(rec) == st.id;
}

bool ZuParaPageKit::isAckOf(int s, const uchar* rec) const
{
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport) return rec[0] == st.transport->ackId && (!st.transport->matches || st.transport->matches(rec));
    return rec[0] == ZUFcsProtocolBase::CtrlParaAckId && m_protocol->respondUploadCtrlParaId(rec) == st.id;
}

int ZuParaPageKit::parseReply(int s, const uchar* rec)
{
    // Cleared first, so that nothing of an earlier, longer reply remains behind a short one.
    std::memset(m_reply, 0, sizeof m_reply);
    const ZuParaStruct& st = m_desc.structs[size_t(s)];
    if (st.transport) return st.transport->parseReply ? st.transport->parseReply(m_protocol, rec, m_reply) : -1;
    uint id = 0;
    PROTOCOL_TYPE type = PROTOCOL_NONE;
    const int n = m_protocol->respondDownloadCtrlPara(id, type, rec, m_reply);
    // A reply for another vehicle type is turned into -1, like one that cannot be parsed.
    return n > 0 && type == m_vehicleType ? n : -1;
}

// Dispatches one bounded command record: to the group whose request it answers, else to a
// listening structure.
void ZuParaPageKit::onRecord(const uchar* rec)
{
    if (!m_protocol) return;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        const Transfer& t = m_groups[g].transfer;
        // Has to come before structOfGroupChain, which indexes the chain; an idle group's chain
        // may be empty.
        if (t.state == PARA_TRANS_IDLE) continue;
        const int s = structOfGroupChain(int(g));
        if (t.readingBack) {
            // Only the record read back is taken; a late acknowledgement settles nothing.
            if (!isReplyOf(s, rec)) continue;
            const int n = parseReply(s, rec);
            // A matching record that does not parse is used up all the same, and the read stays in
            // flight.
            if (n > 0) takeReadBack(int(g), n);
            return;
        }
        // The first group waiting for this record takes it, and later groups do not see it.
        if (t.state == PARA_TRANS_DOWNLOAD && isReplyOf(s, rec)) {
            onDownloadReply(int(g), rec);
            return;
        }
        if (t.state == PARA_TRANS_UPLOAD && isAckOf(s, rec)) {
            onUploadAck(int(g), rec);
            return;
        }
    }
    // Reached only when no transfer claimed the record; the first listening structure it matches
    // shows and stores it.
    for (size_t s = 0; s < m_desc.structs.size(); ++s) {
        if (!m_desc.structs[s].listens || !isReplyOf(int(s), rec)) continue;
        const int n = parseReply(int(s), rec);
        if (n > 0) apply(int(s), m_reply, n, true);
        return;
    }
}
