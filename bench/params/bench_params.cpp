// Export and import of the whole QP registry through the structure converters.
#include "zuplaneparamanage.h"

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
    registry.resetParas(3);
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

QByteArray exportAll(ZuPlaneParaManage& registry, const QStringList& keys)
{
    QJsonObject root;
    for (const QString& key : keys)
        registry.paraToJson(key, root);
    return QJsonDocument(root).toJson();
}

void BM_ExportQp(benchmark::State& state)
{
    ZuPlaneParaManage registry;
    fillQp(registry, 1);
    const QStringList keys = registry.paraKeys();
    for (auto _ : state)
        benchmark::DoNotOptimize(exportAll(registry, keys));
    state.counters["entries"] = keys.size();
}

void BM_ImportQp(benchmark::State& state)
{
    ZuPlaneParaManage source, target;
    fillQp(source, 1);
    fillQp(target, 2);
    const QStringList keys = target.paraKeys();
    const QByteArray text = exportAll(source, keys);
    for (auto _ : state) {
        QJsonObject root = QJsonDocument::fromJson(text).object();
        int read = 0;
        for (const QString& key : keys)
            read += target.paraFromJson(key, root) ? 1 : 0;
        benchmark::DoNotOptimize(read);
    }
    state.counters["entries"] = keys.size();
}

} // namespace

BENCHMARK(BM_ExportQp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportQp)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
