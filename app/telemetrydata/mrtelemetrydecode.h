#pragma once
// Multirotor telemetry records into display texts: pure functions over the shared record
// layouts. Each compares the new block with the previous one (the page's cache) and lists
// the widgets to refresh; the page applies the list.
#include "telemetryblockdecode.h"

namespace mrdecode {

// Translation in the page's context.
QString tr(const char* key);

// Style sheets the decoders set.
using teledecode::kGreen;
using teledecode::kRed;
using teledecode::kSocGreen;
using teledecode::kSocOrange;
using teledecode::kSocRed;

// High-rate part without the mode (byte 43) and phase (byte 45), which need the page's
// state texts. cpuPeak is raised when the usage exceeds it.
void highRate(const tMrHfTelemetry& now, const tMrHfTelemetry& cache, quint8& cpuPeak, TeleTexts& out);
void normal(const tTelemetryExtern& now, const tTelemetryExtern& cache, TeleTexts& out);
void smartBattery(const tSmartBattery& now, const tSmartBattery& cache, TeleTexts& out);
// compassState: 0 when the online byte did not refresh, else 2 (external compass online) or 1.
void sensors(const tTelemetrySensor& now, const tTelemetrySensor& cache, int& compassState, TeleTexts& out);
void extra(const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& cache, TeleTexts& out);

// Helpers with their own rules.
using teledecode::controllerOutputText;
using teledecode::socStyle; // the raw word is 0.01 %
QString externalFixText(quint8 fix);

} // namespace mrdecode
