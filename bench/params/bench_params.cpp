// Export and import of the whole QP registry through the structure converters. Checked: every
// structure with converters is written and read back.
//   BM_RepeatedKeys: the scan that refuses a parameter file writing keys twice, over a 1.3 MB
//     object of 50 000 keys each written twice; checked to name each once, in order; target
//     (timing, reported) under 200 ms.
#include "kvbench.h"
#include "zujsonconvert.h"
#include "zuplaneparamanage.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

namespace {

// A QP registry whose entries hold random bytes with finite floats.
void fillQp(ZuPlaneParaManage& registry, quint32 seed)
{
    registry.resetParas(PROTOCOL_FCS_QP);
    QRandomGenerator rng(seed);
    for (const QString& key : registry.paraKeys()) {
        int size = 0;
        registry.getParaData(key, size);
        QByteArray bytes(size, '\0');
        for (int i = 0; i + 4 <= size; i += 4) {
            float f = 0.0f;
            do {
                const quint32 bits = rng.generate();
                std::memcpy(&f, &bits, sizeof f);
            } while (!std::isfinite(f));
            std::memcpy(bytes.data() + i, &f, sizeof f);
        }
        registry.setParaData(key, reinterpret_cast<const uchar*>(bytes.constData()), size);
    }
}

// The structures of the registry that have converters, and the document holding them.
QByteArray exportAll(ZuPlaneParaManage& registry, const QStringList& keys, QStringList* written = nullptr)
{
    QJsonObject root;
    for (const QString& key : keys) {
        if (registry.paraToJson(key, root) && written) written->append(key);
    }
    return QJsonDocument(root).toJson();
}

void BM_ExportQp(benchmark::State& state)
{
    ZuPlaneParaManage registry;
    fillQp(registry, 1);
    QStringList keys;
    exportAll(registry, registry.paraKeys(), &keys);
    if (!kvbench::check(state, !keys.isEmpty(), "no structure has converters")) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(exportAll(registry, keys));
    state.counters["entries"] = keys.size();
}

void BM_ImportQp(benchmark::State& state)
{
    ZuPlaneParaManage source, target;
    fillQp(source, 1);
    fillQp(target, 2);
    QStringList keys;
    const QByteArray text = exportAll(source, source.paraKeys(), &keys);
    if (!kvbench::check(state, !keys.isEmpty(), "no structure has converters")) return;
    for (auto _ : state) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        int read = 0;
        for (const QString& key : keys)
            read += target.paraFromJson(key, root) ? 1 : 0;
        if (!kvbench::check(state, read == keys.size(),
                "read " + std::to_string(read) + " of " + std::to_string(keys.size()) + " structures"))
            return;
    }
    state.counters["entries"] = keys.size();
}

void BM_RepeatedKeys(benchmark::State& state)
{
    constexpr int kKeys = 50000;
    QByteArray text("{");
    for (int i = 0; i < kKeys; ++i) {
        const QByteArray key = "\"K" + QByteArray::number(i).rightJustified(5, '0') + "\": ";
        text += (i ? ", " : "") + key + "1, " + key + "2";
    }
    text += '}';
    QElapsedTimer clock;
    int runs = 0;
    clock.start();
    for (auto _ : state) {
        const QStringList repeated = zuconv::repeatedKeys(text);
        ++runs;
        if (!kvbench::check(state,
                repeated.size() == kKeys && repeated.first() == QLatin1String("K00000")
                    && repeated.last() == QLatin1String("K49999"),
                "named " + std::to_string(repeated.size()) + " of " + std::to_string(kKeys) + " keys"))
            return;
    }
    state.counters["bytes"] = text.size();
    kvbench::target(state, "50 000 keys written twice, scanned", double(clock.elapsed()) / runs, kvbench::Bound::AtMost,
        200, "ms", kvbench::Enforce::ReportOnly);
}

} // namespace

BENCHMARK(BM_ExportQp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportQp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepeatedKeys)->Unit(benchmark::kMillisecond);

KV_BENCHMARK_MAIN()
