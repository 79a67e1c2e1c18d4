#pragma once

#include "Core/Networking/FingerprintTrustStore.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

class AppearanceController;
class BackupStore;
class Clock;
class ConnectionService;
class MainWindow;
class ManualNavigator;
class QtTranslations;


// The application: registers the preference defaults, makes the objects
// that live for the whole run (the trust stores and, with them, the
// connection service; the backup store; the manual navigator), the main
// window and, on demand, the single windows "settings", "manual" and
// "speedtest".
class KestruneApp : public QObject
{
    Q_OBJECT

public:
    explicit KestruneApp(Clock &clock);
    ~KestruneApp() override;

    // Builds the windows and shows the main window (maximised unless told
    // otherwise).
    void start(bool maximized = true);

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    ManualNavigator *manualNavigator() const { return m_manualNavigator.get(); }
    const FingerprintTrustStore *certificateTrust() const { return m_certificateTrust.get(); }
    const FingerprintTrustStore *sshHostKeyTrust() const { return m_sshHostKeyTrust.get(); }
    ConnectionService *connectionService() const { return m_connectionService.get(); }
    BackupStore *backupStore() const { return m_backupStore.get(); }

    // Opens a single window, or brings the open one to the front.
    QWidget *openWindow(const QString &identifier);
    QWidget *window(const QString &identifier) const { return m_windows.value(identifier); }

private:
    QWidget *createWindow(const QString &identifier);
    // The locale and Qt's own texts for the chosen language.
    void applyLanguage();

    Clock &m_clock;
    QtTranslations *m_qtTranslations;
    std::unique_ptr<FingerprintTrustStore> m_certificateTrust;
    std::unique_ptr<FingerprintTrustStore> m_sshHostKeyTrust;
    std::unique_ptr<ConnectionService> m_connectionService;
    std::unique_ptr<BackupStore> m_backupStore;
    std::unique_ptr<ManualNavigator> m_manualNavigator;
    AppearanceController *m_appearance = nullptr;
    std::unique_ptr<MainWindow> m_mainWindow;
    QHash<QString, QPointer<QWidget>> m_windows;
};
