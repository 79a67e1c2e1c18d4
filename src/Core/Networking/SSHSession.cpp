#include "Core/Networking/SSHSession.h"

#include "Core/Networking/RouterOSTransport.h"
#include "Core/Networking/SSHError.h"

#include <libssh/callbacks.h>
#include <libssh/libssh.h>
#include <libssh/sftp.h>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>

namespace {

constexpr std::chrono::milliseconds tcpConnectTimeout{30000};
// libssh's own limit for its blocking steps (handshake, channel requests,
// SFTP replies); commands themselves are limited by the callers.
constexpr long libsshTimeoutSeconds = 30;
constexpr qsizetype sftpChunkSize = 32 * 1024;
constexpr int pumpPollMilliseconds = 1000;

// libssh's default algorithm lists (0.10), and what routers with older
// RouterOS versions may still need on top of them, offered after the
// defaults, never instead of them.
struct AlgorithmSetting
{
    ssh_options_e option;
    const char *defaults;
    const char *added;
};

const char *const defaultKeyExchange =
    "curve25519-sha256,curve25519-sha256@libssh.org,ecdh-sha2-nistp256,ecdh-sha2-nistp384,"
    "ecdh-sha2-nistp521,diffie-hellman-group18-sha512,diffie-hellman-group16-sha512,"
    "diffie-hellman-group-exchange-sha256,diffie-hellman-group14-sha256";
const char *const defaultHostKeys =
    "ssh-ed25519-cert-v01@openssh.com,ecdsa-sha2-nistp521-cert-v01@openssh.com,"
    "ecdsa-sha2-nistp384-cert-v01@openssh.com,ecdsa-sha2-nistp256-cert-v01@openssh.com,"
    "sk-ecdsa-sha2-nistp256-cert-v01@openssh.com,rsa-sha2-512-cert-v01@openssh.com,"
    "rsa-sha2-256-cert-v01@openssh.com,ssh-ed25519,ecdsa-sha2-nistp521,ecdsa-sha2-nistp384,"
    "ecdsa-sha2-nistp256,sk-ssh-ed25519@openssh.com,sk-ecdsa-sha2-nistp256@openssh.com,"
    "rsa-sha2-512,rsa-sha2-256";
const char *const defaultCiphers = "chacha20-poly1305@openssh.com,aes256-gcm@openssh.com,"
                                   "aes128-gcm@openssh.com,aes256-ctr,aes192-ctr,aes128-ctr";
const char *const defaultMacs =
    "hmac-sha2-256-etm@openssh.com,hmac-sha2-512-etm@openssh.com,hmac-sha2-256,hmac-sha2-512";
const char *const addedKeyExchange = "diffie-hellman-group14-sha1,diffie-hellman-group14-sha256";
const char *const addedCiphers = "aes128-ctr";
const char *const addedMacs = "hmac-sha1,hmac-sha2-256,hmac-sha2-512";

const AlgorithmSetting algorithmSettings[] = {
    {SSH_OPTIONS_KEY_EXCHANGE, defaultKeyExchange, addedKeyExchange},
    {SSH_OPTIONS_HOSTKEYS, defaultHostKeys, "ssh-rsa"},
    {SSH_OPTIONS_CIPHERS_C_S, defaultCiphers, addedCiphers},
    {SSH_OPTIONS_CIPHERS_S_C, defaultCiphers, addedCiphers},
    {SSH_OPTIONS_HMAC_C_S, defaultMacs, addedMacs},
    {SSH_OPTIONS_HMAC_S_C, defaultMacs, addedMacs},
};

// `defaults` followed by those of `added` it does not hold yet.
QByteArray appendedAlgorithms(const char *defaults, const char *added)
{
    QList<QByteArray> names = QByteArray(defaults).split(',');
    for (const QByteArray &name : QByteArray(added).split(',')) {
        if (!names.contains(name))
            names.append(name);
    }
    return names.join(',');
}

QString errnoText(int error)
{
    switch (error) {
    case ECONNREFUSED:
        return QStringLiteral("Verbindung abgelehnt");
    case ETIMEDOUT:
        return QStringLiteral("keine Antwort beim Verbindungsaufbau");
    case EHOSTUNREACH:
    case ENETUNREACH:
        return QStringLiteral("Router nicht erreichbar");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString sftpStatusText(int status)
{
    switch (status) {
    case SSH_FX_NO_SUCH_FILE:
        return QStringLiteral("Datei oder Ordner nicht vorhanden");
    case SSH_FX_PERMISSION_DENIED:
        return QStringLiteral("keine Berechtigung");
    case SSH_FX_FAILURE:
        return QStringLiteral("vom Router abgelehnt");
    case SSH_FX_NO_SUCH_PATH:
        return QStringLiteral("Pfad nicht vorhanden");
    case SSH_FX_WRITE_PROTECT:
        return QStringLiteral("schreibgeschützt");
    default:
        return QStringLiteral("SFTP-Fehler %1").arg(status);
    }
}

// What one channel reports through libssh's callbacks.
struct ChannelState
{
    const SSHSession::OutputSink *sink = nullptr;
    bool closed = false;
    std::optional<int> exitStatus;
    qint64 outputLimit = 0; // bytes of both streams together; 0: none
    qint64 received = 0;
    bool overLimit = false;
};

int onChannelData(ssh_session, ssh_channel, void *data, uint32_t length, int isStandardError,
                  void *userdata)
{
    auto *state = static_cast<ChannelState *>(userdata);
    if (state->outputLimit > 0) {
        state->received += length;
        if (state->received > state->outputLimit)
            state->overLimit = true;
        if (state->overLimit)
            return int(length); // dropped; the pump ends the command
    }
    if (state->sink && *state->sink) {
        try {
            (*state->sink)(QByteArrayView(static_cast<const char *>(data), qsizetype(length)),
                           isStandardError != 0);
        } catch (...) {
            // A receiver's failure must not unwind through libssh.
        }
    }
    return int(length);
}

void onChannelClose(ssh_session, ssh_channel, void *userdata)
{
    static_cast<ChannelState *>(userdata)->closed = true;
}

void onChannelExitStatus(ssh_session, ssh_channel, int status, void *userdata)
{
    static_cast<ChannelState *>(userdata)->exitStatus = status;
}

// An eventfd that wakes the worker's poll. Shared with whoever may still
// raise it (an input queue's notifier), so it closes only after the last one.
class WakeSignal
{
public:
    WakeSignal() : m_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}
    ~WakeSignal()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WakeSignal(const WakeSignal &) = delete;
    WakeSignal &operator=(const WakeSignal &) = delete;

    int fd() const { return m_fd; }
    void raise() const
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
    }

private:
    int m_fd;
};

int onWake(socket_t fd, int, void *)
{
    uint64_t count = 0;
    while (::read(fd, &count, sizeof count) > 0) {
    }
    return 0;
}

// A channel that is closed and freed when it goes out of scope.
class ChannelHandle
{
public:
    explicit ChannelHandle(ssh_session session) : m_channel(ssh_channel_new(session)) {}
    ~ChannelHandle()
    {
        if (m_channel) {
            if (ssh_channel_is_open(m_channel))
                ssh_channel_close(m_channel);
            ssh_channel_free(m_channel);
        }
    }
    ChannelHandle(const ChannelHandle &) = delete;
    ChannelHandle &operator=(const ChannelHandle &) = delete;

