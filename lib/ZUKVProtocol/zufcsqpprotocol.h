#pragma once
// VTOL quad-plane airframe: telemetry records 5, 6, 7, 8, 0x44 and 0xBB. Its high-frequency record
// keeps the fixed-wing one's layout up to the satellite count.
#include "zufcsfwprotocol.h"

class ZUKVPROTOCOL_EXPORT ZUFcsQpProtocol
    : public ZUFcsAirframeProtocol<ZUFcsQpProtocol, ZUFcsQpTelemetryData, PROTOCOL_FCS_QP, 133, ZUFcsFwProtocol> {
public:
    static const QString PROT_TYPE;

    ~ZUFcsQpProtocol() override;
};
