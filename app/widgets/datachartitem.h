#pragma once
// Live strip chart of four curves, newest sample at the right edge.
#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QVector>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

class QPainter;

class DataChartItem : public QWidget {
    Q_OBJECT
public:
    explicit DataChartItem(QWidget* parent = nullptr);

    void setValueRange(double max, double min);
    void setAutoRange(bool on, double range);
    void getMaxMin(double* max, double* min);
    void addData1(double value);
    void addData2(double value);
    void addData3(double value);
    void addData4(double value);
    // A step that is not above 0 is ignored.
    void setXStep(double step);

    double range() const { return m_range; }
    double xStep() const { return m_xStep; }
    int sampleCount(int curve) const;
    // Where the samples of curve 1..4 are drawn, newest first; empty while the range is 0.
    QVector<QPointF> curvePoints(int curve) const;
    // Height of the dashed zero line, if one is drawn.
    std::optional<int> zeroLineY() const;

public slots:
    void setUseAntialiasing(bool on);
    bool getUseAntialiasing() const { return m_antialiasing; }
    void setHorizontalLineColor(const QColor& color);
    void setShowPoint(bool show);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // One curve, newest sample first, with the largest and smallest sample kept as it goes: the
    // candidates for each are held oldest first, so adding a sample and dropping the oldest cost
    // constant time (amortised). Samples that are not numbers are drawn but take no part.
    struct Curve {
        struct Sample {
            quint64 seq;
            double value;
        };
        std::deque<Sample> samples; // front: newest
        std::deque<Sample> maxima; // front: the largest, oldest first
        std::deque<Sample> minima;
        quint64 next = 0;

        void add(double value);
        // Removes the sample at index (the oldest when it is the last).
        void removeAt(size_t index);
        void pushCandidate(const Sample& s);
        bool hasExtremes() const { return !maxima.empty(); }
    };

    void addData(Curve& curve, double value);
    void trim();
    void updateMaxMin();
    const Curve* curve(int index) const;
    // The picture of the curves on their background, brought up to date: after new samples it
    // moves left by whole pixels and only its edges are drawn again, otherwise it is drawn anew.
    void updatePicture();
    // The points of the curve that are drawn (finite), newest first.
    const std::vector<QPointF>& drawnPoints(int curve) const;
    // Draws the parts of the curves that lie between left and right (their neighbours too).
    void drawCurves(QPainter& painter, double left, double right) const;

    // What the picture shows.
    struct Drawn {
        bool valid = false;
        QSize size;
        qreal dpr = 0;
        double range = 0;
        double base = 0;
        double xStep = 0;
        bool antialiasing = false;
        quint64 next[4] = {};
        size_t count[4] = {};
    };
    QPixmap m_picture;
    Drawn m_drawn;
    mutable std::vector<QPointF> m_points; // drawnPoints' buffer

    Curve m_curves[4];
    bool m_autoRange = false;
    double m_range = 0;
    double m_sampleMax = 0;
    double m_sampleMin = 0;
    double m_fixedMax = 0;
    double m_fixedMin = 0;
    double m_xStep = 5;
    bool m_antialiasing = true;
    QColor m_lineColor = Qt::black;
    bool m_showPoint = true;
};
