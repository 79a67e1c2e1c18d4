#include "Features/Shared/Style/UIDensity.h"

#include <QStringList>

namespace {

const QStringList &rawValues()
{
    static const QStringList values{QStringLiteral("compact"), QStringLiteral("standard"),
                                    QStringLiteral("comfortable")};
    return values;
}

} // namespace

QString UIDensity::rawValue() const { return rawValues().at(int(m_value)); }

std::optional<UIDensity> UIDensity::fromRawValue(const QString &rawValue)
{
    const qsizetype index = rawValues().indexOf(rawValue);
    if (index < 0)
        return std::nullopt;
    return UIDensity(Value(index));
}

QList<UIDensity> UIDensity::allCases() { return {compact, standard, comfortable}; }

UIDensity::ControlSize UIDensity::controlSize() const
{
    switch (m_value) {
    case compact: return ControlSize::small;
    case comfortable: return ControlSize::large;
    case standard: break;
    }
    return ControlSize::regular;
}

UIDensity::ControlSize UIDensity::controlSizeFor(const QString &rawValue)
{
    const std::optional<UIDensity> density = fromRawValue(rawValue);
    return density ? density->controlSize() : ControlSize::regular;
}
