/*
 * Fetches the update reminder of the current vehicle type over HTTP and keeps a copy on disk. The
 * manager is a thread that lives in itself: run() builds the downloader on its own stack, tries
 * the local copy first and enters the event loop only when that copy does not settle the day. A
 * timer in that loop starts the request, and the reply, an error or the answer timer comes back as
 * a downloader signal that the manager passes on. Parsed reminders go into the firmRemFileInfo of
 * the ZuKeldroInstance singleton, which loading, saving and the once-a-day test share.
 */
#include "zufirmremndmanger.h"

#include "zucheckdevparamodedialog.h"

#include "utilhelper.h"
#include "zukeldroinstance.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTextStream>

namespace {

const char kHostKey[] = "UpdateReminderHost";

PROTOCOL_TYPE vehicle()
{
    return ZuKeldroInstance::instance()->getProtocolType();
}

} // namespace

int writeDataToFile(const QString& path, const QByteArray& bytes)
{
    // Only a slash after the first character names a directory to create: "a/b.xml" gives cut 1
    // and directory "a", while "/b.xml" (0) and "b.xml" (-1) skip the step.
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    if (cut > 0) {
        const QString dir = path.left(cut);
        if (!QDir(dir).exists() && !QDir().mkpath(dir)) return -1;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -2;
    return file.write(bytes) == bytes.size() ? 0 : -3;
}

int writeDeviceToFile(const QString& path, QIODevice* device)
{
    // A null device counts as an empty one: the result is 1 and the target file is not touched.
    const QByteArray bytes = device ? device->readAll() : QByteArray();
    return bytes.isEmpty() ? 1 : writeDataToFile(path, bytes);
}

ZuDownloadFile::ZuDownloadFile(const QString& baseUrl, QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
    , m_timer(this)
    , m_baseUrl(baseUrl)
{
    // Put together once, so the working directory and vehicle type at construction decide the
    // file. With the directory /opt/k and a type code of 3 it is /opt/k/updateReminder3.xml.
    // requestUrl() asks for the type again at each call.
    m_localPath = QStringLiteral("%1%2%3.xml")
                      .arg(QDir::currentPath(), QStringLiteral("/updateReminder"))
                      .arg(protocolTypeCode(vehicle()));
}

QString ZuDownloadFile::requestUrl() const
{
    if (m_baseUrl.isEmpty()) return QString();
    return QStringLiteral("%1%2%3%4")
        .arg(m_baseUrl, QStringLiteral("updateReminder"))
        .arg(protocolTypeCode(vehicle()))
        .arg(QStringLiteral(".xml"));
}

bool ZuDownloadFile::startDownload()
{
    const QString url = requestUrl();
    if (url.isEmpty()) return false;
    QNetworkRequest request { QUrl(url) };
    request.setRawHeader("User-Agent", "TalunoKeldro 1.0");
    // The unique connections keep a second call from delivering each reply or time-out twice.
    connect(m_network, &QNetworkAccessManager::finished, this, &ZuDownloadFile::onDownloaded, Qt::UniqueConnection);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::sslErrors, this, &ZuDownloadFile::sslErrors);
    connect(&m_timer, &QTimer::timeout, this, &ZuDownloadFile::onTimeout, Qt::UniqueConnection);
    m_timer.start(AnswerTimeoutMs);
    m_timedOut = false;
    return true;
}

bool ZuDownloadFile::loadLocalFile()
{
    // True means that the day is settled: the copy opens, parses and says it was reminded today. A
    // missing, broken or older copy gives false, and run() goes on to the download.
    QFile file(m_localPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    if (!parseReminder(file.readAll(), false)) return false;
    return ZuKeldroInstance::instance()->firmRemFileInfo.isRemindedToday();
}

bool ZuDownloadFile::parseReminder(const QByteArray& bytes, bool save)
{
    QDomDocument doc;
    if (!doc.setContent(bytes) || doc.documentElement().isNull()) return false;
    if (!ZuKeldroInstance::instance()->firmRemFileInfo.loadFromElement(doc.documentElement())) return false;
    // The result of the save does not count: a copy that cannot be written leaves the parsed
    // reminder valid.
    if (save) saveLocalFile(m_localPath);
    return true;
}

int ZuDownloadFile::saveLocalFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return 255;
    QDomDocument doc;
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    // The root element is named after the vehicle type's file prefix in capitals. The results are
    // 0 for done, 255 when the file does not open and 254 when the reminder does not go into the
    // element.
    QDomElement root = doc.createElement(UtilHelper::instance()->filePrefix(vehicle(), false).toUpper());
    doc.appendChild(root);
    if (!ZuKeldroInstance::instance()->firmRemFileInfo.saveToElement(root, doc)) return 254;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 4);
    return 0;
}

