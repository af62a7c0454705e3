/*
 * Builds the description of the yoke-mode parameter page from the vehicle type and hands it to the
 * parameter-page kit, which then runs the transfers. The helpers at the top turn widget names,
 * captions and range keys into fields, fields into structures, and structures into one basic tab
 * per vehicle type. The constructor reads the type once into m_type, assembles structures, groups
 * and batch steps in that order, calls buildKit and finally arranges the widgets. Later code
 * refers to groups by number and to structures by name, so order and spelling here carry meaning.
 */
#include "yokemodecfgform.h"

#include "ui_yokemodecfgform.h"
#include "zukeldroinstance.h"

namespace {

// Has to equal the literal in every QT_TRANSLATE_NOOP of this file: the macro marks a string for
// translation under that context, and a key looked up under another context comes back
// untranslated.
const char kContext[] = "YokeModeCfgForm";
const char kSbusTask[] = "SBusTaskConfig";
const char kMrAltmeter[] = "MRManualCtrlPara2";

const char kTabSelected[] = "border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                            "color:rgb(22,148,241);border-style:solid;";
const char kTabPlain[] = "font-family:微软雅黑;font:10pt; color: black;";

// Caption labels whose object name is not their key, each with the key it shows.
struct YokeCaption {
    const char* object;
    // Holds the key itself, not a translated text, because QT_TRANSLATE_NOOP leaves its string
    // unchanged. The translation is looked up later, so the table can be built before a language
    // is loaded.
    const char* key;
};
// These pairs are constants because the object name is needed twice, in the field that shows the
// caption and in kCaptions. A renamed label is then changed in one place.
const YokeCaption kQpAttitudeLimit = { "LabQpAttitudeLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabAttitudeLimit") };
const YokeCaption kQpYawSpeed = { "LabQpYawSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabYawSpeed") };
const YokeCaption kQpRiseSpeed = { "LabQpRiseSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabRiseSpeed") };
const YokeCaption kQpDeclineSpeed = { "LabQpDeclineSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabDeclineSpeed") };
const YokeCaption kQpLevelSpeed = { "LabQpLevelSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabLevelSpeed") };
const YokeCaption kQpRCBMinAS = { "LabQpRCBMinAS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabMinAirSpeed") };
const YokeCaption kQpRCBCruiseAS = { "LabQpRCBCruiseAS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabCruiseAirSpeed") };
const YokeCaption kQpRCBMaxAS = { "LabQpRCBMaxAS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabMaxAirSpeed") };
const YokeCaption kQpTakeoffThr = { "LabQpTakeoffThr", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabTakeoffThr") };
const YokeCaption kAltPEHeight = { "LabAltPEHeight", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabEnableHeight") };
const YokeCaption kAltPEAttitude = { "LabAltPEAttitude", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabEnableAttitude") };
const YokeCaption kAltPSignal = { "LabAltPSignal", QT_TRANSLATE_NOOP("YokeModeCfgForm", "labEnableSignal") };

// The position in the list matters: the first item stands for 0 and the second for 1, as paired in
// sbusReceiver(). Swapping the items would reverse the meaning of a stored value without any
// compile error.
const char* const kSbusItems[]
    = { QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitSBUSNo"), QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitSBUSYes") };
const char* const kOnOffItems[]
    = { QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitDisable"), QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitEnable") };

// A float limit of the basic tab, its range under "YokeModeCfgForm"/group/name.
ZuParaField limit(
    const char* member, const char* box, const char* caption, const char* range, const char* name, const char* group)
{
    // Every parameter is a const char*, so the compiler accepts them in any order. Note that the
    // range's name comes before its group: "Attitude", "YokeModeMR" leads to
    // YokeModeCfgForm/YokeModeMR/Attitude.
    return ZuParaField::member(member).shown(box, caption, range).config(name, group);
}

// A raw count of the advanced tab (filter values, dead zones, signal threshold).
ZuParaField count(
    const char* member, const char* box, const char* caption, const char* range, const char* name, const char* group)
{
    // Takes the same arguments as limit() and differs only in the added intRange, which makes the
    // field a whole number instead of a float.
    return ZuParaField::member(member).shown(box, caption, range).config(name, group).intRange(100, 0, 1);
}

// "NeedSbusReceiver": any choice but the first is written as 1.
ZuParaField sbusReceiver(const char* box, const char* caption)
{
    return ZuParaField::member("NeedSbusReceiver").combo(box, caption, { kSbusItems[0], kSbusItems[1] }, { 0, 1 });
}

ZuParaField onOff(const char* member, const char* box, const char* caption)
{
    // Items and values pair by position: LitDisable goes with 0 and LitEnable with 1. This serves
    // the backup mode as well as the fixed wing's surface and engine switches.
    return ZuParaField::member(member).combo(box, caption, { kOnOffItems[0], kOnOffItems[1] }, { 0, 1 });
}

// The take-off throttle shares the basic profile page's range.
ZuParaField takeoffThrottle(const char* box, const char* caption, const char* range)
{
    // Both the multirotor and the quad-plane page go through here, so the same member gets the
    // same range on both; only the widgets differ.
    return ZuParaField::member("MidThr")
        .shown(box, caption, range)
        .config("MidThrottle", "BasicParaMR")
        .configFrom("BasicFeatureForm");
}

// The S.BUS task of a vehicle type: the backup mode on a multirotor and a quad-plane (a byte
// above the list keeps its value), channel 5 on a quad-plane only; the bytes not shown travel
// as the registry holds them.
ZuParaStruct sbusTask(PROTOCOL_TYPE type)
{
    std::vector<ZuParaField> fields;
    // An unknown vehicle type also gets the backup mode, since just the fixed wing is excluded.
    // arrange() shows the matching widgets under the same condition, and the two tests have to
    // change together, or a field would be tied to a hidden box or a visible box to no field.
    if (type != PROTOCOL_FCS_FW)
        fields.push_back(onOff("BackupMode", "cmb_Actuator_PWM_DirectionValue", "LabSBusReciveDevice"));
    // The five arrays run in parallel: index i picks the member, box, caption, range label and
    // range name of one channel. For i = 4 that is CH5DeadZone with spinBox_ChannelDead5Value and
    // the range DeadZoneCH5. A new channel needs an entry in each array and a higher loop bound.
    static const char* const members[] = { "CH1DeadZone", "CH2DeadZone", "CH3DeadZone", "CH4DeadZone", "CH5DeadZone" };
    static const char* const boxes[] = { "spinBox_ChannelDead1Value", "spinBox_ChannelDead2Value",
        "spinBox_ChannelDead3Value", "spinBox_ChannelDead4Value", "spinBox_ChannelDead5Value" };
    static const char* const captions[]
        = { "LabChannelDead1", "LabChannelDead2", "LabChannelDead3", "LabChannelDead4", "LabChannelDead5" };
    static const char* const ranges[] = { "label_ChannelDead1Range", "label_ChannelDead2Range",
        "label_ChannelDead3Range", "label_ChannelDead4Range", "label_ChannelDead5Range" };
    static const char* const names[] = { "DeadZoneCH1", "DeadZoneCH2", "DeadZoneCH3", "DeadZoneCH4", "DeadZoneCH5" };
    // A fixed wing ends up with 4 fields, a multirotor with 1 + 4 = 5 and a quad-plane with 1 + 5
    // = 6. The same quad-plane test decides in arrange() whether the channel 5 widgets are
    // visible.
    for (int i = 0; i < (type == PROTOCOL_FCS_QP ? 5 : 4); ++i)
        fields.push_back(count(members[i], boxes[i], captions[i], ranges[i], names[i], "SBUSRCTaskConfig"));
    return ZuParaStruct::of(kSbusTask, YokeModeCfgForm::SBusGroup)
        .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgSBUSRCTaskConfig"))
        .with(std::move(fields));
}

ZuParaStruct fwYoke(const char* surface, const char* surfaceCaption, const char* engine, const char* engineCaption)
{
    // The fixed wing and the quad-plane exchange the same structure, FWYokePara, but each has its
    // own combo boxes on its own page, hence the widget names as parameters.
    return ZuParaStruct::of("FWYokePara", YokeModeCfgForm::BasicGroup)
        .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgFWRCConfiguration"))
        .with({ onOff("ManualControlEnable", surface, surfaceCaption), onOff("EngineEnable", engine, engineCaption) });
}

ZuParaStruct vVelThr(const char* box, const char* caption, const char* range)
{
    // The structure keeps its multirotor name on the quad-plane too, because that type's chain
    // ends with the same take-off throttle step.
    return ZuParaStruct::of("MRVVelThrCtrlPara", YokeModeCfgForm::BasicGroup)
        .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgMRVVelThrCtrl"))
        .with({ takeoffThrottle(box, caption, range) });
}

ZuParaStruct aerocraft(const char* name, const char* box, const char* caption)
{
    // Here the structure name varies with the vehicle type (MRAerocraftPara, FWAerocraftPara,
    // QPAerocraftPara), while the one field shown, NeedSbusReceiver, stays the same.
    return ZuParaStruct::of(name, YokeModeCfgForm::BasicGroup)
        .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgBasicProfileFlightDefaultPara"))
        .with({ sbusReceiver(box, caption) });
}

const char* const kYokeModeTitle = QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgYokeMode");

// A vehicle type's basic tab: its structures after the S.BUS task, in import order, the basic
// chain by structure name, and the basic group's dot and buttons.
struct YokeBasic {
    // May hold more than the basic chain moves. The multirotor puts its filter and altimeter
    // structures here as well, and addMrAdvancedGroups() later finds them by name.
    std::vector<ZuParaStruct> structs;
    // Gives the transfer order, which is independent of the order in structs. Each name has to
    // match a structure of the list exactly, as the constructor resolves the chain by name.
    std::vector<const char*> chain;
    // The multirotor's widgets are the defaults, so mrBasic() leaves them alone and an unknown
    // type gets them as well. The other two types overwrite all three names.
    const char* dot = "label_RCBRxDataIconMR";
    const char* download = "btn_MRRCBDownload";
    const char* upload = "btn_MRRCBUpload";
};

// The multirotor limits on the multirotor page, or on the quad-plane page.
std::vector<ZuParaField> mrLimits(bool qp)
{
    // Both branches list the same five members in the same order with the same range entries, so
    // the two pages enforce equal limits. Only the widget names differ, and a change to a member
    // or range has to be made in both.
    if (qp)
        return {
            limit("MRAttitudeAnglelimit", "spinBox_QpAttitudeLimitValue", kQpAttitudeLimit.object,
                "label_QpAttitudeLimitRange", "Attitude", "YokeModeMR"),
            limit("MRYawVelocityMax", "spinBox_QpYawSpeedValue", kQpYawSpeed.object, "label_QpYawSpeedRange", "YawMax",
                "YokeModeMR"),
            limit("MRAscentVelocityMax", "spinBox_QpRiseSpeedValue", kQpRiseSpeed.object, "label_QpRiseSpeedRange",
                "RiseSpeedMax", "YokeModeMR"),
            limit("MRDescendVelocityMax", "spinBox_QpDeclineSpeedValue", kQpDeclineSpeed.object,
                "label_QpDeclineSpeedRange", "DeclineSpeedMax", "YokeModeMR"),
            limit("MRLevelVelocityMax", "spinBox_QpLevelSpeedValue", kQpLevelSpeed.object, "label_QpLevelSpeedRange",
                "LevelSpeedMax", "YokeModeMR"),
        };
    return {
        limit("MRAttitudeAnglelimit", "spinBox_AttitudeLimitValue", "LabAttitudeLimit", "label_AttitudeLimitRange",
            "Attitude", "YokeModeMR"),
        limit(
            "MRYawVelocityMax", "spinBox_YawSpeedValue", "LabYawSpeed", "label_YawSpeedRange", "YawMax", "YokeModeMR"),
        limit("MRAscentVelocityMax", "spinBox_RiseSpeedValue", "LabRiseSpeed", "label_RiseSpeedRange", "RiseSpeedMax",
            "YokeModeMR"),
        limit("MRDescendVelocityMax", "spinBox_DeclineSpeedValue", "LabDeclineSpeed", "label_DeclineSpeedRange",
            "DeclineSpeedMax", "YokeModeMR"),
        limit("MRLevelVelocityMax", "spinBox_LevelSpeedValue", "LabLevelSpeed", "label_LevelSpeedRange",
            "LevelSpeedMax", "YokeModeMR"),
    };
}

// The stick filter is a multirotor's before firmware 2.19.0 (an unknown version counts as older).
bool filterShown(PROTOCOL_TYPE, const tVer& v)
{
    // The vehicle type is ignored because the group using this gate is only added on a multirotor.
    // Version 2.18.9 gives true and shows the filter; 2.19.0 gives false and hides it.
    return !zuversion::atLeast(v, 2, 19, 0);
}

// The multirotor's basic chain moves the limits, the location mode, the S.BUS default and the
// take-off throttle; its filter and altimeter structures have groups of their own.
YokeBasic mrBasic()
{
    YokeBasic b;
    b.structs.push_back(ZuParaStruct::of("MRYokeModeCtrlPara", YokeModeCfgForm::BasicGroup)
                            .title(kYokeModeTitle)
                            .with(mrLimits(false)));
    b.structs.push_back(aerocraft("MRAerocraftPara", "cmb_RCBABSBUSValue", "label_RCBABSBUS"));
    // Listed among the structures although the basic chain leaves it out: it belongs to
    // FilterGroup, whose own chain looks it up by this name. The altimeter structure below is
    // handled the same way.
    b.structs.push_back(
        ZuParaStruct::of("MRYokeFilterPara", YokeModeCfgForm::FilterGroup)
            .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgRCFilter"))
            .with({
                count("RollFilter", "spinBox_RollRodValue", "LabRollRod", "label_RollRodRange", "Roll", "YokeFilter"),
                count("PitchFilter", "spinBox_PitchRodValue", "LabPitchRod", "label_PitchRodRange", "Pitch",
                    "YokeFilter"),
                count("YawFilter", "spinBox_YawRodValue", "LabYawRod", "label_YawRodRange", "Yaw", "YokeFilter"),
                count("RUDFilter", "spinBox_LiftRodValue", "LabLiftRod", "label_LiftRodRange", "RUD", "YokeFilter"),
            }));
    b.structs.push_back(ZuParaStruct::of("MRYokeParaEx", YokeModeCfgForm::BasicGroup)
                            .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgRCLocation"))
                            .with({ ZuParaField::member("FixModeType")
                                        .combo("cmb_ModeSwitchValue", "LabModeSwitch",
                                            { QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitVelPosRC"),
                                                QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitAttPosRC") },
                                            { 0, 1 }),
                                ZuParaField::member("RTFEnable")
                                    .combo("cmb_MastFuncValue", "LabMastFunc",
                                        { QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitClose"),
                                            QT_TRANSLATE_NOOP("YokeModeCfgForm", "LitOpen") },
                                        { 0, 1 }) }));
    // Comes after the location mode in the list and is also the last step of the chain, where
    // basicLog() expects the step that writes no request line.
    b.structs.push_back(vVelThr("spinBox_TakeoffThrValue", "LabTakeoffThr", "label_TakeoffValueRange"));
    // Checked in the order height, tilt, signal.
    b.structs.push_back(ZuParaStruct::of(kMrAltmeter, YokeModeCfgForm::AltmeterGroup)
                            .title(QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgMRAltmeterPara"))
                            .with({
                                ZuParaField::member("RelHeightTh")
                                    .shown("spinBox_AltPEHeightValue", kAltPEHeight.object, "label_AltPEHeightRange")
                                    .config("HeightThrd")
                                    .configFrom("MRAltmeterParaForm"),
                                ZuParaField::member("TiltAngleTh")
                                    .shown("spinBox_AltPETiltValue", kAltPEAttitude.object, "label_AltPEAttitudeRange")
                                    .config("TiltAngThrd")
                                    .configFrom("MRAltmeterParaForm"),
                                ZuParaField::member("RelAltimeterSignalTh")
                                    .shown("spinBox_AltPSignalValue", kAltPSignal.object, "label_AltPSignalRange")
                                    .config("SingalThrd")
                                    .configFrom("MRAltmeterParaForm")
                                    .intRange(100, 0, 1),
                            }));
    // Differs from the import order above, where MRAerocraftPara precedes MRYokeParaEx. basicLog()
    // names its request lines by step position, so the second line, about the location mode, is
    // right only while MRYokeParaEx stays second.
    b.chain = { "MRYokeModeCtrlPara", "MRYokeParaEx", "MRAerocraftPara", "MRVVelThrCtrlPara" };
    return b;
}

// The fixed wing's basic chain: the attitude limits, the manual surfaces and engine, the S.BUS
// default. The three airspeeds have no widget: they travel as the registry holds them.
YokeBasic fwBasic()
{
    YokeBasic b;
    b.structs.push_back(ZuParaStruct::of("FWYokeModeCtrlPara", YokeModeCfgForm::BasicGroup)
                            .title(kYokeModeTitle)
                            .with({ limit("PitchLimit", "spinBox_FWRCBPitchLimitValue", "label_FWRCBPitchLimit",
                                        "label_FWRCBPitchLimitRange", "PitchLimit", "YokeMode"),
                                limit("RollLimit", "spinBox_FWRCBRollLimitValue", "label_FWRCBRollLimit",
                                    "label_FWRCBRollLimitRange", "RollLimit", "YokeMode") }));
    b.structs.push_back(aerocraft("FWAerocraftPara", "cmb_FWRCBABSBUSValue", "label_FWRCBABSBUS"));
    b.structs.push_back(fwYoke("cmb_FWSurfaceRCValue", "label_FWSurfaceRC", "cmb_FWEngineValue", "label_FWEngine"));
    // FWYokePara is sent second although it is added third, in line with the second request line
    // of basicLog(). With three steps, the fixed wing never reaches the fourth, silent entry
    // there.
    b.chain = { "FWYokeModeCtrlPara", "FWYokePara", "FWAerocraftPara" };
    // The dot and both buttons sit on the fixed wing's own page. Left at the defaults, the group
    // would drive the multirotor's widgets, which this type does not see.
    b.dot = "label_FWRCBRxDataIcon";
    b.download = "btn_FWRCBDownload";
    b.upload = "btn_FWRCBUpload";
    return b;
}

// The quad-plane's basic chain: the fixed wing's, then the multirotor's take-off throttle; its
// limits are the multirotor's with the fixed wing's and the airspeeds.
YokeBasic qpBasic()
{
    // One structure collects everything: five multirotor limits, pitch and roll, the transition
    // speed and three airspeeds, 11 fields in all. Their ranges come from three configuration
    // groups, YokeModeMR, YokeMode and YokeModeQP, so take care which one a new field names.
    std::vector<ZuParaField> limits = mrLimits(true);
    limits.push_back(limit("PitchLimit", "spinBox_QpRCBPitchLimitValue", "label_QpRCBPitchLimit",
        "label_QpRCBPitchLimitRange", "PitchLimit", "YokeMode"));
    limits.push_back(limit("RollLimit", "spinBox_QpRCBRollLimitValue", "label_QpRCBRollLimit",
        "label_QpRCBRollLimitRange", "RollLimit", "YokeMode"));
    limits.push_back(limit("QPTranferVelocity", "spinBox_QpTransASValue", "label_QpTransAS", "label_QpTransASRange",
        "TransAS", "YokeModeQP"));
    limits.push_back(limit(
        "AirSpeedMin", "spinBox_QpRCBMinASValue", kQpRCBMinAS.object, "label_QpRCBMinASRange", "MinAS", "YokeMode"));
    limits.push_back(limit("CruiseAirSpeed", "spinBox_QpRCBCruiseASValue", kQpRCBCruiseAS.object,
        "label_QpRCBCruiseASRange", "CruiseAS", "YokeMode"));
    limits.push_back(limit(
        "AirSpeedMax", "spinBox_QpRCBMaxASValue", kQpRCBMaxAS.object, "label_QpRCBMaxASRange", "MaxAS", "YokeMode"));
    YokeBasic b;
    // The vector is moved from here, so any further limit has to be pushed before this statement.
    b.structs.push_back(ZuParaStruct::of("QPYokeModeCtrlPara", YokeModeCfgForm::BasicGroup)
                            .title(kYokeModeTitle)
                            .with(std::move(limits)));
    b.structs.push_back(aerocraft("QPAerocraftPara", "cmb_QpRCBABSBUSValue", "label_QpRCBABSBUS"));
    b.structs.push_back(fwYoke("cmb_QpSurfaceRCValue", "label_QpSurfaceRC", "cmb_QpEngineValue", "label_QpEngine"));
    b.structs.push_back(vVelThr("spinBox_QpTakeoffThrValue", kQpTakeoffThr.object, "label_QpTakeoffRange"));
    // The first three steps match the fixed wing's in order and kind, which lets both types share
    // the same request lines. The take-off throttle has to stay fourth, the entry without a line.
    b.chain = { "QPYokeModeCtrlPara", "FWYokePara", "QPAerocraftPara", "MRVVelThrCtrlPara" };
    b.dot = "label_QpRCBRxDataIcon";
    b.download = "btn_QpRCBDownload";
    b.upload = "btn_QpRCBUpload";
    return b;
}

// Without a known vehicle type the basic group moves nothing (its step still counts).
YokeBasic basicOf(PROTOCOL_TYPE type)
{
    // The result for an unknown type has no structures and an empty chain but keeps the default
    // dot and button names, so the constructor can build the basic group without a special case.
    switch (type) {
    case PROTOCOL_FCS_MR:
        return mrBasic();
    case PROTOCOL_FCS_FW:
        return fwBasic();
    case PROTOCOL_FCS_QP:
        return qpBasic();
    default:
        return {};
    }
}

// The basic chain's log: one request line per step; the take-off throttle's step writes none.
ZuTransferLog basicLog(bool mr)
{
    // The first argument is null because the download request has no common line; steps() supplies
    // one per chain position instead. With mr false the wording serves the quad-plane and an
    // unknown type as well as the fixed wing.
    return ZuTransferLog::lines(nullptr,
        mr ? "Upload Yoke Mode control parameter[%s][%s]" : "Upload Yoke Mode parameter[%s][%s]",
        mr ? "Successful to download Yoke Mode MR Basic parameter[0x%x]"
           : "Successful to download Yoke Mode Basic parameter[0x%x]",
        mr ? "Failed to download Yoke Mode MR Basic parameter[0x%x]" : "Failed to download Yoke Mode parameter[0x%x]",
        mr ? "%s to upload Yoke Configure MR Basic 0x%x" : "%s to upload Yoke Configure Basic 0x%x")
        .steps({ "Download RC Mode parameter[%s]",
            mr ? "Download MR Location Modeparameter[%s]" : "Download FW RC Cfg parameter[%s]",
            "Download Basic Profile of Flight parameter[%s]", nullptr });
}

// Ties each label or tab button to its translation key. Several objects may share a key: the three
// S.BUS labels of the vehicle pages all show LabAirBorneSBUS. Rows that read a kQp or kAlt
// constant copy its pointers at start-up, so those constants have to be defined earlier in this
// file. A new label needs a row here, even when a field already names it as its caption.
const YokeCaption kCaptions[] = {
    { "labQpMultiRotor", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabMultiRotor") },
    { "labQpFixWing", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabFixWing") },
    { "label_RCBABSBUS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabAirBorneSBUS") },
    { "label_FWRCBABSBUS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabAirBorneSBUS") },
    { "label_QpRCBABSBUS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabAirBorneSBUS") },
    { "LabAttitudeLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabAttitudeLimit") },
    { kQpAttitudeLimit.object, kQpAttitudeLimit.key },
    { "LabYawSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabYawSpeed") },
    { kQpYawSpeed.object, kQpYawSpeed.key },
    { "LabRiseSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabRiseSpeed") },
    { kQpRiseSpeed.object, kQpRiseSpeed.key },
    { "LabDeclineSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabDeclineSpeed") },
    { kQpDeclineSpeed.object, kQpDeclineSpeed.key },
    { "LabLevelSpeed", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabLevelSpeed") },
    { kQpLevelSpeed.object, kQpLevelSpeed.key },
    { "LabTakeoffThr", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabTakeoffThr") },
    { kQpTakeoffThr.object, kQpTakeoffThr.key },
    { "LabModeSwitch", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabModeSwitch") },
    { "LabMastFunc", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabMastFunc") },
    { "label_FWRCBPitchLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabPitchLimit") },
    { "label_FWRCBRollLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabRollLimit") },
    { "label_QpRCBPitchLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabPitchLimit") },
    { "label_QpRCBRollLimit", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabRollLimit") },
    { "label_FWSurfaceRC", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabSurfaceRC") },
    { "label_QpSurfaceRC", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabSurfaceRC") },
    { "label_FWEngine", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabEngineShutDown") },
    { "label_QpEngine", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabEngineShutDown") },
    { "label_QpTransAS", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabTransAS") },
    { kQpRCBMinAS.object, kQpRCBMinAS.key },
    { kQpRCBCruiseAS.object, kQpRCBCruiseAS.key },
    { kQpRCBMaxAS.object, kQpRCBMaxAS.key },
    { "LabRollRod", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabRollRod") },
    { "LabPitchRod", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabPitchRod") },
    { "LabYawRod", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabYawRod") },
    { "LabLiftRod", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabLiftRod") },
    { "LabSBusReciveDevice", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabSBusReciveDevice") },
    { "LabChannelDead1", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabChannelDead1") },
    { "LabChannelDead2", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabChannelDead2") },
    { "LabChannelDead3", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabChannelDead3") },
    { "LabChannelDead4", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabChannelDead4") },
    { "LabChannelDead5", QT_TRANSLATE_NOOP("YokeModeCfgForm", "LabChannelDead5") },
    { kAltPEHeight.object, kAltPEHeight.key },
    { kAltPEAttitude.object, kAltPEAttitude.key },
    { kAltPSignal.object, kAltPSignal.key },
    { "BtnTabBasicParameters", QT_TRANSLATE_NOOP("YokeModeCfgForm", "BtnTabBasicParameters") },
    { "BtnTabAdvancedParameters", QT_TRANSLATE_NOOP("YokeModeCfgForm", "BtnTabAdvancedParameters") },
};

} // namespace

// Order matters throughout: widgets first, then the vehicle type, the structures, the groups that
// refer to them by name, the batch steps and, once the description is complete, buildKit. A group
// or step added to desc after that call is not part of what the kit was given.
YokeModeCfgForm::YokeModeCfgForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , ui(new Ui::YokeModeCfgForm)
    , m_basicTip(this, QStringLiteral(":/resources/basic_yokemode_basicpara_%1_%2.html"), 10, 50, 450)
    , m_filterTip(this, QStringLiteral(":/resources/basic_yokemode_advancedpara_yokefilter_%1_%2.html"), 80, 80, 100)
    , m_sbusTip(this, QStringLiteral(":/resources/basic_yokemode_advancedpara_sbusabyoke_%1_%2.html"), 430, 80, 300)
    , m_altTip(this, QStringLiteral(":/resources/basic_yokemode_altmeterpara_%1_%2.html"), 400, 320, 200)
{
    ui->setupUi(this);
    // The page can be built without a looper or without a protocol. The type then comes from the
    // application-wide instance, so the layout can still be chosen.
    ZUFcsProtocolBase* protocol = looper ? looper->fcsProtocol() : nullptr;
    // Set before anything that depends on the vehicle, and not assigned again in this file.
    // Fields, groups and visible widgets therefore agree with each other for the page's lifetime.
    m_type = protocol ? protocol->getProtocolType() : ZuKeldroInstance::instance()->getProtocolType();

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgYokeModeCfgForm");
    desc.configElement = "YokeModeCfgForm";

    // Structures in import order (an import names the missing ones in it): the S.BUS task
    // first, then the vehicle type's.
    YokeBasic basic = basicOf(m_type);
    // Goes in before the groups are made, because chainOf() resolves names against the structures
    // already in desc. Only basic.structs is emptied by the moves below; basic.chain and the
    // widget names are still needed afterwards.
    desc.structs.push_back(sbusTask(m_type));
    for (ZuParaStruct& s : basic.structs)
        desc.structs.push_back(std::move(s));

    // The basic chain: one request at a time, 1000 ms apart, four sends per step at most; a
    // refused step is restored and sent again; the give-up box in both modes.
    ZuTransferOptions basicOptions = ZuTransferOptions::resendingChain();
    // Set on a local copy of the resending options, so the change applies to the basic group
    // alone; the other groups use the untimed options.
    basicOptions.giveUp = ZuTransferOptions::BoxAlways;
    // Has to be the first group pushed, with the S.BUS group second: the code below uses SBusGroup
    // as an index into desc.groups. The leading null means that this group names no group box,
    // unlike the others.
    desc.groups.push_back(ZuParaGroup { nullptr, QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgBasicPara"), basic.dot,
        basic.download, basic.upload, desc.chainOf(basic.chain) }
                              .transfer(basicOptions)
                              .logs(basicLog(m_type == PROTOCOL_FCS_MR)));
    const ZuTransferLog sbusLog = ZuTransferLog::lines("Download SBUS RC Task Config parameter[%s]",
        "Upload SBUS RC Task Conifg parameter[%s][%s]", "Successful to download SBUS RC Task Config parameter[%s]",
        "Failed to download SBUS RC Task Config parameter[%s]", "%s to upload SBUS RC Task Config parameter[%s]")
                                      .resultAt(ZuTransferLog::Debug);
    desc.groups.push_back(ZuParaGroup { "groupBox_GpbSBusAirborneRemoteControl",
        QT_TRANSLATE_NOOP("YokeModeCfgForm", "GpbSBusAirborneRemoteControl"), "label_ActuatorPWMInfoRxDataIcon_MR",
        "btn_SBusRemoteDownload", "btn_SBusRemoteUpload", desc.chainOf({ kSbusTask }) }
                              .transfer(ZuTransferOptions::untimedWithBoxes(
                                  QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgUploadSBUSRCTCfgParaFailed")))
                              .logs(sbusLog));
    // Pushes just the two steps every vehicle type has. On an unknown type the basic step is still
    // there, with an empty chain.
    desc.downloadSteps = { ZuBatchStep::ofGroup(BasicGroup), ZuBatchStep::ofGroup(SBusGroup) };
    if (m_type == PROTOCOL_FCS_MR) addMrAdvancedGroups(desc);
    // Copied only after the multirotor's steps have been appended. Taken one line earlier, the
    // copy would leave the altimeter and filter groups out of a batch upload while a batch
    // download still covered them.
    desc.uploadSteps = desc.downloadSteps;

    // Indexing is valid because two groups were pushed above for every type. The help is attached
    // before buildKit so that it is part of the description the kit receives.
    desc.groups[SBusGroup].help(&m_sbusTip, "btnABRCParaTip", true);
    buildKit(desc, kvconfigFile);

    // Registers the captions of all vehicle types, not just the current one. That works because
    // the single form contains every page, and arrange() only chooses what is seen.
    for (const auto& c : kCaptions)
        addCaption(c.object, c.key);
    // Titles of the groups the vehicle type has no structure for.
    ui->groupBox_GpbRockerDataFiltering->setTitle(tr("GpbRockerDataFiltering"));
    ui->groupBox_AltmeterPara->setTitle(tr("GpbAltmeterPara"));
    // The basic tip is registered by hand, since the basic group has no help() call; the other
    // three tips are attached through their groups.
    addHelpTip(&m_basicTip, ui->btnBaseParaTip, true);
    // Pages of no known flight controller show the multirotor's help.
    const char* suffix = vehicleNames(isFlightController(m_type) ? m_type : PROTOCOL_FCS_MR).suffix;
    // The altimeter and filter tips get a suffix even where their groups do not exist, which
    // spares a test on the vehicle type.
    for (ZuHelpTip* tip : { &m_basicTip, &m_filterTip, &m_sbusTip, &m_altTip })
        tip->setVehicleSuffix(QLatin1String(suffix));
    // Runs last because it selects the first page and hides widgets of a form that has to be fully
    // set up by then.
    arrange();
}

// The multirotor's altimeter and stick-filter groups, each a batch step of its own.
void YokeModeCfgForm::addMrAdvancedGroups(ZuParaPageDesc& desc)
{
    // Called after the basic and S.BUS groups are in place, so these two land at positions 2 and
    // 3. The altimeter has to be pushed before the filter to keep positions and group numbers in
    // step. This group has no firmware gate, unlike the next one.
    desc.groups.push_back(
        ZuParaGroup { "groupBox_AltmeterPara", QT_TRANSLATE_NOOP("YokeModeCfgForm", "GpbAltmeterPara"),
            "label_AltParaRxDataIcon", "btn_AltParaDownload", "btn_AltParaUpload", desc.chainOf({ kMrAltmeter }) }
            .transfer(ZuTransferOptions::untimedWithBoxes(
                QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgUploadAltmeterParaFailed")))
            .logs(ZuTransferLog::lines("Download Altmeter parameter[%s]", "Upload Altmeter parameter[%s][%s]",
                "Successful to download Altmeter parameter[%s]", "Failed to download Altmeter parameter[%s]",
                "%s to upload Altmeter parameter[%s]")
                      .resultAt(ZuTransferLog::Debug))
            .help(&m_altTip, "btnAltParaTip", true));
    // Added for every multirotor whatever its firmware; the gate filterShown decides later whether
    // it is active. With firmware 2.19.0 or newer it is inactive, and importedOnlyWhenActive()
    // ties the import of its structure to the same condition.
    desc.groups.push_back(
        ZuParaGroup { "groupBox_GpbRockerDataFiltering", QT_TRANSLATE_NOOP("YokeModeCfgForm", "GpbRockerDataFiltering"),
            "label_ActuatorPWMInfoRxDataIcon", "btn_RokerDataDownload", "btn_RokerDataUpload",
            desc.chainOf({ "MRYokeFilterPara" }) }
            .transfer(ZuTransferOptions::untimedWithBoxes(
                QT_TRANSLATE_NOOP("YokeModeCfgForm", "MsgUploadRCFilterParaFailed")))
            .logs(ZuTransferLog::lines("Download RC Filter parameter[%s]", "Upload RC Filter parameter[%s][%s]",
                "Successful to download Yoke Filter parameter[%s]", "Failed to download Yoke Filter parameter[%s]",
                "%s to upload RC Filter parameter[%s]"))
            .activeWhen(filterShown)
            .importedOnlyWhenActive()
            .help(&m_filterTip, "btnRCFliterParaTip", true));
    // The altimeter step runs before the filter step, which gives a multirotor the batch order
    // basic, S.BUS, altimeter, filter. The constructor copies this list for the upload.
    desc.downloadSteps.push_back(ZuBatchStep::ofGroup(AltmeterGroup));
    desc.downloadSteps.push_back(ZuBatchStep::ofGroup(FilterGroup));
}

YokeModeCfgForm::~YokeModeCfgForm()
{
    // Frees only the generated struct of pointers. The widgets are children of this page, and Qt
    // deletes them together with it.
    delete ui;
}

// Matches the visible widgets to the fields built for m_type. The conditions here repeat those in
// sbusTask(), so a field added for one vehicle type needs its counterpart in this method.
void YokeModeCfgForm::arrange()
{
    const bool mr = m_type == PROTOCOL_FCS_MR;
    // The multirotor groups: the kit shows or hides them by their gates on a multirotor.
    if (!mr) {
        ui->groupBox_GpbRockerDataFiltering->hide();
        ui->groupBox_AltmeterPara->hide();
    }
    // Box, caption and range label go together; hiding only the box would leave a label with
    // nothing beside it. On a multirotor, a quad-plane and an unknown type all three are shown.
    const bool backup = m_type != PROTOCOL_FCS_FW;
    ui->LabSBusReciveDevice->setVisible(backup);
    ui->cmb_Actuator_PWM_DirectionValue->setVisible(backup);
    ui->label_Actuator_PWM_DirectionRange->setVisible(backup);
    const bool channel5 = m_type == PROTOCOL_FCS_QP;
    ui->LabChannelDead5->setVisible(channel5);
    ui->spinBox_ChannelDead5Value->setVisible(channel5);
    ui->label_ChannelDead5Range->setVisible(channel5);
    // Calls the slot directly, so the starting page and the highlighted tab are set by the same
    // code as a click.
    on_BtnTabBasicParameters_clicked();
}

int YokeModeCfgForm::structOf(const char* name) const
{
    // Look-up by name is needed because positions depend on the vehicle type: MRVVelThrCtrlPara
    // stands at 5 on a multirotor but at 4 on a quad-plane, counting from the S.BUS task at 0.
    return kit()->desc().structIndex(name);
}

int YokeModeCfgForm::currentStackIndex() const
{
    // The basic tab answers with a different page for each vehicle type, so a caller asking
    // whether it is open has to compare with the page of the current type; PageAdvanced is common
    // to all.
    return ui->stackedWidget->currentIndex();
}

void YokeModeCfgForm::on_BtnTabBasicParameters_clicked()
{
    // The style sheet contains a Chinese font name, so its bytes have to be read as UTF-8; a
    // Latin-1 conversion would garble the name and the font would not be found.
    ui->BtnTabBasicParameters->setStyleSheet(QString::fromUtf8(kTabSelected));
    ui->BtnTabAdvancedParameters->setStyleSheet(QString::fromUtf8(kTabPlain));
    // An unknown type falls through to the multirotor page, in line with the default widget names
    // of YokeBasic and the help suffix chosen in the constructor.
    ui->stackedWidget->setCurrentIndex(m_type == PROTOCOL_FCS_FW ? PageFW
            : m_type == PROTOCOL_FCS_QP                          ? PageQP
                                                                 : PageMR);
}

void YokeModeCfgForm::on_BtnTabAdvancedParameters_clicked()
{
    // Both buttons are restyled on each click, because the style sheets are independent and the
    // old tab would otherwise stay highlighted.
    ui->BtnTabAdvancedParameters->setStyleSheet(QString::fromUtf8(kTabSelected));
    ui->BtnTabBasicParameters->setStyleSheet(QString::fromUtf8(kTabPlain));
    ui->stackedWidget->setCurrentIndex(PageAdvanced);
}

void YokeModeCfgForm::on_btn_AltParaDownload_clicked()
{
    // The button is part of the form for every vehicle type, while the group is added only on a
    // multirotor. The test keeps the kit from being asked for a group that its description does
    // not contain.
    if (hasGroup(AltmeterGroup)) kit()->startDownload(AltmeterGroup);
}

void YokeModeCfgForm::on_btn_AltParaUpload_clicked()
{
    if (hasGroup(AltmeterGroup)) kit()->startUpload(AltmeterGroup);
}

void YokeModeCfgForm::on_btn_RokerDataDownload_clicked()
{
    // Guarded like the altimeter slots, since FilterGroup is likewise added only in
    // addMrAdvancedGroups().
    if (hasGroup(FilterGroup)) kit()->startDownload(FilterGroup);
}

void YokeModeCfgForm::on_btn_RokerDataUpload_clicked()
{
    if (hasGroup(FilterGroup)) kit()->startUpload(FilterGroup);
}

void YokeModeCfgForm::on_btnBaseParaTip_clicked()
{
    m_basicTip.toggle(ui->btnBaseParaTip, false);
}

void YokeModeCfgForm::on_btnQpBaseParaTip_clicked()
{
    m_basicTip.toggle(ui->btnBaseParaTip, false);
}

void YokeModeCfgForm::retranslatePage()
{
    setWindowTitle(tr("MsgYokeModeForm"));
    // The two titles are set here as well as in the constructor, because on a fixed wing or a
    // quad-plane no group description carries them and a language change would otherwise leave the
    // old text.
    ui->groupBox_GpbRockerDataFiltering->setTitle(tr("GpbRockerDataFiltering"));
    ui->groupBox_AltmeterPara->setTitle(tr("GpbAltmeterPara"));
}
