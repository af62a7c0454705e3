#pragma once
// Scatter plot of the magnetometer samples of one plane, scaled so that the sample farthest
// from the origin touches the edge.
#include <QList>
#include <QPointF>
#include <QWidget>

class CompassCorrectItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxSamples = 1500;

    explicit CompassCorrectItem(QWidget* parent = nullptr);

    void addPoint(double x, double y);
    void clearPoints();

    int sampleCount() const { return m_raw.size(); }
    const QList<QPointF>& plottedPoints() const { return m_plotted; }
    QPointF currentPoint() const { return m_current; }
    // The red cross marks the newest sample only once it is in widget pixels.
    bool crossVisible() const { return m_currentScaled; }
    // The axes pass through the plotted origin while the raw extents span both axes.
    bool axesVisible() const;
    QPointF plottedOrigin() const;
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rescale();

    QList<QPointF> m_raw;
    QList<QPointF> m_plotted;
    QPointF m_current;
    bool m_currentScaled = false;
    double m_maxX = 0;
    double m_maxY = 0;
    double m_minX = 0;
    double m_minY = 0;
};
