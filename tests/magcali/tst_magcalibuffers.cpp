// Octant coverage buffers, the first-generation buffer, thinning and the
// argument checks of the exported functions.
#include "kvtest.h"
#include "zukvmagcali.h"

#include <QtTest>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace {

using Values = QVector<int>;
using Calls = QVector<Values>;

// Owns a MagCaliContext for one test. The destructor runs even when a failed QCOMPARE returns
// early, so the context is freed on that path too. Copying is ruled out because two copies would
// hold the same pointers and free them twice.
struct Context {
    MagCaliContext ctx;
    // The context has to start zero-filled, so that null pointers and zero counts say that nothing
    // is allocated yet.
    Context() { std::memset(&ctx, 0, sizeof ctx); }
    ~Context() { MagCali_FreeAll(&ctx); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
};

Values centreOf(const int32_t* c)
{
    return Values { c[0], c[1], c[2] };
}

// Counts are in stored values, three to a sample: a ring with one point reports 3, and a full ring
// of capacity 300 holds 100 samples.
Values ringCounts(const MagCaliContext& ctx)
{
    Values v;
    for (const OctantRing& r : ctx.rings)
        v.push_back(r.count);
    return v;
}

// The eight corners (+-s, +-s, +-s).
Values corners(int s)
{
    Values v;
    // Bit 0 of i flips x, bit 1 flips y and bit 2 flips z: i = 0 gives (s, s, s) and i = 5 gives
    // (-s, s, -s). The values cancel out on each axis, so the mean of the corners is (0, 0, 0).
    for (int i = 0; i < 8; ++i)
        v << ((i & 1) ? -s : s) << ((i & 2) ? -s : s) << ((i & 4) ? -s : s);
    return v;
}

Values repeat(const Values& point, int times)
{
    Values v;
    for (int i = 0; i < times; ++i)
        v += point;
    return v;
}

// Samples far from each other and from the interesting ones, to reach the minimum count.
Values padding(int samples)
{
    Values v;
    // x grows by 10000 per sample, far more than the largest distance of 5 in thinning_data(), so
    // no padding point removes another one or a point under test.
    for (int i = 1; i <= samples; ++i)
        v << 10000 * i << -5000 << 7000;
    return v;
}

// The context holds floats. Converting back to int returns the input exactly for the small whole
// numbers in thinning_data().
Values keptPoints(const MagCaliContext& ctx)
{
    Values v;
    for (int i = 0; i < ctx.points.rows; ++i)
        for (int k = 0; k < 3; ++k)
            v << int(ctx.points.rowPtrs[i][k]);
    return v;
}

} // namespace

Q_DECLARE_METATYPE(Calls)

class MagCaliBufferTest : public QObject {
    Q_OBJECT

private slots:
    void version();
    void octantBuffers_data();
    void octantBuffers();
    void clearBuffer2MatchesFreshConfig();
    void firstGeneration_data();
    void firstGeneration();
    void thinning_data();
    void thinning();
    void thinningMatchesExhaustiveSearch_data();
    void thinningMatchesExhaustiveSearch();
    void argumentChecks_data();
    void argumentChecks();
    void configRefusalKeepsRings();
    void freeAll();
};

void MagCaliBufferTest::version()
{
    const MagCaliVersion v = MagCali_GetVersion();
    QCOMPARE(v.majorVersion, 1);
    QCOMPARE(v.minorVersion, 5);
    QCOMPARE(v.patchVersion, 3);
}

