/*
 * Checks the progress bar gauge and the signal strength widget, first by the rectangles, positions
 * and colours they compute, then by pixels grabbed from what they paint. Values are set through
 * the public setters, and the computed rectangles also tell where in the picture to look. For the
 * progress gauge the range has to be set before the value, because a value outside the range is
 * dropped. An event filter counts paint events for the one test that cares how often a widget
 * repaints.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zugauges.h"

#include <cmath>

using namespace widgettest;

namespace {

// Installed as an event filter, it sees the watched widget's events before the widget does. It
// returns false so that they go on to the widget and painting happens as usual.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

} // namespace

class TestGauges : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    // Orientation 1 lies across and 2 stands upright. Across, the bar is 95 of the 100 pixels wide
    // and the fill is inset by 2 on each side, leaving 91 x 16. The value 0 is the middle of -100
    // to 100, so the fill is 91 / 2 = 45.5 wide.
    void progressFill_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<QRectF>("bar");
        QTest::addColumn<QRectF>("fill");
        QTest::newRow("horizontal, middle")
            << 1 << QSize(100, 20) << -100.0 << 100.0 << 0.0 << QRectF(0, 0, 95, 20) << QRectF(2, 2, 45.5, 16);
        // The upright fill grows from the bottom: it starts at y 10 and ends at 10 + 28 = 38, two
        // pixels above the bar's lower edge.
        QTest::newRow("vertical, 50") << 2 << QSize(30, 40) << -100.0 << 100.0 << 50.0 << QRectF(0, 0, 29, 40)
                                      << QRectF(2, 10, 25, 28);
        // At the minimum the fill has no width but keeps its place and height, unlike the null
        // rectangle of an empty range.
        QTest::newRow("horizontal, at the minimum")
            << 1 << QSize(100, 20) << -100.0 << 100.0 << -100.0 << QRectF(0, 0, 95, 20) << QRectF(2, 2, 0, 16);
        // A range without span fills nothing instead of dividing by zero.
        QTest::newRow("empty range") << 1 << QSize(100, 20) << 5.0 << 5.0 << 5.0 << QRectF(0, 0, 95, 20) << QRectF();
        QTest::newRow("empty range, vertical")
            << 2 << QSize(30, 40) << 5.0 << 5.0 << 5.0 << QRectF(0, 0, 29, 40) << QRectF();
    }

    void progressFill()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(QRectF, bar);
        QFETCH(QRectF, fill);
        ProgressBar gauge;
        gauge.setBarSize(size.width(), size.height());
        gauge.setRange(min, max);
        gauge.setOrientation(orientation);
        gauge.setBarColor(Qt::blue);
        gauge.setValue(value);
        QCOMPARE(gauge.size(), size);
        QCOMPARE(gauge.barRect(), bar);
        QCOMPARE(gauge.fillRect(), fill);
        // Painting is run for each row too, so the empty ranges also go through the drawing code.
        QVERIFY(!gauge.grab().isNull());
    }

    // A disabled gauge (an old value) paints its fill grey; enabled again, in its colour.
    void progressGreyWhileDisabled()
    {
        ProgressBar gauge;
        gauge.setBarSize(100, 20);
        gauge.setRange(-100, 100);
        gauge.setBarColor(QColor(255, 170, 0));
        gauge.setValue(80);
        // The middle of the fill lies clear of the frame, and no value text is set in this test,
        // so the pixel shows the plain fill colour.
        const QPoint inside = gauge.fillRect().center().toPoint();
        QCOMPARE(gauge.grab().toImage().pixelColor(inside), QColor(255, 170, 0));
        gauge.setEnabled(false);
        const QColor grey = gauge.grab().toImage().pixelColor(inside);
        QCOMPARE(grey, gauge.shownFillColor());
        // Saturation 0 means equal red, green and blue. Comparing with the gauge's own answer
        // alone would not prove that the colour is a grey.
        QCOMPARE(grey.saturation(), 0);
        gauge.setEnabled(true);
        QCOMPARE(gauge.grab().toImage().pixelColor(inside), QColor(255, 170, 0));
    }

    void progressText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("3 characters on 95") << "12V" << QSize(100, 20) << QPoint(28, 13);
        // 21 characters do not fit on the bar. The start is held at 0, so the beginning of the
        // text stays in view.
        QTest::newRow("too long, starts at 0") << "123456789012345678901" << QSize(100, 20) << QPoint(0, 13);
    }

    void progressText()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        ProgressBar gauge;
        gauge.setBarSize(size.width(), size.height());
        gauge.setValueText(text);
        QCOMPARE(gauge.textPos(), pos);
    }

    // The value text stays inside the bar's frame, the upright 30 x 40 bars' "-100" too.
    void progressTextInside_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("-100 upright") << "-100" << QSize(30, 40);
        QTest::newRow("100 upright") << "100" << QSize(30, 40);
        QTest::newRow("-100 across") << "-100" << QSize(100, 20);
    }
    void progressTextInside()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        ProgressBar gauge;
        gauge.setBarSize(size.width(), size.height());
        gauge.setValueText(text);
        QFont font;
        font.setPointSize(8); // the gauge's own font
        // The right end of the text is its start plus its width in the same 8 point font; a font
        // of another size here would measure something the gauge does not draw.
        const int right = gauge.textPos().x() + QFontMetrics(font).horizontalAdvance(text);
        // Two pixels at the right are kept for the frame.
        QVERIFY2(right <= int(gauge.barRect().width()) - 2, qPrintable(QString::number(right)));
        QVERIFY(gauge.textPos().x() >= 0);
    }

    // Values outside the range are dropped, not pulled to the nearest end: after 150 the gauge
    // still holds 10. Both ends belong to the range, so -100 is taken.
    void progressIgnoredValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("kept");
        QTest::newRow("above") << 150.0 << 10.0;
        QTest::newRow("below") << -101.0 << 10.0;
        // Comparisons with a NaN are false, so a test for "below the minimum or above the maximum"
        // alone would let it through.
        QTest::newRow("not a number") << std::nan("") << 10.0;
        QTest::newRow("inside") << -100.0 << -100.0;
    }

    void progressIgnoredValues()
    {
        QFETCH(double, value);
        QFETCH(double, kept);
        ProgressBar gauge;
        gauge.setRange(-100, 100);
        gauge.setValue(10);
        gauge.setValue(value);
        QCOMPARE(gauge.value(), kept);
    }

    // The 100 x 50 widget leaves 98 x 48 inside a border of 1. Five bars and four gaps of 0.8 bar
    // widths make 8.2 widths, so a bar is 98 / 8.2, about 11.95. The heights climb from 20 % to
    // 100 % in steps of 20: 9.6, then 19.2, up to 48.
    void signalBars_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("bar");
        QTest::addColumn<QRectF>("expected");
        const double w = 98 * 100 / 820.0;
        const double gap = w * 0.8;
        QTest::newRow("first") << 5 << 0 << QRectF(1, 49 - 9.6, w, 9.6);
        QTest::newRow("second") << 5 << 1 << QRectF(1 + w + gap, 49 - 19.2, w, 19.2);
        // The last bar takes whatever width is left, so the row ends exactly at the inner edge.
        QTest::newRow("last takes the full height") << 5 << 4 << QRectF(1 + 4 * (w + gap), 1, 98 - 4 * (w + gap), 48);
        // One bar: no height step to divide out; it takes the whole inner area.
        QTest::newRow("one bar") << 1 << 0 << QRectF(1, 1, 98, 48);
        QTest::newRow("no bars") << 0 << 0 << QRectF();
    }

    void signalBars()
    {
        QFETCH(int, count);
        QFETCH(int, bar);
        QFETCH(QRectF, expected);
        SignalStrengthWidget s;
        s.resize(100, 50);
        s.setBarStyle(uchar(count), 0, 20, 80);
        const QRectF r = s.exactBarRect(bar);
        QCOMPARE(r.x(), expected.x());
        QCOMPARE(r.y(), expected.y());
        QCOMPARE(r.width(), expected.width());
        QCOMPARE(r.height(), expected.height());
        // A level of 1 is set even when there are no bars, and painting still has to work.
        s.setSignalLevel(1, 0);
        QVERIFY(!s.grab().isNull());
    }

    // Each row gives the good and the bad count and the background they lead to. Equal counts stay
    // grey, whether both are 0 or both are 1.
    void signalTint_data()
    {
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("bad");
        QTest::addColumn<QColor>("tint");
        QTest::newRow("3, 0 green") << 3 << 0 << QColor(192, 255, 192);
        QTest::newRow("2, 3 red") << 2 << 3 << QColor(255, 192, 192);
        QTest::newRow("2, 1 yellow") << 2 << 1 << QColor(255, 255, 192);
        QTest::newRow("1, 1 grey") << 1 << 1 << QColor(192, 192, 192);
        QTest::newRow("0, 0 grey") << 0 << 0 << QColor(192, 192, 192);
    }

    void signalTint()
    {
        QFETCH(int, good);
        QFETCH(int, bad);
        QFETCH(QColor, tint);
        SignalStrengthWidget s;
        s.resize(100, 50);
        s.setSignalLevel(uchar(good), uchar(bad));
        QCOMPARE(s.backgroundColor(), tint);
        const QImage image = s.grab().toImage();
        // This pixel near the top left corner must show the background, so no bar may reach it.
        QCOMPARE(image.pixelColor(2, 2), tint);
        // No bar style is set here, so the loop relies on a new widget having five bars.
        for (int i = 0; i < 5; ++i) {
            // Good bars come first from the left, then the bad ones, and the rest are grey. For 2
            // good and 1 bad, bars 0 and 1 are green, bar 2 is red, and bars 3 and 4 are grey.
            const QColor expected = i < good ? QColor(0, 216, 0)
                : i < good + bad             ? QColor(216, 0, 0)
                                             : QColor(216, 216, 216);
            QCOMPARE(s.barColor(i), expected);
            const QRect r = s.barRect(i);
            QCOMPARE(image.pixelColor(r.center()), expected);
        }
    }

    // Good bars are served first, and bad ones get only what is left of the five: 3 and 4 become 3
    // and 2, while 9 and 1 become 5 and 0.
    void signalLevelClamped_data()
    {
        QTest::addColumn<int>("good");
        QTest::addColumn<int>("bad");
        QTest::addColumn<int>("keptGood");
        QTest::addColumn<int>("keptBad");
        QTest::newRow("fits") << 2 << 3 << 2 << 3;
        QTest::newRow("bad beyond the bars") << 3 << 4 << 3 << 2;
        QTest::newRow("good beyond the bars") << 9 << 1 << 5 << 0;
    }

    void signalLevelClamped()
    {
        QFETCH(int, good);
        QFETCH(int, bad);
        QFETCH(int, keptGood);
        QFETCH(int, keptBad);
        SignalStrengthWidget s;
        s.setSignalLevel(uchar(good), uchar(bad));
        QCOMPARE(int(s.goodBars()), keptGood);
        QCOMPARE(int(s.badBars()), keptBad);
    }

    void signalRepaintsOncePerLevel()
    {
        SignalStrengthWidget s;
        s.resize(100, 50);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        // Paint events still pending from showing the window are handled before the counter is
        // installed, so they are not counted.
        QCoreApplication::processEvents();
        PaintCounter counter;
        s.installEventFilter(&counter);
        s.setSignalLevel(2, 1);
        // The same level again must not cause another paint. The count is read with no event loop
        // in between, so the first change has to paint at once; a paint merely scheduled would
        // leave the count at 0.
        s.setSignalLevel(2, 1);
        QCOMPARE(counter.paints, 1);
    }
};

KV_TEST(TestGauges)
#include "tst_gauges.moc"
