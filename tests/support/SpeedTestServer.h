#pragma once

#include "Core/Services/SpeedTestEndpoint.h"
#include "support/TestCertificate.h"

#include <QByteArray>
#include <QHostAddress>
#include <QStringList>

#include <chrono>
#include <memory>

// The speed-test service on loopback (or on an address of a network
// namespace a test made), for tests and benchmarks: HTTPS with a certificate
// from an authority made for this run, "/cdn-cgi/trace", "/__down?bytes=N"
// streaming N zero bytes and "/__up" counting what it receives with time
// stamps. Each connection is served on a thread of its own with OpenSSL, so
// the server is faster than the clients measured against it.
//
// Modes: a refusal status for every answer (403, 429), a delay before every
// answer (the latency a test wants), a rate limit per connection for the
// bytes it sends, closing a download right after its headers, and a trace
// that trickles (a byte every 50 ms, never ending while the client stays).
class SpeedTestServer
{
public:
    // `extraAddresses`: further IP addresses the certificate covers.
    explicit SpeedTestServer(const QStringList &extraAddresses = {});
    ~SpeedTestServer();
    SpeedTestServer(const SpeedTestServer &) = delete;
    SpeedTestServer &operator=(const SpeedTestServer &) = delete;

    // Listens on `address`, port chosen by the system. The socket belongs to
    // the network namespace of the calling thread.
    bool listen(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost));
    quint16 port() const;
    // "address:port", as the program's endpoint.
    SpeedTestEndpoint endpoint() const;
    // The authority the test trusts for this server.
    const TestCertificate &authority() const;

    void setTrace(const QByteArray &trace);
    // 0 answers normally.
    void setRefusalStatus(int status);
    void setAnswerDelay(std::chrono::milliseconds delay);
    // Bytes per second and connection; 0 for no limit.
    void setRateLimit(qint64 bytesPerSecond);
    void setCloseAfterHeaders(bool close);
    void setTraceTrickles(bool trickles);
    // Trickled trace bytes sent, and the trickling answers under way.
    qint64 traceBytesTrickled() const;
    int tricklingTraces() const;

    // Connections open now, and the most open at once since the last reset.
    int openConnections() const;
    int mostOpenConnections() const;
    // Downloads and uploads in progress at once, at most, since the last reset.
    int mostParallelDownloads() const;
    int mostParallelUploads() const;
    void resetCounts();

    qint64 downloadBytesSent() const;
    qint64 uploadBytesReceived() const;
    // Upload body bytes received between two points of the steady clock.
    qint64 uploadBytesReceived(std::chrono::steady_clock::time_point from,
                               std::chrono::steady_clock::time_point to) const;
    // Request lines ("GET /__down?bytes=0"), in the order they were read.
    QStringList requests() const;

private:
    std::shared_ptr<struct SpeedTestServerState> m_state;
};
