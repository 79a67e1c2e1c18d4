#pragma once

#include <QString>

// Login data of the router being worked on. The host is also the key under
// which certificate and host-key fingerprints are trusted.
struct RouterOSCredentials
{
    QString host;
    QString username;
    QString password;
    qint64 httpsPort = 443;
    qint64 sshPort = 22;

    bool operator==(const RouterOSCredentials &other) const = default;
};
