/*
 * Collects three-axis integer samples and judges from the number of points in each octant around
 * their centre whether they are spread well enough. There are two stores: a flat buffer set up by
 * MagCali_InitBuffer and used by MagCali_EvaluateData, and eight rings set up by
 * MagCali_ConfigBuffer2 and used by MagCali_EvaluateData2. Either setup first frees everything in
 * the context, so one store replaces the other, and a new context must be zeroed beforehand.
 * Calibration and thinning are passed on to the MagFit functions.
 */
#include "zukvmagcali.h"

#include "zumagfit.h"
#include "zumatrix.h"

#include <cstdlib>
#include <cstring>

namespace {

const int kOctants = 8;
const int kMaxFilterSamples = 0xFFFF;

// Octant index 0..7 of a point around a centre; a zero difference is not below.
int octantOf(const int32_t* p, const int32_t* centre)
{
    // Widened to 64 bits because the difference of two int32 values can overflow. Example around
    // centre 0: (-1, 5, -2) has x below and y not, giving quadrant 1, and z below adds 4, so the
    // octant is 5.
    const bool xBelow = static_cast<int64_t>(p[0]) - centre[0] < 0;
    const bool yBelow = static_cast<int64_t>(p[1]) - centre[1] < 0;
    const bool zBelow = static_cast<int64_t>(p[2]) - centre[2] < 0;
    int quadrant;
    if (!yBelow)
        quadrant = xBelow ? 1 : 0;
    else
        quadrant = xBelow ? 2 : 3;
    return quadrant + (zBelow ? 4 : 0);
}

int samplesOf(int32_t count)
{
    // Counts are in values, not points: 8 values make 2 points and the last two are ignored.
    return count > 0 ? count / 3 : 0;
}

int32_t ringInit(MagCaliContext* ctx, int i, int32_t capacity)
{
    // The old data pointer is overwritten without being freed, so the context must have been
    // through MagCali_FreeAll first.
    int32_t* data = static_cast<int32_t*>(std::calloc(static_cast<size_t>(capacity), sizeof(int32_t)));
    if (!data) return 1;
    OctantRing& r = ctx->rings[i];
    r.data = data;
    r.capacity = capacity;
    r.count = r.writeIndex = r.readIndex = 0;
    return 0;
}

void ringClear(OctantRing& r)
{
    r.count = r.writeIndex = r.readIndex = 0;
}

bool ringHasRoom(const OctantRing& r)
{
    // Room for one value means room for a whole point, because the capacity is a multiple of 3 and
    // values enter and leave in threes. A ring that was never set up has capacity 0 and so no
    // room, which also keeps ringPush from dividing by zero.
    return r.count < r.capacity;
}

void ringPush(OctantRing& r, int32_t value)
{
    r.data[r.writeIndex] = value;
    ++r.count;
    r.writeIndex = (r.writeIndex + 1) % r.capacity;
}

int32_t ringPop(OctantRing& r)
{
    // There is no check for an empty ring; the caller must not pop more than count values.
    const int32_t value = r.data[r.readIndex];
    --r.count;
    r.readIndex = (r.readIndex + 1) % r.capacity;
    return value;
}

// Running point count and coordinate totals of the octant buffers.
struct RingTotals {
    int64_t n;
    int64_t t[3];
};

// Puts a point into its octant's ring, or drops it from the totals when full.
void ringSort(MagCaliContext* ctx, const int32_t* p, RingTotals& totals)
{
    OctantRing& r = ctx->rings[octantOf(p, ctx->ringCentre)];
    if (ringHasRoom(r)) {
        for (int k = 0; k < 3; ++k)
            ringPush(r, p[k]);
        return;
    }
    // The point is lost, so it must leave the totals as well, or the final centre would include a
    // point that no ring holds.
    --totals.n;
    for (int k = 0; k < 3; ++k)
        totals.t[k] -= p[k];
}

} // namespace

