#pragma once
// The attitude-management protection page: endurance protection (245) on every vehicle type,
// and the crash protection: on a multirotor its one structure (461), on a fixed wing the
// protection chain 36 -> 58, on a quad-plane 36 -> 58 -> 128 (of 128 only the protection mode
// is shown). The tables are picked by vehicle type before the kit is built.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class AttMgrForm;
}

class AttMgrForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structure indices: endurance first; then the multirotor's crash structure, or the
    // descent thresholds, the attitude and angular-rate thresholds and the quad-plane profile.
    enum Structure { Endurance = 0, MrCrash = 1, FwParachute = 1, FwParachuteEx = 2, QpProfile = 3 };
    enum Group { EnduranceGroup, CrashGroup };

    // vehicleType < 0: the looper's protocol gives it.
    AttMgrForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"),
        PROTOCOL_TYPE vehicleType = PROTOCOL_NONE);
    ~AttMgrForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    PROTOCOL_TYPE tableVehicleType() const { return m_type; }

    Ui::AttMgrForm* form() const { return m_ui.get(); }
    ZuHelpTip& crashTip() { return m_crashTip; }
    ZuHelpTip& durationTip() { return m_durationTip; }

public slots:
    void on_btn_EPDownload_clicked();
    void on_btn_EPUpload_clicked();
    void on_btn_RCPAttAngThrdProtectDownloand_clicked();
    void on_btn_RCPAttAngThrdProtectUpload_clicked();
    void on_btnCrashProtParaMsgTip_clicked();

private:
    void showLayout();

    std::unique_ptr<Ui::AttMgrForm> m_ui;
    PROTOCOL_TYPE m_type = PROTOCOL_NONE;
    ZuHelpTip m_crashTip;
    ZuHelpTip m_durationTip;
};
