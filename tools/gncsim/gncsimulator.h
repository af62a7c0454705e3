#pragma once
// The simulated flight controller: serves one vehicle over UDP on 127.0.0.1 or
// over a serial line (a pseudo-terminal it creates, or a device path), answers
// the program's requests, streams telemetry and compass samples and injects
// the faults it is told to.
//
// Lives in one thread: construct it, then start() in that thread. Everything
// under "thread-safe" may be called from any thread.
#include "gncsimconfig.h"
#include "gncsimmotion.h"
#include "gncsimvehicle.h"
#include "ireceivepackage.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <deque>
#include <memory>

class QSocketNotifier;
class QUdpSocket;
class ZUProtocolBase;

namespace gncsim {

class Simulator : public QObject, public IReceivePackage {
    Q_OBJECT

public:
    explicit Simulator(const Config& config, QObject* parent = nullptr);
    ~Simulator() override;

    // Opens the transport and starts the telemetry stream; false with errorString().
    bool start();
    void stop();
    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }
    // The UDP port bound (the one picked when listenPort was 0).
    quint16 udpPort() const { return m_boundPort; }
    // The device path the program opens: the pty's slave, or the configured device.
    QString serialPath() const { return m_serialPath; }
    const Config& config() const { return m_config; }
    // The program's UDP port: the configured one, or the one learnt (0 before its first package).
    quint16 peerPort() const { return m_peerPort.load(); }

    // Thread-safe.
    Counters counters() const;
    QList<Recorded> recorded() const;
    void clearRecorded();
    // With keepRequests: every request record handled so far ([id][n][data]), in order of arrival.
    QList<QByteArray> requests() const;
    QByteArray block(const std::string& key) const;
    QByteArray savedBlock(const std::string& key) const;
    // Every block the vehicle holds now, one line each: the registry key and the bytes in hex.
    QByteArray blockDump() const;
    QByteArray defaultBlock(const std::string& key) const;
    bool setBlock(const std::string& key, const QByteArray& bytes);
    // The 13-byte record of serial port n (1..7).
    QByteArray port(int n) const;
    bool setPort(int n, const QByteArray& record);
    QByteArray calibrationResult(bool external) const;
    bool calibrating() const;
    int telemetryPeriodMs() const;
    quint8 multiPlaneId() const;
    // The bytes of every stored 0xFC upload of a structure id, in order.
    QList<QByteArray> uploadHistory(int wireId) const;
    // The telemetry's flight-control mode byte (3 at start; 0x10: waiting).
    void setFcMode(quint8 mode) { m_motion.setFcMode(mode); }
    quint8 fcMode() const { return m_motion.fcMode(); }
    QList<AmDevice> amDevices() const;
    QByteArray flightLightCommand() const;
    Faults faults() const;
    void setFaults(const Faults& faults);
    // The replies held back by holdNextUploadAcks (and those behind them): how many records, and
    // sent now in the order they were held.
    int heldReplyCount() const;
    void sendHeldReplies();
    // Sends nothing and answers nothing for ms.
    void fallSilent(int ms);
    // Closes the transport for ms, then opens it again (a pty comes back under a new path).
    void closeLinkFor(int ms);

    void onReceiveSuccess(const uchar* package, uchar length) override;
    void onReceiveFailure(const uchar* package, uchar length) override;

signals:
    // The transport is open again after closeLinkFor; path is the serial path, if any.
    void linkReopened(const QString& path);

private slots:
    void readUdp();
    void readSerial();
    void telemetryTick();
    void compassTick();
    void sendDelayed();

private:
    bool openTransport();
    void closeTransport();
    bool silent() const;
    double seconds() const { return double(m_clock.elapsed()) / 1000.0; }
    // Wraps the reply records, behind a telemetry record, into packages of at most 255 bytes.
    QList<QByteArray> replyPackages(const QByteArray& replies, const Attitude* turning) const;
    // Applies the drop, delay and corruption switches and hands the package to the transport.
    void transmit(QByteArray package, bool isReply);
    void write(QByteArray package);
    void updateTimers();
    template <class F> void inOwnThread(F&& f);

    Config m_config;
    std::atomic<quint16> m_peerPort { 0 }; // where UDP replies go; 0: not known yet
    std::unique_ptr<ZUProtocolBase> m_rx; // reassembles what arrives
    Motion m_motion;

    mutable QMutex m_mutex; // guards what the thread-safe operations touch
    Vehicle m_vehicle;
    Counters m_counters;
    QList<QByteArray> m_requests;
    Faults m_faults;
    QList<QByteArray> m_held; // reply records held back, oldest first
    quint64 m_replyCount = 0;
    quint64 m_sentCount = 0;

    bool m_open = false;
    bool m_wanted = false; // started and not stopped
    QString m_error;
    QUdpSocket* m_udp = nullptr;
    quint16 m_boundPort = 0;
    int m_fd = -1; // serial device, or the pty's master
    int m_ptySlave = -1; // kept open so that the master never sees the line hang up
    QSocketNotifier* m_notifier = nullptr;
    QString m_serialPath;

    QElapsedTimer m_clock;
    qint64 m_silentUntil = -1; // m_clock ms
    QTimer m_telemetryTimer;
    QTimer m_compassTimer;
    QTimer m_delayTimer;
    QTimer m_reopenTimer;
    quint64 m_streamStep = 0;
    quint64 m_compassStep = 0;
    std::deque<std::pair<qint64, QByteArray>> m_delayed; // due (m_clock ms), package
};

} // namespace gncsim
