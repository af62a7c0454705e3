#pragma once
// The multirotor location page: the mobility (AccLimit of MRHorVelCtrlParaEx) and the
// position sensitivity (KP of MRLocationHVelAttCtrlPara), one timed chain of the two on the
// parameter-page kit, and live charts of the north and east velocity error.
#include "mrvelocitycharts.h"
#include "zuhelptip.h"

#include <memory>

namespace Ui {
class MRLocationForm;
}

class MRLocationForm : public MRVelocityChartsPage {
    Q_OBJECT
public:
    // In export and import order; the chain sends HorVelEx first.
    enum Structure { LocationHVelAtt = 0, HorVelEx = 1 };

    MRLocationForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~MRLocationForm() override;

    virtual bool applyLocationHVelAttCtrlPara(const uchar* data, int len, bool apply);
    virtual bool applyHorVelCtrlParaEx(const uchar* data, int len, bool apply);

    ZuHelpTip& helpTip() { return m_help; }
    Ui::MRLocationForm* form() const { return m_ui.get(); }

public slots:
    void on_btn_LocationContrlDownload_clicked();
    void on_btn_LocationContrlUpload_clicked();

private:
    std::unique_ptr<Ui::MRLocationForm> m_ui;
    ZuHelpTip m_help;
};
