#pragma once
// The operation log's text written while a test runs (debug lines included).
#include "zulogger.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace paratest {

struct LogTail {
    LogTail()
    {
        // The logger keeps the first file it opens: the directory lives as long as the process.
        static QTemporaryDir dir;
        if (ZULogger::instance()->logFile().isEmpty())
            ZULogger::instance()->setLogFile(dir.filePath(QStringLiteral("pages.log")));
        ZULogger::instance()->setLevel(ZULogger::LevelDebug);
        path = ZULogger::instance()->logFile();
        start = QFile(path).size();
    }
    ~LogTail() { ZULogger::instance()->setLevel(ZULogger::LevelInfo); }
    QString text() const
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        f.seek(start);
        return QString::fromUtf8(f.readAll());
    }
    QString path;
    qint64 start = 0;
};

} // namespace paratest