    ssh_channel get() const { return m_channel; }

private:
    ssh_channel m_channel;
};

void initialiseLibssh()
{
    static std::once_flag once;
    std::call_once(once, [] { ssh_init(); });
}

// "`sentence` (`reason`)." — or "`sentence`." when libssh gave no reason:
// an error text never ends in empty parentheses.
QString withReason(const QString &sentence, const QString &reason)
{
    const QString trimmed = reason.trimmed();
    if (trimmed.isEmpty())
        return sentence + u'.';
    return sentence + QStringLiteral(" (") + trimmed + QStringLiteral(").");
}

QString libsshError(ssh_session session) { return QString::fromUtf8(ssh_get_error(session)); }

} // namespace

struct SSHSession::Worker
{
    Worker();
    ~Worker();

    void post(std::function<void()> job);
    void runJobs();

    // Any thread.
    void abort();
    bool isAborted() const;

    // The worker thread only.
    void handshake(const Endpoint &endpoint, const HostKeyCheck &check);
    int exec(const QString &command, const OutputSink &sink);
    void shell(int columns, int rows, const AsyncQueue<SSHTerminalInput> &input,
               const OutputSink &sink);
    void upload(const QStringList &folders, const QList<HotspotLoginPage::File> &files);
    void disconnect();

    void configure(const Endpoint &endpoint);
    int connectSocket(const QString &host, qint64 port);
    void checkHostKey(const HostKeyCheck &check);
    void login(const Endpoint &endpoint);
    void requireUsable() const;
    bool isLost() const;
    SSHError failure(const QString &what) const;
    SSHError sftpFailure(sftp_session sftp, const QString &path) const;
    void openChannel(ChannelHandle &channel, ChannelState &state,
                     ssh_channel_callbacks_struct &callbacks);
    void pump(ssh_channel channel, const ChannelState &state, const std::function<void()> &between);

