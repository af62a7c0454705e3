/*
 * Draws two gauges: a bar whose fill follows a value within a range, and a row of growing bars
 * coloured by counts of good and bad. The setters store state, and the geometry and colour getters
 * work out from it what paintEvent draws, so both can be read without painting. The bar gauge
 * keeps number and words apart: setValue moves the fill, setValueText changes the text. The signal
 * bars hold good + bad within the bar count.
 */
#include "zugauges.h"

#include <QFontMetrics>

#include <QPainter>
#include <cmath>

ProgressBar::ProgressBar()
    : QLabel(nullptr)
{
    m_font.setPointSize(8);
}

void ProgressBar::setValue(double value)
{
    // NaN needs its own test, because both range comparisons are false for it.
    if (std::isnan(value) || value < m_min || value > m_max) return;
    // An equal value is skipped only while one is shown; after clearValue the same number must get
    // through to set m_hasValue again.
    if (value == m_value && m_hasValue) return;
    m_value = value;
    m_hasValue = true;
    update();
}

void ProgressBar::setValueText(const QString& text)
{
    m_text = text;
    update();
}

void ProgressBar::clearValue()
{
    m_hasValue = false;
    m_text.clear();
    update();
}

void ProgressBar::setTextFont(const QFont& font)
{
    m_font = font;
    update();
}

void ProgressBar::setBarSize(double width, double height)
{
    setFixedSize(static_cast<int>(width), static_cast<int>(height));
}

// Keeps m_span in step with the limits, since fillRect divides by it; equal limits give 0, for
// which fillRect returns an empty rectangle.
void ProgressBar::setRange(double min, double max)
{
    m_min = min;
    m_max = max;
    m_span = max - min;
}

void ProgressBar::setBarColor(const QColor& color)
{
    m_fillColor = color;
}
void ProgressBar::setOrientation(int orientation)
{
    m_orientation = orientation;
}

QRectF ProgressBar::barRect() const
{
    // Integer division: a width of 200 leaves 10 px free on the right and a bar of 190.
    return QRectF(0, 0, width() - width() / 20, height());
}

QRectF ProgressBar::fillRect() const
{
    if (!m_hasValue || m_span == 0 || !std::isfinite(m_span)) return QRectF();
    const QRectF bar = barRect();
    QRectF fill;
    if (m_orientation == 2) {
        // The top of the fill sinks as the value falls: with a range of -40 to 60 and a height of
        // 120, the value 10 gives y = 50 * 1.2 = 60 and a fill 58 px high.
        const double y = (m_max - m_value) * (bar.height() / m_span);
        fill = QRectF(bar.x() + 2, y, bar.width() - 4, bar.y() + bar.height() - 2 - y);
    } else {
        // The left inset is taken off the width, so the right end stays on the scale: in a bar of
        // 190 with the range -40 to 60, the value 10 gives 1.9 * 50 - 2 = 93 and ends at x = 95,
        // the middle.
        fill = QRectF(
            bar.x() + 2, bar.y() + 2, (bar.width() / m_span) * (m_value - m_min) - (bar.x() + 2), bar.height() - 4);
    }
    // A value at or outside the range's end fills nothing instead of a sliver the wrong way.
    fill.setWidth(qMax(0.0, fill.width()));
    fill.setHeight(qMax(0.0, fill.height()));
    return fill;
}

QPoint ProgressBar::textPos() const
{
    const QRectF bar = barRect();
    const int length = m_text.size();
    // length counts characters, not pixels: 4 characters in a bar of 190 start at 63.3 - 4, cut to
    // 59.
    int x = bar.width() / 5 > length ? static_cast<int>(bar.width() / 3 - length) : 0;
    // Moved left where the text would run into the frame's right edge (a narrow upright bar
    // showing "-100").
    const int room = static_cast<int>(bar.width()) - 2 - QFontMetrics(m_font).horizontalAdvance(m_text);
    if (x > room) x = qMax(0, room);
    return QPoint(x, static_cast<int>(bar.height() * 2 / 3));
}

QColor ProgressBar::shownFillColor() const
{
    return isEnabled() ? m_fillColor : QColor(190, 190, 190);
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    // A disabled gauge shows an old value: frame, fill and text in grey.
    const QColor ink = isEnabled() ? QColor(Qt::black) : QColor(150, 150, 150);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 2));
    painter.drawRect(barRect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shownFillColor());
    const QRectF fill = fillRect();
    if (!fill.isEmpty()) painter.drawRect(fill);
    painter.setPen(ink);
    painter.setFont(m_font);
    painter.drawText(textPos(), m_text);
}

SignalStrengthWidget::SignalStrengthWidget(QWidget* parent)
    : QWidget(parent)
{
}

void SignalStrengthWidget::setBarStyle(uchar count, uchar direction, uchar firstBarHeightPercent, uchar gapPercent)
{
    m_count = count;
    m_direction = direction;
    m_firstPercent = firstBarHeightPercent;
    m_gapPercent = gapPercent;
    clampLevel();
}

void SignalStrengthWidget::clampLevel()
{
    // Good bars are cut first, so m_count - m_good cannot go below zero: 2 good and 3 bad become 2
    // and 1 when the count drops to 3.
    m_good = qMin(m_good, m_count);
    m_bad = qMin<uchar>(m_bad, m_count - m_good);
}