// Mask, centre and counts describe the state after the last call of a row. Bit n - 1 of the mask
// stands for octant n and is set when that ring holds at least threshold values: one point stores
// 3 values, which meets a threshold of 3 but not one of 30. The signs of a sample's differences
// from the centre choose its octant.
void MagCaliBufferTest::octantBuffers_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Values>("centre");
    QTest::addColumn<Values>("counts");

    const Values none { 0, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("sample at the centre is octant 1")
        << 300 << 3 << Calls { { 7, -3, 12 } } << 0x01 << Values { 7, -3, 12 } << Values { 3, 0, 0, 0, 0, 0, 0, 0 };
    QTest::newRow("trailing values ignored") << 300 << 3 << Calls { { 7, -3, 12, 99, 99 } } << 0x01
                                             << Values { 7, -3, 12 } << Values { 3, 0, 0, 0, 0, 0, 0, 0 };
    // Mirrored pairs around the origin: each row pins two octant numbers.
    QTest::newRow("octants 1 and 7") << 300 << 3 << Calls { { 5, 6, 7, -5, -6, -7 } } << 0x41 << Values { 0, 0, 0 }
                                     << Values { 3, 0, 0, 0, 0, 0, 3, 0 };
    QTest::newRow("octants 2 and 8") << 300 << 3 << Calls { { -5, 6, 7, 5, -6, -7 } } << 0x82 << Values { 0, 0, 0 }
                                     << Values { 0, 3, 0, 0, 0, 0, 0, 3 };
    QTest::newRow("octants 3 and 5") << 300 << 3 << Calls { { -5, -6, 7, 5, 6, -7 } } << 0x14 << Values { 0, 0, 0 }
                                     << Values { 0, 0, 3, 0, 3, 0, 0, 0 };
    QTest::newRow("octants 4 and 6") << 300 << 3 << Calls { { 5, -6, 7, -5, 6, -7 } } << 0x28 << Values { 0, 0, 0 }
                                     << Values { 0, 0, 0, 3, 0, 3, 0, 0 };
    // x equals the centre in both samples and counts as not below it, which gives octants 1 and 8.
    // Counted as below, they would land in octants 2 and 7.
    QTest::newRow("zero difference is not below") << 300 << 3 << Calls { { 0, 5, 5, 0, -5, -5 } } << 0x81
                                                  << Values { 0, 0, 0 } << Values { 3, 0, 0, 0, 0, 0, 0, 3 };
    QTest::newRow("eight corners, one point each")
        << 300 << 3 << Calls { corners(100) } << 0xFF << Values { 0, 0, 0 } << Values { 3, 3, 3, 3, 3, 3, 3, 3 };
    QTest::newRow("eight corners, threshold 30")
        << 300 << 30 << Calls { corners(100) } << 0 << Values { 0, 0, 0 } << Values { 3, 3, 3, 3, 3, 3, 3, 3 };
    // 150 samples are 450 values, so the ring stops at its capacity of 300 and 50 samples find no
    // room.
    QTest::newRow("150 identical samples fill octant 1") << 300 << 30 << Calls { repeat({ 5, 5, 5 }, 150) } << 0x01
                                                         << Values { 5, 5, 5 } << Values { 300, 0, 0, 0, 0, 0, 0, 0 };
    // Mean 0; the second point finds ring 1 full and leaves the final centre.
    QTest::newRow("dropped point leaves the centre")
        << 3 << 3 << Calls { { 10, 10, 10, 20, 20, 20, -30, -30, -30 } } << 0x41 << Values { -10, -10, -10 }
        << Values { 3, 0, 0, 0, 0, 0, 3, 0 };
    // The mean is -1.5 and becomes -1. The first sample then equals the centre and falls in octant
    // 1, the second in octant 7. Rounding down to -2 would put both in octant 1.
    QTest::newRow("centre truncates toward zero") << 300 << 3 << Calls { { -1, -1, -1, -2, -2, -2 } } << 0x41
                                                  << Values { -1, -1, -1 } << Values { 3, 0, 0, 0, 0, 0, 3, 0 };
    QTest::newRow("count below one sample") << 300 << 3 << Calls { { 4, 4 } } << 0 << Values { 0, 0, 0 } << none;
    // The empty list is a marker: octantBuffers() turns it into a call with a count of -3.
    QTest::newRow("negative count") << 300 << 3 << Calls { {} } << 0 << Values { 0, 0, 0 } << none;
    // The centre covers points from earlier calls too: (10 - 10) / 2 = 0. Taken from the second
    // call alone it would be -10.
    QTest::newRow("held points move with the centre") << 300 << 3 << Calls { { 10, 10, 10 }, { -10, -10, -10 } } << 0x41
                                                      << Values { 0, 0, 0 } << Values { 3, 0, 0, 0, 0, 0, 3, 0 };
    // Sums beyond the int32 range.
    QTest::newRow("large values") << 300 << 3
                                  << Calls { { INT_MAX, 0, 0, INT_MAX - 2, 0, 0, INT_MAX - 1, -INT_MAX, INT_MAX } }
                                  << 0x38 << Values { INT_MAX - 1, -INT_MAX / 3, INT_MAX / 3 }
                                  << Values { 0, 0, 0, 3, 3, 3, 0, 0 };
}

