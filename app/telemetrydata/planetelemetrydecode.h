#pragma once
// High-rate blocks of the fixed-wing and quad-plane records into display texts: pure
// functions over the shared record layouts, like the multirotor decoder. The trailing
// blocks go through the shared block decoders with planeRules().
#include "telemetryblockdecode.h"

namespace planedecode {

// The trailing blocks on the FW and QP pages: single-precision factors, the actuator supply.
teledecode::BlockRules planeRules(const char* context);

// Without the mode (bytes 47, 48) and the phase (byte 49), which need the page's state texts.
// cpuPeak is raised when the usage exceeds it. Texts in the page's context.
void fwHighRate(
    const tFwHfTelemetry& now, const tFwHfTelemetry& cache, const char* context, quint8& cpuPeak, TeleTexts& out);
void qpHighRate(
    const tQpHfTelemetry& now, const tQpHfTelemetry& cache, const char* context, quint8& cpuPeak, TeleTexts& out);

} // namespace planedecode
