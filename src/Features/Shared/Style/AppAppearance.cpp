#include "Features/Shared/Style/AppAppearance.h"

#include <QStringList>

namespace {

const QStringList &rawValues()
{
    static const QStringList values{QStringLiteral("system"), QStringLiteral("light"),
                                    QStringLiteral("dark")};
    return values;
}

} // namespace

QString AppAppearance::rawValue() const { return rawValues().at(int(m_value)); }

std::optional<AppAppearance> AppAppearance::fromRawValue(const QString &rawValue)
{
    const qsizetype index = rawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return AppAppearance(Value(index));
}

AppAppearance::ColorScheme AppAppearance::colorScheme() const
{
    switch (m_value) {
    case light: return ColorScheme::light;
    case dark: return ColorScheme::dark;
    case system: break;
    }
    return ColorScheme::followSystem;
}

AppAppearance::ColorScheme AppAppearance::colorSchemeFor(const QString &rawValue)
{
    const std::optional<AppAppearance> appearance = fromRawValue(rawValue);
    return appearance ? appearance->colorScheme() : ColorScheme::followSystem;
}
