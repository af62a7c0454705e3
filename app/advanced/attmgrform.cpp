/*
 * Turns a vehicle type into the tables of a protection page. Small builder functions describe the
 * fields of each structure; the constructor picks the structures and groups that fit the type and
 * hands them to buildKit, after which the button slots only start transfers by group number. The
 * endurance group is there for every type, the crash group only for multirotor, fixed wing and
 * quad-plane, so the crash transfer slots check for it first. One form serves all types: some
 * boxes are bound by more than one builder, and showLayout hides the rows the type doesn't use.
 */
#include "attmgrform.h"

#include "autotlfields.h"
#include "msglooper.h"
#include "ui_attmgrform.h"
#include "zufcsprotocolbase.h"

namespace {

// Must stay equal to the context in the QT_TRANSLATE_NOOP marks below: Qt finds a text by context
// and key together, and gives back the key itself when the pair is unknown.
const char kContext[] = "AttMgrForm";

// The macro only marks the key for extraction and yields the bare literal, so nothing is
// translated at this point and the constants stay valid when the language changes.
const char* const kClose = QT_TRANSLATE_NOOP("AttMgrForm", "LitClose");
const char* const kOpen = QT_TRANSLATE_NOOP("AttMgrForm", "LitOpen");

// A two-state field. The place in the item list is the value: 0 shows kClose and 1 shows kOpen, so
// swapping the two would reverse what the operator sets.
ZuParaField onOff(const char* member, const char* box, const char* caption)
{
    return ZuParaField::member(member).combo(box, caption, { kClose, kOpen });
}

// A millisecond count shown in seconds; the box never passes what the field holds.
ZuParaField delay(const char* member, const char* box, const char* caption, const char* range, const char* cfg,
    const char* group, int precision)
{
    // With the factor 0.001 a stored 1500 shows as 1.5, and the limit 65.535 stands for 65535, the
    // largest unsigned 16-bit count. The precision also picks the step: 1 gives 0.1, while 2 gives
    // 0.01.
    return ZuParaField::member(member)
        .shown(box, caption, range)
        .scaled(0.001)
        .config(cfg, group)
        .doubleRange(65.535, 0, precision, precision == 1 ? 0.1 : 0.01);
}

// An integer box limited to 0 to 100 in steps of 1. Unlike autotl::whole it doesn't add scaled(1,
// true), so the two helpers are not interchangeable although their arguments match.
ZuParaField whole(
    const char* member, const char* box, const char* caption, const char* range, const char* cfg, const char* group)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group).intRange(100, 0, 1);
}

// Sets no limits of its own; the only source named for them is the configuration record cfg under
// group.
ZuParaField real(
    const char* member, const char* box, const char* caption, const char* range, const char* cfg, const char* group)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group);
}

// The multirotor ranges are kept under this configuration element, not under the page's own
// element, which the constructor sets to AttMgrForm.
const char kMrElement[] = "MrCrashProtectForm";

// Redirects one field's range record to kMrElement. The field comes in by value, so this can wrap
// any builder's result without touching another field.
ZuParaField fromMr(ZuParaField f)
{
    return f.configFrom(kMrElement);
}