    std::thread thread;
    std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::atomic<int> activeJobs{0};

    mutable std::mutex socketMutex;
    int socket = -1; // ours to close; -1 once closed, so abort() never hits a reused number
    bool aborted = false;
    const std::shared_ptr<WakeSignal> wakeSignal = std::make_shared<WakeSignal>();

    ssh_session session = nullptr;
};

SSHSession::Worker::Worker()
{
    initialiseLibssh();
    // The worker takes no asynchronous signals: an interrupted poll would
    // make libssh give the session up, and a write to a cut-off socket must
    // fail with EPIPE instead of ending the program.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    for (int synchronous : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT})
        sigdelset(&all, synchronous);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    thread = std::thread([this] { runJobs(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

SSHSession::Worker::~Worker()
{
    {
        std::lock_guard lock(queueMutex);
        stopping = true;
    }
    queueChanged.notify_one();
    thread.join();
}

void SSHSession::Worker::post(std::function<void()> job)
{
    ++activeJobs;
    {
        std::lock_guard lock(queueMutex);
        jobs.push_back(std::move(job));
    }
    queueChanged.notify_one();
}

void SSHSession::Worker::runJobs()
{
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(queueMutex);
            queueChanged.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
    disconnect();
}

void SSHSession::Worker::abort()
{
    std::lock_guard lock(socketMutex);
    aborted = true;
    if (socket >= 0)
        ::shutdown(socket, SHUT_RDWR);
    wakeSignal->raise();
}

bool SSHSession::Worker::isAborted() const
{
    std::lock_guard lock(socketMutex);
    return aborted;
}

bool SSHSession::Worker::isLost() const
{
    return isAborted() || !session || !ssh_is_connected(session)
           || (ssh_get_status(session) & (SSH_CLOSED | SSH_CLOSED_ERROR)) != 0;
}

void SSHSession::Worker::requireUsable() const
{
    if (isLost())
        throw failure(QString());
}

SSHError SSHSession::Worker::failure(const QString &what) const
{
    if (isLost())
        return SSHError(SSHError::Kind::sessionLost,
                        QStringLiteral("Die SSH-Verbindung zum Router wurde unterbrochen."));
    return SSHError(SSHError::Kind::requestFailed, withReason(what, libsshError(session)));
}

SSHError SSHSession::Worker::sftpFailure(sftp_session sftp, const QString &path) const
{
    if (isLost())
        return failure(QString());
    return SSHError(SSHError::Kind::requestFailed,
                    withReason(QStringLiteral("SFTP: \"%1\" ließ sich nicht schreiben").arg(path),
                               sftpStatusText(sftp_get_error(sftp))));
}

void SSHSession::Worker::configure(const Endpoint &endpoint)
{
    session = ssh_new();
    if (!session)
        throw SSHError(SSHError::Kind::connectionFailed, QStringLiteral("libssh ist nicht verfügbar."));
    const int verbosity = SSH_LOG_NOLOG;
    const bool processConfig = false;
    const long timeout = libsshTimeoutSeconds;
    const QByteArray host = endpoint.host.toUtf8();
    const QByteArray user = endpoint.userName.toUtf8();
    bool ok = ssh_options_set(session, SSH_OPTIONS_LOG_VERBOSITY, &verbosity) == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_PROCESS_CONFIG, &processConfig) == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_HOST, host.constData()) == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_USER, user.constData()) == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_KNOWNHOSTS, "/dev/null") == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_GLOBAL_KNOWNHOSTS, "/dev/null") == SSH_OK
              && ssh_options_set(session, SSH_OPTIONS_TIMEOUT, &timeout) == SSH_OK;
    // libssh 0.11 reads a leading "+" as "after the defaults"; 0.10 silently
    // drops the unknown first name instead, so it gets the whole list.
    const bool appendsToDefaults = ssh_version(SSH_VERSION_INT(0, 11, 0)) != nullptr;
    for (const AlgorithmSetting &setting : algorithmSettings) {
        const QByteArray list = appendsToDefaults
                                    ? QByteArray("+") + setting.added
                                    : appendedAlgorithms(setting.defaults, setting.added);
        ok = ok && ssh_options_set(session, setting.option, list.constData()) == SSH_OK;
    }
    if (!ok)
        throw SSHError(SSHError::Kind::connectionFailed,
                       withReason(QStringLiteral("SSH-Einstellungen abgelehnt"), libsshError(session)));
}

