#include "Features/Backup/BackupViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/BackupService.h"
#include "Core/Services/BackupStore.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterChange.h"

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

// The model of the connected router, or none: without a connection, when
// the read fails (not shown) or when the router names none. Waits its turn
// behind earlier router calls.
QCoro::Task<std::optional<QString>> connectedRouterModel(QPointer<ConnectionService> connection)
{
    if (!connection || !connection->activeTransport())
        co_return std::nullopt;
    std::optional<QString> model;
    try {
        const RouterOSMenuItemList items = co_await connection->fetchMenuItems(QString(RouterBoardInfo::menuPath));
        model = RouterBoardInfo::modelOf(items);
    } catch (...) {
    }
    // Compared as the restore itself compares it, so that the check here
    // and the restore never answer differently.
    if (model)
        model = BackupService::comparableModel(*model);
    co_return model;
}

} // namespace

BackupViewModel::BackupViewModel(BackupStore &store, ConnectionService *connection, QObject *parent)
    : BackupViewModel(store, connection, Environment{}, parent)
{
}

BackupViewModel::BackupViewModel(BackupStore &store, ConnectionService *connection, Environment environment,
                                 QObject *parent)
    : QObject(parent), m_store(store), m_connection(connection), m_environment(std::move(environment))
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
    connect(&m_store, &BackupStore::backupsChanged, this, &BackupViewModel::backupsChanged);
    connect(&m_store, &BackupStore::directoryChanged, this, &BackupViewModel::directoryChanged);
    connect(&m_store, &BackupStore::passwordStateChanged, this, &BackupViewModel::passwordStateChanged);
    if (connection) {
        // The host, the serial number and whether connected say which connection this is.
        connect(connection, &ConnectionService::stateChanged, this, &BackupViewModel::followConnection);
        connect(connection, &ConnectionService::credentialsChanged, this, &BackupViewModel::followConnection);
        connect(connection, &ConnectionService::routerDetailsChanged, this, &BackupViewModel::followConnection);
        m_routerHost = connection->credentials() ? std::optional(connection->credentials()->host) : std::nullopt;
        forgetRunsOfAnotherConnection();
    }
}

void BackupViewModel::forgetRunsOfAnotherConnection()
{
    // What a restore or reset reported belongs to the connection it was
    // made on: a new connection, or another router, starts afresh.
    if (!m_connection || !m_connection->state().isConnected()) {
        m_wasConnected = false;
        m_connectedHost.clear();
        m_connectedSerial.clear();
        return;
    }
    const std::optional<RouterOSCredentials> &credentials = m_connection->credentials();
    const std::optional<RouterBoardInfo> &board = m_connection->routerBoardInfo();
    const QString host = credentials ? credentials->host : QString();
    const QString serial = board ? board->serialNumber : QString();
    // A serial number that arrives after the connection names no other router.
    const bool otherSerial = !serial.isEmpty() && !m_connectedSerial.isEmpty() && serial != m_connectedSerial;
    if (!m_wasConnected || host != m_connectedHost || otherSerial)
        clearFinishedRun();
    m_wasConnected = true;
    m_connectedHost = host;
    if (!serial.isEmpty())
        m_connectedSerial = serial;
}

void BackupViewModel::followConnection()
{
    forgetRunsOfAnotherConnection();
    const std::optional<QString> host =
        m_connection && m_connection->credentials() ? std::optional(m_connection->credentials()->host) : std::nullopt;
    if (host == m_routerHost)
        return;
    m_routerHost = host;
    Q_EMIT routerChanged();
}

// --- Published state ---------------------------------------------------------

