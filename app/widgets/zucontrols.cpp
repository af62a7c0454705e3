/*
 * Gives the plain Qt controls a fixed look and changes how some of them take input. The style
 * sheets are constants at the top, set once by the constructors; ZuIconButton gets its sheet from
 * setDownUpStyle instead. ZuMultiClickBtn routes its clicked signal into its own click slot, which
 * measures the gaps between clicks with a clock and emits onMultiClickEvent when a burst is
 * complete.
 */
#include "zucontrols.h"

#include <QDateTime>
#include <QMouseEvent>

namespace {

// The scroll bar rules are for the drop-down list, which inherits the combo box's sheet. Its
// arrows and line buttons get zero size, leaving just the handle.
const char kComboStyle[]
    = "QComboBox {border: 1px solid gray;border-radius: 3px;padding: 1px 2px 1px 2px;}QComboBox::drop-down "
      "{subcontrol-origin: padding;subcontrol-position: top right;border-left-width: 1px;border-left-color: "
      "darkgray;border-left-style: solid;border-top-right-radius: 3px;border-bottom-right-radius: "
      "3px;}QComboBox::down-arrow {border-image:url(:/images/utils/arrow-down.png);}"
      "QScrollBar:vertical{width:12px;background-color:rgba(255,255,255,100%);  "
      "margin:0px,0px,0px,0px;border-radius:5px;padding-top:0px;padding-bottom:0px;}QScrollBar::handle:vertical{"
      "width:12px;background:rgba(217,217,217,80%); "
      "border-radius:5px;min-height:20;}QScrollBar::handle:vertical:hover{width:12px;background:rgba(217,217,217,"
      "100%); border-radius:5px;min-height:20;}QScrollBar::down-arrow:vertical{border:0px;width:0px;height:0px;}"
      "QScrollBar::up-arrow:vertical{border:0px;width:0px;height:0px;}QScrollBar::add-line:vertical{subcontrol-"
      "origin: margin;height:0px;}QScrollBar::sub-line:vertical{subcontrol-origin: margin;height:0px;}";

// The title sits in the box's top margin, over the frame line, inside the widget.
const char kGroupStyle[]
    = "QWidget{font-family:微软雅黑;font:13px;}QGroupBox {border: 1px solid black;border-radius: 5px;margin-top: "
      "2ex;font-family:微软雅黑;font:17px;}QGroupBox::title {subcontrol-origin: margin;"
      "subcontrol-position: top center;padding: 0 0px;}";

// The background stays the same; the text size shows the state: 10pt at rest, 9pt under the
// cursor, 12pt pressed. A pressed button is usually hovered too, and of two equally specific rules
// the later wins, so pressed must stay after hover.
const char kNormalButtonStyle[]
    = "QPushButton{background:#1694F1;border:1px solid #1694F1;border-radius:2px; "
      "font-family:微软雅黑;font:10pt;color:white;}QPushButton:hover{background:#1694F1;border:1px solid "
      "#1694F1;border-radius:2px; font-family:微软雅黑;font:9pt;color:white;}QPushButton:pressed{background:#1694F1;"
      "border:1px solid #1694F1;border-radius:2px; font-family:微软雅黑;font:12pt;color:white;}";

const char kPushButtonStyle[]
    = "QPushButton {background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #3399FF,stop:1 #2B82D8); "
      "color: #FFFFFF;border: none;border-radius: 10px;border-style: outset;}QPushButton:hover "
      "{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #33ccff,stop:1 #2BADD8); color: "
      "#FFFFFF;border: none;border-radius: 10px;border-style: outset;}QPushButton:pressed "
      "{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #3399FF,stop:1 #2B82D8); color: "
      "#ffffff;border: none;border-radius: 10px;border-style: outset;}QPushButton:disabled "
      "{background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 #4A514F,stop:1 #1E2120); color: "
      "#cccccc;border: 1px solid #707070;border-radius: 10px;}";

const char kRadioStyle[] = "QRadioButton::indicator:checked {border-image: "
                           "url(:/images/basic/rbtClicked.png);}QRadioButton::indicator:unchecked {border-image: "
                           "url(:/images/basic/rbtUnClicked.png);};";

// The darker grey marks the range from the minimum to the handle. By default that is the sub-page
// on a horizontal slider but the add-page, below the handle, on a vertical one, so the colours
// swap between the orientations.
const char kSliderStyle[]
    = "QSlider::groove:horizontal,QSlider::add-page:horizontal{height:30px;border-radius:12px;background:#e2e2e2}"
      "QSlider::sub-page:horizontal{height:30px;border-radius:12px;background:#7f7f7f;}QSlider::handle:horizontal{"
      "width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:4px; "
      "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 #ffaa00,stop:1.0 "
      "#ffffff);}QSlider::handle:horizontal:!enabled{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:"
      "4px;   background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 "
      "#9e9e9e,stop:1.0 #ffffff);}QSlider::groove:vertical,QSlider::sub-page:vertical{width:30px;border-radius:"
      "12px;background:#e2e2e2;}QSlider::add-page:vertical{width:30px;border-radius:12px;background:#7f7f7f;}"
      "QSlider::handle:vertical{height:10px;margin-left:-10px;margin-right:-10px;border-radius:4px; "
      "background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,stop:0.6 #ffaa00,stop:1.0 "
      "#ffffff);}QSlider::handle:vertical:!enabled{width:10px;margin-top:-10px;margin-bottom:-10px;border-radius:"
      "4px;   background:qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.7,fx:0.5,fy:0.5,stop:0.6 "
      "#9e9e9e,stop:1.0 #ffffff);}";

const char kDownStyle[]
    = "QPushButton{border-image:url(:/images/utils/down-normal.png);}QPushButton:hover{border-image:url(:/images/"
      "utils/down-hover.png);}QPushButton:pressed{border-image:url(:/images/utils/down-press.png);}QPushButton:"
      "disabled{border-image:url(:/images/utils/down-unable.png);}";

const char kUpStyle[]
    = "QPushButton{border-image:url(:/images/utils/up-normal.png);}QPushButton:hover{border-image:url(:/images/"
      "utils/up-hover.png);}QPushButton:pressed{border-image:url(:/images/utils/up-press.png);}QPushButton:"
      "disabled{border-image:url(:/images/utils/up-unable.png);}";

} // namespace