ZuParaStruct mrCrash()
{
    // Only the numeric fields go through fromMr, because the combos name no range record. Member
    // names and record names are separate strings and often differ: VelDTh takes its range from
    // DescentRateThreshold. Each must be spelled as its own side has it, so don't align one with
    // the other. The null groups mean that the records sit directly under the element.
    return ZuParaStruct::of("MRCrashProtectPara", AttMgrForm::CrashGroup)
        .title(QT_TRANSLATE_NOOP("AttMgrForm", "MsgMRCrashProtect"))
        .with({ onOff("EnableParachute", "cmb_CrashUmbrellValue", "LabCrashUmbrell"),
            fromMr(delay("OpenParachuteDelay", "spinBox_UmbrellaDelayValue", "LabUmbrellaDelay",
                "label_UmbrellaDelayRang", "OpenParachuteDelay", nullptr, 1)),
            onOff("OpenVelDProtect", "cmb_FallProtectValue", "LabFallProtect"),
            fromMr(real("VelDTh", "spinBox_CrashSpeedValue", "labCrashSpeed", "label_CrashSpeedRange",
                "DescentRateThreshold", nullptr)),
            fromMr(delay("VelDDelay", "spinBox_ProtectTimeValue", "LabProtectTime", "label_ProtectTimeRange",
                "DescentRateDelay", nullptr, 1)),
            onOff("OpenAttProtect", "cmb_RCPAttThrdProtectValue", "label_AttThrdProtect"),
            fromMr(whole("PitchTh", "spinBox_RCPPitchThrdValue", "label_PitchThrd", "label_PitchThrdRange",
                "PitchThreshold", nullptr)),
            fromMr(whole("RollTh", "spinBox_RCPRollThrdValue", "label_RollThrd", "label_RollThrdRange", "RollThreshold",
                nullptr)),
            fromMr(delay("AttDelay", "spinBox_RCPAttProtectDelayValue", "label_AttProtectDelay",
                "label_AttProtectDelayRange", "AttitudeDelay", nullptr, 1)),
            onOff("OpenAngRateProtect", "cmb_RCPAngRateThrdProtectValue", "label_AngRateThrdProtect"),
            fromMr(whole("AngRateTh", "spinBox_RCPAngRateThrdValue", "label_AngRateThrd", "label_AngRateThrdRange",
                "AngluarRateThreshold", nullptr)),
            fromMr(delay("AngRateDelay", "spinBox_RCPAngRateProtectDelayValue", "label_AngRateProtectDelay",
                "label_AngRateProtectDelayRange", "AngluarRateDelay", nullptr, 1)) });
}

ZuParaStruct fwParachute()
{
    // All four ranges come from this one group. The delay has precision 2 here, so one step of the
    // box is 0.01 s or 10 ms, where the multirotor delays step by 100 ms.
    const char* g = "DownCrashProtect";
    return ZuParaStruct::of("FWParachuteCtrlPara", AttMgrForm::CrashGroup)
        .title(QT_TRANSLATE_NOOP("AttMgrForm", "MsgFWParachuteCtrlPara"))
        .with({ delay("DelayTime", "spinBox_DelayTimeValue", "label_DelayTime", "label_DelayTimeValueRange",
                    "DelayTime", g, 2),
            real("CrashVeloctiyThreshold", "spinBox_CrashVelDThValue", "label_CrashVelDTh",
                "label_CrashVelDThValueRange", "CrashVelocity", g),
            real("CrashHeightThreshold", "spinBox_CrashHeightThValue", "label_CrashHeightTh",
                "label_CrashHeightThValueRange", "CrashHeight", g),
            real("CrashHeightErrThreshold", "spinBox_CrashHeightErrThValue", "label_CrashHeightErrTh",
                "label_CrashHeightErrThValueRange", "CrashHeightErr", g) });
}

ZuParaStruct fwParachuteEx()
{
    // The attitude and angular-rate boxes named below are the same widgets that mrCrash binds.
    // That works because the constructor adds either mrCrash or this structure, never both; a page
    // with both would have two fields writing to one box.
    const char* g = "RollCrashProtect";
    return ZuParaStruct::of("FWParachuteCtrlParaEx", AttMgrForm::CrashGroup)
        .title(QT_TRANSLATE_NOOP("AttMgrForm", "MsgFWParachuteCtrlParaEx"))
        .with({ onOff("OpenAttProtect", "cmb_RCPAttThrdProtectValue", "label_AttThrdProtect"),
            whole("PitchThreshold", "spinBox_RCPPitchThrdValue", "label_PitchThrd", "label_PitchThrdRange",
                "PitchThreshold", g),
            whole("RollThreshold", "spinBox_RCPRollThrdValue", "label_RollThrd", "label_RollThrdRange", "RollThreshold",
                g),
            delay("AttitudeProtectDealy", "spinBox_RCPAttProtectDelayValue", "label_AttProtectDelay",
                "label_AttProtectDelayRange", "AttitudeProtectDelay", g, 2),
            onOff("OpenAngRateProtect", "cmb_RCPAngRateThrdProtectValue", "label_AngRateThrdProtect"),
            whole("AnglarRateThreshold", "spinBox_RCPAngRateThrdValue", "label_AngRateThrd", "label_AngRateThrdRange",
                "AnglarRateTheshold", g),
            delay("AnglarRateProtectDelay", "spinBox_RCPAngRateProtectDelayValue", "label_AngRateProtectDelay",
                "label_AngRateProtectDelayRange", "AnglarRateDelay", g, 2) });
}

