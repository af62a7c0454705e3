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
// The type's name for the log: "MR", "FW", "QP", "engine", "S.BUS", "none".
ZUKVPROTOCOL_EXPORT const char* protocolTypeName(PROTOCOL_TYPE type);
// The three flight-controller families.
constexpr bool isFlightController(PROTOCOL_TYPE type)
{
    return type == PROTOCOL_TYPE::FcsMr || type == PROTOCOL_TYPE::FcsFw || type == PROTOCOL_TYPE::FcsQp;
}

Q_DECLARE_METATYPE(PROTOCOL_TYPE)
