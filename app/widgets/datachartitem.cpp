#include "datachartitem.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Columns the picture of the curves has beyond the chart's right edge.
const int kPictureMargin = 8;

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
        if (double(c.samples.size()) <= n) continue;
        // A sample that goes from the middle moves the ones after it: the picture is drawn anew.
        if (static_cast<size_t>(n) + 1 != c.samples.size()) m_drawn.valid = false;
        c.removeAt(static_cast<size_t>(n));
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

const std::vector<QPointF>& DataChartItem::drawnPoints(int index) const
{
    // As curvePoints places them, into a buffer that keeps its room.
    m_points.clear();
    const Curve* c = curve(index);
    if (!c || m_range == 0) return m_points;
    const double h = height();
    const double base = m_autoRange ? m_sampleMin : m_fixedMin;
    double x = width();
    for (const Curve::Sample& s : c->samples) {
        const double y = h - (s.value - base) * (h / m_range);
        if (std::isfinite(y)) m_points.emplace_back(x, y);
        x -= m_xStep;
    }
    return m_points;
}

void DataChartItem::drawCurves(QPainter& painter, double left, double right) const
{
    // A line is drawn alike wherever it lies in its curve, except the first and the last (their
    // ends are capped). So a part of a curve takes every line that reaches within 2 px of the
    // edges and one more line beyond each: its own first and last lines fall outside.
    const double margin = 2;
    for (int i = 1; i <= 4; ++i) {
        const std::vector<QPointF>& points = drawnPoints(i); // newest first, x falling
        const int n = int(points.size());
        int first = 0;
        while (first + 1 < n && points[first + 1].x() >= right + margin)
            ++first;
        if (first > 0) --first;
        int last = first;
        while (last + 1 < n && points[last].x() > left - margin)
            ++last;
        if (last + 1 < n) ++last;
        QPainterPath path;
        for (int k = first; k <= last && k < n; ++k) {
            if (k == first) path.moveTo(points[k]);
            path.lineTo(points[k]);
        }
        painter.setPen(QPen(kCurveColors[i - 1], 1, Qt::SolidLine));
        painter.drawPath(path);
    }
}

void DataChartItem::updatePicture()
{
    const QSize size = this->size();
    if (size.isEmpty()) {
        m_picture = QPixmap();
        m_drawn.valid = false;
        return;
    }
    const qreal dpr = devicePixelRatioF();
    const double base = m_autoRange ? m_sampleMin : m_fixedMin;
    const QColor background(233, 244, 255);
    // Every curve that shows samples took the same number of new ones: the picture moves by
    // them, if that is a whole number of pixels.
    bool moves = m_drawn.valid && m_drawn.size == size && m_drawn.dpr == dpr && m_drawn.range == m_range
        && m_drawn.base == base && m_drawn.xStep == m_xStep && m_drawn.antialiasing == m_antialiasing;
    quint64 added = 0;
    bool anyCurve = false;
    for (int i = 0; i < 4 && moves; ++i) {
        const Curve& c = m_curves[i];
        if (c.samples.empty() && m_drawn.count[i] == 0) continue;
        const quint64 n = c.next - m_drawn.next[i];
        if (anyCurve && n != added) moves = false;
        added = n;
        anyCurve = true;
    }
    if (moves && added == 0) return; // up to date
    const double shift = double(added) * m_xStep;
    const double shiftPixels = shift * dpr;
    const double w = size.width();
    // What is drawn again: at the right from the line that was the first of its curve (it
    // loses its cap), at the left up to the line that became the last (it takes one).
    double rightFrom = w - shift - 2;
    double leftTo = -1;
    if (moves && shiftPixels == std::floor(shiftPixels)) {
        for (int i = 0; i < 4; ++i) {
            const Curve& c = m_curves[i];
            const std::vector<QPointF>& points = drawnPoints(i + 1);
            const double newest = w - shift; // where the newest sample drawn before lies now
            const size_t n = points.size();
            size_t k = 0;
            while (k < n && points[k].x() > newest)
                ++k;
            if (k < n) rightFrom = std::min(rightFrom, points[std::min(k + 1, n - 1)].x() - 2);
            if (m_drawn.count[i] + added > c.samples.size()) {
                leftTo = std::max(leftTo, w - double(c.samples.size()) * m_xStep + m_xStep + 2);
                if (n > 0) leftTo = std::max(leftTo, points[n >= 2 ? n - 2 : 0].x() + 2);
            }
        }
        if (rightFrom <= leftTo + 2 || rightFrom < 0) moves = false;
    } else {
        moves = false;
    }

    if (moves) {
        m_picture.scroll(-int(shiftPixels), 0, m_picture.rect());
        QPainter painter(&m_picture);
        if (m_antialiasing) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        const auto redraw = [&](double left, double right) {
            const QRectF strip(left, 0, right - left, size.height());
            painter.setClipRect(strip);
            painter.fillRect(strip, background);
            drawCurves(painter, left, right);
        };
        redraw(std::floor(rightFrom), w + kPictureMargin);
        if (leftTo >= 0) redraw(0, std::ceil(leftTo));
    } else {
        // Wider than the chart: the newest line, at the right edge, is not cut where it ends.
        const QSize pixels = QSize(size.width() + kPictureMargin, size.height()) * dpr;
        if (m_picture.size() != pixels) m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(dpr);
        m_picture.fill(background);
        QPainter painter(&m_picture);
        if (m_antialiasing) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawCurves(painter, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    }
    m_drawn.valid = true;
    m_drawn.size = size;
    m_drawn.dpr = dpr;
    m_drawn.range = m_range;
    m_drawn.base = base;
    m_drawn.xStep = m_xStep;
    m_drawn.antialiasing = m_antialiasing;
    for (int i = 0; i < 4; ++i) {
        m_drawn.next[i] = m_curves[i].next;
        m_drawn.count[i] = m_curves[i].samples.size();
    }
}

void DataChartItem::paintEvent(QPaintEvent* event)
{
    updatePicture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture); // the exposed part, as the painter clips
    if (m_antialiasing) painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const std::optional<int> y = zeroLineY();
    // Drawn where the exposed part holds it (antialiased, it touches the rows beside it).
    if (y && event->rect().intersects(QRect(0, *y - 2, width() + 1, 5))) {
        QPen pen(Qt::darkGray, 1);
        pen.setDashPattern({ 5, 10, 5, 10 });
        painter.setPen(pen);
        painter.drawLine(0, *y, width(), *y);
    }
}
