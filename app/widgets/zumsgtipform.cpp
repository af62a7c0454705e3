/*
 * Builds a frameless help panel in code and lets the user drag and close it. The constructor makes
 * the title row and the text view, and setMsgTip fills the view. The mouse handlers share m_drag:
 * a left press starts a drag, a move follows the pointer and a release ends it.
 */
#include "zumsgtipform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

ZuMsgTipForm::ZuMsgTipForm(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuMsgTipForm"));
    resize(360, 338);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget"));
    outer->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout"));
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(2, 2, 2, 2);
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(-1, -1, 3, -1);
    m_title = new QLabel(body);
    m_title->setObjectName(QStringLiteral("labTitle"));
    titleRow->addWidget(m_title);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new QPushButton(body);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setMaximumSize(15, 15);
    m_close->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainwindow/close-normal.png);}\n"
                       "QPushButton:hover{border-image:url(:/images/mainwindow/close-streak.png);}\n"
                       "QPushButton:pressed{border-image:url(:/images/mainwindow/close-select.png);}"));
    titleRow->addWidget(m_close);
    bodyLayout->addLayout(titleRow);
    m_text = new QTextBrowser(body);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFrameShadow(QFrame::Plain);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);
    m_text->setHtml(QStringLiteral("<p style=\"font-family:'微软雅黑'; font-size:9pt;\"><br /></p>"));
    bodyLayout->addWidget(m_text);
    setWindowTitle(tr("MsgTipForm"));
    // Connects on_btnClose_clicked to the child named btnClose, so it has to run after the button
    // exists and has its name. Renaming either one cuts the link, and an explicit connect as well
    // would run the slot twice.
    QMetaObject::connectSlotsByName(this);

    // No window type is given, so a panel with a parent stays its child and one without is a
    // window, which showEvent tests.
    setWindowFlags(Qt::FramelessWindowHint);
    // Replaces the width of 360 set above; 338 remains the starting height.
    setFixedWidth(320);
    setMinimumHeight(180);
}

void ZuMsgTipForm::setMsgTip(const QString& html)
{
    m_text->setHtml(html);
}

void ZuMsgTipForm::on_btnClose_clicked()
{
    close();
}

void ZuMsgTipForm::mousePressEvent(QMouseEvent* event)
{
    // Screen coordinates, because local ones would shift as the panel moves under the pointer.
    if (event->button() == Qt::LeftButton) m_drag.start(event->globalPos(), pos());
    raise();
}

void ZuMsgTipForm::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

void ZuMsgTipForm::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.pressed && m_draggable) move(m_drag.target(event->globalPos()));
}

void ZuMsgTipForm::paintEvent(QPaintEvent* event)
{
    zuPaintRoundedPanel(this, QColor(225, 225, 225, 255), 15);
    QWidget::paintEvent(event);
}

// A spontaneous show comes from the window system, as on restoring a minimised window, and leaves
// the panel where the user put it.
void ZuMsgTipForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A panel of its own (no page to sit on) opens over the program's window.
    if (isWindow() && !event->spontaneous()) zuCentreOnProgramWindow(this);
}
