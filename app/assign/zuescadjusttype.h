#pragma once
// The three ESC calibration steps a result answers.
#include <QMetaType>

enum ESCAdjustType : int { ESC_ADJUST_MAX_THROTTLE = 0, ESC_ADJUST_POWER_ON = 1, ESC_ADJUST_END = 2 };
Q_DECLARE_METATYPE(ESCAdjustType)
