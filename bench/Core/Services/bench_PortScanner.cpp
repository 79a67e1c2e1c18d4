// The device list's port scan of 19 ports against real sockets: all refused
// (closed ports on 127.0.0.1), all dropped (a namespace made for the run
// drops every port without an answer) and mixed (open, closed and dropped
// ports in the namespace). The reference is the time limit of 1.5 s: a
// scan with silent ports should end just after it, one without any at
// once. Open descriptors are counted before and after every scan. Needs
// root for the namespaces; without, only the refused scan runs.

#include "Core/Services/PortScanner.h"
#include "support/AsyncTestSupport.h"
#include "support/NetworkNamespacePair.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using PortInfo = PortScanner::PortInfo;

int openDescriptors() { return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size()); }

struct Figures
{
    std::vector<double> seconds;
    int descriptorsLeft = 0; // summed over the runs
    int unreachable = 0;     // of the last run
};

std::map<std::string, Figures> figures;
// Every common port dropped in the one; three listening and two dropped in
// the other. The scans run in the first namespace of each pair.
std::unique_ptr<NetworkNamespacePair> droppedPair;
std::unique_ptr<NetworkNamespacePair> mixedPair;

QList<PortInfo> closedLoopbackPorts()
{
    QList<PortInfo> ports;
    std::vector<std::unique_ptr<QTcpServer>> servers;
    for (int i = 0; i < 19; ++i) {
        servers.push_back(std::make_unique<QTcpServer>());
        servers.back()->listen(QHostAddress::LocalHost);
        ports.append({servers.back()->serverPort(), QStringLiteral("frei")});
    }
    return ports; // the servers close here: nothing listens any more
}

int listenInNamespace(quint16 port)
{
    const int descriptor = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "10.231.0.2", &address.sin_addr);
    if (::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(descriptor, 8) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// One scan, timed, in the first namespace of `pair` when there is one.
void scanOnce(Figures &out, const QString &host, const QList<PortInfo> &ports, NetworkNamespacePair *pair)
{
    const auto work = [&] {
        const int before = openDescriptors();
        const auto start = std::chrono::steady_clock::now();
        const QList<PortScanner::PortResult> results = awaitValue(PortScanner::scan(host, ports));
        out.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        out.descriptorsLeft += openDescriptors() - before;
        out.unreachable = int(std::count_if(results.cbegin(), results.cend(), [](const PortScanner::PortResult &r) {
            return r.second == PortScanner::PortStatus::unreachable;
        }));
    };
    if (pair)
        pair->runIn(0, work);
    else
        work();
}

void BM_AllRefused(benchmark::State &state)
{
    const QList<PortInfo> ports = closedLoopbackPorts();
    for (auto _ : state)
        scanOnce(figures["all refused (127.0.0.1)"], QStringLiteral("127.0.0.1"), ports, nullptr);
}

void BM_AllDropped(benchmark::State &state)
{
    if (!droppedPair) {
        state.SkipWithError("no network namespaces (root needed)");
        return;
    }
    for (auto _ : state)
        scanOnce(figures["all dropped (namespace)"], QStringLiteral("10.231.0.2"), PortScanner::commonPorts(),
                 droppedPair.get());
}

void BM_Mixed(benchmark::State &state)
{
    if (!mixedPair) {
        state.SkipWithError("no network namespaces (root needed)");
        return;
    }
    // 22, 80 and 443 listen, 3389 and 9100 are dropped (see main), the rest is closed.
    for (auto _ : state)
        scanOnce(figures["mixed (namespace)"], QStringLiteral("10.231.0.2"), PortScanner::commonPorts(),
                 mixedPair.get());
}

} // namespace

BENCHMARK(BM_AllRefused)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AllDropped)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mixed)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    auto dropped = std::make_unique<NetworkNamespacePair>();
    bool ready = dropped->create();
    for (const PortInfo &port : PortScanner::commonPorts())
        ready = ready && dropped->dropIncomingTcpPort(1, quint16(port.port));
    auto mixed = std::make_unique<NetworkNamespacePair>();
    ready = ready && mixed->create() && mixed->dropIncomingTcpPort(1, 3389) && mixed->dropIncomingTcpPort(1, 9100);
    std::vector<int> listeners;
    if (ready) {
        mixed->runIn(1, [&] {
            for (quint16 port : {22, 80, 443})
                listeners.push_back(listenInNamespace(port));
        });
        droppedPair = std::move(dropped);
        mixedPair = std::move(mixed);
    } else {
        std::printf("network namespaces unavailable: %s%s\n", qPrintable(dropped->error()), qPrintable(mixed->error()));
    }
    benchmark::RunSpecifiedBenchmarks();
    for (int descriptor : listeners)
        ::close(descriptor);
    droppedPair.reset();
    mixedPair.reset();

    std::printf("\nport scan of 19 ports, limit 1.5 s per port (all at once)\n");
    for (const auto &[name, figure] : figures) {
        if (figure.seconds.empty())
            continue;
        std::vector<double> sorted = figure.seconds;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        std::printf("  %-26s min %6.3f s  median %6.3f s  max %6.3f s  = %.2fx the limit  descriptors left %d  "
                    "unreachable %d\n",
                    name.c_str(), sorted.front(), median, sorted.back(), median / 1.5, figure.descriptorsLeft,
                    figure.unreachable);
    }
    benchmark::Shutdown();
    return 0;
}
