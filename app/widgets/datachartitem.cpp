#include "datachartitem.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kCurveColors[4] = { QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 85, 255), QColor(170, 85, 255) };

} // namespace

DataChartItem::DataChartItem(QWidget* parent)
    : QWidget(parent)
{
}

void DataChartItem::setValueRange(double max, double min)
{
    m_fixedMax = max;
    m_fixedMin = min;
    m_range = max - min;
}

void DataChartItem::setAutoRange(bool on, double range)
{
    m_autoRange = on;
    if (!on) m_range = range;
}

void DataChartItem::getMaxMin(double* max, double* min)
{
    updateMaxMin();
    if (max) *max = m_sampleMax;
    if (min) *min = m_sampleMin;
}

void DataChartItem::addData1(double value)
{
    addData(m_curves[0], value);
}
void DataChartItem::addData2(double value)
{
    addData(m_curves[1], value);
}
void DataChartItem::addData3(double value)
{
    addData(m_curves[2], value);
}
void DataChartItem::addData4(double value)
{
    addData(m_curves[3], value);
}

void DataChartItem::setXStep(double step)
{
    if (step > 0) m_xStep = step;
}

void DataChartItem::addData(QList<double>& curve, double value)
{
    curve.prepend(value);
    trim();
}

void DataChartItem::trim()
{
    const double n = std::trunc(width() / m_xStep);
    for (QList<double>& c : m_curves) {
        if (c.size() > n) c.removeAt(static_cast<int>(n));
    }
    m_combined = m_curves[0] + m_curves[1] + m_curves[2];
    updateMaxMin();
    update();
}

void DataChartItem::updateMaxMin()
{
    if (!m_combined.isEmpty()) {
        m_sampleMax = m_sampleMin = m_combined.first();
        for (double v : qAsConst(m_combined)) {
            m_sampleMax = qMax(m_sampleMax, v);
            m_sampleMin = qMin(m_sampleMin, v);
        }
    }
    if (m_autoRange) {
        // Equal samples span their own size, so a constant curve is not drawn mirrored.
        m_range = m_sampleMax == m_sampleMin ? std::fabs(m_sampleMax) : m_sampleMax - m_sampleMin;
    }
}

int DataChartItem::sampleCount(int index) const
{
    const QList<double>* c = curve(index);
    return c ? c->size() : 0;
}

const QList<double>* DataChartItem::curve(int index) const
{
    return index >= 1 && index <= 4 ? &m_curves[index - 1] : nullptr;
}

QVector<QPointF> DataChartItem::curvePoints(int index) const
{
    QVector<QPointF> points;
    const QList<double>* c = curve(index);
    if (!c || m_range == 0) return points;
    const double h = height();
    const double base = m_autoRange ? m_sampleMin : m_fixedMin;
    double x = width();
    for (double v : *c) {
        points.append(QPointF(x, h - (v - base) * (h / m_range)));
        x -= m_xStep;
    }
    return points;
}

std::optional<int> DataChartItem::zeroLineY() const
{
    if (!(m_sampleMax >= 0 && m_sampleMin <= 0)) return std::nullopt;
    const double h = height();
    double y;
    if (m_sampleMax == m_sampleMin) {
        y = h / 2;
    } else if (m_autoRange) {
        if (m_range == 0) return std::nullopt;
        y = h - (h / m_range) * (0 - m_sampleMin);
    } else {
        if (m_fixedMax == m_fixedMin) return std::nullopt;
        y = h - (h / (m_fixedMax - m_fixedMin)) * (0 - m_fixedMin);
    }
    if (!std::isfinite(y)) return std::nullopt;
    return static_cast<int>(qBound(-1e9, y, 1e9));
}

void DataChartItem::setUseAntialiasing(bool on)
{
    m_antialiasing = on;
    update();
}

void DataChartItem::setHorizontalLineColor(const QColor& color)
{
    m_lineColor = color;
    update();
}

void DataChartItem::setShowPoint(bool show)
{
    m_showPoint = show;
    update();
}

void DataChartItem::resizeEvent(QResizeEvent*)
{
    trim();
}

void DataChartItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_antialiasing) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(233, 244, 255));
    painter.drawRect(rect());

    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 4; ++i) {
        const QVector<QPointF> points = curvePoints(i);
        QPainterPath path;
        bool started = false;
        for (const QPointF& p : points) {
            if (!std::isfinite(p.y())) continue;
            if (!started) {
                path.moveTo(p);
                started = true;
            }
            path.lineTo(p);
        }
        painter.setPen(QPen(kCurveColors[i - 1], 1, Qt::SolidLine));
        painter.drawPath(path);
    }

    if (const std::optional<int> y = zeroLineY()) {
        QPen pen(Qt::darkGray, 1);
        pen.setDashPattern({ 5, 10, 5, 10 });
        painter.setPen(pen);
        painter.drawLine(0, *y, width(), *y);
    }
}
