#include "Core/Models/RouterPackage.h"
#include "Core/Models/TextLines.h"
#include "Core/Models/TextParsing.h"

#include <QStringList>

bool RouterPackage::isValidName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'-'))
            return false;
    }
    return true;
}

bool RouterPackage::isScheduledForInstall() const
{
    return scheduled.contains(QLatin1String("install"))
           && !scheduled.contains(QLatin1String("uninstall"));
}

std::optional<RouterPackage> RouterPackage::parse(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (fields.size() != 6)
        return std::nullopt;
    QStringList trimmed;
    for (const QString &field : fields)
        trimmed << TextParsing::trimmedBlanks(field);
    if (!isValidName(trimmed.at(0)))
        return std::nullopt;
    RouterPackage package;
    package.name = trimmed.at(0);
    package.isAvailable = trimmed.at(1) == QLatin1String("true");
    package.isDisabled = trimmed.at(2) == QLatin1String("true");
    package.scheduled = trimmed.at(3);
    // Anything but a decimal within 64 bits counts as 0.
    package.sizeBytes = TextParsing::integer(trimmed.at(4)).value_or(0);
    package.version = trimmed.at(5);
    return package;
}

QList<RouterPackage> RouterPackage::parseList(const QString &text)
{
    QList<RouterPackage> packages;
    for (const QString &line : TextLines::nonEmptyLines(text)) {
        if (auto package = parse(line))
            packages.append(*package);
    }
    return packages;
}

const QMap<QString, QString> &RouterPackage::descriptions()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("routeros"), QStringLiteral("Das Betriebssystem des Routers selbst. Kann nicht entfernt werden.")},
        {QStringLiteral("wireless"), QStringLiteral("Treiber und Werkzeuge für WLAN (bis 802.11ac) und 60-GHz-Funk.")},
        {QStringLiteral("wifi-qcom"), QStringLiteral("Pflicht-Treiber für WLAN nach 802.11ax (Wi-Fi 6).")},
        {QStringLiteral("wifi-qcom-ac"), QStringLiteral("Optionaler WLAN-Treiber für passende 802.11ac-Funkchips.")},
        {QStringLiteral("hotspot"), QStringLiteral("Hotspot: Anmeldeseite (Login-Portal) für Gäste-WLAN oder Gäste-LAN.")},
        {QStringLiteral("calea"), QStringLiteral("Datenerfassung für US-Behörden (Gesetz CALEA). Im Heimnetz nicht nötig.")},
        {QStringLiteral("container"), QStringLiteral("Lässt Linux-Container direkt auf dem Router laufen.")},
        {QStringLiteral("dude"), QStringLiteral("The Dude: Überwachung des ganzen Netzwerks mit Netzwerkkarte.")},
        {QStringLiteral("gps"), QStringLiteral("Unterstützung für GPS-Empfänger.")},
        {QStringLiteral("iot"), QStringLiteral("Internet der Dinge: MQTT, LoRa, Bluetooth, GPIO und Modbus (je nach Hardware).")},
        {QStringLiteral("lora"), QStringLiteral("Platzhalter für alte LoRa-Einstellungen. LoRa steckt heute im Paket iot.")},
        {QStringLiteral("lte"), QStringLiteral("Treiber für das eingebaute LTE-Modem, nur beim SXT LTE nötig.")},
        {QStringLiteral("netinstall"), QStringLiteral("Netinstall-Server: spielt RouterOS über das Netzwerk auf andere MikroTik-Geräte.")},
        {QStringLiteral("openflow"), QStringLiteral("OpenFlow: Steuerung durch einen externen SDN-Controller.")},
        {QStringLiteral("rose-storage"), QStringLiteral("Rechenzentrums-Funktionen für Datenträger: RAID, rsync, iSCSI, NFS, SMB und mehr.")},
        {QStringLiteral("tr069-client"), QStringLiteral("TR-069: Fernverwaltung durch einen Internetanbieter.")},
        {QStringLiteral("ups"), QStringLiteral("Überwachung einer angeschlossenen APC-USV (unterbrechungsfreie Stromversorgung).")},
        {QStringLiteral("user-manager"), QStringLiteral("User Manager: Benutzerverwaltung für Hotspot und andere Dienste.")},
        {QStringLiteral("zerotier"), QStringLiteral("ZeroTier: virtuelles Netzwerk über das Internet.")},
        {QStringLiteral("extra-nic"), QStringLiteral("Zusätzliche Netzwerkkarten-Treiber für Nicht-MikroTik-Hardware.")},
        {QStringLiteral("switch-marvell"), QStringLiteral("Pflicht-Treiber für Switches der Serie CRS8xx.")},
        {QStringLiteral("iot-bt-extra"), QStringLiteral("Unterstützung für USB-Bluetooth-Adapter (ab Bluetooth LE 4.0).")},
    };
    return table;
}

const QMap<QString, QString> &RouterPackage::menuPackages()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("/ip hotspot"), QStringLiteral("hotspot")},
        {QStringLiteral("/tr069-client"), QStringLiteral("tr069-client")},
        {QStringLiteral("/iot"), QStringLiteral("iot")},
        {QStringLiteral("/user-manager"), QStringLiteral("user-manager")},
        {QStringLiteral("/dude"), QStringLiteral("dude")},
        {QStringLiteral("/system gps"), QStringLiteral("gps")},
        {QStringLiteral("/system ups"), QStringLiteral("ups")},
        {QStringLiteral("/openflow"), QStringLiteral("openflow")},
        {QStringLiteral("/tool netinstall"), QStringLiteral("netinstall")},
        {QStringLiteral("/tool calea"), QStringLiteral("calea")},
    };
    return table;
}

std::optional<QString> RouterPackage::requiredPackage(const QString &menuPath)
{
    const QMap<QString, QString> &table = menuPackages();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (menuPath == it.key() || menuPath.startsWith(it.key() + QLatin1Char(' ')))
            return it.value();
    }
    return std::nullopt;
}
