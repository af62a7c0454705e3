// The calibration worker driven through its queued slot and explicit ticks.
#include "calimagworktask.h"
#include "kvtest.h"
#include "magcalifixture.h"

#include <QSignalSpy>
#include <cmath>
#include <limits>

namespace {

// Posts samples to a worker the way the page does, through a queued connection.
class Feeder : public QObject {
    Q_OBJECT
public:
    // The sender lives in the test thread and the worker object in its own thread, so the
    // automatic connection turns each emit into an event posted to the worker. The Feeder does not
    // own the worker.
    explicit Feeder(CaliMagWorkTask* w)
        : m_w(w)
    {
        connect(this, &Feeder::sample, w, &CaliMagWorkTask::onReadMagRawData);
    }
    void feed(qint16 x, qint16 y, qint16 z) { emit sample(tMagRawData { x, y, z }); }
    void feed(const std::vector<int32_t>& values)
    {
        // Takes the values three at a time, so an incomplete triple at the end is ignored. The
        // cast keeps only the low 16 bits: 32780 arrives as -32756.
        for (size_t i = 0; i + 2 < values.size(); i += 3)
            feed(qint16(values[i]), qint16(values[i + 1]), qint16(values[i + 2]));
    }
    // Runs one timer tick in the worker thread after every sample posted before it.
    void tick() { QMetaObject::invokeMethod(m_w, "onTimeOut", Qt::BlockingQueuedConnection); }
signals:
    void sample(tMagRawData s);

private:
    // Must outlive the Feeder, so the tests declare the worker first.
    CaliMagWorkTask* m_w;
};

// Samples along one axis: spaced 20 units apart, never all octants.
std::vector<int32_t> line(int n)
{
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) {
        // A step of 20 is above the worker's spacing limit of 10, so no sample is dropped as too
        // close. With y and z fixed and positive, only the sign of x changes, which reaches two
        // octants at most.
        v.push_back(20 * i - 3000);
        v.push_back(5);
        v.push_back(7);
    }
    return v;
}

// n samples in each octant around the origin, alternating octants so neighbours are far apart.
std::vector<int32_t> octants(int n)
{
    std::vector<int32_t> v;
    for (int j = 0; j < n; ++j) {
        const double a = 0.3 + 0.1 * j;
        const double b = 0.4 + 0.05 * j;
        const magfix::Vec3 d = magfix::Vec3(std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b));
        // The bits of o choose the signs of x, y and z. For j = 0 the point is (352, 109, 156),
        // and o = 5 turns it into (-352, 109, -156).
        for (int o = 0; o < 8; ++o) {
            v.push_back(int32_t(std::lround(400 * d.x() * ((o & 1) ? -1 : 1))));
            v.push_back(int32_t(std::lround(400 * d.y() * ((o & 2) ? -1 : 1))));
            v.push_back(int32_t(std::lround(400 * d.z() * ((o & 4) ? -1 : 1))));
        }
    }
    return v;
}

// A worker whose fit gives fixed floats.
class FixedFitTask : public CaliMagWorkTask {
public:
    // Entries 0 to 8 are the matrix row by row, 9 to 11 the offsets. Set them before startTask, as
    // the worker thread reads them in fit.
    float values[12] = { 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 };

protected:
    // Succeeds whatever the samples are, so a test can check what happens after the fit with
    // numbers no real fit would be likely to give.
    bool fit(float* out) override
    {
        std::copy(values, values + 12, out);
        return true;
    }
};

} // namespace

// The run tests share one order: set the interval, attach the spies, startTask, feed, tick, then
// stopTask and wait. Conversion and plausibility call static functions and need no thread.
class TestCaliMagWorkTask : public QObject {
    Q_OBJECT
private slots:
    void spacing_data();
    void spacing();
    void progress_data();
    void progress();
    void coverageEndsBeforeTarget();
    void conversion_data();
    void conversion();
    void plausibility_data();
    void plausibility();
    void implausibleRecordStillEmitted();
    void fullBufferReportedOnce();
    void staleSamplesDropped();
    void ellipsoidFits();
    void twoWorkersInParallel();
};

void TestCaliMagWorkTask::spacing_data()
{
    QTest::addColumn<QVector<int>>("xs");
    QTest::addColumn<int>("kept");
    QTest::newRow("first sample kept") << QVector<int> { 0 } << 1;
    QTest::newRow("10 away dropped") << QVector<int> { 0, 10 } << 1;
    // A distance of exactly 10 is still too close; a sample must be more than 10 away to be kept.
    QTest::newRow("11 away kept") << QVector<int> { 0, 11 } << 2;
    // 0 kept, 6 dropped, 12 is 12 from the last kept: kept.
    QTest::newRow("measured from the last kept") << QVector<int> { 0, 6, 12 } << 2;
    QTest::newRow("not from the last received") << QVector<int> { 0, 6, 10 } << 1;
}

