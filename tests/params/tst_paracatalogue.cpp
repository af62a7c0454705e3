// The structure catalogue and the registry built from it, checked against the
// fixed list of structures that the controller firmware defines.
#include "kvtest.h"
#include "paracatalogue.h"
#include "zuplaneparamanage.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace {

// These two markers stand in the wire id columns where a structure has no number of its own. They
// have to be negative, because 0 is a real id and wireIdsUnique() skips whatever is below zero.
constexpr int kOwn = zucat::kWireOwnCommand;
constexpr int kNone = zucat::kWireNone;

// One expected catalogue row. The name is the bare one, without the key prefix, and the size is in
// bytes. A group that serves a single vehicle type has one of its two id columns read: kQPOnly
// uses qpWireId, kMROnly and kFWOnly use wireId.
struct Expected {
    const char* name;
    int size;
    int wireId; // on MR and FW
    int qpWireId;
    const char* object;
};

// clang-format off
const Expected kCommon[] = {
    { "TachometerPara", 6, kOwn, kOwn, "Tachometer" },
    { "EnableElecStarterPara", 5, kOwn, kOwn, "EngineStarter" },
    { "GNCPWMVoltage", 14, kOwn, kOwn, "PWMVoltage" },
    { "CameraInfoCtrlPara", 4, 240, 240, "CameraInfo" },
    { "PowerProtectionCtrlPara", 24, 241, 241, "PowerProtection" },
    { "DataLinkProtectPara", 3, 242, 242, "DatalinkInfo" },
    { "AttCtrlFilterPara", 12, 243, 243, "AttitudeSmooth" },
    { "IMUFilterPara", 2, 244, 244, "IMUFilter" },
    { "EnduranceProtectPara", 5, 245, 245, "EnduranceProtectForm" },
    { "HomePointDefaultPara", 16, 246, 246, "HomePointDefaultParameter" },
    { "YokeLostProtectPara", 12, 247, 247, "RCLostProtection" },
    { "IMULPFPara", 24, 248, 248, "IMULowPassedFilter" },
    { "EngineRPMSelPara", 9, 249, 249, "TachometerSource" },
    { "InnerLoopConfig", 11, 250, 250, "InnerLoopConfig" },
    { "MRDAngRateFilterConfig", 24, 251, 251, "MRAngRateFilter" },
    { "SBusTaskConfig", 13, 252, 252, "SBUSRCTaskConfig" },
    { "BatProtectConfig", 13, 254, 254, "BatteryProtectConfig" },
    { "ACTUATORPARA", 9, kNone, kNone, "ActuatorPosPinPara" },
    { "PWMDefaultOutput", 28, 3744, 3744, "PWM_Output" },
    { "SBusDefaultOutput", 32, 3745, 3745, "SBUS_Output" },
    { "DBusDefaultOutput", 64, kNone, kNone, "DBUS_Output" },
    { "SeekerPara", 17, 3842, 3842, "GimbalFrame" },
    { "CameraSetupPosPara", 24, 3843, 3843, "CameraSetupPosPara" },
    { "DataLinkProtectPara2", 27, 3844, 3844, "DataLinkProtectPara2" },
    { "CameraYawCtrlPara", 17, 3846, 3846, "CameraYOC" },
    { "PoseSTAMPEDPARA", 13, kNone, kNone, "PoseStamped" },
    { "CapPara2", 6, 3853, 3853, "CameraCapPara2" },
    { "StructMonitorPara", 10, 3855, 3855, "StructMonitorPara" },
    { "ImuFilterPara", 23, kNone, kNone, "ImuFilter" },
    { "SaeCameraCaliParam", 60, 3863, 3863, "SaeCameraCali" },
    { "VoltProtectParamChan1", 18, 3872, 3872, "VoltmeterProtect_1" },
    { "VoltProtectParamChan2", 18, 3873, 3873, "VoltmeterProtect_2" },
    { "VoltProtectParamChan3", 18, 3874, 3874, "VoltmeterProtect_3" },
    { "VoltProtectParamChan4", 18, 3875, 3875, "VoltmeterProtect_4" },
};
// Row order is part of the expectation, because catalogueOrder() compares position by position.
// The ids are not sorted (157 stands between 146 and 149), so sorting the rows by id would break
// that case.
const Expected kQPOnly[] = {
    { "QPAerocraftPara", 34, 128, 128, "BasicProfileFlight" },
    { "QPYokeModeCtrlPara", 44, 129, 129, "YokeMode" },
    { "QPFCModeConfig", 18, 131, 131, "GNCModeConfigure" },
    { "QPTakeOffCtrlPara", 21, 144, 144, "TakeOff" },
    { "QPLandingCtrlPara", 13, 145, 145, "FallOff" },
    { "FWToMRConverThPara", 8, 146, 146, "FWtoMRConvert" },
    { "QPTarPitchToThrustCtrlPara", 20, 157, 157, "FrontResistWind" },
    { "QPCtrlAllocPara", 1, 149, 149, "QPControlAllocation" },
    { "QPConvertCtrlPara", 21, 150, 150, "Convert" },
    { "QPTakeOffCtrlParaEx2", 17, 151, 151, "TakeOffEx2" },
    { "QPCtrlAllocPara2", 20, 152, 152, "QPControlAllocationEx" },
    { "VTOLType", 1, 153, 153, "VTOLType" },
    { "TRCtrlAllocPara", 33, 154, 154, "TRCtrlAllocPara" },
    { "TRTiltActionPara", 6, 155, 155, "TRTiltActionPara" },
    { "TRCtrlAllocOptPara", 20, 156, 156, "ControlOptimization" },
    { "QPTakeOffCtrlParaEx", 3, 148, 148, "TransferProtect" },
    { "QPLandingCtrlPara2", 13, 158, 158, "AutoLandEx" },
    { "QPDynRecoveryCtrlPara", 16, 384, 384, "DLYLandYaw" },
    { "QPLandingCtrlPara3", 13, 385, 385, "AutoLandEx2" },
    { "QPManualCtrlPara2", 37, 389, 389, "QPManualCtrlPara2" },
    { "FWAirspeedToPitchCtrlPara", 16, 390, 390, "FWAirspeedToPitchCtrlPara" },
    { "MRHorBrakeCtrlPara", 12, 392, 392, "MRHorBrakeCtrlPara" },
    { "QPAirspeedCtrlPara2", 14, 395, 395, "QPAirspeedCtrlPara2" },
    { "FWTerrainFollowPara", 18, 3856, 3856, "FWTerrainFollowPara" },
    { "FWDynRecoveryProtectPara", 18, 3857, 3857, "DynRecoveryProtect" },
    { "MotorTestTime", 4, 3858, 3858, "MotorTestTime" },
    { "EngineStatusEvalPara", 17, 3860, 3860, "EngineStatusEvalPara" },
    { "QpGimbalSetupParam", 24, 3864, 3864, "GimbalSetup" },
};
// MRAerocraftPara has wire id 0, so a check for "has an id" must test for negative values and not
// for zero. Object names such as YokeMode return in kQPOnly and kFWOnly, which is no clash because
// no vehicle type takes two of these groups.
const Expected kMROnly[] = {
    { "MRAerocraftPara", 2, 0, 0, "BasicProfileFlight" },
    { "MRYokeModeCtrlPara", 20, 1, 1, "YokeMode" },
    { "MRYokeParaEx", 13, 2, 2, "RCLocation" },
    { "MRGPSLostCtrlPara", 6, 3, 3, "GPSLostProtectForm" },
    { "MRFCModeConfig", 18, 4, 4, "GNCModeConfigure" },
    { "BatProtectL3Para2", 17, 7, 7, "LowPower3EmgencyLand" },
    { "MRY3RPara", 33, 8, 8, "MRY3RCa" },
    { "MRCtrlAllocPara", 15, 23, 23, "MRControlAllocation" },
    { "MRTakeOffCtrlPara", 9, 24, 24, "TakeOff" },
    { "MRLandingCtrlPara", 13, 25, 25, "FallOff" },
    { "MRYokeFilterPara", 8, 27, 27, "RCFilter" },
    { "AirLineCtrlConfig", 13, 255, 255, "AirlineCtrl" },
    { "MRTrackCtrlPara", 30, 455, 455, "MRTrackCtrlPara" },
    { "MRDynRecoveryCtrlPara", 16, 456, 456, "DLYLandYaw" },
    { "MRTakeOffCtrlParaEx", 15, 457, 457, "MRAutoTakeOffEx3" },
    { "OBSTACLEDETECTPARA", 36, 458, 458, "ObsDetectPara" },
    { "OBSTACLEDETECTCONFIG", 13, 459, 459, "ObsDetectCfg" },
    { "MRAVOIDANCECTRLPARA", 20, 460, 460, "AvoidCtrlPara" },
    { "MRCrashProtectPara", 25, 461, 461, "MRCrashProtect" },
    { "MRFollowCtrlPara", 20, 462, 462, "FollowMeControl" },
    { "MRManualCtrlPara2", 18, 463, 463, "MRManualCtrlPara2" },
    { "MRAirlineCtrlPara", 20, 465, 465, "MrAirlineCtrl" },
    { "MRLandingGearCtrlPara", 9, 466, 466, "MRLandingGearCtrlPara" },
    { "DataLinkProtectParaEx", 13, 3840, 3840, "DatalinkInfoEx" },
};
// Rows with kNone are still registered with their size; they just have no id to be looked up by.
// Object names and structure names are separate sets: FWAttCtrlPara is the object of
// FWRATECTRLPARA here and the name of another structure in kFWLoop.
const Expected kFWOnly[] = {
    { "FWAerocraftPara", 32, 32, 32, "BasicProfileFlight" },
    { "FWYokeModeCtrlPara", 20, 33, 33, "YokeMode" },
    { "FWEjectCtrlParaEx2", 17, 38, 38, "EjectTakeOffEx" },
    { "FWPNGUICTRLPARA", 8, kNone, kNone, "FWPNGuiCtrlPara" },
    { "FWLOSRATEDIVPARA", 16, kNone, kNone, "FWLosRateDivPara" },
    { "FWRATECTRLPARA", 24, kNone, kNone, "FWAttCtrlPara" },
    { "FWGUNLAUNCHCTRLPARA", 29, kNone, kNone, "FWGunLaunchCtrlPara" },
    { "FWLANDINGINTERVENEPARA", 8, 46, 46, "LandingIntervene" },
    { "FWTakeOffCtrlPara", 36, 54, 54, "RunTakeOff" },
    { "FWLandingCtrlPara", 24, 56, 56, "Landing" },
    { "FWEjectCtrlPara", 12, 57, 57, "EjectTakeoff" },
    { "FWParachuteThPara", 12, 59, 59, "ParachuteLandThreshold" },
    { "FWEjectCtrlParaEx", 11, 60, 60, "CATOStartEngine" },
    { "FWLandingCtrlParaEx", 6, 61, 61, "ExternalLanding" },
    { "FwVelPitchCtrl", 20, 66, 66, "FwVelPitchCtrl" },
    { "FWFCModeConfig", 18, 161, 161, "GNCModeConfigure" },
    { "FWEjectCtrlParaEx3", 17, 168, 168, "EjectTakeOffEx3" },
    { "TAKEOFFDLPROTECTPARAM", 24, 512, 512, "FwTakeOffDlProtectPara" },
    { "FW_ENABLEAUTOCALASPEEDPARAM", 1, 513, 513, "EnableAsFuelCurvePara" },
    { "FWSTALLSPEEDPARAM", 32, 514, 514, "FeVelList_1" },
    { "FWCRUISESPEEDPARAM", 32, 515, 515, "FeVelList_2" },
    { "FWTAKEOFFSPEEDPARAM", 32, 516, 516, "FeVelList_3" },
    { "FWLANDINGSPEEDPARAM", 32, 517, 517, "FeVelList_4" },
    { "FWGLIDESPEEDPARAM", 32, 518, 518, "FeVelList_5" },
    { "FWFLAPSPEEDPARAM", 32, 519, 519, "FeVelList_6" },
    { "FWGNDVELCTRLPARAM", 16, 528, 528, "GndVelCtrl" },
    { "FwPosVectorCtrlParam", 17, 3865, 3865, "LeverArmCompPara" },
};
// Used by both MR and QP. AutoLandThrdPara is the one row here whose id depends on the type: 26 on
// MR and 147 on QP.
const Expected kMRLoop[] = {
    { "MRThrustCurvePara", 13, 5, 5, "MRThrustCurvePara" },
    { "BatProtectParaEx", 10, 6, 6, "LowPower3Protection" },
    { "MRAngleVeloctiyCtrlPara", 48, 16, 16, "MRAngleVel" },
    { "MRAttitudeCtrlPara", 36, 17, 17, "MRAttitude" },
    { "MRVVelThrCtrlPara", 40, 18, 18, "VVelThr" },
    { "MRHeightVVelCtrlPara", 28, 19, 19, "VVel" },
    { "MRLocationHVelAttCtrlPara", 28, 20, 20, "MRLocationVelAttr" },
    { "MRLocationHVelCtrlPara", 12, 21, 21, "MRLocationVel" },
    { "MRVelUCtrlPara2", 32, 28, 28, "OLCPara" },
    { "MRVelUCtrlConfig", 1, 29, 29, "OLCAlg" },
    { "MRRateCtrlParaEx", 36, 30, 30, "MRRateCtrlEx" },
    { "AutoLandThrdPara", 6, 26, 147, "AutoLandThreshold" },
    { "MRHorVelCtrlConfig", 1, kNone, kNone, "MRHorVelCtrlConfig" },
    { "MRHorVelCtrlPara2", 24, kNone, kNone, "MRHorVelCtrlPara2" },
    { "MRHorVelCtrlParaEx", 12, 450, 450, "MRHorVelocityAttitudeEx" },
    { "MRRateCtrlGainSchPara", 24, 454, 454, "MRRateGainSch" },
    { "MRTarAttRateLimitPara", 20, 464, 464, "MRTarAttRateLimitPara" },
    { "MRVelUCtrlPara3", 12, 467, 467, "MRVelUCtrlPara3" },
    { "MRRateCtrlPara2", 12, 468, 468, "MRRateCtrlPara2" },
    { "MRRateCtrlPara3", 5, 469, 469, "MRRateCtrlPara3" },
    { "MRATTRCTRLPARA2", 16, kNone, kNone, "MrAttrCtrlPara2" },
    { "BatProtectCH3Para", 18, 3845, 3845, "VoltageCh3Protection" },
    { "MRMotorTestPara", 25, 3848, 3848, "MRMotorTestPara" },
    { "MRMotorMonitorPara", 15, 3852, 3852, "MRMotorMonitorPara" },
    { "LeverArmCompPara", 12, 3861, 3861, "LeverArmCompPara" },
};
// Used by both FW and QP. FWFlightPhasePara is the one row here with two ids: 34 on FW and 130 on
// QP.
const Expected kFWLoop[] = {
    { "FWFlightPhasePara", 60, 34, 130, "FlightPhaseThreshold" },
    { "FWEngineStopProtectPara", 3, 35, 35, "FlameoutInfo" },
    { "FWParachuteCtrlParaEx", 10, 36, 36, "ParachuteCtrlParaEx" },
    { "FWGPSLostCtrlPara", 9, 37, 37, "GPSLostProtectForm" },
    { "FWAttRateTWLCtrl", 64, 39, 39, "FWAttRateTWLCtrl" },
    { "FWYAWRATECTRLPARA2", 16, 40, 40, "FwYawRotateILimit" },
    { "FWAttCtrlPara", 48, 48, 48, "FWAttitude" },
    { "FWDutchRollCtrlPara", 8, 49, 49, "FWDutchRoll" },
    { "FWAirspeedCtrlPara", 16, 50, 50, "FWAirSpeed" },
    { "FWHeightCtrlPara", 21, 51, 51, "FWHeight" },
    { "FWGuiCtrlPara", 48, 52, 52, "FWGuiCtrl" },
    { "FWYawRateCtrlPara", 8, 53, 53, "FwYawRotate" },
    { "FWVelDCtrlPara", 12, 55, 55, "FWVelDCtrlPara" },
    { "FWParachuteCtrlPara", 14, 58, 58, "ParachuteCtrlPara" },
    { "FWDynRecoveryCtrlPara", 18, 62, 62, "NetCatchInfo" },
    { "FWYokePara", 13, 162, 162, "FWRCConfiguration" },
    { "FWFallingCtrlPara", 20, 163, 163, "DriftDownControl" },
    { "FWDynRecoveryCtrlParaEx", 20, 164, 164, "DynRecoveryEx" },
    { "FWTrackCtrlPara", 27, 170, 170, "FwTrackCtrlPara" },
    { "FWAltLandingCtrlPara", 16, 172, 172, "FWGlideParameter" },
    { "TarAttRLimitPara", 20, 173, 173, "TargetAttitudeRateLimit" },
    { "FWEngineStopProtectPara2", 16, 174, 174, "FlameoutExInfo" },
    { "THRRATELIMIT", 8, 175, 175, "FwThrRateLimitParam" },
    { "FWHEIGHTCTRLCONFIG", 5, 386, 386, "HeightConfigMode" },
    { "FWHEIGHTCTRLPARA2", 24, 387, 387, "HeightToLiftSpeed" },
    { "FWVELUCTRLPARA", 24, 388, 388, "VelocityPitch" },
    { "FASTTRACKCTRLPARA", 16, 391, 391, "FwFastTrackCtrlPara" },
    { "QPAltLandingProtectPara", 15, 3841, 3841, "AltLanding" },
    { "FwTorqueXYFilterPara", 19, kNone, kNone, "FwTorqueXYFilter" },
    { "FWMotorTestPara", 25, 3849, 3849, "FWMotorTestPara" },
    { "FWMotorMonitorPara", 15, 3851, 3851, "FWMotorMonitorPara" },
    { "ServoMonitorPara", 18, 3854, 3854, "ServoMonitorPara" },
    { "FWAttRateCtrlPara2", 10, 3859, 3859, "FWAttRateCtrlPara2" },
};
// clang-format on