extern "C" {

int32_t MagCali_ClearBuffer(MagCaliContext* ctx)
{
    if (!ctx) return 1;
    if (ctx->buf1 && ctx->buf1Count > 0)
        std::memset(ctx->buf1, 0, static_cast<size_t>(ctx->buf1Count) * sizeof(int32_t));
    ctx->buf1Count = 0;
    std::memset(ctx->buf1Centre, 0, sizeof ctx->buf1Centre);
    return 0;
}

int32_t MagCali_ClearBuffer2(MagCaliContext* ctx)
{
    if (!ctx) return 1;
    for (int i = 0; i < kOctants; ++i)
        ringClear(ctx->rings[i]);
    std::memset(ctx->ringCentre, 0, sizeof ctx->ringCentre);
    return 0;
}

int32_t MagCali_ConfigBuffer2(MagCaliContext* ctx, int32_t capacity, int32_t threshold)
{
    // Rings hold whole points.
    if (!ctx || capacity <= 0 || capacity % 3 != 0) return 1;
    MagCali_FreeAll(ctx);
    ctx->ringThreshold = threshold;
    // If an allocation fails, the rings made so far stay in the context until MagCali_FreeAll or
    // the next setup.
    for (int i = 0; i < kOctants; ++i)
        if (ringInit(ctx, i, capacity) != 0) return 1;
    std::memset(ctx->ringCentre, 0, sizeof ctx->ringCentre);
    return 0;
}

MagCaliContext* MagCali_DoCali(MagCaliContext* ctx, int32_t rejectPercent)
{
    if (!ctx) return nullptr;
    return MagFit_Calibrate(ctx, rejectPercent, MagFitMode::Centred);
}

int32_t MagCali_EvaluateData(MagCaliContext* ctx, const int32_t* samples, int32_t count)
{
    if (!ctx || !samples) return 1;
    const int64_t k = ctx->buf1Count / 3;
    const int m = samplesOf(count);
    int64_t s[3] = { 0, 0, 0 };
    int64_t appended = 0;
    // Points that no longer fit are ignored, and they do not enter the sum either.
    for (int i = 0; i < m && ctx->buf1 && ctx->buf1Count + 3 <= ctx->buf1Capacity; ++i) {
        for (int a = 0; a < 3; ++a) {
            ctx->buf1[ctx->buf1Count + a] = samples[3 * i + a];
            s[a] += samples[3 * i + a];
        }
        ctx->buf1Count += 3;
        ++appended;
    }
    const int64_t n = k + appended;
    // An empty buffer passes only if the threshold asks for no points.
    if (n == 0) return ctx->buf1Threshold > 0 ? 1 : 0;
    // The old centre times its point count stands in for the old sum: two points around 10 and a
    // new one at 40 give (40 + 10 * 2) / 3 = 20.
    for (int a = 0; a < 3; ++a)
        ctx->buf1Centre[a] = static_cast<int32_t>((s[a] + static_cast<int64_t>(ctx->buf1Centre[a]) * k) / n);

    int32_t counts[kOctants] = { 0 };
    // Old points are counted again too, since the moved centre can put them in another octant.
    for (int64_t i = 0; i < n; ++i)
        ++counts[octantOf(ctx->buf1 + 3 * i, ctx->buf1Centre)];
    // This threshold is in points, and a single octant below it makes the result 1.
    for (int i = 0; i < kOctants; ++i)
        if (counts[i] < ctx->buf1Threshold) return 1;
    return 0;
}

int32_t MagCali_EvaluateData2(MagCaliContext* ctx, const int32_t* samples, int32_t count)
{
    if (!ctx || !samples) return 0;
    const int m = samplesOf(count);
    int64_t s[3] = { 0, 0, 0 };
    for (int i = 0; i < m; ++i)
        for (int a = 0; a < 3; ++a)
            s[a] += samples[3 * i + a];

    int32_t held[kOctants];
    int64_t heldValues = 0;
    for (int i = 0; i < kOctants; ++i) {
        held[i] = ctx->rings[i].count;
        heldValues += held[i];
    }
    const int64_t k = heldValues / 3;
    RingTotals totals;
    totals.n = m + k;
    if (totals.n == 0) return 0;
    for (int a = 0; a < 3; ++a) {
        ctx->ringCentre[a] = static_cast<int32_t>((static_cast<int64_t>(ctx->ringCentre[a]) * k + s[a]) / totals.n);
        // Totals restart from the truncated centre: a sum of 10 over 3 points gives centre 3 and
        // total 9.
        totals.t[a] = static_cast<int64_t>(ctx->ringCentre[a]) * totals.n;
    }

    // Held points move to the octant of the new centre; only the snapshot is
    // popped, so points re-queued in this pass are not taken again.
    for (int i = 0; i < kOctants; ++i) {
        for (int j = 0; j < held[i] / 3; ++j) {
            int32_t p[3];
            // The whole point is popped before it is sorted, so even a full ring has room to take
            // it back.
            for (int a = 0; a < 3; ++a)
                p[a] = ringPop(ctx->rings[i]);
            ringSort(ctx, p, totals);
        }
    }
    for (int i = 0; i < m; ++i)
        ringSort(ctx, samples + 3 * i, totals);

    int32_t mask = 0;
    // Ring counts are in values, so a threshold of 30 means ten points. Bit i stands for octant i:
    // octants 0 and 5 alone give 33.
    for (int i = 0; i < kOctants; ++i)
        if (ctx->rings[i].count >= ctx->ringThreshold) mask |= 1 << i;
    // Dropped points have left the totals, so the stored centre matches what the rings hold, as
    // the next call's weighting expects.
    if (totals.n > 0)
        for (int a = 0; a < 3; ++a)
            ctx->ringCentre[a] = static_cast<int32_t>(totals.t[a] / totals.n);
    return mask;
}

int32_t MagCali_FilterData(MagCaliContext* ctx, const int32_t* samples, int32_t count, float minDist)
{
    if (!ctx || !samples) return 1;
    const int m = samplesOf(count);
    // Matrix shapes are 16-bit.
    if (m < 20 || m > kMaxFilterSamples || minDist < 0.0f) return 1;
    return MagFit_Thin(ctx, samples, m, minDist);
}

int32_t MagCali_FreeAll(MagCaliContext* ctx)
{
    if (!ctx) return 1;
    std::free(ctx->buf1);
    for (int i = 0; i < kOctants; ++i)
        std::free(ctx->rings[i].data);
    FloatMatrix* matrices[]
        = { &ctx->filterInput, &ctx->filterKept, &ctx->points, &ctx->refitPoints, &ctx->centreSystem,
              &ctx->centreSystemInverse, &ctx->design, &ctx->designT, &ctx->normalMatrix, &ctx->normalInverse };
    for (FloatMatrix* m : matrices)
        Matrix_FreeIfOwned(m);
    FloatVector* vectors[] = { &ctx->residuals, &ctx->terms, &ctx->sortedResiduals, &ctx->rhs, &ctx->centre,
        &ctx->linear, &ctx->coeffs, &ctx->designTRhs };
    for (FloatVector* v : vectors)
        Vector_Free(v);
    // Clearing the pointers makes a repeated call harmless; thresholds and centres are reset as
    // well.
    std::memset(ctx, 0, sizeof *ctx);
    return 0;
}

int32_t MagCali_FreeBuffer(MagCaliContext* ctx)
{
    if (!ctx) return 1;
    std::free(ctx->buf1);
    ctx->buf1 = nullptr;
    // Only the flat buffer is reset; rings and fit matrices stay.
    ctx->buf1Capacity = ctx->buf1Count = ctx->buf1Threshold = 0;
    std::memset(ctx->buf1Centre, 0, sizeof ctx->buf1Centre);
    return 0;
}

MagCaliVersion MagCali_GetVersion(void)
{
    MagCaliVersion v;
    v.majorVersion = 1;
    v.minorVersion = 5;
    v.patchVersion = 3;
    return v;
}

int32_t MagCali_InitBuffer(MagCaliContext* ctx, int32_t capacity, int32_t threshold)
{
    if (!ctx || capacity <= 0) return 1;
    // Must come before the allocation and the fields set below, because it zeroes the whole
    // context.
    MagCali_FreeAll(ctx);
    ctx->buf1 = static_cast<int32_t*>(std::calloc(static_cast<size_t>(capacity), sizeof(int32_t)));
    if (!ctx->buf1) return 1;
    ctx->buf1Capacity = capacity;
    ctx->buf1Count = 0;
    ctx->buf1Threshold = threshold;
    return 0;
}

} // extern "C"
