// Thinning, the ellipsoid fit and the outlier refit against synthetic
// ellipsoids and an independent double-precision reference.
#include "kvtest.h"
#include "magcalifixture.h"
#include "zukvmagcali.h"
#include "zumagfit.h"

#include <QtTest>
#include <cstring>

using namespace magfix;

namespace {

// Both tolerances default to zero and are compared with a strict less-than, so a row of
// ellipsoids() that forgets to set them can't pass. The unroundedLengths rows leave them unset
// because that test uses fixed limits of its own.
struct FitCase {
    Ellipsoid shape;
    double sigma = 0.0;
    int samples = 300;
    bool outlier = false;
    double matrixTol = 0.0; // against the true distortion
    double offsetTol = 0.0; // raw units
};

// Mild soft iron of a real installation: a rotated, unequally scaled field.
Mat3 generalDistortion()
{
    // Two different rotations around the scaling give a matrix that is neither symmetric nor
    // triangular. The fit can't return it as it stands, so results are compared with
    // expectedMatrix() instead.
    return rotation(0.3, -0.5, 0.9) * Eigen::Vector3d(1.15, 0.9, 1.05).asDiagonal() * rotation(-0.6, 0.2, 0.4);
}

// The lower-triangular matrix of the fit's own edge cases.
Mat3 lowerDistortion()
{
    // The leading 1 and the zeros above the diagonal already have the form checked by
    // verifyInvariants(), which lets refusals() compare the fitted matrix with this one directly.
    return rows3(1, 0, 0, 0.05, 1.1, 0, -0.03, 0.08, 0.9);
}

// The direction has unit length (0.36 + 0.4096 + 0.2304 = 1), so the offset is exactly times *
// radius long. For 20 and 500 it is (6000, -6400, 4800), length 10000.
Vec3 hardIron(double times, double radius)
{
    return times * radius * Vec3(0.6, -0.64, 0.48);
}

// Zeroes the context before its first use and frees its buffers on scope exit, which also covers
// the early return of a failed QVERIFY. Copying is disabled because two copies would free the same
// buffers.
struct Context {
    MagCaliContext ctx;
    Context() { std::memset(&ctx, 0, sizeof ctx); }
    ~Context() { MagCali_FreeAll(&ctx); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
};

// The worker's sequence: octant gate, thinning, fit with 5 % rejection.
MagCaliContext* calibrate(MagCaliContext* ctx, const std::vector<int32_t>& values, int32_t* mask = nullptr)
{
    // Counts single integers, three per sample: 300 samples give 900.
    const int32_t count = static_cast<int32_t>(values.size());
    MagCali_ConfigBuffer2(ctx, 300, 30);
    // The mask is only reported to the caller. Thinning and fit go ahead whatever its value, so a
    // test that cares about coverage has to check it itself.
    const int32_t m = MagCali_EvaluateData2(ctx, values.data(), count);
    if (mask) *mask = m;
    // FilterData reports success with 0. A null return from this helper can therefore mean failed
    // thinning as well as a refused fit.
    if (MagCali_FilterData(ctx, values.data(), count, 1.1f) != 0) return nullptr;
    return MagCali_DoCali(ctx, 5);
}

// The comparisons are exact on purpose: these entries must be set to 1 and 0, not merely come
// close. A failing QVERIFY leaves only this helper, so the calling test is marked failed but runs
// on.
void verifyInvariants(const float* r)
{
    QVERIFY(r[0] == 1.0f);
    QVERIFY(r[1] == 0.0f);
    QVERIFY(r[2] == 0.0f);
    QVERIFY(r[5] == 0.0f);
}

// NaN makes each comparison false, so it never moves and no value crosses it; the runs between
// NaNs are sorted separately. {9, 3, 7, nan, 8, 1, 2} becomes {3, 7, 9, nan, 1, 2, 8}. The
// argument is a copy, so the caller keeps its unsorted input.
std::vector<float> bubbleSorted(std::vector<float> v)
{
    // A signed count keeps the empty case harmless: n - 1 is -1 and the outer loop doesn't run.
    const int n = static_cast<int>(v.size());
    for (int pass = 0; pass < n - 1; ++pass)
        for (int j = 0; j < n - 1 - pass; ++j)
            if (v[j] > v[j + 1]) std::swap(v[j], v[j + 1]);
    return v;
}

} // namespace

// QTest columns store their values in a QVariant, which needs these declarations. They must stand
// at global scope, ahead of the first addColumn() that uses the type.
Q_DECLARE_METATYPE(FitCase)
Q_DECLARE_METATYPE(Eigen::Vector3d)

class MagCaliFitTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a test with its table by the _data suffix, so the two must be renamed together.
    void ellipsoids_data();
    void ellipsoids();
    void unroundedLengths_data();
    void unroundedLengths();
    void planarSamples_data();
    void planarSamples();
    void refusals_data();
    void refusals();
    void refusalAfterThinning();
    void uncentredReference_data();
    void uncentredReference();
    void keepCount_data();
    void keepCount();
    void sortMatchesExchangeSort_data();
    void sortMatchesExchangeSort();
};

