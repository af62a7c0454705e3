#pragma once
// Request chains against the simulated controller: the requests are counted where the
// controller receives them, and the chain's time is held against the 100 ms tick.
#include "gncsimulator.h"
#include "kvbench.h"

#include <QElapsedTimer>

namespace kvbench {

// Parameter requests the controller received: 0xFD downloads and 0xFC uploads.
inline quint64 parameterRequests(const gncsim::Simulator& sim)
{
    const gncsim::Counters c = sim.counters();
    return c.requests[0xFD] + c.requests[0xFC];
}

// The figures of the timed runs of one chain.
struct ChainFigures {
    quint64 requests = 0;
    qint64 nsecs = 0;
    int runs = 0;
};

// Times one run of a chain; run() says whether it ended well.
template <class Run> bool timeChain(benchmark::State& state, const gncsim::Simulator& sim, ChainFigures& f, Run&& run)
{
    const quint64 before = parameterRequests(sim);
    QElapsedTimer clock;
    clock.start();
    if (!check(state, run(), "the chain did not complete")) return false;
    const qint64 ns = clock.nsecsElapsed();
    state.SetIterationTime(double(ns) / 1e9);
    f.requests += parameterRequests(sim) - before;
    f.nsecs += ns;
    ++f.runs;
    return true;
}

// Checks the counted requests against the chain's own count (expected; 0: not known) and
// enforces the time: within 1.15 x requests x 100 ms, so no step waited for a time-out.
inline bool chainTarget(benchmark::State& state, const std::string& name, const ChainFigures& f, quint64 expected)
{
    if (f.runs == 0) return false;
    const double perRun = double(f.requests) / f.runs;
    const double ms = double(f.nsecs) / 1e6 / f.runs;
    state.counters["requests"] = perRun;
    state.counters["limit_ms"] = 1.15 * perRun * 100;
    if (!check(state, f.requests > 0, name + ": the controller received no request")) return false;
    if (expected
        && !check(state, f.requests == expected * quint64(f.runs),
            name + ": " + std::to_string(perRun) + " requests per run, the chain has " + std::to_string(expected)))
        return false;
    return target(state, name, ms, Bound::AtMost, 1.15 * perRun * 100, "ms", Enforce::Yes);
}

} // namespace kvbench
