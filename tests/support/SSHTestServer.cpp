#include "support/SSHTestServer.h"

#include "Core/Networking/Fingerprint.h"
#include "Core/Networking/FingerprintTrustStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QLibrary>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>
#include <QThread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The test user's numbers; they only exist inside sshd's mount namespace.
constexpr uid_t testUid = 64901;
constexpr gid_t testGid = 65534; // nogroup

const char *const sshdProgram = "/usr/sbin/sshd";
const char *const sftpServerProgram = "/usr/lib/openssh/sftp-server";
const char *const unshareProgram = "/usr/bin/unshare";

// The forced command. $1 is the fixture's folder. A shell request has no
// SSH_ORIGINAL_COMMAND: the terminal login gets bash with a fixed prompt and
// notes its process id, any other login a plain sh. The SFTP subsystem
// arrives as the sftp-server path.
const char *const responderScript = R"sh(#!/bin/sh
base="$1"
if [ -z "${SSH_ORIGINAL_COMMAND+set}" ]; then
    case "$USER" in
    *+t)
        printf '%s\n' "$$" >>"$base/state/terminal-shells"
        export PS1='[kestrune+t] > ' HISTFILE=/dev/null
        exec /bin/bash --norc --noprofile -i
        ;;
    esac
    exec /bin/sh -i
fi
cmd="$SSH_ORIGINAL_COMMAND"
if [ "$cmd" = /usr/lib/openssh/sftp-server ]; then
    exec /usr/lib/openssh/sftp-server -e -l DEBUG1 2>>"$base/state/sftp.log"
fi
printf '%s\0' "$cmd" >>"$base/state/commands"
key=$(printf '%s' "$cmd" | sha256sum)
key=${key%% *}
# The router's state (a phase the test or an earlier answer set) picks the
# answer first; then the answer for any phase, then the defaults.
phase=$(cat "$base/state/phase" 2>/dev/null)
answer=""
for candidate in ${phase:+"$base/table/phase-$phase/$key"} "$base/table/$key" \
                 ${phase:+"$base/table/phase-$phase/default"} "$base/table/default"; do
    if [ -d "$candidate" ]; then
        answer="$candidate"
        break
    fi
done
# A sequence: the n-th run of this answer takes its n-th entry, the last
# one stays.
if [ -f "$answer/count" ]; then
    counter="$base/state/runs-$(printf '%s' "$answer" | sha256sum | cut -c1-32)"
    runs=$(( $(cat "$counter" 2>/dev/null || echo 0) + 1 ))
    printf '%s' "$runs" >"$counter"
    last=$(cat "$answer/count")
    [ "$runs" -le "$last" ] || runs=$last
    answer="$answer/$runs"
fi
set_phase() {
    printf '%s' "$1" >"$base/state/phase"
}
drop_session() {
    p=$PPID
    while [ "$p" -gt 1 ]; do
        if [ "$(cat "/proc/$p/comm" 2>/dev/null)" = sshd ]; then
            kill -KILL "$p"
            exit 0
        fi
        read -r _ _ _ p _ <"/proc/$p/stat" || exit 0
    done
}
[ -f "$answer/run.sh" ] && . "$answer/run.sh"
exit 0
)sh";

quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// SHA-512 crypt of the password through the system's libcrypt, for the
// private passwd file.
QByteArray passwordHash(const QByteArray &password)
{
    QLibrary library(QStringLiteral("crypt"), 1);
    using CryptFunction = char *(*)(const char *, const char *);
    const auto crypt = reinterpret_cast<CryptFunction>(library.resolve("crypt"));
    if (!crypt)
        return {};
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./";
    QByteArray salt = "$6$";
    for (int i = 0; i < 16; ++i)
        salt += alphabet[QRandomGenerator::global()->bounded(64)];
    salt += '$';
    const char *hash = crypt(password.constData(), salt.constData());
    return hash && hash[0] == '$' ? QByteArray(hash) : QByteArray();
}

