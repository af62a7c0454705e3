/*
 * Shows and edits the PWM and S.BUS actuator records and the landing gear parameters of a
 * multirotor, and moves them between the controller, the widgets and the parameter file. The
 * constructor describes records, groups, transfers and file objects to the base page's kit, which
 * then holds the bytes and runs the transfers. Several channels share one group of widgets, so a
 * channel has to be made the group's current one before a transfer starts. The kit answers through
 * onStored, which collects the arrived channels in bit masks, and onEnded, which logs the result
 * and brings the selected channel back. An import runs as a checking pass or as a real one, and
 * the masks then decide which groups stay marked as incomplete.
 */
#include "zumrassignctrlexform.h"

#include "ui_zumrassignctrlexform.h"
#include "zucustommessagebox.h"
#include "zujsonconvert.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zuversion.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QJsonObject>
#include <QSignalBlocker>

#include <cstring>

namespace {

// Context of the translations looked up by text(). It has to equal the context literal in the
// QT_TRANSLATE_NOOP marks, or the lookup returns the bare key.
const char kContext[] = "ZuMRAssignCtrlExForm";
const char kConfigElement[] = "AssignControlForm";
const char kActuators[] = "ActuatorControl";
const char kSbusObject[] = "MRActuatorSBUSInfo";
const char kPwmObject[] = "ActuatorPWMInfo";
const char kPwm9Object[] = "Actuator_PWM9_MR";
// The PWM and S.BUS records are of one size.
const int kRecordSize = zucat::family(zucat::ActuatorPwm).size;
// Upper limits of the boxes while a blank PWM record is shown. The usual limit of 2500 could not
// hold the 20000 that such a record carries as its maximum.
constexpr int kBlankMax = 20000;
constexpr int kBlankUnload = 2000;

const std::vector<const char*> kDirections = { QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "LitDirtForward"),
    QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "LitDirtReverse") };
const std::vector<const char*> kOnOff
    = { QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "LitClose"), QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "LitOpen") };

// The page's records in the file: the converter tables of its channel families and of the PWM9
// object.
const zuconv::Structure& fileRecord(bool sbus)
{
    // Both tables are looked up at the first call and kept. The names must exist in the converter,
    // because the result is dereferenced without a check.
    static const zuconv::Structure* pwm = zuconv::findChannelRecord(QStringLiteral("MRActuatorPWMInfo.PWM%1"));
    static const zuconv::Structure* bus = zuconv::findChannelRecord(QStringLiteral("MRActuatorSBUSInfo.SBUS%1"));
    return *(sbus ? bus : pwm);
}

const zuconv::Structure& pwm9Record()
{
    static const zuconv::Structure* table = zuconv::findStructure(QLatin1String(kPwm9Object));
    return *table;
}

bool readRecord(
    const zuconv::Structure& table, const QJsonObject& o, QByteArray& bytes, QList<zuconv::Refusal>* why = nullptr)
{
    // The buffer starts at zero, so bytes that the table does not cover have a fixed value instead
    // of a random one.
    bytes = QByteArray(kRecordSize, '\0');
    return zuconv::readMembers(table, o, reinterpret_cast<uchar*>(bytes.data()), why);
}

// One actuator record's widgets: Max, Mid, Min, direction, Unload (prefix "PWMCM", "SpecPWM" or "SBUS").
std::vector<ZuParaField> actuatorFields(const ZuName names[10], const char* group)
{
    // The prefix also picks the limits read from the configuration: "SBUS" takes SBUSMax, SBUSMid
    // and so on, and the two PWM prefixes share PWMMax, PWMMid and so on.
    const bool sbus = QByteArray(group) == "SBUS";
    auto cfg = [sbus](const char* pwm, const char* bus) { return sbus ? bus : pwm; };
    // The order is relied on elsewhere: 0 maximum, 1 middle, 2 minimum, 3 direction, 4 unload.
    // groupFields completes entry 4, and limitBlankRanges addresses 0, 1, 2 and 4 by number.
    return { ZuParaField::member("PosMax")
                 .shown(names[0], names[1], names[2])
                 .config(cfg("PWMMax", "SBUSMax"), kActuators)
                 .intRange(2500, 0, 1),
        ZuParaField::member("PosMid")
            .shown(names[3], names[4], names[5])
            .config(cfg("PWMMid", "SBUSMid"), kActuators)
            .intRange(2500, 0, 1),
        ZuParaField::member("PosMin")
            .shown(names[6], names[7], names[8])
            .config(cfg("PWMMin", "SBUSMin"), kActuators)
            .intRange(2500, 0, 1),
        ZuParaField::member("Reverse").combo(names[9], nullptr, kDirections),
        ZuParaField::member("Unload").config(cfg("PWMUnload", "SBUSUnload"), kActuators).intRange(2500, 0, 1) };
}

// Derives the widget names from the prefix, so the names in the form must keep this pattern:
// "SBUS" gives spinBox_Actuator_SBUS_MaxValue, label_SBUS_Max and label_Actuator_SBUS_MaxRange.
std::vector<ZuParaField> groupFields(const QString& p)
{
    auto n = [](const QString& s) { return ZuName(s.toLatin1()); };
    const ZuName names[10] = { n("spinBox_Actuator_" + p + "_MaxValue"), n("label_" + p + "_Max"),
        n("label_Actuator_" + p + "_MaxRange"), n("spinBox_Actuator_" + p + "_MidValue"), n("label_" + p + "_Mid"),
        n("label_Actuator_" + p + "_MidRange"), n("spinBox_Actuator_" + p + "_MinValue"), n("label_" + p + "_Min"),
        n("label_Actuator_" + p + "_MinRange"), n("cmb_Actuator_" + p + "_DirectionValue") };
    std::vector<ZuParaField> f = actuatorFields(names, p.toLatin1().constData());
    // The ten names passed on end with the direction box, so the unload widgets are attached here
    // to the last entry.
    f[4].shown(n("spinBox_Actuator_" + p + "_UnloadValue"), n("label_" + p + "_Unload"),
        n("label_Actuator_" + p + "_UnloadRange"));
    return f;
}