struct ExpectedGroup {
    // Points into one of the static tables above and owns nothing, so a group can be copied
    // freely. The count has to travel with it because the tables differ in length.
    const Expected* rows;
    int count;
};

// N is deduced from the array, so a row added to a table is counted without further changes. A
// plain pointer would not compile here.
template <int N> ExpectedGroup group(const Expected (&rows)[N])
{
    return { rows, N };
}

// Lists the tables of a vehicle type in registration order. MR gives 34 + 24 + 25 = 83 rows, FW 34
// + 27 + 33 = 94, and QP 34 + 28 + 25 + 33 = 120, with the MR loop table ahead of the FW one.
std::vector<ExpectedGroup> expectedGroups(PROTOCOL_TYPE planeType)
{
    switch (planeType) {
    case PROTOCOL_FCS_MR:
        return { group(kCommon), group(kMROnly), group(kMRLoop) };
    case PROTOCOL_FCS_FW:
        return { group(kCommon), group(kFWOnly), group(kFWLoop) };
    case PROTOCOL_FCS_QP:
        return { group(kCommon), group(kQPOnly), group(kMRLoop), group(kFWLoop) };
    // Any other type has no groups, which is how the "none" and "engine" rows arrive at totals of
    // zero.
    default:
        return {};
    }
}

