#pragma once
// The base of a parameter page: the three bases every page has, the page's kit, and every
// operation the pages share, forwarded to the kit once. A page builds its widgets, hands its
// tables to buildKit, names its captions and help tips, and writes its button one-liners and
// its departures; its handler leaves the loop when it is destroyed.
#include "downuptask.h"
#include "imsghandler.h"
#include "zuparapagekit.h"
#include "zuprivatewidget.h"

#include <QString>

#include <vector>

class QAbstractButton;
class QStackedWidget;
class ZuHelpTip;

class ZuParaPage : public ZUPrivateWidget, public DownUpTaskItem, public IMsgHandler {
    Q_OBJECT
public:
    ZuParaPage(QWidget* parent, MsgLooper* looper);
    // Removes the page's handler from its loop (waiting for a dispatch in progress).
    ~ZuParaPage() override;

    // Group titles, captions, combo items and help tips in the current language, then the
    // page's own part (retranslatePage).
    void retranslate() override;
    // Copies the firmware version word and lets the kit re-evaluate its gated rows, groups,
    // structure sizes and batch steps.
    void updateGNCVerType() override;
    bool saveParaToFile(QJsonObject& json) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;

    virtual void setProtocol(ZUFcsProtocolBase* protocol);
    int taskStepCount(bool isDownload) override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    void checkTask(bool isDownload, DownUpTaskCheck& check) override;
    void takeTaskAnswers(const DownUpTaskCheck& check) override;
    ZuText taskStepTitle(bool isDownload, int step) override;
    // Loop thread: queues a package carrying a record the kit takes and signals readyReadGNCMsg.
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override;

    void clearImportState();
    void markImportMissing();
    QString importMessage() const;

    ZuParaPageKit* kit() const { return m_kit; }
    // Two tab buttons over a stack: the chosen button takes the selected style, the other the
    // plain one, and the stack shows page index.
    static void selectTab(QAbstractButton* chosen, QAbstractButton* other, QStackedWidget* stack, int index);
    // The styles of a selected and of a plain tab button.
    static QString selectedTabStyle();
    static QString plainTabStyle();

signals:
    void readyReadGNCMsg();

public slots:
    void onReadGNCMsg();
    void onTransTimeOut();

protected:
    // After the page built its widgets: the kit of the page's tables, bound to them.
    ZuParaPageKit* buildKit(const ZuParaPageDesc& desc, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    // A label's or button's text set from a translation key of the page's context.
    void addCaption(const char* objectName, const char* key);
    // A help tip refreshed (and hidden) by retranslate; perVehicle: its page follows the
    // vehicle type that setProtocol reads.
    void addHelpTip(ZuHelpTip* tip, QWidget* button, bool perVehicle = false);
    // The page's own part of retranslate.
    virtual void retranslatePage() { }

private:
    struct Caption {
        const char* objectName;
        const char* key;
    };
    struct HelpTip {
        ZuHelpTip* tip;
        QWidget* button;
        bool perVehicle;
    };

    ZuParaPageKit* m_kit = nullptr;
    std::vector<Caption> m_captions;
    std::vector<HelpTip> m_helpTips;
};
