#include "basicfeatureform.h"

#include "ui_basicfeatureform.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <cstring>
#include <utility>

namespace {

const char kContext[] = "BasicFeatureForm";
const char kBasicFwQp[] = "BasicPara";
const char kBasicMr[] = "BasicParaMR";

const char* const kTabOn = "border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                           "color:rgb(22,148,241);border-style:solid;";
const char* const kTabOff = "font-family:微软雅黑;font:10pt; color: black;";

// A float shown as it travels, its range under the layout's element of kvconfig.xml.
ZuParaField real(const char* member, const char* box, const char* caption, const char* range, const char* cfg,
    const char* group = kBasicFwQp)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, group);
}

ZuParaField integer(const char* member, const char* box, const char* caption, const char* range, const char* cfg)
{
    return ZuParaField::member(member).shown(box, caption, range).config(cfg, kBasicFwQp).intRange(100, 0, 1);
}

ZuParaField choice(const char* member, const char* box, const char* caption, std::vector<const char*> items,
    std::vector<int> values = {})
{
    return ZuParaField::member(member).combo(box, caption, std::move(items), std::move(values));
}

// The fields both aerocraft layouts share (the quad-plane's lie further on from the engine
// number, after its transition airspeed).
std::vector<ZuParaField> aerocraftFields()
{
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

ZuParaField homePointMode()
{
    return choice("HomePointMode", "cmb_HomePointModeValue", "label_HomePointMode",
        { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitManulSet"), QT_TRANSLATE_NOOP("BasicFeatureForm", "LitAutoCatch"),
            QT_TRANSLATE_NOOP("BasicFeatureForm", "LitUseBeacon") });
}

} // namespace