QString randomPassword()
{
    QString password;
    for (int i = 0; i < 20; ++i)
        password += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return password;
}

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.setPermissions(permissions);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray shellQuoted(const QByteArray &text)
{
    QByteArray quoted = text;
    quoted.replace('\'', "'\\''");
    return '\'' + quoted + '\'';
}

constexpr QFile::Permissions readableByAll =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
constexpr QFile::Permissions executableByAll =
    readableByAll | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

} // namespace

SSHTestServer::SSHTestServer(Profile profile) : m_profile(profile) {}

SSHTestServer::~SSHTestServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool SSHTestServer::start()
{
    if (geteuid() != 0) {
        m_skipReason = QStringLiteral("The test sshd needs root: it runs in a private mount "
                                      "namespace with its own test user.");
        return false;
    }
    for (const char *program : {sshdProgram, sftpServerProgram, unshareProgram}) {
        if (!QFileInfo(QString::fromLatin1(program)).isExecutable()) {
            m_skipReason = QStringLiteral("Missing %1 (openssh-server, openssh-sftp-server, "
                                          "util-linux).")
                               .arg(QString::fromLatin1(program));
            return false;
        }
    }
    if (!prepare())
        return false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (launch())
            return true;
    }
    m_skipReason = QStringLiteral("sshd did not start: ") + sshdLog().right(2000);
    return false;
}

QString SSHTestServer::path(const QString &relative) const
{
    return m_root->path() + QLatin1Char('/') + relative;
}

bool SSHTestServer::prepare()
{
    m_root = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kestrune-sshd-XXXXXX"));
    if (!m_root->isValid()) {
        m_skipReason = QStringLiteral("No temporary folder for sshd.");
        return false;
    }
    // Others may pass through (the test user's processes), not list.
    ::chmod(QFile::encodeName(m_root->path()).constData(), 0711);

    // sshd's privilege-separation folder; normally made by its service unit.
    QDir().mkpath(QStringLiteral("/run/sshd"));
    ::chmod("/run/sshd", 0755);

    QDir root(m_root->path());
    for (const char *folder : {"keys", "table", "table/default", "gates", "state", "home"})
        root.mkpath(QString::fromLatin1(folder));
    ::chmod(QFile::encodeName(path(QStringLiteral("keys"))).constData(), 0700);
    for (const char *owned : {"state", "home"}) {
        const QByteArray folder = QFile::encodeName(path(QString::fromLatin1(owned)));
        ::chown(folder.constData(), testUid, testGid);
        ::chmod(folder.constData(), 0755);
    }
    for (const char *file : {"state/commands", "state/phase"}) {
        writeFile(path(QString::fromLatin1(file)), {}, readableByAll);
        ::chown(QFile::encodeName(path(QString::fromLatin1(file))).constData(), testUid, testGid);
    }

    const QString keyType = m_profile == Profile::standard ? QStringLiteral("ed25519")
                                                           : QStringLiteral("rsa");
    QStringList keygen{QStringLiteral("-q"), QStringLiteral("-t"), keyType, QStringLiteral("-N"),
                       QString(), QStringLiteral("-C"), QStringLiteral("kestrune-test"),
                       QStringLiteral("-f"), path(QStringLiteral("keys/host"))};
    if (keyType == QLatin1String("rsa"))
        keygen << QStringLiteral("-b") << QStringLiteral("3072");
    if (QProcess::execute(QStringLiteral("ssh-keygen"), keygen) != 0) {
        m_skipReason = QStringLiteral("ssh-keygen failed.");
        return false;
    }

    m_password = randomPassword();
    const QByteArray hash = passwordHash(m_password.toUtf8());
    if (hash.isEmpty()) {
        m_skipReason = QStringLiteral("libcrypt is not available to hash the test password.");
        return false;
    }
    QByteArray passwd = readFile(QStringLiteral("/etc/passwd"));
    if (!passwd.isEmpty() && !passwd.endsWith('\n'))
        passwd += '\n';
    const QByteArray home = QFile::encodeName(homePath());
    for (const QString &name : {userName(), terminalUserName()}) {
        passwd += name.toUtf8() + ':' + hash + ':' + QByteArray::number(testUid) + ':'
                  + QByteArray::number(testGid) + "::" + home + ":/bin/sh\n";
    }
    if (!writeFile(path(QStringLiteral("passwd")), passwd, readableByAll)
        || !writeFile(path(QStringLiteral("responder.sh")), responderScript, executableByAll)) {
        m_skipReason = QStringLiteral("Cannot write the sshd fixture files.");
        return false;
    }
    return true;
}

