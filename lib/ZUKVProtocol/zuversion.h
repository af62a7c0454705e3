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

} // namespace zuversion
