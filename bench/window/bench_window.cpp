// The whole job: the main window's download-all and upload-all (its buttons) against the
// simulated MR, FW and QP controller over UDP loopback, after the automatic download-all and the
// background sync have ended (those on a 10 ms tick, the measured run on the program's 100 ms). Figures: the packages
// the controller received during the run, its seconds from the first package the controller received to the run's
// end, and their ratio to packages x the 100 ms tick; the time from the click to that first package (the run's start
// on the GUI thread and the wait for the loop's tick) is printed apart. Checked: the run succeeds and the ratio is at
// most 1.02 (no step waits for a time-out or spare ticks).
//   BM_GuiLoad/<page>/<period>: the GUI thread's share of one core while the simulated MR
//     controller streams telemetry every <period> ms and the window shows the page (0: the MR
//     vibration page, 1: the basic page), 1000 x 700, offscreen; KV_LOAD_SECONDS sets the window
//     (4 s by default). Targets (timing, reported): vibration page 8 % at 50 Hz and 14 % at
//     100 Hz, basic page 1 % at 5 Hz. Checked: the hidden telemetry page sets no text meanwhile
//     (it fills its form when shown).
#include "kvsimbench.h"
#include "mainwindowtest.h"

#include "telemetrydata.h"
#include "zukvmainwindow.h"

#include "mrparacfgpageform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QTranslator>
#include <QUdpSocket>

#include <ctime>
#include <memory>

