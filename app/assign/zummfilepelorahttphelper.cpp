/*
 * Runs three kinds of HTTP request, two JSON queries and a template download, each on its own
 * channel of manager, timer, current reply and serial number. A new request raises the serial and
 * drops its predecessor, which then reports nothing; afterwards either the finished handler or the
 * timeout slot claims the channel and emits the result. The query signals carry 0 for success, 1
 * for a timeout, 2 for a network error or an unusable base address, 3 for an empty result and 5
 * for a body that is too large or malformed. Names and records are filled before 0 is sent.
 */
#include "zummfilepelorahttphelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

const char* const ZuMMFilePeloraHttpHelper::kBaseUrlSetting = "MotorModelServiceBaseUrl";

namespace {

// Name of the property set on a reply aborted for its size, so the finished handler can tell that
// abort from a network error.
const char* const kOverCap = "kvOverCap";

QString templateName()
{
    return QStringLiteral("Taluno多旋翼动力选型模板.xlsx");
}

// The numbers are the values of Kind, since the requests index m_urls by Kind; a reordered enum
// has to be followed here.
QString pathOf(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("/app/api/user/zuDailyAttendance/getModel");
    case 1:
        return QStringLiteral("/app/api/user/zuDailyAttendance/getAllByModel");
    default:
        return QStringLiteral("/templates/") + templateName();
    }
}

} // namespace

ZuMMFilePeloraHttpHelper::ZuMMFilePeloraHttpHelper(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<tdu1>("tdu1");
    setBaseUrl(storedBaseUrl());
}

ZuMMFilePeloraHttpHelper::~ZuMMFilePeloraHttpHelper()
{
    // Replies in flight go with their managers, before the stores they would fill.
    for (Channel& ch : m_channels) {
        if (!ch.manager) continue;
        // Cut first, so a finished signal raised by the deletion can't call a slot of this
        // half-destroyed object.
        ch.manager->disconnect(this);
        delete ch.manager;
        ch.manager = nullptr;
    }
}

QString ZuMMFilePeloraHttpHelper::storedBaseUrl()
{
    // The program's settings store, where the device-parameter access code lives too.
    QSettings settings(QStringLiteral("Taluno Tech"), QStringLiteral("Keldrovane"));
    return settings.value(QString::fromLatin1(kBaseUrlSetting)).toString().trimmed();
}

bool ZuMMFilePeloraHttpHelper::isUsableBaseUrl(const QString& base)
{
    if (base.isEmpty()) return false;
    const QUrl url(base, QUrl::StrictMode);
    // A query or fragment is refused because pathOf is appended as text and would land inside it.
    if (!url.isValid() || url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    if (scheme != QLatin1String("http")) return false;
    const QString host = url.host().toLower();
    // Text that is no IP address gives a null QHostAddress, which is not loopback, so plain http
    // to other host names is refused.
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

// The paths start with a slash, so trailing ones are cut from the base. A reply already in flight
// isn't cancelled by a change of address.
void ZuMMFilePeloraHttpHelper::setBaseUrl(const QString& base)
{
    m_base = base.trimmed();
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
    m_usable = isUsableBaseUrl(m_base);
    for (int k = 0; k < KindCount; ++k)
        m_urls[k] = m_usable ? QUrl(m_base + pathOf(k)) : QUrl();
}

QString ZuMMFilePeloraHttpHelper::templateFileName() const
{
    return templateName();
}

void ZuMMFilePeloraHttpHelper::requestModelList(const QString& model)
{
    startQuery(KindList, model);
}

void ZuMMFilePeloraHttpHelper::requestAllByModel(const QString& model)
{
    startQuery(KindAll, model);
}

void ZuMMFilePeloraHttpHelper::dropCurrent(Kind kind)
{
    Channel& ch = m_channels[kind];
    QNetworkReply* old = ch.current;
    // Cleared before the abort, since abort emits finished synchronously: the handler then finds
    // no current reply and ignores this one.
    ch.current = nullptr;
    if (old) {
        old->abort();
        old->deleteLater();
    }
}

void ZuMMFilePeloraHttpHelper::ensureManager(Kind kind)
{
    Channel& ch = m_channels[kind];
    if (ch.manager) return;
    ch.manager = new QNetworkAccessManager(this);
    switch (kind) {
    case KindList:
        connect(ch.manager, &QNetworkAccessManager::finished, this, &ZuMMFilePeloraHttpHelper::onGetModelListFinished);
        break;
    case KindAll:
        connect(ch.manager, &QNetworkAccessManager::finished, this, &ZuMMFilePeloraHttpHelper::onGetAllModelFinished);
        break;
    default:
        connect(
            ch.manager, &QNetworkAccessManager::finished, this, &ZuMMFilePeloraHttpHelper::onGetMotorModelTempFinished);
        break;
    }
}

void ZuMMFilePeloraHttpHelper::startTimer(Kind kind)
{
    Channel& ch = m_channels[kind];
    if (!ch.timer) {
        ch.timer = new QTimer(this);
        switch (kind) {
        case KindList:
            connect(ch.timer, &QTimer::timeout, this, &ZuMMFilePeloraHttpHelper::onGetModelListTimeOut);
            break;
        case KindAll:
            connect(ch.timer, &QTimer::timeout, this, &ZuMMFilePeloraHttpHelper::onGetAllModelTimeOut);
            break;
        default:
            connect(ch.timer, &QTimer::timeout, this, &ZuMMFilePeloraHttpHelper::onGetMMTempTimeOut);
            break;
        }
    }
    // Covers the whole request and isn't restarted by progress, so a slow but steady download also
    // ends here. The timer repeats, hence the stop in each timeout slot.
    ch.timer->start(m_timeoutMs);
}

void ZuMMFilePeloraHttpHelper::watchBody(Kind kind, QNetworkReply* reply, qint64 cap)
{
    const auto overCap = [this, kind, reply] {
        if (m_channels[kind].current != reply || reply->property(kOverCap).toBool()) return;
        // Set before the abort, because the finished handler runs inside abort and reads it.
        reply->setProperty(kOverCap, true);
        reply->abort();
    };
    // A declared size past the cap ends the reply before its body arrives; a body that grows past
    // it ends the reply however large it said it was.
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, cap, overCap] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > cap) overCap();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [cap, overCap](qint64 received, qint64 total) {
        if (received > cap || total > cap) overCap();
    });
}

