#include "zufcsqpprotocol.h"

#include "zufcsairframe_p.h"

using Layout = ZUQpTelemetryLayout;

const QString ZUFcsQpProtocol::PROT_TYPE = QStringLiteral("ZUQPProtocol");

ZUFcsQpProtocol::ZUFcsQpProtocol()
{
    m_type = PROTOCOL_FCS_QP;
}

ZUFcsQpProtocol::~ZUFcsQpProtocol()
{
    delete m_telemetry;
    m_telemetry = nullptr;
}

ZUProtocolBase* ZUFcsQpProtocol::clone()
{
    auto* copy = new ZUFcsQpProtocol;
    copy->assign(this);
    return copy;
}

void ZUFcsQpProtocol::init()
{
    if (!m_telemetry) m_telemetry = new ZUFcsQpTelemetryData;
    ZUAirframe::addAllFeatures(m_telemetry, m_features, 133);
}

bool ZUFcsQpProtocol::addFeature(uint id)
{
    return ZUAirframe::addFeature(m_telemetry, m_features, id);
}

int ZUFcsQpProtocol::change2RealValue(const uchar* package)
{
    return ZUAirframe::change2RealValue(m_telemetry, package);
}

uchar ZUFcsQpProtocol::packageBaseSize() const
{
    return Layout::PackageBaseSize;
}

uchar ZUFcsQpProtocol::packageExternSize() const
{
    return Layout::PackageExternSize;
}

uchar ZUFcsQpProtocol::pdrPackageSize() const
{
    return Layout::PdrPackageSize;
}

bool ZUFcsQpProtocol::isTelemetryData(uchar id) const
{
    return isFamilyTelemetryId<Layout>(id);
}

bool ZUFcsQpProtocol::isTelemetryDataBase(uchar id) const
{
    return id == Layout::BaseId;
}

bool ZUFcsQpProtocol::isTelemetryDataExtern(uchar id) const
{
    return id == Layout::ExternId;
}

int ZUFcsQpProtocol::fromBuffer(const uchar* data, uchar length)
{
    return ZUAirframe::fromBuffer(m_telemetry, data, length);
}

bool ZUFcsQpProtocol::isExtern() const
{
    return ZUAirframe::isExtern(m_telemetry);
}
