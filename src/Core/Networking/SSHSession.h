#pragma once

#include "Core/Async/AsyncQueue.h"
#include "Core/Async/CancelToken.h"
#include "Core/Models/HotspotLoginPage.h"
#include "Core/Networking/SSHTerminalInput.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One SSH connection with password login (libssh), and the worker thread
// that alone touches it: libssh is blocking and a session may be used by one
// thread at a time. Every operation is a job on that thread; callers await it
// and resume on their own thread. Jobs run one after another.
//
// Cancelling an operation's token shuts the socket down, so that whatever
// libssh call is blocked returns; the session is unusable afterwards. An
// operation always returns after its job has ended.
//
// libssh never reads ~/.ssh/config or a known_hosts file here: the host key is
// handed to the caller's check instead.
class SSHSession : public std::enable_shared_from_this<SSHSession>
{
public:
    struct Endpoint
    {
        QString host;
        qint64 port = 22;
        QString userName;
        QString password;
    };

    // Runs on the worker thread after the key exchange, before the password
    // is sent, with the host key's SSH wire blob. Throws to refuse the key;
    // the open then fails with that exception.
    using HostKeyCheck = std::function<void(const QByteArray &keyBlob)>;

    // A channel's output, on the worker thread, chunk by chunk in arrival
    // order.
    using OutputSink = std::function<void(QByteArrayView bytes, bool isStandardError)>;

    ~SSHSession();
    SSHSession(const SSHSession &) = delete;
    SSHSession &operator=(const SSHSession &) = delete;

    // TCP connection (its own 30 s limit), handshake, host-key check, login.
    // Fails with SSHError (connectionFailed, authenticationRefused,
    // sessionLost when cancelled) or with what the check threw.
    static QCoro::Task<std::shared_ptr<SSHSession>> open(Endpoint endpoint, HostKeyCheck check,
                                                        CancelToken token);

    // Runs one command on a new exec channel (no environment, no shell) and
    // returns its exit status. Fails with SSHError when the session is lost
    // or the channel is refused, and (requestFailed) when the output passes
    // RouterOSTransport::maximumReplyBytes; the channel is then closed.
    QCoro::Task<int> exec(QString command, OutputSink sink, CancelToken token);

    // An interactive shell with a pseudo-terminal of type "xterm-256color":
    // forwards `input` until it finishes or a write fails, hands the output
    // to `sink`, and returns when the server closes the channel.
    QCoro::Task<void> runShell(int columns, int rows, AsyncQueue<SSHTerminalInput> input,
                               OutputSink sink, CancelToken token);

    // Over SFTP: creates each folder in order (failures ignored, e.g. when it
    // exists), then writes each file (create, truncate) in chunks of at most
    // 32 KiB. Paths are relative to the server's starting folder.
    QCoro::Task<void> upload(QStringList folders, QList<HotspotLoginPage::File> files,
                             CancelToken token);

    // Ends the session; a job still running is cut off first. Never fails.
    QCoro::Task<void> close();

    // Shuts the socket down so that a blocked call returns. Any thread.
    void abort();

private:
    struct Worker;

    SSHSession();

    template<typename T>
    QCoro::Task<T> onWorker(std::function<T(Worker &)> job, CancelToken token);

    std::unique_ptr<Worker> m_worker;
};
