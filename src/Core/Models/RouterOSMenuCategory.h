#pragma once

#include <QList>
#include <QString>

#include <optional>

// The groups of RouterOS menus in expert mode. The raw value is the German
// display name; it is also the identity. Screens outside expert mode use a
// category only to pick the tint of a section card.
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
    // Exact match on the display name, letter case and blanks included.
    static std::optional<RouterOSMenuCategory> fromRawValue(const QString &rawValue);
    static const QList<RouterOSMenuCategory> &allCases();

    bool isFirewall() const;

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const RouterOSMenuCategory &other) const = default;

private:
    Value m_value;
};

inline size_t qHash(const RouterOSMenuCategory &category, size_t seed = 0) noexcept
{
    return qHash(category.rawValue(), seed);
}
