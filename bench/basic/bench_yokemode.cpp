// The remote-control page's four-step basic chain (quad-plane, multirotor) against the
// simulated controller over UDP loopback: a step waits for its reply, not for the 1000 ms
// timer, so a chain should end within 1.15 x 4 x 100 ms (enforced, the requests counted where the
// controller receives them).
#include "kvsimbench.h"
#include "pagesimsupport.h"
#include "yokemodecfgform.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_yokemode";
    static char* argv[] = { name, nullptr };
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

void BM_BasicChain(benchmark::State& state)
{
    app();
    gncsim::Config c = gncsim::defaultConfig(protocolTypeOf(int(state.range(0))).value());
    c.telemetryPeriodMs = 0;
    paratest::Bench bench(c);
    if (!bench.started) {
        state.SkipWithError(bench.sim->udpPort() == 0 ? "simulator did not start" : "loop did not open the link");
        return;
    }
    {
        YokeModeCfgForm page(nullptr, &bench.looper);
        page.setProtocol(bench.looper.fcsProtocol());
        bench.add(&page);
        kvbench::ChainFigures figures;
        for (auto _ : state) {
            const bool ok = kvbench::timeChain(state, *bench.sim, figures, [&] {
                bool ended = false;
                bool good = false;
                QEventLoop loop;
                const QMetaObject::Connection conn = QObject::connect(
                    page.kit(), &ZuParaPageKit::transferEnded, &loop, [&ended, &good, &loop](int, bool, bool result) {
                        good = result;
                        ended = true;
                        loop.quit();
                    });
                QTimer::singleShot(6000, &loop, &QEventLoop::quit);
                page.kit()->startDownload(YokeModeCfgForm::BasicGroup);
                if (!ended) loop.exec();
                QObject::disconnect(conn);
                return ended && good;
            });
            if (!ok) break;
        }
        bench.remove(&page);
        kvbench::chainTarget(state, "remote-control basic chain, type " + std::to_string(state.range(0)), figures, 4);
    }
}

} // namespace

BENCHMARK(BM_BasicChain)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
KV_BENCHMARK_MAIN()
