// Fixed-wing structures (initFWParas).
#include "zujsonconvert.h"

namespace zuconv {
namespace {

const Member kAerocraft[] = {
    f32("StallDevation", 0),
    f32("CruiseVelocity", 4),
    u8("EngineNumber", 8),
    u16("RotateRrequecy", 9),
    f32("FlightWeight", 11),
    f32("EngineThrustMax", 15),
    u8("TurnMode", 19),
    f32("FlyAngle", 20),
    f32("WingAttchedAngle", 24),
    flag("NeedSbusReceiver", 28),
    flag("NeedInstallParachute", 29),
    u8("TakeOffMode", 30),
    u8("FallOffMode", 31),
};
const Member kYokeMode[] = {
    f32("PitchLimit", 0),
    f32("RollLimit", 4),
    f32("AirSpeedMin", 8),
    f32("CruiseAirSpeed", 12),
    f32("AirSpeedMax", 16),
};
const Member kEjectEx2[] = {
    u8("StallOptimzeEnable", 0),
    f32("PullIncrement", 1),
    f32("PushIncrement", 5),
    f32("OptimzationHeight", 9),
    u8("RudderOptEnable", 13),
    u8("RollToRudderMix", 14),
    i8("RudderPreset", 15),
    u8("RudderOptCASTh", 16),
};
const Member kPnGui[] = { f32("KP_Hor", 0), f32("KP_Ver", 4) };
const Member kLosRateDiv[] = { f32("KPDiv_Hor", 0), f32("DivTh_Hor", 4), f32("KPDiv_Ver", 8), f32("DivTh_Ver", 12) };
const Member kRateCtrl[] = {
    f32("KP", 0),
    f32("KD", 4),
    f32("KI", 8),
    f32("ILimit", 12),
    f32("KMax_Adapt", 16),
    f32("KMin_Adapt", 20),
};
const Member kGunLaunch[] = {
    f32("ClimbHeight", 0),
    f32("ClimbPitch", 4),
    f32("ClimbThr", 8),
    f32("LiftOffCAS", 12),
    f32("LiftOffAcc", 16),
    u16("CtrlOutDelay", 20),
    u16("StartEngineDelay", 22),
    f32("LaunchVel", 24),
    u8("ThrFilterLength", 28),
};
const Member kLandingIntervene[] = { u16("LineErrLimit", 0), u16("TarHgtLimit", 2), f32("VelULimit", 4) };
// "KPRudder" is read before "SteeringAngleLimit".
const Member kTakeOff[] = {
    f32("YokeToLineErrLimit", 0),
    f32("TaxiPitch", 4),
    f32("PullCAS", 8),
    f32("ClimbHeight", 12),
    f32("ClimbPitch", 16),
    f32("KP_L", 20),
    f32("KPRudder", 28),
    f32("SteeringAngleLimit", 24),
    f32("Wheelbase", 32),
};
const Member kLanding[] = {
    f32("DropVel", 0),
    f32("SlowDownHeightTh", 4).layout(kLayoutFull),
    f32("RollLevelHeightTh", 8).layout(kLayoutFull),
    u16("BrakeDelayTime", 12).layout(kLayoutFull),
    f32("BrakeCtrl", 14).layout(kLayoutFull),
    f32("RollLevelHeightTh", 4).layout(kLayoutShort),
};
const Member kEject[] = { f32("ClimbHeight", 0), f32("ClimbPicth", 4), f32("Throttle", 8) };
const Member kParachuteTh[] = {
    f32("LineErrorThreshold", 0),
    f32("HeightErrorThreshold", 4),
    f32("VelocityErrorThreshold", 8),
};
const Member kEjectEx[] = {
    u8("CATOStartEngine", 0),
    f32("CATOCAS", 1),
    f32("CATOAccuracy", 5),
    u16("StartEngineDelayTime", 9),
};
const Member kLandingEx[] = { f32("SlopeToDropHeightThreshold", 0), u16("RelativeAlttitudeSignalThreshold", 4) };
const Member kVelPitch[] = { f32("KP", 0), f32("KI", 4), f32("ILimit", 8), f32("Limit1", 12), f32("Limit2", 16) };
const Member kFcModeConfig[] = {
    u8("HomePointMode", 0),
    u8("LandMode", 1),
    u8("PrchtedAction", 2),
    u8("AssembleControl", 3),
};
const Member kEjectEx3[] = { u8("LockCAS", 0), f32("TarCAS", 1), u8("LockYaw", 5), f32("LowSpeed", 6) };
const Member kTakeOffDlProtect[] = { f32("CasTh", 0), f32("Brake", 4), f32("Throttle", 8) };
const Member kAutoCalSpeed[] = { u8("Enable", 0) };
const Member kSpeedTable[] = {
    f32("Fuel_1", 0),
    f32("AS_1", 4),
    f32("Fuel_2", 8),
    f32("AS_2", 12),
    f32("Fuel_3", 16),
    f32("AS_3", 20),
    f32("Fuel_4", 24),
    f32("AS_4", 28),
};
const Member kGndVel[] = { f32("KP", 0), f32("KI", 4), f32("MaxLimit", 8), f32("MinLimit", 12) };
const Member kPosVector[] = {
    f32("speed", 0),
    f32("relHeight", 4),
    f32("diveDistance", 8),
    f32("radius", 12),
    u8("hoverDir", 16),
};

const Structure kStructures[] = {
    structure("FWAerocraftPara", "BasicProfileFlight", 32, kAerocraft),
    structure("FWYokeModeCtrlPara", "YokeMode", 20, kYokeMode),
    structure("FWEjectCtrlParaEx2", "EjectTakeOffEx", 17, kEjectEx2),
    structure("FWPNGUICTRLPARA", "FWPNGuiCtrlPara", 8, kPnGui),
    structure("FWLOSRATEDIVPARA", "FWLosRateDivPara", 16, kLosRateDiv),
    structure("FWRATECTRLPARA", "FWAttCtrlPara", 24, kRateCtrl),
    structure("FWGUNLAUNCHCTRLPARA", "FWGunLaunchCtrlPara", 29, kGunLaunch),
    structure("FWLANDINGINTERVENEPARA", "LandingIntervene", 8, kLandingIntervene),
    structure("FWTakeOffCtrlPara", "RunTakeOff", 36, kTakeOff),
    structure("FWLandingCtrlPara", "Landing", 24, kLanding).fullLayoutFrom(2, 19, 0),
    structure("FWEjectCtrlPara", "EjectTakeoff", 12, kEject),
    structure("FWParachuteThPara", "ParachuteLandThreshold", 12, kParachuteTh),
    structure("FWEjectCtrlParaEx", "CATOStartEngine", 11, kEjectEx),
    structure("FWLandingCtrlParaEx", "ExternalLanding", 6, kLandingEx),
    structure("FwVelPitchCtrl", "FwVelPitchCtrl", 20, kVelPitch),
    structure("FWFCModeConfig", "GNCModeConfigure", 18, kFcModeConfig),
    structure("FWEjectCtrlParaEx3", "EjectTakeOffEx3", 17, kEjectEx3),
    structure("TAKEOFFDLPROTECTPARAM", "FwTakeOffDlProtectPara", 24, kTakeOffDlProtect),
    structure("FW_ENABLEAUTOCALASPEEDPARAM", "EnableAsFuelCurvePara", 1, kAutoCalSpeed),
    structure("FWSTALLSPEEDPARAM", "FeVelList_1", 32, kSpeedTable),
    structure("FWCRUISESPEEDPARAM", "FeVelList_2", 32, kSpeedTable),
    structure("FWTAKEOFFSPEEDPARAM", "FeVelList_3", 32, kSpeedTable),
    structure("FWLANDINGSPEEDPARAM", "FeVelList_4", 32, kSpeedTable),
    structure("FWGLIDESPEEDPARAM", "FeVelList_5", 32, kSpeedTable),
    structure("FWFLAPSPEEDPARAM", "FeVelList_6", 32, kSpeedTable),
    structure("FWGNDVELCTRLPARAM", "GndVelCtrl", 16, kGndVel),
    structure("FwPosVectorCtrlParam", "LeverArmCompPara", 17, kPosVector, kSkipInvalid),
};

} // namespace

StructureList fwStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
