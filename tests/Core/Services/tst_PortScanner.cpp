// The port scan against real sockets: listeners and closed ports on
// 127.0.0.1, and a port dropped inside a network namespace made for the test.

#include "Core/Async/ManualClock.h"
#include "Core/Services/PortScanner.h"
#include "support/AsyncTestSupport.h"
#include "support/NetworkNamespacePair.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTcpServer>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;
using PortInfo = PortScanner::PortInfo;
using PortStatus = PortScanner::PortStatus;
using Results = QList<PortScanner::PortResult>;

namespace {

int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size()); }

// A port nothing listens on: the system hands it out, then it is let go.
quint16 closedLoopbackPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

QString describe(const Results &results)
{
    QStringList parts;
    for (const PortScanner::PortResult &result : results) {
        const char *status = result.second == PortStatus::open ? "open"
                             : result.second == PortStatus::closed ? "closed"
                                                                   : "unreachable";
        parts.append(QStringLiteral("%1:%2").arg(result.first.port).arg(QLatin1String(status)));
    }
    return parts.join(u' ');
}

// A listening socket on 10.231.0.2 inside the namespace the caller is in;
// the kernel completes connections to it without an accept.
int listenOn(quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "10.231.0.2", &address.sin_addr);
    if (descriptor < 0 || ::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(descriptor, 8) != 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return -1;
    }
    return descriptor;
}

} // namespace

