#pragma once

#include <QString>

#include <QByteArray>
#include <QStringList>

#include <functional>

// Two network namespaces made for one test run and joined by a veth pair
// (10.231.0.1/24 in the first, 10.231.0.2/24 in the second, each with a
// default route over its end), so that a test may broadcast without touching
// a real interface. Needs root; removed again when destroyed.
class NetworkNamespacePair
{
public:
    NetworkNamespacePair();
    ~NetworkNamespacePair();
    NetworkNamespacePair(const NetworkNamespacePair &) = delete;
    NetworkNamespacePair &operator=(const NetworkNamespacePair &) = delete;

    // False, with the reason in error(), when the namespaces could not be made.
    bool create();
    const QString &error() const { return m_error; }

    QString name(int side) const; // side 0 or 1

    // Makes the namespace of `side` drop TCP segments to `port` arriving
    // over its veth end without an answer, as a filtering firewall does.
    bool dropIncomingTcpPort(int side, quint16 port);

    // Runs `work` on a new thread (a QThread: event loops and timers work)
    // that has entered the namespace of `side` and waits for it. Sockets made there stay in that namespace. The work
    // does not run at all when the thread could not enter the namespace;
    // the result is then false.
    bool runIn(int side, const std::function<void()> &work) const;
    // runIn(), on a thread whose /sys shows the namespace's interfaces (as
    // "ip netns exec" does), for code that reads /sys/class/net.
    bool runWithOwnSysfs(int side, const std::function<void()> &work) const;
    // Runs `command` with `arguments` inside the namespace of `side`
    // ("tc", "curl"); false unless it ends with status 0.
    bool exec(int side, const QString &command, const QStringList &arguments, int timeoutMs = 60000,
              QByteArray *output = nullptr) const;

private:
    bool ip(const QStringList &arguments);
    bool isUp(int side) const; // the veth end of `side` can send
    bool run(int side, const std::function<void()> &work, bool ownSysfs) const;

    QString m_names[2];
    bool m_created[2] = {false, false};
    bool m_localRuleMoved[2] = {false, false};
    QString m_error;
};
