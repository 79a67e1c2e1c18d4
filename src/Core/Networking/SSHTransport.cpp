#include "Core/Networking/SSHTransport.h"

#include "Core/Async/WithTimeout.h"
#include "Core/Models/TextParsing.h"
#include "Core/Models/PackageChangePlan.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/FirewallConfig.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/TextLines.h"
#include "Core/Networking/Fingerprint.h"
#include "Core/Networking/RouterOSCliParser.h"
#include "Core/Networking/SSHError.h"
#include "Core/Networking/SSHOutputDecoder.h"
#include "Core/Networking/SSHSession.h"
#include "Core/Networking/NotificationHub.h"

#include <QRegularExpression>

#include <optional>
#include <set>
#include <utility>

using namespace std::chrono_literals;

namespace {


// RouterOS's boolean device-mode features; the change is only ever to switch
// one of them on.
const QStringList deviceModeFeatures{
    QStringLiteral("bandwidth-test"), QStringLiteral("container"), QStringLiteral("email"),
    QStringLiteral("fetch"),          QStringLiteral("hotspot"),   QStringLiteral("install-any-version"),
    QStringLiteral("ipsec"),          QStringLiteral("l2tp"),      QStringLiteral("partitions"),
    QStringLiteral("pptp"),           QStringLiteral("proxy"),     QStringLiteral("romon"),
    QStringLiteral("routerboard"),    QStringLiteral("scheduler"), QStringLiteral("smb"),
    QStringLiteral("sniffer"),        QStringLiteral("socks"),     QStringLiteral("traffic-gen"),
    QStringLiteral("zerotier"),
};

constexpr std::chrono::milliseconds watchdogTick = 1s;
constexpr std::chrono::milliseconds silenceAfterOutput = 10s;
constexpr std::chrono::milliseconds timeWithoutOutput = 30s;

bool rejectsTerse(const QString &text)
{
    return text.contains(QLatin1String("bad parameter terse"))
           || text.contains(QLatin1String("expected end of command"));
}

bool isPlainCIDR(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 0x80) && c != QLatin1Char('.') && c != QLatin1Char('/'))
            return false;
    }
    return true;
}

bool isDeviceModeSetting(const QString &setting)
{
    static const QRegularExpression pattern(QStringLiteral("\\A([a-z-]+)=yes\\z"));
    const QRegularExpressionMatch match = pattern.match(setting);
    return match.hasMatch() && deviceModeFeatures.contains(match.captured(1));
}

void requirePropertyName(const QString &name)
{
    if (!RouterOSCommand::isPropertyName(name))
        throw RouterOSError::invalidResponse(QStringLiteral("Kein gültiges RouterOS-Wort: ")
                                             + RouterOSCommand::quoted(name));
}

// Output that reads as a refusal of a write: anything but white space.
void refuseOnOutput(const QString &output)
{
    const QString trimmed = output.trimmed();
    if (!trimmed.isEmpty())
        throw RouterOSError::invalidResponse(trimmed);
}

// Error texts name the command with its secrets masked.
QString exitCodeText(int status, const QString &command)
{
    return QStringLiteral("RouterOS meldete Fehler (Exit-Code %1) für \"%2\"")
        .arg(status)
        .arg(RouterOSCommand::maskedCommandText(command));
}

// A command that exited with `status` other than 0 fails with its output
// (`trimmed`, without white space at its ends), unless the caller takes
// what it printed.
void acceptFailedCommand(int status, const QString &command, const QString &trimmed, bool returnOutputOnFailure)
{
    if (returnOutputOnFailure && !trimmed.isEmpty())
        return;
    QString text = exitCodeText(status, command);
    if (!trimmed.isEmpty())
        text += QStringLiteral(": ") + trimmed;
    throw RouterOSError::invalidResponse(text);
}

// Appends `piece` to `text`, which grows by an eighth at a time: the whole
// output of a long command takes little more room than itself.
template<typename Text, typename Piece>
void appendGrowingByAnEighth(Text &text, const Piece &piece)
{
    const qsizetype needed = text.size() + piece.size();
    if (needed > text.capacity())
        text.reserve(std::max(needed, text.size() + text.size() / 8 + 4096));
    text.append(piece);
}

