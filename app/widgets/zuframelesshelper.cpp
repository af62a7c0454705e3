/*
 * Lets the mouse move and resize windows that have no system frame. The helper filters the mouse,
 * leave and hover events of each attached window and hands them to that window's state object. A
 * press fixes the edge zones hit and the grab offset, later moves resize or move from those
 * values, and the release clears them. The options sit in one data object that all states of a
 * helper read through their owner pointer, while edge width and title height are shared by the
 * whole process. The rectangle arithmetic is in free functions that touch no window. The size grip
 * works on its own, without the helper.
 */
#include "zuframelesshelper.h"

#include <QEvent>
#include <QHash>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {
int s_edgeWidth = 5;
int s_titleHeight = 30;
} // namespace

class ZuFramelessWindowState;

class ZuFramelessHelperData {
public:
    // Owns the states. An entry leaves on detachWidget or when its window is destroyed, so no key
    // outlives its window.
    QHash<QWidget*, ZuFramelessWindowState*> windows;
    int borderWidth = 0;
    bool moveEnabled = true;
    bool resizeEnabled = true;
    bool resizeRubberBand = false;
    bool moveRubberBand = false;
};

class ZuFramelessWindowState {
public:
    ZuFramelessWindowState(ZuFramelessHelperData* owner, QWidget* window, QWidget* frame);
    ~ZuFramelessWindowState();

