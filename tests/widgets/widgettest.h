#pragma once
// Helpers of the widget tests: resources, synthetic mouse events, screenshots.
#include "zuresources.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QSet>
#include <QWidget>

namespace widgettest {

inline void init()
{
    static bool done = false;
    if (!done) {
        kvInitWidgetResources();
        done = true;
    }
}

// Sends one mouse event at a widget position, with its global position as the widget sees it.
inline void mouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton,
    Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button,
        type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

inline void press(QWidget* w, const QPoint& p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void moveTo(QWidget* w, const QPoint& p, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
inline void release(QWidget* w, const QPoint& p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

// Not blank: at least a few colours and not one colour almost everywhere.
inline bool looksDrawn(const QImage& image)
{
    if (image.isNull()) return false;
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int top = 0;
    for (int c : counts)
        top = qMax(top, c);
    return counts.size() >= 4 && top < image.width() * image.height() * 98 / 100;
}

// Saves a rendering of the widget under the build tree and returns it.
inline QImage shoot(QWidget* w, const QString& name)
{
    QDir().mkpath(QStringLiteral(KV_SHOT_DIR));
    const QImage image = w->grab().toImage();
    image.save(QStringLiteral(KV_SHOT_DIR "/%1.png").arg(name));
    return image;
}

} // namespace widgettest
