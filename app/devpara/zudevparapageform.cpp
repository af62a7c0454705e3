#include "zudevparapageform.h"

#include "msglooper.h"
#include "zumotormonitorparaform.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"

namespace {
const char kContext[] = "ZuDevParaPageForm";
} // namespace

const ZuRowTable& ZuDevParaPageForm::rows()
{
    static const ZuRowTable table {
        ZuRow(RowMotor, ZuChildDesc(QT_TR_NOOP("BtnMotorSetting"), QT_TR_NOOP("MsgDevPara")).batchAt(0).fileAt(0))
            .page<ZuMotorMonitorParaForm>(),
    };
    return table;
}

ZuDevParaPageForm::ZuDevParaPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, kContext, ZuNavigator::guideList("listWidget_BasicGuideII", QPoint(80, 0)))
{
    setStyleSheet(QString());
    setWindowTitle(tr("MsgBasicConfigForm"));
    setVehicleType(vehicleTypeOf(looper));
    placeRows(rows(), vehicleType(), standIn);
    children().setCurrent(0);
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
    return rowPage<ZUPrivateWidget>(RowMotor);
}
