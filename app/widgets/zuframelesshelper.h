#pragma once
// Moving and resizing for frameless top-level windows: drag by the top zone, resize at the
// edges and corners with the matching cursor.
#include <QMargins>
#include <QObject>
#include <QRect>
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
