#pragma once
// Process-wide operation log: one flushed line per user action, transfer or result.
// Line: "yyyy-MM-dd HH:mm:ss.zzz:<S|R:L> message\n", cut at LineMax - 2 bytes plus the newline.
#include "zukvprotocol_global.h"

#include <QString>
#include <QStringList>
#include <cstdarg>
#include <mutex>

class QFile;

#if defined(__GNUC__)
#define ZU_PRINTF_FORMAT(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define ZU_PRINTF_FORMAT(fmtIndex, firstArg)
#endif

class ZULogger {
public:
    enum Level { LevelDebug = 1, LevelInfo = 2, LevelWarn = 3, LevelError = 4, LevelFatal = 5 };
    enum { LineMax = 4096 };

    // Created on the first call (in the GUI thread, before other threads log); never destroyed.
    static ZULogger* instance();
    virtual ~ZULogger();

    // A file that is already open stays in use.
    virtual void setLogFile(const QString& path);
    virtual void setUtcTime(bool utc);
    virtual void setLevel(int level);

    // dir non-zero: a request sent to the controller ("S"); 0: a reply or anything else ("R").
    virtual void debug(tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(3, 4);
    virtual void info(tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(3, 4);
    virtual void warn(tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(3, 4);
    virtual void error(tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(3, 4);
    virtual void fatal(tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(3, 4);
    // "head: item; item" at level; a list one line cannot hold goes on as many lines as it
    // needs, "head (i/n): ...", each with whole items only (an item no line holds has a line of
    // its own and is cut there).
    void list(int level, tdu1 dir, const QString& head, const QStringList& items);

    int level() const;
    QString logFile() const;

    // Removes the oldest "*.log" files of dir (modification time, then name) until at most keep
    // remain; returns how many were removed. Every run starts new log files, so the program
    // calls it at start to keep the log directories bounded.
    static int pruneLogFiles(const QString& dir, int keep);

protected:
    ZULogger(); // tests build their own

    // The steps of one line; called with the mutex held.
    virtual bool formatHead(tdu1 dir, const QString& levelLetter, int& len);
    virtual void writeLine(char* line, int len, int level);
    virtual bool openLogFile();

private:
    void writeV(int level, const char* letter, tdu1 dir, const char* fmt, va_list args);
    void write(int level, tdu1 dir, const char* fmt, ...) ZU_PRINTF_FORMAT(4, 5);

    int m_level = LevelInfo;
    char m_line[LineMax];
    QFile* m_file = nullptr;
    bool m_utc = false;
    QString m_path;
    mutable std::mutex m_mutex;

    Q_DISABLE_COPY(ZULogger)
};
