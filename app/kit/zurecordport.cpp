#include "zurecordport.h"

#include "zulabels.h"

#include "ZUKVProtocol/zurecordwalk.h"

#include <QByteArray>
#include <QTimer>

ZuRecordPort::ZuRecordPort(QObject* parent, DownUpTaskItem* item, int* step, int slots)
    : QObject(parent)
    , m_item(item)
    , m_step(step)
    , m_queue(SlotSize, ushort(slots))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &ZuRecordPort::onReplyTimeout);
    // Across threads a queued call; in the port's own thread at once.
    connect(this, &ZuRecordPort::packageQueued, this, &ZuRecordPort::readOne);
}

ZuRecordPort::~ZuRecordPort() = default;

void ZuRecordPort::setLooper(MsgLooper* looper)
{
    if (!looper) return;
    m_protocol = looper->fcsProtocol();
    m_sender
        = [this, looper](const MsgLooper::RequestBuilder& build) { return looper->sendRequest(build, m_lastTicket); };
    watchDrops(looper);
}

void ZuRecordPort::watchDrops(MsgLooper* looper)
{
    if (looper)
        connect(looper, &MsgLooper::requestDropped, this, &ZuRecordPort::onRequestDropped, Qt::QueuedConnection);
}

bool ZuRecordPort::sendRequest(const MsgLooper::RequestBuilder& build)
{
    m_lastTicket = MsgLooper::newTicket();
    const bool sent = m_sender && m_sender(build);
    if (sent && inBatch()) {
        m_countedTickets[m_nextCounted] = m_lastTicket;
        m_nextCounted = (m_nextCounted + 1) % int(sizeof m_countedTickets / sizeof m_countedTickets[0]);
        DownUpTaskProxy::countRequest(m_item->taskHandler(), 1);
    }
    return sent;
}

void ZuRecordPort::onRequestDropped(quint64 ticket)
{
    for (quint64& counted : m_countedTickets)
        if (ticket && counted == ticket) {
            counted = 0;
            if (m_item) DownUpTaskProxy::countRequest(m_item->taskHandler(), -1);
        }
    if (!m_waiting || !ticket || ticket != m_awaitedTicket) return;
    m_timer->stop();
    onReplyTimeout();
}

void ZuRecordPort::on(uchar id, Handler handler, bool always)
{
    m_table[id] = std::move(handler);
    if (always)
        m_always.add(id);
    else
        m_whileArmed.add(id);
    if (always || m_armed) m_filter.take(id);
}

void ZuRecordPort::arm(bool on)
{
    if (m_armed == on) return;
    m_armed = on;
    for (int id = 0; id < 256; ++id) {
        if (!m_whileArmed.has(uchar(id)) || m_always.has(uchar(id))) continue;
        if (on)
            m_filter.take(uchar(id));
        else
            m_filter.drop(uchar(id));
    }
}

void ZuRecordPort::onTelemetry(Handler handler)
{
    m_telemetry = std::move(handler);
    m_filter.setTelemetry(bool(m_telemetry));
}

bool ZuRecordPort::takes(const tdu1* msg, int len) const
{
    bool taken = false;
    const bool telemetry = m_filter.takesTelemetry();
    ZUFcsProtocolBase* protocol = m_protocol;
    zurecords::forEach(
        msg, len,
        [&](const uchar* record) {
            const uchar id = record[0];
            // Record 0 leads the package; only telemetry is taken from it.
            const bool lead = record == msg + 3;
            if (!lead && m_filter.takes(id)) taken = true;
            if (telemetry && (!protocol || protocol->isTelemetryData(id) || protocol->isAirborneData(id))) taken = true;
            return !taken;
        },
        zurecords::AllRecords);
    return taken;
}

bool ZuRecordPort::handOver(const tdu1* msg, int len, bool ok)
{
    if (!ok || !msg || !takes(msg, len)) return false;
    return m_queue.pushPackage(msg, len, ok);
}

void ZuRecordPort::receive(const tdu1* msg, int len, bool ok)
{
    if (handOver(msg, len, ok)) emit packageQueued();
}

void ZuRecordPort::readOne()
{
    ushort len = 0;
    const uchar* p = m_queue.popFrame(len);
    if (!p || len == 0) return;
    // A box shown by a handler runs the event loop, which pops again: walk a copy.
    const QByteArray package(reinterpret_cast<const char*>(p), len);
    walk(reinterpret_cast<const uchar*>(package.constData()), package.size());
}

void ZuRecordPort::walk(const uchar* package, int len)
{
    ZUFcsProtocolBase* protocol = m_protocol;
    if (!protocol) return; // the handlers parse with it
    const bool telemetry = bool(m_telemetry);
    zurecords::forEach(
        package, len,
        [&](const uchar* record) {
            const uchar id = record[0];
            if (telemetry && (protocol->isTelemetryData(id) || protocol->isAirborneData(id))) {
                m_telemetry(record);
                return;
            }
            if (record == package + 3) return; // record 0 carries no command
            const auto it = m_table.find(id);
            if (it != m_table.end() && it->second) it->second(record);
        },
        zurecords::AllRecords);
}

bool ZuRecordPort::send(const MsgLooper::RequestBuilder& build, uchar expected, int timeoutMs, ZuTwinkleLabel* dot)
{
    arm(true);
    const bool sent = sendRequest(build);
    m_awaitedTicket = m_lastTicket;
    m_expected = expected;
    m_waiting = expected != 0;
    m_timer->stop();
    m_timeoutDot = dot;
    if (timeoutMs > 0) m_timer->start(timeoutMs);
    return sent;
}

bool ZuRecordPort::finish(uchar id, bool ok, bool step)
{
    if (!m_waiting || m_expected != id) return false;
    m_waiting = false;
    m_timer->stop();
    if (step && inBatch() && (ok || m_reportFailures)) report(ok);
    return true;
}

void ZuRecordPort::stopTimer()
{
    m_timer->stop();
}

void ZuRecordPort::onReplyTimeout()
{
    if (m_timeoutDot) flash(m_timeoutDot, false);
    emit replyTimedOut(m_expected);
}

bool ZuRecordPort::inBatch() const
{
    return m_item && m_item->taskHandler() && m_item->taskMode() != DOWNUP_TASK_MANUAL;
}

void ZuRecordPort::beginStep()
{
    m_token = m_item ? DownUpTaskProxy::tokenOf(m_item->taskHandler()) : 0;
}

void ZuRecordPort::report(bool ok)
{
    if (!m_item) return;
    if (ok && m_step) ++*m_step;
    DownUpTaskProxy::report(m_item->taskHandler(), m_token, m_item->taskMode() == DOWNUP_TASK_DOWNLOAD_ALL, ok);
}

void ZuRecordPort::flash(ZuTwinkleLabel* dot, bool ok)
{
    if (!dot) return;
    dot->setTwinkleColor(ok ? QColor(Qt::green) : QColor(Qt::red));
    dot->twinkle();
}
