/*
 * Declares a parameter page that keeps two numberings, one for its structures and one for the
 * groups they are transferred in, with a raw-data entry point for each structure and a pair of
 * button slots for each group. The page owns its generated form and its help tips.
 */
#pragma once
// The fixed-wing automatic take-off and landing page: the eject take-off chain (57, then 168)
// with its timer and retries, and four single structures (59, 60, 38, 163) on the registry road.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class AutoTOFwForm;
}

class AutoTOFwForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structure and Group agree only at 0 and 1: EjectEx is structure 2, while 2 as a group is
    // GroupCato. Both enums are unscoped and convert to int silently, so a mixed-up constant still
    // compiles wherever a plain int is expected.
    enum Structure { Eject, ParachuteTh, EjectEx, EjectEx2, EjectEx3, Falling };
    enum Group { GroupEject, GroupParachute, GroupCato, GroupEjectEx, GroupDrift };

    AutoTOFwForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    // unique_ptr needs the complete Ui type to delete it, so the destructor has to be defined
    // where that type is known, not in this header.
    ~AutoTOFwForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;

    virtual bool applyFWEjectCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyFWParachuteThPara(const uchar* data, int size, bool apply);
    virtual bool applyFWEjectCtrlParaEx(const uchar* data, int size, bool apply);
    virtual bool applyFWEjectCtrlParaEx2(const uchar* data, int size, bool apply);
    virtual bool applyFWEjectCtrlParaEx3(const uchar* data, int size, bool apply);
    virtual bool applyFWFallingCtrlPara(const uchar* data, int size, bool apply);

    Ui::AutoTOFwForm* form() const { return m_ui.get(); }
    ZuHelpTip& ejectTip() { return m_ejectTip; }

public slots:
    void on_btnTabBasicPara_clicked();
    void on_btnTabAdvPara_clicked();
    void on_btn_InfoDownload_clicked();
    void on_btn_InfoUpload_clicked();
    void on_btn_PrchtThrdDownload_clicked();
    void on_btn_PrchtThrdUpload_clicked();
    void on_btn_CATOStartEngineDownload_clicked();
    void on_btn_CATOStartEngineUpload_clicked();
    void on_btn_EjectTOExDownload_clicked();
    void on_btn_EjectTOExUpload_clicked();
    void on_btn_DriftDownCtrlDownload_clicked();
    void on_btn_DriftDownCtrlUpload_clicked();

private:
    std::unique_ptr<Ui::AutoTOFwForm> m_ui;
    ZuHelpTip m_ejectTip;
    ZuHelpTip m_landConvertTip;
    ZuHelpTip m_engineTip;
    ZuHelpTip m_flowTip;
    ZuHelpTip m_ejectExTip;
};
