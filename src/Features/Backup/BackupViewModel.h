#pragma once

#include "Core/Models/ApplyProgress.h"
#include "Core/Models/BackupRecord.h"
#include "Core/Models/FactoryResetOptions.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ConnectionService;

// State and logic behind every screen that makes, lists or restores backups
// or resets the router: the backups tab, the connect screen's backup button
// and the backup folder in the settings. Each screen owns its own instance;
// the list, the folder and the password state are the one BackupStore's,
// so every screen shows the same. GUI thread only; the router and file work
// runs in the backup service.
//
// A change of the store's fields emits backupsChanged, directoryChanged or
// passwordStateChanged, and then `changed`; every other published field
// emits `changed`. Failures never reach the screens as exceptions: they end
// up as German texts in errorMessage, restoreError or resetError. The
// operations return their task; screens let it run on its own.
class BackupViewModel : public QObject
{
    Q_OBJECT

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

    explicit BackupViewModel(BackupStore &store, QObject *parent = nullptr);
    BackupViewModel(BackupStore &store, Environment environment, QObject *parent = nullptr);

    // Published state.
    const QList<BackupRecord> &backups() const { return m_store.backups(); }
    bool isCreatingBackup() const { return m_isCreatingBackup; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    // Why the last deletion failed.
    const std::optional<QString> &deleteError() const { return m_deleteError; }
    bool didCreateBackup() const { return m_didCreateBackup; }
    const QString &backupDirectoryPath() const { return m_store.directoryPath(); }
    const std::optional<QString> &backupDirectoryProblem() const { return m_store.directoryProblem(); }
    // Whether new backups are encrypted; false until the keychain answered.
    bool hasBackupPassword() const { return m_store.hasBackupPassword(); }
    bool isLoadingPasswordState() const { return m_store.isLoadingPasswordState(); }
    bool isResettingToFactoryDefaults() const { return m_isResettingToFactoryDefaults; }
    const std::optional<QString> &resetError() const { return m_resetError; }
    bool didSendFactoryReset() const { return m_didSendFactoryReset; }
    bool isRestoring() const { return m_isRestoring; }
    const std::optional<QString> &restoreError() const { return m_restoreError; }
    // The last restore failed because the backup's password is missing or
    // does not fit: the screen asks for the password it was made with.
    const std::optional<BackupRecord> &restoreNeedsPassword() const { return m_restoreNeedsPassword; }
    bool didSendRestore() const { return m_didSendRestore; }
    const ApplyProgress &progress() const { return m_progress; }
    // Which operation `progress` and the "sent" flags are of: each screen
    // shows them in the block of that operation.
    enum class Run { none, restore, factoryReset };
    Run lastRun() const { return m_lastRun; }
    bool lastResetPowersOff() const { return m_lastResetPowersOff; }

    // What the screens' alerts clear when they close.
    void setErrorMessage(const std::optional<QString> &text);
    void setDeleteError(const std::optional<QString> &text);
    void setDidCreateBackup(bool created);
    void setResetError(const std::optional<QString> &text);
    void setRestoreError(const std::optional<QString> &text);
    void clearRestoreNeedsPassword();
    // Forgets a finished restore or reset (its steps and its "sent" state)
    // unless one is running: when a new action starts or the router changed.
    void clearFinishedRun();

    BackupStore &store() { return m_store; }
    BackupService backupService() { return m_store.service(); }

    // Reads the backup folder, its path and its problem again.
    void load();
    void resetBackupDirectoryToDefault();
    // A folder the user picked for new backups.
    void chooseBackupDirectory(const QString &path);
    // Moves a backup file to the trash; a failure shows in deleteError.
    void deleteBackup(const BackupRecord &record);

    // A manual backup; `onSuccess` runs after it was written and listed.
    QCoro::Task<void> createBackup(RouterOSCredentials credentials, ConnectionService *connectionService,
                                   std::function<void()> onSuccess = {});
    // `password`: typed by the user for a backup the stored one does not open.
    QCoro::Task<void> restore(BackupRecord record, RouterOSCredentials credentials,
                              ConnectionService *connectionService,
                              std::optional<QString> password = std::nullopt);
    // `skipBackup`: no backup on this computer first (a manual one was just
    // made); not the router's own option of the same name in `options`.
    QCoro::Task<void> resetToFactoryDefaults(RouterOSCredentials credentials, FactoryResetOptions options,
                                             bool skipBackup, ConnectionService *connectionService);

Q_SIGNALS:
    void changed();
    void backupsChanged();
    void directoryChanged();
    void passwordStateChanged();

private:
    void beginWrite(ConnectionService *connectionService);
    void endWrite(ConnectionService *connectionService);
    void completeStep(const std::optional<QString> &label = std::nullopt);
    void setCurrentStep(const QString &step);
    void failCurrentStep();

    template<typename Field, typename Value>
    void publish(Field &field, Value &&value)
    {
        field = std::forward<Value>(value);
        Q_EMIT changed();
    }

    BackupStore &m_store;
    Environment m_environment;

    bool m_isCreatingBackup = false;
    std::optional<QString> m_errorMessage;
    std::optional<QString> m_deleteError;
    bool m_didCreateBackup = false;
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
