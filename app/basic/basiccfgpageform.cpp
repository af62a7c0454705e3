#include "basiccfgpageform.h"

#include "assigncontrolform.h"
#include "basicfeatureform.h"
#include "extprefparaform.h"
#include "installationguideform.h"
#include "payloadparaform.h"
#include "yokemodecfgform.h"
#include "zuassigncontrolfwqpform.h"
#include "zucomlinkcfgform.h"
#include "zuenginelayoutsettingform.h"
#include "zuescadjustmentform.h"
#include "zumonitorparaform.h"
#include "zupendingpageform.h"
#include "zuxboxjsparaform.h"

#include "msglooper.h"

#include <QListWidget>

namespace {
constexpr const char* kContext = "BasicCfgPageForm";

// Batch cells, export, import, retranslation and version orders of the rows.
struct RowOrders {
    int batch, exported, imported, retranslated, version;
};
constexpr RowOrders kOrders[BasicCfgPageForm::RowCount] = {
    { 0, 3, 1, 0, 3 }, // installation
    { 4, 1, 4, 3, 2 }, // control assignment
    { -1, -1, -1, 5, -1 }, // ESC calibration
    { 1, 0, 0, 1, 0 }, // basic flight profile
    { 2, 5, 3, 2, 5 }, // remote control
    { 3, 4, 2, 4, 1 }, // peripherals
    { -1, -1, -1, 6, -1 }, // link
    { 7, 8, 8, 9, 4 }, // motor monitor
    { 5, 6, 6, 7, 6 }, // payload
    { 6, 7, 7, 8, 7 }, // game pad
};
} // namespace

