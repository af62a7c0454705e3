#include "assigncontrolform.h"

#include "msglooper.h"
#include "telemetrydata.h"
#include "zuacextparaform.h"
#include "zuenginelayoutsettingform.h"
#include "zumrassignctrlexform.h"
#include "zupendingpageform.h"

#include <QAbstractButton>

#include <cstddef>

namespace {
constexpr const char* kContext = "AssignControlForm";
// The extended-parameter tab's button: a widget name that is not a caption key.
constexpr const char* kExtParaButton = "Btn"
                                       "TabACExtPara";

ZuNavigator tabButtons()
{
    ZuNavigator n = ZuNavigator::buttons(
        QString::fromUtf8("border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                          "color:rgb(22,148,241);border-style:solid;"),
        QString::fromUtf8("font-family:微软雅黑;font:10pt; color: black;"));
    n.styleSheet = QStringLiteral("QPushButton{background-color: white; font: 10pt;}"
                                  "QPushButton:hover{font: 12pt;}QPushButton:pressed{font: 9pt;}");
    return n;
}
} // namespace

AssignControlForm::AssignControlForm(QWidget* parent, MsgLooper* looper, StandIn standIn)
    : ZuContainerPage(parent, looper, kContext, tabButtons())
    , m_standIn(std::move(standIn))
{
    setWindowTitle(tr("MsgAssignControlForm"));
    // Every page hears of version changes; the extended-parameter entry of a failed import
    // breaks its line before the page's own message.
    place(TabModelSelect,
        ZuChildDesc(QT_TRANSLATE_NOOP("AssignControlForm", "BtnTabModelSelect"),
            QT_TRANSLATE_NOOP("AssignControlForm", "MsgEngLayoutSetLoop"))
            .button("BtnTabModelSelect")
            .forwardVersion());
    place(TabExChannel,
        ZuChildDesc(QT_TRANSLATE_NOOP("AssignControlForm", "BtnTabExChannel"),
            QT_TRANSLATE_NOOP("AssignControlForm", "MsgAuctuatorExParaLoop"))
            .button("BtnTabExChannel")
            .forwardVersion());
    place(TabExtPara,
        ZuChildDesc(QT_TRANSLATE_NOOP("AssignControlForm", "BtnTabExtPara"),
            QT_TRANSLATE_NOOP("AssignControlForm", "MsgCtrlExtParaLoop"))
            .button(kExtParaButton)
            .importFormat("  %1\n  %2;")
            .forwardVersion());
    for (int tab = 0; tab < TabCount; ++tab)
        if (QAbstractButton* b = children().button(tab)) b->setMinimumSize(150, 30);
    // The routed page's answer goes back to the batch owner.
    children().setPassStepResult(true);
    setProtocol(looper ? looper->fcsProtocol() : nullptr);
}

void AssignControlForm::place(Tab tab, const ZuChildDesc& desc)
{
    const int before = int(children().pages().size());
    if (m_standIn && m_standIn(*this, tab, desc)) {
        // the test's page
    } else if (tab == TabModelSelect) {
        placeLayoutPage(desc);
    } else if (tab == TabExtPara) {
        adopt(desc, new ZuACExtParaForm(this, looper()));
    } else if (tab == TabExChannel) {
        auto* page = new ZuMRAssignCtrlExForm(this, looper());
        adopt(desc, page);
        if (ZuEngineLayoutSettingForm* layout = layoutPage())
            connect(layout, &ZuEngineLayoutSettingForm::sigUpdateFlightLayoutType, page,
                &ZuMRAssignCtrlExForm::onReflashSpecPWMInfo);
    } else {
        ZuChildDesc pending = desc;
        pending.noProtocol().noHandler().notExported().notImported();
        adopt(pending, new ZuPendingPageForm(this, looper(), desc.listKey));
    }
    if (int(children().pages().size()) > before) m_pages[tab] = children().pages().back().page;
}

void AssignControlForm::placeLayoutPage(const ZuChildDesc& desc)
{
    auto* page = new ZuEngineLayoutSettingForm(this, looper());
    adopt(desc, page);
    connect(page, &ZuEngineLayoutSettingForm::sigSendEscResult, this, &AssignControlForm::sigSendEscResult);
    connect(page, &ZuEngineLayoutSettingForm::sigEscReleased, this, &AssignControlForm::sigEscReleased);
    connect(page, &ZuEngineLayoutSettingForm::sigEscAbandoned, this, &AssignControlForm::sigEscAbandoned);
}

void AssignControlForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    if (protocol) setVehicleType(protocol->getProtocolType());
    children().setCurrent(TabModelSelect);
    setChildHidden(m_pages[TabExtPara], true);
}

void AssignControlForm::updateFCModel()
{
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    setChildHidden(m_pages[TabExtPara], !isGNCModel4Or5(gncVer().firmwareType));
    children().updateGNCVerType();
}

ZuEngineLayoutSettingForm* AssignControlForm::layoutPage() const
{
    return qobject_cast<ZuEngineLayoutSettingForm*>(m_pages[TabModelSelect]);
}

bool AssignControlForm::releaseEsc()
{
    ZuEngineLayoutSettingForm* page = layoutPage();
    return page && page->releaseEsc(ZuEngineLayoutSettingForm::ReleaseClose);
}

void AssignControlForm::onSendMaxThrottle()
{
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
    emit readyDispatchTelemetry(data);
    if (data.updateKind != DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::HfPart)) return;
    if (ZuEngineLayoutSettingForm* page = layoutPage())
        page->setFcsState(quint8(data.mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)] >> 4));
}

void AssignControlForm::onLinkLost()
{
    if (ZuEngineLayoutSettingForm* page = layoutPage()) page->onLinkLost();
}
