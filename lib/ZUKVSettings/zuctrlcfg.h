#pragma once
// Link configurations: which serial port at which line settings, or which UDP peer and local port.

#include "zukvsettings_global.h"

#include <QString>

class QDomElement;
class QDomDocument;

class ZUKVSETTINGS_EXPORT ZUCtrlCfgBase {
public:
    // Set by each configuration's constructor, so that a user can check the record's kind
    // by reading this field alone.
    enum Kind { KindBase = -1, KindUdp = 0, KindSerial = 1 };

    ZUCtrlCfgBase() = default;
    virtual ~ZUCtrlCfgBase();
    virtual bool loadConfig(const QDomElement& element);
    virtual bool saveConfig(QDomElement& element, QDomDocument& document);

    Kind kind() const { return m_kind; }

protected:
    explicit ZUCtrlCfgBase(Kind kind)
        : m_kind(kind)
    {
    }

private:
    Kind m_kind = KindBase;
};

class ZUKVSETTINGS_EXPORT ZUSerialCtrlCfg : public ZUCtrlCfgBase {
public:
    ZUSerialCtrlCfg()
        : ZUCtrlCfgBase(KindSerial)
    {
    }
    bool loadConfig(const QDomElement& element) override;
    bool saveConfig(QDomElement& element, QDomDocument& document) override;

    QString com = QStringLiteral("COM1");
    int baud = 115200;
    int databits = 8;
    int parity = 0;
    int stopbits = 1;
    int timeout = 0;
    bool thread = false;
};

class ZUKVSETTINGS_EXPORT ZUUdpCtrlCfg : public ZUCtrlCfgBase {
public:
    ZUUdpCtrlCfg()
        : ZUCtrlCfgBase(KindUdp)
    {
    }
    bool loadConfig(const QDomElement& element) override;
    bool saveConfig(QDomElement& element, QDomDocument& document) override;

    QString host;
    int hostPort = 6160;
    int localPort = 6160;
    bool thread = false;
};
