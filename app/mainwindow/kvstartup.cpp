#include "kvstartup.h"

#include "kvmainwindowresources.h"
#include "zudetectdevicefirmtype.h"
#include "zukvcommcfgdialog.h"
#include "zukvmainwindow.h"
#include "zuselectfirmwaredialog.h"

#include "zublockwaitingmovie.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zulogenglish.h"

#include "ZUKVProtocol/zufcsprotocolbase.h"
#include "ZUKVSettings/zuctrlcfg.h"
#include "ZUKVSettings/zukvsettings.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace kvstartup {

namespace {

const char kLanguageFile[] = "syslan.xml";

QString workingDir(const QString& dir)
{
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

// A start-up text; outside the working directory no translation file exists, so its English
// wording stands in for a key without translation.
QString startupText(const char* key, const char* english)
{
    const QString text = QCoreApplication::translate("QObject", key);
    return text == QLatin1String(key) ? QString::fromUtf8(english) : text;
}

} // namespace

bool findTranslationFiles(
    QMap<QString, QString>& files, const QString& prefix, const QString& suffix, const QString& dirPath)
{
    const QDir dir(workingDir(dirPath) + QLatin1Char('/'));
    if (!dir.exists()) return false;
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) continue;
        const QString name = entry.fileName();
        if (!name.startsWith(prefix, Qt::CaseSensitive) || !name.endsWith(suffix, Qt::CaseSensitive)) continue;
        files.insert(name.mid(prefix.size() + 1, 5), entry.absoluteFilePath());
    }
    return !files.isEmpty();
}

QString chooseTranslationFile(const QMap<QString, QString>& files, const QString& language, QString* code)
{
    QString key;
    if (files.contains(language))
        key = language;
    else if (files.contains(QStringLiteral("en_US")))
        key = QStringLiteral("en_US");
    else if (!files.isEmpty())
        key = files.firstKey();
    if (code) *code = key;
    return key.isEmpty() ? QString() : files.value(key);
}

bool installTranslation(QTranslator* translator, QMap<QString, QString>& files, QString& language)
{
    const bool found = findTranslationFiles(files, QStringLiteral("keldrovane"), QStringLiteral("qm"));
    if (language.isEmpty()) language = QLocale::system().name();
    QString code;
    const QString path = found ? chooseTranslationFile(files, language, &code) : QString();
    // The operation log's English, whatever the window shows.
    zuSetLogEnglish(files.value(QStringLiteral("en_US")));
    if (translator && !path.isEmpty() && translator->load(path)) {
        QCoreApplication::installTranslator(translator);
        language = code;
    } else if (language != QLatin1String("zh_CN")) {
        language = QStringLiteral("en_US");
    }
    return found;
}

bool useQtTranslation(const QString& language, const QString& dir)
{
    static QPointer<QTranslator> translator;
    if (!translator) translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    if (language.isEmpty() || language.startsWith(QLatin1String("en"))) return true;
    const QString folder = dir.isEmpty() ? QLibraryInfo::location(QLibraryInfo::TranslationsPath) : dir;
    if (!translator->load(QStringLiteral("qtbase_") + language, folder)) {
        qWarning(
            "No Qt translation for %s in %s: Qt's own texts stay English", qPrintable(language), qPrintable(folder));
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

QString readSystemLanguage(const QString& dir)
{
    QFile file(workingDir(dir) + QLatin1Char('/') + QLatin1String(kLanguageFile));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return QString();
    QDomDocument doc;
    if (!doc.setContent(&file)) return QString();
    const QDomElement ctrl = doc.documentElement().firstChildElement(QStringLiteral("ctrl"));
    if (ctrl.isNull()) return QString();
    if (ctrl.attribute(QStringLiteral("isset")) == QLatin1String("1"))
        return ctrl.attribute(QStringLiteral("language"));
    return QLocale::system().name();
}

bool writeSystemLanguage(const QString& path, const QString& language)
{
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text)) return false;
    QDomDocument doc;
    if (existed) {
        if (!doc.setContent(&file)) return false;
        QDomElement ctrl = doc.documentElement().firstChildElement(QStringLiteral("ctrl"));
        if (!ctrl.isNull()) {
            ctrl.setAttribute(QStringLiteral("language"), language);
            ctrl.setAttribute(QStringLiteral("isset"), QStringLiteral("1"));
        }
    } else {
        doc.appendChild(doc.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        QDomElement root = doc.createElement(QStringLiteral("config"));
        doc.appendChild(root);
        QDomElement ctrl = doc.createElement(QStringLiteral("ctrl"));
        ctrl.setAttribute(QStringLiteral("language"), language);
        ctrl.setAttribute(QStringLiteral("isset"), QStringLiteral("1"));
        root.appendChild(ctrl);
    }
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 4, QDomNode::EncodingFromTextStream);
    out.flush();
    return file.error() == QFileDevice::NoError;
}