void MagCaliFitTest::ellipsoids_data()
{
    QTest::addColumn<FitCase>("fit");
    auto add = [](const char* name, Vec3 offset, Mat3 a, double sigma, bool outlier, double mTol, double oTol) {
        FitCase c;
        // The radius is fixed at 500 here, and the hardIron() rows below pass the same 500 to make
        // "10x" and "20x" true.
        c.shape = { offset, a, 500.0 };
        c.sigma = sigma;
        c.outlier = outlier;
        c.matrixTol = mTol;
        c.offsetTol = oTol;
        QTest::newRow(name) << c;
    };
    add("sphere", Vec3(120, -80, 40), Mat3::Identity(), 0, false, 1e-3, 0.2);
    // Semi-axes 400, 500, 250: matrix diag(1, 0.8, 1.6).
    add("axis ellipsoid", Vec3(0, 0, 0), Vec3(1.25, 1.0, 2.0).asDiagonal().toDenseMatrix(), 0, false, 1e-3, 0.2);
    add("lower-triangular distortion", Vec3(-40, 75, 210), lowerDistortion(), 0, false, 1e-3, 0.2);
    add("rotated general distortion", Vec3(-300, 210, 150), generalDistortion(), 0, false, 1e-3, 0.2);
    // Noise of 2 raw units loosens the limits fivefold, from 1e-3 to 5e-3 for the matrix and from
    // 0.2 to 1.0 for the offset.
    add("noise sigma 2", Vec3(-300, 210, 150), generalDistortion(), 2.0, false, 5e-3, 1.0);
    add("one gross outlier", Vec3(120, -80, 40), lowerDistortion(), 0, true, 1e-3, 0.2);
    add("hard iron 10x radius", hardIron(10, 500), generalDistortion(), 0, false, 1e-3, 0.2);
    // The centre lies 10000 units out while the limit stays at 0.2, so the offset must be right to
    // 2 parts in 100000.
    add("hard iron 20x radius", hardIron(20, 500), generalDistortion(), 0, false, 1e-3, 0.2);
    add("hard iron 20x radius with noise", hardIron(20, 500), generalDistortion(), 2.0, false, 5e-3, 1.0);
}

void MagCaliFitTest::ellipsoids()
{
    QFETCH(FitCase, fit);
    std::vector<int32_t> values = rounded(surface(fit.shape, fit.samples, fit.sigma, 7));
    // Taken before the outlier goes in, so the length check further down measures only genuine
    // samples.
    const std::vector<Vec3> clean = toPoints(values);
    Vec3 wrong = Vec3::Zero();
    if (fit.outlier) {
        // About 1995 units from the centre, close to four times the radius. The coordinates (1020,
        // -1180, 1440) are whole numbers, so the integer conversion is exact and the search for
        // this point at the end can use plain inequality.
        wrong = fit.shape.offset + Vec3(900, -1100, 1400);
        // The position is a multiple of three; anything else would split a sample and shift the
        // components of all later ones.
        values.insert(values.begin() + 3 * 150, { int32_t(wrong.x()), int32_t(wrong.y()), int32_t(wrong.z()) });
    }

    Context c;
    int32_t mask = 0;
    QCOMPARE(calibrate(&c.ctx, values, &mask), &c.ctx);
    QCOMPARE(mask, 0xFF);
    // Thinning must keep every sample here, 300 or 301 with the outlier; otherwise the keep count
    // below would start from another number.
    QCOMPARE(int(c.ctx.points.rows), int(values.size() / 3));
    QCOMPARE(int(c.ctx.refitPoints.rows), MagFit_KeepCount(c.ctx.points.rows, 5));
    verifyInvariants(c.ctx.result);

    const Calibration got = fromResult(c.ctx.result);
    const Mat3 expected = expectedMatrix(fit.shape);
    QVERIFY2(maxAbs(got.matrix - expected) < fit.matrixTol, qPrintable(QString::number(maxAbs(got.matrix - expected))));
    QVERIFY2((got.offset - fit.shape.offset).norm() < fit.offsetTol,
        qPrintable(QString::number((got.offset - fit.shape.offset).norm())));

    // The same least-squares problem on the same points, solved in double.
    const Calibration ref = referenceFit(rowsOf(c.ctx.refitPoints));
    // The reference uses the points left after rejection, so both solvers see the same input and
    // the difference is numerical error alone. That allows a far tighter limit than the comparison
    // with the true shape.
    QVERIFY2(maxAbs(got.matrix - ref.matrix) < 5e-6, qPrintable(QString::number(maxAbs(got.matrix - ref.matrix))));
    QVERIFY2((got.offset - ref.offset).norm() < 2e-3, qPrintable(QString::number((got.offset - ref.offset).norm())));

    // Integer samples: rounding moves a sample by at most sqrt(3)/2, noise by 3 sigma.
    const double bound = (0.87 + 3.0 * fit.sigma) / minSemiAxis(fit.shape);
    // Dividing by the shortest semi-axis takes the worst case, where a given displacement changes
    // the length most. A noise-free sphere allows 0.87 / 500 = 0.00174.
    const double spread = lengthSpread(got, clean);
    QVERIFY2(spread <= bound, qPrintable(QString("%1 > %2").arg(spread).arg(bound)));

    if (fit.outlier) {
        for (const Vec3& p : rowsOf(c.ctx.refitPoints))
            QVERIFY(p != wrong);
    }
}

