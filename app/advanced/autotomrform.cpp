/*
 * Builds the page from a description: three structures with their fields, three groups with
 * buttons, messages and log lines, and a batch order, all handed to buildKit() at the end. After
 * that the class holds almost no logic of its own, since the apply methods and button slots only
 * pass an index to kit(). The same enum value serves as structure index and as group index, which
 * works because each group holds exactly one structure. The remaining code switches between the
 * two tabs and hides the take-off hover time.
 */
#include "autotomrform.h"

#include "autotlfields.h"
#include "ui_autotomrform.h"

namespace {

// QT_TR_NOOP only marks a key, and lupdate files it under the enclosing class. This string
// therefore has to equal the class name, or a lookup by context would miss the keys.
const char kContext[] = "AutoToMrForm";

using autotl::real;
using autotl::whole;

// Fixes BackToIdle for the whole page, so the groups differ only in the message key for a refused
// upload. The page-wide options pass nullptr and so carry no such key.
ZuTransferOptions optionsOf(const char* refusedKey)
{
    return autotl::singleOptions(refusedKey, ZuTransferOptions::BackToIdle);
}

} // namespace

AutoToMrForm::AutoToMrForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::AutoToMrForm>())
    , m_takeOffTip(this, QStringLiteral(":/resources/advanced_autotl_autotakeoff_mr_%1.html"), 40, 50, 200)
    , m_landingTip(this, QStringLiteral(":/resources/advanced_autotl_autoland_mr_%1.html"), 40, 50, 450)
    , m_laserTip(this, QStringLiteral(":/resources/advanced_autotl_laseraltmeter_mr_%1.html"), 400, 50, 250)
{
    // The widgets have to exist before anything below refers to them, because the description and
    // the captions name them by object name. A misspelt name is therefore not caught by the
    // compiler.
    m_ui->setupUi(this);

    // The take-off hover time travels and is clamped, but is never shown.
    const ZuParaStruct takeOff = ZuParaStruct::of("MRTakeOffCtrlPara", 0)
                                     .title(QT_TR_NOOP("MsgTakeOff"))
                                     .with({ real("PresetHeight", "spinBox_ClimbHeight", "label_ClimbHeight",
                                                 "label_ClimbHeightRange", "PresetClimbHeight", "TakeOff"),
                                         real("RiseVelocity", "spinBox_ClimbSpeedValue", "label_ClimbSpeed",
                                             "label_ClimbSpeedRange", "ClimbVelocity", "TakeOff"),
                                         whole("HoverTime", "spinBox_HoverTimeTakeOffValue", "label_HoverTime",
                                             "label_HoverTimeTakeOffRange", "HoverTime", "TakeOff") });
    // The member name and the configuration key are separate strings: HomingHeight, for example,
    // is configured as HomingClimbHeight. The key HoverTime also occurs in the take-off structure,
    // and only the last argument, FallOff against TakeOff, tells the two apart. The hover time's
    // caption label is label_ClimbAngle, which gets the text LabHoverTime further down.
    const ZuParaStruct landing = ZuParaStruct::of("MRLandingCtrlPara", 1)
                                     .title(QT_TR_NOOP("MsgFallOff"))
                                     .with({ real("HomingHeight", "spinBox_HomingHeightValue", "label_HomingHeight",
                                                 "label_HomingHeightRange", "HomingClimbHeight", "FallOff"),
                                         whole("HoverTime", "spinBox_HoverTimeValue", "label_ClimbAngle",
                                             "label_HoverTimeRange", "HoverTime", "FallOff"),
                                         real("HomingVelocity", "spinBox_LandSpeedValue", "label_LandSpeed",
                                             "label_LandSpeedRange", "LandingVelocity", "FallOff"),
                                         real("HomingVelocity5m", "spinBox_LandSpeedIIValue", "label_LandSpeedII",
                                             "label_LandSpeedIIRange", "LandingVel5M", "FallOff") });
    // The 2 is the number of the group this structure belongs to and has to match the position of
    // the laser group in desc.groups, as 0 and 1 do for take-off and landing.
    const ZuParaStruct laser = ZuParaStruct::of("AutoLandThrdPara", 2)
                                   .title(QT_TR_NOOP("MsgAutoLandThreshold"))
                                   .with({ real("LetDownHeightThreshold", "spinBox_SlowDownValue", "label_SlowDown",
                                               "label_SlowDownRange", "LetDownheightThreshold", "AutoLandThreshold"),
                                       whole("AltimeterSignalThreshold", "spinBox_RadarSigValue", "label_RadarSig",
                                           "label_RadarSigRange", "AltimeterSignalThreshold", "AutoLandThreshold") });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgAutoToMrForm");
    desc.configElement = "AutoTOMRForm";
    // Listed in enum order, TakeOff 0, Landing 1, LaserThreshold 2, because the apply methods hand
    // these same numbers to the kit.
    desc.structs = { takeOff, landing, laser };
    // The order has to follow the enum here too: the help() calls below and the slots pick a group
    // by TakeOff, Landing or LaserThreshold. Swapping two entries would compile, but each button
    // would then work on the other group.
    desc.groups = {
        ZuParaGroup { "groupBox_AutoTakeoffPara", QT_TR_NOOP("GpbAutoTakeoffPara"), "btn_AutoTakeoffDataIcon",
            "btn_AutoTakeoffDownload", "btn_AutoTakeoffUpload", { TakeOff } }
            .transfer(optionsOf(QT_TR_NOOP("MsgUploadingAutoTakeOffParameterFailed")))
            .logs(ZuTransferLog::lines("Download Auto TakeOff control parameter[%s]",
                "Upload Auto TakeOff control parameter[%s][%s]",
                "Successful to download Auto TakeOff control parameter[%s]",
                "Failed to download Auto TakeOff control parameter[%s]",
                "%s to upload Auto TakeOff control parameter [%s]")),
        ZuParaGroup { "groupBox_AutoLandPara", QT_TR_NOOP("GpbAutoLandPara"), "label_AutoLandDataIcon",
            "btn_AutoLandDownload", "btn_AutoLandUpload", { Landing } }
            .transfer(optionsOf(QT_TR_NOOP("MsgUploadingAutoFallOffParameterFailed")))
            .logs(ZuTransferLog::lines("Download Auto FallOff control parameter[%s]",
                "Upload Auto FallOff control parameter[%s][%s]",
                "Successful to download Auto FallOff control parameter[%s]",
                "Failed to download Auto FallOff control parameter[%s]",
                "%s to upload Auto FallOff control parameter [%s]")),
        ZuParaGroup { "groupBox_LaserHeightLandPara", QT_TR_NOOP("GpbLaserHeightLandPara"),
            "label_LaserHeightLandDataIcon", "btn_LaserHeightLandDownload", "btn_LaserHeightLandUpload",
            { LaserThreshold } }
            .transfer(optionsOf(QT_TR_NOOP("MsgUploadingAutoLandThresholdParameterFailed")))
            .logs(ZuTransferLog::lines("Download Auto Land Threshold control parameter[%s]",
                "Upload Auto Land Threshold control parameter[%s][%s]",
                "Successful to download Auto Land control parameter[%s]",
                "Failed to download Auto Land control parameter[%s]",
                "%s to upload Auto Land Threshold control parameter [%s]")),
    };
    // The batch takes landing, take-off, then the laser thresholds.
    desc.batchGroups = { Landing, TakeOff, LaserThreshold };
    desc.options = optionsOf(nullptr);
    // Indexing is valid only once desc.groups has been filled, and the tips have to be attached
    // before buildKit() receives the description. The addresses passed are those of members, so
    // they do not dangle when the constructor returns.
    desc.groups[TakeOff].help(&m_takeOffTip, "btnAutoTOParaMsgTip");
    desc.groups[Landing].help(&m_landingTip, "btnAutoLandParaMsgTip");
    desc.groups[LaserThreshold].help(&m_laserTip, "btnLaserParaMsgTip");
    // The slots and apply methods use kit() without a check, so this call belongs in the
    // constructor, before any of them can run.
    buildKit(desc, kvconfigFile);

    // Captions cover the fixed texts outside the group boxes' own titles. label_HoverTimeUnit
    // belongs to the landing hover time; its take-off counterpart, label_HoverTimeTakeOffUnit,
    // gets no caption here and is hidden in setProtocol().
    addCaption("btnTabTakeoffpara", QT_TR_NOOP("BtnTabTakeoffpara"));
    addCaption("btnTabLandPara", QT_TR_NOOP("BtnTabLandPara"));
    addCaption("label_HomingHeight", QT_TR_NOOP("LabHomingHeight"));
    addCaption("label_ClimbAngle", QT_TR_NOOP("LabHoverTime"));
    addCaption("label_LandSpeed", QT_TR_NOOP("LabLandSpeed"));
    addCaption("label_LandSpeedII", QT_TR_NOOP("LabLandSpeedII"));
    addCaption("label_SlowDown", QT_TR_NOOP("LabSlowDown"));
    addCaption("label_RadarSig", QT_TR_NOOP("LabRadarSig"));
    addCaption("label_ClimbHeight", QT_TR_NOOP("LabClimbHeight"));
    addCaption("label_ClimbSpeed", QT_TR_NOOP("LabClimbSpeed"));
    addCaption("label_HoverTime", QT_TR_NOOP("LabHoverTime"));
    addCaption("label_ClimbHeightUnit", QT_TR_NOOP("LabMeter"));
    addCaption("label_ClimbSpeedUnit", QT_TR_NOOP("LabMeterPerSec"));
    addCaption("label_HomingHeightUnit", QT_TR_NOOP("LabMeter"));
    addCaption("label_HoverTimeUnit", QT_TR_NOOP("LabSec"));
    addCaption("label_LandSpeedUnit", QT_TR_NOOP("LabMeterPerSec"));
    addCaption("label_LandSpeedIIUnit", QT_TR_NOOP("LabMeterPerSec"));
    addCaption("label_SlowDownUnit", QT_TR_NOOP("LabMeter"));
}

