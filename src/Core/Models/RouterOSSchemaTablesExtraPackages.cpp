#include "Core/Models/RouterOSSchemaCatalog.h"
#include "Core/Models/RouterOSSchemaRows.h"

using namespace RouterOSSchemaRows;

// Menus of extra RouterOS packages; they join the system, interfaces and
// tools categories.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::extraPackageFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/system gps",
            .category = RouterOSMenuCategory::system,
            .displayName = "GPS",
            .summary = "Position und genaue Uhrzeit von einem GPS-Empfänger (USB oder eingebaut).",
            .explanation = "Mit einem GPS-Empfänger kennt der Router seine Position und kann seine Uhr ohne Internet stellen. Den Empfänger wählst du über den seriellen Port, den er am Router bekommt.",
            .warning = "Braucht einen GPS-Empfänger am Router. Ohne ihn gibt es keinen Port zur Auswahl (nur none).",
            .fields = {
                field("enabled", "Eingeschaltet", boolean, "no", plain,
                      "Liest den GPS-Empfänger aus."),
                field("port", "Serieller Port", text, "none", notClearable,
                      "Port des Empfängers, z.B. usb1 oder serial0. none = keiner."),
                field("set-system-time", "Systemzeit setzen", boolean, "no", plain,
                      "Stellt die Router-Uhr nach der GPS-Zeit, praktisch ohne Internet oder NTP."),
                field("coordinate-format", "Koordinatenformat", enumPick({"dd", "ddmm", "dms"}), "ddmm", notClearable,
                      "dd = Grad mit Dezimalstellen, ddmm = Grad und Minuten, dms = Grad, Minuten, Sekunden."),
            },
            .listColumns = {"enabled", "port", "set-system-time"},
            .isSingleton = true,
        },

        {
            .menuPath = "/system ups",
            .category = RouterOSMenuCategory::system,
            .displayName = "USV (UPS)",
            .summary = "Überwacht eine USV am USB-Port und fährt den Router bei Stromausfall geordnet herunter.",
            .explanation = "Bei Stromausfall läuft der Router auf Batterie weiter. Er geht in den Ruhezustand, wenn die Zeit ohne Netzstrom abgelaufen ist oder die Restlaufzeit unter die Grenze fällt, und startet wieder, wenn der Strom zurück ist. So geht keine Konfiguration durch eine leere Batterie kaputt.",
            .warning = "Braucht eine USV mit USB-Anschluss am Router. Ohne sie bleibt der Eintrag wirkungslos.",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. usv."),
                field("port", "Port", text, noDefault, required,
                      "Port der USV, z.B. usbhid1."),
                field("offline-time", "Ruhezustand nach", duration, "0s", notClearable,
                      "So lange ohne Netzstrom, dann Ruhezustand. 0 = stattdessen nach Restlaufzeit entscheiden."),
                field("min-runtime", "Mindest-Restlaufzeit", text, "never", notClearable,
                      "Fällt die Restlaufzeit der Batterie darunter, geht der Router in den Ruhezustand, z.B. 5m. never = erst bei Batterie fast leer."),
                field("alarm-setting", "Piepton der USV", enumPick({"immediate", "delayed", "low-battery", "none"}), "immediate", notClearable,
                      "immediate = sofort bei Stromausfall, delayed = verzögert, low-battery = erst bei schwacher Batterie, none = nie."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Eintrag vorübergehend abschalten."),
            },
            .listColumns = {"name", "port", "offline-time", "min-runtime"},
        },

        RouterOSMenuSchema::genericAccess(
            "/openflow", RouterOSMenuCategory::interfaces, "OpenFlow",
            "Lässt einen SDN-Controller die Switch-Ports des Routers steuern.",
            "Mit OpenFlow entscheidet ein externer Controller (z.B. ONOS oder Ryu), wie Pakete zwischen den Ports weitergeleitet werden. Unterpunkte wie flow, group, meter und port erreichst du über \"Eigener Menüpfad\", z.B. /openflow port.",
            "Ohne Controller im Netz hat das keine Wirkung. Ein falsch eingestellter Controller kann den Datenverkehr an den eingebundenen Ports stoppen."),

        RouterOSMenuSchema::genericAccess(
            "/tool netinstall", RouterOSMenuCategory::tools, "Netinstall",
            "Der Router installiert andere MikroTik-Geräte über das Netz neu.",
            "Jede Regel legt fest, welches Gerät (Port, MAC-Adresse) welche RouterOS-Version und welche Zusatzpakete bekommt, optional mit Skript. Das Zielgerät muss im Netinstall-Modus starten (Reset-Taste beim Einschalten gedrückt halten). Gefundene Geräte stehen unter /tool netinstall devices, der Ordner für Downloads unter /tool netinstall settings.",
            "Netinstall löscht auf dem Zielgerät alles, je nach Regel auch die Konfiguration. Die Regel nur an den Port binden, an dem das Zielgerät hängt."),

        RouterOSMenuSchema::genericAccess(
            "/tool calea", RouterOSMenuCategory::tools, "CALEA (Mitschnitt)",
            "Schneidet Datenverkehr bestimmter Adressen mit, für Behörden nach US-Recht (CALEA).",
            "Jede Regel nennt Fall-ID und Fallname, die Zieladresse oder den Port und schreibt den Verkehr als pcap-Datei auf den Router. Für Heimnetze nicht gedacht.",
            "Fremden Datenverkehr mitzuschneiden ist in Deutschland ohne Rechtsgrundlage strafbar. Nur mit klarer Erlaubnis und nur für den eigenen Verkehr nutzen; pcap-Dateien füllen außerdem schnell den Flash."),
    };
    return table;
}

