#pragma once
// Endpoint records used inside the library only.

#include <QString>

class QDomElement;
class QDomDocument;

class ZUConfigSoftCfg {
public:
    virtual ~ZUConfigSoftCfg();
    virtual bool loadConfig(const QDomElement& element);
    virtual bool saveConfig(QDomElement& element, QDomDocument& document);

    QString host = QStringLiteral("127.0.0.1");
    int hostPort = 6161;
    int localPort = 5161;
};

class ZULogRecordingCfg {
public:
    virtual ~ZULogRecordingCfg();
    virtual bool loadConfig(const QDomElement& element);
    virtual bool saveConfig(QDomElement& element, QDomDocument& document);

    QString host = QStringLiteral("127.0.0.1");
    int fmPort = 6161;
    int fcPort = 5161;
    bool autoStart = true;
};
