#include "Core/Models/OverviewNode.h"

#include <QStringList>

namespace {

const QStringList &categoryRawValues()
{
    static const QStringList values{QStringLiteral("Interfaces"), QStringLiteral("IP-Adressen"),
                                    QStringLiteral("Pools & DHCP"), QStringLiteral("Routen"),
                                    QStringLiteral("Firewall & NAT")};
    return values;
}

} // namespace

QString OverviewNode::Category::rawValue() const { return categoryRawValues().at(int(m_value)); }

std::optional<OverviewNode::Category> OverviewNode::Category::fromRawValue(const QString &rawValue)
{
    const qsizetype index = categoryRawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return Category(Value(index));
}

const QList<OverviewNode::Category> &OverviewNode::Category::allCases()
{
    static const QList<Category> cases{interface, ipAddress, service, route, firewall};
    return cases;
}
