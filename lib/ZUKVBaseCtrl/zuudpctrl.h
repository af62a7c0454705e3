#pragma once
// Link over UDP: name is the peer address text, port is the local port bound.
// Only datagrams whose sender is the peer address reach the protocol object.

#include "zubasectrl.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <memory>

class ZUKVBASECTRL_EXPORT ZUUdpCtrl : public ZUBaseCtrl {
    Q_OBJECT

public:
    static const QString CTRL_TYPE;

    explicit ZUUdpCtrl(QObject* parent = nullptr);
    ~ZUUdpCtrl() override;

    // Binds the local port for this link alone; fails with a reason when a port is outside
    // 1-65535 or the bind fails.
    bool start() override;
    bool close() override;
    int write() override;
    int write(const uchar* data, int len) override;
    QUdpSocket* getDevice() const override;
    void setDevice(QIODevice* device) override;
    void setPackage(ZUProtocolBase* protocol) override;

    // Peer address from dotted IPv4 text or a number (first octet in the high byte).
    // False, with nothing changed, for a malformed text or while the link is open.
    bool setHostAddress(const QString& text);
    bool setHostAddress(quint32 address);
    bool setHostAddress(const char* text);

    // Datagrams dropped because their sender was not the peer address (or no peer was set).
    quint64 droppedDatagrams() const { return m_dropped; }

    int hostPort = 6160; // peer port of every datagram sent
    bool multicast = false;
    QString group = QStringLiteral("239.0.1.11");

public slots:
    void readData() override;
    void onSocketStateChange(QAbstractSocket::SocketState state);

private:
    bool bindSocket();

    QUdpSocket* m_socket = nullptr;
    std::unique_ptr<QHostAddress> m_peer;
    quint64 m_dropped = 0;
};
