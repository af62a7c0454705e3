#pragma once
// What the files of the extended-peripherals page share: one file per group (serial ports,
// camera control and shutter actuator, generator speed, tachometer and starter) and one for
// the widget tree.
#include "extprefparaform.h"

#include <QString>

namespace extpref {

extern const char kContext[];
constexpr int kPortSize = int(sizeof(tGNCComConfigPara));

inline bool inRange(int code, int lo, int hi)
{
    return code >= lo && code <= hi;
}

inline int codeOf(const tVer& v)
{
    return v.firmwareType;
}

// The object name of a port's widget: "cmb_Com<port><what>", or "spinBox_Com<port>BaudRateValue"
// for what "Baud".
QString portBox(int port, const char* what);

// Every group's transfer options start from these.
inline ZuTransferOptions baseOptions()
{
    ZuTransferOptions options;
    options.queueSlots = 15;
    return options;
}

} // namespace extpref
