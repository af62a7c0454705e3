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
    updateExtents();
    update();
}

void CompassCorrectItem::clearPoints()
{
    m_raw.clear();
    update();
}

bool CompassCorrectItem::axesVisible() const
{
    const double spanX = m_maxX - m_minX;
    const double spanY = m_maxY - m_minY;
    return spanX > 0 && spanY > 0 && std::isfinite(spanX) && std::isfinite(spanY);
}

void CompassCorrectItem::updateExtents()
{
    if (m_raw.isEmpty()) return;
    m_maxX = m_minX = m_raw.first().x();
    m_maxY = m_minY = m_raw.first().y();
    m_radius = 0;
    for (const QPointF& p : qAsConst(m_raw)) {
        m_radius = qMax(m_radius, std::hypot(p.x(), p.y()));
        m_maxX = qMax(m_maxX, p.x());
        m_minX = qMin(m_minX, p.x());
        m_maxY = qMax(m_maxY, p.y());
        m_minY = qMin(m_minY, p.y());
    }
}

QPointF CompassCorrectItem::toPixels(const QPointF& p) const
{
    const int c = qMin(width(), height()) / 2;
    const double s = m_radius > 0 && std::isfinite(m_radius) ? c / m_radius : 0;
    // Up on the screen is +y.
    return QPointF(width() / 2 + s * p.x(), height() / 2 - s * p.y());
}

QList<QPointF> CompassCorrectItem::plottedPoints() const
{
    QList<QPointF> out;
    if (!axesVisible()) return out;
    out.reserve(m_raw.size());
    for (const QPointF& p : qAsConst(m_raw))
        out.append(toPixels(p));
    return out;
}

QPointF CompassCorrectItem::currentPoint() const
{
    return crossVisible() ? toPixels(m_current) : m_current;
}

QPointF CompassCorrectItem::plottedOrigin() const
{
    return axesVisible() ? toPixels(QPointF(0, 0)) : QPointF(width() / 2.0, height() / 2.0);
}

void CompassCorrectItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(233, 244, 255));
    painter.setBrush(QColor(233, 244, 255));
    painter.drawRect(rect());
    if (!axesVisible()) return;

    const QPointF cross = currentPoint();
    painter.setPen(QPen(Qt::red, 3, Qt::SolidLine));
    painter.drawLine(cross - QPointF(3, 0), cross + QPointF(3, 0));
    painter.drawLine(cross - QPointF(0, 3), cross + QPointF(0, 3));

    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    for (const QPointF& p : plottedPoints())
        painter.drawEllipse(QRectF(p.x() - 1, p.y() - 1, 2, 2));

    QPen pen(Qt::blue, 2, Qt::DotLine);
    painter.setPen(pen);
    const QPointF o = plottedOrigin();
    painter.drawLine(QPointF(0, o.y()), QPointF(width(), o.y()));
    painter.drawLine(QPointF(o.x(), 0), QPointF(o.x(), height()));
}
