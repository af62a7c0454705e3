#include "zudevparapageform.h"

#include "msglooper.h"
#include "zumotormonitorparaform.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

namespace {
const char kContext[] = "ZuDevParaPageForm";
} // namespace

ZuChildDesc ZuDevParaPageForm::motorEntry()
{
    return ZuChildDesc(QT_TRANSLATE_NOOP("ZuDevParaPageForm", "BtnMotorSetting"),
        QT_TRANSLATE_NOOP("ZuDevParaPageForm", "MsgDevPara"));
}

ZuDevParaPageForm::ZuDevParaPageForm(QWidget* parent, MsgLooper* looper)
    : ZuDevParaPageForm(parent, looper, WithoutPage {})
{
    addChild<ZuMotorMonitorParaForm>(motorEntry());
    children().setCurrent(0);
}

ZuDevParaPageForm::ZuDevParaPageForm(QWidget* parent, MsgLooper* looper, WithoutPage)
    : ZuContainerPage(parent, looper, kContext, ZuNavigator::guideList("listWidget_BasicGuideII", QPoint(80, 0)))
{
    setUp();
}

void ZuDevParaPageForm::setUp()
{
    setStyleSheet(QString());
    setWindowTitle(tr("MsgBasicConfigForm"));
    ZUFcsProtocolBase* protocol = looper() ? looper()->fcsProtocol() : nullptr;
    setVehicleType(protocol ? protocol->getProtocolType() : 0);
}

bool ZuDevParaPageForm::startTaskStep(bool isDownload, int step)
{
    if (vehicleType() < PROTOCOL_FCS_MR || vehicleType() > PROTOCOL_FCS_QP) return false;
    return ZuContainerPage::startTaskStep(isDownload, step);
}

void ZuDevParaPageForm::updateFCModel()
{
    if (ZUPrivateWidget* page = motorPage()) page->updateGNCVerType();
}

ZUPrivateWidget* ZuDevParaPageForm::motorPage() const
{
    const auto& pages = children().pages();
    return pages.empty() ? nullptr : pages.front().page;
}
