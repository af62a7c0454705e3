#pragma once
// The byte place of a telemetry curve source, for the chart panel's tests: a place given by
// bytes, and what a source holds. Pages make sources from members only.
#include "telemetrychartpanel.h"

struct TelemetryCurveBytes {
    static TelemetryCurveSource at(
        PROTOCOL_TYPE vehicle, int kind, TelemetryPart part, int offsetInPart, ZuWire wire, double scale)
    {
        return TelemetryCurveSource::at(vehicle, kind, part, offsetInPart, wire, scale);
    }
    static int kind(const TelemetryCurveSource& s) { return s.kind; }
    static int offset(const TelemetryCurveSource& s) { return s.offset; }
    static int offset(const TelemetryMember& m) { return m.m_offset; }
    static TelemetryCurveSource minusAt(TelemetryCurveSource s, int offset)
    {
        s.minusOffset = offset;
        return s;
    }
};