BasicFeatureForm::BasicFeatureForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile, int vehicleType)
    : ZuParaPage(parent, looper)
    , ui(new Ui::BasicFeatureForm)
    , m_basicTip(this, QStringLiteral(":/resources/basic_basicfeature_basicpara_%1_%2.html"), 10, 0)
    , m_fwQpTip(this, QStringLiteral(":/resources/basic_basicfeature_basicpara_%1_%2.html"), 0, 50)
    , m_homeTip(this, QStringLiteral(":/resources/basic_basicfeature_advancedpara_%1_%2.html"), 10, 0)
{
    if (vehicleType < 0) vehicleType = looper && looper->fcsProtocol() ? looper->fcsProtocol()->getProtocolType() : 0;
    m_type = vehicleType;
    ui->setupUi(this);
    ui->btnFwQpBasicParaMsgTip->setIconSize(QSize(25, 25));

    ZuParaPageDesc desc;
    buildDesc(desc);
    desc.groups[MrBasicGroup].help(&m_basicTip, "btnBaseParaTip", true);
    desc.groups[FwQpBasicGroup].help(&m_fwQpTip, "btnFwQpBasicParaMsgTip", true);
    desc.groups[HomePointGroup].help(&m_homeTip, "btnHPDParaTip", true);
    buildKit(desc, kvconfigFile);
    // Shown before the value slots are connected: the page copy keeps what the controller said.
    if (m_type == 3) ui->spinBox_QpTransASValue->setValue(1);
    connect(kit(), &ZuParaPageKit::structureStored, this, [this](int s) {
        if (m_type == 2 && (s == m_aero || s == m_mode)) showFallOffMode();
    });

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
    addCaption("label_UseParachute",
        m_type == 3 ? QT_TRANSLATE_NOOP("BasicFeatureForm", "LabCrashProtectMode")
                    : QT_TRANSLATE_NOOP("BasicFeatureForm", "LabParcht"));
    addCaption("label_HPTSpeed",
        m_type == 1 ? QT_TRANSLATE_NOOP("BasicFeatureForm", "LabVelocity")
                    : QT_TRANSLATE_NOOP("BasicFeatureForm", "LabCAS"));
    if (m_type == 2 || m_type == 3) {
        addCaption("label_HPTHeightProtect", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabHeightProtect"));
        addCaption("label_HPTHomeDirection", QT_TRANSLATE_NOOP("BasicFeatureForm", "LabHomeDirection"));
    }
    applyLayout();
}

BasicFeatureForm::~BasicFeatureForm()
{
    delete ui;
}

void BasicFeatureForm::buildDesc(ZuParaPageDesc& desc)
{
    const bool fw = m_type == 2;
    const bool qp = m_type == 3;
    const bool mr = m_type == 1;
    const char* basicTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicPara");
    const int basic = mr ? MrBasicGroup : FwQpBasicGroup;
    std::vector<ZuParaStruct>& s = desc.structs;
    std::vector<int> basicChain;

    // Structures in the import order of the vehicle type.
    const char* aeroTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicProfileFlightDefaultPara");
    const char* modeTitle = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgGNCModeConfigurePara");
    if (fw) {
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
        s.push_back(ZuParaStruct::of("FWAerocraftPara", basic).title(aeroTitle).with(std::move(fields)));
        s.push_back(ZuParaStruct::of("FWFCModeConfig", basic)
                        .title(modeTitle)
                        .with({ homePointMode(), ZuParaField::member("LandMode").pageSet() }));
        m_landField = 1;
    } else if (qp) {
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
        s.push_back(ZuParaStruct::of("QPAerocraftPara", basic).title(aeroTitle).with(std::move(fields)));
        s.push_back(ZuParaStruct::of("QPFCModeConfig", basic)
                        .title(modeTitle)
                        .with({ homePointMode(),
                            choice("LandMode", "cmb_QpFallOffModeValue", "label_QpFallOffMode",
                                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitPointLand"),
                                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitGuidePtLand") }) }));
    } else if (mr) {
        s.push_back(ZuParaStruct::of("MRAerocraftPara", basic).title(aeroTitle));
        s.push_back(ZuParaStruct::of("MRFCModeConfig", basic)
                        .title(modeTitle)
                        .with({ homePointMode(),
                            choice("LandMode", "cmb_MRALPLandModeValue", "label_MRALPLandMode",
                                { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitSpecPtLand"),
                                    QT_TRANSLATE_NOOP("BasicFeatureForm", "LitDynRecovery") }) }));
    }
    if (fw || qp) {
        m_aero = 0;
        m_mode = 1;
        // The quad-plane's file carries these three in the fixed-wing pages' part.
        auto fromFw = [qp](ZuParaStruct st) { return qp ? st.notExported() : st; };
        s.push_back(fromFw(ZuParaStruct::of("FWAirspeedCtrlPara", basic)
                               .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWAirSpeed"))
                               .with({ real("MaxLimit", "spinBox_MaxThrValue", "label_MaxThr", "label_MaxThrValueRange",
                                           "MaxThrottle"),
                                   real("MinLimit", "spinBox_MinThrValue", "label_MinThr", "label_MinThrValueRange",
                                       "MinThrottle") })));
        s.push_back(fromFw(ZuParaStruct::of("FWHeightCtrlPara", basic)
                               .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWHeight"))
                               .with({ real("MaxLimit", "spinBox_MaxClimbAngValue", "label_MaxClimbAng",
                                           "label_MaxClimbAngValueRange", "MaxClimbAngle"),
                                   real("MinLimit", "spinBox_MaxDiveAngValue", "label_MaxDiveAng",
                                       "label_MaxDiveAngValueRange", "MaxDiveAngle") })));
        s.push_back(fromFw(ZuParaStruct::of("FWGuiCtrlPara", basic)
                               .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgFWGuiCtrl"))
                               .with({ real("RollLimit", "spinBox_MaxRollVaule", "label_MaxRoll",
                                   "label_MaxRollValueRange", "MaxRoll") })));
        basicChain = { 1, 0, 2, 3, 4 };
        if (qp) {
            s.push_back(ZuParaStruct::of("MRLocationHVelAttCtrlPara", basic)
                            .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRLocationHVelAttCtrl"))
                            .with({ real("Limit", "spinBox_MrAttrLimitValue", "labMrAttrLimit",
                                "label_MrAttrLimitValueRange", "MrAttrLimit") })
                            // The multirotor location page writes and requires the object;
                            // this page reads it too, so that both show and list what a file holds.
                            .notExported()
                            .importedWhenPresent());
            basicChain.push_back(5);
        }
    } else if (mr) {
        m_aero = 0;
        m_mode = 1;
        s.push_back(ZuParaStruct::of("MRHeightVVelCtrlPara", basic)
                        .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRHeightVVelCtrl"))
                        .with({ real("MaxLimit", "spinBox_RisSpeedValue", "LabRisSpeed", "label_RisSpeedValueRange",
                                    "MaxAscentVelocity", kBasicMr),
                            // The box shows the descent speed; the controller holds it negative.
                            real("MinLimit", "spinBox_DecSpeedValue", "label_DecSpeed", "label_DecSpeedRange",
                                "MaxDescendVelocity", kBasicMr)
                                .scaled(-1) }));
        s.push_back(ZuParaStruct::of("MRVelUCtrlPara2", basic)
                        .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRVelUCtrl"))
                        .with({ real("MinThr", "spinBox_MinThrValueMR", "label_MinThrMR", "label_MinThrValueRangeMR",
                                    "MinThr", kBasicMr),
                            real("MaxThr", "spinBox_MaxThrValueMR", "label_MaxThrMR", "label_MaxThrValueRangeMR",
                                "MaxThr", kBasicMr) }));
        s.push_back(ZuParaStruct::of("MRLocationHVelAttCtrlPara", basic)
                        .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRLocationHVelAttCtrl"))
                        .with({ real("Limit", "spinBox_MaxAttitudeValue", "LabMaxAttitude",
                            "label_MaxAttitudeValueRange", "Limit", kBasicMr) }));
        // The yaw row is hidden before firmware 2.13.0 by the page; the byte still travels from
        // the page copy.
        s.push_back(ZuParaStruct::of("MRAirlineCtrlPara", basic)
                        .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgMRAirlineCtrlPara"))
                        .with({ choice("YawYokeCtrl", "cmb_MRALPYawRCValue", "label_MRALPYawRC",
                                    { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitClose"),
                                        QT_TRANSLATE_NOOP("BasicFeatureForm", "LitOpen") }),
                            real("TarVelLimitDown", "spinBox_DecSpeedRouteValue", "label_DecSpeedRoute",
                                "label_DecSpeedRouteRange", "MaxDescendVelRoute", kBasicMr)
                                .scaled(-1),
                            real("TarVelLimitUp", "spinBox_RisSpeedRouteValue", "LabRisSpeedRoute",
                                "label_RisSpeedRouteValueRange", "MaxAscentVelRoute", kBasicMr) }));
        basicChain = { 1, 2, 3, 4, 0, 5 };
    }

    // Home-point defaults, every vehicle type: metres and metres per second on the boxes,
    // millimetres and centimetres per second on the wire.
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
    // For the multirotor the flag byte goes back as the controller reported it.
    if (fw || qp) {
        home.push_back(choice("HeightProtection", "cmb_HPTHeightProtectValue", "label_HPTHeightProtect",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitImmLift"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitHeightProtect") }));
        home.push_back(choice("HomeDirection", "cmb_HPTHomeDirectionValue", "label_HPTHomeDirection",
            { QT_TRANSLATE_NOOP("BasicFeatureForm", "LitClockwise"),
                QT_TRANSLATE_NOOP("BasicFeatureForm", "LitAnticlockwise") }));
    }
    m_home = int(s.size());
    s.push_back(ZuParaStruct::of("HomePointDefaultPara", HomePointGroup)
                    .title(QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgHomePointDefaultPara"))
                    .with(std::move(home)));
    std::vector<int> homeChain = { m_home };
    if (m_mode >= 0) homeChain.insert(homeChain.begin(), m_mode);

    const ZuTransferLog fwQpLog = ZuTransferLog::lines("Download Basic Profile of Flight control parameter[%s]",
        "Upload Basic Profile of Flight control parameter[%s][%s]",
        "Successful to download Basic Feature parameter[0x%x]", "Failed to download Basic Feature parameter[0x%x]",
        "%s to upload Basic Parametr FW 0x%x");
    const ZuTransferLog mrLog = ZuTransferLog::lines("Download Basic Profile of Flight control parameter[%s]",
        "Upload Basic MRLocationForm control parameter[%s][%s]",
        "Successful to download Basic BasicFeatureForm parameter[0x%x]",
        "Failed to download Basic BasicFeatureForm parameter[0x%x]",
        "%s to upload BasicFeatureForm::handleMRUploaded 0x%x");
    const ZuTransferLog homeLog = ZuTransferLog::lines(nullptr, "Upload Home Point Default parameter[%s][%s]",
        "Successful to download Advanced Para FW parameter[0x%x]", "Failed to download Basic Caver FW parameter[0x%x]",
        "%s to upload Home Point Default FW parameter 0x%x");

    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("BasicFeatureForm", "MsgBasicFeatureForm");
    desc.configElement = "BasicFeatureForm";
    desc.groups = {
        ZuParaGroup { nullptr, basicTitle, "label_RxDataIcon", "btn_FWBPDownload", "btn_FWBPUpload",
            fw || qp ? basicChain : std::vector<int>() }
            .logs(fwQpLog)
            .only({ 2, 3 }),
        ZuParaGroup { nullptr, basicTitle, "label_RxDataIconMR", "btn_MRBPDownload", "btn_MRBPUpload",
            mr ? basicChain : std::vector<int>() }
            .logs(mrLog)
            .only({ 1 }),
        ZuParaGroup { "groupBox_HPTDefPara", QT_TRANSLATE_NOOP("BasicFeatureForm", "GpbHomePointDefPara"),
            "label_HPTDefParaRxDataIcon", "btn_HPTDefParaDownload", "btn_HPTDefParaUpload", homeChain }
            .logs(homeLog),
    };
    // Two steps on every vehicle type: the basic chain, then the home-point chain; a vehicle
    // type outside 1 to 3 has neither and fails both.
    auto known = [](int type, const tVer&) { return type >= 1 && type <= 3; };
    auto unknown = [](int type, const tVer&) { return type < 1 || type > 3; };
    auto fail = [](bool) { return false; };
    const std::vector<ZuBatchStep> steps = {
        ZuBatchStep::ofGroup(FwQpBasicGroup).only({ 2, 3 }),
        ZuBatchStep::ofGroup(MrBasicGroup).only({ 1 }),
        ZuBatchStep::call(fail).activeWhen(unknown),
        ZuBatchStep::ofGroup(HomePointGroup).activeWhen(known),
        ZuBatchStep::call(fail).activeWhen(unknown),
    };
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;

    ZuTransferOptions options = ZuTransferOptions::resending();
    options.giveUp = ZuTransferOptions::Silent;
    options.queueSlots = 15;
    desc.options = options;
}

int BasicFeatureForm::structureOf(const char* name) const
{
    const std::vector<ZuParaStruct>& s = kit()->desc().structs;
    for (size_t i = 0; i < s.size(); ++i)
        if (qstrcmp(s[i].name, name) == 0) return int(i);
    return -1;
}

bool BasicFeatureForm::applyTo(int s, const uchar* data, int len, bool apply)
{
    return s >= 0 && kit()->apply(s, data, len, apply);
}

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
    ZuParaPage::setProtocol(protocol);
    applyLayout();
}

// Rows by the vehicle type the page was made for; the basic tab comes first.
void BasicFeatureForm::applyLayout()
{
    const bool fw = m_type == 2;
    const bool qp = m_type == 3;
    for (QWidget* w :
        { static_cast<QWidget*>(ui->label_QpFallOffMode), static_cast<QWidget*>(ui->cmb_QpFallOffModeValue) })
        w->setVisible(qp);
    for (QWidget* w : { static_cast<QWidget*>(ui->label_QpTransAS), static_cast<QWidget*>(ui->label_QpTransASUnit),
             static_cast<QWidget*>(ui->spinBox_QpTransASValue), static_cast<QWidget*>(ui->label_QpTransASValueRange),
             static_cast<QWidget*>(ui->labMrAttrLimit), static_cast<QWidget*>(ui->labMrAttrLimitUnit),
             static_cast<QWidget*>(ui->spinBox_MrAttrLimitValue),
             static_cast<QWidget*>(ui->label_MrAttrLimitValueRange) })
        w->setVisible(qp);
    for (QWidget* w : { static_cast<QWidget*>(ui->label_FallOffMode), static_cast<QWidget*>(ui->cmb_FallOffModeValue),
             static_cast<QWidget*>(ui->label_TakeOffMode), static_cast<QWidget*>(ui->cmb_TakeOffModeValue),
             static_cast<QWidget*>(ui->label_UseParachute), static_cast<QWidget*>(ui->cmb_UseParachuteValue) })
        w->setVisible(fw);
    for (QWidget* w :
        { static_cast<QWidget*>(ui->label_HPTHeightProtect), static_cast<QWidget*>(ui->cmb_HPTHeightProtectValue),
            static_cast<QWidget*>(ui->label_HPTHomeDirection), static_cast<QWidget*>(ui->cmb_HPTHomeDirectionValue) })
        w->setVisible(fw || qp);
    const bool yawShown = m_type == 1 && isGNCVerAtLeast(2, 13, 0);
    ui->label_MRALPYawRC->setVisible(yawShown);
    ui->cmb_MRALPYawRCValue->setVisible(yawShown);
    // Captions that differ by vehicle type (retranslate sets them again).
    ui->label_UseParachute->setText(m_type == 3 ? tr("LabCrashProtectMode") : tr("LabParcht"));
    ui->label_HPTSpeed->setText(m_type == 1 ? tr("LabVelocity") : tr("LabCAS"));
    // Every choice starts at its first entry until the controller or a file says otherwise.
    const std::vector<ZuParaStruct>& structs = kit()->desc().structs;
    for (size_t s = 0; s < structs.size(); ++s)
        for (size_t f = 0; f < structs[s].fields.size(); ++f)
            if (auto* box = qobject_cast<QComboBox*>(kit()->fieldWidget(int(s), int(f)))) {
                const QSignalBlocker block(box);
                if (box->currentIndex() < 0) box->setCurrentIndex(0);
            }
    on_btnTabBasicPara_clicked();
}

void BasicFeatureForm::updateGNCVerType()
{
    ZuParaPage::updateGNCVerType();
    const bool yawShown = m_type == 1 && isGNCVerAtLeast(2, 13, 0);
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
    for (const auto& unit : units)
        unit.first->setText(tr(unit.second));
}

void BasicFeatureForm::showFallOffMode()
{
    const QByteArray aero = kit()->pageCopy(m_aero);
    const QByteArray mode = kit()->pageCopy(m_mode);
    if (uchar(aero.at(31)) != 2) return;
    const QSignalBlocker block(ui->cmb_FallOffModeValue);
    ui->cmb_FallOffModeValue->setCurrentIndex(uchar(mode.at(1)) == 1 ? 3 : 2);
}

void BasicFeatureForm::on_cmb_FallOffModeValue_activated(int index)
{
    // Dynamic landing by net or parachute: the mode configuration's LandMode says which.
    if (m_type != 2 || index < 2 || index > 3) return;
    kit()->setFieldValue(m_mode, m_landField, index - 2);
}

void BasicFeatureForm::on_cmb_HomePointModeValue_activated(int index)
{
    if (index < 0 || index >= ui->cmb_HomePointModeValue->count()) return;
    for (QWidget* w : { static_cast<QWidget*>(ui->spinBox_HPTRelHeightValue),
             static_cast<QWidget*>(ui->spinBox_HPTSpeedValue), static_cast<QWidget*>(ui->spinBox_HPTRadiusValue) })
        w->setEnabled(index != 0);
}

void BasicFeatureForm::on_btnTabBasicPara_clicked()
{
    ui->btnTabBasicPara->setStyleSheet(QString::fromUtf8(kTabOn));
    ui->btnTabAdvPara->setStyleSheet(QString::fromUtf8(kTabOff));
    ui->stackedWidget->setCurrentIndex(m_type == 1 ? 2 : 0);
}

void BasicFeatureForm::on_btnTabAdvPara_clicked()
{
    ui->btnTabAdvPara->setStyleSheet(QString::fromUtf8(kTabOn));
    ui->btnTabBasicPara->setStyleSheet(QString::fromUtf8(kTabOff));
    ui->stackedWidget->setCurrentIndex(1);
}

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

void BasicFeatureForm::on_btn_HPTDefParaDownload_clicked()
{
    kit()->startDownload(HomePointGroup);
}

void BasicFeatureForm::on_btn_HPTDefParaUpload_clicked()
{
    kit()->startUpload(HomePointGroup);
}