void MagCaliFitTest::unroundedLengths_data()
{
    QTest::addColumn<FitCase>("fit");
    auto add = [](const char* name, Vec3 offset, Mat3 a) {
        FitCase c;
        c.shape = { offset, a, 500.0 };
        QTest::newRow(name) << c;
    };
    add("sphere", Vec3(120, -80, 40), Mat3::Identity());
    add("axis ellipsoid", Vec3(0, 0, 0), Vec3(1.25, 1.0, 2.0).asDiagonal().toDenseMatrix());
    add("lower-triangular distortion", Vec3(-40, 75, 210), lowerDistortion());
    add("rotated general distortion", Vec3(-300, 210, 150), generalDistortion());
    add("hard iron 10x radius", hardIron(10, 500), generalDistortion());
    add("hard iron 20x radius", hardIron(20, 500), generalDistortion());
}

void MagCaliFitTest::unroundedLengths()
{
    QFETCH(FitCase, fit);
    Context c;
    std::vector<Vec3> pts = surface(fit.shape, 300);
    // The points pass through float first, so the spread below is measured on the values the fit
    // receives and not on more precise ones.
    for (Vec3& p : pts)
        p = p.cast<float>().cast<double>();
    // Points go straight into the context, bypassing integer rounding and thinning. This is why
    // the limits below can be ten times tighter than for the noise-free rows of ellipsoids().
    QVERIFY(setPoints(&c.ctx, pts));
    QCOMPARE(MagCali_DoCali(&c.ctx, 5), &c.ctx);
    verifyInvariants(c.ctx.result);
    const Calibration got = fromResult(c.ctx.result);
    const double spread = lengthSpread(got, pts);
    QVERIFY2(spread <= 1e-4, qPrintable(QString::number(spread)));
    QVERIFY(maxAbs(got.matrix - expectedMatrix(fit.shape)) < 1e-4);
    QVERIFY((got.offset - fit.shape.offset).norm() < 0.02);
}

void MagCaliFitTest::planarSamples_data()
{
    QTest::addColumn<Vec3>("normal");
    QTest::newRow("flat in z") << Vec3(0, 0, 1);
    QTest::newRow("flat in x") << Vec3(1, 0, 0);
    // The normal must have unit length, because planarSamples() builds the second circle axis as a
    // cross product and a longer normal would stretch the circle into an ellipse.
    QTest::newRow("tilted plane") << Vec3(0.3, -0.2, 1.0).normalized();
}

void MagCaliFitTest::planarSamples()
{
    QFETCH(Vec3, normal);
    const Vec3 centre(120, -80, 40);
    const Vec3 u = normal.unitOrthogonal();
    const Vec3 v = normal.cross(u);
    std::vector<Vec3> pts;
    for (int i = 0; i < 300; ++i) {
        const double t = 2.0 * M_PI * i / 300.0;
        pts.push_back(centre + 500.0 * (std::cos(t) * u + std::sin(t) * v));
    }
    Context c;
    const MagCaliContext* r = calibrate(&c.ctx, rounded(pts));
    // A plane doesn't determine an ellipsoid, so either a refusal or an implausible result is
    // accepted. The null test must come first, since the result is read through r.
    QVERIFY(r == nullptr || !plausible(r->result));
}