// A family of numbered channels that share one size. The %1 in the key text is replaced by the
// channel number, and the size is that of a single channel.
struct ExpectedChannels {
    const char* keyText;
    int count;
    int size;
};

// Together these are 15 + 16 + 14 + 10 = 55 channels with 31 * 9 + 24 * 7 = 447 bytes. This is the
// difference between structures and entries for FW and QP in totals_data().
const ExpectedChannels kChannels[] = {
    { "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM%1", 15, 9 },
    { "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS%1", 16, 9 },
    { "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM%1", 14, 7 },
    { "Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS%1", 10, 7 },
};

// Adds the prefix that turns a bare structure name into its registry key. zucat::find() takes
// either form, as rows() checks.
QString structureKey(const char* name)
{
    return QStringLiteral("Taluno.keldro.adjctrl.") + QLatin1String(name);
}

// Expected registry entries of a vehicle type, in registration order: key and size.
QVector<QPair<QString, int>> expectedEntries(PROTOCOL_TYPE planeType)
{
    QVector<QPair<QString, int>> entries;
    for (const ExpectedGroup& g : expectedGroups(planeType)) {
        for (int i = 0; i < g.count; ++i)
            entries.append({ structureKey(g.rows[i].name), g.rows[i].size });
    }
    // Channels come after all the structures, family by family, and MR has none. The numbers start
    // at 1, so 0 stays free to mean "no channel".
    if (planeType == PROTOCOL_FCS_FW || planeType == PROTOCOL_FCS_QP) {
        for (const ExpectedChannels& c : kChannels) {
            for (int n = 1; n <= c.count; ++n)
                entries.append({ QString::fromLatin1(c.keyText).arg(n), c.size });
        }
    }
    return entries;
}

} // namespace

