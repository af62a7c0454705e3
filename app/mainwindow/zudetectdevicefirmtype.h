#pragma once
// Start-up detection of the controller's firmware type: a loop of its own on the configured link
// asks for the firmware version until a reply of a known firmware type arrives.
#include "imsghandler.h"
#include "telemetryqueue.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVSettings/zukvsettings.h"

#include <QObject>
#include <QString>

#include <atomic>

class MsgLooper;
class QTimer;

// Vehicle type (1 MR, 2 FW, 3 QP) of a firmware-type code; 0 for a code the table does not know.
PROTOCOL_TYPE vehicleTypeOfFirmwareCode(quint8 code);

class ZuDetectDeviceFIRMType : public QObject, public IMsgHandler {
    Q_OBJECT

public:
    enum { SlotSize = 256, SlotCount = 10, StartDelayMs = 200, TickMs = 500, FailTicks = 5, ReopenToken = 1 };

    explicit ZuDetectDeviceFIRMType(QObject* parent = nullptr);
    ~ZuDetectDeviceFIRMType() override;

    void handleMessage(const tdu1* packet, int length, bool ok) override;
    bool isLooperFinished() const { return m_loopFinished; }
    MsgLooper* looper() const { return m_loop; }
    // Whether the last open of the link succeeded, and the link's reason when it did not.
    bool linkOpened() const { return m_linkOpened; }
    QString linkError() const { return m_linkError; }
    const ZUKVSettings& settings() const { return m_settings; }

signals:
    // The vehicle type of every parsed version reply, 0 for an unknown firmware type.
    void sigDevFirmwareType(PROTOCOL_TYPE type);
    // 0: a known type was detected and stored; 1: no such reply within six ticks.
    void sigDetectResult(tdu1 result);
    void readyReadGNCMsg();
    void openGNCUdpDriver(QString host, int hostPort, int localPort);
    void closeGNCDriver();

public slots:
    void onTerminate();
    void onRetryDownloadGNCVersion();
    void onStartMsgLoopService();
    void onDownloadGNCFIRMInfo();
    void onReadGNCMsg();
    void onMsgLooperFinished();

private slots:
    void onFirmwareType(PROTOCOL_TYPE type);

private:
    void handleVersionReply(const uchar* record);
    void openUdp(QString host, int hostPort, int localPort);

    MsgLooper* m_loop = nullptr;
    ZUProtocolBase* m_protocol = nullptr;
    std::atomic<qint64> m_lastPacketMs { 0 };
    QTimer* m_retryTimer = nullptr;
    int m_ticks = 0;
    TelemetryQueue m_queue;
    PROTOCOL_TYPE m_lastType = PROTOCOL_NONE;
    tVer m_version = {};
    ZUKVSettings m_settings;
    bool m_loopFinished = false;
    bool m_linkOpened = false;
    QString m_linkError;
    bool m_reopenPending = false; // the first request waits for the reopen, which empties the ring
    bool m_loopStarted = false;
    QString m_peerError; // the configured peer name was not found
};
