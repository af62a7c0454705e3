#pragma once
// The thread through which the program talks to the flight controller: it owns the protocol
// object and the link, sends one queued request per tick and offers every received package to
// the registered handlers in registration order.
#include "msgsendqueue.h"
#include "msgyokeheartbeat.h"

#include "ZUKVBaseCtrl/zubasectrl.h"
#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVProtocol/zurecordwalk.h"

#include <QList>
#include <QThread>
#include <atomic>
#include <mutex>

#include <functional>

class IMsgHandler;
class QFile;
class QTimer;
class ZUCtrlCfgBase;

class MsgLooper : public QThread {
    Q_OBJECT

public:
    enum { RecordSize = 64, RecordStampOffset = 56 };
    // Builds one request with the loop's protocol object; returns the record (null for none)
    // and sets len to its length (len is 0 on entry).
    using RequestBuilder = std::function<const uchar*(ZUFcsProtocolBase* protocol, uchar& len)>;
    // Creates a link of a kind (COMM_DEVICE_TYPE) for a configuration (null from the open slots).
    using LinkCreator = std::function<ZUBaseCtrl*(int linkType, ZUCtrlCfgBase* cfg)>;

    MsgLooper();
    ~MsgLooper() override;

    // Set-up, before startLooper. sendRate: messages per second (0 or less: 10; 1000 or more: a
    // 1 ms tick). The yoke arguments are accepted and not used.
    void initLooper(QObject* owner, PROTOCOL_TYPE protocolType, COMM_DEVICE_TYPE linkType, ZUCtrlCfgBase* linkCfg,
        int yokeLinkType, ZUCtrlCfgBase* yokeLinkCfg, int sendRate);
    // A handler whose recordFilter() is not null is offered only the good packages that carry
    // a record it takes.
    void addMsgHandler(IMsgHandler* handler);
    // Returns only when no dispatch still calls the handler, so the handler may be deleted
    // right after (also when called from a handler in the loop thread).
    void removeMsgHandler(IMsgHandler* handler);
    void startLooper(bool autoOpen);
    // Ends the loop thread, from any other thread, without waiting for it (wait() does): the
    // thread's event loop is told to exit under the thread's own lock, so no event is posted to
    // a thread that may be ending; the thread closes the link as it ends. A loop that has not
    // reached its event loop yet ends as soon as it does. The one way the loop is ended.
    void stopLooper();
    // Replaces the link factory and the link constructors of the open slots (tests).
    void setLinkCreator(const LinkCreator& creator);

    // The one way to send: builds the request and copies it into the send ring under the
    // requesters' lock, so no build overlaps the loop's framing. False when there is no protocol
    // object of the controller family, the builder gives no record or the ring refuses it.
    // A request sent with a ticket (newTicket) that the ring drops unsent (full, or cleared by
    // a new link) is announced by requestDropped with its ticket.
    bool sendRequest(const RequestBuilder& build, quint64 ticket = 0);
    // A ticket no other request of the process carries (never 0).
    static quint64 newTicket();

    ZUProtocolBase* protocol() const { return m_protocol; }
    ZUFcsProtocolBase* fcsProtocol() const { return m_fcsProtocol; }
    // The flight controller's type; PROTOCOL_NONE before initLooper and for other links.
    PROTOCOL_TYPE vehicleType() const { return m_fcsProtocol ? m_fcsProtocol->getProtocolType() : PROTOCOL_NONE; }
    int sendInterval() const { return m_sendInterval; }
    // Tests and benchmarks: another send tick in ms (at least 1); a running loop takes it at
    // its next tick.
    void setSendInterval(int ms) { m_sendInterval = ms < 1 ? 1 : ms; }
    int pendingRequests() const { return m_sendQueue.count(); }
    QObject* owner() const { return m_owner; }

signals:
    void openYokeUdp(QString host, int hostPort, int localPort);
    void openYokeSerial(QString com, int baud, int dataBits, int parity, int stopBits);
    void closeYokeComm();
    // The result of an open; token is the one the request carried (0 for the open at start),
    // reason the link's own text when it failed.
    void openPlaneComm(bool udp, bool succ, int token, const QString& reason);
    void openYokeComm(bool udp, bool succ);
    void yokeConnectedChanged(bool connected);
    void yokeStateChanged(uchar state);
    void GNCDataTx();
    // Every package received; telemetry: a good one of the telemetry stream (telemetry and
    // airborne-data records only, no reply).
    void GNCDataRx(bool telemetry);
    void readyReadCopyedData(QByteArray data, bool ok);
    // Emitted in the thread that pushed or cleared the ring, possibly while it holds a lock of
    // its own: connect queued.
    void requestDropped(quint64 ticket);

public slots:
    void onOpenPlaneUdp(QString host, int hostPort, int localPort, int token = 0);
    void onOpenPlaneSerial(QString com, int baud, int dataBits, int parity, int stopBits, int token = 0);
    void onClosePlaneComm();
    // After a link loss: a serial link that is meant to be open (opened and not closed since) is
    // closed and opened again under its name and settings when its device is present, so an
    // adapter unplugged and plugged back is taken up again. Nothing for other links.
    void onReopenPlaneSerial();
    void onTimeout();
    void onReceiveData(const tdu1* pBuffer, bool ok);
    bool createRCLogFile();
    bool KeldroRCLog(unsigned char* pData, uchar dataLen);
    void addRCExtraData();
    void onMsgYokeFinished();

protected:
    void run() override;

private:
    ZUBaseCtrl* makeLink(int linkType, ZUCtrlCfgBase* cfg);
    void attachLink();
    // With m_mutex held: closes the link and drops queued requests; makes a link of the type
    // unless the current one is of it. m_link is null when none could be made.
    void reopenLinkAs(int linkType);
    // Open slots: false (and the failure reported) when there is no protocol object.
    bool refuseWithoutProtocol(bool udp, int token);
    void closeRCLog();
    QString rcLogPath() const;
    // The record ids of a package and whether one of them is telemetry.
    // telemetry: a record of the package is a telemetry or airborne-data one; stream: all are.
    void classify(const tdu1* package, int len, zurecords::IdSet& ids, bool& telemetry, bool& stream) const;

    QObject* m_owner = nullptr;
    bool m_autoOpen = false;
    MsgSendQueue m_sendQueue;
    ZUProtocolBase* m_protocol = nullptr;
    ZUFcsProtocolBase* m_fcsProtocol = nullptr;
    ZUBaseCtrl* m_link = nullptr;
    ZUCtrlCfgBase* m_linkCfg = nullptr;
    int m_linkType = 0;
    MsgYokeHeartbeat m_yokeHeartbeat;
    uchar m_yokeState[2] = { 0, 0xFF };
    QTimer* m_sendTimer = nullptr;
    int m_sendRate = 10;
    std::atomic<int> m_sendInterval { 100 };
    // Held while the handlers are called and while the list changes; never taken together
    // with the send ring's lock.
    std::recursive_mutex m_dispatchMutex;
    QList<IMsgHandler*> m_handlers;
    bool m_removedInDispatch = false;
    std::mutex m_mutex;
    std::mutex m_requestMutex;
    QFile* m_rcLogFile = nullptr;
    uchar m_rcRecord[RecordSize] = {};
    LinkCreator m_linkCreator;
    bool m_writeFailing = false;
    bool m_linkWanted = false; // the last open of the link succeeded and no close came since
    bool m_reopenFailing = false;

    Q_DISABLE_COPY(MsgLooper)
};
