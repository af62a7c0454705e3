#pragma once
// A simulated controller of a vehicle type over UDP loopback and the program's loop talking to it.
#include "../core/coretestsupport.h"
#include "gncsimulator.h"
#include "msglooper.h"
#include "paracatalogue.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"

#include <memory>
#include <string>

namespace advtest {

struct Bench {
    explicit Bench(int type)
    {
        if (ZuKeldroInstance::instance()->getProtocolType() != type)
            ZuKeldroInstance::instance()->setProtocolType(type);
        gncsim::Config c = gncsim::defaultConfig(type);
        c.transport = gncsim::Transport::Udp;
        c.listenPort = 0;
        c.peerPort = linktest::freeUdpPort();
        c.telemetryPeriodMs = 0;
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) return;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.hostPort = sim->udpPort();
        cfg.localPort = c.peerPort;
        looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, &cfg, 0, nullptr, 10);
        started = coretest::startLooper(looper) == 1;
    }
    ~Bench()
    {
        coretest::stopLooper(looper);
        sim->stop();
    }

    std::unique_ptr<gncsim::Simulator> sim;
    bool started = false;
    ZUUdpCtrlCfg cfg;
    MsgLooper looper;
};

inline std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// The registry's copy of a structure.
inline QByteArray registryBlock(const char* name)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(name)), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

} // namespace advtest
