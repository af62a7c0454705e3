/*
 * Builds protocol and telemetry objects from a type or a name and hands them to the caller as base
 * pointers. Only creation by type runs init(), so objects made by name lack whatever features
 * init() adds until the caller runs it. The factories hold no state beyond their single instances.
 */
#include "zuprotocolpluginfactory.h"

#include "sbusprotocol.h"
#include "zuengineprotocol.h"
#include "zufcsfwprotocol.h"
#include "zufcsmrprotocol.h"
#include "zufcsqpprotocol.h"
#include "zuprotocoltalunobase.h"
#include "zutelemetrydata.h"

ZUProtocolPluginFactory* ZUProtocolPluginFactory::instance()
{
    // Built on the first call and shared by later ones; C++ makes this first construction
    // thread-safe.
    static ZUProtocolPluginFactory factory;
    return &factory;
}

ZUProtocolBase* ZUProtocolPluginFactory::createInstance(PROTOCOL_TYPE type)
{
    ZUProtocolBase* protocol = nullptr;
    switch (type) {
    case PROTOCOL_FCS_MR:
        protocol = new ZUFcsMrProtocol;
        break;
    case PROTOCOL_FCS_FW:
        protocol = new ZUFcsFwProtocol;
        break;
    case PROTOCOL_FCS_QP:
        protocol = new ZUFcsQpProtocol;
        break;
    case PROTOCOL_ENGINE:
        protocol = new ZUEngineProtocol;
        break;
    case PROTOCOL_SBUS:
        protocol = new SBusProtocol;
        break;
    default:
        // Returns at once, so init() below is not reached with a null pointer.
        return nullptr;
    }
    // Called after construction so that the virtual call reaches the derived class.
    protocol->init();
    return protocol;
}

ZUProtocolBase* ZUProtocolPluginFactory::createInstance(const QString& name)
{
    if (name == ZUProtocolTalunoBase::PROT_TYPE) return new ZUProtocolTalunoBase;
    if (name == ZUFcsMrProtocol::PROT_TYPE) return new ZUFcsMrProtocol;
    if (name == ZUFcsQpProtocol::PROT_TYPE) return new ZUFcsQpProtocol;
    if (name == ZUEngineProtocol::PROT_TYPE) return new ZUEngineProtocol;
    return nullptr;
}

TelemetryBase* ZUProtocolPluginFactory::createTelemetryInstance(PROTOCOL_TYPE type)
{
    switch (type) {
    case PROTOCOL_FCS_MR:
        return new ZUFcsMrTelemetryData;
    case PROTOCOL_FCS_FW:
        return new ZUFcsFwTelemetryData;
    case PROTOCOL_FCS_QP:
        return new ZUFcsQpTelemetryData;
    default:
        return nullptr;
    }
}

ZUProtocolFactory* ZUProtocolFactory::instance()
{
    static ZUProtocolFactory factory;
    return &factory;
}

ZUProtocolBase* ZUProtocolFactory::createInstance(const QString& name)
{
    if (name == ZUEngineProtocol::PROT_TYPE) return new ZUEngineProtocol;
    if (name == ZUFcsMrProtocol::PROT_TYPE) return new ZUFcsMrProtocol;
    return nullptr;
}

std::optional<PROTOCOL_TYPE> vehicleOfSuffix(const char* text)
{
    // Case is ignored, a null text matches nothing, and types that are not flight controllers are
    // skipped even when their suffix matches.
    for (const ZuVehicleNames& n : kVehicleNames) {
        if (isFlightController(n.type) && text && qstricmp(text, n.suffix) == 0) return n.type;
    }
    return std::nullopt;
}
