#include "zucontainerkit.h"

#include "msglooper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>

ZuContainerKit::ZuContainerKit(QWidget* container, const char* context)
    : m_context(context)
    , m_list(new QListWidget(container))
    , m_stack(new QStackedWidget(container))
{
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_list->setFixedWidth(160);
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    layout->addWidget(m_stack, 1);
    QObject::connect(m_list, &QListWidget::currentRowChanged, m_stack, &QStackedWidget::setCurrentIndex);
}

QString ZuContainerKit::text(const char* key) const
{
    return QCoreApplication::translate(m_context, key);
}

void ZuContainerKit::addPage(const ZuChildPage& child)
{
    m_pages.push_back(child);
    m_list->addItem(text(child.listKey));
    m_stack->addWidget(child.page);
    if (m_list->currentRow() < 0) m_list->setCurrentRow(0);
}

void ZuContainerKit::setTaskHandler(IDownUpTaskHandler* handler)
{
    for (const ZuChildPage& c : m_pages)
        c.item->setTaskHandler(handler);
}

void ZuContainerKit::setTaskMode(DownUpTaskMode mode)
{
    for (const ZuChildPage& c : m_pages)
        c.item->setTaskMode(mode);
}

int ZuContainerKit::taskStepCount(bool isDownload) const
{
    int sum = 0;
    for (const ZuChildPage& c : m_pages)
        sum += c.item->taskStepCount(isDownload);
    return sum;
}

bool ZuContainerKit::startTaskStep(bool isDownload, int step)
{
    if (step < 0) return false;
    for (const ZuChildPage& c : m_pages) {
        const int count = c.item->taskStepCount(isDownload);
        if (step < count) return c.item->startTaskStep(isDownload, step);
        step -= count;
    }
    return false;
}

bool ZuContainerKit::saveParaToFile(QJsonObject& json)
{
    for (const ZuChildPage& c : m_pages)
        c.page->saveParaToFile(json);
    return true;
}

bool ZuContainerKit::loadParaFromFile(const QJsonObject& json, bool realLoad, QString& importMessage)
{
    bool all = true;
    for (const ZuChildPage& c : m_pages) {
        if (c.clearImportState) c.clearImportState();
        if (c.page->loadParaFromFile(json, realLoad)) continue;
        all = false;
        if (c.markImportMissing) c.markImportMissing();
        importMessage += QStringLiteral("  ") + text(c.importKey) + QLatin1Char(';');
        if (c.importMessage) importMessage += QStringLiteral("  ") + c.importMessage();
    }
    return all;
}

void ZuContainerKit::retranslate()
{
    for (int i = 0; i < int(m_pages.size()); ++i) {
        if (QListWidgetItem* item = m_list->item(i)) item->setText(text(m_pages[size_t(i)].listKey));
        m_pages[size_t(i)].page->retranslate();
    }
}

ZuContainerPage::ZuContainerPage(QWidget* parent, MsgLooper* looper, const char* name)
    : ZUPrivateWidget(parent, looper)
    , m_children(this, name)
{
    setObjectName(QLatin1String(name));
}

ZuContainerPage::~ZuContainerPage()
{
    if (!looper()) return;
    for (IMsgHandler* handler : m_handlers)
        looper()->removeMsgHandler(handler);
}

void ZuContainerPage::addPage(const ZuChildPage& child, IMsgHandler* handler)
{
    m_children.addPage(child);
    if (!handler || !looper()) return;
    m_handlers.push_back(handler);
    looper()->addMsgHandler(handler);
}

void ZuContainerPage::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    m_children.setTaskHandler(handler);
}

void ZuContainerPage::setTaskHandler(IDownUpTaskHandler* handler)
{
    DownUpTaskItem::setTaskHandler(handler);
    m_children.setTaskHandler(handler);
}

void ZuContainerPage::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    m_children.setTaskMode(mode);
}

int ZuContainerPage::taskStepCount(bool isDownload)
{
    return m_children.taskStepCount(isDownload);
}

bool ZuContainerPage::startTaskStep(bool isDownload, int step)
{
    m_step = step;
    return m_children.startTaskStep(isDownload, step);
}

bool ZuContainerPage::saveParaToFile(QJsonObject& json)
{
    return m_children.saveParaToFile(json);
}

bool ZuContainerPage::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    m_importMessage.clear();
    return m_children.loadParaFromFile(json, bRealLoad, m_importMessage);
}

void ZuContainerPage::retranslate()
{
    m_children.retranslate();
}