int SSHSession::Worker::connectSocket(const QString &host, qint64 port)
{
    const QString where = QStringLiteral("%1, Port %2").arg(host).arg(port);
    if (port < 1 || port > 65535)
        throw SSHError(SSHError::Kind::connectionFailed,
                       QStringLiteral("ungültiger Port (%1).").arg(where));
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *addresses = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints,
                      &addresses)
        != 0)
        throw SSHError(SSHError::Kind::connectionFailed,
                       QStringLiteral("Adresse nicht gefunden (%1).").arg(where));

    const auto deadline = std::chrono::steady_clock::now() + tcpConnectTimeout;
    int lastError = ETIMEDOUT;
    for (addrinfo *address = addresses; address; address = address->ai_next) {
        const int fd = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                address->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        {
            std::lock_guard lock(socketMutex);
            if (aborted) {
                ::close(fd);
                ::freeaddrinfo(addresses);
                throw failure(QString());
            }
            socket = fd;
        }
        int error = 0;
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0) {
            error = errno;
            while (error == EINPROGRESS) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0) {
                    error = ETIMEDOUT;
                    break;
                }
                pollfd fds[2] = {{fd, POLLOUT, 0}, {wakeSignal->fd(), POLLIN, 0}};
                const int ready = ::poll(fds, 2, int(left.count()));
                if (ready < 0 && errno == EINTR)
                    continue;
                if (isAborted()) {
                    error = ECANCELED;
                    break;
                }
                if (ready > 0 && (fds[0].revents & (POLLOUT | POLLERR | POLLHUP))) {
                    socklen_t length = sizeof error;
                    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
                        error = errno;
                }
            }
        }
        if (error == 0) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            ::freeaddrinfo(addresses);
            return fd;
        }
        {
            std::lock_guard lock(socketMutex);
            socket = -1;
        }
        ::close(fd);
        if (error == ECANCELED) {
            ::freeaddrinfo(addresses);
            throw failure(QString());
        }
        lastError = error;
    }
    ::freeaddrinfo(addresses);
    throw SSHError(SSHError::Kind::connectionFailed,
                   QStringLiteral("%1 (%2).").arg(errnoText(lastError), where));
}

