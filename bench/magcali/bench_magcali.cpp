// A compass calibration as the worker runs it: octant gate, thinning, fit and
// outlier refit, at the worker's usual 900 values and at its maximum of 18000.
#include "kvbench.h"
#include "zukvmagcali.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Integer samples on a rotated, scaled ellipsoid with hard iron and noise.
std::vector<int32_t> samples(int values)
{
    // Values are interleaved x, y, z, so 900 values make 300 points; a remainder of the division
    // by three is dropped.
    const int n = values / 3;
    // The fixed seed gives the same noise on each call, so runs are compared on equal data.
    std::mt19937 rng(42);
    std::normal_distribution<double> noise(0.0, 1.5);
    const double golden = M_PI * (3.0 - std::sqrt(5.0));
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
        // Golden-angle spiral: equal steps in z with a constant turn spread the points evenly over
        // the unit sphere. The half-step offset keeps z off the poles; with n = 300 it runs from
        // 0.9967 down to -0.9967.
        const double z = 1.0 - (2.0 * i + 1.0) / n;
        const double r = std::sqrt(1.0 - z * z);
        const double u[3] = { r * std::cos(golden * i), r * std::sin(golden * i), z };
        // The cross terms skew and rotate the sphere into an ellipsoid, and the constants 1200,
        // -800 and 300 move its centre.
        const double p[3] = { 480.0 * u[0] + 40.0 * u[1] + 1200.0, -25.0 * u[0] + 520.0 * u[1] + 30.0 * u[2] - 800.0,
            20.0 * u[0] - 35.0 * u[1] + 450.0 * u[2] + 300.0 };
        for (double v : p)
            out.push_back(static_cast<int32_t>(std::lround(v + noise(rng))));
    }
    return out;
}

// Zeroes the context before its first use and frees it on scope exit, which also covers the early
// return when a calibration is refused.
struct Context {
    MagCaliContext ctx;
    Context() { std::memset(&ctx, 0, sizeof ctx); }
    ~Context() { MagCali_FreeAll(&ctx); }
};

void BM_WorkerCalibration(benchmark::State& state)
{
    const std::vector<int32_t> values = samples(static_cast<int>(state.range(0)));
    const int32_t count = static_cast<int32_t>(values.size());
    Context c;
    for (auto _ : state) {
        // Configured again in each iteration, so the timed work includes the buffer setup.
        MagCali_ConfigBuffer2(&c.ctx, 300, 30);
        benchmark::DoNotOptimize(MagCali_EvaluateData2(&c.ctx, values.data(), count));
        MagCali_FilterData(&c.ctx, values.data(), count, 1.1f);
        MagCaliContext* r = MagCali_DoCali(&c.ctx, 5);
        if (!kvbench::check(state, r != nullptr, "calibration refused")) return;
        benchmark::DoNotOptimize(r);
    }
}

void BM_Thinning(benchmark::State& state)
{
    const std::vector<int32_t> values = samples(static_cast<int>(state.range(0)));
    Context c;
    for (auto _ : state)
        benchmark::DoNotOptimize(MagCali_FilterData(&c.ctx, values.data(), static_cast<int32_t>(values.size()), 1.1f));
}

void BM_FitAndRefit(benchmark::State& state)
{
    const std::vector<int32_t> values = samples(static_cast<int>(state.range(0)));
    Context c;
    // Thinning runs once, ahead of the timed loop, so the figure covers the fit and refit alone.
    MagCali_FilterData(&c.ctx, values.data(), static_cast<int32_t>(values.size()), 1.1f);
    for (auto _ : state) {
        MagCaliContext* r = MagCali_DoCali(&c.ctx, 5);
        if (!kvbench::check(state, r != nullptr, "calibration refused")) return;
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

// The arguments count single values, not points: 900 is 300 points and 18000 is 6000.
BENCHMARK(BM_WorkerCalibration)->Arg(900)->Arg(18000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thinning)->Arg(900)->Arg(18000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitAndRefit)->Arg(900)->Arg(18000)->Unit(benchmark::kMillisecond);
KV_BENCHMARK_MAIN()
