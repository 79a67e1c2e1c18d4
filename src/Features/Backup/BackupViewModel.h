#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Models/BackupRecord.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Services/RouterChange.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BackupService;
class BackupStore;
class ConnectionService;

// State and logic behind every screen that makes, lists or restores backups
// or resets the router: the backups tab, the connect screen's backup button
// and the backup folder and password in the settings. Each screen owns its
// own instance, made with the one backup store and the one connection; the
// list, the folder and the password state are the store's, so every screen
// shows the same. QtCore only; GUI thread only; the router and file work
// runs in the backup service.
//
// Each group of published fields has its own signal (listed with them).
// Failures never reach the screens as exceptions: they end up as German
// texts in errorMessage, deleteError, restoreError or resetError. The
// operations return their task; screens let it run on its own.
class BackupViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasRouter READ hasRouter NOTIFY routerChanged)
    Q_PROPERTY(bool creatingBackup READ isCreatingBackup NOTIFY creationChanged)
    Q_PROPERTY(bool didCreateBackup READ didCreateBackup NOTIFY creationChanged)
    Q_PROPERTY(bool restoring READ isRestoring NOTIFY restoreChanged)
    Q_PROPERTY(bool didSendRestore READ didSendRestore NOTIFY restoreChanged)
    Q_PROPERTY(bool resetting READ isResettingToFactoryDefaults NOTIFY resetChanged)
    Q_PROPERTY(bool didSendFactoryReset READ didSendFactoryReset NOTIFY resetChanged)
    Q_PROPERTY(QString backupDirectoryPath READ backupDirectoryPath NOTIFY directoryChanged)
    Q_PROPERTY(bool hasBackupPassword READ hasBackupPassword NOTIFY passwordStateChanged)

