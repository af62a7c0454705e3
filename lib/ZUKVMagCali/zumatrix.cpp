/*
 * Single-precision matrix and vector arithmetic on small structs with 16-bit dimensions, including
 * a Gauss-Jordan inverse. Elements are reached through rowPtrs, not data, which lets pivoting swap
 * rows by pointer and lets a view look into another matrix. Products and sums accumulate in double
 * and narrow once at the end. Two result conventions coexist: resize and free calls return 0 for
 * success, while the arithmetic calls that return int32_t give 1 when done and 0 when refused.
 */
#include "zumatrix.h"

#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Dimensions are stored in uint16_t; anything larger would wrap.
const int kMaxDim = 0xFFFF;

// Indexes are not checked; callers compare shapes first.
inline float& at(const FloatMatrix& m, int r, int c)
{
    return m.rowPtrs[r][c];
}

// 0 x 0 fails and 1 x 1 passes. So does 0 x 5, for which the element loops simply do nothing.
bool isProper(const FloatMatrix& m)
{
    return m.rows + m.cols > 1;
}

// Gauss-Jordan on work (a copy of the operand) and out.
int32_t gaussJordan(FloatMatrix* out, FloatMatrix work)
{
    // out starts as the identity and receives the same row operations as work; once work is
    // reduced to the identity, out is the inverse. For {2,1},{4,3} the rows swap, the pivots are 4
    // and -0.5, and out ends as {1.5,-0.5},{-2,1}. work is a struct copy, but its row-pointer
    // block is the caller's, so swaps remain visible there.
    const int n = work.rows;
    Matrix_SetIdentity(out, 1.0f);
    for (int i = 0; i < n; ++i) {
        // Partial pivoting: the largest magnitude in the column on or below the diagonal limits
        // rounding growth and avoids a zero pivot while a usable row exists.
        int pivotRow = i;
        float best = std::fabs(at(work, i, i));
        for (int r = i + 1; r < n; ++r) {
            const float v = std::fabs(at(work, r, i));
            if (v > best) {
                best = v;
                pivotRow = r;
            }
        }
        if (pivotRow != i) {
            float* t = work.rowPtrs[i];
            work.rowPtrs[i] = work.rowPtrs[pivotRow];
            work.rowPtrs[pivotRow] = t;
            // out's rows are exchanged by value, so its row pointers keep the caller's layout.
            for (int c = 0; c < n; ++c) {
                const float o = at(*out, i, c);
                at(*out, i, c) = at(*out, pivotRow, c);
                at(*out, pivotRow, c) = o;
            }
        }
        // Saved first, because the loop below overwrites the diagonal element.
        const float pivot = at(work, i, i);
        // No usable value is left in this column, so the matrix is singular. out is then only
        // partly reduced and must not be used.
        if (pivot == 0.0f) return 0;
        for (int c = 0; c < n; ++c) {
            at(work, i, c) = static_cast<float>(static_cast<double>(at(work, i, c)) / pivot);
            at(*out, i, c) = static_cast<float>(static_cast<double>(at(*out, i, c)) / pivot);
        }
        // Clears the column above and below the diagonal, so no back substitution is needed.
        for (int r = 0; r < n; ++r) {
            if (r == i) continue;
            // Copied out because the inner loop zeroes this element on its way along the row.
            const double factor = at(work, r, i);
            if (factor == 0.0) continue;
            for (int c = 0; c < n; ++c) {
                at(work, r, c) = static_cast<float>(at(work, r, c) - factor * at(work, i, c));
                at(*out, r, c) = static_cast<float>(at(*out, r, c) - factor * at(*out, i, c));
            }
        }
    }
    return 1;
}

// Row pointers of an owned matrix point into its own data block again.
void resetRowPtrs(FloatMatrix* m)
{
    for (int i = 0; i < m->rows; ++i)
        m->rowPtrs[i] = m->data + static_cast<size_t>(i) * m->cols;
}

} // namespace

FloatMatrix Matrix_Create(int rows, int cols)
{
    FloatMatrix m;
    // Matrix_Resize reads owned and may free the blocks, so the struct has to be zero beforehand.
    // After a failed allocation the returned matrix is 0 x 0 with null pointers.
    std::memset(&m, 0, sizeof m);
    Matrix_Resize(&m, rows, cols);
    return m;
}

