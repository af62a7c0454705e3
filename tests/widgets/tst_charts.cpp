/*
 * Checks two plotting widgets from the outside: a scrolling chart of up to four curves and a plot
 * of measured compass samples. Charts are fed through addData1 to addData4, and the positions,
 * ranges and pixels that come out are compared with values worked out by hand, with a plain model
 * of the held samples, or with a second chart drawn from scratch. Compass samples go in through
 * addPoint and must come out scaled around the middle of the frame. Tests build their own widgets
 * and share no state; those that resize a widget after filling it show it first, so that the
 * resize event is delivered.
 */
#include "compasscorrectitem.h"
#include "datachartitem.h"
#include "kvtest.h"
#include "widgettest.h"

#include <QRegularExpression>

#include <cmath>

using namespace widgettest;

using Doubles = QList<double>;

// QtTest runs the private slots in the order of their declaration. A slot ending in _data fills
// the table for the slot of the same name without that ending, which then runs once per row.
class TestCharts : public QObject {
    Q_OBJECT
private slots:
    // Calls the init function from outside the class. A slot named init added here would hide it,
    // and QtTest would run that slot before each test.
    void initTestCase() { init(); }

    void samplePositions()
    {
        DataChartItem chart;
        chart.resize(500, 100);
        chart.setValueRange(10, -10);
        chart.setAutoRange(false, 20);
        // At the initial step of 5 px the chart holds 500 / 5 = 100 samples, so the first 50 of
        // the 150 are dropped. The newest, i = 149, is odd and thus 10; the oldest held, i = 50,
        // is -10 and lies 99 steps to the left, at 500 - 495 = 5.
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
        // A range of 0 gives no scale, so no curve is expected, yet the zero line stays at half
        // the height. The firstY of this row is a filler that is not compared.
        QTest::newRow("equal zero, nothing drawn") << Doubles { 0, 0, 0 } << 0.0 << false << 0.0 << true << 50;
        // The first value goes to curve 3, whose points are read: 5 is the maximum and lies at y =
        // 0. The range is 5 - (-5) = 10, with zero halfway down at 50.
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
        // Each curve gets one sample, so the expected range comes out only if the extremes are
        // taken over all three curves together.
        chart.addData1(samples[2]);
        chart.addData2(samples[1]);
        chart.addData3(samples[0]);
        QCOMPARE(chart.range(), range);
        const QVector<QPointF> points = chart.curvePoints(3);
        QCOMPARE(!points.isEmpty(), drawn);
        // An empty vector has no first() and an empty optional must not be dereferenced, so both
        // values are compared only where the row expects them.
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
        // Had this sample counted, the maximum would be 100. The range stays -1 to 1, which puts
        // 100 far above the top edge, at a negative y.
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
        // Equal limits span 0, so no sample can be given a height. The samples differ on purpose:
        // the missing curve then comes from the fixed range and not from the data.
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
        // Both start at 7 so that the zeros expected below must have been written by getMaxMin.
        double max = 7;
        double min = 7;
        chart.getMaxMin(&max, &min);
        QCOMPARE(max, 0.0);
        QCOMPARE(min, 0.0);
        QCOMPARE(chart.zeroLineY(), std::optional<int>(50));
        // Smoothed lines would blend the dash colour with the background, and the exact pixel
        // comparisons below would fail.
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
        // Adding more samples than fit shows that the old step is really used and not just
        // reported: 100 / 5 = 20 of the 30 remain.
        for (int i = 0; i < 30; ++i)
            chart.addData1(i);
        QCOMPARE(chart.sampleCount(1), 20);
    }

