#include "zuenginelayoutsettingform.h"

#include "ui_zuenginelayoutsettingform.h"

struct ZuEngineLayoutSettingForm::Private { };

ZuEngineLayoutSettingForm::ZuEngineLayoutSettingForm(QWidget* parent, MsgLooper* looper)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuEngineLayoutSettingForm>())
    , d(std::make_unique<Private>())
{
    m_ui->setupUi(this);
}

ZuEngineLayoutSettingForm::~ZuEngineLayoutSettingForm() = default;

bool ZuEngineLayoutSettingForm::sendEscMaxThrottle()
{
    return sendEsc(ESC_ADJUST_MAX_THROTTLE, MaxPulse);
}
bool ZuEngineLayoutSettingForm::sendEscPowerOn()
{
    return sendEsc(ESC_ADJUST_POWER_ON, PowerOnPulse);
}
bool ZuEngineLayoutSettingForm::sendEscStop()
{
    return sendEsc(ESC_ADJUST_END, StopPulse);
}
bool ZuEngineLayoutSettingForm::sendEsc(ESCAdjustType type, quint16)
{
    emit sigSendEscResult(false, type);
    return false;
}
bool ZuEngineLayoutSettingForm::releaseEsc(ReleaseReason)
{
    return false;
}
void ZuEngineLayoutSettingForm::setFcsState(quint8) { }
void ZuEngineLayoutSettingForm::onLinkLost() { }
void ZuEngineLayoutSettingForm::setClock(Clock) { }
void ZuEngineLayoutSettingForm::setEscAckTimeout(int) { }
void ZuEngineLayoutSettingForm::checkTelemetryLapse() { }
void ZuEngineLayoutSettingForm::setTaskMode(DownUpTaskMode mode)
{
    ZuParaPage::setTaskMode(mode);
}
bool ZuEngineLayoutSettingForm::startTaskStep(bool isDownload, int step)
{
    return ZuParaPage::startTaskStep(isDownload, step);
}
void ZuEngineLayoutSettingForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
}
bool ZuEngineLayoutSettingForm::supportsThrustCurve() const
{
    return false;
}
ZuPrivateSelectePrefPushButton* ZuEngineLayoutSettingForm::layoutButton(int) const
{
    return nullptr;
}
void ZuEngineLayoutSettingForm::on_btn_ModelSelectDownload_clicked() { }
void ZuEngineLayoutSettingForm::on_btn_ModelSelectUpload_clicked() { }
void ZuEngineLayoutSettingForm::onFLYTButtonClicked(int, bool) { }
void ZuEngineLayoutSettingForm::on_cmb_EngineType_activated(int) { }
void ZuEngineLayoutSettingForm::onUpdateThrtCurveFactor(bool, tdf4) { }
void ZuEngineLayoutSettingForm::retranslatePage() { }
void ZuEngineLayoutSettingForm::selectLayoutCode(int) { }
void ZuEngineLayoutSettingForm::showMotorModelForm(bool) { }
