/*
 * Paints a pill-shaped track with a sliding knob and turns left-button drags into state changes. A
 * press stores the start, moves store the latest position, and the release weighs the distance and
 * end point before it emits stateChanged. Painting derives the knob and the colour split from
 * those two stored positions, so they must be reset for the knob to return to rest.
 */
#include "switchcontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cstdlib>

SwitchControl::SwitchControl(QWidget* parent)
    : QWidget(parent)
{
    // Moves now arrive with no button held as well; mouseMoveEvent drops them through m_pressed.
    setMouseTracking(true);
}

void SwitchControl::setUncheckedColor(const QColor& start, const QColor& end)
{
    m_offStart = start;
    m_offEnd = end;
}

void SwitchControl::setCheckedColor(const QColor& start, const QColor& end)
{
    m_onStart = start;
    m_onEnd = end;
}

void SwitchControl::setStateText(const QString& offText, const QString& onText, const QColor& textColor)
{
    m_offText = offText;
    m_onText = onText;
    m_textColor = textColor;
}

void SwitchControl::setOn(bool on)
{
    // An unchanged state returns before the reset, so it leaves a drag in progress alone.
    if (m_on == on) return;
    m_on = on;
    m_settled = true;
    resetPositions();
    update();
}

int SwitchControl::restLeft() const
{
    // The knob is height - 4 wide, which leaves 2 px free at either end: at 100 by 30 it rests at
    // 72 and ends at 98.
    return m_on ? width() - height() + 2 : 2;
}

void SwitchControl::resetPositions()
{
    m_pressPos = QPoint();
    m_dragPos = QPoint();
}

int SwitchControl::knobLeft() const
{
    if (!m_dragged) return restLeft();
    const int dx = m_dragPos.x() - m_pressPos.x();
    // At 100 by 30, dragging 40 px left from on gives 72 - 40 = 32. From off the offset itself is
    // the position, held to at least 2 by the clamp.
    const int k = m_on ? restLeft() + dx : dx;
    return qMax(2, qMin(k, width() - height() + 2));
}

int SwitchControl::splitX() const
{
    if (m_on) return m_settled ? width() : width() - std::abs(m_dragPos.x() - m_pressPos.x());
    return m_dragPos.x() - m_pressPos.x();
}

void SwitchControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    m_pressed = true;
    m_settled = false;
    m_pressPos = event->pos();
}

void SwitchControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) return;
    m_dragged = true;
    const QPoint p = event->pos();
    // The comparison is with the last stored position, not the last event, so slow movement adds
    // up until it counts. Within 9 px of the right edge each move is taken, letting the knob reach
    // the end.
    if (std::abs(m_dragPos.x() - p.x()) <= 3 && m_dragPos.y() - p.y() <= 3 && width() - p.x() > 9) return;
    m_dragPos = p;
    repaint();
}

void SwitchControl::mouseReleaseEvent(QMouseEvent* event)
{
    const int w = width();
    if (m_pressed) {
        m_pressed = false;
        if (m_dragged) {
            m_dragged = false;
            const bool farEnough
                = std::abs(m_dragPos.x() - m_pressPos.x()) > w / 2 || m_dragPos.y() - m_pressPos.y() > w / 2;
            if (w >= height() && farEnough) {
                m_settled = true;
                const int x = event->pos().x();
                // At width 100, switching on needs a release at x = 67 or more, switching off one
                // at 33 or less. In between the state stays.
                if (!m_on && 3 * x > 2 * w) {
                    m_on = true;
                    // m_on changes before the signal goes out, so a directly connected slot that
                    // calls isOn reads the new state.
                    emit stateChanged(true);
                } else if (!m_on) {
                    resetPositions();
                } else if (3 * x < w) {
                    m_on = false;
                    emit stateChanged(false);
                }
            }
        }
    }
    if (!m_on) resetPositions();
    repaint();
}

void SwitchControl::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath pill;
    pill.moveTo(h / 2.0, 0);
    // Half circles of diameter h form the ends: this one runs from the top through the left to the
    // bottom, the next from the bottom through the right to the top.
    pill.arcTo(QRectF(0, 0, h, h), 90, 180);
    pill.lineTo(w - h / 2.0, h);
    pill.arcTo(QRectF(w - h, 0, h, h), 270, 180);
    pill.lineTo(h / 2.0, 0);

    const auto gradient = [h](const QColor& a, const QColor& b) {
        QLinearGradient g(0, 0, 0, h - 1);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        return g;
    };
    const int x = splitX();
    QPainterPath onLeft;
    onLeft.addRect(QRectF(0, 0, x, h));
    const QPainterPath onPart = pill.intersected(onLeft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient(m_onStart, m_onEnd));
    painter.drawPath(onPart);
    if (x < w) {
        QPainterPath offRight;
        offRight.addRect(QRectF(x, 0, w - x, h));
        painter.setBrush(gradient(m_offStart, m_offEnd));
        painter.drawPath(pill.intersected(offRight));
    }
    painter.setPen(QColor(173, 173, 173));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(onPart);

    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter, m_on ? m_onText : m_offText);

    const QRect knob = QRect(knobLeft(), 2, h - 4, h - 4).intersected(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient(m_knobStart, m_knobEnd));
    painter.drawEllipse(knob);
    QColor outline(173, 173, 173);
    outline.setAlpha(160);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(knob);
    // This comes after the offsets were used for painting, so the reset shows only from the next
    // paint on.
    if (!m_dragged && knob.left() <= 3) resetPositions();
}
