#pragma once
// Recorders of received packages: rotating record files under log/RM, and a raw byte dump.
// Their input slots match MsgLooper::readyReadCopyedData. Built standalone.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QThread>

#include <atomic>

#include "zukvprotocol_global.h"

class LogRecordTask : public QThread {
    Q_OBJECT

public:
    enum { RecordBufferSize = 512, ShortRecordSize = 256, LongRecordMaxLength = 246, DefaultMaxSize = 10485760 };

    LogRecordTask();
    ~LogRecordTask() override;

    void setup(PROTOCOL_TYPE vehicleType, int maxFileSize, int maxFileCount);
    void start();
    void stop();

    QString filePath() const { return m_filePath; }
    int fileNumber() const { return m_fileNumber; }
    // log/RM under the working directory.
    static QString recordDir();
    // Own record files of the directory, oldest first.
    QStringList ownFiles() const;

signals:
    void recordFailed();
    void receiveData(bool ok);

public slots:
    void onReadCopyedData(QByteArray data, bool ok);
    void onRecordData(bool ok);

protected:
    void run() override;

private:
    bool ensureFile();
    bool openNewFile();
    // Keeps the newest (maximum count - 1) own files; false when one cannot be removed.
    bool cleanUp();
    int maxFileSize() const { return m_maxFileSize > 0 ? m_maxFileSize : DefaultMaxSize; }
    int maxFileCount() const { return m_maxFileCount > 0 ? m_maxFileCount : 10; }

    QString m_filePath;
    QFile m_file;
    int m_maxFileSize = DefaultMaxSize;
    int m_maxFileCount = 10;
    int m_fileNumber = 0;
    QString m_prefix;
    uchar m_record[RecordBufferSize] = {};
    int m_recordLen = 0;

    Q_DISABLE_COPY(LogRecordTask)
};

class DRExPortWorkTask : public QThread {
    Q_OBJECT

public:
    DRExPortWorkTask();
    ~DRExPortWorkTask() override;

    void setFilePath(const QString& path) { m_filePath = path; }
    QString filePath() const { return m_filePath; }
    // False, nothing started, when the path is blank.
    bool start();
    void stop();

signals:
    void workFailed(int code);

public slots:
    void onReadRawData(QByteArray data);

protected:
    void run() override;

private:
    QFile* m_file = nullptr;
    std::atomic<bool> m_open { false };
    QString m_filePath;

    Q_DISABLE_COPY(DRExPortWorkTask)
};
