#pragma once
// The fixed-wing pages under the conformance harness.
#include "fwairspeedform.h"
#include "fwattitudeform.h"
#include "paraconformance.h"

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
    };
}

} // namespace fwtest
