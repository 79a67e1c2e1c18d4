#pragma once

#include "Core/Models/LanDevice.h"

#include <QString>

#include <optional>

// The texts of the two confirmations before a lease is made static or a
// static lease removed: what happens, how to undo it, and the command line.
// Each German piece is translated on its own; addresses, names and the
// command line are shown as they are.
class StaticLeaseMessages
{
public:
    static QString assignmentTitle() { return QStringLiteral("Feste IP-Adresse zuweisen?"); }
    static QString removalTitle() { return QStringLiteral("Feste Zuweisung entfernen?"); }
    // The note the progress card shows after a removal, too.
    static QString reconnectNote();

    static QString assignment(const LanDevice &device, const QString &language,
                              const std::optional<QString> &commandLine);
    static QString removal(const LanDevice &device, const QString &language,
                           const std::optional<QString> &commandLine);

    StaticLeaseMessages() = delete;
};
