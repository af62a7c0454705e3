/*
 * Thins magnetometer samples and fits an ellipsoid to what is left. MagFit_Thin fills ctx->points;
 * MagFit_Calibrate reads them, fits once, ranks the points by their distance from that surface and
 * refits on the closest ones. Both fits share the scratch matrices and coeffs in the context, so
 * the first fit's coefficients must be used up before the second fit starts. Only a successful
 * refit reaches ctx->result.
 */
#include "zumagfit.h"

#include "zumatrix.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Nine unknowns: fewer points leave the normal equations singular.
const int kFitUnknowns = 9;
// Compared with the thinned points, not with the raw samples handed to MagFit_Thin.
const int kMinPoints = 60;

// Coordinates a fit works in: q = (p - mean) / scale.
struct Frame {
    double mean[3];
    double scale;
};

// Uncentred yields the identity frame. Otherwise an empty set, or points that all coincide (scale
// 0), is refused, because toFrame divides by scale.
bool makeFrame(const FloatMatrix& pts, MagFitMode mode, Frame* f)
{
    f->mean[0] = f->mean[1] = f->mean[2] = 0.0;
    f->scale = 1.0;
    if (mode == MagFitMode::Uncentred) return true;
    const int n = pts.rows;
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            f->mean[k] += pts.rowPtrs[i][k];
    for (int k = 0; k < 3; ++k)
        f->mean[k] /= n;
    // Squared distances from the mean, summed over the axes: (3,0,0) and (-3,0,0) give ss = 18, n
    // = 2 and a scale of 3.
    double ss = 0.0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) {
            const double d = pts.rowPtrs[i][k] - f->mean[k];
            ss += d * d;
        }
    f->scale = std::sqrt(ss / n);
    return f->scale > 0.0 && std::isfinite(f->scale);
}

// Subtracts in double and narrows last, so a small deviation from a large mean keeps its digits.
inline void toFrame(const Frame& f, const float* p, float q[3])
{
    for (int k = 0; k < 3; ++k)
        q[k] = static_cast<float>((p[k] - f.mean[k]) / f.scale);
}

