#pragma once
// The basic flight-profile page: the airframe's basic profile and the home-point defaults,
// moved as chains of control-parameter structures on the page kit. Fixed wing and
// quad-plane share one basic layout, the multirotor has its own; all three share the
// home-point group on the second tab. The structures are those of the vehicle type the
// page is made for.
#include "zuhelptip.h"
#include "zuparapage.h"

namespace Ui {
class BasicFeatureForm;
}

class BasicFeatureForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Group { FwQpBasicGroup = 0, MrBasicGroup = 1, HomePointGroup = 2 };

    // vehicleType < 0: the looper's protocol gives it (0 without one).
    BasicFeatureForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"),
        PROTOCOL_TYPE vehicleType = PROTOCOL_NONE);
    ~BasicFeatureForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    void updateGNCVerType() override;

    // The apply operations of the structures (clamp, list what lay outside, with apply show and
    // store); false for a wrong length or a structure the vehicle type does not have.
    virtual bool applyAerocraftPara(const uchar* data, int len, bool apply);
    virtual bool applyFWAirspeedCtrlPara(const uchar* data, int len, bool apply);
    virtual bool applyFWHeightCtrlPara(const uchar* data, int len, bool apply);
    virtual bool applyFWGuiCtrlPara(const uchar* data, int len, bool apply);
    virtual bool applyFCModeConfig(const uchar* data, int len, bool apply);
    virtual bool applyHomePointDefaultPara(const uchar* data, int len, bool apply);
    bool applyMRHeightVVelCtrlPara(const uchar* data, int len, bool apply);
    bool applyMRVelUCtrlPara2(const uchar* data, int len, bool apply);
    bool applyMRLocationHVelAttCtrlPara(const uchar* data, int len, bool apply);
    bool applyMRAirlineCtrlPara(const uchar* data, int len, bool apply);

    // The page's structures by what they hold; -1 where the vehicle type has none.
    int aerocraft() const { return m_aero; }
    int modeConfig() const { return m_mode; }
    int homePoint() const { return m_home; }
    int structureOf(const char* name) const;
    PROTOCOL_TYPE vehicleTypeBuilt() const { return m_type; }

    ZuHelpTip& basicTip() { return m_basicTip; }
    ZuHelpTip& fwQpBasicTip() { return m_fwQpTip; }
    ZuHelpTip& homePointTip() { return m_homeTip; }

public slots:
    void on_btnTabBasicPara_clicked();
    void on_btnTabAdvPara_clicked();
    void on_btn_FWBPDownload_clicked();
    void on_btn_FWBPUpload_clicked();
    void on_btn_MRBPDownload_clicked();
    void on_btn_MRBPUpload_clicked();
    void on_btn_HPTDefParaDownload_clicked();
    void on_btn_HPTDefParaUpload_clicked();
    void on_cmb_FallOffModeValue_activated(int index);
    void on_cmb_HomePointModeValue_activated(int index);

protected:
    void retranslatePage() override;

private:
    void buildDesc(ZuParaPageDesc& desc);
    bool applyTo(int s, const uchar* data, int len, bool apply);
    void applyLayout();
    // The FW fall-off box shows FallOffMode 2 with LandMode 1 as its last entry.
    void showFallOffMode();

    Ui::BasicFeatureForm* ui;
    PROTOCOL_TYPE m_type = PROTOCOL_NONE;
    int m_aero = -1;
    int m_mode = -1;
    int m_home = -1;
    int m_landField = -1; // FW: LandMode of the mode configuration, written by the fall-off box
    ZuHelpTip m_basicTip;
    ZuHelpTip m_fwQpTip;
    ZuHelpTip m_homeTip;
};
