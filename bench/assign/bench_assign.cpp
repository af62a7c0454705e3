// Motor-data spreadsheet import: a 10 000-row sheet (merged groups of 10 rows) read from its file
// and imported by the data panel, checked to give its 1000 groups; the target (timing, reported) is
// under 1 s. The thrust-curve fit of 1000 points is measured beside it.
//   BM_MrAssignDownloadAll/<code>: one download-all of the multirotor assignment container (motor
//     layout, output channels and, on model 4, the extended parameters) against the simulated
//     controller over UDP loopback; target (enforced) within 1.15 x requests x 100 ms ("limit_ms"),
//     the requests counted where the controller receives them.
#include "assigncontrolform.h"
#include "batchdriver.h"
#include "kvsimbench.h"
#include "pagesimsupport.h"
#include "zuextractmotormodeldataform.h"
#include "zuxlsxsheetreader.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 10000;
constexpr int kGroup = 10;

// Written once by the xlsxfixture tool: columns 1 to 3 merged over each group of 10 rows.
QString sheetFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty()) return path;
    QJsonArray rows { QJsonArray { "Model", "Propeller", "Voltage", "Note", "Throttle", "PWM", "Thrust" } };
    QJsonArray merges;
    for (int i = 0; i < kRows; ++i) {
        const int g = i / kGroup, step = i % kGroup + 1;
        const bool first = step == 1;
        rows.append(QJsonArray { first ? QJsonValue(QStringLiteral("M%1").arg(g % 97)) : QJsonValue(QString()),
            first ? QJsonValue(QStringLiteral("P%1").arg(g)) : QJsonValue(QString()),
            first ? QJsonValue(11.1 + g % 5) : QJsonValue(QString()), "-", step * 10, "1100-1940",
            step * step * 37 + g });
        if (first) {
            const int r = i + 2;
            merges.append(QJsonArray { r, 1, r + kGroup - 1, 1, QStringLiteral("M%1").arg(g % 97) });
            merges.append(QJsonArray { r, 2, r + kGroup - 1, 2, QStringLiteral("P%1").arg(g) });
            merges.append(QJsonArray { r, 3, r + kGroup - 1, 3, 11.1 + g % 5 });
        }
    }
    QFile layout(dir.filePath(QStringLiteral("layout.json")));
    if (!layout.open(QIODevice::WriteOnly)) return QString();
    layout.write(QJsonDocument(QJsonObject { { "rows", rows }, { "merges", merges } }).toJson(QJsonDocument::Compact));
    layout.close();
    const QString out = dir.filePath(QStringLiteral("motors.xlsx"));
    QProcess writer;
    writer.start(QStringLiteral(KV_XLSX_FIXTURE), { layout.fileName(), out });
    if (writer.waitForFinished(120000) && writer.exitCode() == 0) path = out;
    return path;
}

void BM_ImportSheet(benchmark::State& state)
{
    const QString path = sheetFile();
    if (!kvbench::check(state, !path.isEmpty(), "fixture not written")) return;
    ZuExtractMotorModelDataForm form;
    int groups = 0;
    QElapsedTimer clock;
    int runs = 0;
    clock.start();
    for (auto _ : state) {
        ZuXlsxSheetReader reader;
        if (!kvbench::check(state, reader.open(path) && form.importSheet(reader), "import failed")) return;
        groups = form.dataSet()->groupCount();
        ++runs;
    }
    state.counters["groups"] = groups;
    if (!kvbench::check(state, groups == kRows / kGroup,
            "imported " + std::to_string(groups) + " groups of " + std::to_string(kRows / kGroup)))
        return;
    kvbench::target(state, "10 000-row sheet import", double(clock.elapsed()) / runs, kvbench::Bound::AtMost, 1000,
        "ms", kvbench::Enforce::ReportOnly);
    state.counters["bytes"] = double(QFile(path).size());
}

void BM_Fit(benchmark::State& state)
{
    ZuMotorModelGroup group;
    for (int i = 1; i <= state.range(0); ++i) {
        ZuMotorModelInfo info;
        info.throttle = float(i);
        info.thrust = i * i / 7 + i;
        group.append(info);
    }
    float factor = 0;
    for (auto _ : state) {
        const ZuExtractMotorModelDataForm::FitResult r = ZuExtractMotorModelDataForm::fitGroup(group);
        benchmark::DoNotOptimize(&r);
        factor = r.factor;
    }
    state.counters["factor"] = factor;
}

} // namespace

BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fit)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_MrAssignDownloadAll(benchmark::State& state)
{
    paratest::Bench bench(PROTOCOL_FCS_MR, quint8(state.range(0)), 2, 19, 0);
    if (!bench.started) {
        state.SkipWithError(bench.sim->udpPort() == 0 ? "simulator did not start" : "link did not open");
        return;
    }
    AssignControlForm container(nullptr, &bench.looper);
    container.updateFCModel();
    paratest::BatchDriver batch(&container);
    kvbench::ChainFigures figures;
    for (auto _ : state) {
        if (!kvbench::timeChain(state, *bench.sim, figures, [&] { return batch.run(true); })) break;
    }
    state.counters["steps"] = batch.total;
    kvbench::chainTarget(state, "MR assignment download-all, model " + std::to_string(state.range(0)), figures, 0);
}
BENCHMARK(BM_MrAssignDownloadAll)->Arg(30)->Arg(41)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::run(argc, argv);
}
