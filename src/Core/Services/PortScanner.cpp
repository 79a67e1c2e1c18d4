#include "Core/Services/PortScanner.h"

#include "Core/Async/AsyncEvent.h"
#include "Core/Async/CancelToken.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The ports of one scan. Sockets and the timer report on the scanning
// thread only, so the first report of a port decides it without a lock.
struct ScanState
{
    QList<PortScanner::PortResult> results;
    std::vector<bool> decided;
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    qsizetype undecided = 0;
    AsyncEvent allDecided;
    CancelToken timer;

    void decide(qsizetype index, PortScanTable::PortStatus status)
    {
        if (decided[index])
            return;
        decided[index] = true;
        results[index].second = status;
        // Closed at once, so no descriptor outlives its answer. The object
        // goes with the scan, outside this socket's own signal.
        if (QTcpSocket *socket = sockets[index].get()) {
            QObject::disconnect(socket, nullptr, nullptr, nullptr);
            socket->abort();
        }
        if (--undecided == 0) {
            timer.cancel();
            allDecided.set();
        }
    }
};

QCoro::Task<void> runTimeLimit(std::shared_ptr<ScanState> state, Clock &clock, std::chrono::milliseconds limit)
{
    const bool elapsed = co_await clock.sleep(limit, state->timer);
    if (!elapsed)
        co_return;
    for (qsizetype index = 0; index < state->results.size(); ++index)
        state->decide(index, PortScanTable::PortStatus::unreachable);
}

} // namespace

QCoro::Task<QList<PortScanner::PortResult>> PortScanner::scan(QString host, QList<PortInfo> ports,
                                                              std::chrono::milliseconds timeout, Clock &clock)
{
    auto state = std::make_shared<ScanState>();
    state->results.reserve(ports.size());
    for (const PortInfo &port : std::as_const(ports))
        state->results.append({port, PortStatus::unreachable});
    state->decided.assign(ports.size(), false);
    state->sockets.resize(ports.size());
    state->undecided = ports.size();

    if (!ports.isEmpty())
        runTimeLimit(state, clock, timeout);
    for (qsizetype index = 0; index < ports.size(); ++index) {
        const qint64 number = ports.at(index).port;
        // Port 0 and numbers beyond 16 bits are no TCP port to connect to.
        if (number < 1 || number > 65535) {
            state->decide(index, PortStatus::unreachable);
            continue;
        }
        auto socket = std::make_unique<QTcpSocket>();
        socket->setProxy(QNetworkProxy::NoProxy);
        QTcpSocket *raw = socket.get();
        std::weak_ptr<ScanState> weak = state;
        // Queued: a socket may report inside connectToHost(), and deciding
        // closes it.
        QObject::connect(
            raw, &QTcpSocket::connected, raw,
            [weak, index] {
                if (const auto scan = weak.lock())
                    scan->decide(index, PortStatus::open);
            },
            Qt::QueuedConnection);
        QObject::connect(
            raw, &QTcpSocket::errorOccurred, raw,
            [weak, index](QAbstractSocket::SocketError error) {
                if (const auto scan = weak.lock())
                    scan->decide(index, error == QAbstractSocket::ConnectionRefusedError ? PortStatus::closed
                                                                                         : PortStatus::unreachable);
            },
            Qt::QueuedConnection);
        state->sockets[index] = std::move(socket);
        raw->connectToHost(host, quint16(number));
    }

    if (state->undecided > 0)
        co_await state->allDecided.wait();
    state->timer.cancel();
    state->sockets.clear();

    QList<PortResult> results = state->results;
    std::stable_sort(results.begin(), results.end(),
                     [](const PortResult &a, const PortResult &b) { return a.first.port < b.first.port; });
    co_return results;
}
