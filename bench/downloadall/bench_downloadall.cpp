// The shown main window against the simulated controller (MR; KV_VEHICLE_TYPE 2 or 3 for FW or
// QP): 20 download-alls after three to settle in, and what the process holds after them
// (allocated heap, resident memory, widgets). Target: flat, well below the 0.2 MB each run kept
// before.
#include "heapinuse.h"
#include "mainwindowtest.h"

#include "telemetrydata.h"
#include "zukvmainwindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

qint64 residentKb()
{
    return mwtest::residentKb(QCoreApplication::applicationPid());
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void BM_DownloadAllMemory(benchmark::State& state)
{
    enum { WarmUp = 3, Runs = 20 };
    for (auto _ : state) {
        mwtest::WorkDir dir;
        dir.enter();
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::closeAnswer());
        {
            const int type = qBound(1, qEnvironmentVariableIntValue("KV_VEHICLE_TYPE"), 3);
            mwtest::WindowSim rig(dir, mwtest::windowSimConfig(type));
            if (!rig.started) {
                state.SkipWithError("the simulator did not start");
                dir.leave();
                return;
            }
            // The motor layout page uploads only while a multirotor reports its wait mode.
            rig.sim.setFcMode(0x10);
            ZUKVMainWindow w;
            w.resize(1000, 700);
            w.show();
            mwtest::BatchRuns batch(w.batchTask());
            QSignalSpy synced(w.batchTask(), &ZuDownUpAllTask::syncEnded);
            if (!synced.wait(40000)) {
                state.SkipWithError("no automatic download-all and sync");
                dir.leave();
                return;
            }
            qint64 heap0 = 0;
            qint64 rss0 = 0;
            int widgets0 = 0;
            for (int n = 0; n < WarmUp + Runs; ++n) {
                if (!batch.clicked(w.downloadAllButton(), 30000) || !batch.succeeded()) {
                    state.SkipWithError("a download-all failed");
                    dir.leave();
                    return;
                }
                settle();
                if (n == WarmUp - 1) {
                    heap0 = kvheap::inUse();
                    rss0 = residentKb();
                    widgets0 = QApplication::allWidgets().size();
                }
            }
            state.counters["heap_growth_per_run_KB"] = double(kvheap::inUse() - heap0) / 1024.0 / Runs;
            state.counters["resident_growth_per_run_KB"] = double(residentKb() - rss0) / Runs;
            state.counters["widget_growth"] = double(QApplication::allWidgets().size() - widgets0);
            state.counters["resident_MB"] = double(residentKb()) / 1024.0;
        }
        dir.leave();
    }
}
BENCHMARK(BM_DownloadAllMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerTelemetryMetaTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