void MagCaliBufferTest::octantBuffers()
{
    QFETCH(int, capacity);
    QFETCH(int, threshold);
    QFETCH(Calls, calls);
    QFETCH(int, mask);
    QFETCH(Values, centre);
    QFETCH(Values, counts);
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(&c.ctx, capacity, threshold), 0);
    // A mask is not negative, so a row without calls would fail here instead of passing by chance.
    int got = -1;
    for (const Values& call : calls) {
        // The negative count comes with a valid pointer to eight samples, so the count alone has
        // to keep the function from storing anything.
        const int32_t count = call.isEmpty() ? -3 : int32_t(call.size());
        got = MagCali_EvaluateData2(&c.ctx, call.isEmpty() ? corners(1).constData() : call.constData(), count);
    }
    QCOMPARE(got, mask);
    QCOMPARE(centreOf(c.ctx.ringCentre), centre);
    QCOMPARE(ringCounts(c.ctx), counts);
}

void MagCaliBufferTest::clearBuffer2MatchesFreshConfig()
{
    // 8 + 40 + 12 = 60 samples, spread unevenly, so that points left over from the first run would
    // show in the counts of the second.
    Values samples = corners(100) + repeat({ 30, -40, 50 }, 40) + repeat({ -20, 10, -60 }, 12);
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(&c.ctx, 300, 30), 0);
    const int fresh = MagCali_EvaluateData2(&c.ctx, samples.constData(), samples.size());
    const Values freshCentre = centreOf(c.ctx.ringCentre);
    const Values freshCounts = ringCounts(c.ctx);
    QCOMPARE(MagCali_ClearBuffer2(&c.ctx), 0);
    QCOMPARE(ringCounts(c.ctx), Values(8, 0));
    QCOMPARE(centreOf(c.ctx.ringCentre), Values(3, 0));
    // Clearing drops points and centre but keeps the configuration, so evaluation can go on
    // without another MagCali_ConfigBuffer2().
    QCOMPARE(c.ctx.ringThreshold, 30);
    QCOMPARE(MagCali_EvaluateData2(&c.ctx, samples.constData(), samples.size()), fresh);
    QCOMPARE(centreOf(c.ctx.ringCentre), freshCentre);
    QCOMPARE(ringCounts(c.ctx), freshCounts);
}