// The host-key check, on the SSH worker thread before the password is sent.
void validateHostKey(const QString &host, const FingerprintTrustStore &trust, const QByteArray &keyBlob)
{
    const QString fingerprint = Fingerprint::sha256(keyBlob);
    const std::optional<QString> trusted = trust.fingerprint(host);
    if (trusted && *trusted == fingerprint)
        return;
    NotificationHub::instance().postSSHHostKeyRejected(
        SSHHostKeyRejection{host, fingerprint, trust.hasTrustedKey(host)});
    throw RouterOSError::untrustedSSHHostKey(fingerprint);
}

// The last non-empty line of a piece of countdown output, trimmed.
QString lastMessage(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\x{0A}-\\x{0D}\\x{85}\\x{2028}\\x{2029}]"));
    const QStringList pieces = text.split(breaks);
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
        const QString piece = it->trimmed();
        if (!piece.isEmpty())
            return piece;
    }
    return {};
}

// When the device-mode command last printed something; shared by the
// command and its watchdog.
class CountdownProgress
{
public:
    void noteOutput(std::chrono::milliseconds now)
    {
        std::lock_guard lock(m_mutex);
        m_lastOutput = now;
    }
    std::optional<std::chrono::milliseconds> lastOutput() const
    {
        std::lock_guard lock(m_mutex);
        return m_lastOutput;
    }
    bool hasOutput() const { return lastOutput().has_value(); }

private:
    mutable std::mutex m_mutex;
    std::optional<std::chrono::milliseconds> m_lastOutput;
};

// The first of the command and the watchdog to finish decides.
struct DeviceModeRace
{
    enum class Party { command, watchdog };

    std::mutex mutex;
    std::optional<Party> winner;
    bool result = false;
    std::exception_ptr error;
    AsyncEvent decided;
    AsyncEvent commandEnded;
    AsyncEvent watchdogEnded;

    void finish(Party party, bool value, std::exception_ptr failure)
    {
        {
            std::lock_guard lock(mutex);
            if (winner)
                return;
            winner = party;
            result = value;
            error = std::move(failure);
        }
        decided.set();
    }
};

QCoro::Task<void> deviceModeCommand(std::shared_ptr<SSHSession> session, QString command,
                                    std::function<void(QString)> onOutput,
                                    std::shared_ptr<CountdownProgress> progress,
                                    std::shared_ptr<DeviceModeRace> race, CancelToken token,
                                    Clock *clock)
{
    const auto decoder = std::make_shared<SSHOutputDecoder>();
    const auto sink = [decoder, progress, onOutput, clock](QByteArrayView bytes, bool isStandardError) {
        const QString message = lastMessage(SSHOutputDecoder::text(decoder->append(bytes, isStandardError)));
        if (message.isEmpty())
            return;
        progress->noteOutput(clock->now());
        if (onOutput)
            onOutput(message);
    };
    using Party = DeviceModeRace::Party;
    try {
        const int status = co_await session->exec(command, sink, token);
        if (status == 0)
            race->finish(Party::command, false, {});
        else
            race->finish(Party::command, false,
                         std::make_exception_ptr(RouterOSError::invalidResponse(exitCodeText(status, command))));
    } catch (const SSHError &) {
        // Cut off after the countdown started: how a confirmed change looks
        // from outside, the router restarts.
        if (progress->hasOutput())
            race->finish(Party::command, true, {});
        else
            race->finish(Party::command, false, std::current_exception());
    } catch (...) {
        race->finish(Party::command, false, std::current_exception());
    }
    race->commandEnded.set();
}