// The cases hold three things together: the tables above, the zucat catalogue and the
// ZuPlaneParaManage registry. A structure added to the catalogue also needs a row at the same
// place in its table, and the fixed numbers in totals_data() and rows() have to follow.
class TestParaCatalogue : public QObject {
    Q_OBJECT
private slots:
    void totals_data();
    void totals();
    void catalogueOrder_data();
    void catalogueOrder();
    void rows();
    void registryEntries_data();
    void registryEntries();
    void wireIdsUnique_data();
    void wireIdsUnique();
    void typeDependentWireIds_data();
    void typeDependentWireIds();
    void channelWireIds_data();
    void channelWireIds();
    void namedFamilies();
    void findByWireId_data();
    void findByWireId();
    void sharedObjectNames();
};

void TestParaCatalogue::totals_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<int>("structures");
    QTest::addColumn<int>("structureBytes");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("entryBytes");
    QTest::newRow("MR") << 1 << 83 << 1487 << 83 << 1487;
    // The 94 structures and 55 channels make 149 entries, and 1825 + 447 = 2272 bytes. For MR both
    // pairs of numbers are equal because it has no channels.
    QTest::newRow("FW") << 2 << 94 << 1825 << 149 << 2272;
    QTest::newRow("QP") << 3 << 120 << 2233 << 175 << 2680;
    QTest::newRow("none") << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("engine") << 4 << 0 << 0 << 0 << 0;
}

