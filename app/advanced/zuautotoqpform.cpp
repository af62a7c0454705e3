/*
 * Builds a parameter page from tables and drives it by index. The constructor describes nine
 * structures and six transfer groups and hands the description to buildKit; from then on the
 * object behind kit() does the transfers. Button slots start a download or an upload for one
 * group, while the apply methods pass bytes to one structure. Both kinds of index come from the
 * header's enums, so the order of desc.structs and desc.groups has to follow them. Applying works
 * only after setProtocol has accepted a quad-plane protocol.
 */
#include "zuautotoqpform.h"

#include "autotlfields.h"
#include "ui_zuautotoqpform.h"
#include "zufcsprotocolbase.h"

namespace {

// Has to equal the context named in the macros below and the class name that QT_TR_NOOP works
// under, or the extracted keys are looked up where they have no entry.
const char kContext[] = "ZuAutoTOQpForm";

// These keys stand outside the class, where QT_TR_NOOP has no class context, so each one names its
// context. The macro only marks the text for extraction; the constant still holds the untranslated
// key.
const char* const kUnlock = QT_TRANSLATE_NOOP("ZuAutoTOQpForm", "LitUnLock");
const char* const kLock = QT_TRANSLATE_NOOP("ZuAutoTOQpForm", "LitLock");
const char* const kDisabled = QT_TRANSLATE_NOOP("ZuAutoTOQpForm", "LitDisabled");
const char* const kEnabled = QT_TRANSLATE_NOOP("ZuAutoTOQpForm", "LitEnabled");

// A widget name with label_ for spinBox_ and Range for Value.
QByteArray rangeLabelOf(const char* box)
{
    QByteArray name(box);
    name.replace("spinBox_", "label_");
    // The five letters of "Value" go before "Range" is added: spinBox_RiseVelTakeOffValue gives
    // label_RiseVelTakeOffRange. A name without that ending just gains "Range".
    if (name.endsWith("Value")) name.chop(5);
    return name + "Range";
}

// The range label is derived from the box name, so renaming a spin box in the form means renaming
// its range label too. The cfg name is independent of the member name: HomingVelocity goes with
// LandingVelocity in group FallOff.
ZuParaField real(const char* member, const char* box, const char* caption, const char* cfg, const char* group)
{
    return autotl::real(member, box, caption, rangeLabelOf(box), cfg, group);
}

// Follows the same naming rule as real(). It serves the two hover times and the altimeter signal
// threshold.
ZuParaField whole(const char* member, const char* box, const char* caption, const char* cfg, const char* group)
{
    return autotl::whole(member, box, caption, rangeLabelOf(box), cfg, group);
}

// A combo box with two texts, off before on. There is no range label, cfg name or group, and
// nullptr stands where real() passes the caption label.
ZuParaField choice(const char* member, const char* box, const char* off, const char* on)
{
    return autotl::choice(member, box, nullptr, off, on);
}

// Single structures log every line at level I.
ZuTransferLog infoLog(const char* down, const char* up, const char* ok, const char* failed, const char* result)
{
    return ZuTransferLog::lines(down, up, ok, failed, result).requestsAt(ZuTransferLog::Info).okAt(ZuTransferLog::Info);
}

// Chains log their download success at level D.
ZuTransferLog chainLog(const char* down, const char* up, const char* ok, const char* failed, const char* result)
{
    // Without okAt the success line keeps the level that lines() gives it, which is the one
    // difference from infoLog.
    return ZuTransferLog::lines(down, up, ok, failed, result).requestsAt(ZuTransferLog::Info);
}

// For groups of one structure. The argument is an untranslated message key and may be null, as it
// is for desc.options.
ZuTransferOptions singleOptions(const char* refusedKey)
{
    return autotl::singleOptions(refusedKey, ZuTransferOptions::StayDownloading, 15);
}

// The two chains differ only in this argument: AtEnd for take-off optimisation, EachAttempt for
// landing optimisation.
ZuTransferOptions chainOptions(ZuTransferOptions::Flash flash)
{
    return autotl::chainOptions(flash, 15);
}

} // namespace

