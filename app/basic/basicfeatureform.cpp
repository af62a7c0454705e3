/*
 * Shows and transfers the basic flight profile and the home-point defaults by describing them as
 * data and leaving the work to the page kit. A profile function per vehicle type lists the
 * controller structures, ties their members to widgets by object name and gives the transfer
 * order; buildDesc() turns this into groups and batch steps. The constructor fixes the vehicle
 * type, sets up the form and then builds the kit, and that order matters because the description
 * depends on the type and the kit works on the form's widgets. The apply methods and button slots
 * address the kit by the structure indexes and groups set there. The fixed wing's fall-off mode is
 * the one value spread over two structures, so it has code of its own.
 */
#include "basicfeatureform.h"

#include "ui_basicfeatureform.h"

#include <QSignalBlocker>

#include <utility>

namespace {

// The same context is written out in each QT_TRANSLATE_NOOP of this file; a key marked under
// another context would not be found.
const char kContext[] = "BasicFeatureForm";
// Fixed wing and quad-plane take their ranges from one element, which real() uses by default.
// Multirotor fields have to name kBasicMr themselves.
const char kBasicFwQp[] = "BasicPara";
const char kBasicMr[] = "BasicParaMR";

// The font name is not ASCII and the slots below decode the style with fromUtf8, so the source
// file has to stay in UTF-8.
const char* const kTabOn = "border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                           "color:rgb(22,148,241);border-style:solid;";
const char* const kTabOff = "font-family:微软雅黑;font:10pt; color: black;";

// A float shown as it travels, its range under the layout's element of kvconfig.xml.
ZuParaField real(const char* member, const char* box, const char* caption, const char* range, const char* cfg,
    const char* group = kBasicFwQp)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group);
}

// It takes no group, unlike real(): the two fields made with it, the engine number and the
// tachometer frequency, belong to the fixed-wing and quad-plane layouts.
ZuParaField integer(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, kBasicFwQp).intRange(100, 0, 1);
}

// The items are the box's entries in order, and values, when given, holds the number each entry
// stands for. FallOffMode is the one field that passes them, as two of its entries share a number.
ZuParaField choice(const char* member, const char* box, const char* caption, std::vector<const char*> items,
    std::vector<int> values = {})
{
    return ZuParaField::member(member).combo(box, caption, std::move(items), std::move(values));
}

// The fields both aerocraft layouts share (the quad-plane's lie further on from the engine
// number, after its transition airspeed).
std::vector<ZuParaField> aerocraftFields()
{
    // Fields are named by structure member and not by offset, which lets one list serve two
    // structures laid out differently. The member, widget and configuration names are lookup keys,
    // so spellings such as RotateRrequecy or WingAttchedAngle must be kept as they are.
    return {
        real("StallDevation", "spinBox_StallDeviationValue", "label_StallDevation", "label_StallDeviationValueRange",
            "StallSpeed"),
        real("CruiseVelocity", "spinBox_CruiseVelocityValue", "label_CruiseVelocity", "label_CruiseVelocityValueRange",
            "CruiseSpeed"),
        integer("EngineNumber", "spinBox_EngineNumberValue", "label_EngineNumber", "label_EngineNumberValueRange",
            "EngineNumber"),
        integer("RotateRrequecy", "spinBox_RotateFrequencyValue", "label_RotateRrequecy",
            "label_RotateFrequencyValueRange", "TachometerFreq"),
        real("FlightWeight", "spinBox_GNCWeightValue", "label_GNCWeight", "label_GNCWeightValueRange", "TakeOffWeight"),
        real("EngineThrustMax", "spinBox_EngineThrustMaxValue", "label_EngineThrustMax",
            "label_EngineThrustMaxValueRange", "MaxEngineThrust"),
        choice("TurnMode", "cmb_TurnModeValue", "label_TurnMode",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitTurnModeALL"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitTurnModeELE") }),
        real("FlyAngle", "spinBox_AngleofAttackValue", "label_AngleofAttack", "label_AngleofAttackValueRange",
            "AngleofAttack"),
        real("WingAttchedAngle", "spinBox_InstallAngleWingValue", "label_InstallAngleWing",
            "label_InstallAngleWingValueRange", "InstalledWingAngle"),
    };
}

// This is the first field of every mode configuration, which puts LandMode at field index 1. The
// entry order matters as well: on_cmb_HomePointModeValue_activated() treats entry 0, the manual
// setting, differently from the others.
ZuParaField homePointMode()
{
    return choice("HomePointMode", "cmb_HomePointModeValue", "label_HomePointMode",
        { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitManulSet"), QT_TRANSLATE_NOOP("BasicFeatureForm", "LitAutoCatch"),
            QT_TRANSLATE_NOOP("BasicFeatureForm", "LitUseBeacon") });
}

const char* const kAeroTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicProfileFlightDefaultPara");
const char* const kModeTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgGNCModeConfigurePara");
const char kHomePoint[] = "HomePointDefaultPara";

