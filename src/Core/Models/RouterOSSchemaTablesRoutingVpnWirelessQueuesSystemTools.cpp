#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Models/RouterOSSchemaRows.h"

using namespace RouterOSSchemaRows;

// Dynamic routing, reached as generic access.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::routingFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        RouterOSMenuSchema::genericAccess(
            "/routing ospf instance", RouterOSMenuCategory::routing, "OSPF-Instanzen",
            "Dynamisches Innennetz-Routing-Protokoll — tauscht Routen automatisch mit anderen OSPF-Routern aus.",
            "Nur relevant, wenn mehrere Router im selben Netz eigenständig Routen lernen sollen.",
            "Fehlkonfiguriertes OSPF kann Routen zu bestehenden Netzen überschreiben. Nur mit Netzwerkplan einsetzen."),

        RouterOSMenuSchema::genericAccess(
            "/routing bgp connection", RouterOSMenuCategory::routing, "BGP-Verbindungen",
            "Routing-Protokoll für Verbindungen zwischen unabhängigen Netzen/Providern.",
            "Für Privat-/Kleinnetz i.d.R. nicht nötig — relevant bei eigenem Provider-unabhängigem Adressraum (Multihoming)."),
    };
    return table;
}

// PPP users and profiles; the VPN servers as generic access.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::vpnFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/ppp secret",
            .category = RouterOSMenuCategory::vpn,
            .displayName = "PPP-Benutzer",
            .summary = "Zugangsdaten für PPPoE-/L2TP-/PPTP-/OpenVPN-Einwahl in den Router.",
            .explanation = "Jeder Benutzer kann optional einem Profil zugeordnet werden, das IP-Pool/DNS/Verschlüsselung vorgibt.",
            .warning = std::nullopt,
            .fields = {
                field("name", "Benutzername", text, noDefault, required,
                      "Frei wählbar, z.B. gast1."),
                field("password", "Passwort", text, noDefault, required,
                      "Ausreichend lang und zufällig wählen."),
                field("service", "Dienst", enumPick({"any", "pppoe", "l2tp", "pptp", "ovpn", "sstp"}), "any", plain,
                      "Für welche Einwahl-Art dieser Benutzer gilt."),
                field("profile", "Profil", menuItemPick("/ppp profile", "name"), noDefault, plain,
                      "Name eines zuvor angelegten PPP-Profils."),
                field("local-address", "Lokale Adresse", text, noDefault, plain,
                      "IP-Adresse des Routers innerhalb dieser Verbindung, ohne Präfix, z.B. 10.10.10.1."),
                field("remote-address", "Adresse für den Client", text, noDefault, plain,
                      "Feste IP für diesen Benutzer (z.B. 10.10.10.2), oder Name eines Adress-Pools."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Benutzer inaktiv schalten, ohne ihn zu löschen."),
            },
            .listColumns = {"name", "service"},
        },

        {
            .menuPath = "/ppp profile",
            .category = RouterOSMenuCategory::vpn,
            .displayName = "PPP-Profile",
            .summary = "Vorlagen (IP-Pool, DNS, Verschlüsselung) für PPP-Benutzer.",
            .explanation = "",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. vpn-clients."),
                field("local-address", "Lokale Adresse", text, noDefault, plain,
                      "IP-Adresse des Routers, ohne Präfix, z.B. 10.10.10.1."),
                field("remote-address", "Adress-Pool für Clients", text, noDefault, plain,
                      "Name eines zuvor angelegten Adress-Pools."),
                field("dns-server", "DNS-Server für Clients", text, noDefault, plain,
                      "Ein oder mehrere Server, kommagetrennt, z.B. 1.1.1.1,8.8.8.8."),
            },
            .listColumns = {"name"},
        },

        RouterOSMenuSchema::genericAccess(
            "/interface l2tp-server server", RouterOSMenuCategory::vpn, "L2TP-VPN-Server",
            "Nimmt eingehende L2TP-VPN-Einwahlen entgegen.",
            "Ein einzelnes Server-weites An/Aus mit gemeinsamen Verschlüsselungs-Einstellungen — Benutzer selbst kommen von \"PPP-Benutzer\"."),

        RouterOSMenuSchema::genericAccess(
            "/interface ovpn-server server", RouterOSMenuCategory::vpn, "OpenVPN-Server",
            "Nimmt eingehende OpenVPN-Einwahlen entgegen.",
            "Braucht zusätzlich ein Zertifikat (\"/certificate\") — Benutzer selbst kommen von \"PPP-Benutzer\"."),
    };
    return table;
}

