// A page's file object of named text and whole-number values.
#include "zujsonconvert.h"

namespace zuconv {

void writeNamedObject(const NamedObject& o, const QVariantList& values, QJsonObject& json)
{
    QJsonObject object;
    object.insert(QStringLiteral("VerNo"), 1);
    for (int i = 0; i < o.count && i < values.size(); ++i) {
        const NamedValue& v = o.values[i];
        const QString key = QLatin1String(v.key);
        if (v.kind == NamedValue::Integer)
            object.insert(key, QString::number(values[i].toInt()));
        else
            object.insert(key, values[i].toString());
    }
    json.insert(QLatin1String(o.name), object);
}

bool readNamedObject(const NamedObject& o, const QJsonObject& json, QVariantList& values)
{
    values.clear();
    bool found = false;
    const QJsonObject object = findObject(json, QLatin1String(o.name), &found);
    if (!found || object.isEmpty()) return false;
    for (int i = 0; i < o.count; ++i) {
        const NamedValue& v = o.values[i];
        const QString key = QLatin1String(v.key);
        if (!object.contains(key)) return false;
        const QJsonValue value = object.value(key);
        if (v.kind == NamedValue::Integer)
            values << (value.isDouble() ? value.toInt() : value.toString().trimmed().toInt(nullptr, 10));
        else
            values << value.toString();
    }
    return true;
}

} // namespace zuconv
