// The compass plot's cost of one sample: while the first 150 come, and once it holds its 1500
// and each new one pushes the oldest out. Checked: the plot holds the newest 1500 and its
// extents are theirs. Target (timing, reported): a sample with 1500 held costs at most three
// times one of the first 150 (recomputing the extents at each sample made it 17 times).
#include "compasscorrectitem.h"
#include "kvbench.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

// A turning magnetometer: a noisy ellipse off the origin, a little more than one turn in 1500.
std::vector<QPointF> samples(int count)
{
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 4.0);
    std::vector<QPointF> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / 1300;
        out.emplace_back(220 + 480 * std::cos(a) + noise(rng), -140 + 450 * std::sin(a) + noise(rng));
    }
    return out;
}

void BM_CompassSamples(benchmark::State& state)
{
    constexpr int kFirst = 150;
    constexpr int kCount = 15000;
    const int held = CompassCorrectItem::kMaxSamples;
    const std::vector<QPointF> points = samples(kCount);
    using Clock = std::chrono::steady_clock;
    Clock::duration filling {}, sliding {};
    for (auto _ : state) {
        CompassCorrectItem item;
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kFirst; ++i)
            item.addPoint(points[size_t(i)].x(), points[size_t(i)].y());
        filling += Clock::now() - start;
        for (int i = kFirst; i < held; ++i)
            item.addPoint(points[size_t(i)].x(), points[size_t(i)].y());
        const Clock::time_point full = Clock::now();
        for (int i = held; i < kCount; ++i)
            item.addPoint(points[size_t(i)].x(), points[size_t(i)].y());
        sliding += Clock::now() - full;
        double minX = points[size_t(kCount - held)].x(), maxX = minX;
        double minY = points[size_t(kCount - held)].y(), maxY = minY;
        for (int i = kCount - held; i < kCount; ++i) {
            minX = qMin(minX, points[size_t(i)].x());
            maxX = qMax(maxX, points[size_t(i)].x());
            minY = qMin(minY, points[size_t(i)].y());
            maxY = qMax(maxY, points[size_t(i)].y());
        }
        if (!kvbench::check(state, item.sampleCount() == held, "holds " + std::to_string(item.sampleCount()))) return;
        if (!kvbench::check(state,
                item.minX() == minX && item.maxX() == maxX && item.minY() == minY && item.maxY() == maxY,
                "extents are not those of the newest samples"))
            return;
    }
    using Micro = std::chrono::duration<double, std::micro>;
    const double first = Micro(filling).count() / (double(state.iterations()) * kFirst);
    const double full = Micro(sliding).count() / (double(state.iterations()) * (kCount - held));
    state.counters["us_first150"] = first;
    state.counters["us_held1500"] = full;
    kvbench::target(state, "compass plot, a sample with 1500 held against one of the first 150", full / first,
        kvbench::Bound::AtMost, 3, "x", kvbench::Enforce::ReportOnly);
}

} // namespace

BENCHMARK(BM_CompassSamples)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return kvbench::run(argc, argv);
}
