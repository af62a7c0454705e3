#include "zupeerhost.h"

#include <QHostAddress>
#include <QHostInfo>

namespace zupeerhost {

Kind parse(QString& host)
{
    host = host.trimmed();
    if (host.isEmpty()) return Invalid;
    QHostAddress address;
    if (!address.setAddress(host)) return Name;
    if (address.protocol() != QAbstractSocket::IPv4Protocol) return Invalid;
    host = address.toString();
    return Address;
}

int lookUp(const QString& name, QObject* context, std::function<void(const QString& address)> done)
{
    return QHostInfo::lookupHost(name, context, [done = std::move(done)](const QHostInfo& info) {
        for (const QHostAddress& address : info.addresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                done(address.toString());
                return;
            }
        }
        done(QString());
    });
}

} // namespace zupeerhost
