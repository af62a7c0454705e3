#include "zukvsettings.h"

#include "zucfgxml_p.h"
#include "zuctrlcfg.h"

#include <QDomDocument>
#include <QFile>
#include <QTextStream>
#include <QtDebug>

namespace {

const int kSerialLinkType = 1;
const qlonglong kMaxLogFileMegabytes = 2047; // 2048 MB no longer fits the int byte count
const int kGuardCodeSize = 8;

bool isHexText(const QString& text)
{
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool lower = c >= QLatin1Char('a') && c <= QLatin1Char('f');
        const bool upper = c >= QLatin1Char('A') && c <= QLatin1Char('F');
        if (!digit && !lower && !upper) return false;
    }
    return true;
}

} // namespace

ZUKVSettings::ZUKVSettings() = default;

ZUKVSettings::~ZUKVSettings()
{
    delete ctrlCfg;
    delete yokeCtrlCfg;
}

bool ZUKVSettings::loadFromFile(const QString& path, ConfigFormat format)
{
    if (!QFile::exists(path)) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning("Couldn't open load file.");
        return false;
    }
    if (format != XmlFormat) return false;
    QDomDocument document;
    if (!document.setContent(&file, false) || document.documentElement().isNull()) return false;
    return loadConfig(document.documentElement());
}

bool ZUKVSettings::loadConfig(const QDomElement& root)
{
    defaultUi = zucfg::textToInt(root.attribute(QStringLiteral("default_ui"))) != 0;

    const QDomElement ctrl = root.firstChildElement(QStringLiteral("ctrl"));
    if (!ctrl.isNull()) loadLink(ctrl, ctrlType, ctrlCfg);
    const QDomElement yoke = root.firstChildElement(QStringLiteral("yokeCtrl"));
    if (!yoke.isNull()) loadLink(yoke, yokeCtrlType, yokeCtrlCfg);

    const QDomElement log = root.firstChildElement(QStringLiteral("Log"));
    if (!log.isNull()) loadLog(log);

    const QDomElement feature = root.firstChildElement(QStringLiteral("AdvancedFeature"));
    if (!feature.isNull())
        advancedFeature = feature.attribute(QStringLiteral("enble"), QStringLiteral("false")) == QLatin1String("true");

    const QDomElement guard = root.firstChildElement(QStringLiteral("Guard"));
    if (!guard.isNull()) loadGuard(guard);
    return true;
}

void ZUKVSettings::loadLink(const QDomElement& element, int& type, ZUCtrlCfgBase*& cfg)
{
    type = zucfg::textToInt(element.attribute(QStringLiteral("type")));
    ZUCtrlCfgBase* created = nullptr;
    if (type == kSerialLinkType)
        created = new ZUSerialCtrlCfg;
    else
        created = new ZUUdpCtrlCfg;
    created->loadConfig(element);
    delete cfg;
    cfg = created;
}

void ZUKVSettings::loadLog(const QDomElement& element)
{
    bool ok = false;
    qlonglong megabytes = element.attribute(QStringLiteral("fileSizeMax")).toLongLong(&ok, 10);
    if (!ok) megabytes = 0;
    if (megabytes < 0 || megabytes > kMaxLogFileMegabytes)
        qWarning("Log fileSizeMax of %lld MB refused (0 to %lld MB)", megabytes, kMaxLogFileMegabytes);
    else
        fileSizeMax = int(megabytes * 1048576);
    fileNumMax = zucfg::textToInt(element.attribute(QStringLiteral("fileNumMax")));
    oprLevel = zucfg::textToInt(element.attribute(QStringLiteral("OprLevel")));
}

void ZUKVSettings::loadGuard(const QDomElement& element)
{
    // The code itself never goes into a message.
    const QString text = element.attribute(QStringLiteral("code")).trimmed();
    if (text.size() != 2 * kGuardCodeSize || !isHexText(text)) {
        qWarning("Guard code ignored: it must be %d hex digits", 2 * kGuardCodeSize);
        m_guardCode.clear();
        return;
    }
    m_guardCode = QByteArray::fromHex(text.toLatin1());
}

bool ZUKVSettings::saveToFile(const QString& path, ConfigFormat format)
{
    if (format != XmlFormat) return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning("Couldn't open save file.");
        return false;
    }
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("config"));
    document.appendChild(root);
    const bool result = saveConfig(root, document);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    document.save(stream, 4, QDomNode::EncodingFromTextStream);
    stream.flush();
    file.close();
    return result;
}

bool ZUKVSettings::saveConfig(QDomElement& root, QDomDocument& document)
{
    root.setAttribute(QStringLiteral("default_ui"), defaultUi ? QStringLiteral("1") : QStringLiteral("0"));

    QDomElement ctrl = zucfg::childElement(root, document, QStringLiteral("ctrl"));
    ctrl.setAttribute(QStringLiteral("type"), QString::number(ctrlType));
    if (ctrlCfg) ctrlCfg->saveConfig(ctrl, document);

    QDomElement protocol = zucfg::childElement(root, document, QStringLiteral("protocol"));
    protocol.setAttribute(QStringLiteral("type"), QString::number(protocolType));

    QDomElement log = zucfg::childElement(root, document, QStringLiteral("Log"));
    log.setAttribute(QStringLiteral("level"), QString::number(oprLevel));
    log.setAttribute(QStringLiteral("fileSizeMax"), QString::number(fileSizeMax));
    log.setAttribute(QStringLiteral("fileNumMax"), QString::number(fileNumMax));
    return true;
}
