// Mixing-matrix chains on a model 5 controller against the simulated controller over UDP
// loopback, first push to the chain's end: the PWM download (14 rows; on a quad-plane 149 and
// 153 before them) and the quad-plane upload (149, 153, 14 rows). Target: within
// 1.15 x requests x 100 ms (enforced), so no step waits for the 1000 ms time-out; the requests are
// counted where the controller receives them.
#include "kvsimbench.h"
#include "pagesimsupport.h"
#include "ui_zuctrllayoutmatrixform.h"
#include "zuctrllayoutmatrixform.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

QString kvconfig()
{
    static QTemporaryDir dir;
    static const QString path = paratest::assembledKvConfig(dir.path());
    return path;
}

// Runs one PWM chain of the page in the direction; false when it did not end well.
bool runChain(ZuCtrlLayoutMatrixForm* page, bool download)
{
    QSignalSpy ended(page->kit(), &ZuParaPageKit::transferEnded);
    if (download)
        page->on_btn_ACDownload_clicked();
    else
        page->on_btn_ACUpload_clicked();
    return kvtest::waitSignal(ended) && ended.first().at(0).toInt() == ZuCtrlLayoutMatrixForm::GPwm
        && ended.first().at(2).toBool();
}

void pwmChain(benchmark::State& state, PROTOCOL_TYPE vehicleType, bool download)
{
    paratest::SimRig<ZuCtrlLayoutMatrixForm> rig(vehicleType, kvconfig(), 42, 2, 19, 0);
    if (!rig.started || !rig.page) {
        state.SkipWithError("the simulator or the loop did not start");
        return;
    }
    rig.page->ui()->rBtnPWM->setChecked(true);
    // An upload needs every row (and on a quad-plane 149 and 153) read first.
    if (!download && !runChain(rig.page.get(), true)) {
        state.SkipWithError("the download before the upload did not complete");
        return;
    }
    // The chain's rows, and on a quad-plane the two structures before (download) or after them.
    const quint64 chain = 14 + (vehicleType == PROTOCOL_FCS_QP ? 2 : 0);
    kvbench::ChainFigures figures;
    for (auto _ : state) {
        if (!kvbench::timeChain(state, *rig.sim, figures, [&] { return runChain(rig.page.get(), download); })) return;
    }
    kvbench::chainTarget(state,
        std::string(download ? "PWM download" : "PWM upload") + ", type "
            + std::to_string(protocolTypeCode(vehicleType)),
        figures, chain);
}

void BM_FwPwmDownload(benchmark::State& state)
{
    pwmChain(state, PROTOCOL_FCS_FW, true);
}
void BM_QpPwmDownload(benchmark::State& state)
{
    pwmChain(state, PROTOCOL_FCS_QP, true);
}
void BM_QpPwmUpload(benchmark::State& state)
{
    pwmChain(state, PROTOCOL_FCS_QP, false);
}

} // namespace

BENCHMARK(BM_FwPwmDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QpPwmDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_QpPwmUpload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
    return kvbench::run(argc, argv);
}
