#pragma once

#include <QString>

#include <optional>

// One row of the router's interface list; identified by its name.
struct NetworkInterface
{
    QString name;
    QString type;
    bool running = false;
    bool disabled = false;
    std::optional<QString> macAddress;

    const QString &id() const { return name; }

    bool operator==(const NetworkInterface &other) const = default;
};
