/*
 * Builds the basic-configuration container from one static table and keeps it in step with the
 * connected controller. rows() describes each row once; the constructor copies that table, adds a
 * condition that depends on the instance and has the base class place the pages the vehicle type
 * calls for. Pages are then looked up by row and type through rowPage(), which gives null for one
 * that was not made. Version changes come in later through updateFCModel(), which passes them to
 * the pages and shows or hides two entries.
 */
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
#include "zuxboxjsparaform.h"

#include "msglooper.h"

#include <QListWidget>

namespace {
// The translation context given to the base class. It equals the class name, the context under
// which the QT_TR_NOOP keys in rows() are extracted, so the two have to change together.
constexpr const char* kContext = "BasicCfgPageForm";

// A row that hears of version changes at its place in the version notices.
ZuChildDesc versioned(ZuChildDesc desc, int rank)
{
    // The ranks in use run from 0 to 7: basic profile, peripherals, assignment, installation,
    // motor monitor, remote control, payload, game pad. The ESC and link rows are not wrapped and
    // carry none.
    return desc.versionAt(rank).forwardVersion();
}
} // namespace

// The batch runs installation, basic flight profile, remote control, peripherals, control
// assignment, payload, game pad, motor monitor; the ESC calibration wizard and the link page
// take no part in the batch or the parameter file. The assignment containers name themselves
// in their import messages.
const ZuRowTable& BasicCfgPageForm::rows()
{
    // The entries stand in the order of the Row enum, because the constructor indexes the table by
    // Row value. The places given to batchAt, exportAt, importAt and retranslateAt are separate
    // rankings: the game pad is the last row, yet comes before the motor monitor in the batch (6
    // against 7). Rankings may have gaps; the export has no 2 and the import no 5.
    static const ZuRowTable table {
        ZuRow(RowInstall,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnInstallGuide"), QT_TR_NOOP("MsgInstallGuide"))
                          .batchAt(0)
                          .exportAt(3)
                          .importAt(1)
                          .retranslateAt(0),
                3))
            .page<InstallationGuideForm>(),
        ZuRow(RowAssign,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnAssignCtrl"))
                          .batchAt(4)
                          .exportAt(1)
                          .importAt(4)
                          .retranslateAt(3)
                          .importFormat("  %2;")
                          .relayTelemetry(),
                2))
            .page<AssignControlForm>({ PROTOCOL_FCS_MR })
            .page<ZuAssignControlFwQpForm>(),
        ZuRow(RowEsc,
            ZuChildDesc(QT_TR_NOOP("BtnESCAdjustment")).retranslateAt(5).relayTelemetry().notExported().notImported())
            .page<ZuESCAdjustmentForm>({ PROTOCOL_FCS_MR }),
        ZuRow(RowBasicFeature,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnBasicParaFlight"), QT_TR_NOOP("MsgBasicFeature"))
                          .batchAt(1)
                          .exportAt(0)
                          .importAt(0)
                          .retranslateAt(1)
                          .retranslatedAs(QT_TR_NOOP("BtnBasicFeature")),
                0))
            .page<BasicFeatureForm>(),
        ZuRow(RowYokeMode,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnYokeModePara"), QT_TR_NOOP("MsgYokeMode"))
                          .batchAt(2)
                          .exportAt(5)
                          .importAt(3)
                          .retranslateAt(2),
                5))
            .page<YokeModeCfgForm>(),
        ZuRow(RowExtPref,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnAssignCamera"), QT_TR_NOOP("MsgExtPrefPara"))
                          .batchAt(3)
                          .exportAt(4)
                          .importAt(2)
                          .retranslateAt(4)
                          .retranslatedAs(QT_TR_NOOP("BtnExtPrefPara")),
                1))
            .page<ExtPrefParaForm>(),
        ZuRow(RowComLink, ZuChildDesc(QT_TR_NOOP("BtnComLinkConfig")).retranslateAt(6).notExported().notImported())
            .page<ZuComLinkCfgForm>(),
        ZuRow(RowMonitor,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnDetectedMotor"), QT_TR_NOOP("MsgDetectedMotor"))
                          .batchAt(7)
                          .exportAt(8)
                          .importAt(8)
                          .retranslateAt(9),
                4))
            .page<ZuMonitorParaForm>(),
        ZuRow(RowPayload,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnPayloadConfig"), QT_TR_NOOP("MsgPayloadConfig"))
                          .batchAt(5)
                          .exportAt(6)
                          .importAt(6)
                          .retranslateAt(7),
                6))
            .page<PayloadParaForm>(),
        ZuRow(RowXBox,
            versioned(ZuChildDesc(QT_TR_NOOP("BtnXBOXConfig"), QT_TR_NOOP("MsgXBOXConfig"))
                          .batchAt(6)
                          .exportAt(7)
                          .importAt(7)
                          .retranslateAt(8),
                7))
            .page<ZuXBOXJSParaForm>({ PROTOCOL_FCS_QP }),
    };
    return table;
}