// Of the quad-plane profile only the protection mode is shown; the other bytes travel as the
// registry holds them.
ZuParaStruct qpProfile()
{
    // The three items stand for the values 0, 1 and 2 in this order, so a new mode belongs at the
    // end of the list.
    return ZuParaStruct::of("QPAerocraftPara", AttMgrForm::CrashGroup)
        .title(QT_TRANSLATE_NOOP("AttMgrForm", "MsgBasicProfileFlight"))
        .with({ ZuParaField::member("CrashProtectMode")
                    .combo("cmb_QpProtModeValue", "label_QpProtMode",
                        { QT_TRANSLATE_NOOP("AttMgrForm", "LitPrchtProtectNo"),
                            QT_TRANSLATE_NOOP("AttMgrForm", "LitPrchtProtectYes"),
                            QT_TRANSLATE_NOOP("AttMgrForm", "LitMRProtectTopLand") }) });
}

ZuParaStruct endurance(PROTOCOL_TYPE type)
{
    // The same stored number has a different wording per type: 1 reads LitHomeHover on a
    // multirotor and LitHomeCircle otherwise. The list therefore depends on the type, while the
    // member and the box stay the same.
    std::vector<const char*> items;
    // The other branch also serves a type that is not known, so the combo is never left without
    // items.
    if (type == PROTOCOL_FCS_MR)
        items = { QT_TRANSLATE_NOOP("AttMgrForm", "LitDisable"), QT_TRANSLATE_NOOP("AttMgrForm", "LitHomeHover"),
            QT_TRANSLATE_NOOP("AttMgrForm", "LitRuleLand") };
    else
        items = { QT_TRANSLATE_NOOP("AttMgrForm", "LitDisable"), QT_TRANSLATE_NOOP("AttMgrForm", "LitHomeCircle"),
            QT_TRANSLATE_NOOP("AttMgrForm", "LitHomeLand") };
    return ZuParaStruct::of("EnduranceProtectPara", AttMgrForm::EnduranceGroup)
        .title(QT_TRANSLATE_NOOP("AttMgrForm", "MsgEnduranceProtect"))
        .with({ ZuParaField::member("JumpMode").combo("cmb_EPJumpModeValue", "label_EPJumpMode", items),
            // The time-out shows signed; the converter table writes it unsigned.
            ZuParaField::member("TimeOut")
                .takenSigned()
                .shown("spinBox_EPTimeOutValue", "label_EPTimeOut", "label_EPTimeOutRange")
                .config("TimeOut", "EnduranceProtect")
                .intRange(100, 0, 1) });
}

ZuTransferOptions chainOptions()
{
    // Starts from the shared chain settings and asks for the flash at the end of the chain, where
    // the fixed-wing take-off page asks for one on each attempt.
    ZuTransferOptions o = autotl::chainOptions(ZuTransferOptions::AtEnd);
    o.refusedTextKey = nullptr;
    return o;
}

PROTOCOL_TYPE typeOf(MsgLooper* looper, PROTOCOL_TYPE vehicleType)
{
    // The condition groups as (type given or no looper): a given type wins, and without a looper
    // the argument comes back as it is, so PROTOCOL_NONE stays PROTOCOL_NONE and the null pointer
    // is not used. Only a missing type with a looper present asks the looper.
    return vehicleType != PROTOCOL_NONE || !looper ? vehicleType : looper->vehicleType();
}

} // namespace

