#pragma once

#include <QMap>
#include <QString>

#include <optional>

// One item of a RouterOS menu as read from the router. `id` is the ".id"
// property ("*1F"), "singleton" for the one item of a menu without items, or
// "row-<n>" where a command-line listing shows no id.
struct RouterOSMenuItem
{
    QString id;
    QMap<QString, QString> fields;

    // The first non-empty of ".about" and "comment": why RouterOS marks the
    // item invalid.
    std::optional<QString> invalidReason() const;

    // The field's value, or `fallback` when the item has no such field.
    QString value(const QString &field, const QString &fallback = {}) const
    {
        return fields.value(field, fallback);
    }

    bool operator==(const RouterOSMenuItem &other) const = default;
};
