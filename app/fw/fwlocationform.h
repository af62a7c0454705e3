#pragma once
// The fixed-wing location page (FW and QP): the route-tracking smoothing coefficient LineKP2 of
// FWGuiCtrlPara on the registry road, beside the lateral-offset and turn charts. The page is a
// download-all step only; its upload runs from its own button.
#include "fwguidancecharts.h"
#include "zuhelptip.h"

#include <memory>

namespace Ui {
class FWLocationForm;
}

class FWLocationForm : public FWGuidanceChartsPage {
    Q_OBJECT
public:
    FWLocationForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~FWLocationForm() override;

    virtual bool applyFWGuiCtrlPara(const uchar* data, int size, bool apply);

    ZuHelpTip& helpTip() { return m_help; }
    Ui::FWLocationForm* form() const { return m_ui.get(); }

public slots:
    void on_btn_FWGuiCtrlDownload_clicked();
    void on_btn_FWGuiCtrlUpload_clicked();

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::FWLocationForm> m_ui;
    ZuHelpTip m_help;
};