const QList<BackupRecord> &BackupViewModel::backups() const { return m_store.backups(); }
QString BackupViewModel::backupDirectoryPath() const { return m_store.directoryPath(); }
std::optional<QString> BackupViewModel::backupDirectoryProblem() const { return m_store.directoryProblem(); }
bool BackupViewModel::hasBackupPassword() const { return m_store.hasBackupPassword(); }
bool BackupViewModel::isLoadingPasswordState() const { return m_store.isLoadingPasswordState(); }
bool BackupViewModel::isChangingPassword() const { return m_store.isChangingPassword(); }
bool BackupViewModel::secretServiceMissing() const { return m_store.secretServiceMissing(); }
bool BackupViewModel::hasRouter() const { return m_routerHost.has_value(); }
std::optional<QString> BackupViewModel::routerHost() const { return m_routerHost; }
ConnectionService *BackupViewModel::connection() const { return m_connection; }
BackupService BackupViewModel::backupService() { return m_store.service(); }

std::optional<QString> BackupViewModel::backupModel(const BackupRecord &record)
{
    return BackupService::backupModel(record.filePath);
}

void BackupViewModel::setErrorMessage(const std::optional<QString> &text)
{
    m_errorMessage = text;
    Q_EMIT creationChanged();
}

void BackupViewModel::setDeleteError(const std::optional<QString> &text)
{
    m_deleteError = text;
    Q_EMIT deleteErrorChanged();
}

void BackupViewModel::setDidCreateBackup(bool created)
{
    m_didCreateBackup = created;
    Q_EMIT creationChanged();
}

void BackupViewModel::setResetError(const std::optional<QString> &text)
{
    m_resetError = text;
    Q_EMIT resetChanged();
}

void BackupViewModel::setRestoreError(const std::optional<QString> &text)
{
    m_restoreError = text;
    Q_EMIT restoreChanged();
}

void BackupViewModel::clearRestoreNeedsPassword()
{
    m_restoreNeedsPassword.reset();
    Q_EMIT restoreChanged();
}

void BackupViewModel::dismissModelMismatch()
{
    m_restoreModelMismatch.reset();
    Q_EMIT restoreChanged();
}

// --- The folder and the password ---------------------------------------------

void BackupViewModel::load() { m_store.reload(); }

void BackupViewModel::resetBackupDirectoryToDefault() { m_store.resetDirectoryToDefault(); }

void BackupViewModel::chooseBackupDirectory(const QString &path) { m_store.chooseDirectory(path); }

void BackupViewModel::deleteBackup(const BackupRecord &record)
{
    try {
        m_store.deleteBackup(record);
    } catch (const std::exception &error) {
        setDeleteError(describeError(error));
    }
}

void BackupViewModel::loadPasswordState() { m_store.ensurePasswordStateLoaded(); }

QCoro::Task<void> BackupViewModel::savePassword(QString password)
{
    const QPointer<BackupViewModel> self(this);
    const QPointer<BackupStore> store(&m_store);
    const bool saved = co_await store->savePassword(password);
    if (!self)
        co_return;
    m_passwordSaveFailed = !saved;
    Q_EMIT passwordStateChanged();
}

QCoro::Task<void> BackupViewModel::removePassword()
{
    // An earlier save failure stays as it is.
    const QPointer<BackupStore> store(&m_store);
    co_await store->removePassword();
}

// --- Progress ----------------------------------------------------------------

RouterChange::Publish BackupViewModel::showProgress()
{
    return [this](const RouterChange::State &state) {
        m_progress = state.progress;
        Q_EMIT progressChanged();
    };
}

// --- The manual backup -------------------------------------------------------

QCoro::Task<void> BackupViewModel::createBackup()
{
    if (!m_connection || !m_connection->credentials() || m_isCreatingBackup)
        co_return;
    const QPointer<ConnectionService> connection(m_connection);
    // A backup of moments ago stands in for the backup before a change.
    const std::function<void()> noteManualBackup = [connection] {
        if (connection)
            connection->sessionBackup().noteManualBackup();
    };
    QCoro::Task<void> backup = createBackup(*m_connection->credentials(), noteManualBackup);
    co_await backup;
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
    Q_EMIT restoreChanged();
    Q_EMIT resetChanged();
    Q_EMIT progressChanged();
}

