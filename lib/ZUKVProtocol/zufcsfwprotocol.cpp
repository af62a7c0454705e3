#include "zufcsfwprotocol.h"

#include "zufcsairframe_p.h"

using Layout = ZUFwTelemetryLayout;

const QString ZUFcsFwProtocol::PROT_TYPE = QStringLiteral("ZUFcsFwProtocol");

ZUFcsFwProtocol::ZUFcsFwProtocol()
{
    m_type = PROTOCOL_FCS_FW;
    m_header = 0x0EAB;
}

ZUFcsFwProtocol::~ZUFcsFwProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

ZUProtocolBase* ZUFcsFwProtocol::clone()
{
    auto* copy = new ZUFcsFwProtocol;
    copy->assign(this);
    return copy;
}

void ZUFcsFwProtocol::init()
{
    if (!m_telemetry) m_telemetry = new ZUFcsFwTelemetryData;
    ZUAirframe::addAllFeatures(m_telemetry, m_features, 133);
}

bool ZUFcsFwProtocol::addFeature(uint id)
{
    return ZUAirframe::addFeature(m_telemetry, m_features, id);
}

int ZUFcsFwProtocol::change2RealValue(const uchar* package)
{
    return ZUAirframe::change2RealValue(m_telemetry, package);
}

bool ZUFcsFwProtocol::isHeaderDataChanged()
{
    return m_header == 0x0EAB;
}

QString ZUFcsFwProtocol::getOutputString() const
{
    return ZUAirframe::outputString(m_rxBuf, offsetof(tFwHfTelemetry, satelliteNum));
}

uchar ZUFcsFwProtocol::packageBaseSize() const
{
    return Layout::PackageBaseSize;
}

uchar ZUFcsFwProtocol::packageExternSize() const
{
    return Layout::PackageExternSize;
}

uchar ZUFcsFwProtocol::pdrPackageSize() const
{
    return Layout::PdrPackageSize;
}

bool ZUFcsFwProtocol::isTelemetryData(uchar id) const
{
    return isFamilyTelemetryId<Layout>(id);
}

bool ZUFcsFwProtocol::isTelemetryDataBase(uchar id) const
{
    return id == Layout::BaseId;
}

bool ZUFcsFwProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == Layout::ExternId;
}

int ZUFcsFwProtocol::fromBuffer(const uchar* data, uchar length)
{
    return ZUAirframe::fromBuffer(m_telemetry, data, length);
}

bool ZUFcsFwProtocol::isExtern() const
{
    return ZUAirframe::isExtern(m_telemetry);
}
