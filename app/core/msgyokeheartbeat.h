#pragma once
// Link thread of a remote-control yoke that speaks S.BUS: stamps every yoke package and builds
// yoke-data or heartbeat records depending on whether the yoke is alive. Built standalone.
#include "ZUKVBaseCtrl/zubasectrl.h"
#include "ZUKVProtocol/sbusprotocol.h"

#include <QThread>

#include <atomic>

class ZUCtrlCfgBase;

class MsgYokeHeartbeat : public QThread {
    Q_OBJECT

public:
    enum { AliveMs = 100 };

    MsgYokeHeartbeat();
    ~MsgYokeHeartbeat() override;

    void setup(int linkType, ZUCtrlCfgBase* cfg, int period);
    void start(bool autoOpen);
    void stop();

    bool isYokeAlive() const;
    const uchar* buildYokeMessage(tdu1 status, uchar& len);
    const uchar* sbusFrame(uchar& len);
    const uchar* yokeData(tdu1 status, uchar& len);
    const uchar* heartbeat(tdu1 status, uchar& len);
    static uchar raw2Yoke(ushort raw);
    static float raw2FYoke(ushort raw);

    // Arrival time of the last yoke package, ms since the epoch (tests set it).
    void setLastReceiveTime(qint64 ms) { m_lastReceive = ms; }

signals:
    void openYokeComm(bool udp, bool succ);
    void readyReadYokeMsg(const tdu1* pBuffer, bool ok);

public slots:
    void onOpenCtrlUdp(QString host, int hostPort, int localPort);
    void onOpenCtrlSerial(QString com, int baud, int dataBits, int parity, int stopBits);
    void onCloseCtrlComm();
    void onReceiveData(const tdu1* pBuffer, bool ok);

protected:
    void run() override;

private:
    void replaceLink(int linkType);

    bool m_autoOpen = true;
    ZUBaseCtrl* m_link = nullptr;
    ZUCtrlCfgBase* m_linkCfg = nullptr;
    int m_linkType = 1;
    SBusProtocol m_sbus;
    int m_setting1 = 100;
    int m_setting2 = 50;
    std::atomic<qint64> m_lastReceive { 0 };

    Q_DISABLE_COPY(MsgYokeHeartbeat)
};
