#pragma once
// The energy and power protection page: the low-power levels as a chain per vehicle type
// (multirotor 241, 6, 7 and, with voltage channel 3, 3845; fixed wing 241; quad-plane 241, 6
// and 3845), each threshold with its Open/Close pair (Close stores -1), and the single flameout
// (35) and transition (148) transfers without timer; on the registry road.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class EnergyPowerForm;
}

class EnergyPowerForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { PowerMr, PowerFwQp, Flameout, RapidLand, LowPower3Mr, LowPower3Qp, Transition, Ch3Mr, Ch3Qp };
    enum Group { GroupMrPower, GroupFwQpPower, GroupFlameout, GroupTransition };

    EnergyPowerForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~EnergyPowerForm() override;

    // Picks the layout of the vehicle type; a second call changes nothing but the protocol.
    void setProtocol(ZUFcsProtocolBase* protocol) override;
    // The channel-3 rows follow the controller's firmware version and model code.
    void updateGNCVerType() override;
    // Voltage channel 3 on this firmware (version 2.12.0 or newer on models 4 and 5 or a
    // hardware-in-the-loop build).
    static bool hasChannel3(const tVer& version);

    virtual bool applyPowerProtection(const uchar* data, int size, bool apply);
    virtual bool applyFlameout(const uchar* data, int size, bool apply);
    virtual bool applyTransferProtect(const uchar* data, int size, bool apply);

    Ui::EnergyPowerForm* form() const { return m_ui.get(); }

public slots:
    void on_btn_PPDownload_clicked();
    void on_btn_PPUpload_clicked();
    void on_btn_FwPPDownload_clicked();
    void on_btn_FwPPUpload_clicked();
    void on_btn_FOPInfoDownload_clicked();
    void on_btn_FOPInfoUpload_clicked();
    void on_btn_TpicParamDownload_clicked();
    void on_btn_TpicParamUpload_clicked();

protected:
    void retranslatePage() override;

private:
    void showChannel3Rows();
    void alignLevels();

    std::unique_ptr<Ui::EnergyPowerForm> m_ui;
    bool m_layoutBuilt = false;
    ZuHelpTip m_powerTip; // beside the multirotor's help button
    ZuHelpTip m_fwQpPowerTip; // beside the fixed-wing and quad-plane one
    ZuHelpTip m_transitionTip;
};