BasicCfgPageForm::BasicCfgPageForm(QWidget* parent, MsgLooper* looper, int value, StandIn standIn)
    : ZuContainerPage(parent, looper, kContext, ZuNavigator::guideList("listWidget_BasicGuideII", QPoint(80, 0)))
    , m_standIn(std::move(standIn))
    , m_value(value)
{
    registerTelemetryMetaTypes();
    setStyleSheet(QString());
    setWindowTitle(tr("MsgBasicConfigForm"));
    children().list()->setMaximumWidth(80);
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    if (protocol) setVehicleType(protocol->getProtocolType());
    const int type = vehicleType();

    // Every row states its batch cell, its orders and its import title; rows of pages the
    // program does not have yet hold the "not available" page.
    auto row = [](Row r, const char* listKey, const char* importKey = nullptr) {
        ZuChildDesc d(listKey, importKey);
        const RowOrders& o = kOrders[r];
        if (o.batch >= 0) d.at(ZuChildDesc::BatchOrder, o.batch);
        if (o.exported >= 0) d.at(ZuChildDesc::ExportOrder, o.exported);
        if (o.imported >= 0) d.at(ZuChildDesc::ImportOrder, o.imported);
        d.at(ZuChildDesc::RetranslateOrder, o.retranslated);
        if (o.version >= 0) d.at(ZuChildDesc::VersionOrder, o.version).forwardVersion();
        return d;
    };
    place<InstallationGuideForm>(RowInstall,
        row(RowInstall, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnInstallGuide"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgInstallGuide")));
    // The assignment containers name themselves in their import messages.
    const ZuChildDesc assign
        = row(RowAssign, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnAssignCtrl")).importFormat("  %2;");
    if (type == PROTOCOL_FCS_MR)
        place<AssignControlForm>(RowAssign, ZuChildDesc(assign).relayTelemetry());
    else
        place<ZuAssignControlFwQpForm>(RowAssign, ZuChildDesc(assign).relayTelemetry());
    // The ESC calibration wizard: telemetry only, nothing in the batch or the parameter file.
    if (type == PROTOCOL_FCS_MR)
        place<ZuESCAdjustmentForm>(RowEsc,
            row(RowEsc, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnESCAdjustment"))
                .relayTelemetry()
                .notExported()
                .notImported());
    connectEscAdjustment();
    place<BasicFeatureForm>(RowBasicFeature,
        row(RowBasicFeature, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnBasicParaFlight"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgBasicFeature"))
            .retranslatedAs(QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnBasicFeature")));
    place<YokeModeCfgForm>(RowYokeMode,
        row(RowYokeMode, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnYokeModePara"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgYokeMode")));
    place<ExtPrefParaForm>(RowExtPref,
        row(RowExtPref, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnAssignCamera"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgExtPrefPara"))
            .retranslatedAs(QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnExtPrefPara")));
    // The link page exports and imports nothing; its telemetry rate goes on to the main window.
    place<ZuComLinkCfgForm>(RowComLink,
        row(RowComLink, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnComLinkConfig")).notExported().notImported());
    if (auto* link = qobject_cast<ZuComLinkCfgForm*>(m_pages[RowComLink]))
        connect(link, &ZuComLinkCfgForm::sigUploadTelcCycle, this, &BasicCfgPageForm::sigUploadTelcCycle);
    place<ZuMonitorParaForm>(RowMonitor,
        row(RowMonitor, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnDetectedMotor"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgDetectedMotor")));
    place<PayloadParaForm>(RowPayload,
        row(RowPayload, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnPayloadConfig"),
            QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgPayloadConfig")));
    if (type == PROTOCOL_FCS_QP)
        place<ZuXBOXJSParaForm>(RowXBox,
            row(RowXBox, QT_TRANSLATE_NOOP("BasicCfgPageForm", "BtnXBOXConfig"),
                QT_TRANSLATE_NOOP("BasicCfgPageForm", "MsgXBOXConfig"))
                .batchWhen([this] { return isGNCVerAtLeast(2, 15, 5); }));
    children().setCurrent(0);
}

// The wizard's steps go to the assignment container, which answers each and tells when it
// released the outputs itself; a wizard left mid-calibration has them released.
void BasicCfgPageForm::connectEscAdjustment()
{
    auto* assign = qobject_cast<AssignControlForm*>(m_pages[RowAssign]);
    auto* esc = qobject_cast<ZuESCAdjustmentForm*>(m_pages[RowEsc]);
    if (!assign || !esc) return;
    connect(esc, &ZuESCAdjustmentForm::sigSendMaxOil, assign, &AssignControlForm::onSendMaxThrottle);
    connect(esc, &ZuESCAdjustmentForm::sigSendPowerOn, assign, &AssignControlForm::onSendPowerOn);
    connect(esc, &ZuESCAdjustmentForm::sigSendEndAdjust, assign, &AssignControlForm::onSendStopESCTune);
    connect(assign, &AssignControlForm::sigSendEscResult, esc, &ZuESCAdjustmentForm::onSendEndAdjust);
    connect(assign, &AssignControlForm::sigEscAbandoned, esc, &ZuESCAdjustmentForm::onEscAbandoned);
    connect(assign, &AssignControlForm::sigEscReleased, esc, &ZuESCAdjustmentForm::onEscReleased);
    connect(esc, &ZuESCAdjustmentForm::sigReleaseOutputs, assign, [assign] {
        if (ZuEngineLayoutSettingForm* layout = assign->layoutPage())
            layout->releaseEsc(ZuEngineLayoutSettingForm::ReleaseCancel);
    });
}

void BasicCfgPageForm::placePending(Row row, const ZuChildDesc& desc)
{
    const int before = int(children().pages().size());
    if (!(m_standIn && m_standIn(*this, row, desc))) {
        ZuChildDesc pending = desc;
        pending.noProtocol().noHandler().notExported().notImported();
        adopt(pending, new ZuPendingPageForm(this, looper(), desc.listKey));
    }
    if (int(children().pages().size()) > before) m_pages[row] = children().pages().back().page;
}

QListWidgetItem* BasicCfgPageForm::rowEntry(Row row) const
{
    const int index = m_pages[row] ? children().indexOf(m_pages[row]) : -1;
    return index >= 0 ? children().list()->item(index) : nullptr;
}

bool BasicCfgPageForm::startTaskStep(bool isDownload, int step)
{
    const int type = vehicleType();
    if (type < PROTOCOL_FCS_MR || type > PROTOCOL_FCS_QP) return false;
    return ZuContainerPage::startTaskStep(isDownload, step);
}

void BasicCfgPageForm::updateFCModel()
{
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    children().updateGNCVerType();
    setChildHidden(m_pages[RowPayload], !isGNCModel5(gncVer().firmwareType));
    if (m_pages[RowXBox])
        setChildHidden(m_pages[RowXBox], !(vehicleType() == PROTOCOL_FCS_QP && isGNCVerAtLeast(2, 15, 5)));
}
