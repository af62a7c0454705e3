// The window's page list: an entry for each page the session lists, its page in the stack, and
// the telemetry page's feed on the bottom bar.
#include "zukvmainwindow.h"

#include "zukvsession.h"

#include "telemetrywidget.h"
#include "zukeldroinstance.h"
#include "zuprivatewidget.h"

#include <QFont>
#include <QListWidget>
#include <QStackedWidget>

void ZUKVMainWindow::buildPages()
{
    if (TelemetryWidget* telemetry = m_session->telemetryPage())
        connect(telemetry, &TelemetryWidget::keyTeleItemUpdated, this, &ZUKVMainWindow::onUpdateBottomItem);
    const QFont font(QString::fromUtf8("微软雅黑"), 12);
    for (int page : m_session->listedPages()) {
        auto* entry = new QListWidgetItem(m_list);
        entry->setFont(font);
        entry->setText(ZuPageRegistry::pageCaption(page));
        entry->setData(Qt::UserRole, QString::fromLatin1(ZuPageRegistry::pageCaptionKey(page)));
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        entry->setSizeHint(QSize(100, 100));
        m_entries[page] = entry;
        m_stack->addWidget(m_session->page(page));
    }
    if (QListWidgetItem* dev = m_entries[ZuPageIds::PageDevPara])
        dev->setHidden(!ZuKeldroInstance::instance()->getDevParaAdMode());
    connect(m_list, &QListWidget::currentItemChanged, this, &ZUKVMainWindow::switchCfgWidget);
    m_list->setCurrentRow(0);
}