// The legacy and the newer Wi-Fi driver are separate menus; the newer one uses
// dotted keys of nested properties.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::wirelessFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/interface wireless",
            .category = RouterOSMenuCategory::wireless,
            .displayName = "WLAN (Legacy-Treiber)",
            .summary = "WLAN-Interfaces auf älteren/Standard-Wireless-Chips.",
            .explanation = "Diese Interfaces existieren bereits ab Werk (ein WLAN-Chip = ein Interface) — hier werden sie nur konfiguriert, nicht neu angelegt. Ein Sicherheitsprofil (siehe \"WLAN-Sicherheitsprofile\") muss vorher angelegt sein.",
            .warning = std::nullopt,
            .fields = {
                field("ssid", "Netzwerkname (SSID)", text, noDefault, required,
                      "Der Name, den WLAN-Geräte in der Netzwerkliste sehen, z.B. MeinWLAN."),
                field("security-profile", "Sicherheitsprofil", text, noDefault, plain,
                      "Name eines zuvor unter \"WLAN-Sicherheitsprofile\" angelegten Profils."),
                field("mode", "Modus", enumPick({"ap-bridge", "station", "bridge"}), "ap-bridge", plain,
                      "ap-bridge = Access Point (Normalfall), station = als Client mit einem anderen AP verbinden."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "WLAN-Interface inaktiv schalten, ohne es zu löschen."),
            },
            .listColumns = {"ssid", "mode"},
        },

        {
            .menuPath = "/interface wireless security-profiles",
            .category = RouterOSMenuCategory::wireless,
            .displayName = "WLAN-Sicherheitsprofile",
            .summary = "Verschlüsselung/Passwort-Vorlagen für WLAN-Interfaces (Legacy-Treiber).",
            .explanation = "Ein Profil wird angelegt und dann bei einem WLAN-Interface als \"security-profile\" eingetragen.",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. heimnetz-wpa2."),
                field("mode", "Modus", enumPick({"none", "static-keys-required", "dynamic-keys"}), "dynamic-keys", plain,
                      "dynamic-keys ist der übliche WPA/WPA2-Modus."),
                field("authentication-types", "Authentifizierung", enumPick({"wpa-psk", "wpa2-psk", "wpa-psk,wpa2-psk", "wpa-eap", "wpa2-eap"}), noDefault, plain,
                      "wpa2-psk = WPA2 mit gemeinsamem Passwort (Heimnetz-Standard)."),
                field("wpa2-pre-shared-key", "WPA2-Passwort", text, noDefault, plain,
                      "Mindestens 8 Zeichen."),
            },
            .listColumns = {"name", "authentication-types"},
        },

        {
            .menuPath = "/interface wifi",
            .category = RouterOSMenuCategory::wireless,
            .displayName = "WLAN (neuer wifiwave2/802.11ax-Treiber)",
            .summary = "WLAN-Interfaces auf neueren Wireless-Chips.",
            .explanation = "Anderes, verschachteltes Konfigurationsschema als der Legacy-Treiber (Punkt-Notation wie \"security.passphrase\") — nicht mit \"/interface wireless\" mischen. Nur auf Geräten mit entsprechend neuem WLAN-Chip vorhanden.",
            .warning = "Diese App hat den .set-Pfad für den neuen Treiber noch nie gegen echte Hardware getestet — nach dem Anwenden unbedingt prüfen.",
            .fields = {
                field("ssid", "Netzwerkname (SSID)", text, noDefault, required,
                      "Der Name, den WLAN-Geräte in der Netzwerkliste sehen, z.B. MeinWLAN."),
                field("security.authentication-types", "Authentifizierung", enumPick({"wpa2-psk", "wpa3-psk", "wpa2-psk,wpa3-psk"}), noDefault, plain,
                      "wpa2-psk,wpa3-psk deckt sowohl ältere als auch neuere Geräte ab."),
                field("security.passphrase", "Passwort", text, noDefault, plain,
                      "Mindestens 8 Zeichen."),
                field("datapath.bridge", "Ziel-Bridge", text, noDefault, plain,
                      "Name der Bridge, der dieses WLAN-Netz zugeordnet wird (üblicherweise dieselbe wie das kabelgebundene LAN), z.B. bridge."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "WLAN-Interface inaktiv schalten, ohne es zu löschen."),
            },
            .listColumns = {"ssid"},
        },

        RouterOSMenuSchema::genericAccess(
            "/caps-man manager", RouterOSMenuCategory::wireless, "CAPsMAN-Zentrale",
            "Zentrale Verwaltung mehrerer WLAN-Access-Points von einem Router aus.",
            "Nur relevant mit mehreren WLAN-Access-Points, die zentral verwaltet werden sollen — eigenes, umfangreiches Konfigurationsschema (Konfigurationen/Kanäle/Datapaths)."),
    };
    return table;
}