QCoro::Task<void> deviceModeWatchdog(std::shared_ptr<CountdownProgress> progress,
                                     std::shared_ptr<DeviceModeRace> race, CancelToken token,
                                     Clock *clock)
{
    using Party = DeviceModeRace::Party;
    const std::chrono::milliseconds start = clock->now();
    while (co_await clock->sleep(watchdogTick, token)) {
        const std::chrono::milliseconds now = clock->now();
        const std::optional<std::chrono::milliseconds> last = progress->lastOutput();
        if (last && now - *last > silenceAfterOutput) {
            race->finish(Party::watchdog, true, {});
            break;
        }
        if (!progress->hasOutput() && now - start > timeWithoutOutput) {
            race->finish(Party::watchdog, false,
                         std::make_exception_ptr(RouterOSError::transportUnavailable(
                             QStringLiteral("Zeitüberschreitung — Router antwortet nicht."))));
            break;
        }
    }
    race->watchdogEnded.set();
}

// Runs the shell on the session and ends `output` when it has returned.
QCoro::Task<void> terminalShell(std::shared_ptr<SSHSession> session, int columns, int rows,
                                AsyncQueue<SSHTerminalInput> input, AsyncQueue<QByteArray> output,
                                std::shared_ptr<std::exception_ptr> failure)
{
    const SSHSession::OutputSink sink = [output](QByteArrayView bytes, bool) {
        output.push(bytes.toByteArray());
    };
    try {
        co_await session->runShell(columns, rows, input, sink, CancelToken());
    } catch (...) {
        *failure = std::current_exception();
    }
    output.finish();
}

} // namespace

SSHTransport::SSHTransport(RouterOSCredentials credentials, FingerprintTrustStore hostKeyTrust,
                           Clock &clock)
    : m_credentials(std::move(credentials)), m_hostKeyTrust(std::move(hostKeyTrust)), m_clock(clock)
{
}

SSHTransport::~SSHTransport() = default;

std::shared_ptr<SSHSession> SSHTransport::client() const
{
    std::lock_guard lock(m_clientMutex);
    return m_client;
}

std::shared_ptr<SSHSession> SSHTransport::requireClient() const
{
    std::shared_ptr<SSHSession> session = client();
    if (!session)
        throw RouterOSError::notConnected();
    return session;
}

QCoro::Task<void> SSHTransport::connect()
{
    const SSHSession::Endpoint endpoint{m_credentials.host, m_credentials.sshPort,
                                        m_credentials.username, m_credentials.password};
    const SSHSession::HostKeyCheck check = [host = m_credentials.host,
                                            trust = m_hostKeyTrust](const QByteArray &keyBlob) {
        validateHostKey(host, trust, keyBlob);
    };
    // Lambdas are named before a co_await: GCC 12 breaks the captures of a
    // lambda that is a temporary of a co_await expression.
    const auto open = [endpoint, check](CancelToken token) {
        return SSHSession::open(endpoint, check, token);
    };
    std::shared_ptr<SSHSession> session;
    try {
        session = co_await withTimeout(m_clock, connectLimit, open);
    } catch (const RouterOSError &) {
        throw;
    } catch (const SSHError &error) {
        if (error.kind() == SSHError::Kind::authenticationRefused)
            throw RouterOSError::transportUnavailable(refusedPasswordText());
        throw RouterOSError::transportUnavailable(QStringLiteral("SSH-Verbindung fehlgeschlagen: ")
                                                  + error.errorDescription());
    } catch (const std::exception &error) {
        throw RouterOSError::transportUnavailable(QStringLiteral("SSH-Verbindung fehlgeschlagen: ")
                                                  + describeError(error));
    }
    std::shared_ptr<SSHSession> previous;
    {
        std::lock_guard lock(m_clientMutex);
        previous = std::exchange(m_client, session);
    }
    if (previous)
        co_await previous->close();
}

QCoro::Task<void> SSHTransport::disconnect()
{
    std::shared_ptr<SSHSession> session;
    {
        std::lock_guard lock(m_clientMutex);
        session = std::exchange(m_client, nullptr);
    }
    if (session)
        co_await session->close();
}

