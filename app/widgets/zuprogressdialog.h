#pragma once
// Non-modal progress window: a rich-text message above a percentage bar. Callers escape
// outside text placed into the message.
#include "zucustomdialog.h"

class QFrame;
class QProgressBar;
class QTextBrowser;

class ZuProgressDialog : public ZuCustomDialog {
    Q_OBJECT
public:
    ZuProgressDialog(const QString& message, int minimum, int maximum, QWidget* parent = nullptr);

    bool setProgress(int value);
    // The range of a task that learns its size after the window has shown (the value stays).
    void setMaximum(int maximum);
    void setMessage(const QString& message);
    void setTitle(const QString& title);

    QString message() const { return m_message; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    QTextBrowser* messageView() const { return m_text; }
    QProgressBar* progressBar() const { return m_bar; }

    // No progress window shows while a message box is open: a progress window is a tool-tip
    // window, which a window manager keeps above every box. A box holds them from its show to
    // its hide; the ones shown (or shown again by a step) meanwhile come back after the last box.
    static void holdForBox();
    static void releaseForBox();
    static bool heldForBox();
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A window closed while a box holds it stays closed.
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* m_formFrame;
    QTextBrowser* m_text;
    QProgressBar* m_bar;
    QString m_message;
    int m_minimum;
    int m_maximum;
    int m_value;
    bool m_waiting = false; // to be shown once no box holds the progress windows
};
