#pragma once

#include "Core/Models/BackupRecord.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/ShellFactory.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class RouterAccess;

// Configuration backups of the connected router, kept as files on this
// computer. Every operation that talks to the router opens a short
// command-line session of its own (ShellFactory) and never uses the
// connection service's transport. Holds nothing worth keeping: a copy runs
// an operation to its end on its own; what lasts is in the settings, the
// keychain and the backup folder. The screens take theirs from the one
// BackupStore, which then lists every backup they write.
class BackupService
{
public:
    static constexpr const char *backupDirectoryPathKey = "Kestrune.BackupDirectoryPath";
    // Kept for settings written elsewhere; this platform reopens a chosen
    // folder by its path alone, so the key is only ever removed.
    static constexpr const char *backupDirectoryBookmarkKey = "Kestrune.BackupDirectoryBookmark";
    // The restore script's name on the router, inside "flash/" when the
    // router has that folder.
    static constexpr const char *restoreScriptName = "kestrune-restore.rsc";

    using PasswordSource = std::function<QCoro::Task<std::optional<QString>>()>;
    using DateSource = std::function<QDateTime()>;
    using WrittenObserver = std::function<void(const BackupRecord &)>;

    // What the service works with; the program leaves every member empty
    // (BackupStore::service() sets backupWritten).
    struct Environment
    {
        ShellFactory::Maker makeShell;        // empty: ShellFactory::make
        PasswordSource loadBackupPassword;    // empty: the keychain item "backup-encryption"
        DateSource currentDateTime;           // empty: the system's local time
        WrittenObserver backupWritten;        // told of each new backup file, on the GUI thread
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
    QCoro::Task<void> ensureSessionBackup(RouterAccess *service);

    // The backup folder's files (last extension "rsc" or "enc"), newest
    // first. An unreadable folder lists as empty.
    QList<BackupRecord> listBackups() const;

    // Moves a backup file to the desktop's trash, or deletes it where there
    // is none. Throws PlatformError.
    static void deleteBackup(const BackupRecord &record);

    // Puts `record` back onto the router: reads and, when encrypted,
    // decrypts it (with `password`, else the stored backup password), refuses
    // a backup without Wi-Fi keys or made on another router model, uploads
    // the restore script and asks the router to reset and run it.
    // `onUploaded` is called once the script is on the router, from this
    // coroutine. A refusal of the reset fails and removes the script again;
    // a session the reset drops counts as sent.
    QCoro::Task<void> restoreBackup(BackupRecord record, RouterOSCredentials credentials,
                                    std::function<void()> onUploaded = {},
                                    std::optional<QString> password = std::nullopt);

    // Resets the router over a session of its own with `options`. A refusal
    // of the router fails; a session the reset drops counts as sent.
    QCoro::Task<void> resetToFactoryDefaults(RouterOSCredentials credentials, FactoryResetOptions options);

    // The error line the router logged for its last run-after-reset script,
    // or none. Connection and command errors are passed on.
    QCoro::Task<std::optional<QString>> restoreScriptError(RouterOSCredentials credentials);

    // The per-user data folder (~/.local/share) + "/Kestrune/Backups".
    static QString defaultDirectory();
    // The folder the user chose ("Kestrune.BackupDirectoryPath"), if any.
    static std::optional<QString> customDirectoryPath();
    // Chooses a folder for new backups; none returns to the default folder.
    static void setCustomDirectoryPath(const std::optional<QString> &path);
    // Why the chosen folder cannot take backups (German), or none. The
    // default folder is never tested here.
    static std::optional<QString> customDirectoryProblem();
    // Where backups go: the custom folder, else the default one. Created
    // when missing (see ExclusiveFileWriter::ensurePrivateFolder); a failure
    // shows when the file is written.
    static QString backupsDirectory();

    // The router model written in a backup file (after "# model = " on the
    // first such line of its first 20 non-empty lines, blanks and tabs
    // trimmed), or none. Needs no password: encrypted files carry it in clear.
    static std::optional<QString> backupModel(const QString &filePath);
    // The same for export text.
    static std::optional<QString> modelOfExport(const QString &exportText);
    // A model as the router reports it, compared as the backup's is: blanks
    // and tabs at both ends trimmed.
    static QString comparableModel(const QString &reported);
    // The backup's export text. Throws PlatformError when the file cannot be
    // read as UTF-8, BackupEncryption::Failure when it is encrypted and
    // `password` is none or wrong. The key derivation runs on a worker thread.
    static QCoro::Task<QString> readContents(QString filePath, std::optional<QString> password);
    // Whether a Wi-Fi profile in the export lacks its key (exports of old
    // versions): restoring it would leave the router without Wi-Fi access.
    static bool lacksWirelessKey(const QString &exportText);
    // Re-creates the current login after the reset: adds the user with the
    // group "full" or sets its password.
    static QString loginPreservationScript(const QString &username, const QString &password);
    // The whole uploaded script: the login block, the line that removes the
    // script file, an empty line and the export text.
    static QString restoreScript(const QString &username, const QString &password,
                                 const QString &remoteName, const QString &exportText);

    // The stored backup password; an empty one counts as none.
    QCoro::Task<std::optional<QString>> loadBackupPassword() const;

private:
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const;
    QDateTime currentDateTime() const;

    Environment m_environment;
};
