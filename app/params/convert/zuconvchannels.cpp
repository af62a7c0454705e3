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

ChannelRead readChannelObject(
    const ChannelObject& o, const QJsonObject& json, const std::function<bool(int, const QJsonObject&)>& channel)
{
    ChannelRead r;
    const QJsonObject object = findObject(json, QLatin1String(o.name), &r.found);
    r.found = r.found && !object.isEmpty() && (!o.needsVerNo || object.contains(QStringLiteral("VerNo")));
    if (!r.found) return r;
    r.verNo = object.value(QStringLiteral("VerNo")).toInt();
    for (int n = 1; n <= o.count; ++n) {
        const QJsonValue v = object.value(channelKey(o, n));
        if (v.isObject() && channel(n, v.toObject())) continue;
        r.unread << n;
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

} // namespace zuconv