// MagCali_EvaluateData() returns 0 when all eight octants hold at least threshold samples and 1
// otherwise. Unlike the ring threshold, this one counts samples, while stored counts values: the
// eight corners put one sample in each octant, which is enough for threshold 1 but not for 2.
void MagCaliBufferTest::firstGeneration_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("threshold");
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::addColumn<Values>("centre");

    QTest::newRow("eight corners, threshold 1") << 30 << 1 << Calls { corners(100) } << 0 << 24 << Values { 0, 0, 0 };
    QTest::newRow("eight corners, threshold 2") << 30 << 2 << Calls { corners(100) } << 1 << 24 << Values { 0, 0, 0 };
    // The corners take 24 of the 30 values, so two more samples fit and (7, 8, 9) is left out. It
    // must not enter the centre either: with it the x mean would be 12 / 11, giving 1 instead of
    // 0.
    QTest::newRow("full buffer ignores the rest")
        << 30 << 1 << Calls { corners(100) + Values { 1, 2, 3, 4, 5, 6, 7, 8, 9 } } << 0 << 30 << Values { 0, 0, 0 };
    // Seven corners and the point that equals the mean: it counts in octant 1.
    QTest::newRow("sample at the centre is octant 1")
        << 30 << 1 << Calls { corners(70).mid(3) + Values { -10, -10, -10 } } << 0 << 24 << Values { -10, -10, -10 };
    QTest::newRow("accumulates across calls")
        << 30 << 1 << Calls { corners(100).mid(0, 12), corners(100).mid(12) } << 0 << 24 << Values { 0, 0, 0 };
    // The first call leaves the centre at 6 from two samples, and the second makes it (2 * 6 - 30)
    // / 3 = -6. Averaging the two calls without weights would give -12.
    QTest::newRow("weighted running centre")
        << 30 << 0 << Calls { { 9, 9, 9, 3, 3, 3 }, { -30, -30, -30 } } << 0 << 9 << Values { -6, -6, -6 };
    QTest::newRow("trailing values ignored") << 30 << 1 << Calls { { 5, 5, 5, 1 } } << 1 << 3 << Values { 5, 5, 5 };
    QTest::newRow("nothing stored, threshold 1") << 30 << 1 << Calls { { 1, 2 } } << 1 << 0 << Values { 0, 0, 0 };
    // Two values make no sample, so the octants stay empty, and zero samples still meet a
    // threshold of 0.
    QTest::newRow("nothing stored, threshold 0") << 30 << 0 << Calls { { 1, 2 } } << 0 << 0 << Values { 0, 0, 0 };
    // The x values add up to 2 * INT_MAX - 2, which needs a sum wider than int32; the mean is
    // still exact.
    QTest::newRow("large values") << 30 << 0 << Calls { { INT_MAX, -INT_MAX, 1, INT_MAX - 2, -INT_MAX + 2, 1 } } << 0
                                  << 6 << Values { INT_MAX - 1, -INT_MAX + 1, 1 };
}

void MagCaliBufferTest::firstGeneration()
{
    QFETCH(int, capacity);
    QFETCH(int, threshold);
    QFETCH(Calls, calls);
    QFETCH(int, result);
    QFETCH(int, stored);
    QFETCH(Values, centre);
    Context c;
    for (int round = 0; round < 2; ++round) {
        // The second round runs after ClearBuffer and must give the same.
        if (round == 0)
            QCOMPARE(MagCali_InitBuffer(&c.ctx, capacity, threshold), 0);
        else
            QCOMPARE(MagCali_ClearBuffer(&c.ctx), 0);
        QCOMPARE(c.ctx.buf1Count, 0);
        int got = -1;
        for (const Values& call : calls)
            got = MagCali_EvaluateData(&c.ctx, call.constData(), call.size());
        QCOMPARE(got, result);
        QCOMPARE(c.ctx.buf1Count, stored);
        QCOMPARE(centreOf(c.ctx.buf1Centre), centre);
        // Capacity and threshold must outlive MagCali_ClearBuffer(), since the second round
        // evaluates without setting them again.
        QCOMPARE(c.ctx.buf1Capacity, capacity);
        QCOMPARE(c.ctx.buf1Threshold, threshold);
    }
    QCOMPARE(MagCali_FreeBuffer(&c.ctx), 0);
    QVERIFY(c.ctx.buf1 == nullptr);
    // Freeing, unlike clearing, also resets the configuration.
    QCOMPARE(c.ctx.buf1Capacity + c.ctx.buf1Count + c.ctx.buf1Threshold, 0);
    QCOMPARE(centreOf(c.ctx.buf1Centre), Values(3, 0));
}

