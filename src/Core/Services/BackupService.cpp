#include "Core/Services/BackupService.h"

#include "Core/Async/RunOnWorker.h"
#include "Core/Models/BackupFileName.h"
#include "Core/Models/RouterBoardInfo.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/SettingsStore.h"
#include "Core/Models/TextLines.h"
#include "Core/Services/BackupEncryption.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "Core/Services/ExclusiveFileWriter.h"
#include "Core/Services/KeychainService.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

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

// What the router did with a command that resets it: a refusal (its own
// answer) is a failure; anything else means the router went away while it
// reset, and the command counts as sent.
bool isRefusal(const RouterOSError &error)
{
    return error.kind() == RouterOSError::Kind::invalidResponse;
}

// The model line stands among an export's first lines; this much of the
// text holds them.
constexpr qsizetype modelSearchLength = 64 * 1024;

bool isBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }

QString blanksTrimmed(const QString &text) { return TextLines::trimmedWhere(text, isBlankOrTab); }

std::optional<QString> modelOfBytes(QByteArrayView text)
{
    static constexpr qsizetype prefixLength = 10; // "# model = "
    const std::optional<QByteArrayView> line = BackupEncryption::modelLine(text);
    if (!line)
        return std::nullopt;
    return blanksTrimmed(QString::fromUtf8(line->sliced(prefixLength)));
}

QByteArray readFile(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Die Sicherung konnte nicht gelesen werden: ") + file.errorString());
    return file.readAll();
}

QString modelMismatchText(const QString &backupModel, const QString &routerModel)
{
    return QStringLiteral("Diese Sicherung stammt von einem %1, der verbundene Router meldet sich als %2. "
                          "Wiederherstellen abgebrochen, um das Gerät nicht unbrauchbar zu machen (\"brick\").")
        .arg(backupModel, routerModel);
}

// The model the router reports, or none when it reports none or the read
// fails (a router without RouterBOARD, for one).
QCoro::Task<std::optional<QString>> routerModel(RouterOSShell &shell)
{
    std::optional<QString> model;
    try {
        const RouterOSMenuItemList items = co_await shell.fetchMenuItems(QString(RouterBoardInfo::menuPath));
        model = RouterBoardInfo::modelOf(items);
    } catch (const RouterOSError &) {
        co_return std::nullopt;
    }
    if (model)
        model = BackupService::comparableModel(*model);
    co_return model;
}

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
    // The per-user data folder itself (~/.local/share, Application Support):
    // the application's own data folder already ends in the program's name.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Kestrune/Backups");
}

std::optional<QString> BackupService::customDirectoryPath()
{
    const QVariant stored = SettingsStore::value(QLatin1String(backupDirectoryPathKey));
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
    QByteArray content = co_await ShellFactory::runSession(makeShell(credentials), exportConfiguration);

    const QDateTime time = currentDateTime();
    const std::optional<QString> password = co_await loadBackupPassword();
    if (password)
        content = co_await BackupEncryption::encryptInBackground(std::move(content), *password);

    const QString host = credentials.host;
    const bool encrypted = password.has_value();
    auto write = [host, time, encrypted, content = std::move(content)] {
        return writeBackup(host, time, encrypted, content);
    };
    const WrittenBackup written = co_await runOnWorker(std::move(write));
    const BackupRecord record{written.fileName, currentDateTime(), credentials.host, written.path};
    if (m_environment.backupWritten)
        m_environment.backupWritten(record);
    co_return record;
}

