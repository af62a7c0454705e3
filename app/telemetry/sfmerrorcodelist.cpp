#include "sfmerrorcodelist.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <climits>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The leading integer as atoi reads it, within n bytes, saturated instead of overflowing.
int leadingInt(const char* s, int n)
{
    int i = 0;
    while (i < n && isSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long value = 0;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        value = value * 10 + (s[i] - '0');
        if (value > INT_MAX + 1LL) {
            value = INT_MAX + 1LL;
        }
    }
    if (negative) return value >= INT_MAX + 1LL ? INT_MIN : int(-value);
    return value > INT_MAX ? INT_MAX : int(value);
}

} // namespace

QString SFMErrorCodeList::defaultFileName()
{
    return QStringLiteral("%1/%2_%3.%4")
        .arg(QDir::currentPath(), QStringLiteral("sfmErroCode"), QLocale::system().name(), QStringLiteral("txt"));
}

bool SFMErrorCodeList::load(QString& fileName)
{
    if (fileName.isEmpty()) fileName = defaultFileName();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    char buffer[LineBuffer];
    for (;;) {
        const qint64 n = file.readLine(buffer, LineBuffer);
        if (n <= 0) break;
        parseLine(buffer, int(n));
    }
    file.close();
    return true;
}

bool SFMErrorCodeList::parseLine(const char* line, int length)
{
    if (!line) length = 0;
    int n = 0;
    while (n < length && line[n] != '\0')
        ++n;
    int start = 0;
    if (n > 0 && !isBlank(line[0])) {
        start = 1;
        while (start < n && !isBlank(line[start]))
            ++start;
    }
    const int code = n > 0 ? leadingInt(line, n) : 0;
    const QString text = n > start ? QString::fromUtf8(line + start, n - start).trimmed() : QString();
    m_codeTexts.insert(code, text);
    return true;
}

QString SFMErrorCodeList::errorText(int code) const
{
    return m_codeTexts.value(code);
}

QString SFMErrorCodeList::activeErrorsText() const
{
    QStringList texts;
    for (int code : m_activeCodes)
        texts << errorText(code);
    return texts.join(QLatin1Char(';'));
}

void SFMErrorCodeList::addActiveCode(int code)
{
    if (!m_activeCodes.contains(code)) m_activeCodes.append(code);
}

bool SFMErrorCodeList::removeActiveCode(int code)
{
    return m_activeCodes.removeOne(code);
}

void SFMErrorCodeList::clearActiveCodes()
{
    m_activeCodes.clear();
}
