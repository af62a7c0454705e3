// Quad-plane structures (initQPParas).
#include "zujsonconvert.h"

namespace zuconv {
namespace {

// Describes each quad-plane parameter block as a table of members, giving every JSON key its type
// and byte offset, and ties the tables to their block sizes in kStructures. Nothing here reads or
// writes a block: qpStructures hands the list out, and writeStructure and readStructure walk its
// rows. Offsets are packed without alignment padding, so the u8 at 12 is followed by a u16 at 13
// and an f32 at 15. The names are the keys of the file itself, odd spellings included; a changed
// one would no longer be found in existing files, and readStructure fails on a missing key that is
// not optional.
const Member kAerocraft[] = {
    f32("StallDevation", 0),
    f32("CruiseVelocity", 4),
    f32("TransformVelocity", 8),
    u8("EngineNumber", 12),
    u16("RotateRrequecy", 13),
    f32("FlightWeight", 15),
    f32("EngineThrustMax", 19),
    u8("TurnMode", 23),
    f32("FlyAngle", 24),
    f32("WingAttchedAngle", 28),
    flag("NeedSbusReceiver", 32),
    u8("CrashProtectMode", 33),
};
const Member kYokeMode[] = {
    f32("PitchLimit", 0),
    f32("RollLimit", 4),
    f32("AirSpeedMin", 8),
    f32("CruiseAirSpeed", 12),
    f32("AirSpeedMax", 16),
    f32("MRAttitudeAnglelimit", 20),
    f32("MRYawVelocityMax", 24),
    f32("MRAscentVelocityMax", 28),
    f32("MRDescendVelocityMax", 32),
    f32("MRLevelVelocityMax", 36),
    f32("QPTranferVelocity", 40),
};
// The rows cover bytes 0 to 6 of an 18-byte block. Reading a file leaves bytes 7 to 17 as the
// block had them, and they never count as carried, so without kValidOnceRead a file cannot turn an
// invalid block of this kind valid; it only keeps a valid one valid.
const Member kFcModeConfig[] = {
    u8("HomePointMode", 0),
    u8("LandMode", 1),
    u8("PrchtedAction", 2),
    u8("AssembleControl", 3),
    u8("QPMRLandAction", 4),
    u8("TakeOffMode", 5),
    u8("RecoveryPointType", 6),
};
const Member kTakeOff[] = {
    f32("PresetHeight", 0),
    f32("RiseVelocity", 4),
    u8("HoverTime", 8),
    f32("Throttle", 9),
    f32("FWHeight", 13),
    f32("FWAngle", 17),
};
const Member kLanding[] = {
    f32("HomingHeight", 0),
    u8("HoverTime", 4),
    f32("HomingVelocity", 5),
    f32("HomingVelocity5m", 9),
};
const Member kFwToMr[] = { f32("LateralOffsetThreshold", 0), f32("HeightThreshold", 4) };
const Member kPitchToThrust[] = { f32("KP", 0), f32("HeightLimit", 4) };
const Member kCtrlAlloc[] = { u8("Type", 0) };
const Member kConvert[] = {
    f32("MRClimbHeight", 0),
    f32("MRClimbSpeed", 4),
    u8("WaitTime", 8),
    f32("TransferThrottle", 9),
    f32("FWIncreasedClimbHeight", 13),
    f32("FWClimbPitch", 17),
};
// Bytes 0 to 10 of 17 have a row; the last six pass through a read unchanged.
const Member kTakeOffEx2[] = {
    u8("LockCAS", 0),
    f32("TarCAS", 1),
    u8("LockYaw", 5),
    u8("EnableThrustX", 6),
    f32("EnableThrustXHeightTh", 7),
};
const Member kCtrlAlloc2[] = { f32("TiltK", 0), f32("YawK", 4) };
const Member kVtolType[] = { u8("Type", 0) };
// "YawCtrlMode", then rotor groups 1 to 4.
const Member kTrCtrlAlloc[] = {
    u8("YawCtrlMode", 0),
    u8("TiltRotor1Valid", 1),
    u8("RangeTilt01", 5),
    u8("RangeConvertTR1", 6),
    f32("TiltAngleMax1", 13),
    i8("YawCtrlAllocMat1", 29),
    u8("TiltRotor2Valid", 2),
    u8("RangeTilt02", 7),
    u8("RangeConvertTR2", 8),
    f32("TiltAngleMax2", 17),
    i8("YawCtrlAllocMat2", 30),
    u8("TiltRotor3Valid", 3),
    u8("RangeTilt03", 9),
    u8("RangeConvertTR3", 10),
    f32("TiltAngleMax3", 21),
    i8("YawCtrlAllocMat3", 31),
    u8("TiltRotor4Valid", 4),
    u8("RangeTilt04", 11),
    u8("RangeConvertTR4", 12),
    f32("TiltAngleMax4", 25),
    i8("YawCtrlAllocMat4", 32),
};
const Member kTiltAction[] = { u16("Time_MRToConvert", 0), u16("Time_ConvertToFW", 2), u16("Time_FWToMR", 4) };
const Member kTrCtrlAllocOpt[] = {
    f32("CASTh", 0),
    f32("TiltCtrlTh", 4),
    f32("FrontArmLength", 8),
    f32("BackArmLength", 12),
    f32("VerticalArmLength", 16),
};
// Rows need not follow the byte order: the offset alone places a value. The row order only decides
// which missing key is met, and so reported, first.
const Member kTakeOffEx[] = { u16("TimeOut", 1), u8("TimeOutProtect", 0) };
const Member kLanding2[] = { u8("EnableThrustX", 0), f32("EnableThrustXHeightTh", 1) };
const Member kDynRecovery[] = { u8("LandYaw", 0) };
// The first two members must be in the file, the other four may be absent. A file without them
// fills bytes 0 to 4 only and leaves 5 to 12 as they were, so it cannot make an invalid block
// valid, while a file with all six covers the 13 bytes.
const Member kLanding3[] = {
    u8("AutoShutDownEngine", 0),
    f32("HeightTh", 1),
    u8("AutoStart", 5).opt(),
    f32("AutoStartHeightTh", 6).opt(),
    u8("CheckRPM", 10).opt(),
    u16("EngineRPMTh", 11).opt(),
};
const Member kManual2[] = {
    f32("FW_YawRateLimit", 0),
    f32("FW_VelUp", 4),
    f32("FW_VelDown", 8),
    f32("FW_GlideCASMin", 12),
    f32("FW_GlideCASMid", 16),
    f32("FW_GlideCASMax", 20),
    f32("MR_VelXLimit", 24),
    u8("MR_SaftyMode", 28),
    f32("MR_HeightTh1", 29),
    f32("MR_HeightTh2", 33),
};
const Member kAirspeedToPitch[] = { f32("KP", 0), f32("KI", 4), f32("MaxPitch", 8), f32("MinPitch", 12) };
const Member kHorBrake[] = { f32("AccLimit", 0) };
const Member kAirspeed2[] = {
    f32("TarAccLimit", 0),
    f32("KD", 4),
    u8("CutoffFreq", 8),
    u8("ThrMidPos", 9),
    f32("K_NL", 10),
};
const Member kTerrainFollow[] = { u16("RelHeightTh", 0), u16("RelHeightTh_Landing", 2), u16("RollTh", 4) };
const Member kDynRecoveryProtect[] = { u8("CHErrTh_Hover", 0), u8("CHErrTh_Target", 1) };
const Member kMotorTestTime[] = { u16("WaitTime", 0), u16("ProcessTime", 2) };
const Member kEngineStatusEval[] = {
    u8("Enable", 0),
    u16("ThrottleTh_1", 1),
    u16("EvalTime_1", 3),
    u16("LimitTime_1", 5),
    u16("LimitThrottle_1", 7),
    u16("ThrottleTh_2", 9),
    u16("EvalTime_2", 11),
    u16("LimitTime_2", 13),
    u16("LimitThrottle_2", 15),
};
// Two arrays of three floats, bytes 0 to 11 and 12 to 23. Either may be absent, but with both
// absent nothing is stored and readStructure returns false. An array with fewer than three
// elements leaves the remaining floats unchanged.
const Member kGimbalSetup[] = { array("Euler", 0, Type::F32, 3).opt(), array("pos", 12, Type::F32, 3).opt() };

// The number is the block's size in bytes, not the end of the last row: it has to equal the size
// of the block handed in, or reading and writing both return false. Rows may cover less, as with
// kHorBrake, where 4 of 12 bytes are described. With kSkipInvalid an invalid block is left out of
// the file, and that still counts as success.
const Structure kStructures[] = {
    structure("QPAerocraftPara", "BasicProfileFlight", 34, kAerocraft),
    structure("QPYokeModeCtrlPara", "YokeMode", 44, kYokeMode),
    structure("QPFCModeConfig", "GNCModeConfigure", 18, kFcModeConfig),
    structure("QPTakeOffCtrlPara", "TakeOff", 21, kTakeOff),
    structure("QPLandingCtrlPara", "FallOff", 13, kLanding),
    structure("FWToMRConverThPara", "FWtoMRConvert", 8, kFwToMr),
    structure("QPTarPitchToThrustCtrlPara", "FrontResistWind", 20, kPitchToThrust),
    structure("QPCtrlAllocPara", "QPControlAllocation", 1, kCtrlAlloc),
    structure("QPConvertCtrlPara", "Convert", 21, kConvert),
    structure("QPTakeOffCtrlParaEx2", "TakeOffEx2", 17, kTakeOffEx2),
    structure("QPCtrlAllocPara2", "QPControlAllocationEx", 20, kCtrlAlloc2),
    structure("VTOLType", "VTOLType", 1, kVtolType),
    structure("TRCtrlAllocPara", "TRCtrlAllocPara", 33, kTrCtrlAlloc),
    structure("TRTiltActionPara", "TRTiltActionPara", 6, kTiltAction),
    structure("TRCtrlAllocOptPara", "ControlOptimization", 20, kTrCtrlAllocOpt),
    structure("QPTakeOffCtrlParaEx", "TransferProtect", 3, kTakeOffEx),
    structure("QPLandingCtrlPara2", "AutoLandEx", 13, kLanding2),
    structure("QPDynRecoveryCtrlPara", "DLYLandYaw", 16, kDynRecovery),
    structure("QPLandingCtrlPara3", "AutoLandEx2", 13, kLanding3),
    structure("QPManualCtrlPara2", "QPManualCtrlPara2", 37, kManual2),
    structure("FWAirspeedToPitchCtrlPara", "FWAirspeedToPitchCtrlPara", 16, kAirspeedToPitch),
    structure("MRHorBrakeCtrlPara", "MRHorBrakeCtrlPara", 12, kHorBrake),
    structure("QPAirspeedCtrlPara2", "QPAirspeedCtrlPara2", 14, kAirspeed2),
    structure("FWTerrainFollowPara", "FWTerrainFollowPara", 18, kTerrainFollow, kSkipInvalid),
    structure("FWDynRecoveryProtectPara", "DynRecoveryProtect", 18, kDynRecoveryProtect),
    structure("MotorTestTime", "MotorTestTime", 4, kMotorTestTime),
    structure("EngineStatusEvalPara", "EngineStatusEvalPara", 17, kEngineStatusEval),
    structure("QpGimbalSetupParam", "GimbalSetup", 24, kGimbalSetup, kSkipInvalid),
};

} // namespace

StructureList qpStructures()
{
    // The list points into the static table, so it stays usable for the whole run, and its count
    // follows the table when a row is added.
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
