// Multirotor control-loop structures of MR and QP (initMRLoopParas).
#include "zujsonconvert.h"

namespace zuconv {

const Member kMotorTestMembers[9] = {
    flag("Enable", 0),
    u8("Type", 1),
    f32("Volt_Std", 2),
    f32("Thr_Ref", 6),
    f32("Thr_Th", 10),
    i32("RPM_Ref", 14),
    i16("RPM_Th", 18),
    u8("Volt_RefCh", 20),
    f32("Volt_Th", 21),
};
const Member kMotorMonitorMembers[5] = {
    f32("ThrError_Th", 0),
    f32("RPM_ThrTh", 4),
    i16("RPM_Th", 8),
    u8("Volt_RefCh", 10),
    f32("Volt_Th", 11),
};

namespace {

const Member kThrustCurve[] = { u8("Enable", 0), f32("K", 1) };
const Member kBatProtectEx[] = { f32("SOCThreshold", 0), f32("VoltageThreshold", 4), u16("HoldTime", 8) };
// Pitch, then roll, then yaw.
const Member kAngleVelocity[] = {
    f32("KPPitch", 16),
    f32("KIPitch", 20),
    f32("ILimitPitch", 24),
    f32("KSoftPitch", 28),
    f32("KPRoll", 0),
    f32("KIRoll", 4),
    f32("ILimitRoll", 8),
    f32("KSoftRoll", 12),
    f32("KPYaw", 32),
    f32("KIYaw", 36),
    f32("ILimitYaw", 40),
    f32("KSoftYaw", 44),
};
const Member kAttitude[] = {
    f32("KP", 0).in("PitchChannel"),
    f32("KD", 4).in("PitchChannel"),
    f32("Limit", 8).in("PitchChannel"),
    f32("KP", 12).in("RollChannel"),
    f32("KD", 16).in("RollChannel"),
    f32("Limit", 20).in("RollChannel"),
    f32("KP", 24).in("YawChannel"),
    f32("KD", 28).in("YawChannel"),
    f32("Limit", 32).in("YawChannel"),
};
const Member kVVelThr[] = {
    f32("KP", 0),
    f32("KD", 4),
    f32("MaxThr", 24),
    f32("MidThr", 28),
    f32("MinThr", 20),
    f32("MinErrKP", 32),
    f32("KI", 8),
    f32("KIThreshold", 12),
    f32("KILimit", 16),
    f32("PropDivide", 36),
};
const Member kHeightVVel[] = {
    f32("MaxLimit", 24),
    f32("MinLimit", 20),
    f32("KP", 0),
    f32("KD", 4),
    f32("KI", 8),
    f32("KIThreshold", 12),
    f32("IntegralLimit", 16),
};
const Member kLocationVelAtt[] = {
    f32("KP", 0),
    f32("KD", 20),
    f32("Limit", 16),
    f32("FF", 24),
    f32("KI", 4),
    f32("KIOpenLimit", 8),
    f32("KILimit", 12),
};
const Member kLocationVel[] = { f32("KP", 0), f32("KD", 4), f32("Limit", 8) };
const Member kVelU2[] = {
    f32("KPVelAcc", 0),
    f32("KPAccThr", 12),
    f32("MaxDownAcc", 4),
    f32("MaxUpAcc", 8),
    f32("KIAccThr", 16),
    f32("MinThr", 20),
    f32("MaxThr", 24),
    f32("ThrLowPassedFilterLimit", 28),
};
const Member kAlg[] = { u8("Alg", 0) };
const Member kRateEx[] = {
    f32("KDRoll", 0),
    f32("LimitRoll", 4),
    f32("TarLimitRoll", 8),
    f32("KDPitch", 12),
    f32("LimitPitch", 16),
    f32("TarLimitPitch", 20),
    f32("KDYaw", 24),
    f32("LimitYaw", 28),
    f32("TarLimitYaw", 32),
};
const Member kAutoLandThreshold[] = { f32("LetDownHeightThreshold", 0), u16("AltimeterSignalThreshold", 4) };
const Member kHorVel2[] = {
    f32("Forward", 0),
    f32("KPVelAcc", 4),
    f32("AcceleterLimit", 8),
    f32("KpAccAtt", 12),
    f32("KIAccAtt", 16),
    f32("AttitudeLimit", 20),
};
const Member kHorVelEx[] = { f32("AccLimit", 0) };
const Member kRateGainSch[] = {
    f32("RateLimit1", 0),
    f32("RateLimit2", 4),
    f32("KPGain", 8),
    f32("AccLimit1", 12),
    f32("AccLimit2", 16),
    f32("KdGain", 20),
};
const Member kTarAttRateLimit[] = { f32("PitchRateLimit", 0), f32("RollRateLimit", 4) };
const Member kVelU3[] = { f32("TarAccCutOffFreq", 0), f32("AccCutOffFreq", 4), f32("ThrRateLimit", 8) };
const Member kRate2[] = { f32("Pitch", 0), f32("Roll", 4), f32("Yaw", 8) };
const Member kRate3[] = { u8("Enable", 0), f32("VoltRef", 1) };
const Member kAttrCtrl2[] = { f32("errTh", 0), f32("errK", 4) };
const Member kBatProtectCh3[] = {
    f32("VoltTh-0", 0),
    f32("VoltTh-1", 4),
    f32("VoltTh-2", 8),
    u16("Delay-0", 12),
    u16("Delay-1", 14),
    u16("Delay-2", 16),
};
const Member kLeverArm[] = { f32("X", 0), f32("Y", 4), f32("Z", 8) };

// "OLCPara" and "OLCAlg" stay with MRVelUCtrlPara2 and MRVelUCtrlConfig, whose
// objects earlier files hold; the horizontal-velocity pair has objects of its own.
const Structure kStructures[] = {
    structure("MRThrustCurvePara", "MRThrustCurvePara", 13, kThrustCurve),
    structure("BatProtectParaEx", "LowPower3Protection", 10, kBatProtectEx),
    structure("MRAngleVeloctiyCtrlPara", "MRAngleVel", 48, kAngleVelocity),
    structure("MRAttitudeCtrlPara", "MRAttitude", 36, kAttitude),
    structure("MRVVelThrCtrlPara", "VVelThr", 40, kVVelThr),
    structure("MRHeightVVelCtrlPara", "VVel", 28, kHeightVVel),
    structure("MRLocationHVelAttCtrlPara", "MRLocationVelAttr", 28, kLocationVelAtt),
    structure("MRLocationHVelCtrlPara", "MRLocationVel", 12, kLocationVel),
    structure("MRVelUCtrlPara2", "OLCPara", 32, kVelU2, kOwnMembersOnly),
    structure("MRVelUCtrlConfig", "OLCAlg", 1, kAlg, kOwnMembersOnly),
    structure("MRRateCtrlParaEx", "MRRateCtrlEx", 36, kRateEx),
    structure("AutoLandThrdPara", "AutoLandThreshold", 6, kAutoLandThreshold),
    structure("MRHorVelCtrlConfig", "MRHorVelCtrlConfig", 1, kAlg, kOwnMembersOnly),
    structure("MRHorVelCtrlPara2", "MRHorVelCtrlPara2", 24, kHorVel2, kOwnMembersOnly),
    structure("MRHorVelCtrlParaEx", "MRHorVelocityAttitudeEx", 12, kHorVelEx),
    structure("MRRateCtrlGainSchPara", "MRRateGainSch", 24, kRateGainSch),
    structure("MRTarAttRateLimitPara", "MRTarAttRateLimitPara", 20, kTarAttRateLimit),
    structure("MRVelUCtrlPara3", "MRVelUCtrlPara3", 12, kVelU3),
    structure("MRRateCtrlPara2", "MRRateCtrlPara2", 12, kRate2),
    structure("MRRateCtrlPara3", "MRRateCtrlPara3", 5, kRate3),
    structure("MRATTRCTRLPARA2", "MrAttrCtrlPara2", 16, kAttrCtrl2),
    structure("BatProtectCH3Para", "VoltageCh3Protection", 18, kBatProtectCh3),
    structure("MRMotorTestPara", "MRMotorTestPara", 25, kMotorTestMembers),
    structure("MRMotorMonitorPara", "MRMotorMonitorPara", 15, kMotorMonitorMembers),
    structure("LeverArmCompPara", "LeverArmCompPara", 12, kLeverArm, kSkipInvalid),
};

} // namespace

StructureList mrLoopStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
