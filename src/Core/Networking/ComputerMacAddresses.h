#pragma once

#include <QSet>
#include <QString>

#include <functional>

// The hardware addresses of this computer's own network interfaces, in the
// form RouterOS writes them ("3C:22:FB:4A:10:01"). Loopback and interfaces
// without an Ethernet-style address are left out.
class ComputerMacAddresses
{
public:
    using Source = std::function<QSet<QString>()>;

    ComputerMacAddresses() = delete;

    // Read from the system each time it is called.
    static QSet<QString> current();
};
