// The shown main window against the simulated controller (MR, FW or
// QP; the argument is the vehicle type): 20 download-alls after three to settle in, and what the
// process holds after them (allocated heap, resident memory, widgets). Enforced: the heap flat
// (at most 32 KB a run, where each run kept 0.3 MB before) and no widget left behind. The
// window's send tick is 10 ms: what is held does not depend on the pace.
#include "heapinuse.h"
#include "kvbench.h"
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
            const PROTOCOL_TYPE type = protocolTypeOf(int(state.range(0))).value();
            mwtest::WindowSim rig(dir, mwtest::windowSimConfig(type));
            if (!kvbench::check(state, rig.started, "the simulator did not start")) {
                dir.leave();
                return;
            }
            // The motor layout page uploads only while a multirotor reports its wait mode.
            rig.sim.setFcMode(0x10);
            ZUKVMainWindow w;
            mwtest::quickTick(w);
            w.resize(1000, 700);
            w.show();
            mwtest::BatchRuns batch(w.session()->batchTask());
            QSignalSpy synced(w.session()->batchTask(), &ZuDownUpAllTask::syncEnded);
            if (!kvbench::check(state, kvtest::waitSignal(synced), "no automatic download-all and sync")) {
                dir.leave();
                return;
            }
            qint64 heap0 = 0;
            qint64 rss0 = 0;
            int widgets0 = 0;
            for (int n = 0; n < WarmUp + Runs; ++n) {
                if (!kvbench::check(
                        state, batch.clicked(w.downloadAllButton()) && batch.succeeded(), "a download-all failed")) {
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
            const double heapPerRun = double(kvheap::inUse() - heap0) / 1024.0 / Runs;
            const int widgetGrowth = QApplication::allWidgets().size() - widgets0;
            state.counters["heap_growth_per_run_KB"] = heapPerRun;
            state.counters["resident_growth_per_run_KB"] = double(residentKb() - rss0) / Runs;
            state.counters["widget_growth"] = double(widgetGrowth);
            state.counters["resident_MB"] = double(residentKb()) / 1024.0;
            const std::string name = "vehicle type " + std::to_string(protocolTypeCode(type));
            kvbench::target(state, name + " heap growth per download-all", heapPerRun, kvbench::Bound::AtMost, 32, "KB",
                kvbench::Enforce::Yes);
            kvbench::check(state, widgetGrowth <= 0, name + ": widgets left behind");
        }
        dir.leave();
    }
}
BENCHMARK(BM_DownloadAllMemory)->ArgName("type")->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerTelemetryMetaTypes();
    return kvbench::run(argc, argv);
}
