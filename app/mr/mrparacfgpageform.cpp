#include "mrparacfgpageform.h"

#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "vibanalyzeform.h"
#include "zufcsprotocolbase.h"
#include "zumrgimbalfollowform.h"

namespace {
// Telemetry reaches every row whose page takes it.
ZuChildDesc entry(const char* listKey, const char* importKey)
{
    return ZuChildDesc(listKey, importKey).relayWhereTaken();
}
} // namespace

// List order; the batch runs attitude, angular velocity, height, location, gimbal follow,
// vibration; export and import take attitude, vibration, angular velocity, height, location,
// gimbal follow. The angular-velocity page's own import message is left out.
const ZuRowTable& MRParaCfgPageForm::rows()
{
    static const ZuRowTable table {
        ZuRow(RowVibration, entry(QT_TR_NOOP("BtnVIBSupp"), QT_TR_NOOP("MRVIBAnalyze")).batchAt(5).fileAt(1))
            .page<VIBAnalyzeForm>(),
        ZuRow(RowAngleVelocity,
            entry(QT_TR_NOOP("BtnMRAngleVelocityPara"), QT_TR_NOOP("MsgMRAngleVelocity"))
                .batchAt(1)
                .fileAt(2)
                .importFormat("  %1;"))
            .page<MRAngleVelocityForm>(),
        ZuRow(RowAttitude, entry(QT_TR_NOOP("BtnMRAttitudePara"), QT_TR_NOOP("MsgMRAttitude")).batchAt(0).fileAt(0))
            .page<MRAttitudeForm>(),
        ZuRow(RowHeight, entry(QT_TR_NOOP("BtnMRHeightPara"), QT_TR_NOOP("MsgMRHeight")).batchAt(2).fileAt(3))
            .page<MRHeightForm>(),
        ZuRow(RowLocation, entry(QT_TR_NOOP("BtnMRLocationPara"), QT_TR_NOOP("MsgMRLocation")).batchAt(3).fileAt(4))
            .page<MRLocationForm>(),
        ZuRow(RowGimbalFollow,
            entry(QT_TR_NOOP("BtnGimbalFollowMe"), QT_TR_NOOP("MsgMRGimbalFollowMe")).batchAt(4).fileAt(5))
            .page<ZuMRGimbalFollowForm>({ PROTOCOL_FCS_MR }),
    };
    return table;
}

MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, "MRParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    registerTelemetryMetaTypes();
    setWindowTitle(tr("MsgMRParaCfgForm"));
    placeRows(rows(), vehicleTypeOf(looper), standIn);
    children().setCurrent(RowVibration);
}

VIBAnalyzeForm* MRParaCfgPageForm::vibPage() const
{
    return rowPage<VIBAnalyzeForm>(RowVibration);
}

MRAttitudeForm* MRParaCfgPageForm::attitudePage() const
{
    return rowPage<MRAttitudeForm>(RowAttitude);
}

MRAngleVelocityForm* MRParaCfgPageForm::angleVelocityPage() const
{
    return rowPage<MRAngleVelocityForm>(RowAngleVelocity);
}

MRHeightForm* MRParaCfgPageForm::heightPage() const
{
    return rowPage<MRHeightForm>(RowHeight);
}

MRLocationForm* MRParaCfgPageForm::locationPage() const
{
    return rowPage<MRLocationForm>(RowLocation);
}

ZuMRGimbalFollowForm* MRParaCfgPageForm::gimbalFollowPage() const
{
    return rowPage<ZuMRGimbalFollowForm>(RowGimbalFollow);
}
