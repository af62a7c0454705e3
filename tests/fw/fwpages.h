/*
 * Builds the table of fixed-wing pages that the shared conformance tests run through. A row joins
 * a label, a vehicle type, a factory that makes the page and a function that returns the page's
 * kit, so the tests can handle different page classes alike. A page that serves both vehicles has
 * one row for each. The factories are stored as functions, so listing the pages constructs none of
 * them.
 */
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

// Has the parameters and the return type of the other factories, so it can take the place of
// pageFactory in the table. The version is set before the page is handed out, so it is in place
// before a test starts a transfer.
inline QWidget* makeTaxiLanding(const QString& kvconfig, PROTOCOL_TYPE type)
{
    auto* page = paratest::makePage<ZuTaxiingLandingForm>(kvconfig, type);
    // A controller that carries the landing block in its 24-byte form.
    page->kit()->setVersion(tVer { 41, 2, 19, 0 });
    return page;
}

// The label ends in the vehicle's short name and has to agree with the type beside it. The two
// taxiing pages have FW rows only.
inline QList<paratest::PageUnderTest> pages()
{
    return {
        { "FWAirSpeedForm/FW", PROTOCOL_FCS_FW, pageFactory<FWAirSpeedForm>, kitOf<FWAirSpeedForm> },
        { "FWAirSpeedForm/QP", PROTOCOL_FCS_QP, pageFactory<FWAirSpeedForm>, kitOf<FWAirSpeedForm> },
        { "FWAttitudeForm/FW", PROTOCOL_FCS_FW, pageFactory<FWAttitudeForm>, kitOf<FWAttitudeForm> },
        { "FWAttitudeForm/QP", PROTOCOL_FCS_QP, pageFactory<FWAttitudeForm>, kitOf<FWAttitudeForm> },
        { "FWHeightForm/FW", PROTOCOL_FCS_FW, pageFactory<FWHeightForm>, kitOf<FWHeightForm> },
        { "FWHeightForm/QP", PROTOCOL_FCS_QP, pageFactory<FWHeightForm>, kitOf<FWHeightForm> },
        { "FWLocationForm/FW", PROTOCOL_FCS_FW, pageFactory<FWLocationForm>, kitOf<FWLocationForm> },
        { "FWLocationForm/QP", PROTOCOL_FCS_QP, pageFactory<FWLocationForm>, kitOf<FWLocationForm> },
        { "ZuFWGimbalFollowForm/FW", PROTOCOL_FCS_FW, pageFactory<ZuFWGimbalFollowForm>, kitOf<ZuFWGimbalFollowForm> },
        { "ZuFWGimbalFollowForm/QP", PROTOCOL_FCS_QP, pageFactory<ZuFWGimbalFollowForm>, kitOf<ZuFWGimbalFollowForm> },
        { "ZuTaxiingLandingForm/FW", PROTOCOL_FCS_FW, makeTaxiLanding, kitOf<ZuTaxiingLandingForm> },
        { "ZuTaxiingTakeOffForm/FW", PROTOCOL_FCS_FW, pageFactory<ZuTaxiingTakeOffForm>, kitOf<ZuTaxiingTakeOffForm> },
    };
}

} // namespace fwtest