ZuParaStruct actuatorStruct(const char* name, int id, int group, const char* title)
{
    ZuParaStruct s { name, id, kRecordSize, title, group, {}, {}, {} };
    // These records are kept out of the generic file handling, because the page's own file objects
    // save and load them in their channel layout.
    s.ownCopy().notExported().notImported();
    return s;
}

QString text(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

} // namespace

// Translates a wire id back to its channel, for instance to name a finished transfer in the log.
// An id of neither family returns the default ChannelOfId.
ZuMRAssignCtrlExForm::ChannelOfId ZuMRAssignCtrlExForm::channelOfId(int id)
{
    // Slots in wire-id order: the PWM channels before the split, the S.BUS ones, the other PWM.
    ChannelOfId c;
    const zucat::ChannelFamily& pwm = zucat::family(zucat::ActuatorPwm);
    const zucat::ChannelFamily& sbus = zucat::family(zucat::ActuatorSbus);
    if (const int n = zucat::channelOfWireId(pwm, id)) {
        // The S.BUS block is inserted after splitAfter. With a split after 8 and 16 S.BUS
        // channels, PWM 8 gets slot 7, S.BUS 1 to 16 get slots 8 to 23, and PWM 9 gets 9 - 1 + 16
        // = 24.
        c.slot = n <= pwm.splitAfter ? n - 1 : n - 1 + sbus.count;
        c.channel = n;
    } else if (const int n = zucat::channelOfWireId(sbus, id)) {
        c.slot = pwm.splitAfter + n - 1;
        c.sbus = true;
        c.channel = n;
    }
    return c;
}

// The catalogue's results of zero or below become -1, so callers have a single value for "no such
// channel".
int ZuMRAssignCtrlExForm::pwmId(int n)
{
    const int id = zucat::channelWireId(zucat::family(zucat::ActuatorPwm), n);
    return id > 0 ? id : -1;
}

int ZuMRAssignCtrlExForm::sbusId(int n)
{
    const int id = zucat::channelWireId(zucat::family(zucat::ActuatorSbus), n);
    return id > 0 ? id : -1;
}

// Lists the PWM channels that the selectable group offers. Layout type 2 gives 7 and 8, and on the
// larger controller also 10 to 14. Channel 9 is never listed, since it has a group of its own. A
// layout type without a case adds nothing, so the list can be empty.
QStringList ZuMRAssignCtrlExForm::specPwmChannels(int layoutType, bool largerController)
{
    QStringList list;
    switch (layoutType) {
    case 0:
    case 1:
    case 9:
    case 10:
        list << QStringLiteral("5") << QStringLiteral("6") << QStringLiteral("7") << QStringLiteral("8");
        break;
    case 2:
    case 3:
    case 4:
    case 5:
    case 11:
    case 12:
    case 13:
    case 14:
        list << QStringLiteral("7") << QStringLiteral("8");
        break;
    default:
        break;
    }
    if (largerController)
        for (int n = 10; n <= 14; ++n)
            list << QString::number(n);
    return list;
}

// Gives the wire id that a batch step moves, or -1 outside the batch. It must follow the step
// order built in setBatchStepsFor: 0 is the landing gear, 1 to 16 are S.BUS, 17 to 20 are PWM 5 to
// 8, 21 is PWM 9, and 22 to 26 are PWM 10 to 14. Step 18, for example, is PWM 18 - 12 = 6.
int ZuMRAssignCtrlExForm::batchStepId(int count, int step)
{
    if (step < 0 || step >= count) return -1;
    if (step == 0) return zucat::find("MRLandingGearCtrlPara")->wireId;
    if (step <= 16) return sbusId(step);
    if (step <= 20) return pwmId(step - 12);
    if (step == 21) return pwmId(9);
    return pwmId(step - 12);
}

bool ZuMRAssignCtrlExForm::isBlankRecord(const QByteArray& b)
{
    // The size is checked first because the members below are read at fixed offsets into the
    // buffer.
    if (b.size() != kRecordSize) return false;
    const auto* u = reinterpret_cast<const uchar*>(b.constData());
    auto at = [u](const char* member) {
        // The places of PWM1's members serve for the other PWM channels too.
        const ZuMemberPlace p = zuMemberPlace("ActuatorPWMInfo.PWM1", member);
        return zuwire::read(u + p.offset, p.wire);
    };
    return at("PosMax") == kBlankMax && at("PosMid") == 0 && at("PosMin") == 0 && at("Unload") == 0;
}

