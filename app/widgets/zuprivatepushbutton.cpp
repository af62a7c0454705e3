/*
 * Turns plain widgets into picture buttons: a shared form builds the nested layouts and the label,
 * and an overridden event() reports a left press together with the stored id. Mouse events end at
 * the button, while other events go on to QWidget::event. The picture is a style sheet on the
 * label, and the selected frame is a second sheet on the widget around it. The form's setup() has
 * to run before a picture is set, because it creates both of them.
 */
#include "zuprivatepushbutton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// The type is tested first because the cast is valid only for a mouse event. The second press of a
// double click arrives as MouseButtonDblClick, so a double click reports once, not twice.
bool isLeftPress(QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
}

// The picture buttons keep every mouse event to themselves; the rest (painting, layout,
// deferred deletion, queued calls) takes its ordinary course.
bool isMouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    default:
        return false;
    }
}

} // namespace

// Every object made here gets a Qt parent that deletes it, so the form holds plain pointers and
// needs no cleanup.
void ZuPictureForm::setup(QWidget* button)
{
    outerLayout = new QVBoxLayout(button);
    outerLayout->setObjectName(QStringLiteral("verticalLayout"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(button);
    // The frame sheet in setPicture selects this widget by its name; renaming it here alone would
    // lose the frame.
    widget->setObjectName(QStringLiteral("widget"));
    outerLayout->addWidget(widget);
    pictureLayout = new QVBoxLayout(widget);
    pictureLayout->setObjectName(QStringLiteral("verticalLayout_picture"));
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    pictureLayout->addWidget(label);
    button->setStyleSheet(QString());
    label->setStyleSheet(QString());
}

ZuPrivatePushButton::ZuPrivatePushButton(QWidget* parent, int id)
    : QWidget(parent)
    , m_id(id)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuPrivatePushButton"));
    resize(104, 35);
    m_form.setup(this);
    setWindowTitle(QCoreApplication::translate("ZuPrivatePushButton", "MsgZuPrivatePushButton"));
    QMetaObject::connectSlotsByName(this);
}

void ZuPrivatePushButton::setPictureStyle(const QString& style)
{
    m_form.label->setStyleSheet(style);
}

// The base class never sees the mouse events, so mousePressEvent and its relatives are not called
// on this button. Accepting the event keeps it from going on to the parent widget.
bool ZuPrivatePushButton::event(QEvent* event)
{
    if (!isMouseEvent(event)) return QWidget::event(event);
    if (isLeftPress(event)) emit sigBtnClicked(m_id);
    event->accept();
    return true;
}

ZuPrivateSelectePrefPushButton::ZuPrivateSelectePrefPushButton(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuPrivateSelectePrefPushButton"));
    resize(148, 168);
    m_form.setup(this);
    setWindowTitle(QCoreApplication::translate("ZuPrivateSelectePrefPushButton", "MsgPrivateSelectePrefPushButton"));
    QMetaObject::connectSlotsByName(this);
}

namespace {
// Setting a style sheet parses it and loads its picture again, and Qt keeps what each setting
// loaded until the widget goes: a sheet equal to the one in use is not set again.
void setSheet(QWidget* w, const QString& sheet)
{
    if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
}
} // namespace

// Takes the path by value because the marker is cut out of it. With ":/a_pressed.png" the label
// shows ":/a.png" and the frame is drawn; with ":/a.png" the same picture shows without a frame.
void ZuPrivateSelectePrefPushButton::setPicture(QString image, int id)
{
    static const QString pressed = QStringLiteral("_pressed");
    if (!image.contains(pressed)) {
        m_pictureStyle = QStringLiteral("image: url(%1)").arg(image);
        // Drops the frame that an earlier selected picture may have left.
        setSheet(m_form.widget, QString());
        setSheet(m_form.label, m_pictureStyle);
        m_form.pictureLayout->setContentsMargins(6, 6, 6, 6);
    } else {
        image.remove(pressed);
        m_pictureStyle = QStringLiteral("image:url(%1);").arg(image);
        setSheet(m_form.label, m_pictureStyle);
        m_form.pictureLayout->setContentsMargins(6, 6, 6, 6);
        // The #widget selector keeps the border off the label inside, which would otherwise take
        // on the sheet as a descendant.
        setSheet(m_form.widget,
            QStringLiteral("QWidget#widget{border-width: 2px;border-color:rgb(22,148,241);"
                           "border-style: solid;border-radius:10px;}"));
    }
    m_id = id;
}

bool ZuPrivateSelectePrefPushButton::event(QEvent* event)
{
    if (!isMouseEvent(event)) return QWidget::event(event);
    // The flag is true on every press, whether or not the frame shows; the id is 0 until
    // setPicture gives another.
    if (isLeftPress(event)) emit sigbtnClicked(m_id, true);
    event->accept();
    return true;
}
