#include "zucfgxml_p.h"

namespace zucfg {

int textToInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

void readString(const QDomElement& element, const QString& name, QString& value)
{
    const QDomElement child = element.firstChildElement(name);
    if (!child.isNull()) value = child.text();
}

void readInt(const QDomElement& element, const QString& name, int& value)
{
    const QDomElement child = element.firstChildElement(name);
    if (!child.isNull()) value = textToInt(child.text());
}

void readBool(const QDomElement& element, const QString& name, bool& value)
{
    const QDomElement child = element.firstChildElement(name);
    if (!child.isNull()) value = child.text() == QLatin1String("true");
}

QDomElement childElement(QDomElement& parent, QDomDocument& document, const QString& name)
{
    QDomElement child = parent.firstChildElement(name);
    if (child.isNull()) {
        child = document.createElement(name);
        parent.appendChild(child);
    }
    return child;
}

void writeString(QDomElement& element, QDomDocument& document, const QString& name, const QString& value)
{
    QDomElement child = childElement(element, document, name);
    while (!child.firstChild().isNull())
        child.removeChild(child.firstChild());
    child.appendChild(document.createTextNode(value));
}

void writeInt(QDomElement& element, QDomDocument& document, const QString& name, int value)
{
    writeString(element, document, name, QString::number(value));
}

void writeBool(QDomElement& element, QDomDocument& document, const QString& name, bool value)
{
    writeString(element, document, name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

} // namespace zucfg
