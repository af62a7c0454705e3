#pragma once
// The receiving and command side of a page. The loop thread hands packages over; the port
// queues only good packages that carry a record it takes (the ids of its dispatch table, and
// telemetry when it declared interest) and the page's thread walks them through the table.
// A request goes out through the sender with the reply it expects and an optional reply
// timer; the expected reply ends it with one batch report through the page's handler (with the
// token taken when the step started) and the page flashes its activity dot.
//
//   m_port.on(0xE2, [this](const uchar* r) { onVersionReply(r); });
//   handleMessage(...)  -> m_port.receive(msg, len, ok)      (loop thread)
//   button slot         -> m_port.send(builder, 0xE2)
//   reply handler       -> m_port.finish(0xE2, parsed); ZuRecordPort::flash(dot, parsed)
#include "downuptask.h"
#include "imsghandler.h"
#include "msglooper.h"
#include "telemetryqueue.h"

#include <QObject>

#include <functional>
#include <unordered_map>

class QTimer;
class ZuTwinkleLabel;

class ZuRecordPort : public QObject {
    Q_OBJECT
public:
    // One record: id, data length, data; bounded by the walk.
    using Handler = std::function<void(const uchar* record)>;
    using Sender = std::function<bool(const MsgLooper::RequestBuilder&)>;
    enum { SlotSize = 256, DefaultSlots = 10 };

    // item and step: the page's batch side and its step member (null: the port reports nothing).
    ZuRecordPort(QObject* parent, DownUpTaskItem* item, int* step, int slots = DefaultSlots);
    ~ZuRecordPort() override;

    // Sends through the looper's sendRequest and classifies telemetry with its protocol.
    void setLooper(MsgLooper* looper);
    // A request of this port that the looper's ring drops unsent ends as a reply time-out.
    void watchDrops(MsgLooper* looper);
    void setSender(Sender sender) { m_sender = std::move(sender); }
    void setProtocol(ZUFcsProtocolBase* protocol) { m_protocol = protocol; }
    ZUFcsProtocolBase* protocol() const { return m_protocol; }

    // The dispatch table: the handler of a command record id (replacing an earlier one).
    // always false: the id is taken only while the port is armed (a request awaits it).
    void on(uchar id, Handler handler, bool always = true);
    // Arms or disarms the ids taken only while a request awaits them.
    void arm(bool on);
    bool isArmed() const { return m_armed; }
    // Telemetry records (any place in the package, record 0 included) go to handler.
    void onTelemetry(Handler handler);
    const ZuRecordFilter& filter() const { return m_filter; }
    // The package carries a record the port takes.
    bool takes(const tdu1* msg, int len) const;

    // Loop thread. handOver queues a good package the port takes and tells whether it did (the
    // caller signals its thread); receive does the same and emits packageQueued, which the port
    // turns into readOne in its own thread.
    bool handOver(const tdu1* msg, int len, bool ok);
    void receive(const tdu1* msg, int len, bool ok);
    int queued() const { return m_queue.count(); }

    // The port's thread: one queued package through the table; walk does it for a package.
    void readOne();
    void walk(const uchar* package, int len);

    // Sends one request; expected (0: none) is the reply that ends it; timeoutMs > 0 starts the
    // reply timer, whose end flashes dot red and emits replyTimedOut (the reply stays expected).
    bool send(
        const MsgLooper::RequestBuilder& build, uchar expected = 0, int timeoutMs = 0, ZuTwinkleLabel* dot = nullptr);
    // Each request gets a fresh ticket (lastTicket) that a sender passes to the looper. In a
    // batch the owner counts it (and uncounts it when the looper drops it unsent).
    bool sendRequest(const MsgLooper::RequestBuilder& build);
    quint64 lastTicket() const { return m_lastTicket; }
    // The looper's ring dropped the request of the ticket unsent: when it is the one awaiting
    // its reply, the reply timer's end comes at once.
    void onRequestDropped(quint64 ticket);
    bool isWaiting() const { return m_waiting; }
    uchar expectedReply() const { return m_expected; }
    // Ends the request in flight when id is its expected reply: stops the timer and, for a
    // batch step in a batch, reports ok (a failure only with reportFailures). False, nothing
    // done, for another id.
    bool finish(uchar id, bool ok, bool step = true);
    void setReportFailures(bool on) { m_reportFailures = on; }
    void stopTimer();
    QTimer* replyTimer() const { return m_timer; }

    // Batch: the step starts (its token is taken) and its one report.
    void beginStep();
    void report(bool ok);
    bool inBatch() const;

    static void flash(ZuTwinkleLabel* dot, bool ok);

signals:
    void packageQueued();
    void replyTimedOut(uchar id);

private:
    void onReplyTimeout();

    DownUpTaskItem* m_item;
    int* m_step;
    TelemetryQueue m_queue;
    ZuRecordFilter m_filter;
    std::unordered_map<int, Handler> m_table;
    zurecords::IdSet m_always;
    zurecords::IdSet m_whileArmed;
    bool m_armed = false;
    Handler m_telemetry;
    ZUFcsProtocolBase* m_protocol = nullptr;
    Sender m_sender;
    QTimer* m_timer = nullptr;
    ZuTwinkleLabel* m_timeoutDot = nullptr;
    uchar m_expected = 0;
    bool m_waiting = false;
    bool m_reportFailures = true;
    quint64 m_token = 0;
    quint64 m_lastTicket = 0;
    quint64 m_awaitedTicket = 0;
    quint64 m_countedTickets[8] = {}; // the last requests counted for a batch step
    int m_nextCounted = 0;
};
