#pragma once
// Auxiliary configuration records of the settings file.

#include "zukvsettings_global.h"

class QDomElement;
class QDomDocument;

class ZUKVSETTINGS_EXPORT ZUHeartbeatCfg {
public:
    virtual ~ZUHeartbeatCfg();
    virtual bool loadConfig(const QDomElement& element);
    virtual bool saveConfig(QDomElement& element, QDomDocument& document);

    bool autoSend = true;
    int interval = 200;
    int times = 50;
    int lostTimeout = 10000;
};

// The protocol type, held in the attribute "type" of its element.
class ZUKVSETTINGS_EXPORT ZUProtocolCfgBase {
public:
    virtual ~ZUProtocolCfgBase();
    virtual bool loadConfig(const QDomElement& element);
    virtual bool saveConfig(QDomElement& element);

    int type = 0;
};
