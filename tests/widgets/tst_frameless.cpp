/*
 * Checks the frameless window support in two layers. The geometry functions for edge hits,
 * resizing, the grip, restoring by drag, the nine-patch and the shadow are called directly with
 * hand-worked numbers. After that, real dialogs get synthetic mouse events, and their position,
 * cursor, margins and buttons are compared. Two local helpers turn edge hits into words and words
 * into edge hits, so that table rows stay readable. The edge width is shared by all windows, so
 * the test that changes it puts 5 back for the ones that follow.
 */
#include "kvtest.h"
#include "widgettest.h"
#include "zucustomdialog.h"
#include "zuframelesshelper.h"

#include <QLabel>
#include <QPushButton>
#include <QRubberBand>

using namespace widgettest;

namespace {

// Lists the set flags in a fixed order, corners first, then left, right, top, bottom. Expected
// texts must keep that order: a hit in the top right corner reads "topRight right top", and no hit
// gives an empty string.
QString hitText(const ZuEdgeHitTest& h)
{
    QStringList parts;
    if (h.topLeft) parts << "topLeft";
    if (h.topRight) parts << "topRight";
    if (h.bottomLeft) parts << "bottomLeft";
    if (h.bottomRight) parts << "bottomRight";
    if (h.left) parts << "left";
    if (h.right) parts << "right";
    if (h.top) parts << "top";
    if (h.bottom) parts << "bottom";
    // The summary flag must agree with the single flags. If it does not, the extra word makes the
    // text comparison fail, so callers need no separate check.
    if (h.onEdges != !parts.isEmpty()) parts << "inconsistent";
    return parts.join(' ');
}

// Builds a hit from side names only; the corners and the summary flag follow from the sides.
// "right bottom" also sets bottomRight, while a corner name in the text would set nothing, since
// whole words are compared.
ZuEdgeHitTest hitFor(const QString& text)
{
    ZuEdgeHitTest h;
    for (const QString& p : text.split(' ', Qt::SkipEmptyParts)) {
        // The flags are combined with |= so that a later word does not clear an earlier one. This
        // relies on a new hit starting with all flags false.
        h.left |= p == "left";
        h.right |= p == "right";
        h.top |= p == "top";
        h.bottom |= p == "bottom";
    }
    h.topLeft = h.top && h.left;
    h.topRight = h.top && h.right;
    h.bottomLeft = h.bottom && h.left;
    h.bottomRight = h.bottom && h.right;
    h.onEdges = h.left || h.right || h.top || h.bottom;
    return h;
}

} // namespace

