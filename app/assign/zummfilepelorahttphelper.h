#pragma once
// Client of the motor-model web service: the model names matching a typed model, the data
// points of one model, and the spreadsheet template. One reply per kind is current; an older
// one is aborted and ignored, so its data never reach the stores.
#include "zukvprotocol_global.h"
#include "zumotormodelinfo.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

class ZuMMFilePeloraHttpHelper : public QObject {
    Q_OBJECT
public:
    // Name of the setting that holds the service's base address (scheme and host).
    static const char* const kBaseUrlSetting;
    static constexpr int kDefaultTimeoutMs = 4000;
    static constexpr qint64 kQueryBodyCap = 4LL << 20;
    static constexpr qint64 kTemplateBodyCap = 32LL << 20;

    // Reads the base address from the program's settings.
    explicit ZuMMFilePeloraHttpHelper(QObject* parent = nullptr);
    ~ZuMMFilePeloraHttpHelper() override;

    // Only https:// addresses, or http:// to a loopback host, are used; anything else (an empty
    // setting included) makes every request fail as a network error would.
    void setBaseUrl(const QString& base);
    QString baseUrl() const { return m_base; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int timeoutMs() const { return m_timeoutMs; }
    static bool isUsableBaseUrl(const QString& base);
    // The base address stored in the settings; empty when none is set.
    static QString storedBaseUrl();

    void requestModelList(const QString& model);
    void requestAllByModel(const QString& model);
    void downloadTemplate(const QString& dir);

    QStringList modelList() const { return m_names; }
    ZuMotorModelFileInfoList* modelInfoList() { return &m_records; }
    QString templateFileName() const;

    // Writes the body to path through a temporary file: 0 written, 255 the folder cannot be
    // made, 254 the file cannot be opened, 253 the write or the final rename failed.
    static int writeTemplateFile(const QString& path, const QByteArray& body);

signals:
    void sigGetModelListInfoResult(tdu1 code);
    void sigGetAllModelInfoResult(tdu1 code);
    void sigGetMotorModelTempResult(bool ok, QString path);

public slots:
    void onGetModelListFinished(QNetworkReply* reply);
    void onGetAllModelFinished(QNetworkReply* reply);
    void onGetMotorModelTempFinished(QNetworkReply* reply);
    void onGetModelListTimeOut();
    void onGetAllModelTimeOut();
    void onGetMMTempTimeOut();

private:
    enum Kind { KindList, KindAll, KindTemplate, KindCount };
    struct Channel {
        QNetworkAccessManager* manager = nullptr;
        QTimer* timer = nullptr;
        QPointer<QNetworkReply> current;
        bool overCap = false;
        quint64 serial = 0;
    };

    void startQuery(Kind kind, const QString& model);
    // Makes the kind's reply, if any, no longer current and aborts it.
    void dropCurrent(Kind kind);
    void ensureManager(Kind kind);
    void startTimer(Kind kind);
    void watchBody(Kind kind, QNetworkReply* reply, qint64 cap);
    // True when reply is the kind's current one; it then stops being current and the timer stops.
    bool takeCurrent(Kind kind, QNetworkReply* reply);
    void reportFailure(Kind kind);
    bool readBody(Kind kind, QNetworkReply* reply, qint64 cap, QByteArray& body);

    QString m_base;
    QUrl m_urls[KindCount];
    bool m_usable = false;
    int m_timeoutMs = kDefaultTimeoutMs;
    Channel m_channels[KindCount];
    QStringList m_names;
    ZuMotorModelFileInfoList m_records;
    QString m_templateDir;
};
