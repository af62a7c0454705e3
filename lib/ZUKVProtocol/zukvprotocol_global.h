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
    // One past the last type, no type itself: it bounds the code range and the vehicle table.
    End,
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
    if (code < int(PROTOCOL_TYPE::None) || code >= int(PROTOCOL_TYPE::End)) return std::nullopt;
    return PROTOCOL_TYPE(code);
}
// Every spelling of a vehicle type, one row a type in code order.
struct ZuVehicleNames {
    PROTOCOL_TYPE type;
    const char* name; // the log's and the test rows' name
    const char* suffix; // help pages, command-line options, screenshot names; empty where none
    const char* filePart; // log and record file names ("Taluno_Mr_Opr-..."); empty where none
    // Picture names: the installation pictures end "_<imagePart>" ("GNSSDescTip_Fw"), the
    // logo's name holds it in small letters ("keldrovane_fw_en_US"); empty for the plain ones.
    const char* imagePart;
    const char* captionKey; // translation key of the type's caption (context "ZUKVMainWindow")
};
// Sized by the enum's end: a type added without its row leaves the last row empty, which the
// check below refuses.
inline constexpr ZuVehicleNames kVehicleNames[int(PROTOCOL_TYPE::End)] = {
    { PROTOCOL_TYPE::None, "none", "", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
    { PROTOCOL_TYPE::FcsMr, "MR", "mr", "Mr", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabMR") },
    { PROTOCOL_TYPE::FcsFw, "FW", "fw", "Fw", "Fw", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabFW") },
    { PROTOCOL_TYPE::FcsQp, "QP", "qp", "Qp", "Qp", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabQP") },
    { PROTOCOL_TYPE::Engine, "engine", "", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
    { PROTOCOL_TYPE::Sbus, "S.BUS", "", "", "", QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabUnknownVehicle") },
};
// A value past the last type (a number cast without protocolTypeOf) reads as none.
constexpr const ZuVehicleNames& vehicleNames(PROTOCOL_TYPE type)
{
    return kVehicleNames[type < PROTOCOL_TYPE::End ? int(type) : 0];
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
// Every row filled (a missing one is zeroed, its name null) and each at its type's code.
constexpr bool inCodeOrder()
{
    int code = 0;
    for (const ZuVehicleNames& n : kVehicleNames) {
        if (int(n.type) != code++ || !n.name) return false;
    }
    return code == int(PROTOCOL_TYPE::End);
}
static_assert(inCodeOrder(), "one row of vehicle names a type, in code order");
} // namespace zuvehiclenames_check

Q_DECLARE_METATYPE(PROTOCOL_TYPE)
