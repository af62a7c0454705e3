/*
 * Hosts three tab pages made from a row table and stands between them and the ESC wizard. The
 * constructor places the pages, connects them and then takes the vehicle type from the protocol.
 * ESC steps go down to the layout page and its answers come back through this container's signals;
 * without that page the container reports failure itself. Telemetry goes to the listeners first,
 * and then the flight-control mode is picked out for the layout page.
 */
#include "assigncontrolform.h"

#include "msglooper.h"
#include "telemetrydata.h"
#include "zuacextparaform.h"
#include "zuenginelayoutsettingform.h"
#include "zumrassignctrlexform.h"

#include <QAbstractButton>

#include <cstddef>

namespace {
constexpr const char* kContext = "AssignControlForm";
// The extended-parameter tab's button: a widget name that is not a caption key.
constexpr const char* kExtParaButton = "Btn"
                                       "TabACExtPara";

ZuNavigator tabButtons()
{
    // The font name is not ASCII, so the file has to stay UTF-8 for fromUtf8 to decode it.
    ZuNavigator n = ZuNavigator::buttons(
        QString::fromUtf8("border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                          "color:rgb(22,148,241);border-style:solid;"),
        QString::fromUtf8("font-family:微软雅黑;font:10pt; color: black;"));
    n.styleSheet = QStringLiteral("QPushButton{background-color: white; font: 10pt;}"
                                  "QPushButton:hover{font: 12pt;}QPushButton:pressed{font: 9pt;}");
    return n;
}
} // namespace

// Batch and file in tab order; the extended-parameter entry of a failed import breaks its
// line before the page's own message.
const ZuRowTable& AssignControlForm::rows()
{
    // Built once, at the first call. The type given to page<>() has to be the one that rowPage<>()
    // asks for elsewhere in this class.
    static const ZuRowTable table {
        ZuRow(TabModelSelect,
            ZuChildDesc(QT_TR_NOOP("BtnTabModelSelect"), QT_TR_NOOP("MsgEngLayoutSetLoop"))
                .batchAt(0)
                .fileAt(0)
                .button("BtnTabModelSelect")
                .forwardVersion())
            .page<ZuEngineLayoutSettingForm>(),
        ZuRow(TabExChannel,
            ZuChildDesc(QT_TR_NOOP("BtnTabExChannel"), QT_TR_NOOP("MsgAuctuatorExParaLoop"))
                .batchAt(1)
                .fileAt(1)
                .button("BtnTabExChannel")
                .forwardVersion())
            .page<ZuMRAssignCtrlExForm>(),
        ZuRow(TabExtPara,
            ZuChildDesc(QT_TR_NOOP("BtnTabExtPara"), QT_TR_NOOP("MsgCtrlExtParaLoop"))
                .batchAt(2)
                .fileAt(2)
                .button(kExtParaButton)
                .importFormat("  %1\n  %2;")
                .forwardVersion())
            .page<ZuACExtParaForm>(),
    };
    return table;
}

// The order counts: connectPages looks the pages up by row, so placeRows has to run before it.
AssignControlForm::AssignControlForm(QWidget* parent, MsgLooper* looper, const StandIn& standIn)
    : ZuContainerPage(parent, looper, kContext, tabButtons())
{
    setWindowTitle(tr("MsgAssignControlForm"));
    placeRows(rows(), vehicleTypeOf(looper), standIn);
    connectPages();
    for (int tab = 0; tab < TabCount; ++tab)
        if (QAbstractButton* b = children().button(tab)) b->setMinimumSize(150, 30);
    // The routed page's answer goes back to the batch owner.
    children().setPassStepResult(true);
    // A null looper gives a null protocol: the vehicle type is then left alone, but tab 0 is still
    // selected and the extended-parameter tab hidden.
    setProtocol(looper ? looper->fcsProtocol() : nullptr);
}

// The layout page's ESC answers go out through the container; a layout change refreshes the
// output channels.
void AssignControlForm::connectPages()
{
    ZuEngineLayoutSettingForm* layout = layoutPage();
    if (!layout) return;
    connect(layout, &ZuEngineLayoutSettingForm::sigSendEscResult, this, &AssignControlForm::sigSendEscResult);
    connect(layout, &ZuEngineLayoutSettingForm::sigEscReleased, this, &AssignControlForm::sigEscReleased);
    connect(layout, &ZuEngineLayoutSettingForm::sigEscAbandoned, this, &AssignControlForm::sigEscAbandoned);
    if (auto* channels = rowPage<ZuMRAssignCtrlExForm>(TabExChannel))
        connect(layout, &ZuEngineLayoutSettingForm::sigUpdateFlightLayoutType, channels,
            &ZuMRAssignCtrlExForm::onReflashSpecPWMInfo);
}

void AssignControlForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    if (protocol) setVehicleType(protocol->getProtocolType());
    children().setCurrent(TabModelSelect);
    setChildHidden(rowPage(TabExtPara), true);
}

void AssignControlForm::updateFCModel()
{
    // Stored first because the next line reads it back through gncVer(); the other way round, the
    // tab would follow the previous version.
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    setChildHidden(rowPage(TabExtPara), !isGNCModel4Or5(gncVer().firmwareType));
    children().updateGNCVerType();
}

ZuEngineLayoutSettingForm* AssignControlForm::layoutPage() const
{
    return rowPage<ZuEngineLayoutSettingForm>(TabModelSelect);
}

bool AssignControlForm::releaseEsc()
{
    ZuEngineLayoutSettingForm* page = layoutPage();
    // Without a layout page there is nothing to release, so the answer is false and no
    // sigEscReleased should be awaited.
    return page && page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose);
}

void AssignControlForm::onSendMaxThrottle()
{
    // The else branch answers at once, so that the wizard does not wait for a step no page will
    // carry out. The next two slots do the same with their own step type.
    if (ZuEngineLayoutSettingForm* page = layoutPage())
        page->sendEscMaxThrottle();
    else
        emit sigSendEscResult(false, ESC_ADJUST_MAX_THROTTLE);
}

void AssignControlForm::onSendPowerOn()
{
    if (ZuEngineLayoutSettingForm* page = layoutPage())
        page->sendEscPowerOn();
    else
        emit sigSendEscResult(false, ESC_ADJUST_POWER_ON);
}

void AssignControlForm::onSendStopESCTune()
{
    if (ZuEngineLayoutSettingForm* page = layoutPage())
        page->sendEscStop();
    else
        emit sigSendEscResult(false, ESC_ADJUST_END);
}

void AssignControlForm::onDispatchTelemetry(DispatchedTelemetryData& data)
{
    // Sent before the filter, so listeners get every block and not only the multirotor one used
    // below.
    emit readyDispatchTelemetry(data);
    if (data.updateKind != DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::HfPart)) return;
    // Only the upper four bits of the fcMode byte are passed on: 0x35 gives 3. offsetof finds the
    // byte in the raw record, which therefore has to keep the layout of tMrHfTelemetry.
    if (ZuEngineLayoutSettingForm* page = layoutPage())
        page->setFcsState(quint8(data.mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)] >> 4));
}

void AssignControlForm::onLinkLost()
{
    if (ZuEngineLayoutSettingForm* page = layoutPage()) page->onLinkLost();
}
