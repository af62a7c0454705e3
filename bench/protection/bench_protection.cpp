// Protection chains against the simulated controller over UDP loopback, first push to last
// accepted reply: the multirotor low-power download with voltage channel 3 (four structures)
// and the quad-plane crash-protection download (36, 58, 128). Target: within 1.15 x requests
// x 100 ms, so no step waits for the 1000 ms time-out.
#include "attmgrform.h"
#include "energypowerform.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString kvconfig()
{
    static QTemporaryDir dir;
    static const QString path = paratest::assembledKvConfig(dir.path());
    return path;
}

void BM_LowPowerDownload(benchmark::State& state)
{
    paratest::SimRig<EnergyPowerForm> rig(1, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    const int group = EnergyPowerForm::GroupMrPower;
    if (!EnergyPowerForm::hasChannel3(rig.page->kit()->version())) {
        state.SkipWithError("the controller carries no voltage channel 3");
        return;
    }
    const int requests = 4;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!rig.run("btn_PPDownload", group, 5000)) {
            state.SkipWithError("the chain did not complete");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["requests"] = requests;
    state.counters["limit_ms"] = 1.15 * requests * 100;
}

void BM_QpCrashDownload(benchmark::State& state)
{
    paratest::SimRig<AttMgrForm> rig(3, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    ZuParaPageKit* kit = rig.page->kit();
    const int group = AttMgrForm::CrashGroup;
    const int requests = int(kit->desc().groups[size_t(group)].chain.size());
    for (auto _ : state) {
        QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
        QElapsedTimer clock;
        clock.start();
        kit->startDownload(group);
        if (!ended.wait(5000) || ended.first().at(0).toInt() != group || !ended.first().at(2).toBool()) {
            state.SkipWithError("the chain did not complete");
            return;
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.counters["requests"] = requests;
    state.counters["limit_ms"] = 1.15 * requests * 100;
}

} // namespace

BENCHMARK(BM_LowPowerDownload)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QpCrashDownload)->UseManualTime()->Unit(benchmark::kMillisecond);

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
