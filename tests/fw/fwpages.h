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

inline QWidget* makeAirspeed(const QString& kvconfig, int type)
{
    paratest::prepareRegistry(type);
    auto* page = new FWAirSpeedForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

inline QWidget* makeAttitude(const QString& kvconfig, int type)
{
    paratest::prepareRegistry(type);
    auto* page = new FWAttitudeForm(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

template <class Page> QWidget* make(const QString& kvconfig, int type)
{
    paratest::prepareRegistry(type);
    auto* page = new Page(nullptr, nullptr, kvconfig);
    page->setProtocol(paratest::protocolOf(type));
    return page;
}

inline QWidget* makeTaxiLanding(const QString& kvconfig, int type)
{
    auto* page = static_cast<ZuTaxiingLandingForm*>(make<ZuTaxiingLandingForm>(kvconfig, type));
    // A controller that carries the landing block in its 24-byte form.
    page->kit()->setVersion(tVer { 41, 2, 19, 0 });
    return page;
}

inline ZuParaPageKit* kitOf(QWidget* w)
{
    return static_cast<ZuParaPage*>(w)->kit();
}

inline QList<paratest::PageUnderTest> pages()
{
    return {
        { "FWAirSpeedForm/FW", 2, makeAirspeed, kitOf },
        { "FWAirSpeedForm/QP", 3, makeAirspeed, kitOf },
        { "FWAttitudeForm/FW", 2, makeAttitude, kitOf },
        { "FWAttitudeForm/QP", 3, makeAttitude, kitOf },
        { "FWHeightForm/FW", 2, make<FWHeightForm>, kitOf },
        { "FWHeightForm/QP", 3, make<FWHeightForm>, kitOf },
        { "FWLocationForm/FW", 2, make<FWLocationForm>, kitOf },
        { "FWLocationForm/QP", 3, make<FWLocationForm>, kitOf },
        { "ZuFWGimbalFollowForm/FW", 2, make<ZuFWGimbalFollowForm>, kitOf },
        { "ZuFWGimbalFollowForm/QP", 3, make<ZuFWGimbalFollowForm>, kitOf },
        { "ZuTaxiingLandingForm/FW", 2, makeTaxiLanding, kitOf },
        { "ZuTaxiingTakeOffForm/FW", 2, make<ZuTaxiingTakeOffForm>, kitOf },
    };
}

} // namespace fwtest