// The order matters: setupUi creates the widgets that the description refers to by name, buildKit
// makes the kit usable, and only then can batch steps be set, signals connected and channels
// shown.
ZuMRAssignCtrlExForm::ZuMRAssignCtrlExForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_ui(new Ui::ZuMRAssignCtrlExForm)
    , m_pwm9Tip(this, QStringLiteral(":/resources/basic_assigncontrol_prchtchtune_%1_%2.html"), 100, 50, 200)
    , m_sbusTip(this, QStringLiteral(":/resources/basic_assgincontrol_sbusservotune_%1_%2.html"), 500, 60, 150)
    , m_lgTip(this, QStringLiteral(":/resources/basic_assigncontrol_landinggear_%1_%2.html"), 500, 290, 200)
{
    m_ui->setupUi(this);
    // The layout gives the page its size; it grows with the window.
    setMinimumSize(0, 0);

    const ZuParaStruct pwm9 = actuatorStruct(
        "ActuatorPWMInfo.PWM9", pwmId(9), Pwm9Group, QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorPrcht"))
                                  .with(groupFields(QStringLiteral("PWMCM")));
    // One description stands for a whole family of channels. Channel 5 supplies the initial id,
    // and showChannel later moves the group to another channel.
    ZuParaStruct spec = actuatorStruct("ActuatorPWMInfo.PWM%1", pwmId(5), SpecPwmGroup,
        QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorPWMInfo"))
                            .with(groupFields(QStringLiteral("SpecPWM")));
    spec.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", kPwmObject, "PWM"));
    ZuParaStruct sbus = actuatorStruct("ActuatorSBUSInfo.SBUS%1", sbusId(1), SbusGroup,
        QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgMRActuatorSBUSInfo"))
                            .with(groupFields(QStringLiteral("SBUS")));
    sbus.ofFamily(ZuRecordFamily::idRange(sbusId(1), 16, "ActuatorSBUSInfo.SBUS%1", kSbusObject, "SBUS"));
    // Limits the file objects and the landing gear record in the file to multirotors.
    const ZuGate mr = ZuGate::onVehicles({ PROTOCOL_FCS_MR });
    const ZuParaStruct gear
        = ZuParaStruct::of("MRLandingGearCtrlPara", LandingGearGroup)
              .title(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgMRLandingGearPara"))
              .onRegistry()
              .inFileWhen(mr)
              .with({ ZuParaField::member("Enable").combo(
                          "cmb_MRLGCAutoRetractValue", "label_MRLGCAutoRetract", kOnOff),
                  ZuParaField::member("RateLimit")
                      .shown(
                          "spinBox_MRGLCRetractSpeedValue", "label_MRGLCRetractSpeed", "label_MRGLCRetractSpeedRange")
                      .config("RetractSpeed", "LandingGrear")
                      .doubleRange(99.99, 0, 2, 0.01),
                  ZuParaField::member("RCRetract").combo("cmb_MRLGCRCRetractValue", "label_MRLGCRCRetract", kOnOff) });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgMRAssignCtrlExForm");
    desc.configElement = kConfigElement;
    desc.structs = { pwm9, spec, sbus, gear };
    // The order must match the group enumerators, which index this list below, as well as the box
    // and mask arrays in repaintMarked.
    desc.groups = {
        { "groupBox_ActuatorPWMCMCtrlPara", QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "GpbActuatorPWMCMInfoPara"),
            "label_ActuatorPWMCMInfoRxDataIcon", "btn_ActuatorPWMCMDownload", "btn_ActuatorPWMCMUpload", { Pwm9 } },
        { "groupBox_ActSpecPWMInfoCtrlPara", QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "GpbActuatorSpecPWMInfoPara"),
            "label_ActSpecPWMInfoRxDataIcon", "btn_ActSpecPWMInfoDownload", "btn_ActSpecPWMInfoUpload", { SpecPwm } },
        { "groupBox_ActuatorSBUSInfoCtrlPara", QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "GpbActuatorSBUSInfoPara"),
            "label_ActuatorSBUSInfoRxDataIcon", "btn_ActuatorSBUSInfoDownload", "btn_ActuatorSBUSInfoUpload",
            { Sbus } },
        { "groupBox_MRLGCPara", QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "GpbLandingGearPara"),
            "label_MRLGCParaRxDataIcon", "btn_MRLGCParaDownload", "btn_MRLGCParaUpload", { LandingGear } },
    };
    // No transfer timer; a wrong-size reply ends the request as a failure.
    desc.options.collect = ZuTransferOptions::RegistryBytesWithShownFields;
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.forbiddenInBatch = ZuTransferOptions::ReportAtOnce;
    desc.options.refusedTextKey = QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgUploadingActuatorControlParaFailed");
    // Copied after the shared options are set, so the landing gear differs from the other groups
    // in nothing but the text for a refused upload.
    ZuTransferOptions gearOptions = desc.options;
    gearOptions.refusedTextKey = QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgUploadMRLGCParaFailed");
    desc.groups[LandingGearGroup].transfer(gearOptions);
    // The landing gear has no channel number, so fixed formats are enough. The lines of the
    // actuator groups need the channel and are written by this page in sendPwm, sbusStep, the
    // S.BUS button slots and onEnded.
    ZuTransferLog gearLog;
    gearLog.downloadRequest = "Download MR Landing Grear control parameter[%s]";
    gearLog.downloadOk = "Successful to download MR Landing Gear control parameter[%s]";
    gearLog.downloadOkLevel = ZuTransferLog::Info;
    gearLog.downloadFailed = "Failed to download MR Landing Gear control parameter[%s]";
    gearLog.uploadRequest = "Upload MR Landing Grear control parameter[%s][%s]";
    gearLog.uploadResult = "%s to upload MR Landing Gear control parameter[%s]";
    desc.groups[LandingGearGroup].logs(gearLog);
    // The ranges have to be adjusted before the values reach the boxes, because a spin box clamps
    // a value outside its range.
    desc.beforeShow = [this](int s, const QByteArray& bytes) { limitBlankRanges(s, bytes); };

    ZuFileObject sbusFile;
    sbusFile.save = [this](QJsonObject& json) { saveChannels(json, true); };
    sbusFile.load = [this](const QJsonObject& json, bool realLoad) { return loadChannels(json, realLoad, true); };
    sbusFile.gate = mr;
    // PWM channel 9 is saved twice: in this object of its own and as channel 9 of the PWM object,
    // because saveChannels covers it as well.
    ZuFileObject pwm9File;
    pwm9File.save = [this](QJsonObject& json) { savePwm9(json); };
    pwm9File.load = [this](const QJsonObject& json, bool realLoad) { return loadPwm9(json, realLoad); };
    pwm9File.gate = mr;
    pwm9File.object = kPwm9Object;
    pwm9File.holds = Pwm9;
    ZuFileObject pwmFile;
    pwmFile.save = [this](QJsonObject& json) { saveChannels(json, false); };
    pwmFile.load = [this](const QJsonObject& json, bool realLoad) { return loadChannels(json, realLoad, false); };
    pwmFile.gate = mr;
    desc.fileObjects = { sbusFile, pwm9File, pwmFile };

    desc.groups[Pwm9Group].help(&m_pwm9Tip, "btnActPWMCMParaMsgTip", true);
    desc.groups[SbusGroup].help(&m_sbusTip, "btnActSBUSParaMsgTip", true);
    desc.groups[LandingGearGroup].help(&m_lgTip, "btnMRLGCParaMsgTip", true);
    buildKit(desc, kvconfigFile);
    // Starts with the shortest batch; updateGNCVerType sets the final one once the controller's
    // type is known.
    setBatchStepsFor(21);

    // The S.BUS number box.
    SpinBoxCfg num { 16, 1, 1 };
    // The defaults, 1 to 16 in steps of 1, remain in use when the configuration has no element for
    // this page.
    const QDomElement page = kvConfigPage(QLatin1String(kConfigElement), kvconfigFile);
    if (!page.isNull()) readSpinCfg(page.firstChildElement(QLatin1String(kActuators)), num, QStringLiteral("SBUSNum"));
    applySpinCfg(m_ui->spinBox_Actuator_SBUS_NumValue, num);
    setRangeLabel(m_ui->label_Actuator_SBUS_NumRange, num.MIN, num.MAX);
    // Set before the signal is connected, so the slot does not run here. Channel 1 is shown
    // explicitly at the end of the constructor.
    m_ui->spinBox_Actuator_SBUS_NumValue->setValue(1);
    connect(m_ui->spinBox_Actuator_SBUS_NumValue, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ZuMRAssignCtrlExForm::onUpdateActuatorSBUSIndexValue);

    for (QWidget* w : std::initializer_list<QWidget*> { m_ui->label_SBUS_MaxUnit, m_ui->label_SBUS_MidUnit,
             m_ui->label_SBUS_MinUnit, m_ui->label_SBUS_UnloadUnit, m_ui->btnActSpecPWMParaMsgTip })
        w->setVisible(false);
    for (const char* n :
        { "label_PWMCM_MaxUnit", "label_PWMCM_MidUnit", "label_PWMCM_MinUnit", "label_PWMCM_UnloadUnit",
            "label_SpecPWM_MaxUnit", "label_SpecPWM_MidUnit", "label_SpecPWM_MinUnit", "label_SpecPWM_UnloadUnit" })
        addCaption(n, "LabUSec");
    for (const char* n : { "label_SpecPWM_Num", "label_SBUS_Num" })
        addCaption(n, "LabNum");
    for (const char* n : { "label_PWMCM_Direction", "label_SpecPWM_Direction", "label_SBUS_Direction" })
        addCaption(n, "LabDirection");
    for (const char* n : { "label_PWMCM_Max", "label_SpecPWM_Max", "label_SBUS_Max" })
        addCaption(n, "LabMax");
    for (const char* n : { "label_PWMCM_Mid", "label_SpecPWM_Mid", "label_SBUS_Mid" })
        addCaption(n, "LabMid");
    for (const char* n : { "label_PWMCM_Min", "label_SpecPWM_Min", "label_SBUS_Min" })
        addCaption(n, "LabMin");
    for (const char* n : { "label_PWMCM_Unload", "label_SpecPWM_Unload", "label_SBUS_Unload" })
        addCaption(n, "LabUnload");
    addCaption("label_MRLGCAutoRetract", "LabAutoRetract");
    addCaption("label_MRLGCRCRetract", "LabRCRetract");
    addCaption("label_MRGLCRetractSpeed", "LabRetractSpeed");

    // From here on onStored keeps the masks and onEnded the log up to date.
    connect(kit(), &ZuParaPageKit::structureStored, this, &ZuMRAssignCtrlExForm::onStored);
    connect(kit(), &ZuParaPageKit::transferEnded, this, &ZuMRAssignCtrlExForm::onEnded);
    // Layout type 0 is a starting value that lists PWM 5 to 8; onReflashSpecPWMInfo replaces it.
    refreshSpecPWMList(0);
    showSbusChannel(1);
    retranslate();
}