int32_t Matrix_Resize(FloatMatrix* m, int rows, int cols)
{
    if (!m) return 1;
    // With an unchanged shape the old contents and row pointers stay; a newly allocated block is
    // zero-filled.
    if (m->owned && m->rows == rows && m->cols == cols && m->rowPtrs && m->data) return 0;
    // Blocks that are not owned are dropped, not freed.
    if (m->owned) {
        std::free(m->rowPtrs);
        std::free(m->data);
    }
    // Cleared before the range and allocation checks, so a failure leaves an empty matrix rather
    // than dangling pointers.
    std::memset(m, 0, sizeof *m);
    if (rows < 0 || cols < 0 || rows > kMaxDim || cols > kMaxDim) return 1;
    const size_t elements = static_cast<size_t>(rows) * static_cast<size_t>(cols);
    // At least one byte is requested, as malloc(0) may return null and would look like a failure.
    float** rowPtrs = static_cast<float**>(std::malloc(rows > 0 ? rows * sizeof(float*) : 1));
    float* data = static_cast<float*>(std::calloc(elements > 0 ? elements : 1, sizeof(float)));
    if (!rowPtrs || !data) {
        std::free(rowPtrs);
        std::free(data);
        return 1;
    }
    m->rows = static_cast<uint16_t>(rows);
    m->cols = static_cast<uint16_t>(cols);
    m->rowPtrs = rowPtrs;
    m->data = data;
    m->owned = 1;
    m->diagonalOnly = 0;
    resetRowPtrs(m);
    return 0;
}

// Frees without looking at owned. Use Matrix_FreeIfOwned when the blocks may belong to someone
// else.
int32_t Matrix_Free(FloatMatrix* m)
{
    std::free(m->rowPtrs);
    std::free(m->data);
    std::memset(m, 0, sizeof *m);
    return 0;
}

void Matrix_FreeIfOwned(FloatMatrix* m)
{
    if (m->owned) Matrix_Free(m);
}

int32_t Matrix_CopyFrom(FloatMatrix* m, int rows, int cols, const float* const* srcRows)
{
    // A matrix without its own storage is allocated here; an owned one must already have the given
    // shape and is not reshaped.
    if (!m->owned && Matrix_Resize(m, rows, cols) != 0) return 0;
    if (m->rows != rows || m->cols != cols) return 0;
    for (int i = 0; i < rows; ++i)
        std::memcpy(m->rowPtrs[i], srcRows[i], static_cast<size_t>(cols) * sizeof(float));
    return 1;
}

int32_t Matrix_SetBlock(FloatMatrix* m, int r, int c, FloatMatrix s)
{
    // The block must fit entirely: a 2 x 2 block at (1, 1) needs at least 3 x 3. Otherwise nothing
    // is written.
    if (r < 0 || c < 0 || m->rows < r + s.rows || m->cols < c + s.cols) return 0;
    for (int i = 0; i < s.rows; ++i)
        std::memcpy(m->rowPtrs[r + i] + c, s.rowPtrs[i], static_cast<size_t>(s.cols) * sizeof(float));
    return 1;
}

void Matrix_View(FloatMatrix* m, int rows, int cols, FloatMatrix s, int r, int c)
{
    // The view reuses m's row-pointer block, which must hold rows pointers.
    assert(m->rowPtrs && rows <= m->rows);
    assert(r >= 0 && c >= 0 && r + rows <= s.rows && c + cols <= s.cols);
    // Only the shape and row pointers change. data and owned still describe m's own block, while
    // element writes land in s, whose storage must outlive the view.
    m->rows = static_cast<uint16_t>(rows);
    m->cols = static_cast<uint16_t>(cols);
    for (int i = 0; i < rows; ++i)
        m->rowPtrs[i] = s.rowPtrs[r + i] + c;
}

int32_t Matrix_Fill(FloatMatrix* m, float x)
{
    if (!isProper(*m)) return 0;
    for (int i = 0; i < m->rows; ++i)
        for (int j = 0; j < m->cols; ++j)
            at(*m, i, j) = x;
    return 1;
}

// Row i is filled with values[i]: {1, 2} in a 2 x 3 matrix gives 1 1 1 and 2 2 2.
int32_t Matrix_FillRows(FloatMatrix* m, int n, const float* values)
{
    if (n != m->rows || !isProper(*m)) return 0;
    for (int i = 0; i < m->rows; ++i)
        for (int j = 0; j < m->cols; ++j)
            at(*m, i, j) = values[i];
    return 1;
}

