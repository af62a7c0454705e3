/*
 * Keeps a count of open scopes per thread and, while it is above zero, looks texts up in a private
 * English translator instead of the application's; a mutex guards that translator.
 */
#include "zulogenglish.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

namespace {

// A count and not a flag, so that leaving an inner scope does not end the outer one.
thread_local int t_english = 0;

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

QString zuLogText(const char* context, const char* key, int n)
{
    if (!key) return QString();
    QMutexLocker lock(&englishMutex());
    const QString t = englishTranslator().translate(context, key, nullptr, n);
    if (t.isEmpty()) return QString::fromUtf8(key);
    // QTranslator leaves %n in the text, unlike QCoreApplication::translate, so the number is put
    // in here.
    return n < 0 ? t : QString(t).replace(QLatin1String("%n"), QString::number(n));
}

QString zuTranslate(const char* context, const char* key, int n)
{
    return t_english > 0 ? zuLogText(context, key, n) : QCoreApplication::translate(context, key, nullptr, n);
}

ZuLogEnglish::ZuLogEnglish()
{
    ++t_english;
}

ZuLogEnglish::~ZuLogEnglish()
{
    --t_english;
}
