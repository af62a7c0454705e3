#pragma once
// A simulated controller of a vehicle type over UDP loopback and the program's loop talking to it.
#include "pagesimsupport.h"
#include "paracatalogue.h"
#include "zukeldroinstance.h"

#include <string>

namespace advtest {

// The shared rig's controller of the vehicle type (model code 40 + protocolTypeCode(type), firmware 2.19.0).
struct Bench : paratest::Bench {
    explicit Bench(PROTOCOL_TYPE type)
        : paratest::Bench(type, quint8(40 + protocolTypeCode(type)), 2, 19, 0)
    {
    }
};

inline std::string keyOf(const char* name)
{
    return std::string(zucat::kKeyPrefix) + name;
}

// The registry's copy of a structure.
inline QByteArray registryBlock(const char* name)
{
    int size = 0;
    const uchar* data = ZuKeldroInstance::instance()->paraManage.getParaData(QString::fromStdString(keyOf(name)), size);
    return data ? QByteArray(reinterpret_cast<const char*>(data), size) : QByteArray();
}

} // namespace advtest
