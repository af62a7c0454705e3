#pragma once
// The program's styled variants of the plain Qt controls.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <functional>

class ZuComboBox : public QComboBox {
public:
    explicit ZuComboBox(QWidget* parent = nullptr);

    // As wide as the widest item: QComboBox keeps its first measured minimum when item texts
    // change (a language switch).
    QSize minimumSizeHint() const override;
};

class ZuGroupBox : public QGroupBox {
public:
    explicit ZuGroupBox(QWidget* parent = nullptr);
};

// Download/upload button whose icon shrinks while it is pressed.
class ZuIconButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZuIconButton(QWidget* parent = nullptr);

    void setDownUpStyle(bool download);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSize m_savedIconSize;
};

class ZuNormalButton : public QPushButton {
public:
    explicit ZuNormalButton(QWidget* parent = nullptr);
};

class ZuPushbutton : public QPushButton {
    Q_OBJECT
public:
    explicit ZuPushbutton(QWidget* parent = nullptr);
};

class ZuRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit ZuRadioButton(QWidget* parent = nullptr);
};

class ZuSlider : public QSlider {
public:
    explicit ZuSlider(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// Reports a burst of quick clicks; each gap between two clicks may be at most the interval.
class ZuMultiClickBtn : public QPushButton {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;

    explicit ZuMultiClickBtn(QWidget* parent = nullptr);

    void setClickCount(int count) { m_required = count; }
    void setClickInterval(int ms) { m_interval = ms; }
    // Milliseconds since the epoch; the wall clock unless replaced.
    void setClock(Clock clock) { m_clock = std::move(clock); }

signals:
    void onMultiClickEvent();
    void ZuMultiClickBtnRightPress();

public slots:
    void click(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_interval = 500;
    int m_required = 4;
    int m_counter = 0;
    qint64 m_lastClick = 0;
    Clock m_clock;
};