void SSHSession::Worker::handshake(const Endpoint &endpoint, const HostKeyCheck &check)
{
    try {
        configure(endpoint);
        int fd = connectSocket(endpoint.host, endpoint.port);
        if (ssh_options_set(session, SSH_OPTIONS_FD, &fd) != SSH_OK)
            throw SSHError(SSHError::Kind::connectionFailed, QStringLiteral("libssh lehnt die Verbindung ab."));
        if (ssh_connect(session) != SSH_OK) {
            if (isAborted())
                throw failure(QString());
            throw SSHError(SSHError::Kind::connectionFailed,
                           withReason(QStringLiteral("SSH-Aushandlung gescheitert"), libsshError(session)));
        }
        checkHostKey(check);
        login(endpoint);
    } catch (...) {
        disconnect();
        throw;
    }
}

void SSHSession::Worker::checkHostKey(const HostKeyCheck &check)
{
    ssh_key key = nullptr;
    if (ssh_get_server_publickey(session, &key) != SSH_OK || !key)
        throw SSHError(SSHError::Kind::connectionFailed,
                       QStringLiteral("Der Router hat keinen Host-Schlüssel gezeigt."));
    char *base64 = nullptr;
    const int exported = ssh_pki_export_pubkey_base64(key, &base64);
    ssh_key_free(key);
    if (exported != SSH_OK || !base64)
        throw SSHError(SSHError::Kind::connectionFailed,
                       QStringLiteral("Der Host-Schlüssel des Routers ist nicht lesbar."));
    // The base64 text is the key's SSH wire blob, as in a known_hosts line.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray(base64));
    ssh_string_free_char(base64);
    check(bytes);
}

void SSHSession::Worker::login(const Endpoint &endpoint)
{
    QByteArray password = endpoint.password.toUtf8();
    const int result = ssh_userauth_password(session, nullptr, password.constData());
    password.fill('\0');
    if (result == SSH_AUTH_SUCCESS)
        return;
    if (result == SSH_AUTH_DENIED || result == SSH_AUTH_PARTIAL)
        throw SSHError(SSHError::Kind::authenticationRefused,
                       QStringLiteral("Der Router hat das Passwort abgelehnt."));
    if (isAborted())
        throw failure(QString());
    throw SSHError(SSHError::Kind::connectionFailed,
                   withReason(QStringLiteral("Anmeldung gescheitert"), libsshError(session)));
}

void SSHSession::Worker::openChannel(ChannelHandle &channel, ChannelState &state,
                                     ssh_channel_callbacks_struct &callbacks)
{
    if (!channel.get() || ssh_channel_open_session(channel.get()) != SSH_OK)
        throw failure(QStringLiteral("Der Router hat keinen SSH-Kanal geöffnet"));
    callbacks = {};
    callbacks.userdata = &state;
    callbacks.channel_data_function = onChannelData;
    callbacks.channel_close_function = onChannelClose;
    callbacks.channel_exit_status_function = onChannelExitStatus;
    ssh_callbacks_init(&callbacks);
    ssh_set_channel_callbacks(channel.get(), &callbacks);
}

void SSHSession::Worker::pump(ssh_channel channel, const ChannelState &state,
                              const std::function<void()> &between)
{
    ssh_event event = ssh_event_new();
    if (!event)
        throw failure(QStringLiteral("Kein Ereignis für den SSH-Kanal"));
    ssh_event_add_session(event, session);
    ssh_event_add_fd(event, wakeSignal->fd(), POLLIN, onWake, nullptr);
    while (!state.closed && !state.overLimit && !ssh_channel_is_closed(channel) && !isLost()) {
        if (between)
            between();
        if (ssh_event_dopoll(event, pumpPollMilliseconds) == SSH_ERROR)
            break; // the callers tell a lost session from a refused one
    }
    ssh_event_remove_fd(event, wakeSignal->fd());
    ssh_event_remove_session(event, session);
    ssh_event_free(event);
}