// Defaulted here rather than in the header because ui_autotomrform.h makes the Ui type complete,
// which unique_ptr needs in order to delete it.
AutoToMrForm::~AutoToMrForm() = default;

// The base call comes first so that the hiding below has the last word on these widgets. Only the
// display is affected, as the field stays in the take-off structure. Calling the tab slot directly
// means that every protocol change brings the page back to the take-off tab, whichever tab was
// open.
void AutoToMrForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    m_ui->label_HoverTime->hide();
    m_ui->label_HoverTimeTakeOffUnit->hide();
    m_ui->spinBox_HoverTimeTakeOffValue->setEnabled(false);
    m_ui->spinBox_HoverTimeTakeOffValue->hide();
    m_ui->label_HoverTimeTakeOffRange->hide();
    on_btnTabTakeoffpara_clicked();
}

// Buffer, size and the apply flag go on unchanged, and the kit's result is returned as it is. The
// three apply methods differ only in the structure index.
bool AutoToMrForm::applyMRTakeOffCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(TakeOff, data, size, apply);
}

bool AutoToMrForm::applyMRLandingCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(Landing, data, size, apply);
}

bool AutoToMrForm::applyAutoLandThrdPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(LaserThreshold, data, size, apply);
}

// The button to select goes first and the other one second, followed by the stacked page to show:
// 0 here, 1 for landing. The two slots therefore pass the buttons in opposite order.
void AutoToMrForm::on_btnTabTakeoffpara_clicked()
{
    selectTab(m_ui->btnTabTakeoffpara, m_ui->btnTabLandPara, m_ui->stackedWidget, 0);
}