void SignalStrengthWidget::setSignalLevel(uchar good, uchar bad)
{
    good = qMin(good, m_count);
    bad = qMin<uchar>(bad, m_count - good);
    // Compared after clamping, so an oversized level that comes again does not repaint.
    if (good == m_good && bad == m_bad) return;
    m_good = good;
    m_bad = bad;
    repaint();
}

void SignalStrengthWidget::setFirstBarPercent(uchar percent)
{
    m_firstPercent = percent;
    repaint();
}

void SignalStrengthWidget::setGapPercent(uchar percent)
{
    m_gapPercent = percent;
    repaint();
}

void SignalStrengthWidget::setGoodColor(const QColor& color)
{
    m_goodColor = color;
    repaint();
}

void SignalStrengthWidget::setBadColor(const QColor& color)
{
    m_badColor = color;
    repaint();
}

void SignalStrengthWidget::setIdleColor(const QColor& color)
{
    m_idle = color;
    repaint();
}

void SignalStrengthWidget::setColors(const QColor& good, const QColor& bad, const QColor& idle)
{
    m_goodColor = good;
    m_badColor = bad;
    m_idle = idle;
}

QRectF SignalStrengthWidget::exactBarRect(int i) const
{
    const int n = m_count;
    if (i < 0 || i >= n) return QRectF();
    const double W = width() - m_left - m_right;
    const double H = height() - m_top - m_bottom;
    if (m_direction > 7) return QRectF(m_left, m_top, W, H);
    const bool sideways = m_direction > 3;
    const double a = sideways ? H : W; // along the row of bars
    const double b = sideways ? W : H; // bar height
    // Solves n * barWidth + (n - 1) * gap = a, with gap a percentage of barWidth. Five bars, a gap
    // of 80 and a = 98 give 9800 / 820 = 11.95 per bar and 9.56 between them. The check on i
    // ensures n is at least 1 here, so the divisor is not zero.
    const double barWidth = a * 100 / (n * 100.0 + m_gapPercent * (n - 1));
    const double gap = barWidth * m_gapPercent / 100;
    const double first = m_firstPercent * b / 100;
    // With one bar there is no step; that bar is the last one and takes the full height.
    const double step = n > 1 ? (b - first) / (n - 1) : 0;
    const bool last = i == n - 1;
    const double u = i * (barWidth + gap);
    // The last bar takes what is left, so rounding cannot move the row's end off the edge.
    const double along = last ? a - u : barWidth;
    const double tall = last ? b : first + i * step;
    switch (m_direction) {
    case 0: // left to right, standing on the bottom edge
        return QRectF(m_left + u, m_top + H - tall, along, tall);
    case 1: // right to left, standing on the bottom edge
        return QRectF(m_left + W - u - along, m_top + H - tall, along, tall);
    case 2: // left to right, hanging from the top edge
        return QRectF(m_left + u, m_top, along, tall);
    case 3: // right to left, hanging from the top edge
        return QRectF(m_left + W - u - along, m_top, along, tall);
    case 4: // growing from the left edge, bottom to top
        return QRectF(m_left, m_top + H - u - along, tall, along);
    case 5: // growing from the left edge, top to bottom
        return QRectF(m_left, m_top + u, tall, along);
    case 6: // growing from the right edge, bottom to top
        return QRectF(m_left + W - tall, m_top + H - u - along, tall, along);
    default: // growing from the right edge, top to bottom
        return QRectF(m_left + W - tall, m_top + u, tall, along);
    }
}

QRect SignalStrengthWidget::barRect(int i) const
{
    const QRectF r = exactBarRect(i);
    // With the default settings at 100 x 50 px, bar 1 has x = 22.51 and width 11.95: idle it
    // becomes 23 and 12, lit 22 and 11.
    if (i >= m_good + m_bad) {
        const auto round = [](double v) { return static_cast<int>(v + 0.5); };
        return QRect(round(r.x()), round(r.y()), round(r.width()), round(r.height()));
    }
    return QRect(
        static_cast<int>(r.x()), static_cast<int>(r.y()), static_cast<int>(r.width()), static_cast<int>(r.height()));
}

QColor SignalStrengthWidget::barColor(int i) const
{
    if (i < m_good) return m_goodColor;
    if (i < m_good + m_bad) return m_badColor;
    return m_idle;
}

QColor SignalStrengthWidget::backgroundColor() const
{
    // Good is tested first and wins a tie. Of five bars, 3 good give green, 3 bad red, 2 good with
    // 1 bad yellow (6 > 5), and 2 good alone grey.
    const int n = m_count;
    if (2 * m_good >= n) return QColor(192, 255, 192);
    if (2 * m_bad >= n) return QColor(255, 192, 192);
    if (2 * m_good + 2 * m_bad > n) return QColor(255, 255, 192);
    return QColor(192, 192, 192);
}

void SignalStrengthWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(backgroundColor());
    painter.drawRect(0, 0, width(), height());
    for (int i = 0; i < m_count; ++i) {
        const QColor c = barColor(i);
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
        painter.drawRect(barRect(i));
    }
}
