#pragma once
// Text form of float32 values in the parameter file.
#include <QString>

// Shortest 'g' text (precision 6 to 9) that reads back to the same float32.
QString zuFloatText(float value);

// Parses a decimal text into a float32. False when the text is no number or
// its value lies outside the float32 range; value is then left alone.
bool zuTextToFloat(const QString& text, float& value);