// x goes on the diagonal, so 1 gives the identity. Non-square matrices are refused.
int32_t Matrix_SetIdentity(FloatMatrix* m, float x)
{
    if (m->rows != m->cols) return 0;
    for (int i = 0; i < m->rows; ++i)
        for (int j = 0; j < m->cols; ++j)
            at(*m, i, j) = i == j ? x : 0.0f;
    return 1;
}

void Matrix_ZeroOffDiagonal(FloatMatrix* m)
{
    for (int i = 0; i < m->rows; ++i)
        for (int j = 0; j < m->cols; ++j)
            if (i != j) at(*m, i, j) = 0.0f;
}

// Makes the matrix symmetric by overwriting the lower triangle; the diagonal and upper triangle
// are kept.
void Matrix_MirrorUpper(FloatMatrix* m)
{
    assert(m->rows == m->cols);
    for (int i = 1; i < m->rows; ++i)
        for (int j = 0; j < i; ++j)
            at(*m, i, j) = at(*m, j, i);
}

int32_t Matrix_IsProper(FloatMatrix m)
{
    return isProper(m) ? 1 : 0;
}

// out needs storage separate from a, since elements are written while others are still to be read.
int32_t Matrix_Transpose(FloatMatrix* out, FloatMatrix a)
{
    if (out->rows != a.cols || out->cols != a.rows) return 0;
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            at(*out, j, i) = at(a, i, j);
    return 1;
}

int32_t Matrix_Add(FloatMatrix* out, FloatMatrix a, FloatMatrix b)
{
    if (!isProper(*out) || !isProper(a) || !isProper(b)) return 0;
    assert(out->rows >= a.rows && out->cols >= a.cols && b.rows >= a.rows && b.cols >= a.cols);
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j) {
            // For a diagonalOnly b the off-diagonal elements are taken as zero and not read.
            if (b.diagonalOnly && i != j)
                at(*out, i, j) = at(a, i, j);
            else
                at(*out, i, j) = at(a, i, j) + at(b, i, j);
        }
    return 1;
}

int32_t Matrix_Subtract(FloatMatrix* out, FloatMatrix a, FloatMatrix b)
{
    if (!isProper(*out) || !isProper(a) || !isProper(b)) return 0;
    // The shape of a governs the loops; out and b may be larger, and out's elements beyond that
    // shape are left alone.
    assert(out->rows >= a.rows && out->cols >= a.cols && b.rows >= a.rows && b.cols >= a.cols);
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            at(*out, i, j) = at(a, i, j) - at(b, i, j);
    return 1;
}

// Each element depends only on its own position, so out may be a, which Matrix_ScaleInPlace relies
// on.
void Matrix_Scale(FloatMatrix* out, FloatMatrix a, float x)
{
    assert(out->rows >= a.rows && out->cols >= a.cols);
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            at(*out, i, j) = x * at(a, i, j);
}

void Matrix_ScaleInPlace(FloatMatrix* m, float x)
{
    Matrix_Scale(m, *m, x);
}

// out must not share storage with a or b, because operand elements are read again after the first
// results are stored.
int32_t Matrix_Multiply(FloatMatrix* out, FloatMatrix a, FloatMatrix b)
{
    if (a.cols != b.rows || out->rows != a.rows || out->cols != b.cols) return 0;
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < b.cols; ++j) {
            double s = 0.0;
            for (int k = 0; k < a.cols; ++k)
                s += static_cast<double>(at(a, i, k)) * at(b, k, j);
            at(*out, i, j) = static_cast<float>(s);
        }
    return 1;
}

int32_t Matrix_MulVector(FloatVector* out, FloatMatrix a, FloatVector v)
{
    if (v.length != a.cols) return 0;
    assert(out->length >= a.rows);
    Array_MatrixMulVector(out->data, a, v.data);
    return 1;
}

// out and v must be distinct: out[0] is stored before the second row reads v[0].
void Array_MatrixMulVector(float* out, FloatMatrix a, const float* v)
{
    for (int i = 0; i < a.rows; ++i) {
        double s = 0.0;
        for (int j = 0; j < a.cols; ++j)
            s += static_cast<double>(at(a, i, j)) * v[j];
        out[i] = static_cast<float>(s);
    }
}

