/*
 * Implements the modal message box with its icon, plain text and standard buttons. The static
 * functions differ in icon, default button and check box, and all go through run(), which builds
 * the box on the stack, blocks in execAnswered() and translates the outcome into a standard
 * button. A hook shared by all boxes can answer them without a user. While a box is shown it holds
 * ZuProgressDialog, and it lets go when hidden or destroyed.
 */
#include "zucustommessagebox.h"

#include "zuframelesshelper.h"
#include "zuprogressdialog.h"
#include "zuwidgetutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

ZuCustomMessageBox::AutoAnswer& autoAnswerHook()
{
    // Created on first use and empty until setAutoAnswer fills it. Returning a reference lets the
    // setter assign to it.
    static ZuCustomMessageBox::AutoAnswer hook;
    return hook;
}

} // namespace

ZuCustomMessageBox::ZuCustomMessageBox(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
    : ZuCustomDialog(false, 0, parent)
{
    setWindowTitle(title);
    setMinimumSize(300, 100);
    framelessHelper()->setResizeEnabled(false);
    titleBar()->setMinimizeVisible(false);
    titleBar()->setMaximizeVisible(false);

    m_buttonBox = new QDialogButtonBox(buttons, Qt::Horizontal, this);
    // With NoButton, or a button that is not in the box, the lookup gives null and Qt's own choice
    // of default button stands.
    setDefaultButton(defaultButton);

    m_buttonStyle = zuDialogButtonStyle();
    if (QPushButton* yes = m_buttonBox->button(QDialogButtonBox::Yes)) {
        yes->setObjectName(QStringLiteral("blueButton"));
        yes->setMinimumSize(50, 25);
        yes->setStyleSheet(m_buttonStyle);
    }

    m_iconLabel = new QLabel(this);
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/images/utils/keldrovane.png")));
    m_iconLabel->setFixedSize(35, 35);
    m_iconLabel->setScaledContents(true);

    m_textLabel = new QLabel(this);
    // Messages are shown literally, so angle brackets in a file name are not taken for markup.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setObjectName(QStringLiteral("messageTextLabel"));
    m_textLabel->setOpenExternalLinks(true);
    m_textLabel->setText(text);
    fitText();

    auto* panel = new QWidget(this);
    m_grid = new QGridLayout(panel);
    m_grid->addWidget(m_iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_textLabel, 0, 1, 2, 1);
    // The icon and text each span two rows in two columns, so rowCount() is 2 here and the buttons
    // go into row 2 across both columns. Add them after the labels, or the counts are too small.
    m_grid->addWidget(m_buttonBox, m_grid->rowCount(), 0, 1, m_grid->columnCount());
    m_grid->setSizeConstraint(QLayout::SetNoConstraint);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(10);
    m_grid->setContentsMargins(10, 10, 10, 10);
    contentLayout()->addWidget(panel);

    retranslateButtons();
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &ZuCustomMessageBox::onButtonClicked);
}

ZuCustomMessageBox::~ZuCustomMessageBox()
{
    // Covers a box destroyed while still shown: once this destructor is done, a hide event no
    // longer reaches this class's hideEvent.
    holdProgress(false);
}

void ZuCustomMessageBox::holdProgress(bool hold)
{
    // Repeated calls with the same value do nothing, so each box makes at most one hold and
    // matches it with one release.
    if (hold == m_holdsProgress) return;
    m_holdsProgress = hold;
    if (hold)
        ZuProgressDialog::holdForBox();
    else
        ZuProgressDialog::releaseForBox();
}

void ZuCustomMessageBox::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) holdProgress(true);
    ZuCustomDialog::showEvent(event);
}

void ZuCustomMessageBox::hideEvent(QHideEvent* event)
{
    // The window system's own hide events, for example on minimizing, keep the hold, because the
    // box is still open.
    if (!event->spontaneous()) holdProgress(false);
    ZuCustomDialog::hideEvent(event);
}

int ZuCustomMessageBox::information(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons)
{
    return run(parent, title, text, buttons, QDialogButtonBox::Ok, ":/images/utils/informationblue.png", false);
}

