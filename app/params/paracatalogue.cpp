#include "paracatalogue.h"

namespace zucat {

namespace {

constexpr Para row(Group group, const char* name, int size, int wire, const char* object)
{
    return Para { name, size, group, wire, wire, object, nullptr, nullptr };
}

const Para kParas[] = {
    // initCommonParas
    row(Common, "TachometerPara", 6, kWireOwnCommand, "Tachometer"),
    row(Common, "EnableElecStarterPara", 5, kWireOwnCommand, "EngineStarter"),
    row(Common, "GNCPWMVoltage", 14, kWireOwnCommand, "PWMVoltage"),
    row(Common, "CameraInfoCtrlPara", 4, 240, "CameraInfo"),
    row(Common, "PowerProtectionCtrlPara", 24, 241, "PowerProtection"),
    row(Common, "DataLinkProtectPara", 3, 242, "DatalinkInfo"),
    row(Common, "AttCtrlFilterPara", 12, 243, "AttitudeSmooth"),
    row(Common, "IMUFilterPara", 2, 244, "IMUFilter"),
    row(Common, "EnduranceProtectPara", 5, 245, "EnduranceProtectForm"),
    row(Common, "HomePointDefaultPara", 16, 246, "HomePointDefaultParameter"),
    row(Common, "YokeLostProtectPara", 12, 247, "RCLostProtection"),
    row(Common, "IMULPFPara", 24, 248, "IMULowPassedFilter"),
    row(Common, "EngineRPMSelPara", 9, 249, "TachometerSource"),
    row(Common, "InnerLoopConfig", 11, 250, "InnerLoopConfig"),
    row(Common, "MRDAngRateFilterConfig", 24, 251, "MRAngRateFilter"),
    row(Common, "SBusTaskConfig", 13, 252, "SBUSRCTaskConfig"),
    row(Common, "BatProtectConfig", 13, 254, "BatteryProtectConfig"),
    row(Common, "ACTUATORPARA", 9, kWireNone, "ActuatorPosPinPara"),
    row(Common, "PWMDefaultOutput", 28, 3744, "PWM_Output"),
    row(Common, "SBusDefaultOutput", 32, 3745, "SBUS_Output"),
    row(Common, "DBusDefaultOutput", 64, kWireNone, "DBUS_Output"),
    row(Common, "SeekerPara", 17, 3842, "GimbalFrame"),
    row(Common, "CameraSetupPosPara", 24, 3843, "CameraSetupPosPara"),
    row(Common, "DataLinkProtectPara2", 27, 3844, "DataLinkProtectPara2"),
    row(Common, "CameraYawCtrlPara", 17, 3846, "CameraYOC"),
    row(Common, "PoseSTAMPEDPARA", 13, kWireNone, "PoseStamped"),
    row(Common, "CapPara2", 6, 3853, "CameraCapPara2"),
    row(Common, "StructMonitorPara", 10, 3855, "StructMonitorPara"),
    row(Common, "ImuFilterPara", 23, kWireNone, "ImuFilter"),
    row(Common, "SaeCameraCaliParam", 60, 3863, "SaeCameraCali"),
    row(Common, "VoltProtectParamChan1", 18, 3872, "VoltmeterProtect_1"),
    row(Common, "VoltProtectParamChan2", 18, 3873, "VoltmeterProtect_2"),
    row(Common, "VoltProtectParamChan3", 18, 3874, "VoltmeterProtect_3"),
    row(Common, "VoltProtectParamChan4", 18, 3875, "VoltmeterProtect_4"),
    // initQPParas
    row(QP, "QPAerocraftPara", 34, 128, "BasicProfileFlight"),
    row(QP, "QPYokeModeCtrlPara", 44, 129, "YokeMode"),
    row(QP, "QPFCModeConfig", 18, 131, "GNCModeConfigure"),
    row(QP, "QPTakeOffCtrlPara", 21, 144, "TakeOff"),
    row(QP, "QPLandingCtrlPara", 13, 145, "FallOff"),
    row(QP, "FWToMRConverThPara", 8, 146, "FWtoMRConvert"),
    row(QP, "QPTarPitchToThrustCtrlPara", 20, 157, "FrontResistWind"),
    row(QP, "QPCtrlAllocPara", 1, 149, "QPControlAllocation"),
    row(QP, "QPConvertCtrlPara", 21, 150, "Convert"),
    row(QP, "QPTakeOffCtrlParaEx2", 17, 151, "TakeOffEx2"),
    row(QP, "QPCtrlAllocPara2", 20, 152, "QPControlAllocationEx"),
    row(QP, "VTOLType", 1, 153, "VTOLType"),
    row(QP, "TRCtrlAllocPara", 33, 154, "TRCtrlAllocPara"),
    row(QP, "TRTiltActionPara", 6, 155, "TRTiltActionPara"),
    row(QP, "TRCtrlAllocOptPara", 20, 156, "ControlOptimization"),
    row(QP, "QPTakeOffCtrlParaEx", 3, 148, "TransferProtect"),
    row(QP, "QPLandingCtrlPara2", 13, 158, "AutoLandEx"),
    row(QP, "QPDynRecoveryCtrlPara", 16, 384, "DLYLandYaw"),
    row(QP, "QPLandingCtrlPara3", 13, 385, "AutoLandEx2"),
    row(QP, "QPManualCtrlPara2", 37, 389, "QPManualCtrlPara2"),
    row(QP, "FWAirspeedToPitchCtrlPara", 16, 390, "FWAirspeedToPitchCtrlPara"),
    row(QP, "MRHorBrakeCtrlPara", 12, 392, "MRHorBrakeCtrlPara"),
    row(QP, "QPAirspeedCtrlPara2", 14, 395, "QPAirspeedCtrlPara2"),
    row(QP, "FWTerrainFollowPara", 18, 3856, "FWTerrainFollowPara"),
    row(QP, "FWDynRecoveryProtectPara", 18, 3857, "DynRecoveryProtect"),
    row(QP, "MotorTestTime", 4, 3858, "MotorTestTime"),
    row(QP, "EngineStatusEvalPara", 17, 3860, "EngineStatusEvalPara"),
    row(QP, "QpGimbalSetupParam", 24, 3864, "GimbalSetup"),
    // initMRParas
    row(MR, "MRAerocraftPara", 2, 0, "BasicProfileFlight"),
    row(MR, "MRYokeModeCtrlPara", 20, 1, "YokeMode"),
    row(MR, "MRYokeParaEx", 13, 2, "RCLocation"),
    row(MR, "MRGPSLostCtrlPara", 6, 3, "GPSLostProtectForm"),
    row(MR, "MRFCModeConfig", 18, 4, "GNCModeConfigure"),
    row(MR, "BatProtectL3Para2", 17, 7, "LowPower3EmgencyLand"),
    row(MR, "MRY3RPara", 33, 8, "MRY3RCa"),
    row(MR, "MRCtrlAllocPara", 15, 23, "MRControlAllocation"),
    row(MR, "MRTakeOffCtrlPara", 9, 24, "TakeOff"),
    row(MR, "MRLandingCtrlPara", 13, 25, "FallOff"),
    row(MR, "MRYokeFilterPara", 8, 27, "RCFilter"),
    row(MR, "AirLineCtrlConfig", 13, 255, "AirlineCtrl"),
    row(MR, "MRTrackCtrlPara", 30, 455, "MRTrackCtrlPara"),
    row(MR, "MRDynRecoveryCtrlPara", 16, 456, "DLYLandYaw"),
    row(MR, "MRTakeOffCtrlParaEx", 15, 457, "MRAutoTakeOffEx3"),
    row(MR, "OBSTACLEDETECTPARA", 36, 458, "ObsDetectPara"),
    row(MR, "OBSTACLEDETECTCONFIG", 13, 459, "ObsDetectCfg"),
    row(MR, "MRAVOIDANCECTRLPARA", 20, 460, "AvoidCtrlPara"),
    row(MR, "MRCrashProtectPara", 25, 461, "MRCrashProtect"),
    row(MR, "MRFollowCtrlPara", 20, 462, "FollowMeControl"),
    row(MR, "MRManualCtrlPara2", 18, 463, "MRManualCtrlPara2"),
    row(MR, "MRAirlineCtrlPara", 20, 465, "MrAirlineCtrl"),
    row(MR, "MRLandingGearCtrlPara", 9, 466, "MRLandingGearCtrlPara"),
    row(MR, "DataLinkProtectParaEx", 13, 3840, "DatalinkInfoEx"),
    // initFWParas
    row(FW, "FWAerocraftPara", 32, 32, "BasicProfileFlight"),
    row(FW, "FWYokeModeCtrlPara", 20, 33, "YokeMode"),
    row(FW, "FWEjectCtrlParaEx2", 17, 38, "EjectTakeOffEx"),
    row(FW, "FWPNGUICTRLPARA", 8, kWireNone, "FWPNGuiCtrlPara"),
    row(FW, "FWLOSRATEDIVPARA", 16, kWireNone, "FWLosRateDivPara"),
    row(FW, "FWRATECTRLPARA", 24, kWireNone, "FWAttCtrlPara"),
    row(FW, "FWGUNLAUNCHCTRLPARA", 29, kWireNone, "FWGunLaunchCtrlPara"),
    row(FW, "FWLANDINGINTERVENEPARA", 8, 46, "LandingIntervene"),
    row(FW, "FWTakeOffCtrlPara", 36, 54, "RunTakeOff"),
    row(FW, "FWLandingCtrlPara", 24, 56, "Landing"),
    row(FW, "FWEjectCtrlPara", 12, 57, "EjectTakeoff"),
    row(FW, "FWParachuteThPara", 12, 59, "ParachuteLandThreshold"),
    row(FW, "FWEjectCtrlParaEx", 11, 60, "CATOStartEngine"),
    row(FW, "FWLandingCtrlParaEx", 6, 61, "ExternalLanding"),
    row(FW, "FwVelPitchCtrl", 20, 66, "FwVelPitchCtrl"),
    row(FW, "FWFCModeConfig", 18, 161, "GNCModeConfigure"),
    row(FW, "FWEjectCtrlParaEx3", 17, 168, "EjectTakeOffEx3"),
    row(FW, "TAKEOFFDLPROTECTPARAM", 24, 512, "FwTakeOffDlProtectPara"),
    row(FW, "FW_ENABLEAUTOCALASPEEDPARAM", 1, 513, "EnableAsFuelCurvePara"),
    row(FW, "FWSTALLSPEEDPARAM", 32, 514, "FeVelList_1"),
    row(FW, "FWCRUISESPEEDPARAM", 32, 515, "FeVelList_2"),
    row(FW, "FWTAKEOFFSPEEDPARAM", 32, 516, "FeVelList_3"),
    row(FW, "FWLANDINGSPEEDPARAM", 32, 517, "FeVelList_4"),
    row(FW, "FWGLIDESPEEDPARAM", 32, 518, "FeVelList_5"),
    row(FW, "FWFLAPSPEEDPARAM", 32, 519, "FeVelList_6"),
    row(FW, "FWGNDVELCTRLPARAM", 16, 528, "GndVelCtrl"),
    row(FW, "FwPosVectorCtrlParam", 17, 3865, "LeverArmCompPara"),
    // initMRLoopParas
    row(MRLoop, "MRThrustCurvePara", 13, 5, "MRThrustCurvePara"),
    row(MRLoop, "BatProtectParaEx", 10, 6, "LowPower3Protection"),
    row(MRLoop, "MRAngleVeloctiyCtrlPara", 48, 16, "MRAngleVel"),
    row(MRLoop, "MRAttitudeCtrlPara", 36, 17, "MRAttitude"),
    row(MRLoop, "MRVVelThrCtrlPara", 40, 18, "VVelThr"),
    row(MRLoop, "MRHeightVVelCtrlPara", 28, 19, "VVel"),
    row(MRLoop, "MRLocationHVelAttCtrlPara", 28, 20, "MRLocationVelAttr"),
    row(MRLoop, "MRLocationHVelCtrlPara", 12, 21, "MRLocationVel"),
    row(MRLoop, "MRVelUCtrlPara2", 32, 28, "OLCPara"),
    row(MRLoop, "MRVelUCtrlConfig", 1, 29, "OLCAlg"),
    row(MRLoop, "MRRateCtrlParaEx", 36, 30, "MRRateCtrlEx"),
    row(MRLoop, "AutoLandThrdPara", 6, 26, "AutoLandThreshold").onQP(147),
    row(MRLoop, "MRHorVelCtrlConfig", 1, kWireNone, "MRHorVelCtrlConfig"),
    row(MRLoop, "MRHorVelCtrlPara2", 24, kWireNone, "MRHorVelCtrlPara2"),
    row(MRLoop, "MRHorVelCtrlParaEx", 12, 450, "MRHorVelocityAttitudeEx"),
    row(MRLoop, "MRRateCtrlGainSchPara", 24, 454, "MRRateGainSch"),
    row(MRLoop, "MRTarAttRateLimitPara", 20, 464, "MRTarAttRateLimitPara"),
    row(MRLoop, "MRVelUCtrlPara3", 12, 467, "MRVelUCtrlPara3"),
    row(MRLoop, "MRRateCtrlPara2", 12, 468, "MRRateCtrlPara2"),
    row(MRLoop, "MRRateCtrlPara3", 5, 469, "MRRateCtrlPara3"),
    row(MRLoop, "MRATTRCTRLPARA2", 16, kWireNone, "MrAttrCtrlPara2"),
    row(MRLoop, "BatProtectCH3Para", 18, 3845, "VoltageCh3Protection"),
    row(MRLoop, "MRMotorTestPara", 25, 3848, "MRMotorTestPara"),
    row(MRLoop, "MRMotorMonitorPara", 15, 3852, "MRMotorMonitorPara"),
    row(MRLoop, "LeverArmCompPara", 12, 3861, "LeverArmCompPara"),
    // initFWLoopParas
    row(FWLoop, "FWFlightPhasePara", 60, 34, "FlightPhaseThreshold").onQP(130),
    row(FWLoop, "FWEngineStopProtectPara", 3, 35, "FlameoutInfo"),
    row(FWLoop, "FWParachuteCtrlParaEx", 10, 36, "ParachuteCtrlParaEx"),
    row(FWLoop, "FWGPSLostCtrlPara", 9, 37, "GPSLostProtectForm"),
    row(FWLoop, "FWAttRateTWLCtrl", 64, 39, "FWAttRateTWLCtrl"),
    row(FWLoop, "FWYAWRATECTRLPARA2", 16, 40, "FwYawRotateILimit"),
    row(FWLoop, "FWAttCtrlPara", 48, 48, "FWAttitude"),
    row(FWLoop, "FWDutchRollCtrlPara", 8, 49, "FWDutchRoll"),
    row(FWLoop, "FWAirspeedCtrlPara", 16, 50, "FWAirSpeed"),
    row(FWLoop, "FWHeightCtrlPara", 21, 51, "FWHeight"),
    row(FWLoop, "FWGuiCtrlPara", 48, 52, "FWGuiCtrl"),
    row(FWLoop, "FWYawRateCtrlPara", 8, 53, "FwYawRotate"),
    row(FWLoop, "FWVelDCtrlPara", 12, 55, "FWVelDCtrlPara"),
    row(FWLoop, "FWParachuteCtrlPara", 14, 58, "ParachuteCtrlPara"),
    row(FWLoop, "FWDynRecoveryCtrlPara", 18, 62, "NetCatchInfo"),
    row(FWLoop, "FWYokePara", 13, 162, "FWRCConfiguration"),
    row(FWLoop, "FWFallingCtrlPara", 20, 163, "DriftDownControl"),
    row(FWLoop, "FWDynRecoveryCtrlParaEx", 20, 164, "DynRecoveryEx"),
    row(FWLoop, "FWTrackCtrlPara", 27, 170, "FwTrackCtrlPara"),
    row(FWLoop, "FWAltLandingCtrlPara", 16, 172, "FWGlideParameter"),
    row(FWLoop, "TarAttRLimitPara", 20, 173, "TargetAttitudeRateLimit"),
    row(FWLoop, "FWEngineStopProtectPara2", 16, 174, "FlameoutExInfo"),
    row(FWLoop, "THRRATELIMIT", 8, 175, "FwThrRateLimitParam"),
    row(FWLoop, "FWHEIGHTCTRLCONFIG", 5, 386, "HeightConfigMode"),
    row(FWLoop, "FWHEIGHTCTRLPARA2", 24, 387, "HeightToLiftSpeed"),
    row(FWLoop, "FWVELUCTRLPARA", 24, 388, "VelocityPitch"),
    row(FWLoop, "FASTTRACKCTRLPARA", 16, 391, "FwFastTrackCtrlPara"),
    row(FWLoop, "QPAltLandingProtectPara", 15, 3841, "AltLanding"),
    row(FWLoop, "FwTorqueXYFilterPara", 19, kWireNone, "FwTorqueXYFilter"),
    row(FWLoop, "FWMotorTestPara", 25, 3849, "FWMotorTestPara"),
    row(FWLoop, "FWMotorMonitorPara", 15, 3851, "FWMotorMonitorPara"),
    row(FWLoop, "ServoMonitorPara", 18, 3854, "ServoMonitorPara"),
    row(FWLoop, "FWAttRateCtrlPara2", 10, 3859, "FWAttRateCtrlPara2"),
};

static_assert(sizeof(kParas) / sizeof(kParas[0]) == kStructureCount, "structure count");

const ChannelFamily kFamilies[] = {
    { "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1", 15, 9, 208, 10, 235 },
    { "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1", 16, 9, 218, 16, 0 },
    { "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM%1", 14, 7, 176, 10, 196 },
    { "Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS%1", 10, 7, 186, 10, 0 },
};

static_assert(sizeof(kFamilies) / sizeof(kFamilies[0]) == kFamilyCount, "family count");
static_assert(15 + 16 + 14 + 10 == kChannelCount, "channel count");

} // namespace

Span<Para> paras()
{
    return { kParas, kStructureCount };
}

Span<ChannelFamily> channelFamilies()
{
    return { kFamilies, kFamilyCount };
}

const ChannelFamily& family(Family which)
{
    return kFamilies[which];
}

std::vector<Group> groupsOf(PROTOCOL_TYPE planeType)
{
    switch (planeType) {
    case PROTOCOL_FCS_MR:
        return { Common, MR, MRLoop };
    case PROTOCOL_FCS_FW:
        return { Common, FW, FWLoop };
    case PROTOCOL_FCS_QP:
        return { Common, QP, MRLoop, FWLoop };
    default:
        return {};
    }
}

bool hasGroup(PROTOCOL_TYPE planeType, Group group)
{
    for (Group g : groupsOf(planeType)) {
        if (g == group) return true;
    }
    return false;
}

bool hasChannels(PROTOCOL_TYPE planeType)
{
    return hasGroup(planeType, FWLoop);
}

std::string key(const Para& para)
{
    return std::string(kKeyPrefix) + para.name;
}

std::string channelKey(const ChannelFamily& family, int channel)
{
    std::string text(family.keyText);
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(channel));
    return text;
}

