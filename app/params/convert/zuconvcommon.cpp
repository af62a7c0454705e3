// Structures of every vehicle type (initCommonParas).
#include "zujsonconvert.h"

namespace zuconv {
namespace {

const Member kTachometer[] = { u8("GPIO", 0), u8("Filter", 1) };
const Member kElecStarter[] = { u8("Enable", 0) };
const Member kPwmVoltage[] = {
    u8("voltCfg0", 0).as(Form::NumberOrText),
    u8("voltCfg1", 1).as(Form::NumberOrText),
    u8("voltCfg2", 2).as(Form::NumberOrText),
};
const Member kCameraInfo[] = { u16("FocusTime", 0), u16("RetainTime", 2) };
const Member kPowerProtection[] = {
    f32("PowerI", 0),
    f32("PowerII", 4),
    f32("SysVoltageI", 8),
    f32("SysVoltageII", 12),
    f32("RudderSysVoltageII", 16),
    u16("DelayTimeI", 20),
    u16("DelayTimeII", 22),
};
const Member kDataLinkProtect[] = { u16("TimeOut", 0), u8("JumpMode", 2) };
const Member kAttCtrlFilter[] = {
    u16("FWPitch", 0),
    u16("FWRoll", 2),
    u16("FWRudder", 4),
    u16("MRPitch", 6),
    u16("MRRoll", 8),
    u16("MRAnglarRate", 10),
};
const Member kImuFilterOld[] = { u8("IMUAnglarRate", 0), u8("IMUAcceleration", 1) };
const Member kEnduranceProtect[] = { u8("JumpMode", 0), u32("TimeOut", 1) };
const Member kHomePoint[] = {
    i32("RelativeHeight", 0),
    u16("Velocity", 4),
    u16("Radius", 6),
    bit("HeightProtection", 8, 0).only(kPlaneFW | kPlaneQP),
    bit("HomeDirection", 8, 1).only(kPlaneFW | kPlaneQP),
};
const Member kYokeLostProtect[] = { u32("BrokenTime", 0) };
const Member kImuLpf[] = {
    f32("IMUGryroXHertz", 0),
    f32("IMUGryroYHertz", 4),
    f32("IMUGryroZHertz", 8),
    f32("IMUAccelerometerXHertz", 12),
    f32("IMUAccelerometerYHertz", 16),
    f32("IMUAccelerometerZHertz", 20),
};
const Member kEngineRpmSel[] = { u8("Source", 0), u16("startHoldTime", 1).opt(), u16("stopHoldTime", 3).opt() };
const Member kInnerLoop[] = {
    u8("MRMode", 0),
    u8("FWMode", 1),
    u8("FWAttRateFF", 2),
    u8("MR_AttRateFF", 3),
    u8("HybCtrlMode", 4),
};
const Member kAngRateFilter[] = { f32("MRARFXHertz", 0), f32("MRARFYHertz", 4), f32("MRARFZHertz", 8) };
const Member kSbusTask[] = {
    u8("BackupMode", 0),
    u8("CH1DeadZone", 1),
    u8("CH2DeadZone", 2),
    u8("CH3DeadZone", 3),
    u8("CH4DeadZone", 4),
    u8("CH5DeadZone", 5),
};
const Member kBatProtectConfig[] = { u8("mode", 0), u16("CruisePow", 1) };
const Member kActuator[] = { u16("posMax", 0), u16("posMid", 2), u16("posMin", 4), u16("unload", 7) };
const Member kPwmOutput[] = { array("Output", 0, Type::I16, 14) };
const Member kSbusOutput[] = { array("Output", 0, Type::I16, 16) };
const Member kDbusOutput[] = { array("Output", 0, Type::I16, 32) };
const Member kSeeker[] = { u8("Type", 0), f32("TiltAngleRollFrame", 1), f32("TiltAnglePitchFrame", 5) };
const Member kCameraSetupPos[] = {
    i32("PosX", 0),
    i32("PosY", 4),
    i32("PosZ", 8),
    f32("Pitch", 12),
    f32("Roll", 16),
    f32("Yaw", 20),
};
// Within each protection the time-out is read before the switch.
const Member kDataLinkProtect2[] = {
    u16("Line_TimeOut", 1),
    u8("Line_Enable", 0),
    u16("Point_TimeOut", 4),
    u8("Point_Enable", 3),
    u16("Track_TimeOut", 7),
    u8("Track_Enable", 6),
    u16("Home_TimeOut", 10),
    u8("Home_Enable", 9),
    u16("TakeOff_TimeOut", 13),
    u8("TakeOff_Enable", 12),
    u16("Director_TimeOut", 16),
    u8("Director_Enable", 15),
};
const Member kCameraYaw[] = { u8("Enable", 0), f32("CtrlRange", 1), f32("MaxRate", 5) };
const Member kPoseStamped[] = { u8("horPosType", 0), u8("undMode", 1) };
const Member kCapPara2[] = { u16("MinShutterTime", 0) };
const Member kStructMonitor[] = { u16("EnableMark", 0) };
const Member kImuFilter[] = { u8("sensorConfig", 0), u8("lpConfig", 1), u8("openNotchFilter", 2) };
const Member kSaeCameraCali[] = {
    array("Euler1", 0, Type::I16, 3).opt(),
    array("Pos1", 6, Type::I16, 3).opt(),
    array("Euler2", 12, Type::I16, 3).opt(),
    array("Pos2", 18, Type::I16, 3).opt(),
    array("Euler3", 24, Type::I16, 3).opt(),
    array("Pos3", 30, Type::I16, 3).opt(),
    array("Euler4", 36, Type::I16, 3).opt(),
    array("Pos4", 42, Type::I16, 3).opt(),
    array("Euler5", 48, Type::I16, 3).opt(),
    array("Pos5", 54, Type::I16, 3).opt(),
};
const Member kVoltProtect[] = {
    f32("Volt_1", 0),
    u16("Delay_1", 12),
    f32("Volt_2", 4),
    u16("Delay_2", 14),
    f32("Volt_3", 8),
    u16("Delay_3", 16),
};

const Structure kStructures[] = {
    structure("TachometerPara", "Tachometer", 6, kTachometer),
    structure("EnableElecStarterPara", "EngineStarter", 5, kElecStarter),
    structure("GNCPWMVoltage", "PWMVoltage", 14, kPwmVoltage),
    structure("CameraInfoCtrlPara", "CameraInfo", 4, kCameraInfo),
    structure("PowerProtectionCtrlPara", "PowerProtection", 24, kPowerProtection),
    structure("DataLinkProtectPara", "DatalinkInfo", 3, kDataLinkProtect),
    structure("AttCtrlFilterPara", "AttitudeSmooth", 12, kAttCtrlFilter),
    structure("IMUFilterPara", "IMUFilter", 2, kImuFilterOld),
    structure("EnduranceProtectPara", "EnduranceProtectForm", 5, kEnduranceProtect),
    structure("HomePointDefaultPara", "HomePointDefaultParameter", 16, kHomePoint),
    structure("YokeLostProtectPara", "RCLostProtection", 12, kYokeLostProtect),
    structure("IMULPFPara", "IMULowPassedFilter", 24, kImuLpf),
    structure("EngineRPMSelPara", "TachometerSource", 9, kEngineRpmSel),
    structure("InnerLoopConfig", "InnerLoopConfig", 11, kInnerLoop),
    structure("MRDAngRateFilterConfig", "MRAngRateFilter", 24, kAngRateFilter),
    structure("SBusTaskConfig", "SBUSRCTaskConfig", 13, kSbusTask),
    structure("BatProtectConfig", "BatteryProtectConfig", 13, kBatProtectConfig),
    structure("ACTUATORPARA", "ActuatorPosPinPara", 9, kActuator),
    structure("PWMDefaultOutput", "PWM_Output", 28, kPwmOutput),
    structure("SBusDefaultOutput", "SBUS_Output", 32, kSbusOutput),
    structure("DBusDefaultOutput", "DBUS_Output", 64, kDbusOutput),
    structure("SeekerPara", "GimbalFrame", 17, kSeeker),
    structure("CameraSetupPosPara", "CameraSetupPosPara", 24, kCameraSetupPos),
    structure("DataLinkProtectPara2", "DataLinkProtectPara2", 27, kDataLinkProtect2),
    structure("CameraYawCtrlPara", "CameraYOC", 17, kCameraYaw),
    structure("PoseSTAMPEDPARA", "PoseStamped", 13, kPoseStamped),
    structure("CapPara2", "CameraCapPara2", 6, kCapPara2),
    structure("StructMonitorPara", "StructMonitorPara", 10, kStructMonitor),
    structure("ImuFilterPara", "ImuFilter", 23, kImuFilter, kSkipInvalid),
    structure("SaeCameraCaliParam", "SaeCameraCali", 60, kSaeCameraCali, kSkipInvalid),
    structure("VoltProtectParamChan1", "VoltmeterProtect_1", 18, kVoltProtect, kSkipInvalid),
    structure("VoltProtectParamChan2", "VoltmeterProtect_2", 18, kVoltProtect, kSkipInvalid),
    structure("VoltProtectParamChan3", "VoltmeterProtect_3", 18, kVoltProtect, kSkipInvalid),
    structure("VoltProtectParamChan4", "VoltmeterProtect_4", 18, kVoltProtect, kSkipInvalid),
};

} // namespace

StructureList commonStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
