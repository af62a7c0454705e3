#include "zufloattext.h"

#include <cmath>
#include <cstring>

namespace {

// Finite doubles from this magnitude on round to infinity as float32.
const double kFloatOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A float that is no number is written "nan", or "nan(0x...)" with its bits when they are not
// the plain quiet NaN, so that its bytes come back as they were.
const quint32 kQuietNaN = 0x7FC00000u;

bool nanFromText(const QString& text, float& value)
{
    if (text == QLatin1String("nan")) {
        std::memcpy(&value, &kQuietNaN, sizeof value);
        return true;
    }
    if (!text.startsWith(QLatin1String("nan(0x")) || !text.endsWith(QLatin1Char(')')) || text.size() > 16) return false;
    bool ok = false;
    const quint32 bits = text.mid(6, text.size() - 7).toUInt(&ok, 16);
    float f = 0.0f;
    std::memcpy(&f, &bits, sizeof f);
    if (!ok || !std::isnan(f)) return false;
    value = f;
    return true;
}

} // namespace

bool zuTextToFloat(const QString& text, float& value)
{
    if (nanFromText(text, value)) return true;
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (!ok) return false;
    if (std::isfinite(d) && std::fabs(d) >= kFloatOverflow) return false;
    value = static_cast<float>(d);
    return true;
}

QString zuFloatText(float value)
{
    if (value == 0.0f && std::signbit(value)) return QStringLiteral("-0");
    if (std::isnan(value)) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return bits == kQuietNaN ? QStringLiteral("nan")
                                 : QStringLiteral("nan(0x%1)").arg(bits, 8, 16, QLatin1Char('0'));
    }
    const double wide = value;
    QString text;
    for (int precision = 6; precision <= 9; ++precision) {
        text = QString::number(wide, 'g', precision);
        float back = 0.0f;
        if (zuTextToFloat(text, back) && sameBits(back, value)) break;
    }
    return text;
}
