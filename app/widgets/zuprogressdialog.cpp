/*
 * Builds a progress window and keeps all such windows off the screen while a message box is open.
 * The shared state is a count of holds: holdForBox raises it and hides the visible windows,
 * releaseForBox lowers it and, at zero, queues their return through the event loop. setVisible is
 * the gate between them, since it turns a show during a hold into a waiting flag that the release
 * reads later. Each hold needs its own release, or the windows stay hidden.
 */
#include "zuprogressdialog.h"

#include "zuframelesshelper.h"
#include "zuwidgetutil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QPaintEvent>
#include <QProgressBar>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A count and not a flag, because boxes can overlap: with two open it goes 1, 2, 1, 0 and the
// windows return only at 0.
int s_boxHolds = 0;

// Asks Qt for the live windows instead of keeping a list, so a deleted window needs no
// unregistering. Windows with a parent are found too, as the tool-tip flag makes them top-level.
QList<ZuProgressDialog*> progressWindows()
{
    QList<ZuProgressDialog*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<ZuProgressDialog*>(w)) found << d;
    }
    return found;
}

} // namespace

ZuProgressDialog::ZuProgressDialog(const QString& message, int minimum, int maximum, QWidget* parent)
    : ZuCustomDialog(false, 0, parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("ZuProgressDialog"));
    resize(521, 78);
    m_formFrame = new QFrame(this);
    m_formFrame->setObjectName(QStringLiteral("frame"));
    m_formFrame->setGeometry(10, 10, 507, 61);
    m_formFrame->setMinimumSize(0, 0);
    m_formFrame->setFrameShape(QFrame::NoFrame);
    m_formFrame->setFrameShadow(QFrame::Plain);
    auto* layout = new QVBoxLayout(m_formFrame);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_text = new QTextBrowser(m_formFrame);
    m_text->setObjectName(QStringLiteral("textDesc"));
    m_text->setStyleSheet(QStringLiteral("QTextBrowser{background:transparent;}"));
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFrameShadow(QFrame::Plain);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setHtml(QStringLiteral("<p align=\"center\" style=\"font-family:'微软雅黑'; font-size:9pt;\"><br /></p>"));
    layout->addWidget(m_text);
    m_bar = new QProgressBar(m_formFrame);
    m_bar->setObjectName(QStringLiteral("pgBar"));
    m_bar->setMinimumSize(0, 0);
    QFont font(QString::fromUtf8("微软雅黑"), 14);
    font.setBold(true);
    font.setWeight(75);
    m_bar->setFont(font);
    m_bar->setStyleSheet(QStringLiteral("QProgressBar{border:none;color:white;text-align:center;background:rgb(152, "
                                        "152, 152);}QProgressBar::chunk{border:none;background:rgb(0, 160, 230);}"));
    m_bar->setValue(0);
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setFormat(QStringLiteral("%p%"));
    layout->addWidget(m_bar);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    setWindowTitle(tr("WndKVCommCfgDialog"));
    setWindowFlags(Qt::ToolTip);
    m_text->setAlignment(Qt::AlignCenter);
    setMessage(message);
    // The range goes first because QProgressBar ignores a value outside its current one: a start
    // at 200 would be lost against the default 0 to 100.
    m_bar->setRange(minimum, maximum);
    m_bar->setValue(minimum);
    framelessHelper()->setResizeEnabled(true);
    titleBar()->setMinimizeVisible(false);
    titleBar()->setMaximizeVisible(false);
    setContentWidget(m_formFrame);
}

// A value outside the range returns false and changes neither the bar nor the visibility. An
// accepted one also shows the window, or marks it as waiting during a hold. Reaching the maximum
// does not close it; that is left to the caller.
bool ZuProgressDialog::setProgress(int value)
{
    if (value < m_minimum || value > m_maximum) return false;
    m_value = value;
    m_bar->setValue(value);
    show();
    return true;
}

void ZuProgressDialog::setMaximum(int maximum)
{
    // The range cannot turn upside down: with a minimum of 5, asking for 3 gives a maximum of 5.
    m_maximum = qMax(m_minimum, maximum);
    m_bar->setMaximum(m_maximum);
}

void ZuProgressDialog::setMessage(const QString& message)
{
    m_message = message;
    m_text->setHtml(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                                   "\"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                                   "<html><head><meta name=\"qrichtext\" content=\"1\" />"
                                   "<style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
                                   "<body style=\" font-family:'微软雅黑'; font-color:rgb(0,176,240); "
                                   "font-size:12pt; font-weight:400; font-style:normal;\">"
                                   "<p>")
        + QStringLiteral("%1<br />").arg(message) + QStringLiteral("</ p>") + QStringLiteral("</body></html>"));
    // Without a message only the bar remains; the next text that is not empty brings the view
    // back.
    m_text->setVisible(!message.isEmpty());
}

void ZuProgressDialog::setTitle(const QString& title)
{
    setWindowTitle(title);
    // Changing window flags can hide a visible window in Qt; the next accepted setProgress shows
    // it again.
    setWindowFlags(Qt::ToolTip);
}

void ZuProgressDialog::setVisible(bool visible)
{
    if (visible && s_boxHolds > 0) {
        m_waiting = true;
        return;
    }
    // Reached by a hide at any time, so hiding a held window cancels its return.
    m_waiting = false;
    ZuCustomDialog::setVisible(visible);
}

void ZuProgressDialog::holdForBox()
{
    // Only the first hold has windows to hide; later ones just count, since setVisible blocks new
    // shows by then.
    if (s_boxHolds++ > 0) return;
    for (ZuProgressDialog* d : progressWindows()) {
        // A window that was already hidden is not marked, so the release does not bring it up.
        if (!d->isVisible()) continue;
        // Goes straight to the base class, so this hide is not treated as a caller's own, which
        // would end the wait.
        d->ZuCustomDialog::setVisible(false);
        d->m_waiting = true;
    }
}

void ZuProgressDialog::releaseForBox()
{
    // A release without a hold is ignored, so the count never drops below zero.
    if (s_boxHolds == 0 || --s_boxHolds > 0) return;
    // Once the box's caller has gone on: a progress it closes at once does not flash up again.
    QTimer::singleShot(0, qApp, [] {
        // Another box may have opened before the timer fired; its own release will then bring the
        // windows back.
        if (s_boxHolds > 0) return;
        for (ZuProgressDialog* d : progressWindows()) {
            if (d->m_waiting) d->setVisible(true);
        }
    });
}

void ZuProgressDialog::closeEvent(QCloseEvent* event)
{
    ZuCustomDialog::closeEvent(event);
    // A held window is hidden already, so closing it need not pass through setVisible. Without
    // this line the release would show it again. A refused close leaves the wait as it was.
    if (event->isAccepted()) m_waiting = false;
}

bool ZuProgressDialog::heldForBox()
{
    return s_boxHolds > 0;
}

void ZuProgressDialog::paintEvent(QPaintEvent* event)
{
    zuPaintDialogBackground(this, event->rect());
}
