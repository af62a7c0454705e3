#pragma once
// The game-pad limits page of a quad-plane: the assisted-flight limits (QPManualCtrlPara2) and
// the largest glide dive angle, shown as minus MinPitch of FWAirspeedToPitchCtrlPara, moved
// together by one button pair on a timer; a refused structure is restored and sent again.
// The page counts one batch step from firmware 2.15.2 on.
#include "zuhelptip.h"
#include "zuparapage.h"

namespace Ui {
class ZuXBOXJSParaForm;
}

class ZuXBOXJSParaForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { ManualCtrl = 0, AirspeedToPitch = 1 };

    ZuXBOXJSParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuXBOXJSParaForm() override;

    virtual bool applyQPManualCtrlPara2(const uchar* data, int len, bool apply);
    virtual bool applyFWAirspeedToPitchCtrlPara(const uchar* data, int len, bool apply);

    ZuHelpTip& helpTip() { return m_tip; }

public slots:
    void on_btn_QPMCPDownload_clicked();
    void on_btn_QPMCPUpload_clicked();

protected:
    void retranslatePage() override;

private:
    Ui::ZuXBOXJSParaForm* ui;
    ZuHelpTip m_tip;
};
