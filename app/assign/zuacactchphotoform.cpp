#include "zuacactchphotoform.h"

#include "ui_zuacactchphotoform.h"
#include "zuversion.h"

ZuACActCHPhotoForm::ZuACActCHPhotoForm(
    QWidget* parent, MsgLooper* looper, int channelIndex, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuACActCHPhotoForm)
{
    Q_UNUSED(channelIndex);
    Q_UNUSED(kvconfigFile);
    m_ui->setupUi(this);
}

ZuACActCHPhotoForm::~ZuACActCHPhotoForm()
{
    delete m_ui;
}

QString ZuACActCHPhotoForm::cameraChannelKey(quint8 mode, quint8 versionType)
{
    const bool model45 = zuversion::isModel4Or5(versionType);
    return mode == 2 ? QStringLiteral("Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1").arg(model45 ? 15 : 10)
                     : QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1").arg(model45 ? 15 : 10);
}

int ZuACActCHPhotoForm::cameraChannelParaId(quint8 mode, quint8 versionType)
{
    const bool model45 = zuversion::isModel4Or5(versionType);
    if (mode == 2) return model45 ? 232 : 227;
    return model45 ? 239 : 217;
}

QString ZuACActCHPhotoForm::cameraChannelKey() const
{
    return cameraChannelKey(m_mode, gncVer().firmwareType);
}
int ZuACActCHPhotoForm::cameraChannelParaId() const
{
    return cameraChannelParaId(m_mode, gncVer().firmwareType);
}
void ZuACActCHPhotoForm::setPWMSBUSModel(quint8 mode)
{
    m_mode = mode;
}
void ZuACActCHPhotoForm::setChannelIndex(int) { }
void ZuACActCHPhotoForm::downloadPara() { }
void ZuACActCHPhotoForm::setDownUpBtnEnabled(bool) { }
bool ZuACActCHPhotoForm::applyActuatorPara(const uchar*, int len, int, bool)
{
    return len == 9;
}
bool ZuACActCHPhotoForm::applyCameraInfo(const uchar*, int len, bool)
{
    return len == 4;
}
void ZuACActCHPhotoForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
}
void ZuACActCHPhotoForm::onEdgeTButtonClicked(int, bool) { }
void ZuACActCHPhotoForm::onSwtTrigger() { }
void ZuACActCHPhotoForm::onPhotoOnce() { }
void ZuACActCHPhotoForm::onPhotoTen() { }
void ZuACActCHPhotoForm::onPhotoTenTimeOut() { }
void ZuACActCHPhotoForm::on_btn_PhotoDownload_clicked() { }
void ZuACActCHPhotoForm::on_btn_PhotoUpload_clicked() { }
void ZuACActCHPhotoForm::retranslatePage() { }