int wireId(const Para& para, PROTOCOL_TYPE planeType)
{
    if (!hasGroup(planeType, para.group)) return kWireNone;
    return planeType == PROTOCOL_FCS_QP ? para.qpWireId : para.wireId;
}

int channelWireId(const ChannelFamily& family, int channel)
{
    if (channel < 1 || channel > family.count) return kWireNone;
    if (channel <= family.splitAfter) return family.firstWireId + channel - 1;
    return family.secondWireId + channel - family.splitAfter - 1;
}

int channelOfWireId(const ChannelFamily& family, int wire)
{
    for (int n = 1; n <= family.count; ++n) {
        if (channelWireId(family, n) == wire) return n;
    }
    return 0;
}

const ChannelFamily* findFamily(const std::string& nameOrKey, int* channel)
{
    const std::string prefix(kKeyPrefix);
    const std::string key = nameOrKey.compare(0, prefix.size(), prefix) == 0 ? nameOrKey : prefix + nameOrKey;
    for (const ChannelFamily& f : kFamilies) {
        const std::string text(f.keyText);
        const std::string::size_type at = text.find("%1");
        if (key == text) {
            if (channel) *channel = 0;
            return &f;
        }
        if (at == std::string::npos || key.size() <= at || key.compare(0, at, text, 0, at) != 0) continue;
        const std::string digits = key.substr(at);
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits[0] == '0' || digits.size() > 3)
            continue;
        const int n = std::stoi(digits);
        if (n < 1 || n > f.count) return nullptr;
        if (channel) *channel = n;
        return &f;
    }
    return nullptr;
}

