/*
 * Builds texts from keys or plain strings and renders them through a translate function, that of
 * the application or that of the log. Arguments are texts themselves and are rendered with the
 * same function, so nested parts follow the language of the whole.
 */
#include "zutext.h"

#include "zulogenglish.h"

#include <QCoreApplication>

ZuText ZuText::key(const QByteArray& context, const QByteArray& key, const QByteArray& orContext)
{
    ZuText t;
    t.m_context = context;
    t.m_orContext = orContext;
    t.m_key = key;
    return t;
}

ZuText ZuText::plain(const QString& text)
{
    ZuText t;
    t.m_plain = text;
    return t;
}

ZuText& ZuText::arg(const ZuText& a)
{
    m_args.push_back(a);
    return *this;
}

ZuText& ZuText::arg(int n)
{
    return arg(plain(QString::number(n)));
}

QString ZuText::render(const Translate& translate) const
{
    QString text = m_plain;
    if (!m_key.isEmpty()) {
        text = translate(m_context.constData(), m_key.constData());
        // A result equal to the key counts as no translation, and the second context is asked.
        if (text == QLatin1String(m_key) && !m_orContext.isEmpty())
            text = translate(m_orContext.constData(), m_key.constData());
    }
    // All arguments at once: an argument's own text is never filled again.
    if (m_args.empty()) return text;
    QStringList args;
    for (const ZuText& a : m_args)
        args << a.render(translate);
    for (int i = 1; i <= args.size(); ++i) {
        const QString mark = QLatin1Char('%') + QString::number(i);
        // "Failed" with the one argument 7 becomes "Failed %1" here and "Failed 7" below.
        if (!m_argsWhereMarked && !text.contains(mark)) text += QLatin1Char(' ') + mark;
    }
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        int n = 0;
        int j = i + 1;
        // A mark takes at most two digits: with twelve arguments "%123" gives the twelfth followed
        // by "3". A number without an argument is copied as it stands.
        while (text.at(i) == QLatin1Char('%') && j < text.size() && text.at(j).isDigit() && j - i < 3)
            n = n * 10 + text.at(j++).digitValue();
        if (n >= 1 && n <= args.size()) {
            out += args.at(n - 1);
            i = j - 1;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

QString ZuText::shown() const
{
    return render([](const char* context, const char* key) { return QCoreApplication::translate(context, key); });
}

QString ZuText::logged() const
{
    return render(zuLogText);
}
