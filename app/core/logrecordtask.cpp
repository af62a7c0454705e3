/*
 * Two recorders, each a QThread that moves itself into its own thread, so that queued input slots
 * do the file work there. The first turns a package into a fixed-size, time-stamped record and
 * rotates through a limited number of files; the second appends raw bytes to a single file while
 * its loop runs. Settings belong before start. stop only ends the event loop: run closes the file
 * afterwards, and the destructors wait for that.
 */
#include "logrecordtask.h"

#include "zukvprotocol_global.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

LogRecordTask::LogRecordTask()
    : QThread(nullptr)
{
    moveToThread(this);
}

LogRecordTask::~LogRecordTask()
{
    if (isRunning()) {
        exit(0);
        wait();
    }
}

void LogRecordTask::setup(PROTOCOL_TYPE vehicleType, int maxFileSize, int maxFileCount)
{
    m_prefix = isFlightController(vehicleType) ? QLatin1String(vehicleNames(vehicleType).filePart) : QString();
    m_maxFileSize = maxFileSize;
    m_maxFileCount = maxFileCount;
}

void LogRecordTask::start()
{
    std::memset(m_record, 0, sizeof m_record);
    QThread::start(QThread::InheritPriority);
}

void LogRecordTask::stop()
{
    exit(0);
}

QString LogRecordTask::recordDir()
{
    return QDir::currentPath() + QStringLiteral("/log/RM");
}

QStringList LogRecordTask::ownFiles() const
{
    // The escaped prefix and the anchors limit the match to this recorder's names, which matters
    // because cleanUp deletes from this list.
    const QRegularExpression own(
        QStringLiteral("^Taluno_%1_Rm-\\d{14}_\\d+\\.log$").arg(QRegularExpression::escape(m_prefix)));
    QStringList names;
    const QFileInfoList entries = QDir(recordDir()).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && !entry.isSymLink() && own.match(entry.fileName()).hasMatch()) names << entry.fileName();
    }
    return names;
}

bool LogRecordTask::cleanUp()
{
    if (m_file.isOpen()) m_file.close();
    QStringList names = ownFiles();
    // One place is left for the file opened next. With a maximum of 10 and 12 files found, 3 are
    // removed, 9 stay, and ensureFile then opens number 10.
    const int keep = maxFileCount() - 1;
    bool ok = true;
    while (names.size() > keep) {
        if (!QFile::remove(recordDir() + QLatin1Char('/') + names.takeFirst())) ok = false;
    }
    m_fileNumber = names.size();
    return ok;
}

void LogRecordTask::run()
{
    cleanUp();
    // run executes again on a restart; a second connection would write each record twice.
    connect(this, &LogRecordTask::receiveData, this, &LogRecordTask::onRecordData, Qt::UniqueConnection);
    exec();
    if (m_file.isOpen()) m_file.close();
}

void LogRecordTask::onReadCopyedData(QByteArray data, bool ok)
{
    // onRecordData reads the length byte at index 2, so at least 3 bytes are needed, and m_record
    // holds no more than 512.
    if (data.size() > RecordBufferSize || data.size() < 3) return;
    std::memcpy(m_record, data.constData(), size_t(data.size()));
    m_recordLen = data.size();
    emit receiveData(ok);
}

void LogRecordTask::onRecordData(bool ok)
{
    const int L = m_record[2];
    int size = RecordBufferSize;
    if (L <= LongRecordMaxLength) {
        // The bytes from the length on move up by one to free index 2; the ranges overlap, hence
        // memmove. For L = 10, 11 bytes go from 2..12 to 3..13.
        std::memmove(m_record + 3, m_record + 2, size_t(L) + 1);
        m_record[2] = 1;
        qToLittleEndian<qint64>(QDateTime::currentMSecsSinceEpoch(), m_record + 502);
        m_record[510] = ok ? 0x4F : 0;
        m_record[511] = ok ? 0x4B : 0;
    } else {
        size = ShortRecordSize;
        qToLittleEndian<qint64>(QDateTime::currentMSecsSinceEpoch(), m_record + 246);
        m_record[254] = ok ? 0x4F : 0;
        m_record[255] = ok ? 0x4B : 0;
    }
    if (ensureFile()) {
        m_file.write(reinterpret_cast<const char*>(m_record), size);
        m_file.flush();
    }
}

bool LogRecordTask::ensureFile()
{
    if (m_file.isOpen() && m_file.size() < maxFileSize()) return true;
    if (m_fileNumber < maxFileCount()) {
        ++m_fileNumber;
        return openNewFile();
    }
    // cleanUp closes the full file before it deletes; when a deletion fails, the current record is
    // skipped.
    if (!cleanUp()) return false;
    m_fileNumber = maxFileCount();
    return openNewFile();
}

bool LogRecordTask::openNewFile()
{
    if (m_file.isOpen()) m_file.close();
    if (!QDir().mkpath(recordDir())) return false;
    m_filePath = recordDir()
        + QStringLiteral("/Taluno_%1_Rm-%2_%3.log")
              .arg(m_prefix, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")))
              .arg(m_fileNumber);
    m_file.setFileName(m_filePath);
    return m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

DRExPortWorkTask::DRExPortWorkTask()
    : QThread(nullptr)
{
    moveToThread(this);
}

DRExPortWorkTask::~DRExPortWorkTask()
{
    if (isRunning()) {
        exit(0);
        wait();
    }
}

bool DRExPortWorkTask::start()
{
    if (m_filePath.trimmed().isEmpty()) return false;
    QThread::start(QThread::InheritPriority);
    return true;
}

void DRExPortWorkTask::stop()
{
    exit(0);
}

void DRExPortWorkTask::run()
{
    delete m_file;
    m_file = new QFile(m_filePath);
    if (!m_file->open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        delete m_file;
        m_file = nullptr;
        // Returning without exec ends the thread, so after a failed open the task has to be
        // started again.
        emit workFailed(1);
        return;
    }
    m_open = true;
    exec();
    m_open = false;
    m_file->close();
    delete m_file;
    m_file = nullptr;
}

void DRExPortWorkTask::onReadRawData(QByteArray data)
{
    if (m_open && m_file && !data.isEmpty()) m_file->write(data);
}