int SSHSession::Worker::exec(const QString &command, const OutputSink &sink)
{
    requireUsable();
    ChannelHandle channel(session);
    ChannelState state;
    state.sink = &sink;
    state.outputLimit = RouterOSTransport::maximumReplyBytes;
    ssh_channel_callbacks_struct callbacks;
    openChannel(channel, state, callbacks);
    if (ssh_channel_request_exec(channel.get(), command.toUtf8().constData()) != SSH_OK) {
        ssh_remove_channel_callbacks(channel.get(), &callbacks);
        throw failure(QStringLiteral("Der Router hat den Befehl nicht angenommen"));
    }
    pump(channel.get(), state, {});
    ssh_remove_channel_callbacks(channel.get(), &callbacks);
    if (state.overLimit)
        throw SSHError(SSHError::Kind::requestFailed, RouterOSTransport::replyTooLargeText());
    if (state.exitStatus)
        return *state.exitStatus;
    // Closed without a status: cut off, or ended by a signal.
    throw failure(QStringLiteral("Der Befehl endete ohne Exit-Code"));
}

void SSHSession::Worker::shell(int columns, int rows, const AsyncQueue<SSHTerminalInput> &input,
                               const OutputSink &sink)
{
    requireUsable();
    ChannelHandle channel(session);
    ChannelState state;
    state.sink = &sink;
    ssh_channel_callbacks_struct callbacks;
    openChannel(channel, state, callbacks);
    // libssh sends its own terminal modes with this request.
    if (ssh_channel_request_pty_size(channel.get(), "xterm-256color", columns, rows) != SSH_OK
        || ssh_channel_request_shell(channel.get()) != SSH_OK) {
        ssh_remove_channel_callbacks(channel.get(), &callbacks);
        throw failure(QStringLiteral("Der Router hat kein Terminal geöffnet"));
    }

    input.setNotifier([signal = wakeSignal] { signal->raise(); });
    bool forwarding = true;
    const auto forward = [&] {
        for (const SSHTerminalInput &item : input.takeAll()) {
            if (!forwarding)
                return;
            if (item.kind == SSHTerminalInput::Kind::resize) {
                forwarding = ssh_channel_change_pty_size(channel.get(), item.columns, item.rows) == SSH_OK;
                continue;
            }
            qsizetype sent = 0;
            while (forwarding && sent < item.bytes.size()) {
                const int written = ssh_channel_write(channel.get(), item.bytes.constData() + sent,
                                                      uint32_t(item.bytes.size() - sent));
                forwarding = written >= 0;
                sent += qMax(written, 0);
            }
        }
    };
    pump(channel.get(), state, forward);
    input.setNotifier({});
    ssh_remove_channel_callbacks(channel.get(), &callbacks);
    if (!state.closed || isLost())
        throw failure(QString());
}