// MagCali_FilterData() returns 0 when it has replaced the context's points and 1 when it refuses.
// It wants at least 20 samples, so the short lists are followed by padding, which must come
// through unchanged and in order.
void MagCaliBufferTest::thinning_data()
{
    QTest::addColumn<Values>("samples");
    QTest::addColumn<float>("minDist");
    QTest::addColumn<int>("result");
    QTest::addColumn<Values>("kept");

    const Values pad = padding(20);
    QTest::newRow("19 samples") << padding(19) << 1.1f << 1 << Values();
    QTest::newRow("20 samples") << padding(20) << 1.1f << 0 << padding(20);
    QTest::newRow("negative distance") << pad << -0.5f << 1 << Values();
    // The limit itself counts as too close, so a distance of 0 still removes a sample that repeats
    // a kept one, even when another sample lies between them.
    QTest::newRow("distance 0 removes exact repeats")
        << Values { 1, 2, 3, 1, 2, 3, 2, 2, 3, 1, 2, 3 } + pad << 0.0f << 0 << Values { 1, 2, 3, 2, 2, 3 } + pad;
    // (3, 4, 0) is exactly 5 from the origin and goes; (3, 4, 1) is about 5.1 away and stays.
    QTest::newRow("exactly the distance away is removed")
        << Values { 0, 0, 0, 3, 4, 0, 3, 4, 1 } + pad << 5.0f << 0 << Values { 0, 0, 0, 3, 4, 1 } + pad;
    // (1, 1, 0) is about 1.41 from the origin and stays, while the three unit steps are within 1.1
    // of it and go.
    QTest::newRow("1.1 removes unit steps, keeps diagonals") << Values { 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, -1 }
            + pad << 1.1f << 0 << Values { 0, 0, 0, 1, 1, 0 } + pad;
    // (2, 0, 0) is one unit from the removed (1, 0, 0) but is compared with kept samples only.
    QTest::newRow("compared with kept samples only")
        << Values { 0, 0, 0, 1, 0, 0, 2, 0, 0 } + pad << 1.1f << 0 << Values { 0, 0, 0, 2, 0, 0 } + pad;
    QTest::newRow("trailing values ignored") << pad + Values { 0, 0 } << 1.1f << 0 << pad;
}

void MagCaliBufferTest::thinning()
{
    QFETCH(Values, samples);
    QFETCH(float, minDist);
    QFETCH(int, result);
    QFETCH(Values, kept);
    Context c;
    const Values before { 7, 7, 7 };
    // Rows that expect a refusal first load 21 points. The extra (7, 7, 7) makes them differ from
    // the row's own samples, so a refused call that replaced the points anyway would be noticed.
    if (result != 0) QCOMPARE(MagCali_FilterData(&c.ctx, (padding(20) + before).constData(), 63, 0.0f), 0);
    const Values previous = keptPoints(c.ctx);
    QCOMPARE(MagCali_FilterData(&c.ctx, samples.constData(), samples.size(), minDist), result);
    QCOMPARE(keptPoints(c.ctx), result == 0 ? kept : previous);
}

void MagCaliBufferTest::thinningMatchesExhaustiveSearch_data()
{
    QTest::addColumn<Values>("samples");
    QTest::addColumn<float>("minDist");
    // The fixed seed gives the same clouds in each run. The generator's raw output is defined by
    // the C++ standard, while the results of the standard distributions may differ between
    // libraries.
    std::mt19937 rng(9);
    auto cloud = [&rng](int n, int centre, int spread) {
        Values v;
        for (int i = 0; i < 3 * n; ++i)
            v << centre - spread + int(rng() % (2 * spread + 1));
        return v;
    };
    const Values dense = cloud(3000, 0, 12);
    // The limits include the odd ends: with INFINITY the first sample alone remains, and with NAN
    // no comparison is true, so even exact repeats are kept.
    for (float d : { 0.0f, 0.4f, 1.0f, 1.1f, 1.5f, 2.0f, 3.7f, 10.0f, 1000.0f, INFINITY, NAN })
        QTest::newRow(qPrintable(QString("dense cloud, distance %1").arg(d))) << dense << d;
    QTest::newRow("near the int32 limits") << cloud(1500, INT_MAX - 40, 30) + cloud(1500, -INT_MAX + 40, 30) << 1.1f;
    // Floats are 2 or 4 apart around 2^25, so samples that differ as integers can coincide once
    // stored: 33554433 becomes 33554432.
    QTest::newRow("float spacing above 2^24") << cloud(2000, 1 << 25, 200) << 1.1f;
    // Whole coordinates from -3 to 3 with a distance of 1 make many pairs lie exactly at the
    // limit.
    QTest::newRow("cell boundaries") << cloud(2000, 0, 3) << 1.0f;
}

