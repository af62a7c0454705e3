#pragma once
// The fixed-wing gimbal-follow page (FW and QP): the manoeuvre and high-speed response
// coefficients of FWTrackCtrlPara in hundredths in integer boxes, on the registry road, beside
// the lateral-offset and turn charts. The page is a download-all step only; its upload runs from
// its own button.
#include "fwguidancecharts.h"
#include "zuhelptip.h"

#include <memory>

namespace Ui {
class ZuFWGimbalFollowForm;
}

class ZuFWGimbalFollowForm : public FWGuidanceChartsPage {
    Q_OBJECT
public:
    ZuFWGimbalFollowForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuFWGimbalFollowForm() override;

    virtual bool applyFWTrackCtrlPara(const uchar* data, int size, bool apply);

    ZuHelpTip& helpTip() { return m_help; }
    Ui::ZuFWGimbalFollowForm* form() const { return m_ui.get(); }

public slots:
    void on_btn_FollowMeParaDownload_clicked();
    void on_btn_FollowMeParaUpload_clicked();

protected:
    void retranslatePage() override;

private:
    std::unique_ptr<Ui::ZuFWGimbalFollowForm> m_ui;
    ZuHelpTip m_help;
};