    void narrowerChartShrinksOneSampleAtATime()
    {
        DataChartItem chart;
        chart.resize(100, 50);
        // Qt holds back the resize event of a hidden widget until it is shown, so the chart must
        // be visible for the resizes below to trim it.
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        for (int i = 0; i < 20; ++i)
            chart.addData1(i);
        QCOMPARE(chart.sampleCount(1), 20);
        chart.resize(50, 50); // n = 10: one resize removes one sample
        QCOMPARE(chart.sampleCount(1), 19);
        // The new sample makes 20 and one is removed again, so the count stays at 19 although only
        // 10 fit.
        chart.addData1(1);
        QCOMPARE(chart.sampleCount(1), 19);
        // Only the height changes here, yet the event still removes one sample because more than
        // 10 are held.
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
        // This is a model of the three curves that count for the extremes. It must be trimmed in
        // the same steps as the chart, or the comparisons at the end of the loop drift apart.
        QList<double> held[3]; // newest first, as the chart keeps them
        quint32 x = 12345;
        // The unsigned product wraps around, which is well defined, so each run gets the same
        // sequence. The upper 16 bits modulo 2001, less 1000, give whole numbers from -1000 to
        // 1000.
        const auto next = [&x] {
            x = x * 1103515245u + 12345u;
            return double(int(x >> 16) % 2001 - 1000);
        };
        for (int i = 0; i < 400; ++i) {
            // At sample 150 each curve has received 50 samples and holds 20. The resize takes each
            // to 19; the sample that follows leaves its own curve at 19 and the other two at 18.
            // Removing index 8 keeps older samples behind the gap, so an extreme can vanish from
            // the middle while older ones still count.
            if (i == narrowAt) {
                chart.resize(40, 50); // n = 8: one sample at index 8 goes per resize and per sample
                for (QList<double>& h : held)
                    if (h.size() > 8) h.removeAt(8);
            }
            const int curve = i % 3;
            // Steps of 7 against 3 curves bring the not-a-number samples to every curve: i = 3
            // goes to curve 1, i = 10 to curve 2 and i = 17 to curve 3.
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
            // The start values lie outside -1000 to 1000, so the first number replaces both.
            // Sample 0 is a number in every row, so there is one to find from the first pass on.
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
        // Switching to the automatic range does not recompute it: the fixed 10 - 0 = 10 stays
        // until the next sample, when 2, 4 and 6 give 6 - 2 = 4.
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
        // A shift of 2.5 px is not a whole number of pixels, so a picture moved by whole pixels
        // cannot follow it on every sample.
        QTest::newRow("step of 2.5 px") << false << 2.5 << false << false;
    }

    void movedPictureShowsTheSamples()
    {
        QFETCH(bool, autoRange);
        QFETCH(double, step);
        QFETCH(bool, withNan);
        QFETCH(bool, fourthLate);
        // Both charts must be configured by the same code, since any difference in size, step or
        // range would show up as a difference in the pictures.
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
            // Values run from -50 to 50 against a fixed range of 40 to -40, so some points fall
            // outside at both edges.
            samples << (withNan && i % 9 == 4 ? qQNaN() : double(int(x >> 16) % 101 - 50));
        }
        // Curves 2 and 4 are derived from the same value, so a not-a-number sample interrupts them
        // too, while curve 3 is a sine that stays a number throughout.
        const auto add = [&](DataChartItem& chart, int i) {
            const double v = samples[i];
            chart.addData1(v);
            chart.addData2(-v / 2);
            chart.addData3(std::sin(i / 3.0) * 30);
            if (!fourthLate || i >= 30) chart.addData4(v / 4 + 10);
        };
        // Grabbing after each sample makes this chart paint at every step, while the fresh one
        // gets all samples up to i before its only paint. At 5 px the 120 px hold 24 samples, so
        // most of the 90 passes also drop old ones.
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
        // One sample more than the 1500 held, with x running from 0 to 1500. Losing x = 0 makes 1
        // the smallest, so the extent follows the removal as well.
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
        // One sample has the same smallest and largest value on each axis, so there is no extent
        // to scale by.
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
        // The farthest sample, 111.8 units from the origin, 60 px from the centre.
        QCOMPARE(qRound(p[0].x() * 10), 1137);
        // The distance is the root of 100² + 50², about 111.8, so one unit is 60 / 111.8 = 0.537
        // px. Since +y points up, 50 lands at 60 - 26.8 = 33.2 px; the opposite sample lands at
        // 86.8.
        QCOMPARE(qRound(p[0].y() * 10), 332);
        QCOMPARE(qRound(p[1].x() * 10), 63);
        QCOMPARE(qRound(p[1].y() * 10), 868);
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

    // In any frame, and again after every resize, the origin lies at the frame's centre and the
    // sample farthest from it on the edge of the shorter side (one scale on both axes): a cloud
    // far from zero shows as far from the axes, and nothing falls outside the frame.
    void compassOriginAtCentre_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("resizedTo"); // empty: not resized after the samples
        QTest::addColumn<QPointF>("centre"); // of the cloud, in measured units
        QTest::addColumn<QSizeF>("radii"); // of the cloud, in measured units
        // A default QSize is -1 by -1 and thus not valid, which is what the test asks before it
        // resizes.
        const QSize none;
        QTest::newRow("square") << QSize(200, 200) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("odd square") << QSize(121, 121) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide") << QSize(480, 150) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("tall") << QSize(150, 480) << none << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide, cloud off the origin") << QSize(480, 150) << none << QPointF(300, -250) << QSizeF(120, 90);
        QTest::newRow("tall, flat cloud") << QSize(150, 480) << none << QPointF(-40, 60) << QSizeF(500, 60);
        QTest::newRow("square, large offset") << QSize(130, 130) << none << QPointF(1500, 1200) << QSizeF(200, 200);
        QTest::newRow("wide, large offset") << QSize(400, 127) << none << QPointF(-900, 2000) << QSizeF(250, 180);
        QTest::newRow("tall, large offset") << QSize(111, 300) << none << QPointF(2500, -600) << QSizeF(300, 300);
        QTest::newRow("square, then wide") << QSize(200, 200) << QSize(700, 260) << QPointF(0, 0) << QSizeF(400, 400);
        QTest::newRow("wide, then tall") << QSize(700, 260) << QSize(180, 500) << QPointF(120, -80) << QSizeF(400, 300);
        QTest::newRow("large offset, square, then wide")
            << QSize(120, 120) << QSize(420, 290) << QPointF(-1800, -1100) << QSizeF(300, 220);
        QTest::newRow("small, then maximised")
            << QSize(120, 120) << QSize(420, 290) << QPointF(0, 0) << QSizeF(400, 400);
    }
    void compassOriginAtCentre()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, resizedTo);
        QFETCH(QPointF, centre);
        QFETCH(QSizeF, radii);
        CompassCorrectItem item;
        item.resize(size);
        item.show();
        QVERIFY(QTest::qWaitForWindowExposed(&item));
        QList<QPointF> raw;
        // The 90 samples lie 4 degrees apart on an ellipse around the row's centre, in measured
        // units with +y up.
        for (int i = 0; i < 90; ++i) {
            const double a = i * 2 * M_PI / 90;
            raw << QPointF(centre.x() + radii.width() * std::cos(a), centre.y() + radii.height() * std::sin(a));
            item.addPoint(raw.last().x(), raw.last().y());
        }
        if (resizedTo.isValid()) {
            item.resize(resizedTo);
            // A window manager may apply the new size later, so the test waits for it before it
            // reads any position.
            QTRY_COMPARE(item.size(), resizedTo);
        }
        const int w = item.width();
        const int h = item.height();
        // The halves are whole numbers: a side of 121 gives 60, both for the centre here and for
        // the greatest distance expected after the loop.
        const QPointF middle(w / 2, h / 2);
        QCOMPARE(item.plottedOrigin(), middle);
        const QList<QPointF> p = item.plottedPoints();
        QCOMPARE(p.size(), 90);
        double farthest = 0;
        double scale = 0;
        for (int i = 0; i < p.size(); ++i) {
            const QString where
                = QStringLiteral("sample %1 at %2,%3 in %4 x %5").arg(i).arg(p[i].x()).arg(p[i].y()).arg(w).arg(h);
            QVERIFY2(p[i].x() >= 0 && p[i].x() <= w && p[i].y() >= 0 && p[i].y() <= h, qPrintable(where));
            // One scale on both axes, up on the screen +y.
            const QPointF d = p[i] - middle;
            // Plotted distance over measured distance gives the scale of this one sample. The
            // division needs every measured sample to be off the origin, which new rows must
            // respect too.
            const double s = std::hypot(d.x(), d.y()) / std::hypot(raw[i].x(), raw[i].y());
            if (i == 0) scale = s;
            QVERIFY2(std::abs(s - scale) < 1e-9, qPrintable(where));
            QVERIFY2(
                std::abs(d.x() - s * raw[i].x()) < 1e-6 && std::abs(d.y() + s * raw[i].y()) < 1e-6, qPrintable(where));
            farthest = qMax(farthest, std::hypot(d.x(), d.y()));
        }
        // The farthest sample on the edge of the shorter side.
        QCOMPARE(farthest, double(qMin(w, h) / 2));
        QCOMPARE(item.currentPoint(), p.last());
        // What is painted is what is plotted, and the axes cross at the centre.
        const QString name = QString::fromLatin1(QTest::currentDataTag())
                                 .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("-"));
        // Each run of other characters in the row's tag becomes one dash, so "wide, then tall"
        // gives compass-wide-then-tall.
        const QImage image = shoot(&item, QStringLiteral("compass-") + name);
        // A sample on the right or bottom edge may have x = w or y = h, one past the last pixel,
        // so the position is limited to the image before it is read. At least 80 of the 90 samples
        // must be dark there.
        int dark = 0;
        for (const QPointF& q : p)
            dark += qGray(image.pixel(qBound(0, int(q.x()), w - 1), qBound(0, int(q.y()), h - 1))) < 200;
        QVERIFY2(dark >= 80, qPrintable(QString::number(dark)));
        // The light background also has a blue above 200; the low red is what tells an axis pixel
        // from it.
        int blueRow = 0;
        int blueColumn = 0;
        for (int x = 0; x < w; ++x)
            blueRow += image.pixelColor(x, h / 2).blue() > 200 && image.pixelColor(x, h / 2).red() < 100;
        for (int y = 0; y < h; ++y)
            blueColumn += image.pixelColor(w / 2, y).blue() > 200 && image.pixelColor(w / 2, y).red() < 100;
        QVERIFY2(
            blueRow > w / 4 && blueColumn > h / 4, qPrintable(QStringLiteral("%1 %2").arg(blueRow).arg(blueColumn)));
    }

    void compassSharedAxisValue()
    {
        CompassCorrectItem item;
        // Two samples with the same x have a height but no width, and nothing is plotted until
        // both axes have an extent. The third sample, at x = -100, supplies it, and the two
        // earlier ones then appear as well.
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
        // The last sample is the farther one, about 546.7 units out, so the scale is 60 / 546.7.
        // That puts the cross near (21.6, 13.9), and the pixel read from the image below is (21,
        // 13).
        const QPointF cross = item.currentPoint();
        // Clearing removes the samples only: the cross keeps its last plotted place although no
        // sample is left to compute it from.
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

// The moc output is included after this because a class with Q_OBJECT is defined in a source file
// here; without it the class's meta-object would be undefined at link time.
KV_TEST(TestCharts)
#include "tst_charts.moc"