QCoro::Task<void> BackupViewModel::createBackup(RouterOSCredentials credentials, std::function<void()> onSuccess)
{
    QPointer<BackupViewModel> self(this);
    const QPointer<ConnectionService> connection(m_connection);
    // A new action: what an earlier restore or reset reported is over.
    clearFinishedRun();
    m_isCreatingBackup = true;
    m_errorMessage.reset();
    Q_EMIT creationChanged();
    // The service is copied: the backup runs to its end even when the
    // screen that started it is gone. The store lists what it writes.
    BackupService service = m_store.service();
    RouterChange change(connection.data(), service);
    change.start(1, RouterChange::Backup::none);
    std::exception_ptr failure;
    try {
        co_await service.createBackup(credentials);
    } catch (...) {
        failure = std::current_exception();
    }
    // A backup of the router that was exported: a connection that reaches
    // another one by now is not backed up by it.
    const bool sameRouter = change.reachesSameRouter();
    change.finish(failure);
    if (!self)
        co_return;
    if (failure) {
        m_errorMessage = describeError(failure);
    } else {
        m_didCreateBackup = true;
        if (onSuccess && sameRouter)
            onSuccess();
    }
    m_isCreatingBackup = false;
    Q_EMIT creationChanged();
}

// --- Restore -----------------------------------------------------------------

QCoro::Task<void> BackupViewModel::checkRestore(BackupRecord record)
{
    if (m_isCheckingRestore || m_pendingRestore || m_isRestoring)
        co_return;
    const QPointer<BackupViewModel> self(this);
    m_isCheckingRestore = true;
    Q_EMIT restoreChanged();
    RestoreCheck check{record, backupModel(record), std::nullopt};
    check.routerModel = co_await connectedRouterModel(m_connection);
    if (!self)
        co_return;
    m_isCheckingRestore = false;
    if (check.backupModel && check.routerModel && *check.backupModel != *check.routerModel)
        m_restoreModelMismatch = check; // nothing goes to the router
    else
        m_pendingRestore = check;
    Q_EMIT restoreChanged();
}

void BackupViewModel::confirmPendingRestore()
{
    // The connection may have ended while the question was open.
    const std::optional<RestoreCheck> pending = std::exchange(m_pendingRestore, std::nullopt);
    Q_EMIT restoreChanged();
    if (pending && m_connection && m_connection->credentials())
        restore(pending->backup, *m_connection->credentials());
}

void BackupViewModel::cancelPendingRestore()
{
    m_pendingRestore.reset();
    Q_EMIT restoreChanged();
}

QCoro::Task<void> BackupViewModel::restoreWithPassword(BackupRecord record, QString password)
{
    if (!m_connection || !m_connection->credentials())
        co_return;
    co_await restore(std::move(record), *m_connection->credentials(), std::move(password));
}

QCoro::Task<void> BackupViewModel::restore(BackupRecord record, RouterOSCredentials credentials,
                                           std::optional<QString> password)
{
    QPointer<BackupViewModel> self(this);
    const QPointer<ConnectionService> connection(m_connection);
    m_isRestoring = true;
    m_restoreError.reset();
    m_restoreNeedsPassword.reset();
    m_didSendRestore = false;
    m_didSendFactoryReset = false;
    m_lastRun = Run::restore;
    Q_EMIT restoreChanged();
    RouterChange change(connection.data(), m_store.service(), this, showProgress());
    change.start(2, RouterChange::Backup::none);
    change.setStep(uploadStep);

    RouterChange *steps = &change;
    const std::function<void()> onUploaded = [self, steps] {
        if (!self)
            return;
        steps->completeStep(QStringLiteral("Sicherung übertragen"));
        steps->setStep(QStringLiteral("Router spielt die Sicherung ein und startet neu…"));
    };
    const RestoreAction restoreAction = m_environment.restoreAction;
    std::exception_ptr failure;
    try {
        if (connection)
            change.check();
        co_await restoreAction(record, credentials, onUploaded, password);
    } catch (...) {
        failure = std::current_exception();
    }
    // The restore went to the router of `credentials`; what follows is for
    // that router only.
    const bool sameRouter = change.reachesSameRouter();
    if (!failure)
        change.completeStep(QStringLiteral("Wiederherstellung an den Router gesendet"));
    change.finish(failure);
    if (!failure && connection && sameRouter) {
        // The router resets itself: this connection is over, and the next
        // one to this router fetches the restore script's result.
        connection->setPendingRestoreCheckHost(credentials.host);
        connection->disconnect();
    }
    if (!self)
        co_return;
    if (failure) {
        m_restoreError = describeError(failure);
        if (isPasswordFailure(failure))
            m_restoreNeedsPassword = record;
    } else {
        m_didSendRestore = true;
    }
    m_isRestoring = false;
    Q_EMIT restoreChanged();
}

