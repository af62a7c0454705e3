/*
 * Turns status codes and flag bits from telemetry into translated text for display. Constant
 * tables map codes to translation keys; a method finds the key with lookup() and passes it to tr()
 * at call time, so the tables hold no translated text. A code without a row gives null, and each
 * caller picks its own fallback: a numbered "unknown" text for a mode, an empty string for a
 * control state.
 */
#include "telemetryinfo.h"

#include <iterator>

namespace {

struct KeyRow {
    int code;
    const char* key;
};

// Linear search that returns the first match, so codes must be unique within a table. Null means
// no row, and callers test for it before calling tr().
const char* lookup(const KeyRow* rows, int count, int code)
{
    for (int i = 0; i < count; ++i)
        if (rows[i].code == code) return rows[i].key;
    return nullptr;
}

const KeyRow kModes[] = { { 1, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_WAITING") },
    { 3, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_GYRO_STABILITY") },
    { 4, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_ATTI_REMOTE") },
    { 5, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POS_ATTI_REMOTE") },
    { 6, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POS_VEL_REMOTE") },
    { 7, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME") }, { 8, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POINT") },
    { 9, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_LINE") }, { 10, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_LAND") },
    { 11, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_FOLLOW") } };

// Detail rows: mode * 256 + detail.
const KeyRow kDetails[] = { { 6 * 256 + 0, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POS_JUNIOR") },
    { 6 * 256 + 1, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POS_SENIOR") },
    { 7 * 256 + 1, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_STARTING") },
    { 7 * 256 + 2, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_CLIMBING") },
    { 7 * 256 + 3, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_AIMING") },
    { 7 * 256 + 4, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_RETURNING") },
    { 7 * 256 + 5, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_HOVERING") },
    { 7 * 256 + 6, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_DECLINING") },
    { 7 * 256 + 7, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_HOME_SHUTDOWN") },
    { 8 * 256 + 0, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POINT_SURROUND") },
    { 8 * 256 + 2, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_POINT_RETURNLOCK") },
    { 10 * 256 + 1, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_LAND_STARTING") },
    { 10 * 256 + 2, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_LAND_DECLINING") },
    { 10 * 256 + 3, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_LAND_SHUTDOWN") },
    { 11 * 256 + 0, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_FOLLOW_SURROUND") },
    { 11 * 256 + 1, QT_TRANSLATE_NOOP("TelemetryInfo", "FC_FOLLOW_TRACING") } };

const KeyRow kClStates[] = { { 1, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_NORMAL") },
    { 2, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LC_RETURN") }, { 3, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LC_LAND") },
    { 4, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LG_LANDING") },
    { 5, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LP_RETURN") },
    { 6, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LP_RETRUNING") },
    { 7, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LP_LAND") }, { 8, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_LP_LANDING") },
    { 9, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_NOFLY_LAND") },
    { 10, QT_TRANSLATE_NOOP("TelemetryInfo", "CL_SENSOR_BAD") } };

// Here the code is a bit index into the flags word, not a value to compare.
const KeyRow kEfFlags[] = { { 0, QT_TRANSLATE_NOOP("TelemetryInfo", "EF_LOST_CTRL") },
    { 4, QT_TRANSLATE_NOOP("TelemetryInfo", "EF_FM_DISC") }, { 5, QT_TRANSLATE_NOOP("TelemetryInfo", "EF_FM_UNLOC") } };

} // namespace

TelemetryInfo* TelemetryInfo::instance()
{
    static TelemetryInfo* info = new TelemetryInfo; // thread-safe first use; lives to exit
    return info;
}

const char* TelemetryInfo::modeKey(uchar mode)
{
    return lookup(kModes, int(std::size(kModes)), mode);
}

QString TelemetryInfo::navSourceText(uchar navStatus) const
{
    // Only bit 0 decides: 0x03 gives GPS, 0x02 gives AHRS.
    return (navStatus & 0x01) ? QStringLiteral("GPS") : QStringLiteral("AHRS");
}

QString TelemetryInfo::flightModeText(uchar mode) const
{
    if (const char* key = modeKey(mode)) return tr(key);
    // Code 2, for one, has no row, so it shows its number here.
    return QString::fromUtf8("未知: %1").arg(mode);
}

QString TelemetryInfo::flightModeDetailText(uchar mode, uchar detail) const
{
    const char* key = modeKey(mode);
    if (!key) return QString();
    QString text = tr(key);
    // These are the modes with rows in kDetails; a detail row added for another mode shows only if
    // that mode is listed here too.
    if (mode == 6 || mode == 7 || mode == 8 || mode == 10 || mode == 11) {
        text += QStringLiteral(" - ");
        // The detail is below 256, so mode and detail never overlap in the sum: mode 7 with detail
        // 3 looks up 1795, FC_HOME_AIMING. With no matching row the text ends after the separator.
        if (const char* d = lookup(kDetails, int(std::size(kDetails)), mode * 256 + detail)) text += tr(d);
    }
    return text;
}

QString TelemetryInfo::clStateText(uchar state, uchar value) const
{
    const char* key = lookup(kClStates, int(std::size(kClStates)), state);
    if (!key) return QString();
    QString text = tr(key);
    // Only these two states carry the number: state 5 with value 3 ends in ": 3", while other
    // states ignore value.
    if (state == 5 || state == 7) text += QStringLiteral(": %1").arg(value);
    return text;
}

QString TelemetryInfo::efFlagsText(uint flags) const
{
    QString text;
    for (const KeyRow& row : kEfFlags) {
        // A set bit is skipped, so the text lists the flags that are clear. Flags 0x21 has bits 0
        // and 5 set and gives only EF_FM_DISC; 0 gives all three, and 0x31 an empty string.
        if (flags & (1u << row.code)) continue;
        if (!text.isEmpty()) text += QStringLiteral("; ");
        text += tr(row.key);
    }
    return text;
}