// Bandwidth limits.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::queueFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/queue simple",
            .category = RouterOSMenuCategory::queues,
            .displayName = "Einfache Bandbreiten-Begrenzung",
            .summary = "Begrenzt Up-/Download einer IP-Adresse oder eines Netzes.",
            .explanation = "Reicht für die meisten Heim-/Kleinnetz-Fälle ohne Mangle-Markierungen aus.",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. limit-gast."),
                field("target", "Ziel", text, noDefault, required,
                      "IP-Adresse oder Netz, das begrenzt wird, mit Präfix, z.B. 192.168.88.50/32."),
                field("max-limit", "Max. Bandbreite (Upload/Download)", text, noDefault, required,
                      "Zwei Werte getrennt durch \"/\", z.B. 10M/50M (Upload/Download)."),
                field("burst-limit", "Burst-Bandbreite", text, noDefault, plain,
                      "Optional: kurzzeitig erlaubte höhere Bandbreite, z.B. 15M/60M."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Begrenzung inaktiv schalten, ohne sie zu löschen."),
            },
            .listColumns = {"name", "target", "max-limit"},
        },

        {
            .menuPath = "/queue tree",
            .category = RouterOSMenuCategory::queues,
            .displayName = "Queue-Baum",
            .summary = "Erweiterte, hierarchische Bandbreiten-Steuerung basierend auf Mangle-Markierungen.",
            .explanation = "Statt einer festen Adresse wirkt ein Queue-Baum-Eintrag auf Verkehr mit einer bestimmten Mangle-Markierung.",
            .warning = "Setzt eine passende Mangle-Regel voraus, die genau diese Markierung setzt (siehe Firewall: Mangle) — ohne die greift ein Queue-Baum-Eintrag ins Leere.",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. queue-gast."),
                field("parent", "Übergeordnet", text, noDefault, required,
                      "Ein Interface (z.B. der WAN-Port, etwa ether1) oder der Name eines anderen Queue-Baum-Eintrags."),
                field("packet-mark", "Paket-/Verbindungsmarkierung", text, noDefault, plain,
                      "Name der Mangle-Markierung, auf die dieser Eintrag wirkt."),
                field("max-limit", "Max. Bandbreite", text, noDefault, plain,
                      "Einzelwert, z.B. 20M."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Begrenzung inaktiv schalten, ohne sie zu löschen."),
            },
            .listColumns = {"name", "parent", "max-limit"},
        },
    };
    return table;
}

