#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// One card of the network overview: an interface, address, pool, DHCP item,
// route, firewall rule or address list of the router.
struct OverviewNode
{
    // The five columns, in column order. The raw value is the column label
    // (German, shown through L10n) and the identity.
    class Category
    {
    public:
        enum Value { interface, ipAddress, service, route, firewall };

        constexpr Category(Value value) : m_value(value) {}

        QString rawValue() const;
        QString id() const { return rawValue(); }
        // Only an exact column label names a category.
        static std::optional<Category> fromRawValue(const QString &rawValue);
        static const QList<Category> &allCases();

        constexpr Value value() const { return m_value; }
        constexpr int index() const { return int(m_value); }
        constexpr bool operator==(const Category &other) const = default;

    private:
        Value m_value;
    };

    // The router item behind a node: its menu ("/ip address") and ".id".
    struct EditTarget
    {
        QString menuPath;
        QString itemID;

        bool operator==(const EditTarget &other) const = default;
    };

    // One row of the detail panel.
    struct DetailRow
    {
        QString key;
        QString value;

        bool operator==(const DetailRow &other) const = default;
    };

    QString id;
    Category category = Category::interface;
    // The interface type, else a fixed word ("pool", "route", ...).
    QString kind;
    QString title;
    std::optional<QString> subtitle;
    QList<DetailRow> detail;
    std::optional<EditTarget> editTarget;

    bool operator==(const OverviewNode &other) const = default;
};

inline size_t qHash(const OverviewNode::Category &category, size_t seed = 0) noexcept
{
    return qHash(category.rawValue(), seed);
}