// The type is settled here once and the tables are built for it. A later setProtocol refreshes the
// layout but doesn't choose new tables, so another vehicle type needs a new page.
AttMgrForm::AttMgrForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile, PROTOCOL_TYPE vehicleType)
    : ZuParaPage(parent, looper)
    , m_ui(std::make_unique<Ui::AttMgrForm>())
    , m_type(typeOf(looper, vehicleType))
    , m_crashTip(this, QStringLiteral(":/resources/advanced_protect_crashprotect_%1_%2.html"), 400, 50, 450)
    , m_durationTip(this, QStringLiteral(":/resources/advanced_protect_duration_%1_%2.html"), 20, 50, 120)
{
    // Has to run before buildKit and the captions, which refer to widgets by object name. It also
    // connects the slots named on_object_signal to their buttons.
    m_ui->setupUi(this);
    if (objectName().isEmpty()) setObjectName(QStringLiteral("AttMgrForm"));

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TR_NOOP("MsgAttMgrForm");
    desc.configElement = "AttMgrForm";
    // Positions in this list are the values of the Structure enum. Endurance must stay first at 0;
    // what is pushed below then lands at 1, 2 and 3.
    desc.structs = { endurance(m_type) };
    // Starts with an empty chain, which further down is the sign that the type has no crash
    // protection.
    ZuParaGroup crash { "groupBox_AttAngThrdProtect", QT_TR_NOOP("GpbAttAngRateThrdProtect"),
        "label_AttAngThrdProtectRxDataIcon", "btn_RCPAttAngThrdProtectDownloand", "btn_RCPAttAngThrdProtectUpload",
        {} };
    // One structure is enough for a multirotor, so its group uses the single-transfer options,
    // which set up no timer.
    if (m_type == PROTOCOL_FCS_MR) {
        desc.structs.push_back(mrCrash());
        crash.chain = { MrCrash };
        crash
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadingAttAngThrdProtFailed"), ZuTransferOptions::StayDownloading))
            .logs(ZuTransferLog::lines("Download  MR Crash Protect parameter[%s]",
                "Upload Crash Protects parameter[%s] [%s]",
                "Successful to download Attitude AnglarRate Threshold Protect parameter[%s]",
                "Failed to download Attitude AnglarRate Threshold Protect parameter[%s]",
                "%s to upload MR Crash Protect parameter[%s]"));
    } else if (m_type == PROTOCOL_FCS_FW || m_type == PROTOCOL_FCS_QP) {
        // Exported and imported as the descent thresholds, the attitude thresholds, the profile;
        // moved as the attitude thresholds, the descent thresholds, the profile.
        desc.structs.push_back(fwParachute());
        desc.structs.push_back(fwParachuteEx());
        // The chain holds positions in desc.structs, not protocol numbers. On a quad-plane the
        // list is endurance 0, descent 1, attitude 2, profile 3, and the chain becomes 2, 1, 3.
        crash.chain = { FwParachuteEx, FwParachute };
        // The profile must go into both the list and the chain: position 3 exists only when it was
        // pushed, so a chain entry without it would point past the end.
        if (m_type == PROTOCOL_FCS_QP) {
            desc.structs.push_back(qpProfile());
            crash.chain.push_back(QpProfile);
        }
        // The step texts follow the chain order, not the structure order. A fixed wing has two
        // steps and so has no use for the third text.
        crash.transfer(chainOptions())
            .logs(ZuTransferLog::lines(nullptr, "Upload Crash Protects parameter[%s] [%s]",
                "Successful to download Attitude Crash Protection parameter[0x%x]",
                "Failed to download Attitude Crash Protection parameter[0x%x]",
                "%s to upload Attitude Crash Protection parameter 0x%x")
                      .steps({ "Download Attitude AnglarRate Threshold Protect parameter[%s]",
                          "Download FW Parachute parameter[%s]",
                          "Download Basic Profile of Flight control parameter[%s]" }));
    }
    desc.groups = {
        ZuParaGroup { "groupBox_EPPara", QT_TR_NOOP("GpbEnduranceProtection"), "label_EPRxDataIcon", "btn_EPDownload",
            "btn_EPUpload", { Endurance } }
            .transfer(autotl::singleOptions(
                QT_TR_NOOP("MsgUploadingEnduranceProtectFailed"), ZuTransferOptions::StayDownloading))
            .logs(ZuTransferLog::lines("Download Endurance Protect parameter[%s]",
                "Upload Endurance Protect parameter[%s][%s]", "Successful to download Durance Protect parameter[%s]",
                "Failed to download Durance Protect parameter[%s]", "%s to upload Endurance Protect parameter[%s]")),
    };
    // Endurance comes first in a batch, and crash protection follows if the type has it.
    desc.batchGroups = { EnduranceGroup };
    // Pushed second, the crash group lands at index 1, which is the value of CrashGroup. Another
    // group put in before it would shift it away from the enum and from the slots.
    if (!crash.chain.empty()) {
        desc.groups.push_back(crash);
        desc.batchGroups.push_back(CrashGroup);
    }
    desc.options = autotl::singleOptions(nullptr, ZuTransferOptions::StayDownloading);
    // Indexes the group list, so it must come after desc.groups is filled and before buildKit
    // takes the description. The tip is a member because its address is handed on and has to
    // outlive this constructor.
    desc.groups[EnduranceGroup].help(&m_durationTip, "btnDurationProtParaMsgTip", true);
    buildKit(desc, kvconfigFile);

    // Pairs an object name with a translation key. Object names are case-sensitive and not uniform
    // here: labCrashSpeed starts with a small letter, LabCrashUmbrell with a capital.
    static const struct {
        const char* label;
        const char* key;
    } kCaptions[] = {
        { "label_DelayTime", QT_TR_NOOP("LabDelayTime") },
        { "label_CrashVelDTh", QT_TR_NOOP("LabCrashVelocity") },
        { "label_CrashHeightTh", QT_TR_NOOP("LabCrashHeight") },
        { "label_CrashHeightErrTh", QT_TR_NOOP("LabCrashHeightDiff") },
        { "label_QpProtMode", QT_TR_NOOP("LabProtectMode") },
        { "label_AttThrdProtect", QT_TR_NOOP("LabAttitudeThrdProtect") },
        { "label_PitchThrd", QT_TR_NOOP("LabPitchThrd") },
        { "label_PitchThrdUnit", QT_TR_NOOP("LabDeg") },
        { "label_RollThrd", QT_TR_NOOP("LabRollThrd") },
        { "label_RollThrdUnit", QT_TR_NOOP("LabDeg") },
        { "label_AttProtectDelay", QT_TR_NOOP("LabAttitudeProtectDelay") },
        { "label_AngRateThrdProtect", QT_TR_NOOP("LabAngleRateThrdProtect") },
        { "label_AngRateThrd", QT_TR_NOOP("LabAngleRateThrd") },
        { "label_AngRateThrdUnit", QT_TR_NOOP("LabDegPerSec") },
        { "label_AngRateProtectDelay", QT_TR_NOOP("LabAngleRatePotectDelay") },
        { "label_EPJumpMode", QT_TR_NOOP("LabJumpMode") },
        { "label_EPTimeOut", QT_TR_NOOP("LabTimeOut") },
        { "LabCrashUmbrell", QT_TR_NOOP("LabCrashUmbrell") },
        { "LabUmbrellaDelay", QT_TR_NOOP("LabUmbrellaDelay") },
        { "LabFallProtect", QT_TR_NOOP("LabFallProtect") },
        { "labCrashSpeed", QT_TR_NOOP("LabCrashSpeed") },
        { "LabProtectTime", QT_TR_NOOP("LabProtectTime") },
        { "labSplAngVelAbnormal", QT_TR_NOOP("LabAngVelAbnormal") },
        { "labSplAttAbnormal", QT_TR_NOOP("LabAttAbnormal") },
        { "labSplLandAbnormal", QT_TR_NOOP("LabLandAbnormal") },
    };
    for (const auto& c : kCaptions)
        addCaption(c.label, c.key);
    // Tied to the page through the button itself and not to the crash group, since that group is
    // missing for some types while the button is part of the form for all of them.
    addHelpTip(&m_crashTip, m_ui->btnCrashProtParaMsgTip, true);
}

