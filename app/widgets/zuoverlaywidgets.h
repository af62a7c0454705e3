/*
 * Declares three panels that take their own press, move and release events, each with its own
 * ZuDragMove, so drag state is not shared between panels. The accelerator and HUD panels also
 * override paintEvent and keep the numbers and colours for it as members. BaseWidget keeps a hover
 * and a normal look and has enter and leave handlers.
 */
#pragma once
// Small frameless half-transparent panels that float over a view and can be dragged.
#include "zuwidgetutil.h"

#include <QColor>
#include <QWidget>

class QToolButton;

class AcceleratorHUDWidget : public QWidget {
    Q_OBJECT
public:
    struct Geometry {
        int R;
        int r1;
        double r2;
        int r3;
        double hub;
        QPoint centre;
    };

    explicit AcceleratorHUDWidget(QWidget* parent = nullptr);

    // A layout will not squeeze the dial below 100 by 100 unless an explicit minimum size or an
    // ignoring size policy overrides the hint.
    QSize sizeHint() const override { return QSize(100, 100); }
    QSize minimumSizeHint() const override { return QSize(100, 100); }

    void setValue(double value);
    // Only stores the text and requests no repaint, so a visible dial keeps its picture until
    // something else repaints it.
    void setUnitText(const QString& text) { m_unit = text; }
    void setDialColors(const QColor& face, const QColor& rim, const QColor& dark);

    // Static and fed by the size alone, so the layout numbers can be computed without a widget.
    static Geometry geometryFor(const QSize& size);
    // Tip of the needle in widget coordinates.
    QPointF needleTip() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    double m_value = 0;
    QString m_unit;
    QColor m_face = QColor(200, 200, 200);
    QColor m_rim = QColor(180, 180, 180);
    QColor m_dark = QColor(80, 80, 80);
    ZuDragMove m_drag;
};

class BaseWidget : public QWidget {
    Q_OBJECT
public:
    explicit BaseWidget(QWidget* parent = nullptr);

    void setBackgroundColors(const QColor& hover, const QColor& normal);
    void showCloseButton();

    // The pointer starts as nullptr, so callers must be ready for null.
    QToolButton* closeButton() const { return m_close; }

signals:
    void hided();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyLook(bool hover);

    // Alpha 170 of 255 is about 67% opaque against 59% for 150, so the panel darkens under the
    // mouse.
    QColor m_hoverColor = QColor(0, 0, 0, 170);
    QColor m_normalColor = QColor(0, 0, 0, 150);
    QString m_hoverStyle;
    QString m_normalStyle;
    ZuDragMove m_drag;
    QToolButton* m_close = nullptr;
};

class HUDPaintWidget : public QWidget {
    Q_OBJECT
public:
    explicit HUDPaintWidget(QWidget* parent = nullptr);

    void setAngles(double first, double second, double third);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_disc = QColor(136, 158, 184, 150);
    QColor m_chord = QColor(153, 105, 27, 150);
    double m_first = 0;
    double m_second = 0;
    double m_third = 0;
    ZuDragMove m_drag;
    QPixmap m_plane; // at half its size, scaled once
};
