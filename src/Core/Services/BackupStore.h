#pragma once

#include "Core/Models/BackupRecord.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/KeychainService.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFileSystemWatcher;

// The program's one view of its backups: the backup folder's files, the
// folder itself and whether a backup password is stored. The application
// owns it and hands it to every screen that shows backups; each change is
// announced, so those screens show the same state without reading again.
// The folder is watched: files added or removed by other programs show too.
//
// GUI thread only.
class BackupStore : public QObject
{
    Q_OBJECT

public:
    using ListSource = std::function<QList<BackupRecord>()>;

    // What the store works with; the program leaves every member empty.
    struct Environment
    {
        // The backups' router sessions, date and password source; an empty
        // password source reads `keychain`.
        BackupService::Environment service;
        KeychainService keychain;
        // The folder's listing; files cannot be given a creation time of
        // the past, so tests give backups of other days here.
        ListSource listBackups;
    };

    explicit BackupStore(QObject *parent = nullptr);
    explicit BackupStore(Environment environment, QObject *parent = nullptr);
    ~BackupStore() override;

    // A backup service on this store's environment: what it writes is
    // listed here at once.
    BackupService service();

    // Newest first (BackupService::listBackups).
    const QList<BackupRecord> &backups() const { return m_backups; }
    // The folder new backups go to, and why it cannot take them (German).
    const QString &directoryPath() const { return m_directoryPath; }
    const std::optional<QString> &directoryProblem() const { return m_directoryProblem; }
    // Whether a backup password is stored; false until the keychain has
    // answered (isLoadingPasswordState()). An empty one counts as none.
    bool hasBackupPassword() const { return m_hasBackupPassword; }
    bool isLoadingPasswordState() const { return m_loadingPassword; }
    // A save or removal is waiting for the keychain.
    bool isChangingPassword() const { return m_changingPassword; }
    // No secret service answered when the password state was first loaded
    // (or after a refused save): no password can be stored.
    bool secretServiceMissing() const { return m_secretServiceMissing; }

    // Reads the folder's list, its path and its problem again; announces
    // what changed.
    void reload();
    void chooseDirectory(const QString &path);
    void resetDirectoryToDefault();
    // Moves a backup file to the trash and lists the folder again. Throws
    // PlatformError.
    void deleteBackup(const BackupRecord &record);

    // Asks the keychain whether a password is stored. An answer that comes
    // after a save or removal is out of date and dropped.
    QCoro::Task<void> loadPasswordState();
    // The same, the first time only: afterwards the store's own saves and
    // removals keep the state. Screens that show it call this when made.
    void ensurePasswordStateLoaded();
    // True when the keychain holds `password` afterwards.
    QCoro::Task<bool> savePassword(QString password);
    QCoro::Task<void> removePassword();

Q_SIGNALS:
    void backupsChanged();
    void directoryChanged();
    void passwordStateChanged();

private:
    void watchDirectory();
    void setHasBackupPassword(bool stored);
    QCoro::Task<void> checkSecretService();

    Environment m_environment;
    QFileSystemWatcher *m_watcher;
    QList<BackupRecord> m_backups;
    QString m_directoryPath;
    std::optional<QString> m_directoryProblem;
    bool m_hasBackupPassword = false;
    bool m_loadingPassword = true;
    bool m_changingPassword = false;
    bool m_secretServiceMissing = false;
    bool m_passwordStateRequested = false;
    // Raised by every save and removal: a load that started before has
    // nothing to say any more.
    quint64 m_passwordChanges = 0;
};
