#pragma once
// Fixed-wing airframe: telemetry records 1, 2, 3, 4, 0x40 and 0xBB.
#include "zufcsairframeprotocol.h"

class ZUKVPROTOCOL_EXPORT ZUFcsFwProtocol
    : public ZUFcsAirframeProtocol<ZUFcsFwProtocol, ZUFcsFwTelemetryData, PROTOCOL_FCS_FW, 133> {
public:
    static const QString PROT_TYPE;

    ~ZUFcsFwProtocol() override;
};
