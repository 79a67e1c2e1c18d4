#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

class SSHTestServer;

// OpenSSH's own client logging in to an SSHTestServer with its password
// (through SSH_ASKPASS) and its host key pinned, for benchmarks that
// compare the program with it. With a control master, the first call logs
// in and every later call only opens a channel on that connection.
class OpenSSHClient
{
public:
    explicit OpenSSHClient(const SSHTestServer &server);
    ~OpenSSHClient();
    OpenSSHClient(const OpenSSHClient &) = delete;
    OpenSSHClient &operator=(const OpenSSHClient &) = delete;

    // The options for logging in as `user`, ending with the host.
    QStringList arguments(const QString &user) const;
    QProcessEnvironment environment() const { return m_environment; }

    // The multiplexed connection as the server's test user.
    bool startMaster();
    QByteArray run(const QString &commandLine);
    // The options of a call over that connection, ending with the host.
    QStringList masterArguments() const;

private:
    int ssh(const QStringList &extra);

    const SSHTestServer &m_server;
    QTemporaryDir m_folder;
    QProcessEnvironment m_environment;
    bool m_masterStarted = false;
};