// Treats v as a row vector, which equals multiplying by the transpose of b without building it.
// {1, 2} times {1,0},{3,4} gives {7, 8}.
int32_t Vector_MulMatrix(FloatVector* out, FloatVector v, FloatMatrix b)
{
    if (v.length != b.rows) return 0;
    assert(out->length >= b.cols);
    for (int j = 0; j < b.cols; ++j) {
        double s = 0.0;
        for (int i = 0; i < b.rows; ++i)
            s += static_cast<double>(v.data[i]) * at(b, i, j);
        out->data[j] = static_cast<float>(s);
    }
    return 1;
}

// Works on a temporary copy, so a is left intact unless out shares its storage. Each call
// allocates; Matrix_InverseScratch lets repeated inversions of one size reuse their buffer.
int32_t Matrix_Inverse(FloatMatrix* out, FloatMatrix a)
{
    FloatMatrix work;
    std::memset(&work, 0, sizeof work);
    const int32_t ok = Matrix_InverseScratch(out, a, &work);
    Matrix_FreeIfOwned(&work);
    return ok;
}

int32_t Matrix_InverseScratch(FloatMatrix* out, FloatMatrix a, FloatMatrix* scratch)
{
    assert(a.rows == a.cols && out->rows == a.rows && out->cols == a.cols);
    // A 0 from this function can mean either a failed allocation or a singular matrix.
    if (Matrix_Resize(scratch, a.rows, a.cols) != 0) return 0;
    // Pivoting swaps row pointers; start from the block's own order.
    resetRowPtrs(scratch);
    // Copies row by row, so a may be a view. out is written only after this, so it may be a
    // itself.
    for (int i = 0; i < a.rows; ++i)
        std::memcpy(scratch->rowPtrs[i], a.rowPtrs[i], static_cast<size_t>(a.cols) * sizeof(float));
    const int32_t ok = gaussJordan(out, *scratch);
    // Undoes the pointer swaps, so the scratch matrix goes back with its rows in block order.
    resetRowPtrs(scratch);
    return ok;
}

float Matrix_Sum(FloatMatrix a)
{
    double s = 0.0;
    for (int i = 0; i < a.rows; ++i)
        for (int j = 0; j < a.cols; ++j)
            s += at(a, i, j);
    return static_cast<float>(s);
}

// Returns the summed printf counts. The line labelled col M shows the row count and raw N the
// column count.
int Matrix_Print(FloatMatrix a)
{
    if (!a.rowPtrs || !a.data || a.rows == 0 || a.cols == 0) return std::printf("matrix is empty!\n");
    int n = std::printf("matrix col M: %d\n", a.rows);
    n += std::printf("matrix raw N: %d\n", a.cols);
    for (int i = 0; i < a.rows; ++i) {
        for (int j = 0; j < a.cols; ++j)
            n += std::printf("%f\t", static_cast<double>(at(a, i, j)));
        n += std::printf("\n");
    }
    return n;
}

FloatVector Vector_Create(int n)
{
    FloatVector v = { 0, nullptr };
    Vector_Resize(&v, n);
    return v;
}

// There is no owned flag here: a non-null data pointer is taken to be a heap block and freed when
// the length changes. v must therefore be initialised first.
int32_t Vector_Resize(FloatVector* v, int n)
{
    if (!v) return 1;
    if (v->data && v->length == n) return 0;
    std::free(v->data);
    v->data = nullptr;
    v->length = 0;
    if (n < 0 || n > kMaxDim) return 1;
    // Length 0 still gets a block, so null data remains the sign of an unallocated vector.
    v->data = static_cast<float*>(std::calloc(n > 0 ? n : 1, sizeof(float)));
    if (!v->data) return 1;
    v->length = static_cast<uint16_t>(n);
    return 0;
}

int32_t Vector_Free(FloatVector* v)
{
    std::free(v->data);
    v->data = nullptr;
    v->length = 0;
    return 0;
}

// Borrows data without copying and does not free what v held before. Wrapped memory that is not a
// heap block must not go to Vector_Free or to a Vector_Resize that changes the length.
void Vector_Wrap(FloatVector* v, float* data, int n)
{
    assert(n >= 0 && n <= kMaxDim);
    v->data = data;
    v->length = static_cast<uint16_t>(n);
}

