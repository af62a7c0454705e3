#pragma once
// The rows of the live-tuning family, one per member.
#include "zuactuningform.h"

namespace zutune {
const ZuTuneMember& aileron();
const ZuTuneMember& flap();
const ZuTuneMember& horizontalTail();
const ZuTuneMember& elevator();
const ZuTuneMember& steeringWheel();
const ZuTuneMember& rudder();
const ZuTuneMember& throttle();
const ZuTuneMember& vTail();
const ZuTuneMember& parachute();
// Test codes of the family.
enum TestCode { RollRight = 1, RollLeft = 2, Pull = 3, Push = 4, TurnRight = 5, TurnLeft = 6, FlapI = 7, FlapII = 8 };
} // namespace zutune
