#pragma once

#include "Core/Async/Clock.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/SpeedTestEndpoint.h"

#include <QCoroTask>
#include <QString>

#include <optional>

// Diagnostics that the router runs itself, each in a command-line session of
// its own beside the main connection (the simulated router for the test
// environment's host), closed again at once, also after a failure; the
// connection service's transport queue is never used. Every value that goes
// into a command passes sanitized() first. Holds nothing between calls.
class NetworkToolsService
{
public:
    // What the service works with; the program leaves every member empty.
    struct Environment
    {
        ShellFactory::Maker makeShell;                // empty: ShellFactory::make
        Clock *clock = nullptr;                       // null: the steady clock
        std::optional<SpeedTestEndpoint> speedTest;   // empty: the public service
    };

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

    NetworkToolsService();
    explicit NetworkToolsService(Environment environment);

    // `text` unchanged when it is not empty and holds only ASCII letters,
    // digits, ".", "-" and ":"; otherwise ToolError::unsafeInput.
    static QString sanitized(const QString &text);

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
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const;
    Clock &clock() const;
    SpeedTestEndpoint speedTestEndpoint() const;

    Environment m_environment;
};
