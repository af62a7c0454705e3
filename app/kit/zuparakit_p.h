#pragma once
// Helpers shared by the kit's source files.
#include "zukeldroinstance.h"
#include "zuplaneparamanage.h"

#include <QByteArray>

namespace zukit {

inline ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}
inline uchar* raw(QByteArray& b)
{
    return reinterpret_cast<uchar*>(b.data());
}
inline const uchar* raw(const QByteArray& b)
{
    return reinterpret_cast<const uchar*>(b.constData());
}

} // namespace zukit
