// The basic flight-profile page's manual chains against the simulated controller over UDP
// loopback: first push to last accepted reply. Target (enforced): within 1.15 x requests x 100 ms,
// the requests counted where the controller receives them.
#include "basicfeatureform.h"
#include "kvsimbench.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QTemporaryDir>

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
    const PROTOCOL_TYPE type = protocolTypeOf(int(state.range(0))).value();
    const bool home = state.range(1) == 1;
    Rig rig(type, kvconfig());
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    const int group = home        ? int(BasicFeatureForm::HomePointGroup)
        : type == PROTOCOL_FCS_MR ? int(BasicFeatureForm::MrBasicGroup)
                                  : int(BasicFeatureForm::FwQpBasicGroup);
    const char* button = home     ? "btn_HPTDefParaDownload"
        : type == PROTOCOL_FCS_MR ? "btn_MRBPDownload"
                                  : "btn_FWBPDownload";
    const auto chain = quint64(rig.page->kit()->desc().groups[size_t(group)].chain.size());
    kvbench::ChainFigures figures;
    for (auto _ : state) {
        if (!kvbench::timeChain(state, *rig.sim, figures, [&] { return rig.run(button, group, 5000); })) return;
    }
    kvbench::chainTarget(state,
        std::string("manual chain, type ") + std::to_string(protocolTypeCode(type)) + (home ? " home" : ""), figures,
        chain);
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
    return kvbench::run(argc, argv);
}
