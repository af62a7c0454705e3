/*
 * Builds links that are configured but not yet open, from a type and configuration or from a type
 * name alone. The caller still has to call start().
 */
#include "zuctrlpluginfactory.h"

#include "zuctrlcfg.h"
#include "zuserialctrl.h"
#include "zuudpctrl.h"

ZUCtrlPluginFactory* ZUCtrlPluginFactory::instance()
{
    static ZUCtrlPluginFactory factory;
    return &factory;
}

ZUBaseCtrl* ZUCtrlPluginFactory::createInstance(COMM_DEVICE_TYPE type, ZUCtrlCfgBase* cfg)
{
    if (!cfg) return nullptr;
    // The static_cast below is not checked at run time, so both the type and kind() must say
    // serial. A serial type with a UDP configuration falls through to null.
    if (type == COMM_DEVICE_SERIAL && cfg->kind() == ZUCtrlCfgBase::KindSerial) {
        const auto* serialCfg = static_cast<const ZUSerialCtrlCfg*>(cfg);
        auto* link = new ZUSerialCtrl;
        link->setName(serialCfg->com);
        link->setPort(serialCfg->baud);
        link->databits = serialCfg->databits;
        link->parity = serialCfg->parity;
        link->stopbits = serialCfg->stopbits;
        link->timeout = serialCfg->timeout;
        link->setThreadMode(serialCfg->thread);
        return link;
    }
    if (type == COMM_DEVICE_UDP && cfg->kind() == ZUCtrlCfgBase::KindUdp) {
        const auto* udpCfg = static_cast<const ZUUdpCtrlCfg*>(cfg);
        auto* link = new ZUUdpCtrl;
        link->setName(udpCfg->host);
        // A host that is not dotted IPv4 stays as the name only; the link then has no peer
        // address.
        link->setHostAddress(udpCfg->host);
        link->hostPort = udpCfg->hostPort;
        link->setPort(udpCfg->localPort);
        link->setThreadMode(udpCfg->thread);
        return link;
    }
    return nullptr;
}

ZUBaseCtrl* ZUCtrlPluginFactory::createInstance(const QString& name)
{
    if (name == ZUSerialCtrl::CTRL_TYPE) return new ZUSerialCtrl;
    if (name == ZUUdpCtrl::CTRL_TYPE) return new ZUUdpCtrl;
    return nullptr;
}