// System settings. The mode button's writes always go over the command line.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::systemFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/system identity",
            .category = RouterOSMenuCategory::system,
            .displayName = "Router-Name",
            .summary = "Der Name, unter dem sich der Router meldet (z.B. in Winbox/Terminal-Prompt).",
            .explanation = "",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. MeinRouter."),
            },
            .listColumns = {"name"},
            .isSingleton = true,
        },

        {
            .menuPath = "/system clock",
            .category = RouterOSMenuCategory::system,
            .displayName = "Uhrzeit/Zeitzone",
            .summary = "",
            .explanation = "",
            .warning = std::nullopt,
            .fields = {
                field("time-zone-name", "Zeitzone", text, noDefault, plain,
                      "Z.B. Europe/Berlin."),
            },
            .listColumns = {"time-zone-name"},
            .isSingleton = true,
        },

        {
            .menuPath = "/system routerboard mode-button",
            .category = RouterOSMenuCategory::system,
            .displayName = "Mode-Taste",
            .summary = "Steuert, welches Skript beim Drücken der physischen Mode-Taste am Router ausgeführt wird.",
            .explanation = "Manche RouterBOARD-Geräte (z.B. hEX, cAP, hAP ac², LtAP mini, einige CCR/CRS) haben eine physische Mode-Taste an der Seite. Hier lässt sich festlegen, ob und wie lange sie gedrückt werden muss, damit ein zuvor unter \"Skripte\" angelegtes Skript ausgeführt wird.",
            .warning = "Ab RouterOS 7.1rc4 muss jede Aktivierung oder Änderung dieser Einstellung zusätzlich durch einen physischen Tastendruck (Reset- oder Mode-Taste) innerhalb von 60 Sekunden am Gerät selbst bestätigt werden — eine Änderung über diese App allein reicht nicht.",
            .fields = {
                field("enabled", "Aktiviert", boolean, "no", plain,
                      "Mode-Taste ein-/ausschalten."),
                field("on-event", "Auszuführendes Skript", menuItemPick("/system script", "name"), noDefault, plain,
                      "Name eines zuvor unter \"Skripte\" angelegten Skripts."),
                field("hold-time", "Haltedauer (Min..Max)", text, noDefault, notClearable,
                      "Wie lange die Taste gedrückt gehalten werden muss, als Zeitspanne Min..Max, z.B. \"3s..5s\". Verfügbar ab RouterOS 6.47beta60."),
            },
            .listColumns = {"enabled", "on-event"},
            .isSingleton = true,
            .writesRequireSSH = true,
        },

        {
            .menuPath = "/tr069-client",
            .category = RouterOSMenuCategory::system,
            .displayName = "TR-069",
            .summary = "Fernverwaltung durch einen ACS-Server (meist der des Internetanbieters).",
            .explanation = "TR-069 (CWMP) lässt einen Verwaltungsserver (ACS) den Router aus der Ferne einrichten: Einstellungen setzen, Firmware einspielen, Werte auslesen. Der Router meldet sich in festen Abständen beim ACS; der ACS kann ihn zusätzlich über den Port für Verbindungsanfragen wecken. Ohne ACS-Server (z.B. vom Anbieter oder ein eigener wie GenieACS) hat das keinen Nutzen. Den Zustand der letzten Verbindung zeigen Status und letzter Fehler in der Liste.",
            .warning = "Ein eingeschalteter Client gibt dem ACS praktisch vollen Zugriff auf den Router. Nur einen Server eintragen, dem du vertraust, und nur per https mit Zertifikatsprüfung.",
            .fields = {
                field("enabled", "Eingeschaltet", boolean, "no", plain,
                      "Verbindet sich mit dem ACS-Server. Aus = TR-069 tut nichts."),
                field("acs-url", "ACS-Adresse", text, noDefault, plain,
                      "Adresse des Verwaltungsservers mit https und Port, z.B. https://acs.example.com:7548."),
                field("username", "Benutzername", text, noDefault, plain,
                      "Anmeldung des Routers beim ACS. Leer = ohne Anmeldung."),
                field("password", "Passwort", text, noDefault, plain,
                      "Passwort für die Anmeldung beim ACS."),
                field("periodic-inform-enabled", "Regelmäßig melden", boolean, "yes", plain,
                      "Der Router meldet sich von selbst in festen Abständen beim ACS."),
                field("periodic-inform-interval", "Meldeabstand", duration, "1d", plain,
                      "Wie oft sich der Router beim ACS meldet, z.B. 1d = einmal am Tag."),
                field("connection-request-username", "Benutzer für Verbindungsanfragen", text, noDefault, plain,
                      "Mit diesem Namen weckt der ACS den Router. Leer = ohne Anmeldung, dann kann jeder, der den Port erreicht, eine Sitzung auslösen."),
                field("connection-request-password", "Passwort für Verbindungsanfragen", text, noDefault, plain,
                      "Passwort, mit dem der ACS den Router weckt."),
                field("connection-request-port", "Port für Verbindungsanfragen", integer, "7547", plain,
                      "Auf diesem TCP-Port nimmt der Router Weckrufe vom ACS an (Standard 7547). Aus dem Internet nur erreichbar, wenn die Firewall ihn freigibt."),
                field("provisioning-code", "Provisionierungscode", text, noDefault, plain,
                      "Optional: Kennung, die der Router dem ACS mitschickt, damit dieser die passende Konfiguration wählt."),
                field("client-certificate", "Client-Zertifikat", text, "none", plain,
                      "Optional: Name eines Zertifikats unter /certificate, mit dem sich der Router beim ACS ausweist. none = keins."),
                field("check-certificate", "Zertifikat prüfen", boolean, "yes", plain,
                      "Prüft bei https das Zertifikat des ACS. Aus nur zum Testen, sonst kann sich ein fremder Server als ACS ausgeben."),
            },
            .listColumns = {"enabled", "acs-url", "status", "last-session-error"},
            .isSingleton = true,
        },

        {
            .menuPath = "/system ntp client",
            .category = RouterOSMenuCategory::system,
            .displayName = "Zeitserver (NTP)",
            .summary = "Hält die Router-Uhr über einen Zeitserver synchron.",
            .explanation = "Die Server-Liste selbst liegt in einem eigenen Menü (\"NTP-Zeitserver-Liste\") — hier nur Ein/Aus und Modus.",
            .warning = "Falsche Systemzeit kann Zertifikatsprüfungen (HTTPS/REST) und Log-Zeitstempel durcheinanderbringen.",
            .fields = {
                field("enabled", "Aktiviert", boolean, "yes", plain,
                      "Zeitsynchronisation ein-/ausschalten."),
                field("mode", "Modus", enumPick({"unicast", "broadcast", "multicast", "manycast"}), "unicast", plain,
                      "Fast immer \"unicast\" (direkte Anfrage an feste Server)."),
            },
            .listColumns = {"enabled", "mode"},
            .isSingleton = true,
        },

        {
            .menuPath = "/system ntp client servers",
            .category = RouterOSMenuCategory::system,
            .displayName = "NTP-Zeitserver-Liste",
            .summary = "Die Zeitserver, die der Client abfragt.",
            .explanation = "\"servers\" ist bei RouterOS 7.x kein Feld am NTP-Client selbst, sondern eine eigene Liste — jeder Server ist ein eigener Eintrag hier (statt kommagetrennt in einem Textfeld).",
            .warning = std::nullopt,
            .fields = {
                field("address", "Adresse", text, noDefault, required,
                      "Hostname oder Adresse eines Zeitservers, z.B. pool.ntp.org."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Diesen Server deaktivieren, ohne ihn zu löschen."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Nur zur eigenen Wiedererkennung."),
            },
            .listColumns = {"address", "disabled"},
        },

        RouterOSMenuSchema::genericAccess(
            "/system logging", RouterOSMenuCategory::system, "Protokollierung",
            "Was der Router mitschreibt und wohin (Speicher, Datei, Remote-Syslog, E-Mail).",
            "Besteht aus \"rules\" (was protokolliert wird) und \"actions\" (wohin) — hier generischer Zugriff, verwandte Teile über \"Eigener Menüpfad\" (z.B. \"/system logging action\")."),

        {
            .menuPath = "/system scheduler",
            .category = RouterOSMenuCategory::system,
            .displayName = "Zeitplaner",
            .summary = "Führt ein hinterlegtes Skript zu festen Zeiten/Intervallen aus.",
            .explanation = "",
            .warning = "Ein fehlerhaftes geplantes Skript kann unbeaufsichtigt wiederholt Änderungen vornehmen — vor dem Einplanen einmal manuell testen.",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. taeglicher-neustart."),
                field("start-time", "Startzeit", text, noDefault, plain,
                      "Z.B. 00:00:00 oder \"startup\"."),
                field("interval", "Intervall", duration, noDefault, plain,
                      "Wie oft wiederholt wird. Alles auf 0 lassen = nur einmal zur Startzeit."),
                field("on-event", "Auszuführendes Skript", menuItemPick("/system script", "name"), noDefault, plain,
                      "Name eines zuvor unter \"Skripte\" angelegten Skripts."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Zeitplan inaktiv schalten, ohne ihn zu löschen."),
            },
            .listColumns = {"name", "interval"},
        },

        {
            .menuPath = "/system script",
            .category = RouterOSMenuCategory::system,
            .displayName = "Skripte",
            .summary = "Gespeicherte RouterOS-Befehlsfolgen, die manuell oder per Scheduler ausgeführt werden.",
            .explanation = "",
            .warning = "Skripte laufen mit den Rechten des Routers selbst — kein Unterschied zu manuell eingegebenen Befehlen.",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. backup-taeglich."),
                field("source", "Skript-Inhalt", text, noDefault, plain,
                      "RouterOS-Befehle, z.B. \":log info \\\"Test\\\"\"."),
            },
            .listColumns = {"name"},
        },

        {
            .menuPath = "/user",
            .category = RouterOSMenuCategory::system,
            .displayName = "Benutzerkonten",
            .summary = "Zugangskonten für den Router (Winbox/SSH/REST/Terminal).",
            .explanation = "",
            .warning = "Das zum Verbinden genutzte eigene Konto hier nicht versehentlich löschen oder herabstufen.",
            .fields = {
                field("name", "Benutzername", text, noDefault, required,
                      "Frei wählbar, z.B. admin2."),
                field("password", "Passwort", text, noDefault, plain,
                      "Ausreichend lang und zufällig wählen."),
                field("group", "Rechte-Gruppe", enumPick({"full", "write", "read"}), "full", plain,
                      "full = Vollzugriff, write = ohne Benutzerverwaltung, read = nur lesen."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Konto inaktiv schalten, ohne es zu löschen."),
            },
            .listColumns = {"name", "group"},
        },
    };
    return table;
}

