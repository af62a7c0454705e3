#include "zupendingpageform.h"

#include <QLabel>
#include <QVBoxLayout>

ZuPendingPageForm::ZuPendingPageForm(QWidget* parent, MsgLooper* looper, const char* captionKey)
    : ZUPrivateWidget(parent, looper)
    , m_captionKey(captionKey)
{
    setObjectName(QStringLiteral("ZuPendingPageForm_%1").arg(QString::fromLatin1(captionKey)));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("labPageNotAvailable"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: rgb(112, 112, 112);font: 14pt;"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_message);
    retranslate();
}

void ZuPendingPageForm::retranslate()
{
    m_message->setText(tr("MsgPageNotAvailable"));
}
