#pragma once
// Small helpers shared by the frameless windows and the floating panels.
#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <Qt>

#include <initializer_list>

class QGridLayout;
class QLabel;
class QPainter;
class QRect;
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

// A window shown over the middle of the program's window: its parent's window, else the active
// window, else the largest other visible window; kept on that window's screen. Without such a
// window it stays where it is.
void zuCentreOnProgramWindow(QWidget* window);

// A file path whose wrapped lines break after a folder separator, not inside a name: a
// zero-width space follows each separator, a word joiner each hyphen and space.
QString zuBreakablePath(const QString& path);

// Window flags of the frameless dialogs: a window of its own even when it has a parent.
Qt::WindowFlags zuFramelessDialogFlags();

// The white rounded panel with a 2 px outline that several windows paint under their children.
void zuPaintRoundedPanel(QWidget* widget, const QColor& outline, qreal radius);

// A picture stretched over a widget: loaded once, rescaled only when the widget's size changes,
// and of the scaled copy only the exposed part is drawn.
class ZuScaledPicture {
public:
    explicit ZuScaledPicture(const QString& file);
    // The picture scaled to size (null when the file could not be read).
    const QPixmap& at(const QSize& size);
    // Draws the part of the picture stretched over widget that lies in exposed.
    void paint(QPainter& painter, const QWidget* widget, const QRect& exposed);
    // How often the picture was scaled.
    int scaleCount() const { return m_scales; }

private:
    QString m_file;
    QPixmap m_source;
    QPixmap m_scaled;
    bool m_loaded = false;
    int m_scales = 0;
};

// The dialog background picture stretched over the whole widget; exposed: the part to draw.
void zuPaintDialogBackground(QWidget* widget, const QRect& exposed);

// Sets the text of a readout that changes often. A shown readout takes a fixed size (its laid-out
// size, grown when a text needs more room), so a new text repaints the label without laying out
// its window again; the same text does nothing. A wrapping readout keeps its width and grows in height.
void zuSetReadoutText(QLabel* label, const QString& text);

// A wrapping caption that breaks only between its words: its minimum width is that of its widest
// run between spaces, so a caption without spaces (a Chinese one) stays on one line. Call it again
// after each new text (a language switch).
void zuWrapBetweenWords(QLabel* label);

// Grids stacked one over another line up their columns: each column is at least as wide as the
// widest item that column holds in any of them. Call it again after their texts change.
void zuAlignGridColumns(std::initializer_list<QGridLayout*> grids);

// Style of the labelled buttons of the message box and the small dialogs.
QString zuDialogButtonStyle();
