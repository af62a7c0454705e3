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
// The camera shutter's servo output; its members are read from text or from whole numbers.
const Member kCameraActuator[] = {
    u16("PosMax", 0).as(Form::NumberOrText),
    u16("PosMid", 2).as(Form::NumberOrText),
    u16("PosMin", 4).as(Form::NumberOrText),
    u8("Direction", 6).as(Form::NumberOrText),
    u16("Unload", 7).as(Form::NumberOrText),
};
const Member kInstallAttitude[] = { f32("Pitch", 0), f32("Roll", 4), f32("Yaw", 8) };
// An antenna's position (17 bytes from firmware 2.15.3, on QP from 2.15.6; 15 before).
const Member kAntenna[] = {
    u8("Id", 0),
    i32("XFront", 1),
    i32("YRight", 5),
    i32("ZDown", 9),
    i16("Direction", 13),
    i16("HLAng", 15),
};
const Member kGpsRedundancy[] = { u8("Type", 0) };
const Member kMagDeclination[] = { i16("MagneticDeclination", 0) };
const Member kCompassType[] = { u8("CompassType", 0) };
const Member kRouteMerge[] = { u8("Range", 0) };

// The actuator's "VerNo" is the page's; the installation settings are valid once read.
const Structure kStructures[] = {
    structure("GNCComConfigPara", "GNCComConfigPara", 13, kSerialPort),
    structure("CameraActuatorPara", "Actuator", 9, kCameraActuator, kValidOnceRead | kVerNoOptional),
    structure("InstAttitudeAngle", "AttitudeAngle", 12, kInstallAttitude, kValidOnceRead | kVerNoAlways),
    structure("InstGNSSAerialPos", "GPSAerialPostion", 17, kAntenna),
    structure("InstExGNSSAerialPos", "ExGNSSAerialPostion", 17, kAntenna),
    structure("InstGPSRedundancy", "GPSRedundantManagement", 2, kGpsRedundancy, kValidOnceRead),
    structure("InstMagDeclination", "MagneticDeclination", 2, kMagDeclination, kValidOnceRead),
    structure("InstCompassType", "CompassType", 2, kCompassType, kValidOnceRead),
    structure("InstRouteMerge", "RouteMerge", 1, kRouteMerge, kValidOnceRead),
};

} // namespace

StructureList pageStructures()
{
    return { kStructures, int(sizeof kStructures / sizeof kStructures[0]) };
}

} // namespace zuconv
