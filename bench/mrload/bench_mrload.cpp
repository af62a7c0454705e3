// The GUI thread's share of one core while the simulated MR controller streams telemetry at
// 50 packages per second into the multirotor container, every page built and the
// angular-velocity page shown. KV_LOAD_SECONDS sets the run's length (10 s by default).
#include "coretestsupport.h"
#include "gncsimulator.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "msglooper.h"
#include "zuctrlcfg.h"
#include "zukeldroinstance.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace {

double threadCpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

int loadSeconds()
{
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("KV_LOAD_SECONDS", &ok);
    return ok && s > 0 ? s : 10;
}

void BM_GuiLoadAngleVelocityShown(benchmark::State& state)
{
    ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
    ZuKeldroInstance::instance()->paraManage.resetParas(PROTOCOL_FCS_MR);
    gncsim::Config c = gncsim::defaultConfig(PROTOCOL_FCS_MR);
    c.transport = gncsim::Transport::Udp;
    c.listenPort = 0;
    c.peerPort = linktest::freeUdpPort();
    c.telemetryPeriodMs = 20;
    gncsim::Simulator sim(c);
    if (!sim.start()) {
        state.SkipWithError("the simulator did not start");
        return;
    }
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    cfg.hostPort = sim.udpPort();
    cfg.localPort = c.peerPort;
    MsgLooper looper;
    looper.initLooper(nullptr, PROTOCOL_FCS_MR, COMM_DEVICE_UDP, &cfg, 0, nullptr, 10);
    if (coretest::startLooper(looper) != 1) {
        state.SkipWithError("the loop did not open its link");
        sim.stop();
        return;
    }
    registerTelemetryMetaTypes();
    auto telemetry = std::make_unique<MRTelemetryCfgPageForm>();
    telemetry->setProtocol(looper.fcsProtocol());
    looper.addMsgHandler(telemetry.get());
    auto container = std::make_unique<MRParaCfgPageForm>(nullptr, &looper);
    QObject::connect(telemetry.get(), &MRTelemetryCfgPageForm::readyDispatchTelemetry, container.get(),
        &MRParaCfgPageForm::readyDispatchTelemetry);
    long dispatched = 0;
    QObject::connect(telemetry.get(), &MRTelemetryCfgPageForm::readyDispatchTelemetry, container.get(),
        [&dispatched](DispatchedTelemetryData&) { ++dispatched; });
    container->children().setCurrent(MRParaCfgPageForm::RowAngleVelocity);
    container->resize(1000, 640);
    container->show();
    QTest::qWait(1000);

    const int seconds = loadSeconds();
    double share = 0;
    long records = 0;
    for (auto _ : state) {
        const long before = dispatched;
        const double cpu0 = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        // A plain event loop: QTest::qWait sleeps between its rounds.
        QEventLoop run;
        QTimer::singleShot(seconds * 1000, &run, &QEventLoop::quit);
        run.exec();
        share = 100.0 * (threadCpuSeconds() - cpu0) / (wall.elapsed() / 1000.0);
        records = dispatched - before;
    }
    state.counters["gui_core_percent"] = share;
    state.counters["records_per_s"] = double(records) / seconds;
    if (share >= 20.0) state.SkipWithError("the GUI thread took 20 % of a core or more");

    looper.removeMsgHandler(telemetry.get());
    container.reset();
    coretest::stopLooper(looper);
    sim.stop();
}

} // namespace

BENCHMARK(BM_GuiLoadAngleVelocityShown)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
