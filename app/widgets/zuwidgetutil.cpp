#include "zuwidgetutil.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>

QPoint zuClampToParent(const QWidget* widget, const QPoint& pos)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow()) return pos;
    const int x = qMax(0, qMin(pos.x(), parent->width() - widget->width()));
    const int y = qMax(0, qMin(pos.y(), parent->height() - widget->height()));
    return QPoint(x, y);
}

Qt::WindowFlags zuFramelessDialogFlags()
{
    return Qt::Dialog | Qt::FramelessWindowHint;
}

void zuPaintRoundedPanel(QWidget* widget, const QColor& outline, qreal radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline, 2));
    painter.setBrush(QBrush(Qt::white));
    painter.drawRoundedRect(QRect(0, 0, widget->width(), widget->height()), radius, radius, Qt::AbsoluteSize);
}

void zuPaintDialogBackground(QWidget* widget)
{
    const QPixmap picture(QStringLiteral(":/images/utils/dialogbackground.png"));
    if (picture.isNull()) return;
    QPainter painter(widget);
    painter.drawPixmap(0, 0, picture.scaled(widget->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QString zuDialogButtonStyle()
{
    return QString::fromUtf8(
        "QPushButton{border: 1px solid black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:"
        "10pt;}QPushButton:hover{border: 1px solid black;border-radius: "
        "3px;background-color:white;font-family:微软雅黑;font:9pt;}QPushButton:pressed{border: 1px solid "
        "black;border-radius: 3px;background-color:white;font-family:微软雅黑;font:11pt;}");
}
