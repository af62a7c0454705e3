#pragma once
// The program's loop as the tests set it up: idle for the container tests (no link is opened,
// the test hands packages to the pages), or pointed at a simulated controller over UDP
// loopback (the simulator listens on a free port and answers to a free port of the loop's; the
// loop is made and wired, its owner starts and stops it).
#include "../link/linktestsupport.h"

#include "gncsimulator.h"
#include "msglooper.h"
#include "zuctrlcfg.h"

#include <QString>

#include <memory>

namespace looprig {

// A loop of the vehicle type that is never started; it owns the protocol object it made.
struct Loop {
    explicit Loop(PROTOCOL_TYPE type = PROTOCOL_FCS_MR)
    {
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    }
    ~Loop() { delete looper.protocol(); }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    MsgLooper looper;
};

// A simulated controller on UDP loopback and a loop wired to it.

struct SimLink {
    // Starts a simulator of c on UDP loopback whatever its transport says, and wires the loop
    // of its vehicle type to it (sendRateMs: the loop's send tick); false when it did not start.
    bool open(gncsim::Config c, int sendRateMs)
    {
        c.transport = gncsim::Transport::Udp;
        c.listenPort = 0;
        c.peerPort = linktest::freeUdpPort();
        simConfig = c;
        sim = std::make_unique<gncsim::Simulator>(c);
        if (!sim->start()) return false;
        cfg.host = QStringLiteral("127.0.0.1");
        cfg.hostPort = sim->udpPort();
        cfg.localPort = c.peerPort;
        looper.initLooper(nullptr, c.vehicleType, COMM_DEVICE_UDP, &cfg, 0, nullptr, sendRateMs);
        return true;
    }

    // What the simulator was started with.
    gncsim::Config simConfig;
    std::unique_ptr<gncsim::Simulator> sim;
    ZUUdpCtrlCfg cfg;
    MsgLooper looper;
};

} // namespace looprig
