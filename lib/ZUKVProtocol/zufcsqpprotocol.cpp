#include "zufcsqpprotocol.h"

// The output line reads the satellite count where the fixed-wing record holds it.
static_assert(offsetof(tQpHfTelemetry, satelliteNum) == offsetof(tFwHfTelemetry, satelliteNum), "satelliteNum");

const QString ZUFcsQpProtocol::PROT_TYPE = QStringLiteral("ZUQPProtocol");

ZUFcsQpProtocol::~ZUFcsQpProtocol() = default;
