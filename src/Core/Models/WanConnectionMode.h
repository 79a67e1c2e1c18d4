#pragma once

#include <QList>
#include <QString>

#include <optional>

// How the router gets its internet address.
enum class WanConnectionMode { dhcpClient, staticIP, pppoe };

namespace WanConnectionModes {

// Every mode, in the order the internet page offers them.
const QList<WanConnectionMode> &all();

// "dhcpClient", "staticIP", "pppoe".
QString rawValue(WanConnectionMode mode);
// The mode of an exact raw value, else none.
std::optional<WanConnectionMode> fromRawValue(const QString &rawValue);

// German title for the page ("Automatisch (DHCP)").
QString title(WanConnectionMode mode);

} // namespace WanConnectionModes