int32_t Vector_Fill(FloatVector* v, float x)
{
    if (!v->data || v->length == 0) return 0;
    for (int i = 0; i < v->length; ++i)
        v->data[i] = x;
    return 1;
}

int32_t Vector_CopyFrom(FloatVector* v, const float* src)
{
    if (!v->data || v->length == 0) return 0;
    // src must hold at least v->length floats.
    std::memcpy(v->data, src, v->length * sizeof(float));
    return 1;
}

// Replaces the first n elements and keeps the rest. src must not overlap them.
void Vector_Set(FloatVector* v, int n, const float* src)
{
    assert(n >= 0 && n <= v->length);
    std::memcpy(v->data, src, static_cast<size_t>(n) * sizeof(float));
}

void Vector_CopyRange(FloatVector* dst, int i, FloatVector src, int j, int n)
{
    assert(i >= 0 && j >= 0 && n >= 0 && i + n <= dst->length && j + n <= src.length);
    // memmove allows both ranges to lie in the same vector and overlap.
    std::memmove(dst->data + i, src.data + j, static_cast<size_t>(n) * sizeof(float));
}

void Vector_Add(FloatVector* out, FloatVector a, FloatVector b)
{
    assert(out->length >= a.length && b.length >= a.length);
    for (int i = 0; i < a.length; ++i)
        out->data[i] = a.data[i] + b.data[i];
}

void Vector_Subtract(FloatVector* out, FloatVector a, FloatVector b)
{
    assert(out->length >= a.length && b.length >= a.length);
    Array_Subtract(out->data, a.data, b.data, a.length);
}

void Vector_Scale(FloatVector* out, FloatVector a, float x)
{
    assert(out->length >= a.length);
    for (int i = 0; i < a.length; ++i)
        out->data[i] = x * a.data[i];
}

void Vector_ScaleInPlace(FloatVector* v, float x)
{
    Vector_Scale(v, *v, x);
}

float Vector_Sum(FloatVector v)
{
    if (!v.data) return 0.0f;
    return Array_Sum(v.length, v.data);
}

int32_t Vector_Normalize(FloatVector* v)
{
    if (!v->data || v->length == 0) return 0;
    return Array_Normalize(v->data, v->length);
}

// {3, 4} has norm 5 and becomes {0.6, 0.8}. A zero vector has no direction, so it is left
// unchanged and 0 is returned.
int32_t Array_Normalize(float* values, int n)
{
    if (n <= 0) return 0;
    float norm = 0.0f;
    Array_Norm(&norm, n, values);
    if (norm == 0.0f) return 0;
    for (int i = 0; i < n; ++i)
        values[i] = static_cast<float>(static_cast<double>(values[i]) / norm);
    return 1;
}

void Array_Norm(float* out, int n, const float* values)
{
    // Squares are formed in double: 1e30 squared would overflow a float but fits here.
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += static_cast<double>(values[i]) * values[i];
    *out = static_cast<float>(std::sqrt(s));
}

void Vector_Cross(FloatVector* out, FloatVector a, FloatVector b)
{
    assert(out->length >= 3 && a.length >= 3 && b.length >= 3);
    // All inputs are read before the first write, so out may be a or b. (1,0,0) x (0,1,0) gives
    // (0,0,1).
    const double ax = a.data[0], ay = a.data[1], az = a.data[2];
    const double bx = b.data[0], by = b.data[1], bz = b.data[2];
    out->data[0] = static_cast<float>(ay * bz - az * by);
    out->data[1] = static_cast<float>(az * bx - ax * bz);
    out->data[2] = static_cast<float>(ax * by - ay * bx);
}

int Vector_Print(int n, const float* values)
{
    if (n <= 0 || !values) return std::printf("vector is empty!\n");
    int written = std::printf("vector dim: %d\n", n);
    for (int i = 0; i < n; ++i)
        written += std::printf("%f\t", static_cast<double>(values[i]));
    written += std::printf("\n");
    return written;
}

float Array_Sum(int n, const float* values)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += values[i];
    return static_cast<float>(s);
}

// out may be the same array as a or b, since each index is read before it is written.
void Array_Subtract(float* out, const float* a, const float* b, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = a[i] - b[i];
}
