#pragma once
// Integer and decimal input fields of the parameter pages: right-aligned, no arrows unless
// asked for, deaf to the mouse wheel.
#include <QDoubleSpinBox>
#include <QSpinBox>

class ZUSpinBox : public QSpinBox {
    Q_OBJECT
public:
    enum Arrow { NoArrow, UpArrow, DownArrow };

    explicit ZUSpinBox(QWidget* parent = nullptr);
    ~ZUSpinBox() override;

    void setButtonsVisible(bool visible);
    void setEditReadOnly(bool readOnly);

    // The arrow area under a widget position, as the style lays it out now.
    Arrow arrowAt(const QPoint& pos) const;
    // The arrow whose press has not been released yet.
    Arrow pressedArrow() const { return m_pressed; }

signals:
    void sigSpinBoxUpPressed();
    void sigSpinBoxUpReleased();
    void sigSpinBoxDownPressed();
    void sigSpinBoxDownReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Emits the released signal of a held arrow; an actuator moved while an arrow is held
    // must always get its stop, whatever ends the press.
    void releaseArrow();

    Arrow m_pressed = NoArrow;
};

class ZUDboubleSpinBox : public QDoubleSpinBox {
public:
    explicit ZUDboubleSpinBox(QWidget* parent = nullptr);

    void setButtonsVisible(bool visible);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