// Lets one outcome through per request: a reply that was replaced, or whose time ran out, gets
// false, and the stopped timer can't fire afterwards.
bool ZuMMFilePeloraHttpHelper::takeCurrent(Kind kind, QNetworkReply* reply)
{
    Channel& ch = m_channels[kind];
    if (!ch.timer || !ch.timer->isActive() || ch.current != reply) return false;
    ch.timer->stop();
    ch.current = nullptr;
    return true;
}

void ZuMMFilePeloraHttpHelper::reportFailure(Kind kind)
{
    switch (kind) {
    case KindList:
        emit sigGetModelListInfoResult(2);
        break;
    case KindAll:
        emit sigGetAllModelInfoResult(2);
        break;
    default:
        emit sigGetMotorModelTempResult(false, m_templateDir);
        break;
    }
}

bool ZuMMFilePeloraHttpHelper::readBody(Kind, QNetworkReply* reply, qint64 cap, QByteArray& body)
{
    body.clear();
    if (reply->property(kOverCap).toBool()) return false;
    // Asks for one byte more than allowed: with a cap of 10, 10 bytes pass and 11 are refused.
    body = reply->read(cap + 1);
    if (body.size() > cap) {
        body.clear();
        return false;
    }
    return true;
}

void ZuMMFilePeloraHttpHelper::startQuery(Kind kind, const QString& model)
{
    Channel& ch = m_channels[kind];
    // Raised first, so that a failure still queued for an older request, or an older call still
    // waiting in processEvents, sees that it is out of date.
    const quint64 serial = ++ch.serial;
    // Results vanish as soon as a request starts, so a timeout or network error leaves an empty
    // store rather than the former answer.
    if (kind == KindList)
        m_names.clear();
    else
        m_records.clear();
    if (ch.timer && ch.timer->isActive()) ch.timer->stop();
    dropCurrent(kind);
    if (!m_usable) {
        // Reported from the event loop, as a network failure would be.
        QMetaObject::invokeMethod(
            this,
            [this, kind, serial] {
                if (m_channels[kind].serial == serial) reportFailure(kind);
            },
            Qt::QueuedConnection);
        return;
    }
    ensureManager(kind);
    // May run slots that call back into this object, even startQuery for the same kind, so the
    // serial is tested before anything is sent.
    QCoreApplication::processEvents();
    if (ch.serial != serial) return; // a newer request of this kind started meanwhile

    const QByteArray body
        = QJsonDocument(QJsonObject { { QStringLiteral("model"), model } }).toJson(QJsonDocument::Indented);
    QNetworkRequest request(m_urls[kind]);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json;charset=UTF-8"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = ch.manager->post(request, body);
    ch.current = reply;
    watchBody(kind, reply, kQueryBodyCap);
    startTimer(kind);
}

