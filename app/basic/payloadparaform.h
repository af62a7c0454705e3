#pragma once
// The payload page: the camera's mounting position and attitude (CameraSetupPosPara) and its
// minimum shutter time (CapPara2) on the parameter-page kit. The capture group exists on
// model-5 controllers from firmware 2.15.0 on; other models take no batch step.
#include "zuhelptip.h"
#include "zuparapage.h"

namespace Ui {
class PayloadParaForm;
}

class PayloadParaForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { CameraSetup = 0, Capture = 1 };
    enum Group { CameraSetupGroup = 0, CaptureGroup = 1 };

    PayloadParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~PayloadParaForm() override;

    virtual bool applyCameraSetupPosPara(const uchar* data, int len, bool apply);
    virtual bool applyCapPara2(const uchar* data, int len, bool apply);

    ZuHelpTip& setupTip() { return m_setupTip; }
    ZuHelpTip& captureTip() { return m_captureTip; }

public slots:
    void on_btn_CSPParaDownload_clicked();
    void on_btn_CSPParaUpload_clicked();
    void on_btn_CCPParaDownload_clicked();
    void on_btn_CCPParaUpload_clicked();

protected:
    void retranslatePage() override;

private:
    Ui::PayloadParaForm* ui;
    ZuHelpTip m_setupTip;
    ZuHelpTip m_captureTip;
};
