#pragma once
// Firmware update reminder: at most once a day fetches the reminder list of the vehicle type from
// the maker's update service (its host is a setting without default: nothing is sent until it is
// configured) and keeps a local copy in the working directory.
#include <QObject>
#include <QSslError>
#include <QThread>
#include <QTimer>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

// Creates the directory part of path and writes bytes: 0 done, -1 directory not creatable, -2 file
// not openable, -3 fewer bytes written.
int writeDataToFile(const QString& path, const QByteArray& bytes);
// All of a device through writeDataToFile; 1 when there is nothing to write.
int writeDeviceToFile(const QString& path, QIODevice* device);

class ZuDownloadFile : public QObject {
    Q_OBJECT

public:
    enum { AnswerTimeoutMs = 20000 };

    // baseUrl: "http://<host>/update/reminder/", empty when no host is configured.
    explicit ZuDownloadFile(const QString& baseUrl, QObject* parent = nullptr);

    // False, nothing sent, without a base address.
    bool startDownload();
    bool loadLocalFile();
    bool parseReminder(const QByteArray& bytes, bool save);
    int saveLocalFile(const QString& path);
    QString localPath() const { return m_localPath; }
    QString requestUrl() const;
    bool isStopped() const { return m_stopped; }

signals:
    void fileDownloaded();
    void failDownloadFile();

public slots:
    void onDownloaded(QNetworkReply* reply);
    void sslErrors(const QList<QSslError>& errors);
    void onTimeout();
    void onStopDownload();

private:
    QNetworkAccessManager* m_network;
    QTimer m_timer;
    bool m_timedOut = false;
    bool m_stopped = false;
    QString m_localPath;
    QString m_baseUrl;
};

class ZuFIRMRemndManger : public QThread {
    Q_OBJECT

public:
    enum { StartDelayMs = 500 };

    explicit ZuFIRMRemndManger(QObject* parent = nullptr);
    ~ZuFIRMRemndManger() override;

    void stop();
    bool isDone() const { return m_done; }
    // The configured host of the update service ("UpdateReminderHost"); empty when not set.
    static QString serviceHost();
    static void setServiceHost(const QString& host);

signals:
    void stopDownload();
    void taskCompleted();
    void taskfailed();

public slots:
    void onTimeout();
    void onTaskCompleted();

protected:
    void run() override;

private:
    bool m_done = false;
    ZuDownloadFile* m_downloader = nullptr;
    QString m_baseUrl;
};