void TestParaCatalogue::totals()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(int, structures);
    QFETCH(int, structureBytes);
    QFETCH(int, entries);
    QFETCH(int, entryBytes);

    int count = 0, bytes = 0, channels = 0, channelBytes = 0;
    for (const zucat::Item& item : zucat::itemsOf(planeType)) {
        // An item is either a structure, with para set, or a channel, with para null. Counting the
        // two apart shows which half is wrong when a total is off.
        if (item.para) {
            ++count;
            bytes += item.size;
        } else {
            ++channels;
            channelBytes += item.size;
        }
    }
    QCOMPARE(count, structures);
    QCOMPARE(bytes, structureBytes);
    QCOMPARE(count + channels, entries);
    QCOMPARE(bytes + channelBytes, entryBytes);

    // The expected lists of this test add up to the same constants.
    int expectedBytes = 0;
    for (const auto& entry : expectedEntries(planeType))
        expectedBytes += entry.second;
    // The tables are checked against the same constants, so a row that is missing from both the
    // catalogue and its table is still noticed.
    QCOMPARE(expectedEntries(planeType).size(), entries);
    QCOMPARE(expectedBytes, entryBytes);

    ZuPlaneParaManage registry;
    // A type without entries makes resetParas() return false and leaves the registry empty.
    QCOMPARE(registry.resetParas(planeType), entries > 0);
    QCOMPARE(registry.paraKeys().size(), entries);
}

