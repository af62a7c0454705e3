#include "zufcsmrprotocol.h"

#include "zufcsairframe_p.h"

using Layout = ZUMrTelemetryLayout;

const QString ZUFcsMrProtocol::PROT_TYPE = QStringLiteral("ZUFcsMrProtocol");

ZUFcsMrProtocol::ZUFcsMrProtocol()
{
    m_type = PROTOCOL_FCS_MR;
    m_header = 0x0EAB;
}

ZUFcsMrProtocol::~ZUFcsMrProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

ZUProtocolBase* ZUFcsMrProtocol::clone()
{
    auto* copy = new ZUFcsMrProtocol;
    copy->assign(this);
    return copy;
}

void ZUFcsMrProtocol::init()
{
    if (!m_telemetry) m_telemetry = new ZUFcsMrTelemetryData;
    ZUAirframe::addAllFeatures(m_telemetry, m_features, 69);
}

bool ZUFcsMrProtocol::addFeature(uint id)
{
    return ZUAirframe::addFeature(m_telemetry, m_features, id);
}

int ZUFcsMrProtocol::change2RealValue(const uchar* package)
{
    return ZUAirframe::change2RealValue(m_telemetry, package);
}

bool ZUFcsMrProtocol::isHeaderDataChanged()
{
    return m_header == 0x0EAB;
}

QString ZUFcsMrProtocol::getOutputString() const
{
    return ZUAirframe::outputString(m_rxBuf, offsetof(tMrHfTelemetry, satelliteNum));
}

uchar ZUFcsMrProtocol::packageBaseSize() const
{
    return Layout::PackageBaseSize;
}

uchar ZUFcsMrProtocol::packageExternSize() const
{
    return Layout::PackageExternSize;
}

uchar ZUFcsMrProtocol::pdrPackageSize() const
{
    return Layout::PdrPackageSize;
}

bool ZUFcsMrProtocol::isTelemetryData(uchar id) const
{
    return isFamilyTelemetryId<Layout>(id);
}

bool ZUFcsMrProtocol::isTelemetryDataBase(uchar id) const
{
    return id == Layout::BaseId;
}

bool ZUFcsMrProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == Layout::ExternId;
}

int ZUFcsMrProtocol::fromBuffer(const uchar* data, uchar length)
{
    return ZUAirframe::fromBuffer(m_telemetry, data, length);
}

bool ZUFcsMrProtocol::isExtern() const
{
    return ZUAirframe::isExtern(m_telemetry);
}
