/*
 * Declares a page addressed through two enums: Structure picks the bytes an apply method works on,
 * and Group picks what a button slot transfers. The owner hands over a protocol with setProtocol;
 * until a quad-plane one is accepted, bound() is false and the apply methods refuse. The slots
 * keep Qt's on_object_signal names so that setupUi can connect them.
 */
#pragma once
// The quad-plane automatic take-off and landing page: four single structures (144 to 147) and
// two chains, take-off optimisation (151, 157) and landing optimisation (158, 385, 392), with
// the chains' timer and shared retries, on the registry road.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <memory>

namespace Ui {
class ZuAutoTOQpForm;
}

class ZuAutoTOQpForm : public ZuParaPage {
    Q_OBJECT
public:
    // The values are positions in the constructor's desc.structs, so both lists have to change
    // together.
    enum Structure { TakeOff, Landing, FwToMr, TakeOffEx2, Landing2, TarPitch, Landing3, HorBrake, LandThreshold };
    // The values are positions in desc.groups, and each structure also names its group with one of
    // them.
    enum Group { GroupTakeOff, GroupTakeOffOpt, GroupFallOff, GroupConvert, GroupLaser, GroupLandOpt };

    ZuAutoTOQpForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuAutoTOQpForm() override;

    // A protocol of another vehicle type binds nothing: the page then sends nothing.
    void setProtocol(ZUFcsProtocolBase* protocol) override;

    virtual bool applyQPTakeOffCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyQPTakeOffCtrlParaEx2(const uchar* data, int size, bool apply);
    virtual bool applyQPTarPitchToThrustCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyQPLandingCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyQPLandingCtrlPara2(const uchar* data, int size, bool apply);
    virtual bool applyQPLandingCtrlPara3(const uchar* data, int size, bool apply);
    virtual bool applyMRHorBrakeCtrlPara(const uchar* data, int size, bool apply);
    virtual bool applyFWToMRConverThPara(const uchar* data, int size, bool apply);
    virtual bool applyAutoLandThrdPara(const uchar* data, int size, bool apply);

    Ui::ZuAutoTOQpForm* form() const { return m_ui.get(); }
    bool bound() const { return m_bound; }

public slots:
    void on_btn_TakeOffDownload_clicked();
    void on_btn_TakeOffUpload_clicked();
    void on_btn_TakeOffOptDownload_clicked();
    void on_btn_TakeOffOptUpload_clicked();
    void on_btn_FallOffDownload_clicked();
    void on_btn_FallOffUpload_clicked();
    void on_btn_FWMRConvtDownload_clicked();
    void on_btn_FWMRConvtUpload_clicked();
    void on_btn_AutoLandThrdDownload_clicked();
    void on_btn_AutoLandThrdUpload_clicked();
    void on_btn_TAPLEDownload_clicked();
    void on_btn_TAPLEUpload_clicked();
    void on_btnTabBasicPara_clicked();
    void on_btnTabAdvPara_clicked();

private:
    bool applyOn(int s, const uchar* data, int size, bool apply);

    std::unique_ptr<Ui::ZuAutoTOQpForm> m_ui;
    // Becomes true with the first accepted protocol, and nothing sets it back.
    bool m_bound = false;
    // The tips are members because the groups are given their addresses in the constructor, whose
    // locals would be gone when a tip is used.
    ZuHelpTip m_takeOffTip;
    ZuHelpTip m_takeOffOptTip;
    ZuHelpTip m_fallOffTip;
    ZuHelpTip m_landOptTip;
    ZuHelpTip m_convertTip;
    ZuHelpTip m_laserTip;
};
