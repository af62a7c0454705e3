/*
 * Draws a progress ring from a percentage held within 0 to 100, a normal or failed flag and the
 * result texts. The setters for these store the state and request a repaint; paintEvent reads it
 * all. A failure lasts until setValue brings a different value below 100, which restores the
 * normal colour.
 */
#include "progressview.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace {
const char* const kNormalColor = "#00B0F0";
const char* const kFailedColor = "#ED7D31";
} // namespace

ProgressView::ProgressView(QWidget* parent)
    : QWidget(parent)
    , m_progressColor(kNormalColor)
    , m_trackColor("#F2F2F2")
{
}

ProgressView::~ProgressView() = default;

void ProgressView::setNormal()
{
    m_normal = true;
    m_progressColor = QColor(kNormalColor);
}

void ProgressView::setValue(double percent)
{
    // The comparison comes before clamping. Repeating the stored value ends here, so it does not
    // lift a failed state either.
    if (percent == m_value) return;
    m_value = percent;
    if (m_value > 100) {
        m_value = 100;
    } else if (m_value < 0) {
        m_value = 0;
        if (!m_normal) setNormal();
    } else if (m_value < 100 && !m_normal) {
        setNormal();
    }
    update();
}

void ProgressView::setFailed()
{
    if (m_normal) {
        m_normal = false;
        m_progressColor = QColor(kFailedColor);
    }
    update();
}

void ProgressView::setResultTexts(const QString& failedText, const QString& doneText)
{
    m_failedText = failedText;
    m_doneText = doneText;
    update();
}

void ProgressView::setText(const QString& text)
{
    if (text == m_text) return;
    m_text = text;
    update();
}

void ProgressView::setViewSize(double width, double height)
{
    setFixedSize(int(std::trunc(width)), int(std::trunc(height)));
}

QString ProgressView::centreText() const
{
    // Failure is tested first, so a ring that failed at 100 shows the failed text.
    if (!m_normal) return m_failedText;
    if (m_value == 100) return m_doneText;
    return QStringLiteral("%1%").arg(m_value, 0, 'g', 6);
}

void ProgressView::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The inset of 10 leaves room for the pen, which reaches 5 pixels to either side of the line.
    const QRectF ring(10, 10, w - 20, h - 20);
    QPen pen(m_trackColor, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawEllipse(ring);
    pen.setColor(m_progressColor);
    painter.setPen(pen);
    // Qt counts in sixteenths of a degree: 1440 is twelve o'clock, and a negative span runs
    // clockwise. 100 percent gives the full -5760, 25 percent gives -1440, a quarter turn.
    painter.drawArc(ring, 1440, int(std::trunc(-m_value * 57.6)));

    QFont font(QString::fromUtf8("微软雅黑"));
    // Qt needs a pixel size above zero, so widths below 43 are raised to 1.
    font.setPixelSize(qMax(1, (w - 40) / 3));
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    const bool result = !m_normal || m_value == 100;
    if (result) {
        font.setPixelSize(21);
        font.setWeight(75);
        painter.setFont(font);
    }
    painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, centreText());
    painter.setPen(QColor(0, 0, 0, 255));
    painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, m_text);
}