ZuMRAssignCtrlExForm::~ZuMRAssignCtrlExForm() = default;

// Upper bound for channel numbers in sendPwm and for the PWM object of the parameter file.
int ZuMRAssignCtrlExForm::highestPwm() const
{
    return isGNCModel4Or5(gncVer().firmwareType) ? 15 : 10;
}

// ---- batch ----

void ZuMRAssignCtrlExForm::setBatchStepsFor(int count)
{
    // The count selects the steps: 21 is the landing gear, 16 S.BUS channels and PWM 5 to 8 (1 +
    // 16 + 4); 22 adds PWM 9; 27 adds PWM 10 to 14. Values in between add no partial set. A change
    // in the order has to be made in batchStepId too.
    m_stepCount = count;
    std::vector<ZuBatchStep> steps;
    steps.push_back(ZuBatchStep::ofGroup(LandingGearGroup));
    for (int n = 1; n <= 16; ++n)
        steps.push_back(sbusStep(n).titled(SbusGroup, n));
    for (int n = 5; n <= 8; ++n)
        steps.push_back(pwmStep(n).titled(SpecPwmGroup, n));
    if (count > 21) steps.push_back(ZuBatchStep::ofGroup(Pwm9Group));
    if (count > 22)
        for (int n = 10; n <= 14; ++n)
            steps.push_back(pwmStep(n).titled(SpecPwmGroup, n));
    // A batch runs on a multirotor only: on another vehicle a step ends at once. Each step is
    // named by the group it moves.
    for (ZuBatchStep& st : steps) {
        // The original action is copied before run is replaced; otherwise the wrapper would call
        // itself.
        ZuBatchStep::Run inner = st.run;
        const int group = st.group;
        // The title is settled while the step still has its group, which is cleared on the next
        // line. The wrapper keeps its own copy of the number.
        if (st.titleGroup < 0) st.titled(group);
        st.group = -1;
        st.run = [this, inner, group](bool isDownload) {
            if (vehicleType() != PROTOCOL_FCS_MR) {
                // Another vehicle type counts as success, so the batch moves on without a
                // transfer.
                kit()->reportStep(true);
                return true;
            }
            // Steps made by ofGroup may have no action of their own; for them the wrapper starts
            // the transfer of the whole group.
            if (inner) return inner(isDownload);
            if (isDownload)
                kit()->startDownload(group);
            else
                kit()->startUpload(group);
            return true;
        };
    }
    kit()->setBatchSteps(true, steps);
    kit()->setBatchSteps(false, steps);
}