QCoro::Task<int> SSHTransport::execute(QString command, std::chrono::milliseconds limit,
                                       std::function<void(QByteArrayView)> collect)
{
    const std::shared_ptr<SSHSession> session = requireClient();
    const auto decoder = std::make_shared<SSHOutputDecoder>();
    const auto execute = [session, command, decoder, collect](CancelToken token) {
        return session->exec(
            command,
            [decoder, collect](QByteArrayView bytes, bool isStandardError) {
                collect(decoder->append(bytes, isStandardError));
            },
            token);
    };
    const int status = co_await withTimeout(m_clock, limit, execute);
    collect(decoder->finish());
    co_return status;
}

QCoro::Task<QString> SSHTransport::run(QString command, std::chrono::milliseconds limit,
                                       bool returnOutputOnFailure)
{
    const auto text = std::make_shared<QString>();
    const std::function<void(QByteArrayView)> collect = [text](QByteArrayView piece) {
        appendGrowingByAnEighth(*text, SSHOutputDecoder::text(piece));
    };
    const int status = co_await execute(command, limit, collect);
    QString output = std::move(*text);
    if (status != 0)
        acceptFailedCommand(status, command, output.trimmed(), returnOutputOnFailure);
    co_return output;
}

QCoro::Task<QByteArray> SSHTransport::runForUtf8(QString command, std::chrono::milliseconds limit)
{
    const auto text = std::make_shared<QByteArray>();
    const std::function<void(QByteArrayView)> collect = [text](QByteArrayView piece) {
        appendGrowingByAnEighth(*text, piece);
    };
    const int status = co_await execute(command, limit, collect);
    QByteArray output = std::move(*text);
    if (status != 0)
        acceptFailedCommand(status, command, QString::fromUtf8(output).trimmed(), false);
    co_return output;
}

QCoro::Task<void> SSHTransport::runIgnoringFailures(QString command)
{
    if (!client())
        co_return;
    try {
        co_await run(command, commandLimit);
    } catch (...) {
        // The router restarting (or refusing) is the caller's to find out.
    }
}

QCoro::Task<void> SSHTransport::runRestart(QString command)
{
    requireClient();
    try {
        co_await run(command, commandLimit);
    } catch (const SSHError &error) {
        // The restart ends the session, often before the command returns.
        if (error.kind() != SSHError::Kind::sessionLost)
            throw;
    }
}

QCoro::Task<void> SSHTransport::runWrite(QString command, bool sessionDropCountsAsSuccess)
{
    requireClient();
    QString output;
    try {
        output = co_await run(command, commandLimit);
    } catch (const SSHError &error) {
        // The reset restarts the router, which may end the session before
        // the command returns.
        if (!sessionDropCountsAsSuccess || error.kind() != SSHError::Kind::sessionLost)
            throw;
    }
    refuseOnOutput(output);
}

QCoro::Task<qint64> SSHTransport::runCount(QString command)
{
    const QString output = co_await run(command, commandLimit);
    const std::optional<qint64> count = TextParsing::integer(output.trimmed());
    if (!count || *count < 0)
        throw RouterOSError::invalidResponse(QStringLiteral("Keine Anzahl als Antwort auf \"%1\": \"%2\"")
                                                 .arg(RouterOSCommand::maskedCommandText(command),
                                                      output.trimmed()));
    co_return *count;
}

// Reads

QCoro::Task<RouterDeviceInfo> SSHTransport::fetchDeviceInfo()
{
    co_return RouterOSCliParser::parseDeviceInfo(
        co_await run(QStringLiteral("/system resource print without-paging"), commandLimit));
}

QCoro::Task<QList<NetworkInterface>> SSHTransport::fetchInterfaces()
{
    co_return RouterOSCliParser::parseInterfaces(
        co_await run(QStringLiteral("/interface print without-paging terse"), commandLimit));
}

QCoro::Task<FirewallRuleCounts> SSHTransport::fetchFirewallRuleCounts()
{
    FirewallRuleCounts counts;
    counts.filterRuleCount = co_await runCount(QStringLiteral("/ip firewall filter print count-only"));
    counts.natRuleCount = co_await runCount(QStringLiteral("/ip firewall nat print count-only"));
    co_return counts;
}

