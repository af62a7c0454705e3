/*
 * Provides three labels that paint themselves in place of QLabel: a dot that changes colour for a
 * moment, a picture turned about a pivot, and a text cut to the room it has. A timer ends the
 * dot's flash, and the painter turns the picture at each paint, so the stored pixmap stays
 * unrotated. For the text, linesFor decides the breaks and the cut; painting, shownLines and
 * isElided call it with the same width and line count, so they agree on what is visible.
 */
#include "zulabels.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

ZuTwinkleLabel::ZuTwinkleLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ZuTwinkleLabel::twinkle()
{
    if (m_flashing) return;
    m_flashing = true;
    m_current = m_flashColor;
    update();
    // With this as the context object, the timer's call is dropped if the label is destroyed
    // before it fires.
    QTimer::singleShot(kFlashMs, Qt::CoarseTimer, this, [this] {
        m_current = m_normal;
        update();
        m_flashing = false;
    });
}

void ZuTwinkleLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QBrush(m_current, Qt::SolidPattern));
    painter.drawEllipse(QRect(1, 1, width() - 2, height() - 2));
}

ZuRotateImgLabel::ZuRotateImgLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ZuRotateImgLabel::setRotation(float degrees, int pivotX, int pivotY)
{
    m_angle = degrees;
    m_pivotX = pivotX;
    m_pivotY = pivotY;
    update();
}

void ZuRotateImgLabel::setImage(const QString& file, int x, int y)
{
    QPixmap loaded;
    if (!loaded.load(file)) {
        m_picture = QPixmap();
        return;
    }
    // Scaled once, to the label's size at this moment, so the label must have its size before the
    // call.
    m_picture = loaded.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    m_x = x;
    m_y = y;
    update();
}

QTransform ZuRotateImgLabel::paintTransform() const
{
    // Qt applies the last call first: a point is moved so the pivot is the origin, turned, then
    // moved back. With the pivot at (50, 50) and 90 degrees, (60, 50) becomes (10, 0), then (0,
    // 10), then (50, 60).
    QTransform t;
    t.translate(m_pivotX, m_pivotY);
    t.rotate(m_angle);
    t.translate(-m_pivotX, -m_pivotY);
    return t;
}

void ZuRotateImgLabel::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull()) return;
    QPainter painter(this);
    painter.save();
    painter.setTransform(paintTransform(), true);
    painter.drawPixmap(QRect(m_x, m_y, m_picture.width(), m_picture.height()), m_picture);
    painter.restore();
}

// A maxLines below 1 becomes 1, because shownLineCount clamps to the range 1 to m_maxLines, which
// must not be empty.
ZuElidedLabel::ZuElidedLabel(QWidget* parent, int maxLines)
    : QLabel(parent)
    , m_maxLines(std::max(1, maxLines))
{
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

// Asks for the paragraphs unwrapped, up to m_maxLines of them: three paragraphs with a limit of 2
// ask for the height of two lines and the width of the widest paragraph.
QSize ZuElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QStringList paragraphs = text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& p : paragraphs)
        widest = std::max(widest, metrics.horizontalAdvance(p));
    const QMargins m = contentsMargins();
    const int lines = std::min(int(paragraphs.size()), m_maxLines);
    return QSize(widest + 2 * margin() + m.left() + m.right() + 1,
        lines * metrics.lineSpacing() + 2 * margin() + m.top() + m.bottom());
}

QSize ZuElidedLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    // The ellipsis, whatever the text: it gives way to every other item of a layout.
    const int least = metrics.horizontalAdvance(QChar(0x2026)) + 2;
    return QSize(least + 2 * margin() + m.left() + m.right(), sizeHint().height());
}

int ZuElidedLabel::shownLineCount() const
{
    // Whole lines only: 40 px at a spacing of 15 hold 2, and 10 px still give 1.
    const int room = contentsRect().height() - 2 * margin();
    return std::clamp(room / std::max(1, QFontMetrics(font()).lineSpacing()), 1, m_maxLines);
}

