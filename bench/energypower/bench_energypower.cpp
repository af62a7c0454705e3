// The multirotor low-power download with voltage channel 3 (four structures) against the
// simulated controller over UDP loopback: first push to last accepted reply. Target: within
// 1.15 x requests x 100 ms.
#include "energypowerform.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using Rig = paratest::SimRig<EnergyPowerForm>;

QString kvconfig()
{
    // Both statics live until the process exits, so the configuration is assembled once and its
    // temporary directory outlasts each rig that reads from it.
    static QTemporaryDir dir;
    static const QString path = paratest::assembledKvConfig(dir.path());
    return path;
}

void BM_LowPowerDownload(benchmark::State& state)
{
    Rig rig(1, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    const int group = EnergyPowerForm::GroupMrPower;
    // The fixed request count below holds only with voltage channel 3, so a controller without it
    // is skipped, not timed against the wrong limit.
    if (!EnergyPowerForm::hasChannel3(rig.page->kit()->version())) {
        state.SkipWithError("the controller carries no voltage channel 3");
        return;
    }
    // Set by hand here, not counted at the controller; it gives a limit of 1.15 x 4 x 100 = 460
    // ms, which is reported beside the time and not enforced.
    const int requests = 4;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!rig.run("btn_PPDownload", group, 5000)) {
            state.SkipWithError("the chain did not complete");
            return;
        }
        // Manual timing takes seconds, hence the division; a chain that fails returns earlier and
        // records no time.
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["requests"] = requests;
    state.counters["limit_ms"] = 1.15 * requests * 100;
}

} // namespace

BENCHMARK(BM_LowPowerDownload)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Installed before the benchmarks run, so a message box is answered with Ok and does not wait
    // for a user.
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
