#include "zulabels.h"

#include <QPainter>
#include <QTimer>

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
    m_picture = loaded.scaled(size(), Qt::KeepAspectRatio, Qt::FastTransformation);
    m_x = x;
    m_y = y;
    update();
}

QTransform ZuRotateImgLabel::paintTransform() const
{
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