void TestParaCatalogue::catalogueOrder_data()
{
    QTest::addColumn<int>("planeType");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestParaCatalogue::catalogueOrder()
{
    KV_FETCH_VEHICLE(planeType);
    const QVector<QPair<QString, int>> expected = expectedEntries(planeType);
    const std::vector<zucat::Item> items = zucat::itemsOf(planeType);
    // QCOMPARE leaves the function when it fails, so the loop below cannot index past the end of a
    // shorter catalogue.
    QCOMPARE(int(items.size()), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(QString::fromStdString(items[size_t(i)].key), expected[i].first);
        QCOMPARE(items[size_t(i)].size, expected[i].second);
    }
}

void TestParaCatalogue::rows()
{
    // Every row of the catalogue against the list: size, wire ids and object.
    int seen = 0;
    for (PROTOCOL_TYPE planeType : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        for (const ExpectedGroup& g : expectedGroups(planeType)) {
            for (int i = 0; i < g.count; ++i) {
                const Expected& e = g.rows[i];
                // find() does not depend on the vehicle type. The bare name and the full key must
                // lead to the same object, not just to equal contents.
                const zucat::Para* para = zucat::find(e.name);
                QVERIFY2(para, e.name);
                QCOMPARE(para, zucat::find(structureKey(e.name).toStdString()));
                QCOMPARE(para->size, e.size);
                QCOMPARE(QLatin1String(para->object), QLatin1String(e.object));
                // The vehicle type picks the id column: AutoLandThrdPara must give 26 when visited
                // for MR and 147 when visited for QP.
                QCOMPARE(zucat::wireId(*para, planeType), planeType == PROTOCOL_FCS_QP ? e.qpWireId : e.wireId);
                // The rows of the catalogue carry no reader or writer, so code that uses these
                // members has to expect null.
                QVERIFY(!para->reader && !para->writer);
                ++seen;
            }
        }
    }
    // Counts visits, not structures: a kCommon row is seen three times and a loop row twice, which
    // makes 297.
    QCOMPARE(seen, 83 + 94 + 120);
    // The six tables hold 34 + 28 + 24 + 27 + 25 + 33 = 171 different structures. This catches a
    // catalogue row that no table lists, which the loop above would not meet.
    QCOMPARE(zucat::paras().count, 171);
    QVERIFY(!zucat::find("NoSuchPara"));
}

void TestParaCatalogue::registryEntries_data()
{
    QTest::addColumn<int>("planeType");
    QTest::newRow("MR") << 1;
    QTest::newRow("FW") << 2;
    QTest::newRow("QP") << 3;
}

void TestParaCatalogue::registryEntries()
{
    KV_FETCH_VEHICLE(planeType);
    ZuPlaneParaManage registry;
    QVERIFY(registry.resetParas(planeType));
    const QVector<QPair<QString, int>> expected = expectedEntries(planeType);
    QSet<QString> keys;
    for (const auto& entry : expected) {
        keys.insert(entry.first);
        // Starts at an impossible size so that the comparison below shows that getParaData()
        // really wrote it.
        int size = -1;
        const uchar* data = registry.getParaData(entry.first, size);
        QVERIFY2(data, qPrintable(entry.first));
        QCOMPARE(size, entry.second);
        // After a reset the data can be read but is all zero and not yet valid, so a non-null
        // pointer does not mean that values have arrived.
        QVERIFY(std::all_of(data, data + size, [](uchar b) { return b == 0; }));
        QVERIFY(!registry.isParaValid(entry.first));
        // setParaData takes exactly the registered size.
        const QByteArray bytes(entry.second + 1, '\x5a');
        // The buffer is one byte longer than the entry, so the call with the oversized length
        // still describes real memory. For a one-byte structure such as VTOLType the short call
        // passes length 0, which must be refused too.
        const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
        QVERIFY(!registry.setParaData(entry.first, raw, entry.second - 1));
        QVERIFY(!registry.setParaData(entry.first, raw, entry.second + 1));
        QVERIFY(registry.setParaData(entry.first, raw, entry.second));
    }
    QCOMPARE(keys.size(), expected.size()); // no key twice
    // The list is kept in a variable because begin() and end() must come from the same object; two
    // calls of paraKeys() would return two separate lists. Comparing sets leaves the order of the
    // keys open.
    const QStringList registered = registry.paraKeys();
    QCOMPARE(QSet<QString>(registered.begin(), registered.end()), keys);

    // Keys of the other types are absent.
    for (int other = 1; other <= 3; ++other) {
        // The loop also meets the type under test, but all of its keys are skipped below, as are
        // the tables it shares with the other types.
        for (const auto& entry : expectedEntries(protocolTypeOf(other).value())) {
            if (keys.contains(entry.first)) continue;
            int size = -1;
            QVERIFY(!registry.getParaData(entry.first, size));
            // For an unknown key the size is set to 0 as well as null being returned, so the -1
            // must be gone.
            QCOMPARE(size, 0);
            QVERIFY(!registry.isParaValid(entry.first));
        }
    }
}

void TestParaCatalogue::wireIdsUnique_data()
{
    // Reuses the rows for MR, FW and QP. Ids have to be unique within one vehicle type, not across
    // types.
    catalogueOrder_data();
}

void TestParaCatalogue::wireIdsUnique()
{
    KV_FETCH_VEHICLE(planeType);
    QSet<int> ids;
    int transferred = 0;
    for (const zucat::Item& item : zucat::itemsOf(planeType)) {
        // Several items carry the same negative marker, so without this line the second one would
        // be reported as a duplicate id.
        if (item.wireId < 0) continue;
        ++transferred;
        QVERIFY2(!ids.contains(item.wireId), item.key.c_str());
        ids.insert(item.wireId);
        // The highest id in the tables is 3875.
        QVERIFY(item.wireId < 4096); // 12-bit structure id
    }
    QCOMPARE(ids.size(), transferred);
}

void TestParaCatalogue::typeDependentWireIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mr");
    QTest::addColumn<int>("fw");
    QTest::addColumn<int>("qp");
    // AutoLandThrdPara belongs to the MR loop table, which FW does not take, so its FW id is kNone
    // although MR and QP have one.
    QTest::newRow("AutoLandThrdPara") << "AutoLandThrdPara" << 26 << kNone << 147;
    QTest::newRow("FWFlightPhasePara") << "FWFlightPhasePara" << kNone << 34 << 130;
    QTest::newRow("own command") << "GNCPWMVoltage" << kOwn << kOwn << kOwn;
    QTest::newRow("none") << "FwTorqueXYFilterPara" << kNone << kNone << kNone;
    QTest::newRow("MR only") << "MRAirlineCtrlPara" << 465 << kNone << kNone;
    QTest::newRow("MR and QP") << "LeverArmCompPara" << 3861 << kNone << 3861;
}

