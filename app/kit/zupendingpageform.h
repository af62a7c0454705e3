#pragma once
// The page that stands in the page list for a page the program does not have yet: it says so and
// does nothing else.
#include "zuprivatewidget.h"

class QLabel;

class ZuPendingPageForm : public ZUPrivateWidget {
    Q_OBJECT

public:
    ZuPendingPageForm(QWidget* parent, MsgLooper* looper, const char* captionKey);

    void retranslate() override;
    QString captionKey() const { return QString::fromLatin1(m_captionKey); }
    QLabel* messageLabel() const { return m_message; }

private:
    const char* m_captionKey;
    QLabel* m_message;
};
