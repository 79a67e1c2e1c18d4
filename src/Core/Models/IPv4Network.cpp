#include "Core/Models/IPv4Network.h"

#include "Core/Models/InputValidation.h"

#include <QStringList>

std::optional<QString> IPv4Network::of(const QString &address)
{
    if (!InputValidation::isIPv4WithPrefix(address))
        return std::nullopt;
    const qsizetype slash = address.indexOf(QLatin1Char('/'));
    const int prefix = address.mid(slash + 1).toInt();
    const QStringList octets = address.left(slash).split(QLatin1Char('.'));
    quint32 value = 0;
    for (const QString &octet : octets)
        value = (value << 8) | quint32(octet.toUInt());
    const quint32 mask = ~quint32(0) << (32 - prefix);
    value &= mask;
    return QStringLiteral("%1.%2.%3.%4/%5")
        .arg(value >> 24)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff)
        .arg(prefix);
}
