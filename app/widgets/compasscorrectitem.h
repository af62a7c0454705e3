#pragma once
// Scatter plot of the magnetometer samples of one plane. The samples are kept in measured
// units and mapped to pixels for the widget's present size: the origin lies at the widget's
// centre and one scale on both axes puts the sample farthest from the origin on the edge of the
// shorter side, so the plot shows how far the cloud sits from zero.
#include <QList>
#include <QPointF>
#include <QWidget>

class CompassCorrectItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxSamples = 1500;

    explicit CompassCorrectItem(QWidget* parent = nullptr);

    void addPoint(double x, double y);
    // The samples go; the cross of the newest one and the axes stay where they were drawn.
    void clearPoints();

    int sampleCount() const { return m_raw.size(); }
    // The samples in widget pixels at the present size; none while the extents do not span
    // both axes.
    QList<QPointF> plottedPoints() const;
    // The newest sample: in widget pixels once the cross is shown, in measured units before.
    QPointF currentPoint() const;
    // The red cross marks the newest sample only once it can be put in widget pixels.
    bool crossVisible() const { return axesVisible(); }
    // The axes pass through the plotted origin (the centre) while the raw extents span both axes.
    bool axesVisible() const;
    QPointF plottedOrigin() const;
    double minX() const { return m_minX; }
    double maxX() const { return m_maxX; }
    double minY() const { return m_minY; }
    double maxY() const { return m_maxY; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void updateExtents();
    // A point in measured units in widget pixels at the present size.
    QPointF toPixels(const QPointF& p) const;

    QList<QPointF> m_raw;
    QPointF m_current;
    double m_maxX = 0;
    double m_maxY = 0;
    double m_minX = 0;
    double m_minY = 0;
    // The largest distance of a sample from the origin, in measured units.
    double m_radius = 0;
};
