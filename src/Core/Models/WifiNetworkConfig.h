#pragma once

#include "Core/Models/RouterOSCommand.h"

#include <QList>
#include <QString>

// What the wizard sets on one radio of the older wireless driver
// ("/interface wireless"): on or off, network name and WPA2 key.
struct WifiNetworkConfig
{
    // Why a typed password cannot be a WPA2 key.
    enum class PasswordProblem { none, length, characters };

    QString interfaceName; // the radio; also the entry's identity
    bool enabled = false;
    QString ssid;
    QString password;

    const QString &id() const { return interfaceName; }

    // Nothing for a radio left off; else its security profile, then the
    // radio switched on with it.
    QList<RouterOSCommand> buildCommands() const;

    // An enabled radio whose typed network name is over 32 UTF-8 bytes.
    bool hasInvalidSSID() const;
    // A typed password that no radio takes: a passphrase is 8 to 63
    // printable ASCII characters (a byte each), a raw key 64 hex digits.
    PasswordProblem passwordProblem() const;
    // An enabled radio with an empty or too long name, or a password that is
    // empty or not a WPA2 key. A radio left off is never invalid.
    bool hasInvalidInput() const;

    bool operator==(const WifiNetworkConfig &other) const = default;
};
