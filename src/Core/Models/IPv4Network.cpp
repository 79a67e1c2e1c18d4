#include "Core/Models/IPv4Network.h"

#include "Core/Models/InputValidation.h"

#include <QStringList>

namespace {

quint32 octetsValue(const QString &dotted)
{
    quint32 value = 0;
    for (const QString &octet : dotted.split(QLatin1Char('.')))
        value = (value << 8) | quint32(octet.toUInt());
    return value;
}

quint32 maskOf(int prefix) { return prefix >= 32 ? ~quint32(0) : ~(~quint32(0) >> prefix); }

} // namespace

std::optional<quint32> IPv4Network::value(const QString &address)
{
    const QString dotted = address.section(QLatin1Char('/'), 0, 0);
    if (!InputValidation::isIPv4(dotted) || (dotted.size() != address.size() && !InputValidation::isIPv4WithPrefix(address)))
        return std::nullopt;
    return octetsValue(dotted);
}

std::optional<bool> IPv4Network::contains(const QString &network, const QString &host)
{
    const std::optional<quint32> address = value(host);
    if (!InputValidation::isIPv4WithPrefix(network) || !address)
        return std::nullopt;
    const qsizetype slash = network.indexOf(QLatin1Char('/'));
    const quint32 mask = maskOf(network.mid(slash + 1).toInt());
    return (octetsValue(network.left(slash)) & mask) == (*address & mask);
}

std::optional<QString> IPv4Network::of(const QString &address)
{
    if (!InputValidation::isIPv4WithPrefix(address))
        return std::nullopt;
    const qsizetype slash = address.indexOf(QLatin1Char('/'));
    const int prefix = address.mid(slash + 1).toInt();
    quint32 value = octetsValue(address.left(slash));
    const quint32 mask = ~quint32(0) << (32 - prefix);
    value &= mask;
    return QStringLiteral("%1.%2.%3.%4/%5")
        .arg(value >> 24)
        .arg((value >> 16) & 0xff)
        .arg((value >> 8) & 0xff)
        .arg(value & 0xff)
        .arg(prefix);
}
