// Fixed-wing control-loop structures of FW and QP (initFWLoopParas).
#include "zujsonconvert.h"

namespace zuconv {
namespace {

const Member kFlightPhase[] = {
    f32("GroundToFlightCAS", 0),
    f32("GroundToFlightVelocity", 4),
    f32("FlightToGroundCAS", 8),
    f32("FlightToGroundVelocity", 12),
};
const Member kEngineStop[] = { u8("EnableMode", 0), u16("RPMThreshold", 1) };
const Member kParachuteEx[] = {
    u8("OpenAttProtect", 0),
    u8("PitchThreshold", 1),
    u8("RollThreshold", 2),
    u16("AttitudeProtectDealy", 3),
    u8("OpenAngRateProtect", 5),
    u16("AnglarRateThreshold", 6),
    u16("AnglarRateProtectDelay", 8),
};
const Member kGpsLost[] = {
    u8("OpenProtect", 0),
    f32("RollLimit", 1),
    u16("RelativeHeightLimit", 5),
    u16("YawHoldTime", 7),
};
#define KV_ATT_RATE_CHANNEL(g, o)                                                                                      \
    f32("KP_AttToRate", o + 0).in(g), f32("RateLimit", o + 4).in(g), f32("KP", o + 8).in(g), f32("KD", o + 12).in(g),  \
        f32("KI", o + 16).in(g), u16("ILimit", o + 20).in(g), i16("CutoffFreq", o + 22).in(g),                         \
        f32("KMax_Adapt", o + 24).in(g), f32("KMin_Adapt", o + 28).in(g)
const Member kAttRateTwl[] = { KV_ATT_RATE_CHANNEL("PitchChannel", 0), KV_ATT_RATE_CHANNEL("RollChannel", 32) };
#undef KV_ATT_RATE_CHANNEL
const Member kYawRate2[] = { f32("ILimit", 0) };
#define KV_ATT_CHANNEL(g, o)                                                                                           \
    f32("KP", o + 0).in(g), f32("KD", o + 4).in(g), f32("KI", o + 8).in(g), f32("ILimit", o + 12).in(g),               \
        f32("KMax_Adapt", o + 16).in(g), f32("KMin_Adapt", o + 20).in(g)
const Member kAttitude[] = { KV_ATT_CHANNEL("PitchChannel", 0), KV_ATT_CHANNEL("RollChannel", 24) };
#undef KV_ATT_CHANNEL
const Member kDutchRoll[] = { f32("KP", 0), f32("KD", 4) };
const Member kAirspeed[] = { f32("KP", 0), f32("KI", 4), f32("MaxLimit", 8), f32("MinLimit", 12) };
const Member kHeight[] = {
    f32("KP", 0),
    f32("KD", 4),
    f32("KI", 8),
    f32("MaxLimit", 12),
    f32("MinLimit", 16),
    u8("IsOpenIntegration", 20).as(Form::Number),
};
const Member kGuidance[] = {
    f32("ErrThreshold", 0),
    f32("CircleKP", 4),
    f32("CircleKD", 8),
    f32("Course", 12),
    f32("LineKP1", 16),
    f32("LineKP2", 20),
    f32("YawKP", 24),
    f32("YawRateLimit", 28),
    f32("RollLimit", 32),
    f32("KI", 36),
    f32("KIThreshold", 40),
    f32("IntegralLimit", 44),
};
const Member kYawRate[] = { f32("KP", 0), f32("KI", 4) };
const Member kVelD[] = { f32("KP", 0), f32("KI", 4), f32("Limit", 8) };
const Member kParachute[] = {
    u16("DelayTime", 0),
    f32("CrashVeloctiyThreshold", 2),
    f32("CrashHeightThreshold", 6),
    f32("CrashHeightErrThreshold", 10),
};
// Bytes 14 to 17 hold the fixed-wing members under plane type 2, the hover members otherwise.
const Member kDynRecovery[] = {
    u16("Radius", 0),
    u16("RelativeHeight", 2),
    u16("Distance", 4),
    f32("RelativeVelocity", 6),
    f32("ResumeHeight", 10),
    u16("YokeToLineErrLimit", 14).only(kPlaneFW),
    u16("YokeToTarHeightLimit", 16).only(kPlaneFW),
    u8("HoverDir", 14).only(quint8(kAllPlanes & ~kPlaneFW)),
    u16("HoverSpeed", 15).only(quint8(kAllPlanes & ~kPlaneFW)),
};
const Member kYoke[] = { u8("ManualControlEnable", 0), u8("EngineEnable", 1) };
const Member kFalling[] = { f32("Pitch", 0) };
const Member kDynRecoveryEx[] = { u16("TransferHeight", 0) };
const Member kTrack[] = {
    f32("KP", 0),
    f32("KPn", 4),
    f32("FrameYawToTurnRate", 8),
    u16("WaitTimeSearch", 12),
    u16("WaitTimeFollow", 14),
    u16("TargetLostWaitTime", 16),
    u16("HoverWaitTime", 18),
    u8("PitchFrameDeadZoneTh", 20),
    u8("YawFrameDeadZonePoint", 21),
    u8("YawFrameDeadZoneAngle", 22),
    f32("YawFrameDeadZoneOpt", 23),
};
const Member kAltLanding[] = { f32("GlideRatio", 0) };
const Member kTarAttRLimit[] = { f32("PitchRLimit", 0), f32("RollRLimit", 4) };
const Member kEngineStop2[] = { f32("ThrottleTh", 0) };
const Member kThrRateLimit[] = { f32("RateLimit", 0), u8("EngineType", 4) };
const Member kHeightConfig[] = { u8("Mode", 0) };
const Member kHeight2[] = { f32("KP", 0), f32("DescLimit", 4), f32("ClimbLimit", 8) };
const Member kVelU[] = {
    f32("KP", 0),
    f32("KD", 4),
    f32("KI", 8),
    f32("Limit", 12),
    f32("DiveAngleLimit", 16),
    f32("ClimbAngleLimit", 20),
};
const Member kFastTrack[] = { f32("Radius", 0), f32("MinRadius", 4), f32("MaxRadius", 8), f32("RadiusChangeRate", 12) };
const Member kAltLandingProtect[] = { u8("BatLow", 0), u8("EngineStop", 1), u8("Crash", 2), u8("Convert", 3) };
const Member kTorqueFilter[] = { u8("EnableX", 0), f32("CutoffFreqX", 1), u8("EnableY", 5), f32("CutoffFreqY", 6) };
const Member kServoMonitor[] = {
    u16("EnableMark", 0),
    f32("CtrlError_Th", 2),
    f32("Current_Th", 6),
    f32("Volt_Th", 10),
    f32("Temp_Th", 14),
};
const Member kAttRate2[] = { i16("Rate_CutoffFreq", 0), f32("KP_ErrOpenTh", 2), f32("DU_Limit", 6) };

// "VelocityPitch" stays with FWVELUCTRLPARA, whose object earlier files hold.
const Structure kStructures[] = {
    structure("FWFlightPhasePara", "FlightPhaseThreshold", 60, kFlightPhase),
    structure("FWEngineStopProtectPara", "FlameoutInfo", 3, kEngineStop),
    structure("FWParachuteCtrlParaEx", "ParachuteCtrlParaEx", 10, kParachuteEx),
    structure("FWGPSLostCtrlPara", "GPSLostProtectForm", 9, kGpsLost),
    structure("FWAttRateTWLCtrl", "FWAttRateTWLCtrl", 64, kAttRateTwl),
    structure("FWYAWRATECTRLPARA2", "FwYawRotateILimit", 16, kYawRate2),
    structure("FWAttCtrlPara", "FWAttitude", 48, kAttitude),
    structure("FWDutchRollCtrlPara", "FWDutchRoll", 8, kDutchRoll),
    structure("FWAirspeedCtrlPara", "FWAirSpeed", 16, kAirspeed),
    structure("FWHeightCtrlPara", "FWHeight", 21, kHeight),
    structure("FWGuiCtrlPara", "FWGuiCtrl", 48, kGuidance),
    structure("FWYawRateCtrlPara", "FwYawRotate", 8, kYawRate),
    structure("FWVelDCtrlPara", "FWVelDCtrlPara", 12, kVelD, kOwnMembersOnly),
    structure("FWParachuteCtrlPara", "ParachuteCtrlPara", 14, kParachute),
    structure("FWDynRecoveryCtrlPara", "NetCatchInfo", 18, kDynRecovery),
    structure("FWYokePara", "FWRCConfiguration", 13, kYoke),
    structure("FWFallingCtrlPara", "DriftDownControl", 20, kFalling),
    structure("FWDynRecoveryCtrlParaEx", "DynRecoveryEx", 20, kDynRecoveryEx),
    structure("FWTrackCtrlPara", "FwTrackCtrlPara", 27, kTrack),
    structure("FWAltLandingCtrlPara", "FWGlideParameter", 16, kAltLanding),
    structure("TarAttRLimitPara", "TargetAttitudeRateLimit", 20, kTarAttRLimit),
    structure("FWEngineStopProtectPara2", "FlameoutExInfo", 16, kEngineStop2),
    structure("THRRATELIMIT", "FwThrRateLimitParam", 8, kThrRateLimit),
    structure("FWHEIGHTCTRLCONFIG", "HeightConfigMode", 5, kHeightConfig),
    structure("FWHEIGHTCTRLPARA2", "HeightToLiftSpeed", 24, kHeight2),
    structure("FWVELUCTRLPARA", "VelocityPitch", 24, kVelU, kOwnMembersOnly),
    structure("FASTTRACKCTRLPARA", "FwFastTrackCtrlPara", 16, kFastTrack),
    structure("QPAltLandingProtectPara", "AltLanding", 15, kAltLandingProtect),
    structure("FwTorqueXYFilterPara", "FwTorqueXYFilter", 19, kTorqueFilter),
    structure("FWMotorTestPara", "FWMotorTestPara", 25, kMotorTestMembers),
    structure("FWMotorMonitorPara", "FWMotorMonitorPara", 15, kMotorMonitorMembers),
    structure("ServoMonitorPara", "ServoMonitorPara", 18, kServoMonitor),
    structure("FWAttRateCtrlPara2", "FWAttRateCtrlPara2", 10, kAttRate2, kSkipInvalid),
};

} // namespace

StructureList fwLoopStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