// A vehicle type's basic profile: its structures before the home point, in import order, the
// basic chain by structure name, the aerocraft and mode-configuration structures and, on the
// fixed wing, the field the fall-off box writes LandMode through.
struct BasicProfile {
    // The order here also fixes the indexes that buildDesc() keeps in m_aero, m_mode and m_home.
    std::vector<ZuParaStruct> structs;
    // Transfer order, independent of the order of structs. Each name has to match a structure
    // listed there.
    std::vector<const char*> chain;
    const char* aerocraft = nullptr;
    const char* modeConfig = nullptr;
    // Field index within the mode configuration. It stays -1 where LandMode has a box of its own.
    int landField = -1;
};

// A profile's first two structures: the aerocraft parameters and the mode configuration (the
// home-point mode, then the vehicle type's LandMode).
BasicProfile profileStart(
    int group, const char* aerocraft, std::vector<ZuParaField> aeroFields, const char* modeConfig, ZuParaField landMode)
{
    BasicProfile p;
    p.aerocraft = aerocraft;
    p.modeConfig = modeConfig;
    // The aerocraft structure becomes index 0 and the mode configuration index 1 for each vehicle
    // type; the structures added afterwards follow from 2 on.
    p.structs.push_back(ZuParaStruct::of(aerocraft, group).title(kAeroTitle).with(std::move(aeroFields)));
    p.structs.push_back(
        ZuParaStruct::of(modeConfig, group).title(kModeTitle).with({ homePointMode(), std::move(landMode) }));
    return p;
}

// The limits fixed wing and quad-plane share; the quad-plane's file carries them in the
// fixed-wing pages' part.
void addFwLimits(BasicProfile& p, int group, bool qp)
{
    // The structure is taken by value, so marking it affects just the copy that is added. On the
    // quad-plane the three limits are still shown, transferred and imported here, and merely left
    // out of this page's part of the export.
    auto fromFw = [qp](ZuParaStruct st) { return qp ? st.notExported() : st; };
    p.structs.push_back(fromFw(
        ZuParaStruct::of("FWAirspeedCtrlPara", group)
            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWAirSpeed"))
            .with({ real("MaxLimit", "spinBox_MaxThrValue", "label_MaxThr", "label_MaxThrValueRange", "MaxThrottle"),
                real("MinLimit", "spinBox_MinThrValue", "label_MinThr", "label_MinThrValueRange", "MinThrottle") })));
    // The two limits are the ends of one range: MaxLimit bounds the climb angle and MinLimit the
    // dive angle. Neither is scaled, so the dive box shows the number with the sign it has in the
    // structure, unlike the multirotor's descent speeds.
    p.structs.push_back(fromFw(ZuParaStruct::of("FWHeightCtrlPara", group)
                                   .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWHeight"))
                                   .with({ real("MaxLimit", "spinBox_MaxClimbAngValue", "label_MaxClimbAng",
                                               "label_MaxClimbAngValueRange", "MaxClimbAngle"),
                                       real("MinLimit", "spinBox_MaxDiveAngValue", "label_MaxDiveAng",
                                           "label_MaxDiveAngValueRange", "MaxDiveAngle") })));
    p.structs.push_back(fromFw(ZuParaStruct::of("FWGuiCtrlPara", group)
                                   .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWGuiCtrl"))
                                   .with({ real("RollLimit", "spinBox_MaxRollVaule", "label_MaxRoll",
                                       "label_MaxRollValueRange", "MaxRoll") })));
}

BasicProfile fwProfile(int group)
{
    std::vector<ZuParaField> fields = aerocraftFields();
    fields.insert(fields.end(),
        {
            choice("NeedInstallParachute", "cmb_UseParachuteValue", "label_UseParachute",
                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPrchtNo"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPrchtYes") }),
            choice("TakeOffMode", "cmb_TakeOffModeValue", "label_TakeOffMode",
                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitTakeOffLaunch"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitTakeOffRun") }),
            // The last two entries both land with mode 2; the mode configuration's
            // LandMode tells them apart (on_cmb_FallOffModeValue_activated).
            choice("FallOffMode", "cmb_FallOffModeValue", "label_FallOffMode",
                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitFallOffPrcht"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitFallOffRun"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitDynHitNet"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitDynPrcht") },
                { 0, 1, 2, 2 }),
        });
    // LandMode has no widget of its own here: pageSet() marks it as a value the page supplies,
    // which on_cmb_FallOffModeValue_activated() does through setFieldValue().
    BasicProfile p = profileStart(
        group, "FWAerocraftPara", std::move(fields), "FWFCModeConfig", ZuParaField::member("LandMode").pageSet());
    // Index 1, because profileStart() puts the home-point mode at 0. Another field placed before
    // LandMode would have to move this number too.
    p.landField = 1;
    addFwLimits(p, group, false);
    // The mode configuration travels ahead of the aerocraft structure although it stands after it
    // in structs. A download therefore has LandMode in the page copy by the time FallOffMode
    // arrives, and showFallOffMode() can read both.
    p.chain = { p.modeConfig, p.aerocraft, "FWAirspeedCtrlPara", "FWHeightCtrlPara", "FWGuiCtrlPara" };
    return p;
}

