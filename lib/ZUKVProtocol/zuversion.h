#pragma once
// Firmware version predicates shared by the pages, the page kit, the sync thread and the
// simulated controller. A version compares as a whole: major, then minor, then patch.
#include "zufcsprotocolbase.h"

namespace zuversion {

// The version type code before the first version reply.
constexpr quint8 kUnknownType = 0xFF;

inline int compare(const tVer& ver, quint8 major, quint8 minor, quint8 patch)
{
    if (ver.major != major) return ver.major < major ? -1 : 1;
    if (ver.minor != minor) return ver.minor < minor ? -1 : 1;
    if (ver.patch != patch) return ver.patch < patch ? -1 : 1;
    return 0;
}

inline bool atLeast(const tVer& ver, quint8 major, quint8 minor, quint8 patch)
{
    return compare(ver, major, minor, patch) >= 0;
}

inline bool isModel5(quint8 versionType)
{
    return versionType >= 41 && versionType <= 43;
}

inline bool isModel4Or5(quint8 versionType)
{
    return (versionType >= 41 && versionType <= 43) || (versionType >= 47 && versionType <= 49);
}

inline bool isHIL(quint8 versionType)
{
    return versionType >= 23 && versionType <= 26;
}

// A firmware-type code: the controller model's text (a translation key of the version page) and
// the vehicle type.
struct FirmwareType {
    quint8 code;
    const char* model;
    PROTOCOL_TYPE vehicleType;
};
// The codes start-up detection takes. 80 to 82 name a vehicle type but no model: the version
// page shows them as "UNKNOWN GNC" and names no vehicle type for them.
inline constexpr FirmwareType kFirmwareTypes[] = {
    { 6, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "QK2 MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 7, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "QK2 FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 8, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "QK QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 9, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N7 MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 10, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N7 FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 11, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N7 QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 12, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "RT FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 15, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "QK2 LX FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 23, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 24, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 25, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "HIL QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 33, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N8 MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 34, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N8 FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 35, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N8 QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 41, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N9 MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 42, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N9 FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 43, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N9 QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 47, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N85 MR GNC"), PROTOCOL_TYPE::FcsMr },
    { 48, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N85 FW GNC"), PROTOCOL_TYPE::FcsFw },
    { 49, QT_TRANSLATE_NOOP("GNCVerInfoPageForm", "N85 QP GNC"), PROTOCOL_TYPE::FcsQp },
    { 80, nullptr, PROTOCOL_TYPE::FcsMr },
    { 81, nullptr, PROTOCOL_TYPE::FcsFw },
    { 82, nullptr, PROTOCOL_TYPE::FcsQp },
};

// The row of a code; none for a code that is not in the table.
constexpr const FirmwareType* firmwareType(quint8 code)
{
    for (const FirmwareType& t : kFirmwareTypes) {
        if (t.code == code) return &t;
    }
    return nullptr;
}

} // namespace zuversion