// The Dude: the server switch and two lists its client fills.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::dudeFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/dude",
            .category = RouterOSMenuCategory::tools,
            .displayName = "The Dude: Server",
            .summary = "Netzwerk-Überwachung von MikroTik: der Server läuft auf dem Router.",
            .explanation = "The Dude zeichnet eine Karte des Netzes, prüft Geräte und Dienste regelmäßig und meldet Ausfälle. Hier schaltest du nur den Server ein. Eingerichtet wird alles mit dem Dude-Client (Windows; auf dem Mac nur über Wine oder eine VM), der sich mit Router-Adresse, Benutzer und Passwort verbindet.",
            .warning = "Die Dude-Datenbank wächst mit jedem überwachten Gerät und schreibt laufend. Auf Routern mit kleinem Flash (z.B. hEX, 16 MB) den Datenordner auf einen USB-Stick oder eine SD-Karte legen.",
            .fields = {
                field("enabled", "Eingeschaltet", boolean, "no", plain,
                      "Startet den Dude-Server."),
                field("data-directory", "Datenordner", text, "dude", notClearable,
                      "Wo die Datenbank liegt, z.B. dude (interner Flash) oder usb1/dude (USB-Stick)."),
            },
            .listColumns = {"enabled", "status", "data-directory"},
            .isSingleton = true,
        },

        {
            .menuPath = "/dude device",
            .category = RouterOSMenuCategory::tools,
            .displayName = "The Dude: Geräte",
            .summary = "Geräte, die der Dude-Server überwacht.",
            .explanation = "Die Liste füllt der Dude-Client (Netz durchsuchen, Gerät hinzufügen). Nur zum Ansehen.",
            .warning = std::nullopt,
            .fields = {}, // generic access
            .listColumns = {}, // all keys, sorted
            .isFixedList = true,
            .isReadOnlyList = true,
        },

        {
            .menuPath = "/dude service",
            .category = RouterOSMenuCategory::tools,
            .displayName = "The Dude: Dienste",
            .summary = "Überwachte Dienste der Geräte (z.B. ping, http, dns).",
            .explanation = "Die Liste füllt der Dude-Client. Nur zum Ansehen.",
            .warning = std::nullopt,
            .fields = {}, // generic access
            .listColumns = {}, // all keys, sorted
            .isFixedList = true,
            .isReadOnlyList = true,
        },
    };
    return table;
}