namespace {

mwtest::WorkDir& workDir()
{
    static mwtest::WorkDir dir;
    return dir;
}

quint64 packagesReceived(const gncsim::Simulator& sim)
{
    return sim.counters().packagesReceived;
}

void BM_WholeJob(benchmark::State& state)
{
    const PROTOCOL_TYPE type = protocolTypeOf(int(state.range(0))).value();
    const bool download = state.range(1) == 0;
    const char* names[] = { "", "MR", "FW", "QP" };
    const std::string name = std::string(names[protocolTypeCode(type)]) + (download ? " download-all" : " upload-all");
    // The window's link is told a probed port below the kernel's range for port 0 (it refuses 0).
    gncsim::Config config = mwtest::windowSimConfig(type);
    mwtest::WindowSim rig(workDir(), config);
    if (!kvbench::check(state, rig.started, "the simulator did not start")) return;
    // The motor layout page uploads only while a multirotor reports its wait mode.
    if (type == PROTOCOL_FCS_MR) rig.sim.setFcMode(0x10);
    auto window = std::make_unique<ZUKVMainWindow>();
    // The automatic download-all and the sync before the run go on a quick tick; the run on
    // the program's own.
    mwtest::quickTick(*window);
    ZuDownUpAllTask* task = window->session()->batchTask();
    mwtest::BatchRuns runs(task, window->session()->looper());
    QSignalSpy synced(task, &ZuDownUpAllTask::syncEnded);
    if (!kvbench::check(state, runs.automatic() && runs.succeeded(),
            "the automatic download-all failed (UDP port " + std::to_string(config.peerPort) + ")"))
        return;
    // The background sync after a download-all sends requests of its own: it ends first.
    const auto waitForSync = [&synced] {
        if (synced.isEmpty()) kvtest::waitSignal(synced);
        synced.clear();
    };
    waitForSync();
    window->session()->looper()->setSendInterval(100);
    QTest::qWait(50); // the loop takes the tick at its next quick one
    QPushButton* button = download ? window->downloadAllButton() : window->uploadAllButton();
    // The controller's socket (its datagrams are read on this thread): the first package of a run.
    auto* socket = rig.sim.findChild<QUdpSocket*>();
    if (!kvbench::check(state, socket != nullptr, "the simulator has no UDP socket")) return;
    quint64 packages = 0;
    double seconds = 0;
    double startSeconds = 0;
    for (auto _ : state) {
        if (!kvbench::check(
                state, kvtest::waitFor([button] { return button->isEnabled(); }), name + ": the button took no clicks"))
            return;
        const quint64 before = packagesReceived(rig.sim);
        QElapsedTimer clock;
        clock.start();
        qint64 firstNs = -1;
        const QMetaObject::Connection first = QObject::connect(socket, &QUdpSocket::readyRead, [&] {
            if (firstNs < 0 && packagesReceived(rig.sim) > before) firstNs = clock.nsecsElapsed();
        });
        const bool ended = runs.clicked(button);
        const qint64 ns = clock.nsecsElapsed();
        QObject::disconnect(first);
        if (!kvbench::check(state, ended && runs.succeeded(), name + " failed")) return;
        if (!kvbench::check(state, firstNs >= 0, name + ": the controller received nothing")) return;
        state.SetIterationTime(double(ns - firstNs) / 1e9);
        packages += packagesReceived(rig.sim) - before;
        seconds += double(ns - firstNs) / 1e9;
        startSeconds += double(firstNs) / 1e9;
        // A download-all from the button is followed by no background sync.
    }
    const double runsDone = double(state.iterations());
    state.counters["packages"] = double(packages) / runsDone;
    state.counters["seconds"] = seconds / runsDone;
    state.counters["start_ms"] = startSeconds * 1000 / runsDone;
    const double ratio = packages > 0 ? seconds / (double(packages) * 0.1) : 0;
    state.counters["tick_ratio"] = ratio;
    if (!kvbench::check(state, packages > 0, name + ": the controller received nothing")) return;
    std::printf("%s: %.1f packages in %.2f s, the first %.0f ms after the click\n", name.c_str(),
        double(packages) / runsDone, seconds / runsDone, startSeconds * 1000 / runsDone);
    kvbench::target(
        state, name + " time to packages x 100 ms", ratio, kvbench::Bound::AtMost, 1.02, "", kvbench::Enforce::Yes);
}

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_GuiLoad(benchmark::State& state)
{
    const bool vibration = state.range(0) == 0;
    const int periodMs = int(state.range(1));
    const double targetPct = vibration ? (periodMs <= 10 ? 14 : 8) : 1;
    const std::string name = std::string(vibration ? "MR vibration page" : "basic page") + " at "
        + std::to_string(1000 / periodMs) + " Hz";
    gncsim::Config config = mwtest::windowSimConfig(PROTOCOL_FCS_MR);
    config.telemetryPeriodMs = periodMs;
    mwtest::WindowSim rig(workDir(), config);
    if (!kvbench::check(state, rig.started, "the simulator did not start")) return;
    auto window = std::make_unique<ZUKVMainWindow>();
    window->resize(1000, 700);
    window->show();
    mwtest::quickTick(*window);
    ZuDownUpAllTask* task = window->session()->batchTask();
    mwtest::BatchRuns runs(task, window->session()->looper());
    QSignalSpy synced(task, &ZuDownUpAllTask::syncEnded);
    if (!kvbench::check(state, runs.automatic(), "the automatic download-all did not run")) return;
    if (synced.isEmpty()) kvtest::waitSignal(synced);
    window->session()->looper()->setSendInterval(100);
    const int page = vibration ? ZuPageIds::PageMR : ZuPageIds::PageBasic;
    auto* mr = qobject_cast<MRParaCfgPageForm*>(window->session()->page(ZuPageIds::PageMR));
    if (!kvbench::check(state, mr != nullptr, "no MR page")) return;
    const auto showPage = [&] {
        window->pageList()->setCurrentItem(window->pageEntry(page));
        if (vibration) mr->children().setCurrent(MRParaCfgPageForm::RowVibration);
        return window->pageStack()->currentWidget() == window->session()->page(page);
    };
    if (!kvbench::check(state, showPage(), name + ": page not shown")) return;
    QTest::qWait(500);
    const int asked = qEnvironmentVariableIntValue("KV_LOAD_SECONDS");
    const int seconds = asked > 0 ? asked : 4;
    // The hidden telemetry page decodes every record and fills no field.
    QWidget* telemetry = window->session()->page(ZuPageIds::PageTelemetry);
    if (!kvbench::check(state, telemetry && !telemetry->isVisible(), name + ": no hidden telemetry page")) return;
    int hiddenTexts = 0;
    auto counting = std::make_unique<QObject>(); // the count's connections, for the measured window
    for (QLineEdit* e : telemetry->findChildren<QLineEdit*>())
        QObject::connect(e, &QLineEdit::textChanged, counting.get(), [&hiddenTexts] { ++hiddenTexts; });
    double share = 0;
    quint64 sent = 0;
    for (auto _ : state) {
        const quint64 before = rig.sim.counters().telemetrySent;
        const double cpu0 = threadCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop; // a plain event loop: QTest::qWait sleeps between its rounds
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        share = 100.0 * (threadCpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0);
        sent = rig.sim.counters().telemetrySent - before;
        state.SetIterationTime(double(wall.elapsed()) / 1000.0);
    }
    counting.reset();
    state.counters["hidden_texts_set"] = hiddenTexts;
    state.counters["gui_core_percent"] = share;
    state.counters["telemetry_per_s"] = double(sent) / seconds;
    // What the page looked like, in English and in Chinese, for a person to look at.
    QTranslator translator;
    QMap<QString, QString> files;
    for (const char* lang : { "en_US", "zh_CN" })
        files.insert(QLatin1String(lang), QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(QLatin1String(lang)));
    window->setTranslator(&translator, &files);
    for (const char* lang : { "en_US", "zh_CN" }) {
        if (!translator.load(files.value(QLatin1String(lang)))) continue;
        QCoreApplication::installTranslator(&translator);
        window->setLanguage(QLatin1String(lang));
        showPage();
        QTest::qWait(600);
        QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
        window->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/%1-%2ms-%3.png")
                                .arg(QLatin1String(vibration ? "vibration" : "basic"))
                                .arg(periodMs)
                                .arg(QLatin1String(lang)));
    }
    QCoreApplication::removeTranslator(&translator);
    if (!kvbench::check(state, sent > 0, name + ": no telemetry was sent")) return;
    if (!kvbench::check(state, hiddenTexts == 0,
            name + ": the hidden telemetry page set " + std::to_string(hiddenTexts) + " texts"))
        return;
    kvbench::target(state, name + ", GUI thread", share, kvbench::Bound::AtMost, targetPct, "% of a core",
        kvbench::Enforce::ReportOnly);
}

} // namespace

BENCHMARK(BM_GuiLoad)
    ->ArgNames({ "page", "period_ms" })
    ->Args({ 0, 20 })
    ->Args({ 0, 10 })
    ->Args({ 1, 200 })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK(BM_WholeJob)
    ->ArgNames({ "type", "upload" })
    ->Args({ 1, 0 })
    ->Args({ 1, 1 })
    ->Args({ 2, 0 })
    ->Args({ 2, 1 })
    ->Args({ 3, 0 })
    ->Args({ 3, 1 })
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerTelemetryMetaTypes();
    // Confirmations are answered Yes, notices OK.
    ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
        QPushButton* b = box.buttonBox()->button(QDialogButtonBox::Yes);
        if (!b) b = box.buttonBox()->button(QDialogButtonBox::Ok);
        if (b) b->click();
    });
    workDir().enter();
    const int status = kvbench::run(argc, argv);
    workDir().leave();
    return status;
}
