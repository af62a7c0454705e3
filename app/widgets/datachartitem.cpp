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
    // The paint covers the whole widget with an opaque colour: what lies below is not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void DataChartItem::Curve::pushCandidate(const Sample& s)
{
    while (!maxima.empty() && maxima.back().value <= s.value)
        maxima.pop_back();
    maxima.push_back(s);
    while (!minima.empty() && minima.back().value >= s.value)
        minima.pop_back();
    minima.push_back(s);
}

void DataChartItem::Curve::add(double value)
{
    const Sample s { next++, value };
    samples.push_front(s);
    if (!std::isnan(value)) pushCandidate(s);
}

void DataChartItem::Curve::removeAt(size_t index)
{
    if (index >= samples.size()) return;
    if (index + 1 == samples.size()) {
        const quint64 seq = samples.back().seq;
        samples.pop_back();
        if (!maxima.empty() && maxima.front().seq == seq) maxima.pop_front();
        if (!minima.empty() && minima.front().seq == seq) minima.pop_front();
        return;
    }
    // Only after the chart became narrower than its samples: the candidates are found again.
    samples.erase(samples.begin() + std::ptrdiff_t(index));
    maxima.clear();
    minima.clear();
    for (auto it = samples.rbegin(); it != samples.rend(); ++it)
        if (!std::isnan(it->value)) pushCandidate(*it);
}

void DataChartItem::addData(Curve& curve, double value)
{
    curve.add(value);
    trim();
}

void DataChartItem::trim()
{
    const double n = std::trunc(width() / m_xStep);
    for (Curve& c : m_curves) {
        if (double(c.samples.size()) > n) c.removeAt(static_cast<size_t>(n));
    }
    updateMaxMin();
    update();
}

void DataChartItem::updateMaxMin()
{
    // Curves 1 to 3; when none holds a sample the last figures stay.
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const Curve& c = m_curves[i];
        if (!c.hasExtremes()) continue;
        const double max = c.maxima.front().value;
        const double min = c.minima.front().value;
        m_sampleMax = any ? qMax(m_sampleMax, max) : max;
        m_sampleMin = any ? qMin(m_sampleMin, min) : min;
        any = true;
    }
    if (m_autoRange) {
        // Equal samples span their own size, so a constant curve is not drawn mirrored.
        m_range = m_sampleMax == m_sampleMin ? std::fabs(m_sampleMax) : m_sampleMax - m_sampleMin;
    }
}

int DataChartItem::sampleCount(int index) const
{
    const Curve* c = curve(index);
    return c ? int(c->samples.size()) : 0;
}

const DataChartItem::Curve* DataChartItem::curve(int index) const
{
    return index >= 1 && index <= 4 ? &m_curves[index - 1] : nullptr;
}

QVector<QPointF> DataChartItem::curvePoints(int index) const
{
    QVector<QPointF> points;
    const Curve* c = curve(index);
    if (!c || m_range == 0) return points;
    const double h = height();
    const double base = m_autoRange ? m_sampleMin : m_fixedMin;
    double x = width();
    points.reserve(int(c->samples.size()));
    for (const Curve::Sample& s : c->samples) {
        points.append(QPointF(x, h - (s.value - base) * (h / m_range)));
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
