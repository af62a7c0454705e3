// The calibration library's own matrix and vector routines.
#include "kvtest.h"
#include "zumatrix.h"

#include <QTemporaryFile>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

using Values = QVector<float>;

// An owned rows x cols matrix filled row by row from values.
struct Owned {
    // The record owns its block from construction to destruction, and copying is disabled so that
    // the block is freed once.
    FloatMatrix m;
    Owned(int rows, int cols, const Values& values = Values())
    {
        // Matrix_Resize looks at the record's current shape and owned flag, so these must not hold
        // stack garbage.
        std::memset(&m, 0, sizeof m);
        Matrix_Resize(&m, rows, cols);
        // Turns a flat index into row and column: with three columns, index 4 is row 1, column 1.
        // An empty list skips the loop, which avoids a division by zero for a matrix without
        // columns. The list must not hold more than rows * cols values.
        for (int i = 0; i < values.size(); ++i)
            m.rowPtrs[i / cols][i % cols] = values[i];
    }
    ~Owned() { Matrix_FreeIfOwned(&m); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    Values values() const
    {
        Values v;
        for (int i = 0; i < m.rows; ++i)
            for (int j = 0; j < m.cols; ++j)
                v << m.rowPtrs[i][j];
        return v;
    }
};

// Everything fn writes to standard output.
template <typename Fn> QByteArray captureStdout(Fn fn)
{
    QTemporaryFile file;
    // An empty array makes the caller's text comparison fail, so a missing temporary file can't
    // pass as correct output.
    if (!file.open()) return QByteArray();
    // Text already buffered has to leave before the switch, or it would end up in the captured
    // file.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    dup2(file.handle(), STDOUT_FILENO);
    fn();
    // Without this flush, what fn printed could stay in the buffer and go to the real output after
    // the descriptor is restored.
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    // The duplicated descriptor shares its offset with the file, which therefore stands at the end
    // after the writes.
    file.seek(0);
    return file.readAll();
}

} // namespace

class MagCaliMatrixTest : public QObject {
    Q_OBJECT

private slots:
    void resize();
    void inverse_data();
    void inverse();
    void refusedShapes_data();
    void refusedShapes();
    void addDiagonalOnly();
    void print();
    void normalize_data();
    void normalize();
};

void MagCaliMatrixTest::resize()
{
    Owned a(2, 3, { 1, 2, 3, 4, 5, 6 });
    const float* data = a.m.data;
    // An unchanged shape keeps both the block and its contents.
    QCOMPARE(Matrix_Resize(&a.m, 2, 3), 0);
    QCOMPARE(a.m.data, data);
    QCOMPARE(a.values(), Values({ 1, 2, 3, 4, 5, 6 }));
    // 3 x 2 also has six elements, yet a change of shape clears them; old values aren't carried
    // over.
    QCOMPARE(Matrix_Resize(&a.m, 3, 2), 0);
    QCOMPARE(int(a.m.rows), 3);
    QCOMPARE(a.values(), Values(6, 0.0f));
    // Rows lie one after another in a single block, so row 2 of a two-column matrix starts at
    // element 4.
    QCOMPARE(a.m.rowPtrs[2], a.m.data + 4);
    // Resize reports success with 0 and failure with 1, the reverse of the arithmetic routines
    // tested below.
    QCOMPARE(Matrix_Resize(nullptr, 2, 2), 1);
    QCOMPARE(Matrix_Resize(&a.m, 70000, 1), 1);
    // A refused size still releases the old block, so the matrix is empty afterwards and not in
    // its former shape.
    QVERIFY(!a.m.owned && !a.m.data);

    // A record without the owned flag holds nothing to free.
    float foreign[4] = { 9, 9, 9, 9 };
    float* rows[2] = { foreign, foreign + 2 };
    // The shape already matches, but with the owned flag clear Resize must take a block of its own
    // and leave the array on the stack alone.
    FloatMatrix view = { 2, 2, rows, foreign, 0, 0 };
    QCOMPARE(Matrix_Resize(&view, 2, 2), 0);
    QVERIFY(view.owned && view.data != foreign);
    QCOMPARE(foreign[0], 9.0f);
    Matrix_Free(&view);

    FloatVector v = Vector_Create(3);
    v.data[1] = 5;
    float* vd = v.data;
    QCOMPARE(Vector_Resize(&v, 3), 0);
    QCOMPARE(v.data, vd);
    QCOMPARE(v.data[1], 5.0f);
    // A new length clears the vector, just as a new shape clears a matrix.
    QCOMPARE(Vector_Resize(&v, 4), 0);
    QCOMPARE(int(v.length), 4);
    QCOMPARE(v.data[1], 0.0f);
    Vector_Free(&v);
    QVERIFY(!v.data && v.length == 0);
}

