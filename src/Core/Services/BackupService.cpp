#include "Core/Services/BackupService.h"

#include "Core/Async/RunOnWorker.h"
#include "Core/Models/BackupFileName.h"
#include "Core/Models/TextLines.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/ExclusiveFileWriter.h"
#include "Core/Services/KeychainService.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString restoreErrorMarker = QStringLiteral("error while running run-after-reset script:");

QString restoreLogCommand()
{
    return QStringLiteral("/log print without-paging where message~\"run-after-reset script\"");
}

struct WrittenBackup
{
    QString path;
    QString fileName;
};

WrittenBackup writeBackup(const QString &host, const QDateTime &time, bool encrypted,
                          const QByteArray &content)
{
    const QString folder = BackupService::backupsDirectory();
    const QString path = ExclusiveFileWriter::write(
        folder,
        [host, time, encrypted](int sequence) {
            return BackupFileName::compose(host, time, encrypted, sequence);
        },
        content, QStringLiteral("Die Sicherung konnte nicht gespeichert werden"));
    return {path, QFileInfo(path).fileName()};
}

} // namespace

BackupService::BackupService(Environment environment) : m_environment(std::move(environment)) {}

std::shared_ptr<RouterOSShell> BackupService::makeShell(const RouterOSCredentials &credentials) const
{
    return m_environment.makeShell ? m_environment.makeShell(credentials) : ShellFactory::make(credentials);
}

QCoro::Task<std::optional<QString>> BackupService::loadBackupPassword() const
{
    std::optional<QString> password;
    if (m_environment.loadBackupPassword) {
        password = co_await m_environment.loadBackupPassword();
    } else {
        const KeychainService keychain;
        password = co_await keychain.loadPassword(QLatin1String(KeychainService::backupEncryptionAccount));
    }
    // An empty stored password would encrypt with a key anyone can derive:
    // it counts as none.
    if (password && password->isEmpty())
        password.reset();
    co_return password;
}

QDateTime BackupService::currentDateTime() const
{
    return m_environment.currentDateTime ? m_environment.currentDateTime() : QDateTime::currentDateTime();
}

QString BackupService::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/Kestrune/Backups");
}

std::optional<QString> BackupService::customDirectoryPath()
{
    const QVariant stored = QSettings().value(QLatin1String(backupDirectoryPathKey));
    if (!stored.isValid() || stored.toString().isEmpty())
        return std::nullopt;
    return stored.toString();
}

QString BackupService::backupsDirectory()
{
    const QString folder = customDirectoryPath().value_or(defaultDirectory());
    ExclusiveFileWriter::ensurePrivateFolder(folder);
    return folder;
}

QCoro::Task<BackupRecord> BackupService::createBackup(RouterOSCredentials credentials)
{
    const auto exportConfiguration = [](RouterOSShell &shell) { return shell.exportConfiguration(); };
    const QString exportText = co_await ShellFactory::runSession(makeShell(credentials), exportConfiguration);

    const QDateTime time = currentDateTime();
    const std::optional<QString> password = co_await loadBackupPassword();
    QByteArray content = exportText.toUtf8();
    if (password)
        content = co_await BackupEncryption::encryptInBackground(std::move(content), *password);

    const QString host = credentials.host;
    const bool encrypted = password.has_value();
    auto write = [host, time, encrypted, content = std::move(content)] {
        return writeBackup(host, time, encrypted, content);
    };
    const WrittenBackup written = co_await runOnWorker(std::move(write));
    co_return BackupRecord{written.fileName, currentDateTime(), credentials.host, written.path};
}

QCoro::Task<void> BackupService::ensureSessionBackup(ConnectionService *service)
{
    QPointer<ConnectionService> guard(service);
    if (!guard || !guard->sessionBackupIsDue() || !guard->credentials())
        co_return;
    co_await createBackup(*guard->credentials());
    if (guard)
        guard->setHasExpertToolBackedUpThisSession(true);
}

QCoro::Task<std::optional<QString>> BackupService::restoreScriptError(RouterOSCredentials credentials)
{
    const auto readLog = [](RouterOSShell &shell) {
        return shell.runDiagnosticCommand(restoreLogCommand());
    };
    const QString output = co_await ShellFactory::runSession(makeShell(credentials), readLog);
    const QStringList lines = TextLines::nonEmptyLines(output);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const qsizetype at = line->indexOf(restoreErrorMarker);
        if (at >= 0)
            co_return TextLines::trimmedBlanks(line->mid(at + restoreErrorMarker.size()));
    }
    co_return std::nullopt;
}
