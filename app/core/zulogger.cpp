/*
 * Formats each log line in one shared buffer and writes it to a file that is opened when the first
 * line needs it. The public calls all end in writeV(), which holds the mutex while it filters by
 * level, builds the head, appends the message and passes the line to writeLine(). The virtual
 * steps therefore run with the lock held and must not call a method that locks or logs, as the
 * mutex is not recursive.
 */
#include "zulogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

ZULogger* ZULogger::instance()
{
    static ZULogger* logger = new ZULogger;
    return logger;
}

ZULogger::ZULogger()
{
    std::memset(m_line, 0, sizeof m_line);
}

ZULogger::~ZULogger()
{
    delete m_file;
}

void ZULogger::setLogFile(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_path = path;
}

int ZULogger::pruneLogFiles(const QString& dir, int keep)
{
    QFileInfoList files = QDir(dir).entryInfoList({ QStringLiteral("*.log") }, QDir::Files | QDir::NoSymLinks);
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta < tb : a.fileName() < b.fileName();
    });
    int removed = 0;
    // Seven files with keep 5 give i = 0 and 1, the two oldest; a negative keep counts as 0. A
    // file that cannot be removed is passed over, so more than keep may remain.
    for (int i = 0; i < files.size() - qMax(keep, 0); ++i) {
        if (QFile::remove(files.at(i).absoluteFilePath())) ++removed;
    }
    return removed;
}

void ZULogger::setUtcTime(bool utc)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_utc = utc;
}

void ZULogger::setLevel(int level)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_level = level;
}

int ZULogger::level() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_level;
}

QString ZULogger::logFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_path;
}

// A macro because va_start must stand in the variadic function itself; it relies on parameters
// named dir and fmt.
#define ZU_LOG_BODY(levelValue, letter)                                                                                \
    va_list args;                                                                                                      \
    va_start(args, fmt);                                                                                               \
    writeV(levelValue, letter, dir, fmt, args);                                                                        \
    va_end(args)

void ZULogger::debug(tdu1 dir, const char* fmt, ...)
{
    ZU_LOG_BODY(LevelDebug, "D");
}

void ZULogger::info(tdu1 dir, const char* fmt, ...)
{
    ZU_LOG_BODY(LevelInfo, "I");
}

void ZULogger::warn(tdu1 dir, const char* fmt, ...)
{
    ZU_LOG_BODY(LevelWarn, "W");
}

void ZULogger::error(tdu1 dir, const char* fmt, ...)
{
    ZU_LOG_BODY(LevelError, "E");
}

void ZULogger::fatal(tdu1 dir, const char* fmt, ...)
{
    ZU_LOG_BODY(LevelFatal, "F");
}

#undef ZU_LOG_BODY

void ZULogger::write(int level, tdu1 dir, const char* fmt, ...)
{
    static const char* const letters[] = { "D", "I", "W", "E", "F" };
    va_list args;
    va_start(args, fmt);
    // A level outside the range takes the nearest letter: 0 gives D, 9 gives F. The filter in
    // writeV() still sees the level as passed.
    writeV(level, letters[qBound(int(LevelDebug), level, int(LevelFatal)) - 1], dir, fmt, args);
    va_end(args);
}

void ZULogger::list(int level, tdu1 dir, const QString& head, const QStringList& items)
{
    const QByteArray title = head.toUtf8();
    const QByteArray separator("; ");
    // What a line holds besides its items: the time and level head (30 bytes, with room to
    // spare), the title, the part count and the newline.
    const int room = int(LineMax) - 64 - title.size() - 24;
    // Starting with one empty line makes an empty list still log its title.
    std::vector<QByteArray> lines(1);
    for (const QString& item : items) {
        const QByteArray bytes = item.toUtf8();
        // An 8-byte title leaves 4000 bytes: after 3990 bytes an 8-byte item still fits with its
        // separator, a 9-byte one starts a new line. An empty line takes an item of whatever
        // length, so no blank part arises.
        if (!lines.back().isEmpty() && lines.back().size() + separator.size() + bytes.size() > room)
            lines.emplace_back();
        if (!lines.back().isEmpty()) lines.back() += separator;
        lines.back() += bytes;
    }
    const int count = int(lines.size());
    if (count == 1) {
        write(level, dir, "%s: %s", title.constData(), lines.front().constData());
        return;
    }
    // Each part takes the lock by itself, so lines of other threads may come between the parts.
    for (int i = 0; i < count; ++i)
        write(level, dir, "%s (%d/%d): %s", title.constData(), i + 1, count, lines[size_t(i)].constData());
}

void ZULogger::writeV(int level, const char* letter, tdu1 dir, const char* fmt, va_list args)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (level < m_level || !fmt) return;
    int head = 0;
    if (!formatHead(dir, QString::fromLatin1(letter), head)) return;
    // Returns the length the whole text would need, which can exceed the buffer; writeLine() cuts
    // it.
    const int body = std::vsnprintf(m_line + head, size_t(LineMax - head), fmt, args);
    if (body < 0) return; // a format the C library refuses costs this line only
    writeLine(m_line, head + body, level);
}

bool ZULogger::formatHead(tdu1 dir, const QString& levelLetter, int& len)
{
    const QDateTime now = m_utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    const QByteArray time = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    const QByteArray letter = levelLetter.toUtf8();
    const int n = std::snprintf(m_line, LineMax, "%s:<%s:%s> ", time.constData(), dir ? "S" : "R", letter.constData());
    if (n < 0) return false;
    len = qMin(n, int(LineMax) - 1);
    return true;
}

void ZULogger::writeLine(char* line, int len, int)
{
    // The newline replaces the terminating zero. A length of 5000 is cut to 4094, so 4095 bytes
    // are written with the newline.
    const int end = qBound(0, len, int(LineMax) - 2);
    line[end] = '\n';
    if (!m_file || !m_file->isOpen()) {
        // After a failed open this line is lost, and the next one tries again because m_file is
        // null.
        if (!openLogFile()) {
            delete m_file;
            m_file = nullptr;
            return;
        }
    }
    m_file->write(line, end + 1);
    // Flushed per line, so earlier lines are not lost in Qt's buffer if the program crashes.
    m_file->flush();
}

bool ZULogger::openLogFile()
{
    if (m_path.isEmpty()) return false;
    // A backslash is looked for only when there is no slash, and a bare file name is refused.
    // "logs/run.log" gives the directory "logs"; "/run.log" gives an empty one, which needs no
    // creating.
    int cut = m_path.lastIndexOf(QLatin1Char('/'));
    if (cut < 0) cut = m_path.lastIndexOf(QLatin1Char('\\'));
    if (cut < 0) return false;
    const QString dir = m_path.left(cut);
    if (!dir.isEmpty() && !QDir(dir).exists() && !QDir().mkpath(dir)) return false;
    delete m_file;
    m_file = new QFile(m_path);
    // Truncates what an earlier run left under the same path; later lines go on in the open file.
    return m_file->open(QIODevice::WriteOnly | QIODevice::Truncate);
}
