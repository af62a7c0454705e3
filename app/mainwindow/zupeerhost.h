#pragma once
// The controller's UDP peer as typed (dialog) or configured (sysconfig.xml): an IPv4 address or a
// host name, which is looked up before the link takes it.
#include <QString>

#include <functional>

class QObject;

namespace zupeerhost {

enum Kind { Invalid, Address, Name };

// Trims the text and writes an IPv4 address in its dotted form; empty text and IPv6 addresses are
// Invalid, anything else not an address is a name.
Kind parse(QString& host);

// Looks a name up: done gets its first IPv4 address, or an empty string when it has none. done is
// not called once context is gone. Returns the id for QHostInfo::abortHostLookup.
int lookUp(const QString& name, QObject* context, std::function<void(const QString& address)> done);

} // namespace zupeerhost
