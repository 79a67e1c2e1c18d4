#pragma once

#include <QString>

#include <optional>

class ConnectionService;

// Which router a connection reaches: its host and, once the router named
// it, its serial number. Screens follow it to drop what they read from a
// router the connection no longer reaches.
class RouterIdentity
{
public:
    // Takes the connection's router now; true when it is another one than
    // before: another host, or another serial number at the same host.
    // Without credentials (disconnected) nothing changes.
    bool follow(const ConnectionService &connection);

private:
    std::optional<QString> m_host;
    std::optional<QString> m_serial;
};
