/*
 * Searches nested JSON objects and turns numbers into display texts, a distance and file-name
 * parts. Nothing here keeps state: each result depends on the arguments, plus the vehicle's name
 * table for the file names. Both clock texts split their seconds through splitSeconds and differ
 * in how they treat leading zero units. The two file-name functions leave out the vehicle part
 * when the type is no flight controller or has no such part.
 */
#include "utilhelper.h"

#include <QJsonValue>
#include <QStringList>
#include <algorithm>
#include <cmath>

UtilHelper* UtilHelper::instance()
{
    static UtilHelper helper;
    return &helper;
}

QJsonObject UtilHelper::findJsonObject(const QJsonObject& root, const QString& key, bool* found) const
{
    // The loop below reads *found after each recursive call, so a null pointer is redirected to a
    // local first.
    bool dummy = false;
    if (!found) found = &dummy;
    QJsonObject result;
    const QStringList names = root.keys();
    if (names.contains(key)) {
        // toObject() gives an empty object for a number, text or array, so such a value under key
        // does not end the search. Arrays are not descended into.
        const QJsonObject direct = root.value(key).toObject();
        if (!direct.isEmpty()) {
            *found = true;
            return direct;
        }
    }
    for (const QString& name : names) {
        result = findJsonObject(root.value(name).toObject(), key, found);
        if (*found) return result;
    }
    *found = false;
    return result;
}

namespace {

struct Hms {
    int h, m, s;
};

Hms splitSeconds(int seconds)
{
    const int h = seconds / 3600;
    // For 3725 seconds: h is 1, the minutes are 62 - 60 = 2, the seconds 5.
    return { h, seconds / 60 - h * 60, seconds % 60 };
}

} // namespace

QString UtilHelper::secondsToHms(int seconds) const
{
    const Hms t = splitSeconds(seconds);
    return QString::asprintf("%02d:%02d:%02d", t.h, t.m, t.s);
}

QString UtilHelper::durationText(int seconds) const
{
    const Hms t = splitSeconds(seconds);
    if (t.h != 0) return QString::asprintf("%02d:%02d:%02d", t.h, t.m, t.s);
    if (t.m != 0) return QString::asprintf("%02d:%02d", t.m, t.s);
    return QStringLiteral("%1s").arg(t.s);
}

QString UtilHelper::sizeText(uint bytes) const
{
    if (bytes < 1024u) return QStringLiteral("%1B").arg(bytes);
    if (bytes < 0x100000u) return QString::asprintf("%.01fKB", bytes / 1024.0);
    if (bytes < 0x40000000u) return QString::asprintf("%.01fMB", bytes / 1048576.0);
    return QString::asprintf("%.02fGB", bytes / 1073741824.0);
}

QString UtilHelper::packedTimeText(uint packed) const
{
    // From the top bit down: 6 bits of years since 2010, 4 of month, 5 of day, 5 of hour, 6 of
    // minute, 6 of second. The fields are printed unchecked, hence month and day 00 for a packed
    // value of 0.
    return QString::asprintf("%d-%02d-%02d %02d:%02d:%02d", int(2010 + (packed >> 26)), int((packed >> 22) & 0xF),
        int((packed >> 17) & 0x1F), int((packed >> 12) & 0x1F), int((packed >> 6) & 0x3F), int(packed & 0x3F));
}

double UtilHelper::distance(double lon1, double lat1, double lon2, double lat2) const
{
    constexpr double pi = 3.141592653589793;
    constexpr double earthRadius = 6371004.0;
    const double phi1 = lat1 * pi / 180;
    const double phi2 = lat2 * pi / 180;
    const double lambda1 = lon1 * pi / 180;
    const double lambda2 = lon2 * pi / 180;
    const double sinPhi = std::sin((phi1 - phi2) / 2);
    const double sinLambda = std::sin((lambda1 - lambda2) / 2);
    // Haversine formula, which stays accurate for points close together. One degree of latitude on
    // the same meridian comes to about 111195 m.
    const double a = sinPhi * sinPhi + std::cos(phi1) * std::cos(phi2) * sinLambda * sinLambda;
    return 2 * std::asin(std::sqrt(std::min(a, 1.0))) * earthRadius; // rounding may lift a above 1
}

QString UtilHelper::filePrefix(PROTOCOL_TYPE planeType, bool shortForm) const
{
    const QLatin1String part(vehicleNames(planeType).filePart);
    // The fallback name is the same for the short and the long form.
    if (part.isEmpty() || !isFlightController(planeType)) return QStringLiteral("TalunoFcs");
    return shortForm ? QString(part) : QStringLiteral("Taluno_") + part;
}

QString UtilHelper::logFileStem(PROTOCOL_TYPE planeType, const char* kind)
{
    const QLatin1String part(vehicleNames(planeType).filePart);
    return isFlightController(planeType) && !part.isEmpty()
        ? QStringLiteral("Taluno_%1_%2").arg(part, QLatin1String(kind))
        : QStringLiteral("Taluno_%1").arg(QLatin1String(kind));
}
