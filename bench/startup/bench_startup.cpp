// The program (its test build) against the simulated MR controller over UDP, telemetry at 10 Hz:
// process start to the window first shown, then the idle load over 5 s once it settled, and the
// resident memory. Checked: the program comes up and quits; idle below 5 % of a core (enforced: the
// idle program does little, so the margin holds on a loaded machine). First show within 2 s is a
// timing target, reported. The program is told a probed port below the kernel's range for port 0
// (another one when it reports the port taken); the simulator answers the port it first hears from.
#include "kvsimbench.h"
#include "mainwindowtest.h"

#include "gncsimulator.h"

#include <QCoreApplication>

namespace {

void BM_StartupAndIdle(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        if (!kvbench::check(state, dir.isValid() && mwtest::copyTranslations(dir.path()), "no working directory"))
            return;
        mwtest::writeFile(dir.filePath(QStringLiteral("syslan.xml")),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n    <ctrl language=\"en_US\" "
            "isset=\"1\"/>\n</config>\n");
        gncsim::Config config = gncsim::defaultConfig(PROTOCOL_FCS_MR);
        config.telemetryPeriodMs = 100;
        config.listenPort = 0;
        config.peerPort = 0;
        gncsim::Simulator sim(config);
        if (!kvbench::check(state, sim.start(), "the simulator did not start")) return;
        mwtest::StartupFigures figures;
        for (int attempt = 0; attempt < 4; ++attempt) {
            mwtest::writeFile(dir.filePath(QStringLiteral("sysconfig.xml")),
                mwtest::udpConfig(sim.udpPort(), simtest::freeUdpPort()));
            QFile::remove(dir.filePath(QStringLiteral("report.txt")));
            figures = mwtest::measureStartupAndIdle(dir.path());
            // A link that could not be opened shows its error box (or, in the window, its retry
            // warning): the port was taken.
            if (!figures.run.has(QStringLiteral("box errorred "))
                && !figures.run.has(QStringLiteral("box warningyellow ")))
                break;
        }
        if (!figures.complete()) std::fprintf(stderr, "%s\n", figures.run.output.right(2000).constData());
        if (!kvbench::check(state, figures.complete(), "the program did not come up and quit")) return;
        state.SetIterationTime(double(figures.shownMs) / 1000.0);
        state.counters["first_show_ms"] = double(figures.shownMs);
        state.counters["idle_cpu_pct"] = figures.idleCpuPercent;
        state.counters["resident_MB"] = double(figures.residentKb) / 1024.0;
        if (!kvbench::check(state, sim.counters().telemetrySent > 0, "the simulator never heard from the program"))
            return;
        kvbench::target(state, "first show", double(figures.shownMs), kvbench::Bound::AtMost, 2000, "ms",
            kvbench::Enforce::ReportOnly);
        kvbench::target(state, "idle load", figures.idleCpuPercent, kvbench::Bound::AtMost, 5, "% of a core",
            kvbench::Enforce::Yes);
    }
}
BENCHMARK(BM_StartupAndIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return kvbench::run(argc, argv);
}
