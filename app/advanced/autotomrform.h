/*
 * Declares a page whose three structures each form a transfer group of their own, so one enum
 * numbers both, and each group has a download and an upload slot.
 */
#pragma once
// The multirotor automatic take-off and landing page: take-off (24), landing (25) and the
// laser-altimeter landing thresholds (26) on the registry road, one request per button.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class AutoToMrForm;
}

class AutoToMrForm : public ZuParaPage {
    Q_OBJECT
public:
    // Positions in both the structure list and the group list built by the constructor. A change
    // of order here has to be repeated in both lists and in the group numbers 0, 1 and 2 given to
    // ZuParaStruct::of().
    enum Structure { TakeOff, Landing, LaserThreshold };

    AutoToMrForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~AutoToMrForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;

    virtual bool applyMRTakeOffCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyMRLandingCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyAutoLandThrdPara(const uchar* data, int size, bool apply);

    Ui::AutoToMrForm* form() const { return m_ui.get(); }
    ZuHelpTip& takeOffTip() { return m_takeOffTip; }
    ZuHelpTip& landingTip() { return m_landingTip; }
    ZuHelpTip& laserTip() { return m_laserTip; }

public slots:
    // The names follow Qt's on_object_signal pattern, by which setupUi() connects slots at run
    // time. Renaming a slot or its button breaks the link without a compile error.
    void on_btnTabTakeoffpara_clicked();
    void on_btnTabLandPara_clicked();
    void on_btn_AutoTakeoffDownload_clicked();
    void on_btn_AutoTakeoffUpload_clicked();
    void on_btn_AutoLandDownload_clicked();
    void on_btn_AutoLandUpload_clicked();
    void on_btn_LaserHeightLandDownload_clicked();
    void on_btn_LaserHeightLandUpload_clicked();

private:
    std::unique_ptr<Ui::AutoToMrForm> m_ui;
    ZuHelpTip m_takeOffTip;
    ZuHelpTip m_landingTip;
    ZuHelpTip m_laserTip;
};
