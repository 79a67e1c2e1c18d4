#include "Core/Services/NetworkToolsService.h"

#include "Core/Networking/ShellFactory.h"
#include "Core/Services/RouterAccess.h"
#include "Core/Services/RouterSpeedTest.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QLatin1String gatewayCommand{":put [/ip route get ([find dst-address=0.0.0.0/0 active]->0) immediate-gw]"};
constexpr QLatin1String deviceModeRefusal{"not allowed by device-mode"};

bool isSafeCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '-'
           || u == ':';
}

// The router's answer, or nothing when the command failed.
QCoro::Task<std::optional<QString>> tryCommand(RouterOSShell &shell, QString command)
{
    try {
        QString output = co_await shell.runDiagnosticCommand(command);
        co_return output;
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

} // namespace

NetworkToolsService::ToolError::ToolError(Kind kind, const QString &text, const QString &description)
    : PlatformError(description), m_kind(kind), m_text(text)
{
}

NetworkToolsService::ToolError NetworkToolsService::ToolError::unsafeInput(const QString &text)
{
    return ToolError(Kind::unsafeInput, text,
                     QLatin1Char('"') + text
                         + QStringLiteral("\" enthält Zeichen, die hier nicht sicher sind (nur Buchstaben, "
                                          "Ziffern, \".\", \"-\", \":\" erlaubt)."));
}

NetworkToolsService::NetworkToolsService(RouterAccess &connection, std::optional<SpeedTestEndpoint> speedTest)
    : m_connection(&connection), m_speedTest(std::move(speedTest))
{
}

QString NetworkToolsService::sanitized(const QString &text)
{
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), isSafeCharacter))
        throw ToolError::unsafeInput(text);
    return text;
}

QCoro::Task<QString> NetworkToolsService::runOneShot(QString command, RouterOSCredentials credentials) const
{
    const auto run = [command](RouterOSShell &shell) { return shell.runDiagnosticCommand(command); };
    co_return co_await ShellFactory::runSession(m_connection->makeShell(credentials), run);
}

QCoro::Task<QString> NetworkToolsService::ping(QString address, int count, RouterOSCredentials credentials) const
{
    const QString command = QStringLiteral("/ping ") + sanitized(address) + QStringLiteral(" count=")
                            + QString::number(count);
    co_return co_await runOneShot(command, std::move(credentials));
}

QCoro::Task<QString> NetworkToolsService::traceroute(QString address, RouterOSCredentials credentials) const
{
    const QString command = QStringLiteral("/tool traceroute ") + sanitized(address)
                            + QStringLiteral(" count=1 duration=10");
    co_return co_await runOneShot(command, std::move(credentials));
}

QCoro::Task<QString> NetworkToolsService::dnsLookup(QString hostName, RouterOSCredentials credentials) const
{
    const QString script = resolveScript(sanitized(hostName));
    co_return co_await runOneShot(script, std::move(credentials));
}

QString NetworkToolsService::resolveScript(const QString &name)
{
    // RouterOS reads "\\." inside a quoted string as "\.": the regular
    // expression matches names that begin with the name and a dot.
    const QString escapedDot = QStringLiteral("\\\\.");
    QString pattern = QStringLiteral("^") + QString(name).replace(QLatin1Char('.'), escapedDot) + escapedDot;
    return QStringLiteral("{ :local n \"") + name + QStringLiteral("\"; ")
           + QStringLiteral(":local f [/ip dns static find where name~\"") + pattern + QStringLiteral("\"]; ")
           + QStringLiteral(":if ([:len $f] > 0) do={ :set n [/ip dns static get ($f->0) name] }; ")
           + QStringLiteral(":put ($n . \": \" . [:resolve $n]) }");
}

qint64 NetworkToolsService::secondDownloadBytes(double firstMbps)
{
    // Eight seconds at the first rate: Mbit/s × 1,000,000 / 8 bits × 8 s.
    const double bytes = firstMbps * 1000000.0 * 0.125 * 8.0;
    if (!(bytes > double(smallestSecondDownloadBytes)))
        return smallestSecondDownloadBytes;
    if (bytes > double(largestSecondDownloadBytes))
        return largestSecondDownloadBytes;
    return qint64(std::trunc(bytes));
}

QString NetworkToolsService::fetchCommand(const SpeedTestEndpoint &endpoint, qint64 bytes)
{
    // Only a sanitised host and digits get into it, nothing that RouterOS
    // would read inside a quoted string.
    sanitized(endpoint.authority());
    const QUrl url = endpoint.url(QStringLiteral("http"), QStringLiteral("/__down"), QStringLiteral("bytes"),
                                  QString::number(bytes));
    return QStringLiteral(":put [/tool fetch url=\"") + url.toString(QUrl::FullyEncoded)
           + QStringLiteral("\" output=none as-value]");
}

QCoro::Task<NetworkToolsService::RouterSpeedTestResult>
NetworkToolsService::routerSpeedTest(RouterOSCredentials credentials) const
{
    const SpeedTestEndpoint endpoint = m_speedTest.value_or(SpeedTestEndpoint::standard());
    Clock *timer = &m_connection->clock();
    const auto measure = [endpoint, timer](RouterOSShell &shell) -> QCoro::Task<RouterSpeedTestResult> {
        RouterSpeedTestResult result;
        if (const std::optional<QString> gateway = co_await tryCommand(shell, QString(gatewayCommand)))
            result.wanInterface = RouterSpeedTest::interface(*gateway);
        if (result.wanInterface) {
            const QString command = QStringLiteral("/interface ethernet monitor ") + *result.wanInterface
                                    + QStringLiteral(" once");
            if (const std::optional<QString> monitor = co_await tryCommand(shell, command))
                result.wanPortMbps = RouterSpeedTest::linkRateMbps(*monitor);
        }

        // One download of `bytes` by the router, timed here. An endpoint the
        // command may not carry measures nothing, as a failed download does.
        const auto timedDownload = [&](qint64 bytes) -> QCoro::Task<std::optional<double>> {
            std::optional<QString> command;
            try {
                command = fetchCommand(endpoint, bytes);
            } catch (const ToolError &) {
            }
            if (!command)
                co_return std::nullopt;
            const std::chrono::milliseconds start = timer->now();
            const std::optional<QString> output = co_await tryCommand(shell, *command);
            if (!output)
                co_return std::nullopt;
            if (output->contains(deviceModeRefusal))
                result.fetchBlockedByDeviceMode = true;
            const std::optional<qint64> downloaded = RouterSpeedTest::downloadedBytes(*output);
            if (!downloaded)
                co_return std::nullopt;
            const double elapsed = double((timer->now() - start).count()) / 1000.0;
            co_return elapsed > 0 ? double(*downloaded) * 8.0 / elapsed / 1000000.0 : 0.0;
        };

        const std::optional<double> first = co_await timedDownload(firstDownloadBytes);
        if (first) {
            const std::optional<double> second = co_await timedDownload(secondDownloadBytes(*first));
            result.downloadMbps = second ? second : first;
        }
        co_return result;
    };
    co_return co_await ShellFactory::runSession(m_connection->makeShell(credentials), measure);
}