// Defined here and not in the header because deleting m_ui needs the complete Ui::AttMgrForm,
// which the header only declares.
AttMgrForm::~AttMgrForm() = default;

void AttMgrForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    ZuParaPage::setProtocol(protocol);
    // Comes after the base call so that the layout has the last word on which rows are visible and
    // enabled.
    showLayout();
}

void AttMgrForm::showLayout()
{
    // For a type that is not a flight controller the rows stay as the form has them.
    if (!isFlightController(m_type)) return;
    const bool mr = m_type == PROTOCOL_FCS_MR;
    const bool qp = m_type == PROTOCOL_FCS_QP;
    // One entry per group of widgets that stand or fall together. The rows marked !mr serve fixed
    // wing and quad-plane alike, and the mode row only the quad-plane. Attitude and angular-rate
    // rows are not listed, as all three types use them. The widget lists live just as long as this
    // local array; returning or copying them out of the function would leave them dangling.
    const struct {
        std::initializer_list<QWidget*> row;
        bool shown;
    } rows[] = {
        { { m_ui->LabCrashUmbrell, m_ui->cmb_CrashUmbrellValue }, mr },
        { { m_ui->LabUmbrellaDelay, m_ui->spinBox_UmbrellaDelayValue, m_ui->label_UmbrellaDelayUnit,
              m_ui->label_UmbrellaDelayRang },
            mr },
        { { m_ui->LabFallProtect, m_ui->cmb_FallProtectValue }, mr },
        { { m_ui->labCrashSpeed, m_ui->spinBox_CrashSpeedValue, m_ui->label_CrashSpeedUnit,
              m_ui->label_CrashSpeedRange },
            mr },
        { { m_ui->LabProtectTime, m_ui->spinBox_ProtectTimeValue, m_ui->label_ProtectTimeUnit,
              m_ui->label_ProtectTimeRange },
            mr },
        { { m_ui->label_CrashVelDTh, m_ui->spinBox_CrashVelDThValue, m_ui->label_CrashVelDThUnit,
              m_ui->label_CrashVelDThValueRange },
            !mr },
        { { m_ui->label_CrashHeightTh, m_ui->spinBox_CrashHeightThValue, m_ui->label_CrashHeightThUnit,
              m_ui->label_CrashHeightThValueRange },
            !mr },
        { { m_ui->label_CrashHeightErrTh, m_ui->spinBox_CrashHeightErrThValue, m_ui->label_CrashHeightErrThUnit,
              m_ui->label_CrashHeightErrThValueRange },
            !mr },
        { { m_ui->label_DelayTime, m_ui->spinBox_DelayTimeValue, m_ui->label_DelayTimeUnit,
              m_ui->label_DelayTimeValueRange },
            !mr },
        { { m_ui->label_QpProtMode, m_ui->cmb_QpProtModeValue }, qp },
    };
    for (const auto& r : rows)
        for (QWidget* w : r.row) {
            // Both states are set in both directions, so repeated calls with the same type give
            // the same result.
            w->setVisible(r.shown);
            w->setEnabled(r.shown);
        }
}

// Qt connects this slot by its name, which must be on_, the button's object name, then _clicked.
// Renaming either side alone still compiles but leaves the button dead.
void AttMgrForm::on_btn_EPDownload_clicked()
{
    kit()->startDownload(EnduranceGroup);
}

void AttMgrForm::on_btn_EPUpload_clicked()
{
    kit()->startUpload(EnduranceGroup);
}

// The spelling Downloand is also that of the button in the form and in the group table; all three
// have to change together.
void AttMgrForm::on_btn_RCPAttAngThrdProtectDownloand_clicked()
{
    // Without crash protection there is one group, and 1 > 1 is false, so the click does nothing.
    // With it the size is 2 and the index 1 is valid.
    if (kit()->desc().groups.size() > CrashGroup) kit()->startDownload(CrashGroup);
}

void AttMgrForm::on_btn_RCPAttAngThrdProtectUpload_clicked()
{
    // The same bound as for the download, so an upload can't be started for a group that was never
    // added.
    if (kit()->desc().groups.size() > CrashGroup) kit()->startUpload(CrashGroup);
}

void AttMgrForm::on_btnCrashProtParaMsgTip_clicked()
{
    m_crashTip.toggle(m_ui->btnCrashProtParaMsgTip, false);
}
