#include "zuauxcfg.h"

#include "zuauxcfg_p.h"
#include "zucfgxml_p.h"

ZUHeartbeatCfg::~ZUHeartbeatCfg() = default;

bool ZUHeartbeatCfg::loadConfig(const QDomElement& element)
{
    zucfg::readBool(element, QStringLiteral("autoSend"), autoSend);
    zucfg::readInt(element, QStringLiteral("interval"), interval);
    zucfg::readInt(element, QStringLiteral("times"), times);
    zucfg::readInt(element, QStringLiteral("lostTimeout"), lostTimeout);
    return true;
}

bool ZUHeartbeatCfg::saveConfig(QDomElement& element, QDomDocument& document)
{
    zucfg::writeBool(element, document, QStringLiteral("autoSend"), autoSend);
    zucfg::writeInt(element, document, QStringLiteral("interval"), interval);
    zucfg::writeInt(element, document, QStringLiteral("times"), times);
    zucfg::writeInt(element, document, QStringLiteral("lostTimeout"), lostTimeout);
    return true;
}

ZUProtocolCfgBase::~ZUProtocolCfgBase() = default;

bool ZUProtocolCfgBase::loadConfig(const QDomElement& element)
{
    type = zucfg::textToInt(element.attribute(QStringLiteral("type")));
    return true;
}

bool ZUProtocolCfgBase::saveConfig(QDomElement& element)
{
    element.setAttribute(QStringLiteral("type"), QString::number(type));
    return true;
}

ZUConfigSoftCfg::~ZUConfigSoftCfg() = default;

bool ZUConfigSoftCfg::loadConfig(const QDomElement& element)
{
    zucfg::readString(element, QStringLiteral("host"), host);
    zucfg::readInt(element, QStringLiteral("hostPort"), hostPort);
    zucfg::readInt(element, QStringLiteral("localPort"), localPort);
    return true;
}

bool ZUConfigSoftCfg::saveConfig(QDomElement& element, QDomDocument& document)
{
    zucfg::writeString(element, document, QStringLiteral("host"), host);
    zucfg::writeInt(element, document, QStringLiteral("hostPort"), hostPort);
    zucfg::writeInt(element, document, QStringLiteral("localPort"), localPort);
    return true;
}

ZULogRecordingCfg::~ZULogRecordingCfg() = default;

bool ZULogRecordingCfg::loadConfig(const QDomElement& element)
{
    zucfg::readString(element, QStringLiteral("host"), host);
    zucfg::readInt(element, QStringLiteral("fmPort"), fmPort);
    zucfg::readInt(element, QStringLiteral("fcPort"), fcPort);
    zucfg::readBool(element, QStringLiteral("autoStart"), autoStart);
    return true;
}

bool ZULogRecordingCfg::saveConfig(QDomElement& element, QDomDocument& document)
{
    zucfg::writeString(element, document, QStringLiteral("host"), host);
    zucfg::writeInt(element, document, QStringLiteral("fmPort"), fmPort);
    zucfg::writeInt(element, document, QStringLiteral("fcPort"), fcPort);
    zucfg::writeBool(element, document, QStringLiteral("autoStart"), autoStart);
    return true;
}
