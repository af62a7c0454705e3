#include "advancedcfgpageform.h"

#include "autotofwform.h"
#include "autotomrform.h"
#include "msglooper.h"
#include "zuautotoqpform.h"
#include "zufcsprotocolbase.h"

#include <QListWidget>

namespace {

const char kTakeOffKey[] = QT_TRANSLATE_NOOP("AdvancedCfgPageForm", "BtnAutoTOL");
const char kTakeOffImportKey[] = QT_TRANSLATE_NOOP("AdvancedCfgPageForm", "MsgAutoTOL");
const char kProtectKey[] = QT_TRANSLATE_NOOP("AdvancedCfgPageForm", "BtnProtectFeature");

ZuNavigator advancedList()
{
    ZuNavigator n = ZuNavigator::guideList("listWidget_AdvancedGuideII", QPoint(80, 1));
    n.holderSize = QSize(821, 601);
    return n;
}

} // namespace

AdvancedCfgPageForm::AdvancedCfgPageForm(QWidget* parent, MsgLooper* looper, const StandIn& protectStandIn)
    : ZuContainerPage(parent, looper, "AdvancedCfgPageForm", advancedList())
{
    setFont(QFont(QString::fromUtf8("微软雅黑"), 10));
    setWindowTitle(tr("MsgAdvanConfigForm"));
    QListWidget* list = children().list();
    list->setMaximumWidth(80);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
    // A child's refused step fails the batch step at once.
    children().setPassStepResult(true);

    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    const int type = protocol ? protocol->getProtocolType() : 0;
    ZuChildDesc takeOff(kTakeOffKey, kTakeOffImportKey);
    takeOff.importFormat("  %1;");
    if (type == PROTOCOL_FCS_MR) {
        m_mr = addChild<AutoToMrForm>(takeOff);
        m_takeOff = m_mr;
    } else if (type == PROTOCOL_FCS_FW) {
        m_fw = addChild<AutoTOFwForm>(takeOff);
        m_takeOff = m_fw;
    } else if (type == PROTOCOL_FCS_QP) {
        // The page's own import message stands between its name and the ";".
        m_qp = addChild<ZuAutoTOQpForm>(ZuChildDesc(takeOff).importFormat("  %1%2;"));
        m_takeOff = m_qp;
    }
    ZuChildDesc protect(kProtectKey);
    protect.importFormat("  %2;");
    if (protectStandIn)
        protectStandIn(*this, protect);
    else
        m_protect = addChild<ProtectFuncForm>(protect);
    children().setCurrent(0);
}

void AdvancedCfgPageForm::updateFCModel()
{
    if (m_protect) m_protect->updateFCModel();
}

void AdvancedCfgPageForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    ZuContainerPage::setChildTaskHandler(handler);
    if (m_protect) m_protect->setChildTaskHandler(handler);
}
