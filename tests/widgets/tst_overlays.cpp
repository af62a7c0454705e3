/*
 * Checks the dial, the panel with its close button and the horizon display by driving the widgets
 * and reading back geometry, palette, signals and pixels. No test reuses a widget of another; what
 * they share is the resource set-up done in initTestCase(). Input goes through the synthetic mouse
 * helpers or QApplication::sendEvent(), which return only after the widget has handled the event,
 * so results can be compared at once.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zuoverlaywidgets.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace widgettest;

class TestOverlays : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void dialGeometry()
    {
        const AcceleratorHUDWidget::Geometry g = AcceleratorHUDWidget::geometryFor(QSize(100, 100));
        QCOMPARE(g.R, 48);
        QCOMPARE(g.r1, 42);
        QCOMPARE(g.r2, 27.0);
        QCOMPARE(g.r3, 30);
        QCOMPARE(g.centre, QPoint(49, 49));
    }

    void needle_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::newRow("0 lower left") << 0.0 << -1 << 1;
        QTest::newRow("50 straight up") << 50.0 << 0 << -1;
        QTest::newRow("100 lower right") << 100.0 << 1 << 1;
    }

    void needle()
    {
        QFETCH(double, value);
        QFETCH(int, dx);
        QFETCH(int, dy);
        AcceleratorHUDWidget dial;
        dial.resize(100, 100);
        dial.setValue(value);
        const QPointF d = dial.needleTip() - QPointF(49, 49);
        // Rounding can leave a tiny x offset at value 50, so anything below 1e-6 counts as 0.
        // Widget y grows downwards, which makes -1 mean up.
        const auto sign = [](double v) { return std::fabs(v) < 1e-6 ? 0 : v < 0 ? -1 : 1; };
        QCOMPARE(sign(d.x()), dx);
        QCOMPARE(sign(d.y()), dy);
        QVERIFY(looksDrawn(dial.grab().toImage()));
    }

    void dialStaysInsideItsParent()
    {
        QWidget view;
        view.resize(300, 200);
        auto* dial = new AcceleratorHUDWidget(&view);
        dial->setGeometry(150, 50, 100, 100);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        press(dial, QPoint(50, 50));
        // The press was at (200, 100) in the parent and this move goes to (350, 110), an offset of
        // (150, 10). Unbounded, the dial would land at x 300, but being 100 wide it fits the 300
        // wide parent only up to x 200.
        moveTo(dial, QPoint(200, 60));
        release(dial, QPoint(200, 60));
        QCOMPARE(dial->pos(), QPoint(200, 60));
    }

    void panelCloseButton()
    {
        BaseWidget panel;
        panel.resize(200, 100);
        QSignalSpy spy(&panel, &BaseWidget::hided);
        panel.showCloseButton();
        // The second call must neither add a button nor connect it again: two clicks have to give
        // exactly two signals.
        panel.showCloseButton();
        QCOMPARE(panel.findChildren<QToolButton*>().size(), 1);
        QCOMPARE(panel.closeButton()->geometry(), QRect(182, 2, 15, 15));
        panel.closeButton()->click();
        panel.closeButton()->click();
        QCOMPARE(spy.count(), 2);
    }

    void panelHoverLook()
    {
        BaseWidget panel;
        panel.setBackgroundColors(QColor(0, 0, 0, 200), QColor(0, 0, 0, 100));
        QCOMPARE(panel.palette().color(QPalette::Window), QColor(0, 0, 0, 100));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&panel, &enter);
        QCOMPARE(panel.palette().color(QPalette::Window), QColor(0, 0, 0, 200));
        QVERIFY(panel.styleSheet().contains("rgba(255, 255, 255, 100%)"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&panel, &leave);
        QCOMPARE(panel.palette().color(QPalette::Window), QColor(0, 0, 0, 100));
    }

    void horizonPaints()
    {
        HUDPaintWidget hud;
        hud.resize(120, 120);
        hud.setAngles(10, 20, 45);
        const QImage image = hud.grab().toImage();
        // At a device pixel ratio of 1 the grab has 14400 pixels, so looksDrawn() wants at least
        // four colours and none of them on 14112 pixels or more.
        QVERIFY(looksDrawn(image));
    }
};

KV_TEST(TestOverlays)
#include "tst_overlays.moc"
