// The basic flight-profile page's manual chains against the simulated controller over UDP
// loopback: first push to last accepted reply. Target: within 1.15 x requests x 100 ms.
#include "basicfeatureform.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using Rig = paratest::SimRig<BasicFeatureForm>;

QString kvconfig()
{
    static QTemporaryDir dir;
    static const QString path = paratest::assembledKvConfig(dir.path());
    return path;
}

// args: vehicle type, 0 for the basic chain or 1 for the home-point chain.
void BM_ManualChain(benchmark::State& state)
{
    const int type = int(state.range(0));
    const bool home = state.range(1) == 1;
    Rig rig(type, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    const int group = home ? int(BasicFeatureForm::HomePointGroup)
        : type == 1        ? int(BasicFeatureForm::MrBasicGroup)
                           : int(BasicFeatureForm::FwQpBasicGroup);
    const char* button = home ? "btn_HPTDefParaDownload" : type == 1 ? "btn_MRBPDownload" : "btn_FWBPDownload";
    const int requests = int(rig.page->kit()->desc().groups[size_t(group)].chain.size());
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!rig.run(button, group, 5000)) {
            state.SkipWithError("the chain did not complete");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["requests"] = requests;
    state.counters["limit_ms"] = 1.15 * requests * 100;
}

} // namespace

BENCHMARK(BM_ManualChain)
    ->ArgNames({ "type", "home" })
    ->Args({ 1, 0 })
    ->Args({ 2, 0 })
    ->Args({ 3, 0 })
    ->Args({ 1, 1 })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