// Monitoring and mail.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::toolFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/tool netwatch",
            .category = RouterOSMenuCategory::tools,
            .displayName = "Netwatch",
            .summary = "Überwacht laufend, ob eine Adresse erreichbar ist, und kann bei Statuswechsel ein Skript auslösen.",
            .explanation = "",
            .warning = std::nullopt,
            .fields = {
                field("host", "Zu überwachende Adresse", text, noDefault, required,
                      "IP-Adresse oder Hostname, ohne Präfix, z.B. 192.168.88.1 oder 8.8.8.8."),
                field("interval", "Prüf-Intervall", duration, "10s", plain,
                      "Wie oft die Erreichbarkeit geprüft wird."),
                field("up-script", "Skript bei Erreichbarkeit", text, noDefault, plain,
                      "Name eines Skripts unter \"Skripte\"."),
                field("down-script", "Skript bei Nichterreichbarkeit", text, noDefault, plain,
                      "Name eines Skripts unter \"Skripte\"."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Überwachung inaktiv schalten, ohne sie zu löschen."),
            },
            .listColumns = {"host"},
        },

        {
            .menuPath = "/tool e-mail",
            .category = RouterOSMenuCategory::tools,
            .displayName = "E-Mail-Versand",
            .summary = "Postausgangs-Server, den Scheduler/Netwatch/Skripte für Benachrichtigungen nutzen.",
            .explanation = "Ein einzelner, geräteweiter Satz Einstellungen — kein Menü mit mehreren Einträgen.",
            .warning = std::nullopt,
            .fields = {
                field("address", "Mailserver-Adresse", text, noDefault, required,
                      "Hostname oder Adresse des Postausgangsservers, z.B. smtp.example.com."),
                field("port", "Port", integer, noDefault, plain,
                      "Meist 587 (STARTTLS) oder 465 (SSL)."),
                field("from", "Absenderadresse", text, noDefault, plain,
                      "Absenderadresse, z.B. router@example.com."),
                field("user", "Benutzername", text, noDefault, plain,
                      "Zugangsdaten des Mailservers."),
                field("password", "Passwort", text, noDefault, plain,
                      "Zugangsdaten des Mailservers."),
            },
            .listColumns = {"address"},
            .isSingleton = true,
        },
    };
    return table;
}
