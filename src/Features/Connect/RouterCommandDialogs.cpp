#include "Features/Connect/RouterCommandDialogs.h"

#include "Core/Localization/L10n.h"
#include "Core/Services/AppPreferences.h"
#include "Features/Shared/Widgets/AlertBox.h"
#include "Features/Shared/Connection/ConnectionViewModel.h"
#include "Features/Connect/ConnectViewModel.h"

#include <QMessageBox>

#include <utility>

namespace {

QString language() { return AppPreferences::instance().language(); }

QString translated(const char *source) { return L10n::t(QString::fromUtf8(source), language()); }

} // namespace

RouterCommandDialogs::RouterCommandDialogs(ConnectViewModel *viewModel, ConnectionViewModel *connection,
                                           QWidget *host)
    : QObject(host), m_viewModel(viewModel), m_connection(connection), m_host(host)
{
}

QString RouterCommandDialogs::updateInstallMessage(const std::optional<QString> &latestVersion,
                                                   const QString &language)
{
    // The version is the router's and is not translated; the pieces around it are.
    return L10n::t(QStringLiteral("Lädt RouterOS"), language) + QLatin1Char(' ')
           + (latestVersion ? *latestVersion : L10n::t(QStringLiteral("die neueste Version"), language))
           + L10n::t(QStringLiteral(" herunter, installiert es und startet den Router danach automatisch neu. Die "
                                    "Verbindung geht dabei kurz verloren, die App verbindet sich danach automatisch "
                                    "wieder. Vorher am besten eine Sicherung erstellen (\"Sicherung jetzt "
                                    "erstellen\" oben)."),
                     language);
}

void RouterCommandDialogs::confirm(const QString &title, const QString &message, const QString &confirmTitle,
                                   Command command)
{
    if (m_confirmation && m_confirmation->isVisible())
        return;
    const QPointer<ConnectViewModel> model(m_viewModel);
    const QPointer<ConnectionViewModel> connection(m_connection);
    const auto confirmed = [model, connection, command] {
        // The connection may have gone while the dialog was open: then nothing is sent.
        if (!model || !connection || !connection->credentials())
            return;
        command(model, *connection->credentials());
    };
    m_confirmation = AlertBox::confirm(m_host, title, message, confirmTitle, translated("Abbrechen"), true, confirmed);
}

void RouterCommandDialogs::confirmUpdateInstall()
{
    const std::optional<PackageUpdateInfo> &info = m_viewModel->packageUpdateInfo();
    confirm(translated("RouterOS-Update installieren?"),
            updateInstallMessage(info ? std::optional<QString>(info->latestVersion) : std::nullopt, language()),
            translated("Installieren"), [](ConnectViewModel *model, const RouterOSCredentials &credentials) {
                model->installUpdate(credentials);
            });
}

void RouterCommandDialogs::confirmFirmwareUpgrade()
{
    confirm(translated("Routerboard-Firmware aktualisieren?"),
            translated("Schreibt die neue Bootloader-Firmware auf den Router. Danach ist ein manueller Neustart nötig — "
               "passiert nicht automatisch. Dieser Befehl fragt in einer interaktiven Sitzung normalerweise erst "
               "nach Bestätigung; ob das über diese App genauso abläuft, ist nicht abschließend getestet "
               "(ähnlich interaktive Befehle liefen bisher aber problemlos). Falls die App hier ungewöhnlich "
               "lange ohne Rückmeldung bleibt, bitte melden."),
            translated("Aktualisieren"), [](ConnectViewModel *model, const RouterOSCredentials &credentials) {
                model->upgradeRouterboardFirmware(credentials);
            });
}

void RouterCommandDialogs::confirmReboot()
{
    confirm(translated("Router jetzt neu starten?"),
            translated("Startet den Router sofort neu. Die Verbindung geht dabei kurz verloren, die App verbindet sich "
               "danach automatisch wieder."),
            translated("Neu starten"), [](ConnectViewModel *model, const RouterOSCredentials &credentials) {
                model->reboot(credentials);
            });
}

void RouterCommandDialogs::showAlert(Alert alert, const char *title, const std::optional<QString> &error)
{
    const QPointer<QMessageBox> open = m_alerts.value(alert);
    if (!error || (open && open->isVisible()))
        return;
    const QPointer<ConnectViewModel> model(m_viewModel);
    const auto cleared = [model, alert] {
        if (!model)
            return;
        switch (alert) {
        case Alert::updateCheck: model->setUpdateCheckError(std::nullopt); break;
        case Alert::updateInstall: model->setInstallUpdateError(std::nullopt); break;
        case Alert::firmwareUpgrade: model->setFirmwareUpgradeError(std::nullopt); break;
        case Alert::reboot: model->setRebootError(std::nullopt); break;
        }
    };
    m_alerts.insert(alert, AlertBox::inform(m_host, translated(title), L10n::t(*error, language()), translated("OK"), cleared));
}

void RouterCommandDialogs::refresh()
{
    showAlert(Alert::updateCheck, "Update-Prüfung fehlgeschlagen", m_viewModel->updateCheckError());
    showAlert(Alert::updateInstall, "Update-Installation fehlgeschlagen", m_viewModel->installUpdateError());
    showAlert(Alert::firmwareUpgrade, "Firmware-Aktualisierung fehlgeschlagen", m_viewModel->firmwareUpgradeError());
    showAlert(Alert::reboot, "Neustart fehlgeschlagen", m_viewModel->rebootError());
}