QCoro::Task<void> BackupService::ensureSessionBackup(RouterAccess *service)
{
    QPointer<RouterAccess> guard(service);
    if (!guard || !guard->sessionBackup().sessionBackupIsDue() || !guard->credentials())
        co_return;
    const quint64 router = guard->routerGeneration();
    co_await createBackup(*guard->credentials());
    // Only the router that was exported counts as backed up: a connection
    // that reaches another one by now still owes that one its backup.
    if (guard && guard->routerGeneration() == router)
        guard->sessionBackup().setHasExpertToolBackedUpThisSession(true);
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

void BackupService::setCustomDirectoryPath(const std::optional<QString> &path)
{
    if (path && !path->isEmpty())
        SettingsStore::setValue(QLatin1String(backupDirectoryPathKey), *path);
    else
        SettingsStore::remove(QLatin1String(backupDirectoryPathKey));
    SettingsStore::remove(QLatin1String(backupDirectoryBookmarkKey));
}

std::optional<QString> BackupService::customDirectoryProblem()
{
    const std::optional<QString> folder = customDirectoryPath();
    if (!folder)
        return std::nullopt;
    const QFileInfo info(*folder);
    if (!info.exists() || !info.isDir())
        return QStringLiteral("Der gewählte Ordner ist nicht erreichbar (fehlt oder Datenträger nicht angeschlossen).");
    if (!info.isWritable())
        return QStringLiteral("Der gewählte Ordner ist nicht beschreibbar.");
    return std::nullopt;
}

QList<BackupRecord> BackupService::listBackups() const
{
    const QString folder = backupsDirectory();
    QList<BackupRecord> records;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        const QFileInfo info = entries.fileInfo();
        const QString name = info.fileName();
        if (!name.endsWith(QLatin1String(".rsc")) && !name.endsWith(QLatin1String(".enc")))
            continue;
        const std::optional<BackupFileName::Parts> parts = BackupFileName::parse(name);
        QString host;
        if (parts) {
            host = parts->host;
        } else {
            // A name of another form: the part before the first "_" of the
            // name without its last extension.
            const QString stem = name.left(name.lastIndexOf(u'.'));
            host = stem.section(u'_', 0, 0);
        }
        QDateTime created = info.birthTime();
        if (!created.isValid() && parts)
            created = parts->time;
        if (!created.isValid())
            created = info.lastModified();
        if (!created.isValid())
            created = currentDateTime();
        records.append(BackupRecord{name, created, host, info.absoluteFilePath()});
    }
    // Newest first; equal dates by name, so that the file system's listing
    // order never shows.
    std::sort(records.begin(), records.end(), [](const BackupRecord &a, const BackupRecord &b) {
        return a.createdAt != b.createdAt ? a.createdAt > b.createdAt : a.id > b.id;
    });
    return records;
}

void BackupService::deleteBackup(const BackupRecord &record)
{
    QFile file(record.filePath);
    if (file.exists() && (file.moveToTrash() || file.remove()))
        return;
    const QString reason =
        file.exists() ? file.errorString() : QStringLiteral("Die Datei ist nicht mehr vorhanden.");
    throw PlatformError(QStringLiteral("Die Sicherung konnte nicht gelöscht werden: ") + reason);
}

std::optional<QString> BackupService::backupModel(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return modelOfBytes(file.read(modelSearchLength));
}

QString BackupService::comparableModel(const QString &reported) { return blanksTrimmed(reported); }

std::optional<QString> BackupService::modelOfExport(const QString &exportText)
{
    return modelOfBytes(QStringView(exportText).left(modelSearchLength).toUtf8());
}