void MagCaliFitTest::refusals_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("rejectPercent");
    QTest::addColumn<bool>("refused");
    QTest::newRow("59 points") << 59 << 5 << true;
    // The smallest accepted set; with 59 points the fit refuses.
    QTest::newRow("60 points") << 60 << 5 << false;
    QTest::newRow("reject 100") << 300 << 100 << true;
    QTest::newRow("reject -1") << 300 << -1 << true;
    QTest::newRow("reject 0") << 300 << 0 << false;
    QTest::newRow("reject 99 of 60 keeps none") << 60 << 99 << true;
    QTest::newRow("reject 99 of 100 keeps none") << 100 << 99 << true;
    QTest::newRow("reject 97 of 300 keeps 8") << 300 << 97 << true;
    // 300 * 4 / 100 - 1 keeps 11 and is accepted, while the row above keeps 8 and is refused. The
    // lowest accepted count thus lies between 9 and 11.
    QTest::newRow("reject 96 of 300 keeps 11") << 300 << 96 << false;
}

void MagCaliFitTest::refusals()
{
    QFETCH(int, points);
    QFETCH(int, rejectPercent);
    QFETCH(bool, refused);
    const Ellipsoid shape { Vec3(120, -80, 40), lowerDistortion(), 500.0 };
    const std::vector<int32_t> values = rounded(surface(shape, points));
    Context c;
    QCOMPARE(MagCali_FilterData(&c.ctx, values.data(), int32_t(values.size()), 1.1f), 0);
    // Confirms that thinning dropped nothing, so the fit really sees the number of points the row
    // names.
    QCOMPARE(int(c.ctx.points.rows), points);
    float before[12];
    // Fills the result with known values, 42 to 53, so that a refusal which still writes to it is
    // caught by the memcmp below.
    for (int i = 0; i < 12; ++i)
        before[i] = c.ctx.result[i] = 42.0f + i;
    MagCaliContext* r = MagCali_DoCali(&c.ctx, rejectPercent);
    if (refused) {
        QVERIFY(r == nullptr);
        QVERIFY(std::memcmp(before, c.ctx.result, sizeof before) == 0);
    } else {
        QCOMPARE(r, &c.ctx);
        verifyInvariants(c.ctx.result);
        // The limit is wider than in ellipsoids() because some rows fit very few rounded samples,
        // in one case only 11.
        QVERIFY(maxAbs(fromResult(c.ctx.result).matrix - lowerDistortion()) < 5e-3);
    }
}

void MagCaliFitTest::refusalAfterThinning()
{
    // 80 samples of which 21 repeat an earlier one: 59 points survive.
    const Ellipsoid shape { Vec3(0, 0, 0), Mat3::Identity(), 500.0 };
    std::vector<int32_t> values = rounded(surface(shape, 59));
    for (int i = 0; i < 21; ++i)
        values.insert(values.end(), values.begin() + 3 * i, values.begin() + 3 * i + 3);
    Context c;
    QCOMPARE(MagCali_FilterData(&c.ctx, values.data(), int32_t(values.size()), 1.1f), 0);
    QCOMPARE(int(c.ctx.points.rows), 59);
    // The raw count of 80 would pass the minimum of 60, so this refusal shows that the limit
    // applies to the points left after thinning.
    QVERIFY(MagCali_DoCali(&c.ctx, 5) == nullptr);
}

void MagCaliFitTest::uncentredReference_data()
{
    QTest::addColumn<double>("times");
    QTest::newRow("hard iron 1x radius") << 1.0;
    QTest::newRow("hard iron 10x radius") << 10.0;
    QTest::newRow("hard iron 20x radius") << 20.0;
}

