#pragma once
// The fixed-wing pages under the conformance harness.
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "paraconformance.h"
#include "zufwgimbalfollowform.h"
#include "zutaxiinglandingform.h"
#include "zutaxiingtakeoffform.h"

namespace fwtest {

using paratest::kitOf;
using paratest::pageFactory;

inline QWidget* makeTaxiLanding(const QString& kvconfig, int type)
{
    auto* page = paratest::makePage<ZuTaxiingLandingForm>(kvconfig, type);
    // A controller that carries the landing block in its 24-byte form.
    page->kit()->setVersion(tVer { 41, 2, 19, 0 });
    return page;
}

inline QList<paratest::PageUnderTest> pages()
{
    return {
        { "FWAirSpeedForm/FW", 2, pageFactory<FWAirSpeedForm>, kitOf<FWAirSpeedForm> },
        { "FWAirSpeedForm/QP", 3, pageFactory<FWAirSpeedForm>, kitOf<FWAirSpeedForm> },
        { "FWAttitudeForm/FW", 2, pageFactory<FWAttitudeForm>, kitOf<FWAttitudeForm> },
        { "FWAttitudeForm/QP", 3, pageFactory<FWAttitudeForm>, kitOf<FWAttitudeForm> },
        { "FWHeightForm/FW", 2, pageFactory<FWHeightForm>, kitOf<FWHeightForm> },
        { "FWHeightForm/QP", 3, pageFactory<FWHeightForm>, kitOf<FWHeightForm> },
        { "FWLocationForm/FW", 2, pageFactory<FWLocationForm>, kitOf<FWLocationForm> },
        { "FWLocationForm/QP", 3, pageFactory<FWLocationForm>, kitOf<FWLocationForm> },
        { "ZuFWGimbalFollowForm/FW", 2, pageFactory<ZuFWGimbalFollowForm>, kitOf<ZuFWGimbalFollowForm> },
        { "ZuFWGimbalFollowForm/QP", 3, pageFactory<ZuFWGimbalFollowForm>, kitOf<ZuFWGimbalFollowForm> },
        { "ZuTaxiingLandingForm/FW", 2, makeTaxiLanding, kitOf<ZuTaxiingLandingForm> },
        { "ZuTaxiingTakeOffForm/FW", 2, pageFactory<ZuTaxiingTakeOffForm>, kitOf<ZuTaxiingTakeOffForm> },
    };
}

} // namespace fwtest