void TestParaCatalogue::typeDependentWireIds()
{
    QFETCH(QString, name);
    QFETCH(int, mr);
    QFETCH(int, fw);
    QFETCH(int, qp);
    const zucat::Para* para = zucat::find(name.toStdString());
    QVERIFY(para);
    QCOMPARE(zucat::wireId(*para, PROTOCOL_FCS_MR), mr);
    QCOMPARE(zucat::wireId(*para, PROTOCOL_FCS_FW), fw);
    QCOMPARE(zucat::wireId(*para, PROTOCOL_FCS_QP), qp);
    // Without a vehicle type the answer is kNone, even for GNCPWMVoltage, which gives kOwn for the
    // three real types.
    QCOMPARE(zucat::wireId(*para, PROTOCOL_NONE), int(kNone));
}

void TestParaCatalogue::channelWireIds_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("wireId");
    // The actuator PWM ids come in two runs: channels 1 to 10 are 207 + n, and 11 to 15 are 224 +
    // n, so PWM11 is 235. The SBUS channels, 217 + n, lie between them. The rows test both ends of
    // each run.
    QTest::newRow("PWM1") << "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM1" << 9 << 208;
    QTest::newRow("PWM10") << "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM10" << 9 << 217;
    QTest::newRow("PWM11") << "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM11" << 9 << 235;
    QTest::newRow("PWM15") << "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM15" << 9 << 239;
    QTest::newRow("SBUS1") << "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS1" << 9 << 218;
    QTest::newRow("SBUS16") << "Taluno.keldro.adjctrl.ActuatorSBUSInfo.SBUS16" << 9 << 233;
    // The matrix ids are split in the same way: PWM1 to PWM10 are 175 + n, SBUS1 to SBUS10 are 185
    // + n, and PWM11 to PWM14 continue from 196 to 199. An id therefore cannot be computed from
    // the first one of the family alone.
    QTest::newRow("matrix PWM1") << "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM1" << 7 << 176;
    QTest::newRow("matrix PWM10") << "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM10" << 7 << 185;
    QTest::newRow("matrix PWM11") << "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM11" << 7 << 196;
    QTest::newRow("matrix PWM14") << "Taluno.keldro.adjctrl.MatrixPWMInfo.PWM14" << 7 << 199;
    QTest::newRow("matrix SBUS1") << "Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS1" << 7 << 186;
    QTest::newRow("matrix SBUS10") << "Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS10" << 7 << 195;
}

