// Heap use over many calibration cycles, the exported names and two contexts
// used from two threads.
#include "kvtest.h"
#include "magcalifixture.h"
#include "zukvmagcali.h"

#include <QtTest>
#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <malloc.h>
#include <thread>

// Sanitizers replace malloc, so glibc's counters say nothing there; their
// leak checker covers the same ground.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define KV_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// The check is nested because a preprocessor without __has_feature can't parse the call, not even
// behind a defined() in the same condition.
#define KV_SANITIZER_HEAP 1
#endif
#endif

using namespace magfix;

namespace {

// The zeroed result makes two refused runs compare equal in sameRun().
struct Run {
    bool ok = false;
    float result[12] = {};
};

// One calibration as the worker runs it, on a context the caller keeps.
Run calibrateOnce(MagCaliContext* ctx, const std::vector<int32_t>& values)
{
    Run run;
    const int32_t count = static_cast<int32_t>(values.size());
    MagCali_ConfigBuffer2(ctx, 300, 30);
    MagCali_EvaluateData2(ctx, values.data(), count);
    MagCali_FilterData(ctx, values.data(), count, 1.1f);
    // A refusal leaves ok false and the result zero. The return values of the earlier steps aren't
    // looked at.
    if (MagCaliContext* r = MagCali_DoCali(ctx, 5)) {
        run.ok = true;
        // Copied out because the caller reuses the context, and the next run writes to the same
        // array.
        std::memcpy(run.result, r->result, sizeof run.result);
    }
    return run;
}

// Results must match bit for bit, not just closely. The members are compared one by one, since a
// memcmp of whole structs would include the padding after ok.
bool sameRun(const Run& a, const Run& b)
{
    return a.ok == b.ok && std::memcmp(a.result, b.result, sizeof a.result) == 0;
}

std::vector<int32_t> dataSet(const Vec3& offset, const Mat3& distortion, int samples, double sigma, unsigned seed)
{
    return rounded(surface({ offset, distortion, 500.0 }, samples, sigma, seed));
}

} // namespace

class MagCaliHeapTest : public QObject {
    Q_OBJECT

private slots:
    void heapDoesNotGrow();
    void exportedNames();
    void twoContextsInTwoThreads();
};

void MagCaliHeapTest::heapDoesNotGrow()
{
    // 80 samples leave room above the 60 points the fit asks for, while keeping ten thousand
    // cycles short.
    const std::vector<int32_t> values = dataSet(Vec3(120, -80, 40), rotation(0.2, 0.4, -0.3), 80, 1.0, 5);
    const int32_t count = static_cast<int32_t>(values.size());
    MagCaliContext ctx;
    // Done once, not per cycle: zeroing again would lose the pointers to blocks still held and
    // create the very leak this test looks for.
    std::memset(&ctx, 0, sizeof ctx);
    // Both generations configure, evaluate and (the second) fit; each cycle
    // releases the previous cycle's blocks and takes them again.
    auto cycle = [&] {
        MagCali_InitBuffer(&ctx, 300, 10);
        MagCali_EvaluateData(&ctx, values.data(), count);
        return calibrateOnce(&ctx, values).ok ? 1 : 0;
    };
    // The allocator's caches of freed blocks take a few cycles to settle.
    const int warmUp = 50;
    // Counts successful fits. The total must reach 10050, because a refused cycle might skip some
    // of the allocations being measured.
    int fitted = 0;
    for (int i = 0; i < warmUp; ++i)
        fitted += cycle();
    // Bytes currently handed out by malloc. Both readings are taken while the context still holds
    // its blocks, so like is compared with like, and FreeAll must stay after the second one.
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 10000; ++i)
        fitted += cycle();
    const size_t after = mallinfo2().uordblks;
    MagCali_FreeAll(&ctx);
    QCOMPARE(fitted, warmUp + 10000);
#ifdef KV_SANITIZER_HEAP
    Q_UNUSED(before);
    Q_UNUSED(after);
    qInfo("heap counters skipped under a sanitizer; its leak check covers this");
#else
    // Shrinking is allowed, growth isn't. Losing just 16 bytes per cycle would add at least 160000
    // bytes over the 10000 measured cycles.
    QVERIFY2(after <= before, qPrintable(QString("%1 -> %2").arg(before).arg(after)));
#endif
}

