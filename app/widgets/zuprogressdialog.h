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
    void setMessage(const QString& message);
    void setTitle(const QString& title);

    QString message() const { return m_message; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int value() const { return m_value; }
    QTextBrowser* messageView() const { return m_text; }
    QProgressBar* progressBar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* m_formFrame;
    QTextBrowser* m_text;
    QProgressBar* m_bar;
    QString m_message;
    int m_minimum;
    int m_maximum;
    int m_value;
};
