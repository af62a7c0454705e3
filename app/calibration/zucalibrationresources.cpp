/*
 * A static flag limits the resource registration to the first call.
 */
#include "zucalibrationresources.h"

#include <QtGlobal>

void kvInitCalibrationResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(calibration);
        done = true;
    }
}
