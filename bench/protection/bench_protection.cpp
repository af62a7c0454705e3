// Protection chains against the simulated controller over UDP loopback, first push to last
// accepted reply: the multirotor low-power download with voltage channel 3 (four structures)
// and the quad-plane crash-protection download (36, 58, 128). Target: within 1.15 x requests
// x 100 ms (enforced), so no step waits for the 1000 ms time-out; the requests are counted where
// the controller receives them.
#include "attmgrform.h"
#include "energypowerform.h"
#include "kvsimbench.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

QString kvconfig()
{
    static QTemporaryDir dir;
    static const QString path = paratest::assembledKvConfig(dir.path());
    return path;
}

void BM_LowPowerDownload(benchmark::State& state)
{
    paratest::SimRig<EnergyPowerForm> rig(PROTOCOL_FCS_MR, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    const int group = EnergyPowerForm::GroupMrPower;
    if (!EnergyPowerForm::hasChannel3(rig.page->kit()->version())) {
        state.SkipWithError("the controller carries no voltage channel 3");
        return;
    }
    const auto chain = quint64(rig.page->kit()->desc().groups[size_t(group)].chain.size());
    kvbench::ChainFigures figures;
    for (auto _ : state) {
        if (!kvbench::timeChain(state, *rig.sim, figures, [&] { return rig.run("btn_PPDownload", group, 5000); }))
            return;
    }
    kvbench::chainTarget(state, "low-power download", figures, chain);
}

void BM_QpCrashDownload(benchmark::State& state)
{
    paratest::SimRig<AttMgrForm> rig(PROTOCOL_FCS_QP, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    ZuParaPageKit* kit = rig.page->kit();
    const int group = AttMgrForm::CrashGroup;
    const auto chain = quint64(kit->desc().groups[size_t(group)].chain.size());
    kvbench::ChainFigures figures;
    for (auto _ : state) {
        const bool ok = kvbench::timeChain(state, *rig.sim, figures, [&] {
            QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
            kit->startDownload(group);
            return kvtest::waitSignal(ended) && ended.first().at(0).toInt() == group && ended.first().at(2).toBool();
        });
        if (!ok) return;
    }
    kvbench::chainTarget(state, "QP crash-protection download", figures, chain);
}

} // namespace

BENCHMARK(BM_LowPowerDownload)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QpCrashDownload)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    return kvbench::run(argc, argv);
}
