#include "Features/Shared/Style/ColorTheme.h"

#include "Features/Shared/Style/NamedColor.h"
#include "Features/Shared/Style/PastelColor.h"

namespace {

const QStringList &rawValues()
{
    static const QStringList values{QStringLiteral("pastel"), QStringLiteral("standard"),
                                    QStringLiteral("highContrast")};
    return values;
}

// The three colour families every menu category falls into, besides
// interfaces and addressing.
enum class CategoryFamily { interfaces, ipAddressing, firewall, routing, service };

CategoryFamily familyOf(RouterOSMenuCategory category)
{
    if (category.isFirewall())
        return CategoryFamily::firewall;
    if (category == RouterOSMenuCategory::interfaces)
        return CategoryFamily::interfaces;
    if (category == RouterOSMenuCategory::ipAddressing)
        return CategoryFamily::ipAddressing;
    if (category == RouterOSMenuCategory::routing)
        return CategoryFamily::routing;
    return CategoryFamily::service;
}

} // namespace

QString ColorTheme::rawValue() const { return rawValues().at(int(m_value)); }

std::optional<ColorTheme> ColorTheme::fromRawValue(const QString &rawValue)
{
    const qsizetype index = rawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return ColorTheme(Value(index));
}

QList<ColorTheme> ColorTheme::allCases() { return {pastel, standard, highContrast}; }

QColor ColorTheme::color(RouterOSMenuCategory category, bool dark) const
{
    struct Row
    {
        int pastelRow;
        PastelColor standardColor;
        PastelColor highContrastColor;
    };
    const Row row = [&]() -> Row {
    switch (familyOf(category)) {
    case CategoryFamily::interfaces: return {1, NamedColor::blue, NamedColor::yellow};
    case CategoryFamily::ipAddressing: return {2, NamedColor::teal, NamedColor::green};
    case CategoryFamily::firewall: return {5, NamedColor::red, NamedColor::indigo};
    case CategoryFamily::routing: return {4, NamedColor::orange, NamedColor::cyan};
    case CategoryFamily::service: break;
    }
    return {3, NamedColor::purple, NamedColor::pink};
    }();
    return pick(row.pastelRow, row.standardColor, row.highContrastColor, dark);
}

QColor ColorTheme::pick(int pastelRow, const PastelColor &standardColor, const PastelColor &highContrastColor,
                        bool dark) const
{
    switch (m_value) {
    case pastel: return PastelColor::paletteRow(pastelRow).resolved(dark);
    case standard: return standardColor.resolved(dark);
    case highContrast: return highContrastColor.resolved(dark);
    }
    return {};
}

QColor ColorTheme::color(OverviewNode::Category category, bool dark) const
{
    switch (category.value()) {
    case OverviewNode::Category::interface: return pick(1, NamedColor::blue, NamedColor::yellow, dark);
    case OverviewNode::Category::ipAddress: return pick(2, NamedColor::teal, NamedColor::green, dark);
    case OverviewNode::Category::service: return pick(3, NamedColor::purple, NamedColor::pink, dark);
    case OverviewNode::Category::route: return pick(4, NamedColor::orange, NamedColor::cyan, dark);
    case OverviewNode::Category::firewall: return pick(5, NamedColor::red, NamedColor::indigo, dark);
    }
    return {};
}

QColor ColorTheme::color(OverviewEdgeKind kind, bool dark) const
{
    switch (kind.value()) {
    case OverviewEdgeKind::vlan: return pick(6, NamedColor::indigo, NamedColor::yellow, dark);
    case OverviewEdgeKind::bridgePort: return pick(7, NamedColor::cyan, NamedColor::brown, dark);
    case OverviewEdgeKind::wireguardPeer: return pick(8, NamedColor::pink, NamedColor::mint, dark);
    case OverviewEdgeKind::ipAddress: return pick(9, NamedColor::teal, NamedColor::green, dark);
    case OverviewEdgeKind::dhcp: return pick(10, NamedColor::purple, NamedColor::cyan, dark);
    case OverviewEdgeKind::route: return pick(11, NamedColor::orange, NamedColor::indigo, dark);
    case OverviewEdgeKind::firewallInterface: return pick(12, NamedColor::red, NamedColor::pink, dark);
    case OverviewEdgeKind::addressList: return pick(13, NamedColor::yellow, NamedColor::blue, dark);
    }
    return {};
}

QColor ColorTheme::pastelBlock(RouterOSMenuCategory category, bool dark)
{
    if (category.isFirewall())
        return PastelColor::paletteRow(18).resolved(dark);
    switch (category.value()) {
    case RouterOSMenuCategory::wireless: return PastelColor::paletteRow(14).resolved(dark);
    case RouterOSMenuCategory::interfaces: return PastelColor::paletteRow(15).resolved(dark);
    case RouterOSMenuCategory::vpn: return PastelColor::paletteRow(16).resolved(dark);
    case RouterOSMenuCategory::ipAddressing: return PastelColor::paletteRow(17).resolved(dark);
    case RouterOSMenuCategory::routing: return PastelColor::paletteRow(19).resolved(dark);
    case RouterOSMenuCategory::system: return PastelColor::paletteRow(20).resolved(dark);
    case RouterOSMenuCategory::queues: return PastelColor::paletteRow(21).resolved(dark);
    case RouterOSMenuCategory::tools: return PastelColor::paletteRow(22).resolved(dark);
    case RouterOSMenuCategory::userManager: return PastelColor::paletteRow(23).resolved(dark);
    case RouterOSMenuCategory::iot: return PastelColor::paletteRow(24).resolved(dark);
    default: return PastelColor::paletteRow(18).resolved(dark);
    }
}

QColor ColorTheme::blockTint(std::optional<RouterOSMenuCategory> category, const QString &themeRaw,
                             bool dark)
{
    if (!category) {
        QColor grey = NamedColor::secondary.resolved(dark);
        grey.setAlphaF(0.12f);
        return grey;
    }
    const std::optional<ColorTheme> theme = fromRawValue(themeRaw);
    if (!theme || *theme == pastel)
        return pastelBlock(*category, dark);
    QColor tint = theme->color(*category, dark);
    tint.setAlphaF(0.12f);
    return tint;
}