bool loadSystemConfig()
{
    ZUKVSettings settings;
    if (!settings.loadFromFile(QDir::currentPath() + QStringLiteral("/sysconfig.xml"), ZUKVSettings::XmlFormat))
        return false;
    ZuKeldroInstance::instance()->setAdvancedFeature(settings.advancedFeature);
    ZuKeldroInstance::instance()->setProtocolType(protocolTypeOf(settings.protocolType).value_or(PROTOCOL_NONE));
    const QByteArray guard = settings.guardCode();
    if (guard.size() == 8) ZUFcsProtocolBase::setDefaultGuardCode(reinterpret_cast<const uchar*>(guard.constData()));
    return true;
}

QString systemConfigProblem()
{
    const QString path = QDir::currentPath() + QStringLiteral("/sysconfig.xml");
    const bool exists = QFileInfo::exists(path);
    const QString what = exists ? startupText(QT_TRANSLATE_NOOP("QObject", "MsgSystemConfigUnreadable"),
                             "Keldrovane cannot read its settings file (not a well-formed XML file):")
                                : startupText(QT_TRANSLATE_NOOP("QObject", "MsgSystemConfigMissing"),
                                    "Keldrovane cannot find its settings file:");
    return QStringLiteral("%1 %2\n%3")
        .arg(what, QDir::toNativeSeparators(path),
            startupText(QT_TRANSLATE_NOOP("QObject", "MsgStartInWorkingDir"),
                "The program reads sysconfig.xml, syslan.xml, kvconfig.xml and its translation files from the "
                "directory it is started in: start it from its working directory."));
}

int heldLocalPort(const ZuDetectDeviceFIRMType& detector)
{
    const ZUKVSettings& settings = detector.settings();
    if (settings.ctrlType != 0 || !settings.ctrlCfg || settings.ctrlCfg->kind() != ZUCtrlCfgBase::KindUdp) return 0;
    const int port = static_cast<const ZUUdpCtrlCfg*>(settings.ctrlCfg)->localPort;
    return ZuKvCommCfgDialog::localPortInUse(port) ? port : 0;
}

QString detectionFailure(const ZuDetectDeviceFIRMType& detector)
{
    // The box has only its Ok: the choice it leads to comes in the type dialog after it.
    if (detector.linkOpened())
        return QStringLiteral("%1\n%2").arg(QObject::tr("MsgNeedConnectGNC"), QObject::tr("MsgChooseTypeNext"));
    const ZUKVSettings& settings = detector.settings();
    if (heldLocalPort(detector) > 0) return QString(); // the window's link tells it, with its retries
    // The window opens a serial port that is there later, or that another program lets go.
    if (settings.ctrlType == 1 && settings.ctrlCfg && settings.ctrlCfg->kind() == ZUCtrlCfgBase::KindSerial) {
        const QString com = static_cast<const ZUSerialCtrlCfg*>(settings.ctrlCfg)->com;
        if (!com.isEmpty()) {
            const QString text = QStringLiteral("%1 %2").arg(QObject::tr("MsgSerialPortNotOpened"), com);
            return detector.linkError().isEmpty()
                ? text
                : QStringLiteral("%1\n%2").arg(text, ZuKvCommCfgDialog::systemReasonLine(detector.linkError()));
        }
    }
    return detector.linkError().isEmpty() ? QObject::tr("MsgLinkNotOpened")
                                          : QStringLiteral("%1\n%2").arg(QObject::tr("MsgLinkNotOpened"),
                                              ZuKvCommCfgDialog::systemReasonLine(detector.linkError()));
}

