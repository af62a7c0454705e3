/*
 * Builds the simulator's starting settings: the compiled-in defaults, overlaid with the UDP ports
 * and the guard code of an XML settings file. A value that does not pass its check leaves the one
 * already in config in place.
 */
#include "gncsimconfig.h"

#include "zuctrlcfg.h"
#include "zukvsettings.h"

// The built-in copy of the program's sample sysconfig.xml (a resource of this library).
static void initGncsimResources()
{
    // The macro has to be expanded outside any namespace, so this function sits above gncsim.
    Q_INIT_RESOURCE(gncsim);
}

namespace gncsim {

int Config::firmwareTypeCode() const
{
    // An explicit code wins over the vehicle type and is cut to one byte: 0x106 gives 6.
    if (firmwareCode >= 0) return firmwareCode & 0xFF;
    switch (vehicleType) {
    case PROTOCOL_FCS_MR:
        return 6;
    case PROTOCOL_FCS_FW:
        return 7;
    case PROTOCOL_FCS_QP:
        return 8;
    default:
        return 0;
    }
}

bool applySettingsFile(const QString& path, Config& config, QString* error)
{
    ZUKVSettings settings;
    if (!settings.loadFromFile(path, ZUKVSettings::XmlFormat)) {
        if (error) *error = QStringLiteral("cannot read the settings file %1").arg(path);
        return false;
    }
    const ZUCtrlCfgBase* cfg = settings.ctrlCfg;
    if (settings.ctrlType == 0 && cfg && cfg->kind() == ZUCtrlCfgBase::KindUdp) {
        const auto* udp = static_cast<const ZUUdpCtrlCfg*>(cfg);
        // The program sends to its host port and listens on its local port.
        if (udp->hostPort > 0 && udp->hostPort < 65536) config.listenPort = quint16(udp->hostPort);
        if (udp->localPort > 0 && udp->localPort < 65536) config.peerPort = quint16(udp->localPort);
    }
    if (settings.guardCode().size() == 8) config.guardCode = settings.guardCode();
    return true;
}

Config defaultConfig(PROTOCOL_TYPE vehicleType)
{
    initGncsimResources();
    Config config;
    config.vehicleType = vehicleType;
    // The result is not looked at: if loading fails, config simply keeps its defaults.
    applySettingsFile(QStringLiteral(":/gncsim/sysconfig.xml"), config);
    return config;
}

} // namespace gncsim
