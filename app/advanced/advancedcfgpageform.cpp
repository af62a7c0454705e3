/*
 * Builds the advanced-parameter container from one static row table. The constructor sizes the
 * navigator list, places the rows for the looper's vehicle type and then selects the first. Typed
 * accessors look a page up by its row and give null when the row has no page, so the forwarding
 * methods test the pointer before they call through it.
 */
#include "advancedcfgpageform.h"

#include "autotofwform.h"
#include "autotomrform.h"
#include "msglooper.h"
#include "zuautotoqpform.h"
#include "zufcsprotocolbase.h"

#include <QListWidget>

namespace {

ZuNavigator advancedList()
{
    ZuNavigator n = ZuNavigator::guideList("listWidget_AdvancedGuideII", QPoint(80, 1));
    n.holderSize = QSize(821, 601);
    return n;
}

} // namespace

// The take-off rows name only themselves in a failed import (the QP page adds its own message
// before the ";"); the protection container names its own pages.
const ZuRowTable& AdvancedCfgPageForm::rows()
{
    // A template that the take-off rows share, so they have the same caption key and the same
    // place 0 in batch and file. The places don't clash, since a vehicle type gets only one of
    // these rows. The QP row changes the format on its own copy.
    static const ZuChildDesc takeOff
        = ZuChildDesc(QT_TR_NOOP("BtnAutoTOL"), QT_TR_NOOP("MsgAutoTOL")).batchAt(0).fileAt(0).importFormat("  %1;");
    static const ZuRowTable table {
        ZuRow(RowMrTakeOff, takeOff).page<AutoToMrForm>({ PROTOCOL_FCS_MR }),
        ZuRow(RowFwTakeOff, takeOff).page<AutoTOFwForm>({ PROTOCOL_FCS_FW }),
        ZuRow(RowQpTakeOff, ZuChildDesc(takeOff).importFormat("  %1%2;")).page<ZuAutoTOQpForm>({ PROTOCOL_FCS_QP }),
        ZuRow(RowProtect, ZuChildDesc(QT_TR_NOOP("BtnProtectFeature")).batchAt(1).fileAt(1).importFormat("  %2;"))
            .page<ProtectFuncForm>(),
    };
    return table;
}

AdvancedCfgPageForm::AdvancedCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, "AdvancedCfgPageForm", advancedList())
{
    setFont(QFont(QString::fromUtf8("微软雅黑"), 10));
    setWindowTitle(tr("MsgAdvanConfigForm"));
    QListWidget* list = children().list();
    list->setMaximumWidth(80);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // A child's refused step fails the batch step at once.
    children().setPassStepResult(true);
    placeRows(rows(), vehicleTypeOf(looper), standIn);
    children().setCurrent(0);
}

QWidget* AdvancedCfgPageForm::takeOffPage() const
{
    // At most one of these rows has a page, so the first hit is the answer.
    for (Row row : { RowMrTakeOff, RowFwTakeOff, RowQpTakeOff })
        if (QWidget* page = rowPage(row)) return page;
    return nullptr;
}

void AdvancedCfgPageForm::updateFCModel()
{
    if (ProtectFuncForm* protect = protectPage()) protect->updateFCModel();
}

void AdvancedCfgPageForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    // The qualifier is needed: without it this method would call itself.
    ZuContainerPage::setChildTaskHandler(handler);
    if (ProtectFuncForm* protect = protectPage()) protect->setChildTaskHandler(handler);
}

AutoToMrForm* AdvancedCfgPageForm::mrPage() const
{
    return rowPage<AutoToMrForm>(RowMrTakeOff);
}

AutoTOFwForm* AdvancedCfgPageForm::fwPage() const
{
    return rowPage<AutoTOFwForm>(RowFwTakeOff);
}

ZuAutoTOQpForm* AdvancedCfgPageForm::qpPage() const
{
    return rowPage<ZuAutoTOQpForm>(RowQpTakeOff);
}

ProtectFuncForm* AdvancedCfgPageForm::protectPage() const
{
    return rowPage<ProtectFuncForm>(RowProtect);
}
