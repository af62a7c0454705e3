// A channel family's file object: "VerNo" and one object per channel.
#include "zujsonconvert.h"

namespace zuconv {

namespace {

QString channelKey(const ChannelObject& o, int n)
{
    return QLatin1String(o.prefix) + QString::number(n);
}

} // namespace

void writeChannelObject(
    const ChannelObject& o, int verNo, const std::function<bool(int, QJsonObject&)>& channel, QJsonObject& json)
{
    QJsonObject object;
    object.insert(QStringLiteral("VerNo"), verNo);
    for (int n = 1; n <= o.count; ++n) {
        QJsonObject member;
        if (channel(n, member)) object.insert(channelKey(o, n), member);
    }
    json.insert(QLatin1String(o.name), object);
}

ChannelRead readChannelObject(const ChannelObject& o, const QJsonObject& json, const ChannelReader& channel)
{
    ChannelRead r;
    const QJsonObject object = findObject(json, QLatin1String(o.name), &r.found);
    r.found = r.found && !object.isEmpty();
    if (!r.found) {
        refuseWrongType(json, QLatin1String(o.name), &r.refusals);
        return r;
    }
    if (o.needsVerNo && !object.contains(QStringLiteral("VerNo"))) {
        r.found = false;
        r.refusals << Refusal { QStringLiteral("%1.VerNo").arg(QLatin1String(o.name)), QJsonValue::Undefined };
        return r;
    }
    r.verNo = object.value(QStringLiteral("VerNo")).toInt();
    for (int n = 1; n <= o.count; ++n) {
        const QString key = channelKey(o, n);
        const QJsonValue v = object.value(key);
        QList<Refusal> why;
        if (v.isObject() && channel(n, v.toObject(), why)) continue;
        r.unread << n;
        if (!v.isObject()) {
            why.clear();
            refuseWrongType(object, key, &why);
        }
        for (Refusal& one : why)
            one.path = one.path == key ? key : key + QLatin1Char('.') + one.path;
        r.refusals << why;
        if (o.stopAtUnread) break;
    }
    return r;
}

QString unreadChannelsText(const QString& family, const QString& channelWord, const QList<int>& unread)
{
    QString text = family + QLatin1Char(':') + channelWord;
    for (int i = 0; i < unread.size(); ++i)
        text += (i ? QStringLiteral(" ,") : QString()) + QString::number(unread[i]);
    return text;
}

QString unreadChannelsWithWhy(const QString& family, const QString& channelWord, const ChannelRead& read)
{
    const QString text = unreadChannelsText(family, channelWord, read.unread);
    return read.refusals.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, refusalsText(read.refusals));
}

} // namespace zuconv