QString missingDisplay(const QString& platform, const QByteArray& display, const QByteArray& waylandDisplay)
{
    const QStringList names = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        // "xcb:option=value" names its options after the colon.
        if (name.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb")) return QString();
    }
    if (!display.isEmpty()) return QString();
    QString text = QStringLiteral("Keldrovane needs a display for its windows, and DISPLAY names none (Qt platform "
                                  "\"%1\").\nStart it on a desktop, or under a virtual X server: xvfb-run -a "
                                  "Keldrovane")
                       .arg(platform);
    if (!waylandDisplay.isEmpty()) text += QStringLiteral("\nOn Wayland: QT_QPA_PLATFORM=wayland Keldrovane");
    return text;
}

QString missingDisplay(int argc, char** argv)
{
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    // Debian's Qt starts on xcb when nothing names a platform.
    if (platform.isEmpty()) platform = QStringLiteral("xcb");
    return missingDisplay(platform, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
}

int runProgram(int& argc, char** argv, void (*afterApplication)())
{
    // Without a display Qt aborts in QApplication with advice that does not fit.
    const QString noDisplay = missingDisplay(argc, argv);
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(noDisplay));
        return ExitNoDisplay;
    }
    QApplication app(argc, argv);
    kvInitMainWindowResources();
    if (afterApplication) afterApplication();
    QTranslator translator;
    QMap<QString, QString> files;

    QString language = readSystemLanguage();
    ZuKeldroInstance::instance()->setLanguage(language);
    installTranslation(&translator, files, language);
    ZuKeldroInstance::instance()->setLanguage(language);
    useQtTranslation(language);

    if (!loadSystemConfig()) {
        std::fprintf(stderr, "%s\n", qPrintable(systemConfigProblem()));
        return ExitNoSystemConfig;
    }

    auto* detector = new ZuDetectDeviceFIRMType;
    auto* waiting = new ZuBlockWaitingMovie;
    QObject::connect(
        detector, &ZuDetectDeviceFIRMType::sigDetectResult, waiting, &ZuBlockWaitingMovie::onTerminateWaiting);
    const bool detected = waiting->exec() == QDialog::Accepted;
    if (!detected) {
        const QString failure = detectionFailure(*detector);
        if (failure.isEmpty())
            qInfo("The local UDP port %d is held by another program: the window tells it and tries it again",
                heldLocalPort(*detector));
        else
            ZuCustomMessageBox::error(
                nullptr, QObject::tr("MsgError"), failure, QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    }
    waiting->disconnect();
    detector->disconnect(waiting);
    waiting->deleteLater();

    if (!detected) {
        ZuSelectFirmwareDialog select;
        select.setTranslator(&translator, &files);
        select.setLanguage(language);
        QObject::connect(detector, &ZuDetectDeviceFIRMType::sigDevFirmwareType, &select,
            &ZuSelectFirmwareDialog::onFirwareProtocolType);
        if (select.exec() != QDialog::Accepted) {
            detector->onTerminate();
            delete detector;
            return 0;
        }
    }
    detector->onTerminate();
    delete detector; // closes its link before the window opens one on the same local port

    int code = 0;
    {
        ZUKVMainWindow window;
        window.setTranslator(&translator, &files);
        window.setLanguage(language);
        window.show();
        code = app.exec();
    }
    return code;
}

} // namespace kvstartup
