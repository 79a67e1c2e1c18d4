#pragma once

#include "Core/Models/RouterOSCredentials.h"
#include "support/SSHTestAnswer.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// OpenSSH's sshd on 127.0.0.1, started for one test, standing in for a
// router's command line. It has its own configuration, host key and folders,
// and password login for a test user and for that name with "+t" appended
// (the terminal login). The test user exists only in sshd's own view of
// /etc/passwd (a private mount namespace), so the machine's accounts are not
// touched. Each command line is logged and answered from a table by a forced
// command; a shell request of the terminal login gets an interactive bash
// with the prompt terminalPrompt() (TERM as the client asked for), any other
// an interactive /bin/sh; the SFTP subsystem is the real sftp-server working
// in the user's home folder.
//
// Needs root (for the mount namespace and for sshd itself); start() says why
// it cannot run otherwise, so tests can skip.
class SSHTestServer
{
public:
    enum class Profile {
        standard,               // ed25519 host key, sshd's default algorithms
        legacyAlgorithmsOnly,   // only diffie-hellman-group14-sha1, aes128-ctr,
                                // hmac-sha1 and an ssh-rsa host key
    };

    explicit SSHTestServer(Profile profile = Profile::standard);
    ~SSHTestServer();
    SSHTestServer(const SSHTestServer &) = delete;
    SSHTestServer &operator=(const SSHTestServer &) = delete;

    // Starts sshd on a free port; false when it cannot run here.
    bool start();
    QString skipReason() const { return m_skipReason; }

    QString host() const { return QStringLiteral("127.0.0.1"); }
    quint16 port() const { return m_port; }
    QString userName() const { return QStringLiteral("kestrune"); }
    QString terminalUserName() const { return userName() + QStringLiteral("+t"); }
    static QString terminalPrompt() { return QStringLiteral("[kestrune+t] > "); }
    QString password() const { return m_password; }
    // Host, test user and password, the server's port as SSH port.
    RouterOSCredentials credentials() const;

    // The SHA-256 fingerprint of the host key sshd presents.
    QString hostKeyFingerprint() const;
    // The host key as a known_hosts line, for OpenSSH's own client.
    QByteArray knownHostsLine() const;
    // Stores that fingerprint for host() in the SSH host-key trust store.
    void trustHostKey() const;

    // How the forced command answers `commandLine` (exactly as sent). Command
    // lines without an answer print nothing and exit with 0.
    //
    // A small router with state: an answer given for a `phase` holds while
    // the server is in that phase (setPhase(), or an answer's
    // SSHTestAnswer::setPhase step), before the answer for any phase; the
    // default answer of the phase comes before the general default. With a
    // list of answers the n-th run of that command line in that phase gets
    // the n-th answer, and the last one stays.
    void setAnswer(const QString &commandLine, const SSHTestAnswer &answer, const QString &phase = QString());
    void setAnswers(const QString &commandLine, const QList<SSHTestAnswer> &answers,
                    const QString &phase = QString());
    void setDefaultAnswer(const SSHTestAnswer &answer, const QString &phase = QString());
    void setPhase(const QString &phase);
    QString phase() const;
    void openGate(const QString &name);

    // Every command line the forced command ran, in order.
    QStringList commands() const;
    // The process ids of the terminal login's shells, in the order they started.
    QList<qint64> terminalShells() const;
    // Empties the command log, the SFTP log and the list of terminal shells.
    void clearLogs();
    // Between tests: empty logs, every command without an answer of its own
    // answered with nothing, no phase, and every sequence from its start.
    void reset();
    // sshd's own log (LogLevel DEBUG1) and sftp-server's log (DEBUG1).
    QString sshdLog() const;
    QString sftpLog() const;
    // The test user's home folder, where SFTP paths are rooted.
    QString homePath() const;
    // Makes a folder below the home folder that the test user owns.
    void createHomeFolder(const QString &relativePath) const;

private:
    bool prepare();
    bool launch();
    void writeConfig() const;
    // The answers of `phase` ("table/" for any phase), and one command
    // line's among them.
    static QString tableFolder(const QString &phase);
    static QString answerFolder(const QString &commandLine, const QString &phase);
    void writeAnswers(const QString &folder, const QList<SSHTestAnswer> &answers);
    void writeAnswer(const QString &folder, const SSHTestAnswer &answer);
    QString path(const QString &relative) const;
    QList<QByteArray> publicKey() const;

    Profile m_profile;
    std::unique_ptr<QTemporaryDir> m_root;
    QProcess m_process;
    quint16 m_port = 0;
    QString m_password;
    QString m_skipReason;
};

// Starts `server` or skips the test with the reason.
#define KESTRUNE_START_SSHD(server)                                                                \
    do {                                                                                           \
        if (!(server).start())                                                                     \
            QSKIP(qPrintable((server).skipReason()));                                              \
    } while (false)
