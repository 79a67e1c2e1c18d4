#pragma once

#include <QString>

#include <optional>

// Which router a connection reaches: its host and, once the router named
// it, its serial number. The connection follows it to raise its router
// generation (RouterAccess::routerGeneration).
class RouterIdentity
{
public:
    // Takes the router now: its host, and its serial number when the
    // connected router named one (an empty or unknown one counts as none).
    // True when it is another router than before: another host, or another
    // serial number at the same host where both are known.
    bool follow(const QString &host, const std::optional<QString> &serial);

private:
    std::optional<QString> m_host;
    std::optional<QString> m_serial;
};