void ZuDownloadFile::onDownloaded(QNetworkReply* reply)
{
    m_timer.stop();
    if (!reply) return;
    if (reply->error() != QNetworkReply::NoError) {
        reply->deleteLater();
        emit failDownloadFile();
        return;
    }
    // The time-out has already reported the failure, so a late answer is dropped instead of being
    // announced as a download.
    if (m_timedOut) {
        reply->deleteLater();
        return;
    }
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    if (body.isEmpty()) return;
    // An answer that does not parse is a failure, not a download.
    if (parseReminder(body, true))
        emit fileDownloaded();
    else
        emit failDownloadFile();
}

// The errors are not ignored on the reply, so Qt breaks off the request and it reaches
// onDownloaded() as an error.
void ZuDownloadFile::sslErrors(const QList<QSslError>&) { }

void ZuDownloadFile::onTimeout()
{
    m_timedOut = true;
    emit failDownloadFile();
}

void ZuDownloadFile::onStopDownload()
{
    m_stopped = true;
}

ZuFIRMRemndManger::ZuFIRMRemndManger(QObject* parent)
    : QThread(parent)
{
    const QString host = serviceHost();
    if (!host.isEmpty()) m_baseUrl = QStringLiteral("http://%1/update/reminder/").arg(host);
    // Moves the object into its own thread, so that the queued and timed slots run in the loop of
    // run() and not in the creator's thread.
    moveToThread(this);
}

ZuFIRMRemndManger::~ZuFIRMRemndManger()
{
    // A QThread must not be destroyed while it runs, so the loop is told to end and waited for.
    if (isRunning()) {
        quit();
        wait();
    }
}

QString ZuFIRMRemndManger::serviceHost()
{
    QSettings settings(kvsettings::organisationName(), kvsettings::applicationName());
    return settings.value(QString::fromLatin1(kHostKey)).toString().trimmed();
}

void ZuFIRMRemndManger::setServiceHost(const QString& host)
{
    QSettings settings(kvsettings::organisationName(), kvsettings::applicationName());
    settings.setValue(QString::fromLatin1(kHostKey), host);
}

void ZuFIRMRemndManger::stop()
{
    m_done = true;
    emit stopDownload();
}

void ZuFIRMRemndManger::run()
{
    // Created here and not in the constructor, so that the downloader, its timer and its network
    // manager belong to this thread. It dies with run(), so m_downloader is cleared on each way
    // out.
    ZuDownloadFile downloader(m_baseUrl);
    m_downloader = &downloader;
    if (downloader.loadLocalFile()) {
        m_downloader = nullptr;
        return;
    }
    if (m_baseUrl.isEmpty()) {
        // No host configured: nothing is sent.
        m_downloader = nullptr;
        emit taskfailed();
        return;
    }
    // Connected before onTaskCompleted(), and slots run in the order of connection: the completion
    // is passed on before the loop is told to quit.
    connect(&downloader, &ZuDownloadFile::fileDownloaded, this, &ZuFIRMRemndManger::taskCompleted);
    connect(&downloader, &ZuDownloadFile::fileDownloaded, this, &ZuFIRMRemndManger::onTaskCompleted);
    connect(&downloader, &ZuDownloadFile::failDownloadFile, this, &ZuFIRMRemndManger::taskfailed);
    connect(this, &ZuFIRMRemndManger::stopDownload, &downloader, &ZuDownloadFile::onStopDownload);
    QTimer::singleShot(StartDelayMs, this, &ZuFIRMRemndManger::onTimeout);
    exec();
    m_downloader = nullptr;
}

void ZuFIRMRemndManger::onTimeout()
{
    if (m_downloader) m_downloader->startDownload();
}

void ZuFIRMRemndManger::onTaskCompleted()
{
    m_done = true;
    quit();
}