// --- Factory reset -----------------------------------------------------------

QCoro::Task<void> BackupViewModel::confirmFactoryReset(FactoryResetOptions options)
{
    if (!m_connection || !m_connection->credentials())
        co_return;
    SessionBackupPolicy &policy = m_connection->sessionBackup();
    // A manual backup of at most ten minutes ago is enough.
    const bool skipBackup = policy.hasRecentManualBackup();
    // Used up by this reset: the next one backs up again.
    policy.setLastManualBackupDate(std::nullopt);
    co_await resetToFactoryDefaults(*m_connection->credentials(), std::move(options), skipBackup);
}

QCoro::Task<void> BackupViewModel::resetToFactoryDefaults(RouterOSCredentials credentials,
                                                          FactoryResetOptions options, bool skipBackup)
{
    QPointer<BackupViewModel> self(this);
    const QPointer<ConnectionService> connection(m_connection);
    m_isResettingToFactoryDefaults = true;
    m_resetError.reset();
    m_didSendFactoryReset = false;
    m_didSendRestore = false;
    m_lastRun = Run::factoryReset;
    Q_EMIT resetChanged();
    // Its backup is a step of its own, made whether or not the session's is
    // due: without it the reset would lose the configuration for good.
    RouterChange change(connection.data(), m_store.service(), this, showProgress());
    change.start(2, RouterChange::Backup::none);

    const BackupAction backupAction = m_environment.backupAction;
    const FactoryResetAction resetAction = m_environment.factoryResetAction;
    std::exception_ptr failure;
    bool backupFailed = false;

    if (skipBackup) {
        change.setStep(QStringLiteral("Sicherung übersprungen (manuelle Sicherung von eben)"));
        change.completeStep();
    } else {
        change.setStep(backupStep);
        try {
            if (connection)
                change.check();
            co_await backupAction(credentials);
        } catch (...) {
            failure = std::current_exception();
            backupFailed = true;
        }
        if (!failure)
            change.completeStep(QStringLiteral("Aktuelle Konfiguration gesichert"));
    }

    if (!failure) {
        change.setStep(resetStep);
        try {
            // A router that changed during the backup gets no reset.
            if (connection)
                change.check();
            co_await resetAction(credentials, options);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    const bool sameRouter = change.reachesSameRouter();
    if (!failure)
        change.completeStep(QStringLiteral("Zurücksetzen an den Router gesendet"));
    change.finish(failure);
    // The router resets itself: this connection is over.
    if (!failure && connection && sameRouter)
        connection->disconnect();
    if (!self)
        co_return;
    if (failure) {
        const QString reason = describeError(failure);
        m_resetError = backupFailed ? backupBeforeResetFailed(reason) : reason;
    } else {
        m_lastResetPowersOff = options.shutdown;
        m_didSendFactoryReset = true;
    }
    m_isResettingToFactoryDefaults = false;
    Q_EMIT resetChanged();
}
