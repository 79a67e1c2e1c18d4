#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// The sidebar groups of expert mode. The German display name is the raw
// value and the identity; it is shown through L10n.
class RouterOSMenuCategory
{
public:
    enum Value {
        wireless,
        interfaces,
        vpn,
        ipAddressing,
        firewallFilter,
        firewallNat,
        firewallMangle,
        firewallRaw,
        firewallAddressLists,
        routing,
        system,
        queues,
        tools,
        userManager,
        iot,
    };

    constexpr RouterOSMenuCategory(Value value) : m_value(value) {}

    QString rawValue() const;
    QString id() const { return rawValue(); }
    // Only an exact display name (case and blanks included) names a category.
    static std::optional<RouterOSMenuCategory> fromRawValue(const QString &rawValue);

    // Expert mode shows consecutive firewall categories as one block.
    constexpr bool isFirewall() const { return m_value >= firewallFilter && m_value <= firewallAddressLists; }

    // All fifteen, in declaration order.
    static const QList<RouterOSMenuCategory> &allCases();

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const RouterOSMenuCategory &other) const = default;

private:
    Value m_value;
};

inline size_t qHash(const RouterOSMenuCategory &category, size_t seed = 0) noexcept
{
    return qHash(category.rawValue(), seed);
}