void SSHTestServer::writeConfig() const
{
    QStringList lines{
        QStringLiteral("ListenAddress 127.0.0.1:%1").arg(m_port),
        QStringLiteral("HostKey ") + path(QStringLiteral("keys/host")),
        QStringLiteral("PidFile none"),
        QStringLiteral("UsePAM no"),
        QStringLiteral("PasswordAuthentication yes"),
        QStringLiteral("PermitEmptyPasswords no"),
        QStringLiteral("KbdInteractiveAuthentication no"),
        QStringLiteral("PubkeyAuthentication no"),
        QStringLiteral("AuthorizedKeysFile none"),
        QStringLiteral("PermitRootLogin no"),
        QStringLiteral("StrictModes no"),
        QStringLiteral("AllowUsers %1 %2").arg(userName(), terminalUserName()),
        QStringLiteral("ForceCommand %1 %2").arg(path(QStringLiteral("responder.sh")), m_root->path()),
        QStringLiteral("Subsystem sftp ") + QString::fromLatin1(sftpServerProgram),
        QStringLiteral("LogLevel DEBUG1"),
        QStringLiteral("UseDNS no"),
        QStringLiteral("PrintMotd no"),
        QStringLiteral("PrintLastLog no"),
        QStringLiteral("AllowTcpForwarding no"),
        QStringLiteral("X11Forwarding no"),
        QStringLiteral("MaxStartups 100"),
        QStringLiteral("MaxSessions 100"),
    };
    if (m_profile == Profile::legacyAlgorithmsOnly) {
        lines << QStringLiteral("HostKeyAlgorithms ssh-rsa")
              << QStringLiteral("KexAlgorithms diffie-hellman-group14-sha1")
              << QStringLiteral("Ciphers aes128-ctr") << QStringLiteral("MACs hmac-sha1");
    }
    writeFile(path(QStringLiteral("sshd_config")), lines.join(QLatin1Char('\n')).toUtf8() + '\n',
              readableByAll);
}

bool SSHTestServer::launch()
{
    m_port = freePort();
    if (m_port == 0)
        return false;
    writeConfig();
    QFile::remove(path(QStringLiteral("sshd.log")));

    // The private passwd file is visible to sshd alone.
    m_process.setProgram(QString::fromLatin1(unshareProgram));
    m_process.setArguments({QStringLiteral("--mount"), QStringLiteral("--propagation"),
                            QStringLiteral("private"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                            QStringLiteral("mount --bind \"$1\" /etc/passwd && exec %1 -D -f \"$2\" -E \"$3\"")
                                .arg(QString::fromLatin1(sshdProgram)),
                            QStringLiteral("sh"), path(QStringLiteral("passwd")),
                            path(QStringLiteral("sshd_config")), path(QStringLiteral("sshd.log"))});
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes or is killed takes its sshd with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;

    const QString ready = QStringLiteral("Server listening on 127.0.0.1 port %1.").arg(m_port);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        if (sshdLog().contains(ready))
            return true;
        if (m_process.waitForFinished(20))
            return false; // e.g. the port was taken meanwhile
    }
    m_process.kill();
    m_process.waitForFinished(2000);
    return false;
}

