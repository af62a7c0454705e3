#pragma once
// A text kept as translation keys and arguments, rendered when it is needed: in the language
// shown for the screen, in English for the operation log.
#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class ZuText {
public:
    // The text of a key of a context in the language wanted.
    using Translate = std::function<QString(const char* context, const char* key)>;

    ZuText() = default;
    // A key of a context; where the context has none of its own, the key of the second context.
    static ZuText key(const QByteArray& context, const QByteArray& key, const QByteArray& orContext = QByteArray());
    // A text of no key (a number, a name of the file): the same in every language.
    static ZuText plain(const QString& text);
    // Fills the next %1, %2, ... of the text.
    ZuText& arg(const ZuText& a);
    ZuText& arg(int n);
    // The arguments fill only the marks the text holds; without this an argument a text does
    // not mark follows it.
    ZuText& argsWhereMarked()
    {
        m_argsWhereMarked = true;
        return *this;
    }

    bool isEmpty() const { return m_key.isEmpty() && m_plain.isEmpty(); }
    QString render(const Translate& translate) const;
    // In the language shown (the application's translators).
    QString shown() const;
    // In the operation log's English (zulogenglish.h).
    QString logged() const;

private:
    QByteArray m_context;
    QByteArray m_orContext;
    QByteArray m_key;
    QString m_plain;
    std::vector<ZuText> m_args;
    bool m_argsWhereMarked = false;
};
