#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the user chose for a factory reset, and what follows from it.
struct FactoryResetOptions
{
    bool keepUsers = false;
    bool keepApps = false;
    bool capsMode = false;
    bool noDefaults = false;
    bool skipBackup = false;
    bool shutdown = false;
    std::optional<QString> runAfterReset; // script file on the router, ".rsc"

    // The complete "/system reset-configuration" command line. Throws
    // PlatformError when runAfterReset is set but not a valid script name:
    // resetting without the script the user asked for would leave the router
    // in a state the user did not choose.
    QString command() const;

    // German warnings for the chosen combination, W9 always last.
    QStringList warnings() const;

    // Letters, digits, "_", ".", "/", "-" (1 to 120) before ".rsc", no "..".
    static bool isValidScriptName(const QString &name);

    bool operator==(const FactoryResetOptions &other) const = default;
};