class TestFrameless : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { init(); }

    void edgeHitTest_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QString>("hits");
        // Frame from (100, 100) to (299, 199) inclusive; edge width 5.
        QTest::newRow("inside") << QPoint(200, 150) << "";
        // The left zone is inclusive on both sides of column 100: with a width of 5 it runs from x
        // 95 to 105, and 106 is already inside.
        QTest::newRow("left, outside by the edge width") << QPoint(95, 150) << "left";
        QTest::newRow("left, inside by the edge width") << QPoint(105, 150) << "left";
        QTest::newRow("left, one too far in") << QPoint(106, 150) << "";
        // The right edge counts as 299 + 1 = 300, so its zone runs from 295 to 305. That makes it
        // reach one pixel less far into the window than the left zone.
        QTest::newRow("right edge is one past the last column") << QPoint(305, 150) << "right";
        QTest::newRow("right, inside") << QPoint(295, 150) << "right";
        QTest::newRow("right, one too far in") << QPoint(294, 150) << "";
        // The top zone reaches 5 pixels into the window whatever the edge width.
        QTest::newRow("top, 5 in") << QPoint(200, 105) << "top";
        QTest::newRow("top, 6 in") << QPoint(200, 106) << "";
        QTest::newRow("top, outside") << QPoint(200, 95) << "top";
        QTest::newRow("bottom") << QPoint(200, 196) << "bottom";
        // The bottom edge likewise counts as 200, one past the last row 199, so y 205 still hits.
        QTest::newRow("bottom, outside") << QPoint(200, 205) << "bottom";
        // A corner reports its two sides as well as itself, so code that looks only at the sides
        // still works there.
        QTest::newRow("top-left corner") << QPoint(102, 102) << "topLeft left top";
        QTest::newRow("bottom-right corner") << QPoint(300, 200) << "bottomRight right bottom";
        QTest::newRow("top-right corner") << QPoint(299, 100) << "topRight right top";
        QTest::newRow("bottom-left corner") << QPoint(100, 199) << "bottomLeft left bottom";
    }

    void edgeHitTest()
    {
        QFETCH(QPoint, pos);
        QFETCH(QString, hits);
        ZuEdgeHitTest h;
        // QRect built from two points includes both of them, so this frame is 200 wide and 100
        // high.
        h.update(pos, QRect(QPoint(100, 100), QPoint(299, 199)));
        QCOMPARE(hitText(h), hits);
        // The summary flag has to be cleared with the others, or the text would read
        // "inconsistent" instead of being empty.
        h.reset();
        QCOMPARE(hitText(h), QString());
    }

    // A width of 0 does not take effect, and 5 is read back. With 8, x 108 hits the left edge at
    // 100 + 8, while y 106 misses the top because that zone stays 5 deep inside the window.
    void edgeWidthIsShared()
    {
        ZuFramelessHelper::setEdgeWidth(0);
        QCOMPARE(ZuFramelessHelper::edgeWidth(), 5);
        ZuFramelessHelper::setEdgeWidth(8);
        ZuEdgeHitTest h;
        h.update(QPoint(108, 150), QRect(100, 100, 200, 100));
        QVERIFY(h.left);
        h.update(QPoint(200, 106), QRect(100, 100, 200, 100));
        QVERIFY(!h.top);
        // The width is static and outlives this test; the edge tables are worked out for 5.
        ZuFramelessHelper::setEdgeWidth(5);
    }

    void resizedRect_data()
    {
        QTest::addColumn<QString>("hit");
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QRect>("expected");
        QTest::addColumn<bool>("applied");
        // Window (100, 100) 300 x 200, minimum 200 x 100, border width 0.
        QTest::newRow("right edge outwards") << "right" << QPoint(450, 150) << QRect(100, 100, 351, 200) << true;
        // The cursor's column becomes the new left column while the last column stays at 399, so
        // the width is 399 - 150 + 1 = 250.
        QTest::newRow("left edge inwards") << "left" << QPoint(150, 150) << QRect(150, 100, 250, 200) << true;
        // Below the minimum width the moving side stays where it was.
        QTest::newRow("left edge past the minimum") << "left" << QPoint(250, 150) << QRect(100, 100, 300, 200) << true;
        // Both moving edges take the cursor's pixel in: 420 - 100 + 1 = 321 wide and 320 - 100 + 1
        // = 221 high.
        QTest::newRow("bottom-right corner") << "right bottom" << QPoint(420, 320) << QRect(100, 100, 321, 221) << true;
        // With the top at 260 only 300 - 260 = 40 rows would be left, below the minimum of 100, so
        // the rectangle does not change.
        QTest::newRow("top past the minimum height") << "top" << QPoint(150, 260) << QRect(100, 100, 300, 200) << true;
        // A left edge at 500 lies beyond the last column 399. That gives no rectangle at all,
        // unlike a size below the minimum, which gives the old one.
        QTest::newRow("turned inside out") << "left" << QPoint(500, 150) << QRect() << false;
    }

    // An empty optional means there is nothing to apply, so the rectangle is read only when one
    // was returned.
    void resizedRect()
    {
        QFETCH(QString, hit);
        QFETCH(QPoint, cursor);
        QFETCH(QRect, expected);
        QFETCH(bool, applied);
        const std::optional<QRect> r
            = zuResizedRect(hitFor(hit), QRect(100, 100, 300, 200), cursor, 0, QSize(200, 100));
        QCOMPARE(r.has_value(), applied);
        if (applied) QCOMPARE(*r, expected);
    }

    void gripSize_data()
    {
        QTest::addColumn<QPoint>("way");
        QTest::addColumn<QSize>("expected");
        // A window of 400 x 300 at (100, 50), smallest 300 x 200, on a screen of 1280 x 800.
        QTest::newRow("grows with the pointer") << QPoint(30, 20) << QSize(430, 320);
        // The way is added per axis: 400 - 50 = 350 and 300 - 40 = 260.
        QTest::newRow("shrinks with the pointer") << QPoint(-50, -40) << QSize(350, 260);
        QTest::newRow("not below the smallest size") << QPoint(-500, -500) << QSize(300, 200);
        // The top left corner stays put, so the room on the screen is 1280 - 100 = 1180 across
        // and, in the next row, 800 - 50 = 750 down.
        QTest::newRow("up to the screen's right edge") << QPoint(2000, 0) << QSize(1180, 300);
        QTest::newRow("up to the screen's bottom edge") << QPoint(0, 2000) << QSize(400, 750);
        QTest::newRow("one axis only") << QPoint(0, -20) << QSize(400, 280);
    }

    // The grip's size: the pointer's way added to the size at the press, bounded by the
    // smallest size and by the screen.
    void gripSize()
    {
        QFETCH(QPoint, way);
        QFETCH(QSize, expected);
        const QPoint press(495, 345);
        // The largest size of 5000 x 5000 is far beyond the screen, so the screen is the upper
        // bound here. In the second call the room left is 200 x 150, less than the smallest size,
        // and the smallest size wins for every row.
        QCOMPARE(zuGripSize(QRect(100, 50, 400, 300), press, press + way, QSize(300, 200), QSize(5000, 5000),
                     QRect(0, 0, 1280, 800)),
            expected);
        // On a screen with less room than the smallest size, the window keeps the smallest size.
        QCOMPARE(zuGripSize(QRect(100, 50, 400, 300), press, press + way, QSize(300, 200), QSize(5000, 5000),
                     QRect(0, 0, 300, 200)),
            QSize(300, 200));
    }

    // The numbers separate the three rules. At 80 % the cursor is 200 from the right edge, so 400
    // - 200 = 200, where a share of the width would give 320. At 10 % the offset stays 100, where
    // a share would give 40. At 50 % the share is 0.5 * 400 = 200.
    void restoredDragOffset_data()
    {
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<int>("maximizedWidth");
        QTest::addColumn<int>("normalWidth");
        QTest::addColumn<int>("expected");
        // Grabbed near the right edge: the cursor keeps its distance to the right edge.
        QTest::newRow("80 %") << 800 << 1000 << 400 << 200;
        // Near the left edge: the offset from the left edge is kept.
        QTest::newRow("10 %") << 100 << 1000 << 400 << 100;
        // In the middle: the same share of the width.
        QTest::newRow("50 %") << 500 << 1000 << 400 << 200;
    }

    void restoredDragOffset()
    {
        QFETCH(int, offsetX);
        QFETCH(int, maximizedWidth);
        QFETCH(int, normalWidth);
        QFETCH(int, expected);
        // The cast comes before the division; two ints would divide to 0 for these rows.
        const double ratio = double(offsetX) / maximizedWidth;
        QCOMPARE(zuRestoredDragOffsetX(ratio, normalWidth, offsetX, maximizedWidth - offsetX), expected);
    }

    // Here a is the corner's width and b its height. The first span is one pixel larger than the
    // corner, the last equals it, and the middle takes the rest of the size plus one. For 40 x 30
    // with 4 and 5 the columns are 5, 32 and 4, together 41, and the rows 6, 20 and 5, together
    // 31.
    void ninePatchSplit_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QRect>("topLeft");
        QTest::addColumn<QRect>("centre");
        QTest::addColumn<QRect>("bottomRight");
        // The spans reach one pixel past the rectangle's last column and row.
        QTest::newRow("shadow 0 on 10 x 10")
            << QRect(0, 0, 10, 10) << 1 << 1 << true << QRect(0, 0, 2, 2) << QRect(2, 2, 8, 8) << QRect(10, 10, 1, 1);
        QTest::newRow("offset rectangle") << QRect(10, 20, 40, 30) << 4 << 5 << true << QRect(10, 20, 5, 6)
                                          << QRect(15, 26, 32, 20) << QRect(47, 46, 4, 5);
        QTest::newRow("corner 0") << QRect(0, 0, 10, 10) << 0 << 1 << false << QRect() << QRect() << QRect();
        // Two corners of 5 would use up the whole width of 10, so the split is refused.
        QTest::newRow("corner half the width")
            << QRect(0, 0, 10, 10) << 5 << 1 << false << QRect() << QRect() << QRect();
        // A corner of 4 is below half of both 11 and 10. The centre keeps 12 - 5 - 4 = 3 columns
        // and 11 - 5 - 4 = 2 rows.
        QTest::newRow("corner just below half")
            << QRect(0, 0, 11, 10) << 4 << 4 << true << QRect(0, 0, 5, 5) << QRect(5, 5, 3, 2) << QRect(8, 7, 4, 4);
    }

    void ninePatchSplit()
    {
        QFETCH(QRect, rect);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, ok);
        QFETCH(QRect, topLeft);
        QFETCH(QRect, centre);
        QFETCH(QRect, bottomRight);
        // The cells run row by row, so 0, 4 and 8 are the diagonal. A refused split must leave
        // them as the null rectangles they start as.
        QRect cells[9];
        QCOMPARE(ZuNinePatch::split(rect, a, b, cells), ok);
        QCOMPARE(cells[0], topLeft);
        QCOMPARE(cells[4], centre);
        QCOMPARE(cells[8], bottomRight);
    }

    // The picture is a face of 10 pixels with the shadow band on each side: 10 + 2 * 6 = 22. A
    // width of 0 or less gives the bare face.
    void shadowImage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("shaded");
        QTest::newRow("no shadow") << 0 << 10 << false;
        QTest::newRow("negative width") << -3 << 10 << false;
        QTest::newRow("shadow 6") << 6 << 22 << true;
    }

    void shadowImage()
    {
        QFETCH(int, width);
        QFETCH(int, size);
        QFETCH(bool, shaded);
        const QImage image = makeShadowImage(width, false, 0);
        QCOMPARE(image.size(), QSize(size, size));
        bool anyShade = false;
        // Any pixel that is not fully opaque counts as shade, so without a shadow the whole
        // picture must be opaque.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                anyShade |= qAlpha(image.pixel(x, y)) != 255;
        QCOMPARE(anyShade, shaded);
        // Only with a band is there a column width - 1 to read; for width 0 it would be -1,
        // outside the picture.
        if (shaded) {
            // Shade grows towards the face: the band's inner pixel is darker than its outer one.
            QVERIFY(qAlpha(image.pixel(width - 1, size / 2)) > qAlpha(image.pixel(0, size / 2)));
            QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
        }
        // Every dialog's frame builds its nine-patch from the width-0 picture.
        ZuNinePatch patch;
        QVERIFY(patch.setImage(makeShadowImage(0, false, 0), 1, 1));
        patch.clear();
        QVERIFY(patch.image.isNull());
    }

    void titleBarButtons()
    {
        ZuCustomDialog dialog(false, 0, nullptr);
        ZuTitleBar* bar = dialog.titleBar();
        QCOMPARE(bar->objectName(), QString("titleBar1"));
        QCOMPARE(bar->height(), 30);
        // Shown before the button checks, because a child of a hidden window is not visible
        // whatever its own setting.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        bar->setMinimizeVisible(false);
        QVERIFY(!bar->minimizeButton()->isVisible());
        bar->setMinimizeVisible(true);
        QVERIFY(bar->minimizeButton()->isVisible());
        // The window title must reach the title bar's label without a separate call.
        dialog.setWindowTitle("Some title");
        QCOMPARE(bar->titleLabel()->text(), QString("Some title"));
        // A dialog that cannot be maximised ignores the button and double clicks.
        bar->maximizeButton()->click();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(!dialog.isMaximized());
        bar->closeButton()->click();
        QVERIFY(!dialog.isVisible());
    }

    // The frame's margins give way while the window fills the screen and must come back at their
    // old 4 pixels. The same button maximises and restores, and its property tells which of the
    // two comes next.
    void maximiseRestoresFrameMargins()
    {
        ZuCustomDialog dialog(true, 4, nullptr);
        dialog.resize(300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.frame()->contentsMargins(), QMargins(4, 4, 4, 4));
        dialog.titleBar()->maximizeButton()->click();
        // The window system may change the state with a delay, so the margins are read only once
        // the dialog reports it.
        KV_TRY_VERIFY(dialog.isMaximized());
        QCOMPARE(dialog.frame()->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(dialog.titleBar()->maximizeButton()->property("maximizeProperty").toString(), QString("restore"));
        dialog.titleBar()->maximizeButton()->click();
        KV_TRY_VERIFY(!dialog.isMaximized());
        QCOMPARE(dialog.frame()->contentsMargins(), QMargins(4, 4, 4, 4));
    }

    // The move zone is as high as the title bar, 30 pixels, so rows 0 to 29 start a move and row
    // 30 is the first that does not.
    void dragZone_data()
    {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("y 29 starts a move") << 29 << true;
        QTest::newRow("y 30 does not") << 30 << false;
    }

    void dragZone()
    {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        ZuCustomDialog dialog(false, 0, nullptr);
        dialog.setGeometry(200, 200, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        press(&dialog, QPoint(100, pressY));
        moveTo(&dialog, QPoint(130, pressY + 20));
        release(&dialog, QPoint(130, pressY + 20));
        QCOMPARE(dialog.pos() != start, moves);
        // The window must keep up with the pointer exactly, not merely move: (130 - 100, 20) gives
        // (30, 20).
        if (moves) QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    }

    // The title label covers part of the move zone, so a press on it still has to start a move.
    // The pointer goes from (3, 12) to (13, 17), which moves the dialog by (10, 5).
    void pressReachesHelperThroughLabels()
    {
        ZuCustomDialog dialog(false, 0, nullptr);
        dialog.setGeometry(200, 200, 300, 200);
        dialog.setWindowTitle("Drag me");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        QLabel* title = dialog.titleBar()->titleLabel();
        // Below the top edge zone, which would resize instead.
        press(title, QPoint(3, 12));
        moveTo(title, QPoint(13, 17));
        release(title, QPoint(13, 17));
        QCOMPARE(dialog.pos(), start + QPoint(10, 5));
        // A button takes the press itself; the window stays.
        QPushButton* minimize = dialog.titleBar()->minimizeButton();
        press(minimize, QPoint(3, 12));
        moveTo(minimize, QPoint(20, 20));
        QCOMPARE(dialog.pos(), start + QPoint(10, 5));
        // Released far outside the button, so that it does not count as a click, which would
        // minimise the dialog.
        release(minimize, QPoint(-100, -100));
    }

    // In this mode the dialog stays put during the drag and jumps on release, by (150 - 100, 40 -
    // 10) = (50, 30).
    void moveRubberBand()
    {
        ZuCustomDialog dialog(false, 0, nullptr);
        dialog.setGeometry(200, 200, 300, 200);
        dialog.framelessHelper()->setMoveRubberBand(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect start = dialog.geometry();
        press(&dialog, QPoint(100, 10));
        moveTo(&dialog, QPoint(150, 40));
        QCOMPARE(dialog.geometry(), start);
        release(&dialog, QPoint(150, 40));
        QCOMPARE(dialog.geometry(), start.translated(50, 30));
    }

    void noResizeCursorWhenMaximised()
    {
        ZuCustomDialog dialog(true, 0, nullptr);
        dialog.setGeometry(200, 200, 300, 200);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Moved with no button held, so this is hovering. x 1 lies in the left edge zone and
        // brings up the horizontal resize cursor.
        moveTo(&dialog, QPoint(1, 100), Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
        moveTo(&dialog, QPoint(150, 100), Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
        dialog.showMaximized();
        KV_TRY_VERIFY(dialog.isMaximized());
        // The same spot as before, but a maximised window cannot be resized by its edge, so the
        // arrow must stay.
        moveTo(&dialog, QPoint(1, 100), Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    }

    // A null widget is ignored and the old content kept. A real one replaces it, and the old
    // widget gets deleted.
    void contentWidgetReplaced()
    {
        ZuCustomDialog dialog(false, 0, nullptr);
        // QPointer turns null when its widget is deleted, which is how the deletion is seen
        // without touching freed memory.
        QPointer<QWidget> old = dialog.contentWidget();
        QVERIFY(dialog.contentLayout());
        dialog.setContentWidget(nullptr);
        QCOMPARE(dialog.contentWidget(), old.data());
        auto* fresh = new QLabel("content");
        dialog.setContentWidget(fresh);
        QCOMPARE(dialog.contentWidget(), static_cast<QWidget*>(fresh));
        // The layout belonged to the old content; the new label has none, so callers must expect
        // null here.
        QVERIFY(!dialog.contentLayout());
        // The old widget may be deleted later from the event loop, so the check waits for it.
        KV_TRY_VERIFY(!old);
    }

    void dialogWithParentIsAWindow()
    {
        // Declared before the dialog and so destroyed after it. The other way round, the parent
        // would try to delete a child that lives on the stack.
        QWidget parent;
        ZuCustomDialog dialog(false, 0, &parent);
        // A widget with a parent is embedded in it unless its flags name a window type. The
        // frameless hint is not one, so it must not replace the dialog's type.
        QVERIFY(dialog.isWindow());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    }
};

KV_TEST(TestFrameless)
#include "tst_frameless.moc"
