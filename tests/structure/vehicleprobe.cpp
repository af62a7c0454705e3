// Compiled as a page of a page area is: as it stands it must compile; with one KV_PROBE_<form>
// defined it must not, with the error of its rule at its line marked "// refused"
// (tests/structure/CMakeLists.txt). Each form is a way of naming a vehicle type by its number or
// a telemetry value by its byte place; the CHECK_ forms are faults the check must not take for
// those errors.
#include "telemetrychartpanel.h"
#include "zuparafield.h"
#include "zuparapage.h"

namespace {

struct ProbePage : ZuParaPage {
    // The named forms.
    bool isFixedWing() const { return kit()->vehicleType() == PROTOCOL_FCS_FW && vehicleType() != PROTOCOL_FCS_MR; }
    static int rowOf(PROTOCOL_TYPE vehicle)
    {
        switch (vehicle) {
        case PROTOCOL_FCS_FW:
            return 1;
        default:
            return 0;
        }
    }
    static ZuGate mrQp() { return ZuGate::onVehicles({ PROTOCOL_FCS_MR, PROTOCOL_FCS_QP }); }
    static TelemetryMember airspeed() { return KV_MEMBER(tFwHfTelemetry, targetCas); }

#if defined(KV_PROBE_KIT_NUMBER)
    bool probe() const
    {
        return kit()->vehicleType() == 2; // refused
    }
#elif defined(KV_PROBE_PAGE_NUMBER)
    bool probe() const
    {
        return vehicleType() != 1; // refused
    }
#elif defined(KV_PROBE_NUMBER_FIRST)
    bool probe() const
    {
        return 3 == vehicleType(); // refused
    }
#elif defined(KV_PROBE_ORDER)
    bool probe() const
    {
        return vehicleType() >= 2; // refused
    }
#elif defined(KV_PROBE_NAMED_INT)
    static bool probe(PROTOCOL_TYPE vehicle)
    {
        constexpr int kFixedWing = 2;
        return vehicle == kFixedWing; // refused
    }
#elif defined(KV_PROBE_HELD_AS_INT)
    bool probe() const
    {
        const int type = vehicleType(); // refused
        return type == 2;
    }
#elif defined(KV_PROBE_CASE_NUMBER)
    static int probe(PROTOCOL_TYPE vehicle)
    {
        switch (vehicle) {
        case 2: // refused
            return 1;
        default:
            return 0;
        }
    }
#elif defined(KV_PROBE_NUMBER_GIVEN)
    static ZuGate probe()
    {
        return ZuGate::onVehicles({ PROTOCOL_FCS_MR, 2 }); // refused
    }
#elif defined(KV_PROBE_MEMBER_AGGREGATE)
    static TelemetryMember probe()
    {
        return TelemetryMember { PROTOCOL_FCS_FW, TelemetryPart::Hf, 72, ZuWire::U16 }; // refused
    }
#elif defined(KV_PROBE_SOURCE_OFFSET)
    static TelemetryCurveSource probe()
    {
        return TelemetryCurveSource::at(PROTOCOL_FCS_FW, 0, TelemetryPart::Hf, 72, ZuWire::U16, 1); // refused
    }
#elif defined(KV_PROBE_CHECK_MISSPELT)
    bool probe() const
    {
        return kit()->vehicleTyp() == 2; // refused
    }
#elif defined(KV_PROBE_CHECK_ELSEWHERE)
    bool probe() const
    {
        const bool unused = undeclaredName;
        return kit()->vehicleType() == 2; // refused
    }
#elif defined(KV_PROBE_CHECK_COMPILES)
    bool probe() const
    {
        return kit()->vehicleType() == PROTOCOL_FCS_FW; // refused
    }
#endif
};

} // namespace
