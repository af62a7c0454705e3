#pragma once
// The remote-control page: the basic RC modes and limits of the vehicle type as one timed
// chain (FW 33, 162, 32; QP 129, 162, 128, 18; MR 1, 2, 0, 18) behind two tabs, and the
// advanced groups (S.BUS task dead zones on every type, altimeter thresholds and, before
// firmware 2.19.0, the stick filter on a multirotor), each moved on its own.
#include "zuhelptip.h"
#include "zuparapage.h"

namespace Ui {
class YokeModeCfgForm;
}

class YokeModeCfgForm : public ZuParaPage {
    Q_OBJECT
public:
    // Groups, in batch-step order.
    enum Group { BasicGroup = 0, SBusGroup = 1, AltmeterGroup = 2, FilterGroup = 3 };
    // Stacked pages.
    enum Page { PageMR = 0, PageFW = 1, PageQP = 2, PageAdvanced = 3 };

    // The vehicle type is the looper's protocol's, or the program's when there is no looper.
    YokeModeCfgForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~YokeModeCfgForm() override;

    // The structure index of a catalogue name on this page (-1: not on this vehicle type).
    int structOf(const char* name) const;
    PROTOCOL_TYPE pageVehicleType() const { return m_type; }
    int currentStackIndex() const;
    ZuHelpTip& basicTip() { return m_basicTip; }
    ZuHelpTip& filterTip() { return m_filterTip; }
    ZuHelpTip& sbusTip() { return m_sbusTip; }
    ZuHelpTip& altmeterTip() { return m_altTip; }

public slots:
    void on_BtnTabBasicParameters_clicked();
    void on_BtnTabAdvancedParameters_clicked();
    void on_btn_MRRCBDownload_clicked() { kit()->startDownload(BasicGroup); }
    void on_btn_MRRCBUpload_clicked() { kit()->startUpload(BasicGroup); }
    void on_btn_FWRCBDownload_clicked() { kit()->startDownload(BasicGroup); }
    void on_btn_FWRCBUpload_clicked() { kit()->startUpload(BasicGroup); }
    void on_btn_QpRCBDownload_clicked() { kit()->startDownload(BasicGroup); }
    void on_btn_QpRCBUpload_clicked() { kit()->startUpload(BasicGroup); }
    void on_btn_SBusRemoteDownload_clicked() { kit()->startDownload(SBusGroup); }
    void on_btn_SBusRemoteUpload_clicked() { kit()->startUpload(SBusGroup); }
    void on_btn_AltParaDownload_clicked();
    void on_btn_AltParaUpload_clicked();
    void on_btn_RokerDataDownload_clicked();
    void on_btn_RokerDataUpload_clicked();
    void on_btnBaseParaTip_clicked();
    void on_btnQpBaseParaTip_clicked();

protected:
    void retranslatePage() override;

private:
    void arrange();
    void addMrAdvancedGroups(ZuParaPageDesc& desc);
    bool hasGroup(int group) const { return kit() && group < int(kit()->desc().groups.size()); }

    Ui::YokeModeCfgForm* ui;
    PROTOCOL_TYPE m_type = PROTOCOL_NONE;
    ZuHelpTip m_basicTip;
    ZuHelpTip m_filterTip;
    ZuHelpTip m_sbusTip;
    ZuHelpTip m_altTip;
};
