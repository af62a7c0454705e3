// Records kept in pages, never in the registry: their parameter-file objects, and the member
// names their fields take.
#include "zujsonconvert.h"

namespace zuconv {
namespace {

// A serial port's record (0xDF/0xDE); the ports travel in the file through the page's own
// "GNCSerialPortConfig" object.
const Member kSerialPort[] = {
    u8("ComIndex", 0),
    u8("ReceiveFeature", 1),
    u8("SendFeature", 2),
    u32("BaudRate", 3),
    u8("PortType", 7),
};
const Member kInstallAttitude[] = { f32("Pitch", 0), f32("Roll", 4), f32("Yaw", 8) };
// An antenna's position: its id, always the antenna's, and the angle from firmware 2.15.3
// (on QP from 2.15.6), 17 bytes then, 15 before.
const Since kHLAngSince[] = { { kPlaneMR | kPlaneFW, version(2, 15, 3) }, { kPlaneQP, version(2, 15, 6) } };
template <int Id> struct Antenna {
    static constexpr Member members[] = {
        u8("Id", 0).equalTo(Id),
        i32("XFront", 1),
        i32("YRight", 5),
        i32("ZDown", 9),
        i16("Direction", 13),
        i16("HLAng", 15).from(kHLAngSince),
    };
};
const Member kGpsRedundancy[] = { u8("Type", 0) };
const Member kMagDeclination[] = { i16("MagneticDeclination", 0) };
const Member kCompassType[] = { u8("CompassType", 0) };
const Member kRouteMerge[] = { u8("Range", 0) };

// One record of the actuator output families: its positions and direction read by a page's own
// rule (Pos, Rev); the camera shutter's output and the multirotor page's parachute output (PWM 9)
// call the direction "Direction".
template <Form Pos, Form Rev, bool Direction = false> struct ActuatorRecord {
    static constexpr Member members[] = {
        u16("PosMax", 0).as(Pos),
        u16("PosMid", 2).as(Pos),
        u16("PosMin", 4).as(Pos),
        u8(Direction ? "Direction" : "Reverse", 6).as(Rev),
        u16("Unload", 7).as(Pos),
    };
};
// The actuator page reads positions only as decimal digits; the multirotor page takes text or
// JSON numbers.
using Actuator = ActuatorRecord<Form::Digits, Form::IntFlag>;
using MRActuator = ActuatorRecord<Form::Whole, Form::WholeFlag>;
using MRParachute = ActuatorRecord<Form::Whole, Form::WholeFlag, true>;
// The camera shutter's servo output reads its members from text or from whole numbers.
using CameraActuator = ActuatorRecord<Form::NumberOrText, Form::NumberOrText, true>;

// The actuator's "VerNo" is the page's; the installation settings are valid once read; an
// antenna object's first fault is logged in its range form.
constexpr quint8 kAntennaFlags = kValidOnceRead | kVerNoAlways | kRangeIssues;
const Structure kStructures[] = {
    structure("GNCComConfigPara", "GNCComConfigPara", 13, kSerialPort),
    structure("CameraActuatorPara", "Actuator", 9, CameraActuator::members, kValidOnceRead | kVerNoOptional),
    structure("InstAttitudeAngle", "AttitudeAngle", 12, kInstallAttitude, kValidOnceRead | kVerNoAlways),
    structure("InstGNSSAerialPos", "GPSAerialPostion", 17, Antenna<0>::members, kAntennaFlags),
    structure("InstExGNSSAerialPos", "ExGNSSAerialPostion", 17, Antenna<1>::members, kAntennaFlags),
    structure("InstGPSRedundancy", "GPSRedundantManagement", 2, kGpsRedundancy, kValidOnceRead),
    structure("InstMagDeclination", "MagneticDeclination", 2, kMagDeclination, kValidOnceRead),
    structure("InstCompassType", "CompassType", 2, kCompassType, kValidOnceRead),
    structure("InstRouteMerge", "RouteMerge", 1, kRouteMerge, kValidOnceRead),
    structure("Actuator_PWM9_MR", "Actuator_PWM9_MR", 9, MRParachute::members),
};

// One row of the mixing matrix.
const Member kMatrixRow[] = {
    i8("Roll", 0),
    i8("Pitch", 1),
    i8("Yaw", 2),
    i8("Throttle", 3),
    i8("Parachute", 4),
    i8("Flap", 5),
    i8("Photo", 6),
};
// Keyed by the family's name without the channel number.
const Structure kChannelRecords[] = {
    structure("ActuatorPWMInfo.PWM", "ActuatorPWMInfo", 9, Actuator::members),
    structure("ActuatorSBUSInfo.SBUS", "ActuatorSBUSInfo", 9, Actuator::members),
    structure("MatrixPWMInfo.PWM", "MatrixPWMInfo", 7, kMatrixRow),
    structure("MatixSBUSInfo.SBUS", "MatrixSBUSInfo", 7, kMatrixRow),
    structure("MRActuatorPWMInfo.PWM", "ActuatorPWMInfo", 9, MRActuator::members),
    structure("MRActuatorSBUSInfo.SBUS", "MRActuatorSBUSInfo", 9, MRActuator::members),
};

// The motor and propeller description, in MotorValue order.
const NamedValue kMotorInfo[] = {
    { "eleTone", NamedValue::Text },
    { "motor", NamedValue::Text },
    { "propeller", NamedValue::Text },
    { "pitch", NamedValue::Integer },
    { "diameter", NamedValue::Integer },
};
const NamedObject kMRMotorInfo = { "MRLocalParaMotorInfo", kMotorInfo, int(sizeof kMotorInfo / sizeof kMotorInfo[0]) };
const NamedObject kFWMotorInfo = { "FWLocalParaMotorInfo", kMotorInfo, int(sizeof kMotorInfo / sizeof kMotorInfo[0]) };

} // namespace

const Structure* findChannelRecord(const QString& name)
{
    QString family = name;
    if (family.endsWith(QLatin1String("%1")))
        family.chop(2);
    else
        while (!family.isEmpty() && family.back().isDigit())
            family.chop(1);
    if (family.size() == name.size()) return nullptr;
    for (const Structure& s : kChannelRecords)
        if (family == QLatin1String(s.key)) return &s;
    return nullptr;
}

const NamedObject& motorInfoObject(bool multirotor)
{
    return multirotor ? kMRMotorInfo : kFWMotorInfo;
}

StructureList pageStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
