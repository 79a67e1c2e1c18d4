#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

// What an edge of the network overview means. The raw value is the legend
// text (German, shown through L10n) and the identity; the order of the cases
// is the order of the legend.
class OverviewEdgeKind
{
public:
    enum Value { vlan, bridgePort, wireguardPeer, ipAddress, dhcp, route, firewallInterface, addressList };

    constexpr OverviewEdgeKind(Value value) : m_value(value) {}

    QString rawValue() const;
    QString id() const { return rawValue(); }
    // Only an exact legend text names a kind.
    static std::optional<OverviewEdgeKind> fromRawValue(const QString &rawValue);
    // All eight, in legend order.
    static const QList<OverviewEdgeKind> &allCases();

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const OverviewEdgeKind &other) const = default;

private:
    Value m_value;
};

inline size_t qHash(const OverviewEdgeKind &kind, size_t seed = 0) noexcept
{
    return qHash(kind.rawValue(), seed);
}
