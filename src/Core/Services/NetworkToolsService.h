#pragma once

#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Services/SpeedTestEndpoint.h"

#include <QCoroTask>
#include <QString>

#include <optional>

class RouterAccess;

// Diagnostics that the router runs itself, each in a command-line session of
// its own that the connection makes beside the main connection (the
// simulated router for the test environment's host), closed again at once,
// also after a failure; the connection's transport queue is never used.
// Every value that goes into a command passes sanitized() first. Times are
// taken on the connection's clock.
//
// Made from the connection, which must outlive it; holds nothing else.
class NetworkToolsService
{
public:
    // A value refused before it could reach a router command.
    class ToolError : public PlatformError
    {
    public:
        enum class Kind { unsafeInput };

        static ToolError unsafeInput(const QString &text);

        Kind kind() const { return m_kind; }
        const QString &text() const { return m_text; }

    private:
        ToolError(Kind kind, const QString &text, const QString &description);

        Kind m_kind;
        QString m_text;
    };

    struct RouterSpeedTestResult
    {
        std::optional<QString> wanInterface;
        std::optional<double> wanPortMbps;
        // The second download's rate, else the first's.
        std::optional<double> downloadMbps;
        bool fetchBlockedByDeviceMode = false;

        bool operator==(const RouterSpeedTestResult &other) const = default;
    };

    static constexpr qint64 firstDownloadBytes = 2000000;
    static constexpr qint64 smallestSecondDownloadBytes = 5000000;
    static constexpr qint64 largestSecondDownloadBytes = 100000000;

    // `speedTest`: the speed-test service the router downloads from; empty
    // for the public one.
    explicit NetworkToolsService(RouterAccess &connection,
                                 std::optional<SpeedTestEndpoint> speedTest = std::nullopt);

    // `text` unchanged when it is not empty and holds only ASCII letters,
    // digits, ".", "-" and ":"; otherwise ToolError::unsafeInput.
    static QString sanitized(const QString &text);

    // Diagnostics of one device, run by the router in a session of their
    // own; each returns everything the router printed. A value with a
    // character outside sanitized()'s set fails before any connection.
    // "/ping <address> count=<count>".
    QCoro::Task<QString> ping(QString address, int count, RouterOSCredentials credentials) const;
    // "/tool traceroute <address> count=1 duration=10".
    QCoro::Task<QString> traceroute(QString address, RouterOSCredentials credentials) const;
    // Resolves `hostName` on the router: the first static DNS name that
    // begins with it and a dot (the name with its local domain), else the
    // bare name. Prints "<name>: <address>".
    QCoro::Task<QString> dnsLookup(QString hostName, RouterOSCredentials credentials) const;
    // The script of dnsLookup() for a name that passed sanitized().
    static QString resolveScript(const QString &name);

    // The router names its internet interface and that port's link rate, and
    // downloads test data from the speed-test service twice, timed here: a
    // small download, then one sized to last about eight seconds. Fails only
    // when the session cannot be opened; a failed command leaves its value
    // absent.
    QCoro::Task<RouterSpeedTestResult> routerSpeedTest(RouterOSCredentials credentials) const;

    // The second download for a first rate: the bytes of eight seconds at
    // that rate, between 5,000,000 and 100,000,000.
    static qint64 secondDownloadBytes(double firstMbps);
    // The fetch command for `bytes` from `endpoint` over plain HTTP.
    static QString fetchCommand(const SpeedTestEndpoint &endpoint, qint64 bytes);

private:
    // Connects a session of its own, runs `command` and disconnects, also
    // after a failed command; a failed connect leaves nothing to close.
    QCoro::Task<QString> runOneShot(QString command, RouterOSCredentials credentials) const;

    RouterAccess *m_connection;
    std::optional<SpeedTestEndpoint> m_speedTest;
};
