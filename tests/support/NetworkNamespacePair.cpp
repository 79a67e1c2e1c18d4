#include "support/NetworkNamespacePair.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// The inode of a network namespace identifies it.
ino_t namespaceInode(const char *path)
{
    struct stat info{};
    return ::stat(path, &info) == 0 ? info.st_ino : 0;
}

} // namespace

NetworkNamespacePair::NetworkNamespacePair()
{
    const QString tag = QString::number(QCoreApplication::applicationPid(), 36)
                        + QString::number(QRandomGenerator::global()->bounded(36 * 36), 36);
    m_names[0] = QStringLiteral("kt") + tag + QStringLiteral("a");
    m_names[1] = QStringLiteral("kt") + tag + QStringLiteral("b");
}

NetworkNamespacePair::~NetworkNamespacePair()
{
    // Deleting a namespace also removes its end of the veth pair.
    for (int side = 0; side < 2; ++side) {
        if (m_created[side])
            ip({QStringLiteral("netns"), QStringLiteral("delete"), m_names[side]});
    }
}

QString NetworkNamespacePair::name(int side) const { return m_names[side]; }

bool NetworkNamespacePair::ip(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("ip"), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        m_error = QStringLiteral("ip ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                  + QString::fromLocal8Bit(process.readAllStandardError()).trimmed()
                  + process.errorString();
        return false;
    }
    return true;
}

bool NetworkNamespacePair::create()
{
    if (::geteuid() != 0) {
        m_error = QStringLiteral("network namespaces need root");
        return false;
    }
    for (int side = 0; side < 2; ++side) {
        if (!ip({"netns", "add", m_names[side]}))
            return false;
        m_created[side] = true;
    }
    // The veth ends are made inside the namespaces at once, never in ours.
    if (!ip({"-n", m_names[0], "link", "add", "veth0", "type", "veth", "peer", "name", "veth1",
             "netns", m_names[1]}))
        return false;
    for (int side = 0; side < 2; ++side) {
        const QString device = QStringLiteral("veth%1").arg(side);
        if (!ip({"-n", m_names[side], "address", "add", QStringLiteral("10.231.0.%1/24").arg(side + 1),
                 "dev", device})
            || !ip({"-n", m_names[side], "link", "set", device, "up"})
            || !ip({"-n", m_names[side], "link", "set", "lo", "up"})
            || !ip({"-n", m_names[side], "route", "add", "default", "dev", device}))
            return false;
    }
    // Until the kernel has handled the carrier coming up (a moment later, on
    // a worker of its own), a veth end has no queue and drops what is sent.
    for (int side = 0; side < 2; ++side) {
        if (!QTest::qWaitFor([&] { return isUp(side); }, 20000)) {
            m_error = QStringLiteral("veth%1 did not come up").arg(side);
            return false;
        }
    }
    return true;
}

bool NetworkNamespacePair::isUp(int side) const
{
    QProcess process;
    process.start(QStringLiteral("ip"), {QStringLiteral("-n"), m_names[side], QStringLiteral("-o"), QStringLiteral("link"),
                                         QStringLiteral("show"), QStringLiteral("dev"), QStringLiteral("veth%1").arg(side)});
    return process.waitForFinished(10000) && process.exitCode() == 0
           && process.readAllStandardOutput().contains(" state UP ");
}

bool NetworkNamespacePair::dropIncomingTcpPort(int side, quint16 port)
{
    const QString device = QStringLiteral("veth%1").arg(side);
    // The local table comes first by default and would deliver the segment
    // before any rule of ours is asked; it moves behind them once.
    if (!m_localRuleMoved[side]) {
        if (!ip({"-n", m_names[side], "rule", "add", "pref", "100", "lookup", "local"})
            || !ip({"-n", m_names[side], "rule", "del", "pref", "0", "lookup", "local"}))
            return false;
        m_localRuleMoved[side] = true;
    }
    return ip({"-n", m_names[side], "rule", "add", "pref", "10", "iif", device, "ipproto", "tcp", "dport",
               QString::number(port), "blackhole"});
}

bool NetworkNamespacePair::runIn(int side, const std::function<void()> &work) const
{
    return run(side, work, false);
}

bool NetworkNamespacePair::runWithOwnSysfs(int side, const std::function<void()> &work) const
{
    return run(side, work, true);
}

bool NetworkNamespacePair::run(int side, const std::function<void()> &work, bool ownSysfs) const
{
    const QByteArray path = QFile::encodeName(QStringLiteral("/run/netns/") + m_names[side]);
    bool entered = false;
    // A QThread, so that the work may run event loops with timers.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        const int descriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return;
        const bool switched = ::setns(descriptor, CLONE_NEWNET) == 0;
        ::close(descriptor);
        // Make sure this thread really is inside before anything is sent.
        if (!switched || namespaceInode("/proc/thread-self/ns/net") != namespaceInode(path.constData()))
            return;
        // A mount namespace of this thread alone, with a sysfs that shows
        // the network namespace's interfaces; nothing leaks to the host.
        if (ownSysfs
            && (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::umount2("/sys", MNT_DETACH) != 0 || ::mount("sysfs", "/sys", "sysfs", 0, nullptr) != 0))
            return;
        entered = true;
        work();
    }));
    thread->start();
    thread->wait();
    return entered;
}

bool NetworkNamespacePair::exec(int side, const QString &command, const QStringList &arguments, int timeoutMs,
                                QByteArray *output) const
{
    QProcess process;
    process.start(QStringLiteral("ip"), QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_names[side], command}
                                            + arguments);
    const bool ended = process.waitForFinished(timeoutMs);
    if (output)
        *output = process.readAllStandardOutput();
    if (!ended)
        process.kill();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
