// The remote-control page's four-step basic chain (quad-plane, multirotor) against the
// simulated controller over UDP loopback: a step waits for its reply, not for the 1000 ms
// timer, so a chain should end within 1.15 x 4 x 100 ms.
#include "pagesimsupport.h"
#include "yokemodecfgform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kTargetMs = 1.15 * 4 * 100;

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
    gncsim::Config c = gncsim::defaultConfig(int(state.range(0)));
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
        double totalMs = 0;
        int chains = 0;
        bool failed = false;
        for (auto _ : state) {
            bool ended = false;
            bool ok = false;
            QEventLoop loop;
            const QMetaObject::Connection conn = QObject::connect(
                page.kit(), &ZuParaPageKit::transferEnded, &loop, [&ended, &ok, &loop](int, bool, bool result) {
                    ok = result;
                    ended = true;
                    loop.quit();
                });
            QTimer::singleShot(6000, &loop, &QEventLoop::quit);
            QElapsedTimer t;
            t.start();
            page.kit()->startDownload(YokeModeCfgForm::BasicGroup);
            if (!ended) loop.exec();
            totalMs += double(t.nsecsElapsed()) / 1e6;
            ++chains;
            QObject::disconnect(conn);
            if (!ended || !ok) {
                failed = true;
                break;
            }
        }
        bench.remove(&page);
        if (failed) state.SkipWithError("the chain did not end with success");
        const double meanMs = chains ? totalMs / chains : 0;
        state.counters["chain_ms"] = meanMs;
        state.counters["target_ms"] = kTargetMs;
        if (!failed && meanMs > kTargetMs) state.SkipWithError("slower than 1.15 x 4 x 100 ms");
    }
}

} // namespace

BENCHMARK(BM_BasicChain)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
