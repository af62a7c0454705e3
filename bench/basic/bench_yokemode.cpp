// The remote-control page's four-step basic chain (quad-plane, multirotor) against the
// simulated controller over UDP loopback: a step waits for its reply, not for the 1000 ms
// timer, so a chain should end within 1.15 x 4 x 100 ms.
#include "gncsimulator.h"
#include "msglooper.h"
#include "yokemodecfgform.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUdpSocket>
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

namespace {

constexpr double kTargetMs = 1.15 * 4 * 100;

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_yokemode";
    static char* argv[] = { name, nullptr };
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

quint16 freePort()
{
    QUdpSocket s;
    s.bind(QHostAddress(QHostAddress::LocalHost), 0);
    return s.localPort();
}

// Runs the event loop until the flag is set or the time is up; false on time-out.
bool waitFor(const std::atomic<bool>& flag, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!flag.load() && t.elapsed() < ms)
        app().processEvents(QEventLoop::AllEvents, 5);
    return flag.load();
}

void BM_BasicChain(benchmark::State& state)
{
    app();
    const int type = int(state.range(0));
    ZuKeldroInstance::instance()->setProtocolType(type);
    gncsim::Config c = gncsim::defaultConfig(type);
    c.transport = gncsim::Transport::Udp;
    c.listenPort = 0;
    c.peerPort = freePort();
    c.telemetryPeriodMs = 0;
    gncsim::Simulator sim(c);
    if (!sim.start()) {
        state.SkipWithError("simulator did not start");
        return;
    }
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    cfg.hostPort = sim.udpPort();
    cfg.localPort = c.peerPort;
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, &cfg, 0, nullptr, 10);
    std::atomic<bool> opened { false };
    QObject::connect(
        &looper, &MsgLooper::openPlaneComm, &looper, [&opened](bool, bool) { opened = true; }, Qt::DirectConnection);
    looper.startLooper(true);
    if (!waitFor(opened, 5000)) {
        state.SkipWithError("loop did not open the link");
        sim.stop();
        return;
    }
    {
        YokeModeCfgForm page(nullptr, &looper);
        page.setProtocol(looper.fcsProtocol());
        looper.addMsgHandler(&page);
        double totalMs = 0;
        int chains = 0;
        bool failed = false;
        for (auto _ : state) {
            bool ended = false;
            bool ok = false;
            QEventLoop loop;
            const QMetaObject::Connection conn = QObject::connect(
                page.kit(), &ZuParaPageKit::transferEnded, &loop, [&ended, &ok, &loop](int, bool, bool result) {
                    ok = result;
                    ended = true;
                    loop.quit();
                });
            QTimer::singleShot(6000, &loop, &QEventLoop::quit);
            QElapsedTimer t;
            t.start();
            page.kit()->startDownload(YokeModeCfgForm::BasicGroup);
            if (!ended) loop.exec();
            totalMs += double(t.nsecsElapsed()) / 1e6;
            ++chains;
            QObject::disconnect(conn);
            if (!ended || !ok) {
                failed = true;
                break;
            }
        }
        looper.removeMsgHandler(&page);
        if (failed) state.SkipWithError("the chain did not end with success");
        const double meanMs = chains ? totalMs / chains : 0;
        state.counters["chain_ms"] = meanMs;
        state.counters["target_ms"] = kTargetMs;
        if (!failed && meanMs > kTargetMs) state.SkipWithError("slower than 1.15 x 4 x 100 ms");
    }
    QMetaObject::invokeMethod(&looper, "onTerminateLooper", Qt::QueuedConnection);
    looper.wait(5000);
    delete looper.protocol();
    sim.stop();
}

} // namespace

BENCHMARK(BM_BasicChain)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
