#pragma once

#include "Core/Models/RouterOSMenuItemTable.h"

#include <QExplicitlySharedDataPointer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// One item of a RouterOS menu as read from the router. `id` is the ".id"
// property ("*1F"), "singleton" for the one item of a menu without items, or
// "row-<n>" where a command-line listing shows no id. The other properties
// are text; keys() and values() give them in plain character order of the
// keys. Two items are equal when their ids and their properties are.
//
// An item taken from a RouterOSMenuItemList reads the list's packed storage
// (and keeps it alive); changing the item gives it storage of its own.
class RouterOSMenuItem
{
public:
    QString id;

    RouterOSMenuItem() = default;
    RouterOSMenuItem(QString itemId, const QMap<QString, QString> &fields = {});

    // The field's value, or `fallback` when the item has no such field.
    QString value(const QString &field, const QString &fallback = {}) const;
    // The field's value, or nothing when the item has no such field.
    std::optional<QString> field(const QString &name) const;
    bool contains(const QString &field) const;
    qsizetype fieldCount() const;
    QStringList keys() const;
    // In the order of keys().
    QStringList values() const;
    // Adds (key, value) of every field to `fields`, in the order of keys():
    // one pass, for a caller that wants both.
    void appendFieldsTo(QList<QPair<QString, QString>> &fields) const;
    QMap<QString, QString> toMap() const;

    // Sets the field, replacing a value it had.
    void insert(const QString &field, const QString &value);
    void remove(const QString &field);

    // The first non-empty of ".about" and "comment": why RouterOS marks the
    // item invalid.
    std::optional<QString> invalidReason() const;

    bool operator==(const RouterOSMenuItem &other) const;

private:
    friend class RouterOSMenuItemList;

    RouterOSMenuItem(QString itemId, QExplicitlySharedDataPointer<const RouterOSMenuItemTable> table, qsizetype row)
        : id(std::move(itemId)), m_table(std::move(table)), m_row(row)
    {
    }

    qsizetype find(const QString &field) const { return m_table ? m_table->find(m_row, field) : -1; }
    // The property entries in key order.
    QList<qsizetype> sortedEntries() const;

    QExplicitlySharedDataPointer<const RouterOSMenuItemTable> m_table;
    qsizetype m_row = 0;
};