BasicCfgPageForm::BasicCfgPageForm(QWidget* parent, MsgLooper* looper, int value, const StandIn& standIn)
    : ZuContainerPage(parent, looper, kContext, ZuNavigator::guideList("listWidget_BasicGuideII", QPoint(80, 0)))
    , m_value(value)
{
    registerTelemetryMetaTypes();
    setStyleSheet(QString());
    setWindowTitle(tr("MsgBasicConfigForm"));
    children().list()->setMaximumWidth(80);
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    // Has to come before placeRows(), which chooses the pages by vehicleType(). Without a looper
    // or a protocol the type stays as the base class set it.
    if (protocol) setVehicleType(protocol->getProtocolType());
    // The game pad counts in the batch from firmware 2.15.5 on.
    ZuRowTable table = rows();
    // The condition captures this, so it goes on the local copy and not into the table all
    // instances share. It reads the version each time it is run, so a version that becomes known
    // after construction still counts.
    table[RowXBox].desc.batchWhen([this] { return isGNCVerAtLeast(2, 15, 5); });
    placeRows(table, vehicleType(), standIn);
    connectEscAdjustment();
    // The link page's telemetry rate goes on to the main window.
    if (auto* link = rowPage<ZuComLinkCfgForm>(RowComLink))
        connect(link, &ZuComLinkCfgForm::sigUploadTelcCycle, this, &BasicCfgPageForm::sigUploadTelcCycle);
    children().setCurrent(0);
}

// The wizard's steps go to the assignment container, which answers each and tells when it
// released the outputs itself; a wizard left mid-calibration has them released.
void BasicCfgPageForm::connectEscAdjustment()
{
    // Both pages are declared for the multirotor; when either is missing, nothing is connected.
    AssignControlForm* assign = mrAssignForm();
    auto* esc = rowPage<ZuESCAdjustmentForm>(RowEsc);
    if (!assign || !esc) return;
    connect(esc, &ZuESCAdjustmentForm::sigSendMaxOil, assign, &AssignControlForm::onSendMaxThrottle);
    connect(esc, &ZuESCAdjustmentForm::sigSendPowerOn, assign, &AssignControlForm::onSendPowerOn);
    connect(esc, &ZuESCAdjustmentForm::sigSendEndAdjust, assign, &AssignControlForm::onSendStopESCTune);
    connect(assign, &AssignControlForm::sigSendEscResult, esc, &ZuESCAdjustmentForm::onSendEndAdjust);
    connect(assign, &AssignControlForm::sigEscAbandoned, esc, &ZuESCAdjustmentForm::onEscAbandoned);
    connect(assign, &AssignControlForm::sigEscReleased, esc, &ZuESCAdjustmentForm::onEscReleased);
    // The layout page is looked up when the signal arrives, since it may be null. With assign as
    // the context object, Qt drops the connection when that page is destroyed.
    connect(esc, &ZuESCAdjustmentForm::sigReleaseOutputs, assign, [assign] {
        if (ZuEngineLayoutSettingForm* layout = assign->layoutPage())
            layout->releaseEsc(ZuEngineLayoutSettingForm::ReleaseCancel);
    });
}

QListWidgetItem* BasicCfgPageForm::rowEntry(Row row) const
{
    // A Row value is not a list index once a row is left out: on a fixed wing, which has no ESC
    // row, RowBasicFeature is 3 but its entry is at 2.
    const int index = children().indexOfRow(row);
    return index >= 0 ? children().list()->item(index) : nullptr;
}

AssignControlForm* BasicCfgPageForm::mrAssignForm() const
{
    return rowPage<AssignControlForm>(RowAssign);
}

ZuAssignControlFwQpForm* BasicCfgPageForm::fwQpAssignForm() const
{
    return rowPage<ZuAssignControlFwQpForm>(RowAssign);
}

bool BasicCfgPageForm::startTaskStep(bool isDownload, int step)
{
    const PROTOCOL_TYPE type = vehicleType();
    // Any other vehicle type fails at whatever step is asked for, before the base class looks at
    // its batch.
    if (!isFlightController(type)) return false;
    return ZuContainerPage::startTaskStep(isDownload, step);
}

void BasicCfgPageForm::updateFCModel()
{
    // The version is stored first, because the page update and the two visibility tests below work
    // from it.
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    children().updateGNCVerType();
    setChildHidden(rowPage(RowPayload), !isGNCModel5(gncVer().firmwareType));
    // The same 2.15.5 limit decides the batch condition set in the constructor, so a change has to
    // be made in both places. With 2.15.4 the entry is hidden, with 2.15.5 it is shown. The page
    // is declared for the quad-plane alone, hence the null test.
    if (QWidget* xbox = rowPage(RowXBox))
        setChildHidden(xbox, !(vehicleType() == PROTOCOL_FCS_QP && isGNCVerAtLeast(2, 15, 5)));
}
