#include "zuchannelformresources.h"

// The channel forms' layouts are built with this library (their Ui:: classes are its interface).
#include "ui_zuacactchailform.h"
#include "ui_zuacactchflapform.h"
#include "ui_zuacactchhtailform.h"
#include "ui_zuacactchphotoform.h"
#include "ui_zuacactchpitchform.h"
#include "ui_zuacactchprchtform.h"
#include "ui_zuacactchqpmrotorform.h"
#include "ui_zuacactchsteerwheelform.h"
#include "ui_zuacactchthrottleform.h"
#include "ui_zuacactchvtrailform.h"
#include "ui_zuacactchyawform.h"
#include "ui_zuacactcustomform.h"

#include <QtGlobal>

void kvInitChannelFormResources()
{
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(channelforms);
        done = true;
    }
}
