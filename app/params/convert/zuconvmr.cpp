// Multirotor structures (initMRParas).
#include "zujsonconvert.h"

namespace zuconv {
namespace {

const Member kAerocraft[] = { flag("NeedSbusReceiver", 0), flag("NeedInstallParachute", 1) };
const Member kYokeMode[] = {
    f32("MRAttitudeAnglelimit", 0),
    f32("MRYawVelocityMax", 4),
    f32("MRAscentVelocityMax", 8),
    f32("MRDescendVelocityMax", 12),
    f32("MRLevelVelocityMax", 16),
};
const Member kYokeParaEx[] = { u8("FixModeType", 0), u8("RTFEnable", 1) };
const Member kGpsLost[] = { u8("OpenProtect", 0), u8("Action", 1), u16("HoldTime", 2), u16("RelativeHeightLimit", 4) };
const Member kFcModeConfig[] = { u8("HomePointMode", 0), u8("LandMode", 1) };
const Member kBatProtectL3[] = { u8("RapidDeclineEnable", 0), f32("DeclineSpeed", 1) };
// Pos[i][j] lies at 4i + 2j; the file lists it column by column.
const Member kY3R[] = {
    matrix("Pos", 0, Type::I16, 6, 3, 4, 2),
    u8("Dir", 12),
    f32("ServoTiltAngle", 13),
    f32("Kp", 17),
    f32("Kq", 21),
    f32("Kh", 25),
    f32("Ka", 29),
};
const Member kCtrlAlloc[] = {
    u8("Type", 0),
    f32("TiltK", 1),
    f32("YawK", 5),
    u16("PlusMax", 9),
    u16("PlusMin", 11),
    u16("PlusStop", 13),
};
const Member kTakeOff[] = { f32("PresetHeight", 0), f32("RiseVelocity", 4), u8("HoverTime", 8) };
const Member kLanding[] = {
    f32("HomingHeight", 0),
    u8("HoverTime", 4),
    f32("HomingVelocity", 5),
    f32("HomingVelocity5m", 9),
};
const Member kYokeFilter[] = { u8("RollFilter", 0), u8("PitchFilter", 1), u8("YawFilter", 2), u8("RUDFilter", 3) };
const Member kAirLineConfig[] = { u8("missionMode", 0) };
const Member kTrack[] = {
    f32("KP1", 0),
    f32("KP2", 4),
    f32("KI", 8),
    f32("VelLimit", 12),
    f32("LosTh0", 16),
    f32("LosTh1", 20),
    f32("AngRateTh", 24),
    u8("TargetVelCal", 28),
    u8("RemoteMode", 29),
};
const Member kDynRecovery[] = { u8("LandYaw", 0) };
const Member kTakeOffEx[] = { u8("Mode", 0), u16("TiltClimbTime", 1) };
const Member kObstacleDetect[] = {
    f32("CameraHorAngle", 0),
    f32("CameraVerAngle", 4),
    f32("CameraSetupPitch", 8),
    f32("PassWidth", 12),
    f32("PassHeight", 16),
    f32("ObsAvoidDistance", 20),
};
const Member kObstacleConfig[] = { u8("Enable", 0), u8("Mode", 1) };
const Member kAvoidance[] = { f32("ClimbSpeed", 0), u16("WaitTime", 4), u16("ClimbTime", 6) };
const Member kCrashProtect[] = {
    u8("EnableParachute", 0),
    u16("OpenParachuteDelay", 1),
    u8("OpenVelDProtect", 3),
    f32("VelDTh", 4),
    u16("VelDDelay", 8),
    u8("OpenAttProtect", 10),
    u8("PitchTh", 11),
    u8("RollTh", 12),
    u16("AttDelay", 13),
    u8("OpenAngRateProtect", 15),
    u16("AngRateTh", 16),
    u16("AngRateDelay", 18),
};
const Member kFollow[] = { f32("RelHeightLowLimit", 0), f32("RelHeightUpperLimit", 4) };
const Member kManual2[] = { f32("RelHeightTh", 0), u16("RelAltimeterSignalTh", 4), f32("TiltAngleTh", 6) };
const Member kAirline[] = { f32("TarVelLimitDown", 0), f32("TarVelLimitUp", 4), u8("YawYokeCtrl", 8) };
const Member kLandingGear[] = { u8("Enable", 0), f32("RateLimit", 1), u8("RCRetract", 5).notInFile() };
const Member kDataLinkEx[] = { u8("AirlineMode", 0) };

const Structure kStructures[] = {
    structure("MRAerocraftPara", "BasicProfileFlight", 2, kAerocraft),
    structure("MRYokeModeCtrlPara", "YokeMode", 20, kYokeMode),
    structure("MRYokeParaEx", "RCLocation", 13, kYokeParaEx),
    structure("MRGPSLostCtrlPara", "GPSLostProtectForm", 6, kGpsLost),
    structure("MRFCModeConfig", "GNCModeConfigure", 18, kFcModeConfig),
    structure("BatProtectL3Para2", "LowPower3EmgencyLand", 17, kBatProtectL3),
    structure("MRY3RPara", "MRY3RCa", 33, kY3R),
    structure("MRCtrlAllocPara", "MRControlAllocation", 15, kCtrlAlloc),
    structure("MRTakeOffCtrlPara", "TakeOff", 9, kTakeOff),
    structure("MRLandingCtrlPara", "FallOff", 13, kLanding),
    structure("MRYokeFilterPara", "RCFilter", 8, kYokeFilter),
    structure("AirLineCtrlConfig", "AirlineCtrl", 13, kAirLineConfig),
    structure("MRTrackCtrlPara", "MRTrackCtrlPara", 30, kTrack),
    structure("MRDynRecoveryCtrlPara", "DLYLandYaw", 16, kDynRecovery),
    structure("MRTakeOffCtrlParaEx", "MRAutoTakeOffEx3", 15, kTakeOffEx),
    structure("OBSTACLEDETECTPARA", "ObsDetectPara", 36, kObstacleDetect),
    structure("OBSTACLEDETECTCONFIG", "ObsDetectCfg", 13, kObstacleConfig),
    structure("MRAVOIDANCECTRLPARA", "AvoidCtrlPara", 20, kAvoidance),
    structure("MRCrashProtectPara", "MRCrashProtect", 25, kCrashProtect),
    structure("MRFollowCtrlPara", "FollowMeControl", 20, kFollow),
    structure("MRManualCtrlPara2", "MRManualCtrlPara2", 18, kManual2),
    structure("MRAirlineCtrlPara", "MrAirlineCtrl", 20, kAirline),
    structure("MRLandingGearCtrlPara", "MRLandingGearCtrlPara", 9, kLandingGear),
    structure("DataLinkProtectParaEx", "DatalinkInfoEx", 13, kDataLinkEx),
};

} // namespace

StructureList mrStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
