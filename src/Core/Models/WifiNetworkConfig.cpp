#include "Core/Models/WifiNetworkConfig.h"

#include <algorithm>

namespace {

constexpr qsizetype longestSsidBytes = 32;

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

bool isRawKey(const QString &password)
{
    return password.size() == 64 && std::all_of(password.cbegin(), password.cend(), isHexDigit);
}

} // namespace

QList<RouterOSCommand> WifiNetworkConfig::buildCommands() const
{
    if (!enabled)
        return {};
    const QString profile = QStringLiteral("sec_") + interfaceName;
    const QString quotedSsid = QLatin1Char('"') + ssid + QLatin1Char('"');
    return {
        RouterOSCommand(QStringLiteral("/interface wireless security-profiles"), RouterOSCommand::Operation::add(),
                        {{QStringLiteral("name"), profile},
                         {QStringLiteral("mode"), QStringLiteral("dynamic-keys")},
                         {QStringLiteral("authentication-types"), QStringLiteral("wpa2-psk")},
                         {QStringLiteral("wpa2-pre-shared-key"), password}},
                        QStringLiteral("WLAN-Sicherheitsprofil für ") + quotedSsid + QStringLiteral(" anlegen (WPA2)")),
        RouterOSCommand(QStringLiteral("/interface wireless"),
                        RouterOSCommand::Operation::set(QStringLiteral("name"), interfaceName),
                        {{QStringLiteral("ssid"), ssid},
                         {QStringLiteral("security-profile"), profile},
                         {QStringLiteral("disabled"), QStringLiteral("no")}},
                        QStringLiteral("WLAN ") + quotedSsid + QStringLiteral(" auf ") + interfaceName
                            + QStringLiteral(" aktivieren")),
    };
}

bool WifiNetworkConfig::hasInvalidSSID() const
{
    return enabled && !ssid.isEmpty() && ssid.toUtf8().size() > longestSsidBytes;
}

WifiNetworkConfig::PasswordProblem WifiNetworkConfig::passwordProblem() const
{
    if (password.isEmpty() || isRawKey(password))
        return PasswordProblem::none;
    const bool printableAscii = std::all_of(password.cbegin(), password.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() <= 0x7e;
    });
    if (!printableAscii)
        return PasswordProblem::characters;
    if (password.size() < 8 || password.size() > 63)
        return PasswordProblem::length;
    return PasswordProblem::none;
}

bool WifiNetworkConfig::hasInvalidInput() const
{
    if (!enabled)
        return false;
    return ssid.isEmpty() || ssid.toUtf8().size() > longestSsidBytes || password.isEmpty()
           || passwordProblem() != PasswordProblem::none;
}