// The channel is captured when the steps are built, but it is shown when the step runs, so the kit
// transfers the right record. The number box is set as well to keep the display in line with the
// transfer.
ZuBatchStep ZuMRAssignCtrlExForm::sbusStep(int channel)
{
    return ZuBatchStep::call([this, channel](bool isDownload) {
        setSbusNumber(channel);
        kit()->showChannel(Sbus, channel);
        // The arguments serve both formats. A download uses the channel and the batch or manual
        // tag and leaves the last argument over; an upload uses the channel, the permission and
        // then the tag.
        ZULogger::instance()->debug(1,
            isDownload ? "Download SBUS[%d] Actuator control parameter[%s]"
                       : "Upload SBUS[%d] Actuator control parameter[%s][%s]",
            channel, isDownload ? tag() : (kit()->isUploadable(Sbus) ? "Permit" : "Forbidden"), tag());
        if (isDownload)
            kit()->startDownload(SbusGroup);
        else
            kit()->startUpload(SbusGroup);
        return true;
    });
}

// Returns true in any case, because sendPwm itself reports a channel that the controller does not
// have as a failed step.
ZuBatchStep ZuMRAssignCtrlExForm::pwmStep(int channel)
{
    return ZuBatchStep::call([this, channel](bool isDownload) {
        sendPwm(channel, !isDownload);
        return true;
    });
}

// ---- PWM groups ----

void ZuMRAssignCtrlExForm::refreshSpecPWMList(int layoutType)
{
    // Rebuilds the channel box for a layout type and the present controller. The earlier selection
    // is lost: the first channel of the new list is selected and shown.
    QComboBox* box = m_ui->cmb_Actuator_SpecPWM_NumValue;
    const QStringList list = specPwmChannels(layoutType, isGNCModel4Or5(gncVer().firmwareType));
    box->clear();
    box->addItems(list);
    m_ui->groupBox_ActSpecPWMInfoCtrlPara->setVisible(!list.isEmpty());
    // With an empty list the group is hidden and there is no channel to show.
    if (list.isEmpty()) return;
    box->setCurrentIndex(0);
    // Selecting an entry by code does not emit activated, so the channel has to be shown
    // explicitly.
    showSelectedSpec();
}

void ZuMRAssignCtrlExForm::onReflashSpecPWMInfo(int layoutType)
{
    // Kept because updateGNCVerType rebuilds the list and repaintMarked works out the needed
    // channels from the same layout type.
    m_layoutType = layoutType;
    refreshSpecPWMList(layoutType);
}

// Returns 0 when the box is empty or its text is not a channel from 1 to 15; callers treat 0 as
// "nothing selected".
int ZuMRAssignCtrlExForm::selectedSpec() const
{
    bool ok = false;
    const int n = m_ui->cmb_Actuator_SpecPWM_NumValue->currentText().toInt(&ok);
    return ok && n >= 1 && n <= 15 ? n : 0;
}

// Returns false and leaves the selection alone when the channel is not listed. sendPwm then
// transfers it without showing it.
bool ZuMRAssignCtrlExForm::selectSpecEntry(int channel)
{
    QComboBox* box = m_ui->cmb_Actuator_SpecPWM_NumValue;
    const int i = box->findText(QString::number(channel), Qt::MatchFixedString);
    if (i < 0) return false;
    box->setCurrentIndex(i);
    return true;
}

void ZuMRAssignCtrlExForm::showSelectedSpec()
{
    if (const int n = selectedSpec()) kit()->showChannel(SpecPwm, n);
}

// Reacts to a choice made by the user; changes made by code go through showSelectedSpec or
// showChannel directly.
void ZuMRAssignCtrlExForm::on_cmb_Actuator_SpecPWM_NumValue_activated(int index)
{
    if (index < 0 || index >= m_ui->cmb_Actuator_SpecPWM_NumValue->count()) return;
    showSelectedSpec();
}

// Widens the boxes for a blank PWM record and restores the normal ranges for others. Since the
// group is reused for several channels, leaving out the restoring branch would carry the wide
// limits over to the next channel.
void ZuMRAssignCtrlExForm::limitBlankRanges(int s, const QByteArray& bytes)
{
    if (s != Pwm9 && s != SpecPwm) return;
    const bool blank = isBlankRecord(bytes);
    // Entry 3 is the direction, a combo box without a numeric range, and is left out.
    for (int f : { 0, 1, 2, 4 }) {
        if (blank)
            kit()->setFieldRange(s, f, 0, f == 4 ? kBlankUnload : kBlankMax);
        else
            kit()->restoreFieldRange(s, f);
    }
}

