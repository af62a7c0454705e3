#pragma once
// Factories of protocol objects; the caller owns what they return.
#include "zuprotocolbase.h"

class ZUKVPROTOCOL_EXPORT ZUProtocolPluginFactory {
public:
    static ZUProtocolPluginFactory* instance();

    // A new object of the type with init() done; null for an unknown type.
    ZUProtocolBase* createInstance(PROTOCOL_TYPE type);
    // A new object, without init(), for the PROT_TYPE of the taluno,
    // multirotor, quad-plane or engine class; null otherwise.
    ZUProtocolBase* createInstance(const QString& name);
    // A new, empty telemetry object of an airframe type; null otherwise.
    TelemetryBase* createTelemetryInstance(PROTOCOL_TYPE type);

private:
    ZUProtocolPluginFactory() = default;
    Q_DISABLE_COPY(ZUProtocolPluginFactory)
};

// Older factory: knows the engine and multirotor names; never calls init().
class ZUKVPROTOCOL_EXPORT ZUProtocolFactory {
public:
    static ZUProtocolFactory* instance();

    ZUProtocolBase* createInstance(const QString& name);

private:
    ZUProtocolFactory() = default;
    Q_DISABLE_COPY(ZUProtocolFactory)
};
