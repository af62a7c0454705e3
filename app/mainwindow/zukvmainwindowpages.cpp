// The window's pages from the page table: made in its order, listed, stacked, joined to the
// telemetry feed, and told what the window tells them (the version type, link loss, the
// parameter file, the close).
#include "zukvmainwindow.h"

#include "zuparafileexchange.h"
#include "zupendingpageform.h"

#include "msglooper.h"
#include "telemetrywidget.h"
#include "zucontainerkit.h"
#include "zukeldroinstance.h"

#include <QFont>
#include <QListWidget>
#include <QStackedWidget>

void ZUKVMainWindow::handOverVersionType(int page)
{
    for (const Entry& row : pagesOf(m_vehicleType))
        if (row.page == page && row.versionType) row.versionType(m_pages[page]);
}

void ZUKVMainWindow::joinTelemetryPage(ZUPrivateWidget* page)
{
    auto* telemetry = qobject_cast<TelemetryWidget*>(page);
    if (!telemetry) return;
    m_pages[PageTelemetry] = telemetry;
    telemetry->setProtocol(m_fcsProtocol);
    m_looper->addMsgHandler(telemetry);
    telemetry->hide();
    registerTelemetryMetaTypes();
    connect(telemetry, &TelemetryWidget::keyTeleItemUpdated, this, &ZUKVMainWindow::onUpdateBottomItem);
}

void ZUKVMainWindow::releaseEscBeforeClose()
{
    for (const Entry& row : pagesOf(m_vehicleType))
        if (row.closing) row.closing(m_pages[row.page], m_escReleaseWaitMs);
}

void ZUKVMainWindow::buildPages()
{
    m_looper->addMsgHandler(this);
    connect(this, &ZUKVMainWindow::readyReadGNCMsg, this, &ZUKVMainWindow::onReadGNCMsg);
    m_pageHub = new ZuPageHub(this);
    connect(m_pageHub, &ZuPageHub::importAsked, this, &ZUKVMainWindow::onImportFromFileClicked);
    connect(m_pageHub, &ZuPageHub::exportAsked, this, &ZUKVMainWindow::onExportToFileClicked);
    connect(m_pageHub, &ZuPageHub::versionTypeSynced, this, &ZUKVMainWindow::onUpdateGNCVerType);
    connect(m_pageHub, &ZuPageHub::telemetryPeriodSet, this, &ZUKVMainWindow::onUploadTelcCycle);
    const QFont font(QString::fromUtf8("微软雅黑"), 12);

    for (const Entry& row : pagesOf(m_vehicleType)) {
        const ZuPageHost host { this, m_looper, m_batch, m_pages[PageTelemetry], m_pageHub };
        const int page = row.page;
        if (page == PageTelemetry) {
            joinTelemetryPage(row.make ? row.make(host) : nullptr);
            continue;
        }
        auto* entry = new QListWidgetItem(m_list);
        entry->setFont(font);
        entry->setText(pageCaption(page));
        entry->setData(Qt::UserRole, QString::fromLatin1(pageCaptionKey(page)));
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        entry->setSizeHint(QSize(100, 100));
        m_entries[page] = entry;
        ZUPrivateWidget* widget = row.make ? row.make(host) : nullptr;
        if (!widget) widget = new ZuPendingPageForm(this, m_looper, pageCaptionKey(page));
        m_pages[page] = widget;
        m_stack->addWidget(widget);
        if (row.hearsTelemetry) listenToTelemetry(widget);
    }
    m_entries[PageDevPara]->setHidden(!ZuKeldroInstance::instance()->getDevParaAdMode());
    connect(m_list, &QListWidget::currentItemChanged, this, &ZUKVMainWindow::switchCfgWidget);
    m_list->setCurrentRow(0);
}

void ZUKVMainWindow::listenToTelemetry(ZUPrivateWidget* page)
{
    auto* telemetry = qobject_cast<TelemetryWidget*>(m_pages[PageTelemetry]);
    auto* container = qobject_cast<ZuContainerPage*>(page);
    if (telemetry && container) container->listenTo(telemetry->feed());
}

void ZUKVMainWindow::tellPagesLinkLost()
{
    for (const Entry& row : pagesOf(m_vehicleType))
        if (row.linkLost) row.linkLost(m_pages[row.page]);
}

void ZUKVMainWindow::addPagesToFile()
{
    for (const Entry& row : pagesOf(m_vehicleType))
        if (row.file) row.file(m_pages[row.page], *m_paraFile);
}