BasicProfile qpProfile(int group)
{
    // The crash-protection field uses the box that fwProfile() ties to NeedInstallParachute, with
    // three entries in place of two. The two do not collide, since a page is built from a single
    // profile.
    std::vector<ZuParaField> fields = aerocraftFields();
    fields.insert(fields.end(),
        {
            // Hidden on the quad-plane, yet carried through downloads and uploads.
            choice("CrashProtectMode", "cmb_UseParachuteValue", "label_UseParachute",
                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPrchtProtectNo"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPrchtProtectYes"),
                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitMRProtectTopLand") }),
            real("TransformVelocity", "spinBox_QpTransASValue", "label_QpTransAS", "label_QpTransASValueRange",
                "QpTransSpeed"),
        });
    // Here LandMode has a box of its own, so landField keeps its -1 and the fall-off slot does
    // nothing.
    BasicProfile p = profileStart(group, "QPAerocraftPara", std::move(fields), "QPFCModeConfig",
        choice("LandMode", "cmb_QpFallOffModeValue", "label_QpFallOffMode",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPointLand"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitGuidePtLand") }));
    addFwLimits(p, group, true);
    p.structs.push_back(ZuParaStruct::of("MRLocationHVelAttCtrlPara", group)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRLocationHVelAttCtrl"))
                            .with({ real("Limit", "spinBox_MrAttrLimitValue", "labMrAttrLimit",
                                "label_MrAttrLimitValueRange", "MrAttrLimit") })
                            // The multirotor location page writes and requires the object;
                            // this page reads it too, so that both show and list what a file holds.
                            .notExported()
                            .importedWhenPresent());
    p.chain = { p.modeConfig, p.aerocraft, "FWAirspeedCtrlPara", "FWHeightCtrlPara", "FWGuiCtrlPara",
        "MRLocationHVelAttCtrlPara" };
    return p;
}

BasicProfile mrProfile(int group)
{
    // The multirotor's aerocraft structure has no field on this page.
    BasicProfile p = profileStart(group, "MRAerocraftPara", {}, "MRFCModeConfig",
        choice("LandMode", "cmb_MRALPLandModeValue", "label_MRALPLandMode",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitSpecPtLand"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitDynRecovery") }));
    // The factor turns the sign between box and structure: a MinLimit of -2.5 shows as 2.5, and
    // 2.5 entered goes out as -2.5. MaxLimit, the climb, is positive on both sides and needs no
    // factor.
    p.structs.push_back(ZuParaStruct::of("MRHeightVVelCtrlPara", group)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRHeightVVelCtrl"))
                            .with({ real("MaxLimit", "spinBox_RisSpeedValue", "LabRisSpeed", "label_RisSpeedValueRange",
                                        "MaxAscentVelocity", kBasicMr),
                                // The box shows the descent speed; the controller holds it negative.
                                real("MinLimit", "spinBox_DecSpeedValue", "label_DecSpeed", "label_DecSpeedRange",
                                    "MaxDescendVelocity", kBasicMr)
                                    .scaled(-1) }));
    p.structs.push_back(ZuParaStruct::of("MRVelUCtrlPara2", group)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRVelUCtrl"))
                            .with({ real("MinThr", "spinBox_MinThrValueMR", "label_MinThrMR",
                                        "label_MinThrValueRangeMR", "MinThr", kBasicMr),
                                real("MaxThr", "spinBox_MaxThrValueMR", "label_MaxThrMR", "label_MaxThrValueRangeMR",
                                    "MaxThr", kBasicMr) }));
    p.structs.push_back(ZuParaStruct::of("MRLocationHVelAttCtrlPara", group)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRLocationHVelAttCtrl"))
                            .with({ real("Limit", "spinBox_MaxAttitudeValue", "LabMaxAttitude",
                                "label_MaxAttitudeValueRange", "Limit", kBasicMr) }));
    // The yaw row is hidden before firmware 2.13.0 by the page; the byte still travels from
    // the page copy.
    p.structs.push_back(ZuParaStruct::of("MRAirlineCtrlPara", group)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRAirlineCtrlPara"))
                            .with({ choice("YawYokeCtrl", "cmb_MRALPYawRCValue", "label_MRALPYawRC",
                                        { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitClose"),
                                            QT_TRANSLATE_NOOP("BasicFeatureForm", "LitOpen") }),
                                real("TarVelLimitDown", "spinBox_DecSpeedRouteValue", "label_DecSpeedRoute",
                                    "label_DecSpeedRouteRange", "MaxDescendVelRoute", kBasicMr)
                                    .scaled(-1),
                                real("TarVelLimitUp", "spinBox_RisSpeedRouteValue", "LabRisSpeedRoute",
                                    "label_RisSpeedRouteValueRange", "MaxAscentVelRoute", kBasicMr) }));
    // The aerocraft structure is part of the chain although no box shows it; it travels as the
    // page copy holds it. Here it comes fifth, whereas on the other two vehicle types it comes
    // second.
    p.chain = { p.modeConfig, "MRHeightVVelCtrlPara", "MRVelUCtrlPara2", "MRLocationHVelAttCtrlPara", p.aerocraft,
        "MRAirlineCtrlPara" };
    return p;
}

// A vehicle type outside the three has no basic profile.
BasicProfile profileOf(PROTOCOL_TYPE type, int group)
{
    // For any other type the empty profile leaves the home-point defaults as the page's sole
    // structure, and the batch steps set in buildDesc() fail.
    switch (type) {
    case PROTOCOL_FCS_MR:
        return mrProfile(group);
    case PROTOCOL_FCS_FW:
        return fwProfile(group);
    case PROTOCOL_FCS_QP:
        return qpProfile(group);
    default:
        return {};
    }
}

