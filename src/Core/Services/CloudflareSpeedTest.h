#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Models/PlatformError.h"
#include "Core/Services/SpeedTestEndpoint.h"
#include "Core/Services/TransferDelegate.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class Clock;
class QNetworkRequest;

// Measures this computer's internet connection against the public
// speed-test service: its measuring location, the round-trip time and its
// jitter, and the download and upload rates over parallel streams for about
// ten seconds each. The network work runs on threads of its own (one for
// each stream of a rate measurement), so the caller's thread only sees the
// results and about five live rates a second. Server certificates get the
// system's validation. Every interval is taken on the monotonic clock.
class CloudflareSpeedTest
{
public:
    // What the measurement works with; the program leaves every member as it is.
    struct Environment
    {
        std::optional<SpeedTestEndpoint> endpoint; // empty: the public service
        // For tests only: authorities trusted besides the system's, for a
        // service on loopback. The program never sets it.
        QList<QSslCertificate> testAuthorities;
        std::chrono::milliseconds duration{10000};
        std::chrono::milliseconds sampleInterval{200};
        // The final rate leaves out what moved before this.
        std::chrono::milliseconds rampUp{2000};
        // The time of the measuring window and of the location's deadline;
        // the steady clock when empty.
        Clock *clock = nullptr;
    };

    struct Latency
    {
        double pingMs = 0;
        double jitterMs = 0;

        bool operator==(const Latency &other) const = default;
    };

    // The service answered, but with a status other than 2xx.
    class Refusal : public PlatformError
    {
    public:
        explicit Refusal(int status);
        int status() const { return m_status; }

    private:
        int m_status;
    };

    // Live rate in Mbit/s, called on the caller's thread after every sample.
    using Progress = std::function<void(double mbps)>;

    static constexpr int downloadStreams = 6;
    static constexpr int uploadStreams = 4;
    static constexpr qint64 downloadBytesPerRequest = 25000000;
    static constexpr qint64 uploadBytesPerRequest = 4000000;
    static constexpr std::chrono::milliseconds transferTimeout{15000};
    // The whole location request: a server that sends a byte now and then
    // never trips transferTimeout.
    static constexpr std::chrono::milliseconds locationTimeout{5000};
    static constexpr qint64 traceLimitBytes = 64 * 1024;

    CloudflareSpeedTest();
    explicit CloudflareSpeedTest(Environment environment);

    // The label of the measuring location ("FRA, DE"), or "Cloudflare"
    // when the service does not tell, has not answered within
    // locationTimeout (on the environment's clock) or `cancel` was
    // cancelled. Never fails; returns only once the request has ended.
    QCoro::Task<QString> location(CancelToken cancel = CancelToken()) const;
    // One untimed request, then `samples` timed ones, one after the other.
    // Fails with the first failed request, or Refusal.
    QCoro::Task<Latency> latency(int samples, CancelToken cancel = CancelToken()) const;
    // Mbit/s over 6 parallel streams. Fails when no byte arrived (Refusal
    // when the service refused), unless cancelled, which ends the
    // measurement early with what moved so far.
    QCoro::Task<double> download(Progress progress, CancelToken cancel = CancelToken()) const;
    // Mbit/s of body bytes sent over 4 parallel streams; fails likewise.
    QCoro::Task<double> upload(Progress progress, CancelToken cancel = CancelToken()) const;

    // The location label in a trace answer: "colo" and "loc" joined by ", ".
    static QString location(const QString &trace);
    static double median(QList<double> values);
    // Mean absolute difference of neighbours in measuring order.
    static double jitter(const QList<double> &values);
    // key=value pieces between separators; leading "=" skipped, the last
    // occurrence of a key wins, pieces without key or value ignored.
    static QMap<QString, QString> keyValues(const QString &text, const std::function<bool(QChar)> &isSeparator);
    // Why a download or an upload that moved nothing failed.
    static QString nothingDeliveredMessage();
    static QString nothingAcceptedMessage();
    // The shared upload body: 4,000,000 zero bytes.
    static const QByteArray &uploadChunk();

    struct Measurement
    {
        double mbps = 0;
        qint64 bytes = 0;         // counted from the start
        std::chrono::steady_clock::time_point start;
        double elapsedSeconds = 0; // from the start to the end
        std::optional<double> baseSeconds; // the first sample after the ramp-up
        std::optional<int> refusalStatus;
        int confirmedTransfers = 0; // ended with a 2xx answer
    };
    // `streams` parallel transfers made by `makeTask`, each on a thread and
    // in a network access manager of its own and replaced when it ends,
    // until the duration has passed or `cancel` is cancelled; the rate
    // leaves out the ramp-up.
    QCoro::Task<Measurement> measure(int streams, Progress progress, TransferDelegate::MakeTask makeTask,
                                     CancelToken cancel = CancelToken()) const;

private:
    SpeedTestEndpoint endpoint() const;
    QNetworkRequest request(const QString &path, const QString &queryName = {}, const QString &queryValue = {}) const;
    // Fails a measurement that moved nothing, or whose every answer was a
    // refusal (bytes of uploads still under way are no proof).
    static void checkMoved(const Measurement &measurement, bool isUpload, const CancelToken &cancel);

    Environment m_environment;
};
