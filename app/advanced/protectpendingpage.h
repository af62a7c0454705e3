#pragma once
// A protection tab whose page the program does not have yet: it says so, has no batch steps,
// exports nothing and imports without fault.
#include "downuptask.h"
#include "zupendingpageform.h"

class ZuPendingProtectPage : public ZuPendingPageForm, public DownUpTaskItem {
public:
    ZuPendingProtectPage(QWidget* parent, MsgLooper* looper, const char* captionKey)
        : ZuPendingPageForm(parent, looper, captionKey)
    {
    }

    int taskStepCount(bool) override { return 0; }
    void setTaskMode(DownUpTaskMode mode) override { DownUpTaskItem::setTaskMode(mode); }
    bool startTaskStep(bool, int) override { return false; }
    bool saveParaToFile(QJsonObject&) override { return true; }
    bool loadParaFromFile(QJsonObject, bool) override { return true; }
};
