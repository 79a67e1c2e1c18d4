#pragma once

#include <QString>

class ConnectionService;

// Tells a screen that caches router data when the connection now stands for
// another router: another host, or another serial number where both are
// known. A disconnect alone is no change; connecting to the same router
// again is none either. Screens call update() on every change of the
// connection and clear what they read from the old router when it says so.
class RouterChangeWatch
{
public:
    // True when the router differs from the one seen at the last call.
    bool update(const ConnectionService &connection);

private:
    QString m_host;
    QString m_serialNumber;
};