class TestPortScanner : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCommonPortsAreTheNineteenServices()
    {
        const QList<PortInfo> &ports = PortScanner::commonPorts();
        QCOMPARE(ports.size(), 19);
        QCOMPARE(ports.first(), (PortInfo{21, QStringLiteral("FTP")}));
        QCOMPARE(ports.last(), (PortInfo{9100, QStringLiteral("Drucker (JetDirect)")}));
        QVERIFY(std::is_sorted(ports.cbegin(), ports.cend(),
                               [](const PortInfo &a, const PortInfo &b) { return a.port < b.port; }));
    }

    void loopbackPortsAreOpenOrClosedWithoutWaitingForTheLimit()
    {
        QTcpServer first;
        QTcpServer second;
        QVERIFY(first.listen(QHostAddress::LocalHost));
        QVERIFY(second.listen(QHostAddress::LocalHost));
        const quint16 closed = closedLoopbackPort();
        QVERIFY(closed != 0);
        const int descriptorsBefore = openDescriptors();

        // The limit's clock never moves: every answer is the socket's own.
        ManualClock clock;
        const QList<PortInfo> ports{{second.serverPort(), QStringLiteral("zwei")},
                                    {closed, std::nullopt},
                                    {first.serverPort(), QStringLiteral("eins")},
                                    {70000, QStringLiteral("zu groß")},
                                    {0, std::nullopt}};
        const Results results = awaitValue(PortScanner::scan(QStringLiteral("127.0.0.1"), ports, 1500ms, clock));

        QCOMPARE(results.size(), ports.size());
        Results expected{{ports.at(4), PortStatus::unreachable},
                         {ports.at(0), PortStatus::open},
                         {ports.at(1), PortStatus::closed},
                         {ports.at(2), PortStatus::open},
                         {ports.at(3), PortStatus::unreachable}};
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto &a, const auto &b) { return a.first.port < b.first.port; });
        QCOMPARE(describe(results), describe(expected));
        QCOMPARE(results, expected);
        QCOMPARE(clock.pendingSleepCount(), 0);
        QCOMPARE(openDescriptors(), descriptorsBefore);
    }

    void aRepeatedPortGetsOneResultPerRequest()
    {
        const quint16 closed = closedLoopbackPort();
        ManualClock clock;
        const QList<PortInfo> ports{{closed, QStringLiteral("a")}, {closed, QStringLiteral("b")}};
        const Results results = awaitValue(PortScanner::scan(QStringLiteral("127.0.0.1"), ports, 1500ms, clock));
        QCOMPARE(results, (Results{{ports.at(0), PortStatus::closed}, {ports.at(1), PortStatus::closed}}));
    }

    void noPortsEndAtOnce()
    {
        ManualClock clock;
        QVERIFY(awaitValue(PortScanner::scan(QStringLiteral("127.0.0.1"), {}, 1500ms, clock)).isEmpty());
        QCOMPARE(clock.pendingSleepCount(), 0);
    }

    void aNameThatDoesNotResolveIsUnreachable()
    {
        ManualClock clock;
        const QList<PortInfo> ports{{80, QStringLiteral("HTTP")}, {443, QStringLiteral("HTTPS")}};
        const auto scan = startInBackground(PortScanner::scan(QStringLiteral("kein-geraet.invalid"), ports, 1500ms, clock));
        // Decided by the failed lookup or, at the latest, by the limit.
        QVERIFY(waitUntil([&] { return scan->done || clock.pendingSleepCount() == 1; }));
        if (!scan->done)
            clock.advance(1500ms);
        QVERIFY(waitUntil([&] { return scan->done; }));
        QCOMPARE(*scan->value,
                 (Results{{ports.at(0), PortStatus::unreachable}, {ports.at(1), PortStatus::unreachable}}));
    }

    void inANamespaceAPortThatIsDroppedIsUnreachable()
    {
        NetworkNamespacePair namespaces;
        if (!namespaces.create())
            QSKIP(qPrintable(namespaces.error()));
        const quint16 dropped = 9100;
        QVERIFY2(namespaces.dropIncomingTcpPort(1, dropped), qPrintable(namespaces.error()));
        int listener = -1;
        QVERIFY(namespaces.runIn(1, [&] { listener = listenOn(8080); }));
        QVERIFY(listener >= 0);

        const QList<PortInfo> ports{{dropped, QStringLiteral("Drucker (JetDirect)")},
                                    {8080, QStringLiteral("HTTP-Alt")},
                                    {22, QStringLiteral("SSH")}};
        Results results;
        int descriptorsBefore = -1;
        int descriptorsAfter = -2;
        const bool ran = namespaces.runIn(0, [&] {
            descriptorsBefore = openDescriptors();
            results = awaitValue(PortScanner::scan(QStringLiteral("10.231.0.2"), ports, 1500ms));
            descriptorsAfter = openDescriptors();
        });
        ::close(listener);
        QVERIFY(ran);
        QCOMPARE(describe(results), QStringLiteral("22:closed 8080:open 9100:unreachable"));
        QCOMPARE(descriptorsAfter, descriptorsBefore);
    }

    void droppedPortsEndTogetherWhenTheLimitPasses()
    {
        NetworkNamespacePair namespaces;
        if (!namespaces.create())
            QSKIP(qPrintable(namespaces.error()));
        QList<PortInfo> ports;
        for (const PortInfo &port : PortScanner::commonPorts()) {
            QVERIFY2(namespaces.dropIncomingTcpPort(1, quint16(port.port)), qPrintable(namespaces.error()));
            ports.append(port);
        }

        // The scan waits in the namespace; the test moves the clock.
        ManualClock clock;
        std::atomic<bool> done = false;
        Results results;
        std::thread scanning([&] {
            namespaces.runIn(0, [&] {
                results = awaitValue(PortScanner::scan(QStringLiteral("10.231.0.2"), ports, 1500ms, clock));
            });
            done = true;
        });
        const bool waiting = waitUntil([&] { return clock.pendingSleepCount() == 1 || done; });
        // All ports share the one limit: short of it, nothing has ended.
        clock.advance(1499ms);
        const bool endedEarly = done;
        const int stillWaiting = clock.pendingSleepCount();
        clock.advance(1ms);
        const bool ended = waitUntil([&] { return done.load(); }, 10000);
        if (!ended)
            clock.advance(1h); // lets the thread end before the test fails
        scanning.join();
        QVERIFY(waiting);
        QVERIFY(!endedEarly);
        QCOMPARE(stillWaiting, 1);
        QVERIFY(ended);
        QCOMPARE(results.size(), 19);
        for (const PortScanner::PortResult &result : std::as_const(results))
            QCOMPARE(result.second, PortStatus::unreachable);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestPortScanner)
#include "tst_PortScanner.moc"