QCoro::Task<RouterOSMenuItemList> SSHTransport::fetchMenuItems(QString menuPath)
{
    RouterOSCommand::validateMenuPath(menuPath);

    std::optional<QString> withIds;
    try {
        withIds = co_await run(menuPath + QStringLiteral(" print without-paging terse show-ids"), commandLimit);
    } catch (const RouterOSError &error) {
        if (error.kind() != RouterOSError::Kind::invalidResponse)
            throw;
    }
    if (withIds && !rejectsTerse(*withIds))
        co_return RouterOSCliParser::parseGenericItems(*withIds, {}, RouterOSCliParser::bareBooleans(menuPath));

    std::optional<QString> terse;
    try {
        terse = co_await run(menuPath + QStringLiteral(" print without-paging terse"), commandLimit);
    } catch (const RouterOSError &error) {
        if (error.kind() != RouterOSError::Kind::invalidResponse || !rejectsTerse(error.payload()))
            throw;
    }
    if (terse && !rejectsTerse(*terse)) {
        const QString ids = co_await run(QStringLiteral(":put [") + menuPath + QStringLiteral(" find]"),
                                         commandLimit);
        co_return RouterOSCliParser::parseGenericItems(
            *terse, ids.trimmed().split(QLatin1Char(';'), Qt::SkipEmptyParts), RouterOSCliParser::bareBooleans(menuPath));
    }

    // A menu without items.
    const QString plain = co_await run(menuPath + QStringLiteral(" print without-paging"), commandLimit);
    co_return RouterOSMenuItemList{RouterOSCliParser::parseSingletonItem(plain)};
}

QCoro::Task<QSet<QString>> SSHTransport::fetchFieldValues(QString menuPath, QString whereField,
                                                          QString whereValue, QString returnField)
{
    RouterOSCommand::validateMenuPath(menuPath);
    requirePropertyName(whereField);
    requirePropertyName(returnField);
    static const QStringList bareWords{QStringLiteral("yes"), QStringLiteral("no"),
                                       QStringLiteral("true"), QStringLiteral("false")};
    const QString literal = bareWords.contains(whereValue) ? whereValue : RouterOSCommand::quoted(whereValue);
    const QString script = QStringLiteral(":foreach i in=[") + menuPath + QStringLiteral(" find ")
                           + whereField + QLatin1Char('=') + literal + QStringLiteral("] do={:put [")
                           + menuPath + QStringLiteral(" get $i ") + returnField + QStringLiteral("]}");
    const QString output = co_await run(script, commandLimit);
    QSet<QString> values;
    for (const QString &line : TextLines::nonEmptyLines(output)) {
        const QString value = TextLines::trimmedBlanks(line);
        if (!value.isEmpty())
            values.insert(value);
    }
    co_return values;
}

QCoro::Task<QString> SSHTransport::runDiagnosticCommand(QString command)
{
    co_return co_await run(command, commandLimit, true);
}

QCoro::Task<QByteArray> SSHTransport::exportConfiguration()
{
    std::optional<QByteArray> withSecrets;
    try {
        withSecrets = co_await runForUtf8(QStringLiteral("/export terse show-sensitive"), exportLimit);
    } catch (const RouterOSError &error) {
        if (error.kind() != RouterOSError::Kind::invalidResponse)
            throw;
    }
    if (withSecrets)
        co_return *withSecrets;
    co_return co_await runForUtf8(QStringLiteral("/export terse"), exportLimit);
}

// Writes and maintenance

