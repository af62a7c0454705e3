// The whole job: the main window's download-all and upload-all (its buttons) against the
// simulated MR, FW and QP controller over UDP loopback, after the automatic download-all and the
// background sync have ended. Figures: the packages the controller received during the run, its
// seconds, and their ratio to packages x the 100 ms tick. Checked: the run succeeds and the
// ratio is at most 1.02 (no step waits for a time-out or a spare tick).
#include "kvbench.h"
#include "mainwindowtest.h"

#include "telemetrydata.h"
#include "zukvmainwindow.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

mwtest::WorkDir& workDir()
{
    static mwtest::WorkDir dir;
    return dir;
}

quint64 packagesReceived(const gncsim::Simulator& sim)
{
    return sim.counters().packagesReceived;
}

void BM_WholeJob(benchmark::State& state)
{
    const int type = int(state.range(0));
    const bool download = state.range(1) == 0;
    const char* names[] = { "", "MR", "FW", "QP" };
    const std::string name = std::string(names[type]) + (download ? " download-all" : " upload-all");
    // The window's link is told a port from an uncommon range (it refuses port 0).
    gncsim::Config config = mwtest::windowSimConfig(type);
    config.peerPort = kvbench::uncommonPort(type);
    mwtest::WindowSim rig(workDir(), config);
    if (!kvbench::check(state, rig.started, "the simulator did not start")) return;
    // The motor layout page uploads only while a multirotor reports its wait mode.
    if (type == 1) rig.sim.setFcMode(0x10);
    auto window = std::make_unique<ZUKVMainWindow>();
    ZuDownUpAllTask* task = window->batchTask();
    mwtest::BatchRuns runs(task);
    QSignalSpy synced(task, &ZuDownUpAllTask::syncEnded);
    if (!kvbench::check(state, runs.automatic(90000) && runs.succeeded(),
            "the automatic download-all failed (UDP port " + std::to_string(config.peerPort) + " taken?)"))
        return;
    // The background sync after a download-all sends requests of its own: it ends first.
    const auto waitForSync = [&synced] {
        if (synced.isEmpty()) synced.wait(60000);
        synced.clear();
    };
    waitForSync();
    QPushButton* button = download ? window->downloadAllButton() : window->uploadAllButton();
    quint64 packages = 0;
    double seconds = 0;
    for (auto _ : state) {
        const quint64 before = packagesReceived(rig.sim);
        QElapsedTimer clock;
        clock.start();
        const bool ended = runs.clicked(button, 120000);
        const qint64 ns = clock.nsecsElapsed();
        if (!kvbench::check(state, ended && runs.succeeded(), name + " failed")) return;
        state.SetIterationTime(double(ns) / 1e9);
        packages += packagesReceived(rig.sim) - before;
        seconds += double(ns) / 1e9;
        if (download) waitForSync();
    }
    const double runsDone = double(state.iterations());
    state.counters["packages"] = double(packages) / runsDone;
    state.counters["seconds"] = seconds / runsDone;
    const double ratio = packages > 0 ? seconds / (double(packages) * 0.1) : 0;
    state.counters["tick_ratio"] = ratio;
    if (!kvbench::check(state, packages > 0, name + ": the controller received nothing")) return;
    std::printf("%s: %.1f packages in %.2f s\n", name.c_str(), double(packages) / runsDone, seconds / runsDone);
    kvbench::target(state, name + " time to packages x 100 ms", ratio, kvbench::Bound::AtMost, 1.02, "",
        kvbench::Enforce::Yes);
}

} // namespace

BENCHMARK(BM_WholeJob)
    ->ArgNames({ "type", "upload" })
    ->Args({ 1, 0 })
    ->Args({ 1, 1 })
    ->Args({ 2, 0 })
    ->Args({ 2, 1 })
    ->Args({ 3, 0 })
    ->Args({ 3, 1 })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerTelemetryMetaTypes();
    // Confirmations are answered Yes, notices OK.
    ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
        QPushButton* b = box.buttonBox()->button(QDialogButtonBox::Yes);
        if (!b) b = box.buttonBox()->button(QDialogButtonBox::Ok);
        if (b) b->click();
    });
    workDir().enter();
    const int status = kvbench::run(argc, argv);
    workDir().leave();
    return status;
}
