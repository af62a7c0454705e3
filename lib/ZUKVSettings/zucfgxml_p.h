#pragma once
// Reading and writing of the child-element values of the configuration records.

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace zucfg {

// Decimal text as an int; text that is not a number gives 0.
int textToInt(const QString& text);

// The value of the first child element called name, when there is one.
void readString(const QDomElement& element, const QString& name, QString& value);
void readInt(const QDomElement& element, const QString& name, int& value);
void readBool(const QDomElement& element, const QString& name, bool& value);

// Sets the text of the first child element called name, creating it when missing.
void writeString(QDomElement& element, QDomDocument& document, const QString& name, const QString& value);
void writeInt(QDomElement& element, QDomDocument& document, const QString& name, int value);
void writeBool(QDomElement& element, QDomDocument& document, const QString& name, bool value);

// The first child element called name, created and appended when missing.
QDomElement childElement(QDomElement& parent, QDomDocument& document, const QString& name);

} // namespace zucfg
