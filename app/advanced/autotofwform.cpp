/*
 * Describes the fixed-wing take-off and landing parameters as tables and leaves reading, writing
 * and transfer to the kit that buildKit sets up. The constructor lists the structures with their
 * fields, joins them into five groups with a button pair each, registers captions and help tips,
 * and opens the basic tab. Afterwards the slots name a group to transfer, while the apply methods
 * name a single structure. These are two separate numberings: the eject group moves two
 * structures, each other group one.
 */
#include "autotofwform.h"

#include "autotlfields.h"
#include "ui_autotofwform.h"

namespace {

// Has to match the context of the QT_TRANSLATE_NOOP marks and the class name, since QT_TR_NOOP
// keys inside the class are filed under that name.
const char kContext[] = "AutoTOFwForm";

using autotl::choice;
using autotl::real;
using autotl::whole;

// These constants stand outside the class, so the context is spelled out; QT_TR_NOOP would have no
// class to take it from. In each pair the first passed to choice stands for 0 and the second for
// 1, so kDisable and kUnlock go first.
const char* const kDisable = QT_TRANSLATE_NOOP("AutoTOFwForm", "LitDisable");
const char* const kEnable = QT_TRANSLATE_NOOP("AutoTOFwForm", "LitEnable");
const char* const kUnlock = QT_TRANSLATE_NOOP("AutoTOFwForm", "LitUnLock");
const char* const kLock = QT_TRANSLATE_NOOP("AutoTOFwForm", "LitLock");

// Fixes the reaction to a failed download for the whole page, so that the groups using it differ
// only in the key of the box for a refused upload.
ZuTransferOptions singleOptions(const char* refusedKey)
{
    return autotl::singleOptions(refusedKey, ZuTransferOptions::StayDownloading);
}

} // namespace

