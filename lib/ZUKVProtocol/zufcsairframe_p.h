#pragma once
// Shared behaviour of the three airframe classes (not installed).
#include "zutelemetrydata.h"

#include <QMap>
#include <QString>
#include <QtEndian>

namespace ZUAirframe {

inline ZUFcsTelemetryDataBase* data(TelemetryBase* telemetry)
{
    return static_cast<ZUFcsTelemetryDataBase*>(telemetry);
}

// Enters id with the address of its telemetry field; false for an id the family lacks.
inline bool addFeature(TelemetryBase* telemetry, QMap<uint, quintptr>& features, uint id)
{
    if (!telemetry) return false;
    const quintptr field = data(telemetry)->featureAddress(id);
    if (!field) return false;
    features.insert(id, field);
    return true;
}

// Every feature id of the family (all lie in 1 to lastId).
inline void addAllFeatures(TelemetryBase* telemetry, QMap<uint, quintptr>& features, uint lastId)
{
    for (uint id = 1; id <= lastId; ++id)
        addFeature(telemetry, features, id);
}

// Base, extern or smart-battery record first, then airborne data.
inline int change2RealValue(TelemetryBase* telemetry, const uchar* package)
{
    if (!telemetry || !package) return 0;
    const int result = telemetry->convertFromBuffer(package);
    return result ? result : telemetry->convertPdrFromBuffer(package);
}

inline int fromBuffer(TelemetryBase* telemetry, const uchar* data, uchar length)
{
    return telemetry && data ? ZUAirframe::data(telemetry)->loadFromBuffer(data, length) : 0;
}

inline bool isExtern(const TelemetryBase* telemetry)
{
    return telemetry && telemetry->externRecord;
}

// The received package's first record read as a high-frequency record.
inline QString outputString(const uchar* rx, int satelliteOffset)
{
    const uchar* d = rx + ZUTelemetry::RecordDataOffset;
    auto i16 = [d](int at) { return qFromLittleEndian<qint16>(d + at); };
    auto i32 = [d](int at) { return qFromLittleEndian<qint32>(d + at); };
    return QString::asprintf("%.01f, %.01f, %.01f, %.01f, %.01f, %.01f, %.07f, %.07f %d, %d, %d, %d, %d\n",
        i16(3) * 0.1, i16(5) * 0.1, i16(7) * 0.1, i16(9) * 0.1, i16(11) * 0.1, i16(13) * 0.1, i32(19) * 1e-7,
        i32(15) * 1e-7, i32(23), int(i16(27)), int(i16(29)), int(i16(31)), int(d[satelliteOffset]));
}

} // namespace ZUAirframe
