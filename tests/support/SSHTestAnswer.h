#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the test sshd's forced command does for one command line: a sequence
// of steps (output on either stream, pauses, waiting for a gate the test
// opens, dropping the whole SSH session, moving the server into another
// phase) and an exit status.
class SSHTestAnswer
{
public:
    struct Step
    {
        enum class Kind { standardOutput, standardError, pause, gate, dropSession, phase };
        Kind kind;
        QByteArray bytes; // output, the gate's or the phase's name
        int milliseconds = 0;
    };

    SSHTestAnswer() = default;

    // Prints `bytes` on standard output and exits with `exitCode`.
    static SSHTestAnswer output(const QByteArray &bytes, int exitCode = 0);

    SSHTestAnswer &out(const QByteArray &bytes);
    SSHTestAnswer &err(const QByteArray &bytes);
    SSHTestAnswer &pause(int milliseconds);
    // Waits until the test calls SSHTestServer::openGate(name).
    SSHTestAnswer &waitForGate(const QString &name);
    // Kills the server side of the SSH session: the client sees the
    // connection drop without an exit status.
    SSHTestAnswer &dropSession();
    // Puts the server into `phase` (see SSHTestServer::setAnswer).
    SSHTestAnswer &setPhase(const QString &phase);
    SSHTestAnswer &exitCode(int code);

    const QList<Step> &steps() const { return m_steps; }
    int code() const { return m_exitCode; }

private:
    QList<Step> m_steps;
    int m_exitCode = 0;
};
