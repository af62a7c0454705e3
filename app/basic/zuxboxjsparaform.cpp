/*
 * Describes the page as data and leaves the work to the kit: two structures with their fields, one
 * transfer group and one batch step are put into a ZuParaPageDesc, and buildKit turns it into the
 * working page. The buttons and the two apply methods then only pass a group or structure index on
 * to kit(). These indexes are positions in the lists of the description, so the lists and the
 * Structure enum must keep the same order.
 */
#include "zuxboxjsparaform.h"

#include "ui_zuxboxjsparaform.h"

namespace {

// The translation context handed to the kit. It must be the same text as the first argument of the
// QT_TRANSLATE_NOOP marks below, or the keys are looked up where no translation was collected.
const char kContext[] = "ZuXBOXJSParaForm";

// One limit with its spin box, caption and range label. The widget names are built by joining
// string literals, so the arguments must be literals themselves: "QPMCPFWVelUp" gives
// doubleSpinBox_QPMCPFWVelUpValue, label_QPMCPFWVelUp and label_QPMCPFWVelUpRange. A widget
// renamed in the form must be renamed here too, as the compiler does not see the link.
#define KV_XBOX_LIMIT(memberName, name, cfg)                                                                           \
    ZuParaField::member(memberName)                                                                                    \
        .shown("doubleSpinBox_" name "Value", "label_" name, "label_" name "Range")                                    \
        .config(cfg, "QPManualCtrlPara2")

// The batch step of the page: quad-planes from firmware 2.15.2 on.
ZuBatchStep pageStep()
{
    // Group 0 is the page's single group. Both conditions must hold: a multirotor, or a quad-plane
    // with firmware 2.15.1, has no step here.
    return ZuBatchStep::ofGroup(0).only({ PROTOCOL_FCS_QP }).since(2, 15, 2);
}

} // namespace

