#pragma once
// System settings of sysconfig.xml: links, log limits and level, feature switch.

#include "zukvsettings_global.h"

#include <QByteArray>
#include <QString>

class QDomElement;
class QDomDocument;
class ZUCtrlCfgBase;

class ZUKVSETTINGS_EXPORT ZUKVSettings {
public:
    enum ConfigFormat { XmlFormat = 1 };

    ZUKVSettings();
    virtual ~ZUKVSettings();
    virtual bool loadFromFile(const QString& path, ConfigFormat format);
    virtual bool loadConfig(const QDomElement& root);
    virtual bool saveToFile(const QString& path, ConfigFormat format);
    virtual bool saveConfig(QDomElement& root, QDomDocument& document);

    // The 8-byte guard code of the parachute and engine-stop commands ("Guard", attribute "code",
    // 16 hex digits); empty when the file holds none or a malformed one.
    QByteArray guardCode() const { return m_guardCode; }

    bool defaultUi = false;
    int ctrlType = 0;
    ZUCtrlCfgBase* ctrlCfg = nullptr; // owned
    int yokeCtrlType = 1;
    ZUCtrlCfgBase* yokeCtrlCfg = nullptr; // owned
    int protocolType = 1;
    int oprLevel = 2;
    int fileSizeMax = 0xFF000; // bytes
    int fileNumMax = 10;
    bool advancedFeature = false;

private:
    Q_DISABLE_COPY(ZUKVSettings)

    void loadLink(const QDomElement& element, int& type, ZUCtrlCfgBase*& cfg);
    void loadLog(const QDomElement& element);
    void loadGuard(const QDomElement& element);

    QByteArray m_guardCode;
};