void MagCaliMatrixTest::inverse_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Values>("matrix");
    QTest::addColumn<int>("result");
    QTest::addColumn<Values>("inverse");
    // The zero in the top left corner can't serve as a pivot, so the routine has to exchange rows.
    QTest::newRow("row swap") << 2 << Values { 0, 1, 1, 0 } << 1 << Values { 0, 1, 1, 0 };
    QTest::newRow("one by one") << 1 << Values { 4 } << 1 << Values { 0.25f };
    QTest::newRow("diagonal") << 3 << Values { 2, 0, 0, 0, -4, 0, 0, 0, 0.5f } << 1
                              << Values { 0.5f, 0, 0, 0, -0.25f, 0, 0, 0, 2 };
    QTest::newRow("general") << 3 << Values { 2, 1, 1, 1, 3, 2, 1, 0, 0 } << 1
                             << Values { 0, 0, 1, -2, 1, 3, 3, -1, -5 };
    // Singular input must return 0. The expected inverse stays empty because inverse() stops
    // before comparing it.
    QTest::newRow("zero column") << 3 << Values { 1, 0, 2, 3, 0, 4, 5, 0, 6 } << 0 << Values();
    QTest::newRow("zero matrix") << 2 << Values { 0, 0, 0, 0 } << 0 << Values();
}

void MagCaliMatrixTest::inverse()
{
    QFETCH(int, n);
    QFETCH(Values, matrix);
    QFETCH(int, result);
    QFETCH(Values, inverse);
    Owned a(n, n, matrix);
    Owned out(n, n);
    QCOMPARE(Matrix_Inverse(&out.m, a.m), result);
    // The matrix is passed by value, but the copy still points to the same elements, so working in
    // place would show up here.
    QCOMPARE(a.values(), matrix);
    Owned viaScratch(n, n);
    FloatMatrix scratch;
    std::memset(&scratch, 0, sizeof scratch);
    // The caller supplies the working matrix, zeroed beforehand, and frees it afterwards.
    QCOMPARE(Matrix_InverseScratch(&viaScratch.m, a.m, &scratch), result);
    Matrix_FreeIfOwned(&scratch);
    // Both variants must agree exactly, including in what they leave in the output for a singular
    // matrix.
    QCOMPARE(viaScratch.values(), out.values());
    if (result == 0) return;
    const Values got = out.values();
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(std::fabs(got[i] - inverse[i]) < 1e-6f, qPrintable(QString::number(i)));
}

void MagCaliMatrixTest::refusedShapes_data()
{
    QTest::addColumn<int>("which");
    // The position of each name is the case number in refusedShapes(), so the order here and in
    // the switch must change together.
    const char* names[] = { "transpose", "multiply inner", "multiply out", "matrix times vector", "vector times matrix",
        "block too large", "fill degenerate", "fill rows count", "identity not square", "add degenerate" };
    for (int i = 0; i < int(sizeof names / sizeof names[0]); ++i)
        QTest::newRow(names[i]) << i;
}

