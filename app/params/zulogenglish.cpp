/*
 * Keeps one translator of its own for the log's texts, apart from those installed in the
 * application. One mutex guards both the loading and the lookups, so a lookup never meets a
 * half-loaded translation.
 */
#include "zulogenglish.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

namespace {

QMutex& englishMutex()
{
    static QMutex m;
    return m;
}

QTranslator& englishTranslator()
{
    static QTranslator t;
    return t;
}

} // namespace

bool zuSetLogEnglish(const QString& qmPath)
{
    QMutexLocker lock(&englishMutex());
    // A failed load empties the translator: the keys are logged then.
    return !qmPath.isEmpty() && englishTranslator().load(qmPath);
}

QString zuLogText(const char* context, const char* key)
{
    if (!key) return QString();
    QMutexLocker lock(&englishMutex());
    const QString t = englishTranslator().translate(context, key);
    return t.isEmpty() ? QString::fromUtf8(key) : t;
}
