#include "Features/Backup/BackupViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/ConnectionService.h"

#include <QPointer>

namespace {

const QString uploadStep = QStringLiteral("Übertrage Sicherung an den Router…");
const QString resetStep = QStringLiteral("Setze Router auf Werkseinstellungen zurück…");
const QString backupStep = QStringLiteral("Sichere aktuelle Konfiguration…");

QString backupBeforeResetFailed(const QString &reason)
{
    return QStringLiteral("Die Sicherung vor dem Zurücksetzen ist fehlgeschlagen, der Router wurde nicht "
                          "zurückgesetzt: %1")
        .arg(reason);
}

bool isPasswordFailure(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const BackupEncryption::Failure &) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

BackupViewModel::BackupViewModel(BackupStore &store, QObject *parent) : BackupViewModel(store, Environment{}, parent)
{
}

BackupViewModel::BackupViewModel(BackupStore &store, Environment environment, QObject *parent)
    : QObject(parent), m_store(store), m_environment(std::move(environment))
{
    // The backup service's own operations where none are given. Each runs
    // on a copy of the service, so it ends well also when the view model is
    // gone by then.
    BackupService service = m_store.service();
    if (!m_environment.backupAction) {
        m_environment.backupAction = [service](RouterOSCredentials credentials) mutable
            -> QCoro::Task<void> { co_await service.createBackup(std::move(credentials)); };
    }
    if (!m_environment.restoreAction) {
        m_environment.restoreAction = [service](BackupRecord record, RouterOSCredentials credentials,
                                                            std::function<void()> onUploaded,
                                                            std::optional<QString> password) mutable {
            return service.restoreBackup(std::move(record), std::move(credentials), std::move(onUploaded),
                                         std::move(password));
        };
    }
    if (!m_environment.factoryResetAction) {
        m_environment.factoryResetAction = [service](RouterOSCredentials credentials,
                                                                 FactoryResetOptions options) mutable {
            return service.resetToFactoryDefaults(std::move(credentials), std::move(options));
        };
    }
    const auto follow = [this](void (BackupViewModel::*signal)()) {
        return [this, signal] {
            Q_EMIT(this->*signal)();
            Q_EMIT changed();
        };
    };
    connect(&m_store, &BackupStore::backupsChanged, this, follow(&BackupViewModel::backupsChanged));
    connect(&m_store, &BackupStore::directoryChanged, this, follow(&BackupViewModel::directoryChanged));
    connect(&m_store, &BackupStore::passwordStateChanged, this, follow(&BackupViewModel::passwordStateChanged));
}

void BackupViewModel::setErrorMessage(const std::optional<QString> &text) { publish(m_errorMessage, text); }
void BackupViewModel::setDeleteError(const std::optional<QString> &text) { publish(m_deleteError, text); }
void BackupViewModel::setDidCreateBackup(bool created) { publish(m_didCreateBackup, created); }
void BackupViewModel::setResetError(const std::optional<QString> &text) { publish(m_resetError, text); }
void BackupViewModel::setRestoreError(const std::optional<QString> &text) { publish(m_restoreError, text); }
void BackupViewModel::clearRestoreNeedsPassword() { publish(m_restoreNeedsPassword, std::nullopt); }

void BackupViewModel::load() { m_store.reload(); }

void BackupViewModel::resetBackupDirectoryToDefault() { m_store.resetDirectoryToDefault(); }

void BackupViewModel::chooseBackupDirectory(const QString &path) { m_store.chooseDirectory(path); }

void BackupViewModel::deleteBackup(const BackupRecord &record)
{
    try {
        m_store.deleteBackup(record);
    } catch (const std::exception &error) {
        publish(m_deleteError, describeError(error));
    }
}

void BackupViewModel::beginWrite(ConnectionService *connectionService)
{
    if (connectionService)
        connectionService->beginWrite();
}

void BackupViewModel::endWrite(ConnectionService *connectionService)
{
    if (connectionService)
        connectionService->endWrite();
}

void BackupViewModel::setCurrentStep(const QString &step)
{
    m_progress.currentStep = step;
    Q_EMIT changed();
}

void BackupViewModel::completeStep(const std::optional<QString> &label)
{
    m_progress.complete(label);
    Q_EMIT changed();
}

void BackupViewModel::failCurrentStep()
{
    m_progress.fail();
    Q_EMIT changed();
}

void BackupViewModel::clearFinishedRun()
{
    if (m_isRestoring || m_isResettingToFactoryDefaults || m_lastRun == Run::none)
        return;
    m_lastRun = Run::none;
    m_progress = ApplyProgress();
    m_didSendRestore = false;
    m_didSendFactoryReset = false;
    m_lastResetPowersOff = false;
    Q_EMIT changed();
}

QCoro::Task<void> BackupViewModel::createBackup(RouterOSCredentials credentials,
                                                ConnectionService *connectionService,
                                                std::function<void()> onSuccess)
{
    QPointer<BackupViewModel> self(this);
    QPointer<ConnectionService> connection(connectionService);
    // A new action: what an earlier restore or reset reported is over.
    clearFinishedRun();
    m_isCreatingBackup = true;
    m_errorMessage.reset();
    Q_EMIT changed();
    beginWrite(connection);

    // The service is copied: the backup runs to its end even when the
    // screen that started it is gone. The store lists what it writes.
    BackupService service = m_store.service();
    std::exception_ptr failure;
    try {
        co_await service.createBackup(credentials);
    } catch (...) {
        failure = std::current_exception();
    }
    endWrite(connection);
    if (!self)
        co_return;
    if (failure) {
        m_errorMessage = describeError(failure);
    } else {
        m_didCreateBackup = true;
        if (onSuccess)
            onSuccess();
    }
    m_isCreatingBackup = false;
    Q_EMIT changed();
}

QCoro::Task<void> BackupViewModel::restore(BackupRecord record, RouterOSCredentials credentials,
                                           ConnectionService *connectionService,
                                           std::optional<QString> password)
{
    QPointer<BackupViewModel> self(this);
    QPointer<ConnectionService> connection(connectionService);
    m_isRestoring = true;
    m_restoreError.reset();
    m_restoreNeedsPassword.reset();
    m_didSendRestore = false;
    m_didSendFactoryReset = false;
    m_lastRun = Run::restore;
    m_progress = ApplyProgress{2, 0, uploadStep, std::nullopt, {}};
    Q_EMIT changed();
    beginWrite(connection);

    const std::function<void()> onUploaded = [self] {
        if (!self)
            return;
        self->completeStep(QStringLiteral("Sicherung übertragen"));
        self->setCurrentStep(QStringLiteral("Router spielt die Sicherung ein und startet neu…"));
    };
    const RestoreAction restoreAction = m_environment.restoreAction;
    std::exception_ptr failure;
    try {
        co_await restoreAction(record, credentials, onUploaded, password);
    } catch (...) {
        failure = std::current_exception();
    }
    endWrite(connection);
    if (!self)
        co_return;
    if (failure) {
        m_progress.fail();
        m_restoreError = describeError(failure);
        if (isPasswordFailure(failure))
            m_restoreNeedsPassword = record;
    } else {
        m_progress.complete(QStringLiteral("Wiederherstellung an den Router gesendet"));
        m_didSendRestore = true;
    }
    m_isRestoring = false;
    Q_EMIT changed();
}

QCoro::Task<void> BackupViewModel::resetToFactoryDefaults(RouterOSCredentials credentials,
                                                          FactoryResetOptions options, bool skipBackup,
                                                          ConnectionService *connectionService)
{
    QPointer<BackupViewModel> self(this);
    QPointer<ConnectionService> connection(connectionService);
    m_isResettingToFactoryDefaults = true;
    m_resetError.reset();
    m_didSendFactoryReset = false;
    m_didSendRestore = false;
    m_lastRun = Run::factoryReset;
    m_progress = ApplyProgress{2, 0, std::nullopt, std::nullopt, {}};
    Q_EMIT changed();
    beginWrite(connection);

    const BackupAction backupAction = m_environment.backupAction;
    const FactoryResetAction resetAction = m_environment.factoryResetAction;
    std::exception_ptr failure;
    bool backupFailed = false;

    if (skipBackup) {
        setCurrentStep(QStringLiteral("Sicherung übersprungen (manuelle Sicherung von eben)"));
        completeStep();
    } else {
        setCurrentStep(backupStep);
        try {
            co_await backupAction(credentials);
        } catch (...) {
            // Without a backup the reset would lose the configuration for
            // good: it does not go ahead.
            failure = std::current_exception();
            backupFailed = true;
        }
        if (self && !failure)
            completeStep(QStringLiteral("Aktuelle Konfiguration gesichert"));
    }

    if (!failure) {
        if (self)
            setCurrentStep(resetStep);
        try {
            co_await resetAction(credentials, options);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    endWrite(connection);
    if (!self)
        co_return;
    if (failure) {
        m_progress.fail();
        const QString reason = describeError(failure);
        m_resetError = backupFailed ? backupBeforeResetFailed(reason) : reason;
    } else {
        m_lastResetPowersOff = options.shutdown;
        m_progress.complete(QStringLiteral("Zurücksetzen an den Router gesendet"));
        m_didSendFactoryReset = true;
    }
    m_isResettingToFactoryDefaults = false;
    Q_EMIT changed();
}
