#include "zuctrlcfg.h"

#include "zucfgxml_p.h"

ZUCtrlCfgBase::~ZUCtrlCfgBase() = default;

bool ZUCtrlCfgBase::loadConfig(const QDomElement&)
{
    return true;
}

bool ZUCtrlCfgBase::saveConfig(QDomElement&, QDomDocument&)
{
    return true;
}

bool ZUSerialCtrlCfg::loadConfig(const QDomElement& element)
{
    ZUCtrlCfgBase::loadConfig(element);
    zucfg::readString(element, QStringLiteral("com"), com);
    zucfg::readInt(element, QStringLiteral("baud"), baud);
    zucfg::readInt(element, QStringLiteral("databits"), databits);
    zucfg::readInt(element, QStringLiteral("parity"), parity);
    zucfg::readInt(element, QStringLiteral("stopbits"), stopbits);
    zucfg::readInt(element, QStringLiteral("timeout"), timeout);
    zucfg::readBool(element, QStringLiteral("thread"), thread);
    return true;
}

bool ZUSerialCtrlCfg::saveConfig(QDomElement& element, QDomDocument& document)
{
    ZUCtrlCfgBase::saveConfig(element, document);
    zucfg::writeString(element, document, QStringLiteral("com"), com);
    zucfg::writeInt(element, document, QStringLiteral("baud"), baud);
    zucfg::writeInt(element, document, QStringLiteral("databits"), databits);
    zucfg::writeInt(element, document, QStringLiteral("parity"), parity);
    zucfg::writeInt(element, document, QStringLiteral("stopbits"), stopbits);
    zucfg::writeInt(element, document, QStringLiteral("timeout"), timeout);
    zucfg::writeBool(element, document, QStringLiteral("thread"), thread);
    return true;
}

bool ZUUdpCtrlCfg::loadConfig(const QDomElement& element)
{
    ZUCtrlCfgBase::loadConfig(element);
    zucfg::readString(element, QStringLiteral("host"), host);
    zucfg::readInt(element, QStringLiteral("hostPort"), hostPort);
    zucfg::readInt(element, QStringLiteral("localPort"), localPort);
    zucfg::readBool(element, QStringLiteral("thread"), thread);
    return true;
}

bool ZUUdpCtrlCfg::saveConfig(QDomElement& element, QDomDocument& document)
{
    ZUCtrlCfgBase::saveConfig(element, document);
    zucfg::writeString(element, document, QStringLiteral("host"), host);
    zucfg::writeInt(element, document, QStringLiteral("hostPort"), hostPort);
    zucfg::writeInt(element, document, QStringLiteral("localPort"), localPort);
    zucfg::writeBool(element, document, QStringLiteral("thread"), thread);
    return true;
}