ZuComboBox::ZuComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setStyleSheet(QString::fromUtf8(kComboStyle));
    // The size hints follow the items, after a language switch too.
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

QSize ZuComboBox::minimumSizeHint() const
{
    return sizeHint();
}

ZuGroupBox::ZuGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
    // The sheet's QWidget rule also reaches the widgets placed inside the box, which take its 13px
    // font unless they set their own.
    setStyleSheet(QString::fromUtf8(kGroupStyle));
}

ZuIconButton::ZuIconButton(QWidget* parent)
    : QPushButton(parent)
{
}

void ZuIconButton::setDownUpStyle(bool download)
{
    setStyleSheet(QString::fromUtf8(download ? kDownStyle : kUpStyle));
}

void ZuIconButton::mousePressEvent(QMouseEvent* event)
{
    m_savedIconSize = iconSize();
    // 90% in whole pixels: a 32 by 32 icon becomes 29 by 29. The full size is stored, so the
    // release needs no rounding back.
    setIconSize(QSize(qRound(m_savedIconSize.width() * 0.9), qRound(m_savedIconSize.height() * 0.9)));
    QPushButton::mousePressEvent(event);
}

void ZuIconButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Restored before the base class runs, because that emits clicked and a slot may set a new
    // icon size, which a later restore would overwrite. With no press before, the saved size is
    // still invalid and nothing changes.
    if (m_savedIconSize.isValid()) setIconSize(m_savedIconSize);
    QPushButton::mouseReleaseEvent(event);
}

ZuNormalButton::ZuNormalButton(QWidget* parent)
    : QPushButton(parent)
{
    setStyleSheet(QString::fromUtf8(kNormalButtonStyle));
}

ZuPushbutton::ZuPushbutton(QWidget* parent)
    : QPushButton(parent)
{
    setStyleSheet(QString::fromUtf8(kPushButtonStyle));
}

ZuRadioButton::ZuRadioButton(QWidget* parent)
    : QRadioButton(parent)
{
    setStyleSheet(QString::fromUtf8(kRadioStyle));
}

ZuSlider::ZuSlider(QWidget* parent)
    : QSlider(parent)
{
    setStyleSheet(QString::fromUtf8(kSliderStyle));
}

void ZuSlider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent, so a scroll area around the slider scrolls and
    // the value stays as it was.
    event->ignore();
}

ZuMultiClickBtn::ZuMultiClickBtn(QWidget* parent)
    : QPushButton(parent)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // This click hides QAbstractButton::click: calling it on this class counts one click and does
    // not simulate a press.
    connect(this, &QPushButton::clicked, this, &ZuMultiClickBtn::click);
}

void ZuMultiClickBtn::click(bool)
{
    // A single click needs its own path: the first click of a burst below just sets the counter
    // and is not compared with m_required.
    if (m_required == 1) {
        emit onMultiClickEvent();
        return;
    }
    const qint64 now = m_clock();
    // With 4 clicks and 500 ms, clicks at 10000, 10300, 10600 and 10900 count 1, 2, 3, 4, and the
    // last one emits and resets to 0. A gap of exactly 500 still belongs to the burst; at 501 the
    // late click becomes the first of a new one.
    if (now - m_lastClick > m_interval) {
        m_counter = 1;
    } else if (++m_counter >= m_required) {
        m_counter = 0;
        emit onMultiClickEvent();
    }
    m_lastClick = now;
}

void ZuMultiClickBtn::mousePressEvent(QMouseEvent* event)
{
    // Reported on the press itself. The base class ignores the right button, so it never reaches
    // the click counter.
    if (event->button() == Qt::RightButton) emit ZuMultiClickBtnRightPress();
    QPushButton::mousePressEvent(event);
}