// Shape mismatches are refused with 0 and leave the result untouched.
void MagCaliMatrixTest::refusedShapes()
{
    QFETCH(int, which);
    Owned a23(2, 3, { 1, 2, 3, 4, 5, 6 });
    Owned b22(2, 2, { 1, 2, 3, 4 });
    // Filled with 7 so that a partial write before the refusal is noticed.
    Owned out(2, 2, { 7, 7, 7, 7 });
    Owned one(1, 0);
    FloatVector v2 = Vector_Create(2);
    FloatVector out3 = Vector_Create(3);
    out3.data[0] = 7;
    const float rowValues[1] = { 1 };
    // An index without a case leaves -1 and fails the comparison with 0.
    int r = -1;
    switch (which) {
    case 0:
        r = Matrix_Transpose(&out.m, a23.m);
        break;
    case 1:
        // The inner sizes differ: three columns against two rows.
        r = Matrix_Multiply(&out.m, a23.m, b22.m);
        break;
    case 2:
        // The factors fit, but their product is 2 x 3 and the output is 2 x 2.
        r = Matrix_Multiply(&out.m, b22.m, a23.m);
        break;
    case 3:
        r = Matrix_MulVector(&out3, a23.m, v2);
        break;
    case 4:
        r = Vector_MulMatrix(&out3, out3, a23.m);
        break;
    case 5:
        // A 2 x 2 block shifted by one no longer fits into a 2 x 2 matrix.
        r = Matrix_SetBlock(&out.m, 1, 0, b22.m);
        break;
    case 6:
        r = Matrix_Fill(&one.m, 1.0f);
        break;
    case 7:
        r = Matrix_FillRows(&out.m, 1, rowValues);
        break;
    case 8:
        r = Matrix_SetIdentity(&a23.m, 1.0f);
        break;
    case 9:
        r = Matrix_Add(&out.m, one.m, b22.m);
        break;
    }
    QCOMPARE(r, 0);
    QCOMPARE(out.values(), Values(4, 7.0f));
    QCOMPARE(out3.data[0], 7.0f);
    QCOMPARE(a23.values(), Values({ 1, 2, 3, 4, 5, 6 }));
    Vector_Free(&v2);
    Vector_Free(&out3);
}

void MagCaliMatrixTest::addDiagonalOnly()
{
    Owned a(2, 2, { 1, 2, 3, 4 });
    Owned b(2, 2, { 10, 20, 30, 40 });
    Owned out(2, 2);
    QCOMPARE(Matrix_Add(&out.m, a.m, b.m), 1);
    QCOMPARE(out.values(), Values({ 11, 22, 33, 44 }));
    // Only the second operand's flag is set, so off-diagonal elements come from the first alone: 1
    // + 10 and 4 + 40 are added, while 2 and 3 stay.
    b.m.diagonalOnly = 1;
    QCOMPARE(Matrix_Add(&out.m, a.m, b.m), 1);
    QCOMPARE(out.values(), Values({ 11, 2, 3, 44 }));
}

void MagCaliMatrixTest::print()
{
    Owned a(2, 3, { 1, 2, 3, 4, 5, 6.5f });
    // Compared byte for byte, including the labels and the tab that ends each row. The first
    // number is the row count.
    QCOMPARE(captureStdout([&] { Matrix_Print(a.m); }),
        QByteArray("matrix col M: 2\nmatrix raw N: 3\n1.000000\t2.000000\t3.000000\t\n"
                   "4.000000\t5.000000\t6.500000\t\n"));
    Owned empty(0, 3);
    QCOMPARE(captureStdout([&] { Matrix_Print(empty.m); }), QByteArray("matrix is empty!\n"));
    const float v[2] = { 0.5f, -1 };
    QCOMPARE(captureStdout([&] { Vector_Print(2, v); }), QByteArray("vector dim: 2\n0.500000\t-1.000000\t\n"));
    // The pointer is valid here, so the length alone must decide that the vector is empty.
    QCOMPARE(captureStdout([&] { Vector_Print(0, v); }), QByteArray("vector is empty!\n"));
}

void MagCaliMatrixTest::normalize_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("result");
    QTest::addColumn<Values>("expected");
    QTest::newRow("3 4") << Values { 3, 4 } << 1 << Values { 0.6f, 0.8f };
    // A zero vector has no direction; it is refused with 0 and left as it was, with no division by
    // zero.
    QTest::newRow("zero") << Values { 0, 0 } << 0 << Values { 0, 0 };
    QTest::newRow("empty") << Values() << 0 << Values();
}

void MagCaliMatrixTest::normalize()
{
    QFETCH(Values, values);
    QFETCH(int, result);
    QFETCH(Values, expected);
    FloatVector v = Vector_Create(values.size());
    // Freeing first gives the routine a vector with null data and zero length. The Vector_Free at
    // the end then runs on that cleared record again.
    if (values.isEmpty()) Vector_Free(&v);
    for (int i = 0; i < values.size(); ++i)
        v.data[i] = values[i];
    QCOMPARE(Vector_Normalize(&v), result);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY(std::fabs(v.data[i] - expected[i]) < 1e-7f);
    Vector_Free(&v);
}

KV_TEST(MagCaliMatrixTest)
#include "tst_magcalimatrix.moc"