void ZuMRAssignCtrlExForm::invalidNumber()
{
    ZuCustomMessageBox::information(nullptr, text(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgInfo")),
        text(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgInValidNum")));
}

// Serves the log lines: any task mode other than manual counts as a batch.
const char* ZuMRAssignCtrlExForm::tag() const
{
    return taskMode() != DOWNUP_TASK_MANUAL ? "Batch" : "Manual";
}

// Common path of the PWM buttons, the public channel methods and the batch steps. It selects the
// group, makes the channel current, logs the request and starts the transfer; the outcome arrives
// later in onEnded.
void ZuMRAssignCtrlExForm::sendPwm(int n, bool upload)
{
    // In a batch the step has to be reported as failed, since no transfer will start that could
    // end it. A message box is shown for manual use only.
    if (n < 1 || n > highestPwm()) {
        if (taskMode() == DOWNUP_TASK_MANUAL)
            invalidNumber();
        else
            kit()->reportStep(false);
        return;
    }
    int group = SpecPwmGroup;
    bool uploadable = false;
    // Channel 9 has its own group and record, so no selection or change of channel is needed.
    if (n == 9) {
        group = Pwm9Group;
        uploadable = kit()->isUploadable(Pwm9);
    } else {
        // A listed channel is selected and shown (a batch step shows its stored record; a button
        // keeps what the group shows); another one travels with its own record.
        const bool manualShown = taskMode() == DOWNUP_TASK_MANUAL && kit()->channelOf(SpecPwm) == n;
        // This call also moves the selection, so it is more than a test. The unlisted case passes
        // false to showChannel so that the widgets stay as they are; PWM 12 under a list of 5 to 8
        // is an example.
        if (selectSpecEntry(n)) {
            if (!manualShown) kit()->showChannel(SpecPwm, n);
        } else {
            kit()->showChannel(SpecPwm, n, false);
        }
        // Read after showChannel, because the answer refers to the group's current channel.
        uploadable = kit()->isUploadable(SpecPwm);
    }
    if (upload) {
        ZULogger::instance()->debug(
            1, "Upload PWM[%d] Actuator control parameter[%s][%s]", n, uploadable ? "Permit" : "Forbidden", tag());
        // The permission read above goes into the log line alone; the upload is handed to the kit
        // in both cases.
        kit()->startUpload(group);
    } else {
        ZULogger::instance()->debug(1, "Download PWM[%d] Actuator control parameter[%s]", n, tag());
        kit()->startDownload(group);
    }
}

void ZuMRAssignCtrlExForm::downloadPWMChannel(int n)
{
    sendPwm(n, false);
}

void ZuMRAssignCtrlExForm::uploadPWMChannel(int n)
{
    sendPwm(n, true);
}

void ZuMRAssignCtrlExForm::on_btn_ActuatorPWMCMDownload_clicked()
{
    sendPwm(9, false);
}

void ZuMRAssignCtrlExForm::on_btn_ActuatorPWMCMUpload_clicked()
{
    sendPwm(9, true);
}

void ZuMRAssignCtrlExForm::on_btn_ActSpecPWMInfoDownload_clicked()
{
    // Without a selected channel the button does nothing.
    if (const int n = selectedSpec()) sendPwm(n, false);
}

void ZuMRAssignCtrlExForm::on_btn_ActSpecPWMInfoUpload_clicked()
{
    if (const int n = selectedSpec()) sendPwm(n, true);
}

// ---- S.BUS group ----

void ZuMRAssignCtrlExForm::setSbusNumber(int n)
{
    // The signal is blocked because the slot would otherwise call showChannel a second time for
    // the callers that show the channel themselves.
    QSignalBlocker block(m_ui->spinBox_Actuator_SBUS_NumValue);
    m_ui->spinBox_Actuator_SBUS_NumValue->setValue(n);
}

// Sets the number box and the shown record together. A number outside 1 to 16 is ignored without a
// message.
void ZuMRAssignCtrlExForm::showSbusChannel(int n)
{
    if (n < 1 || n > 16) return;
    setSbusNumber(n);
    kit()->showChannel(Sbus, n);
}

void ZuMRAssignCtrlExForm::onUpdateActuatorSBUSIndexValue(int n)
{
    // During a batch the steps choose the channel. Following the box here would change the group's
    // current channel while a transfer may be using it.
    if (taskMode() != DOWNUP_TASK_MANUAL) return;
    if (n < 1 || n > 16) {
        invalidNumber();
        return;
    }
    kit()->showChannel(Sbus, n);
}

void ZuMRAssignCtrlExForm::on_btn_ActuatorSBUSInfoDownload_clicked()
{
    const int n = m_ui->spinBox_Actuator_SBUS_NumValue->value();
    if (n < 1 || n > 16) {
        invalidNumber();
        return;
    }
    // Makes sure that the request goes out for the number in the box, whatever channel the group
    // held before.
    kit()->showChannel(Sbus, n);
    ZULogger::instance()->debug(1, "Download SBUS[%d] Actuator control parameter[%s]", n, tag());
    kit()->startDownload(SbusGroup);
}

void ZuMRAssignCtrlExForm::on_btn_ActuatorSBUSInfoUpload_clicked()
{
    const int n = m_ui->spinBox_Actuator_SBUS_NumValue->value();
    if (n < 1 || n > 16) {
        invalidNumber();
        return;
    }
    // Unlike the download, the channel is not shown again first: that would put the stored record
    // over the values just typed.
    ZULogger::instance()->debug(1, "Upload SBUS[%d] Actuator control parameter[%s][%s]", n,
        kit()->isUploadable(Sbus) ? "Permit" : "Forbidden", tag());
    kit()->startUpload(SbusGroup);
}

// ---- landing gear ----

void ZuMRAssignCtrlExForm::on_btn_MRLGCParaDownload_clicked()
{
    kit()->startDownload(LandingGearGroup);
}

void ZuMRAssignCtrlExForm::on_btn_MRLGCParaUpload_clicked()
{
    kit()->startUpload(LandingGearGroup);
}

// ---- results ----

void ZuMRAssignCtrlExForm::onEnded(int group, bool isDownload, bool ok)
{
    // The landing gear is left out because the kit logs it with the formats given in the
    // constructor.
    if (group == SpecPwmGroup || group == Pwm9Group || group == SbusGroup) {
        const bool sbus = group == SbusGroup;
        // The channel of the transfer that ended: in a batch the next channel's request may be out.
        const QString channel = QStringLiteral("%1[%2]").arg(
            QLatin1String(sbus ? "SBUS" : "PWM"), QString::number(channelOfId(kit()->endedId(group)).channel));
        const QByteArray line
            = QStringLiteral("%1 to %2 %3 Actuator control parameter[%4]")
                  .arg(QLatin1String(ok ? "Successful" : "Failed"), QLatin1String(isDownload ? "download" : "upload"),
                      channel, QLatin1String(tag()))
                  .toUtf8();
        // PWM downloads are logged at debug level; uploads and S.BUS transfers in both directions
        // at info level.
        if (sbus || !isDownload)
            ZULogger::instance()->info(0, "%s", line.constData());
        else
            ZULogger::instance()->debug(0, "%s", line.constData());
        // A result other than 0 means that the controller itself refused the write, which is
        // logged in addition to the line above.
        if (const int refusal = kit()->endedRefusal(group))
            ZULogger::instance()->warn(0,
                "The controller refused the write of %s Actuator control parameter (result %d)",
                channel.toUtf8().constData(), refusal);
    }
    // A channel that the group does not list travelled behind the group's widgets.
    if (group == SpecPwmGroup) {
        // If PWM 12 was moved while 7 is selected, the group returns to channel 7 here. With
        // nothing selected it stays as it is.
        const int n = selectedSpec();
        if (n && kit()->channelOf(SpecPwm) != n) kit()->showChannel(SpecPwm, n);
    }
}

// Records the arrival of a channel as bit n - 1, so PWM 5 sets bit 4 and PWM 9 bit 8. The two PWM
// groups share one mask. For the families the number comes from the group's current channel.
void ZuMRAssignCtrlExForm::onStored(int s)
{
    if (s == Pwm9)
        m_pwmMask |= 1u << 8;
    else if (s == SpecPwm)
        m_pwmMask |= 1u << (kit()->channelOf(SpecPwm) - 1);
    else if (s == Sbus)
        m_sbusMask |= 1u << (kit()->channelOf(Sbus) - 1);
    repaintMarked();
}

// The groups an import left incomplete stay orange until every channel they need arrived.
void ZuMRAssignCtrlExForm::repaintMarked()
{
    // The needed channels follow the layout. With 7 and 8 listed, bits 6 and 7 are required, which
    // is 0xC0; bits of unlisted channels do not matter. An empty list needs nothing and counts as
    // complete.
    quint32 specNeed = 0;
    for (const QString& t : specPwmChannels(m_layoutType, isGNCModel4Or5(gncVer().firmwareType)))
        specNeed |= 1u << (t.toInt() - 1);
    const bool complete[4]
        = { (m_pwmMask & (1u << 8)) != 0, (m_pwmMask & specNeed) == specNeed, (m_sbusMask & 0xFFFFu) == 0xFFFFu, true };
    // The landing gear has no entry because this page does not track its state; the loop stops
    // before it.
    QWidget* boxes[4] = { m_ui->groupBox_ActuatorPWMCMCtrlPara, m_ui->groupBox_ActSpecPWMInfoCtrlPara,
        m_ui->groupBox_ActuatorSBUSInfoCtrlPara, nullptr };
    for (int g = 0; g < 3; ++g) {
        if (!m_marked[g]) continue;
        paintGroupState(boxes[g], complete[g]);
        // A complete group loses its mark, so later transfers no longer repaint it.
        if (complete[g]) m_marked[g] = false;
    }
}

// ---- version and language ----

void ZuMRAssignCtrlExForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const quint8 type = gncVer().firmwareType;
    // The controller type decides whether PWM 10 to 14 are offered, so the list is rebuilt with
    // the remembered layout type.
    refreshSpecPWMList(m_layoutType);
    // An unknown type keeps the 21 basic steps. A known one adds PWM 9 for 22, and the larger
    // controllers have PWM 10 to 14 as well for 27.
    if (type == zuversion::kUnknownType)
        setBatchStepsFor(21);
    else
        setBatchStepsFor(isGNCModel4Or5(type) ? 27 : 22);
}

void ZuMRAssignCtrlExForm::retranslatePage()
{
    setWindowTitle(tr("ZuMRAssignCtrlExForm"));
}

// ---- parameter file ----

zuconv::ChannelObject ZuMRAssignCtrlExForm::channelObject(bool sbus) const
{
    // Saving and loading both use this description, so object name, channel prefix and channel
    // count agree between them. PWM has 10 or 15 channels depending on the controller.
    zuconv::ChannelObject o { sbus ? kSbusObject : kPwmObject, sbus ? "SBUS" : "PWM", sbus ? 16 : highestPwm() };
    o.needsVerNo = true;
    return o;
}

void ZuMRAssignCtrlExForm::saveChannels(QJsonObject& json, bool sbus) const
{
    auto channel = [&](int n, QJsonObject& obj) {
        // Channel 9 comes from its own record, the others from the store of their family. The
        // values come from the kit's records, not from the widgets.
        const QByteArray record = sbus ? kit()->channelRecord(Sbus, n)
                                       : (n == 9 ? kit()->confirmed(Pwm9) : kit()->channelRecord(SpecPwm, n));
        zuconv::writeMembers(fileRecord(sbus), reinterpret_cast<const uchar*>(record.constData()), obj);
        return true;
    };
    zuconv::writeChannelObject(channelObject(sbus), m_verNo, channel, json);
}

void ZuMRAssignCtrlExForm::savePwm9(QJsonObject& json) const
{
    QJsonObject object;
    // This is the version number taken over by the last real import; the channel objects write the
    // same one.
    object.insert(QStringLiteral("VerNo"), m_verNo);
    const QByteArray record = kit()->confirmed(Pwm9);
    zuconv::writeMembers(pwm9Record(), reinterpret_cast<const uchar*>(record.constData()), object);
    json.insert(QLatin1String(kPwm9Object), object);
}

bool ZuMRAssignCtrlExForm::loadChannels(const QJsonObject& json, bool realLoad, bool sbus)
{
    // Called with the number and JSON object of a channel. Returning false lists the channel as
    // unread, with the reasons collected in why.
    auto channel = [&](int n, const QJsonObject& obj, QList<zuconv::Refusal>& why) {
        QByteArray record;
        if (!readRecord(fileRecord(sbus), obj, record, &why)) return false;
        // The checking pass lists the record's values outside the boxes' ranges, as a download does.
        if (!realLoad) {
            // The last argument tells the passes apart: false checks the record, true takes it
            // over.
            if (!sbus && n == 9)
                kit()->apply(Pwm9, reinterpret_cast<const uchar*>(record.constData()), kRecordSize, false);
            else
                kit()->checkChannel(sbus ? Sbus : SpecPwm, n, record);
            return true;
        }
        if (sbus) {
            kit()->storeChannel(Sbus, n, record);
            // The bit is set here from the channel number n, which does not depend on the channel
            // the group currently shows.
            m_sbusMask |= 1u << (n - 1);
        } else if (n == 9) {
            kit()->apply(Pwm9, reinterpret_cast<const uchar*>(record.constData()), kRecordSize, true);
        } else {
            // A listed channel is selected and shown before it is stored. This moves the selection
            // during the import, and showSelectedSpec refreshes the group after the last channel.
            if (selectSpecEntry(n)) kit()->showChannel(SpecPwm, n);
            kit()->storeChannel(SpecPwm, n, record);
            m_pwmMask |= 1u << (n - 1);
        }
        return true;
    };
    // A version that is not a number reads as 0; only a missing one fails.
    const zuconv::ChannelRead read = zuconv::readChannelObject(channelObject(sbus), json, channel);
    bool complete = read.found;
    if (complete) {
        if (realLoad) m_verNo = read.verNo;
        // Unreadable channels make the object incomplete, but those that were read in a real pass
        // remain stored.
        if (!read.unread.isEmpty()) {
            m_ownMessage += zuconv::unreadChannelsWithWhy(
                                text(sbus ? QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorSBUS")
                                          : QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorPWM")),
                                text(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgChannel")), read)
                + QLatin1Char(';');
            complete = false;
        }
        // The widgets are refreshed once the records are stored, so they show the imported values
        // of the selected channel.
        if (!sbus && realLoad) showSelectedSpec();
        if (sbus && realLoad) showSbusChannel(m_ui->spinBox_Actuator_SBUS_NumValue->value());
    }
    if (!complete) {
        m_ownMessage += QStringLiteral("  ")
            + text(sbus ? QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgMRActuatorSBUSInfo")
                        : QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorPWMInfo"))
            + text(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgAllChannel"));
        if (!read.found && !read.refusals.isEmpty())
            m_ownMessage += QStringLiteral(" (%1)").arg(zuconv::refusalsText(read.refusals));
        m_ownMessage += QLatin1Char(';');
        // Logged in the real pass alone; otherwise an import with both passes would log the same
        // refusals twice.
        if (realLoad && !read.refusals.isEmpty()) ZuParaPageKit::logRefusals(channelObject(sbus).name, read.refusals);
    }
    return complete;
}

bool ZuMRAssignCtrlExForm::loadPwm9(const QJsonObject& json, bool realLoad)
{
    bool found = false;
    const QJsonObject object = zuconv::findObject(json, QLatin1String(kPwm9Object), &found);
    QByteArray record;
    QList<zuconv::Refusal> why;
    // An absent or empty object fails even if no reason was recorded, because the condition below
    // tests found and isEmpty again.
    if (!found || object.isEmpty())
        zuconv::refuseWrongType(json, QLatin1String(kPwm9Object), &why);
    else if (!object.contains(QStringLiteral("VerNo")))
        why << zuconv::Refusal(QStringLiteral("VerNo"));
    // The record is read last, once the object and its version number are known to be there. A
    // refused member adds its reason to why.
    const bool ok = why.isEmpty() && found && !object.isEmpty() && readRecord(pwm9Record(), object, record, &why);
    if (!ok) {
        m_ownMessage += QStringLiteral("  ") + text(QT_TRANSLATE_NOOP("ZuMRAssignCtrlExForm", "MsgActuatorPrcht"));
        if (!why.isEmpty()) m_ownMessage += QStringLiteral(" (%1)").arg(zuconv::refusalsText(why));
        m_ownMessage += QLatin1Char(';');
        if (realLoad && !why.isEmpty()) ZuParaPageKit::logRefusals(QLatin1String(kPwm9Object), why);
        return false;
    }
    if (!realLoad) kit()->apply(Pwm9, reinterpret_cast<const uchar*>(record.constData()), kRecordSize, false);
    if (realLoad) {
        // The version number is shared with the channel objects, so the object loaded last decides
        // what the next save writes.
        m_verNo = object.value(QStringLiteral("VerNo")).toInt();
        kit()->apply(Pwm9, reinterpret_cast<const uchar*>(record.constData()), kRecordSize, true);
    }
    return true;
}

bool ZuMRAssignCtrlExForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    // Must come before the base class loads the file, because the file callbacks append to
    // m_ownMessage and set bits in the masks.
    clearImportState();
    // The message is tested after the base class has run, since the callbacks fill it during that
    // call. Any text in it makes the import fail.
    return ZuParaPage::loadParaFromFile(json, bRealLoad) && m_ownMessage.isEmpty();
}

void ZuMRAssignCtrlExForm::clearImportState()
{
    // Clears the messages and the arrival masks, so channels received before an import do not
    // count as delivered by it. The group marks are not touched here.
    ZuParaPage::clearImportState();
    m_ownMessage.clear();
    m_pwmMask = 0;
    m_sbusMask = 0;
}

void ZuMRAssignCtrlExForm::markImportMissing()
{
    ZuParaPage::markImportMissing();
    // The three actuator groups are marked and the landing gear is taken out again, as its state
    // is left to the base class. repaintMarked then removes the marks of groups whose channels all
    // arrived.
    for (bool& m : m_marked)
        m = true;
    m_marked[LandingGearGroup] = false;
    // The painting follows the masks: orange where a needed channel is missing.
    repaintMarked();
}

QString ZuMRAssignCtrlExForm::importMessage() const
{
    // The page's own messages about channels and PWM9 come first, followed by those of the base
    // class.
    return m_ownMessage + ZuParaPage::importMessage();
}
