#pragma once
// Small helpers shared by the frameless windows and the floating panels.
#include <QColor>
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// Dragging by the mouse: the grabbed point stays under the cursor. Positions are in the
// coordinates of the widget's parent (screen coordinates for a window).
struct ZuDragMove {
    bool pressed = false;
    QPoint offset;

    void start(const QPoint& globalPos, const QPoint& widgetPos)
    {
        pressed = true;
        offset = globalPos - widgetPos;
    }
    QPoint target(const QPoint& globalPos) const { return globalPos - offset; }
    void stop() { pressed = false; }
};

// pos held so that the widget stays inside its parent (unchanged without a parent).
QPoint zuClampToParent(const QWidget* widget, const QPoint& pos);

// Window flags of the frameless dialogs: a window of its own even when it has a parent.
Qt::WindowFlags zuFramelessDialogFlags();

// The white rounded panel with a 2 px outline that several windows paint under their children.
void zuPaintRoundedPanel(QWidget* widget, const QColor& outline, qreal radius);

// The dialog background picture stretched over the whole widget.
void zuPaintDialogBackground(QWidget* widget);

// Style of the labelled buttons of the message box and the small dialogs.
QString zuDialogButtonStyle();
