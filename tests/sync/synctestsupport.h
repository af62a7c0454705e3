#pragma once
// What the sync tests share: a sync thread on a message loop that talks to the simulated
// controller over UDP loopback, a sync thread on a loop that never sends (packages are handed
// in directly), and package building.
#include "../core/coretestsupport.h"
#include "../gncsim/simtestsupport.h"
#include "looprig.h"

#include "ZUKVProtocol/zuprotocolpluginfactory.h"
#include "kvtest.h"
#include "msglooper.h"
#include "paracatalogue.h"
#include "zubkgsyncparamthread.h"
#include "zukeldroinstance.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

namespace synctest {

inline ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Fresh registry of a vehicle type and a stored firmware version of that code.
inline void resetState(PROTOCOL_TYPE vehicleType, quint8 firmwareCode = 0)
{
    ZuKeldroInstance::instance()->setProtocolType(vehicleType);
    const tVer ver { firmwareCode, 2, 19, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&ver);
}

inline QByteArray registryBlock(const QString& key, bool* valid = nullptr)
{
    int size = 0;
    if (!registry().getParaData(key, size) || size <= 0) return QByteArray();
    QByteArray out(size, 0);
    bool v = false;
    if (!registry().copyParaData(key, reinterpret_cast<uchar*>(out.data()), size, &v)) return QByteArray();
    if (valid) *valid = v;
    return out;
}

inline bool registryHolds(const QString& key)
{
    int size = 0;
    return registry().getParaData(key, size) != nullptr;
}

// A package: a telemetry-like record 0 and the given reply records.
inline QByteArray package(ZUProtocolBase& builder, const QList<QByteArray>& records)
{
    QByteArray body = QByteArray::fromHex("100100");
    for (const QByteArray& r : records)
        body += r;
    uchar len = uchar(body.size());
    const uchar* p = builder.bundleData(nullptr, 0, reinterpret_cast<const uchar*>(body.constData()), len);
    return QByteArray(reinterpret_cast<const char*>(p), len);
}

inline QByteArray record(uchar id, const QByteArray& data)
{
    return QByteArray(1, char(id)) + QByteArray(1, char(data.size())) + data;
}

// 0xFC download reply of a structure id on a vehicle type.
inline QByteArray downloadReply(PROTOCOL_TYPE vehicleType, int id, const QByteArray& data)
{
    const int nibble = vehicleType == PROTOCOL_FCS_MR ? 2 : vehicleType == PROTOCOL_FCS_FW ? 1 : 3;
    const int id16 = (nibble << 12) | (id & 0xFFF);
    return record(0xFC, QByteArray(1, char(id16 >> 8)) + QByteArray(1, char(id16 & 0xFF)) + data);
}

// A sync thread on a loop that is never started: requests pile up in its send ring
// (pendingRequests, at most nine) and replies are handed to handleMessage by the test.
struct Bench {
    explicit Bench(PROTOCOL_TYPE vehicleType, quint8 firmwareCode = 0)
        : type(vehicleType)
    {
        resetState(vehicleType, firmwareCode);
        looper.initLooper(nullptr, vehicleType, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        sync.setTimings(10, 60000); // no resends unless a test shortens the time-out
        sync.setupSync(looper.protocol(), &looper);
    }
    ~Bench()
    {
        sync.stopSync();
        looper.removeMsgHandler(&sync);
        delete looper.protocol();
    }
    void inject(const QList<QByteArray>& records)
    {
        const QByteArray p = package(*builder, records);
        sync.handleMessage(reinterpret_cast<const tdu1*>(p.constData()), p.size(), true);
    }

    const PROTOCOL_TYPE type;
    // The test's own protocol object: the loop's builds the sync thread's requests in its buffer
    // at the same time.
    const std::unique_ptr<ZUProtocolBase> builder { ZUProtocolPluginFactory::instance()->createInstance(
        PROTOCOL_TYPE(type)) };
    MsgLooper looper;
    ZuBkgSyncParamThread sync;
};

// A simulated controller of a vehicle type on UDP loopback and the program's loop talking to it.
struct SimBench : looprig::SimLink {
    SimBench(PROTOCOL_TYPE vehicleType, const gncsim::Faults& faults = {}, int telemetryPeriodMs = 0,
        int firmwareCode = -1, int sendRate = 200)
    {
        resetState(vehicleType, firmwareCode < 0 ? quint8(0) : quint8(firmwareCode));
        gncsim::Config c = simtest::config(gncsim::Transport::Udp, vehicleType);
        c.telemetryPeriodMs = telemetryPeriodMs;
        c.firmwareCode = firmwareCode;
        c.faults = faults;
        started = open(c, sendRate);
        if (!started) return;
        started = coretest::startLooper(looper) == 1;
        sync.setTimings(10, 300);
        sync.setupSync(looper.protocol(), &looper);
    }
    ~SimBench()
    {
        sync.stopSync();
        looper.removeMsgHandler(&sync);
        coretest::stopLooper(looper);
        if (sim) sim->stop();
    }
    // Runs a pass and waits for its end (the simulator answers in this thread meanwhile).
    bool runPass(bool isDownload, QSignalSpy& finished)
    {
        sync.startSyncParam(isDownload);
        return kvtest::waitSignal(
            finished, [this] { return sync.step(); }, kvtest::kStallMs, 0);
    }

    bool started = false;
    ZuBkgSyncParamThread sync;
};

} // namespace synctest