RouterOSCredentials SSHTestServer::credentials() const
{
    RouterOSCredentials credentials;
    credentials.host = host();
    credentials.username = userName();
    credentials.password = m_password;
    credentials.sshPort = m_port;
    return credentials;
}

QList<QByteArray> SSHTestServer::publicKey() const
{
    // "<type> <base64 blob> <comment>"
    const QList<QByteArray> fields = readFile(path(QStringLiteral("keys/host.pub"))).split(' ');
    return fields.size() < 2 ? QList<QByteArray>{QByteArray(), QByteArray()} : fields.first(2);
}

QString SSHTestServer::hostKeyFingerprint() const
{
    return Fingerprint::sha256(QByteArray::fromBase64(publicKey().at(1)));
}

QByteArray SSHTestServer::knownHostsLine() const
{
    return "[" + host().toLatin1() + "]:" + QByteArray::number(m_port) + ' ' + publicKey().join(' ') + '\n';
}

void SSHTestServer::trustHostKey() const
{
    FingerprintTrustStore(QString::fromLatin1(FingerprintTrustStore::sshHostKeyKey))
        .trust(host(), hostKeyFingerprint());
}

QString SSHTestServer::tableFolder(const QString &phase)
{
    return phase.isEmpty() ? QStringLiteral("table/") : QStringLiteral("table/phase-") + phase + u'/';
}

QString SSHTestServer::answerFolder(const QString &commandLine, const QString &phase)
{
    return tableFolder(phase)
           + QString::fromLatin1(QCryptographicHash::hash(commandLine.toUtf8(), QCryptographicHash::Sha256).toHex());
}

void SSHTestServer::setAnswer(const QString &commandLine, const SSHTestAnswer &answer, const QString &phase)
{
    setAnswers(commandLine, {answer}, phase);
}

void SSHTestServer::setAnswers(const QString &commandLine, const QList<SSHTestAnswer> &answers,
                               const QString &phase)
{
    writeAnswers(answerFolder(commandLine, phase), answers);
}

void SSHTestServer::setDefaultAnswer(const SSHTestAnswer &answer, const QString &phase)
{
    writeAnswers(tableFolder(phase) + QStringLiteral("default"), {answer});
}

void SSHTestServer::writeAnswers(const QString &folder, const QList<SSHTestAnswer> &answers)
{
    QDir().mkpath(path(folder));
    // Taken away first, so that no command reads a sequence half replaced.
    QFile::remove(path(folder) + QStringLiteral("/count"));
    if (answers.size() == 1) {
        writeAnswer(folder, answers.first());
        return;
    }
    for (qsizetype index = 0; index < answers.size(); ++index)
        writeAnswer(folder + u'/' + QString::number(index + 1), answers.at(index));
    writeFile(path(folder) + QStringLiteral("/count"), QByteArray::number(answers.size()), readableByAll);
}

void SSHTestServer::setPhase(const QString &phase)
{
    writeFile(path(QStringLiteral("state/phase")), phase.toUtf8(), readableByAll);
}

QString SSHTestServer::phase() const
{
    return QString::fromUtf8(readFile(path(QStringLiteral("state/phase"))));
}