QCoro::Task<void> SSHTransport::apply(RouterOSCommand command)
{
    command.validate();
    requireClient();
    // The command line changes nothing and says nothing when a find clause
    // matches no item; an item named by its id must still be there.
    const RouterOSCommand::Operation &operation = command.operation();
    if (operation.kind() != RouterOSCommand::Operation::Kind::add
        && operation.kind() != RouterOSCommand::Operation::Kind::run
        && operation.matchField() == QLatin1String(".id")) {
        const qint64 count = co_await runCount(QStringLiteral(":put [:len [") + command.menuPath()
                                               + QStringLiteral(" find .id=") + RouterOSCommand::quoted(operation.matchValue())
                                               + QStringLiteral("]]"));
        if (count == 0)
            throw RouterOSError::invalidResponse(QStringLiteral("Kein Eintrag mit .id=") + operation.matchValue()
                                                 + QStringLiteral(" unter ") + command.menuPath()
                                                 + QStringLiteral(" gefunden"));
    }
    refuseOnOutput(co_await run(command.cliLine(), commandLimit));
}

const QString &SSHTransport::refusedPasswordText()
{
    static const QString text = QStringLiteral(
        "SSH-Anmeldung abgelehnt: Passwort falsch, oder der Router lässt für diesen Benutzer nur noch "
        "SSH-Schlüssel zu. Abhilfe am Router: /ip ssh set password-authentication=yes");
    return text;
}

QCoro::Task<void> SSHTransport::flushConnections(QString firstNetwork, QString secondNetwork)
{
    if (!isPlainCIDR(firstNetwork) || !isPlainCIDR(secondNetwork))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiges Netzwerkformat: ") + firstNetwork
                                             + QStringLiteral(" / ") + secondNetwork);
    co_await runWrite(FirewallConfig::connectionRemovalLines(firstNetwork, secondNetwork).join(QLatin1Char('\n')),
                      false);
}

QCoro::Task<void> SSHTransport::resetToFactoryDefaults(FactoryResetOptions options)
{
    const QString command = options.command(); // refuses a bad script name before anything is sent
    co_await runWrite(command, true);
}

QCoro::Task<bool> SSHTransport::hasFlashDirectory()
{
    const QString output = co_await run(
        QStringLiteral(":put [:len [/file find where name=\"flash\" and type=\"directory\"]]"), commandLimit);
    co_return TextParsing::integer(output.trimmed()).value_or(0) > 0;
}

QCoro::Task<void> SSHTransport::reboot() { co_await runRestart(QStringLiteral("/system reboot")); }

// Files and restore scripts

QCoro::Task<void> SSHTransport::uploadScript(QString remoteName, QString contents)
{
    if (!HotspotLoginPage::isFilePath(remoteName))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Dateipfad: ") + remoteName);
    const std::shared_ptr<SSHSession> session = requireClient();
    const QList<HotspotLoginPage::File> files{HotspotLoginPage::File{remoteName, contents.toUtf8()}};
    co_await session->upload(QStringList(), files, CancelToken());
}

QCoro::Task<QString> SSHTransport::uploadFiles(QList<HotspotLoginPage::File> files, QString directory)
{
    if (!HotspotLoginPage::isFolderName(directory))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Ordnername: ") + directory);
    for (const HotspotLoginPage::File &file : files) {
        if (!HotspotLoginPage::isFilePath(file.path))
            throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Dateipfad: ") + file.path);
    }
    requireClient();
    const QString target = (co_await hasFlashDirectory() ? QStringLiteral("flash/") : QString()) + directory;
    const std::shared_ptr<SSHSession> session = requireClient();

    // Every folder a file needs, each after its parent: in plain character
    // order a path always comes after its own prefix.
    std::set<QString> subfolders;
    for (const HotspotLoginPage::File &file : files) {
        const QStringList pieces = file.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (qsizetype depth = 1; depth < pieces.size(); ++depth)
            subfolders.insert(pieces.first(depth).join(QLatin1Char('/')));
    }
    QStringList folders{target};
    for (const QString &subfolder : subfolders)
        folders << target + QLatin1Char('/') + subfolder;

    QList<HotspotLoginPage::File> placed;
    for (const HotspotLoginPage::File &file : files)
        placed.append({target + QLatin1Char('/') + file.path, file.data});
    co_await session->upload(folders, placed, CancelToken());
    co_return target;
}

