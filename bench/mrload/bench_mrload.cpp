// The GUI thread's share of one core while the simulated MR controller streams telemetry at
// 50 packages per second into the multirotor container, every page built and the
// angular-velocity page shown. KV_LOAD_SECONDS sets the run's length (10 s by default).
// Checked: the records arrive. Target (timing, reported): below 20 % of a core.
#include "kvbench.h"
#include "mrparacfgpageform.h"
#include "mrtelemetrycfgpageform.h"
#include "pagesimsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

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
    c.telemetryPeriodMs = 20;
    paratest::Bench bench(c);
    if (!bench.started) {
        state.SkipWithError(
            bench.sim->udpPort() == 0 ? "the simulator did not start" : "the loop did not open its link");
        return;
    }
    registerTelemetryMetaTypes();
    auto telemetry = std::make_unique<MRTelemetryCfgPageForm>();
    telemetry->setProtocol(bench.looper.fcsProtocol());
    bench.add(telemetry.get());
    auto container = std::make_unique<MRParaCfgPageForm>(nullptr, &bench.looper);
    container->listenTo(telemetry->feed());
    long dispatched = 0;
    QObject::connect(telemetry->feed(), &TelemetryFeed::dispatched, container.get(),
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
    if (kvbench::check(state, records > 0, "no telemetry record arrived"))
        kvbench::target(state, "GUI thread, angular-velocity page at 50 Hz", share, kvbench::Bound::AtMost, 20,
            "% of a core", kvbench::Enforce::ReportOnly);

    bench.remove(telemetry.get());
    container.reset();
}

} // namespace

BENCHMARK(BM_GuiLoadAngleVelocityShown)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::run(argc, argv);
}
