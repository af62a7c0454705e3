// The program (its test build) against the simulated MR controller over UDP, telemetry at 10 Hz:
// process start to the window first shown, then the idle load over 5 s once it settled, and the
// resident memory. Targets: first show within 2 s, idle below 5 % of a core.
#include "mainwindowtest.h"

#include "gncsimulator.h"

#include <QCoreApplication>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

namespace {

void BM_StartupAndIdle(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        if (!dir.isValid() || !mwtest::copyTranslations(dir.path())) {
            state.SkipWithError("no working directory");
            return;
        }
        mwtest::writeFile(dir.filePath(QStringLiteral("syslan.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <ctrl language=\"en_US\" "
            "isset=\"1\"/>\n</config>\n");
        gncsim::Config config = gncsim::defaultConfig(1);
        config.telemetryPeriodMs = 100;
        config.listenPort = 0;
        config.peerPort = simtest::freeUdpPort();
        gncsim::Simulator sim(config);
        if (!sim.start()) {
            state.SkipWithError("the simulator did not start");
            return;
        }
        mwtest::writeFile(
            dir.filePath(QStringLiteral("sysconfig.xml")), mwtest::udpConfig(sim.udpPort(), config.peerPort));

        const mwtest::StartupFigures figures = mwtest::measureStartupAndIdle(dir.path());
        if (!figures.complete()) {
            state.SkipWithError("the program did not come up and quit");
            return;
        }
        state.SetIterationTime(double(figures.shownMs) / 1000.0);
        state.counters["first_show_ms"] = double(figures.shownMs);
        state.counters["idle_cpu_pct"] = figures.idleCpuPercent;
        state.counters["resident_MB"] = double(figures.residentKb) / 1024.0;
    }
}
BENCHMARK(BM_StartupAndIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