QCoro::Task<QString> BackupService::readContents(QString filePath, std::optional<QString> password)
{
    auto read = [filePath] { return readFile(filePath); };
    QByteArray bytes = co_await runOnWorker(std::move(read));
    if (BackupEncryption::isEncrypted(bytes)) {
        if (!password)
            throw BackupEncryption::Failure::passwordMissing();
        bytes = co_await BackupEncryption::decryptInBackground(std::move(bytes), *password);
        // Decryption gives back what was encrypted: the export as UTF-8.
        co_return QString::fromUtf8(bytes);
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw PlatformError(QStringLiteral("Die Sicherung ist keine gültige UTF-8-Textdatei."));
    co_return text;
}

bool BackupService::lacksWirelessKey(const QString &exportText)
{
    bool lacking = false;
    TextLines::forEachNonEmptyLine(exportText, [&lacking](QStringView line) {
        if (!lacking && line.contains(u"authentication-types=") && line.contains(u"psk")
            && !line.contains(u"pre-shared-key=") && !line.contains(u"passphrase="))
            lacking = true;
    });
    return lacking;
}

QString BackupService::loginPreservationScript(const QString &username, const QString &password)
{
    // Quoted like every value the program sends: line breaks and control
    // characters escaped too, so no value can end a line of the script.
    const QString user = RouterOSCommand::quoted(username);
    const QString secret = RouterOSCommand::quoted(password);
    return QStringList{
        QStringLiteral(":if ([/user find name=%1] = \"\") do={").arg(user),
        QStringLiteral("  /user add name=%1 password=%2 group=full").arg(user, secret),
        QStringLiteral("} else={"),
        QStringLiteral("  /user set [find name=%1] password=%2").arg(user, secret),
        QStringLiteral("}"),
    }.join(u'\n');
}

QString BackupService::restoreScript(const QString &username, const QString &password,
                                     const QString &remoteName, const QString &exportText)
{
    return loginPreservationScript(username, password) + u'\n'
           + QStringLiteral("/file remove [find name=%1]").arg(RouterOSCommand::quoted(remoteName))
           + QStringLiteral("\n\n") + exportText;
}

QCoro::Task<void> BackupService::restoreBackup(BackupRecord record, RouterOSCredentials credentials,
                                               std::function<void()> onUploaded,
                                               std::optional<QString> password)
{
    if (!password)
        password = co_await loadBackupPassword();
    const QString exportText = co_await readContents(record.filePath, password);
    if (lacksWirelessKey(exportText))
        throw RouterOSError::invalidResponse(QStringLiteral(
            "Diese Sicherung enthält keinen WLAN-Schlüssel (mit einer älteren App-Version erstellt). Eine "
            "Wiederherstellung würde den Router unerreichbar machen. Bitte eine neue Sicherung erstellen."));
    // The model of the decrypted export itself: the line in clear outside
    // an encrypted file's authenticated part may have been changed.
    const std::optional<QString> backupModel = modelOfExport(exportText);

    const std::shared_ptr<RouterOSShell> shell = makeShell(credentials);
    co_await shell->connect();
    std::exception_ptr failure;
    try {
        if (backupModel) {
            const std::optional<QString> connectedModel = co_await routerModel(*shell);
            if (connectedModel && *connectedModel != *backupModel)
                throw PlatformError(modelMismatchText(*backupModel, *connectedModel));
        }
        const bool hasFlash = co_await shell->hasFlashDirectory();
        const QString remoteName = (hasFlash ? QStringLiteral("flash/") : QString())
                                   + QLatin1String(restoreScriptName);
        co_await shell->uploadScript(remoteName,
                                     restoreScript(credentials.username, credentials.password, remoteName,
                                                   exportText));
        if (onUploaded)
            onUploaded();
        std::optional<RouterOSError> refusal;
        try {
            co_await shell->applyRestoreScript(remoteName);
        } catch (const RouterOSError &error) {
            if (isRefusal(error))
                refusal = error;
        }
        if (refusal) {
            // The script carries the login; it must not stay on the router.
            const RouterOSCommand removeScript(QStringLiteral("/file"),
                                               RouterOSCommand::Operation::remove(QStringLiteral("name"), remoteName),
                                               {}, QStringLiteral("Wiederherstellungsskript entfernen"));
            try {
                co_await shell->apply(removeScript);
            } catch (const std::exception &) {
            }
            throw *refusal;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_await shell->disconnect();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<void> BackupService::resetToFactoryDefaults(RouterOSCredentials credentials,
                                                        FactoryResetOptions options)
{
    const auto reset = [options](RouterOSShell &shell) -> QCoro::Task<void> {
        try {
            co_await shell.resetToFactoryDefaults(options);
        } catch (const RouterOSError &error) {
            if (isRefusal(error))
                throw;
        }
    };
    co_await ShellFactory::runSession(makeShell(credentials), reset);
}
