#pragma once
// What a container page does for its child pages: a list of entries beside a stack, the
// batch as the sum of the children's steps, export and import forwarded in list order with
// the import messages of failing children joined, and retranslation.
#include "downuptask.h"
#include "zuprivatewidget.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <vector>

class IMsgHandler;
class QListWidget;
class QStackedWidget;

struct ZuChildPage {
    ZUPrivateWidget* page;
    DownUpTaskItem* item;
    const char* listKey; // entry in the list
    const char* importKey; // names the page in the container's import message
    std::function<void()> clearImportState;
    std::function<void()> markImportMissing;
    std::function<QString()> importMessage;
};

// The entry of a page that keeps its import state itself (clearImportState, markImportMissing,
// importMessage).
template <class Page> ZuChildPage zuChildPage(Page* page, const char* listKey, const char* importKey)
{
    return { page, page, listKey, importKey, [page] { page->clearImportState(); },
        [page] { page->markImportMissing(); }, [page] { return page->importMessage(); } };
}

class ZuContainerKit {
public:
    ZuContainerKit(QWidget* container, const char* context);

    void addPage(const ZuChildPage& child);
    const std::vector<ZuChildPage>& pages() const { return m_pages; }
    QListWidget* list() const { return m_list; }
    QStackedWidget* stack() const { return m_stack; }

    void setTaskHandler(IDownUpTaskHandler* handler);
    void setTaskMode(DownUpTaskMode mode);
    int taskStepCount(bool isDownload) const;
    // Routes a container step to the child whose count covers it; false outside the sum.
    bool startTaskStep(bool isDownload, int step);
    bool saveParaToFile(QJsonObject& json);
    // Appends "  " + the child's name + ";" and "  " + its message for each failing child.
    bool loadParaFromFile(const QJsonObject& json, bool realLoad, QString& importMessage);
    void retranslate();

private:
    QString text(const char* key) const;

    const char* m_context;
    QListWidget* m_list;
    QStackedWidget* m_stack;
    std::vector<ZuChildPage> m_pages;
};

// A container page: the kit's list and stack fill it, and the batch, export, import and
// retranslation go to its children. Children that handle messages are registered with the
// loop while the container lives.
class ZuContainerPage : public ZUPrivateWidget, public DownUpTaskItem {
    Q_OBJECT
public:
    ZuContainerPage(QWidget* parent, MsgLooper* looper, const char* name);
    ~ZuContainerPage() override;

    void setChildTaskHandler(IDownUpTaskHandler* handler);
    QString importMsg() const { return m_importMessage; }
    void setTaskHandler(IDownUpTaskHandler* handler) override;
    void setTaskMode(DownUpTaskMode mode) override;
    int taskStepCount(bool isDownload) override;
    bool startTaskStep(bool isDownload, int step) override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    void retranslate() override;

    ZuContainerKit& children() { return m_children; }

    bool importFlag = true;

protected:
    void addPage(const ZuChildPage& child, IMsgHandler* handler = nullptr);

private:
    ZuContainerKit m_children;
    std::vector<IMsgHandler*> m_handlers;
    QString m_importMessage;
};
