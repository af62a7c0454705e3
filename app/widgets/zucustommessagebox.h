#pragma once
// The program's message box: a frameless modal box with an icon, a plain-text message and
// translated standard buttons.
#include "zucustomdialog.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <functional>

class QGridLayout;

class ZuCustomMessageBox : public ZuCustomDialog {
    Q_OBJECT
public:
    using StandardButton = QDialogButtonBox::StandardButton;
    using StandardButtons = QDialogButtonBox::StandardButtons;
    // Answers a box in place of the user once it is shown (tests, unattended runs).
    using AutoAnswer = std::function<void(ZuCustomMessageBox&)>;
    enum { MaxTextWidth = 460 }; // a longer text wraps

    ZuCustomMessageBox(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = QDialogButtonBox::Ok, StandardButton defaultButton = QDialogButtonBox::NoButton);
    ~ZuCustomMessageBox() override;

    static int information(
        QWidget* parent, const QString& title, const QString& text, StandardButtons buttons = QDialogButtonBox::Ok);
    static int error(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = QDialogButtonBox::Ok, StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int success(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = QDialogButtonBox::Ok, StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int question(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = StandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No),
        StandardButton defaultButton = QDialogButtonBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = QDialogButtonBox::Ok, StandardButton defaultButton = QDialogButtonBox::NoButton);
    // A warning that its caller closes once its text stops being true: shown points to the box
    // while it is up.
    static int closableWarning(
        QWidget* parent, const QString& title, const QString& text, QPointer<ZuCustomMessageBox>& shown);
    static int questionWithCheckBox(QWidget* parent, const QString& title, const QString& text,
        StandardButtons buttons = StandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No),
        StandardButton defaultButton = QDialogButtonBox::NoButton);

    // Tests answer the boxes with a hook, usually one of the answers below; an empty hook
    // lets the boxes wait for the user.
    static void setAutoAnswer(AutoAnswer hook);
    static AutoAnswer clickAnswer(StandardButton button);
    static AutoAnswer keyAnswer(int key);
    static AutoAnswer closeAnswer();

    void setIconPixmap(const QString& path);
    void setDefaultButton(StandardButton button);
    void setDefaultButton(QPushButton* button);
    void addCheckBox(QWidget* widget);
    void retranslateButtons();

    QAbstractButton* clickedButton() const { return m_clicked; }
    StandardButton standardButton(QAbstractButton* button) const;
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    QLabel* textLabel() const { return m_textLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }
    void setTitle(const QString& title);
    void setText(const QString& text);

public slots:
    void onButtonClicked(QAbstractButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Relabels on a language change once the button box has put Qt's own labels back.
    bool event(QEvent* event) override;
    // While the box shows, no progress window lies over it.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void holdProgress(bool hold);

    static int run(QWidget* parent, const QString& title, const QString& text, StandardButtons buttons,
        StandardButton defaultButton, const char* icon, bool withCheckBox,
        QPointer<ZuCustomMessageBox>* shown = nullptr);
    int execAnswered();
    void fitText();

    QLabel* m_iconLabel;
    QLabel* m_textLabel;
    QGridLayout* m_grid;
    QDialogButtonBox* m_buttonBox;
    QAbstractButton* m_clicked = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QString m_buttonStyle;
    bool m_holdsProgress = false;
};
