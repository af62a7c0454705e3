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

} // namespace

bool zuTextToFloat(const QString& text, float& value)
{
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
    const double wide = value;
    QString text;
    for (int precision = 6; precision <= 9; ++precision) {
        text = QString::number(wide, 'g', precision);
        float back = 0.0f;
        if (zuTextToFloat(text, back) && sameBits(back, value)) break;
    }
    return text;
}
