#pragma once

#include "Core/Models/RouterOSCredentials.h"

#include <QHash>
#include <QObject>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <optional>

class ConnectViewModel;
class ConnectionViewModel;

class QWidget;

// The confirmations of the RouterOS update, the firmware upgrade and the
// restart, and the alerts of their failures (and of the update check's).
class RouterCommandDialogs : public QObject
{
    Q_OBJECT

public:
    enum class Alert { updateCheck, updateInstall, firmwareUpgrade, reboot };

    RouterCommandDialogs(ConnectViewModel *viewModel, ConnectionViewModel *connection, QWidget *host);

    void confirmUpdateInstall();
    void confirmFirmwareUpgrade();
    void confirmReboot();

    // Opens the alert of every error the view model holds.
    void refresh();

    QMessageBox *confirmation() const { return m_confirmation; }
    QMessageBox *alert(Alert alert) const { return m_alerts.value(alert); }

    // "Lädt RouterOS 7.16 herunter, installiert es …"
    static QString updateInstallMessage(const std::optional<QString> &latestVersion, const QString &language);

private:
    using Command = void (*)(ConnectViewModel *, const RouterOSCredentials &);

    void confirm(const QString &title, const QString &message, const QString &confirmTitle, Command command);
    void showAlert(Alert alert, const char *title, const std::optional<QString> &error);

    ConnectViewModel *m_viewModel;
    ConnectionViewModel *m_connection;
    QWidget *m_host;
    QPointer<QMessageBox> m_confirmation;
    QHash<Alert, QPointer<QMessageBox>> m_alerts;
};