    void handleEvent(QEvent* event);
    void updateRubberBandStatus();
    void setBorderWidth(int width);
    // The window is being destroyed: forget it without touching it.
    void forgetWindow() { window = nullptr; }

private:
    QRect visibleFrame() const;
    void press(QMouseEvent* event);
    void release(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void updateCursor(const QPoint& globalPos);
    void resize(const QPoint& globalPos);
    void move(const QPoint& globalPos);

    ZuFramelessHelperData* owner;
    QWidget* window;
    // Exists only while the owner has a rubber band option on, so each use checks it for null.
    QRubberBand* rubberBand = nullptr;
    // Distance from the top-left corner of the window's outer rectangle to the pointer at the
    // press; move subtracts it from the pointer to place the window.
    int dragOffsetX = 0;
    int dragOffsetY = 0;
    double pressRatio = 1.0;
    int distanceToRight = 1;
    // Set at the press and kept for the whole drag, so the same sides keep moving after the
    // pointer has left their zones. moveHit serves the cursor shape alone.
    ZuEdgeHitTest pressHit;
    ZuEdgeHitTest moveHit;
    bool leftPressed = false;
    bool titlePressed = false;
    bool cursorChanged = false;
    Qt::WindowFlags savedFlags;
    int borderWidth = 1;
    // Stays at the last non-zero width when borderWidth becomes 0.
    int lastPositiveBorderWidth = 0;
    QMargins savedFrameMargins;
    QWidget* frame;
};

// QRect::right() and bottom() are the last pixels inside, hence the + 1 to reach the real edge.
// With an edge width of 5, a frame with left 100 and width 200 has its left zone at x 95 to 105
// and its right zone at 295 to 305. The left and right tests ignore y, and the top and bottom
// tests ignore x.
void ZuEdgeHitTest::update(const QPoint& pos, const QRect& f)
{
    const int e = s_edgeWidth;
    const int x = pos.x();
    const int y = pos.y();
    left = x >= f.left() - e && x <= f.left() + e;
    right = x >= f.right() + 1 - e && x <= f.right() + 1 + e;
    top = y >= f.top() - e && y <= f.top() + 5;
    bottom = y >= f.bottom() + 1 - e && y <= f.bottom() + 1 + e;
    topLeft = top && left;
    bottomLeft = bottom && left;
    topRight = top && right;
    bottomRight = bottom && right;
    onEdges = left || right || top || bottom;
}

std::optional<QRect> zuResizedRect(
    const ZuEdgeHitTest& hit, const QRect& r, const QPoint& g, int b, const QSize& minSize)
{
    QRect n = r;
    bool moveLeft = false;
    bool moveRight = false;
    bool moveTop = false;
    bool moveBottom = false;
    // Corners come first because a corner hit also sets both of its side flags; testing left
    // before topLeft would lose the vertical half of the drag.
    if (hit.topLeft)
        moveLeft = moveTop = true;
    else if (hit.bottomLeft)
        moveLeft = moveBottom = true;
    else if (hit.topRight)
        moveRight = moveTop = true;
    else if (hit.bottomRight)
        moveRight = moveBottom = true;
    else if (hit.left)
        moveLeft = true;
    else if (hit.right)
        moveRight = true;
    else if (hit.top)
        moveTop = true;
    else if (hit.bottom)
        moveBottom = true;
    // The pointer holds the visible edge, and the rectangle reaches b pixels beyond it: with b =
    // 10 and the pointer at x = 300, the left side goes to 290.
    if (moveLeft) n.setLeft(g.x() - b);
    if (moveRight) n.setRight(g.x() + b);
    if (moveTop) n.setTop(g.y() - b);
    if (moveBottom) n.setBottom(g.y() + b);
    // Also catches zero width or height, since an empty QRect has right() one less than left().
    if (n.right() < n.left() || n.bottom() < n.top()) return std::nullopt;
    // Only the dragged side goes back to its old place. Width and height are checked apart, so a
    // corner drag stopped in one direction still works in the other.
    if (n.width() < minSize.width()) {
        if (!moveLeft)
            n.setRight(r.right());
        else
            n.setLeft(r.left());
    }
    if (n.height() < minSize.height()) {
        if (!moveTop)
            n.setBottom(r.bottom());
        else
            n.setTop(r.top());
    }
    return n;
}

// Example for a window 1000 wide when maximised and 600 when normal: a grab at 200 (ratio 0.2)
// stays 200, one at 500 (0.5) becomes 300, and one at 900 (0.9), 100 from the right, becomes 500.
// Keeping 900 would put the pointer outside the restored window.
int zuRestoredDragOffsetX(double ratio, int normalWidth, int dragOffsetX, int distanceToRight)
{
    if (ratio <= 0.3) return dragOffsetX;
    if (ratio < 0.7) return static_cast<int>(normalWidth * ratio);
    return normalWidth - distanceToRight;
}

QSize zuGripSize(const QRect& pressGeometry, const QPoint& pressPos, const QPoint& pos, const QSize& minSize,
    const QSize& maxSize, const QRect& screen)
{
    const QPoint way = pos - pressPos;
    // Room up to the screen's right and bottom edges; never less than the smallest size.
    const int roomWidth = screen.isValid() ? screen.right() - pressGeometry.left() + 1 : maxSize.width();
    const int roomHeight = screen.isValid() ? screen.bottom() - pressGeometry.top() + 1 : maxSize.height();
    // std::clamp needs an upper bound no smaller than the lower one. The outer std::max ensures
    // that even when the room left on the screen is below the smallest size.
    const int maxWidth = std::max(minSize.width(), std::min(maxSize.width(), roomWidth));
    const int maxHeight = std::max(minSize.height(), std::min(maxSize.height(), roomHeight));
    return QSize(std::clamp(pressGeometry.width() + way.x(), minSize.width(), maxWidth),
        std::clamp(pressGeometry.height() + way.y(), minSize.height(), maxHeight));
}

ZuSizeGrip::ZuSizeGrip(QWidget* parent)
    : QSizeGrip(parent)
{
}

// A left press does not reach QSizeGrip's own handler, which would start a second resize of its
// own. A non-null m_pressGeometry marks the drag as running.
void ZuSizeGrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressGeometry = window()->geometry();
    m_pressPos = event->globalPos();
}

void ZuSizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports held buttons in buttons(), not button(). This also ignores moves that
    // come without a left press on the grip.
    if (m_pressGeometry.isNull() || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    QWidget* w = window();
    const QScreen* screen = w->screen();
    // The size is worked out from the press each time, not from the last size. After the pointer
    // has overshot a limit, the window therefore waits until it comes back to the corner.
    const QSize size = zuGripSize(m_pressGeometry, m_pressPos, event->globalPos(), w->minimumSize(), w->maximumSize(),
        screen ? screen->availableGeometry() : QRect());
    if (size != w->size()) w->resize(size);
}

void ZuSizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressGeometry = QRect();
}

ZuFramelessWindowState::ZuFramelessWindowState(ZuFramelessHelperData* o, QWidget* w, QWidget* f)
    : owner(o)
    , window(w)
    , savedFlags(w->windowFlags())
    , frame(f)
{
    // Without these attributes the window would get no move events while no button is held, and
    // the cursor could not change before a press.
    window->setAttribute(Qt::WA_MouseTracking, true);
    window->setAttribute(Qt::WA_Hover, true);
    if (frame) savedFrameMargins = frame->contentsMargins();
    updateRubberBandStatus();
}

ZuFramelessWindowState::~ZuFramelessWindowState()
{
    // window is null after forgetWindow, and then only the band is freed. The flags are compared
    // first because setWindowFlags hides a visible window.
    if (window) {
        window->setAttribute(Qt::WA_MouseTracking, false);
        if (window->windowFlags() != savedFlags) window->setWindowFlags(savedFlags);
        window->setAttribute(Qt::WA_Hover, false);
    }
    delete rubberBand;
}

void ZuFramelessWindowState::updateRubberBandStatus()
{
    if (owner->moveRubberBand || owner->resizeRubberBand) {
        if (!rubberBand) rubberBand = new QRubberBand(QRubberBand::Rectangle);
    } else {
        delete rubberBand;
        rubberBand = nullptr;
    }
}

void ZuFramelessWindowState::setBorderWidth(int width)
{
    borderWidth = width;
    if (width > 0) lastPositiveBorderWidth = width;
}

// The window's rectangle in global coordinates without its border, which is what the user sees as
// the window's edge.
QRect ZuFramelessWindowState::visibleFrame() const
{
    return window->frameGeometry().marginsRemoved(QMargins(borderWidth, borderWidth, borderWidth, borderWidth));
}

void ZuFramelessWindowState::handleEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::Leave:
        // During a drag the pointer may leave the window, and the resize cursor has to stay.
        if (!leftPressed) window->unsetCursor();
        break;
    case QEvent::HoverMove:
        if (owner->resizeEnabled && !leftPressed)
            updateCursor(window->mapToGlobal(static_cast<QHoverEvent*>(event)->pos()));
        break;
    default:
        break;
    }
}

// The title zone is tested in window coordinates: a title height of 30 and a border of 10 take y
// below 40. The edges are tested in global coordinates.
void ZuFramelessWindowState::press(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPoint g = event->globalPos();
    leftPressed = true;
    titlePressed = event->pos().y() < s_titleHeight + lastPositiveBorderWidth;
    const QRect f = visibleFrame();
    const bool maximized = window->isMaximized();
    // A maximised window has no edges to drag; pressHit then stays as the last release cleared it.
    if (!maximized) pressHit.update(g, f);
    // Adding the border measures from the outer rectangle. With the window at x = 100, a border of
    // 10 and the pointer at 150, f.left() is 110 and the offset is 50.
    dragOffsetX = g.x() - f.left() + borderWidth;
    dragOffsetY = g.y() - f.top() + borderWidth;
    distanceToRight = f.width() - dragOffsetX;
    pressRatio = f.width() > 0 ? double(dragOffsetX) / f.width() : 0.0;
    if (!rubberBand) return;
    if (pressHit.onEdges) {
        if (owner->resizeRubberBand) {
            rubberBand->setGeometry(f);
            rubberBand->show();
        }
    } else if (owner->moveRubberBand && !maximized) {
        rubberBand->setGeometry(f);
        rubberBand->show();
    }
}