void AutoToMrForm::on_btnTabLandPara_clicked()
{
    selectTab(m_ui->btnTabLandPara, m_ui->btnTabTakeoffpara, m_ui->stackedWidget, 1);
}

// startDownload() and startUpload() take a group number. TakeOff is declared as a structure
// number, but both are 0 here. Should a group ever hold two structures, the numbers would drift
// apart and these slots would need a group enum of their own.
void AutoToMrForm::on_btn_AutoTakeoffDownload_clicked()
{
    kit()->startDownload(TakeOff);
}

void AutoToMrForm::on_btn_AutoTakeoffUpload_clicked()
{
    kit()->startUpload(TakeOff);
}

void AutoToMrForm::on_btn_AutoLandDownload_clicked()
{
    kit()->startDownload(Landing);
}

void AutoToMrForm::on_btn_AutoLandUpload_clicked()
{
    kit()->startUpload(Landing);
}

void AutoToMrForm::on_btn_LaserHeightLandDownload_clicked()
{
    kit()->startDownload(LaserThreshold);
}

// LaserThreshold is 2 in both lists, so this reaches the third group and, through it, the
// AutoLandThrdPara structure.
void AutoToMrForm::on_btn_LaserHeightLandUpload_clicked()
{
    kit()->startUpload(LaserThreshold);
}