void TestCaliMagWorkTask::spacing()
{
    QFETCH(QVector<int>, xs);
    QFETCH(int, kept);
    CaliMagWorkTask w;
    // A minute between the worker's own timer ticks is far longer than the test takes, so the
    // reports come from the explicit tick alone.
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy prog(&w, &CaliMagWorkTask::magCaliProg);
    w.startTask(10); // 10 samples: each kept sample is 10 percent
    for (int x : xs)
        f.feed(qint16(x), 0, 0);
    f.tick();
    w.stopTask();
    w.wait();
    QCOMPARE(prog.count(), 1);
    // The percentage shows how many samples were kept: 0, 6, 12 keeps two of the ten wanted and
    // gives 20.
    QCOMPARE(prog.last().at(0).toInt(), 10 * kept);
}

void TestCaliMagWorkTask::progress_data()
{
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("fitted");
    // The percentage is cut, not rounded: 299 of 300 is 99.67 and must show 99, so 100 appears
    // only once the target is reached.
    QTest::newRow("899 values") << 299 << 99 << false; // 897 values, below 900
    QTest::newRow("900 values") << 300 << 100 << true;
    QTest::newRow("909 values") << 303 << 100 << true;
}

void TestCaliMagWorkTask::progress()
{
    QFETCH(int, samples);
    QFETCH(int, percent);
    QFETCH(bool, fitted);
    CaliMagWorkTask w;
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy prog(&w, &CaliMagWorkTask::magCaliProg);
    QSignalSpy result(&w, &CaliMagWorkTask::magCalibratedResult);
    w.startTask(300);
    f.feed(line(samples));
    f.tick();
    w.stopTask();
    w.wait();
    QVERIFY(!prog.isEmpty());
    QCOMPARE(prog.first().at(0).toInt(), percent);
    for (const auto& p : prog)
        QVERIFY(p.at(0).toInt() <= 100);
    // Points on a straight line determine no ellipsoid, so only the emission of a result is
    // checked, not its plausibility flag.
    QCOMPARE(result.count(), fitted ? 1 : 0);
}

void TestCaliMagWorkTask::coverageEndsBeforeTarget()
{
    CaliMagWorkTask w;
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy prog(&w, &CaliMagWorkTask::magCaliProg);
    QSignalSpy result(&w, &CaliMagWorkTask::magCalibratedResult);
    w.startTask(300);
    f.feed(octants(9));
    f.tick();
    // The spies record directly in the worker thread, and the tick has returned, so their counts
    // are settled here without waiting for events.
    QCOMPARE(result.count(), 0); // nine per octant: not covered yet
    QCOMPARE(prog.last().at(0).toInt(), 24); // 72 of 300 samples
    const std::vector<int32_t> all = octants(10);
    // octants(10) starts with the same 72 samples already fed, so the first 216 values are
    // skipped. The remaining 8 samples bring each octant to ten and end the run at 80 samples,
    // well short of 300.
    f.feed(std::vector<int32_t>(all.begin() + 3 * 8 * 9, all.end()));
    f.tick();
    w.stopTask();
    w.wait();
    QCOMPARE(prog.last().at(0).toInt(), 100);
    QCOMPARE(result.count(), 1);
}

void TestCaliMagWorkTask::conversion_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("matrix");
    QTest::addColumn<int>("expected");
    QTest::newRow("diagonal 1.0") << 1.0 << true << 10000;
    // Matrix entries are scaled by 10000 and cut toward zero: 0.05019 becomes 501.9, then 501.
    // Offsets are cut the same way but not scaled.
    QTest::newRow("0.05019") << 0.05019 << true << 501;
    QTest::newRow("-0.03021") << -0.03021 << true << -302;
    // 3.3 scales to 33000, above the 16-bit maximum of 32767. Values that do not fit, and NaN,
    // become -32768.
    QTest::newRow("3.3 overflows") << 3.3 << true << -32768;
    QTest::newRow("NaN matrix") << std::numeric_limits<double>::quiet_NaN() << true << -32768;
    QTest::newRow("offset 120.97") << 120.97 << false << 120;
    QTest::newRow("offset -80.6") << -80.6 << false << -80;
    QTest::newRow("offset 40000") << 40000.0 << false << -32768;
    QTest::newRow("offset NaN") << std::numeric_limits<double>::quiet_NaN() << false << -32768;
}

