#include "compasscorrectitem.h"
#include "datachartitem.h"
#include "kvtest.h"
#include "widgettest.h"

#include <cmath>

using namespace widgettest;

using Doubles = QList<double>;

class TestCharts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void samplePositions()
    {
        DataChartItem chart;
        chart.resize(500, 100);
        chart.setValueRange(10, -10);
        chart.setAutoRange(false, 20);
        for (int i = 0; i < 150; ++i)
            chart.addData1(i % 2 ? 10 : -10);
        QCOMPARE(chart.sampleCount(1), 100);
        const QVector<QPointF> points = chart.curvePoints(1);
        QCOMPARE(points.first(), QPointF(500, 0)); // newest: 10, the top edge
        QCOMPARE(points.last(), QPointF(5, 100)); // oldest: -10, the bottom edge
        QCOMPARE(chart.zeroLineY(), std::optional<int>(50));
    }

    void autoRange_data()
    {
        QTest::addColumn<Doubles>("samples");
        QTest::addColumn<double>("range");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("firstY");
        QTest::addColumn<bool>("zeroLine");
        QTest::addColumn<int>("zeroY");
        // Equal samples span their own size: the curve lies on the bottom edge.
        QTest::newRow("equal positive") << Doubles { 4, 4, 4 } << 4.0 << true << 100.0 << false << 0;
        QTest::newRow("equal negative, not mirrored") << Doubles { -4, -4, -4 } << 4.0 << true << 100.0 << false << 0;
        QTest::newRow("equal zero, nothing drawn") << Doubles { 0, 0, 0 } << 0.0 << false << 0.0 << true << 50;
        QTest::newRow("spread") << Doubles { 5, -5, 0 } << 10.0 << true << 0.0 << true << 50;
    }

    void autoRange()
    {
        QFETCH(Doubles, samples);
        QFETCH(double, range);
        QFETCH(bool, drawn);
        QFETCH(double, firstY);
        QFETCH(bool, zeroLine);
        QFETCH(int, zeroY);
        DataChartItem chart;
        chart.resize(200, 100);
        chart.setAutoRange(true, 0);
        chart.addData1(samples[2]);
        chart.addData2(samples[1]);
        chart.addData3(samples[0]);
        QCOMPARE(chart.range(), range);
        const QVector<QPointF> points = chart.curvePoints(3);
        QCOMPARE(!points.isEmpty(), drawn);
        if (drawn) QCOMPARE(points.first().y(), firstY);
        QCOMPARE(chart.zeroLineY().has_value(), zeroLine);
        if (zeroLine) QCOMPARE(*chart.zeroLineY(), zeroY);
    }

    void curveFourStaysOutOfTheRange()
    {
        DataChartItem chart;
        chart.resize(200, 100);
        chart.setAutoRange(true, 0);
        chart.addData1(1);
        chart.addData2(-1);
        chart.addData4(100);
        double max = 0;
        double min = 0;
        chart.getMaxMin(&max, &min);
        QCOMPARE(max, 1.0);
        QCOMPARE(min, -1.0);
        QVERIFY(chart.curvePoints(4).first().y() < 0); // drawn above the widget and clipped
    }

    void fixedRangeZero()
    {
        DataChartItem chart;
        chart.resize(200, 100);
        chart.setValueRange(3, 3);
        chart.addData1(-2);
        chart.addData1(2);
        QVERIFY(chart.curvePoints(1).isEmpty());
        QVERIFY(!chart.zeroLineY());
        const QImage image = chart.grab().toImage();
        QCOMPARE(image.pixelColor(100, 50), QColor(233, 244, 255));
    }

    void newChartAndEmptyCurves()
    {
        DataChartItem chart;
        chart.resize(200, 100);
        double max = 7;
        double min = 7;
        chart.getMaxMin(&max, &min);
        QCOMPARE(max, 0.0);
        QCOMPARE(min, 0.0);
        QCOMPARE(chart.zeroLineY(), std::optional<int>(50));
        chart.setUseAntialiasing(false);
        const QImage image = chart.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(233, 244, 255));
        QCOMPARE(image.pixelColor(2, 50), QColor(Qt::darkGray)); // the first dash
        QCOMPARE(image.pixelColor(7, 50), QColor(233, 244, 255)); // its gap
    }

    void xStepNotPositiveIsIgnored_data()
    {
        QTest::addColumn<double>("step");
        QTest::newRow("0") << 0.0;
        QTest::newRow("negative") << -2.0;
    }

    void xStepNotPositiveIsIgnored()
    {
        QFETCH(double, step);
        DataChartItem chart;
        chart.resize(100, 50);
        chart.setXStep(step);
        QCOMPARE(chart.xStep(), 5.0);
        for (int i = 0; i < 30; ++i)
            chart.addData1(i);
        QCOMPARE(chart.sampleCount(1), 20);
    }

    void narrowerChartShrinksOneSampleAtATime()
    {
        DataChartItem chart;
        chart.resize(100, 50);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        for (int i = 0; i < 20; ++i)
            chart.addData1(i);
        QCOMPARE(chart.sampleCount(1), 20);
        chart.resize(50, 50); // n = 10: one resize removes one sample
        QCOMPARE(chart.sampleCount(1), 19);
        chart.addData1(1);
        QCOMPARE(chart.sampleCount(1), 19);
        chart.resize(50, 60);
        QCOMPARE(chart.sampleCount(1), 18);
    }

    // The largest and smallest sample held follow the samples as old ones leave the chart,
    // also after it became narrower (a sample in the middle goes) and with samples that are not
    // numbers (drawn, but not counted).
    void extremesFollowTheHeldSamples_data()
    {
        QTest::addColumn<int>("narrowAt"); // sample after which the chart becomes 40 px wide; -1: never
        QTest::addColumn<bool>("withNan");
        QTest::newRow("sliding") << -1 << false;
        QTest::newRow("narrowed") << 150 << false;
        QTest::newRow("not-a-number samples") << -1 << true;
    }

    void extremesFollowTheHeldSamples()
    {
        QFETCH(int, narrowAt);
        QFETCH(bool, withNan);
        DataChartItem chart;
        chart.resize(100, 50); // 20 samples per curve
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        chart.setAutoRange(true, 0);
        QList<double> held[3]; // newest first, as the chart keeps them
        quint32 x = 12345;
        const auto next = [&x] {
            x = x * 1103515245u + 12345u;
            return double(int(x >> 16) % 2001 - 1000);
        };
        for (int i = 0; i < 400; ++i) {
            if (i == narrowAt) {
                chart.resize(40, 50); // n = 8: one sample at index 8 goes per resize and per sample
                for (QList<double>& h : held)
                    if (h.size() > 8) h.removeAt(8);
            }
            const int curve = i % 3;
            const double v = withNan && i % 7 == 3 ? qQNaN() : next();
            held[curve].prepend(v);
            const int n = chart.width() / 5;
            for (QList<double>& h : held) // every curve is trimmed on each sample
                if (h.size() > n) h.removeAt(n);
            if (curve == 0) chart.addData1(v);
            if (curve == 1) chart.addData2(v);
            if (curve == 2) chart.addData3(v);
            double max = 0;
            double min = 0;
            chart.getMaxMin(&max, &min);
            double wantMax = -1e9;
            double wantMin = 1e9;
            for (const QList<double>& h : held)
                for (double s : h)
                    if (!qIsNaN(s)) wantMax = qMax(wantMax, s), wantMin = qMin(wantMin, s);
            QCOMPARE(chart.sampleCount(curve + 1), held[curve].size());
            QCOMPARE(max, wantMax);
            QCOMPARE(min, wantMin);
        }
    }

    void autoRangeWaitsForTheNextSample()
    {
        DataChartItem chart;
        chart.resize(100, 50);
        chart.setValueRange(10, 0);
        chart.addData1(2);
        chart.addData1(4);
        chart.setAutoRange(true, 0);
        QCOMPARE(chart.range(), 10.0);
        chart.addData1(6);
        QCOMPARE(chart.range(), 4.0);
    }

    // A chart repainted after every sample moves its picture and draws only its edges: it
    // shows what a chart drawn once with the same samples shows.
    void movedPictureShowsTheSamples_data()
    {
        QTest::addColumn<bool>("autoRange");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("withNan");
        QTest::addColumn<bool>("fourthLate"); // curve 4 starts after the others: no moves till then
        QTest::newRow("fixed range") << false << 5.0 << false << false;
        QTest::newRow("automatic range") << true << 5.0 << false << false;
        QTest::newRow("not-a-number samples") << false << 5.0 << true << false;
        QTest::newRow("step of 3 px") << false << 3.0 << false << true;
        QTest::newRow("step of 2.5 px") << false << 2.5 << false << false;
    }

    void movedPictureShowsTheSamples()
    {
        QFETCH(bool, autoRange);
        QFETCH(double, step);
        QFETCH(bool, withNan);
        QFETCH(bool, fourthLate);
        const auto setUp = [&](DataChartItem& chart) {
            chart.resize(120, 60);
            chart.setXStep(step);
            chart.setValueRange(40, -40); // the larger samples leave the chart at its edges
            chart.setAutoRange(autoRange, 80);
        };
        DataChartItem moved;
        setUp(moved);
        QList<double> samples;
        quint32 x = 777;
        for (int i = 0; i < 90; ++i) {
            x = x * 1103515245u + 12345u;
            samples << (withNan && i % 9 == 4 ? qQNaN() : double(int(x >> 16) % 101 - 50));
        }
        const auto add = [&](DataChartItem& chart, int i) {
            const double v = samples[i];
            chart.addData1(v);
            chart.addData2(-v / 2);
            chart.addData3(std::sin(i / 3.0) * 30);
            if (!fourthLate || i >= 30) chart.addData4(v / 4 + 10);
        };
        for (int i = 0; i < samples.size(); ++i) {
            add(moved, i);
            const QImage shown = moved.grab().toImage();
            DataChartItem fresh;
            setUp(fresh);
            for (int k = 0; k <= i; ++k)
                add(fresh, k);
            QCOMPARE(shown, fresh.grab().toImage());
        }
    }

    void compassCap()
    {
        CompassCorrectItem item;
        item.resize(120, 120);
        for (int i = 0; i < 1501; ++i)
            item.addPoint(i, -i);
        QCOMPARE(item.sampleCount(), 1500);
        QCOMPARE(item.plottedPoints().size(), 1500);
        QCOMPARE(item.minX(), 1.0); // the first sample went
    }

    void compassSingleSample()
    {
        CompassCorrectItem item;
        item.resize(120, 120);
        item.addPoint(300, -200);
        QVERIFY(item.plottedPoints().isEmpty());
        // Raw units are never drawn as pixels.
        QVERIFY(!item.crossVisible());
        QVERIFY(!item.axesVisible());
    }

    void compassTwoSamples()
    {
        CompassCorrectItem item;
        item.resize(120, 120);
        item.addPoint(100, 50);
        item.addPoint(-100, -50);
        const QList<QPointF>& p = item.plottedPoints();
        QCOMPARE(p.size(), 2);
        // 200 x 100 units in 110 x 110 pixels (a 5 px margin): 0.55 px a unit, centred.
        QCOMPARE(p[0], QPointF(115, 32.5));
        QCOMPARE(p[1], QPointF(5, 87.5));
        QVERIFY(item.crossVisible());
        QCOMPARE(item.currentPoint(), p[1]);
        // Extents in raw units only; the axes pass through the plotted origin.
        QCOMPARE(item.minX(), -100.0);
        QCOMPARE(item.maxX(), 100.0);
        QCOMPARE(item.minY(), -50.0);
        QCOMPARE(item.maxY(), 50.0);
        QVERIFY(item.axesVisible());
        QCOMPARE(item.plottedOrigin(), QPointF(60, 60));
    }

    // In any frame, and again after every resize, the cloud lies inside the frame (the cross
    // too), centred, in its own proportions, filling the frame's shorter side.
    void compassFitsFrame_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("resizedTo"); // empty: not resized after the samples
        QTest::addColumn<QPointF>("centre"); // of the cloud, in measured units
        QTest::addColumn<QSizeF>("radii"); // of the cloud, in measured units
        const QSize none;
        QTest::newRow("square") << QSize(200, 200) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide") << QSize(480, 150) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("tall") << QSize(150, 480) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide, cloud off the origin") << QSize(480, 150) << none << QPointF(300, -250) << QSizeF(120, 90);
        QTest::newRow("tall, flat cloud") << QSize(150, 480) << none << QPointF(-40, 60) << QSizeF(500, 60);
        QTest::newRow("square, then wide") << QSize(200, 200) << QSize(700, 260) << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide, then tall") << QSize(700, 260) << QSize(180, 500) << QPointF(120, -80) << QSizeF(400, 300);
        QTest::newRow("small, then maximised")
            << QSize(120, 120) << QSize(420, 290) << QPointF(0, 0) << QSizeF(400, 400);
    }
    void compassFitsFrame()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, resizedTo);
        QFETCH(QPointF, centre);
        QFETCH(QSizeF, radii);
        CompassCorrectItem item;
        item.resize(size);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        for (int i = 0; i < 90; ++i) {
            const double a = i * 2 * M_PI / 90;
            item.addPoint(centre.x() + radii.width() * std::cos(a), centre.y() + radii.height() * std::sin(a));
        }
        if (resizedTo.isValid()) {
            item.resize(resizedTo);
            QTRY_COMPARE(item.size(), resizedTo);
        }
        const double w = item.width();
        const double h = item.height();
        const QList<QPointF> p = item.plottedPoints();
        QCOMPARE(p.size(), 90);
        QRectF box(p.first(), p.first());
        for (const QPointF& q : p)
            box.setCoords(
                qMin(box.left(), q.x()), qMin(box.top(), q.y()), qMax(box.right(), q.x()), qMax(box.bottom(), q.y()));
        const double m = CompassCorrectItem::kMargin;
        const QString where = QStringLiteral("cloud %1,%2 %3 x %4 in %5 x %6")
                                  .arg(box.left())
                                  .arg(box.top())
                                  .arg(box.width())
                                  .arg(box.height())
                                  .arg(w)
                                  .arg(h);
        QVERIFY2(box.left() >= m - 1e-6 && box.top() >= m - 1e-6, qPrintable(where));
        QVERIFY2(box.right() <= w - m + 1e-6 && box.bottom() <= h - m + 1e-6, qPrintable(where));
        QVERIFY2(
            std::abs(box.center().x() - w / 2) < 1e-6 && std::abs(box.center().y() - h / 2) < 1e-6, qPrintable(where));
        // Fitted: one side fills its room; one scale on both axes.
        QVERIFY2(std::abs(box.width() - (w - 2 * m)) < 1e-6 || std::abs(box.height() - (h - 2 * m)) < 1e-6,
            qPrintable(where));
        QVERIFY2(
            std::abs(box.width() / box.height() - (item.maxX() - item.minX()) / (item.maxY() - item.minY())) < 1e-9,
            qPrintable(where));
        // The newest sample's cross is inside the frame, the first sample is on the right (+x)
        // and the one a quarter round on top (+y).
        const QPointF cross = item.currentPoint();
        QVERIFY(cross.x() - 4.5 >= 0 && cross.x() + 4.5 <= w && cross.y() - 4.5 >= 0 && cross.y() + 4.5 <= h);
        QCOMPARE(p[0].x(), box.right());
        QCOMPARE(p[22].y() < box.center().y(), true);
        // What is painted is what is plotted.
        const QImage image = item.grab().toImage();
        int dark = 0;
        for (const QPointF& q : p)
            dark += qGray(image.pixel(qBound(0, int(q.x()), int(w) - 1), qBound(0, int(q.y()), int(h) - 1))) < 200;
        QVERIFY2(dark >= 80, qPrintable(QString::number(dark)));
    }

    void compassSharedAxisValue()
    {
        CompassCorrectItem item;
        item.resize(120, 120);
        item.addPoint(100, 50);
        item.addPoint(100, -50);
        QVERIFY(item.plottedPoints().isEmpty());
        QVERIFY(!item.crossVisible());
        item.addPoint(-100, 0);
        QCOMPARE(item.plottedPoints().size(), 3);
        QVERIFY(item.crossVisible());
    }

    void compassClearKeepsCrossAndAxes()
    {
        CompassCorrectItem item;
        item.resize(120, 120);
        item.addPoint(400, -300);
        item.addPoint(-350, 420);
        const QPointF cross = item.currentPoint();
        item.clearPoints();
        QCOMPARE(item.sampleCount(), 0);
        QVERIFY(item.plottedPoints().isEmpty());
        QCOMPARE(item.currentPoint(), cross);
        QVERIFY(item.crossVisible());
        QVERIFY(item.axesVisible());
        const QImage image = item.grab().toImage();
        QCOMPARE(image.pixelColor(int(cross.x()), int(cross.y())), QColor(Qt::red));
        QCOMPARE(image.pixelColor(2, 2), QColor(233, 244, 255));
    }
};

KV_TEST(TestCharts)
#include "tst_charts.moc"
