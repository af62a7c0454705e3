#pragma once
// What every benchmark uses to check its work. A check that fails marks the run failed (the
// benchmark's row shows the error and the program exits non-zero); a timing target is printed
// with its figure and PASS or FAIL, and fails the run only when the benchmark enforces it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace kvbench {

inline int& failureCount()
{
    static int count = 0;
    return count;
}

// A check of the work itself (counts, results): a failure always fails the run.
inline bool check(benchmark::State& state, bool ok, const std::string& what)
{
    if (ok) return true;
    ++failureCount();
    std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    state.SkipWithError(what.c_str());
    return false;
}

enum class Bound { AtMost, AtLeast };
enum class Enforce { Yes, ReportOnly };

// A target on a figure: prints one line "PASS|FAIL <name>: <figure> <unit> (target <=|>= <limit>)";
// an enforced target that is missed fails the run.
inline bool target(benchmark::State& state, const std::string& name, double figure, Bound bound, double limit,
    const char* unit, Enforce enforce)
{
    const bool ok = bound == Bound::AtMost ? figure <= limit : figure >= limit;
    std::printf("%s %s: %.4g %s (target %s %.4g)%s\n", ok ? "PASS" : "FAIL", name.c_str(), figure, unit,
        bound == Bound::AtMost ? "<=" : ">=", limit, enforce == Enforce::Yes ? "" : " [timing, reported only]");
    std::fflush(stdout);
    if (ok || enforce == Enforce::ReportOnly) return ok;
    return check(state, false, name + " missed its target");
}

inline int exitCode()
{
    return failureCount() == 0 ? 0 : 1;
}

// Runs the registered benchmarks; the exit status says whether every check held.
inline int run(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return exitCode();
}

} // namespace kvbench

// BENCHMARK_MAIN with the checks' exit status.
#define KV_BENCHMARK_MAIN()                                                                                            \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return kvbench::run(argc, argv);                                                                               \
    }