// Home-point defaults, every vehicle type: metres and metres per second on the boxes,
// millimetres and centimetres per second on the wire. For the multirotor the flag byte goes
// back as the controller reported it.
ZuParaStruct homePointDefaults(PROTOCOL_TYPE type)
{
    // Height and speed are scaled, the radius is not: 50000 from the controller shows as a height
    // of 50, 1500 as a speed of 15, while a radius of 80 shows as 80. The range limits come from a
    // different configuration element for the multirotor than for the other two types.
    const bool mr = type == PROTOCOL_FCS_MR;
    const char* homeCfg = mr ? "AdvancedParaHomingpointMR" : "AdvancedParaHomingpointFWQP";
    std::vector<ZuParaField> home = {
        ZuParaField::member("RelativeHeight")
            .shown("spinBox_HPTRelHeightValue", "label_HPTRelHeight", "label_HPTRelHeightRange")
            .scaled(0.001, true)
            .config("DefRelHeight", homeCfg)
            .intRange(100, 0, 1),
        ZuParaField::member("Velocity")
            .shown("spinBox_HPTSpeedValue", "label_HPTSpeed", "label_HPTSpeedRange")
            .scaled(0.01, true)
            .config("DefVelocity", homeCfg)
            .intRange(100, 0, 1),
        ZuParaField::member("Radius")
            .shown("spinBox_HPTRadiusValue", "label_HPTRadius", "label_HPTRadiusRange")
            .config("DefRaius", homeCfg)
            .intRange(100, 0, 1),
    };
    // The multirotor gets neither field, and applyLayout() hides both boxes for it. A field added
    // here without its widgets being shown there, or the other way round, would leave the two out
    // of step.
    if (type == PROTOCOL_FCS_FW || type == PROTOCOL_FCS_QP) {
        home.push_back(choice("HeightProtection", "cmb_HPTHeightProtectValue", "label_HPTHeightProtect",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitImmLift"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitHeightProtect") }));
        home.push_back(choice("HomeDirection", "cmb_HPTHomeDirectionValue", "label_HPTHomeDirection",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitClockwise"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitAnticlockwise") }));
    }
    // The name constant is used again for the home-point chain in buildDesc(), so structure and
    // chain cannot drift apart. The group is the same for each vehicle type, unlike that of the
    // basic structures.
    return ZuParaStruct::of(kHomePoint, BasicFeatureForm::HomePointGroup)
        .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgHomePointDefaultPara"))
        .with(std::move(home));
}

} // namespace

