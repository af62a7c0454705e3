#include "compasscorrectitem.h"

#include <QPainter>
#include <cmath>

CompassCorrectItem::CompassCorrectItem(QWidget* parent)
    : QWidget(parent)
{
}

void CompassCorrectItem::addPoint(double x, double y)
{
    m_raw.append(QPointF(x, y));
    if (m_raw.size() > kMaxSamples) m_raw.removeFirst();
    m_current = QPointF(x, y);
    m_currentScaled = false;
    rescale();
    update();
}

void CompassCorrectItem::clearPoints()
{
    m_raw.clear();
    m_plotted.clear();
}

bool CompassCorrectItem::axesVisible() const
{
    return m_maxX != m_minX && m_maxY != m_minY;
}

QPointF CompassCorrectItem::plottedOrigin() const
{
    const double c = width() / 2;
    return QPointF(c, c);
}

void CompassCorrectItem::rescale()
{
    if (m_raw.isEmpty()) return;
    double r = 0;
    m_maxX = m_minX = m_raw.first().x();
    m_maxY = m_minY = m_raw.first().y();
    for (const QPointF& p : qAsConst(m_raw)) {
        m_maxX = qMax(m_maxX, p.x());
        m_minX = qMin(m_minX, p.x());
        m_maxY = qMax(m_maxY, p.y());
        m_minY = qMin(m_minY, p.y());
        r = qMax(r, std::sqrt(p.x() * p.x() + p.y() * p.y()));
    }
    if (!axesVisible() || !(r > 0) || !std::isfinite(r)) return;
    const double c = width() / 2;
    const double s = c / r;
    const auto plot = [c, s](const QPointF& p) { return QPointF(c + s * p.x(), c - s * p.y()); };
    m_plotted.clear();
    m_current = plot(m_current);
    m_currentScaled = true;
    for (const QPointF& p : qAsConst(m_raw))
        m_plotted.append(plot(p));
}

void CompassCorrectItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(233, 244, 255));
    painter.setBrush(QColor(233, 244, 255));
    painter.drawRect(rect());

    if (m_currentScaled) {
        painter.setPen(QPen(Qt::red, 3, Qt::SolidLine));
        const int x = static_cast<int>(qBound(-1e6, m_current.x(), 1e6));
        const int y = static_cast<int>(qBound(-1e6, m_current.y(), 1e6));
        painter.drawLine(x - 3, y, x + 3, y);
        painter.drawLine(x, y - 3, x, y + 3);
    }

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    for (const QPointF& p : qAsConst(m_plotted))
        painter.drawEllipse(QRectF(p.x() - 1, p.y() - 1, 2, 2));

    if (axesVisible()) {
        QPen pen(Qt::blue, 2, Qt::DotLine);
        painter.setPen(pen);
        const QPointF o = plottedOrigin();
        painter.drawLine(QPointF(0, o.y()), QPointF(width(), o.y()));
        painter.drawLine(QPointF(o.x(), 0), QPointF(o.x(), height()));
    }
}
