#pragma once
// Holds the protection entry until its pages exist: the protection container's operations,
// no batch steps, an import that succeeds, and a page that says it is not available yet.
#include "downuptask.h"
#include "zupendingpageform.h"

class ZUFcsProtocolBase;

class ProtectFuncStandIn : public ZuPendingPageForm, public DownUpTaskItem {
    Q_OBJECT
public:
    ProtectFuncStandIn(QWidget* parent, MsgLooper* looper);

    void setProtocol(ZUFcsProtocolBase*) { }
    void setChildTaskHandler(IDownUpTaskHandler* handler) { m_childHandler = handler; }
    IDownUpTaskHandler* childHandler() const { return m_childHandler; }
    QString importMsg() const { return QString(); }
    void updateFCModel() { ++m_modelNotices; }
    int modelNotices() const { return m_modelNotices; }

    int taskStepCount(bool) override { return 0; }
    void setTaskMode(DownUpTaskMode mode) override { DownUpTaskItem::setTaskMode(mode); }
    bool startTaskStep(bool, int) override { return false; }
    bool saveParaToFile(QJsonObject&) override { return true; }
    bool loadParaFromFile(QJsonObject, bool) override { return true; }

private:
    int m_modelNotices = 0;
    IDownUpTaskHandler* m_childHandler = nullptr;
};