// Works in a fixed order: widgets, description, buildKit, captions. The help tips are members and
// so exist before this body runs, which lets their addresses go into the groups.
ZuAutoTOQpForm::ZuAutoTOQpForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::ZuAutoTOQpForm>())
    , m_takeOffTip(this, QStringLiteral(":/resources/advanced_autotl_autotakeoff_qp_%1.html"), 80, 100, 300)
    , m_takeOffOptTip(this, QStringLiteral(":/resources/advanced_autotl_autotakeoffopt_qp_%1.html"), 420, 100, 300)
    , m_fallOffTip(this, QStringLiteral(":/resources/advanced_autotl_mrautoland_qp_%1.html"), 80, 100, 200)
    , m_landOptTip(this, QStringLiteral(":/resources/advanced_autotl_autolandopt_qp_%1.html"), 80, 300, 200)
    , m_convertTip(this, QStringLiteral(":/resources/advanced_autotl_landconvert_qp_%1.html"), 420, 100, 200)
    , m_laserTip(this, QStringLiteral(":/resources/advanced_autotl_laseraltmeter_qp_%1.html"), 420, 300, 200)
{
    // Comes first because the description refers to widgets by name. The generated code also
    // connects the on_..._clicked slots by object name here, so a button and its slot have to be
    // renamed together.
    m_ui->setupUi(this);

    // Unshown bytes (Ex2 from 11, the thrust table from 8, landing 2 from 5, landing 3 from 5,
    // the brake from 4) travel as the registry holds them; the homing height is hidden but
    // travels, is clamped and reported.
    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgAutoTOQpForm");
    desc.configElement = "AutoTOQPForm";
    // The position in this list is the structure's index in the Structure enum, in the apply
    // methods and in the group lists. QPTarPitchToThrustCtrlPara is the sixth entry, so its index
    // is 5, the value of TarPitch. An entry inserted in the middle shifts the later ones and needs
    // the same change in the enum. The second argument of of() names the owning group and has to
    // agree with the group that lists the structure below.
    desc.structs = {
        ZuParaStruct::of("QPTakeOffCtrlPara", GroupTakeOff)
            .title(QT_TR_NOOP("MsgTakeOff"))
            .with({ real("PresetHeight", "spinBox_PresetHeightTakeOffValue", "label_PresetHeightTakeOff",
                        "PresetClimbHeight", "TakeOff"),
                real("RiseVelocity", "spinBox_RiseVelTakeOffValue", "label_RiseVelTakeOff", "ClimbVelocity", "TakeOff"),
                whole("HoverTime", "spinBox_HoverTimeTakeOffValue", "label_HoverTimeTakeOff", "HoverTime", "TakeOff"),
                real("Throttle", "spinBox_ThrTakeOffValue", "label_ThrTakeOff", "Throttle", "TakeOff"),
                real("FWHeight", "spinBox_FWHeightTakeOffValue", "label_FWHeightTakeOff", "FWClimbHeight", "TakeOff"),
                real("FWAngle", "spinBox_FWAngleTakeOffValue", "label_FWAngleTakeOff", "FWClimbAngle", "TakeOff") }),
        ZuParaStruct::of("QPLandingCtrlPara", GroupFallOff)
            .title(QT_TR_NOOP("MsgFallOff"))
            .with({ real("HomingHeight", "spinBox_HomingHegihtFallOffValue", "label_HomingHegihtFallOff",
                        "HomingClimbHeight", "FallOff"),
                whole("HoverTime", "spinBox_HomingHoveTimeFallOffValue", "label_HomingHoveTimeFallOff", "HoverTime",
                    "FallOff"),
                real("HomingVelocity", "spinBox_HomingVelFallOffValue", "label_HomingVelFallOff", "LandingVelocity",
                    "FallOff"),
                real("HomingVelocity5m", "spinBox_HomingVel5MFallOffValue", "label_HomingVel5MFallOff", "LandingVel5M",
                    "FallOff") }),
        ZuParaStruct::of("FWToMRConverThPara", GroupConvert)
            .title(QT_TR_NOOP("MsgFWtoMRConvert"))
            .with({ real("LateralOffsetThreshold", "spinBox_LineErrThrdFWMRConvtValue", "label_LineErrThrdFWMRConvt",
                        "LateralOffsetThreshold", "FWtoMRConvet"),
                real("HeightThreshold", "spinBox_HeightThrdFWMRConvtValue", "label_HeightThrdFWMRConvt",
                    "HeightThreshold", "FWtoMRConvet") }),
        ZuParaStruct::of("QPTakeOffCtrlParaEx2", GroupTakeOffOpt)
            .title(QT_TR_NOOP("MsgTakeOffEx2"))
            .with({ choice("LockCAS", "cmb_TakeOffEx2LockCASValue", kUnlock, kLock),
                real("TarCAS", "spinBox_TarCASValue", "label_TarCAS", "TargetCAS", "TakeOffEx2"),
                choice("LockYaw", "cmb_TakeOffEx2LockYawValue", kUnlock, kLock),
                choice("EnableThrustX", "cmb_TOFE2FThrustRWValue", kDisabled, kEnabled),
                real("EnableThrustXHeightTh", "spinBox_TOFE2FThrustRWHeightValue", "label_TOFE2FThrustRHeight",
                    "ThrustHeight", "TakeOffEx2") }),
        ZuParaStruct::of("QPLandingCtrlPara2", GroupLandOpt)
            .title(QT_TR_NOOP("MsgAutoLandEx"))
            .with({ choice("EnableThrustX", "cmb_APLEFTRSValue", kDisabled, kEnabled),
                real("EnableThrustXHeightTh", "spinBox_APLEHeightValue", "label_APLEHeight", "ThrustHeight",
                    "AutoLandEx") }),
        ZuParaStruct::of("QPTarPitchToThrustCtrlPara", GroupTakeOffOpt)
            .title(QT_TR_NOOP("MsgFrontResistWind"))
            .with({ real("KP", "spinBox_FTRWCoeffValue", "label_FTRWCoeff", "ResistWind", "FrontThrustResistWind"),
                real("HeightLimit", "spinBox_FTRWThrustThrdValue", "label_FTRWThrustThrd", "ThrustThrd",
                    "FrontThrustResistWind") }),
        ZuParaStruct::of("QPLandingCtrlPara3", GroupLandOpt)
            .title(QT_TR_NOOP("MsgAutoLandEx2"))
            .with({ choice("AutoShutDownEngine", "cmb_ALPAutoShutdownEngValue", kDisabled, kEnabled),
                real("HeightTh", "spinBox_ALPE2HeightValue", "label_ALPE2Height", "Height", "AutoLandEx2") }),
        ZuParaStruct::of("MRHorBrakeCtrlPara", GroupLandOpt)
            .title(QT_TR_NOOP("MsgMRHorBrakeCtrlPara"))
            .with(
                { real("AccLimit", "spinBox_MRHBCPAccLimitValue", "label_MRHBCPAccLimit", "AccLimit", "MRHorBrake") }),
        ZuParaStruct::of("AutoLandThrdPara", GroupLaser)
            .title(QT_TR_NOOP("MsgAutoLandThreshold"))
            .with({ real("LetDownHeightThreshold", "spinBox_DesHeightThrdValue", "label_DesHeightThrd",
                        "LetDownheightThreshold", "AutoLandThreshold"),
                whole("AltimeterSignalThreshold", "spinBox_RelAltSigThrdValue", "label_RelAltSigThrd",
                    "AltimeterSignalThreshold", "AutoLandThreshold") }),
    };
    // The position in this list is the Group value, so GroupLandOpt, 5, is the sixth entry. Each
    // entry names its box, title key, icon label, download button, upload button and structures.
    // The log texts are printf formats filled in elsewhere, so the number, order and type of their
    // placeholders must stay: success lines of single groups print a string with %s, those of
    // chains a number with 0x%x.
    desc.groups = {
        ZuParaGroup { "groupBox_TakeOffCtrlPara", QT_TR_NOOP("GpbAutoTakeOffPara"), "label_TakeOffRxDataIcon",
            "btn_TakeOffDownload", "btn_TakeOffUpload", { TakeOff } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingAutoTakeOffParameterFailed")))
            .logs(
                infoLog("Download Auto TakeOff control parameter[%s]", "Upload Auto TakeOff control parameter[%s][%s]",
                    "Successful to download Auto TakeOff control parameter[%s]",
                    "Failed to download Auto TakeOff control parameter[%s]",
                    "%s to upload Auto TakeOff control parameter [%s]")),
        ZuParaGroup { "groupBox_TakeOffEx2CtrlPara", QT_TR_NOOP("GpbAutoTakeOffOptPara"), "label_TakeOffOptRxDataIcon",
            "btn_TakeOffOptDownload", "btn_TakeOffOptUpload", { TakeOffEx2, TarPitch } }
            .transfer(chainOptions(ZuTransferOptions::AtEnd))
            .logs(chainLog("Download QP TakeOff Optimation parameter[%s]",
                "Upload QP TakeOff Optimation parameter[%s][%s]",
                "Successful to download Auto TOL QP TakeOff Optimation parameter[0x%x]",
                "Failed to download Auto TOL QP TakeOff Optimation parameter[0x%x]",
                "%s to upload ATOL QP TakeOff Optimation 0x%x")),
        ZuParaGroup { "groupBox_FallOffCtrlPara", QT_TR_NOOP("GpbMRAutoLandPara"), "label_FallOffRxDataIcon",
            "btn_FallOffDownload", "btn_FallOffUpload", { Landing } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingAutoFallOffParameterFailed")))
            .logs(
                infoLog("Download Auto FallOff control parameter[%s]", "Upload Auto FallOff control parameter[%s][%s]",
                    "Successful to download Auto FallOff control parameter[%s]",
                    "Failed to download Auto FallOff control parameter[%s]",
                    "%s to upload Auto FallOff control parameter [%s]")),
        ZuParaGroup { "groupBox_FWMRConvtCtrlPara", QT_TR_NOOP("GpbFWtoMRConvertPara"), "label_FWMRConvtRxDataIcon",
            "btn_FWMRConvtDownload", "btn_FWMRConvtUpload", { FwToMr } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingFWtoMRConvertParameterFailed")))
            .logs(infoLog("Download FW to MR convert control parameter[%s]",
                "Upload FW to MR convert control parameter[%s][%s]",
                "Successful to download FWtoMR Convet control parameter[%s]",
                "Failed to download FWtoMR Convet control parameter[%s]",
                "%s to upload FWtoMR Convert control parameter [%s]")),
        ZuParaGroup { "groupBox_AutoLandPara", QT_TR_NOOP("GpbLaserAltLanding"), "label_AutoLandRxDataIcon",
            "btn_AutoLandThrdDownload", "btn_AutoLandThrdUpload", { LandThreshold } }
            .transfer(singleOptions(QT_TR_NOOP("MsgUploadingAutoLandThresholdParameterFailed")))
            .logs(infoLog("Download Auto Land Threshold control parameter[%s]",
                "Upload Auto Land Threshold control parameter[%s][%s]",
                "Successful to download Auto Land control parameter[%s]",
                "Failed to download Auto Land control parameter[%s]",
                "%s to upload Auto Land Threshold control parameter [%s]")),
        ZuParaGroup { "groupBox_AutoLandParaEx", QT_TR_NOOP("GpbAutoLandParaEx"), "label_TAPLERxDataIcon",
            "btn_TAPLEDownload", "btn_TAPLEUpload", { Landing2, Landing3, HorBrake } }
            .transfer(chainOptions(ZuTransferOptions::EachAttempt))
            .logs(chainLog("Download QP Landing Optimation parameter[%s]",
                "Upload QP Landing Optimation parameter[%s][%s]",
                "Successful to download Auto TOL QP land Optimazton parameter[0x%x]",
                "Failed to download Auto TOL QP land Optimazton parameter[0x%x]",
                "%s to upload ATOL QP land Optimazton 0x%x")),
    };
    // All six groups take part in the batch, take-off before landing. The entries are Group
    // values, so this order can be changed without moving desc.groups.
    desc.batchGroups = { GroupTakeOff, GroupTakeOffOpt, GroupFallOff, GroupConvert, GroupLaser, GroupLandOpt };
    // No message key at page level, because the four single-structure groups above each pass their
    // own.
    desc.options = singleOptions(nullptr);
    // Indexing needs desc.groups to be filled already. Tip and group are paired by hand, since the
    // tips are declared in another order: m_landOptTip is the fourth tip, while GroupLandOpt is
    // the last group.
    desc.groups[GroupTakeOff].help(&m_takeOffTip, "btnATOParaMsgTip");
    desc.groups[GroupTakeOffOpt].help(&m_takeOffOptTip, "btnATOOptParaMsgTip");
    desc.groups[GroupFallOff].help(&m_fallOffTip, "btnMRAutoLandParaMsgTip");
    desc.groups[GroupConvert].help(&m_convertTip, "btnLandConvertParaMsgTip");
    desc.groups[GroupLaser].help(&m_laserTip, "btnLaserLandParaMsgTip");
    desc.groups[GroupLandOpt].help(&m_landOptTip, "btnAutoLandOptParaMsgTip");
    // Has to follow every assignment to desc, because the description is handed over here and the
    // local ends with the constructor.
    buildKit(desc, kvconfigFile);

    // These two buttons belong to no group entry, so their captions are registered separately. The
    // untranslated key is passed, not the result of tr().
    addCaption("btnTabBasicPara", QT_TR_NOOP("BtnTabTakeOffPara"));
    addCaption("btnTabAdvPara", QT_TR_NOOP("BtnTabLandPara"));
    // Pairs of widget name and caption key. A key may serve several labels: LabHoverTime is used
    // for both the take-off and the homing hover time. The macro is needed on each key because the
    // translation extractor cannot see strings that reach addCaption through a variable.
    static const char* const captions[][2] = {
        { "label_PresetHeightTakeOff", QT_TR_NOOP("LabPresetHeight") },
        { "label_RiseVelTakeOff", QT_TR_NOOP("LabRiseVelocity") },
        { "label_HoverTimeTakeOff", QT_TR_NOOP("LabHoverTime") },
        { "label_ThrTakeOff", QT_TR_NOOP("LabThrottle") },
        { "label_FWHeightTakeOff", QT_TR_NOOP("LabFWHeight") },
        { "label_FWAngleTakeOff", QT_TR_NOOP("LabFWAngle") },
        { "label_FWAngleTakeOffUnit", QT_TR_NOOP("LabDeg") },
        { "labSplATOFW", QT_TR_NOOP("LabFixedWing") },
        { "labSplATOMR", QT_TR_NOOP("LabMultiRotor") },
        { "labSplATOEAutoTOOpt", QT_TR_NOOP("LabAutoTOOpt") },
        { "labSplATOEFrontWind", QT_TR_NOOP("LabFrontWind") },
        { "label_LockCAS", QT_TR_NOOP("LabLockCAS") },
        { "label_TarCAS", QT_TR_NOOP("LabTarCAS") },
        { "label_LockYaw", QT_TR_NOOP("LabLockYaw") },
        { "label_TOFE2FThrustRW", QT_TR_NOOP("LabFThrustRWind") },
        { "label_TOFE2FThrustRHeight", QT_TR_NOOP("LabFThrustRWindHeight") },
        { "label_APLEFTRS_2", QT_TR_NOOP("LabFThustResistWind") },
        { "label_FTRWCoeff", QT_TR_NOOP("LabFTRWCoeff") },
        { "label_FTRWThrustThrd", QT_TR_NOOP("LabThrustThrd") },
        { "label_HomingHegihtFallOff", QT_TR_NOOP("LabHomingHeight") },
        { "label_HomingHoveTimeFallOff", QT_TR_NOOP("LabHoverTime") },
        { "label_HomingVelFallOff", QT_TR_NOOP("LabHomingVelocity") },
        { "label_HomingVel5MFallOff", QT_TR_NOOP("LabHomingVelocity5m") },
        { "label_DesHeightThrd", QT_TR_NOOP("LabDesHeightThrd") },
        { "label_RelAltSigThrd", QT_TR_NOOP("LabRelAltSigThrd") },
        { "label_LineErrThrdFWMRConvt", QT_TR_NOOP("LabLateralOffsetThreshold") },
        { "label_HeightThrdFWMRConvt", QT_TR_NOOP("LabHeightThreshold") },
        { "label_APLEHeight", QT_TR_NOOP("LabStartHeight") },
        { "label_ALPE2AutoShutdownEng", QT_TR_NOOP("LabAutoShutDownEng") },
        { "label_ALPE2Height", QT_TR_NOOP("LabShutDownHeight") },
        { "label_MRHBCPAccLimit", QT_TR_NOOP("LabAutoBrakeRespone") },
    };
    for (const auto& c : captions)
        addCaption(c[0], c[1]);
}

// Defined here because unique_ptr needs the complete Ui type to delete it, and the header only has
// a forward declaration.
ZuAutoTOQpForm::~ZuAutoTOQpForm() = default;

// Binds the page to a quad-plane protocol, hides the homing height and returns to the first tab.
void ZuAutoTOQpForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // Leaves before anything is touched, so a page that was not bound stays unbound and its apply
    // methods go on returning false.
    if (!protocol || protocol->getProtocolType() != PROTOCOL_FCS_QP) return;
    // Set ahead of the base call, so that an apply made during that call would already get past
    // applyOn.
    m_bound = true;
    ZuParaPage::setProtocol(protocol);
    // Only the widgets disappear; the field stays in the Landing structure, which still names this
    // spin box. Caption, unit, box and range label go together, so that no stray label is left in
    // the row.
    m_ui->label_HomingHegihtFallOff->hide();
    m_ui->label_HomingHegihtFallOffUnit->hide();
    m_ui->spinBox_HomingHegihtFallOffValue->setEnabled(false);
    m_ui->spinBox_HomingHegihtFallOffValue->hide();
    m_ui->label_HomingHegihtFallOffRange->hide();
    // Calls the slot directly so that the button styles and the stack change together; each
    // accepted protocol brings the page back to index 0.
    on_btnTabBasicPara_clicked();
}

// The common gate of the nine apply methods, with s a Structure value. An unbound page returns
// false without reaching the kit; otherwise the kit's own result is returned and the apply flag is
// passed on unchanged.
bool ZuAutoTOQpForm::applyOn(int s, const uchar* data, int size, bool apply)
{
    return m_bound && kit()->apply(s, data, size, apply);
}

// Like the methods after it, this fixes one structure index, so callers need none, and being
// virtual it can be overridden for one structure alone.
bool ZuAutoTOQpForm::applyQPTakeOffCtrlPara(const uchar* data, int size, bool apply)
{
    return applyOn(TakeOff, data, size, apply);
}

// TakeOffEx2 is index 3, not 1: the enum follows desc.structs, not the order of these methods.
bool ZuAutoTOQpForm::applyQPTakeOffCtrlParaEx2(const uchar* data, int size, bool apply)
{
    return applyOn(TakeOffEx2, data, size, apply);
}

// Transferred in one chain with TakeOffEx2, but applied on its own.
bool ZuAutoTOQpForm::applyQPTarPitchToThrustCtrlPara(const uchar* data, int size, bool apply)
{
    return applyOn(TarPitch, data, size, apply);
}

bool ZuAutoTOQpForm::applyQPLandingCtrlPara(const uchar* data, int size, bool apply)
{
    return applyOn(Landing, data, size, apply);
}

// Landing2, Landing3 and HorBrake share one pair of buttons, yet each has its own bytes and so its
// own apply method.
bool ZuAutoTOQpForm::applyQPLandingCtrlPara2(const uchar* data, int size, bool apply)
{
    return applyOn(Landing2, data, size, apply);
}

bool ZuAutoTOQpForm::applyQPLandingCtrlPara3(const uchar* data, int size, bool apply)
{
    return applyOn(Landing3, data, size, apply);
}

bool ZuAutoTOQpForm::applyMRHorBrakeCtrlPara(const uchar* data, int size, bool apply)
{
    return applyOn(HorBrake, data, size, apply);
}

bool ZuAutoTOQpForm::applyFWToMRConverThPara(const uchar* data, int size, bool apply)
{
    return applyOn(FwToMr, data, size, apply);
}

// Structure and Group are separate index ranges: LandThreshold is 8, while its group, GroupLaser,
// is 4. applyOn takes a plain int, so a Group value passed by mistake would still compile.
bool ZuAutoTOQpForm::applyAutoLandThrdPara(const uchar* data, int size, bool apply)
{
    return applyOn(LandThreshold, data, size, apply);
}

// Does not test m_bound, unlike the apply methods; it only names the group and leaves the transfer
// to the kit.
void ZuAutoTOQpForm::on_btn_TakeOffDownload_clicked()
{
    kit()->startDownload(GroupTakeOff);
}

void ZuAutoTOQpForm::on_btn_TakeOffUpload_clicked()
{
    kit()->startUpload(GroupTakeOff);
}

// One click covers the whole chain, TakeOffEx2 and TarPitch.
void ZuAutoTOQpForm::on_btn_TakeOffOptDownload_clicked()
{
    kit()->startDownload(GroupTakeOffOpt);
}

void ZuAutoTOQpForm::on_btn_TakeOffOptUpload_clicked()
{
    kit()->startUpload(GroupTakeOffOpt);
}

// FallOff in the widget names stands for the landing side: the group's one structure is Landing.
void ZuAutoTOQpForm::on_btn_FallOffDownload_clicked()
{
    kit()->startDownload(GroupFallOff);
}

void ZuAutoTOQpForm::on_btn_FallOffUpload_clicked()
{
    kit()->startUpload(GroupFallOff);
}

void ZuAutoTOQpForm::on_btn_FWMRConvtDownload_clicked()
{
    kit()->startDownload(GroupConvert);
}

void ZuAutoTOQpForm::on_btn_FWMRConvtUpload_clicked()
{
    kit()->startUpload(GroupConvert);
}

// These buttons belong to GroupLaser with its single threshold structure, not to the landing
// optimisation chain.
void ZuAutoTOQpForm::on_btn_AutoLandThrdDownload_clicked()
{
    kit()->startDownload(GroupLaser);
}

void ZuAutoTOQpForm::on_btn_AutoLandThrdUpload_clicked()
{
    kit()->startUpload(GroupLaser);
}

void ZuAutoTOQpForm::on_btn_TAPLEDownload_clicked()
{
    kit()->startDownload(GroupLandOpt);
}

// One click covers Landing2, Landing3 and HorBrake, with the EachAttempt flash option where the
// take-off chain has AtEnd.
void ZuAutoTOQpForm::on_btn_TAPLEUpload_clicked()
{
    kit()->startUpload(GroupLandOpt);
}

// The first button passed is the chosen one and the second is the one left. Index 0 has to stay
// the take-off page of the stack, since this button carries the BtnTabTakeOffPara caption.
void ZuAutoTOQpForm::on_btnTabBasicPara_clicked()
{
    selectTab(m_ui->btnTabBasicPara, m_ui->btnTabAdvPara, m_ui->stackedWidget, 0);
}

// The same call with the buttons swapped; index 1 is the page captioned as landing parameters.
void ZuAutoTOQpForm::on_btnTabAdvPara_clicked()
{
    selectTab(m_ui->btnTabAdvPara, m_ui->btnTabBasicPara, m_ui->stackedWidget, 1);
}