ZuXBOXJSParaForm::ZuXBOXJSParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , ui(new Ui::ZuXBOXJSParaForm)
    , m_tip(this, QStringLiteral(":/resources/basic_xbox_qpmcp_%1.html"), 0, 20, 350)
{
    // The widgets must exist before the kit is built, because the description refers to them by
    // object name.
    ui->setupUi(this);

    // Every byte of the limits is a shown field, so the upload sends the page's values whole.
    const ZuParaStruct manual = ZuParaStruct::of("QPManualCtrlPara2", 0)
                                    .title(QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "MsgQPManualCtrlPara2"))
                                    .with({
                                        KV_XBOX_LIMIT("FW_YawRateLimit", "QPMCPFWYawRateLimit", "FWYawRateLimit"),
                                        KV_XBOX_LIMIT("FW_VelUp", "QPMCPFWVelUp", "FWVelUp"),
                                        KV_XBOX_LIMIT("FW_VelDown", "QPMCPFWVelDown", "FWVelDown"),
                                        KV_XBOX_LIMIT("FW_GlideCASMin", "QPMCPFWGlideCASMin", "FWGlideCASMin"),
                                        KV_XBOX_LIMIT("FW_GlideCASMid", "QPMCPFWGlideCASMid", "FWGlideCASMid"),
                                        KV_XBOX_LIMIT("FW_GlideCASMax", "QPMCPFWGlideCASMax", "FWGlideCASMax"),
                                        KV_XBOX_LIMIT("MR_VelXLimit", "QPMCPMRVelXLimit", "MRVelXLimit"),
                                        ZuParaField::member("MR_SaftyMode")
                                            .combo("cmb_QPMCPSaftyLimitModeValue", "label_QPMCPMRSaftyMode",
                                                { QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LitClose"),
                                                    QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LitOpen") }),
                                        KV_XBOX_LIMIT("MR_HeightTh1", "QPMCPMRheightThrd1", "MRHeightThrd1"),
                                        KV_XBOX_LIMIT("MR_HeightTh2", "QPMCPMRheightThrd2", "MRHeightThrd2"),
                                    });
    // Only the dive angle is shown (minus MinPitch); the gains travel as the registry holds them.
    const ZuParaStruct pitch = ZuParaStruct::of("FWAirspeedToPitchCtrlPara", 0)
                                   .title(QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "MsgFWAirspeedToPitchCtrlPara"))
                                   .with({ ZuParaField::member("MinPitch")
                                               .shown("doubleSpinBox_FWASTPMaxGlideDiveAngValue",
                                                   "label_FWASTPMaxGlideDiveAng", "label_FWASTPMaxGlideDiveAngRange")
                                               .scaled(-1)
                                               .config("MaxGlideDiveAng", "FWAirspeedToPitchCtrlPara") });

    // The texts keep their printf places, which are filled at transfer time; a changed text must
    // keep the same places in the same order.
    const ZuTransferLog log = ZuTransferLog::lines("Download QP Manual Control parameter[%s]",
        "Upload QP Manual Control parameter[%s][%s]", "Successful to download XBOX basic parameter[0x%x]",
        "Failed to download XBOX basic parameter[0x%x]", "%s to upload XBOX basic parameters 0x%x");

    // Starts from the resending preset, by which a refused structure is sent again, and changes
    // just the queue length.
    ZuTransferOptions options = ZuTransferOptions::resending();
    options.queueSlots = 15;

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "MsgZuXBOXJSParaForm");
    desc.configElement = "ZuXBOXJSParaForm";
    // The order must match the Structure enum: manual is index 0 (ManualCtrl) and pitch index 1
    // (AirspeedToPitch). The group below and the apply methods address the structures by these
    // numbers.
    desc.structs = { manual, pitch };
    // One group without a group box: the button pair moves both structures in turn.
    desc.groups = { ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "GpbQPManualPara"),
        "label_QPMCPRxDataIcon", "btn_QPMCPDownload", "btn_QPMCPUpload", { ManualCtrl, AirspeedToPitch } } };
    // Download and upload use the same step, so the page counts the same in both directions of a
    // batch.
    desc.downloadSteps = { pageStep() };
    desc.uploadSteps = { pageStep() };
    desc.options = options;
    desc.log = log;

    // The group must already be in the description, and the tip must be attached before buildKit
    // receives it.
    desc.groups[0].help(&m_tip, "btnQPMCPTip");
    buildKit(desc, kvconfigFile);
    // Captions are registered with their untranslated keys, which is why retranslatePage has no
    // label to set and handles the window title alone.
    addCaption("labSplQPMCPFW", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabFixedWingFlyPara"));
    addCaption("labSplQPMCPMR", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabMultiRotorFlyPara"));
    addCaption("label_QPMCPFWYawRateLimit", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabTurnVel"));
    addCaption("label_QPMCPFWVelUp", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabClimbVel"));
    addCaption("label_QPMCPFWVelDown", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabDroveVel"));
    addCaption("label_QPMCPFWGlideCASMin", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabMinGlideCAS"));
    addCaption("label_QPMCPFWGlideCASMid", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabMidGlideCAS"));
    addCaption("label_QPMCPFWGlideCASMax", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabMaxGlideCAS"));
    addCaption("label_FWASTPMaxGlideDiveAng", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabMaxGlideDiveAng"));
    addCaption("label_QPMCPMRVelXLimit", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabFrontVel"));
    addCaption("label_QPMCPMRSaftyMode", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabSaftyLimitMode"));
    addCaption("label_QPMCPMRheightThrd1", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabHeightLimit1"));
    addCaption("label_QPMCPMRheightThrd2", QT_TRANSLATE_NOOP("ZuXBOXJSParaForm", "LabHeightLimit2"));
}

ZuXBOXJSParaForm::~ZuXBOXJSParaForm()
{
    delete ui;
}

// Passes the bytes to the kit under the structure's index; length check and display are the kit's
// work, and its verdict is returned unchanged.
bool ZuXBOXJSParaForm::applyQPManualCtrlPara2(const uchar* data, int len, bool apply)
{
    return kit()->apply(ManualCtrl, data, len, apply);
}

// The spin box shows MinPitch with its sign turned: a stored -12 appears as 12.
bool ZuXBOXJSParaForm::applyFWAirspeedToPitchCtrlPara(const uchar* data, int len, bool apply)
{
    return kit()->apply(AirspeedToPitch, data, len, apply);
}

// The 0 is the group, not a structure: one click moves the manual limits and the pitch structure
// in turn.
void ZuXBOXJSParaForm::on_btn_QPMCPDownload_clicked()
{
    kit()->startDownload(0);
}

void ZuXBOXJSParaForm::on_btn_QPMCPUpload_clicked()
{
    kit()->startUpload(0);
}

void ZuXBOXJSParaForm::retranslatePage()
{
    setWindowTitle(tr("MsgXBOXJSParaForm"));
}
