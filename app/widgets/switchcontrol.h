#pragma once
// Slide-to-unlock switch: only a drag of the knob across most of the track changes its
// state; a plain click never does.
#include <QColor>
#include <QPoint>
#include <QWidget>

class SwitchControl : public QWidget {
    Q_OBJECT
public:
    explicit SwitchControl(QWidget* parent = nullptr);

    void setUncheckedColor(const QColor& start, const QColor& end);
    void setCheckedColor(const QColor& start, const QColor& end);
    void setStateText(const QString& offText, const QString& onText, const QColor& textColor);

    bool isOn() const { return m_on; }
    // Shows a state set from outside (no stateChanged).
    void setOn(bool on);
    // Left edge of the knob as it is painted now.
    int knobLeft() const;
    // Where the on-coloured part of the track ends.
    int splitX() const;

signals:
    void stateChanged(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int restLeft() const;
    void resetPositions();

    QColor m_offStart = QColor(227, 227, 227);
    QColor m_offEnd = QColor(227, 227, 227);
    QColor m_onStart = QColor(85, 180, 238);
    QColor m_onEnd = QColor(30, 125, 183);
    QColor m_knobStart = QColor(252, 252, 252);
    QColor m_knobEnd = QColor(224, 224, 224);
    bool m_on = false;
    bool m_pressed = false;
    bool m_dragged = false;
    bool m_settled = true;
    QPoint m_pressPos;
    QPoint m_dragPos;
    QString m_offText;
    QString m_onText;
    QColor m_textColor = QColor(0, 0, 0);
};
