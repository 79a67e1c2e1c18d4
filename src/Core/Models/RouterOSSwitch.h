#pragma once

#include <QString>

// RouterOS writes a switch either way: "yes" equals "true", "no" equals
// "false". Other values stay as they are, so they compare exactly.
inline QString normalizedSwitch(const QString &value)
{
    const QString lower = value.toLower();
    if (lower == QLatin1String("yes") || lower == QLatin1String("true"))
        return QStringLiteral("true");
    if (lower == QLatin1String("no") || lower == QLatin1String("false"))
        return QStringLiteral("false");
    return value;
}
