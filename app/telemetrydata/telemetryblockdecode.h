#pragma once
// The blocks every airframe family appends to its high-rate block (extern, smart battery,
// external sensors, GPS additions) and the high-rate status labels, as pure functions over
// the shared record layouts. Each compares the new block with the previous one (the page's
// cache) and lists the widgets to refresh; the page applies the list. The few differences
// between the pages come in as BlockRules.
#include "ZUKVProtocol/zutelemetrylayout.h"

#include <QString>

#include <vector>

struct TeleText {
    const char* widget; // object name of the line edit, label or progress bar
    QString text; // a progress bar takes the number
    const char* style = nullptr; // style sheet to set with the text, when not null
};
using TeleTexts = std::vector<TeleText>;

namespace teledecode {

struct BlockRules {
    const char* context; // translation context of the page
    bool singleFactors; // 0.01 and 0.02 of the trailing blocks as single-precision constants
    const char* supplyWidget; // field of the extern block's second voltage
};

// Style sheets the decoders set.
extern const char* const kGreen;
extern const char* const kRed;
extern const char* const kSocGreen;
extern const char* const kSocOrange;
extern const char* const kSocRed;

QString translated(const char* context, const char* key);

// Every key these decoders translate; each page marks them in its own context.
extern const char* const kDecoderKeys[];
extern const int kDecoderKeyCount;

// Refreshed when the value changed or is zero (changedOrZero) or only when it changed.
template <class T> bool changedOrZero(T now, T cache)
{
    return now != cache || now == 0;
}
template <class T> bool changed(T now, T cache)
{
    return now != cache;
}

// A value in decimal, padded with zeros to three characters ("-05", "000", "100").
QString padded3(int v);
// Bits 7 to 0 of a byte as "1-0-...".
QString bitsText(quint8 byte);
// The navigation source and the five status labels of the high-rate status byte.
void statusTexts(quint8 navStatus, const char* context, TeleTexts& out);

// The attitude, angular velocity and position lines of every family's high-rate record.
template <class Hf> void motionTexts(const Hf& now, TeleTexts& out)
{
    out.push_back({ "lineEdit_AttitudeAngleValue",
        QString::asprintf("P=%.01f,R=%.01f,Y=%.01f", now.pitch * 0.1, now.roll * 0.1, now.yaw * 0.1) });
    out.push_back({ "lineEdit_AngleVelocityValue",
        QString::asprintf(
            "X=%.01f,Y=%.01f,Z=%.01f", now.angleVelocityX * 0.1, now.angleVelocityY * 0.1, now.angleVelocityZ * 0.1) });
    out.push_back(
        { "lineEdit_LatLonValue", QString::asprintf("%.07f,%.07f", now.latitude * 1e-7, now.longitude * 1e-7) });
}

// The high-rate fields every family carries and shows alike, all refreshed when changed or zero.
struct GuidanceFields {
    quint32 timeStamp;
    quint8 cpuUsage;
    quint8 pdop;
    quint16 horAccuracy;
    quint8 satelliteNum;
    quint16 distanceToGo;
    qint16 altitudeDeviation;
    qint16 lateralDistance;
    qint16 lateralVelocity;

    template <class Hf> static GuidanceFields of(const Hf& hf)
    {
        return { hf.timeStamp, hf.cpuUsage, hf.pdop, hf.horAccuracy, hf.satelliteNum, hf.distanceToGo,
            hf.altitudeDeviation, hf.lateralDistance, hf.lateralVelocity };
    }
};
// Time, CPU usage (the bar follows it, the field shows cpuPeak, raised when exceeded), PDOP,
// accuracy, satellites, distance to go, altitude and lateral deviations.
void guidanceTexts(const GuidanceFields& now, const GuidanceFields& cache, quint8& cpuPeak, TeleTexts& out);

// State of charge colour, the raw word in 0.01 %: green from 50 %, orange from 30 %, red below.
const char* socStyle(quint16 rawSoc);
// Low seven bits 0: unlocated; otherwise the quality the top bit tells.
QString externalFixText(const char* context, quint8 fix);
// "R%1,P%2,Y%3,T%4": roll, pitch, yaw bytes minus 100 (not wrapped), throttle byte halved in 0.5 steps.
QString controllerOutputText(const quint8 out[4]);

void externBlock(const tTelemetryExtern& now, const tTelemetryExtern& cache, const BlockRules& rules, TeleTexts& out);
void smartBattery(const tSmartBattery& now, const tSmartBattery& cache, const BlockRules& rules, TeleTexts& out);
// 0 when the online byte does not refresh, else 2 (external compass online) or 1.
int compassState(const tTelemetrySensor& now, const tTelemetrySensor& cache);
// compassState: as compassState() above.
void sensors(const tTelemetrySensor& now, const tTelemetrySensor& cache, const BlockRules& rules, int& compassState,
    TeleTexts& out);
void gpsAdd(const tTelemetryGpsAdd& now, const tTelemetryGpsAdd& cache, const BlockRules& rules, TeleTexts& out);

} // namespace teledecode
