#pragma once
// Moving and resizing for frameless top-level windows: drag by the top zone, resize at the
// edges and corners with the matching cursor.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSizeGrip>
#include <optional>

class QWidget;
class ZuFramelessHelperData;

struct ZuEdgeHitTest {
    bool onEdges = false;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool topLeft = false;
    bool bottomLeft = false;
    bool topRight = false;
    bool bottomRight = false;

    void reset() { *this = ZuEdgeHitTest(); }
    // Which edge zones of frame (inclusive corners) contain globalPos.
    void update(const QPoint& globalPos, const QRect& frame);
};

// The rectangle r after dragging the sides that hit names to globalPos; nothing when the
// rectangle would turn inside out. A side that would shrink it below minSize stays put.
std::optional<QRect> zuResizedRect(
    const ZuEdgeHitTest& hit, const QRect& r, const QPoint& globalPos, int borderWidth, const QSize& minSize);

// Horizontal grab offset in a maximised window's normal geometry: near the left edge the
// offset is kept, in the middle it keeps its ratio, near the right edge its distance to the right.
int zuRestoredDragOffsetX(double pressRatio, int normalWidth, int dragOffsetX, int distanceToRight);

// The size of a window dragged by a grip at its bottom-right corner: its size at the press
// (pressGeometry) grown by the pointer's way from pressPos to pos, within minSize and maxSize,
// and no further than the right and bottom edges of screen (unless the smallest size needs it).
QSize zuGripSize(const QRect& pressGeometry, const QPoint& pressPos, const QPoint& pos, const QSize& minSize,
    const QSize& maxSize, const QRect& screen);

// The bottom-right size grip of a frameless window. The window's bottom-right corner follows
// the pointer and stays on the screen's available area; the window keeps its place. It needs
// no window manager, and no layout's height-for-width makes the window grow past the pointer.
class ZuSizeGrip : public QSizeGrip {
    Q_OBJECT
public:
    explicit ZuSizeGrip(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect m_pressGeometry; // the window's, null while no drag runs
    QPoint m_pressPos;
};

class ZuFramelessHelper : public QObject {
    Q_OBJECT
public:
    explicit ZuFramelessHelper(QObject* parent = nullptr);
    ~ZuFramelessHelper() override;

    void attachWidget(QWidget* window, QWidget* frame);
    void detachWidget(QWidget* window);

    void setMoveEnabled(bool enabled);
    void setResizeEnabled(bool enabled);
    void setMoveRubberBand(bool enabled);
    void setResizeRubberBand(bool enabled);
    void setBorderWidth(int width);

    bool isMoveEnabled() const;
    bool isResizeEnabled() const;
    bool isMoveRubberBand() const;
    bool isResizeRubberBand() const;

    // Shared by every frameless window of the process; 0 is ignored.
    static void setEdgeWidth(int width);
    static void setTitleHeight(int height);
    static int edgeWidth();
    static int titleHeight();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ZuFramelessHelperData* d;
};
