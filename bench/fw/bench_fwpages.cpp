// The FW container with the attitude page shown: the GUI thread's load while telemetry records
// arrive at 50 per second, and the container's download-all against the simulated controller
// over UDP loopback (FW and QP). Offscreen.
//   BM_AttitudePageAt50Hz: real time; KV_BENCH_SECONDS sets the run (default 2 s). Its counter
//     "core_share" is the GUI thread's CPU time over the wall time (1.0 = one core).
//   BM_AttitudeRecord: the CPU time of one record with its repaint; target (timing, reported)
//     0.5 ms.
//   BM_DownloadAll/<type>: one download-all of the whole FW container.
#include "batchdriver.h"
#include "fwattitudeform.h"
#include "fwparacfgpageform.h"
#include "kvbench.h"
#include "pagesimsupport.h"
#include "telemetrydata.h"
#include "zucustommessagebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A loop that is never started: the container reads its vehicle type from it.
struct Idle {
    explicit Idle(PROTOCOL_TYPE type)
    {
        if (ZuKeldroInstance::instance()->getProtocolType() != type)
            ZuKeldroInstance::instance()->setProtocolType(type);
        looper.initLooper(nullptr, type, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        container = std::make_unique<FWParaCfgPageForm>(nullptr, &looper);
        FWAttitudeForm* page = container->attitudePage();
        container->children().setCurrent(container->children().indexOf(page));
        container->resize(1000, 640);
        container->show();
        QCoreApplication::processEvents();
    }
    ~Idle()
    {
        container.reset();
        delete looper.protocol();
    }
    MsgLooper looper;
    std::unique_ptr<FWParaCfgPageForm> container;
};

// The n-th FW base record: every charted value moves.
void fillRecord(DispatchedTelemetryData& d, int n)
{
    d.updateKind = 8;
    const qint16 wave = qint16(300 * std::sin(n / 10.0));
    for (int at : { 3, 5, 7, 9, 11, 13, 52, 54, 56 }) {
        const qint16 v = qint16(wave + at);
        std::memcpy(d.fw.hfRecord + at, &v, 2);
    }
    for (int at : { 78, 79, 80 })
        d.fw.hfRecord[at] = quint8(100 + wave / 10);
}

void BM_AttitudePageAt50Hz(benchmark::State& state)
{
    const int asked = qEnvironmentVariableIntValue("KV_BENCH_SECONDS");
    const int seconds = asked > 0 ? asked : 2;
    Idle idle(PROTOCOL_FCS_FW);
    DispatchedTelemetryData d {};
    for (auto _ : state) {
        int n = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            fillRecord(d, n++);
            emit idle.container->readyDispatchTelemetry(d);
        });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        QElapsedTimer wall;
        const double cpu0 = threadCpuSeconds();
        wall.start();
        tick.start(20);
        loop.exec();
        tick.stop();
        const double cpu = threadCpuSeconds() - cpu0;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
        state.counters["records"] = n;
        state.counters["core_share"] = cpu / (double(wall.elapsed()) / 1000.0);
    }
}
BENCHMARK(BM_AttitudePageAt50Hz)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_AttitudeRecord(benchmark::State& state)
{
    Idle idle(PROTOCOL_FCS_FW);
    DispatchedTelemetryData d {};
    int n = 0;
    const double cpu0 = threadCpuSeconds();
    for (auto _ : state) {
        fillRecord(d, n++);
        emit idle.container->readyDispatchTelemetry(d);
        QCoreApplication::processEvents(); // the repaint
    }
    const double ms = n > 0 ? (threadCpuSeconds() - cpu0) * 1000 / n : 0;
    state.counters["records_per_s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
    state.counters["cpu_ms_per_record"] = ms;
    if (n >= 20)
        kvbench::target(
            state, "FW attitude record", ms, kvbench::Bound::AtMost, 0.5, "ms CPU", kvbench::Enforce::ReportOnly);
}
// One round of a fixed count: a figure is printed for the round that is measured, not for the
// library's estimating rounds.
BENCHMARK(BM_AttitudeRecord)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_DownloadAll(benchmark::State& state)
{
    gncsim::Config c = gncsim::defaultConfig(protocolTypeOf(int(state.range(0))).value());
    c.telemetryPeriodMs = 0;
    // The pages learn the controller's version first, as the main window hands it over.
    paratest::Bench bench(c, tVer { quint8(c.firmwareTypeCode()), c.major, c.minor, c.patch });
    if (!bench.started) {
        state.SkipWithError(bench.sim->udpPort() == 0 ? "simulator did not start" : "link did not open");
        return;
    }
    FWParaCfgPageForm container(nullptr, &bench.looper);
    container.updateGNCVerType();
    paratest::BatchDriver batch(&container);
    for (auto _ : state) {
        if (!kvbench::check(state, batch.run(true), "download-all failed")) break;
    }
    state.counters["steps"] = batch.total;
}
BENCHMARK(BM_DownloadAll)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
    return kvbench::run(argc, argv);
}