BasicFeatureForm::BasicFeatureForm(
    QWidget* parent, MsgLooper* looper, const QString& kvconfigFile, PROTOCOL_TYPE vehicleType)
    : ZuParaPage(parent, looper)
    , ui(new Ui::BasicFeatureForm)
    , m_basicTip(this, QStringLiteral(":/resources/basic_basicfeature_basicpara_%1_%2.html"), 10, 0)
    , m_fwQpTip(this, QStringLiteral(":/resources/basic_basicfeature_basicpara_%1_%2.html"), 0, 50)
    , m_homeTip(this, QStringLiteral(":/resources/basic_basicfeature_advancedpara_%1_%2.html"), 10, 0)
{
    // PROTOCOL_NONE asks for the looper's vehicle type. Without a looper it stays, and the page
    // gets the empty profile. The type is settled here, ahead of buildDesc(); a later
    // setProtocol() leaves it as it is.
    if (vehicleType == PROTOCOL_NONE && looper) vehicleType = looper->vehicleType();
    m_type = vehicleType;
    ui->setupUi(this);
    ui->btnFwQpBasicParaMsgTip->setIconSize(QSize(25, 25));

    ZuParaPageDesc desc;
    buildDesc(desc);
    // The help buttons are added after buildDesc(), which assigns the whole group list and would
    // discard them. The groups are indexed by enum value, so that list has to follow the enum's
    // order.
    desc.groups[MrBasicGroup].help(&m_basicTip, "btnBaseParaTip", true);
    desc.groups[FwQpBasicGroup].help(&m_fwQpTip, "btnFwQpBasicParaMsgTip", true);
    desc.groups[HomePointGroup].help(&m_homeTip, "btnHPDParaTip", true);
    buildKit(desc, kvconfigFile);
    // Shown before the value slots are connected: the page copy keeps what the controller said.
    if (m_type == PROTOCOL_FCS_QP) ui->spinBox_QpTransASValue->setValue(1);
    // The entry to show depends on FallOffMode in the aerocraft structure and LandMode in the mode
    // configuration, so the arrival of either one can change it. The other vehicle types keep
    // LandMode in a separate box and need no such step.
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        if (m_type == PROTOCOL_FCS_FW && (s == m_aero || s == m_mode)) showFallOffMode();
    });

    // Labels whose caption key is the same for each vehicle type. Several labels may share a key,
    // as the three landing-mode labels do, but each has its own line, since the pages for the
    // different types hold separate widgets.
    static const struct {
        const char* label;
        const char* key;
    } kCaptions[] = {
        { "labSplBasicFeature", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabBasicFeature") },
        { "labSplAirSpeed", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabAirSpeed") },
        { "labSplAttitude", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabAttitude") },
        { "labSplEngine", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabEngine") },
        { "label_GNCWeight", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabFlyWeight") },
        { "label_InstallAngleWing", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabInstWingAng") },
        { "label_AngleofAttack", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabAOA") },
        { "label_TurnMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabTurnMode") },
        { "label_TakeOffMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabTakeOffMode") },
        { "label_FallOffMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabFallOffMode") },
        { "label_QpFallOffMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabFallOffMode") },
        { "label_StallDevation", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabStallSpeed") },
        { "label_CruiseVelocity", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabCruiseVelocity") },
        { "label_QpTransAS", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabTransAS") },
        { "label_MaxClimbAng", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxClimbAng") },
        { "label_MaxDiveAng", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxDiveAng") },
        { "label_MaxRoll", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxRoll") },
        { "labMrAttrLimit", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMrAttrLimit") },
        { "label_MaxThr", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxThr") },
        { "label_MinThr", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMinThr") },
        { "label_EngineNumber", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabEngineNum") },
        { "label_RotateRrequecy", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabTachFreq") },
        { "label_EngineThrustMax", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxEngineThrust") },
        { "LabRisSpeed", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabRisSpeed") },
        { "label_DecSpeed", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabDecSpeed") },
        { "LabRisSpeedRoute", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabRisSpeedRoute") },
        { "label_DecSpeedRoute", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabDecSpeedRoute") },
        { "label_MaxThrMR", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxThr") },
        { "label_MinThrMR", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMinThr") },
        { "LabMaxAttitude", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabMaxAttitude") },
        { "label_MRALPYawRC", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabYawRC") },
        { "label_MRALPLandMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabFallOffMode") },
        { "label_HomePointMode", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabHomePointMode") },
        { "label_HPTRelHeight", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabRelHeight") },
        { "label_HPTRadius", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabRadius") },
    };
    for (const auto& c : kCaptions)
        addCaption(c.label, c.key);
    // This caption and the speed caption below depend on the vehicle type and so cannot go in the
    // static table. applyLayout() sets the same two texts, and both places have to agree.
    addCaption("label_UseParachute",
        m_type == PROTOCOL_FCS_QP ? QT_TRANSLATE_NOOP("BasicFeatureForm", "LabCrashProtectMode")
                                  : QT_TRANSLATE_NOOP("BasicFeatureForm", "LabParcht"));
    addCaption("label_HPTSpeed",
        m_type == PROTOCOL_FCS_MR ? QT_TRANSLATE_NOOP("BasicFeatureForm", "LabVelocity")
                                  : QT_TRANSLATE_NOOP("BasicFeatureForm", "LabCAS"));
    if (m_type == PROTOCOL_FCS_FW || m_type == PROTOCOL_FCS_QP) {
        addCaption("label_HPTHeightProtect", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabHeightProtect"));
        addCaption("label_HPTHomeDirection", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabHomeDirection"));
    }
    // Comes last, when kit and captions are in place, and also selects the tab the page opens
    // with.
    applyLayout();
}

BasicFeatureForm::~BasicFeatureForm()
{
    delete ui;
}

void BasicFeatureForm::buildDesc(ZuParaPageDesc& desc)
{
    const bool mr = m_type == PROTOCOL_FCS_MR;
    const char* basicTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicPara");
    // The group given to the profile has to be the one whose chain is filled in below, as the
    // structures carry it with them.
    BasicProfile profile = profileOf(m_type, mr ? MrBasicGroup : FwQpBasicGroup);
    desc.structs = std::move(profile.structs);
    m_aero = desc.structIndex(profile.aerocraft);
    m_mode = desc.structIndex(profile.modeConfig);
    m_landField = profile.landField;
    // Taken before the structure is added, so the size is its index: 5 on the fixed wing, after
    // aerocraft, mode, airspeed, height and guidance, and 6 on the quad-plane and the multirotor.
    m_home = int(desc.structs.size());
    desc.structs.push_back(homePointDefaults(m_type));
    // Names become positions in desc.structs, so this has to wait until the structures are
    // complete, home point included. The fixed wing's chain gives 1, 0, 2, 3, 4 and the
    // multirotor's 1, 2, 3, 4, 0, 5.
    const std::vector<int> basicChain = desc.chainOf(profile.chain);
    // The home-point mode is a field of the mode configuration, so that structure travels with the
    // defaults as well. It is thus in both chains, and either upload sends its LandMode too.
    const std::vector<int> homeChain = desc.chainOf({ profile.modeConfig, kHomePoint });

    // The texts are printf-style formats. The placeholders at each position match in number and
    // type across the three sets, and a changed text has to keep them.
    const ZuTransferLog fwQpLog = ZuTransferLog::lines("Download Basic Profile of Flight control parameter[%s]",
        "Upload Basic Profile of Flight control parameter[%s][%s]",
        "Successful to download Basic Feature parameter[0x%x]", "Failed to download Basic Feature parameter[0x%x]",
        "%s to upload Basic Parametr FW 0x%x");
    const ZuTransferLog mrLog = ZuTransferLog::lines("Download Basic Profile of Flight control parameter[%s]",
        "Upload Basic MRLocationForm control parameter[%s][%s]",
        "Successful to download Basic BasicFeatureForm parameter[0x%x]",
        "Failed to download Basic BasicFeatureForm parameter[0x%x]",
        "%s to upload BasicFeatureForm::handleMRUploaded 0x%x");
    // The home point defaults are the same structure on every vehicle type.
    const ZuTransferLog homeLog = ZuTransferLog::lines(nullptr, "Upload Home Point Default parameter[%s][%s]",
        "Successful to download Home Point Default parameter[0x%x]",
        "Failed to download Home Point Default parameter[0x%x]", "%s to upload Home Point Default parameter 0x%x");

    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicFeatureForm");
    desc.configElement = "BasicFeatureForm";
    // The group that does not belong to the vehicle type gets an empty chain, because the indexes
    // in basicChain hold for the one profile that was built.
    desc.groups = {
        ZuParaGroup { nullptr, basicTitle, "label_RxDataIcon", "btn_FWBPDownload", "btn_FWBPUpload",
            mr ? std::vector<int>() : basicChain }
            .logs(fwQpLog)
            .only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        ZuParaGroup { nullptr, basicTitle, "label_RxDataIconMR", "btn_MRBPDownload", "btn_MRBPUpload",
            mr ? basicChain : std::vector<int>() }
            .logs(mrLog)
            .only({ PROTOCOL_FCS_MR }),
        ZuParaGroup { "groupBox_HPTDefPara", QT_TRANSLATE_NOOP("BasicFeatureForm", "GpbHomePointDefPara"),
            "label_HPTDefParaRxDataIcon", "btn_HPTDefParaDownload", "btn_HPTDefParaUpload", homeChain }
            .logs(homeLog),
    };
    // Two steps on every vehicle type: the basic chain, then the home-point chain; a vehicle
    // type outside 1 to 3 has neither and fails both.
    auto known = [](PROTOCOL_TYPE type, const tVer&) { return type >= PROTOCOL_FCS_MR && type <= PROTOCOL_FCS_QP; };
    // The conditions leave two active steps for each type: the multirotor runs its basic group and
    // then the home point, while an unknown type meets the failing call twice. It thereby reports
    // failure and does not pass as having nothing to do.
    auto unknown = [](PROTOCOL_TYPE type, const tVer&) { return !isFlightController(type); };
    auto fail = [](bool) { return false; };
    const std::vector<ZuBatchStep> steps = {
        ZuBatchStep::ofGroup(FwQpBasicGroup).only({ PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }),
        ZuBatchStep::ofGroup(MrBasicGroup).only({ PROTOCOL_FCS_MR }),
        ZuBatchStep::call(fail).activeWhen(unknown),
        ZuBatchStep::ofGroup(HomePointGroup).activeWhen(known),
        ZuBatchStep::call(fail).activeWhen(unknown),
    };
    // One list serves both directions, so a step number means the same group in a download and an
    // upload.
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;

    ZuTransferOptions options = ZuTransferOptions::resending();
    options.giveUp = ZuTransferOptions::Silent;
    options.queueSlots = 15;
    desc.options = options;
}

// The index depends on the vehicle type's profile, so it is looked up by name at each call. The
// aerocraft, mode and home-point structures have theirs kept in members.
int BasicFeatureForm::structureOf(const char* name) const
{
    return kit()->desc().structIndex(name);
}

// A negative index marks a structure this vehicle type's profile does not have. The call then
// returns false before reaching the kit, as applyMRVelUCtrlPara2() does on a fixed wing.
bool BasicFeatureForm::applyTo(int s, const uchar* data, int len, bool apply)
{
    return s >= 0 && kit()->apply(s, data, len, apply);
}

// Serves all three vehicle types: m_aero stands for the fixed-wing, quad-plane or multirotor
// structure, and data has to be in the layout of that one.
bool BasicFeatureForm::applyAerocraftPara(const uchar* data, int len, bool apply)
{
    return applyTo(m_aero, data, len, apply);
}

bool BasicFeatureForm::applyFWAirspeedCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("FWAirspeedCtrlPara"), data, len, apply);
}

bool BasicFeatureForm::applyFWHeightCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("FWHeightCtrlPara"), data, len, apply);
}

bool BasicFeatureForm::applyFWGuiCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("FWGuiCtrlPara"), data, len, apply);
}

bool BasicFeatureForm::applyFCModeConfig(const uchar* data, int len, bool apply)
{
    return applyTo(m_mode, data, len, apply);
}

bool BasicFeatureForm::applyHomePointDefaultPara(const uchar* data, int len, bool apply)
{
    return applyTo(m_home, data, len, apply);
}

bool BasicFeatureForm::applyMRHeightVVelCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("MRHeightVVelCtrlPara"), data, len, apply);
}

bool BasicFeatureForm::applyMRVelUCtrlPara2(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("MRVelUCtrlPara2"), data, len, apply);
}

// Two vehicle types have this structure, each with its own box: the quad-plane shows the limit in
// spinBox_MrAttrLimitValue, the multirotor in spinBox_MaxAttitudeValue.
bool BasicFeatureForm::applyMRLocationHVelAttCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("MRLocationHVelAttCtrlPara"), data, len, apply);
}

bool BasicFeatureForm::applyMRAirlineCtrlPara(const uchar* data, int len, bool apply)
{
    return applyTo(structureOf("MRAirlineCtrlPara"), data, len, apply);
}

void BasicFeatureForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // The base class takes the protocol first, and the rows are then laid out anew. This also
    // brings the page back to the basic tab.
    ZuParaPage::setProtocol(protocol);
    applyLayout();
}

// Rows by the vehicle type the page was made for; the basic tab comes first.
void BasicFeatureForm::applyLayout()
{
    const bool fw = m_type == PROTOCOL_FCS_FW;
    const bool qp = m_type == PROTOCOL_FCS_QP;
    // The casts give the list one element type; label and combo box pointers together would not
    // let the compiler deduce it.
    for (QWidget* w :
        { static_cast<QWidget*>(ui->label_QpFallOffMode), static_cast<QWidget*>(ui->cmb_QpFallOffModeValue) })
        w->setVisible(qp);
    for (QWidget* w : { static_cast<QWidget*>(ui->label_QpTransAS), static_cast<QWidget*>(ui->label_QpTransASUnit),
             static_cast<QWidget*>(ui->spinBox_QpTransASValue), static_cast<QWidget*>(ui->label_QpTransASValueRange),
             static_cast<QWidget*>(ui->labMrAttrLimit), static_cast<QWidget*>(ui->labMrAttrLimitUnit),
             static_cast<QWidget*>(ui->spinBox_MrAttrLimitValue),
             static_cast<QWidget*>(ui->label_MrAttrLimitValueRange) })
        w->setVisible(qp);
    // Hiding affects the widgets alone. On the quad-plane the parachute box still backs
    // CrashProtectMode, so its value goes on being transferred.
    for (QWidget* w : { static_cast<QWidget*>(ui->label_FallOffMode), static_cast<QWidget*>(ui->cmb_FallOffModeValue),
             static_cast<QWidget*>(ui->label_TakeOffMode), static_cast<QWidget*>(ui->cmb_TakeOffModeValue),
             static_cast<QWidget*>(ui->label_UseParachute), static_cast<QWidget*>(ui->cmb_UseParachuteValue) })
        w->setVisible(fw);
    for (QWidget* w :
        { static_cast<QWidget*>(ui->label_HPTHeightProtect), static_cast<QWidget*>(ui->cmb_HPTHeightProtectValue),
            static_cast<QWidget*>(ui->label_HPTHomeDirection), static_cast<QWidget*>(ui->cmb_HPTHomeDirectionValue) })
        w->setVisible(fw || qp);
    // Firmware 2.12.9 hides the row and 2.13.0 shows it. updateGNCVerType() applies the same test,
    // and the two have to be changed together.
    const bool yawShown = m_type == PROTOCOL_FCS_MR && isGNCVerAtLeast(2, 13, 0);
    ui->label_MRALPYawRC->setVisible(yawShown);
    ui->cmb_MRALPYawRCValue->setVisible(yawShown);
    // Captions that differ by vehicle type (retranslate sets them again).
    ui->label_UseParachute->setText(m_type == PROTOCOL_FCS_QP ? tr("LabCrashProtectMode") : tr("LabParcht"));
    ui->label_HPTSpeed->setText(m_type == PROTOCOL_FCS_MR ? tr("LabVelocity") : tr("LabCAS"));
    on_btnTabBasicPara_clicked();
}

void BasicFeatureForm::updateGNCVerType()
{
    // The yaw row is the one part of the layout that depends on the firmware version. It is set
    // directly and not through applyLayout(), which would throw the user back to the basic tab.
    ZuParaPage::updateGNCVerType();
    const bool yawShown = m_type == PROTOCOL_FCS_MR && isGNCVerAtLeast(2, 13, 0);
    ui->label_MRALPYawRC->setVisible(yawShown);
    ui->cmb_MRALPYawRCValue->setVisible(yawShown);
}

void BasicFeatureForm::retranslatePage()
{
    setWindowTitle(tr("MsgBaiscProfileFlightForm"));
    ui->btnTabBasicPara->setText(tr("BtnTabBasicPara"));
    ui->btnTabAdvPara->setText(tr("BtnTabAdvPara"));
    // The units the form sets up, again in the current language.
    const std::pair<QLabel*, const char*> units[] = { { ui->label_InstallAngleWingUnit, QT_TR_NOOP("LabDeg") },
        { ui->label_AngleofAttackUnit, QT_TR_NOOP("LabDeg") }, { ui->label_MaxClimbAngUnit, QT_TR_NOOP("LabDeg") },
        { ui->label_MaxDiveAngUnit, QT_TR_NOOP("LabDeg") }, { ui->label_MaxRollUnit, QT_TR_NOOP("LabDeg") },
        { ui->labMrAttrLimitUnit, QT_TR_NOOP("LabDeg") }, { ui->Label_MaxAttitudeUnit, QT_TR_NOOP("LabDeg") },
        { ui->label_HPTRelHeightUnit, QT_TR_NOOP("LabMeter") }, { ui->label_HPTRadiusUnit, QT_TR_NOOP("LabMeter") },
        { ui->label_HPTSpeedUnit, QT_TR_NOOP("LabMeterPerSec") },
        { ui->label_RisSpeedUnit, QT_TR_NOOP("LabMeterPerSec") },
        { ui->label_DecSpeedUnit, QT_TR_NOOP("LabMeterPerSec") },
        { ui->label_RisSpeedRouteUnit, QT_TR_NOOP("LabMeterPerSec") },
        { ui->label_DecSpeedRouteUnit, QT_TR_NOOP("LabMeterPerSec") },
        { ui->label_MaxThrUnitMR, QT_TR_NOOP("LabPercent") }, { ui->label_MinThrUnitMR, QT_TR_NOOP("LabPercent") } };
    // tr() gets a variable here, which the extraction tool cannot follow; the QT_TR_NOOP marks in
    // the table are what bring the keys into the translation files. A unit label left out of the
    // table keeps its text after a language change.
    for (const auto& unit : units)
        unit.first->setText(tr(unit.second));
}

void BasicFeatureForm::showFallOffMode()
{
    // Reads raw bytes of the two page copies: byte 31 of the aerocraft structure for the fall-off
    // mode and byte 1 of the mode configuration for LandMode. Both offsets depend on the
    // fixed-wing layouts, so the method is called for that type alone, and a layout change has to
    // be followed here by hand.
    const QByteArray aero = kit()->pageCopy(m_aero);
    const QByteArray mode = kit()->pageCopy(m_mode);
    // Modes 0 and 1 each have a single entry, so the box is left as it is. Mode 2 is the value two
    // entries share.
    if (uchar(aero.at(31)) != 2) return;
    // The new index comes from data just stored and is no user edit, so the box's change signals
    // are held back until the method returns.
    const QSignalBlocker block(ui->cmb_FallOffModeValue);
    // LandMode 1 selects entry 3, the parachute; any other value selects entry 2, the net. This is
    // the reverse of the index - 2 written by the slot below.
    ui->cmb_FallOffModeValue->setCurrentIndex(uchar(mode.at(1)) == 1 ? 3 : 2);
}

void BasicFeatureForm::on_cmb_FallOffModeValue_activated(int index)
{
    // Dynamic landing by net or parachute: the mode configuration's LandMode says which.
    if (m_type != PROTOCOL_FCS_FW || index < 2 || index > 3) return;
    // Entry 2 writes LandMode 0 and entry 3 writes 1; entries 0 and 1 leave it unchanged. Qt emits
    // activated() for a choice made by the user and not for setCurrentIndex(), so
    // showFallOffMode() does not come back through here.
    kit()->setFieldValue(m_mode, m_landField, index - 2);
}

// Found by its name, like the other on_ slots: setupUi() connects on_<object>_<signal>
// automatically, so renaming the widget or the slot silently breaks the link.
void BasicFeatureForm::on_cmb_HomePointModeValue_activated(int index)
{
    if (index < 0 || index >= ui->cmb_HomePointModeValue->count()) return;
    // The three home-point boxes can be edited with entries 1 and 2 and are greyed out with entry
    // 0. Disabling a box does not clear its number.
    for (QWidget* w : { static_cast<QWidget*>(ui->spinBox_HPTRelHeightValue),
             static_cast<QWidget*>(ui->spinBox_HPTSpeedValue), static_cast<QWidget*>(ui->spinBox_HPTRadiusValue) })
        w->setEnabled(index != 0);
}

void BasicFeatureForm::on_btnTabBasicPara_clicked()
{
    ui->btnTabBasicPara->setStyleSheet(QString::fromUtf8(kTabOn));
    ui->btnTabAdvPara->setStyleSheet(QString::fromUtf8(kTabOff));
    // Page 2 of the stack holds the multirotor's basic profile and page 0 that of the others. Page
    // 1, the home-point defaults, is common to all. applyLayout() calls this slot directly, so it
    // must not rely on a click.
    ui->stackedWidget->setCurrentIndex(m_type == PROTOCOL_FCS_MR ? 2 : 0);
}

void BasicFeatureForm::on_btnTabAdvPara_clicked()
{
    ui->btnTabAdvPara->setStyleSheet(QString::fromUtf8(kTabOn));
    ui->btnTabBasicPara->setStyleSheet(QString::fromUtf8(kTabOff));
    ui->stackedWidget->setCurrentIndex(1);
}

// Each transfer button just starts its group's chain in the kit. The structures arrive later and
// reach the page through the kit, so nothing may be read back right after this call.
void BasicFeatureForm::on_btn_FWBPDownload_clicked()
{
    kit()->startDownload(FwQpBasicGroup);
}

void BasicFeatureForm::on_btn_FWBPUpload_clicked()
{
    kit()->startUpload(FwQpBasicGroup);
}

void BasicFeatureForm::on_btn_MRBPDownload_clicked()
{
    kit()->startDownload(MrBasicGroup);
}

void BasicFeatureForm::on_btn_MRBPUpload_clicked()
{
    kit()->startUpload(MrBasicGroup);
}

// This also fetches the mode configuration and so replaces the page copy the basic tab works with.
// On a fixed wing the fall-off box is then worked out again through structureStored.
void BasicFeatureForm::on_btn_HPTDefParaDownload_clicked()
{
    kit()->startDownload(HomePointGroup);
}

// The mode configuration goes out first, with the landing mode currently held in the page copy,
// and then the defaults.
void BasicFeatureForm::on_btn_HPTDefParaUpload_clicked()
{
    kit()->startUpload(HomePointGroup);
}
