/*
 * Holds the energy, data-link and attitude pages as tabs of one container. The row table gives
 * each page its tab button and its place in the batch and in the file, and the constructor places
 * the rows for the looper's vehicle type. The tab slots only switch the current page, while
 * setProtocol and updateFCModel pass their news on to the energy page.
 */
#include "protectfuncform.h"

#include "msglooper.h"

#include <QAbstractButton>
#include <QStackedWidget>

#include <type_traits>

namespace {

const char kContext[] = "ProtectFuncForm";

ZuNavigator tabRow()
{
    ZuNavigator n = ZuNavigator::buttons(ProtectFuncForm::activeTabStyle(), ProtectFuncForm::inactiveTabStyle());
    n.buttonGaps = { 20, 40 };
    n.buttonMinimumSize = QSize(155, 30);
    return n;
}

// A page without a protocol of its own is left alone.
template <class P> void giveProtocol(P* page, ZUFcsProtocolBase* protocol)
{
    // The test is made at compile time, so a page type without setProtocol still compiles; the
    // casts keep its unused parameters from causing warnings.
    if constexpr (zuchild::HasSetProtocol<P>::value)
        page->setProtocol(protocol);
    else
        (void)page, (void)protocol;
}

} // namespace

QString ProtectFuncForm::activeTabStyle()
{
    return QString::fromUtf8("border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                             "color:rgb(22,148,241);border-style:solid;");
}

QString ProtectFuncForm::inactiveTabStyle()
{
    return QString::fromUtf8("font-family:微软雅黑;font:10pt; color: black;");
}

const ZuRowTable& ProtectFuncForm::rows()
{
    // Built on the first call and then shared. It holds translation keys, not translated texts.
    static const ZuRowTable table {
        ZuRow(EnergyTab,
            ZuChildDesc(QT_TR_NOOP("BtnTabEnergyPower"), QT_TR_NOOP("MsgEnergyPower"))
                .batchAt(0)
                .fileAt(0)
                .button("btnTabEngPower"))
            .page<EnergyPowerForm>(),
        ZuRow(DataLinkTab,
            ZuChildDesc(QT_TR_NOOP("BtnTabDataLinkNav"), QT_TR_NOOP("MsgDLNav"))
                .batchAt(1)
                .fileAt(1)
                .button("btnTabDLNav"))
            .page<DLNavForm>(),
        ZuRow(AttitudeTab,
            ZuChildDesc(QT_TR_NOOP("BtnTabAttManage"), QT_TR_NOOP("MsgAttitudeMgr"))
                .batchAt(2)
                .fileAt(2)
                .button("btnTabAttMgr"))
            .page<AttMgrForm>(),
    };
    return table;
}

ProtectFuncForm::ProtectFuncForm(QWidget* parent, MsgLooper* looper)
    : ZuContainerPage(parent, looper, kContext, tabRow())
{
    setFont(QFont(QString::fromUtf8("微软雅黑"), 10));
    setWindowTitle(tr("MsgProtectFuncForm"));
    // A child's refused step fails the batch step at once.
    children().setPassStepResult(true);
    placeRows(rows(), vehicleTypeOf(looper));
    if (QStackedWidget* stack = children().stack()) stack->setObjectName(QStringLiteral("stkWidget_Content"));
    // Follows placeRows, as there is no page to select before it.
    children().setCurrent(EnergyTab);
}

void ProtectFuncForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // The page pointer may be null, hence the test. Afterwards the energy tab comes to the front,
    // whichever tab was open.
    if (EnergyPowerForm* energy = energyPage()) giveProtocol(energy, protocol);
    on_btnTabEngPower_clicked();
}

void ProtectFuncForm::updateFCModel()
{
    // Lets the channel-3 rows follow a changed controller model.
    if (EnergyPowerForm* energy = energyPage()) energy->updateGNCVerType();
}

void ProtectFuncForm::on_btnTabEngPower_clicked()
{
    children().setCurrent(EnergyTab);
}

void ProtectFuncForm::on_btnTabDLNav_clicked()
{
    children().setCurrent(DataLinkTab);
}

void ProtectFuncForm::on_btnTabAttMgr_clicked()
{
    children().setCurrent(AttitudeTab);
}
