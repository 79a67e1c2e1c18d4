<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Kestrune</name>
    <message>
        <source>

Befehl:</source>
        <translation>

Command:</translation>
    </message>
    <message>
        <source>

Rückgängig machen: hier im LAN-Scanner-Tab über das Menü &quot;⋯&quot; rechts beim Gerät</source>
        <translation>

To undo: here in the LAN Scanner tab via the &quot;⋯&quot; menu at the right of the device</translation>
    </message>
    <message>
        <source> automatisch eine neue Adresse — dafür muss es die Verbindung kurz trennen und</source>
        <translation> automatically right away, though — for that it has to briefly disconnect and</translation>
    </message>
    <message>
        <source> gebunden — die Adresse ändert sich für dieses Gerät nicht mehr automatisch.</source>
        <translation> — the address no longer changes automatically for this device.</translation>
    </message>
    <message>
        <source> herunter, installiert es und startet den Router danach automatisch neu. Die Verbindung geht dabei kurz verloren, die App verbindet sich danach automatisch wieder. Vorher am besten eine Sicherung erstellen (&quot;Sicherung jetzt erstellen&quot; oben).</source>
        <translation> and installs it, then restarts the router automatically. The connection is lost briefly; the app reconnects automatically afterwards. Best make a backup first (&quot;Create Backup Now&quot; above).</translation>
    </message>
    <message>
        <source> neu aufbauen (Netzwerkkabel kurz ziehen/stecken, WLAN aus/an, oder neu starten).</source>
        <translation> reconnect (briefly unplug/replug the network cable, Wi-Fi off/on, or restart it).</translation>
    </message>
    <message>
        <source> wird entfernt. RouterOS kennt keine direkte Umkehrung von &quot;Make Static&quot;.</source>
        <translation> is removed. RouterOS has no direct reversal of &quot;Make Static&quot;.</translation>
    </message>
    <message>
        <source> → &quot;Feste Zuweisung entfernen&quot;. Das Gerät bekommt danach aber nicht sofort</source>
        <translation> → &quot;Remove Static Assignment&quot;. The device does not get a new address</translation>
    </message>
    <message>
        <source>&quot;servers&quot; ist bei RouterOS 7.x kein Feld am NTP-Client selbst, sondern eine eigene Liste — jeder Server ist ein eigener Eintrag hier (statt kommagetrennt in einem Textfeld).</source>
        <translation>In RouterOS 7.x &quot;servers&quot; is not a field of the NTP client itself but a list of its own — every server is an entry of its own here (instead of comma-separated in a text field).</translation>
    </message>
    <message>
        <source>(keine Ausgabe)</source>
        <translation>(no output)</translation>
    </message>
    <message>
        <source>), den diese App noch nicht unterstützt. WLAN muss dafür vorerst manuell über Winbox eingerichtet werden.</source>
        <translation>), which this app does not support yet. For now, Wi-Fi has to be set up manually with Winbox.</translation>
    </message>
    <message>
        <source>, der verbundene Router meldet sich als</source>
        <translation>, but the connected router reports itself as</translation>
    </message>
    <message>
        <source>. Verbundener Router:</source>
        <translation>. Connected router:</translation>
    </message>
    <message>
        <source>. Wiederherstellen abgebrochen, um das Gerät nicht unbrauchbar zu machen (&quot;brick&quot;).</source>
        <translation>. Restore cancelled so as not to make the device unusable (&quot;brick&quot;).</translation>
    </message>
    <message>
        <source>802.3ad (LACP) braucht einen kompatiblen, entsprechend konfigurierten Switch.</source>
        <translation>802.3ad (LACP) needs a compatible switch configured accordingly.</translation>
    </message>
    <message>
        <source>ACS-Adresse</source>
        <translation>ACS address</translation>
    </message>
    <message>
        <source>Ab RouterOS 7.1rc4 muss jede Aktivierung oder Änderung dieser Einstellung zusätzlich durch einen physischen Tastendruck (Reset- oder Mode-Taste) innerhalb von 60 Sekunden am Gerät selbst bestätigt werden — eine Änderung über diese App allein reicht nicht.</source>
        <translation>From RouterOS 7.1rc4 on, every activation or change of this setting must additionally be confirmed by a physical button press (reset or mode button) on the device itself within 60 seconds — a change through this app alone is not enough.</translation>
    </message>
    <message>
        <source>Ab Uhrzeit</source>
        <translation>From time</translation>
    </message>
    <message>
        <source>Ab Werk deaktiviert. Nein = Gateway läuft.</source>
        <translation>Disabled from the factory. No = the gateway runs.</translation>
    </message>
    <message>
        <source>Ab welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse bekommen.</source>
        <translation>The address from which devices in this network get an address automatically.</translation>
    </message>
    <message>
        <source>Ab welcher Adresse der Router automatisch Adressen an Geräte in diesem Netzwerk vergibt.</source>
        <translation>The address from which the router assigns addresses automatically to devices in this network.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ablauf</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Ablaufzeit</source>
        <translation>Expiry time</translation>
    </message>
    <message>
        <source>Abmelden</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>Abmelden bei Inaktivität</source>
        <translation>Log out when idle</translation>
    </message>
    <message>
        <source>Absenderadresse</source>
        <translation>Sender address</translation>
    </message>
    <message>
        <source>Absenderadresse, z.B. router@example.com.</source>
        <translation>Sender address, e.g. router@example.com.</translation>
    </message>
    <message>
        <source>Achtung: Deine aktuelle Verbindung zum Router läuft womöglich über das Netzwerk dieses Ports. Nach dem Entfernen der IP-Adresse kann die Verbindung abbrechen.</source>
        <translation>Caution: your current connection to the router may run through this port's network. After the IP address is removed, the connection can drop.</translation>
    </message>
    <message>
        <source>Achtung: Ohne WLAN-Treiber ist das WLAN des Routers danach aus. Bist du per WLAN verbunden, bricht die Verbindung ab und kommt nicht wieder.</source>
        <translation>Caution: without a Wi-Fi driver the router's Wi-Fi is off afterwards. If you are connected via Wi-Fi, the connection drops and does not come back.</translation>
    </message>
    <message>
        <source>Adress-Liste</source>
        <translation>Address list</translation>
    </message>
    <message>
        <source>Adress-Liste → Regel</source>
        <translation>Address list → rule</translation>
    </message>
    <message>
        <source>Adress-Listen</source>
        <translation>Address Lists</translation>
    </message>
    <message>
        <source>Adress-Pool</source>
        <translation>Address pool</translation>
    </message>
    <message>
        <source>Adress-Pool für Clients</source>
        <translation>Address pool for clients</translation>
    </message>
    <message>
        <source>Adress-Pools</source>
        <translation>Address Pools</translation>
    </message>
    <message>
        <source>Adressbereich</source>
        <translation>Address range</translation>
    </message>
    <message>
        <source>Adressbereiche, aus denen DHCP-Server oder PPP-Profile Adressen vergeben.</source>
        <translation>Address ranges from which DHCP servers or PPP profiles hand out addresses.</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Adresse behalten für</source>
        <translation>Keep address for</translation>
    </message>
    <message>
        <source>Adresse des Routers im Gästenetz, ohne Präfix, z.B. 192.168.50.1.</source>
        <translation>Address of the router in the guest network, without prefix, e.g. 192.168.50.1.</translation>
    </message>
    <message>
        <source>Adresse des Verwaltungsservers mit https und Port, z.B. https://acs.example.com:7548.</source>
        <translation>Address of the management server with https and port, e.g. https://acs.example.com:7548.</translation>
    </message>
    <message>
        <source>Adresse für den Client</source>
        <translation>Address for the client</translation>
    </message>
    <message>
        <source>Adresse inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the address without deleting it.</translation>
    </message>
    <message>
        <source>Adresse nicht gefunden.</source>
        <translation>Address not found.</translation>
    </message>
    <message>
        <source>Adressen je Gerät</source>
        <translation>Addresses per device</translation>
    </message>
    <message>
        <source>Aktion</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Aktionen</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Aktivieren</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Aktiviert</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Aktiviert echte VLAN-Trennung über diese Bridge — nötig, wenn mehrere VLANs über dieselben Bridge-Ports laufen sollen.</source>
        <translation>Enables real VLAN separation across this bridge — needed when several VLANs are to run over the same bridge ports.</translation>
    </message>
    <message>
        <source>Aktualisieren</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Aktualisiere…</source>
        <translation>Updating…</translation>
    </message>
    <message>
        <source>Aktuell ausgefüllt</source>
        <translation>Currently filled in</translation>
    </message>
    <message>
        <source>Aktuelle Konfiguration gesichert</source>
        <translation>Current configuration backed up</translation>
    </message>
    <message>
        <source>Alle Einstellungen findest du später im Menü &quot;Einstellungen…&quot; (⌘,). Dort kannst du diese Einführung auch erneut starten.</source>
        <translation>You will find all settings later in the &quot;Settings…&quot; menu (⌘,). You can also restart this introduction there.</translation>
    </message>
    <message>
        <source>Alle Felder erscheinen unten als freie Schlüssel/Wert-Paare.</source>
        <translation>All fields appear below as free key/value pairs.</translation>
    </message>
    <message>
        <source>Alle Felder, die RouterOS für diesen Eintrag zurückgegeben hat — hilfreich, falls Status/Port hier falsch aussieht.</source>
        <translation>All fields RouterOS returned for this entry — helpful if the status/port looks wrong here.</translation>
    </message>
    <message>
        <source>Alle Felder, die der Router für diesen Pfad zurückgibt, erscheinen unten als freie Schlüssel/Wert-Paare. Prüfe die RouterOS-Dokumentation für die genaue Bedeutung.</source>
        <translation>Every field the router returns for this path appears below as a free key/value pair. Check the RouterOS documentation for the exact meaning.</translation>
    </message>
    <message>
        <source>Alle Interfaces (generisch)</source>
        <translation>All Interfaces (Generic)</translation>
    </message>
    <message>
        <source>Alle in diesem Assistenten eingegebenen Werte gehen verloren.</source>
        <translation>All values entered in this wizard will be lost.</translation>
    </message>
    <message>
        <source>Alles bereit</source>
        <translation>All Set</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Als DNS-Server fürs LAN erlauben</source>
        <translation>Allow as DNS server for the LAN</translation>
    </message>
    <message>
        <source>Am Port hängt nichts, es wird nur die Bridge-Mitgliedschaft angelegt.</source>
        <translation>Nothing is attached to the port; only the bridge membership is created.</translation>
    </message>
    <message>
        <source>Am Router nicht rechtzeitig bestätigt. Es wurde nichts geändert.</source>
        <translation>Not confirmed on the router in time. Nothing was changed.</translation>
    </message>
    <message>
        <source>An diesem Gerät wurde kein WLAN erkannt. Dieser Schritt wird übersprungen.</source>
        <translation>No Wi-Fi was detected on this device. This step is skipped.</translation>
    </message>
    <message>
        <source>Anderes, verschachteltes Konfigurationsschema als der Legacy-Treiber (Punkt-Notation wie &quot;security.passphrase&quot;) — nicht mit &quot;/interface wireless&quot; mischen. Nur auf Geräten mit entsprechend neuem WLAN-Chip vorhanden.</source>
        <translation>A different, nested configuration scheme from the legacy driver (dot notation such as &quot;security.passphrase&quot;) — don't mix it with &quot;/interface wireless&quot;. Only present on devices with a correspondingly new Wi-Fi chip.</translation>
    </message>
    <message>
        <source>Anlegen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Anmeldeart</source>
        <translation>Login method</translation>
    </message>
    <message>
        <source>Anmeldeart und Login-Seite, siehe &quot;Hotspot: Server-Profile&quot;.</source>
        <translation>Login method and login page, see &quot;Hotspot: Server Profiles&quot;.</translation>
    </message>
    <message>
        <source>Anmeldung beim Broker. Leer = ohne Anmeldung.</source>
        <translation>Login at the broker. Empty = without login.</translation>
    </message>
    <message>
        <source>Anmeldung des Routers beim ACS. Leer = ohne Anmeldung.</source>
        <translation>The router's login at the ACS. Empty = without login.</translation>
    </message>
    <message>
        <source>Anmeldung fehlgeschlagen. Bitte Zugangsdaten prüfen.</source>
        <translation>Login failed. Please check the credentials.</translation>
    </message>
    <message>
        <source>Anmeldung gescheitert.</source>
        <translation>Login failed.</translation>
    </message>
    <message>
        <source>Anordnung zurücksetzen — setzt manuell verschobene Kästchen auf die ursprüngliche Anordnung zurück.</source>
        <translation>Reset layout — puts manually moved boxes back into their original arrangement.</translation>
    </message>
    <message>
        <source>Anschluss (Port)</source>
        <translation>Connection (port)</translation>
    </message>
    <message>
        <source>Anschluss wählen…</source>
        <translation>Choose a port…</translation>
    </message>
    <message>
        <source>Anschluss/Bridge</source>
        <translation>Port/bridge</translation>
    </message>
    <message>
        <source>Ansicht zurücksetzen</source>
        <translation>Reset View</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Anwenden (Router startet neu)</source>
        <translation>Apply (Router Restarts)</translation>
    </message>
    <message>
        <source>Anwenden fehlgeschlagen</source>
        <translation>Apply Failed</translation>
    </message>
    <message>
        <source>Anwenden läuft</source>
        <translation>Applying</translation>
    </message>
    <message>
        <source>Anzeigen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Anzeigename</source>
        <translation>Display name</translation>
    </message>
    <message>
        <source>Apps behalten</source>
        <translation>Keep apps</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Auf dem Router schon vorgemerkt</source>
        <translation>Already marked on the router</translation>
    </message>
    <message>
        <source>Auf diesem Anschluss liegt schon ein anderes Netzwerk dieses Assistenten. Wähle für jedes Netzwerk einen eigenen Anschluss.</source>
        <translation>Another network of this assistant is already on this port. Choose a port of its own for each network.</translation>
    </message>
    <message>
        <source>Auf diesem TCP-Port nimmt der Router Weckrufe vom ACS an (Standard 7547). Aus dem Internet nur erreichbar, wenn die Firewall ihn freigibt.</source>
        <translation>The router accepts wake-up calls from the ACS on this TCP port (default 7547). Reachable from the internet only if the firewall allows it.</translation>
    </message>
    <message>
        <source>Auf ein Feld klicken zeigt hier rechts Details und alle Verbindungen.</source>
        <translation>Clicking a box shows its details and all its connections here on the right.</translation>
    </message>
    <message>
        <source>Auf welchem Port der Dienst lauscht, z.B. 22 für ssh.</source>
        <translation>The port the service listens on, e.g. 22 for ssh.</translation>
    </message>
    <message>
        <source>Ausgang</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Ausgangs-Interface</source>
        <translation>Out interface</translation>
    </message>
    <message>
        <source>Ausgeführt vom Router aus (eigene SSH-Verbindung) — testet die Erreichbarkeit vom Router zu diesem Gerät, nicht von diesem Mac.</source>
        <translation>Run from the router (its own SSH connection) — tests reachability from the router to this device, not from this Mac.</translation>
    </message>
    <message>
        <source>Ausgewählt</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>Ausreichend lang und zufällig wählen.</source>
        <translation>Choose it long and random enough.</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Auszuführendes Skript</source>
        <translation>Script to run</translation>
    </message>
    <message>
        <source>Authentifizierung</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <source>Automatisch (DHCP)</source>
        <translation>Automatic (DHCP)</translation>
    </message>
    <message>
        <source>Automatisch verbinden</source>
        <translation>Connect automatically</translation>
    </message>
    <message>
        <source>Automatische Adressvergabe von</source>
        <translation>Automatic address assignment from</translation>
    </message>
    <message>
        <source>BGP-Verbindungen</source>
        <translation>BGP Connections</translation>
    </message>
    <message>
        <source>Backup-Passwort</source>
        <translation>Backup password</translation>
    </message>
    <message>
        <source>Bandbreite</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>Basis-Anschluss</source>
        <translation>Base port</translation>
    </message>
    <message>
        <source>Basis-Interface</source>
        <translation>Base interface</translation>
    </message>
    <message>
        <source>Baut die Verbindung immer wieder auf, wenn sie abreißt.</source>
        <translation>Re-establishes the connection whenever it drops.</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Bedienelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Beendet die Einführung. Alle Einstellungen bleiben, wie sie jetzt sind, und lassen sich später im Einstellungen-Fenster ändern.</source>
        <translation>Ends the introduction. All settings stay as they are now and can be changed later in the Settings window.</translation>
    </message>
    <message>
        <source>Beendet die Verbindung zum Router. Zugangsdaten bleiben erhalten (falls gemerkt).</source>
        <translation>Ends the connection to the router. The credentials are kept (if remembered).</translation>
    </message>
    <message>
        <source>Befehl</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>Befehl gesendet — der Router setzt zurück und schaltet sich danach aus. Zum Einschalten kurz den Strom trennen.</source>
        <translation>Command sent — the router resets and then switches off. To switch it on, briefly disconnect the power.</translation>
    </message>
    <message>
        <source>Befehl gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). Verbinde dich danach im Tab &quot;Verbinden&quot; erneut.</source>
        <translation>Command sent — the router is restarting now (can take 1–2 minutes). Then reconnect in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>Befehl lief ohne Fehlermeldung, aber der Lease-Eintrag ist weiterhin vorhanden. Bitte manuell mit &quot;/ip dhcp-server lease print&quot; kontrollieren.</source>
        <translation>The command ran without an error message, but the lease entry is still there. Please check manually with &quot;/ip dhcp-server lease print&quot;.</translation>
    </message>
    <message>
        <source>Befehl lief ohne Fehlermeldung, aber der Router zeigt den Eintrag weiterhin als dynamisch (geprüft über &quot;find dynamic=no&quot;). Bitte manuell mit &quot;/ip dhcp-server lease print&quot; kontrollieren.</source>
        <translation>The command ran without an error message, but the router still shows the entry as dynamic (checked with &quot;find dynamic=no&quot;). Please check manually with &quot;/ip dhcp-server lease print&quot;.</translation>
    </message>
    <message>
        <source>Befehle hier wirken sofort und ohne Rückfrage, die App legt vorher keine Sicherung an. Bei größeren Änderungen vorher im Tab &quot;Sicherungen&quot; sichern.</source>
        <translation>Commands here take effect immediately and without confirmation; the app does not make a backup beforehand. For larger changes, back up first in the &quot;Backups&quot; tab.</translation>
    </message>
    <message>
        <source>Befehle:</source>
        <translation>Commands:</translation>
    </message>
    <message>
        <source>Beginn des Zeitfensters, z.B. 08:00:00.</source>
        <translation>Start of the time window, e.g. 08:00:00.</translation>
    </message>
    <message>
        <source>Beginnt</source>
        <translation>Starts</translation>
    </message>
    <message>
        <source>Begrenzt Up-/Download einer IP-Adresse oder eines Netzes.</source>
        <translation>Limits upload/download of an IP address or a network.</translation>
    </message>
    <message>
        <source>Begrenzung inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the limit without deleting it.</translation>
    </message>
    <message>
        <source>Begrenzung:</source>
        <translation>Limited by:</translation>
    </message>
    <message>
        <source>Begriffe erklärt:</source>
        <translation>Terms explained:</translation>
    </message>
    <message>
        <source>Behält installierte RouterOS-Apps (Container). Nur auf Routern von Bedeutung, die Apps unterstützen; MikroTik beschreibt die Option nicht näher.</source>
        <translation>Keeps installed RouterOS apps (containers). Only matters on routers that support apps; MikroTik does not describe the option in more detail.</translation>
    </message>
    <message>
        <source>Bei Stromausfall läuft der Router auf Batterie weiter. Er geht in den Ruhezustand, wenn die Zeit ohne Netzstrom abgelaufen ist oder die Restlaufzeit unter die Grenze fällt, und startet wieder, wenn der Strom zurück ist. So geht keine Konfiguration durch eine leere Batterie kaputt.</source>
        <translation>During a power cut the router keeps running on battery. It goes into hibernation when the time without mains power has run out or the remaining runtime falls below the limit, and starts again when the power is back. That way no configuration is damaged by an empty battery.</translation>
    </message>
    <message>
        <source>Bei dstnat meist der WAN-Port (woher die Anfrage aus dem Internet kommt), z.B. ether1.</source>
        <translation>With dstnat usually the WAN port (where the request from the internet comes in), e.g. ether1.</translation>
    </message>
    <message>
        <source>Bei srcnat/masquerade meist der WAN-Port, z.B. ether1.</source>
        <translation>With srcnat/masquerade usually the WAN port, e.g. ether1.</translation>
    </message>
    <message>
        <source>Bei welchem Broker abonniert wird.</source>
        <translation>At which broker the subscription is made.</translation>
    </message>
    <message>
        <source>Bei welchem RADIUS-Server dieser Router Anmeldungen prüft.</source>
        <translation>At which RADIUS server this router checks logins.</translation>
    </message>
    <message>
        <source>Beim Broker behalten (retain)</source>
        <translation>Keep at the broker (retain)</translation>
    </message>
    <message>
        <source>Beim Verbinden automatisch nach Updates suchen</source>
        <translation>Check for updates automatically when connecting</translation>
    </message>
    <message>
        <source>Bekannte Router</source>
        <translation>Known Routers</translation>
    </message>
    <message>
        <source>Benannte Gruppen von IP-Adressen/Netzen, die Filter/NAT/Mangle-Regeln als Bedingung referenzieren können.</source>
        <translation>Named groups of IP addresses/networks that filter/NAT/mangle rules can refer to as a condition.</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Benutzer behalten</source>
        <translation>Keep users</translation>
    </message>
    <message>
        <source>Benutzer für Verbindungsanfragen</source>
        <translation>User for connection requests</translation>
    </message>
    <message>
        <source>Benutzer inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the user without deleting it.</translation>
    </message>
    <message>
        <source>Benutzer und Passwörter bleiben erhalten. Den SSH-Schlüssel erzeugt der Router trotzdem neu.</source>
        <translation>Users and passwords are kept. The router still generates a new SSH key.</translation>
    </message>
    <message>
        <source>Benutzer und Passwörter werden zurückgesetzt: admin mit dem Werkspasswort (leer oder vom Aufkleber am Gerät).</source>
        <translation>Users and passwords are reset: admin with the factory password (empty or from the sticker on the device).</translation>
    </message>
    <message>
        <source>Benutzer über einen externen RADIUS-Server prüfen statt über die Benutzerliste des Routers.</source>
        <translation>Check users against an external RADIUS server instead of the router's user list.</translation>
    </message>
    <message>
        <source>Benutzer-Profil</source>
        <translation>User profile</translation>
    </message>
    <message>
        <source>Benutzerkonten</source>
        <translation>User Accounts</translation>
    </message>
    <message>
        <source>Benutzername</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Benötigter Speicher:</source>
        <translation>Storage needed:</translation>
    </message>
    <message>
        <source>Bereich(e)</source>
        <translation>Range(s)</translation>
    </message>
    <message>
        <source>Bereit</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Bereits vorhandene Regeln</source>
        <translation>Existing Rules</translation>
    </message>
    <message>
        <source>Bestehende Verbindungen durch den Router erlauben</source>
        <translation>Allow established connections through the router</translation>
    </message>
    <message>
        <source>Bestehende Verbindungen zum Router erlauben</source>
        <translation>Allow established connections to the router</translation>
    </message>
    <message>
        <source>Bestehender Datenverkehr über diesen Port (z.B. eine laufende Internetverbindung oder Geräte im bisherigen Netz) wird dadurch unterbrochen.</source>
        <translation>Existing traffic over this port (e.g. a running internet connection or devices in the previous network) is interrupted by this.</translation>
    </message>
    <message>
        <source>Besteht aus &quot;rules&quot; (was protokolliert wird) und &quot;actions&quot; (wohin) — hier generischer Zugriff, verwandte Teile über &quot;Eigener Menüpfad&quot; (z.B. &quot;/system logging action&quot;).</source>
        <translation>Consists of &quot;rules&quot; (what is logged) and &quot;actions&quot; (where to) — generic access here, related parts via &quot;Custom Menu Path&quot; (e.g. &quot;/system logging action&quot;).</translation>
    </message>
    <message>
        <source>Bezieht automatisch eine IP-Adresse vom Internetanbieter.</source>
        <translation>Obtains an IP address automatically from the internet provider.</translation>
    </message>
    <message>
        <source>Bild (PNG)</source>
        <translation>Image (PNG)</translation>
    </message>
    <message>
        <source>Bis Uhrzeit</source>
        <translation>To time</translation>
    </message>
    <message>
        <source>Bis zu welcher Adresse Geräte in diesem Netzwerk automatisch eine Adresse bekommen.</source>
        <translation>The address up to which devices in this network get an address automatically.</translation>
    </message>
    <message>
        <source>Bis zu welcher Adresse der Router automatisch Adressen an Geräte in diesem Netzwerk vergibt.</source>
        <translation>The address up to which the router assigns addresses automatically to devices in this network.</translation>
    </message>
    <message>
        <source>Bis zum Fehler ausgeführt</source>
        <translation>Done before the error</translation>
    </message>
    <message>
        <source>Bisher vertraut:</source>
        <translation>Trusted until now:</translation>
    </message>
    <message>
        <source>Bitte eine Zahl über 0 eingeben, z.B. 250 oder 5,5.</source>
        <translation>Please enter a number above 0, e.g. 250 or 5.5.</translation>
    </message>
    <message>
        <source>Blackhole</source>
        <translation>Blackhole</translation>
    </message>
    <message>
        <source>Bleibt so, bis du hier etwas änderst. Wert vom Router:</source>
        <translation>Stays as it is until you change something here. Value from the router:</translation>
    </message>
    <message>
        <source>Bluetooth</source>
        <translation>Bluetooth</translation>
    </message>
    <message>
        <source>Bluetooth-LE-Scanner und -Sender, z.B. für Beacons und Temperatur-Tags.</source>
        <translation>Bluetooth LE scanner and transmitter, e.g. for beacons and temperature tags.</translation>
    </message>
    <message>
        <source>Bonding</source>
        <translation>Bonding</translation>
    </message>
    <message>
        <source>Braucht Bluetooth-Hardware im Router (z.B. RB924i-BT5) oder einen USB-Adapter mit dem Paket iot-bt-extra. Ohne sie bleibt die Liste leer.</source>
        <translation>Needs Bluetooth hardware in the router (e.g. RB924i-BT5) or a USB adapter with the iot-bt-extra package. Without it the list stays empty.</translation>
    </message>
    <message>
        <source>Braucht eine LoRa-Karte im Router (z.B. R11e-LR8). Ohne sie bleibt die Liste leer.</source>
        <translation>Needs a LoRa card in the router (e.g. R11e-LR8). Without it the list stays empty.</translation>
    </message>
    <message>
        <source>Braucht eine USV mit USB-Anschluss am Router. Ohne sie bleibt der Eintrag wirkungslos.</source>
        <translation>Needs a UPS with a USB connection to the router. Without one the entry has no effect.</translation>
    </message>
    <message>
        <source>Braucht einen GPS-Empfänger am Router. Ohne ihn gibt es keinen Port zur Auswahl (nur none).</source>
        <translation>Needs a GPS receiver on the router. Without one there is no port to choose (only none).</translation>
    </message>
    <message>
        <source>Braucht einen RS485-Anschluss (z.B. RB924i). Geräte ohne seriellen Anschluss wie der hEX können das Gateway nicht nutzen.</source>
        <translation>Needs an RS485 port (e.g. RB924i). Devices without a serial port, such as the hEX, cannot use the gateway.</translation>
    </message>
    <message>
        <source>Braucht zusätzlich ein Zertifikat (&quot;/certificate&quot;) — Benutzer selbst kommen von &quot;PPP-Benutzer&quot;.</source>
        <translation>Also needs a certificate (&quot;/certificate&quot;) — the users themselves come from &quot;PPP Users&quot;.</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Bridge inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the bridge without deleting it.</translation>
    </message>
    <message>
        <source>Bridge-Port</source>
        <translation>Bridge port</translation>
    </message>
    <message>
        <source>Bridge-Ports</source>
        <translation>Bridge Ports</translation>
    </message>
    <message>
        <source>Bridge-Ports gelesen:</source>
        <translation>Bridge ports read:</translation>
    </message>
    <message>
        <source>Bridge-Ports konnten nicht gelesen werden:</source>
        <translation>Bridge ports could not be read:</translation>
    </message>
    <message>
        <source>Broker</source>
        <translation>Broker</translation>
    </message>
    <message>
        <source>Burst-Bandbreite</source>
        <translation>Burst bandwidth</translation>
    </message>
    <message>
        <source>Bündelt mehrere physische Ports zu einer logischen, ausfalltoleranten/schnelleren Verbindung.</source>
        <translation>Bundles several physical ports into one logical, fault-tolerant/faster link.</translation>
    </message>
    <message>
        <source>CALEA (Mitschnitt)</source>
        <translation>CALEA (Interception)</translation>
    </message>
    <message>
        <source>CAPs-Modus</source>
        <translation>CAPs mode</translation>
    </message>
    <message>
        <source>CAPsMAN-Zentrale</source>
        <translation>CAPsMAN Controller</translation>
    </message>
    <message>
        <source>Chain</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Client-ID</source>
        <translation>Client ID</translation>
    </message>
    <message>
        <source>Client-Zertifikat</source>
        <translation>Client certificate</translation>
    </message>
    <message>
        <source>Cloudflare ist nicht erreichbar. Besteht eine Internetverbindung?</source>
        <translation>Cloudflare cannot be reached. Is there an internet connection?</translation>
    </message>
    <message>
        <source>CoA-Port</source>
        <translation>CoA port</translation>
    </message>
    <message>
        <source>Cookie gültig</source>
        <translation>Cookie valid for</translation>
    </message>
    <message>
        <source>DHCP / Pool</source>
        <translation>DHCP / pool</translation>
    </message>
    <message>
        <source>DHCP-Client</source>
        <translation>DHCP client</translation>
    </message>
    <message>
        <source>DHCP-Client (WAN)</source>
        <translation>DHCP Client (WAN)</translation>
    </message>
    <message>
        <source>DHCP-Client inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the DHCP client without deleting it.</translation>
    </message>
    <message>
        <source>DHCP-Netzwerke</source>
        <translation>DHCP Networks</translation>
    </message>
    <message>
        <source>DHCP-Optionen</source>
        <translation>DHCP options</translation>
    </message>
    <message>
        <source>DHCP-Server</source>
        <translation>DHCP Server</translation>
    </message>
    <message>
        <source>DHCP-Server inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the DHCP server without deleting it.</translation>
    </message>
    <message>
        <source>DNS-Auflösung (nslookup)</source>
        <translation>DNS Lookup (nslookup)</translation>
    </message>
    <message>
        <source>DNS-Einstellungen</source>
        <translation>DNS Settings</translation>
    </message>
    <message>
        <source>DNS-Name</source>
        <translation>DNS name</translation>
    </message>
    <message>
        <source>DNS-Server</source>
        <translation>DNS server</translation>
    </message>
    <message>
        <source>DNS-Server für Clients</source>
        <translation>DNS server for clients</translation>
    </message>
    <message>
        <source>DNS-Server übernehmen</source>
        <translation>Use DNS servers</translation>
    </message>
    <message>
        <source>DNS-Server: ungültige Eingabe (z.B. Punkt am Ende). Mehrere Adressen mit Komma trennen.</source>
        <translation>DNS server: invalid input (e.g. a full stop at the end). Separate several addresses with commas.</translation>
    </message>
    <message>
        <source>DSL-Einwahl-Client, meist auf dem WAN-Port.</source>
        <translation>DSL dial-in client, usually on the WAN port.</translation>
    </message>
    <message>
        <source>Danach ausschalten</source>
        <translation>Switch off afterwards</translation>
    </message>
    <message>
        <source>Danach musst du innerhalb von 5 Minuten am Router bestätigen: Reset-Knopf kurz antippen (nicht gedrückt halten) oder Strom kurz trennen. Der Router startet dann neu, die Verbindung bricht kurz ab.</source>
        <translation>Afterwards you have to confirm on the router within 5 minutes: briefly tap the reset button (don't hold it down) or briefly disconnect the power. The router then restarts; the connection drops briefly.</translation>
    </message>
    <message>
        <source>Dann SSH (Port 22):</source>
        <translation>Then SSH (port 22):</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Das Anlegen kann bei schwacher Router-Hardware länger dauern. Bitte einen Moment Geduld.</source>
        <translation>Creating can take longer on weak router hardware. Please be patient for a moment.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>The backup password could not be saved in the keychain.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort lässt sich nicht speichern: Es läuft kein Schlüsselbund-Dienst. Installiere einen Schlüsselbund wie GNOME Keyring oder KWallet und melde dich neu an.</source>
        <translation>The backup password cannot be saved: no keyring service is running. Install a keyring such as GNOME Keyring or KWallet and log in again.</translation>
    </message>
    <message>
        <source>Das Backup-Passwort passt nicht zu dieser Sicherung (vielleicht wurde sie mit einem früheren Passwort erstellt).</source>
        <translation>The backup password does not match this backup (perhaps it was made with an earlier password).</translation>
    </message>
    <message>
        <source>Das Betriebssystem des Routers selbst. Kann nicht entfernt werden.</source>
        <translation>The router's operating system itself. Cannot be removed.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht geschrieben werden.</source>
        <translation>The image could not be written.</translation>
    </message>
    <message>
        <source>Das Ende des Adressbereichs liegt vor seinem Anfang.</source>
        <translation>The end of the address range lies before its start.</translation>
    </message>
    <message>
        <source>Das Gateway liegt nicht im Netz der IP-Adresse oben. Das ist ungewöhnlich — prüfe die Angaben deines Anbieters.</source>
        <translation>The gateway is not in the network of the IP address above. That is unusual — check your provider's details.</translation>
    </message>
    <message>
        <source>Das Grundpaket kann nicht entfernt werden, ohne den Router unbrauchbar zu machen.</source>
        <translation>The base package cannot be removed without making the router unusable.</translation>
    </message>
    <message>
        <source>Das Gästenetz, in dem sich Geräte anmelden müssen, z.B. wlan-gast. Nicht die normale LAN-Bridge.</source>
        <translation>The guest network in which devices must log in, e.g. wlan-guest. Not the normal LAN bridge.</translation>
    </message>
    <message>
        <source>Das Netzwerk auf diesem Port (Adresse, DHCP, Isolations-Regeln) wird entfernt. Vorher wird eine Sicherung angelegt, falls noch keine existiert.</source>
        <translation>The network on this port (address, DHCP, isolation rules) is removed. A backup is made first if none exists yet.</translation>
    </message>
    <message>
        <source>Das Netzwerk ist nicht erreichbar.</source>
        <translation>The network is unreachable.</translation>
    </message>
    <message>
        <source>Das PDF konnte nicht angelegt werden.</source>
        <translation>The PDF could not be created.</translation>
    </message>
    <message>
        <source>Das Passwort darf nur Buchstaben ohne Umlaute, Ziffern, Leer- und Satzzeichen enthalten.</source>
        <translation>The password may only contain letters without accents, digits, spaces and punctuation.</translation>
    </message>
    <message>
        <source>Das Passwort für diesen Benutzer. Bei unverändertem Werkszustand oft leer.</source>
        <translation>The password for this user. Often empty if the factory state is unchanged.</translation>
    </message>
    <message>
        <source>Das Passwort ist zu kurz: Es braucht mindestens 8 Zeichen.</source>
        <translation>The password is too short: it needs at least 8 characters.</translation>
    </message>
    <message>
        <source>Das Passwort konnte nicht im Schlüsselbund gespeichert werden.</source>
        <translation>The password could not be saved in the keychain.</translation>
    </message>
    <message>
        <source>Das Passwort muss 8 bis 63 Zeichen lang sein.</source>
        <translation>The password must be 8 to 63 characters long.</translation>
    </message>
    <message>
        <source>Das Profil, das er bekommt.</source>
        <translation>The profile they get.</translation>
    </message>
    <message>
        <source>Das Profil, für das die Grenze gilt.</source>
        <translation>The profile the limit applies to.</translation>
    </message>
    <message>
        <source>Das Skript ersetzt die Standardkonfiguration (&quot;Ohne Standardkonfiguration&quot; wird dabei ignoriert). Enthält es einen Fehler, bricht RouterOS es an dieser Stelle ab.</source>
        <translation>The script replaces the default configuration (&quot;No default configuration&quot; is ignored then). If it contains an error, RouterOS stops it at that point.</translation>
    </message>
    <message>
        <source>Das Terminal braucht macOS 15 oder neuer.</source>
        <translation>The terminal needs macOS 15 or later.</translation>
    </message>
    <message>
        <source>Das VLAN-Interface baut auf dem Basis-Interface auf — es ist ein eigenes, per VLAN-Kennung getrenntes Netzwerk auf demselben physischen Anschluss.</source>
        <translation>The VLAN interface is built on the base interface — it is a network of its own on the same physical port, separated by a VLAN tag.</translation>
    </message>
    <message>
        <source>Das WLAN-Passwort (WPA2). Muss mindestens 8 Zeichen lang sein.</source>
        <translation>The Wi-Fi password (WPA2). Must be at least 8 characters long.</translation>
    </message>
    <message>
        <source>Das Zertifikat dieses Routers unterscheidet sich von dem, dem du früher vertraut hast.</source>
        <translation>This router's certificate differs from the one you trusted before.</translation>
    </message>
    <message>
        <source>Das ist weder eine IP-Adresse noch ein Hostname. Gültig sind zum Beispiel 192.168.88.1 oder router.local.</source>
        <translation>That is neither an IP address nor a host name. Valid are for example 192.168.88.1 or router.local.</translation>
    </message>
    <message>
        <source>Das kann bei schwacher Router-Hardware länger dauern. Bitte einen Moment Geduld.</source>
        <translation>This can take longer on weak router hardware. Please be patient for a moment.</translation>
    </message>
    <message>
        <source>Das wird vorher entfernt</source>
        <translation>Will be removed first</translation>
    </message>
    <message>
        <source>Das wurde angelegt</source>
        <translation>What was created</translation>
    </message>
    <message>
        <source>Das wurde angewendet</source>
        <translation>What was applied</translation>
    </message>
    <message>
        <source>Das wurde ausgeführt</source>
        <translation>What was carried out</translation>
    </message>
    <message>
        <source>Das zum Benutzernamen gehörende Passwort von deinem Internetanbieter.</source>
        <translation>The password from your internet provider that belongs to the user name.</translation>
    </message>
    <message>
        <source>Das zum Verbinden genutzte eigene Konto hier nicht versehentlich löschen oder herabstufen.</source>
        <translation>Don't accidentally delete or downgrade the account you use to connect here.</translation>
    </message>
    <message>
        <source>Datei oder Ordner nicht vorhanden</source>
        <translation>file or folder does not exist</translation>
    </message>
    <message>
        <source>Dateien hochgeladen nach</source>
        <translation>Files uploaded to</translation>
    </message>
    <message>
        <source>Datenerfassung für US-Behörden (Gesetz CALEA). Im Heimnetz nicht nötig.</source>
        <translation>Data collection for US authorities (CALEA law). Not needed in a home network.</translation>
    </message>
    <message>
        <source>Datenmenge gesamt</source>
        <translation>Total data volume</translation>
    </message>
    <message>
        <source>Datenordner</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <source>Datenvolumen</source>
        <translation>Data volume</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Deaktiviert</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Dein Gerät nutzt den neueren RouterOS-WiFi-Treiber (</source>
        <translation>Your device uses the newer RouterOS WiFi driver (</translation>
    </message>
    <message>
        <source>Dein Router hat bereits eigene Firewall-Regeln. Die neuen Regeln werden vorangestellt, bestehende bleiben erhalten — prüfe nach dem Anwenden trotzdem die Reihenfolge, z.B. über Winbox oder &quot;/ip firewall filter print&quot;.</source>
        <translation>Your router already has firewall rules of its own. The new rules are put in front, the existing ones are kept — still check the order after applying, e.g. with Winbox or &quot;/ip firewall filter print&quot;.</translation>
    </message>
    <message>
        <source>Dein Tarif</source>
        <translation>Your plan</translation>
    </message>
    <message>
        <source>Den Hotspot nicht auf das normale LAN legen, sonst muss sich jedes eigene Gerät anmelden. Besser ein eigenes, isoliertes Gästenetz anlegen (eigenes WLAN-Interface oder VLAN, z.B. mit &quot;Neues LAN anlegen&quot;) und den Hotspot dort einrichten.</source>
        <translation>Don't put the hotspot on the normal LAN, or every one of your own devices has to log in. Better create a separate, isolated guest network (its own Wi-Fi interface or VLAN, e.g. with &quot;Create New LAN&quot;) and set up the hotspot there.</translation>
    </message>
    <message>
        <source>Den gerade genutzten Zugriffsweg hier abzuschalten oder umzuportieren kann die eigene Verbindung sofort kappen — Vorsicht bei www-ssl (REST-API dieser App) und ssh.</source>
        <translation>Switching off or moving the access path you are using right now can cut your own connection immediately — be careful with www-ssl (this app's REST API) and ssh.</translation>
    </message>
    <message>
        <source>Der Admin-Benutzername deines Routers. Werkseinstellung ist meist &quot;admin&quot;.</source>
        <translation>Your router's admin user name. The factory setting is usually &quot;admin&quot;.</translation>
    </message>
    <message>
        <source>Der Befehl endete ohne Exit-Code</source>
        <translation>The command ended without an exit code</translation>
    </message>
    <message>
        <source>Der Befehl endete ohne Exit-Code.</source>
        <translation>The command ended without an exit code.</translation>
    </message>
    <message>
        <source>Der Benutzer.</source>
        <translation>The user.</translation>
    </message>
    <message>
        <source>Der Broker hebt die Nachricht auf und gibt sie jedem neuen Abonnenten.</source>
        <translation>The broker keeps the message and gives it to every new subscriber.</translation>
    </message>
    <message>
        <source>Der Eintrag &quot;default-trial&quot; gehört RouterOS (Zähler für die Anmeldeart trial) und bleibt am besten unverändert.</source>
        <translation>The entry &quot;default-trial&quot; belongs to RouterOS (counter for the trial login method) and is best left unchanged.</translation>
    </message>
    <message>
        <source>Der Host-Schlüssel des Routers ist nicht lesbar.</source>
        <translation>The router's host key cannot be read.</translation>
    </message>
    <message>
        <source>Der Internet-Anschluss konnte nicht bestimmt werden; die Liste kann auch Geräte an ihm zeigen.</source>
        <translation>The internet port could not be determined; the list may also show devices on it.</translation>
    </message>
    <message>
        <source>Der Internet-Port des Routers ist langsamer als dein Tarif; mehr kommt über diesen Router nicht an.</source>
        <translation>The router's internet port is slower than your plan; no more than that arrives through this router.</translation>
    </message>
    <message>
        <source>Der Name, den Geräte in ihrer WLAN-Liste sehen und mit dem sie sich verbinden.</source>
        <translation>The name devices see in their Wi-Fi list and connect with.</translation>
    </message>
    <message>
        <source>Der Name, den WLAN-Geräte in der Netzwerkliste sehen, z.B. MeinWLAN.</source>
        <translation>The name Wi-Fi devices see in their network list, e.g. MyWiFi.</translation>
    </message>
    <message>
        <source>Der Name, unter dem sich der Router meldet (z.B. in Winbox/Terminal-Prompt).</source>
        <translation>The name the router reports itself under (e.g. in Winbox/the terminal prompt).</translation>
    </message>
    <message>
        <source>Der Netzwerkname darf höchstens 32 Bytes lang sein.</source>
        <translation>The network name may be at most 32 bytes long.</translation>
    </message>
    <message>
        <source>Der Netzwerkport, über den dein Router mit dem Internet verbunden ist (z.B. das Kabel zu deinem Modem oder deiner Anschlussdose).</source>
        <translation>The network port through which your router is connected to the internet (e.g. the cable to your modem or your wall socket).</translation>
    </message>
    <message>
        <source>Der Ordner ist zu groß für den Speicher des Routers (höchstens 2 MB und 100 Dateien).</source>
        <translation>The folder is too large for the router's storage (at most 2 MB and 100 files).</translation>
    </message>
    <message>
        <source>Der Ordner konnte nicht gelesen werden.</source>
        <translation>The folder could not be read.</translation>
    </message>
    <message>
        <source>Der Port, auf den die Anfrage von außen ankommt, z.B. 8080.</source>
        <translation>The port on which the request from outside arrives, e.g. 8080.</translation>
    </message>
    <message>
        <source>Der Port, der der Bridge hinzugefügt wird, z.B. ether2.</source>
        <translation>The port added to the bridge, e.g. ether2.</translation>
    </message>
    <message>
        <source>Der Port, über den die Einwahl läuft, meist der WAN-Port, z.B. ether1.</source>
        <translation>The port the dial-in runs over, usually the WAN port, e.g. ether1.</translation>
    </message>
    <message>
        <source>Der RADIUS-Server des Routers: ein- und ausschalten, Ports.</source>
        <translation>The router's RADIUS server: switch it on and off, ports.</translation>
    </message>
    <message>
        <source>Der Router antwortet nicht. Versucht wurde zuerst REST, dann SSH.</source>
        <translation>The router does not answer. REST was tried first, then SSH.</translation>
    </message>
    <message>
        <source>Der Router bezieht seine Internetadresse automatisch von deinem Anbieter. Für die meisten Kabel-/Glasfaser-Anschlüsse die richtige Wahl.</source>
        <translation>The router obtains its internet address automatically from your provider. The right choice for most cable/fibre connections.</translation>
    </message>
    <message>
        <source>Der Router erzeugt einen neuen SSH-Schlüssel. Beim nächsten Verbinden meldet die App &quot;SSH-Schlüssel geändert&quot;; das ist dann zu erwarten.</source>
        <translation>The router generates a new SSH key. The next time you connect, the app reports &quot;SSH Key Changed&quot;; that is to be expected then.</translation>
    </message>
    <message>
        <source>Der Router fragt bei MikroTik nach, welche Pakete es für seine RouterOS-Version gibt. Braucht eine Internetverbindung am Router.</source>
        <translation>The router asks MikroTik which packages exist for its RouterOS version. Needs an internet connection on the router.</translation>
    </message>
    <message>
        <source>Der Router hat das Passwort abgelehnt.</source>
        <translation>The router refused the password.</translation>
    </message>
    <message>
        <source>Der Router hat den Befehl nicht angenommen</source>
        <translation>The router did not accept the command</translation>
    </message>
    <message>
        <source>Der Router hat den Befehl nicht angenommen.</source>
        <translation>The router did not accept the command.</translation>
    </message>
    <message>
        <source>Der Router hat die Sicherung nur bis zu einem fehlerhaften Befehl eingespielt, alles danach fehlt. Meldung des Routers:</source>
        <translation>The router only loaded the backup up to a faulty command; everything after it is missing. Message from the router:</translation>
    </message>
    <message>
        <source>Der Router hat die Verbindung geschlossen.</source>
        <translation>The router closed the connection.</translation>
    </message>
    <message>
        <source>Der Router hat die Vormerkung nicht übernommen. Bitte die Paketliste neu laden und es erneut versuchen.</source>
        <translation>The router did not take over the mark. Please reload the package list and try again.</translation>
    </message>
    <message>
        <source>Der Router hat für diesen Eintrag keine ID (.id) gemeldet. Ohne sie lässt er sich hier weder sicher ändern noch löschen.</source>
        <translation>The router reported no ID (.id) for this entry. Without it, the entry can be neither changed nor deleted safely here.</translation>
    </message>
    <message>
        <source>Der Router hat kein Terminal geöffnet</source>
        <translation>The router did not open a terminal</translation>
    </message>
    <message>
        <source>Der Router hat kein Terminal geöffnet.</source>
        <translation>The router did not open a terminal.</translation>
    </message>
    <message>
        <source>Der Router hat keinen Host-Schlüssel gezeigt.</source>
        <translation>The router did not present a host key.</translation>
    </message>
    <message>
        <source>Der Router hat keinen SSH-Kanal geöffnet</source>
        <translation>The router did not open an SSH channel</translation>
    </message>
    <message>
        <source>Der Router hat keinen SSH-Kanal geöffnet.</source>
        <translation>The router did not open an SSH channel.</translation>
    </message>
    <message>
        <source>Der Router hat nicht neu gestartet, die Änderungen wurden nicht ausgeführt. Prüfe die Internetverbindung des Routers und das Router-Log (System &gt; Log) und versuche es dann erneut.</source>
        <translation>The router did not restart; the changes were not carried out. Check the router's internet connection and the router log (System &gt; Log), then try again.</translation>
    </message>
    <message>
        <source>Der Router hat sich mit einem unbekannten SSH-Schlüssel gemeldet.</source>
        <translation>The router presented an unknown SSH key.</translation>
    </message>
    <message>
        <source>Der Router hat sich mit einem unbekannten Zertifikat gemeldet.</source>
        <translation>The router presented an unknown certificate.</translation>
    </message>
    <message>
        <source>Der Router installiert andere MikroTik-Geräte über das Netz neu.</source>
        <translation>The router reinstalls other MikroTik devices over the network.</translation>
    </message>
    <message>
        <source>Der Router ist nach dem Neustart nicht wieder erreichbar.</source>
        <translation>The router cannot be reached again after the restart.</translation>
    </message>
    <message>
        <source>Der Router ist wieder erreichbar, die Funktion ist aber weiterhin gesperrt. Wurde am Router bestätigt?</source>
        <translation>The router is reachable again, but the function is still locked. Was it confirmed on the router?</translation>
    </message>
    <message>
        <source>Der Router ist während des Neustarts kurz nicht erreichbar. Je nach Internetverbindung und Hardware dauert das ein bis drei Minuten.</source>
        <translation>The router is briefly unreachable during the restart. Depending on the internet connection and hardware this takes one to three minutes.</translation>
    </message>
    <message>
        <source>Der Router konnte keinen Download messen. Hat er selbst Internetzugang?</source>
        <translation>The router could not measure a download. Does it have internet access itself?</translation>
    </message>
    <message>
        <source>Der Router meldet aktuell keine Interfaces/Adressen.</source>
        <translation>The router currently reports no interfaces/addresses.</translation>
    </message>
    <message>
        <source>Der Router meldet aktuell keine physischen Interfaces.</source>
        <translation>The router currently reports no physical interfaces.</translation>
    </message>
    <message>
        <source>Der Router meldet sich von selbst in festen Abständen beim ACS.</source>
        <translation>The router reports to the ACS on its own at fixed intervals.</translation>
    </message>
    <message>
        <source>Der Router schaltet sich nach dem Zurücksetzen aus und startet erst wieder, wenn der Strom kurz getrennt wird.</source>
        <translation>The router switches off after the reset and only starts again when the power is briefly disconnected.</translation>
    </message>
    <message>
        <source>Der Router selbst misst deutlich mehr als der Mac: Die Strecke zwischen Router und Mac (oft das WLAN) bremst.</source>
        <translation>The router itself measures considerably more than the Mac: the path between router and Mac (often the Wi-Fi) slows things down.</translation>
    </message>
    <message>
        <source>Der RouterOS-CLI-Pfad, z.B. &quot;/interface wireguard&quot; oder &quot;/routing ospf instance&quot;.</source>
        <translation>The RouterOS CLI path, e.g. &quot;/interface wireguard&quot; or &quot;/routing ospf instance&quot;.</translation>
    </message>
    <message>
        <source>Der SSH-Schlüssel dieses Routers unterscheidet sich von dem, dem du früher vertraut hast.</source>
        <translation>This router's SSH key differs from the one you trusted before.</translation>
    </message>
    <message>
        <source>Der Speedtest misst Ping, Download und Upload wie die bekannten Speedtest-Webseiten und vergleicht das Ergebnis mit deinem gebuchten Tarif und mit dem, was der Router liefert.</source>
        <translation>The speed test measures ping, download and upload like the well-known speed-test websites and compares the result with the plan you pay for and with what the router delivers.</translation>
    </message>
    <message>
        <source>Der Speedtest-Dienst hat keine Daten angenommen.</source>
        <translation>The speed test service accepted no data.</translation>
    </message>
    <message>
        <source>Der Speedtest-Dienst hat keine Daten geliefert.</source>
        <translation>The speed test service delivered no data.</translation>
    </message>
    <message>
        <source>Der aktuelle Name dieses Interfaces, z.B. ether5 oder vlan20 — nicht zu verwechseln mit &quot;default-name&quot; (Werksname, weiter unten bei &quot;Weitere Parameter&quot;, nicht änderbar).</source>
        <translation>The current name of this interface, e.g. ether5 or vlan20 — not to be confused with &quot;default-name&quot; (factory name, further down under &quot;Additional Parameters&quot;, cannot be changed).</translation>
    </message>
    <message>
        <source>Der bisherige Verlauf ließ sich nicht lesen (vielleicht stammt er von einer neueren Version). Er wurde unverändert aufbewahrt, der Verlauf beginnt neu.</source>
        <translation>The previous history could not be read (it may come from a newer version). It has been kept unchanged; the history starts anew.</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht beschreibbar.</source>
        <translation>The chosen folder is not writable.</translation>
    </message>
    <message>
        <source>Der gewählte Ordner ist nicht erreichbar (fehlt oder Datenträger nicht angeschlossen).</source>
        <translation>The chosen folder cannot be reached (missing, or the drive is not connected).</translation>
    </message>
    <message>
        <source>Der interne Netzwerk-Anschluss, an dem deine Geräte hängen (dein lokales Netzwerk, LAN).</source>
        <translation>The internal network port your devices are connected to (your local network, LAN).</translation>
    </message>
    <message>
        <source>Der komplette Adressbereich dieses Netzwerks (z.B. /24 erlaubt bis zu 254 Geräte).</source>
        <translation>The complete address range of this network (e.g. /24 allows up to 254 devices).</translation>
    </message>
    <message>
        <source>Der komplette Adressbereich dieses zusätzlichen Netzwerks.</source>
        <translation>The complete address range of this additional network.</translation>
    </message>
    <message>
        <source>Der physische Anschluss, auf dem dieses zusätzliche Netzwerk aufbaut.</source>
        <translation>The physical port this additional network is built on.</translation>
    </message>
    <message>
        <source>Der verbundene Router hat gewechselt. Das Anwenden wurde abgebrochen.</source>
        <translation>The connected router has changed. Applying was stopped.</translation>
    </message>
    <message>
        <source>Details anzeigen (RouterOS-Befehle)</source>
        <translation>Show Details (RouterOS Commands)</translation>
    </message>
    <message>
        <source>Die Adresse deines Routers im Netzwerk. Werkseinstellung bei Mikrotik ist meist 192.168.88.1.</source>
        <translation>Your router's address in the network. MikroTik's factory setting is usually 192.168.88.1.</translation>
    </message>
    <message>
        <source>Die Adresse des Routers innerhalb dieses zusätzlichen Netzwerks.</source>
        <translation>The router's address within this additional network.</translation>
    </message>
    <message>
        <source>Die Adresse des Routers ist ungültig.</source>
        <translation>The router's address is invalid.</translation>
    </message>
    <message>
        <source>Die Adresse des nächsten Geräts Richtung Internet — steht meist in den Unterlagen deines Anbieters.</source>
        <translation>The address of the next device towards the internet — usually stated in your provider's documents.</translation>
    </message>
    <message>
        <source>Die Adresse, unter der der Router selbst in diesem Netzwerk erreichbar ist.</source>
        <translation>The address at which the router itself can be reached in this network.</translation>
    </message>
    <message>
        <source>Die Antwort des Routers ist größer als 64 MB; das Lesen wurde abgebrochen.</source>
        <translation>The router's reply is larger than 64 MB; reading was stopped.</translation>
    </message>
    <message>
        <source>Die App ist gerade über den Internet-Anschluss mit dem Router verbunden:</source>
        <translation>The app is connected to the router through the internet port right now:</translation>
    </message>
    <message>
        <source>Die App nutzt Open-Source-Bibliotheken (LGPL-, MIT-, BSD- und Apache-2.0-Lizenzen). Ihre Lizenztexte gehören zu jeder Kopie der App.</source>
        <translation>The app uses open-source libraries (LGPL, MIT, BSD and Apache 2.0 licences). Their licence texts belong with every copy of the app.</translation>
    </message>
    <message>
        <source>Die App nutzt Open-Source-Bibliotheken (MIT- und Apache-2.0-Lizenz). Ihre Lizenztexte gehören zu jeder Kopie der App.</source>
        <translation>The app uses open-source libraries (MIT and Apache 2.0 licences). Their licence texts belong with every copy of the app.</translation>
    </message>
    <message>
        <source>Die Bridge, in die der Port eingefügt wird. Meist &quot;bridge&quot;.</source>
        <translation>The bridge the port is added to. Usually &quot;bridge&quot;.</translation>
    </message>
    <message>
        <source>Die Datei ist nicht mehr vorhanden.</source>
        <translation>The file no longer exists.</translation>
    </message>
    <message>
        <source>Die Datei wird in den Papierkorb verschoben.</source>
        <translation>The file is moved to the trash.</translation>
    </message>
    <message>
        <source>Die Dude-Datenbank wächst mit jedem überwachten Gerät und schreibt laufend. Auf Routern mit kleinem Flash (z.B. hEX, 16 MB) den Datenordner auf einen USB-Stick oder eine SD-Karte legen.</source>
        <translation>The Dude database grows with every monitored device and writes constantly. On routers with small flash storage (e.g. hEX, 16 MB), put the data folder on a USB stick or an SD card.</translation>
    </message>
    <message>
        <source>Die Einrichtung ist abgeschlossen. Als Nächstes verbindest du dich im Tab &quot;Verbinden&quot; mit deinem Router.</source>
        <translation>Setup is complete. Next, you connect to your router in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>Die Grenze aus &quot;Limits&quot;.</source>
        <translation>The limit from &quot;Limits&quot;.</translation>
    </message>
    <message>
        <source>Die Gruppen default und default-anonymous legt RouterOS selbst an. Für Hotspot und VPN reicht default.</source>
        <translation>RouterOS creates the groups default and default-anonymous itself. For hotspot and VPN, default is enough.</translation>
    </message>
    <message>
        <source>Die Liste füllt der Dude-Client (Netz durchsuchen, Gerät hinzufügen). Nur zum Ansehen.</source>
        <translation>The Dude client fills this list (scan the network, add a device). For viewing only.</translation>
    </message>
    <message>
        <source>Die Liste füllt der Dude-Client. Nur zum Ansehen.</source>
        <translation>The Dude client fills this list. For viewing only.</translation>
    </message>
    <message>
        <source>Die Messung am Router nutzt eine einzelne Verbindung und die CPU des Routers; auf schwachen Routern liegt sie unter der echten Leitung.</source>
        <translation>The measurement on the router uses a single connection and the router's CPU; on weak routers it stays below the real line speed.</translation>
    </message>
    <message>
        <source>Die Regel, die Zugriffe aus dem Internet auf den Router blockiert, trennt diese Verbindung beim Anwenden. Verbinde dich besser über einen LAN-Anschluss.</source>
        <translation>The rule that blocks access from the internet to the router cuts this connection when it is applied. Better connect through a LAN port.</translation>
    </message>
    <message>
        <source>Die SSH-Verbindung zum Router wurde unterbrochen.</source>
        <translation>The SSH connection to the router was interrupted.</translation>
    </message>
    <message>
        <source>Die Server-Liste selbst liegt in einem eigenen Menü (&quot;NTP-Zeitserver-Liste&quot;) — hier nur Ein/Aus und Modus.</source>
        <translation>The server list itself is in a menu of its own (&quot;NTP Time Server List&quot;) — here only on/off and mode.</translation>
    </message>
    <message>
        <source>Die Sicherung ist keine gültige UTF-8-Textdatei.</source>
        <translation>The backup is not a valid UTF-8 text file.</translation>
    </message>
    <message>
        <source>Die Sicherung konnte nicht verschlüsselt werden.</source>
        <translation>The backup could not be encrypted.</translation>
    </message>
    <message>
        <source>Die Sicherung wurde erfolgreich erstellt.</source>
        <translation>The backup was created successfully.</translation>
    </message>
    <message>
        <source>Die Sprache gilt sofort für die ganze App, auch für den Menüeintrag &quot;Einstellungen…&quot;.</source>
        <translation>The language applies immediately to the whole app, including the &quot;Settings…&quot; menu item.</translation>
    </message>
    <message>
        <source>Die TLS-Verbindung konnte nicht aufgebaut werden.</source>
        <translation>The TLS connection could not be established.</translation>
    </message>
    <message>
        <source>Die Testumgebung hat kein Terminal: Sie spielt einen Router nur nach und hat keine Befehlszeile. Das Terminal gibt es mit einem echten Router.</source>
        <translation>The test environment has no terminal: it only plays a router and has no command line. The terminal is there with a real router.</translation>
    </message>
    <message>
        <source>Die Verbindung gilt inzwischen einem anderen Router; die Änderung wurde nicht fortgesetzt.</source>
        <translation>The connection now belongs to another router; the change was not continued.</translation>
    </message>
    <message>
        <source>Die Zeitserver, die der Client abfragt.</source>
        <translation>The time servers the client queries.</translation>
    </message>
    <message>
        <source>Die Zugangsdaten, mit denen sich Gäste und Geräte anmelden.</source>
        <translation>The credentials guests and devices log in with.</translation>
    </message>
    <message>
        <source>Die angezeigten Messungen werden aus dem Verlauf entfernt. Die Messungen anderer Router bleiben erhalten.</source>
        <translation>The measurements shown are removed from the history. The measurements of other routers are kept.</translation>
    </message>
    <message>
        <source>Die beiden Passwörter stimmen nicht überein.</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>Die feste IP-Adresse, die dir dein Anbieter zugewiesen hat, inklusive Netzmaske (die Zahl nach dem /, z.B. /24).</source>
        <translation>The fixed IP address your provider assigned to you, including the netmask (the number after the /, e.g. /24).</translation>
    </message>
    <message>
        <source>Die feste Zuweisung für</source>
        <translation>The static assignment for</translation>
    </message>
    <message>
        <source>Die zuletzt empfangenen Nachrichten aller Abos.</source>
        <translation>The most recently received messages of all subscriptions.</translation>
    </message>
    <message>
        <source>Dienst</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Dienst inaktiv schalten, ohne den Eintrag zu löschen.</source>
        <translation>Deactivate the service without deleting the entry.</translation>
    </message>
    <message>
        <source>Dienste</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Dies löscht ALLE aktuellen Einstellungen restlos (auch die Werks-Grundkonfiguration, nicht nur deine eigenen Änderungen) und ersetzt sie durch den Inhalt der Sicherung. Der Router startet neu, diese App verliert danach die Verbindung.</source>
        <translation>This erases ALL current settings completely (including the factory base configuration, not just your own changes) and replaces them with the content of the backup. The router restarts; this app then loses the connection.</translation>
    </message>
    <message>
        <source>Diese App hat den .set-Pfad für den neuen Treiber noch nie gegen echte Hardware getestet — nach dem Anwenden unbedingt prüfen.</source>
        <translation>This app has never tested the .set path for the new driver against real hardware — be sure to check after applying.</translation>
    </message>
    <message>
        <source>Diese DHCP-Komponente (Server, Pool oder Netzwerk-Optionen) gehört zu diesem Interface bzw. dieser Adresse.</source>
        <translation>This DHCP component (server, pool or network options) belongs to this interface or this address.</translation>
    </message>
    <message>
        <source>Diese Firewall- oder NAT-Regel bezieht sich auf dieses Interface (als Eingang oder Ausgang).</source>
        <translation>This firewall or NAT rule refers to this interface (as input or output).</translation>
    </message>
    <message>
        <source>Diese Interfaces existieren bereits ab Werk (ein WLAN-Chip = ein Interface) — hier werden sie nur konfiguriert, nicht neu angelegt. Ein Sicherheitsprofil (siehe &quot;WLAN-Sicherheitsprofile&quot;) muss vorher angelegt sein.</source>
        <translation>These interfaces exist from the factory (one Wi-Fi chip = one interface) — they are only configured here, not newly created. A security profile (see &quot;Wi-Fi Security Profiles&quot;) must have been created beforehand.</translation>
    </message>
    <message>
        <source>Diese Netzwerke werden vom Datenverkehr aller anderen konfigurierten Netzwerke abgeschottet, sobald der Firewall-Grundschutz aktiv ist.</source>
        <translation>These networks are sealed off from the traffic of all other configured networks as soon as the basic firewall protection is active.</translation>
    </message>
    <message>
        <source>Diese Regel prüft, ob eine Adresse in dieser Adress-Liste steht.</source>
        <translation>This rule checks whether an address is in this address list.</translation>
    </message>
    <message>
        <source>Diese Route führt über dieses Interface bzw. dieses Gateway.</source>
        <translation>This route leads over this interface or this gateway.</translation>
    </message>
    <message>
        <source>Diese Seite folgt in einer späteren Version.</source>
        <translation>This page comes in a later version.</translation>
    </message>
    <message>
        <source>Diese Sicherung auf den verbundenen Router zurückspielen — nur für exakt dasselbe Routermodell.</source>
        <translation>Restore this backup to the connected router — only for exactly the same router model.</translation>
    </message>
    <message>
        <source>Diese Sicherung ist verschlüsselt. Bitte in den Einstellungen das Backup-Passwort eintragen, mit dem sie erstellt wurde.</source>
        <translation>This backup is encrypted. Please enter the backup password it was made with in the settings.</translation>
    </message>
    <message>
        <source>Diese Sicherung stammt von einem</source>
        <translation>This backup comes from a</translation>
    </message>
    <message>
        <source>Diese VLAN-ID hat schon ein anderes Netzwerk. Jedes VLAN braucht eine eigene ID.</source>
        <translation>Another network already has this VLAN ID. Each VLAN needs an ID of its own.</translation>
    </message>
    <message>
        <source>Diese Zugangsdaten bekommst du von deinem Internetanbieter (z.B. Telekom, Vodafone).</source>
        <translation>You get these credentials from your internet provider (e.g. BT, Vodafone).</translation>
    </message>
    <message>
        <source>Diese Änderungen warten auf dem Router auf den nächsten Neustart, zum Beispiel aus WinBox oder einem abgebrochenen Lauf. Sie werden beim nächsten &quot;Anwenden&quot; mit ausgeführt.</source>
        <translation>These changes are waiting on the router for the next restart, for example from WinBox or an interrupted run. They are carried out along with the next &quot;Apply&quot;.</translation>
    </message>
    <message>
        <source>Diesem Interface ist diese IP-Adresse zugewiesen.</source>
        <translation>This IP address is assigned to this interface.</translation>
    </message>
    <message>
        <source>Diesen Bereich gibt es auf deinem Router nicht. Meist fehlt ein RouterOS-Paket (z.B. hotspot): &quot;/system package print&quot; zeigt verfügbare, nicht installierte Pakete mit Flag A.</source>
        <translation>This section does not exist on your router. Usually a RouterOS package is missing (e.g. hotspot): &quot;/system package print&quot; shows available, not installed packages with flag A.</translation>
    </message>
    <message>
        <source>Diesen Eintrag gibt es auf dem Router nicht mehr. Aktualisiere die Übersicht.</source>
        <translation>This entry no longer exists on the router. Refresh the topology.</translation>
    </message>
    <message>
        <source>Diesen Server deaktivieren, ohne ihn zu löschen.</source>
        <translation>Deactivate this server without deleting it.</translation>
    </message>
    <message>
        <source>Dieser Computer ist über diesen Port mit dem Router verbunden. Wird der Port aus der Bridge gelöst, bricht die Verbindung ab, und der Router ist nur noch über einen anderen Port erreichbar.</source>
        <translation>This computer is connected to the router through this port. Once the port leaves the bridge, the connection drops and the router can only be reached through another port.</translation>
    </message>
    <message>
        <source>Dieser WireGuard-VPN-Tunnel läuft über dieses Interface.</source>
        <translation>This WireGuard VPN tunnel runs over this interface.</translation>
    </message>
    <message>
        <source>Dieser physische Port ist Mitglied dieser Bridge — Geräte an diesem Port verhalten sich, als hingen sie am selben Kabel wie alle anderen Bridge-Ports.</source>
        <translation>This physical port is a member of this bridge — devices on this port behave as if they were on the same cable as all other bridge ports.</translation>
    </message>
    <message>
        <source>Distanz</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Download und Upload zusammen.</source>
        <translation>Download and upload together.</translation>
    </message>
    <message>
        <source>Download-Menge</source>
        <translation>Download volume</translation>
    </message>
    <message>
        <source>Du bekommst</source>
        <translation>You get</translation>
    </message>
    <message>
        <source>Dunkel</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Dynamisch</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Dynamisches Innennetz-Routing-Protokoll — tauscht Routen automatisch mit anderen OSPF-Routern aus.</source>
        <translation>Dynamic interior routing protocol — exchanges routes automatically with other OSPF routers.</translation>
    </message>
    <message>
        <source>E-Mail-Versand</source>
        <translation>E-Mail Sending</translation>
    </message>
    <message>
        <source>Eigener Menüpfad</source>
        <translation>Custom Menu Path</translation>
    </message>
    <message>
        <source>Eigener Menüpfad — generischer Zugriff ohne kuratierte Felder.</source>
        <translation>Custom menu path — generic access without curated fields.</translation>
    </message>
    <message>
        <source>Ein Abo empfängt alle Nachrichten auf einem Topic. Ein neues Abo greift erst, wenn der Broker neu verbunden wird (unter &quot;MQTT-Broker&quot; Trennen und Verbinden). Die letzten Nachrichten stehen unter &quot;MQTT: empfangene Nachrichten&quot;. Optional startet jede Nachricht ein Skript, das sie in $msgTopic und $msgData bekommt.</source>
        <translation>A subscription receives all messages on a topic. A new subscription only takes effect when the broker is reconnected (under &quot;MQTT Brokers&quot;, Disconnect and Connect). The latest messages are under &quot;MQTT: Received Messages&quot;. Optionally every message starts a script, which gets it in $msgTopic and $msgData.</translation>
    </message>
    <message>
        <source>Ein Benutzer meldet sich mit Name und Passwort am Hotspot oder per VPN an. Mit &quot;Profile verwenden&quot; in den Einstellungen braucht er zusätzlich ein Profil (unter &quot;Benutzer-Profile&quot; zuweisen).</source>
        <translation>A user logs in at the hotspot or via VPN with name and password. With &quot;Use profiles&quot; in the settings they also need a profile (assign it under &quot;User Profiles&quot;).</translation>
    </message>
    <message>
        <source>Ein Interface (z.B. der WAN-Port, etwa ether1) oder der Name eines anderen Queue-Baum-Eintrags.</source>
        <translation>An interface (e.g. the WAN port, such as ether1) or the name of another queue tree entry.</translation>
    </message>
    <message>
        <source>Ein Limit wirkt erst, wenn es unter &quot;Profil-Limits&quot; einem Profil zugeordnet ist. Leer = keine Grenze.</source>
        <translation>A limit only takes effect once it is assigned to a profile under &quot;Profile Limits&quot;. Empty = no limit.</translation>
    </message>
    <message>
        <source>Ein Menüpfad beginnt mit / und besteht aus Wörtern aus Kleinbuchstaben, Ziffern und -, z.B. /interface wireguard.</source>
        <translation>A menu path starts with / and consists of words of lower-case letters, digits and -, e.g. /interface wireguard.</translation>
    </message>
    <message>
        <source>Ein Name zur Wiedererkennung, z.B. &quot;Gäste&quot; oder &quot;Smart Home&quot;.</source>
        <translation>A name to recognise it by, e.g. &quot;Guests&quot; or &quot;Smart Home&quot;.</translation>
    </message>
    <message>
        <source>Ein Profil bündelt Laufzeit und Limits. Es wirkt nur, wenn in den Einstellungen &quot;Profile verwenden&quot; an ist. Welche Limits zu einem Profil gehören, legt &quot;Profil-Limits&quot; fest.</source>
        <translation>A profile bundles validity and limits. It only takes effect if &quot;Use profiles&quot; is on in the settings. Which limits belong to a profile is set by &quot;Profile Limits&quot;.</translation>
    </message>
    <message>
        <source>Ein Profil kann mehrere Limits haben, z.B. tagsüber langsam und nachts schnell.</source>
        <translation>A profile can have several limits, e.g. slow during the day and fast at night.</translation>
    </message>
    <message>
        <source>Ein Profil wird angelegt und dann bei einem WLAN-Interface als &quot;security-profile&quot; eingetragen.</source>
        <translation>A profile is created and then entered on a Wi-Fi interface as &quot;security-profile&quot;.</translation>
    </message>
    <message>
        <source>Ein Server-Profil kann von mehreren Hotspot-Servern genutzt werden. Das Profil &quot;default&quot; legt RouterOS selbst an. Eine eigene Anmeldeseite lädt man beim Bearbeiten eines Profils unten mit &quot;Login-Seite hochladen&quot; hoch.</source>
        <translation>A server profile can be used by several hotspot servers. RouterOS creates the &quot;default&quot; profile itself. You upload a login page of your own while editing a profile, with &quot;Upload Login Page&quot; below.</translation>
    </message>
    <message>
        <source>Ein VLAN ist ein zusätzliches Netzwerk mit eigenem Adressbereich — z.B. für Gäste oder smarte Geräte. Ob es vom Hauptnetzwerk abgeschottet ist, legst du unten pro Netzwerk über &quot;Von anderen Netzwerken isolieren&quot; fest. Wenn du unsicher bist, ob du das brauchst, überspring diesen Schritt einfach.</source>
        <translation>A VLAN is an additional network with its own address range — e.g. for guests or smart devices. Whether it is sealed off from the main network is set below for each network with &quot;Isolate from other networks&quot;. If you are unsure whether you need this, simply skip this step.</translation>
    </message>
    <message>
        <source>Ein WireGuard-Interface allein stellt noch keine Verbindung her — dazu gehören Gegenstellen (siehe &quot;WireGuard-Peers&quot;) mit öffentlichem Schlüssel und erlaubten Adressen.</source>
        <translation>A WireGuard interface alone does not make a connection yet — that also takes peers (see &quot;WireGuard Peers&quot;) with a public key and allowed addresses.</translation>
    </message>
    <message>
        <source>Ein eigenes logisches Netzwerk auf demselben Kabel, unterschieden durch eine VLAN-Kennung im Ethernet-Rahmen.</source>
        <translation>A logical network of its own on the same cable, told apart by a VLAN tag in the Ethernet frame.</translation>
    </message>
    <message>
        <source>Ein eingeschalteter Client gibt dem ACS praktisch vollen Zugriff auf den Router. Nur einen Server eintragen, dem du vertraust, und nur per https mit Zertifikatsprüfung.</source>
        <translation>An enabled client gives the ACS practically full access to the router. Only enter a server you trust, and only via https with certificate verification.</translation>
    </message>
    <message>
        <source>Ein einzelner, geräteweiter Satz Einstellungen — kein Menü mit mehreren Einträgen.</source>
        <translation>A single, device-wide set of settings — not a menu with several entries.</translation>
    </message>
    <message>
        <source>Ein einzelnes Server-weites An/Aus mit gemeinsamen Verschlüsselungs-Einstellungen — Benutzer selbst kommen von &quot;PPP-Benutzer&quot;.</source>
        <translation>A single server-wide on/off with shared encryption settings — the users themselves come from &quot;PPP Users&quot;.</translation>
    </message>
    <message>
        <source>Ein fehlerhaftes geplantes Skript kann unbeaufsichtigt wiederholt Änderungen vornehmen — vor dem Einplanen einmal manuell testen.</source>
        <translation>A faulty scheduled script can make changes repeatedly and unattended — test it once manually before scheduling it.</translation>
    </message>
    <message>
        <source>Ein in die App eingebauter, simulierter hAP lite zum Ausprobieren ohne eigenen Router. Erscheint im Tab &quot;Verbinden&quot;. Änderungen bleiben nur bis zum Beenden der App erhalten, am echten Netzwerk ändert sich nichts.</source>
        <translation>A simulated hAP lite built into the app, for trying things out without a router of your own. Appears in the &quot;Connect&quot; tab. Changes only last until the app is quit; nothing changes in the real network.</translation>
    </message>
    <message>
        <source>Ein kurzes oder geratenes Geheimnis lässt fremde Geräte Anmeldungen prüfen. Lang und zufällig wählen.</source>
        <translation>A short or guessed secret lets foreign devices check logins. Choose it long and random.</translation>
    </message>
    <message>
        <source>Ein markiertes Netzwerk (Interface) wird von jedem anderen hier gelisteten Netzwerk getrennt (beide Richtungen). Die WAN-Schnittstelle (Internetzugang) wird nie mit isoliert und erscheint deshalb nicht in der Liste.</source>
        <translation>A marked network (interface) is separated from every other network listed here (both directions). The WAN interface (internet access) is never isolated and so doesn't appear in the list.</translation>
    </message>
    <message>
        <source>Ein oder mehrere Server, kommagetrennt, z.B. 1.1.1.1,8.8.8.8.</source>
        <translation>One or more servers, comma-separated, e.g. 1.1.1.1,8.8.8.8.</translation>
    </message>
    <message>
        <source>Ein simulierter hAP lite in der App, zum Ausprobieren ohne eigenen Router. Änderungen bleiben nur bis zum Beenden der App erhalten.</source>
        <translation>A simulated hAP lite in the app, for trying things out without a router of your own. Changes only last until the app is quit.</translation>
    </message>
    <message>
        <source>Eindeutige Kennung, 2–4094, z.B. 20.</source>
        <translation>Unique identifier, 2–4094, e.g. 20.</translation>
    </message>
    <message>
        <source>Eindeutiger Name, unter dem der Broker den Router kennt. Leer = RouterOS wählt einen.</source>
        <translation>Unique name under which the broker knows the router. Empty = RouterOS chooses one.</translation>
    </message>
    <message>
        <source>Eine Markierung ohne etwas, das sie auswertet (z.B. keine passende Queue), hat keinerlei sichtbaren Effekt — das ist der häufigste Verwirrungspunkt bei Mangle.</source>
        <translation>A mark without anything that evaluates it (e.g. no matching queue) has no visible effect at all — this is the most common point of confusion with mangle.</translation>
    </message>
    <message>
        <source>Eine dstnat-Regel (Portweiterleitung) macht ein internes Gerät direkt aus dem Internet erreichbar — nur für Dienste einrichten, die das wirklich sein sollen, und danach den entsprechenden Port in der Filter-Tabelle nicht blockieren.</source>
        <translation>A dstnat rule (port forwarding) makes an internal device directly reachable from the internet — only set it up for services that really should be, and then don't block the corresponding port in the filter table.</translation>
    </message>
    <message>
        <source>Eine eindeutige Nummer zur technischen Unterscheidung dieses Netzwerks. Muss nur innerhalb deines Routers einmalig sein.</source>
        <translation>A unique number that technically distinguishes this network. It only has to be unique within your router.</translation>
    </message>
    <message>
        <source>Einfach</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Einfache Bandbreiten-Begrenzung</source>
        <translation>Simple Bandwidth Limit</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Einführung</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Einführung erneut starten</source>
        <translation>Restart Introduction</translation>
    </message>
    <message>
        <source>Eingaben verwerfen?</source>
        <translation>Discard your input?</translation>
    </message>
    <message>
        <source>Eingang</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Eingangs-Interface</source>
        <translation>In interface</translation>
    </message>
    <message>
        <source>Eingeschaltet</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Einrichten</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Einrichten abbrechen?</source>
        <translation>Cancel setup?</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Einstellungen, die zu einem entfernten Paket gehören, können dabei verloren gehen. Die Sicherung enthält sie.</source>
        <translation>Settings that belong to a removed package can be lost in the process. The backup contains them.</translation>
    </message>
    <message>
        <source>Eintrag beim Router bestätigt</source>
        <translation>Entry confirmed by the router</translation>
    </message>
    <message>
        <source>Eintrag beim Router entfernt</source>
        <translation>Entry removed on the router</translation>
    </message>
    <message>
        <source>Eintrag inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the entry without deleting it.</translation>
    </message>
    <message>
        <source>Eintrag löschen</source>
        <translation>Delete Entry</translation>
    </message>
    <message>
        <source>Eintrag vorübergehend abschalten.</source>
        <translation>Switch the entry off temporarily.</translation>
    </message>
    <message>
        <source>Eintrag wirklich löschen?</source>
        <translation>Really delete this entry?</translation>
    </message>
    <message>
        <source>Einträge</source>
        <translation>Entries</translation>
    </message>
    <message>
        <source>Einwahl inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the dial-in without deleting it.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.0/24. Leer = beliebig.</source>
        <translation>Single IP or network with prefix, e.g. 192.168.88.0/24. Empty = any.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.5 oder 10.0.0.0/24.</source>
        <translation>Single IP or network with prefix, e.g. 192.168.88.5 or 10.0.0.0/24.</translation>
    </message>
    <message>
        <source>Einzel-IP oder Netz mit Präfix, z.B. 192.168.88.5 oder 192.168.88.0/24. Leer = beliebig.</source>
        <translation>Single IP or network with prefix, e.g. 192.168.88.5 or 192.168.88.0/24. Empty = any.</translation>
    </message>
    <message>
        <source>Einzelwert, z.B. 20M.</source>
        <translation>A single value, e.g. 20M.</translation>
    </message>
    <message>
        <source>Ende des Zeitfensters, z.B. 18:00:00.</source>
        <translation>End of the time window, e.g. 18:00:00.</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Entfernen und einfügen</source>
        <translation>Remove and Add</translation>
    </message>
    <message>
        <source>Entfernen:</source>
        <translation>Remove:</translation>
    </message>
    <message>
        <source>Entscheidet, ob Pakete durchgelassen (accept), verworfen (drop/reject) oder weiter geprüft werden.</source>
        <translation>Decides whether packets are let through (accept), dropped (drop/reject) or checked further.</translation>
    </message>
    <message>
        <source>Entspricht dem Flaggen-Menü in der Toolbar — beide steuern dieselbe Einstellung.</source>
        <translation>Same as the flag menu in the toolbar — both control the same setting.</translation>
    </message>
    <message>
        <source>Ergebnis geprüft</source>
        <translation>Result checked</translation>
    </message>
    <message>
        <source>Erklärung:</source>
        <translation>Explanation:</translation>
    </message>
    <message>
        <source>Erlaubt von</source>
        <translation>Allowed from</translation>
    </message>
    <message>
        <source>Erlaubte Adressen</source>
        <translation>Allowed addresses</translation>
    </message>
    <message>
        <source>Erlaubte Funktionscodes</source>
        <translation>Allowed function codes</translation>
    </message>
    <message>
        <source>Erneut messen</source>
        <translation>Measure Again</translation>
    </message>
    <message>
        <source>Erneut prüfen</source>
        <translation>Check Again</translation>
    </message>
    <message>
        <source>Erscheinungsbild</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Ersetzt eine feste/DHCP-WAN-Adresse durch eine PPPoE-Einwahl beim Provider.</source>
        <translation>Replaces a static/DHCP WAN address with a PPPoE dial-in at the provider.</translation>
    </message>
    <message>
        <source>Erst danach ist der Port Teil des Bridge-Netzwerks.</source>
        <translation>Only then is the port part of the bridge network.</translation>
    </message>
    <message>
        <source>Erst die Zuweisung gibt einem Benutzer Laufzeit und Limits. Der Zustand zeigt, ob das Profil läuft oder verbraucht ist.</source>
        <translation>Only the assignment gives a user validity and limits. The state shows whether the profile is running or used up.</translation>
    </message>
    <message>
        <source>Erst hier das Interface anlegen (mit Listen-Port), danach unter WireGuard-Peers die Gegenstellen eintragen. Der private Schlüssel wird beim Anlegen automatisch erzeugt, falls nicht angegeben.</source>
        <translation>First create the interface here (with listen port), then enter the peers under WireGuard Peers. The private key is generated automatically on creation if none is given.</translation>
    </message>
    <message>
        <source>Erstelle Sicherung…</source>
        <translation>Creating backup…</translation>
    </message>
    <message>
        <source>Erstelle eine Sicherung, bevor du Änderungen am Router vornimmst.</source>
        <translation>Make a backup before you change anything on the router.</translation>
    </message>
    <message>
        <source>Erstellt ein zusätzliches Netzwerk mit eigenem Adressbereich und eigenem DHCP-Server.</source>
        <translation>Creates an additional network with its own address range and its own DHCP server.</translation>
    </message>
    <message>
        <source>Erweiterte, hierarchische Bandbreiten-Steuerung basierend auf Mangle-Markierungen.</source>
        <translation>Advanced, hierarchical bandwidth control based on mangle marks.</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Ethernet- und WLAN-Ports, die in keiner Bridge sind. Der Internet-Port (WAN) wird nicht angeboten.</source>
        <translation>Ethernet and Wi-Fi ports that are not in any bridge. The internet port (WAN) is not offered.</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Experten-Funktionen aktivieren</source>
        <translation>Enable expert features</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Falls die Wiederherstellung fehlschlägt, bleibt der Router leer stehen, nicht auf Werkseinstellungen zurückgefallen.</source>
        <translation>If the restore fails, the router is left empty; it does not fall back to factory settings.</translation>
    </message>
    <message>
        <source>Falsche Systemzeit kann Zertifikatsprüfungen (HTTPS/REST) und Log-Zeitstempel durcheinanderbringen.</source>
        <translation>A wrong system time can upset certificate checks (HTTPS/REST) and log time stamps.</translation>
    </message>
    <message>
        <source>Falsches Routermodell</source>
        <translation>Wrong Router Model</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Fasst mehrere physische Ports zu einem gemeinsamen Layer-2-Netzwerk zusammen.</source>
        <translation>Combines several physical ports into one shared layer 2 network.</translation>
    </message>
    <message>
        <source>Fast immer &quot;unicast&quot; (direkte Anfrage an feste Server).</source>
        <translation>Almost always &quot;unicast&quot; (direct query to fixed servers).</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehlgeschlagen bei:</source>
        <translation>Failed at:</translation>
    </message>
    <message>
        <source>Fehlkonfiguriertes OSPF kann Routen zu bestehenden Netzen überschreiben. Nur mit Netzwerkplan einsetzen.</source>
        <translation>Misconfigured OSPF can overwrite routes to existing networks. Only use it with a network plan.</translation>
    </message>
    <message>
        <source>Fernverwaltung durch einen ACS-Server (meist der des Internetanbieters).</source>
        <translation>Remote management by an ACS server (usually the internet provider's).</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Fest</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Feste Adresse der Gegenstelle</source>
        <translation>Fixed address of the peer</translation>
    </message>
    <message>
        <source>Feste IP für diesen Benutzer (z.B. 10.10.10.2), oder Name eines Adress-Pools.</source>
        <translation>Static IP for this user (e.g. 10.10.10.2), or name of an address pool.</translation>
    </message>
    <message>
        <source>Feste IP zuweisen</source>
        <translation>Assign Static IP</translation>
    </message>
    <message>
        <source>Feste IP-Adresse zuweisen?</source>
        <translation>Assign static IP address?</translation>
    </message>
    <message>
        <source>Feste Zuweisung entfernen</source>
        <translation>Remove Static Assignment</translation>
    </message>
    <message>
        <source>Feste Zuweisung entfernen?</source>
        <translation>Remove static assignment?</translation>
    </message>
    <message>
        <source>Feste, manuell eingetragene Wegewahl zu Netzen, die nicht direkt angeschlossen sind.</source>
        <translation>Fixed, manually entered routing to networks that are not directly connected.</translation>
    </message>
    <message>
        <source>Filter nach Topic oder Inhalt, z.B. tele/</source>
        <translation>Filter by topic or content, e.g. tele/</translation>
    </message>
    <message>
        <source>Filter-Regeln</source>
        <translation>Filter Rules</translation>
    </message>
    <message>
        <source>Findet MikroTik-Router in diesem Netzwerk über ihre MAC-Adresse, auch solche ohne passende IP-Adresse.</source>
        <translation>Finds MikroTik routers in this network by their MAC address, including those without a suitable IP address.</translation>
    </message>
    <message>
        <source>Fingerabdruck:</source>
        <translation>Fingerprint:</translation>
    </message>
    <message>
        <source>Firewall</source>
        <translation>Firewall</translation>
    </message>
    <message>
        <source>Firewall &amp; NAT</source>
        <translation>Firewall &amp; NAT</translation>
    </message>
    <message>
        <source>Firewall (optional)</source>
        <translation>Firewall (Optional)</translation>
    </message>
    <message>
        <source>Firewall-Grundschutz einrichten (empfohlen)</source>
        <translation>Set up basic firewall protection (recommended)</translation>
    </message>
    <message>
        <source>Firewall-Grundschutz ist im einfachen Modus immer aktiv.</source>
        <translation>Basic firewall protection is always on in simple mode.</translation>
    </message>
    <message>
        <source>Firewall/NAT → Interface</source>
        <translation>Firewall/NAT → interface</translation>
    </message>
    <message>
        <source>Firewall: Adress-Listen</source>
        <translation>Firewall: Address Lists</translation>
    </message>
    <message>
        <source>Firewall: Filter-Regeln</source>
        <translation>Firewall: Filter Rules</translation>
    </message>
    <message>
        <source>Firewall: Mangle (Markierung/QoS-Vorbereitung)</source>
        <translation>Firewall: Mangle (Marking/QoS Preparation)</translation>
    </message>
    <message>
        <source>Firewall: Mangle- und Raw-Regeln</source>
        <translation>Firewall: Mangle and Raw Rules</translation>
    </message>
    <message>
        <source>Firewall: NAT (Portweiterleitung etc.)</source>
        <translation>Firewall: NAT (Port Forwarding etc.)</translation>
    </message>
    <message>
        <source>Firewall: Raw (vor Connection-Tracking)</source>
        <translation>Firewall: Raw (Before Connection Tracking)</translation>
    </message>
    <message>
        <source>Firmware (aktuell)</source>
        <translation>Firmware (current)</translation>
    </message>
    <message>
        <source>Firmware (minimal)</source>
        <translation>Firmware (minimum)</translation>
    </message>
    <message>
        <source>Firmware (verfügbar)</source>
        <translation>Firmware (available)</translation>
    </message>
    <message>
        <source>Firmware aktualisieren</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Firmware aktuell</source>
        <translation>Firmware up to date</translation>
    </message>
    <message>
        <source>Firmware-Aktualisierung fehlgeschlagen</source>
        <translation>Firmware Update Failed</translation>
    </message>
    <message>
        <source>Firmware-Typ</source>
        <translation>Firmware type</translation>
    </message>
    <message>
        <source>Firmware-Update verfügbar</source>
        <translation>Firmware update available</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Fokus-Ansicht schließen</source>
        <translation>Close Focus View</translation>
    </message>
    <message>
        <source>Folgendes wird entfernt, bevor</source>
        <translation>The following is removed before</translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. MeinRouter.</source>
        <translation>Any name, e.g. MyRouter.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. admin2.</source>
        <translation>Any name, e.g. admin2.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. backup-taeglich.</source>
        <translation>Any name, e.g. backup-daily.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. bond1.</source>
        <translation>Any name, e.g. bond1.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. bridge-lan.</source>
        <translation>Any name, e.g. bridge-lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. dhcp_lan.</source>
        <translation>Any name, e.g. dhcp_lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. dhcp_pool_lan.</source>
        <translation>Any name, e.g. dhcp_pool_lan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast-tag.</source>
        <translation>Any name, e.g. guest-day.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast.</source>
        <translation>Any name, e.g. guest.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. gast1.</source>
        <translation>Any name, e.g. guest1.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. heimnetz-wpa2.</source>
        <translation>Any name, e.g. home-wpa2.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. homeassistant. Damit wird der Broker beim Senden und Abonnieren ausgewählt.</source>
        <translation>Any name, e.g. homeassistant. It selects the broker when sending and subscribing.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. hotspot-gast.</source>
        <translation>Any name, e.g. hotspot-guest.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. limit-gast.</source>
        <translation>Any name, e.g. limit-guest.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. lokal.</source>
        <translation>Any name, e.g. local.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. pppoe-wan.</source>
        <translation>Any name, e.g. pppoe-wan.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. queue-gast.</source>
        <translation>Any name, e.g. queue-guest.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. taeglicher-neustart.</source>
        <translation>Any name, e.g. daily-reboot.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. usv.</source>
        <translation>Any name, e.g. ups.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. vlan20-gaeste.</source>
        <translation>Any name, e.g. vlan20-guests.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. vpn-clients.</source>
        <translation>Any name, e.g. vpn-clients.</translation>
    </message>
    <message>
        <source>Frei wählbar, z.B. wg-heim.</source>
        <translation>Any name, e.g. wg-home.</translation>
    </message>
    <message>
        <source>Frei wählbare Notiz.</source>
        <translation>A note of your choice.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name für die Paketmarkierung.</source>
        <translation>Any name for the packet mark.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name, den z.B. eine Queue später wiedererkennt.</source>
        <translation>Any name, which e.g. a queue recognises later.</translation>
    </message>
    <message>
        <source>Frei wählbarer Name, wird in anderen Regeln referenziert, z.B. gesperrt.</source>
        <translation>Any name, referred to in other rules, e.g. blocked.</translation>
    </message>
    <message>
        <source>Freier Speicher auf dem Router</source>
        <translation>Free storage on the router</translation>
    </message>
    <message>
        <source>Freischalten</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Freitext, z.B. für wen der Zugang ist.</source>
        <translation>Free text, e.g. who the access is for.</translation>
    </message>
    <message>
        <source>Freitext.</source>
        <translation>Free text.</translation>
    </message>
    <message>
        <source>Fremden Datenverkehr mitzuschneiden ist in Deutschland ohne Rechtsgrundlage strafbar. Nur mit klarer Erlaubnis und nur für den eigenen Verkehr nutzen; pcap-Dateien füllen außerdem schnell den Flash.</source>
        <translation>Intercepting other people's traffic without a legal basis is a criminal offence in Germany. Only use it with clear permission and only for your own traffic; pcap files also fill the flash storage quickly.</translation>
    </message>
    <message>
        <source>Fällt die Restlaufzeit der Batterie darunter, geht der Router in den Ruhezustand, z.B. 5m. never = erst bei Batterie fast leer.</source>
        <translation>If the battery's remaining runtime falls below this, the router goes into hibernation, e.g. 5m. never = only when the battery is almost empty.</translation>
    </message>
    <message>
        <source>Führe Netzwerk-Test aus…</source>
        <translation>Running network test…</translation>
    </message>
    <message>
        <source>Führt ein hinterlegtes Skript zu festen Zeiten/Intervallen aus.</source>
        <translation>Runs a stored script at fixed times/intervals.</translation>
    </message>
    <message>
        <source>Führt nach dem Zurücksetzen ein Skript (.rsc) aus, das schon auf dem Router liegt, statt die Werkskonfiguration zu laden.</source>
        <translation>Runs a script (.rsc) that is already on the router after the reset, instead of loading the factory configuration.</translation>
    </message>
    <message>
        <source>Für Dienste, die keine Webseiten sind, oder Ziele ohne Hostnamen. Für Webseiten reicht meist &quot;Hotspot: Walled Garden&quot;.</source>
        <translation>For services that are not websites, or destinations without a host name. For websites, &quot;Hotspot: Walled Garden&quot; is usually enough.</translation>
    </message>
    <message>
        <source>Für Privat-/Kleinnetz i.d.R. nicht nötig — relevant bei eigenem Provider-unabhängigem Adressraum (Multihoming).</source>
        <translation>Usually not needed for home/small networks — relevant with your own provider-independent address space (multihoming).</translation>
    </message>
    <message>
        <source>Für alles außer &quot;Standard-Internet über eine WAN-Schnittstelle&quot; (das übernimmt bereits die DHCP-Client-/PPPoE-Route automatisch).</source>
        <translation>For everything except &quot;standard internet via a WAN interface&quot; (the DHCP client/PPPoE route already takes care of that automatically).</translation>
    </message>
    <message>
        <source>Für alles, was oben nicht als eigenes Feld aufgeführt ist — RouterOS-Parametername genau wie in der Dokumentation.</source>
        <translation>For everything not listed above as a field of its own — the RouterOS parameter name exactly as in the documentation.</translation>
    </message>
    <message>
        <source>Für das Entfernen vormerken. Erst &quot;Anwenden&quot; unten führt es aus.</source>
        <translation>Mark for removal. Only &quot;Apply&quot; below carries it out.</translation>
    </message>
    <message>
        <source>Für den eigenen Router: Adresse 127.0.0.1. Das gemeinsame Geheimnis muss genau so auch unter /radius auf dem fragenden Router stehen.</source>
        <translation>For your own router: address 127.0.0.1. The shared secret must be entered exactly the same under /radius on the asking router.</translation>
    </message>
    <message>
        <source>Für die Installation vormerken. Erst &quot;Anwenden&quot; unten führt sie aus.</source>
        <translation>Mark for installation. Only &quot;Apply&quot; below carries it out.</translation>
    </message>
    <message>
        <source>Für die üblichen Fälle deckt das bereits der Einrichten-Assistent (LAN-/VLAN-Schritt) ab — hier direkter Zugriff für Sonderfälle.</source>
        <translation>For the usual cases the setup wizard (LAN/VLAN step) already covers this — here is direct access for special cases.</translation>
    </message>
    <message>
        <source>Für dieses Netz gelten die folgenden Optionen — die Netzadresse mit Präfix, z.B. 192.168.88.0/24.</source>
        <translation>The following options apply to this network — the network address with prefix, e.g. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Für welche Einwahl-Art dieser Benutzer gilt.</source>
        <translation>Which kind of dial-in this user applies to.</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Gateway (z.B. 203.0.113.1)</source>
        <translation>Gateway (e.g. 203.0.113.1)</translation>
    </message>
    <message>
        <source>Gateway/DNS/Optionen, die ein DHCP-Server an seine Klienten verteilt.</source>
        <translation>Gateway/DNS/options that a DHCP server distributes to its clients.</translation>
    </message>
    <message>
        <source>Gebuchte Geschwindigkeit laut Vertrag, für den Vergleich. Wird pro Router gespeichert.</source>
        <translation>Booked speed according to your contract, for comparison. Saved per router.</translation>
    </message>
    <message>
        <source>Gebündelte Ports</source>
        <translation>Bonded ports</translation>
    </message>
    <message>
        <source>Gefahrenzone</source>
        <translation>Danger Zone</translation>
    </message>
    <message>
        <source>Gegenstellen (Clients/andere Router) eines WireGuard-Tunnels.</source>
        <translation>Peers (clients/other routers) of a WireGuard tunnel.</translation>
    </message>
    <message>
        <source>Gegenstück zu &quot;User Manager: Router&quot;: Hier trägt der fragende Router den Server ein. Für User Manager auf demselben Router: Adresse 127.0.0.1, gleiches Geheimnis, Dienst z.B. hotspot. Danach im Hotspot-Profil &quot;RADIUS verwenden&quot; einschalten.</source>
        <translation>Counterpart of &quot;User Manager: Routers&quot;: here the asking router enters the server. For User Manager on the same router: address 127.0.0.1, the same secret, service e.g. hotspot. Then switch on &quot;Use RADIUS&quot; in the hotspot profile.</translation>
    </message>
    <message>
        <source>Geheim halten. Leer lassen, damit RouterOS automatisch einen erzeugt.</source>
        <translation>Keep it secret. Leave empty so that RouterOS generates one automatically.</translation>
    </message>
    <message>
        <source>Gemeinsame Felder, die für jedes Interface gelten, unabhängig vom Typ (Ethernet, Bridge, WLAN, WireGuard, VLAN, ...).</source>
        <translation>Common fields that apply to every interface, whatever its type (Ethernet, bridge, Wi-Fi, WireGuard, VLAN, ...).</translation>
    </message>
    <message>
        <source>Gemeinsame Grenzen für Gruppen von Hotspot-Benutzern: Bandbreite, Zeit, Geräte.</source>
        <translation>Shared limits for groups of hotspot users: bandwidth, time, devices.</translation>
    </message>
    <message>
        <source>Gemeinsames Geheimnis</source>
        <translation>Shared secret</translation>
    </message>
    <message>
        <source>Gemessen am Mac</source>
        <translation>Measured on the Mac</translation>
    </message>
    <message>
        <source>Gemessen am Router</source>
        <translation>Measured on the router</translation>
    </message>
    <message>
        <source>Generischer Zugriff ohne kuratierte Felder.</source>
        <translation>Generic access without curated fields.</translation>
    </message>
    <message>
        <source>Geplante Änderungen</source>
        <translation>Planned Changes</translation>
    </message>
    <message>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Gerät abmelden</source>
        <translation>Log Out Device</translation>
    </message>
    <message>
        <source>Gerät wirklich abmelden?</source>
        <translation>Really log out this device?</translation>
    </message>
    <message>
        <source>Geräte an gebrückten Ports verhalten sich, als hingen sie am selben Netzwerk-Kabel. Eine IP-Adresse wird meist auf die Bridge selbst gelegt, nicht auf die einzelnen Ports.</source>
        <translation>Devices on bridged ports behave as if they were on the same network cable. An IP address is usually put on the bridge itself, not on the individual ports.</translation>
    </message>
    <message>
        <source>Geräte je Benutzer</source>
        <translation>Devices per user</translation>
    </message>
    <message>
        <source>Geräte, die der Dude-Server überwacht.</source>
        <translation>Devices the Dude server monitors.</translation>
    </message>
    <message>
        <source>Gesamte Online-Zeit, danach ist keine Anmeldung mehr möglich. Leer = unbegrenzt.</source>
        <translation>Total online time; after that, logging in is no longer possible. Empty = unlimited.</translation>
    </message>
    <message>
        <source>Gesamtes Datenvolumen (Download und Upload), danach ist keine Anmeldung mehr möglich. In MB oder GB, oder eine Vorgabe wählen. Leer = unbegrenzt.</source>
        <translation>Total data volume (download and upload); after that, logging in is no longer possible. In MB or GB, or choose a preset. Empty = unlimited.</translation>
    </message>
    <message>
        <source>Geschlossen</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Geschwindigkeit Download</source>
        <translation>Download speed</translation>
    </message>
    <message>
        <source>Geschwindigkeit Upload</source>
        <translation>Upload speed</translation>
    </message>
    <message>
        <source>Gespeichert:</source>
        <translation>Saved:</translation>
    </message>
    <message>
        <source>Gespeicherte RouterOS-Befehlsfolgen, die manuell oder per Scheduler ausgeführt werden.</source>
        <translation>Stored RouterOS command sequences that are run manually or by the scheduler.</translation>
    </message>
    <message>
        <source>Getrennt vom DHCP-Server selbst, weil dieselben Netzwerk-Optionen für mehrere DHCP-Server gelten können.</source>
        <translation>Separate from the DHCP server itself, because the same network options can apply to several DHCP servers.</translation>
    </message>
    <message>
        <source>Gib das Backup-Passwort ein, mit dem diese Sicherung erstellt wurde. Es wird nur für diese Wiederherstellung verwendet und nicht gespeichert.</source>
        <translation>Enter the backup password this backup was made with. It is used for this restore only and is not stored.</translation>
    </message>
    <message>
        <source>Gib das Passwort zur Bestätigung ein zweites Mal ein.</source>
        <translation>Enter the password a second time to confirm it.</translation>
    </message>
    <message>
        <source>Gib die Adresse ohne Port ein. Die App verbindet sich immer über HTTPS (Port 443) oder SSH (Port 22).</source>
        <translation>Enter the address without a port. The app always connects over HTTPS (port 443) or SSH (port 22).</translation>
    </message>
    <message>
        <source>Gib nur die Adresse des Routers ein, ohne &quot;https://&quot;, zum Beispiel 192.168.88.1.</source>
        <translation>Enter only the router's address, without &quot;https://&quot;, for example 192.168.88.1.</translation>
    </message>
    <message>
        <source>Gibt einen belegten Port (Ethernet oder WLAN) an eine Bridge zurück, zum Beispiel einen Port, der ein eigenes Netzwerk bekommen hat. Vorher wird alles entfernt, was noch an dem Port hängt (IP-Adresse, DHCP-Server, Isolations-Regeln).</source>
        <translation>Returns a port in use (Ethernet or Wi-Fi) to a bridge, for example a port that was given a network of its own. Everything still attached to the port (IP address, DHCP server, isolation rules) is removed first.</translation>
    </message>
    <message>
        <source>Gilt für Webzugriffe (HTTP), geprüft wird der Hostname. Für andere Dienste oder reine IP-Adressen gibt es &quot;Hotspot: Walled Garden (IP)&quot;.</source>
        <translation>Applies to web access (HTTP); the host name is checked. For other services or plain IP addresses there is &quot;Hotspot: Walled Garden (IP)&quot;.</translation>
    </message>
    <message>
        <source>Gilt für die Bereiche im Experte-Tab, die Diagrammfarben in der Übersicht und die Status-Farben im LAN-Scanner (Fest/Dynamisch, offener/geschlossener Port). Pastell passt sich hell und dunkel an.</source>
        <translation>Applies to the sections in the Expert tab, the diagram colours in Topology and the status colours in the LAN Scanner (static/dynamic, open/closed port). Pastel adapts to light and dark.</translation>
    </message>
    <message>
        <source>Gleichzeitige Anmeldungen</source>
        <translation>Simultaneous logins</translation>
    </message>
    <message>
        <source>Greift nur, wenn unter &quot;Modbus&quot; die Sicherheitsregeln eingeschaltet sind, und nur für Modbus-TCP. Alles, was keine Regel erlaubt, wird blockiert.</source>
        <translation>Only applies if the security rules are switched on under &quot;Modbus&quot;, and only for Modbus TCP. Everything no rule allows is blocked.</translation>
    </message>
    <message>
        <source>Grenzen für Bandbreite und Zeit, siehe &quot;Hotspot: Benutzer-Profile&quot;.</source>
        <translation>Limits for bandwidth and time, see &quot;Hotspot: User Profiles&quot;.</translation>
    </message>
    <message>
        <source>Grenzen für Datenmenge, Online-Zeit und Geschwindigkeit.</source>
        <translation>Limits for data volume, online time and speed.</translation>
    </message>
    <message>
        <source>Groß</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Grundeinrichtung: Internetverbindung (WAN), ein Heimnetzwerk (LAN) mit DHCP, WLAN und ein fest aktivierter Firewall-Grundschutz.</source>
        <translation>Basic setup: internet connection (WAN), one home network (LAN) with DHCP, Wi-Fi and basic firewall protection that is always on.</translation>
    </message>
    <message>
        <source>Grundsystem</source>
        <translation>Base system</translation>
    </message>
    <message>
        <source>Gruppe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Größe von Buttons, Feldern und Abständen in der ganzen App (&quot;Responsiveness&quot;).</source>
        <translation>Size of buttons, fields and spacing throughout the app (&quot;responsiveness&quot;).</translation>
    </message>
    <message>
        <source>Gültigkeit</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Hake oben an, was installiert oder entfernt werden soll.</source>
        <translation>Tick above what is to be installed or removed.</translation>
    </message>
    <message>
        <source>Haltedauer (Min..Max)</source>
        <translation>Hold time (min..max)</translation>
    </message>
    <message>
        <source>Handbuch</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Heimnetzwerk einrichten</source>
        <translation>Set Up Home Network</translation>
    </message>
    <message>
        <source>Hell</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe zu diesem Bereich im Handbuch öffnen</source>
        <translation>Open help on this section in the manual</translation>
    </message>
    <message>
        <source>Hochladen</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Hostname oder Adresse des Postausgangsservers, z.B. smtp.example.com.</source>
        <translation>Host name or address of the outgoing mail server, e.g. smtp.example.com.</translation>
    </message>
    <message>
        <source>Hostname oder Adresse eines Zeitservers, z.B. pool.ntp.org.</source>
        <translation>Host name or address of a time server, e.g. pool.ntp.org.</translation>
    </message>
    <message>
        <source>Hostname, * steht für einen beliebigen Teil, z.B. *.example.com für alle Subdomains.</source>
        <translation>Host name; * stands for any part, e.g. *.example.com for all subdomains.</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Hotspot freischalten?</source>
        <translation>Unlock hotspot?</translation>
    </message>
    <message>
        <source>Hotspot freischalten…</source>
        <translation>Unlock Hotspot…</translation>
    </message>
    <message>
        <source>Hotspot ist auf diesem Router gesperrt (Device-Mode)</source>
        <translation>Hotspot is locked on this router (device mode)</translation>
    </message>
    <message>
        <source>Hotspot-Adresse</source>
        <translation>Hotspot address</translation>
    </message>
    <message>
        <source>Hotspot-Server</source>
        <translation>Hotspot server</translation>
    </message>
    <message>
        <source>Hotspot-Server inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the hotspot server without deleting it.</translation>
    </message>
    <message>
        <source>Hotspot: Angemeldete Geräte</source>
        <translation>Hotspot: Logged-In Devices</translation>
    </message>
    <message>
        <source>Hotspot: Anmeldeseite (Login-Portal) für Gäste-WLAN oder Gäste-LAN.</source>
        <translation>Hotspot: login page (login portal) for guest Wi-Fi or guest LAN.</translation>
    </message>
    <message>
        <source>Hotspot: Benutzer</source>
        <translation>Hotspot: Users</translation>
    </message>
    <message>
        <source>Hotspot: Benutzer-Profile</source>
        <translation>Hotspot: User Profiles</translation>
    </message>
    <message>
        <source>Hotspot: Server-Profile</source>
        <translation>Hotspot: Server Profiles</translation>
    </message>
    <message>
        <source>Hotspot: Walled Garden</source>
        <translation>Hotspot: Walled Garden</translation>
    </message>
    <message>
        <source>Hotspot: Walled Garden (IP)</source>
        <translation>Hotspot: Walled Garden (IP)</translation>
    </message>
    <message>
        <source>Hält die Router-Uhr über einen Zeitserver synchron.</source>
        <translation>Keeps the router's clock in sync via a time server.</translation>
    </message>
    <message>
        <source>Hält die Verbindung durch NAT/Firewalls am Leben. Wichtig bei Clients hinter NAT.</source>
        <translation>Keeps the connection alive through NAT/firewalls. Important for clients behind NAT.</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit vom Gerät zum Router, z.B. 2M (2 Mbit/s).</source>
        <translation>Maximum speed from the device to the router, e.g. 2M (2 Mbit/s).</translation>
    </message>
    <message>
        <source>Höchstgeschwindigkeit vom Router zum Gerät, z.B. 10M (10 Mbit/s).</source>
        <translation>Maximum speed from the router to the device, e.g. 10M (10 Mbit/s).</translation>
    </message>
    <message>
        <source>IP-Adresse</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>IP-Adresse (z.B. 203.0.113.5/24)</source>
        <translation>IP address (e.g. 203.0.113.5/24)</translation>
    </message>
    <message>
        <source>IP-Adresse des RADIUS-Servers, für User Manager auf diesem Router 127.0.0.1.</source>
        <translation>IP address of the RADIUS server; for User Manager on this router 127.0.0.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des Routers innerhalb dieser Verbindung, ohne Präfix, z.B. 10.10.10.1.</source>
        <translation>IP address of the router within this connection, without prefix, e.g. 10.10.10.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des Routers, ohne Präfix, z.B. 10.10.10.1.</source>
        <translation>IP address of the router, without prefix, e.g. 10.10.10.1.</translation>
    </message>
    <message>
        <source>IP-Adresse des fragenden Routers, für sich selbst 127.0.0.1.</source>
        <translation>IP address of the asking router; for itself 127.0.0.1.</translation>
    </message>
    <message>
        <source>IP-Adresse mit Netzmaske als Präfix (Router-Adresse in diesem Netz), z.B. 192.168.88.1/24 oder 10.10.10.1/24. Das /24 legt fest, wie viele Geräte in dieses Netz passen (/24 = bis zu 254).</source>
        <translation>IP address with netmask as prefix (the router's address in this network), e.g. 192.168.88.1/24 or 10.10.10.1/24. The /24 sets how many devices fit into this network (/24 = up to 254).</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname</source>
        <translation>IP address or host name</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname des Brokers, z.B. 192.168.88.10.</source>
        <translation>IP address or host name of the broker, e.g. 192.168.88.10.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Hostname, ohne Präfix, z.B. 192.168.88.1 oder 8.8.8.8.</source>
        <translation>IP address or host name, without prefix, e.g. 192.168.88.1 or 8.8.8.8.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Netz, das begrenzt wird, mit Präfix, z.B. 192.168.88.50/32.</source>
        <translation>IP address or network to be limited, with prefix, e.g. 192.168.88.50/32.</translation>
    </message>
    <message>
        <source>IP-Adresse oder Netz, z.B. 192.0.2.10 oder 192.0.2.0/24.</source>
        <translation>IP address or network, e.g. 192.0.2.10 or 192.0.2.0/24.</translation>
    </message>
    <message>
        <source>IP-Adressen</source>
        <translation>IP Addresses</translation>
    </message>
    <message>
        <source>IP-Adressen und Ports, die Gäste schon vor der Anmeldung erreichen.</source>
        <translation>IP addresses and ports that guests can reach even before logging in.</translation>
    </message>
    <message>
        <source>IP-Adressierung &amp; Dienste</source>
        <translation>IP Addressing &amp; Services</translation>
    </message>
    <message>
        <source>IP-Protokoll. Leer = alle.</source>
        <translation>IP protocol. Empty = all.</translation>
    </message>
    <message>
        <source>Ich habe den neuen Fingerabdruck am Router geprüft.</source>
        <translation>I have checked the new fingerprint on the router.</translation>
    </message>
    <message>
        <source>Im CAPs-Modus wird das WLAN von einem CAPsMAN-Controller im Netzwerk verwaltet; ohne Controller bleibt es aus.</source>
        <translation>In CAPs mode the Wi-Fi is managed by a CAPsMAN controller in the network; without a controller it stays off.</translation>
    </message>
    <message>
        <source>Im gewählten Ordner fehlt die Datei login.html.</source>
        <translation>The file login.html is missing from the chosen folder.</translation>
    </message>
    <message>
        <source>In der Regel die Router-Adresse in diesem Netz, ohne Präfix, z.B. 192.168.88.1.</source>
        <translation>Usually the router's address in this network, without prefix, e.g. 192.168.88.1.</translation>
    </message>
    <message>
        <source>Installieren</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Installieren:</source>
        <translation>Install:</translation>
    </message>
    <message>
        <source>Installiere…</source>
        <translation>Installing…</translation>
    </message>
    <message>
        <source>Installiert</source>
        <translation>Installed</translation>
    </message>
    <message>
        <source>Installierte Pakete</source>
        <translation>Installed Packages</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Deactivate the interface without deleting it.</translation>
    </message>
    <message>
        <source>Interface → IP-Adresse</source>
        <translation>Interface → IP address</translation>
    </message>
    <message>
        <source>Interface, dem diese Adresse zugewiesen wird, z.B. bridge oder ether4.</source>
        <translation>Interface this address is assigned to, e.g. bridge or ether4.</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;ISOLATED&quot; sicherstellen</source>
        <translation>Ensure interface list &quot;ISOLATED&quot;</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;LAN&quot; sicherstellen</source>
        <translation>Ensure interface list &quot;LAN&quot;</translation>
    </message>
    <message>
        <source>Interface-Liste &quot;MANAGEMENT&quot; (LAN ohne isolierte Netze) sicherstellen</source>
        <translation>Ensure interface list &quot;MANAGEMENT&quot; (LAN without isolated networks)</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Interfaces</translation>
    </message>
    <message>
        <source>Interfaces (Bridge, VLAN, VPN-Tunnel...)</source>
        <translation>Interfaces (Bridge, VLAN, VPN Tunnels...)</translation>
    </message>
    <message>
        <source>Internet der Dinge: MQTT, LoRa, Bluetooth, GPIO und Modbus (je nach Hardware).</source>
        <translation>Internet of Things: MQTT, LoRa, Bluetooth, GPIO and Modbus (depending on the hardware).</translation>
    </message>
    <message>
        <source>Internet einrichten</source>
        <translation>Set Up Internet</translation>
    </message>
    <message>
        <source>Internet-Anschluss</source>
        <translation>Internet Connection</translation>
    </message>
    <message>
        <source>Internet-Port des Routers</source>
        <translation>Router's internet port</translation>
    </message>
    <message>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>IoT (MQTT, Modbus, LoRa, Bluetooth)</source>
        <translation>IoT (MQTT, Modbus, LoRa, Bluetooth)</translation>
    </message>
    <message>
        <source>Isolation angewendet.</source>
        <translation>Isolation applied.</translation>
    </message>
    <message>
        <source>Isolation läuft</source>
        <translation>Isolation running</translation>
    </message>
    <message>
        <source>Isolierte Netzwerke</source>
        <translation>Isolated Networks</translation>
    </message>
    <message>
        <source>Isolierung wird nicht angewendet: Der Firewall-Schritt ist ausgeschaltet. Diese Netzwerke bleiben mit den anderen verbunden:</source>
        <translation>Isolation will not be applied: the firewall step is switched off. These networks stay connected to the others:</translation>
    </message>
    <message>
        <source>Ist als WAN-DHCP-Client konfiguriert (bezieht selbst eine Adresse aus dem Internet)</source>
        <translation>Is configured as a WAN DHCP client (obtains an address from the internet itself)</translation>
    </message>
    <message>
        <source>Ja (Standard) lässt nachfolgende Mangle-Regeln diese Verbindung noch zusätzlich prüfen.</source>
        <translation>Yes (default) lets the following mangle rules check this connection as well.</translation>
    </message>
    <message>
        <source>Ja = Benutzer brauchen ein Profil mit Limits (z.B. 1 Tag, 5 GB). Nein = Benutzer und Passwort reichen.</source>
        <translation>Yes = users need a profile with limits (e.g. 1 day, 5 GB). No = user name and password are enough.</translation>
    </message>
    <message>
        <source>Ja = jede Adresse darf alle Funktionen nutzen. Nein = nur was unter &quot;Modbus: Sicherheitsregeln&quot; erlaubt ist.</source>
        <translation>Yes = every address may use all functions. No = only what is allowed under &quot;Modbus: Security Rules&quot;.</translation>
    </message>
    <message>
        <source>Ja, endgültig freimachen</source>
        <translation>Yes, Free It Up for Good</translation>
    </message>
    <message>
        <source>Jahre</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>Jede Gegenstelle braucht ihren eigenen öffentlichen Schlüssel und eine Angabe, welche Adressen über sie geroutet werden.</source>
        <translation>Every peer needs its own public key and a statement of which addresses are routed through it.</translation>
    </message>
    <message>
        <source>Jede IP-Adresse hängt an genau einem Interface (physischer Port, Bridge oder VLAN).</source>
        <translation>Every IP address belongs to exactly one interface (physical port, bridge or VLAN).</translation>
    </message>
    <message>
        <source>Jede Regel legt fest, welches Gerät (Port, MAC-Adresse) welche RouterOS-Version und welche Zusatzpakete bekommt, optional mit Skript. Das Zielgerät muss im Netinstall-Modus starten (Reset-Taste beim Einschalten gedrückt halten). Gefundene Geräte stehen unter /tool netinstall devices, der Ordner für Downloads unter /tool netinstall settings.</source>
        <translation>Each rule sets which device (port, MAC address) gets which RouterOS version and which extra packages, optionally with a script. The target device must start in Netinstall mode (hold down the reset button while switching on). Devices found are listed under /tool netinstall devices, the folder for downloads under /tool netinstall settings.</translation>
    </message>
    <message>
        <source>Jede Regel nennt Fall-ID und Fallname, die Zieladresse oder den Port und schreibt den Verkehr als pcap-Datei auf den Router. Für Heimnetze nicht gedacht.</source>
        <translation>Each rule names a case ID and case name, the target address or the port, and writes the traffic to the router as a pcap file. Not meant for home networks.</translation>
    </message>
    <message>
        <source>Jeder Benutzer kann optional einem Profil zugeordnet werden, das IP-Pool/DNS/Verschlüsselung vorgibt.</source>
        <translation>Each user can optionally be assigned a profile that sets IP pool/DNS/encryption.</translation>
    </message>
    <message>
        <source>Jeder Hotspot-Benutzer bekommt genau ein Profil. Das Profil &quot;default&quot; legt RouterOS selbst an.</source>
        <translation>Every hotspot user gets exactly one profile. RouterOS creates the &quot;default&quot; profile itself.</translation>
    </message>
    <message>
        <source>Jeder RouterOS-Menüpfad ist erreichbar, auch wenn er oben nicht gelistet ist — die Felder erscheinen dann generisch (Schlüssel/Wert), ohne kuratierte Erklärung.</source>
        <translation>Every RouterOS menu path can be reached, even if it is not listed above — its fields then appear generically (key/value), without a curated explanation.</translation>
    </message>
    <message>
        <source>Jeder aktive Dienst ist ein potenzieller Angriffspunkt aus dem jeweils erreichbaren Netz — nicht benötigte Dienste deaktivieren.</source>
        <translation>Every active service is a potential point of attack from whatever network can reach it — deactivate services you don't need.</translation>
    </message>
    <message>
        <source>Jetzt am Router anwenden?</source>
        <translation>Apply on the router now?</translation>
    </message>
    <message>
        <source>Jetzt am Router den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen.</source>
        <translation>Now briefly tap the reset button on the router (don't hold it down) or briefly disconnect the power.</translation>
    </message>
    <message>
        <source>Jetzt anwenden</source>
        <translation>Apply Now</translation>
    </message>
    <message>
        <source>Jetzt gemeldet:</source>
        <translation>Presented now:</translation>
    </message>
    <message>
        <source>Jetzt neu starten</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Jetzt prüfen</source>
        <translation>Check Now</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Keep-Alive (Sekunden)</source>
        <translation>Keep-alive (seconds)</translation>
    </message>
    <message>
        <source>Keepalive</source>
        <translation>Keepalive</translation>
    </message>
    <message>
        <source>Kein DHCP</source>
        <translation>No DHCP</translation>
    </message>
    <message>
        <source>Kein DHCP-Lease — feste Zuweisung hier nicht möglich</source>
        <translation>No DHCP lease — static assignment not possible here</translation>
    </message>
    <message>
        <source>Kein Ereignis für den SSH-Kanal</source>
        <translation>No event for the SSH channel</translation>
    </message>
    <message>
        <source>Kein Ereignis für den SSH-Kanal.</source>
        <translation>No event for the SSH channel.</translation>
    </message>
    <message>
        <source>Kein Menü ausgewählt</source>
        <translation>No Menu Selected</translation>
    </message>
    <message>
        <source>Kein Ordner gewählt</source>
        <translation>No folder chosen</translation>
    </message>
    <message>
        <source>Kein Port gefunden, der nicht schon in einer Bridge ist.</source>
        <translation>No port found that is not already in a bridge.</translation>
    </message>
    <message>
        <source>Kein VLAN, keine mehreren getrennten Netzwerke, keine Netzwerk-Isolation — für später jederzeit über den Expertenmodus nachrüstbar.</source>
        <translation>No VLAN, no several separate networks, no network isolation — can be added at any time later through expert mode.</translation>
    </message>
    <message>
        <source>Keine Antwort</source>
        <translation>No Response</translation>
    </message>
    <message>
        <source>Keine Beschreibung bekannt.</source>
        <translation>No description known.</translation>
    </message>
    <message>
        <source>Keine Einträge unter</source>
        <translation>No entries under</translation>
    </message>
    <message>
        <source>Keine Geräte</source>
        <translation>No Devices</translation>
    </message>
    <message>
        <source>Keine IP: mit Winbox über die MAC-Adresse verbinden, siehe Handbuch &quot;Router nicht erreichbar&quot;.</source>
        <translation>No IP: connect with Winbox via the MAC address, see the manual section &quot;Router not reachable&quot;.</translation>
    </message>
    <message>
        <source>Keine Konfiguration gefunden</source>
        <translation>No Configuration Found</translation>
    </message>
    <message>
        <source>Keine Ports gefunden</source>
        <translation>No Ports Found</translation>
    </message>
    <message>
        <source>Keine Sicherungen</source>
        <translation>No Backups</translation>
    </message>
    <message>
        <source>Keine Verbindung zum Router.</source>
        <translation>No connection to the router.</translation>
    </message>
    <message>
        <source>Keine weiteren Pakete verfügbar. Mit &quot;Liste aktualisieren&quot; fragt der Router bei MikroTik nach.</source>
        <translation>No further packages available. With &quot;Refresh List&quot; the router asks MikroTik.</translation>
    </message>
    <message>
        <source>Keins</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Kette</source>
        <translation>Chain</translation>
    </message>
    <message>
        <source>Klein</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Komfortabel</source>
        <translation>Comfortable</translation>
    </message>
    <message>
        <source>Kommagetrennt auf Englisch, z.B. monday,tuesday. Leer = alle Tage.</source>
        <translation>Comma-separated in English, e.g. monday,tuesday. Empty = all days.</translation>
    </message>
    <message>
        <source>Kommagetrennt, z.B. 3,6 (3 = Register lesen, 6 = ein Register schreiben).</source>
        <translation>Comma-separated, e.g. 3,6 (3 = read registers, 6 = write one register).</translation>
    </message>
    <message>
        <source>Kommagetrennt: http-chap, http-pap, https, cookie, mac, trial, mac-cookie. Üblich: http-chap,cookie.</source>
        <translation>Comma-separated: http-chap, http-pap, https, cookie, mac, trial, mac-cookie. Common: http-chap,cookie.</translation>
    </message>
    <message>
        <source>Kommagetrennte Liste physischer Ports, z.B. ether2,ether3.</source>
        <translation>Comma-separated list of physical ports, e.g. ether2,ether3.</translation>
    </message>
    <message>
        <source>Kommentar</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Kompakt</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Konnte Geräte nicht laden</source>
        <translation>Could not load devices</translation>
    </message>
    <message>
        <source>Konnte Konfiguration nicht laden</source>
        <translation>Could not load the configuration</translation>
    </message>
    <message>
        <source>Konnte die Anschlüsse des Routers nicht lesen:</source>
        <translation>Could not read the router's ports:</translation>
    </message>
    <message>
        <source>Konnte nicht lesen, was am Port hängt:</source>
        <translation>Could not read what is on the port:</translation>
    </message>
    <message>
        <source>Konnte nicht prüfen, ob der Port frei ist.</source>
        <translation>Could not check whether the port is free.</translation>
    </message>
    <message>
        <source>Konnte nicht prüfen, ob dieser Computer über diesen Port verbunden ist:</source>
        <translation>Could not check whether this computer is connected through this port:</translation>
    </message>
    <message>
        <source>Konto inaktiv schalten, ohne es zu löschen.</source>
        <translation>Deactivate the account without deleting it.</translation>
    </message>
    <message>
        <source>Kontrastreich</source>
        <translation>High contrast</translation>
    </message>
    <message>
        <source>Koordinatenformat</source>
        <translation>Coordinate format</translation>
    </message>
    <message>
        <source>L2TP-VPN-Server</source>
        <translation>L2TP VPN Server</translation>
    </message>
    <message>
        <source>LAN-Scanner</source>
        <translation>LAN Scanner</translation>
    </message>
    <message>
        <source>Lade Pakete…</source>
        <translation>Loading packages…</translation>
    </message>
    <message>
        <source>Lade Router-Konfiguration…</source>
        <translation>Loading router configuration…</translation>
    </message>
    <message>
        <source>Laufende und beendete Anmeldungen mit Zeit und Datenmenge.</source>
        <translation>Running and ended logins with time and data volume.</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Uptime</translation>
    </message>
    <message>
        <source>Layer7-Protokoll</source>
        <translation>Layer 7 protocol</translation>
    </message>
    <message>
        <source>Lease-Zeit</source>
        <translation>Lease time</translation>
    </message>
    <message>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Legt die erlaubten Anmeldeverfahren fest. Meist default.</source>
        <translation>Sets the allowed login methods. Usually default.</translation>
    </message>
    <message>
        <source>Letzter Wille: Nachricht</source>
        <translation>Last will: message</translation>
    </message>
    <message>
        <source>Letzter Wille: QoS</source>
        <translation>Last will: QoS</translation>
    </message>
    <message>
        <source>Letzter Wille: Topic</source>
        <translation>Last will: topic</translation>
    </message>
    <message>
        <source>Letzter Wille: behalten</source>
        <translation>Last will: retain</translation>
    </message>
    <message>
        <source>Liegt nicht im Netzwerk darunter. Router-Adresse und Netzwerk müssen zusammenpassen, z.B. 192.168.88.1/24 und 192.168.88.0/24.</source>
        <translation>Not in the network below. The router address and the network must match, e.g. 192.168.88.1/24 and 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Liegt nicht im Netzwerk oben. Der Adressbereich muss im Netzwerk liegen, z.B. 192.168.88.10 im Netzwerk 192.168.88.0/24.</source>
        <translation>Not in the network above. The address range must lie in the network, e.g. 192.168.88.10 in the network 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Liest den GPS-Empfänger aus.</source>
        <translation>Reads the GPS receiver.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Liste aktualisieren</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>Liste nicht aktuell — Neu scannen fehlgeschlagen:</source>
        <translation>List not current — scanning again failed:</translation>
    </message>
    <message>
        <source>Listen-Name</source>
        <translation>List name</translation>
    </message>
    <message>
        <source>Listen-Port (UDP)</source>
        <translation>Listen port (UDP)</translation>
    </message>
    <message>
        <source>Lizenzen</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Lizenzen anzeigen</source>
        <translation>Show Licences</translation>
    </message>
    <message>
        <source>LoRa</source>
        <translation>LoRa</translation>
    </message>
    <message>
        <source>LoRaWAN-Gateway: Funk-Sensoren über große Entfernung.</source>
        <translation>LoRaWAN gateway: radio sensors over long distances.</translation>
    </message>
    <message>
        <source>Login-Portal für Gäste-WLAN/-LAN mit Umleitung auf eine Anmeldeseite.</source>
        <translation>Login portal for guest Wi-Fi/LAN with redirection to a login page.</translation>
    </message>
    <message>
        <source>Login-Seite hochladen</source>
        <translation>Upload Login Page</translation>
    </message>
    <message>
        <source>Lokale Adresse</source>
        <translation>Local address</translation>
    </message>
    <message>
        <source>Lädt RouterOS</source>
        <translation>Downloads RouterOS</translation>
    </message>
    <message>
        <source>Lädt die Dateien der Anmeldeseite per SFTP auf den Router und trägt den Ordner oben bei „Ordner der Login-Seite“ ein. Die Vorlage der App ist eine schlichte Anmeldeseite in der eingestellten Sprache. Ein eigener Ordner braucht eine login.html; RouterOS-Platzhalter wie $(link-login-only) müssen darin erhalten bleiben.</source>
        <translation>Uploads the login page's files to the router via SFTP and enters the folder above under &quot;Login page folder&quot;. The app's template is a plain login page in the language that is set. A folder of your own needs a login.html; RouterOS placeholders such as $(link-login-only) must be kept in it.</translation>
    </message>
    <message>
        <source>Lädt nicht die Werkskonfiguration, sondern lässt den Router leer: keine IP-Adresse, kein DHCP, keine Firewall.</source>
        <translation>Does not load the factory configuration, but leaves the router empty: no IP address, no DHCP, no firewall.</translation>
    </message>
    <message>
        <source>Lässt Geräte im LAN den Router selbst als DNS-Server nutzen. Ohne das schlagen DNS-Anfragen von Geräten an den Router fehl, selbst wenn sie ihn als DNS-Server eingetragen haben.</source>
        <translation>Lets devices in the LAN use the router itself as DNS server. Without it, DNS queries from devices to the router fail, even if they have it set as their DNS server.</translation>
    </message>
    <message>
        <source>Lässt Linux-Container direkt auf dem Router laufen.</source>
        <translation>Runs Linux containers directly on the router.</translation>
    </message>
    <message>
        <source>Lässt einen SDN-Controller die Switch-Ports des Routers steuern.</source>
        <translation>Lets an SDN controller control the router's switch ports.</translation>
    </message>
    <message>
        <source>Läuft gerade</source>
        <translation>Running now</translation>
    </message>
    <message>
        <source>Läuft vor jeder Connection-Tracking-Verarbeitung — meist zur Entlastung oder für DDoS-Grobfilter.</source>
        <translation>Runs before any connection tracking — mostly to reduce load or as a coarse DDoS filter.</translation>
    </message>
    <message>
        <source>Lösche Eintrag…</source>
        <translation>Deleting entry…</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Löschen fehlgeschlagen</source>
        <translation>Delete Failed</translation>
    </message>
    <message>
        <source>MAC kopieren</source>
        <translation>Copy MAC</translation>
    </message>
    <message>
        <source>MAC-Adresse</source>
        <translation>MAC address</translation>
    </message>
    <message>
        <source>MAC-Telnet aus isolierten Netzen sperren</source>
        <translation>Block MAC Telnet from isolated networks</translation>
    </message>
    <message>
        <source>MAC-Winbox aus isolierten Netzen sperren</source>
        <translation>Block MAC Winbox from isolated networks</translation>
    </message>
    <message>
        <source>MQTT ist ein schlankes Nachrichtenprotokoll für Sensoren und Smart Home (z.B. Home Assistant, Node-RED, ThingsBoard). Der Broker ist der zentrale Server, über den alle Nachrichten laufen. Hier trägst du ihn ein; &quot;Verbinden&quot; und &quot;Nachricht senden…&quot; stehen in der Liste. Ob die Verbindung steht, zeigt &quot;connected&quot;.</source>
        <translation>MQTT is a lean messaging protocol for sensors and smart homes (e.g. Home Assistant, Node-RED, ThingsBoard). The broker is the central server all messages pass through. You enter it here; &quot;Connect&quot; and &quot;Send Message…&quot; are in the list. Whether the connection is up is shown by &quot;connected&quot;.</translation>
    </message>
    <message>
        <source>MQTT-Abos</source>
        <translation>MQTT Subscriptions</translation>
    </message>
    <message>
        <source>MQTT-Broker</source>
        <translation>MQTT Brokers</translation>
    </message>
    <message>
        <source>MQTT-Nachricht senden</source>
        <translation>Send MQTT Message</translation>
    </message>
    <message>
        <source>MQTT: empfangene Nachrichten</source>
        <translation>MQTT: Received Messages</translation>
    </message>
    <message>
        <source>Mailserver-Adresse</source>
        <translation>Mail server address</translation>
    </message>
    <message>
        <source>Manche RouterBOARD-Geräte (z.B. hEX, cAP, hAP ac², LtAP mini, einige CCR/CRS) haben eine physische Mode-Taste an der Seite. Hier lässt sich festlegen, ob und wie lange sie gedrückt werden muss, damit ein zuvor unter &quot;Skripte&quot; angelegtes Skript ausgeführt wird.</source>
        <translation>Some RouterBOARD devices (e.g. hEX, cAP, hAP ac², LtAP mini, some CCR/CRS) have a physical mode button on the side. Here you can set whether and for how long it has to be pressed for a script created beforehand under &quot;Scripts&quot; to run.</translation>
    </message>
    <message>
        <source>Mangle selbst verändert nicht, wie ein Paket behandelt wird — es klebt nur eine Markierung darauf. Erst eine andere Regel (typischerweise eine Queue oder eine Routing-Regel), die genau diese Markierung als Bedingung abfragt, wird dadurch wirksam.</source>
        <translation>Mangle itself does not change how a packet is handled — it only sticks a mark on it. Only another rule (typically a queue or a routing rule) that checks for exactly this mark as a condition makes it take effect.</translation>
    </message>
    <message>
        <source>Mangle-Regeln</source>
        <translation>Mangle Rules</translation>
    </message>
    <message>
        <source>Markiert Verbindungen/Pakete zur späteren Weiterverarbeitung (z.B. durch Queues).</source>
        <translation>Marks connections/packets for later processing (e.g. by queues).</translation>
    </message>
    <message>
        <source>Max. Bandbreite</source>
        <translation>Max. bandwidth</translation>
    </message>
    <message>
        <source>Max. Bandbreite (Upload/Download)</source>
        <translation>Max. bandwidth (upload/download)</translation>
    </message>
    <message>
        <source>Max. Sitzungsdauer</source>
        <translation>Max. session time</translation>
    </message>
    <message>
        <source>Meist 587 (STARTTLS) oder 465 (SSL).</source>
        <translation>Usually 587 (STARTTLS) or 465 (SSL).</translation>
    </message>
    <message>
        <source>Meist der Router selbst, z.B. 192.168.88.1. Mehrere Server kommagetrennt möglich.</source>
        <translation>Usually the router itself, e.g. 192.168.88.1. Several servers comma-separated are possible.</translation>
    </message>
    <message>
        <source>Meist der WAN-Port, z.B. ether1.</source>
        <translation>Usually the WAN port, e.g. ether1.</translation>
    </message>
    <message>
        <source>Meist derselbe Port wie der Listen-Port der Gegenstelle, z.B. 51820.</source>
        <translation>Usually the same port as the peer's listen port, e.g. 51820.</translation>
    </message>
    <message>
        <source>Meldeabstand</source>
        <translation>Reporting interval</translation>
    </message>
    <message>
        <source>Menüpfad, z.B. /ip firewall filter</source>
        <translation>Menu path, e.g. /ip firewall filter</translation>
    </message>
    <message>
        <source>Messung am Router freischalten?</source>
        <translation>Unlock measurement on the router?</translation>
    </message>
    <message>
        <source>Messung am Router freischalten…</source>
        <translation>Unlock Measurement on the Router…</translation>
    </message>
    <message>
        <source>Messung am Router ist gesperrt (Device-Mode)</source>
        <translation>Measurement on the router is locked (device mode)</translation>
    </message>
    <message>
        <source>Messung am Router:</source>
        <translation>Measurement on the router:</translation>
    </message>
    <message>
        <source>Messung am Router…</source>
        <translation>Measuring on the router…</translation>
    </message>
    <message>
        <source>Mindest-Restlaufzeit</source>
        <translation>Minimum remaining runtime</translation>
    </message>
    <message>
        <source>Mindestens 8 Zeichen.</source>
        <translation>At least 8 characters.</translation>
    </message>
    <message>
        <source>Mindestens ein Netzwerk markieren, um es von allen anderen zu trennen.</source>
        <translation>Mark at least one network to separate it from all others.</translation>
    </message>
    <message>
        <source>Misst Ping, Download und Upload dieses Macs über den Router gegen den nächsten Cloudflare-Standort, danach den Download direkt am Router. Der Vergleich zeigt, was deine Leitung hergeben könnte und was ankommt.</source>
        <translation>Measures ping, download and upload of this Mac through the router against the nearest Cloudflare location, then the download directly on the router. The comparison shows what your line could deliver and what arrives.</translation>
    </message>
    <message>
        <source>Mit OpenFlow entscheidet ein externer Controller (z.B. ONOS oder Ryu), wie Pakete zwischen den Ports weitergeleitet werden. Unterpunkte wie flow, group, meter und port erreichst du über &quot;Eigener Menüpfad&quot;, z.B. /openflow port.</source>
        <translation>With OpenFlow an external controller (e.g. ONOS or Ryu) decides how packets are forwarded between the ports. Sub-items such as flow, group, meter and port are reached via &quot;Custom Menu Path&quot;, e.g. /openflow port.</translation>
    </message>
    <message>
        <source>Mit Skript blieben Benutzer und Passwort im Test erhalten (RouterOS 7.24.5). Wer sicher gehen will, schaltet &quot;Benutzer behalten&quot; ein.</source>
        <translation>With a script, users and password were kept in our test (RouterOS 7.24.5). To be on the safe side, switch on &quot;Keep users&quot;.</translation>
    </message>
    <message>
        <source>Mit Testumgebung verbinden</source>
        <translation>Connect to Test Environment</translation>
    </message>
    <message>
        <source>Mit diesem Namen weckt der ACS den Router. Leer = ohne Anmeldung, dann kann jeder, der den Port erreicht, eine Sitzung auslösen.</source>
        <translation>The ACS wakes the router with this name. Empty = without login; then anyone who can reach the port can trigger a session.</translation>
    </message>
    <message>
        <source>Mit einem GPS-Empfänger kennt der Router seine Position und kann seine Uhr ohne Internet stellen. Den Empfänger wählst du über den seriellen Port, den er am Router bekommt.</source>
        <translation>With a GPS receiver the router knows its position and can set its clock without the internet. You choose the receiver by the serial port it gets on the router.</translation>
    </message>
    <message>
        <source>Mit „Anlegen“ bzw. „Speichern“ unten übernimmt das Profil den Ordner.</source>
        <translation>With &quot;Create&quot; or &quot;Save&quot; below, the profile takes over the folder.</translation>
    </message>
    <message>
        <source>Modbus</source>
        <translation>Modbus</translation>
    </message>
    <message>
        <source>Modbus ist ein Protokoll für Industrie- und Haustechnik (Zähler, Wechselrichter, Steuerungen). Der Router nimmt Anfragen auf dem TCP-Port an und gibt sie über RS485 an die Geräte weiter. Aus dem LAN geht das ohne weitere Regeln, aus dem Internet blockiert die Firewall den Port.</source>
        <translation>Modbus is a protocol for industrial and building technology (meters, inverters, controllers). The router accepts requests on the TCP port and passes them on to the devices over RS485. From the LAN this works without further rules; from the internet the firewall blocks the port.</translation>
    </message>
    <message>
        <source>Modbus-Gateway: reicht Modbus-TCP aus dem Netz an Geräte am seriellen RS485-Anschluss weiter.</source>
        <translation>Modbus gateway: passes Modbus TCP from the network on to devices on the serial RS485 port.</translation>
    </message>
    <message>
        <source>Modbus: Sicherheitsregeln</source>
        <translation>Modbus: Security Rules</translation>
    </message>
    <message>
        <source>Mode-Taste</source>
        <translation>Mode Button</translation>
    </message>
    <message>
        <source>Mode-Taste ein-/ausschalten.</source>
        <translation>Switch the mode button on/off.</translation>
    </message>
    <message>
        <source>Modell</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modell (RB-Code)</source>
        <translation>Model (RB code)</translation>
    </message>
    <message>
        <source>Moderner, schlanker VPN-Tunnel-Typ.</source>
        <translation>Modern, lean VPN tunnel type.</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Modus wählen</source>
        <translation>Choose Mode</translation>
    </message>
    <message>
        <source>Muss mit dem Geheimnis unter &quot;User Manager: Router&quot; übereinstimmen.</source>
        <translation>Must match the secret under &quot;User Manager: Routers&quot;.</translation>
    </message>
    <message>
        <source>Möglich und tatsächlich (Download)</source>
        <translation>Possible and Actual (Download)</translation>
    </message>
    <message>
        <source>NAT-Regeln</source>
        <translation>NAT Rules</translation>
    </message>
    <message>
        <source>NTP-Zeitserver-Liste</source>
        <translation>NTP Time Server List</translation>
    </message>
    <message>
        <source>Nach</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Nach dieser Zeit wird ein Gerät abgemeldet und muss sich neu anmelden. Leer = unbegrenzt.</source>
        <translation>After this time a device is logged out and has to log in again. Empty = unlimited.</translation>
    </message>
    <message>
        <source>Nach einem Werksreset oder einer neuen RouterOS-Installation ist das normal. Sonst könnte jemand im Netzwerk den Router nachahmen — dann nicht bestätigen.</source>
        <translation>That is normal after a factory reset or a new RouterOS installation. Otherwise someone in the network could be impersonating the router — then do not confirm.</translation>
    </message>
    <message>
        <source>Nach einem Werksreset, einer neuen RouterOS-Installation oder einem neu erstellten Zertifikat ist das normal. Sonst könnte jemand im Netzwerk den Router nachahmen — dann nicht bestätigen.</source>
        <translation>That is normal after a factory reset, a new RouterOS installation or a newly created certificate. Otherwise someone in the network could be impersonating the router — then do not confirm.</translation>
    </message>
    <message>
        <source>Nach so langer Zeit ohne Datenverkehr wird ein Gerät abgemeldet, z.B. 10m. none = nie.</source>
        <translation>After this long without traffic a device is logged out, e.g. 10m. none = never.</translation>
    </message>
    <message>
        <source>Nach so langer Zeit ohne Datenverkehr wird ein Gerät abgemeldet, z.B. 5m. none = nie.</source>
        <translation>After this long without traffic a device is logged out, e.g. 5m. none = never.</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Nachricht gesendet, Topic:</source>
        <translation>Message sent, topic:</translation>
    </message>
    <message>
        <source>Nachricht senden…</source>
        <translation>Send Message…</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name der Bridge, der dieses WLAN-Netz zugeordnet wird (üblicherweise dieselbe wie das kabelgebundene LAN), z.B. bridge.</source>
        <translation>Name of the bridge this Wi-Fi network is assigned to (usually the same as the wired LAN), e.g. bridge.</translation>
    </message>
    <message>
        <source>Name der Bridge, z.B. bridge-lan.</source>
        <translation>Name of the bridge, e.g. bridge-lan.</translation>
    </message>
    <message>
        <source>Name der Login-Seite, z.B. login.gast. Leer = Anmeldung über die IP-Adresse.</source>
        <translation>Name of the login page, e.g. login.guest. Empty = log in via the IP address.</translation>
    </message>
    <message>
        <source>Name der Mangle-Markierung, auf die dieser Eintrag wirkt.</source>
        <translation>Name of the mangle mark this entry acts on.</translation>
    </message>
    <message>
        <source>Name der Paketmarkierung</source>
        <translation>Packet mark name</translation>
    </message>
    <message>
        <source>Name der Verbindungsmarkierung</source>
        <translation>Connection mark name</translation>
    </message>
    <message>
        <source>Name des Hotspot-Servers, an dem dieser Benutzer gilt. all = an allen.</source>
        <translation>Name of the hotspot server at which this user is valid. all = at all of them.</translation>
    </message>
    <message>
        <source>Name des zuvor angelegten WireGuard-Interfaces.</source>
        <translation>Name of the previously created WireGuard interface.</translation>
    </message>
    <message>
        <source>Name eines Skripts unter &quot;Skripte&quot;.</source>
        <translation>Name of a script under &quot;Scripts&quot;.</translation>
    </message>
    <message>
        <source>Name eines vorher unter &quot;/ip firewall layer7-protocol&quot; angelegten Musters (z.B. Erkennung bestimmter Apps). Kostet spürbar CPU, mit Bedacht einsetzen.</source>
        <translation>Name of a pattern created beforehand under &quot;/ip firewall layer7-protocol&quot; (e.g. to recognise certain apps). Costs noticeable CPU, use with care.</translation>
    </message>
    <message>
        <source>Name eines zuvor angelegten Adress-Pools.</source>
        <translation>Name of a previously created address pool.</translation>
    </message>
    <message>
        <source>Name eines zuvor angelegten PPP-Profils.</source>
        <translation>Name of a previously created PPP profile.</translation>
    </message>
    <message>
        <source>Name eines zuvor unter &quot;Skripte&quot; angelegten Skripts.</source>
        <translation>Name of a script created beforehand under &quot;Scripts&quot;.</translation>
    </message>
    <message>
        <source>Name eines zuvor unter &quot;WLAN-Sicherheitsprofile&quot; angelegten Profils.</source>
        <translation>Name of a profile created beforehand under &quot;Wi-Fi Security Profiles&quot;.</translation>
    </message>
    <message>
        <source>Name für die Anmeldung.</source>
        <translation>Name for logging in.</translation>
    </message>
    <message>
        <source>Name, den Benutzer auf der Webseite von User Manager sehen.</source>
        <translation>Name users see on the User Manager website.</translation>
    </message>
    <message>
        <source>Namensauflösung des Routers selbst (und optional als DNS-Server fürs LAN).</source>
        <translation>Name resolution of the router itself (and optionally as DNS server for the LAN).</translation>
    </message>
    <message>
        <source>Netinstall</source>
        <translation>Netinstall</translation>
    </message>
    <message>
        <source>Netinstall löscht auf dem Zielgerät alles, je nach Regel auch die Konfiguration. Die Regel nur an den Port binden, an dem das Zielgerät hängt.</source>
        <translation>Netinstall erases everything on the target device, depending on the rule the configuration too. Only bind the rule to the port the target device is connected to.</translation>
    </message>
    <message>
        <source>Netinstall-Server: spielt RouterOS über das Netzwerk auf andere MikroTik-Geräte.</source>
        <translation>Netinstall server: installs RouterOS on other MikroTik devices over the network.</translation>
    </message>
    <message>
        <source>Netwatch</source>
        <translation>Netwatch</translation>
    </message>
    <message>
        <source>Netz</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Netz mit Präfix, z.B. 10.0.0.0/24, oder 0.0.0.0/0 für eine Standardroute.</source>
        <translation>Network with prefix, e.g. 10.0.0.0/24, or 0.0.0.0/0 for a default route.</translation>
    </message>
    <message>
        <source>Netz oder Bereich, z.B. 192.168.88.0/24.</source>
        <translation>Network or range, e.g. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Netzwerk (z.B. 192.168.20.0/24)</source>
        <translation>Network (e.g. 192.168.20.0/24)</translation>
    </message>
    <message>
        <source>Netzwerk (z.B. 192.168.88.0/24)</source>
        <translation>Network (e.g. 192.168.88.0/24)</translation>
    </message>
    <message>
        <source>Netzwerk angelegt.</source>
        <translation>Network created.</translation>
    </message>
    <message>
        <source>Netzwerk auf</source>
        <translation>Network on</translation>
    </message>
    <message>
        <source>Netzwerk entfernen</source>
        <translation>Remove Network</translation>
    </message>
    <message>
        <source>Netzwerk isolieren</source>
        <translation>Isolate Network</translation>
    </message>
    <message>
        <source>Netzwerk, in dem dieser Server Adressen vergibt, z.B. bridge.</source>
        <translation>Network in which this server hands out addresses, e.g. bridge.</translation>
    </message>
    <message>
        <source>Netzwerk-Test fehlgeschlagen</source>
        <translation>Network test failed</translation>
    </message>
    <message>
        <source>Netzwerk-Tools</source>
        <translation>Network Tools</translation>
    </message>
    <message>
        <source>Netzwerk-Überwachung von MikroTik: der Server läuft auf dem Router.</source>
        <translation>Network monitoring from MikroTik: the server runs on the router.</translation>
    </message>
    <message>
        <source>Netzwerkanschluss des Macs</source>
        <translation>Mac's network connection</translation>
    </message>
    <message>
        <source>Netzwerke</source>
        <translation>Networks</translation>
    </message>
    <message>
        <source>Netzwerke isolieren</source>
        <translation>Isolate Networks</translation>
    </message>
    <message>
        <source>Netzwerkname (SSID)</source>
        <translation>Network name (SSID)</translation>
    </message>
    <message>
        <source>Neu hinzufügen</source>
        <translation>Add New</translation>
    </message>
    <message>
        <source>Neu scannen</source>
        <translation>Scan Again</translation>
    </message>
    <message>
        <source>Neu starten</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Neu verbinden</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>Neue Regeln landen am Ende der Filter-Liste — eine bereits vorhandene, weiter oben stehende &quot;accept&quot;-Regel kann eine Isolations-Regel unerreichbar machen. Bei Bedarf danach unter &quot;Filter-Regeln&quot; die Reihenfolge prüfen.</source>
        <translation>New rules land at the end of the filter list — an existing &quot;accept&quot; rule higher up can make an isolation rule unreachable. If needed, check the order under &quot;Filter Rules&quot; afterwards.</translation>
    </message>
    <message>
        <source>Neue Sicherungen werden mit diesem Passwort verschlüsselt. Ohne das Passwort lassen sie sich nicht wiederherstellen, auch nicht auf einem anderen Mac. Sicherungen, die mit einem früheren Passwort erstellt wurden, brauchen weiterhin dieses frühere Passwort.</source>
        <translation>New backups are encrypted with this password. Without the password they cannot be restored, not even on another Mac. Backups created with an earlier password still need that earlier password.</translation>
    </message>
    <message>
        <source>Neuem Zertifikat vertrauen</source>
        <translation>Trust the new certificate</translation>
    </message>
    <message>
        <source>Neues Backup-Passwort</source>
        <translation>New backup password</translation>
    </message>
    <message>
        <source>Neues LAN anlegen</source>
        <translation>Create New LAN</translation>
    </message>
    <message>
        <source>Neues Netzwerk</source>
        <translation>New network</translation>
    </message>
    <message>
        <source>Neueste 100 von</source>
        <translation>Latest 100 of</translation>
    </message>
    <message>
        <source>Neueste Version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source>Neustart fehlgeschlagen</source>
        <translation>Restart Failed</translation>
    </message>
    <message>
        <source>Nicht genug freier Speicher auf dem Router. Entferne zuerst ein anderes Paket oder wähle weniger aus.</source>
        <translation>Not enough free storage on the router. Remove another package first or select fewer.</translation>
    </message>
    <message>
        <source>Nicht im Diagramm (aber im Experte-Tab erreichbar):</source>
        <translation>Not in the diagram (but reachable in the Expert tab):</translation>
    </message>
    <message>
        <source>Nicht verbunden</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>Nimmt die Vormerkung auf dem Router zurück. Kein Neustart.</source>
        <translation>Takes back the mark on the router. No restart.</translation>
    </message>
    <message>
        <source>Nimmt eingehende L2TP-VPN-Einwahlen entgegen.</source>
        <translation>Accepts incoming L2TP VPN dial-ins.</translation>
    </message>
    <message>
        <source>Nimmt eingehende OpenVPN-Einwahlen entgegen.</source>
        <translation>Accepts incoming OpenVPN dial-ins.</translation>
    </message>
    <message>
        <source>Noch keine Messungen mit diesem Router.</source>
        <translation>No measurements with this router yet.</translation>
    </message>
    <message>
        <source>Noch nicht gesucht oder nichts gefunden.</source>
        <translation>Not searched yet, or nothing found.</translation>
    </message>
    <message>
        <source>Nur Buchstaben, Ziffern, - und _ (keine Umlaute, keine Leerzeichen).</source>
        <translation>Only letters, digits, - and _ (no umlauts, no spaces).</translation>
    </message>
    <message>
        <source>Nur Download.</source>
        <translation>Download only.</translation>
    </message>
    <message>
        <source>Nur Pakete, deren Absender in dieser zuvor angelegten Adress-Liste steht.</source>
        <translation>Only packets whose sender is in this previously created address list.</translation>
    </message>
    <message>
        <source>Nur Pakete, deren Ziel in dieser zuvor angelegten Adress-Liste steht.</source>
        <translation>Only packets whose destination is in this previously created address list.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hereinkommen, z.B. ether1 oder bridge.</source>
        <translation>Only packets coming in through this interface, e.g. ether1 or bridge.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hereinkommen, z.B. ether1.</source>
        <translation>Only packets coming in through this interface, e.g. ether1.</translation>
    </message>
    <message>
        <source>Nur Pakete, die über dieses Interface hinausgehen, z.B. ether1 oder bridge.</source>
        <translation>Only packets going out through this interface, e.g. ether1 or bridge.</translation>
    </message>
    <message>
        <source>Nur Upload.</source>
        <translation>Upload only.</translation>
    </message>
    <message>
        <source>Nur bei dst-nat: die interne IP-Adresse, an die weitergeleitet wird, z.B. 192.168.88.10.</source>
        <translation>Only with dst-nat: the internal IP address to forward to, e.g. 192.168.88.10.</translation>
    </message>
    <message>
        <source>Nur bei dst-nat: interner Port, falls abweichend vom Ziel-Port (z.B. extern 8080 → intern 80).</source>
        <translation>Only with dst-nat: the internal port, if different from the destination port (e.g. external 8080 → internal 80).</translation>
    </message>
    <message>
        <source>Nur bei tcp/udp sinnvoll. Einzelner Port (z.B. 80) oder Bereich (z.B. 8000-8100).</source>
        <translation>Only useful with tcp/udp. A single port (e.g. 80) or a range (e.g. 8000-8100).</translation>
    </message>
    <message>
        <source>Nur bestätigen, wenn dies dein eigenes Gerät im lokalen Netzwerk ist.</source>
        <translation>Only confirm if this is your own device in the local network.</translation>
    </message>
    <message>
        <source>Nur mit aktivierter VLAN-Filterung relevant: VLAN, dem untagged ankommender Verkehr an diesem Port zugeordnet wird, z.B. 20.</source>
        <translation>Only relevant with VLAN filtering enabled: the VLAN that untagged traffic arriving on this port is assigned to, e.g. 20.</translation>
    </message>
    <message>
        <source>Nur nötig, wenn diese Gegenstelle selbst erreichbar sein muss (Site-to-Site), z.B. eine feste öffentliche IP oder ein DNS-Name. Bei Roadwarrior-Clients, die sich selbst melden, leer lassen.</source>
        <translation>Only needed if this peer itself must be reachable (site-to-site), e.g. a fixed public IP or a DNS name. Leave empty for road-warrior clients that report in themselves.</translation>
    </message>
    <message>
        <source>Nur relevant mit mehreren WLAN-Access-Points, die zentral verwaltet werden sollen — eigenes, umfangreiches Konfigurationsschema (Konfigurationen/Kanäle/Datapaths).</source>
        <translation>Only relevant with several Wi-Fi access points to be managed centrally — a configuration scheme of its own, and an extensive one (configurations/channels/datapaths).</translation>
    </message>
    <message>
        <source>Nur relevant, wenn mehrere Router im selben Netz eigenständig Routen lernen sollen.</source>
        <translation>Only relevant if several routers in the same network are to learn routes on their own.</translation>
    </message>
    <message>
        <source>Nur von Gerät</source>
        <translation>Only from device</translation>
    </message>
    <message>
        <source>Nur wenn der Router einen Schritt ablehnt oder nicht vormerkt, werden die schon gesendeten zurückgenommen:</source>
        <translation>Only if the router refuses a step or does not schedule it, the steps already sent are taken back:</translation>
    </message>
    <message>
        <source>Nur wenn der Router nicht innerhalb von 30 Sekunden neu startet, noch einmal:</source>
        <translation>Only if the router does not restart within 30 seconds, once more:</translation>
    </message>
    <message>
        <source>Nur zur Wiedererkennung.</source>
        <translation>Only for reference.</translation>
    </message>
    <message>
        <source>Nur zur eigenen Wiedererkennung, ohne technische Wirkung.</source>
        <translation>Only for your own reference, with no technical effect.</translation>
    </message>
    <message>
        <source>Nur zur eigenen Wiedererkennung.</source>
        <translation>Only for your own reference.</translation>
    </message>
    <message>
        <source>Nächster Hop — IP-Adresse ohne Präfix (z.B. 192.168.88.254) oder Name eines Interfaces (z.B. ether1).</source>
        <translation>Next hop — IP address without prefix (e.g. 192.168.88.254) or name of an interface (e.g. ether1).</translation>
    </message>
    <message>
        <source>Nötig, damit Ports geprüft werden können.</source>
        <translation>Needed so that ports can be checked.</translation>
    </message>
    <message>
        <source>Nötig, damit die neu geschriebene Firmware aktiv wird — passiert nicht automatisch.</source>
        <translation>Needed for the newly written firmware to become active — does not happen automatically.</translation>
    </message>
    <message>
        <source>OSPF-Instanzen</source>
        <translation>OSPF Instances</translation>
    </message>
    <message>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ohne Controller im Netz hat das keine Wirkung. Ein falsch eingestellter Controller kann den Datenverkehr an den eingebundenen Ports stoppen.</source>
        <translation>Without a controller in the network this has no effect. A misconfigured controller can stop the traffic on the included ports.</translation>
    </message>
    <message>
        <source>Ohne SSL gehen Benutzername, Passwort und Nachrichten im Klartext durchs Netz. Bei Brokern im Internet SSL einschalten (meist Port 8883).</source>
        <translation>Without SSL, user name, password and messages travel through the network in plain text. Switch on SSL for brokers on the internet (usually port 8883).</translation>
    </message>
    <message>
        <source>Ohne Sicherung</source>
        <translation>No backup</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration</source>
        <translation>No default configuration</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration hat der Router danach keine IP-Adresse und keinen DHCP-Server. Die App erreicht ihn nicht mehr über das Netzwerk, nur noch per Kabel und MAC-Winbox.</source>
        <translation>Without the default configuration the router has no IP address and no DHCP server afterwards. The app can no longer reach it over the network, only by cable and MAC Winbox.</translation>
    </message>
    <message>
        <source>Ohne Standardkonfiguration und ohne Benutzer behalten ist der Router danach leer: keine IP-Adresse, kein DHCP-Server, Benutzer admin ohne Passwort. Erreichbar nur noch per Kabel und MAC-Winbox.</source>
        <translation>Without the default configuration and without keeping users the router is empty afterwards: no IP address, no DHCP server, user admin without a password. Reachable only by cable and MAC Winbox.</translation>
    </message>
    <message>
        <source>Online-Zeit</source>
        <translation>Online time</translation>
    </message>
    <message>
        <source>OpenFlow</source>
        <translation>OpenFlow</translation>
    </message>
    <message>
        <source>OpenFlow: Steuerung durch einen externen SDN-Controller.</source>
        <translation>OpenFlow: control by an external SDN controller.</translation>
    </message>
    <message>
        <source>OpenVPN-Server</source>
        <translation>OpenVPN Server</translation>
    </message>
    <message>
        <source>Optional, nur mit Protokoll tcp oder udp, z.B. 53.</source>
        <translation>Optional, only with protocol tcp or udp, e.g. 53.</translation>
    </message>
    <message>
        <source>Optional, z.B. 443.</source>
        <translation>Optional, e.g. 443.</translation>
    </message>
    <message>
        <source>Optional, z.B. tcp oder udp.</source>
        <translation>Optional, e.g. tcp or udp.</translation>
    </message>
    <message>
        <source>Optional. Nach dieser Zeit wird der Eintrag automatisch entfernt. Alles auf 0 lassen = bleibt dauerhaft, bis manuell entfernt.</source>
        <translation>Optional. After this time the entry is removed automatically. Leave everything at 0 = stays permanently until removed manually.</translation>
    </message>
    <message>
        <source>Optional: Adressen für Geräte mit fest eingestellter, unpassender IP. Meist derselbe Pool wie der DHCP-Server des Gästenetzes.</source>
        <translation>Optional: addresses for devices with a fixed, unsuitable IP. Usually the same pool as the guest network's DHCP server.</translation>
    </message>
    <message>
        <source>Optional: Angemeldete Geräte kommen in diese Firewall-Adress-Liste, z.B. für eigene Regeln.</source>
        <translation>Optional: logged-in devices are put into this firewall address list, e.g. for rules of your own.</translation>
    </message>
    <message>
        <source>Optional: Benutzer nur an diesem einen Gerät erlauben.</source>
        <translation>Optional: allow the user only on this one device.</translation>
    </message>
    <message>
        <source>Optional: Kennung, die der Router dem ACS mitschickt, damit dieser die passende Konfiguration wählt.</source>
        <translation>Optional: an identifier the router sends along to the ACS so that it picks the matching configuration.</translation>
    </message>
    <message>
        <source>Optional: Nachricht für diesen Fall, z.B. offline.</source>
        <translation>Optional: message for that case, e.g. offline.</translation>
    </message>
    <message>
        <source>Optional: Name eines Zertifikats unter /certificate, mit dem sich der Router beim ACS ausweist. none = keins.</source>
        <translation>Optional: name of a certificate under /certificate with which the router identifies itself to the ACS. none = none.</translation>
    </message>
    <message>
        <source>Optional: RouterOS-Skript, das bei jeder Nachricht läuft, z.B. :log info $msgData. $msgTopic und $msgData gibt es nur hier, nicht in Skripten unter System &gt; Skripte.</source>
        <translation>Optional: RouterOS script that runs on every message, e.g. :log info $msgData. $msgTopic and $msgData only exist here, not in scripts under System &gt; Scripts.</translation>
    </message>
    <message>
        <source>Optional: Topic, auf dem der Broker die Nachricht unten veröffentlicht, wenn der Router unerwartet wegfällt (z.B. router/status).</source>
        <translation>Optional: topic on which the broker publishes the message below if the router drops out unexpectedly (e.g. router/status).</translation>
    </message>
    <message>
        <source>Optional: Zertifikat unter /certificate für die SSL-Verbindung, z.B. das eines selbst signierten Brokers.</source>
        <translation>Optional: certificate under /certificate for the SSL connection, e.g. that of a self-signed broker.</translation>
    </message>
    <message>
        <source>Optional: erlaubt die Anmeldung nur von dieser MAC-Adresse (Hotspot) oder Anrufer-ID.</source>
        <translation>Optional: only allows logging in from this MAC address (hotspot) or caller ID.</translation>
    </message>
    <message>
        <source>Optional: kurzzeitig erlaubte höhere Bandbreite, z.B. 15M/60M.</source>
        <translation>Optional: higher bandwidth allowed for a short time, e.g. 15M/60M.</translation>
    </message>
    <message>
        <source>Optional: nur diese Unterseite, z.B. /agb.</source>
        <translation>Optional: only this subpage, e.g. /terms.</translation>
    </message>
    <message>
        <source>Optional: nur für diesen Hotspot-Server.</source>
        <translation>Optional: only for this hotspot server.</translation>
    </message>
    <message>
        <source>Optional: nur von dieser Adresse/diesem Netz aus erreichbar, mit Präfix, z.B. 192.168.88.0/24.</source>
        <translation>Optional: reachable only from this address/network, with prefix, e.g. 192.168.88.0/24.</translation>
    </message>
    <message>
        <source>Optionaler WLAN-Treiber für passende 802.11ac-Funkchips.</source>
        <translation>Optional Wi-Fi driver for suitable 802.11ac radio chips.</translation>
    </message>
    <message>
        <source>Ordner auf dem Mac</source>
        <translation>Folder on the Mac</translation>
    </message>
    <message>
        <source>Ordner der Login-Seite</source>
        <translation>Login page folder</translation>
    </message>
    <message>
        <source>Ordner für Sicherungen wählen</source>
        <translation>Choose Folder for Backups</translation>
    </message>
    <message>
        <source>Ordner im Dateisystem des Routers mit den HTML-Seiten.</source>
        <translation>Folder in the router's file system with the HTML pages.</translation>
    </message>
    <message>
        <source>Ordner wählen…</source>
        <translation>Choose Folder…</translation>
    </message>
    <message>
        <source>Ordnet Limits einem Profil zu, optional nur zu bestimmten Zeiten.</source>
        <translation>Assigns limits to a profile, optionally only at certain times.</translation>
    </message>
    <message>
        <source>Ordnet einen physischen Port einer Bridge zu.</source>
        <translation>Assigns a physical port to a bridge.</translation>
    </message>
    <message>
        <source>PDF-Bericht</source>
        <translation>PDF Report</translation>
    </message>
    <message>
        <source>PPP-Benutzer</source>
        <translation>PPP Users</translation>
    </message>
    <message>
        <source>PPP-Profile</source>
        <translation>PPP Profiles</translation>
    </message>
    <message>
        <source>PPPoE (DSL-Zugangsdaten)</source>
        <translation>PPPoE (DSL credentials)</translation>
    </message>
    <message>
        <source>PPPoE-Client</source>
        <translation>PPPoE Client</translation>
    </message>
    <message>
        <source>PPPoE-Zugangsdaten</source>
        <translation>PPPoE Credentials</translation>
    </message>
    <message>
        <source>Paket installieren:</source>
        <translation>Install package:</translation>
    </message>
    <message>
        <source>Paket-/Verbindungsmarkierung</source>
        <translation>Packet/connection mark</translation>
    </message>
    <message>
        <source>Pakete</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Pakete an dieses Zielnetz verwerfen, statt sie weiterzuleiten; braucht kein Gateway.</source>
        <translation>Drop packets to this destination instead of forwarding them; needs no gateway.</translation>
    </message>
    <message>
        <source>Pakete ändern und Router neu starten?</source>
        <translation>Change packages and restart the router?</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Parameter entfernen</source>
        <translation>Remove parameter</translation>
    </message>
    <message>
        <source>Parameter hinzufügen</source>
        <translation>Add Parameter</translation>
    </message>
    <message>
        <source>Parameternamen bestehen aus Kleinbuchstaben, Ziffern, Punkt und Bindestrich, z.B. mac-address.</source>
        <translation>Parameter names consist of lower-case letters, digits, dots and hyphens, e.g. mac-address.</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Passwort (mind. 8 Zeichen)</source>
        <translation>Password (min. 8 characters)</translation>
    </message>
    <message>
        <source>Passwort anzeigen</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Passwort dieser Sicherung</source>
        <translation>Password of This Backup</translation>
    </message>
    <message>
        <source>Passwort entfernen</source>
        <translation>Remove Password</translation>
    </message>
    <message>
        <source>Passwort für Verbindungsanfragen</source>
        <translation>Password for connection requests</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung beim ACS.</source>
        <translation>Password for logging in to the ACS.</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung beim Broker.</source>
        <translation>Password for logging in to the broker.</translation>
    </message>
    <message>
        <source>Passwort für die Anmeldung.</source>
        <translation>Password for logging in.</translation>
    </message>
    <message>
        <source>Passwort merken</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <source>Passwort speichern</source>
        <translation>Save Password</translation>
    </message>
    <message>
        <source>Passwort verbergen</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Passwort wiederholen</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <source>Passwort zwischen User Manager und dem fragenden Router.</source>
        <translation>Password between User Manager and the asking router.</translation>
    </message>
    <message>
        <source>Passwort, mit dem der ACS den Router weckt.</source>
        <translation>Password with which the ACS wakes the router.</translation>
    </message>
    <message>
        <source>Passwörter lassen sich nicht merken: Es läuft kein Schlüsselbund-Dienst. Installiere einen Schlüsselbund wie GNOME Keyring oder KWallet und melde dich neu an.</source>
        <translation>Passwords cannot be remembered: no keyring service is running. Install a keyring such as GNOME Keyring or KWallet and log in again.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>Pfad</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Pfad nicht vorhanden</source>
        <translation>path does not exist</translation>
    </message>
    <message>
        <source>Pflicht-Treiber für Switches der Serie CRS8xx.</source>
        <translation>Required driver for switches of the CRS8xx series.</translation>
    </message>
    <message>
        <source>Pflicht-Treiber für WLAN nach 802.11ax (Wi-Fi 6).</source>
        <translation>Required driver for Wi-Fi to 802.11ax (Wi-Fi 6).</translation>
    </message>
    <message>
        <source>Physischer Port</source>
        <translation>Physical port</translation>
    </message>
    <message>
        <source>Physischer Port oder Bridge, auf dem dieses VLAN aufsetzt, z.B. bridge.</source>
        <translation>Physical port or bridge this VLAN runs on, e.g. bridge.</translation>
    </message>
    <message>
        <source>Piepton der USV</source>
        <translation>UPS beep</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Ping (ICMP) vom Internet zum Router erlauben</source>
        <translation>Allow ping (ICMP) from the internet to the router</translation>
    </message>
    <message>
        <source>Platz im Flash-Speicher des Routers. Neue Pakete brauchen etwa ihre angezeigte Größe, dazu etwas Reserve.</source>
        <translation>Space in the router's flash storage. New packages need about their displayed size, plus some reserve.</translation>
    </message>
    <message>
        <source>Platzhalter für alte LoRa-Einstellungen. LoRa steckt heute im Paket iot.</source>
        <translation>Placeholder for old LoRa settings. LoRa is in the iot package today.</translation>
    </message>
    <message>
        <source>Pools &amp; DHCP</source>
        <translation>Pools &amp; DHCP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Port Abrechnung</source>
        <translation>Accounting port</translation>
    </message>
    <message>
        <source>Port Anmeldung</source>
        <translation>Authentication port</translation>
    </message>
    <message>
        <source>Port der Gegenstelle</source>
        <translation>Port of the peer</translation>
    </message>
    <message>
        <source>Port der USV, z.B. usbhid1.</source>
        <translation>Port of the UPS, e.g. usbhid1.</translation>
    </message>
    <message>
        <source>Port des Empfängers, z.B. usb1 oder serial0. none = keiner.</source>
        <translation>Port of the receiver, e.g. usb1 or serial0. none = none.</translation>
    </message>
    <message>
        <source>Port für Modbus-TCP, Standard 502.</source>
        <translation>Port for Modbus TCP, default 502.</translation>
    </message>
    <message>
        <source>Port für Verbindungsanfragen</source>
        <translation>Port for connection requests</translation>
    </message>
    <message>
        <source>Port in Bridge einfügen</source>
        <translation>Add Port to Bridge</translation>
    </message>
    <message>
        <source>Port in Bridge einfügen?</source>
        <translation>Add port to bridge?</translation>
    </message>
    <message>
        <source>Port in Bridge eingefügt.</source>
        <translation>Port added to bridge.</translation>
    </message>
    <message>
        <source>Port jetzt freimachen…</source>
        <translation>Free Up Port Now…</translation>
    </message>
    <message>
        <source>Port, auf dem dieser Tunnel auf eingehende Verbindungen lauscht, z.B. 51820.</source>
        <translation>Port on which this tunnel listens for incoming connections, e.g. 51820.</translation>
    </message>
    <message>
        <source>Port, über den User Manager laufende Sitzungen ändern oder beenden kann, Standard 3799.</source>
        <translation>Port through which User Manager can change or end running sessions, default 3799.</translation>
    </message>
    <message>
        <source>Port-Scan</source>
        <translation>Port Scan</translation>
    </message>
    <message>
        <source>Port-Scan:</source>
        <translation>Port Scan:</translation>
    </message>
    <message>
        <source>Port-VLAN-ID (PVID)</source>
        <translation>Port VLAN ID (PVID)</translation>
    </message>
    <message>
        <source>Position und genaue Uhrzeit von einem GPS-Empfänger (USB oder eingebaut).</source>
        <translation>Position and exact time from a GPS receiver (USB or built in).</translation>
    </message>
    <message>
        <source>Postausgangs-Server, den Scheduler/Netwatch/Skripte für Benachrichtigungen nutzen.</source>
        <translation>Outgoing mail server that the scheduler/Netwatch/scripts use for notifications.</translation>
    </message>
    <message>
        <source>Priorität bei mehreren passenden Routen zum selben Ziel — kleinere Zahl wird bevorzugt, z.B. 1.</source>
        <translation>Priority among several matching routes to the same destination — the smaller number is preferred, e.g. 1.</translation>
    </message>
    <message>
        <source>Privater Schlüssel</source>
        <translation>Private key</translation>
    </message>
    <message>
        <source>Professioneller Netzwerker</source>
        <translation>Professional Networker</translation>
    </message>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Profile verwenden</source>
        <translation>Use profiles</translation>
    </message>
    <message>
        <source>Protokoll</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Protokollierung</source>
        <translation>Logging</translation>
    </message>
    <message>
        <source>Provisionierungscode</source>
        <translation>Provisioning code</translation>
    </message>
    <message>
        <source>Prüf-Intervall</source>
        <translation>Check interval</translation>
    </message>
    <message>
        <source>Prüfe die Adresse, ob der Router eingeschaltet und per Kabel oder WLAN erreichbar ist und ob auf ihm der Dienst &quot;www-ssl&quot; oder &quot;ssh&quot; eingeschaltet ist (IP &gt; Services).</source>
        <translation>Check the address, whether the router is switched on and reachable by cable or Wi-Fi, and whether its &quot;www-ssl&quot; or &quot;ssh&quot; service is enabled (IP &gt; Services).</translation>
    </message>
    <message>
        <source>Prüfe die Konfiguration, zum Beispiel im Tab Experte, oder spiele eine andere Sicherung ein.</source>
        <translation>Check the configuration, for example in the Expert tab, or restore another backup.</translation>
    </message>
    <message>
        <source>Prüfe, ob der Port frei ist…</source>
        <translation>Checking whether the port is free…</translation>
    </message>
    <message>
        <source>Prüfe, ob der Router den Eintrag entfernt hat…</source>
        <translation>Checking whether the router has removed the entry…</translation>
    </message>
    <message>
        <source>Prüfe, ob der Router den Eintrag übernommen hat…</source>
        <translation>Checking whether the router has taken over the entry…</translation>
    </message>
    <message>
        <source>Prüfe, ob die Änderungen angekommen sind…</source>
        <translation>Checking whether the changes have arrived…</translation>
    </message>
    <message>
        <source>Prüfe, ob hier schon ein Netzwerk eingerichtet ist…</source>
        <translation>Checking whether a network is already set up here…</translation>
    </message>
    <message>
        <source>Prüfe, was am Port hängt…</source>
        <translation>Checking what is on the port…</translation>
    </message>
    <message>
        <source>Prüfe…</source>
        <translation>Checking…</translation>
    </message>
    <message>
        <source>Prüft bei MikroTik, ob eine neuere RouterOS-Version verfügbar ist. Braucht Internetzugang auf dem Router.</source>
        <translation>Checks with MikroTik whether a newer RouterOS version is available. Needs internet access on the router.</translation>
    </message>
    <message>
        <source>Prüft bei https das Zertifikat des ACS. Aus nur zum Testen, sonst kann sich ein fremder Server als ACS ausgeben.</source>
        <translation>With https, verifies the ACS's certificate. Off only for testing; otherwise a foreign server can pose as the ACS.</translation>
    </message>
    <message>
        <source>Prüft nach jedem erfolgreichen Verbinden automatisch, ob eine neuere RouterOS-Version verfügbar ist — entspricht dem Button &quot;Jetzt prüfen&quot; im Tab &quot;Verbinden&quot;.</source>
        <translation>After every successful connection, checks automatically whether a newer RouterOS version is available — the same as the &quot;Check Now&quot; button in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>QoS</source>
        <translation>QoS</translation>
    </message>
    <message>
        <source>Quell-Adresse</source>
        <translation>Source address</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quelle in Adress-Liste</source>
        <translation>Source in address list</translation>
    </message>
    <message>
        <source>Queue-Baum</source>
        <translation>Queue Tree</translation>
    </message>
    <message>
        <source>Queues / Bandbreiten-Steuerung</source>
        <translation>Queues / Bandwidth Control</translation>
    </message>
    <message>
        <source>Queues/Bandbreiten-Steuerung</source>
        <translation>Queues/Bandwidth Control</translation>
    </message>
    <message>
        <source>RADIUS verwenden</source>
        <translation>Use RADIUS</translation>
    </message>
    <message>
        <source>RADIUS-Server (für Hotspot, VPN)</source>
        <translation>RADIUS Servers (for Hotspot, VPN)</translation>
    </message>
    <message>
        <source>Raw-Regeln</source>
        <translation>Raw Rules</translation>
    </message>
    <message>
        <source>Rechenzentrums-Funktionen für Datenträger: RAID, rsync, iSCSI, NFS, SMB und mehr.</source>
        <translation>Data centre features for storage: RAID, rsync, iSCSI, NFS, SMB and more.</translation>
    </message>
    <message>
        <source>Rechte-Gruppe</source>
        <translation>Permission group</translation>
    </message>
    <message>
        <source>Regel inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the rule without deleting it.</translation>
    </message>
    <message>
        <source>Regel vorübergehend abschalten.</source>
        <translation>Switch the rule off temporarily.</translation>
    </message>
    <message>
        <source>Regelmäßig melden</source>
        <translation>Report periodically</translation>
    </message>
    <message>
        <source>Regeln hier greifen, bevor RouterOS eine Verbindung überhaupt &quot;kennt&quot; (Connection-Tracking). Damit lässt sich z.B. bekannt uninteressanter Verkehr sehr günstig verwerfen, oder gezielt vom Tracking ausnehmen (notrack).</source>
        <translation>Rules here apply before RouterOS even &quot;knows&quot; a connection (connection tracking). This lets you, for example, drop known uninteresting traffic very cheaply, or exempt it from tracking on purpose (notrack).</translation>
    </message>
    <message>
        <source>Reicht für die meisten Heim-/Kleinnetz-Fälle ohne Mangle-Markierungen aus.</source>
        <translation>Enough for most home/small network cases without mangle marks.</translation>
    </message>
    <message>
        <source>Reihenfolge zählt. Neue Regeln landen am Ende der Liste — eine bereits vorhandene, weiter oben stehende Regel kann eine neue Regel unerreichbar machen. Position danach mit &quot;/ip firewall filter print&quot; kontrollieren, notfalls mit &quot;move&quot; verschieben.</source>
        <translation>Order matters. New rules land at the end of the list — an existing rule higher up can make a new rule unreachable. Afterwards check the position with &quot;/ip firewall filter print&quot; and move it with &quot;move&quot; if needed.</translation>
    </message>
    <message>
        <source>Restlichen Zugriff vom Internet auf den Router blockieren</source>
        <translation>Block remaining access from the internet to the router</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Richtet ein eigenes Netzwerk (IP-Adresse, Adressbereich, DHCP-Server) auf einem Anschluss ein — dieselbe Führung wie der Einrichten-Assistent im Experten-Modus, ohne den ganzen Assistenten erneut durchlaufen zu müssen.</source>
        <translation>Sets up a network of its own (IP address, address range, DHCP server) on a port — the same guidance as the setup wizard in expert mode, without having to go through the whole assistant again.</translation>
    </message>
    <message>
        <source>Richtet einen Standard-Schutz ein: Internetfreigabe (NAT) für dein Heimnetz, und blockiert unaufgeforderte Zugriffe aus dem Internet auf deinen Router und deine Geräte. Bestehende, selbst eingerichtete Regeln bleiben erhalten — die neuen Regeln werden vorangestellt.</source>
        <translation>Sets up standard protection: internet sharing (NAT) for your home network, and blocks unsolicited access from the internet to your router and your devices. Existing rules you set up yourself are kept — the new rules are put in front of them.</translation>
    </message>
    <message>
        <source>Rohdaten anzeigen</source>
        <translation>Show Raw Data</translation>
    </message>
    <message>
        <source>Rohdaten:</source>
        <translation>Raw Data:</translation>
    </message>
    <message>
        <source>Route inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the route without deleting it.</translation>
    </message>
    <message>
        <source>Route → Interface</source>
        <translation>Route → interface</translation>
    </message>
    <message>
        <source>Routen</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Router</source>
        <translation>Router</translation>
    </message>
    <message>
        <source>Router fragt bei MikroTik nach verfügbaren Paketen…</source>
        <translation>Router is asking MikroTik for available packages…</translation>
    </message>
    <message>
        <source>Router im Netzwerk</source>
        <translation>Routers in the Network</translation>
    </message>
    <message>
        <source>Router jetzt neu starten?</source>
        <translation>Restart the router now?</translation>
    </message>
    <message>
        <source>Router nicht erreichbar</source>
        <translation>Router not reachable</translation>
    </message>
    <message>
        <source>Router spielt die Sicherung ein und startet neu…</source>
        <translation>Router is loading the backup and restarting…</translation>
    </message>
    <message>
        <source>Router startet neu</source>
        <translation>Router is restarting</translation>
    </message>
    <message>
        <source>Router startet neu, warte auf die Verbindung…</source>
        <translation>Router is restarting, waiting for the connection…</translation>
    </message>
    <message>
        <source>Router und Access Points, die bei User Manager anfragen dürfen (RADIUS-Clients).</source>
        <translation>Routers and access points that may query User Manager (RADIUS clients).</translation>
    </message>
    <message>
        <source>Router-Adresse (z.B. 192.168.20.1/24)</source>
        <translation>Router address (e.g. 192.168.20.1/24)</translation>
    </message>
    <message>
        <source>Router-Adresse (z.B. 192.168.88.1/24)</source>
        <translation>Router address (e.g. 192.168.88.1/24)</translation>
    </message>
    <message>
        <source>Router-Erkennung in isolierten Netzen abschalten</source>
        <translation>Switch off router discovery in isolated networks</translation>
    </message>
    <message>
        <source>Router-Name</source>
        <translation>Router name</translation>
    </message>
    <message>
        <source>RouterOS besteht aus einem Grundpaket und Zusatzpaketen. Hier siehst du, welche installiert sind, und kannst weitere nachinstallieren oder entfernen. Der Router lädt die Pakete selbst von MikroTik herunter und startet danach neu.</source>
        <translation>RouterOS consists of a base package and extra packages. Here you see which are installed, and you can install more or remove some. The router downloads the packages from MikroTik itself and then restarts.</translation>
    </message>
    <message>
        <source>RouterOS erlaubt auf diesem Router keine Downloads durch den Router selbst (/tool fetch), ab Werk auf Heimroutern wie dem hAP lite. Freischalten geht nur mit einer Bestätigung am Gerät: Nach &quot;Messung am Router freischalten…&quot; innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt unverändert.</source>
        <translation>RouterOS does not allow downloads by the router itself (/tool fetch) on this router, the factory setting on home routers such as the hAP lite. Unlocking only works with a confirmation on the device: after &quot;Unlock Measurement on the Router…&quot;, briefly tap the reset button within 5 minutes (don't hold it down) or briefly disconnect the power. The router then restarts; the rest of the configuration stays unchanged.</translation>
    </message>
    <message>
        <source>RouterOS füllt diese Liste selbst, Einträge lassen sich nicht anlegen oder ändern. Der Papierkorb meldet ein Gerät ab, es muss sich danach neu anmelden. Zugänge selbst (Benutzername, Passwort, Grenzen) stehen unter &quot;Hotspot: Benutzer&quot;.</source>
        <translation>RouterOS fills this list itself; entries cannot be created or changed. The bin logs a device out; it then has to log in again. The accounts themselves (user name, password, limits) are under &quot;Hotspot: Users&quot;.</translation>
    </message>
    <message>
        <source>RouterOS hebt bis zu 1024 Nachrichten auf, ältere werden überschrieben. Nur zum Ansehen.</source>
        <translation>RouterOS keeps up to 1024 messages; older ones are overwritten. For viewing only.</translation>
    </message>
    <message>
        <source>RouterOS legt vor dem Zurücksetzen keine eigene Sicherungsdatei auf dem Router an.</source>
        <translation>RouterOS does not create a backup file of its own on the router before the reset.</translation>
    </message>
    <message>
        <source>RouterOS legt vorher keine eigene Sicherung auf dem Router an (die Sicherung der App auf dem Mac gibt es trotzdem).</source>
        <translation>RouterOS does not make a backup of its own on the router beforehand (the app's backup on the Mac is made anyway).</translation>
    </message>
    <message>
        <source>RouterOS liefert hier zusätzlich einen &quot;default-name&quot; (Werksname des Ports) mit — der erscheint unten bei &quot;Weitere Parameter&quot;, ist aber nicht änderbar (&quot;bad parameter default-name&quot;, live bestätigt). Zum Umbenennen nur das Feld &quot;Name&quot; oben verwenden.</source>
        <translation>RouterOS also returns a &quot;default-name&quot; here (the port's factory name) — it appears below under &quot;Additional Parameters&quot;, but cannot be changed (&quot;bad parameter default-name&quot;, confirmed live). To rename, only use the &quot;Name&quot; field above.</translation>
    </message>
    <message>
        <source>RouterOS listet hier alle Interfaces zusammen. Typ-spezifische Felder (z.B. die VLAN-ID eines VLAN-Interfaces) liegen in den jeweils eigenen Menüs (z.B. &quot;VLAN-Interfaces&quot;) — hier nur das, was für jeden Interface-Typ gleich funktioniert.</source>
        <translation>RouterOS lists all interfaces together here. Type-specific fields (e.g. the VLAN ID of a VLAN interface) are in their own menus (e.g. &quot;VLAN Interfaces&quot;) — here only what works the same for every interface type.</translation>
    </message>
    <message>
        <source>RouterOS startet Hotspot-Server hier nicht, weil der Device-Mode des Routers Hotspot ausschließt (ab Werk auf Heimroutern wie dem hAP lite). Freischalten geht nur mit einer Bestätigung am Gerät: Nach &quot;Hotspot freischalten…&quot; innerhalb von 5 Minuten den Reset-Knopf kurz antippen (nicht gedrückt halten) oder den Strom kurz trennen. Der Router startet danach neu, die übrige Konfiguration bleibt unverändert.</source>
        <translation>RouterOS does not start hotspot servers here, because the router's device mode rules out hotspot (the factory setting on home routers such as the hAP lite). Unlocking only works with a confirmation on the device: after &quot;Unlock Hotspot…&quot;, briefly tap the reset button within 5 minutes (don't hold it down) or briefly disconnect the power. The router then restarts; the rest of the configuration stays unchanged.</translation>
    </message>
    <message>
        <source>RouterOS-Befehle, z.B. &quot;:log info \&quot;Test\&quot;&quot;.</source>
        <translation>RouterOS commands, e.g. &quot;:log info \&quot;Test\&quot;&quot;.</translation>
    </message>
    <message>
        <source>RouterOS-Update installieren?</source>
        <translation>Install RouterOS update?</translation>
    </message>
    <message>
        <source>RouterOS-Updates</source>
        <translation>RouterOS Updates</translation>
    </message>
    <message>
        <source>RouterOS-Version</source>
        <translation>RouterOS version</translation>
    </message>
    <message>
        <source>Routerboard-Firmware aktualisieren?</source>
        <translation>Update RouterBOARD firmware?</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Routing</translation>
    </message>
    <message>
        <source>Routing-Protokoll für Verbindungen zwischen unabhängigen Netzen/Providern.</source>
        <translation>Routing protocol for connections between independent networks/providers.</translation>
    </message>
    <message>
        <source>Ruhezustand nach</source>
        <translation>Hibernate after</translation>
    </message>
    <message>
        <source>SFTP ließ sich nicht öffnen</source>
        <translation>SFTP could not be opened</translation>
    </message>
    <message>
        <source>SFTP ließ sich nicht öffnen.</source>
        <translation>SFTP could not be opened.</translation>
    </message>
    <message>
        <source>SSH-Anmeldung abgelehnt: Passwort falsch, oder der Router lässt für diesen Benutzer nur noch SSH-Schlüssel zu. Abhilfe am Router: /ip ssh set password-authentication=yes</source>
        <translation>SSH login refused: wrong password, or the router only allows SSH keys for this user now. Remedy on the router: /ip ssh set password-authentication=yes</translation>
    </message>
    <message>
        <source>SSH-Aushandlung gescheitert.</source>
        <translation>SSH negotiation failed.</translation>
    </message>
    <message>
        <source>SSH-Einstellungen abgelehnt.</source>
        <translation>SSH settings refused.</translation>
    </message>
    <message>
        <source>SSH-Schlüssel geändert</source>
        <translation>SSH Key Changed</translation>
    </message>
    <message>
        <source>SSL</source>
        <translation>SSL</translation>
    </message>
    <message>
        <source>Schaltet WLAN auf diesem Funkmodul ein und vergibt Netzwerkname und Passwort.</source>
        <translation>Switches Wi-Fi on for this radio and sets the network name and password.</translation>
    </message>
    <message>
        <source>Schaltet Zugriffswege auf den Router (Winbox, API, SSH, WWW/REST, Telnet, FTP) an/aus und ändert deren Port.</source>
        <translation>Switches access paths to the router (Winbox, API, SSH, WWW/REST, Telnet, FTP) on/off and changes their port.</translation>
    </message>
    <message>
        <source>Schaltet den Router nach dem Zurücksetzen aus, statt ihn neu zu starten.</source>
        <translation>Switches the router off after the reset instead of restarting it.</translation>
    </message>
    <message>
        <source>Schaltet den Tab &quot;Experte&quot;, den Modus &quot;Experte&quot; im Einrichten-Assistenten und das Bearbeiten in der Übersicht frei. Diese Funktionen greifen direkt in die Router-Konfiguration ein und können bei falscher Anwendung den Zugriff auf den Router sperren. Ohne Haken sind sie ausgeblendet.</source>
        <translation>Unlocks the &quot;Expert&quot; tab, the &quot;Expert&quot; mode in the setup wizard and editing in Topology. These features act directly on the router configuration and, used wrongly, can lock you out of the router. Without the tick they are hidden.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Schließen, ohne zu speichern</source>
        <translation>Close Without Saving</translation>
    </message>
    <message>
        <source>Schneidet Datenverkehr bestimmter Adressen mit, für Behörden nach US-Recht (CALEA).</source>
        <translation>Records traffic of certain addresses, for authorities under US law (CALEA).</translation>
    </message>
    <message>
        <source>Schon auf dem Router vorgemerkt:</source>
        <translation>Already marked on the router:</translation>
    </message>
    <message>
        <source>Schreibt die neue Bootloader-Firmware auf den Router. Danach ist ein manueller Neustart nötig — passiert nicht automatisch. Dieser Befehl fragt in einer interaktiven Sitzung normalerweise erst nach Bestätigung; ob das über diese App genauso abläuft, ist nicht abschließend getestet (ähnlich interaktive Befehle liefen bisher aber problemlos). Falls die App hier ungewöhnlich lange ohne Rückmeldung bleibt, bitte melden.</source>
        <translation>Writes the new bootloader firmware to the router. A manual restart is needed afterwards — it does not happen automatically. In an interactive session this command normally asks for confirmation first; whether it behaves the same way through this app has not been conclusively tested (similar interactive commands have run without problems so far, though). If the app stays here unusually long without a response, please report it.</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Schützt deinen Router und deine Geräte vor unaufgeforderten Zugriffen aus dem Internet und ermöglicht deinen Geräten den Internetzugriff (NAT).</source>
        <translation>Protects your router and your devices against unsolicited access from the internet and gives your devices internet access (NAT).</translation>
    </message>
    <message>
        <source>Sehr groß</source>
        <translation>Extra large</translation>
    </message>
    <message>
        <source>Sende Befehl an den Router…</source>
        <translation>Sending command to the router…</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Serieller Port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>Seriennummer</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Seriennummer kopieren</source>
        <translation>Copy Serial Number</translation>
    </message>
    <message>
        <source>Server, an die der Router MQTT-Nachrichten schickt oder von denen er sie abonniert.</source>
        <translation>Servers the router sends MQTT messages to or subscribes to them from.</translation>
    </message>
    <message>
        <source>Server-Adresse</source>
        <translation>Server address</translation>
    </message>
    <message>
        <source>Server-Profil</source>
        <translation>Server profile</translation>
    </message>
    <message>
        <source>Setze Router auf Werkseinstellungen zurück…</source>
        <translation>Resetting router to factory settings…</translation>
    </message>
    <message>
        <source>Setze zurück…</source>
        <translation>Resetting…</translation>
    </message>
    <message>
        <source>Setzt Datenmenge und Online-Zeit regelmäßig auf null, z.B. daily = jeden Tag neues Kontingent.</source>
        <translation>Resets data volume and online time to zero regularly, e.g. daily = a new allowance every day.</translation>
    </message>
    <message>
        <source>Setzt den Router als CAP auf: Sein WLAN wird von einem CAPsMAN-Controller im Netzwerk verwaltet. Für Access Points in größeren WLAN-Netzen.</source>
        <translation>Sets the router up as a CAP: its Wi-Fi is managed by a CAPsMAN controller in the network. For access points in larger Wi-Fi networks.</translation>
    </message>
    <message>
        <source>Setzt den Router komplett auf die vom Hersteller mitgelieferte Standardkonfiguration zurück — alle bisherigen Änderungen (Internet, Heimnetz, VLANs, WLAN, Firewall) gehen verloren. Der Router startet danach neu.</source>
        <translation>Resets the router completely to the standard configuration supplied by the manufacturer — all previous changes (internet, home network, VLANs, Wi-Fi, firewall) are lost. The router restarts afterwards.</translation>
    </message>
    <message>
        <source>Setzt den Speicherort zurück auf den App-eigenen Standardordner.</source>
        <translation>Resets the location to the app's own default folder.</translation>
    </message>
    <message>
        <source>Setzt die Konfiguration des Routers zurück. Ohne weitere Optionen lädt er die Werkskonfiguration des Herstellers, alle bisherigen Einstellungen gehen verloren. Vorher legt die App eine Sicherung auf dem Mac an.</source>
        <translation>Resets the router's configuration. Without further options it loads the manufacturer's factory configuration; all previous settings are lost. The app makes a backup on the Mac beforehand.</translation>
    </message>
    <message>
        <source>Setzt eine passende Mangle-Regel voraus, die genau diese Markierung setzt (siehe Firewall: Mangle) — ohne die greift ein Queue-Baum-Eintrag ins Leere.</source>
        <translation>Requires a matching mangle rule that sets exactly this mark (see Firewall: Mangle) — without it a queue tree entry has nothing to act on.</translation>
    </message>
    <message>
        <source>Sichere aktuelle Konfiguration…</source>
        <translation>Backing up current configuration…</translation>
    </message>
    <message>
        <source>Sichere die Konfiguration und sende den Befehl an den Router. Den Knopf noch nicht drücken.</source>
        <translation>Back up the configuration and send the command to the router. Don't press the button yet.</translation>
    </message>
    <message>
        <source>Sichere…</source>
        <translation>Backing up…</translation>
    </message>
    <message>
        <source>Sicherheitsprofil</source>
        <translation>Security profile</translation>
    </message>
    <message>
        <source>Sicherheitsregeln aus</source>
        <translation>Security rules off</translation>
    </message>
    <message>
        <source>Sichert die aktuelle Router-Konfiguration — sinnvoll direkt nach dem Verbinden, bevor du im Einrichten-Tab etwas änderst.</source>
        <translation>Backs up the router's current configuration — a good idea right after connecting, before you change anything in the Setup tab.</translation>
    </message>
    <message>
        <source>Sicherung erstellt</source>
        <translation>Backup Created</translation>
    </message>
    <message>
        <source>Sicherung fehlgeschlagen</source>
        <translation>Backup Failed</translation>
    </message>
    <message>
        <source>Sicherung jetzt erstellen</source>
        <translation>Create Backup Now</translation>
    </message>
    <message>
        <source>Sicherung löschen?</source>
        <translation>Delete Backup?</translation>
    </message>
    <message>
        <source>Sicherung wirklich wiederherstellen?</source>
        <translation>Really restore the backup?</translation>
    </message>
    <message>
        <source>Sicherung übersprungen (fehlgeschlagen)</source>
        <translation>Backup skipped (failed)</translation>
    </message>
    <message>
        <source>Sicherung übersprungen (manuelle Sicherung von eben)</source>
        <translation>Backup skipped (manual backup just made)</translation>
    </message>
    <message>
        <source>Sicherung übertragen</source>
        <translation>Backup transferred</translation>
    </message>
    <message>
        <source>Sicherungen</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Sicherungen enthalten WLAN-Schlüssel und andere Geheimnisse des Routers. Ohne Backup-Passwort werden sie unverschlüsselt gespeichert. Mindestens 8 Zeichen.</source>
        <translation>Backups contain Wi-Fi keys and other secrets of the router. Without a backup password they are saved unencrypted. At least 8 characters.</translation>
    </message>
    <message>
        <source>Sicherungen werden unverschlüsselt gespeichert und enthalten WLAN-Schlüssel. Backup-Passwort in den Einstellungen festlegen.</source>
        <translation>Backups are saved unencrypted and contain Wi-Fi keys. Set a backup password in the settings.</translation>
    </message>
    <message>
        <source>Sitzung beendet.</source>
        <translation>Session ended.</translation>
    </message>
    <message>
        <source>Sitzungen erscheinen nur, wenn der fragende Router Abrechnungsdaten schickt (im Hotspot-Profil radius-accounting=yes).</source>
        <translation>Sessions only appear if the asking router sends accounting data (radius-accounting=yes in the hotspot profile).</translation>
    </message>
    <message>
        <source>Skript bei Erreichbarkeit</source>
        <translation>Script when reachable</translation>
    </message>
    <message>
        <source>Skript bei Nachricht</source>
        <translation>Script on message</translation>
    </message>
    <message>
        <source>Skript bei Nichterreichbarkeit</source>
        <translation>Script when unreachable</translation>
    </message>
    <message>
        <source>Skript nach dem Zurücksetzen</source>
        <translation>Script after reset</translation>
    </message>
    <message>
        <source>Skript-Inhalt</source>
        <translation>Script source</translation>
    </message>
    <message>
        <source>Skripte</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Skripte laufen mit den Rechten des Routers selbst — kein Unterschied zu manuell eingegebenen Befehlen.</source>
        <translation>Scripts run with the rights of the router itself — no different from commands entered manually.</translation>
    </message>
    <message>
        <source>So funktioniert es: Ein Gerät verbindet sich mit dem Hotspot-Netz und bekommt per DHCP eine Adresse. Beim ersten Aufruf einer Webseite leitet der Router auf seine Anmeldeseite um, erst nach der Anmeldung geht es ins Internet. Bausteine: Server (hier, auf welchem Interface), Server-Profile (Anmeldeart, Login-Seite), Benutzer und Benutzer-Profile (Zugangsdaten, Grenzen für Zeit, Daten, Bandbreite) und Walled Garden (Seiten, die ohne Anmeldung erreichbar sind), jeweils ein eigenes Menü in diesem Bereich. Reihenfolge beim Einrichten: Gästenetz mit DHCP-Server, Server-Profil, Hotspot-Server, Benutzer-Profil, Benutzer. Auf manchen Routern (z.B. hAP lite) ist Hotspot ein eigenes Paket, siehe System &gt; Pakete.</source>
        <translation>How it works: a device connects to the hotspot network and gets an address via DHCP. When it first opens a web page, the router redirects it to its login page; only after logging in does it get onto the internet. Building blocks: servers (here, on which interface), server profiles (login method, login page), users and user profiles (credentials, limits on time, data, bandwidth) and the walled garden (pages reachable without logging in), each a menu of its own in this section. Order of setup: guest network with DHCP server, server profile, hotspot server, user profile, user. On some routers (e.g. hAP lite) hotspot is a package of its own, see System &gt; Packages.</translation>
    </message>
    <message>
        <source>So lange bleibt ein Gerät nach der Anmeldung per Cookie angemeldet (nur mit Anmeldeart cookie).</source>
        <translation>How long a device stays logged in by cookie after logging in (only with login method cookie).</translation>
    </message>
    <message>
        <source>So lange ohne Netzstrom, dann Ruhezustand. 0 = stattdessen nach Restlaufzeit entscheiden.</source>
        <translation>This long without mains power, then hibernation. 0 = decide by the remaining runtime instead.</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Spalten</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Speedtest</source>
        <translation>Speed Test</translation>
    </message>
    <message>
        <source>Speedtest starten</source>
        <translation>Start Speed Test</translation>
    </message>
    <message>
        <source>Speedtest öffnen</source>
        <translation>Open Speed Test</translation>
    </message>
    <message>
        <source>Speedtest-Bericht</source>
        <translation>Speed Test Report</translation>
    </message>
    <message>
        <source>Speicher und Liste</source>
        <translation>Storage and List</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speicherort</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Speichert das Passwort verschlüsselt in der macOS-Schlüsselbundverwaltung, damit du es nicht jedes Mal neu eingeben musst.</source>
        <translation>Saves the password encrypted in the macOS keychain, so that you don't have to enter it again every time.</translation>
    </message>
    <message>
        <source>Sperrt den Benutzer, ohne ihn zu löschen.</source>
        <translation>Blocks the user without deleting them.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard 1883, mit SSL meist 8883.</source>
        <translation>Default 1883, with SSL usually 8883.</translation>
    </message>
    <message>
        <source>Standard verwenden</source>
        <translation>Use Default</translation>
    </message>
    <message>
        <source>Standardroute übernehmen</source>
        <translation>Use default route</translation>
    </message>
    <message>
        <source>Standort (optional, z.B. Keller, 1. OG)</source>
        <translation>Location (optional, e.g. basement, 1st floor)</translation>
    </message>
    <message>
        <source>Starte neu…</source>
        <translation>Restarting…</translation>
    </message>
    <message>
        <source>Startet den Dude-Server.</source>
        <translation>Starts the Dude server.</translation>
    </message>
    <message>
        <source>Startet den RADIUS-Server.</source>
        <translation>Starts the RADIUS server.</translation>
    </message>
    <message>
        <source>Startet den Router sofort neu. Die Verbindung geht dabei kurz verloren, die App verbindet sich danach automatisch wieder.</source>
        <translation>Restarts the router immediately. The connection is lost briefly; the app reconnects automatically afterwards.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Statische Adresse</source>
        <translation>Static address</translation>
    </message>
    <message>
        <source>Statische IP-Adresse</source>
        <translation>Static IP address</translation>
    </message>
    <message>
        <source>Statische Routen</source>
        <translation>Static Routes</translation>
    </message>
    <message>
        <source>Statt einer festen Adresse wirkt ein Queue-Baum-Eintrag auf Verkehr mit einer bestimmten Mangle-Markierung.</source>
        <translation>Instead of a fixed address, a queue tree entry acts on traffic with a particular mangle mark.</translation>
    </message>
    <message>
        <source>Statt in jeder Regel einzelne IPs aufzuzählen, legst du hier eine benannte Liste an (z.B. &quot;gesperrt&quot; oder &quot;vertraut&quot;) und verweist in Filter-/NAT-/Mangle-Regeln per &quot;src-address-list&quot;/&quot;dst-address-list&quot; darauf. Einträge können dauerhaft oder mit Ablaufzeit (timeout) sein.</source>
        <translation>Instead of listing single IPs in every rule, you create a named list here (e.g. &quot;blocked&quot; or &quot;trusted&quot;) and refer to it in filter/NAT/mangle rules via &quot;src-address-list&quot;/&quot;dst-address-list&quot;. Entries can be permanent or have an expiry time (timeout).</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Status laut Connection-Tracking. &quot;established,related&quot; ist die übliche &quot;schon erlaubte Verbindung&quot;-Regel.</source>
        <translation>State according to connection tracking. &quot;established,related&quot; is the usual &quot;already allowed connection&quot; rule.</translation>
    </message>
    <message>
        <source>Stellt die Router-Uhr nach der GPS-Zeit, praktisch ohne Internet oder NTP.</source>
        <translation>Sets the router's clock by GPS time, handy without internet or NTP.</translation>
    </message>
    <message>
        <source>Stellt die vom Hersteller vorinstallierte Standardkonfiguration des Routers wieder her. Nur für den Notfall, falls etwas schiefgelaufen ist.</source>
        <translation>Restores the router's standard configuration preinstalled by the manufacturer. Only for emergencies, in case something went wrong.</translation>
    </message>
    <message>
        <source>Steuert, welches Skript beim Drücken der physischen Mode-Taste am Router ausgeführt wird.</source>
        <translation>Controls which script runs when the physical mode button on the router is pressed.</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Suche Geräte im Netz…</source>
        <translation>Searching for devices in the network…</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System (Name/Uhrzeit/Scheduler/Skripte/Benutzerkonten)</source>
        <translation>System (Name/Clock/Scheduler/Scripts/User Accounts)</translation>
    </message>
    <message>
        <source>Systemzeit setzen</source>
        <translation>Set system time</translation>
    </message>
    <message>
        <source>TCP-Port</source>
        <translation>TCP port</translation>
    </message>
    <message>
        <source>TCP-Verbindungsversuch auf gängige Ports, ausgeführt von diesem Mac aus (nicht vom Router) — rot = offen, grün = geschlossen (Gerät antwortet, aber nichts lauscht dort), grau = keine Antwort (Firewall, Gerät aus, oder Port gefiltert).</source>
        <translation>TCP connection attempt on common ports, run from this Mac (not from the router) — red = open, green = closed (the device answers, but nothing listens there), grey = no response (firewall, device off, or port filtered).</translation>
    </message>
    <message>
        <source>TR-069</source>
        <translation>TR-069</translation>
    </message>
    <message>
        <source>TR-069 (CWMP) lässt einen Verwaltungsserver (ACS) den Router aus der Ferne einrichten: Einstellungen setzen, Firmware einspielen, Werte auslesen. Der Router meldet sich in festen Abständen beim ACS; der ACS kann ihn zusätzlich über den Port für Verbindungsanfragen wecken. Ohne ACS-Server (z.B. vom Anbieter oder ein eigener wie GenieACS) hat das keinen Nutzen. Den Zustand der letzten Verbindung zeigen Status und letzter Fehler in der Liste.</source>
        <translation>TR-069 (CWMP) lets a management server (ACS) set up the router remotely: set settings, install firmware, read values. The router reports to the ACS at fixed intervals; the ACS can also wake it through the port for connection requests. Without an ACS server (e.g. from the provider, or one of your own such as GenieACS) this is of no use. The state of the last connection is shown by status and last error in the list.</translation>
    </message>
    <message>
        <source>TR-069: Fernverwaltung durch einen Internetanbieter.</source>
        <translation>TR-069: remote management by an internet provider.</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Tatsächlich ausgeführt wird das erst mit &quot;Jetzt anwenden&quot; am Ende des Assistenten — bis dahin kannst du das rückgängig machen, indem du hier oben einen anderen Port wählst.</source>
        <translation>This is only actually carried out with &quot;Apply Now&quot; at the end of the wizard — until then you can undo it by choosing another port up here.</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Testumgebung</source>
        <translation>Test Environment</translation>
    </message>
    <message>
        <source>Textgröße</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>The Dude zeichnet eine Karte des Netzes, prüft Geräte und Dienste regelmäßig und meldet Ausfälle. Hier schaltest du nur den Server ein. Eingerichtet wird alles mit dem Dude-Client (Windows; auf dem Mac nur über Wine oder eine VM), der sich mit Router-Adresse, Benutzer und Passwort verbindet.</source>
        <translation>The Dude draws a map of the network, checks devices and services regularly and reports outages. Here you only switch on the server. Everything is set up with the Dude client (Windows; on the Mac only via Wine or a VM), which connects with the router address, user name and password.</translation>
    </message>
    <message>
        <source>The Dude: Dienste</source>
        <translation>The Dude: Services</translation>
    </message>
    <message>
        <source>The Dude: Geräte</source>
        <translation>The Dude: Devices</translation>
    </message>
    <message>
        <source>The Dude: Server</source>
        <translation>The Dude: Server</translation>
    </message>
    <message>
        <source>The Dude: Überwachung des ganzen Netzwerks mit Netzwerkkarte.</source>
        <translation>The Dude: monitoring of the whole network with a network map.</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Topic</translation>
    </message>
    <message>
        <source>Topic, z.B. haus/licht</source>
        <translation>Topic, e.g. house/light</translation>
    </message>
    <message>
        <source>Topics, die der Router bei einem Broker abonniert.</source>
        <translation>Topics the router subscribes to at a broker.</translation>
    </message>
    <message>
        <source>Trag deinen Tarif ein, dann zeigt der Vergleich, wie viel davon ankommt.</source>
        <translation>Enter your plan, and the comparison shows how much of it arrives.</translation>
    </message>
    <message>
        <source>Treiber für das eingebaute LTE-Modem, nur beim SXT LTE nötig.</source>
        <translation>Driver for the built-in LTE modem, only needed on the SXT LTE.</translation>
    </message>
    <message>
        <source>Treiber und Werkzeuge für WLAN (bis 802.11ac) und 60-GHz-Funk.</source>
        <translation>Drivers and tools for Wi-Fi (up to 802.11ac) and 60 GHz radio.</translation>
    </message>
    <message>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>UDP-Port für Anmeldeanfragen, Standard 1812.</source>
        <translation>UDP port for login requests, default 1812.</translation>
    </message>
    <message>
        <source>UDP-Port für Sitzungsdaten (Zeit, Datenmenge), Standard 1813.</source>
        <translation>UDP port for session data (time, data volume), default 1813.</translation>
    </message>
    <message>
        <source>USV (UPS)</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>Uhrzeit/Zeitzone</source>
        <translation>Clock/Time Zone</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Unaufgeforderte Verbindungen aus dem Internet zu Geräten im Heimnetz blockieren</source>
        <translation>Block unsolicited connections from the internet to devices in the home network</translation>
    </message>
    <message>
        <source>Unbegrenzt</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Unbekannter Fehler.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Unbekannter Port</source>
        <translation>Unknown Port</translation>
    </message>
    <message>
        <source>Unbekannter SSH-Schlüssel</source>
        <translation>Unknown SSH Key</translation>
    </message>
    <message>
        <source>Unbekanntes Zertifikat</source>
        <translation>Unknown Certificate</translation>
    </message>
    <message>
        <source>Ungültig. Die Menge ist kleiner als ein Byte.</source>
        <translation>Invalid. The amount is less than one byte.</translation>
    </message>
    <message>
        <source>Ungültig. Die Menge ist zu groß.</source>
        <translation>Invalid. The amount is too large.</translation>
    </message>
    <message>
        <source>Ungültig. Die Zeitspanne ist zu groß.</source>
        <translation>Invalid. The duration is too large.</translation>
    </message>
    <message>
        <source>Ungültig. Eine Zeitspanne kann nicht negativ sein.</source>
        <translation>Invalid. A duration cannot be negative.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: IPv4-Adresse mit Netzmaske, z.B. 192.168.88.0/24 (Zahl nach dem / von 1 bis 32).</source>
        <translation>Invalid. Expected: IPv4 address with netmask, e.g. 192.168.88.0/24 (number after the / from 1 to 32).</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: IPv4-Adresse, z.B. 192.168.88.10.</source>
        <translation>Invalid. Expected: IPv4 address, e.g. 192.168.88.10.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Menge größer als 0.</source>
        <translation>Invalid. Expected: an amount greater than 0.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Zahl, z.B. 500 oder 1,5.</source>
        <translation>Invalid. Expected: a number, e.g. 500 or 1.5.</translation>
    </message>
    <message>
        <source>Ungültig. Erwartet: eine Zeitspanne wie 1d2h30m10s oder eine Zahl von Sekunden, z.B. 90.</source>
        <translation>Invalid. Expected: a duration such as 1d2h30m10s or a number of seconds, e.g. 90.</translation>
    </message>
    <message>
        <source>Ungültig. Jede Einheit (d, h, m, s) darf nur einmal vorkommen.</source>
        <translation>Invalid. Each unit (d, h, m, s) may appear only once.</translation>
    </message>
    <message>
        <source>Ungültige Pakete verwerfen</source>
        <translation>Drop invalid packets</translation>
    </message>
    <message>
        <source>Ungültige Pakete zum Router verwerfen</source>
        <translation>Drop invalid packets to the router</translation>
    </message>
    <message>
        <source>Unterstützung für GPS-Empfänger.</source>
        <translation>Support for GPS receivers.</translation>
    </message>
    <message>
        <source>Unterstützung für USB-Bluetooth-Adapter (ab Bluetooth LE 4.0).</source>
        <translation>Support for USB Bluetooth adapters (Bluetooth LE 4.0 and later).</translation>
    </message>
    <message>
        <source>Update installieren</source>
        <translation>Install Update</translation>
    </message>
    <message>
        <source>Update-Befehl gesendet — der Router lädt herunter, installiert und startet danach automatisch neu.</source>
        <translation>Update command sent — the router downloads, installs and then restarts automatically.</translation>
    </message>
    <message>
        <source>Update-Installation fehlgeschlagen</source>
        <translation>Update Installation Failed</translation>
    </message>
    <message>
        <source>Update-Prüfung fehlgeschlagen</source>
        <translation>Update Check Failed</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload-Menge</source>
        <translation>Upload volume</translation>
    </message>
    <message>
        <source>Upload/Download je Benutzer, z.B. 2M/10M. Leer = unbegrenzt.</source>
        <translation>Upload/download per user, e.g. 2M/10M. Empty = unlimited.</translation>
    </message>
    <message>
        <source>User Manager (RADIUS)</source>
        <translation>User Manager (RADIUS)</translation>
    </message>
    <message>
        <source>User Manager prüft Anmeldungen für Hotspot, VPN (PPP) und WLAN zentral und kann Zeit-, Daten- und Bandbreitenlimits vergeben. Die Dienste fragen ihn per RADIUS. Damit das passiert, muss jeder fragende Router unter &quot;User Manager: Router&quot; stehen und selbst einen RADIUS-Server eingetragen haben (/radius); läuft beides auf demselben Router, ist das 127.0.0.1.</source>
        <translation>User Manager checks logins for hotspot, VPN (PPP) and Wi-Fi centrally and can assign time, data and bandwidth limits. The services ask it via RADIUS. For that to happen, every asking router must be listed under &quot;User Manager: Routers&quot; and must have a RADIUS server entered itself (/radius); if both run on the same router, that is 127.0.0.1.</translation>
    </message>
    <message>
        <source>User Manager: Benutzer</source>
        <translation>User Manager: Users</translation>
    </message>
    <message>
        <source>User Manager: Benutzer-Profile</source>
        <translation>User Manager: User Profiles</translation>
    </message>
    <message>
        <source>User Manager: Benutzerverwaltung für Hotspot und andere Dienste.</source>
        <translation>User Manager: user management for hotspot and other services.</translation>
    </message>
    <message>
        <source>User Manager: Einstellungen</source>
        <translation>User Manager: Settings</translation>
    </message>
    <message>
        <source>User Manager: Gruppen</source>
        <translation>User Manager: Groups</translation>
    </message>
    <message>
        <source>User Manager: Limits</source>
        <translation>User Manager: Limits</translation>
    </message>
    <message>
        <source>User Manager: Profil-Limits</source>
        <translation>User Manager: Profile Limits</translation>
    </message>
    <message>
        <source>User Manager: Profile</source>
        <translation>User Manager: Profiles</translation>
    </message>
    <message>
        <source>User Manager: Router</source>
        <translation>User Manager: Routers</translation>
    </message>
    <message>
        <source>User Manager: Sitzungen</source>
        <translation>User Manager: Sessions</translation>
    </message>
    <message>
        <source>VLAN → Basis-Interface</source>
        <translation>VLAN → base interface</translation>
    </message>
    <message>
        <source>VLAN-Filterung (802.1Q)</source>
        <translation>VLAN filtering (802.1Q)</translation>
    </message>
    <message>
        <source>VLAN-ID</source>
        <translation>VLAN ID</translation>
    </message>
    <message>
        <source>VLAN-Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Deactivate the VLAN interface without deleting it.</translation>
    </message>
    <message>
        <source>VLAN-Interfaces</source>
        <translation>VLAN Interfaces</translation>
    </message>
    <message>
        <source>VPN-Server/Clients</source>
        <translation>VPN Servers/Clients</translation>
    </message>
    <message>
        <source>VPN: PPP-Benutzer/-Profile</source>
        <translation>VPN: PPP Users/Profiles</translation>
    </message>
    <message>
        <source>Verarbeitungspunkt im Router-internen Paketfluss.</source>
        <translation>Processing point in the router's internal packet flow.</translation>
    </message>
    <message>
        <source>Verbergen</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Verbinde dich mit deinem Router, um Geräteinformationen zu sehen.</source>
        <translation>Connect to your router to see device information.</translation>
    </message>
    <message>
        <source>Verbinde dich zuerst im Tab &quot;Verbinden&quot; mit deinem Router.</source>
        <translation>First connect to your router in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>Verbinde neu, sobald der Router wieder da ist…</source>
        <translation>Reconnecting as soon as the router is back…</translation>
    </message>
    <message>
        <source>Verbinde neu…</source>
        <translation>Reconnecting…</translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Verbindet sich mit dem ACS-Server. Aus = TR-069 tut nichts.</source>
        <translation>Connects to the ACS server. Off = TR-069 does nothing.</translation>
    </message>
    <message>
        <source>Verbinde…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Verbindung</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt</source>
        <translation>Connection refused</translation>
    </message>
    <message>
        <source>Verbindung abgelehnt.</source>
        <translation>Connection refused.</translation>
    </message>
    <message>
        <source>Verbindung unterbrochen — versuche automatisch, erneut zu verbinden…</source>
        <translation>Connection lost — trying to reconnect automatically…</translation>
    </message>
    <message>
        <source>Verbindungen</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Verbindungsart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Verbindungsarten</source>
        <translation>Connection Types</translation>
    </message>
    <message>
        <source>Verbindungsstatus</source>
        <translation>Connection state</translation>
    </message>
    <message>
        <source>Verbunden</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Verfügbar, nicht installiert</source>
        <translation>Available, Not Installed</translation>
    </message>
    <message>
        <source>Vergibt automatisch IP-Adressen an Geräte in einem Netzwerk.</source>
        <translation>Hands out IP addresses to devices in a network automatically.</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verhindert Datenverkehr zwischen diesem und allen anderen konfigurierten LAN-/VLAN-Netzwerken. Der Internetzugriff bleibt erhalten. Wird im Firewall-Schritt umgesetzt.</source>
        <translation>Prevents traffic between this and all other configured LAN/VLAN networks. Internet access is kept. Carried out in the firewall step.</translation>
    </message>
    <message>
        <source>Verhindert Datenverkehr zwischen diesem und jedem anderen Netzwerk (Interface) auf dem Router. Der Internetzugriff bleibt erhalten.</source>
        <translation>Prevents traffic between this and every other network (interface) on the router. Internet access is kept.</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Verlauf</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Verlauf als CSV</source>
        <translation>History as CSV</translation>
    </message>
    <message>
        <source>Verlauf löschen</source>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Verlauf löschen?</source>
        <translation>Clear the history?</translation>
    </message>
    <message>
        <source>Verschlüsselt</source>
        <translation>Encrypted</translation>
    </message>
    <message>
        <source>Verschlüsselte Verbindung zum Broker.</source>
        <translation>Encrypted connection to the broker.</translation>
    </message>
    <message>
        <source>Verschlüsselung/Passwort-Vorlagen für WLAN-Interfaces (Legacy-Treiber).</source>
        <translation>Encryption/password templates for Wi-Fi interfaces (legacy driver).</translation>
    </message>
    <message>
        <source>Versuch</source>
        <translation>Attempt</translation>
    </message>
    <message>
        <source>Vertrauen und verbinden</source>
        <translation>Trust and Connect</translation>
    </message>
    <message>
        <source>Verwaltungsdienste</source>
        <translation>Management Services</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Virtuelle, getaggte Sub-Interfaces auf einem physischen Port oder einer Bridge.</source>
        <translation>Virtual, tagged sub-interfaces on a physical port or a bridge.</translation>
    </message>
    <message>
        <source>Virtuellen Router anzeigen</source>
        <translation>Show virtual router</translation>
    </message>
    <message>
        <source>Voller Zugriff: mehrere LAN-Interfaces mit je eigenem DHCP-Server, VLANs, Netzwerk-Isolation zwischen Netzwerken, und alle Firewall-Optionen.</source>
        <translation>Full access: several LAN interfaces, each with its own DHCP server, VLANs, network isolation between networks, and all firewall options.</translation>
    </message>
    <message>
        <source>Vom Gerät der Gegenstelle kopieren (z.B. per &quot;wg show &lt;interface&gt; public-key&quot;).</source>
        <translation>Copy it from the peer's device (e.g. with &quot;wg show &lt;interface&gt; public-key&quot;).</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Von RouterOS nicht aktiv</source>
        <translation>Not active according to RouterOS</translation>
    </message>
    <message>
        <source>Von anderen Netzwerken isolieren</source>
        <translation>Isolate from other networks</translation>
    </message>
    <message>
        <source>Von-bis-Adresse ohne Präfix, z.B. 192.168.88.10-192.168.88.254. Mehrere Bereiche kommagetrennt.</source>
        <translation>From-to address without prefix, e.g. 192.168.88.10-192.168.88.254. Several ranges comma-separated.</translation>
    </message>
    <message>
        <source>Vor dem Anwenden wird automatisch eine Sicherung der aktuellen Konfiguration erstellt (Tab &quot;Sicherungen&quot;). Ein garantiertes automatisches Zurückrollen bei Verbindungsabbruch gibt es nicht — bei Problemen die Sicherung im Tab &quot;Sicherungen&quot; verwenden oder den Router lokal (Ethernet/Konsole) wiederherstellen.</source>
        <translation>Before applying, a backup of the current configuration is made automatically (&quot;Backups&quot; tab). There is no guaranteed automatic rollback if the connection drops — if there are problems, use the backup in the &quot;Backups&quot; tab or restore the router locally (Ethernet/console).</translation>
    </message>
    <message>
        <source>Vor dem ersten Ändern legt die App eine Sicherung an. Dann lädt der Router die Pakete, startet neu, und die App verbindet sich wieder.</source>
        <translation>Before the first change the app makes a backup. Then the router loads the packages, restarts, and the app reconnects.</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Vorgang abgebrochen.</source>
        <translation>Operation cancelled.</translation>
    </message>
    <message>
        <source>Vorhandenes Netzwerk erkannt und geladen — Felder unten zeigen die echten, bereits aktiven Werte.</source>
        <translation>Existing network detected and loaded — the fields below show the real values that are already active.</translation>
    </message>
    <message>
        <source>Vorher wird eine Sicherung angelegt, falls noch keine existiert. Der Router lädt die Pakete von MikroTik herunter (braucht Internet) und startet neu. Die Verbindung ist dabei kurz weg, die App verbindet sich danach selbst wieder.</source>
        <translation>A backup is made first if none exists yet. The router downloads the packages from MikroTik (needs internet) and restarts. The connection is gone briefly; the app reconnects by itself afterwards.</translation>
    </message>
    <message>
        <source>Vorlage der App</source>
        <translation>App's template</translation>
    </message>
    <message>
        <source>Vorlagen (IP-Pool, DNS, Verschlüsselung) für PPP-Benutzer.</source>
        <translation>Templates (IP pool, DNS, encryption) for PPP users.</translation>
    </message>
    <message>
        <source>WICHTIG: Diese Sicherung darf nur auf genau das Routermodell zurückgespielt werden, von dem sie stammt — sonst kann der Router unbrauchbar werden (&quot;brick&quot;). Sicherung:</source>
        <translation>IMPORTANT: this backup may only be restored to exactly the router model it comes from — otherwise the router can become unusable (&quot;brick&quot;). Backup:</translation>
    </message>
    <message>
        <source>WLAN</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>WLAN (Legacy-Treiber)</source>
        <translation>Wi-Fi (Legacy Driver)</translation>
    </message>
    <message>
        <source>WLAN (falls vorhanden)</source>
        <translation>Wi-Fi (If Present)</translation>
    </message>
    <message>
        <source>WLAN (neuer wifiwave2/802.11ax-Treiber)</source>
        <translation>Wi-Fi (New wifiwave2/802.11ax Driver)</translation>
    </message>
    <message>
        <source>WLAN / CAPsMAN</source>
        <translation>Wi-Fi / CAPsMAN</translation>
    </message>
    <message>
        <source>WLAN auf</source>
        <translation>Wi-Fi on</translation>
    </message>
    <message>
        <source>WLAN-Interface inaktiv schalten, ohne es zu löschen.</source>
        <translation>Deactivate the Wi-Fi interface without deleting it.</translation>
    </message>
    <message>
        <source>WLAN-Interfaces auf neueren Wireless-Chips.</source>
        <translation>Wi-Fi interfaces on newer wireless chips.</translation>
    </message>
    <message>
        <source>WLAN-Interfaces auf älteren/Standard-Wireless-Chips.</source>
        <translation>Wi-Fi interfaces on older/standard wireless chips.</translation>
    </message>
    <message>
        <source>WLAN-Sicherheitsprofile</source>
        <translation>Wi-Fi Security Profiles</translation>
    </message>
    <message>
        <source>WPA2-Passwort</source>
        <translation>WPA2 password</translation>
    </message>
    <message>
        <source>Warte auf den Neustart des Routers…</source>
        <translation>Waiting for the router to restart…</translation>
    </message>
    <message>
        <source>Was bedeutet</source>
        <translation>What is</translation>
    </message>
    <message>
        <source>Was der Router mitschreibt und wohin (Speicher, Datei, Remote-Syslog, E-Mail).</source>
        <translation>What the router records and where to (memory, file, remote syslog, e-mail).</translation>
    </message>
    <message>
        <source>Was du in diesem Formular eingegeben hast, wird nicht gespeichert.</source>
        <translation>What you entered in this form will not be saved.</translation>
    </message>
    <message>
        <source>Was mit passenden Paketen geschieht. reject schickt zusätzlich eine Fehlermeldung zurück, drop verwirft stillschweigend.</source>
        <translation>What happens to matching packets. reject also sends an error message back, drop discards silently.</translation>
    </message>
    <message>
        <source>Webseiten, die Gäste schon vor der Anmeldung erreichen (z.B. Impressum, Bezahlseite).</source>
        <translation>Websites that guests can reach even before logging in (e.g. legal notice, payment page).</translation>
    </message>
    <message>
        <source>Weist Interfaces IP-Adressen zu.</source>
        <translation>Assigns IP addresses to interfaces.</translation>
    </message>
    <message>
        <source>Weiter</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Weiter ausfüllen</source>
        <translation>Keep Filling In</translation>
    </message>
    <message>
        <source>Weiter bearbeiten</source>
        <translation>Keep editing</translation>
    </message>
    <message>
        <source>Weitere Mangle-Regeln noch prüfen</source>
        <translation>Keep checking further mangle rules</translation>
    </message>
    <message>
        <source>Weitere Parameter (frei)</source>
        <translation>Additional Parameters (Free-Form)</translation>
    </message>
    <message>
        <source>Weiteres LAN-Netzwerk hinzufügen</source>
        <translation>Add Another LAN Network</translation>
    </message>
    <message>
        <source>Weiteres Netzwerk hinzufügen</source>
        <translation>Add Another Network</translation>
    </message>
    <message>
        <source>Weiterleiten an (interne IP)</source>
        <translation>Forward to (internal IP)</translation>
    </message>
    <message>
        <source>Weiterleiten an (interner Port)</source>
        <translation>Forward to (internal port)</translation>
    </message>
    <message>
        <source>Welche Adressen welche Modbus-Funktionen nutzen dürfen.</source>
        <translation>Which addresses may use which Modbus functions.</translation>
    </message>
    <message>
        <source>Welche Anmeldeverfahren (PAP, CHAP, EAP...) Benutzer einer Gruppe nutzen dürfen.</source>
        <translation>Which login methods (PAP, CHAP, EAP...) users of a group may use.</translation>
    </message>
    <message>
        <source>Welche Dienste hier fragen, kommagetrennt: hotspot, ppp, login, wireless, dhcp, ipsec, dot1x.</source>
        <translation>Which services ask here, comma-separated: hotspot, ppp, login, wireless, dhcp, ipsec, dot1x.</translation>
    </message>
    <message>
        <source>Welche IP-Adressen/Netze über diesen Peer laufen dürfen, mit Präfix, z.B. 10.10.10.2/32.</source>
        <translation>Which IP addresses/networks may run through this peer, with prefix, e.g. 10.10.10.2/32.</translation>
    </message>
    <message>
        <source>Welcher Benutzer welches Profil hat.</source>
        <translation>Which user has which profile.</translation>
    </message>
    <message>
        <source>Welcher Server Geräten in diesem Netzwerk Internetadressen in Namen übersetzt (z.B. www.example.com). Meist der Router selbst.</source>
        <translation>Which server translates names into internet addresses for devices in this network (e.g. www.example.com). Usually the router itself.</translation>
    </message>
    <message>
        <source>Welcher Server Geräten in diesem Netzwerk Internetadressen in Namen übersetzt (z.B. www.example.org in eine Adresse). Meist der Router selbst.</source>
        <translation>Which server translates internet names into addresses for devices in this network (e.g. www.example.org into an address). Usually the router itself.</translation>
    </message>
    <message>
        <source>Welcher Verwaltungsdienst geändert wird.</source>
        <translation>Which management service is changed.</translation>
    </message>
    <message>
        <source>Wenn du dir unsicher bist, lass den Haken weg. Du kannst ihn später jederzeit setzen.</source>
        <translation>If you are unsure, leave the box unticked. You can tick it at any time later.</translation>
    </message>
    <message>
        <source>Wer gerade über den Hotspot online ist, mit Adresse, Online-Zeit und Restzeit.</source>
        <translation>Who is online through the hotspot right now, with address, online time and time left.</translation>
    </message>
    <message>
        <source>Werkseinstellungen wiederherstellen</source>
        <translation>Restore Factory Settings</translation>
    </message>
    <message>
        <source>Werkzeuge &amp; Überwachung</source>
        <translation>Tools &amp; Monitoring</translation>
    </message>
    <message>
        <source>Werkzeuge (Netwatch/E-Mail)</source>
        <translation>Tools (Netwatch/E-Mail)</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Wichtig: Das Gerät muss die Verbindung jetzt selbst neu aufbauen (Netzwerkkabel kurz ziehen und stecken, WLAN aus und an, oder neu starten). Erst dann bekommt es automatisch wieder eine Adresse per DHCP, eventuell eine andere als bisher.</source>
        <translation>Important: the device must now re-establish the connection itself (briefly unplug and replug the network cable, switch Wi-Fi off and on, or restart it). Only then does it get an address automatically via DHCP again, possibly a different one than before.</translation>
    </message>
    <message>
        <source>Wie System</source>
        <translation>Match System</translation>
    </message>
    <message>
        <source>Wie lange auf die Antwort eines Geräts gewartet wird, z.B. 1000ms.</source>
        <translation>How long to wait for a device's response, e.g. 1000ms.</translation>
    </message>
    <message>
        <source>Wie lange das Anwenden dauert, hängt stark von der Hardware des Routers ab — schwächere Modelle können deutlich länger brauchen. Modell und Architektur des verbundenen Routers stehen im Tab &quot;Verbinden&quot;.</source>
        <translation>How long applying takes depends heavily on the router's hardware — weaker models can take considerably longer. The model and architecture of the connected router are shown in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>Wie lange das Profil insgesamt gilt, z.B. 1d oder 30d. unlimited = unbegrenzt.</source>
        <translation>How long the profile is valid in total, e.g. 1d or 30d. unlimited = unlimited.</translation>
    </message>
    <message>
        <source>Wie lange der Benutzer insgesamt online sein darf.</source>
        <translation>How long the user may be online in total.</translation>
    </message>
    <message>
        <source>Wie lange die Taste gedrückt gehalten werden muss, als Zeitspanne Min..Max, z.B. &quot;3s..5s&quot;. Verfügbar ab RouterOS 6.47beta60.</source>
        <translation>How long the button has to be held down, as a time span min..max, e.g. &quot;3s..5s&quot;. Available from RouterOS 6.47beta60 on.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine Adresse behält, bevor sie erneuert werden muss, z.B. 1d oder 12h.</source>
        <translation>How long a device keeps its address before it has to be renewed, e.g. 1d or 12h.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine zugewiesene Adresse behält, bevor sie erneuert werden muss.</source>
        <translation>How long a device keeps its assigned address before it has to be renewed.</translation>
    </message>
    <message>
        <source>Wie lange ein Gerät seine zugewiesene Adresse behält, bevor sie erneuert werden muss. Jahr = 365 Tage, mindestens 1 Stunde.</source>
        <translation>How long a device keeps its assigned address before it has to be renewed. Year = 365 days, at least 1 hour.</translation>
    </message>
    <message>
        <source>Wie oft der Router dem Broker ein Lebenszeichen schickt, 30 bis 64800 Sekunden.</source>
        <translation>How often the router sends the broker a sign of life, 30 to 64800 seconds.</translation>
    </message>
    <message>
        <source>Wie oft die Erreichbarkeit geprüft wird.</source>
        <translation>How often reachability is checked.</translation>
    </message>
    <message>
        <source>Wie oft sich der Router beim ACS meldet, z.B. 1d = einmal am Tag.</source>
        <translation>How often the router reports to the ACS, e.g. 1d = once a day.</translation>
    </message>
    <message>
        <source>Wie oft wiederholt wird. Alles auf 0 lassen = nur einmal zur Startzeit.</source>
        <translation>How often it repeats. Leave everything at 0 = only once at the start time.</translation>
    </message>
    <message>
        <source>Wie sich Gäste anmelden und unter welcher Adresse die Login-Seite erreichbar ist.</source>
        <translation>How guests log in and at which address the login page can be reached.</translation>
    </message>
    <message>
        <source>Wie sich der Router beim Internetanbieter anmeldet. &quot;Automatisch (DHCP)&quot; passt für die meisten Kabel-/Glasfaseranschlüsse.</source>
        <translation>How the router logs in with the internet provider. &quot;Automatic (DHCP)&quot; fits most cable/fibre connections.</translation>
    </message>
    <message>
        <source>Wie viele Geräte gleichzeitig mit diesem Zugang online sein dürfen, z.B. 1 oder unlimited.</source>
        <translation>How many devices may be online at the same time with this access, e.g. 1 or unlimited.</translation>
    </message>
    <message>
        <source>Wie viele Geräte sich gleichzeitig mit denselben Zugangsdaten anmelden dürfen.</source>
        <translation>How many devices may log in at the same time with the same credentials.</translation>
    </message>
    <message>
        <source>Wie viele IP-Adressen ein Gerät (MAC-Adresse) gleichzeitig nutzen darf.</source>
        <translation>How many IP addresses a device (MAC address) may use at the same time.</translation>
    </message>
    <message>
        <source>Wieder verbunden</source>
        <translation>Reconnected</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Wiederherstellung</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Wiederherstellung an den Router gesendet</source>
        <translation>Restore sent to the router</translation>
    </message>
    <message>
        <source>Wiederherstellung fehlgeschlagen</source>
        <translation>Restore Failed</translation>
    </message>
    <message>
        <source>Wiederherstellung gesendet — der Router startet jetzt neu (kann 1-2 Minuten dauern). Verbinde dich danach im Tab &quot;Verbinden&quot; erneut.</source>
        <translation>Restore sent — the router is restarting now (can take 1–2 minutes). Then reconnect in the &quot;Connect&quot; tab.</translation>
    </message>
    <message>
        <source>Wiederherstellung unvollständig</source>
        <translation>Restore Incomplete</translation>
    </message>
    <message>
        <source>Wiederherstellungsskript entfernen</source>
        <translation>Remove the restore script</translation>
    </message>
    <message>
        <source>Willkommen bei Kestrune. Diese kurze Einführung führt dich durch die wichtigsten Einstellungen. Du kannst sie jederzeit überspringen.</source>
        <translation>Welcome to Kestrune. This short introduction takes you through the most important settings. You can skip it at any time.</translation>
    </message>
    <message>
        <source>Willkommen: Sprache</source>
        <translation>Welcome: Language</translation>
    </message>
    <message>
        <source>Wird angelegt</source>
        <translation>Being created</translation>
    </message>
    <message>
        <source>Wird angewendet</source>
        <translation>Will Apply</translation>
    </message>
    <message>
        <source>Wird auf der Anmeldeseite eingegeben.</source>
        <translation>Entered on the login page.</translation>
    </message>
    <message>
        <source>Wird ausgeführt</source>
        <translation>Will Run</translation>
    </message>
    <message>
        <source>Wird eingefügt</source>
        <translation>Being added</translation>
    </message>
    <message>
        <source>Wird sofort ausgeführt, sobald du unten auf &quot;Anlegen&quot;/&quot;Speichern&quot; klickst.</source>
        <translation>Runs immediately as soon as you click &quot;Create&quot;/&quot;Save&quot; below.</translation>
    </message>
    <message>
        <source>Wird von einer PPPoE-Einwahl verwendet</source>
        <translation>Is used by a PPPoE dial-in</translation>
    </message>
    <message>
        <source>WireGuard-Interface</source>
        <translation>WireGuard interface</translation>
    </message>
    <message>
        <source>WireGuard-Interfaces</source>
        <translation>WireGuard Interfaces</translation>
    </message>
    <message>
        <source>WireGuard-Peer</source>
        <translation>WireGuard peer</translation>
    </message>
    <message>
        <source>WireGuard-Peers</source>
        <translation>WireGuard Peers</translation>
    </message>
    <message>
        <source>Wirklich sicher?</source>
        <translation>Are you really sure?</translation>
    </message>
    <message>
        <source>Wo die Datenbank liegt, z.B. dude (interner Flash) oder usb1/dude (USB-Stick).</source>
        <translation>Where the database is kept, e.g. dude (internal flash) or usb1/dude (USB stick).</translation>
    </message>
    <message>
        <source>Wochentage</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Wähle einen eigenen Ordner für neue Sicherungen, z.B. auf einer externen Festplatte oder in iCloud Drive.</source>
        <translation>Choose a folder of your own for new backups, e.g. on an external drive or in iCloud Drive.</translation>
    </message>
    <message>
        <source>Wähle links einen RouterOS-Bereich aus.</source>
        <translation>Choose a RouterOS section on the left.</translation>
    </message>
    <message>
        <source>Wähle oben einen anderen, freien Port — oder mache diesen jetzt frei. Die bestehende Konfiguration wird dabei entfernt.</source>
        <translation>Choose another, free port above — or free up this one now. Its existing configuration is removed in the process.</translation>
    </message>
    <message>
        <source>Z.B. 00:00:00 oder &quot;startup&quot;.</source>
        <translation>E.g. 00:00:00 or &quot;startup&quot;.</translation>
    </message>
    <message>
        <source>Z.B. 5gb-10mbit.</source>
        <translation>E.g. 5gb-10mbit.</translation>
    </message>
    <message>
        <source>Z.B. Europe/Berlin.</source>
        <translation>E.g. Europe/Berlin.</translation>
    </message>
    <message>
        <source>Z.B. haus/wohnzimmer/temperatur. + steht für eine Ebene, # für alle darunter (haus/#).</source>
        <translation>E.g. house/livingroom/temperature. + stands for one level, # for everything below it (house/#).</translation>
    </message>
    <message>
        <source>Z.B. tagespass.</source>
        <translation>E.g. daypass.</translation>
    </message>
    <message>
        <source>Zeigt den kompletten IST-Zustand des verbundenen Routers als Diagramm: Interfaces links, darauf aufbauend IP-Adressen, DHCP/Pools, Routen und rechts die Firewall/NAT-Regeln, die auf sie zugreifen. Linien zeigen echte Abhängigkeiten (z.B. &quot;DHCP-Server nutzt diesen Pool&quot;), keine Vermutungen.</source>
        <translation>Shows the complete current state of the connected router as a diagram: interfaces on the left, IP addresses, DHCP/pools and routes built on them, and on the right the firewall/NAT rules that refer to them. Lines show real dependencies (e.g. &quot;DHCP server uses this pool&quot;), not guesses.</translation>
    </message>
    <message>
        <source>Zeigt die geführte Einrichtung durch die Einstellungen noch einmal im Hauptfenster. Bereits gesetzte Einstellungen bleiben erhalten.</source>
        <translation>Shows the guided setup through the settings once more in the main window. Settings already made are kept.</translation>
    </message>
    <message>
        <source>Zeitguthaben</source>
        <translation>Time credit</translation>
    </message>
    <message>
        <source>Zeitlimit</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Zeitplan inaktiv schalten, ohne ihn zu löschen.</source>
        <translation>Deactivate the schedule without deleting it.</translation>
    </message>
    <message>
        <source>Zeitplaner</source>
        <translation>Scheduler</translation>
    </message>
    <message>
        <source>Zeitserver</source>
        <translation>Time servers</translation>
    </message>
    <message>
        <source>Zeitserver (NTP)</source>
        <translation>Time Server (NTP)</translation>
    </message>
    <message>
        <source>Zeitsynchronisation ein-/ausschalten.</source>
        <translation>Switch time synchronisation on/off.</translation>
    </message>
    <message>
        <source>Zeitzone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Zeitüberschreitung der Verbindung.</source>
        <translation>The connection timed out.</translation>
    </message>
    <message>
        <source>Zeitüberschreitung — Router antwortet nicht.</source>
        <translation>Timed out — the router is not responding.</translation>
    </message>
    <message>
        <source>Zentrale Verwaltung mehrerer WLAN-Access-Points von einem Router aus.</source>
        <translation>Central management of several Wi-Fi access points from one router.</translation>
    </message>
    <message>
        <source>ZeroTier: virtuelles Netzwerk über das Internet.</source>
        <translation>ZeroTier: virtual network over the internet.</translation>
    </message>
    <message>
        <source>Zertifikat</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Zertifikat geändert</source>
        <translation>Certificate changed</translation>
    </message>
    <message>
        <source>Zertifikat prüfen</source>
        <translation>Verify certificate</translation>
    </message>
    <message>
        <source>Ziel</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Ziel in Adress-Liste</source>
        <translation>Destination in address list</translation>
    </message>
    <message>
        <source>Ziel-Adresse</source>
        <translation>Destination address</translation>
    </message>
    <message>
        <source>Ziel-Bridge</source>
        <translation>Target bridge</translation>
    </message>
    <message>
        <source>Ziel-Host</source>
        <translation>Destination host</translation>
    </message>
    <message>
        <source>Ziel-Port</source>
        <translation>Destination port</translation>
    </message>
    <message>
        <source>Ziel-Port der Anfrage</source>
        <translation>Destination port of the request</translation>
    </message>
    <message>
        <source>Ziel-Port(s)</source>
        <translation>Destination port(s)</translation>
    </message>
    <message>
        <source>Zielnetz</source>
        <translation>Destination network</translation>
    </message>
    <message>
        <source>Zielordner auf dem Router</source>
        <translation>Target folder on the router</translation>
    </message>
    <message>
        <source>Zu isolierende Netzwerke</source>
        <translation>Networks to Isolate</translation>
    </message>
    <message>
        <source>Zu überwachende Adresse</source>
        <translation>Address to monitor</translation>
    </message>
    <message>
        <source>Zuerst REST (HTTPS, Port 443):</source>
        <translation>First REST (HTTPS, port 443):</translation>
    </message>
    <message>
        <source>Zuerst im Tab 'Verbinden' mit dem Router verbinden.</source>
        <translation>First connect to the router in the 'Connect' tab.</translation>
    </message>
    <message>
        <source>Zufallszahlen nicht verfügbar</source>
        <translation>Random numbers unavailable</translation>
    </message>
    <message>
        <source>Zugang sperren, ohne ihn zu löschen.</source>
        <translation>Block the access without deleting it.</translation>
    </message>
    <message>
        <source>Zugangsdaten des Mailservers.</source>
        <translation>Credentials of the mail server.</translation>
    </message>
    <message>
        <source>Zugangsdaten des Providers.</source>
        <translation>Credentials from the provider.</translation>
    </message>
    <message>
        <source>Zugangsdaten für PPPoE-/L2TP-/PPTP-/OpenVPN-Einwahl in den Router.</source>
        <translation>Credentials for PPPoE/L2TP/PPTP/OpenVPN dial-in to the router.</translation>
    </message>
    <message>
        <source>Zugangsdaten für die Anmeldeseite, optional mit eigenen Grenzen.</source>
        <translation>Credentials for the login page, optionally with limits of their own.</translation>
    </message>
    <message>
        <source>Zugangsdaten von deinem Internetanbieter für die Einwahl (z.B. bei DSL-Anschlüssen).</source>
        <translation>Credentials from your internet provider for the dial-in (e.g. with DSL connections).</translation>
    </message>
    <message>
        <source>Zugangskonten für den Router (Winbox/SSH/REST/Terminal).</source>
        <translation>Access accounts for the router (Winbox/SSH/REST/terminal).</translation>
    </message>
    <message>
        <source>Zugangspakete, z.B. &quot;1 Tag&quot; oder &quot;10 GB&quot;. Die Grenzen selbst stehen unter &quot;Limits&quot;.</source>
        <translation>Access packages, e.g. &quot;1 day&quot; or &quot;10 GB&quot;. The limits themselves are under &quot;Limits&quot;.</translation>
    </message>
    <message>
        <source>Zuletzt gesichert:</source>
        <translation>Last backup:</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Zurück auf 100%</source>
        <translation>Back to 100%</translation>
    </message>
    <message>
        <source>Zurücknehmen</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zurücksetzen an den Router gesendet</source>
        <translation>Reset sent to the router</translation>
    </message>
    <message>
        <source>Zurücksetzen fehlgeschlagen</source>
        <translation>Reset Failed</translation>
    </message>
    <message>
        <source>Zustellgarantie: 0 = höchstens einmal, 1 = mindestens einmal, 2 = genau einmal.</source>
        <translation>Delivery guarantee: 0 = at most once, 1 = at least once, 2 = exactly once.</translation>
    </message>
    <message>
        <source>Zusätzliche Netzwerke (VLAN)</source>
        <translation>Additional Networks (VLAN)</translation>
    </message>
    <message>
        <source>Zusätzliche Netzwerkkarten-Treiber für Nicht-MikroTik-Hardware.</source>
        <translation>Additional network card drivers for non-MikroTik hardware.</translation>
    </message>
    <message>
        <source>Zusätzliches Netzwerk einrichten (VLAN, optional)</source>
        <translation>Set Up Additional Network (VLAN, Optional)</translation>
    </message>
    <message>
        <source>Zuweisen</source>
        <translation>Assign</translation>
    </message>
    <message>
        <source>Zwei Werte getrennt durch &quot;/&quot;, z.B. 10M/50M (Upload/Download).</source>
        <translation>Two values separated by &quot;/&quot;, e.g. 10M/50M (upload/download).</translation>
    </message>
    <message>
        <source>Zähler zurücksetzen</source>
        <translation>Reset counters</translation>
    </message>
    <message>
        <source>accept = ohne Anmeldung erreichbar, drop/reject = gesperrt.</source>
        <translation>accept = reachable without logging in, drop/reject = blocked.</translation>
    </message>
    <message>
        <source>allow = ohne Anmeldung erreichbar, deny = auch nach der Anmeldung gesperrt.</source>
        <translation>allow = reachable without logging in, deny = blocked even after logging in.</translation>
    </message>
    <message>
        <source>als neues Netzwerk eingerichtet wird:</source>
        <translation>is set up as a new network:</translation>
    </message>
    <message>
        <source>ap-bridge = Access Point (Normalfall), station = als Client mit einem anderen AP verbinden.</source>
        <translation>ap-bridge = access point (the normal case), station = connect as a client to another AP.</translation>
    </message>
    <message>
        <source>assigned = ab Zuweisung, first-auth = ab der ersten Anmeldung (gut für Gutscheine).</source>
        <translation>assigned = from assignment, first-auth = from the first login (good for vouchers).</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>dd = Grad mit Dezimalstellen, ddmm = Grad und Minuten, dms = Grad, Minuten, Sekunden.</source>
        <translation>dd = degrees with decimals, ddmm = degrees and minutes, dms = degrees, minutes, seconds.</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>die neueste Version</source>
        <translation>in its latest version</translation>
    </message>
    <message>
        <source>dynamic-keys ist der übliche WPA/WPA2-Modus.</source>
        <translation>dynamic-keys is the usual WPA/WPA2 mode.</translation>
    </message>
    <message>
        <source>entfernt</source>
        <translation>removed</translation>
    </message>
    <message>
        <source>freimachen?</source>
        <translation>— free it up?</translation>
    </message>
    <message>
        <source>full = Vollzugriff, write = ohne Benutzerverwaltung, read = nur lesen.</source>
        <translation>full = full access, write = without user management, read = read only.</translation>
    </message>
    <message>
        <source>immediate = sofort bei Stromausfall, delayed = verzögert, low-battery = erst bei schwacher Batterie, none = nie.</source>
        <translation>immediate = right at a power cut, delayed = delayed, low-battery = only when the battery is low, none = never.</translation>
    </message>
    <message>
        <source>input = Zugriffe auf den Router selbst, forward = Verkehr, der durch den Router hindurchgeht (z.B. LAN↔Internet oder zwischen zwei Netzen), output = vom Router ausgehender Verkehr. Regeln werden von oben nach unten geprüft; die erste passende Regel entscheidet.</source>
        <translation>input = access to the router itself, forward = traffic passing through the router (e.g. LAN↔internet or between two networks), output = traffic leaving the router. Rules are checked from top to bottom; the first matching rule decides.</translation>
    </message>
    <message>
        <source>input = an den Router, forward = durch den Router, output = vom Router aus. Eigene Chains (Sprungziele über &quot;jump&quot;) sind ebenfalls möglich. Beispiel: forward</source>
        <translation>input = to the router, forward = through the router, output = from the router. Custom chains (jump targets via &quot;jump&quot;) are possible too. Example: forward</translation>
    </message>
    <message>
        <source>installiert</source>
        <translation>installed</translation>
    </message>
    <message>
        <source>ist nicht frei</source>
        <translation>is not free</translation>
    </message>
    <message>
        <source>keine Antwort beim Verbindungsaufbau</source>
        <translation>no answer while connecting</translation>
    </message>
    <message>
        <source>keine Berechtigung</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>keine IP</source>
        <translation>no IP</translation>
    </message>
    <message>
        <source>libssh ist nicht verfügbar.</source>
        <translation>libssh is not available.</translation>
    </message>
    <message>
        <source>libssh lehnt die Verbindung ab.</source>
        <translation>libssh refuses the connection.</translation>
    </message>
    <message>
        <source>mark-connection markiert die ganze Verbindung (wirkt auf alle ihre Pakete), mark-packet nur einzelne Pakete.</source>
        <translation>mark-connection marks the whole connection (applies to all its packets), mark-packet only single packets.</translation>
    </message>
    <message>
        <source>masquerade = automatisches NAT über die aktuelle WAN-IP (empfohlen bei wechselnder IP). src-nat = feste NAT-Adresse. dst-nat = Ziel umschreiben (Portweiterleitung). redirect = auf den Router selbst umlenken.</source>
        <translation>masquerade = automatic NAT via the current WAN IP (recommended with a changing IP). src-nat = fixed NAT address. dst-nat = rewrite the destination (port forwarding). redirect = divert to the router itself.</translation>
    </message>
    <message>
        <source>nicht entfernt. Details im Router-Log (System &gt; Log).</source>
        <translation>not removed. Details in the router log (System &gt; Log).</translation>
    </message>
    <message>
        <source>nicht installiert. Häufige Ursachen: keine Internetverbindung am Router oder zu wenig Speicher. Details im Router-Log (System &gt; Log).</source>
        <translation>not installed. Common causes: no internet connection on the router or too little storage. Details in the router log (System &gt; Log).</translation>
    </message>
    <message>
        <source>notrack = von der Connection-Tracking-Verfolgung ausnehmen (siehe Warnhinweis oben).</source>
        <translation>notrack = exempt from connection tracking (see the warning above).</translation>
    </message>
    <message>
        <source>notrack nimmt den betroffenen Verkehr aus dem Connection-Tracking heraus — danach greifen dafür keine Filter-/NAT-Regeln mehr, die sich auf connection-state oder NAT verlassen. Nur gezielt einsetzen.</source>
        <translation>notrack takes the affected traffic out of connection tracking — afterwards no filter/NAT rules that rely on connection-state or NAT apply to it any more. Only use it deliberately.</translation>
    </message>
    <message>
        <source>nutzt Pool</source>
        <translation>uses pool</translation>
    </message>
    <message>
        <source>nächster in</source>
        <translation>next in</translation>
    </message>
    <message>
        <source>ohne Bridge-/Interface-Feld übersprungen</source>
        <translation>skipped without a bridge/interface field</translation>
    </message>
    <message>
        <source>ohne Kommentar</source>
        <translation>no comment</translation>
    </message>
    <message>
        <source>prerouting = eingehende Pakete, bevor der Router sie verarbeitet. output = vom Router selbst erzeugte Pakete.</source>
        <translation>prerouting = incoming packets before the router processes them. output = packets created by the router itself.</translation>
    </message>
    <message>
        <source>schreibgeschützt</source>
        <translation>write-protected</translation>
    </message>
    <message>
        <source>srcnat = Absenderadresse ändern (Internetfreigabe). dstnat = Zieladresse ändern (Portweiterleitung).</source>
        <translation>srcnat = change the sender address (internet sharing). dstnat = change the destination address (port forwarding).</translation>
    </message>
    <message>
        <source>srcnat ändert die Absenderadresse ausgehender Pakete (z.B. private LAN-IP → öffentliche WAN-IP). dstnat ändert die Zieladresse eingehender Pakete (z.B. Anfrage an die WAN-IP auf Port 80 → internen Server auf 192.168.88.10:80 umleiten).</source>
        <translation>srcnat changes the sender address of outgoing packets (e.g. private LAN IP → public WAN IP). dstnat changes the destination address of incoming packets (e.g. redirect a request to the WAN IP on port 80 → to an internal server at 192.168.88.10:80).</translation>
    </message>
    <message>
        <source>unbegrenzt</source>
        <translation>unlimited</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>vom Router abgelehnt</source>
        <translation>refused by the router</translation>
    </message>
    <message>
        <source>von</source>
        <translation>of</translation>
    </message>
    <message>
        <source>von möglichen</source>
        <translation>of a possible</translation>
    </message>
    <message>
        <source>wird beim Anwenden freigemacht</source>
        <translation>will be freed up when applying</translation>
    </message>
    <message>
        <source>wird dauerhaft an</source>
        <translation>is permanently bound to</translation>
    </message>
    <message>
        <source>wird entfernt</source>
        <translation>will be removed</translation>
    </message>
    <message>
        <source>wird installiert</source>
        <translation>will be installed</translation>
    </message>
    <message>
        <source>wpa2-psk = WPA2 mit gemeinsamem Passwort (Heimnetz-Standard).</source>
        <translation>wpa2-psk = WPA2 with a shared password (home network standard).</translation>
    </message>
    <message>
        <source>wpa2-psk,wpa3-psk deckt sowohl ältere als auch neuere Geräte ab.</source>
        <translation>wpa2-psk,wpa3-psk covers both older and newer devices.</translation>
    </message>
    <message>
        <source>Ändern und neu starten</source>
        <translation>Change and Restart</translation>
    </message>
    <message>
        <source>Änderungen an den Router senden…</source>
        <translation>Sending changes to the router…</translation>
    </message>
    <message>
        <source>Änderungen erfolgreich angewendet</source>
        <translation>Changes applied successfully</translation>
    </message>
    <message>
        <source>Änderungen gesendet, Router lädt die Pakete und startet neu</source>
        <translation>Changes sent, router is loading the packages and restarting</translation>
    </message>
    <message>
        <source>Öffentlicher Schlüssel der Gegenstelle</source>
        <translation>Public key of the peer</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Öffnet Experte &gt; Pakete mit diesem Paket vorgemerkt. Installiert wird erst nach deiner Bestätigung.</source>
        <translation>Opens Expert &gt; Packages with this package marked. It is only installed after you confirm.</translation>
    </message>
    <message>
        <source>Öffnet dasselbe Bearbeiten-Formular wie im Experte-Tab und schreibt Änderungen direkt an den Router.</source>
        <translation>Opens the same edit form as in the Expert tab and writes changes directly to the router.</translation>
    </message>
    <message>
        <source>Über diese Adresse ist die App gerade mit dem Router verbunden. Nach dem Freimachen bricht die Verbindung ab, und der Router ist nur noch über einen anderen Port oder eine andere Adresse erreichbar.</source>
        <translation>The app is connected to the router through this address right now. Once the port is freed up, the connection drops, and the router can only be reached through another port or another address.</translation>
    </message>
    <message>
        <source>Übergeordnet</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Übernimmt die vom Provider mitgeteilte Standardroute ins Internet.</source>
        <translation>Takes over the default route to the internet announced by the provider.</translation>
    </message>
    <message>
        <source>Übernimmt die vom Provider mitgeteilten DNS-Server.</source>
        <translation>Takes over the DNS servers announced by the provider.</translation>
    </message>
    <message>
        <source>Übersetzt Adressen — Internetfreigabe (srcnat/masquerade) und Portweiterleitung (dstnat).</source>
        <translation>Translates addresses — internet sharing (srcnat/masquerade) and port forwarding (dstnat).</translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Topology</translation>
    </message>
    <message>
        <source>Übersicht &amp; Anwenden</source>
        <translation>Review &amp; Apply</translation>
    </message>
    <message>
        <source>Überspringen</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Übertrage Sicherung an den Router…</source>
        <translation>Transferring backup to the router…</translation>
    </message>
    <message>
        <source>Überwacht eine USV am USB-Port und fährt den Router bei Stromausfall geordnet herunter.</source>
        <translation>Monitors a UPS on the USB port and shuts the router down in an orderly way during a power cut.</translation>
    </message>
    <message>
        <source>Überwacht laufend, ob eine Adresse erreichbar ist, und kann bei Statuswechsel ein Skript auslösen.</source>
        <translation>Continuously monitors whether an address is reachable and can trigger a script when the status changes.</translation>
    </message>
    <message>
        <source>Überwachte Dienste der Geräte (z.B. ping, http, dns).</source>
        <translation>Monitored services of the devices (e.g. ping, http, dns).</translation>
    </message>
    <message>
        <source>Überwachung einer angeschlossenen APC-USV (unterbrechungsfreie Stromversorgung).</source>
        <translation>Monitoring of a connected APC UPS (uninterruptible power supply).</translation>
    </message>
    <message>
        <source>Überwachung inaktiv schalten, ohne sie zu löschen.</source>
        <translation>Deactivate the monitoring without deleting it.</translation>
    </message>
    <message>
        <source>– Ergebnis unbekannt: Die Paketliste ließ sich danach nicht lesen. &quot;Liste aktualisieren&quot; zeigt, was der Router jetzt hat.</source>
        <translation>– result unknown: the package list could not be read afterwards. &quot;Refresh List&quot; shows what the router has now.</translation>
    </message>
</context>
</TS>