void ZuMMFilePeloraHttpHelper::downloadTemplate(const QString& dir)
{
    Channel& ch = m_channels[KindTemplate];
    const quint64 serial = ++ch.serial;
    // Kept for the finished and timeout slots, which run after this call has returned.
    m_templateDir = dir;
    if (ch.timer && ch.timer->isActive()) ch.timer->stop();
    dropCurrent(KindTemplate);
    if (!m_usable) {
        QMetaObject::invokeMethod(
            this,
            [this, serial] {
                if (m_channels[KindTemplate].serial == serial) reportFailure(KindTemplate);
            },
            Qt::QueuedConnection);
        return;
    }
    ensureManager(KindTemplate);
    QCoreApplication::processEvents();
    if (ch.serial != serial) return;

    QNetworkRequest request(m_urls[KindTemplate]);
    request.setRawHeader(QByteArrayLiteral("User-Agent"), QByteArrayLiteral("Keldrovane 1.0"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = ch.manager->get(request);
    ch.current = reply;
    watchBody(KindTemplate, reply, kTemplateBodyCap);
    startTimer(KindTemplate);
}

void ZuMMFilePeloraHttpHelper::onGetModelListFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!takeCurrent(KindList, reply)) return;
    QByteArray body;
    // Tested before error(), because the abort itself sets an error and would be reported as 2
    // instead of 5.
    if (reply->property(kOverCap).toBool()) {
        emit sigGetModelListInfoResult(5);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit sigGetModelListInfoResult(2);
        return;
    }
    const bool read = readBody(KindList, reply, kQueryBodyCap, body);
    m_names.clear();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (!read || doc.isNull() || error.error != QJsonParseError::NoError || !doc.isObject()) {
        emit sigGetModelListInfoResult(5);
        return;
    }
    const QJsonObject obj = doc.object();
    // A missing or non-numeric count reads as 0, so an object without one reports 3 before its
    // result is looked at.
    if (obj.value(QStringLiteral("count")).toInt(0) < 1) {
        emit sigGetModelListInfoResult(3);
        return;
    }
    const QJsonValue result = obj.value(QStringLiteral("result"));
    if (!result.isArray()) {
        emit sigGetModelListInfoResult(5);
        return;
    }
    // An entry that is no string is kept as an empty name.
    for (const QJsonValue& name : result.toArray())
        m_names.append(name.toString());
    emit sigGetModelListInfoResult(0);
}

void ZuMMFilePeloraHttpHelper::onGetAllModelFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!takeCurrent(KindAll, reply)) return;
    if (reply->property(kOverCap).toBool()) {
        emit sigGetAllModelInfoResult(5);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit sigGetAllModelInfoResult(2);
        return;
    }
    QByteArray body;
    const bool read = readBody(KindAll, reply, kQueryBodyCap, body);
    m_records.clear();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (!read || doc.isNull() || error.error != QJsonParseError::NoError || !doc.isObject()) {
        emit sigGetAllModelInfoResult(5);
        return;
    }
    if (m_records.loadJson(doc.object())) {
        emit sigGetAllModelInfoResult(0);
        return;
    }
    // A failed load that left no records counts as an empty result, one that left some as a
    // malformed body.
    emit sigGetAllModelInfoResult(m_records.count() < 1 ? 3 : 5);
}

void ZuMMFilePeloraHttpHelper::onGetMotorModelTempFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!takeCurrent(KindTemplate, reply)) return;
    const QString dir = m_templateDir;
    QByteArray body;
    // Only a complete answer that is a zip archive is a template; a redirect or an error page
    // is not saved.
    if (reply->property(kOverCap).toBool() || reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200
        || !readBody(KindTemplate, reply, kTemplateBodyCap, body)
        || !body.startsWith(QByteArrayLiteral("PK\x03\x04"))) {
        emit sigGetMotorModelTempResult(false, dir);
        return;
    }
    // dir is a plain prefix: "out/" gives folder "out", while "out/b" gives the same folder and
    // puts b in front of the file name. Without any slash the download fails; a slash at index 0
    // alone means the root, which needs no mkpath.
    const int slash = dir.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : dir.left(slash);
    if (folder.isEmpty() ? slash != 0 : !QDir().mkpath(folder)) {
        emit sigGetMotorModelTempResult(false, dir);
        return;
    }
    const QString path = dir + templateName();
    // From here on the signal carries the full file path, also when writing fails.
    emit sigGetMotorModelTempResult(writeTemplateFile(path, body) == 0, path);
}

// Gives 0 on success, 255 when the folder can't be made, 254 when the file can't be opened and 253
// when writing or committing fails; the caller tells only 0 from the rest.
int ZuMMFilePeloraHttpHelper::writeTemplateFile(const QString& path, const QByteArray& body)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return 255;
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier template as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return 254;
    if (file.write(body) != body.size()) {
        file.cancelWriting();
        return 253;
    }
    return file.commit() ? 0 : 253;
}

void ZuMMFilePeloraHttpHelper::onGetModelListTimeOut()
{
    m_channels[KindList].timer->stop();
    // Dropped before the signal: a slot may start a new request at once, and a later drop would
    // abort that one.
    dropCurrent(KindList);
    emit sigGetModelListInfoResult(1);
}

void ZuMMFilePeloraHttpHelper::onGetAllModelTimeOut()
{
    m_channels[KindAll].timer->stop();
    dropCurrent(KindAll);
    emit sigGetAllModelInfoResult(1);
}

void ZuMMFilePeloraHttpHelper::onGetMMTempTimeOut()
{
    m_channels[KindTemplate].timer->stop();
    dropCurrent(KindTemplate);
    emit sigGetMotorModelTempResult(false, m_templateDir);
}
