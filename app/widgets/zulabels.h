#pragma once
// The reply indicator dot, a label that paints one picture rotated about a pivot, and a label
// whose text takes the room it is given.
#include <QColor>
#include <QLabel>
#include <QPixmap>

class ZuTwinkleLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int kFlashMs = 100;

    explicit ZuTwinkleLabel(QWidget* parent = nullptr);

    void setTwinkleColor(const QColor& color) { m_flashColor = color; }
    // Flashes once; a call during a running flash changes nothing.
    void twinkle();

    QColor currentColor() const { return m_current; }
    bool isFlashing() const { return m_flashing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_normal = Qt::white;
    QColor m_flashColor = Qt::green;
    QColor m_current = Qt::white;
    bool m_flashing = false;
};

class ZuRotateImgLabel : public QLabel {
public:
    explicit ZuRotateImgLabel(QWidget* parent = nullptr);

    void setRotation(float degrees, int pivotX, int pivotY);
    void setImage(const QString& file, int x, int y);

    const QPixmap& image() const { return m_picture; }
    QPoint imagePos() const { return QPoint(m_x, m_y); }
    // Where a point of the unrotated picture is painted.
    QTransform paintTransform() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_angle = 0;
    int m_pivotX = 0;
    int m_pivotY = 0;
    QPixmap m_picture;
    int m_x = 0;
    int m_y = 0;
};

// A text in the room a layout gives it: wrapped into as many lines as its height holds (at
// most maxLines), the last one ended with an ellipsis when more of the text remains; the whole
// text is then its tool tip. It asks for no more than the ellipsis' width; text() stays whole.
class ZuElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZuElidedLabel(QWidget* parent = nullptr, int maxLines = 2);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The lines drawn at the present size, and whether they leave part of the text out.
    QStringList shownLines() const;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QStringList linesFor(int width, int lines, bool* elided) const;
    int shownLineCount() const;

    int m_maxLines;
};
