#include "Features/Devices/StaticLeaseMessages.h"

#include "Core/Localization/L10n.h"

namespace {

QString hostPart(const LanDevice &device)
{
    return device.hostName ? QStringLiteral(" (") + *device.hostName + QLatin1Char(')') : QString();
}

} // namespace

QString StaticLeaseMessages::reconnectNote()
{
    return QStringLiteral("Wichtig: Das Gerät muss die Verbindung jetzt selbst neu aufbauen (Netzwerkkabel kurz "
                          "ziehen und stecken, WLAN aus und an, oder neu starten). Erst dann bekommt es automatisch "
                          "wieder eine Adresse per DHCP, eventuell eine andere als bisher.");
}

QString StaticLeaseMessages::assignment(const LanDevice &device, const QString &language,
                                        const std::optional<QString> &commandLine)
{
    const auto t = [&language](const QString &text) { return L10n::t(text, language); };
    return device.ipAddress + QLatin1Char(' ') + t(QStringLiteral("wird dauerhaft an")) + QLatin1Char(' ')
           + device.macAddress + hostPart(device)
           + t(QStringLiteral(" gebunden — die Adresse ändert sich für dieses Gerät nicht mehr automatisch."))
           + t(QStringLiteral("\n\nRückgängig machen: hier im LAN-Scanner-Tab über das Menü \"⋯\" rechts beim Gerät"))
           + t(QStringLiteral(" → \"Feste Zuweisung entfernen\". Das Gerät bekommt danach aber nicht sofort"))
           + t(QStringLiteral(" automatisch eine neue Adresse — dafür muss es die Verbindung kurz trennen und"))
           + t(QStringLiteral(" neu aufbauen (Netzwerkkabel kurz ziehen/stecken, WLAN aus/an, oder neu starten)."))
           + t(QStringLiteral("\n\nBefehl:")) + QLatin1Char(' ') + commandLine.value_or(QString());
}

QString StaticLeaseMessages::removal(const LanDevice &device, const QString &language,
                                     const std::optional<QString> &commandLine)
{
    const auto t = [&language](const QString &text) { return L10n::t(text, language); };
    return t(QStringLiteral("Die feste Zuweisung für")) + QLatin1Char(' ') + device.macAddress + hostPart(device)
           + t(QStringLiteral(" wird entfernt. RouterOS kennt keine direkte Umkehrung von \"Make Static\"."))
           + QStringLiteral("\n\n") + t(reconnectNote()) + t(QStringLiteral("\n\nBefehl:")) + QLatin1Char(' ')
           + commandLine.value_or(QString());
}
