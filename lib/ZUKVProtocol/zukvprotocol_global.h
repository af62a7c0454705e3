#pragma once
#include <QMetaType>
#include <QtGlobal>

#include <optional>

#if defined(ZUKVPROTOCOL_LIBRARY)
#define ZUKVPROTOCOL_EXPORT Q_DECL_EXPORT
#else
#define ZUKVPROTOCOL_EXPORT Q_DECL_IMPORT
#endif

// Unsigned 8-bit byte of signal signatures.
typedef unsigned char tdu1;

// The kind of firmware a link speaks. A scoped enum: a vehicle is never compared with, switched
// over or stored as a number; numbers meet it only where bytes are read or written, through
// protocolTypeOf() and protocolTypeCode().
enum class PROTOCOL_TYPE : quint8 {
    None = 0,
    FcsMr = 1, // multirotor
    FcsFw = 2, // fixed wing
    FcsQp = 3, // VTOL quad-plane
    Engine = 4,
    Sbus = 5,
};
constexpr PROTOCOL_TYPE PROTOCOL_NONE = PROTOCOL_TYPE::None;
constexpr PROTOCOL_TYPE PROTOCOL_FCS_MR = PROTOCOL_TYPE::FcsMr;
constexpr PROTOCOL_TYPE PROTOCOL_FCS_FW = PROTOCOL_TYPE::FcsFw;
constexpr PROTOCOL_TYPE PROTOCOL_FCS_QP = PROTOCOL_TYPE::FcsQp;
constexpr PROTOCOL_TYPE PROTOCOL_ENGINE = PROTOCOL_TYPE::Engine;
constexpr PROTOCOL_TYPE PROTOCOL_SBUS = PROTOCOL_TYPE::Sbus;

// The number a file, a setting or a test table keeps for a type.
constexpr int protocolTypeCode(PROTOCOL_TYPE type)
{
    return int(type);
}
// The type of such a number; none for a number that names no type.
constexpr std::optional<PROTOCOL_TYPE> protocolTypeOf(int code)
{
    if (code < int(PROTOCOL_TYPE::None) || code > int(PROTOCOL_TYPE::Sbus)) return std::nullopt;
    return PROTOCOL_TYPE(code);
}
// Every spelling of a vehicle type, one row a type in code order.
struct ZuVehicleNames {
    PROTOCOL_TYPE type;
    const char* name; // the log's and the test rows' name
    const char* suffix; // help pages, command-line options, screenshot names; empty where none
    const char* filePart; // log and record file names ("Taluno_Mr_Opr-..."); empty where none
    const char* captionKey; // translation key of the type's caption (context "ZUKVMainWindow")
};
inline constexpr ZuVehicleNames kVehicleNames[] = {
    { PROTOCOL_TYPE::None, "none", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
    { PROTOCOL_TYPE::FcsMr, "MR", "mr", "Mr", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabMR") },
    { PROTOCOL_TYPE::FcsFw, "FW", "fw", "Fw", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabFW") },
    { PROTOCOL_TYPE::FcsQp, "QP", "qp", "Qp", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabQP") },
    { PROTOCOL_TYPE::Engine, "engine", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
    { PROTOCOL_TYPE::Sbus, "S.BUS", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
};
constexpr const ZuVehicleNames& vehicleNames(PROTOCOL_TYPE type)
{
    return kVehicleNames[int(type)];
}
// The type's name for the log: "MR", "FW", "QP", "engine", "S.BUS", "none".
constexpr const char* protocolTypeName(PROTOCOL_TYPE type)
{
    return vehicleNames(type).name;
}
// The flight controller a suffix names ("mr", "fw", "qp", any case); none for another text.
ZUKVPROTOCOL_EXPORT std::optional<PROTOCOL_TYPE> vehicleOfSuffix(const char* text);
// The three flight-controller families.
constexpr bool isFlightController(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_TYPE::FcsMr || type == PROTOCOL_TYPE::FcsFw || type == PROTOCOL_TYPE::FcsQp;
}

namespace zuvehiclenames_check {
constexpr bool inCodeOrder()
{
    int code = 0;
    for (const ZuVehicleNames& n : kVehicleNames) {
        if (int(n.type) != code++) return false;
    }
    return code == int(PROTOCOL_TYPE::Sbus) + 1;
}
static_assert(inCodeOrder(), "one row of vehicle names a type, in code order");
} // namespace zuvehiclenames_check

Q_DECLARE_METATYPE(PROTOCOL_TYPE)