// The fit on raw (uncentred) coordinates degrades with strong hard iron; its
// error is recorded here, the centred fit is held to the usual tolerance.
void MagCaliFitTest::uncentredReference()
{
    QFETCH(double, times);
    const Ellipsoid shape { hardIron(times, 500), generalDistortion(), 500.0 };
    const std::vector<int32_t> values = rounded(surface(shape, 300, 0.0, 7));
    const Mat3 expected = expectedMatrix(shape);

    Context raw;
    QCOMPARE(MagCali_FilterData(&raw.ctx, values.data(), int32_t(values.size()), 1.1f), 0);
    // The octant steps are left out here: the fit needs only the points that FilterData stored.
    const MagCaliContext* r = MagFit_Calibrate(&raw.ctx, 5, MagFitMode::Uncentred);
    // Both outcomes are logged and neither fails the test; only the centred fit below is held to
    // limits.
    if (r) {
        const Calibration got = fromResult(r->result);
        qInfo("uncentred fit at %gx: matrix error %.3g, offset error %.3g, length spread %.3g", times,
            maxAbs(got.matrix - expected), (got.offset - shape.offset).norm(), lengthSpread(got, toPoints(values)));
    } else {
        qInfo("uncentred fit at %gx: refused", times);
    }

    // A second context keeps anything the uncentred fit stored from reaching this one.
    Context centred;
    QCOMPARE(calibrate(&centred.ctx, values), &centred.ctx);
    const Calibration got = fromResult(centred.ctx.result);
    qInfo("centred fit at %gx: matrix error %.3g, offset error %.3g, length spread %.3g", times,
        maxAbs(got.matrix - expected), (got.offset - shape.offset).norm(), lengthSpread(got, toPoints(values)));
    QVERIFY(maxAbs(got.matrix - expected) < 1e-3);
    QVERIFY((got.offset - shape.offset).norm() < 0.2);
}

void MagCaliFitTest::keepCount_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("rejectPercent");
    QTest::addColumn<int>("keep");
    // The expected counts equal n * (100 - rejectPercent) / 100 in integer division, less one: 100
    // * 95 / 100 - 1 = 94. For 299 points, 284.05 is cut to 284 and gives 283.
    QTest::newRow("100 at 5") << 100 << 5 << 94;
    QTest::newRow("60 at 5") << 60 << 5 << 56;
    QTest::newRow("300 at 5") << 300 << 5 << 284;
    QTest::newRow("299 at 5") << 299 << 5 << 283;
    // Even without rejection one point is dropped.
    QTest::newRow("60 at 0") << 60 << 0 << 59;
    // 60 * 1 / 100 is cut to 0, and less one gives -1. Callers must expect a negative count, not
    // just zero.
    QTest::newRow("60 at 99") << 60 << 99 << -1;
    QTest::newRow("100 at 99") << 100 << 99 << 0;
    QTest::newRow("65535 at 5") << 65535 << 5 << 62257;
}

void MagCaliFitTest::keepCount()
{
    QFETCH(int, n);
    QFETCH(int, rejectPercent);
    QFETCH(int, keep);
    QCOMPARE(MagFit_KeepCount(n, rejectPercent), keep);
}

void MagCaliFitTest::sortMatchesExchangeSort_data()
{
    QTest::addColumn<QVector<float>>("values");
    const float nan = std::nanf("");
    const float inf = INFINITY;
    QTest::newRow("empty") << QVector<float>();
    QTest::newRow("one") << QVector<float> { 3 };
    QTest::newRow("two swapped") << QVector<float> { 2, 1 };
    QTest::newRow("duplicates") << QVector<float> { 5, 1, 5, 0, 1, 5, 0 };
    QTest::newRow("sorted") << QVector<float> { 0, 1, 2, 3, 4 };
    QTest::newRow("reversed") << QVector<float> { 4, 3, 2, 1, 0 };
    QTest::newRow("infinity") << QVector<float> { inf, 2, 0, inf, 1 };
    QTest::newRow("nan in the middle") << QVector<float> { 9, 3, 7, nan, 8, 1, 2 };
    QTest::newRow("nan first and last") << QVector<float> { nan, 3, 1, 2, nan };
    // Expected as {2, 4, nan, nan, 0, 3}: nothing passes the NaN pair.
    QTest::newRow("adjacent nan") << QVector<float> { 4, 2, nan, nan, 3, 0 };
    std::mt19937 rng(3);
    QVector<float> many;
    // Puts NaN at 13, 110, 207, 304, 401 and 498. The other 494 values are multiples of 1/8 below
    // 25, only 200 different ones, so repeats are certain, and the fixed seed makes them the same
    // in each run.
    for (int i = 0; i < 500; ++i)
        many.push_back(i % 97 == 13 ? nan : static_cast<float>(rng() % 200) / 8.0f);
    QTest::newRow("500 with repeats and nan") << many;
}

void MagCaliFitTest::sortMatchesExchangeSort()
{
    QFETCH(QVector<float>, values);
    std::vector<float> got(values.begin(), values.end());
    const std::vector<float> expected = bubbleSorted(got);
    MagFit_SortAscending(got.data(), int(got.size()));
    // Bytes are compared because NaN is unequal to itself under ==. The size test keeps memcmp
    // away from the possibly null data() of an empty vector.
    QVERIFY(got.size() == 0 || std::memcmp(got.data(), expected.data(), got.size() * sizeof(float)) == 0);
}

KV_TEST(MagCaliFitTest)
#include "tst_magcalifit.moc"