void TestParaCatalogue::channelWireIds()
{
    QFETCH(QString, key);
    QFETCH(int, size);
    QFETCH(int, wireId);
    // MR is left out because its catalogue has no channels. The ids are the same for FW and QP.
    for (PROTOCOL_TYPE planeType : { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        const std::vector<zucat::Item> items = zucat::itemsOf(planeType);
        const auto it = std::find_if(
            items.begin(), items.end(), [&](const zucat::Item& item) { return item.key == key.toStdString(); });
        QVERIFY(it != items.end());
        // A channel item is the reverse of a structure item: para is null, and family points to
        // the family it belongs to. The lines below rely on that pointer.
        QVERIFY(!it->para && it->family);
        QCOMPARE(it->size, size);
        QCOMPARE(it->wireId, wireId);
        QCOMPARE(zucat::channelWireId(*it->family, it->channel), wireId);
        // The channel's name finds it, its wire id names it back.
        int channel = 0;
        // Families are compared by address, so findFamily() has to return the very object that the
        // item refers to.
        QCOMPARE(zucat::findFamily(key.toStdString(), &channel), it->family);
        QCOMPARE(channel, it->channel);
        QCOMPARE(zucat::channelOfWireId(*it->family, wireId), it->channel);
    }
}

// The families by name; wire ids and names outside a family find none of its channels.
void TestParaCatalogue::namedFamilies()
{
    // The order must match channelFamilies(), because the loop uses the position in this array as
    // the index there.
    const zucat::Family named[] = { zucat::ActuatorPwm, zucat::ActuatorSbus, zucat::MatrixPwm, zucat::MatrixSbus };
    for (int i = 0; i < zucat::kFamilyCount; ++i)
        QCOMPARE(&zucat::family(named[i]), &zucat::channelFamilies()[i]);
    const zucat::ChannelFamily& pwm = zucat::family(zucat::ActuatorPwm);
    // These ids lie just outside the two runs 208 to 217 and 235 to 239; 218 is already SBUS1. The
    // result 0 means "not in this family", which works because channels count from 1.
    for (int id : { 207, 218, 234, 240, -2 })
        QCOMPARE(zucat::channelOfWireId(pwm, id), 0);
    int channel = -1;
    // The pattern text with its %1 also names the family, and the channel is then set to 0. The
    // key prefix may be left out, as it is here.
    QCOMPARE(zucat::findFamily("ActuatorPWMInfo.PWM%1", &channel), &pwm);
    QCOMPARE(channel, 0);
    // The number must be written exactly as in the key and lie in range: 16 is past the last
    // channel, 0 is before the first, and 01 has a leading zero. A structure name is not taken for
    // a family either.
    for (const char* name : { "ActuatorPWMInfo.PWM16", "ActuatorPWMInfo.PWM0", "ActuatorPWMInfo.PWM01",
             "ActuatorPWMInfo.PWM", "ActuatorPWMInfo.PWM1x", "ActuatorPWMInfo", "MRAttitudeCtrlPara", "" })
        QVERIFY2(!zucat::findFamily(name), name);
}

void TestParaCatalogue::findByWireId_data()
{
    QTest::addColumn<int>("planeType");
    QTest::addColumn<int>("wireId");
    QTest::addColumn<QString>("key"); // empty: none
    QTest::newRow("MR attitude") << 1 << 17 << "Taluno.keldro.adjctrl.MRAttitudeCtrlPara";
    QTest::newRow("MR auto-land threshold") << 1 << 26 << "Taluno.keldro.adjctrl.AutoLandThrdPara";
    QTest::newRow("QP auto-land threshold") << 3 << 147 << "Taluno.keldro.adjctrl.AutoLandThrdPara";
    // Id 26 is free on QP because AutoLandThrdPara uses 147 there, so an id means nothing without
    // its vehicle type.
    QTest::newRow("QP no 26") << 3 << 26 << "";
    QTest::newRow("QP flight phase") << 3 << 130 << "Taluno.keldro.adjctrl.FWFlightPhasePara";
    QTest::newRow("FW flight phase") << 2 << 34 << "Taluno.keldro.adjctrl.FWFlightPhasePara";
    // PWM12 is in the second run: 224 + 12 = 236. The same id finds nothing on MR.
    QTest::newRow("FW channel") << 2 << 236 << "Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM12";
    QTest::newRow("MR no channels") << 1 << 236 << "";
    // Three structures carry this marker on MR, but a search for it must not return one of them.
    QTest::newRow("own command is no id") << 1 << kOwn << "";
    QTest::newRow("unknown type") << 0 << 17 << "";
}

void TestParaCatalogue::findByWireId()
{
    KV_FETCH_VEHICLE(planeType);
    QFETCH(int, wireId);
    QFETCH(QString, key);
    zucat::Item item {};
    QCOMPARE(zucat::findByWireId(planeType, wireId, item), !key.isEmpty());
    // The item is read only after a successful search; otherwise its contents are left unchecked.
    if (!key.isEmpty()) QCOMPARE(QString::fromStdString(item.key), key);
}

void TestParaCatalogue::sharedObjectNames()
{
    // Object names that two structures of one vehicle type share.
    struct Shared {
        const char* object;
        const char* first;
        const char* second;
    };
    const Shared shared[] = {
        { "OLCPara", "MRVelUCtrlPara2", "MRHorVelCtrlPara2" },
        { "OLCAlg", "MRVelUCtrlConfig", "MRHorVelCtrlConfig" },
        { "VelocityPitch", "FWVelDCtrlPara", "FWVELUCTRLPARA" },
    };
    for (PROTOCOL_TYPE planeType : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
        // Collects the structure names under each object name, in catalogue order, separately for
        // each vehicle type.
        QMap<QString, QStringList> byObject;
        for (const zucat::Item& item : zucat::itemsOf(planeType)) {
            if (item.para) byObject[QLatin1String(item.para->object)].append(QLatin1String(item.para->name));
        }
        for (auto it = byObject.cbegin(); it != byObject.cend(); ++it) {
            if (it.value().size() == 1) continue;
            const auto match = std::find_if(std::begin(shared), std::end(shared),
                [&](const Shared& s) { return it.key() == QLatin1String(s.object); });
            // Stops here if the name is not in the table, before match is dereferenced below. A
            // name shared without being listed therefore fails with that name as the message.
            QVERIFY2(match != std::end(shared), qPrintable(it.key()));
            // The whole list is compared, so a third structure with the same object name or a
            // changed catalogue order fails as well.
            QCOMPARE(it.value(), QStringList({ match->first, match->second }));
        }
    }
}

KV_TEST(TestParaCatalogue)
#include "tst_paracatalogue.moc"
