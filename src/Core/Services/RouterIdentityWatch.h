#pragma once

#include <QString>

class ConnectionService;

// Tells a screen when the connected router is another one than the one its
// data was read from: another host, or the same host with another serial
// number. A disconnect alone is no change (the same router may come back).
class RouterIdentityWatch
{
public:
    // Call on every change of the connection; true when the router changed.
    bool update(const ConnectionService &connection);

private:
    QString m_host;
    QString m_serial;
};