void TestCaliMagWorkTask::conversion()
{
    QFETCH(double, value);
    QFETCH(bool, matrix);
    QFETCH(int, expected);
    float fit[12] = { 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 };
    const int index = matrix ? 3 : 9;
    fit[index] = float(value);
    tHSMagCaliPara rec;
    // Fills the record with a nonzero pattern so that a field convertResult forgets to write shows
    // up, such as magDecl, which must come back as 0.
    std::memset(&rec, 0x55, sizeof rec);
    CaliMagWorkTask::convertResult(fit, rec);
    const qint16 got = matrix ? rec.matrix[3] : rec.offsetX;
    QCOMPARE(int(got), expected);
    QCOMPARE(int(rec.magDecl), 0);
    QCOMPARE(int(rec.matrix[0]), 10000);
}

void TestCaliMagWorkTask::plausibility_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("ok");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("identity") << 0 << 1.0f << true;
    QTest::newRow("m4 1.29") << 4 << 1.29f << true;
    QTest::newRow("m4 1.31") << 4 << 1.31f << false;
    QTest::newRow("m0 0.69") << 0 << 0.69f << false;
    QTest::newRow("m3 0.149") << 3 << 0.149f << true;
    // The off-diagonal limit is exclusive: 0.149 passes, 0.15 fails in either sign. Entry 1 must
    // be exactly zero, so even 1e-6 fails.
    QTest::newRow("m3 0.15") << 3 << 0.15f << false;
    QTest::newRow("m7 -0.15") << 7 << -0.15f << false;
    QTest::newRow("m1 not zero") << 1 << 1e-6f << false;
    QTest::newRow("m8 NaN") << 8 << nan << false;
    QTest::newRow("offset NaN") << 10 << nan << false;
    QTest::newRow("offset inf") << 11 << std::numeric_limits<float>::infinity() << false;
    QTest::newRow("offset 40000") << 9 << 40000.0f << false;
    // An offset is judged by whether it fits 16 bits once its fraction is cut: -32768.5 becomes
    // -32768 and 32767.9 becomes 32767, while 32768 is out of range.
    QTest::newRow("offset -32768.5") << 9 << -32768.5f << true;
    QTest::newRow("offset 32767.9") << 9 << 32767.9f << true;
    QTest::newRow("offset 32768") << 9 << 32768.0f << false;
}

void TestCaliMagWorkTask::plausibility()
{
    QFETCH(int, index);
    QFETCH(float, value);
    QFETCH(bool, ok);
    float fit[12] = { 1, 0, 0, 0, 1, 0, 0, 0, 1, 120, -80, 45 };
    // The other eleven entries are plausible, so the verdict depends on this one alone.
    fit[index] = value;
    QCOMPARE(CaliMagWorkTask::plausible(fit), ok);
}

void TestCaliMagWorkTask::implausibleRecordStillEmitted()
{
    FixedFitTask w;
    w.setIntervalMs(60000);
    w.values[9] = 40000.0f;
    w.values[10] = -80.6f;
    Feeder f(&w);
    QSignalSpy result(&w, &CaliMagWorkTask::magCalibratedResult);
    w.startTask(1);
    f.feed(1, 2, 3);
    f.tick();
    w.stopTask();
    w.wait();
    QCOMPARE(result.count(), 1);
    // The second argument carries the plausibility verdict. The record still comes with it, the
    // offset that does not fit marked as -32768 and the other fields converted as usual.
    QCOMPARE(result.first().at(1).toBool(), false);
    const auto rec = result.first().at(0).value<tHSMagCaliPara>();
    QCOMPARE(int(rec.offsetX), -32768);
    QCOMPARE(int(rec.offsetY), -80);
    QCOMPARE(int(rec.matrix[0]), 10000);
}

void TestCaliMagWorkTask::fullBufferReportedOnce()
{
    CaliMagWorkTask w;
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy failed(&w, &CaliMagWorkTask::magCaliFailed);
    w.startTask(-1);
    // Six rows of 1000 points, 20 apart in x, so each is kept and the buffer is exactly full. That
    // alone is no failure; the first sample beyond it is.
    for (int i = 0; i < 6000; ++i)
        f.feed(qint16(20 * (i % 1000) - 10000), qint16(20 * (i / 1000)), 0);
    f.tick();
    QCOMPARE(failed.count(), 0);
    for (int i = 0; i < 50; ++i)
        f.feed(qint16(i * 100), 5000, 5000);
    f.tick();
    QCOMPARE(failed.count(), 1);
    // A new run may report again.
    w.startTask(-1);
    // One sample more than the buffer holds. x passes the 16-bit range and wraps, but neighbours
    // stay far enough apart to be kept.
    f.feed(line(6001));
    f.tick();
    QCOMPARE(failed.count(), 2);
    w.stopTask();
    w.wait();
}

