#pragma once
// A name a descriptor owns (widget object names, config paths, log formats): a literal or text
// built at run time, kept as a copy. A null name stays null; it reads as the const char* the
// code that takes it expects, valid while the name lives.
#include <QByteArray>

class ZuName {
public:
    ZuName() = default;
    ZuName(const char* text)
        : m_set(text != nullptr)
        , m_text(text)
    {
    }
    // A deep copy: text may wrap memory it does not own (QByteArray::fromRawData).
    ZuName(const QByteArray& text)
        : m_set(true)
        , m_text(text.constData(), text.size())
    {
    }

    operator const char*() const& { return m_set ? m_text.constData() : nullptr; }
    // A temporary's text dies with it: no pointer into it.
    operator const char*() const&& = delete;
    bool isNull() const { return !m_set; }
    const QByteArray& bytes() const { return m_text; }

private:
    bool m_set = false;
    QByteArray m_text;
};
