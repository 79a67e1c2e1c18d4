#include "Core/Services/BackupStore.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QPointer>

namespace {

const QString backupAccount = QString::fromLatin1(KeychainService::backupEncryptionAccount);

} // namespace

BackupStore::BackupStore(QObject *parent) : BackupStore(Environment(), parent) {}

BackupStore::BackupStore(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)), m_watcher(new QFileSystemWatcher(this))
{
    if (!m_environment.service.loadBackupPassword) {
        m_environment.service.loadBackupPassword = [keychain = m_environment.keychain] {
            return keychain.loadPassword(backupAccount);
        };
    }
    // A file added, renamed or removed by anyone.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &BackupStore::reload);
    reload();
}

BackupStore::~BackupStore() = default;

BackupService BackupStore::service()
{
    BackupService::Environment environment = m_environment.service;
    const QPointer<BackupStore> store(this);
    environment.backupWritten = [store](const BackupRecord &) {
        if (store)
            store->reload();
    };
    return BackupService(std::move(environment));
}

void BackupStore::reload()
{
    const QList<BackupRecord> backups =
        m_environment.listBackups ? m_environment.listBackups() : BackupService(m_environment.service).listBackups();
    const QString path = BackupService::customDirectoryPath().value_or(BackupService::defaultDirectory());
    const std::optional<QString> problem = BackupService::customDirectoryProblem();
    const bool directoryMoved = path != m_directoryPath || problem != m_directoryProblem;
    const bool listChanged = backups != m_backups;
    m_backups = backups;
    m_directoryPath = path;
    m_directoryProblem = problem;
    watchDirectory();
    if (directoryMoved)
        Q_EMIT directoryChanged();
    if (listChanged)
        Q_EMIT backupsChanged();
}

void BackupStore::watchDirectory()
{
    const QStringList watched = m_watcher->directories();
    if (watched == QStringList{m_directoryPath})
        return;
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    // A folder that does not exist (yet) is watched once a listing made it.
    if (QDir(m_directoryPath).exists())
        m_watcher->addPath(m_directoryPath);
}

void BackupStore::chooseDirectory(const QString &path)
{
    BackupService::setCustomDirectoryPath(path);
    reload();
}

void BackupStore::resetDirectoryToDefault()
{
    BackupService::setCustomDirectoryPath(std::nullopt);
    reload();
}

void BackupStore::deleteBackup(const BackupRecord &record)
{
    std::exception_ptr failure;
    try {
        BackupService::deleteBackup(record);
    } catch (...) {
        failure = std::current_exception();
    }
    reload();
    if (failure)
        std::rethrow_exception(failure);
}

void BackupStore::setHasBackupPassword(bool stored)
{
    m_hasBackupPassword = stored;
    m_loadingPassword = false;
    Q_EMIT passwordStateChanged();
}

QCoro::Task<void> BackupStore::loadPasswordState()
{
    m_passwordStateRequested = true;
    const QPointer<BackupStore> self(this);
    const quint64 changes = m_passwordChanges;
    // Only whether there is one: the password itself goes no further.
    const BackupService service(m_environment.service);
    const std::optional<QString> stored = co_await service.loadBackupPassword();
    const bool found = stored.has_value();
    if (!self || changes != m_passwordChanges)
        co_return;
    setHasBackupPassword(found);
}

void BackupStore::ensurePasswordStateLoaded()
{
    if (m_passwordStateRequested)
        return;
    m_passwordStateRequested = true;
    loadPasswordState();
    checkSecretService();
}

QCoro::Task<void> BackupStore::checkSecretService()
{
    const QPointer<BackupStore> self(this);
    const KeychainService keychain = m_environment.keychain;
    const bool available = co_await keychain.isAvailable();
    if (!self || available != m_secretServiceMissing)
        co_return;
    m_secretServiceMissing = !available;
    Q_EMIT passwordStateChanged();
}

QCoro::Task<bool> BackupStore::savePassword(QString password)
{
    const QPointer<BackupStore> self(this);
    const KeychainService keychain = m_environment.keychain;
    ++m_passwordChanges;
    m_changingPassword = true;
    Q_EMIT passwordStateChanged();
    const bool saved = co_await keychain.save(password, backupAccount);
    if (!self)
        co_return saved;
    m_changingPassword = false;
    if (saved) {
        setHasBackupPassword(!password.isEmpty());
    } else {
        Q_EMIT passwordStateChanged();
        // The refusal may come from a secret service that has gone away.
        checkSecretService();
    }
    co_return saved;
}

QCoro::Task<void> BackupStore::removePassword()
{
    const QPointer<BackupStore> self(this);
    const KeychainService keychain = m_environment.keychain;
    ++m_passwordChanges;
    m_changingPassword = true;
    Q_EMIT passwordStateChanged();
    co_await keychain.deletePassword(backupAccount);
    if (!self)
        co_return;
    m_changingPassword = false;
    setHasBackupPassword(false);
}