void SSHSession::Worker::upload(const QStringList &folders, const QList<HotspotLoginPage::File> &files)
{
    requireUsable();
    sftp_session sftp = sftp_new(session);
    if (!sftp)
        throw failure(QStringLiteral("SFTP ließ sich nicht öffnen"));
    if (sftp_init(sftp) != SSH_OK) {
        const SSHError error = failure(QStringLiteral("SFTP ließ sich nicht öffnen"));
        sftp_free(sftp);
        throw error;
    }
    for (const QString &folder : folders)
        sftp_mkdir(sftp, folder.toUtf8().constData(), 0755); // exists already: fine

    for (const HotspotLoginPage::File &file : files) {
        sftp_file remote = sftp_open(sftp, file.path.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (!remote) {
            const SSHError error = sftpFailure(sftp, file.path);
            sftp_free(sftp);
            throw error;
        }
        qsizetype offset = 0;
        while (offset < file.data.size()) {
            const qsizetype length = qMin(sftpChunkSize, file.data.size() - offset);
            const ssize_t written = sftp_write(remote, file.data.constData() + offset, size_t(length));
            if (written <= 0) {
                const SSHError error = sftpFailure(sftp, file.path);
                sftp_close(remote);
                sftp_free(sftp);
                throw error;
            }
            offset += written;
        }
        if (sftp_close(remote) != SSH_NO_ERROR) {
            const SSHError error = sftpFailure(sftp, file.path);
            sftp_free(sftp);
            throw error;
        }
    }
    sftp_free(sftp);
}

void SSHSession::Worker::disconnect()
{
    int fd = -1;
    {
        std::lock_guard lock(socketMutex);
        fd = std::exchange(socket, -1);
    }
    if (session) {
        ssh_disconnect(session);
        ssh_free(session);
        session = nullptr;
    }
    // libssh leaves a socket it was handed open.
    if (fd >= 0)
        ::close(fd);
}

SSHSession::SSHSession() : m_worker(std::make_unique<Worker>()) {}

SSHSession::~SSHSession()
{
    if (m_worker->activeJobs > 0)
        m_worker->abort();
    // Joins the worker, which disconnects on its way out.
    m_worker.reset();
}

void SSHSession::abort() { m_worker->abort(); }

template<typename T>
QCoro::Task<T> SSHSession::onWorker(std::function<T(Worker &)> job, CancelToken token)
{
    struct Result
    {
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
        std::exception_ptr error;
        AsyncEvent done;
    };
    const auto self = shared_from_this();
    const auto result = std::make_shared<Result>();
    Worker *worker = m_worker.get();
    auto registration = token.onCancel([weak = std::weak_ptr<SSHSession>(self)] {
        if (const auto session = weak.lock())
            session->abort();
    });
    worker->post([worker, job = std::move(job), result] {
        try {
            if constexpr (std::is_void_v<T>)
                job(*worker);
            else
                result->value.emplace(job(*worker));
        } catch (...) {
            result->error = std::current_exception();
        }
        --worker->activeJobs;
        result->done.set();
    });
    co_await result->done.wait();
    if (result->error)
        std::rethrow_exception(result->error);
    if constexpr (!std::is_void_v<T>)
        co_return std::move(*result->value);
}

QCoro::Task<std::shared_ptr<SSHSession>> SSHSession::open(Endpoint endpoint, HostKeyCheck check,
                                                          CancelToken token)
{
    std::shared_ptr<SSHSession> session(new SSHSession());
    // Named, not written into the co_await: GCC 12 breaks the captures of a
    // lambda that is a temporary of a co_await expression.
    std::function<void(Worker &)> handshake = [endpoint, check](Worker &worker) {
        worker.handshake(endpoint, check);
    };
    co_await session->onWorker<void>(std::move(handshake), token);
    co_return session;
}

QCoro::Task<int> SSHSession::exec(QString command, OutputSink sink, CancelToken token)
{
    return onWorker<int>([command, sink](Worker &worker) { return worker.exec(command, sink); },
                         token);
}

QCoro::Task<void> SSHSession::runShell(int columns, int rows, AsyncQueue<SSHTerminalInput> input,
                                       OutputSink sink, CancelToken token)
{
    return onWorker<void>([columns, rows, input, sink](Worker &worker) {
        worker.shell(columns, rows, input, sink);
    }, token);
}

QCoro::Task<void> SSHSession::upload(QStringList folders, QList<HotspotLoginPage::File> files,
                                     CancelToken token)
{
    return onWorker<void>([folders, files](Worker &worker) { worker.upload(folders, files); }, token);
}

QCoro::Task<void> SSHSession::close()
{
    if (m_worker->activeJobs > 0)
        abort();
    return onWorker<void>([](Worker &worker) { worker.disconnect(); }, CancelToken());
}
