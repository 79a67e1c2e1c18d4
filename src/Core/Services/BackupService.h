#pragma once

#include "Core/Models/BackupRecord.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/ShellFactory.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class ConnectionService;

// Configuration backups of the connected router, kept as files on this
// computer. Every operation that talks to the router opens a short
// command-line session of its own (ShellFactory) and never uses the
// connection service's transport. Holds nothing worth keeping: each user
// makes its own instance; what lasts is in the settings, the keychain and
// the backup folder.
class BackupService
{
public:
    static constexpr const char *backupDirectoryPathKey = "Kestrune.BackupDirectoryPath";

    using PasswordSource = std::function<QCoro::Task<std::optional<QString>>()>;
    using DateSource = std::function<QDateTime()>;

    // What the service works with; the program leaves every member empty.
    struct Environment
    {
        ShellFactory::Maker makeShell;        // empty: ShellFactory::make
        PasswordSource loadBackupPassword;    // empty: the keychain item "backup-encryption"
        DateSource currentDateTime;           // empty: the system's local time
    };

    explicit BackupService(Environment environment = {});

    // Exports the configuration over a session of its own and writes it as a
    // new file into the backup folder, encrypted when a backup password is
    // stored. Fails with the transport's, the encryption's or the file
    // system's error; nothing is written then.
    QCoro::Task<BackupRecord> createBackup(RouterOSCredentials credentials);

    // On the GUI thread: when `service` says a session backup is due, makes
    // one and marks the session as backed up. A failing backup fails this
    // call and leaves the mark unset, so the next change tries again.
    QCoro::Task<void> ensureSessionBackup(ConnectionService *service);

    // The error line the router logged for its last run-after-reset script,
    // or none. Connection and command errors are passed on.
    QCoro::Task<std::optional<QString>> restoreScriptError(RouterOSCredentials credentials);

    // The per-user data folder + "/Kestrune/Backups".
    static QString defaultDirectory();
    // The folder the user chose ("Kestrune.BackupDirectoryPath"), if any.
    static std::optional<QString> customDirectoryPath();
    // Where backups go: the custom folder, else the default one. Created
    // when missing (see ExclusiveFileWriter::ensurePrivateFolder); a failure
    // shows when the file is written.
    static QString backupsDirectory();

private:
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const;
    QCoro::Task<std::optional<QString>> loadBackupPassword() const;
    QDateTime currentDateTime() const;

    Environment m_environment;
};