// The neighbour grid must keep exactly what comparing with every kept sample keeps.
void MagCaliBufferTest::thinningMatchesExhaustiveSearch()
{
    QFETCH(Values, samples);
    QFETCH(float, minDist);
    Values expected;
    // The reference works on the samples as floats, because that is how the context stores its
    // points.
    std::vector<std::array<float, 3>> kept;
    for (int i = 0; i + 2 < samples.size(); i += 3) {
        const std::array<float, 3> p { float(samples[i]), float(samples[i + 1]), float(samples[i + 2]) };
        bool keep = true;
        for (const auto& q : kept) {
            const double dx = double(p[0]) - q[0], dy = double(p[1]) - q[1], dz = double(p[2]) - q[2];
            // The order of the samples matters: a sample is measured against those kept before it,
            // and removed ones no longer count. The comparison includes equality, as in the row
            // where the point exactly 5 away is removed.
            if (std::sqrt(dx * dx + dy * dy + dz * dz) <= minDist) {
                keep = false;
                break;
            }
        }
        if (keep) {
            kept.push_back(p);
            expected << int(p[0]) << int(p[1]) << int(p[2]);
        }
    }
    Context c;
    QCOMPARE(MagCali_FilterData(&c.ctx, samples.constData(), samples.size(), minDist), 0);
    QCOMPARE(keptPoints(c.ctx), expected);
}

void MagCaliBufferTest::argumentChecks_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("expected");
    // The names, the expected results and the calls in argumentChecks() are parallel lists joined
    // by index, so a new case has to go to the same place in all three.
    const char* names[] = { "ClearBuffer(null)", "ClearBuffer2(null)", "ConfigBuffer2(null)",
        "ConfigBuffer2 capacity 0", "ConfigBuffer2 capacity -3", "ConfigBuffer2 capacity 301", "DoCali(null)",
        "DoCali on a zero-filled context", "EvaluateData(null)", "EvaluateData null samples", "EvaluateData2(null)",
        "EvaluateData2 null samples", "FilterData(null)", "FilterData null samples", "FilterData 65536 samples",
        "FreeAll(null)", "FreeBuffer(null)", "InitBuffer(null)", "InitBuffer capacity 0" };
    // The zeros belong to MagCali_DoCali(), where 0 stands for false, and to
    // MagCali_EvaluateData2(), whose refusal is an empty mask. The other functions report a
    // refusal as 1.
    const int expected[] = { 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1 };
    for (int i = 0; i < int(sizeof expected / sizeof expected[0]); ++i)
        QTest::newRow(names[i]) << i << expected[i];
}