void SSHTestServer::writeAnswer(const QString &folder, const SSHTestAnswer &answer)
{
    QDir().mkpath(path(folder));
    QByteArray script;
    int index = 0;
    for (const SSHTestAnswer::Step &step : answer.steps()) {
        const QByteArray dataFile = shellQuoted(QFile::encodeName(path(folder)) + '/'
                                                + QByteArray::number(index));
        switch (step.kind) {
        case SSHTestAnswer::Step::Kind::standardOutput:
            writeFile(path(folder) + QLatin1Char('/') + QString::number(index), step.bytes, readableByAll);
            script += "cat " + dataFile + "\n";
            break;
        case SSHTestAnswer::Step::Kind::standardError:
            writeFile(path(folder) + QLatin1Char('/') + QString::number(index), step.bytes, readableByAll);
            script += "cat " + dataFile + " >&2\n";
            break;
        case SSHTestAnswer::Step::Kind::pause:
            script += "sleep " + QByteArray::number(step.milliseconds / 1000.0, 'f', 3) + "\n";
            break;
        case SSHTestAnswer::Step::Kind::gate:
            script += "while [ ! -e " + shellQuoted(QFile::encodeName(path(QStringLiteral("gates/"))) + step.bytes)
                      + " ]; do sleep 0.02; done\n";
            break;
        case SSHTestAnswer::Step::Kind::dropSession:
            script += "drop_session\n";
            break;
        case SSHTestAnswer::Step::Kind::filler:
            script += "head -c " + QByteArray::number(step.count) + " /dev/zero | tr '\\0' x\n";
            break;
        case SSHTestAnswer::Step::Kind::phase:
            script += "set_phase " + shellQuoted(step.bytes) + "\n";
            break;
        }
        ++index;
    }
    script += "exit " + QByteArray::number(answer.code()) + "\n";
    // Written last and renamed into place, so a command never reads half an answer.
    const QString scriptPath = path(folder) + QStringLiteral("/run.sh");
    writeFile(scriptPath + QStringLiteral(".new"), script, readableByAll);
    QFile::remove(scriptPath);
    QFile::rename(scriptPath + QStringLiteral(".new"), scriptPath);
}

void SSHTestServer::openGate(const QString &name)
{
    writeFile(path(QStringLiteral("gates/") + name), {}, readableByAll);
}

QStringList SSHTestServer::commands() const
{
    QStringList commands;
    const QList<QByteArray> records = readFile(path(QStringLiteral("state/commands"))).split('\0');
    for (qsizetype i = 0; i + 1 < records.size(); ++i)
        commands << QString::fromUtf8(records.at(i));
    return commands;
}

QList<qint64> SSHTestServer::terminalShells() const
{
    QList<qint64> shells;
    for (const QByteArray &line : readFile(path(QStringLiteral("state/terminal-shells"))).split('\n')) {
        if (!line.isEmpty())
            shells << line.toLongLong();
    }
    return shells;
}

void SSHTestServer::clearLogs()
{
    // An SFTP session the client has left ends a moment later: its
    // sftp-server still writes "read eof" and "session closed". Clearing
    // before that would leave those lines for the next check to find.
    const auto sftpSessionsRunning = [this] {
        const QString log = sftpLog();
        return log.count(QLatin1String("session opened for ")) > log.count(QLatin1String("session closed for "));
    };
    if (sftpSessionsRunning() && !QTest::qWaitFor([&] { return !sftpSessionsRunning(); }, 20000))
        qWarning("SFTP session of the fixture still open after 20 s");
    for (const char *log : {"state/commands", "state/sftp.log", "state/terminal-shells"}) {
        QFile file(path(QString::fromLatin1(log)));
        if (file.exists())
            file.resize(0);
    }
}

void SSHTestServer::reset()
{
    clearLogs();
    setDefaultAnswer(SSHTestAnswer());
    setPhase(QString());
    QDir state(path(QStringLiteral("state")));
    for (const QString &counter : state.entryList({QStringLiteral("runs-*")}, QDir::Files))
        state.remove(counter);
}

QString SSHTestServer::sshdLog() const
{
    return m_root ? QString::fromUtf8(readFile(path(QStringLiteral("sshd.log")))) : QString();
}

QString SSHTestServer::sftpLog() const
{
    return QString::fromUtf8(readFile(path(QStringLiteral("state/sftp.log"))));
}

QString SSHTestServer::homePath() const { return path(QStringLiteral("home")); }

void SSHTestServer::createHomeFolder(const QString &relativePath) const
{
    const QString folder = homePath() + QLatin1Char('/') + relativePath;
    QDir().mkpath(folder);
    ::chown(QFile::encodeName(folder).constData(), testUid, testGid);
}