QCoro::Task<void> SSHTransport::applyRestoreScript(QString remoteName)
{
    if (!FactoryResetOptions::isValidScriptName(remoteName))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Skriptname: ") + remoteName);
    co_await runWrite(QStringLiteral("/system reset-configuration no-defaults=yes run-after-reset=")
                          + RouterOSCommand::quoted(remoteName),
                      true);
}

// Device mode

QCoro::Task<bool> SSHTransport::requestDeviceModeChange(QString setting,
                                                        std::function<void(QString)> onOutput)
{
    if (!isDeviceModeSetting(setting))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültige Device-Mode-Einstellung: ") + setting);
    const std::shared_ptr<SSHSession> session = requireClient();

    const auto progress = std::make_shared<CountdownProgress>();
    const auto race = std::make_shared<DeviceModeRace>();
    CancelToken commandToken;
    CancelToken watchdogToken;
    deviceModeCommand(session, QStringLiteral("/system device-mode update ") + setting, onOutput, progress,
                      race, commandToken, &m_clock);
    deviceModeWatchdog(progress, race, watchdogToken, &m_clock);

    co_await race->decided.wait();
    using Party = DeviceModeRace::Party;
    const Party winner = *race->winner;
    if (winner == Party::command)
        watchdogToken.cancel();
    else
        commandToken.cancel(); // cuts the session off
    if (!race->error)
        session->abort(); // a decided change ends the session; the router restarts
    co_await race->commandEnded.wait();
    co_await race->watchdogEnded.wait();
    if (race->error)
        std::rethrow_exception(race->error);
    co_return race->result;
}

// Terminal

QCoro::Task<void> SSHTransport::runTerminal(int columns, int rows, TerminalInputStream input,
                                            std::function<void(QByteArray)> onOutput)
{
    const std::shared_ptr<SSHSession> session = requireClient();
    AsyncQueue<QByteArray> output;
    const auto failure = std::make_shared<std::exception_ptr>();
    terminalShell(session, columns, rows, input, output, failure);
    while (const std::optional<QByteArray> chunk = co_await output.next()) {
        if (onOutput)
            onOutput(*chunk);
    }
    if (*failure)
        std::rethrow_exception(*failure);
}

// Packages, updates and firmware

QCoro::Task<RouterPackageList> SSHTransport::fetchPackages()
{
    RouterPackageList list;
    list.packages = RouterPackage::parseList(co_await run(
        QStringLiteral(":foreach i in=[/system package find] do={:put ([/system package get $i name] . \";\" "
                       ". [/system package get $i available] . \";\" . [/system package get $i disabled] "
                       ". \";\" . [/system package get $i scheduled] . \";\" . [/system package get $i size] "
                       ". \";\" . [/system package get $i version])}"),
        commandLimit));
    if (client()) {
        try {
            const QString free = co_await run(QStringLiteral(":put [/system resource get free-hdd-space]"),
                                              commandLimit);
            list.freeSpaceBytes = TextParsing::integer(free.trimmed());
        } catch (...) {
            // The list is still worth showing without the free space.
        }
    }
    co_return list;
}

QCoro::Task<void> SSHTransport::runPackageAction(RouterPackageAction action, QString name)
{
    if (!RouterPackage::isValidName(name))
        throw RouterOSError::invalidResponse(QStringLiteral("Ungültiger Paketname: ") + name);
    requireClient();
    refuseOnOutput(co_await run(packageCommandLine(action, name), commandLimit));
}

QCoro::Task<void> SSHTransport::applyPackageChanges()
{
    co_await runIgnoringFailures(PackageChangePlan::applyChangesCommandLine());
}

QCoro::Task<void> SSHTransport::checkForPackageUpdates()
{
    co_await runIgnoringFailures(PackageChangePlan::updateCheckCommandLine());
}

QCoro::Task<void> SSHTransport::installPackageUpdate()
{
    co_await runRestart(QStringLiteral("/system package update install"));
}

QCoro::Task<QString> SSHTransport::upgradeRouterboardFirmware()
{
    co_return co_await run(QStringLiteral("/system routerboard upgrade"), commandLimit);
}
