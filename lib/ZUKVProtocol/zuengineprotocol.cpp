#include "zuengineprotocol.h"

#include <QtEndian>
#include <cstring>

const QString ZUEngineProtocol::PROT_TYPE = QStringLiteral("ZUEngineProtocol");

namespace {

template <typename T, typename Raw> T readAs(const uchar* p)
{
    static_assert(sizeof(T) == sizeof(Raw), "same size");
    const Raw raw = qFromLittleEndian<Raw>(p);
    T value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

} // namespace

ZUEngineProtocol::ZUEngineProtocol()
{
    m_type = PROTOCOLTYPE;
    m_header = HeaderWord;
}

ZUProtocolBase* ZUEngineProtocol::clone()
{
    auto* copy = new ZUEngineProtocol;
    copy->assign(this);
    return copy;
}

bool ZUEngineProtocol::isHeaderDataChanged()
{
    return m_header == HeaderWord;
}

QString ZUEngineProtocol::getOutputString() const
{
    const uchar* d = m_rxBuf;
    return QString::asprintf("%.03f, %.03f, %d, %.03f, %.03f, %.03f, %.03f\n", double(readAs<float, quint32>(d + 5)),
        double(readAs<float, quint32>(d + 9)), int(readAs<qint32, quint32>(d + 13)),
        double(readAs<float, quint32>(d + 17)), double(readAs<float, quint32>(d + 21)), readAs<double, quint64>(d + 25),
        readAs<double, quint64>(d + 33));
}