// Least-squares ellipsoid through the rows of pts. Fills the context's fit
// scratch (coeffs are those of the frame) and writes the result into out.
bool fitEllipsoid(MagCaliContext* ctx, const FloatMatrix& pts, MagFitMode mode, float out[12], Frame* frame)
{
    const int n = pts.rows;
    if (!makeFrame(pts, mode, frame)) return false;
    // Buffers that already have the right shape are reused. Those sized by n are reallocated when
    // the refit has fewer points.
    if (Matrix_Resize(&ctx->design, n, kFitUnknowns) || Vector_Resize(&ctx->rhs, n)
        || Matrix_Resize(&ctx->designT, kFitUnknowns, n) || Matrix_Resize(&ctx->normalMatrix, 9, 9)
        || Matrix_Resize(&ctx->normalInverse, 9, 9) || Matrix_Resize(&ctx->centreSystem, 3, 3)
        || Matrix_Resize(&ctx->centreSystemInverse, 3, 3) || Vector_Resize(&ctx->designTRhs, 9)
        || Vector_Resize(&ctx->coeffs, 9) || Vector_Resize(&ctx->linear, 3) || Vector_Resize(&ctx->centre, 3))
        return false;

    for (int i = 0; i < n; ++i) {
        float q[3];
        toFrame(*frame, pts.rowPtrs[i], q);
        float* row = ctx->design.rowPtrs[i];
        // The z² coefficient is fixed at 1 and moved to the right-hand side: c0x² + c1y² + c2xy +
        // c3xz + c4yz + c5x + c6y + c7z + c8 = -z². The residual terms in MagFit_Calibrate rely on
        // this column order.
        row[0] = q[0] * q[0];
        row[1] = q[1] * q[1];
        row[2] = q[0] * q[1];
        row[3] = q[0] * q[2];
        row[4] = q[1] * q[2];
        row[5] = q[0];
        row[6] = q[1];
        row[7] = q[2];
        row[8] = 1.0f;
        ctx->rhs.data[i] = -(q[2] * q[2]);
    }
    Matrix_Transpose(&ctx->designT, ctx->design);
    Matrix_Multiply(&ctx->normalMatrix, ctx->designT, ctx->design);
    // Only an exactly zero pivot fails here; values that turn non-finite are caught by the checks
    // at the end.
    if (!Matrix_Inverse(&ctx->normalInverse, ctx->normalMatrix)) return false;
    // rhs times design equals designT times rhs.
    Vector_MulMatrix(&ctx->designTRhs, ctx->rhs, ctx->design);
    Matrix_MulVector(&ctx->coeffs, ctx->normalInverse, ctx->designTRhs);

    const float* c = ctx->coeffs.data;
    const double c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4];
    // Factors of the quadratic form, taken in the order z, y, x.
    const double d = std::sqrt(c1 - c4 * c4 / 4.0);
    // Completing squares turns the quadratic form into (gx)² + (fx + dy)² + (c3x/2 + c4y/2 + z)².
    // If the surface is no ellipsoid, a root is zero or NaN, which is tested below.
    const double f = (c2 - c3 * c4 / 2.0) / (2.0 * d);
    const double g = std::sqrt(c0 - c3 * c3 / 4.0 - f * f);

    // The gradient vanishes at the centre.
    const float system[9] = { -2.0f * c[0], -c[2], -c[3], -c[2], -2.0f * c[1], -c[4], -c[3], -c[4], -2.0f };
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            ctx->centreSystem.rowPtrs[r][k] = system[r * 3 + k];
    // The system matrix is negated so that c5..c7 can serve as the right-hand side unchanged. For
    // a unit sphere with c5 = -4 the first row reads -2x = -4, so x = 2.
    Vector_Set(&ctx->linear, 3, c + 5);
    if (!Matrix_Inverse(&ctx->centreSystemInverse, ctx->centreSystem)) return false;
    Matrix_MulVector(&ctx->centre, ctx->centreSystemInverse, ctx->linear);

    // The rows are the three squared factors divided by g, which makes the first element 1. With
    // c0 = 4, c1 = 1 and no cross terms, d = 1 and g = 2, giving diag(1, 0.5, 0.5). A uniform
    // frame scale cancels out of these ratios, so only the centre is mapped back.
    const double m[9] = { 1.0, 0.0, 0.0, f / g, d / g, 0.0, c3 / (2.0 * g), c4 / (2.0 * g), 1.0 / g };
    for (int k = 0; k < 9; ++k)
        out[k] = static_cast<float>(m[k]);
    for (int k = 0; k < 3; ++k)
        out[9 + k] = static_cast<float>(frame->mean[k] + frame->scale * ctx->centre.data[k]);
    // The negated comparisons also reject NaN. out is already written by now, which is why the
    // caller passes a temporary array.
    if (!(d > 0.0) || !(g > 0.0)) return false;
    for (int k = 0; k < 12; ++k)
        if (!std::isfinite(out[k])) return false;
    return true;
}

// True when q lies within limit of p (the thinning's distance test).
inline bool within(const float* p, const float* q, double limit)
{
    const double dx = static_cast<double>(p[0]) - q[0];
    const double dy = static_cast<double>(p[1]) - q[1];
    const double dz = static_cast<double>(p[2]) - q[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz) <= limit;
}

// Greedy thinning in array order: a sample stays when every sample kept so
// far is farther than minDist. Returns the number kept into kept's rows.
int thinExhaustive(const FloatMatrix& input, FloatMatrix* kept, float minDist)
{
    // The outcome depends on order. For 0, 3, 5 on one axis with minDist 3, the 3 is dropped
    // because equality counts as too close, and 5 is then compared with 0 only and stays.
    int n = 0;
    for (int i = 0; i < input.rows; ++i) {
        const float* p = input.rowPtrs[i];
        bool keep = true;
        for (int j = 0; j < n && keep; ++j)
            keep = !within(p, kept->rowPtrs[j], minDist);
        if (keep) std::memcpy(kept->rowPtrs[n++], p, 3 * sizeof(float));
    }
    return n;
}

// The same thinning with the kept samples hashed into cubic cells at least
// minDist wide, so only the 27 cells around a sample need comparing.
class NeighbourGrid {
public:
    NeighbourGrid() = default;
    // The destructor frees raw blocks, so a copy would free them twice.
    NeighbourGrid(const NeighbourGrid&) = delete;
    NeighbourGrid& operator=(const NeighbourGrid&) = delete;
    ~NeighbourGrid()
    {
        std::free(keys_);
        std::free(heads_);
        std::free(next_);
    }

