/*
 * Builds the list of form items for the fixed-wing and quad-plane telemetry pages out of one
 * constant table. The table gives fixed-wing geometry, and each row may carry a shift and extra
 * flags that apply on the quad-plane page alone. planeFormItems walks the rows in order, leaves
 * out quad-plane rows on the fixed-wing page, works out position and flags, and joins in the
 * caption keys that textOf finds by widget name. The row order is kept in the result, and a group
 * stands before the rows that name it as parent. Nothing is cached or changed between calls, so
 * either page can be built at any time and more than once.
 */
#include "planetelemetryform.h"

#include <cstring>
#include <iterator>

namespace {

using K = TeleFormItem;

// How the quad-plane page moves and resizes a widget.
struct Shift {
    // Moves the whole widget sideways and leaves its width alone. The battery captions use -8,
    // which takes them from x 17 to x 9.
    int dx = 0;
    // Moves the widget down when positive. Engine speed uses 44 to go from y 179 to y 223, which
    // clears the two quad-plane lines placed at y 179 and y 201.
    int dy = 0;
    // A change of width, not of the right edge. The battery values pair a dx of -8 with a dw of 5,
    // so 112 wide 125 becomes 104 wide 130.
    int dw = 0;
    // A change of height, used by two groups: the high-frequency one grows by 20 to hold the extra
    // lines, and the low-frequency one shrinks by 10.
    int dh = 0;
};

// One widget of the shared layout. The rows fill these members by position, so reordering them or
// inserting one in the middle would silently shift values or break the table. New members belong
// at the end with a default, which leaves the existing rows valid.
struct Row {
    // There is no value for a row that appears on the fixed-wing page alone: whatever stands there
    // is also on the quad-plane page, moved if need be.
    enum Pages { Both, QpOnly };
    // Serves as the key for the caption lookup and as the target of other rows' parent member. The
    // spelling has to agree in all these places, odd forms such as
    // groupBox_TelmetryStructure_HighFreq included, because names are compared character by
    // character.
    const char* name;
    // Handed on unchanged. It can't be derived from the name prefix, since label_ rows are
    // captions in most cases but lanterns for the four receive-state icons.
    K::Kind kind;
    // Names a group from an earlier row or one of the two tabs, tab_BasicTel and tab_ExtTel, which
    // have no row in this table and so must come from elsewhere.
    const char* parent;
    // Coordinates count from the parent's corner: the first cell voltage sits at 6, 20 inside a
    // group that itself sits at 11, 176. A group's shift is therefore not repeated in its
    // children's rows; theirs hold only the movement within the group.
    QRect rect; // on the fixed-wing page; a quad-plane row's on its page
    // Bits of the item's flags joined with OR, 0 for none. They hold on both pages, so a flag that
    // is wanted on the quad-plane page alone goes into qpFlags instead.
    int flags;
    // Left out or empty means the same place on both pages. Trailing members default to 0, so a
    // lone 4 in the braces moves a widget right by 4 and does nothing else.
    Shift qp = {};
    // Can add flags but not take any away, as it is merged with OR. The value fields in the
    // right-hand column of the low-frequency group use it to become Fixed on the quad-plane page
    // while they have no flags on the fixed-wing one.
    int qpFlags = 0; // added on the quad-plane page
    // Being the last member, it can be set only by writing out the two before it, which is why the
    // quad-plane rows carry an empty shift and a 0 ahead of QpOnly.
    Pages pages = Both;
};

// In creation order; the quad-plane's own rows stand where its page creates them.
const Row kRows[] = {
    { "groupBox_TelmetryStructure_HighFreq", K::Group, "tab_BasicTel", { 5, 1, 631, 371 }, 0, { -2, 4, 0, 20 } },
    { "groupBox_AddInfo", K::Group, "tab_BasicTel", { 640, 2, 251, 221 }, 0, { 0, 3, -10 } },
    { "groupBox_SmartBatteryInfo", K::Group, "tab_BasicTel", { 640, 232, 251, 291 }, 0, { 0, 2, -10 } },
    { "groupBox_SBSingleVolt", K::Group, "groupBox_SmartBatteryInfo", { 11, 176, 231, 111 }, K::Plain, { -5 } },
    { "groupBox_TelmetryStructure_LowFreq", K::Group, "tab_BasicTel", { 4, 373, 631, 151 }, 0, { -4, 21, 0, -10 } },
    { "groupBox_GPSAddInfoLF", K::Group, "tab_ExtTel", { 5, 0, 621, 111 }, 0, { 1, 6, 10 } },
    { "groupBox_SensorInfoLF", K::Group, "tab_ExtTel", { 6, 120, 621, 301 }, 0, { 1, 6, 10 } },
    { "label_TelStrHQ_linkCnt", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 20, 120, 21 }, 0 },
    { "lineEdit_LinkCounterValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 20, 150, 21 }, 0 },
    { "label_TelStrHQ_NavStatus", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 44, 124, 21 }, 0 },
    { "lineEdit_NavStatusValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 44, 150, 21 }, 0 },
    { "label_TelStrHQ_TarAttitudeAngle", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 66, 124, 21 }, 0 },
    { "lineEdit_TarAttitudeAngleValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 66, 150, 21 }, 0 },
    { "label_TelStrHQ_AttitudeAngle", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 88, 124, 21 }, 0 },
    { "lineEdit_AttitudeAngleValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 88, 151, 21 }, 0 },
    { "label_TelStrHQ_AngleVelocity", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 110, 124, 21 }, 0 },
    { "lineEdit_AngleVelocityValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 110, 150, 21 }, 0 },
    { "label_TelStrHQ_TarAltitude", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 133, 124, 21 }, 0 },
    { "lineEdit_TarAltitudeValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 133, 150, 21 }, 0 },
    { "label_TelStrHQ_CurrentAltitude", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 156, 124, 21 }, 0 },
    { "lineEdit_CurrentAltitudeValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 156, 150, 21 }, 0 },
    { "label_TelStrHQ_TargetVelocity", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 179, 124, 21 }, 0, {}, 0,
        Row::QpOnly },
    { "lineEdit_TargetVelocityValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 179, 150, 21 }, 0, {}, 0,
        Row::QpOnly },
    { "label_TelStrHQ_NEDVelocity", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 180, 124, 21 }, 0,
        { 0, 22 } },
    { "lineEdit_NEDVelocityValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 180, 150, 21 }, 0,
        { 0, 22 } },
    { "label_TelStrHQ_TarCAS", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 203, 124, 21 }, 0, { 0, 22 } },
    { "lineEdit_TarCASValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 203, 150, 21 }, 0, { 0, 22 } },
    { "label_TelStrHQ_CASandTAS", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 226, 124, 21 }, 0,
        { 0, 22 } },
    { "lineEdit_CASandTASValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 138, 226, 150, 21 }, 0, { 0, 22 } },
    { "label_TelStrHQ_FCMode", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 20, 120, 21 }, 0 },
    { "lineEdit_FCModeValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 20, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_FCSubMode", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 44, 120, 21 }, 0 },
    { "lineEdit_FCSubModeValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 44, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_FCModeStatus", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 66, 120, 21 }, 0 },
    { "lineEdit_FCModeStatusValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 66, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_FlightPhase", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 88, 120, 21 }, 0 },
    { "lineEdit_FlightPhaseValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 88, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_LatLon", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 110, 120, 21 }, 0 },
    { "lineEdit_LatLonValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 110, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_YokeControl", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 133, 120, 21 }, 0 },
    { "lineEdit_YokeControl", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 133, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_FWFCOutput", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 156, 120, 21 }, 0 },
    { "lineEdit_FWFCOutputValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 156, 200, 21 }, K::Fixed },
    { "label_TelStrHQ_MRFCOutput", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 179, 120, 21 }, 0, {}, 0,
        Row::QpOnly },
    { "lineEdit_MRFCOutputValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 179, 200, 21 }, K::Fixed, {},
        0, Row::QpOnly },
    { "label_TelStrHQ_MotorOutput", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 289, 201, 120, 21 }, 0, {}, 0,
        Row::QpOnly },
    { "lineEdit_MotorOutputValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 409, 201, 200, 21 }, K::Fixed, {},
        0, Row::QpOnly },
    { "label_TelStrHQ_EngineSpeed", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 179, 120, 21 }, 0,
        { 0, 44 } },
    { "lineEdit_EngineSpeedValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 179, 200, 21 }, K::Fixed,
        { 0, 44 } },
    { "label_TelStrHQ_TimeStamp", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 202, 120, 21 }, 0,
        { 0, 44 } },
    { "lineEdit_TimeStampValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 408, 202, 200, 21 }, K::Fixed,
        { 0, 44 } },
    { "label_TelStrHQ_CPUUsage", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 288, 225, 120, 21 }, 0,
        { 0, 44 } },
    { "progressBar_CPUUsageValue", K::Bar, "groupBox_TelmetryStructure_HighFreq", { 408, 225, 81, 21 }, 0, { 0, 44 } },
    { "lineEdit_CPUUsageValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 497, 225, 110, 21 }, K::Fixed,
        { -4, 44, 5 } },
    { "label_TelStrHQ_PDOP", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 271, 124, 21 }, 0, { 0, 21 } },
    { "lineEdit_PDOP", K::Value, "groupBox_TelmetryStructure_HighFreq", { 134, 271, 75, 21 }, 0, { 0, 21 } },
    { "label_TelStrHQ_AltitudeDeviation", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 211, 271, 115, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_AltitudeDeviationValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 327, 271, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_DevStatusFlag", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 403, 271, 83, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_DeviceStatusFlagValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 489, 271, 100, 21 },
        K::Fixed, { 0, 21 } },
    { "label_TelStrHQ_HorAcc", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 294, 124, 21 }, 0, { 0, 21 } },
    { "lineEdit_HorAccValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 134, 294, 75, 21 }, 0, { 0, 21 } },
    { "label_TelStrHQ_LateralDistance", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 211, 294, 115, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_LateralDistanceValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 327, 294, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_InfoCode1", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 403, 294, 80, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_InfoCode1Value", K::Value, "groupBox_TelmetryStructure_HighFreq", { 489, 294, 100, 21 }, K::Fixed,
        { 0, 21 } },
    { "label_TelStrHQ_SatelliteNum", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 317, 124, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_StatelliteNumValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 134, 317, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_LateralVelocity", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 211, 317, 115, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_LateralVelocityValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 327, 317, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_InfoCode2", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 403, 317, 80, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_InfoCode2Value", K::Value, "groupBox_TelmetryStructure_HighFreq", { 489, 317, 100, 21 }, K::Fixed,
        { 0, 21 } },
    { "label_TelStrHQ_DistanceToGo", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 8, 340, 124, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_DistanceToGoValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 134, 340, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_DistanceToTarget", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 209, 340, 115, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_DistanceToTargetValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 327, 340, 75, 21 }, 0,
        { 0, 21 } },
    { "label_TelStrHQ_CameraCapCnt", K::Caption, "groupBox_TelmetryStructure_HighFreq", { 401, 340, 80, 21 }, 0,
        { 0, 21 } },
    { "lineEdit_CameraCapCntValue", K::Value, "groupBox_TelmetryStructure_HighFreq", { 489, 340, 100, 21 }, K::Fixed,
        { 0, 21 } },
    { "label_HFRxStateIcon", K::Lantern, "groupBox_TelmetryStructure_HighFreq", { 595, 329, 30, 30 }, 0, { -1, 21 } },
    { "label_SensorState", K::Caption, "groupBox_AddInfo", { 10, 24, 225, 25 }, K::Fixed | K::Yellow, { 0, -1 } },
    { "label_GPSPosQuality", K::Caption, "groupBox_AddInfo", { 10, 56, 225, 25 }, K::Fixed | K::Grey | K::FormOnly,
        { 0, 1 } },
    { "label_GyrosOverRange", K::Caption, "groupBox_AddInfo", { 10, 86, 225, 25 }, K::Fixed | K::Grey | K::FormOnly,
        { 0, -1 } },
    { "label_MagPosOverRange", K::Caption, "groupBox_AddInfo", { 10, 116, 225, 25 }, K::Fixed | K::Grey | K::FormOnly,
        { 0, -3 } },
    { "label_MagInterfere", K::Caption, "groupBox_AddInfo", { 10, 147, 225, 25 }, K::Fixed | K::Grey | K::FormOnly,
        { 0, -5 } },
    { "label_MagNeedCali", K::Caption, "groupBox_AddInfo", { 10, 177, 225, 25 }, K::Fixed | K::Grey | K::FormOnly,
        { 0, -5 } },
    { "label_SBCnt", K::Caption, "groupBox_SmartBatteryInfo", { 17, 20, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBCntValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 20, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBVersionNo", K::Caption, "groupBox_SmartBatteryInfo", { 17, 44, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBVersionNoValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 44, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBNum", K::Caption, "groupBox_SmartBatteryInfo", { 17, 67, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBNumValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 67, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBAmp", K::Caption, "groupBox_SmartBatteryInfo", { 17, 89, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBAmpValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 89, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBSOC", K::Caption, "groupBox_SmartBatteryInfo", { 17, 111, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBSOCValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 111, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBCapacity", K::Caption, "groupBox_SmartBatteryInfo", { 17, 134, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBCapacityValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 134, 125, 21 }, 0, { -8, 0, 5 } },
    { "label_SBTemp", K::Caption, "groupBox_SmartBatteryInfo", { 17, 157, 90, 21 }, K::Fixed, { -8 } },
    { "lineEdit_SBTempValue", K::Value, "groupBox_SmartBatteryInfo", { 112, 157, 125, 21 }, 0, { -8, 0, 5 } },
    { "lineEdit_SBVolt1_Value", K::Value, "groupBox_SBSingleVolt", { 6, 20, 51, 21 }, 0 },
    { "lineEdit_SBVolt2_Value", K::Value, "groupBox_SBSingleVolt", { 61, 20, 51, 21 }, 0, { 1 } },
    { "lineEdit_SBVolt3_Value", K::Value, "groupBox_SBSingleVolt", { 117, 20, 51, 21 }, 0 },
    { "lineEdit_SBVolt4_Value", K::Value, "groupBox_SBSingleVolt", { 173, 20, 51, 21 }, 0, { -1 } },
    { "lineEdit_SBVolt5_Value", K::Value, "groupBox_SBSingleVolt", { 6, 50, 51, 21 }, 0 },
    { "lineEdit_SBVolt6_Value", K::Value, "groupBox_SBSingleVolt", { 61, 50, 51, 21 }, 0, { 1 } },
    { "lineEdit_SBVolt7_Value", K::Value, "groupBox_SBSingleVolt", { 117, 50, 51, 21 }, 0 },
    { "lineEdit_SBVolt8_Value", K::Value, "groupBox_SBSingleVolt", { 173, 50, 51, 21 }, 0, { -1 } },
    { "lineEdit_SBVolt9_Value", K::Value, "groupBox_SBSingleVolt", { 6, 80, 51, 21 }, 0 },
    { "lineEdit_SBVolt10_Value", K::Value, "groupBox_SBSingleVolt", { 61, 80, 51, 21 }, 0, { 1 } },
    { "lineEdit_SBVolt11_Value", K::Value, "groupBox_SBSingleVolt", { 117, 80, 51, 21 }, 0 },
    { "lineEdit_SBVolt12_Value", K::Value, "groupBox_SBSingleVolt", { 173, 80, 51, 21 }, 0, { -1 } },
    { "label_TelStrLQ_TarAirlineNum", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 8, 30, 120, 21 }, 0,
        { 0, -6 } },
    { "lineEdit_TarAirlineNumValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 134, 30, 155, 21 }, K::Fixed,
        { 0, -6 } },
    { "label_TelStrLQ_TarPositionNum", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 8, 54, 124, 21 }, 0,
        { 0, -6 } },
    { "lineEdit_TarPositionNumValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 134, 54, 155, 21 }, K::Fixed,
        { 0, -6 } },
    { "label_TelStrLQ_TargetLatLon", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 8, 76, 124, 21 }, 0,
        { 0, -6 } },
    { "lineEdit_TargetLatLonValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 134, 76, 155, 21 }, K::Fixed,
        { 0, -6 } },
    { "label_TelStrLQ_ActuatorDuration", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 8, 98, 124, 21 }, 0,
        { 0, -6 } },
    { "lineEdit_ActuatorDurationValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 134, 98, 155, 21 }, K::Fixed,
        { 0, -6 } },
    { "label_TelStrLQ_CircleNum", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 293, 30, 124, 21 }, 0,
        { -1, -6 } },
    { "lineEdit_CircleNumValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 422, 30, 170, 21 }, 0,
        { -1, -6, 0, 0 }, K::Fixed },
    { "label_TelStrLQ_SystemVoltage", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 293, 54, 124, 21 }, 0,
        { -1, -6 } },
    { "lineEdit_SystemVoltageValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 422, 54, 170, 21 }, 0,
        { -1, -6, 0, 0 }, K::Fixed },
    { "label_TelStrLQ_ActuatorVoltage", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 293, 76, 124, 21 }, 0,
        { -1, -6 } },
    { "lineEdit_ActuatorVoltageValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 422, 76, 170, 21 }, 0,
        { -1, -6, 0, 0 }, K::Fixed },
    { "label_TelStrLQ_GroundLevel", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 293, 98, 124, 21 }, 0,
        { -1, -6 } },
    { "lineEdit_GroundLevelValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 422, 98, 170, 21 }, 0,
        { -1, -6, 0, 0 }, K::Fixed },
    { "label_TelStrLQ_Temperature", K::Caption, "groupBox_TelmetryStructure_LowFreq", { 293, 120, 124, 21 }, 0,
        { -1, -6 } },
    { "lineEdit_TemperatureValue", K::Value, "groupBox_TelmetryStructure_LowFreq", { 422, 120, 170, 21 }, 0,
        { -1, -6, 0, 0 }, K::Fixed },
    { "label_LFRxStateIcon", K::Lantern, "groupBox_TelmetryStructure_LowFreq", { 595, 110, 30, 30 }, 0, { 0, -5 } },
    { "label_GPSAddReLoopCnt", K::Caption, "groupBox_GPSAddInfoLF", { 8, 30, 120, 21 }, 0 },
    { "lineEdit_GPSAddReLoopCnt", K::Value, "groupBox_GPSAddInfoLF", { 134, 30, 155, 21 }, K::Fixed },
    { "label_GPSAddBuiltInFixMode", K::Caption, "groupBox_GPSAddInfoLF", { 8, 55, 124, 21 }, 0 },
    { "lineEdit_GPSAddBuiltInFixMode", K::Value, "groupBox_GPSAddInfoLF", { 134, 55, 155, 21 }, K::Fixed },
    { "label_GPSAddCurAcc", K::Caption, "groupBox_GPSAddInfoLF", { 8, 79, 124, 21 }, 0 },
    { "lineEdit_GPSAddCurAcc", K::Value, "groupBox_GPSAddInfoLF", { 134, 79, 155, 21 }, K::Fixed },
    { "label_GPSAddVoyage", K::Caption, "groupBox_GPSAddInfoLF", { 297, 30, 130, 21 }, 0, { 4 } },
    { "lineEdit_GPSAddVoyage", K::Value, "groupBox_GPSAddInfoLF", { 429, 30, 151, 21 }, 0, { 4 } },
    { "label_GPSAddBuiltInGPSAlt", K::Caption, "groupBox_GPSAddInfoLF", { 297, 55, 130, 21 }, 0, { 4 } },
    { "lineEdit_GPSAddBuiltInGPSAlt", K::Value, "groupBox_GPSAddInfoLF", { 429, 55, 150, 21 }, 0, { 4 } },
    { "label_GPSAddBuiltInGPSVerAcc", K::Caption, "groupBox_GPSAddInfoLF", { 297, 79, 130, 21 }, 0, { 4 } },
    { "lineEdit_GPSAddBuiltInGPSVerAcc", K::Value, "groupBox_GPSAddInfoLF", { 429, 79, 150, 21 }, 0, { 4 } },
    { "label_AddInfoLFRxStateIcon", K::Lantern, "groupBox_GPSAddInfoLF", { 583, 67, 30, 30 }, 0, { 12 } },
    { "label_ExSensorsValid", K::Caption, "groupBox_SensorInfoLF", { 8, 26, 125, 21 }, K::Fixed },
    { "lineEdit_ExSensorsValid", K::Value, "groupBox_SensorInfoLF", { 137, 26, 155, 21 }, K::Fixed },
    { "label_MagRedundantState", K::Caption, "groupBox_SensorInfoLF", { 8, 56, 125, 25 }, K::Fixed | K::Grey },
    { "lineEdit_MagRedundantState", K::Value, "groupBox_SensorInfoLF", { 137, 56, 155, 25 }, K::Fixed | K::Grey },
    { "label_MagRedundantSwitchState", K::Caption, "groupBox_SensorInfoLF", { 8, 86, 125, 25 }, K::Fixed | K::Grey },
    { "lineEdit_MagRedundantSwitchState", K::Value, "groupBox_SensorInfoLF", { 137, 86, 155, 25 }, K::Fixed | K::Grey },
    { "label_CompassState", K::Caption, "groupBox_SensorInfoLF", { 8, 116, 125, 25 }, K::Fixed | K::Grey },
    { "lineEdit_CompassState", K::Value, "groupBox_SensorInfoLF", { 137, 116, 155, 25 }, K::Fixed | K::Grey },
    { "label_GPSRedundantState", K::Caption, "groupBox_SensorInfoLF", { 8, 147, 125, 25 }, K::Fixed | K::Grey },
    { "lineEdit_GPSRedundantState", K::Value, "groupBox_SensorInfoLF", { 137, 147, 155, 25 }, K::Fixed | K::Grey },
    { "label_GPSRedundantSwitchState", K::Caption, "groupBox_SensorInfoLF", { 8, 177, 125, 25 }, K::Fixed | K::Grey },
    { "lineEdit_GPSRedundantSwitchState", K::Value, "groupBox_SensorInfoLF", { 137, 177, 155, 25 },
        K::Fixed | K::Grey },
    { "label_RelAltimeter", K::Caption, "groupBox_SensorInfoLF", { 8, 207, 125, 21 }, K::Fixed, { 0, -2 } },
    { "lineEdit_RelAltimeter", K::Value, "groupBox_SensorInfoLF", { 137, 207, 155, 21 }, K::Fixed, { 0, -2 } },
    { "label_RelAltimeterSignal", K::Caption, "groupBox_SensorInfoLF", { 8, 234, 125, 21 }, K::Fixed, { 0, -2 } },
    { "lineEdit_RelAltimeterSignal", K::Value, "groupBox_SensorInfoLF", { 137, 234, 155, 21 }, K::Fixed, { 0, -2 } },
    { "label_ExGPSFixMode", K::Caption, "groupBox_SensorInfoLF", { 296, 26, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSFixMode", K::Value, "groupBox_SensorInfoLF", { 463, 26, 155, 21 }, K::Fixed },
    { "label_ExGPSPDOP", K::Caption, "groupBox_SensorInfoLF", { 296, 56, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSPDOP", K::Value, "groupBox_SensorInfoLF", { 463, 56, 155, 21 }, K::Fixed },
    { "label_ExGPSHorAcc", K::Caption, "groupBox_SensorInfoLF", { 296, 86, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSHorAcc", K::Value, "groupBox_SensorInfoLF", { 463, 86, 155, 21 }, K::Fixed },
    { "label_ExGPSVerAcc", K::Caption, "groupBox_SensorInfoLF", { 296, 116, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSVerAcc", K::Value, "groupBox_SensorInfoLF", { 463, 116, 155, 21 }, K::Fixed },
    { "label_ExGPSSatNum", K::Caption, "groupBox_SensorInfoLF", { 296, 147, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSSatNum", K::Value, "groupBox_SensorInfoLF", { 463, 147, 155, 21 }, K::Fixed },
    { "label_ExGPSAlt", K::Caption, "groupBox_SensorInfoLF", { 296, 177, 160, 21 }, K::Fixed },
    { "lineEdit_ExGPSAlt", K::Value, "groupBox_SensorInfoLF", { 463, 177, 155, 21 }, K::Fixed },
    { "label_ExGPSCnt", K::Caption, "groupBox_SensorInfoLF", { 296, 207, 160, 21 }, K::Fixed, { 0, -2 } },
    { "lineEdit_ExGPSCnt", K::Value, "groupBox_SensorInfoLF", { 463, 207, 155, 21 }, K::Fixed, { 0, -2 } },
    { "label_RelAltimeterComp", K::Caption, "groupBox_SensorInfoLF", { 296, 232, 160, 21 }, K::Fixed },
    { "lineEdit_RelAltimeterComp", K::Value, "groupBox_SensorInfoLF", { 463, 232, 155, 21 }, K::Fixed },
    { "label_SensorInfoLFRxStateIcon", K::Lantern, "groupBox_SensorInfoLF", { 580, 264, 30, 30 }, 0, { 7, -4 } },
};

// Finds the texts of one widget by a linear search. The result points into the caller's array, so
// it is valid only as long as that array is; planeFormItems reads it at once and does not keep it.
// Null is a normal answer, meaning that the widget has no caption of its own, as one would expect
// of a plain value field.
const TeleFormText* textOf(const char* name, const TeleFormText* texts, int count)
{
    // With a count of 0 the array is never touched, so a null array is fine in that case.
    // Otherwise every entry needs a name that is not null, because strcmp reads it.
    for (int i = 0; i < count; ++i)
        if (std::strcmp(texts[i].name, name) == 0) return &texts[i];
    // Reached after the whole list has been compared, so a widget without texts is the dearest
    // case. With short lists, searched once per row while a page is built, an index would gain
    // little.
    return nullptr;
}

} // namespace

// The caller supplies the texts because the geometry is shared but the wording can differ from
// page to page. An entry in texts that matches no row is ignored without notice, so a misspelt
// widget name shows up as a missing caption and not as an error. The result follows the table's
// order, which puts a group ahead of its children; code that creates widgets straight from the
// list can rely on finding the parent group already made.
std::vector<TeleFormItem> planeFormItems(bool quadPlane, const TeleFormText* texts, int textCount)
{
    std::vector<TeleFormItem> items;
    // Room for the whole table, so the vector does not grow while it is filled. The fixed-wing
    // page leaves the six quad-plane places unused.
    items.reserve(std::size(kRows));
    // The table is constant and shared by both pages, so the loop reads rows by reference and
    // never writes to them.
    for (const Row& row : kRows) {
        // Drops six rows on the fixed-wing page: caption and value for target velocity, multirotor
        // controller output and motor output. The places they would take are filled there by other
        // rows; engine speed, for one, stands at the same y 179 as the controller output.
        if (row.pages == Row::QpOnly && !quadPlane) continue;
        // A copy, because adjust changes the rectangle in place and the row has to keep its
        // fixed-wing geometry for later calls.
        QRect rect = row.rect;
        // Also a copy, so that the quad-plane additions below do not stay behind in the table.
        int flags = row.flags;
        // Quad-plane rows pass through here too. Their shift is empty and their extra flags are 0,
        // so their rectangles, already given for this page, come out unchanged; a shift entered
        // for such a row would be applied on top.
        if (quadPlane) {
            // adjust moves the four edges separately, so the right and bottom edges need the
            // movement as well as the growth. For lineEdit_SBCntValue, at 112 with width 125, a dx
            // of -8 and a dw of 5 move the left edge by -8 and the right edge by -3, giving 104
            // and width 130. Passing dw alone for the right edge would give a width of 138.
            rect.adjust(row.qp.dx, row.qp.dy, row.qp.dx + row.qp.dw, row.qp.dy + row.qp.dh);
            // Merged and not assigned, so flags that the row has on both pages survive. For
            // lineEdit_CircleNumValue this turns 0 into Fixed.
            flags |= row.qpFlags;
        }
        // Looked up after the page test, so skipped rows cost no search. The name is the only link
        // between the table and the texts, which may therefore be listed in any order.
        const TeleFormText* text = textOf(row.name, texts, textCount);
        // The values are given in the member order of TeleFormItem, so a change there has to be
        // followed here. A row without texts gets null for both keys, and whoever reads the items
        // has to allow for that. The rectangle and the flags are the adjusted copies, not the
        // row's own.
        items.push_back({ row.name, row.kind, row.parent, rect, text ? text->formKey : nullptr,
            text ? text->shownKey : nullptr, flags });
    }
    return items;
}