// Results of refused calls (a refused DoCali counts as 0); the context is untouched.
void MagCaliBufferTest::argumentChecks()
{
    QFETCH(int, which);
    QFETCH(int, expected);
    Context c;
    // The rings are filled first so that a refused call has something to damage. One point per
    // octant stays below the threshold of 30, hence the mask of 0.
    QCOMPARE(MagCali_ConfigBuffer2(&c.ctx, 300, 30), 0);
    const Values samples = corners(100);
    QCOMPARE(MagCali_EvaluateData2(&c.ctx, samples.constData(), samples.size()), 0);
    MagCaliContext before;
    // A bytewise copy covers the fields no test names, pointers included. It is a bare
    // MagCaliContext because a second Context would free the same buffers again.
    std::memcpy(&before, &c.ctx, sizeof before);

    MagCaliContext* ctx = &c.ctx;
    const int32_t* s = samples.constData();
    // 3 * 65536 values are the 65536 samples of the row that is refused for its size.
    const std::vector<int32_t> big(3 * 65536, 1);
    const std::function<int()> calls[] = {
        [] { return MagCali_ClearBuffer(nullptr); },
        [] { return MagCali_ClearBuffer2(nullptr); },
        [] { return MagCali_ConfigBuffer2(nullptr, 300, 30); },
        [=] { return MagCali_ConfigBuffer2(ctx, 0, 30); },
        [=] { return MagCali_ConfigBuffer2(ctx, -3, 30); },
        [=] { return MagCali_ConfigBuffer2(ctx, 301, 30); },
        [] { return MagCali_DoCali(nullptr, 5) ? 1 : 0; },
        [=] { return MagCali_DoCali(ctx, 5) ? 1 : 0; },
        [=] { return MagCali_EvaluateData(nullptr, s, 24); },
        [=] { return MagCali_EvaluateData(ctx, nullptr, 24); },
        [=] { return MagCali_EvaluateData2(nullptr, s, 24); },
        [=] { return MagCali_EvaluateData2(ctx, nullptr, 24); },
        [=] { return MagCali_FilterData(nullptr, s, 24, 1.1f); },
        [=] { return MagCali_FilterData(ctx, nullptr, 60, 1.1f); },
        [&] { return MagCali_FilterData(ctx, big.data(), int32_t(big.size()), 1.1f); },
        [] { return MagCali_FreeAll(nullptr); },
        [] { return MagCali_FreeBuffer(nullptr); },
        [] { return MagCali_InitBuffer(nullptr, 30, 1); },
        [=] { return MagCali_InitBuffer(ctx, 0, 1); },
    };
    // Just the row's own call runs, so a change found below can be pinned on it.
    QCOMPARE(calls[which](), expected);
    QVERIFY(std::memcmp(&before, &c.ctx, sizeof before) == 0);
}

void MagCaliBufferTest::configRefusalKeepsRings()
{
    Context c;
    QCOMPARE(MagCali_ConfigBuffer2(&c.ctx, 300, 30), 0);
    // The pointer is remembered to show that a refused configuration neither frees nor reallocates
    // the rings.
    const int32_t* data = c.ctx.rings[0].data;
    // 299 values are not a whole number of samples, as 99 samples take 297.
    QCOMPARE(MagCali_ConfigBuffer2(&c.ctx, 299, 30), 1);
    QCOMPARE(c.ctx.rings[0].data, data);
    QCOMPARE(c.ctx.rings[7].capacity, 300);
}

void MagCaliBufferTest::freeAll()
{
    // memset also clears padding bytes, which memcmp compares along with the fields.
    MagCaliContext zero;
    std::memset(&zero, 0, sizeof zero);
    Context c;
    QCOMPARE(MagCali_FreeAll(&c.ctx), 0);
    QVERIFY(std::memcmp(&zero, &c.ctx, sizeof zero) == 0);

    const Values samples = padding(30) + corners(100);
    QCOMPARE(MagCali_InitBuffer(&c.ctx, 60, 1), 0);
    // The capacity of 60 values takes just the first 20 padding samples. They share one y and one
    // z, so most octants stay empty and the result is 1.
    QCOMPARE(MagCali_EvaluateData(&c.ctx, samples.constData(), samples.size()), 1);
    QCOMPARE(MagCali_FilterData(&c.ctx, samples.constData(), samples.size(), 1.1f), 0);
    // The points must own their memory at this stage, otherwise MagCali_FreeAll() would have less
    // to release than the test intends.
    QVERIFY(c.ctx.points.owned);
    QCOMPARE(MagCali_FreeAll(&c.ctx), 0);
    QVERIFY(std::memcmp(&zero, &c.ctx, sizeof zero) == 0);
    // Freeing twice must be harmless, and the destructor of c relies on that when it frees the
    // context once more.
    QCOMPARE(MagCali_FreeAll(&c.ctx), 0);
    QVERIFY(std::memcmp(&zero, &c.ctx, sizeof zero) == 0);
}

KV_TEST(MagCaliBufferTest)
#include "tst_magcalibuffers.moc"