    // False means an allocation failed; the destructor releases whatever was obtained. The 0.5
    // floor keeps the cell width positive for a zero or negative minDist.
    bool init(int samples, float minDist)
    {
        // A margin far above rounding keeps every neighbour within one cell.
        cell_ = (minDist > 0.5f ? static_cast<double>(minDist) : 0.5) * 1.001;
        // At least twice as many slots as samples guarantees find an empty slot to stop at, and a
        // power of two allows masking. 100 samples give 256 slots.
        while (slots_ < 2 * static_cast<size_t>(samples))
            slots_ *= 2;
        keys_ = static_cast<int64_t*>(std::malloc(3 * slots_ * sizeof(int64_t)));
        heads_ = static_cast<int32_t*>(std::malloc(slots_ * sizeof(int32_t)));
        next_ = static_cast<int32_t*>(std::malloc((samples > 0 ? samples : 1) * sizeof(int32_t)));
        if (!keys_ || !heads_ || !next_) return false;
        for (size_t i = 0; i < slots_; ++i)
            heads_[i] = -1;
        return true;
    }

    int thin(const FloatMatrix& input, FloatMatrix* kept, float minDist)
    {
        int n = 0;
        for (int i = 0; i < input.rows; ++i) {
            const float* p = input.rowPtrs[i];
            int64_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = static_cast<int64_t>(std::floor(p[k] / cell_));
            // The test precedes insertion, or the sample would match itself.
            if (near(p, c, *kept, minDist)) continue;
            std::memcpy(kept->rowPtrs[n], p, 3 * sizeof(float));
            // find writes the key, but the slot counts as empty until its head is set. The row
            // number n also indexes next_, so the new row becomes the head of its cell's chain.
            const size_t slot = find(c, true);
            next_[n] = heads_[slot];
            heads_[slot] = n++;
        }
        return n;
    }

private:
    bool near(const float* p, const int64_t* c, const FloatMatrix& kept, float minDist) const
    {
        // Samples within minDist differ by less than one cell width on each axis, so their cell
        // indices differ by at most 1. An absent cell has head -1 and is skipped.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dz = -1; dz <= 1; ++dz) {
                    const int64_t key[3] = { c[0] + dx, c[1] + dy, c[2] + dz };
                    for (int32_t j = heads_[find(key, false)]; j >= 0; j = next_[j])
                        if (within(p, kept.rowPtrs[j], minDist)) return true;
                }
        return false;
    }

    // Slot of a cell; an absent cell gives an empty slot, claimed when insert is set.
    size_t find(const int64_t* key, bool insert) const
    {
        uint64_t h = static_cast<uint64_t>(key[0]) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(key[1]) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(key[2]) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
        // Folds high bits down, since the mask keeps only low ones.
        size_t slot = static_cast<size_t>(h ^ (h >> 29)) & (slots_ - 1);
        for (;; slot = (slot + 1) & (slots_ - 1)) {
            int64_t* k = keys_ + 3 * slot;
            // Tested before the key, which is uninitialised in an empty slot.
            if (heads_[slot] < 0) {
                if (insert) std::memcpy(k, key, 3 * sizeof(int64_t));
                return slot;
            }
            if (k[0] == key[0] && k[1] == key[1] && k[2] == key[2]) return slot;
        }
    }

    double cell_ = 1.0;
    size_t slots_ = 16;
    int64_t* keys_ = nullptr;
    // Latest kept row in the slot's cell, or -1 when the slot is empty.
    int32_t* heads_ = nullptr;
    // Indexed by kept row: the previous row in the same cell, or -1.
    int32_t* next_ = nullptr;
};

// Restores the max-heap below root within [0, end), assuming both subtrees are heaps already.
void siftDown(float* a, int root, int end)
{
    for (;;) {
        int child = 2 * root + 1;
        if (child >= end) return;
        if (child + 1 < end && a[child] < a[child + 1]) ++child;
        if (!(a[root] < a[child])) return;
        const float t = a[root];
        a[root] = a[child];
        a[child] = t;
        root = child;
    }
}

void heapSort(float* a, int n)
{
    for (int i = n / 2 - 1; i >= 0; --i)
        siftDown(a, i, n);
    for (int end = n - 1; end > 0; --end) {
        const float t = a[0];
        a[0] = a[end];
        a[end] = t;
        siftDown(a, 0, end);
    }
}

} // namespace

// Integer division truncates: 60 points at 10 percent give 54 - 1 = 53. For percentages from 0 to
// 99 the result stays below n, so it is also usable as an index into the sorted residuals.
int MagFit_KeepCount(int n, int rejectPercent)
{
    return n * (100 - rejectPercent) / 100 - 1;
}

void MagFit_SortAscending(float* values, int n)
{
    int begin = 0;
    for (int i = 0; i <= n; ++i) {
        // i == n closes the last run and is tested first, so values[n] is not read. {3, 1, NaN, 2,
        // 0} becomes {1, 3, NaN, 0, 2}.
        if (i == n || std::isnan(values[i])) {
            heapSort(values + begin, i - begin);
            begin = i + 1;
        }
    }
}

