#pragma once
// The north and east velocity chart panels of the location and gimbal-follow pages: the
// error (target minus current), the target and the current horizontal velocity of each
// direction, in m/s. The MR readout shows the error with one decimal, the QP readout with two.
#include "telemetrychartpanel.h"

namespace mrcharts {

const ChartPanelLayout& northVelocity();
const ChartPanelLayout& eastVelocity();

} // namespace mrcharts