int indexOf(const Para& para)
{
    const Para* p = &para;
    return p >= kParas && p < kParas + kStructureCount ? int(p - kParas) : -1;
}

int familyIndexOf(const ChannelFamily& family)
{
    const ChannelFamily* f = &family;
    return f >= kFamilies && f < kFamilies + kFamilyCount ? int(f - kFamilies) : -1;
}

int channelIndex(const ChannelFamily& family, int channel)
{
    const int familyIndex = familyIndexOf(family);
    if (familyIndex < 0 || channel < 1 || channel > family.count) return -1;
    int index = 0;
    for (int i = 0; i < familyIndex; ++i)
        index += kFamilies[i].count;
    return index + channel - 1;
}

const Para* find(const std::string& nameOrKey)
{
    const std::string prefix(kKeyPrefix);
    const std::string name
        = nameOrKey.compare(0, prefix.size(), prefix) == 0 ? nameOrKey.substr(prefix.size()) : nameOrKey;
    for (const Para& p : kParas) {
        if (name == p.name) return &p;
    }
    return nullptr;
}

std::vector<Item> itemsOf(PROTOCOL_TYPE planeType)
{
    std::vector<Item> items;
    for (Group g : groupsOf(planeType)) {
        for (const Para& p : kParas) {
            if (p.group == g) items.push_back({ &p, nullptr, 0, key(p), p.size, wireId(p, planeType) });
        }
    }
    if (hasChannels(planeType)) {
        for (const ChannelFamily& f : kFamilies) {
            for (int n = 1; n <= f.count; ++n)
                items.push_back({ nullptr, &f, n, channelKey(f, n), f.size, channelWireId(f, n) });
        }
    }
    return items;
}

bool findByWireId(PROTOCOL_TYPE planeType, int wire, Item& out)
{
    if (wire < 0) return false;
    for (Item& item : itemsOf(planeType)) {
        if (item.wireId == wire) {
            out = std::move(item);
            return true;
        }
    }
    return false;
}

} // namespace zucat