void ZuFramelessWindowState::release(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    leftPressed = false;
    titlePressed = false;
    pressHit.reset();
    // A visible band means that the drag was drawn on it; the window takes over the band's final
    // rectangle here.
    if (rubberBand && rubberBand->isVisible()) {
        rubberBand->hide();
        window->setGeometry(
            rubberBand->geometry().marginsAdded(QMargins(borderWidth, borderWidth, borderWidth, borderWidth)));
    }
}

void ZuFramelessWindowState::mouseMove(QMouseEvent* event)
{
    const QPoint g = event->globalPos();
    if (leftPressed) {
        // Edges win where they overlap the title zone. With resizing disabled, a press there moves
        // the window instead.
        if (owner->resizeEnabled && pressHit.onEdges && !window->isMaximized())
            resize(g);
        else if (owner->moveEnabled && titlePressed)
            move(g);
    } else if (owner->resizeEnabled) {
        updateCursor(g);
    }
}

void ZuFramelessWindowState::updateCursor(const QPoint& g)
{
    if (window->isFullScreen() || window->isMaximized()) {
        if (cursorChanged) window->unsetCursor();
        return;
    }
    moveHit.update(g, visibleFrame());
    Qt::CursorShape shape;
    if (moveHit.topLeft || moveHit.bottomRight)
        shape = Qt::SizeFDiagCursor;
    else if (moveHit.topRight || moveHit.bottomLeft)
        shape = Qt::SizeBDiagCursor;
    else if (moveHit.left || moveHit.right)
        shape = Qt::SizeHorCursor;
    else if (moveHit.top || moveHit.bottom)
        shape = Qt::SizeVerCursor;
    else {
        // Resets the cursor once on leaving the edge zones, not on every move inside the window.
        if (cursorChanged) {
            window->unsetCursor();
            cursorChanged = false;
        }
        return;
    }
    window->setCursor(shape);
    cursorChanged = true;
}

void ZuFramelessWindowState::resize(const QPoint& g)
{
    // Reading frameGeometry and writing setGeometry agree only because the window has no system
    // frame; with one, each step would shift the window by the frame's size.
    const QRect r = owner->resizeRubberBand && rubberBand ? rubberBand->frameGeometry() : window->frameGeometry();
    const std::optional<QRect> n = zuResizedRect(pressHit, r, g, borderWidth, window->minimumSize());
    // A drag past the opposite side keeps the last good rectangle.
    if (!n) return;
    if (owner->resizeRubberBand && rubberBand)
        rubberBand->setGeometry(*n);
    else
        window->setGeometry(*n);
}

void ZuFramelessWindowState::move(const QPoint& g)
{
    const bool maximized = window->isMaximized();
    if (owner->moveRubberBand && rubberBand && !maximized) {
        rubberBand->move(g - QPoint(dragOffsetX, dragOffsetY));
        return;
    }
    // Dragging a maximised window restores it under the pointer. The offsets are converted once
    // per drag, because after showNormal the next move takes the other branch.
    if (maximized) {
        const QRect normal = window->normalGeometry();
        dragOffsetX = zuRestoredDragOffsetX(pressRatio, normal.width(), dragOffsetX, distanceToRight);
        dragOffsetY += lastPositiveBorderWidth;
        if (frame) frame->setContentsMargins(savedFrameMargins);
        window->resize(normal.size());
        window->showNormal();
        if (owner->moveRubberBand && rubberBand) {
            rubberBand->setGeometry(window->geometry());
            rubberBand->move(g - QPoint(dragOffsetX, dragOffsetY));
            rubberBand->show();
        }
    } else if (frame) {
        // Remembered on each move in the normal state, so that a frame whose margins change while
        // maximised gets them back on restore.
        savedFrameMargins = frame->contentsMargins();
    }
    window->move(g - QPoint(dragOffsetX, dragOffsetY));
}

