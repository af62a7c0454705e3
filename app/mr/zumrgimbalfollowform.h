#pragma once
// The multirotor gimbal-follow page (MR only): how the aircraft follows a target its gimbal
// tracks, through the position and speed sensitivities (hundredths in integer boxes) and the
// tracking speed limit of MRTrackCtrlPara, one timed structure on the parameter-page kit,
// beside the north and east velocity-error charts of the location page.
#include "mrvelocitycharts.h"
#include "zuhelptip.h"

#include <memory>

namespace Ui {
class ZuMRGimbalFollowForm;
}

class ZuMRGimbalFollowForm : public MRVelocityChartsPage {
    Q_OBJECT
public:
    ZuMRGimbalFollowForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuMRGimbalFollowForm() override;

    virtual bool applyTrackCtrlPara(const uchar* data, int len, bool apply);

    ZuHelpTip& helpTip() { return m_help; }
    Ui::ZuMRGimbalFollowForm* form() const { return m_ui.get(); }

public slots:
    void on_btn_MRGTCDownload_clicked();
    void on_btn_MRGTCUpload_clicked();

private:
    std::unique_ptr<Ui::ZuMRGimbalFollowForm> m_ui;
    ZuHelpTip m_help;
};
