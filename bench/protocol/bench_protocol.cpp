// Receive reassembly throughput: a telemetry stream with noise and corrupt
// packages fed through receiveData in chunks of 1, 64 and 4096 bytes.
// Checked: every intact package is reported good, and no package allocates.
// Targets (timing, reported): byte-wise >= 250 MB/s, 4096-byte chunks >= 1 GB/s.
#include "ireceivepackage.h"
#include "kvbench.h"
#include "zuprotocolpluginfactory.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace {

// Counts the calls to the operator new below. receive() takes the difference of two readings, so
// what start-up and set-up allocate does not matter.
std::atomic<long> allocations { 0 };

} // namespace

// Replaces operator new for the whole program. The default new[] forwards here too, so a growing
// std::vector is counted, while a direct malloc is not.
void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failure here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Both forms of delete are replaced with new, because its memory comes from malloc and must go
// back through free.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// Works low bit first from 0xFFFF. The single byte 0xFF gives 0xFF00, whose eight shifts meet no
// set low bit, so the result is 0x00FF.
quint16 crc16(const std::vector<uchar>& bytes)
{
    quint16 crc = 0xFFFF;
    for (uchar b : bytes) {
        crc ^= b;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

struct Stream {
    std::vector<uchar> bytes;
    long intact = 0; // packages with a good CRC
};

// About 1 MiB: telemetry packages of 105 to 175 bytes; one in eight has a bad
// CRC, and a few noise bytes follow one in four.
const Stream& stream()
{
    // Built once from a fixed seed, so every chunk size is measured on the same bytes and the
    // intact count stays valid.
    static const Stream s = [] {
        std::mt19937 rng(7);
        Stream st;
        std::vector<uchar>& out = st.bytes;
        static const uchar ids[] = { 9, 10, 11, 0x48, 0xBB };
        while (out.size() < (1u << 20)) {
            const uint total = 105 + rng() % 71;
            const uint n = total - 7; // header, L, id, n, CRC
            // L counts id, n, the payload and the two CRC bytes. A total of 105 gives n = 98 and L
            // = 102, and the largest L, 172, still fits a byte.
            std::vector<uchar> p = { 0xAB, 0x0E, uchar(n + 4), ids[rng() % 5], uchar(n) };
            for (uint i = 0; i < n; ++i)
                p.push_back(uchar(rng()));
            const quint16 crc = crc16(p);
            p.push_back(uchar(crc & 0xFF));
            p.push_back(uchar(crc >> 8));
            // The bit is flipped after the CRC was computed, and from index 5 on, so header and
            // lengths stay right and only the CRC fails to match.
            if (rng() % 8 == 0)
                p[5 + rng() % n] ^= 0x40;
            else
                ++st.intact;
            out.insert(out.end(), p.begin(), p.end());
            if (rng() % 4 == 0) {
                for (uint i = rng() % 16; i > 0; --i)
                    out.push_back(uchar(rng()));
            }
        }
        return st;
    }();
    return s;
}

class Counter : public IReceivePackage {
public:
    void onReceiveSuccess(const uchar*, uchar length) override { ++good, bytes += length; }
    void onReceiveFailure(const uchar*, uchar length) override { ++bad, bytes += length; }
    long good = 0;
    long bad = 0;
    long bytes = 0;
};

void receive(benchmark::State& state)
{
    const size_t chunk = size_t(state.range(0));
    std::vector<uchar> data = stream().bytes;
    std::unique_ptr<ZUProtocolBase> protocol(ZUProtocolPluginFactory::instance()->createInstance(PROTOCOL_FCS_MR));
    Counter counter;
    protocol->setReceiver(&counter);
    // Read after the copy, the protocol object and the receiver exist, so their allocations stay
    // out of the count.
    const long before = allocations.load();
    const std::clock_t started = std::clock();
    for (auto _ : state) {
        for (size_t at = 0; at < data.size(); at += chunk) {
            const size_t n = std::min(chunk, data.size() - at);
            benchmark::DoNotOptimize(protocol->receiveData(data.data() + at, uint(n)));
        }
    }
    // Taken before the counters below are filled, since inserting them can allocate.
    const long allocated = allocations.load() - before;
    const auto iterations = int64_t(state.iterations());
    state.SetBytesProcessed(iterations * int64_t(data.size()));
    const double packages = double(counter.good + counter.bad);
    state.counters["packages"] = benchmark::Counter(packages, benchmark::Counter::kIsRate);
    state.counters["bad_share"] = packages > 0 ? double(counter.bad) / packages : 0;
    state.counters["allocs_per_package"] = packages > 0 ? double(allocated) / packages : 0;
    // The comparison is exact: a package reported good too often fails it just as a lost one does.
    if (!kvbench::check(state, counter.good == stream().intact * iterations,
            "intact packages lost: " + std::to_string(counter.good) + " of "
                + std::to_string(stream().intact * iterations) + " reported good"))
        return;
    if (!kvbench::check(state, allocated == 0, std::to_string(allocated) + " allocations while receiving")) return;
    // Throughput from the CPU time of the whole run.
    const double seconds = double(std::clock() - started) / CLOCKS_PER_SEC;
    if (iterations < 5 || seconds <= 0) return; // the framework's first estimate
    // MB means 10^6 bytes: 100 passes over 1 048 576 bytes in 0.4 s give about 262 MB/s.
    const double mbPerS = double(iterations) * double(data.size()) / seconds / 1e6;
    if (chunk == 1)
        kvbench::target(
            state, "byte-wise reassembly", mbPerS, kvbench::Bound::AtLeast, 250, "MB/s", kvbench::Enforce::ReportOnly);
    if (chunk == 4096)
        kvbench::target(
            state, "4096-byte chunks", mbPerS / 1000, kvbench::Bound::AtLeast, 1, "GB/s", kvbench::Enforce::ReportOnly);
}

} // namespace

BENCHMARK(receive)->Arg(1)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

KV_BENCHMARK_MAIN()
