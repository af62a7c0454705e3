#pragma once
// Integer and decimal input fields of the parameter pages: right-aligned, no arrows unless
// asked for, deaf to the mouse wheel.
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <utility>

// A box that can show that its field holds no number (a float that is not finite): its text
// says so and its value is not the field's. Typing or pasting leaves that state; a value typed
// is reported by valueChanged, also when it equals the value held behind the text. An edit
// that ends without a value shows the text again; the arrows do nothing meanwhile.
class ZuNoNumberShowing {
public:
    virtual void showNoNumber(const QString& text) = 0;
    // The next setValue shows the value again.
    virtual void clearNoNumber() = 0;
    virtual bool showsNoNumber() const = 0;

protected:
    ~ZuNoNumberShowing() = default;
};

// Shows that nothing was read into box yet (no text), or ends that state so that its next
// setValue shows; boxes of other kinds are left as they are.
inline void zuShowUnread(QObject* box)
{
    if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(box)) shows->showNoNumber(QString());
}
inline void zuEndUnread(QObject* box)
{
    if (auto* shows = dynamic_cast<ZuNoNumberShowing*>(box)) shows->clearNoNumber();
}

// A widget that tells whether the user's input is reaching it now: a key, mouse, wheel, focus or
// context-menu event (or an arrow's repeat) is being handled, so that a value it reports comes
// from the user and not from code setting it.
class ZuUserInput {
public:
    virtual bool inUserInput() const = 0;

protected:
    ~ZuUserInput() = default;
};

template <class Base> class ZuNoNumberBox : public Base, public ZuNoNumberShowing, public ZuUserInput {
public:
    using Value = decltype(std::declval<const Base&>().value());

    explicit ZuNoNumberBox(QWidget* parent)
        : Base(parent)
    {
        QObject::connect(this, QOverload<Value>::of(&Base::valueChanged), this, [this] { m_changed = true; });
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            QString t = text;
            int pos = 0;
            m_typed = m_left && Base::validate(t, pos) == QValidator::Acceptable;
        });
        QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] { endEdit(); });
    }

    void showNoNumber(const QString& text) override
    {
        m_on = true;
        m_left = false;
        m_text = text;
        refresh();
    }
    void clearNoNumber() override
    {
        const bool was = m_on;
        m_on = false;
        m_left = false;
        if (was) refresh();
    }
    bool showsNoNumber() const override { return m_on; }
    bool inUserInput() const override { return m_input; }
    void stepBy(int steps) override
    {
        if (!m_on) Base::stepBy(steps);
    }

protected:
    bool event(QEvent* event) override
    {
        const bool was = m_input;
        m_input = was || isInput(event->type());
        const bool taken = Base::event(event);
        m_input = was;
        return taken;
    }
    QString textFromValue(Value v) const override { return m_on && !m_sizing ? m_text : Base::textFromValue(v); }
    // The box keeps the size its numbers give it: the layout does not move for the text.
    QSize sizeHint() const override
    {
        const Sizing sizing(m_sizing);
        return Base::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const Sizing sizing(m_sizing);
        return Base::minimumSizeHint();
    }
    QValidator::State validate(QString& input, int& pos) const override
    {
        if (!m_on) return Base::validate(input, pos);
        return input == this->prefix() + m_text + this->suffix() ? QValidator::Intermediate : QValidator::Invalid;
    }
    QAbstractSpinBox::StepEnabled stepEnabled() const override
    {
        return m_on ? QAbstractSpinBox::StepNone : Base::stepEnabled();
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (m_on && startsEdit(event)) {
            m_on = false;
            m_left = true;
            m_changed = false;
            m_typed = false;
            this->lineEdit()->clear();
        }
        Base::keyPressEvent(event);
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::FocusOut:
        case QEvent::ContextMenu:
        case QEvent::Timer: // an arrow held down steps on
            return true;
        default:
            return false;
        }
    }
    static bool startsEdit(const QKeyEvent* event)
    {
        if (event->matches(QKeySequence::Paste) || event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
            return true;
        const QString t = event->text();
        return !t.isEmpty() && t.at(0).isPrint();
    }
    void endEdit()
    {
        if (!m_left) return;
        m_left = false;
        if (m_changed) return;
        if (m_typed) {
            Q_EMIT this->valueChanged(this->value());
            return;
        }
        m_on = true;
        refresh();
    }
    struct Sizing {
        explicit Sizing(bool& flag)
            : m_flag(flag)
        {
            m_flag = true;
        }
        ~Sizing() { m_flag = false; }
        bool& m_flag;
    };
    // Renders the text again (the spin box has no public call for it).
    void refresh() { this->setSpecialValueText(this->specialValueText()); }

    QString m_text;
    bool m_on = false; // the text shows instead of the value
    bool m_left = false; // an edit began from the text
    bool m_changed = false; // the value changed since
    bool m_typed = false; // the edit's text is a value
    bool m_input = false; // a user's event is being handled
    mutable bool m_sizing = false; // a size hint is being taken
};

class ZUSpinBox : public ZuNoNumberBox<QSpinBox> {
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

class ZUDboubleSpinBox : public ZuNoNumberBox<QDoubleSpinBox> {
public:
    explicit ZUDboubleSpinBox(QWidget* parent = nullptr);

    void setButtonsVisible(bool visible);

protected:
    void wheelEvent(QWheelEvent* event) override;
};