namespace {

// The first line of text broken at a word end within width, and where the text after it starts.
// A word wider than width alone makes the line (the caller cuts it).
QString firstLine(const QString& text, const QFont& font, qreal width, int* next)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // If no line comes back, next stays at the end of the text, which ends the caller's loop.
    QString shown;
    *next = text.size();
    if (line.isValid()) {
        // The width must be set before the length is read, as it decides where the line breaks.
        line.setLineWidth(width);
        shown = text.mid(line.textStart(), line.textLength());
        *next = line.textStart() + line.textLength();
    }
    layout.endLayout();
    return shown;
}

} // namespace

// Fills lines paragraph by paragraph until one allowed line is left, which takes all the remaining
// text with its line breaks turned into spaces: paragraphs a, b and c in two lines give "a" and "b
// c". An empty text gives no lines.
QStringList ZuElidedLabel::linesFor(int width, int lines, bool* elided) const
{
    *elided = false;
    QStringList out;
    if (text().isEmpty()) return out;
    const QFontMetrics metrics(font());
    const QString ellipsis(QChar(0x2026));
    const QStringList paragraphs = text().split(QLatin1Char('\n'));
    for (int p = 0; p < paragraphs.size(); ++p) {
        QString rest = paragraphs[p];
        // The test comes last so that an empty paragraph still adds its blank line.
        do {
            if (out.size() == lines - 1) {
                // The last line holds what is left; cut short at a word end when it does not fit.
                for (int q = p + 1; q < paragraphs.size(); ++q)
                    rest += QLatin1Char(' ') + paragraphs[q];
                rest = rest.trimmed();
                if (metrics.horizontalAdvance(rest) <= width) {
                    out << rest;
                    return out;
                }
                *elided = true;
                int next = 0;
                const QString head
                    = firstLine(rest, font(), width - metrics.horizontalAdvance(ellipsis), &next).trimmed();
                // head can be a single word too wide for the line; then elidedText cuts inside it.
                out << (metrics.horizontalAdvance(head + ellipsis) <= width
                        ? head + ellipsis
                        : metrics.elidedText(rest, Qt::ElideRight, width));
                return out;
            }
            int next = 0;
            const QString line = firstLine(rest, font(), width, &next).trimmed();
            if (metrics.horizontalAdvance(line) > width) {
                // One word wider than the label.
                *elided = true;
                out << metrics.elidedText(line, Qt::ElideRight, width);
            } else {
                out << line;
            }
            rest = rest.mid(next);
        } while (!rest.trimmed().isEmpty());
    }
    return out;
}

QStringList ZuElidedLabel::shownLines() const
{
    bool elided = false;
    return linesFor(contentsRect().width() - 2 * margin(), shownLineCount(), &elided);
}

bool ZuElidedLabel::isElided() const
{
    bool elided = false;
    linesFor(contentsRect().width() - 2 * margin(), shownLineCount(), &elided);
    return elided;
}

void ZuElidedLabel::paintEvent(QPaintEvent*)
{
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    bool elided = false;
    const QStringList lines = linesFor(room.width(), shownLineCount(), &elided);
    const QString tip = elided ? text() : QString();
    // Set only on a change, since this runs at every paint.
    if (toolTip() != tip) setToolTip(tip);
    QPainter painter(this);
    const int spacing = QFontMetrics(font()).lineSpacing();
    const int high = int(lines.size()) * spacing;
    const Qt::Alignment align = alignment();
    // With 40 px of room and two lines of 15, the text starts 5 px down when centred and 10 px
    // down at the bottom. QRect::bottom() is top + height - 1, hence the + 1.
    int top = room.top();
    if (align & Qt::AlignVCenter)
        top += (room.height() - high) / 2;
    else if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - high;
    for (const QString& line : lines) {
        const QRect at(room.left(), top, room.width(), spacing);
        style()->drawItemText(&painter, at, int(align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, palette(),
            isEnabled(), line, foregroundRole());
        top += spacing;
    }
}

// Works out at the moment of the tip whether the text is cut, so the answer fits the present text
// and size even before the next paint.
bool ZuElidedLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // Only a shortened text has its whole text as a tip.
        if (!isElided()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
