#pragma once
// The bar gauge and the signal-strength bars of the bottom bar.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRectF>

class ProgressBar : public QLabel {
    Q_OBJECT
public:
    ProgressBar();

    QSize sizeHint() const override { return QSize(200, 120); }

    // A value in the range moves the fill; one outside leaves the fill as it was.
    void setValue(double value);
    void setValueText(const QString& text);
    // Nothing measured: no fill and no text until the next value.
    void clearValue();
    bool hasValue() const { return m_hasValue; }
    void setTextFont(const QFont& font);
    void setBarSize(double width, double height);
    void setRange(double min, double max);
    void setBarColor(const QColor& color);
    void setOrientation(int orientation);

    double value() const { return m_value; }
    QString valueText() const { return m_text; }
    QRectF barRect() const;
    // Empty while the range has no span.
    QRectF fillRect() const;
    QPoint textPos() const;
    // The fill colour as painted: the bar colour, grey while the gauge is disabled.
    QColor shownFillColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_max = 60;
    double m_min = -40;
    double m_span = 100;
    double m_value = 100;
    QColor m_fillColor;
    QString m_text = QStringLiteral("0");
    bool m_hasValue = true;
    int m_orientation = 1;
    QFont m_font;
};

class SignalStrengthWidget : public QWidget {
    Q_OBJECT
public:
    explicit SignalStrengthWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(100, 50); }

    void setBarStyle(uchar count, uchar direction, uchar firstBarHeightPercent, uchar gapPercent);
    // good + bad is held to the bar count.
    void setSignalLevel(uchar good, uchar bad);
    void setFirstBarPercent(uchar percent);
    void setGapPercent(uchar percent);
    void setGoodColor(const QColor& color);
    void setBadColor(const QColor& color);
    void setIdleColor(const QColor& color);
    void setColors(const QColor& good, const QColor& bad, const QColor& idle);

    uchar goodBars() const { return m_good; }
    uchar badBars() const { return m_bad; }
    // Bar i as painted (idle bars rounded, good and bad bars truncated).
    QRect barRect(int i) const;
    QRectF exactBarRect(int i) const;
    QColor barColor(int i) const;
    QColor backgroundColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clampLevel();

    uchar m_count = 5;
    uchar m_good = 0;
    uchar m_bad = 0;
    uchar m_firstPercent = 20;
    uchar m_direction = 0;
    uchar m_gapPercent = 80;
    QColor m_idle = QColor(216, 216, 216);
    QColor m_goodColor = QColor(0, 216, 0);
    QColor m_badColor = QColor(216, 0, 0);
    uchar m_left = 1;
    uchar m_right = 1;
    uchar m_top = 1;
    uchar m_bottom = 1;
};
