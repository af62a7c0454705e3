#include "zuacactchqpmrotorform.h"

#include "ui_zuacactchqpmrotorform.h"

ZuACActCHQpMRotorForm::ZuACActCHQpMRotorForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuACActCHQpMRotorForm)
{
    Q_UNUSED(kvconfigFile);
    m_ui->setupUi(this);
}

ZuACActCHQpMRotorForm::~ZuACActCHQpMRotorForm()
{
    delete m_ui;
}

void ZuACActCHQpMRotorForm::downloadPara() { }
void ZuACActCHQpMRotorForm::setDownUpBtnEnabled(bool) { }
bool ZuACActCHQpMRotorForm::applyActuatorPara(const uchar*, int len, int, bool)
{
    return len == 9;
}
bool ZuACActCHQpMRotorForm::applyChannelPara(const uchar* data, int len, uint paraId, bool apply)
{
    return applyActuatorPara(data, len, int(paraId), apply);
}
void ZuACActCHQpMRotorForm::on_btn_PWMDownload_clicked() { }
void ZuACActCHQpMRotorForm::on_btn_PWMUpload_clicked() { }
void ZuACActCHQpMRotorForm::retranslatePage() { }
void ZuACActCHQpMRotorForm::onAbandoned(int) { }