// The order of the structure list matters, because the chains and the apply methods refer to
// structures by position. The group given to each structure is independent of it:
// FWEjectCtrlParaEx3 is fifth in the list, yet shares GroupEject with the first. A new structure
// is best added at the end, together with its index and its group.
AutoTOFwForm::AutoTOFwForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::AutoTOFwForm>())
    , m_ejectTip(this, QStringLiteral(":/resources/advanced_autotl_ejecttakeoff_fw_%1.html"), 60, 80, 200)
    , m_landConvertTip(this, QStringLiteral(":/resources/advanced_autotl_landconvert_fw_%1.html"), 420, 80, 200)
    , m_engineTip(this, QStringLiteral(":/resources/advanced_autotl_delayenginestart_fw_%1.html"), 60, 380, 200)
    , m_flowTip(this, QStringLiteral(":/resources/advanced_autotl_flowcontrol_fw_%1.html"), 420, 280, 200)
    , m_ejectExTip(this, QStringLiteral(":/resources/advanced_autotl_ejecttakeoffex_fw_%1.html"), 350, 80, 350)
{
    // Comes first because the tables below name widgets by their object names, which exist only
    // once the form is set up. This call also connects the on_..._clicked slots by name.
    m_ui->setupUi(this);

    // LowSpeed and the seven bytes after it (Ex3), and the sixteen bytes after the pitch
    // (falling), travel as the registry holds them.
    const std::vector<ZuParaStruct> structs = {
        ZuParaStruct::of("FWEjectCtrlPara", GroupEject)
            .title(QT_TR_NOOP("MsgEjectTakeoff"))
            .with({ whole("ClimbHeight", "spinBox_ClimbHeightValue", "label_ClimbHeight", "label_ClimbHeightRange",
                        "ClimbHeight"),
                real(
                    "ClimbPicth", "spinBox_ClimbAngleValue", "label_ClimbAngle", "label_ClimbAngleRange", "ClimbAngle"),
                whole("Throttle", "spinBox_ThrottleValue", "label_Throttle", "label_ThrottleRange", "Throttle") }),
        ZuParaStruct::of("FWParachuteThPara", GroupParachute)
            .title(QT_TR_NOOP("MsgParachuteLandThreshold"))
            .with({ real("LineErrorThreshold", "spinBox_LineErrThrdValue", "label_LineErrThrd",
                        "label_LineErrThrdRange", "LineErrorThreshold"),
                real("HeightErrorThreshold", "spinBox_HeightErrThrdValue", "label_HeightErrThrd",
                    "label_HeightErrThrdRange", "HeightErrorThreshold"),
                real("VelocityErrorThreshold", "spinBox_VelErrThrdValue", "label_VelErrThrd", "label_VelErrThrdRange",
                    "VelocityErrorThreshold") }),
        ZuParaStruct::of("FWEjectCtrlParaEx", GroupCato)
            .title(QT_TR_NOOP("MsgCATOStartEngine"))
            .with({ choice("CATOStartEngine", "cmb_LiftOffStartEngineValue", "label_LiftOffStartEngine",
                        QT_TR_NOOP("LitStartEngineNo"), QT_TR_NOOP("LitStartEngineYes")),
                real("CATOCAS", "spinBox_LiftOffCASValue", "label_LiftOffCAS", "label_LiftOffCASRange", "CATOCAS"),
                real("CATOAccuracy", "spinBox_LiftOffAccValue", "label_LiftOffAcc", "label_LiftOffAccRange",
                    "CATOAcceleration"),
                whole("StartEngineDelayTime", "spinBox_StartEngineDelayValue", "label_StartEngineDelay",
                    "label_StartEngineDelayRange", "StartEngineDelay") }),
        ZuParaStruct::of("FWEjectCtrlParaEx2", GroupEjectEx)
            .title(QT_TR_NOOP("MsgEjectTakeOffEx"))
            .with({ choice("StallOptimzeEnable", "cmb_IfOptimzeValue", "label_IfOptimze", kDisable, kEnable),
                real("PullIncrement", "spinBox_PullIncrtValue", "label_PullIncrt", "label_PullIncrtRange",
                    "IncrementPull"),
                real("PushIncrement", "spinBox_PushIncrtValue", "label_PushIncrt", "label_PushIncrtRange",
                    "IncrementPush"),
                whole("OptimzationHeight", "spinBox_OptHeightValue", "label_OptHeight", "label_OptHeightRange",
                    "OptimazationHeight"),
                choice("RudderOptEnable", "cmb_RudOptimzeValue", "label_RudOptimze", kDisable, kEnable),
                whole("RollToRudderMix", "spinBox_RollToRudMixValue", "label_RollToRudMix", "label_RollToRudMixRange",
                    "RollToRudderMix"),
                whole("RudderPreset", "spinBox_RudPresetValue", "label_RudPreset", "label_RudPresetRange",
                    "RudderPreset"),
                whole("RudderOptCASTh", "spinBox_RudOptCASValue", "label_RudOptCAS", "label_RudOptCASRange",
                    "RudderOptCASTh") }),
        ZuParaStruct::of("FWEjectCtrlParaEx3", GroupEject)
            .title(QT_TR_NOOP("MsgEjectTakeOffEx3"))
            .with({ choice("LockCAS", "cmb_ECPEx3LockASValue", "label_LockAS", kUnlock, kLock),
                real("TarCAS", "spinBox_TarCASValue", "label_TarCAS", "label_TarCASRange", "TargetCAS"),
                choice("LockYaw", "cmb_ECPEx3LockYawValue", "label_LockYaw", kUnlock, kLock) }),
        ZuParaStruct::of("FWFallingCtrlPara", GroupDrift)
            .title(QT_TR_NOOP("MsgDriftDownControl"))
            .with({ real("Pitch", "spinBox_DDCPitchValue", "label_DDCPitch", "label_DDCPitchRange", "DDCPitch") }),
    };

    // Used by the eject group alone, the one group with a chain. The placeholders must fit the
    // arguments that are passed when a line is written, in kind and order: %s takes a string and
    // %x a number shown in hexadecimal. Change the words around them freely, but not the
    // placeholders.
    const ZuTransferLog chainLog = ZuTransferLog::lines(nullptr, "Upload ATOL FW TO [%s][%s]",
        "Successful to download Auto TOL FW  Ejject TO parameter[0x%x]",
        "Failed to download  Auto TOL FW  Ejject TO parameter[0x%x]", "%s to upload ATOL FW Ejject TO 0x%x");

    // Collects everything in a local description that buildKit takes in one go. Whatever should be
    // part of the kit has to be set before that call.
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgAutoTOFwForm");
    desc.configElement = "AutoTOFwForm";
    desc.structs = structs;
    // The order here must be that of the group constants, as the help tips and slots index this
    // list with them. Only the first group is a chain, so only it has a timer: a step that gets no
    // answer is sent once and resent up to three times, 1000 ms apart. The four others move one
    // structure each and name a box for a refused upload.
    desc.groups = {
        ZuParaGroup { "groupBox_InfoCtrlPara", QT_TR_NOOP("GpbEjectTakeOffPara"), "label_InfoRxDataIcon",
            "btn_InfoDownload", "btn_InfoUpload", { Eject, EjectEx3 } }
            .transfer(autotl::chainOptions(ZuTransferOptions::EachAttempt))
            .logs(chainLog),
        ZuParaGroup { "groupBox_PrchtThrdInfoCtrlPara", QT_TR_NOOP("GpbDecisionPointCtrlPara"),
            "label_PrchtThrdInfoRxDataIcon", "btn_PrchtThrdDownload", "btn_PrchtThrdUpload", { ParachuteTh } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingParachuteLandParaFailed")))
            .logs(ZuTransferLog::lines("Download Parachute Landing parameter[%s]",
                "Upload Parachute Landing parameter[%s][%s]",
                "Successful to download Parachute Landing control parameter[%s]",
                "Failed to download Parachute Landing control parameter[%s]",
                "%s to upload Parachute Landing parameter [%s]")),
        ZuParaGroup { "groupBox_CATOStartEngineCtrlPara", QT_TR_NOOP("GpbCATOStartEngineCtrlPara"),
            "label_CATOStartEngineInfoRxDataIcon", "btn_CATOStartEngineDownload", "btn_CATOStartEngineUpload",
            { EjectEx } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingCATOStartEngineParaFailed")))
            .logs(ZuTransferLog::lines("Download CATO Start Engine parameter[%s]",
                "Upload CATO Start Engine parameter[%s][%s]",
                "Successful to download CATO Start Engine control parameter[%s]",
                "Failed to download CATO Start Engine control parameter[%s]",
                "%s to upload CATO Start Engine parameter [%s]")),
        ZuParaGroup { "groupBox_EjectTOExCtrlPara", QT_TR_NOOP("GpbEjectTOExCtrlPara"), "label_EjectTOExInfoRxDataIcon",
            "btn_EjectTOExDownload", "btn_EjectTOExUpload", { EjectEx2 } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingEjectTakeOffExParaFailed")))
            .logs(ZuTransferLog::lines("Download Eject TakeOff Ex parameter[%s]",
                "Upload Eject TakeOff Ex parameter[%s][%s]", "Successful to download Eject TakeOff Ex parameter[%s]",
                "Failed to download Eject TakeOff Ex parameter[%s]", "%s to upload Eject TakeOff Ex parameter [%s]")),
        ZuParaGroup { "groupBox_DriftDownCtrlPara", QT_TR_NOOP("GpbDriftDownCtrlPara"), "label_DriftDownCtrlRxDataIcon",
            "btn_DriftDownCtrlDownload", "btn_DriftDownCtrlUpload", { Falling } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingDriftDownCtrlParaFailed")))
            .logs(ZuTransferLog::lines("Download Drift Down Control parameter[%s]",
                "Upload Drift Down Control parameter[%s][%s]",
                "Successful to download Drift Down Control parameter[%s]",
                "Failed to download Drift Down Control parameter[%s]",
                "%s to upload Drift Down Control parameter [%s]")),
    };
    // All five groups take part in a batch, in the order listed. A new group needs an entry here
    // as well as in desc.groups, or it would answer to its own buttons only.
    desc.batchGroups = { GroupEject, GroupParachute, GroupCato, GroupEjectEx, GroupDrift };
    // The page-wide options name no text for a refused upload; the single groups above bring their
    // own keys.
    desc.options = singleOptions(nullptr);
    // Looks a group up by index, so these five lines need the filled list above. Each tip is a
    // member of the page, because its address is stored and used after the constructor has
    // returned.
    desc.groups[GroupEject].help(&m_ejectTip, "btnETOParaMsgTip");
    desc.groups[GroupParachute].help(&m_landConvertTip, "btnCovertPointParaMsgTip");
    desc.groups[GroupCato].help(&m_engineTip, "btnCATOEngineParaMsgTip");
    desc.groups[GroupEjectEx].help(&m_ejectExTip, "btnETOExParaMsgTip");
    // The names differ on the two sides: the tip called flow belongs to the drift-down group, as
    // the land-convert tip belongs to the parachute group.
    desc.groups[GroupDrift].help(&m_flowTip, "btnDriftCtrlParaMsgTip");
    // The kit works from the finished description; kvconfigFile is the file for the range records
    // that the fields name.
    buildKit(desc, kvconfigFile);

    // The tab buttons belong to no group or field, so their captions are registered by hand.
    addCaption("btnTabBasicPara", QT_TR_NOOP("BtnTabBasicPara"));
    addCaption("btnTabAdvPara", QT_TR_NOOP("BtnTabAdvPara"));
    // Object name first, translation key second. Keys may repeat: LabMeter serves four unit
    // labels, so a new wording for it changes all four. A unit has to agree with its field's
    // scaling: StartEngineDelayTime is shown as stored and so is labelled LabMilliSec, whereas the
    // delays in AttMgrForm are scaled to seconds.
    static const char* const captions[][2] = {
        { "label_ClimbHeight", QT_TR_NOOP("LabClimbHeight") },
        { "label_ClimbHeightUnit", QT_TR_NOOP("LabMeter") },
        { "label_ClimbAngle", QT_TR_NOOP("LabClimbPitch") },
        { "label_ClimbAngleUnit", QT_TR_NOOP("LabDeg") },
        { "label_Throttle", QT_TR_NOOP("LabThrottle") },
        { "label_ThrottleUnit", QT_TR_NOOP("LabPer") },
        { "label_LockAS", QT_TR_NOOP("LabLockCAS") },
        { "label_TarCAS", QT_TR_NOOP("LabTarCAS") },
        { "label_TarCASUnit", QT_TR_NOOP("LabMeterPerSec") },
        { "label_LockYaw", QT_TR_NOOP("LabLockYaw") },
        { "label_LiftOffStartEngine", QT_TR_NOOP("LabCATOStartEngine") },
        { "label_LiftOffCAS", QT_TR_NOOP("LabLiftOffCAS") },
        { "label_LiftOffCASUnit", QT_TR_NOOP("LabMeterPerSec") },
        { "label_LiftOffAcc", QT_TR_NOOP("LabLiftOffAccuracy") },
        { "label_LiftOffAccUnit", QT_TR_NOOP("LabMeterPerSecTwo") },
        { "label_StartEngineDelay", QT_TR_NOOP("LabDelayTime") },
        { "label_StartEngineDelayUnit", QT_TR_NOOP("LabMilliSec") },
        { "label_LineErrThrd", QT_TR_NOOP("LabLineErrorThreshold") },
        { "label_LineErrThrdUnit", QT_TR_NOOP("LabMeter") },
        { "label_HeightErrThrd", QT_TR_NOOP("LabHeightErrorThreshold") },
        { "label_HeightErrThrdUnit", QT_TR_NOOP("LabMeter") },
        { "label_VelErrThrd", QT_TR_NOOP("LabVelocityErrorThreshold") },
        { "label_VelErrThrdUnit", QT_TR_NOOP("LabMeterPerSec") },
        { "label_DDCPitch", QT_TR_NOOP("LabPitch") },
        { "label_DDCPitchUnit", QT_TR_NOOP("LabDeg") },
        { "label_IfOptimze", QT_TR_NOOP("LabIfOptimze") },
        { "label_PullIncrt", QT_TR_NOOP("LabPullIncrement") },
        { "label_PullIncrtUnit", QT_TR_NOOP("LabDeg") },
        { "label_PushIncrt", QT_TR_NOOP("LabPushIncrement") },
        { "label_PushIncrtUnit", QT_TR_NOOP("LabDeg") },
        { "label_OptHeight", QT_TR_NOOP("LabOptHeight") },
        { "label_OptHeightUnit", QT_TR_NOOP("LabMeter") },
        { "label_RudOptimze", QT_TR_NOOP("LabRudOptimze") },
        { "label_RollToRudMix", QT_TR_NOOP("LabRollToRudMix") },
        { "label_RudPreset", QT_TR_NOOP("LabRudPreset") },
        { "label_RudOptCAS", QT_TR_NOOP("LabRudOptCAS") },
        { "label_RudOptCASUnit", QT_TR_NOOP("LabMeterPerSec") },
    };
    // Both halves are plain strings, so the compiler can't tell a swapped pair from a right one.
    for (const auto& c : captions)
        addCaption(c[0], c[1]);
    // Follows the last addCaption so that all the registered captions get their text in this pass.
    retranslate();
    // Calls the slot directly, as a click would, so that the buttons and the stack agree from the
    // start, whichever page the form was saved with.
    on_btnTabBasicPara_clicked();
}

// Written out here, where ui_autotofwform.h makes the type behind m_ui complete; destroying the
// pointer needs that.
AutoTOFwForm::~AutoTOFwForm() = default;

void AutoTOFwForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // Nothing is added to the base call: the page shows the same rows for any protocol, unlike
    // AttMgrForm, which applies its layout again at this point.
    ZuParaPage::setProtocol(protocol);
}

// This and the five methods after it bind one structure index each. Data, size and the apply flag
// go to the kit as they came, and its result is returned unchanged, so a caller sees the kit's own
// answer.
bool AutoTOFwForm::applyFWEjectCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(Eject, data, size, apply);
}

bool AutoTOFwForm::applyFWParachuteThPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(ParachuteTh, data, size, apply);
}

// EjectEx is the structure behind the CATO group, not the one behind GroupEjectEx.
bool AutoTOFwForm::applyFWEjectCtrlParaEx(const uchar* data, int size, bool apply)
{
    return kit()->apply(EjectEx, data, size, apply);
}

// The structure that GroupEjectEx transfers; the number in the name runs one ahead of the group's.
bool AutoTOFwForm::applyFWEjectCtrlParaEx2(const uchar* data, int size, bool apply)
{
    return kit()->apply(EjectEx2, data, size, apply);
}

// Works on this one structure, although its transfer buttons move it together with Eject.
bool AutoTOFwForm::applyFWEjectCtrlParaEx3(const uchar* data, int size, bool apply)
{
    return kit()->apply(EjectEx3, data, size, apply);
}

bool AutoTOFwForm::applyFWFallingCtrlPara(const uchar* data, int size, bool apply)
{
    return kit()->apply(Falling, data, size, apply);
}

void AutoTOFwForm::on_btnTabBasicPara_clicked()
{
    // The button to select goes first and the one to release second, followed by the stack and the
    // page to show.
    selectTab(m_ui->btnTabBasicPara, m_ui->btnTabAdvPara, m_ui->stackedWidget, 0);
}

void AutoTOFwForm::on_btnTabAdvPara_clicked()
{
    // The mirror of the basic tab: the buttons trade places and the page is 1, so the two calls
    // must be kept in step.
    selectTab(m_ui->btnTabAdvPara, m_ui->btnTabBasicPara, m_ui->stackedWidget, 1);
}

void AutoTOFwForm::on_btn_InfoDownload_clicked()
{
    // One click fetches two structures, Eject and then EjectEx3, because the group's chain lists
    // both.
    kit()->startDownload(GroupEject);
}

void AutoTOFwForm::on_btn_InfoUpload_clicked()
{
    // Sends the same two structures in the same order, so the lock and target-speed fields of
    // EjectEx3 go out with the climb fields.
    kit()->startUpload(GroupEject);
}

void AutoTOFwForm::on_btn_PrchtThrdDownload_clicked()
{
    // The slots pass group constants, never structure constants: ParachuteTh is a position in the
    // structure list and would be read as a group number here.
    kit()->startDownload(GroupParachute);
}

void AutoTOFwForm::on_btn_PrchtThrdUpload_clicked()
{
    kit()->startUpload(GroupParachute);
}

void AutoTOFwForm::on_btn_CATOStartEngineDownload_clicked()
{
    // Transfers FWEjectCtrlParaEx, which the table files under GroupCato despite its eject name.
    kit()->startDownload(GroupCato);
}

void AutoTOFwForm::on_btn_CATOStartEngineUpload_clicked()
{
    kit()->startUpload(GroupCato);
}

void AutoTOFwForm::on_btn_EjectTOExDownload_clicked()
{
    // Transfers FWEjectCtrlParaEx2. Take care when matching names: GroupEjectEx goes with
    // EjectEx2.
    kit()->startDownload(GroupEjectEx);
}

void AutoTOFwForm::on_btn_EjectTOExUpload_clicked()
{
    kit()->startUpload(GroupEjectEx);
}

void AutoTOFwForm::on_btn_DriftDownCtrlDownload_clicked()
{
    kit()->startDownload(GroupDrift);
}

void AutoTOFwForm::on_btn_DriftDownCtrlUpload_clicked()
{
    // The pitch is the only box of this group, but the structure goes out whole, so the bytes
    // without a box are sent with the values held at that moment.
    kit()->startUpload(GroupDrift);
}