int32_t MagFit_Thin(MagCaliContext* ctx, const int32_t* samples, int m, float minDist)
{
    if (Matrix_Resize(&ctx->filterInput, m, 3) || Matrix_Resize(&ctx->filterKept, m, 3)) return 1;
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < 3; ++k)
            ctx->filterInput.rowPtrs[i][k] = static_cast<float>(samples[3 * i + k]);

    // Stays -1 when minDist is not finite or the grid lacks memory; the exhaustive loop then does
    // the work without further allocation.
    int kept = -1;
    if (std::isfinite(minDist)) {
        NeighbourGrid grid;
        if (grid.init(m, minDist)) kept = grid.thin(ctx->filterInput, &ctx->filterKept, minDist);
    }
    if (kept < 0) kept = thinExhaustive(ctx->filterInput, &ctx->filterKept, minDist);
    // Sized exactly, because MagFit_Calibrate takes its point count from points.rows.
    if (Matrix_Resize(&ctx->points, kept, 3)) return 1;
    for (int i = 0; i < kept; ++i)
        std::memcpy(ctx->points.rowPtrs[i], ctx->filterKept.rowPtrs[i], 3 * sizeof(float));
    return 0;
}

MagCaliContext* MagFit_Calibrate(MagCaliContext* ctx, int rejectPercent, MagFitMode mode)
{
    const int n = ctx->points.rows;
    if (n < kMinPoints || rejectPercent < 0 || rejectPercent >= 100) return nullptr;
    const int keep = MagFit_KeepCount(n, rejectPercent);
    // With 60 points, 83 percent leaves 9 and passes, while 84 percent leaves 8 and is refused.
    if (keep < kFitUnknowns) return nullptr;
    if (Vector_Resize(&ctx->residuals, n) || Vector_Resize(&ctx->terms, 9) || Vector_Resize(&ctx->sortedResiduals, n))
        return nullptr;

    // The result is built here and copied only when both fits succeed.
    float fitted[12];
    Frame frame;
    if (!fitEllipsoid(ctx, ctx->points, mode, fitted, &frame)) return nullptr;

    // Absolute algebraic distance of each point from the first fit's surface,
    // in that fit's frame (a common factor away from raw units, same order).
    const float* c = ctx->coeffs.data;
    float* t = ctx->terms.data;
    for (int i = 0; i < n; ++i) {
        float q[3];
        toFrame(frame, ctx->points.rowPtrs[i], q);
        t[0] = c[0] * (q[0] * q[0]);
        t[1] = c[1] * (q[1] * q[1]);
        t[2] = c[2] * (q[0] * q[1]);
        t[3] = c[3] * (q[0] * q[2]);
        t[4] = c[4] * (q[1] * q[2]);
        t[5] = c[5] * q[0];
        t[6] = c[6] * q[1];
        t[7] = c[7] * q[2];
        t[8] = c[8];
        // z² enters with its fixed coefficient 1, so a point on the surface sums to about zero.
        double s = static_cast<double>(q[2] * q[2]);
        for (int k = 0; k < 9; ++k)
            s += t[k];
        ctx->residuals.data[i] = static_cast<float>(std::fabs(s));
    }
    // A copy is sorted because residuals must stay aligned with the rows of points.
    std::memcpy(ctx->sortedResiduals.data, ctx->residuals.data, n * sizeof(float));
    MagFit_SortAscending(ctx->sortedResiduals.data, n);

    // For keep = 53 this is the 54th smallest residual. The loop takes qualifying points in array
    // order and stops at keep, so ties cannot overrun refitPoints.
    const float threshold = ctx->sortedResiduals.data[keep];
    if (Matrix_Resize(&ctx->refitPoints, keep, 3)) return nullptr;
    int copied = 0;
    for (int i = 0; i < n && copied < keep; ++i)
        if (ctx->residuals.data[i] <= threshold)
            std::memcpy(ctx->refitPoints.rowPtrs[copied++], ctx->points.rowPtrs[i], 3 * sizeof(float));
    // NaN residuals fail the comparison and can leave too few rows; the unfilled ones must not
    // enter the fit.
    if (copied < keep) return nullptr;

    // Builds a new frame from the surviving points and overwrites coeffs.
    if (!fitEllipsoid(ctx, ctx->refitPoints, mode, fitted, &frame)) return nullptr;
    std::memcpy(ctx->result, fitted, sizeof fitted);
    return ctx;
}