public:
    using BackupAction = std::function<QCoro::Task<void>(RouterOSCredentials)>;
    using RestoreAction = std::function<QCoro::Task<void>(
        BackupRecord, RouterOSCredentials, std::function<void()> onUploaded, std::optional<QString> password)>;
    using FactoryResetAction = std::function<QCoro::Task<void>(RouterOSCredentials, FactoryResetOptions)>;

    // What the view model works with; the program leaves every member empty,
    // which means the store's backup service (the manual backup always
    // uses it).
    struct Environment
    {
        BackupAction backupAction;             // the backup before a factory reset
        RestoreAction restoreAction;
        FactoryResetAction factoryResetAction;
    };

    // A backup about to be restored, with the router models of both sides
    // (none where unknown).
    struct RestoreCheck
    {
        BackupRecord backup;
        std::optional<QString> backupModel;
        std::optional<QString> routerModel;
    };

    // `connection` may be null (no router): the operations that take
    // credentials still work, the rest does nothing.
    BackupViewModel(BackupStore &store, ConnectionService *connection, QObject *parent = nullptr);
    BackupViewModel(BackupStore &store, ConnectionService *connection, Environment environment,
                    QObject *parent = nullptr);

    // The store's (backupsChanged, directoryChanged, passwordStateChanged).
    const QList<BackupRecord> &backups() const;
    QString backupDirectoryPath() const;
    std::optional<QString> backupDirectoryProblem() const;
    // Whether new backups are encrypted; false until the keychain answered.
    bool hasBackupPassword() const;
    bool isLoadingPasswordState() const;
    bool isChangingPassword() const;
    // The last save of a password from here failed (passwordStateChanged).
    bool backupPasswordSaveFailed() const { return m_passwordSaveFailed; }
    // No secret service answers: no password can be stored (passwordStateChanged).
    bool secretServiceMissing() const;
    // Asks the keychain whether a password is stored, the first time only.
    void loadPasswordState();

    // The connection (routerChanged): a router to back up, and its host.
    bool hasRouter() const;
    std::optional<QString> routerHost() const;
    ConnectionService *connection() const;

    // The manual backup (creationChanged).
    bool isCreatingBackup() const { return m_isCreatingBackup; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    bool didCreateBackup() const { return m_didCreateBackup; }
    // Why the last deletion failed (deleteErrorChanged).
    const std::optional<QString> &deleteError() const { return m_deleteError; }

    // A restore (restoreChanged): the model check, the question before it,
    // and how it went.
    bool isCheckingRestore() const { return m_isCheckingRestore; }
    // Refused before anything was sent: the backup is of another model.
    const std::optional<RestoreCheck> &restoreModelMismatch() const { return m_restoreModelMismatch; }
    // Checked and waiting for the user's confirmation.
    const std::optional<RestoreCheck> &pendingRestore() const { return m_pendingRestore; }
    bool isRestoring() const { return m_isRestoring; }
    const std::optional<QString> &restoreError() const { return m_restoreError; }
    // The last restore failed because the backup's password is missing or
    // does not fit: the screen asks for the password it was made with.
    const std::optional<BackupRecord> &restoreNeedsPassword() const { return m_restoreNeedsPassword; }
    bool didSendRestore() const { return m_didSendRestore; }

    // The factory reset (resetChanged).
    bool isResettingToFactoryDefaults() const { return m_isResettingToFactoryDefaults; }
    const std::optional<QString> &resetError() const { return m_resetError; }
    bool didSendFactoryReset() const { return m_didSendFactoryReset; }
    bool lastResetPowersOff() const { return m_lastResetPowersOff; }

    // The steps of the running or last restore or reset (progressChanged).
    const ApplyProgress &progress() const { return m_progress; }
    // Which operation `progress` and the "sent" flags are of: each screen
    // shows them in the block of that operation (progressChanged).
    enum class Run { none, restore, factoryReset };
    Run lastRun() const { return m_lastRun; }

    // What the screens' alerts clear when they close.
    void setErrorMessage(const std::optional<QString> &text);
    void setDeleteError(const std::optional<QString> &text);
    void setDidCreateBackup(bool created);
    void setResetError(const std::optional<QString> &text);
    void setRestoreError(const std::optional<QString> &text);
    void clearRestoreNeedsPassword();
    void dismissModelMismatch();
    // Forgets a finished restore or reset (its steps and its "sent" state)
    // unless one is running: when a new action starts or the router changed.
    void clearFinishedRun();

    BackupStore &store() { return m_store; }
    BackupService backupService();
    // The router model written in `record`'s file, or none.
    static std::optional<QString> backupModel(const BackupRecord &record);

    // Reads the backup folder, its path and its problem again.
    void load();
    void resetBackupDirectoryToDefault();
    // A folder the user picked for new backups.
    void chooseBackupDirectory(const QString &path);
    // Moves a backup file to the trash; a failure shows in deleteError.
    void deleteBackup(const BackupRecord &record);
    // The backup password, into the keychain only.
    QCoro::Task<void> savePassword(QString password);
    QCoro::Task<void> removePassword();

    // A manual backup of the connected router, now. It stands in for the
    // backup before a change for a while (SessionBackupPolicy).
    QCoro::Task<void> createBackup();
    // A manual backup; `onSuccess` runs after it was written and listed.
    QCoro::Task<void> createBackup(RouterOSCredentials credentials, std::function<void()> onSuccess = {});

    // A row's "Wiederherstellen": compares the backup's router model with
    // the connected router's. Another model refuses (restoreModelMismatch);
    // otherwise the restore waits for confirmPendingRestore().
    QCoro::Task<void> checkRestore(BackupRecord record);
    // Restores the pending backup onto the router connected now (nothing
    // when the connection has ended meanwhile), or forgets it.
    void confirmPendingRestore();
    void cancelPendingRestore();
    // Again, with the password the user typed for it.
    QCoro::Task<void> restoreWithPassword(BackupRecord record, QString password);
    // `password`: typed by the user for a backup the stored one does not
    // open. Once sent, the connection ends and the next connection to this
    // host fetches the restore script's result.
    QCoro::Task<void> restore(BackupRecord record, RouterOSCredentials credentials,
                              std::optional<QString> password = std::nullopt);

    // The factory-reset sheet's confirmation: backs up first unless a manual
    // backup of the last ten minutes stands in (and is used up by it).
    QCoro::Task<void> confirmFactoryReset(FactoryResetOptions options);
    // `skipBackup`: no backup on this computer first (a manual one was just
    // made); not the router's own option of the same name in `options`.
    // Once sent, the connection ends.
    QCoro::Task<void> resetToFactoryDefaults(RouterOSCredentials credentials, FactoryResetOptions options,
                                             bool skipBackup);

Q_SIGNALS:
    void backupsChanged();
    void directoryChanged();
    void passwordStateChanged();
    void routerChanged();
    void creationChanged();
    void deleteErrorChanged();
    void restoreChanged();
    void resetChanged();
    void progressChanged();

private:
    // Where a restore's or reset's RouterChange shows its steps.
    RouterChange::Publish showProgress();
    void followConnection();
    void forgetRunsOfAnotherConnection();

    BackupStore &m_store;
    QPointer<ConnectionService> m_connection;
    Environment m_environment;

    std::optional<QString> m_routerHost;
    bool m_wasConnected = false;
    QString m_connectedHost;
    QString m_connectedSerial;
    bool m_passwordSaveFailed = false;
    bool m_isCreatingBackup = false;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_deleteError;
    bool m_didCreateBackup = false;
    bool m_isCheckingRestore = false;
    std::optional<RestoreCheck> m_restoreModelMismatch;
    std::optional<RestoreCheck> m_pendingRestore;
    bool m_isResettingToFactoryDefaults = false;
    std::optional<QString> m_resetError;
    bool m_didSendFactoryReset = false;
    bool m_isRestoring = false;
    std::optional<QString> m_restoreError;
    std::optional<BackupRecord> m_restoreNeedsPassword;
    bool m_didSendRestore = false;
    ApplyProgress m_progress;
    Run m_lastRun = Run::none;
    bool m_lastResetPowersOff = false;
};
