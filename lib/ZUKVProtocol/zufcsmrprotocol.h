#pragma once
// Multirotor airframe: telemetry records 9, 10, 11, 12, 0x48 and 0xBB.
#include "zufcsairframeprotocol.h"

class ZUKVPROTOCOL_EXPORT ZUFcsMrProtocol
    : public ZUFcsAirframeProtocol<ZUFcsMrProtocol, ZUFcsMrTelemetryData, PROTOCOL_FCS_MR, 69> {
public:
    static const QString PROT_TYPE;

    ~ZUFcsMrProtocol() override;
};
