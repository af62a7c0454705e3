/*
 * Zeroes the two telemetry value types on construction and keeps the flight mode name as bounded
 * UTF-8 bytes that read back as a QString.
 */
#include "telemetrydata.h"

#include <QByteArray>

#include <cstring>

// The update kinds the pages and the simulator's tests know: MR 0..3, QP 4..7, FW 8..11.
static_assert(DispatchedTelemetryData::kind(PROTOCOL_FCS_MR, DispatchedTelemetryData::HfPart) == 0);
static_assert(DispatchedTelemetryData::kind(PROTOCOL_FCS_QP, DispatchedTelemetryData::LfPart) == 5);
static_assert(DispatchedTelemetryData::kind(PROTOCOL_FCS_FW, DispatchedTelemetryData::ExtraPart) == 11);

DispatchedTelemetryData::DispatchedTelemetryData()
{
    // Must run before updateKind is set, as it clears that too; the kind then starts at 4 * 1 + 0
    // = 4.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    updateKind = kind(PROTOCOL_FCS_QP, HfPart);
}

TelemetryKeyItem::TelemetryKeyItem()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

void TelemetryKeyItem::setFlightModeText(const QString& text)
{
    std::memset(flightModeText, 0, sizeof flightModeText);
    const QByteArray utf8 = text.toUtf8();
    int n = utf8.size();
    if (n >= int(ModeTextBytes)) {
        // byte n is the first one dropped: with 60 bytes of three-byte characters, byte 49 is a
        // continuation, so n falls to 48 and 16 characters stay.
        n = ModeTextBytes - 1;
        // Back up to the first byte of the character that would be split.
        while (n > 0 && (quint8(utf8[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(flightModeText, utf8.constData(), size_t(n));
}

QString TelemetryKeyItem::flightModeString() const
{
    // The length is bounded, so a field without a zero is read only to its end.
    return QString::fromUtf8(flightModeText, int(qstrnlen(flightModeText, sizeof flightModeText)));
}

void registerTelemetryMetaTypes()
{
    qRegisterMetaType<DispatchedTelemetryData>("DispatchedTelemetryData");
    qRegisterMetaType<TelemetryKeyItem>("TelemetryKeyItem");
}
