#pragma once
// The fixed-wing pages under the conformance harness.
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "fwheightform.h"
#include "fwlocationform.h"
#include "paraconformance.h"
#include "zufwgimbalfollowform.h"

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
    };
}

} // namespace fwtest