void MagCaliHeapTest::exportedNames()
{
    // The path must name the very library this test is linked with. The loader then returns the
    // copy already mapped; a different file would be mapped separately and the address comparison
    // below would fail.
    void* lib = dlopen(KV_MAGCALI_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(lib, dlerror());
    const struct {
        const char* name;
        void* linked;
    } names[] = {
        { "MagCali_ClearBuffer", reinterpret_cast<void*>(&MagCali_ClearBuffer) },
        { "MagCali_ClearBuffer2", reinterpret_cast<void*>(&MagCali_ClearBuffer2) },
        { "MagCali_ConfigBuffer2", reinterpret_cast<void*>(&MagCali_ConfigBuffer2) },
        { "MagCali_DoCali", reinterpret_cast<void*>(&MagCali_DoCali) },
        { "MagCali_EvaluateData", reinterpret_cast<void*>(&MagCali_EvaluateData) },
        { "MagCali_EvaluateData2", reinterpret_cast<void*>(&MagCali_EvaluateData2) },
        { "MagCali_FilterData", reinterpret_cast<void*>(&MagCali_FilterData) },
        { "MagCali_FreeAll", reinterpret_cast<void*>(&MagCali_FreeAll) },
        { "MagCali_FreeBuffer", reinterpret_cast<void*>(&MagCali_FreeBuffer) },
        { "MagCali_GetVersion", reinterpret_cast<void*>(&MagCali_GetVersion) },
        { "MagCali_InitBuffer", reinterpret_cast<void*>(&MagCali_InitBuffer) },
    };
    for (const auto& n : names) {
        void* sym = dlsym(lib, n.name);
        QVERIFY2(sym, n.name);
        // Finding the name isn't enough: it must lead to the same function the program calls
        // directly.
        QVERIFY2(sym == n.linked, n.name);
    }
    // The helpers behind them stay private.
    QVERIFY(!dlsym(lib, "Matrix_Inverse"));
    using Version = MagCaliVersion (*)();
    // Calls through the looked-up address, so the exported symbol itself is exercised.
    const MagCaliVersion v = reinterpret_cast<Version>(dlsym(lib, "MagCali_GetVersion"))();
    // Folds the three parts into one number: 1, 5 and 3 give 10000 + 500 + 3.
    QCOMPARE(v.majorVersion * 10000 + v.minorVersion * 100 + v.patchVersion, 10503);
    QCOMPARE(dlclose(lib), 0);
}

void MagCaliHeapTest::twoContextsInTwoThreads()
{
    const std::vector<int32_t> builtIn = dataSet(Vec3(120, -80, 40), rotation(0.2, 0.4, -0.3), 300, 1.5, 11);
    const std::vector<int32_t> external
        = dataSet(Vec3(-2500, 1800, 900), rows3(1, 0, 0, 0.05, 1.1, 0, -0.03, 0.08, 0.9), 300, 1.5, 12);

    // Reference results come from a single thread before the workers start. One context handles
    // both data sets in turn, so the second run also starts from used buffers.
    Run expected[2];
    {
        MagCaliContext ctx;
        std::memset(&ctx, 0, sizeof ctx);
        expected[0] = calibrateOnce(&ctx, builtIn);
        expected[1] = calibrateOnce(&ctx, external);
        MagCali_FreeAll(&ctx);
    }
    QVERIFY(expected[0].ok && expected[1].ok);
    // If both sets gave the same result, data leaking from one thread into the other would go
    // unnoticed.
    QVERIFY(!sameRun(expected[0], expected[1]));

    const int rounds = 40;
    // The start value must equal the number of threads. Each one counts itself down and spins
    // until zero; a higher value would hang the test.
    std::atomic<int> waiting { 2 };
    // Each worker writes only its own element and the main thread reads them after both joins, so
    // no lock is needed.
    int mismatches[2] = { 0, 0 };
    auto worker = [&](int which) {
        const std::vector<int32_t>& values = which == 0 ? builtIn : external;
        MagCaliContext ctx;
        std::memset(&ctx, 0, sizeof ctx);
        // Both threads start together so that their calls overlap.
        --waiting;
        while (waiting.load() > 0)
            std::this_thread::yield();
        for (int i = 0; i < rounds; ++i)
            if (!sameRun(calibrateOnce(&ctx, values), expected[which])) ++mismatches[which];
        MagCali_FreeAll(&ctx);
    };
    std::thread a(worker, 0);
    std::thread b(worker, 1);
    // Both joins must precede the comparisons and the end of this function, since the workers use
    // its local variables by reference.
    a.join();
    b.join();
    QCOMPARE(mismatches[0], 0);
    QCOMPARE(mismatches[1], 0);
}

KV_TEST(MagCaliHeapTest)
#include "tst_magcaliheap.moc"
