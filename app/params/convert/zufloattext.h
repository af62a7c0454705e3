#pragma once
// Text form of float32 values in the parameter file.
#include <QString>

// Shortest 'g' text (precision 6 to 9) that reads back to the same float32; "inf" and "-inf"
// for the infinities, "nan" for the quiet NaN and "nan(0x<bits>)" for any other NaN (erased
// flash holds 0xffffffff), so that every float comes back with its bits.
QString zuFloatText(float value);

// Parses a decimal text (or one of the texts above) into a float32. False when the text is no
// number or its value lies outside the float32 range; value is then left alone.
bool zuTextToFloat(const QString& text, float& value);