// User Manager, the router's RADIUS server, and the router's own RADIUS
// client entries.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::userManagerFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/user-manager",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Einstellungen",
            .summary = "Der RADIUS-Server des Routers: ein- und ausschalten, Ports.",
            .explanation = "User Manager prüft Anmeldungen für Hotspot, VPN (PPP) und WLAN zentral und kann Zeit-, Daten- und Bandbreitenlimits vergeben. Die Dienste fragen ihn per RADIUS. Damit das passiert, muss jeder fragende Router unter \"User Manager: Router\" stehen und selbst einen RADIUS-Server eingetragen haben (/radius); läuft beides auf demselben Router, ist das 127.0.0.1.",
            .warning = std::nullopt,
            .fields = {
                field("enabled", "Eingeschaltet", boolean, "no", plain,
                      "Startet den RADIUS-Server."),
                field("use-profiles", "Profile verwenden", boolean, "no", plain,
                      "Ja = Benutzer brauchen ein Profil mit Limits (z.B. 1 Tag, 5 GB). Nein = Benutzer und Passwort reichen."),
                field("authentication-port", "Port Anmeldung", integer, "1812", plain,
                      "UDP-Port für Anmeldeanfragen, Standard 1812."),
                field("accounting-port", "Port Abrechnung", integer, "1813", plain,
                      "UDP-Port für Sitzungsdaten (Zeit, Datenmenge), Standard 1813."),
            },
            .listColumns = {"enabled", "use-profiles", "authentication-port"},
            .isSingleton = true,
        },

        {
            .menuPath = "/user-manager router",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Router",
            .summary = "Router und Access Points, die bei User Manager anfragen dürfen (RADIUS-Clients).",
            .explanation = "Für den eigenen Router: Adresse 127.0.0.1. Das gemeinsame Geheimnis muss genau so auch unter /radius auf dem fragenden Router stehen.",
            .warning = "Ein kurzes oder geratenes Geheimnis lässt fremde Geräte Anmeldungen prüfen. Lang und zufällig wählen.",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. lokal."),
                field("address", "Adresse", text, noDefault, required,
                      "IP-Adresse des fragenden Routers, für sich selbst 127.0.0.1."),
                field("shared-secret", "Gemeinsames Geheimnis", text, noDefault, required,
                      "Passwort zwischen User Manager und dem fragenden Router."),
                field("coa-port", "CoA-Port", integer, "3799", plain,
                      "Port, über den User Manager laufende Sitzungen ändern oder beenden kann, Standard 3799."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Eintrag vorübergehend abschalten."),
            },
            .listColumns = {"name", "address", "comment"},
        },

        {
            .menuPath = "/user-manager user",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Benutzer",
            .summary = "Die Zugangsdaten, mit denen sich Gäste und Geräte anmelden.",
            .explanation = "Ein Benutzer meldet sich mit Name und Passwort am Hotspot oder per VPN an. Mit \"Profile verwenden\" in den Einstellungen braucht er zusätzlich ein Profil (unter \"Benutzer-Profile\" zuweisen).",
            .warning = std::nullopt,
            .fields = {
                field("name", "Benutzername", text, noDefault, required,
                      "Name für die Anmeldung."),
                field("password", "Passwort", text, noDefault, plain,
                      "Passwort für die Anmeldung."),
                field("group", "Gruppe", menuItemPick("/user-manager user group", "name"), "default", plain,
                      "Legt die erlaubten Anmeldeverfahren fest. Meist default."),
                field("shared-users", "Gleichzeitige Anmeldungen", text, "1", notClearable,
                      "Wie viele Geräte gleichzeitig mit diesem Zugang online sein dürfen, z.B. 1 oder unlimited."),
                field("caller-id", "Nur von Gerät", text, noDefault, plain,
                      "Optional: erlaubt die Anmeldung nur von dieser MAC-Adresse (Hotspot) oder Anrufer-ID."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Sperrt den Benutzer, ohne ihn zu löschen."),
            },
            .listColumns = {"name", "group", "shared-users", "comment"},
        },

        RouterOSMenuSchema::genericAccess(
            "/user-manager user group", RouterOSMenuCategory::userManager, "User Manager: Gruppen",
            "Welche Anmeldeverfahren (PAP, CHAP, EAP...) Benutzer einer Gruppe nutzen dürfen.",
            "Die Gruppen default und default-anonymous legt RouterOS selbst an. Für Hotspot und VPN reicht default."),

        {
            .menuPath = "/user-manager profile",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Profile",
            .summary = "Zugangspakete, z.B. \"1 Tag\" oder \"10 GB\". Die Grenzen selbst stehen unter \"Limits\".",
            .explanation = "Ein Profil bündelt Laufzeit und Limits. Es wirkt nur, wenn in den Einstellungen \"Profile verwenden\" an ist. Welche Limits zu einem Profil gehören, legt \"Profil-Limits\" fest.",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Z.B. tagespass."),
                field("name-for-users", "Anzeigename", text, noDefault, plain,
                      "Name, den Benutzer auf der Webseite von User Manager sehen."),
                field("validity", "Gültigkeit", text, "unlimited", notClearable,
                      "Wie lange das Profil insgesamt gilt, z.B. 1d oder 30d. unlimited = unbegrenzt."),
                field("starts-when", "Beginnt", enumPick({"assigned", "first-auth"}), "assigned", notClearable,
                      "assigned = ab Zuweisung, first-auth = ab der ersten Anmeldung (gut für Gutscheine)."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
            },
            .listColumns = {"name", "validity", "starts-when"},
        },

        {
            .menuPath = "/user-manager limitation",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Limits",
            .summary = "Grenzen für Datenmenge, Online-Zeit und Geschwindigkeit.",
            .explanation = "Ein Limit wirkt erst, wenn es unter \"Profil-Limits\" einem Profil zugeordnet ist. Leer = keine Grenze.",
            .warning = std::nullopt,
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Z.B. 5gb-10mbit."),
                field("transfer-limit", "Datenmenge gesamt", dataVolume, noDefault, notClearable,
                      "Download und Upload zusammen."),
                field("download-limit", "Download-Menge", dataVolume, noDefault, notClearable,
                      "Nur Download."),
                field("upload-limit", "Upload-Menge", dataVolume, noDefault, notClearable,
                      "Nur Upload."),
                field("uptime-limit", "Online-Zeit", duration, noDefault, notClearable,
                      "Wie lange der Benutzer insgesamt online sein darf."),
                field("rate-limit-rx", "Geschwindigkeit Upload", text, noDefault, notClearable,
                      "Höchstgeschwindigkeit vom Gerät zum Router, z.B. 2M (2 Mbit/s)."),
                field("rate-limit-tx", "Geschwindigkeit Download", text, noDefault, notClearable,
                      "Höchstgeschwindigkeit vom Router zum Gerät, z.B. 10M (10 Mbit/s)."),
                field("reset-counters-interval", "Zähler zurücksetzen", enumPick({"disabled", "hourly", "daily", "weekly", "monthly"}), "disabled", notClearable,
                      "Setzt Datenmenge und Online-Zeit regelmäßig auf null, z.B. daily = jeden Tag neues Kontingent."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
            },
            .listColumns = {"name", "transfer-limit", "uptime-limit", "rate-limit-tx"},
        },

        {
            .menuPath = "/user-manager profile-limitation",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Profil-Limits",
            .summary = "Ordnet Limits einem Profil zu, optional nur zu bestimmten Zeiten.",
            .explanation = "Ein Profil kann mehrere Limits haben, z.B. tagsüber langsam und nachts schnell.",
            .warning = std::nullopt,
            .fields = {
                field("profile", "Profil", menuItemPick("/user-manager profile", "name"), noDefault, required,
                      "Das Profil, für das die Grenze gilt."),
                field("limitation", "Limit", menuItemPick("/user-manager limitation", "name"), noDefault, required,
                      "Die Grenze aus \"Limits\"."),
                field("from-time", "Ab Uhrzeit", text, "00:00:00", notClearable,
                      "Beginn des Zeitfensters, z.B. 08:00:00."),
                field("till-time", "Bis Uhrzeit", text, "23:59:59", notClearable,
                      "Ende des Zeitfensters, z.B. 18:00:00."),
                field("weekdays", "Wochentage", text, noDefault, notClearable,
                      "Kommagetrennt auf Englisch, z.B. monday,tuesday. Leer = alle Tage."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
            },
            .listColumns = {"profile", "limitation", "from-time", "till-time"},
        },

        {
            .menuPath = "/user-manager user-profile",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Benutzer-Profile",
            .summary = "Welcher Benutzer welches Profil hat.",
            .explanation = "Erst die Zuweisung gibt einem Benutzer Laufzeit und Limits. Der Zustand zeigt, ob das Profil läuft oder verbraucht ist.",
            .warning = std::nullopt,
            .fields = {
                field("user", "Benutzer", menuItemPick("/user-manager user", "name"), noDefault, required,
                      "Der Benutzer."),
                field("profile", "Profil", menuItemPick("/user-manager profile", "name"), noDefault, required,
                      "Das Profil, das er bekommt."),
            },
            .listColumns = {"user", "profile", "state", "end-time"},
        },

        {
            .menuPath = "/radius",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "RADIUS-Server (für Hotspot, VPN)",
            .summary = "Bei welchem RADIUS-Server dieser Router Anmeldungen prüft.",
            .explanation = "Gegenstück zu \"User Manager: Router\": Hier trägt der fragende Router den Server ein. Für User Manager auf demselben Router: Adresse 127.0.0.1, gleiches Geheimnis, Dienst z.B. hotspot. Danach im Hotspot-Profil \"RADIUS verwenden\" einschalten.",
            .warning = std::nullopt,
            .fields = {
                field("service", "Dienste", text, noDefault, required,
                      "Welche Dienste hier fragen, kommagetrennt: hotspot, ppp, login, wireless, dhcp, ipsec, dot1x."),
                field("address", "Server-Adresse", text, noDefault, required,
                      "IP-Adresse des RADIUS-Servers, für User Manager auf diesem Router 127.0.0.1."),
                field("secret", "Gemeinsames Geheimnis", text, noDefault, required,
                      "Muss mit dem Geheimnis unter \"User Manager: Router\" übereinstimmen."),
                field("authentication-port", "Port Anmeldung", integer, "1812", plain,
                      "UDP-Port für Anmeldeanfragen, Standard 1812."),
                field("accounting-port", "Port Abrechnung", integer, "1813", plain,
                      "UDP-Port für Sitzungsdaten (Zeit, Datenmenge), Standard 1813."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Eintrag vorübergehend abschalten."),
            },
            .listColumns = {"service", "address", "comment"},
        },

        {
            .menuPath = "/user-manager session",
            .category = RouterOSMenuCategory::userManager,
            .displayName = "User Manager: Sitzungen",
            .summary = "Laufende und beendete Anmeldungen mit Zeit und Datenmenge.",
            .explanation = "Sitzungen erscheinen nur, wenn der fragende Router Abrechnungsdaten schickt (im Hotspot-Profil radius-accounting=yes).",
            .warning = std::nullopt,
            .fields = {}, // generic access
            .listColumns = {"user", "active", "uptime", "download", "upload", "user-address"},
            .isFixedList = true,
            .isReadOnlyList = true,
        },
    };
    return table;
}

// MQTT, Modbus, LoRa and Bluetooth.
const QList<RouterOSMenuSchema> &RouterOSSchemaCatalog::iotFamily()
{
    static const QList<RouterOSMenuSchema> table = {
        {
            .menuPath = "/iot mqtt brokers",
            .category = RouterOSMenuCategory::iot,
            .displayName = "MQTT-Broker",
            .summary = "Server, an die der Router MQTT-Nachrichten schickt oder von denen er sie abonniert.",
            .explanation = "MQTT ist ein schlankes Nachrichtenprotokoll für Sensoren und Smart Home (z.B. Home Assistant, Node-RED, ThingsBoard). Der Broker ist der zentrale Server, über den alle Nachrichten laufen. Hier trägst du ihn ein; \"Verbinden\" und \"Nachricht senden…\" stehen in der Liste. Ob die Verbindung steht, zeigt \"connected\".",
            .warning = "Ohne SSL gehen Benutzername, Passwort und Nachrichten im Klartext durchs Netz. Bei Brokern im Internet SSL einschalten (meist Port 8883).",
            .fields = {
                field("name", "Name", text, noDefault, required,
                      "Frei wählbar, z.B. homeassistant. Damit wird der Broker beim Senden und Abonnieren ausgewählt."),
                field("address", "Adresse", text, noDefault, required,
                      "IP-Adresse oder Hostname des Brokers, z.B. 192.168.88.10."),
                field("port", "Port", integer, "1883", plain,
                      "Standard 1883, mit SSL meist 8883."),
                field("ssl", "SSL", boolean, "no", plain,
                      "Verschlüsselte Verbindung zum Broker."),
                field("certificate", "Zertifikat", menuItemPick("/certificate", "name"), noDefault, plain,
                      "Optional: Zertifikat unter /certificate für die SSL-Verbindung, z.B. das eines selbst signierten Brokers."),
                field("username", "Benutzername", text, noDefault, plain,
                      "Anmeldung beim Broker. Leer = ohne Anmeldung."),
                field("password", "Passwort", text, noDefault, plain,
                      "Passwort für die Anmeldung beim Broker."),
                field("client-id", "Client-ID", text, noDefault, plain,
                      "Eindeutiger Name, unter dem der Broker den Router kennt. Leer = RouterOS wählt einen."),
                field("keep-alive", "Keep-Alive (Sekunden)", integer, "60", plain,
                      "Wie oft der Router dem Broker ein Lebenszeichen schickt, 30 bis 64800 Sekunden."),
                field("auto-connect", "Automatisch verbinden", boolean, "no", plain,
                      "Baut die Verbindung immer wieder auf, wenn sie abreißt."),
                field("will-topic", "Letzter Wille: Topic", text, noDefault, plain,
                      "Optional: Topic, auf dem der Broker die Nachricht unten veröffentlicht, wenn der Router unerwartet wegfällt (z.B. router/status)."),
                field("will-message", "Letzter Wille: Nachricht", text, noDefault, plain,
                      "Optional: Nachricht für diesen Fall, z.B. offline."),
                field("will-qos", "Letzter Wille: QoS", enumPick({"0", "1", "2"}), noDefault, notClearable,
                      "Zustellgarantie: 0 = höchstens einmal, 1 = mindestens einmal, 2 = genau einmal."),
                field("will-retain", "Letzter Wille: behalten", boolean, noDefault, notClearable,
                      "Der Broker hebt die Nachricht auf und gibt sie jedem neuen Abonnenten."),
            },
            .listColumns = {"name", "address", "port", "connected"},
        },

        {
            .menuPath = "/iot mqtt subscriptions",
            .category = RouterOSMenuCategory::iot,
            .displayName = "MQTT-Abos",
            .summary = "Topics, die der Router bei einem Broker abonniert.",
            .explanation = "Ein Abo empfängt alle Nachrichten auf einem Topic. Ein neues Abo greift erst, wenn der Broker neu verbunden wird (unter \"MQTT-Broker\" Trennen und Verbinden). Die letzten Nachrichten stehen unter \"MQTT: empfangene Nachrichten\". Optional startet jede Nachricht ein Skript, das sie in $msgTopic und $msgData bekommt.",
            .warning = std::nullopt,
            .fields = {
                field("broker", "Broker", menuItemPick("/iot mqtt brokers", "name"), noDefault, required,
                      "Bei welchem Broker abonniert wird."),
                field("topic", "Topic", text, noDefault, required,
                      "Z.B. haus/wohnzimmer/temperatur. + steht für eine Ebene, # für alle darunter (haus/#)."),
                field("qos", "QoS", enumPick({"0", "1", "2"}), "0", notClearable,
                      "Zustellgarantie: 0 = höchstens einmal, 1 = mindestens einmal, 2 = genau einmal."),
                field("on-message", "Skript bei Nachricht", text, noDefault, plain,
                      "Optional: RouterOS-Skript, das bei jeder Nachricht läuft, z.B. :log info $msgData. $msgTopic und $msgData gibt es nur hier, nicht in Skripten unter System > Skripte."),
            },
            .listColumns = {"broker", "topic", "qos"},
        },

        {
            .menuPath = "/iot mqtt subscriptions recv",
            .category = RouterOSMenuCategory::iot,
            .displayName = "MQTT: empfangene Nachrichten",
            .summary = "Die zuletzt empfangenen Nachrichten aller Abos.",
            .explanation = "RouterOS hebt bis zu 1024 Nachrichten auf, ältere werden überschrieben. Nur zum Ansehen.",
            .warning = std::nullopt,
            .fields = {}, // generic access
            .listColumns = {"broker", "topic", "data", "time"},
            .isFixedList = true,
            .isReadOnlyList = true,
        },

        {
            .menuPath = "/iot modbus",
            .category = RouterOSMenuCategory::iot,
            .displayName = "Modbus",
            .summary = "Modbus-Gateway: reicht Modbus-TCP aus dem Netz an Geräte am seriellen RS485-Anschluss weiter.",
            .explanation = "Modbus ist ein Protokoll für Industrie- und Haustechnik (Zähler, Wechselrichter, Steuerungen). Der Router nimmt Anfragen auf dem TCP-Port an und gibt sie über RS485 an die Geräte weiter. Aus dem LAN geht das ohne weitere Regeln, aus dem Internet blockiert die Firewall den Port.",
            .warning = "Braucht einen RS485-Anschluss (z.B. RB924i). Geräte ohne seriellen Anschluss wie der hEX können das Gateway nicht nutzen.",
            .fields = {
                field("disabled", "Deaktiviert", boolean, "yes", plain,
                      "Ab Werk deaktiviert. Nein = Gateway läuft."),
                field("tcp-port", "TCP-Port", integer, "502", plain,
                      "Port für Modbus-TCP, Standard 502."),
                field("timeout", "Zeitlimit", text, "1000ms", notClearable,
                      "Wie lange auf die Antwort eines Geräts gewartet wird, z.B. 1000ms."),
                field("disable-security-rules", "Sicherheitsregeln aus", boolean, "yes", plain,
                      "Ja = jede Adresse darf alle Funktionen nutzen. Nein = nur was unter \"Modbus: Sicherheitsregeln\" erlaubt ist."),
            },
            .listColumns = {"disabled", "tcp-port", "disable-security-rules"},
            .isSingleton = true,
        },

        {
            .menuPath = "/iot modbus security-rules",
            .category = RouterOSMenuCategory::iot,
            .displayName = "Modbus: Sicherheitsregeln",
            .summary = "Welche Adressen welche Modbus-Funktionen nutzen dürfen.",
            .explanation = "Greift nur, wenn unter \"Modbus\" die Sicherheitsregeln eingeschaltet sind, und nur für Modbus-TCP. Alles, was keine Regel erlaubt, wird blockiert.",
            .warning = std::nullopt,
            .fields = {
                field("ip-range", "Adressbereich", text, noDefault, required,
                      "Netz oder Bereich, z.B. 192.168.88.0/24."),
                field("allowed-function-codes", "Erlaubte Funktionscodes", text, noDefault, required,
                      "Kommagetrennt, z.B. 3,6 (3 = Register lesen, 6 = ein Register schreiben)."),
                field("comment", "Kommentar", text, noDefault, plain,
                      "Frei wählbare Notiz."),
                field("disabled", "Deaktiviert", boolean, "no", plain,
                      "Regel vorübergehend abschalten."),
            },
            .listColumns = {"ip-range", "allowed-function-codes", "comment"},
        },

        RouterOSMenuSchema::genericAccess(
            "/iot lora", RouterOSMenuCategory::iot, "LoRa",
            "LoRaWAN-Gateway: Funk-Sensoren über große Entfernung.",
            std::nullopt /* explanation: the summary */,
            "Braucht eine LoRa-Karte im Router (z.B. R11e-LR8). Ohne sie bleibt die Liste leer."),

        RouterOSMenuSchema::genericAccess(
            "/iot bluetooth", RouterOSMenuCategory::iot, "Bluetooth",
            "Bluetooth-LE-Scanner und -Sender, z.B. für Beacons und Temperatur-Tags.",
            std::nullopt /* explanation: the summary */,
            "Braucht Bluetooth-Hardware im Router (z.B. RB924i-BT5) oder einen USB-Adapter mit dem Paket iot-bt-extra. Ohne sie bleibt die Liste leer."),
    };
    return table;
}
