#include "mrparacfgpageform.h"

#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "vibanalyzeform.h"
#include "zufcsprotocolbase.h"
#include "zumrgimbalfollowform.h"

namespace {

struct RowInfo {
    const char* listKey;
    const char* importKey;
    int batch;
    int file; // export and import
    bool ownMessage; // the page's own import message follows its title
};

// List order; the batch runs attitude, angular velocity, height, location, gimbal follow,
// vibration; export and import take attitude, vibration, angular velocity, height, location,
// gimbal follow.
const RowInfo kRows[MRParaCfgPageForm::RowCount] = {
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnVIBSupp"), QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MRVIBAnalyze"), 5,
        1, true },
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnMRAngleVelocityPara"),
        QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRAngleVelocity"), 1, 2, false },
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnMRAttitudePara"),
        QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRAttitude"), 0, 0, true },
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnMRHeightPara"), QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRHeight"),
        2, 3, true },
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnMRLocationPara"),
        QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRLocation"), 3, 4, true },
    { QT_TRANSLATE_NOOP("MRParaCfgPageForm", "BtnGimbalFollowMe"),
        QT_TRANSLATE_NOOP("MRParaCfgPageForm", "MsgMRGimbalFollowMe"), 4, 5, true },
};

} // namespace

ZuChildDesc MRParaCfgPageForm::rowDesc(Row row)
{
    const RowInfo& r = kRows[row];
    ZuChildDesc d(r.listKey, r.importKey);
    d.at(ZuChildDesc::BatchOrder, r.batch).at(ZuChildDesc::ExportOrder, r.file).at(ZuChildDesc::ImportOrder, r.file);
    if (!r.ownMessage) d.importFormat("  %1;");
    d.relayWhereTaken();
    return d;
}

bool MRParaCfgPageForm::rowCreated(Row row, MsgLooper* looper)
{
    if (row != RowGimbalFollow) return true;
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    return protocol && protocol->getProtocolType() == PROTOCOL_FCS_MR;
}

MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper)
    : MRParaCfgPageForm(parent, looper, Empty)
{
    for (int r = 0; r < RowCount; ++r) {
        const Row row = Row(r);
        if (!rowCreated(row, looper)) continue;
        if (row == RowVibration)
            m_vib = placeRow(row, new VIBAnalyzeForm(this, looper));
        else if (row == RowAngleVelocity)
            m_angleVelocity = placeRow(row, new MRAngleVelocityForm(this, looper));
        else if (row == RowAttitude)
            m_attitude = placeRow(row, new MRAttitudeForm(this, looper));
        else if (row == RowHeight)
            m_height = placeRow(row, new MRHeightForm(this, looper));
        else if (row == RowLocation)
            m_location = placeRow(row, new MRLocationForm(this, looper));
        else if (row == RowGimbalFollow)
            m_gimbalFollow = placeRow(row, new ZuMRGimbalFollowForm(this, looper));
    }
    children().setCurrent(RowVibration);
}

MRParaCfgPageForm::MRParaCfgPageForm(QWidget* parent, MsgLooper* looper, NoRows)
    : ZuContainerPage(parent, looper, "MRParaCfgPageForm", ZuNavigator::guideList("listWidget_GuideII"))
{
    registerTelemetryMetaTypes();
    setWindowTitle(tr("MsgMRParaCfgForm"));
}
