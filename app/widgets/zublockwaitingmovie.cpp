/*
 * Builds the fixed-size waiting dialog and ends it when a result code arrives. The constructor
 * stacks a grey header with the logo, the animation and a status line, then starts the movie.
 * onTerminateWaiting turns the code into a picture, through showPicture, and into accept() or
 * reject(), which decides what a caller blocked in exec() gets back. The mouse handlers share
 * m_drag, so the dialog can be moved by its surface.
 */
#include "zublockwaitingmovie.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QSpacerItem>
#include <QVBoxLayout>

ZuBlockWaitingMovie::ZuBlockWaitingMovie(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(zuFramelessDialogFlags());
    m_movie = new QMovie(QStringLiteral(":/images/login/waiting.gif"), QByteArray(), this);
    m_movieLabel = new QLabel(this);
    m_movieLabel->setMovie(m_movie);

    auto* header = new QWidget(this);
    // The header is as wide as the dialog, which is fixed at 400 by 246 below; change both widths
    // together, or the bar no longer fills the top edge.
    header->setFixedSize(400, 30);
    header->setStyleSheet(
        QStringLiteral("background-color: rgb(204, 204, 204);border-top-left-radius :0px;border-top-right-radius "
                       ":0px;border-bottom-left-radius :0px;border-bottom-right-radius :0px;"));
    m_headerLayout = new QHBoxLayout(header);
    m_headerLayout->setContentsMargins(0, 4, 4, 4);
    m_headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* logo = new QLabel(header);
    logo->setMinimumSize(150, 20);
    logo->setStyleSheet(QStringLiteral("border-image: url(:/images/login/logo.png);"));
    m_headerLayout->addWidget(logo);
    m_headerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_movieLayout = new QHBoxLayout;
    m_movieLayout->setContentsMargins(0, 0, 0, 0);
    m_movieLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_movieLayout->addWidget(m_movieLabel);
    m_movieLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    // What the turning picture waits for, in words.
    m_statusLabel = new QLabel(tr("MsgWaitingFirmwareType"), this);
    m_statusLabel->setObjectName(QStringLiteral("labelWaiting"));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    // The dialog's width is fixed, so a long translation has to wrap instead of widening it.
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setContentsMargins(12, 0, 12, 0);
    m_statusLabel->setStyleSheet(QString::fromUtf8("font: 75 11pt \"微软雅黑\";"));

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(header);
    m_mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_mainLayout->addLayout(m_movieLayout);
    m_mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_mainLayout->addWidget(m_statusLabel);
    m_mainLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setFixedSize(400, 246);
    m_movie->start();
}

void ZuBlockWaitingMovie::showPicture(const QString& file)
{
    m_movie->stop();
    m_movie->setFileName(file);
    m_movie->start();
}

// Codes 0 to 4 set a picture and hide the text before closing. Both changes stay in the object, so
// showing the same dialog again means setting them anew through movie() and statusLabel().
void ZuBlockWaitingMovie::onTerminateWaiting(tdu1 code)
{
    switch (code) {
    case 0:
    case 2:
        showPicture(QStringLiteral(":/images/login/succ.gif"));
        m_statusLabel->hide();
        accept();
        break;
    case 1:
    case 4:
        showPicture(QStringLiteral(":/images/login/waiting.gif"));
        m_statusLabel->hide();
        reject();
        break;
    case 3:
        showPicture(QStringLiteral(":/images/login/fail.png"));
        m_statusLabel->hide();
        reject();
        break;
    default:
        accept();
        break;
    }
}

void ZuBlockWaitingMovie::mousePressEvent(QMouseEvent* event)
{
    m_drag.start(event->globalPos(), pos());
}

void ZuBlockWaitingMovie::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.stop();
}

void ZuBlockWaitingMovie::mouseMoveEvent(QMouseEvent* event)
{
    // Global positions are used because local ones shift as the dialog moves under the cursor.
    // buttons() must equal the left button alone, so a drag with left and right held together does
    // nothing.
    if (m_drag.pressed && event->buttons() == Qt::LeftButton) move(m_drag.target(event->globalPos()));
}

void ZuBlockWaitingMovie::paintEvent(QPaintEvent* event)
{
    zuPaintRoundedPanel(this, QColor(217, 217, 217, 255), 15);
    QDialog::paintEvent(event);
}