ZuFramelessHelper::ZuFramelessHelper(QObject* parent)
    : QObject(parent)
    , d(new ZuFramelessHelperData)
{
}

ZuFramelessHelper::~ZuFramelessHelper()
{
    for (auto it = d->windows.begin(); it != d->windows.end(); ++it) {
        // A window that owns this helper is being destroyed with it; leave it alone.
        for (QObject* o = parent(); o; o = o->parent()) {
            if (o == it.key()) {
                it.value()->forgetWindow();
                break;
            }
        }
        delete it.value();
    }
    delete d;
}

// A second attach of the same window does nothing, so the first frame stays in use.
void ZuFramelessHelper::attachWidget(QWidget* window, QWidget* frame)
{
    if (!window || d->windows.contains(window)) return;
    auto* state = new ZuFramelessWindowState(d, window, frame);
    state->setBorderWidth(d->borderWidth);
    d->windows.insert(window, state);
    window->installEventFilter(this);
    // The window is already being torn down when this signal arrives, so its pointer serves only
    // as a hash key and the state must forget it before being deleted.
    connect(window, &QObject::destroyed, this, [this, window] {
        if (ZuFramelessWindowState* s = d->windows.take(window)) {
            s->forgetWindow();
            delete s;
        }
    });
}

// The state leaves the hash first, so events caused by restoring the flags find no state in
// eventFilter. Disconnecting keeps a later attach from adding a second connection.
void ZuFramelessHelper::detachWidget(QWidget* window)
{
    ZuFramelessWindowState* state = d->windows.take(window);
    if (!state) return;
    delete state;
    window->removeEventFilter(this);
    disconnect(window, &QObject::destroyed, this, nullptr);
}

void ZuFramelessHelper::setMoveEnabled(bool enabled)
{
    d->moveEnabled = enabled;
}
void ZuFramelessHelper::setResizeEnabled(bool enabled)
{
    d->resizeEnabled = enabled;
}

// The flag must be set before the loop, as each state reads it from the shared data to create or
// delete its band.
void ZuFramelessHelper::setMoveRubberBand(bool enabled)
{
    d->moveRubberBand = enabled;
    for (ZuFramelessWindowState* s : qAsConst(d->windows))
        s->updateRubberBandStatus();
}

void ZuFramelessHelper::setResizeRubberBand(bool enabled)
{
    d->resizeRubberBand = enabled;
    for (ZuFramelessWindowState* s : qAsConst(d->windows))
        s->updateRubberBandStatus();
}

void ZuFramelessHelper::setBorderWidth(int width)
{
    if (width < 0) return;
    d->borderWidth = width;
    for (ZuFramelessWindowState* s : qAsConst(d->windows))
        s->setBorderWidth(width);
}

bool ZuFramelessHelper::isMoveEnabled() const
{
    return d->moveEnabled;
}
bool ZuFramelessHelper::isResizeEnabled() const
{
    return d->resizeEnabled;
}
bool ZuFramelessHelper::isMoveRubberBand() const
{
    return d->moveRubberBand;
}
bool ZuFramelessHelper::isResizeRubberBand() const
{
    return d->resizeRubberBand;
}

void ZuFramelessHelper::setEdgeWidth(int width)
{
    if (width != 0) s_edgeWidth = width;
}

void ZuFramelessHelper::setTitleHeight(int height)
{
    if (height != 0) s_titleHeight = height;
}

int ZuFramelessHelper::edgeWidth()
{
    return s_edgeWidth;
}
int ZuFramelessHelper::titleHeight()
{
    return s_titleHeight;
}

// Returning true keeps these events from the window's own handlers. Only attached widgets are
// looked up, so a child's events count only once they reach the window. The widget check must come
// before the static_cast.
bool ZuFramelessHelper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        if (!watched->isWidgetType()) break;
        if (ZuFramelessWindowState* state = d->windows.value(static_cast<QWidget*>(watched))) {
            state->handleEvent(event);
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