void TestCaliMagWorkTask::staleSamplesDropped()
{
    CaliMagWorkTask w;
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy prog(&w, &CaliMagWorkTask::magCaliProg);
    w.startTask(300);
    w.stopTask();
    w.wait();
    f.feed(100, 200, 300); // queued while no run is going on
    w.startTask(300);
    // The queued sample is delivered once the thread runs again, ahead of this tick. A tick with
    // no samples held reports no progress.
    f.tick();
    w.stopTask();
    w.wait();
    QCOMPARE(prog.count(), 0); // the run holds no sample
}

void TestCaliMagWorkTask::ellipsoidFits()
{
    magfix::Ellipsoid e { magfix::Vec3(120, -80, 45),
        magfix::rows3(1.10, 0.05, -0.03, 0.05, 0.92, 0.04, -0.03, 0.04, 1.02), 450 };
    CaliMagWorkTask w;
    w.setIntervalMs(60000);
    Feeder f(&w);
    QSignalSpy result(&w, &CaliMagWorkTask::magCalibratedResult);
    w.startTask(300);
    f.feed(magfix::rounded(magfix::surface(e, 400)));
    f.tick(); // past the target: one fit of every sample
    w.stopTask();
    w.wait();
    // A mismatch leaves the test here, so first() below is not called on an empty list.
    QCOMPARE(result.count(), 1);
    QVERIFY(result.first().at(1).toBool());
    const auto rec = result.first().at(0).value<tHSMagCaliPara>();
    QVERIFY(std::abs(rec.offsetX - 120) <= 2);
    QVERIFY(std::abs(rec.offsetY + 80) <= 2);
    QVERIFY(std::abs(rec.offsetZ - 45) <= 2);
    const magfix::Mat3 m = magfix::expectedMatrix(e);
    // Entry i is row i / 3, column i % 3, so i = 5 is m(1, 2). The tolerance of 0.005 is 50 in the
    // record's units.
    for (int i = 0; i < 9; ++i)
        QVERIFY2(std::abs(rec.matrix[i] / 10000.0 - m(i / 3, i % 3)) < 5e-3, qPrintable(QString::number(i)));
}

void TestCaliMagWorkTask::twoWorkersInParallel()
{
    const magfix::Ellipsoid a { magfix::Vec3(120, -80, 45),
        magfix::rows3(1.10, 0.05, -0.03, 0.05, 0.92, 0.04, -0.03, 0.04, 1.02), 450 };
    const magfix::Ellipsoid b { magfix::Vec3(-60, 35, 150),
        magfix::rows3(0.95, -0.02, 0.06, -0.02, 1.08, 0.01, 0.06, 0.01, 0.97), 500 };
    CaliMagWorkTask wa;
    CaliMagWorkTask wb;
    // Both threads take their samples at once; the fits run on explicit ticks.
    wa.setIntervalMs(60000);
    wb.setIntervalMs(60000);
    Feeder fa(&wa);
    Feeder fb(&wb);
    QSignalSpy ra(&wa, &CaliMagWorkTask::magCalibratedResult);
    QSignalSpy rb(&wb, &CaliMagWorkTask::magCalibratedResult);
    wa.startTask(300);
    wb.startTask(300);
    const auto sa = magfix::rounded(magfix::surface(a, 400));
    const auto sb = magfix::rounded(magfix::surface(b, 400, 0.0, 7));
    // Feeding the workers in turn keeps both threads taking samples during the same period, so
    // state shared between them would mix the two sets.
    for (size_t i = 0; i + 2 < sa.size() && i + 2 < sb.size(); i += 3) {
        fa.feed(qint16(sa[i]), qint16(sa[i + 1]), qint16(sa[i + 2]));
        fb.feed(qint16(sb[i]), qint16(sb[i + 1]), qint16(sb[i + 2]));
    }
    fa.tick();
    fb.tick();
    QCOMPARE(ra.count(), 1);
    QCOMPARE(rb.count(), 1);
    wa.stopTask();
    wb.stopTask();
    QVERIFY(ra.first().at(1).toBool());
    QVERIFY(rb.first().at(1).toBool());
    // The z offsets of the two ellipsoids, 45 and 150, lie far apart, so samples from the other
    // worker would push this result out of tolerance.
    QVERIFY(std::abs(rb.first().at(0).value<tHSMagCaliPara>().offsetZ - 150) <= 2);
}

// Registers a factory during static initialization; the test object itself is created only when
// the factory is called.
KV_TEST(TestCaliMagWorkTask)
#include "tst_caliworker.moc"
