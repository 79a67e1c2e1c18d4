#include "Core/Models/FactoryResetOptions.h"

#include "Core/Models/PlatformError.h"

#include <QRegularExpression>

namespace {

QString yesNo(bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); }

} // namespace

QString FactoryResetOptions::command() const
{
    QStringList words{QStringLiteral("/system reset-configuration"),
                      QStringLiteral("no-defaults=") + yesNo(noDefaults),
                      QStringLiteral("skip-backup=") + yesNo(skipBackup)};
    if (keepUsers)
        words << QStringLiteral("keep-users=yes");
    if (keepApps)
        words << QStringLiteral("keep-apps=yes");
    if (capsMode)
        words << QStringLiteral("caps-mode=yes");
    if (shutdown)
        words << QStringLiteral("shutdown=yes");
    if (runAfterReset) {
        if (!isValidScriptName(*runAfterReset))
            throw PlatformError(QStringLiteral("Ungültiger Skriptname: \"") + *runAfterReset
                                + QStringLiteral("\". Erlaubt sind Buchstaben, Ziffern, _ . / - "
                                                 "und die Endung .rsc."));
        words << QStringLiteral("run-after-reset=\"") + *runAfterReset + QLatin1Char('"');
    }
    return words.join(QLatin1Char(' '));
}

QStringList FactoryResetOptions::warnings() const
{
    QStringList list;
    if (noDefaults && !runAfterReset) {
        list << (keepUsers
                     ? QStringLiteral("Ohne Standardkonfiguration hat der Router danach keine IP-Adresse und keinen DHCP-Server. Die App erreicht ihn nicht mehr über das Netzwerk, nur noch per Kabel und MAC-Winbox.")
                     : QStringLiteral("Ohne Standardkonfiguration und ohne Benutzer behalten ist der Router danach leer: keine IP-Adresse, kein DHCP-Server, Benutzer admin ohne Passwort. Erreichbar nur noch per Kabel und MAC-Winbox."));
    } else if (runAfterReset) {
        if (!keepUsers)
            list << QStringLiteral("Mit Skript blieben Benutzer und Passwort im Test erhalten (RouterOS 7.24.5). Wer sicher gehen will, schaltet \"Benutzer behalten\" ein.");
        list << QStringLiteral("Das Skript ersetzt die Standardkonfiguration (\"Ohne Standardkonfiguration\" wird dabei ignoriert). Enthält es einen Fehler, bricht RouterOS es an dieser Stelle ab.");
    } else if (!keepUsers) {
        list << QStringLiteral("Benutzer und Passwörter werden zurückgesetzt: admin mit dem Werkspasswort (leer oder vom Aufkleber am Gerät).");
    }
    if (capsMode)
        list << QStringLiteral("Im CAPs-Modus wird das WLAN von einem CAPsMAN-Controller im Netzwerk verwaltet; ohne Controller bleibt es aus.");
    if (shutdown)
        list << QStringLiteral("Der Router schaltet sich nach dem Zurücksetzen aus und startet erst wieder, wenn der Strom kurz getrennt wird.");
    if (skipBackup)
        list << QStringLiteral("RouterOS legt vorher keine eigene Sicherung auf dem Router an (die Sicherung der App auf dem Mac gibt es trotzdem).");
    list << QStringLiteral("Der Router erzeugt einen neuen SSH-Schlüssel. Beim nächsten Verbinden meldet die App \"SSH-Schlüssel geändert\"; das ist dann zu erwarten.");
    return list;
}

bool FactoryResetOptions::isValidScriptName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A[A-Za-z0-9_./-]{1,120}\\.rsc\\z"));
    return pattern.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}
