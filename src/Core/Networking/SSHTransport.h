#pragma once

#include "Core/Async/AsyncQueue.h"
#include "Core/Async/Clock.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Networking/FingerprintTrustStore.h"
#include "Core/Networking/RouterOSShell.h"
#include "Core/Networking/SSHTerminalInput.h"

#include <QByteArray>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class SSHSession;

// The RouterOS command line over SSH with password login: one exec channel
// per command on one session, the host key pinned in `hostKeyTrust` and
// checked before the password is sent. Every call runs under a time limit on
// `clock` (10 s to open the session, 30 s per command, 240 s for the
// export); the device-mode change, SFTP uploads and the terminal have none.
//
// One transport per connection; callers run one operation at a time, except
// that disconnect() may end a running terminal or device-mode change.
class SSHTransport : public RouterOSShell
{
public:
    using TerminalInput = SSHTerminalInput;
    using TerminalInputStream = AsyncQueue<SSHTerminalInput>;

    static constexpr std::chrono::milliseconds connectLimit{10000};
    static constexpr std::chrono::milliseconds commandLimit{30000};
    static constexpr std::chrono::milliseconds exportLimit{240000};

    // The failure of a login the router refused: it was reached.
    static const QString &refusedPasswordText();

    SSHTransport(RouterOSCredentials credentials, FingerprintTrustStore hostKeyTrust,
                 Clock &clock = Clock::steady());
    ~SSHTransport() override;

    const RouterOSCredentials &credentials() const { return m_credentials; }

    RouterOSTransportKind kind() const override { return RouterOSTransportKind::ssh; }
    QCoro::Task<void> connect() override;
    QCoro::Task<RouterDeviceInfo> fetchDeviceInfo() override;
    QCoro::Task<QList<NetworkInterface>> fetchInterfaces() override;
    QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() override;
    QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) override;
    QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                QString whereValue, QString returnField) override;
    QCoro::Task<void> apply(RouterOSCommand command) override;
    QCoro::Task<void> disconnect() override;

    QCoro::Task<QString> runDiagnosticCommand(QString command) override;
    QCoro::Task<QByteArray> exportConfiguration() override;
    QCoro::Task<void> flushConnections(QString firstNetwork, QString secondNetwork) override;
    QCoro::Task<void> resetToFactoryDefaults(FactoryResetOptions options) override;
    QCoro::Task<bool> hasFlashDirectory() override;
    QCoro::Task<void> uploadScript(QString remoteName, QString contents) override;
    QCoro::Task<QString> uploadFiles(QList<HotspotLoginPage::File> files, QString directory) override;
    QCoro::Task<bool> requestDeviceModeChange(QString setting,
                                              std::function<void(QString)> onOutput) override;
    QCoro::Task<void> applyRestoreScript(QString remoteName) override;
    // The restart and the update install succeed when the router took the
    // command, also when the restart cuts the session off; a refusal fails.
    QCoro::Task<void> reboot() override;
    QCoro::Task<void> checkForPackageUpdates() override;
    QCoro::Task<void> installPackageUpdate() override;
    QCoro::Task<QString> upgradeRouterboardFirmware() override;
    QCoro::Task<RouterPackageList> fetchPackages() override;
    QCoro::Task<void> runPackageAction(RouterPackageAction action, QString name) override;
    QCoro::Task<void> applyPackageChanges() override;

    // An interactive shell with a pseudo-terminal ("xterm-256color",
    // `columns` x `rows`): `input` is forwarded until it finishes, each output
    // chunk is handed to `onOutput` on the calling thread, in order. Returns
    // when the router closes the shell; fails when the session is lost.
    QCoro::Task<void> runTerminal(int columns, int rows, TerminalInputStream input,
                                  std::function<void(QByteArray)> onOutput);

    // Runs one RouterOS command within `limit` and returns its whole output
    // (standard output and standard error in arrival order, not trimmed). A
    // non-zero exit status fails with invalidResponse, unless
    // `returnOutputOnFailure` is set and the command printed something.
    QCoro::Task<QString> run(QString command, std::chrono::milliseconds limit,
                             bool returnOutputOnFailure = false);
    // The same, failing on any exit status but 0, with the output kept as
    // UTF-8 (half the memory of ASCII text in a QString), for output that is
    // written out as it is.
    QCoro::Task<QByteArray> runForUtf8(QString command, std::chrono::milliseconds limit);

private:
    // Runs one command within `limit`, handing its output to `collect` (on
    // the SSH session's thread) in valid UTF-8 pieces in arrival order, and
    // returns its exit status.
    QCoro::Task<int> execute(QString command, std::chrono::milliseconds limit,
                             std::function<void(QByteArrayView)> collect);
    std::shared_ptr<SSHSession> client() const;
    std::shared_ptr<SSHSession> requireClient() const;
    QCoro::Task<void> runIgnoringFailures(QString command);
    QCoro::Task<void> runWrite(QString command, bool sessionDropCountsAsSuccess);
    QCoro::Task<void> runRestart(QString command);
    QCoro::Task<qint64> runCount(QString command);

    const RouterOSCredentials m_credentials;
    const FingerprintTrustStore m_hostKeyTrust;
    Clock &m_clock;
    mutable std::mutex m_clientMutex;
    std::shared_ptr<SSHSession> m_client;
};