int ZuCustomMessageBox::error(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
{
    return run(parent, title, text, buttons, defaultButton, ":/images/utils/errorred.png", false);
}

int ZuCustomMessageBox::success(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
{
    return run(parent, title, text, buttons, defaultButton, ":/images/utils/successgreen.png", false);
}

int ZuCustomMessageBox::question(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
{
    return run(parent, title, text, buttons, defaultButton, ":/images/utils/questionblue.png", false);
}

int ZuCustomMessageBox::warning(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
{
    return run(parent, title, text, buttons, defaultButton, ":/images/utils/warningyellow.png", false);
}

int ZuCustomMessageBox::closableWarning(
    QWidget* parent, const QString& title, const QString& text, QPointer<ZuCustomMessageBox>& shown)
{
    return run(parent, title, text, QDialogButtonBox::Ok, QDialogButtonBox::NoButton,
        ":/images/utils/warningyellow.png", false, &shown);
}

int ZuCustomMessageBox::questionWithCheckBox(
    QWidget* parent, const QString& title, const QString& text, StandardButtons buttons, StandardButton defaultButton)
{
    return run(parent, title, text, buttons, defaultButton, ":/images/utils/questionblue.png", true);
}

int ZuCustomMessageBox::run(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
    StandardButton defaultButton, const char* icon, bool withCheckBox, QPointer<ZuCustomMessageBox>* shown)
{
    ZuCustomMessageBox box(parent, title, text, buttons, defaultButton);
    // Lets other code reach the box while this call blocks. The QPointer becomes null when the box
    // is destroyed on return.
    if (shown) *shown = &box;
    box.setIconPixmap(QString::fromLatin1(icon));
    QCheckBox* check = nullptr;
    if (withCheckBox) {
        check = new QCheckBox(&box);
        check->setText(text);
        box.addCheckBox(check);
    }
    const int code = box.execAnswered();
    if (withCheckBox) {
        // Yes means confirmed, and the tick then picks the answer: Yes with the tick returns Yes,
        // Yes without it returns No, and anything else returns Cancel. The buttons must therefore
        // include Yes.
        if (code == -1 || box.standardButton(box.clickedButton()) != QDialogButtonBox::Yes)
            return QDialogButtonBox::Cancel;
        return check->isChecked() ? QDialogButtonBox::Yes : QDialogButtonBox::No;
    }
    if (code == -1) return QDialogButtonBox::Cancel;
    return box.standardButton(box.clickedButton());
}

int ZuCustomMessageBox::execAnswered()
{
    const AutoAnswer hook = autoAnswerHook();
    if (hook) {
        QPointer<ZuCustomMessageBox> self(this);
        // Queued before exec(), which blocks; the timer then fires inside the dialog's own event
        // loop. With this as context, it is dropped if the box is gone by then.
        QTimer::singleShot(0, this, [self, hook] {
            hook(*self);
            // An answer that did not end the box must not leave the caller blocked.
            QTimer::singleShot(0, self, [self] {
                if (self && self->isVisible()) {
                    qWarning("ZuCustomMessageBox: the automatic answer left the box open; closing it");
                    self->reject();
                }
            });
        });
    }
    return exec();
}

void ZuCustomMessageBox::setAutoAnswer(AutoAnswer hook)
{
    autoAnswerHook() = std::move(hook);
}

ZuCustomMessageBox::AutoAnswer ZuCustomMessageBox::clickAnswer(StandardButton button)
{
    return [button](ZuCustomMessageBox& box) {
        // If the box lacks this button nothing is clicked, and execAnswered's second timer rejects
        // the box.
        if (QPushButton* b = box.buttonBox()->button(button)) b->click();
    };
}

ZuCustomMessageBox::AutoAnswer ZuCustomMessageBox::keyAnswer(int key)
{
    return [key](ZuCustomMessageBox& box) {
        // Keys go where a user's would, to the focused widget, or to the box if none has focus.
        // The release is needed as well, since a button pressed with Space clicks on release.
        QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    };
}

ZuCustomMessageBox::AutoAnswer ZuCustomMessageBox::closeAnswer()
{
    // Takes the same path as a user closing the box: the title bar calls close(), which ends in
    // reject().
    return [](ZuCustomMessageBox& box) { box.titleBar()->closeButton()->click(); };
}

void ZuCustomMessageBox::setIconPixmap(const QString& path)
{
    m_iconLabel->setPixmap(QPixmap(path));
    // The icon's resource, for a reader of the box that has no picture to compare (test hooks).
    setProperty("iconPath", path);
}

void ZuCustomMessageBox::setDefaultButton(StandardButton button)
{
    setDefaultButton(m_buttonBox->button(button));
}

void ZuCustomMessageBox::setDefaultButton(QPushButton* button)
{
    // Buttons from outside this button box are refused, as is null. Focus goes along with the
    // default, so that Space and Enter act on the same button.
    if (!button || !m_buttonBox->buttons().contains(button)) return;
    m_defaultButton = button;
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

void ZuCustomMessageBox::addCheckBox(QWidget* widget)
{
    m_textLabel->hide();
    // The same cell as the hidden text label, so the check box has to carry the message itself;
    // run() gives it the text.
    m_grid->addWidget(widget, 0, 1, 2, 1);
}

void ZuCustomMessageBox::retranslateButtons()
{
    const struct {
        StandardButton button;
        const char* key;
    } labels[] = { { QDialogButtonBox::Yes, QT_TR_NOOP("BtnYes") }, { QDialogButtonBox::No, QT_TR_NOOP("BtnNo") },
        { QDialogButtonBox::Ok, QT_TR_NOOP("BtnOk") }, { QDialogButtonBox::Cancel, QT_TR_NOOP("BtnCancel") } };
    for (const auto& l : labels) {
        // Buttons the box does not have are skipped. Standard buttons outside this table keep the
        // text and look Qt gives them.
        if (QPushButton* b = m_buttonBox->button(l.button)) {
            b->setText(tr(l.key));
            b->setMinimumSize(50, 25);
            b->setStyleSheet(m_buttonStyle);
        }
    }
}

ZuCustomMessageBox::StandardButton ZuCustomMessageBox::standardButton(QAbstractButton* button) const
{
    return m_buttonBox->standardButton(button);
}

void ZuCustomMessageBox::setTitle(const QString& title)
{
    setWindowTitle(title);
}
void ZuCustomMessageBox::setText(const QString& text)
{
    m_textLabel->setText(text);
    fitText();
}

// The box's own height does not follow its label's height for a width: the label keeps the
// width it wraps at and the height of its wrapped lines.
void ZuCustomMessageBox::fitText()
{
    // The font from the style sheets must be applied before measuring, or the size is computed for
    // the wrong one.
    m_textLabel->ensurePolished();
    // Drops the minimum of the previous text, so that a shorter one can shrink the label again.
    m_textLabel->setMinimumSize(0, 0);
    const int width = qMin(m_textLabel->sizeHint().width(), int(MaxTextWidth));
    m_textLabel->setMinimumSize(width, m_textLabel->heightForWidth(width));
}

void ZuCustomMessageBox::onButtonClicked(QAbstractButton* button)
{
    // Stored before done(), which ends exec(); run() then reads it through clickedButton(). The
    // result code is the button's value, for example 1024 for Ok, so QDialog emits neither
    // accepted nor rejected for it.
    m_clicked = button;
    done(m_buttonBox->standardButton(button));
}

void ZuCustomMessageBox::paintEvent(QPaintEvent* event)
{
    zuPaintRoundedPanel(this, QColor(217, 217, 217, 255), 2);
    ZuCustomDialog::paintEvent(event);
}

bool ZuCustomMessageBox::event(QEvent* event)
{
    const bool handled = ZuCustomDialog::event(event);
    // Done after the base class has passed the event on, so that the box's own labels are written
    // last.
    if (event->type() == QEvent::LanguageChange) retranslateButtons();
    return handled;
}
