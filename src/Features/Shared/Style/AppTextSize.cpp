#include "Features/Shared/Style/AppTextSize.h"

#include <QStringList>

namespace {

const QStringList &rawValues()
{
    static const QStringList values{QStringLiteral("small"), QStringLiteral("standard"),
                                    QStringLiteral("large"), QStringLiteral("extraLarge")};
    return values;
}

} // namespace

QString AppTextSize::rawValue() const { return rawValues().at(int(m_value)); }

std::optional<AppTextSize> AppTextSize::fromRawValue(const QString &rawValue)
{
    const qsizetype index = rawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return AppTextSize(Value(index));
}

QList<AppTextSize> AppTextSize::allCases() { return {small, standard, large, extraLarge}; }

double AppTextSize::fontScale() const
{
    switch (m_value) {
    case small: return 0.85;
    case standard: return 1.0;
    case large: return 1.2;
    case extraLarge: return 1.4;
    }
    return 1.0;
}

double AppTextSize::baseFontSize() const { return 13.0 * fontScale(); }

AppTextSize AppTextSize::forRawValue(const QString &rawValue)
{
    return fromRawValue(rawValue).value_or(standard);
}
