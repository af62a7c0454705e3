/*
 * Gives the integer and decimal fields their look and makes both leave the wheel alone. In the
 * integer field a press on an arrow is remembered and announced, and releaseArrow later sends the
 * matching released signal once. Mouse release, focus loss, hiding, disabling, a new press and
 * destruction all go through releaseArrow, so a new way for a press to end must call it too.
 */
#include "zuspinbox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace {

const char kSpinBoxStyle[]
    = "QSpinBox {border: 1px solid gray;border-radius: 3px;padding: 1px 2px 1px 2px;}QSpinBox::drop-down "
      "{subcontrol-origin: padding;subcontrol-position: top right;border-left-width: 1px;border-left-color: "
      "darkgray;border-left-style: solid;border-top-right-radius: 3px;border-bottom-right-radius: "
      "3px;}QSpinBox::drop-up {subcontrol-origin: padding;subcontrol-position: top right;border-left-width: "
      "1px;border-left-color: darkgray;border-left-style: solid;border-top-right-radius: "
      "3px;border-bottom-right-radius: 3px;}QSpinBox::down-arrow "
      "{image:url(:/images/utils/spinboxArrowDown.png);}QSpinBox::up-arrow "
      "{image:url(:/images/utils/spinboxArrowUp.png);}QSpinBox::down-arrow:disabled "
      "{image:url(:/images/utils/spinboxArrowDownDisable.png);}QSpinBox::up-arrow:disabled "
      "{image:url(:/images/utils/spinboxArrowUpDisable.png);}QSpinBox::down-button {height: 9px;width: "
      "18px;background-color: #00000000;}QSpinBox::up-button {height: 9px;width: 18px;background-color: "
      "#00000000;}";

const char kDoubleSpinBoxStyle[]
    = "QDoubleSpinBox {border: 1px solid gray;border-radius: 3px;padding: 1px 2px 1px 2px;}QSpinBox::drop-down "
      "{subcontrol-origin: padding;subcontrol-position: top right;border-left-width: 1px;border-left-color: "
      "darkgray;border-left-style: solid;border-top-right-radius: 3px;border-bottom-right-radius: "
      "3px;}QSpinBox::drop-up {subcontrol-origin: padding;subcontrol-position: top right;border-left-width: "
      "1px;border-left-color: darkgray;border-left-style: solid;border-top-right-radius: "
      "3px;border-bottom-right-radius: 3px;}QDoubleSpinBox::down-arrow "
      "{image:url(:/images/utils/arrow-down.png);}QDoubleSpinBox::up-arrow "
      "{image:url(:/images/utils/arrow-up.png);}";

} // namespace

ZUSpinBox::ZUSpinBox(QWidget* parent)
    : ZuNoNumberBox<QSpinBox>(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    setStyleSheet(QString::fromUtf8(kSpinBoxStyle));
}

// Connections last until the QObject base is destroyed, so deleting the box with an arrow held
// still delivers the released signal.
ZUSpinBox::~ZUSpinBox()
{
    releaseArrow();
}

void ZUSpinBox::setButtonsVisible(bool visible)
{
    setButtonSymbols(visible ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

void ZUSpinBox::setEditReadOnly(bool readOnly)
{
    // Locks only the typing. The arrows keep stepping the value, which they would not do if the
    // whole spin box were read-only.
    if (QLineEdit* edit = lineEdit()) edit->setReadOnly(readOnly);
}

// Takes the rectangles from the style with the box's current options, so the answer follows its
// size and style sheet.
ZUSpinBox::Arrow ZUSpinBox::arrowAt(const QPoint& pos) const
{
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    if (style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, this).contains(pos)) return UpArrow;
    if (style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, this).contains(pos)) return DownArrow;
    return NoArrow;
}

void ZUSpinBox::mousePressEvent(QMouseEvent* event)
{
    QSpinBox::mousePressEvent(event);
    // Ends an earlier press that got no release before m_pressed is overwritten, so pressed and
    // released signals stay paired.
    releaseArrow();
    // Only the position decides: the pressed signal goes out even when the value is at its limit
    // and cannot step.
    m_pressed = arrowAt(event->pos());
    if (m_pressed == UpArrow)
        emit sigSpinBoxUpPressed();
    else if (m_pressed == DownArrow)
        emit sigSpinBoxDownPressed();
}

void ZUSpinBox::mouseReleaseEvent(QMouseEvent* event)
{
    QSpinBox::mouseReleaseEvent(event);
    releaseArrow();
}

void ZUSpinBox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a page under the mouse can scroll and the
    // value stays.
    event->ignore();
}

void ZUSpinBox::focusOutEvent(QFocusEvent* event)
{
    QSpinBox::focusOutEvent(event);
    releaseArrow();
}

void ZUSpinBox::hideEvent(QHideEvent* event)
{
    QSpinBox::hideEvent(event);
    releaseArrow();
}

void ZUSpinBox::changeEvent(QEvent* event)
{
    QSpinBox::changeEvent(event);
    // EnabledChange arrives for enabling as well, hence the second test. A disabled box may never
    // see the mouse release, so the press ends here.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) releaseArrow();
}

void ZUSpinBox::releaseArrow()
{
    // The state is cleared before the signal goes out. If a slot hides or disables the box, the
    // nested call finds NoArrow and sends no second release.
    const Arrow held = m_pressed;
    m_pressed = NoArrow;
    if (held == UpArrow)
        emit sigSpinBoxUpReleased();
    else if (held == DownArrow)
        emit sigSpinBoxDownReleased();
}

ZUDboubleSpinBox::ZUDboubleSpinBox(QWidget* parent)
    : ZuNoNumberBox<QDoubleSpinBox>(parent)
{
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    setStyleSheet(QString::fromUtf8(kDoubleSpinBoxStyle));
}

// The constructor starts without arrows. When shown here they only step the value; this field has
// no pressed or released signals.
void ZUDboubleSpinBox::setButtonsVisible(bool visible)
{
    setButtonSymbols(visible ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

void ZUDboubleSpinBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
