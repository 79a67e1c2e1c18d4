#include "Core/Services/CloudflareSpeedTest.h"

#include "Core/Async/AsyncEvent.h"
#include "Core/Async/Clock.h"
#include "Core/Async/RunOnOwnThread.h"
#include "Core/Async/WithTimeout.h"
#include "Core/Models/PlatformError.h"
#include "Core/Models/TextLines.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using SteadyTime = std::chrono::steady_clock;

bool isSuccess(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

// Waits on the reply's thread until it has finished, or until `cancel` is
// cancelled (the reply is then aborted). False when cancelled.
QCoro::Task<bool> finishedOrCancelled(QNetworkReply *reply, CancelToken cancel)
{
    AsyncEvent done;
    QObject::connect(reply, &QNetworkReply::finished, reply, [done] { done.set(); });
    auto registration = cancel.onCancel([done] { done.set(); });
    if (!reply->isFinished())
        co_await done.wait();
    if (!reply->isFinished()) {
        reply->abort();
        co_return false;
    }
    co_return true;
}

// Throws the failure of a request that did not end in a 2xx answer.
[[noreturn]] void throwRequestFailure(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && !isSuccess(reply))
        throw CloudflareSpeedTest::Refusal(status.toInt());
    throw PlatformError(QStringLiteral("Der Speedtest-Dienst ist nicht erreichbar: ") + reply.errorString());
}

// One request in `manager` whose answer is dropped; fails unless it ended
// in a 2xx answer. Returns the milliseconds from the request leaving to the
// answer's head arriving, as this thread saw both.
QCoro::Task<double> fetchAndDrop(QNetworkAccessManager &manager, QNetworkRequest request, CancelToken cancel)
{
    SteadyTime::time_point sent = SteadyTime::now();
    std::optional<SteadyTime::time_point> answered;
    QNetworkReply *reply = manager.get(request);
    // The handlers below refer to this frame: they go with it.
    const auto release = qScopeGuard([reply] {
        reply->disconnect();
        reply->deleteLater();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, reply, [&sent] { sent = SteadyTime::now(); });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&answered] {
        if (!answered)
            answered = SteadyTime::now();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] { reply->skip(reply->bytesAvailable()); });
    const bool finished = co_await finishedOrCancelled(reply, cancel);
    if (!finished)
        throw OperationCancelled();
    if (reply->error() != QNetworkReply::NoError || !isSuccess(*reply))
        throwRequestFailure(*reply);
    co_return std::chrono::duration<double, std::milli>(answered.value_or(SteadyTime::now()) - sent).count();
}

} // namespace

CloudflareSpeedTest::Refusal::Refusal(int status)
    : PlatformError(QStringLiteral("Der Speedtest-Dienst hat die Messung abgelehnt (HTTP %1).").arg(status)),
      m_status(status)
{
}

CloudflareSpeedTest::CloudflareSpeedTest() : CloudflareSpeedTest(Environment()) {}

CloudflareSpeedTest::CloudflareSpeedTest(Environment environment) : m_environment(std::move(environment)) {}

SpeedTestEndpoint CloudflareSpeedTest::endpoint() const
{
    return m_environment.endpoint.value_or(SpeedTestEndpoint::standard());
}

QNetworkRequest CloudflareSpeedTest::request(const QString &path, const QString &queryName,
                                             const QString &queryValue) const
{
    QNetworkRequest request(endpoint().url(QStringLiteral("https"), path, queryName, queryValue));
    // One connection per stream, as many as there are streams.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The bytes on the wire are what is measured, never an unpacked body.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(int(transferTimeout.count()));
    if (!m_environment.testAuthorities.isEmpty()) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(m_environment.testAuthorities);
        request.setSslConfiguration(configuration);
    }
    return request;
}

QCoro::Task<QString> CloudflareSpeedTest::location(CancelToken cancel) const
{
    const QNetworkRequest trace = request(QStringLiteral("/cdn-cgi/trace"));
    // On the request's thread; `stop` (the deadline or `cancel`) aborts it.
    const auto fetch = [trace](CancelToken stop) -> QCoro::Task<QString> {
        const auto work = [trace, stop]() -> QCoro::Task<QString> {
            QNetworkAccessManager manager;
            QNetworkReply *reply = manager.get(trace);
            const auto release = qScopeGuard([reply] { reply->deleteLater(); });
            QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply] {
                if (reply->bytesAvailable() > traceLimitBytes)
                    reply->abort();
            });
            const bool finished = co_await finishedOrCancelled(reply, stop);
            if (!finished || reply->error() != QNetworkReply::NoError || !isSuccess(*reply))
                co_return QString();
            QStringDecoder decoder(QStringDecoder::Utf8);
            co_return QString(decoder.decode(reply->readAll()));
        };
        co_return co_await runOnOwnThread(work);
    };
    Clock &clock = m_environment.clock ? *m_environment.clock : Clock::steady();
    QString text;
    try {
        auto fetching = withTimeout(clock, locationTimeout, fetch, cancel);
        text = co_await fetching;
    } catch (const std::exception &) {
        // The deadline passed: the label is only a label.
    }
    const QString label = location(text);
    co_return label.isEmpty() ? QStringLiteral("Cloudflare") : label;
}

QCoro::Task<CloudflareSpeedTest::Latency> CloudflareSpeedTest::latency(int samples, CancelToken cancel) const
{
    const QNetworkRequest ping = request(QStringLiteral("/__down"), QStringLiteral("bytes"), QStringLiteral("0"));
    const auto work = [ping, samples, cancel]() -> QCoro::Task<Latency> {
        QNetworkAccessManager manager;
        // Sets up the connection; not timed.
        co_await fetchAndDrop(manager, ping, cancel);
        QList<double> values;
        for (int i = 0; i < samples; ++i) {
            if (cancel.isCancelled())
                throw OperationCancelled();
            const double milliseconds = co_await fetchAndDrop(manager, ping, cancel);
            values.append(milliseconds);
        }
        co_return Latency{median(values), jitter(values)};
    };
    co_return co_await runOnOwnThread(work);
}

QCoro::Task<double> CloudflareSpeedTest::download(Progress progress, CancelToken cancel) const
{
    const QNetworkRequest get = request(QStringLiteral("/__down"), QStringLiteral("bytes"),
                                        QString::number(downloadBytesPerRequest));
    const auto makeTask = [get](QNetworkAccessManager &manager) { return manager.get(get); };
    const Measurement measurement = co_await measure(downloadStreams, std::move(progress), makeTask, cancel);
    checkMoved(measurement, false, cancel);
    co_return measurement.mbps;
}

QCoro::Task<double> CloudflareSpeedTest::upload(Progress progress, CancelToken cancel) const
{
    QNetworkRequest post = request(QStringLiteral("/__up"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/octet-stream"));
    const auto makeTask = [post](QNetworkAccessManager &manager) { return manager.post(post, uploadChunk()); };
    const Measurement measurement = co_await measure(uploadStreams, std::move(progress), makeTask, cancel);
    checkMoved(measurement, true, cancel);
    co_return measurement.mbps;
}

void CloudflareSpeedTest::checkMoved(const Measurement &measurement, bool isUpload, const CancelToken &cancel)
{
    if (cancel.isCancelled())
        return;
    const bool onlyRefused = measurement.refusalStatus && measurement.confirmedTransfers == 0;
    if (measurement.bytes > 0 && !onlyRefused)
        return;
    if (measurement.refusalStatus)
        throw Refusal(*measurement.refusalStatus);
    throw PlatformError(isUpload ? nothingAcceptedMessage() : nothingDeliveredMessage());
}

QString CloudflareSpeedTest::nothingDeliveredMessage()
{
    return QStringLiteral("Der Speedtest-Dienst hat keine Daten geliefert.");
}

QString CloudflareSpeedTest::nothingAcceptedMessage()
{
    return QStringLiteral("Der Speedtest-Dienst hat keine Daten angenommen.");
}

QCoro::Task<CloudflareSpeedTest::Measurement>
CloudflareSpeedTest::measure(int streams, Progress progress, TransferDelegate::MakeTask makeTask,
                             CancelToken cancel) const
{
    auto counter = std::make_shared<ByteCounter>();
    auto refusal = std::make_shared<std::atomic<int>>(0);
    auto confirmed = std::make_shared<std::atomic<int>>(0);
    const AsyncEvent stopRequested;
    // Each stream on a thread of its own: reading, counting and TLS of one
    // stream never wait for another's.
    const auto work = [counter, refusal, confirmed, makeTask, stopRequested]() -> QCoro::Task<void> {
        TransferDelegate delegate(counter, makeTask);
        delegate.start(1);
        co_await stopRequested.wait();
        delegate.stop();
        if (const std::optional<int> status = delegate.lastRefusalStatus())
            refusal->store(*status);
        confirmed->fetch_add(delegate.confirmedTransfers());
    };
    std::vector<QCoro::Task<void>> transfers;
    for (int i = 0; i < streams; ++i)
        transfers.push_back(runOnOwnThread(work));
    // However the loop ends, the transfers stop.
    const auto stop = qScopeGuard([stopRequested] { stopRequested.set(); });

    struct Sample
    {
        double elapsed;
        qint64 bytes;
    };
    const double duration = std::chrono::duration<double>(m_environment.duration).count();
    const double rampUp = std::chrono::duration<double>(m_environment.rampUp).count();
    Clock &clock = m_environment.clock ? *m_environment.clock : Clock::steady();
    const SteadyTime::time_point start = SteadyTime::now();
    const std::chrono::milliseconds windowStart = clock.now();
    const auto secondsSinceStart = [&clock, windowStart] {
        return std::chrono::duration<double>(clock.now() - windowStart).count();
    };
    QList<Sample> samples{Sample{0, 0}};
    std::optional<Sample> base;
    while (secondsSinceStart() < duration && !cancel.isCancelled()) {
        co_await clock.sleep(m_environment.sampleInterval, cancel);
        const Sample sample{secondsSinceStart(), counter->value()};
        samples.append(sample);
        // The newest sample at least a second older, else the first one.
        Sample reference = samples.first();
        for (qsizetype i = samples.size() - 2; i > 0; --i) {
            if (samples.at(i).elapsed <= sample.elapsed - 1.0) {
                reference = samples.at(i);
                break;
            }
        }
        const double span = sample.elapsed - reference.elapsed;
        const double live = span > 0 ? double(sample.bytes - reference.bytes) * 8.0 / span / 1000000.0 : 0.0;
        if (progress)
            progress(std::max(live, 0.0));
        if (!base && sample.elapsed >= rampUp)
            base = sample;
    }
    const double end = secondsSinceStart();
    const qint64 total = counter->value();

    stopRequested.set();
    for (QCoro::Task<void> &transfer : transfers)
        co_await transfer;

    const Sample from = base.value_or(Sample{0, 0});
    Measurement measurement;
    measurement.bytes = total;
    measurement.start = start;
    measurement.elapsedSeconds = end;
    if (base)
        measurement.baseSeconds = base->elapsed;
    measurement.mbps = end - from.elapsed > 0 ? double(total - from.bytes) * 8.0 / (end - from.elapsed) / 1000000.0
                                              : 0.0;
    measurement.mbps = std::max(measurement.mbps, 0.0);
    if (const int status = refusal->load())
        measurement.refusalStatus = status;
    measurement.confirmedTransfers = confirmed->load();
    co_return measurement;
}

QString CloudflareSpeedTest::location(const QString &trace)
{
    const QMap<QString, QString> values = keyValues(trace, TextLines::isLineBreak);
    QStringList parts;
    for (const QString &key : {QStringLiteral("colo"), QStringLiteral("loc")}) {
        if (const auto value = values.constFind(key); value != values.cend())
            parts.append(*value);
    }
    return parts.join(QStringLiteral(", "));
}

double CloudflareSpeedTest::median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

double CloudflareSpeedTest::jitter(const QList<double> &values)
{
    if (values.size() < 2)
        return 0;
    double sum = 0;
    for (qsizetype i = 1; i < values.size(); ++i)
        sum += std::fabs(values.at(i) - values.at(i - 1));
    return sum / double(values.size() - 1);
}

QMap<QString, QString> CloudflareSpeedTest::keyValues(const QString &text, const std::function<bool(QChar)> &isSeparator)
{
    const QString trimmed = text.trimmed();
    QMap<QString, QString> values;
    qsizetype start = 0;
    const auto takePiece = [&](qsizetype end) {
        QStringView piece = QStringView(trimmed).sliced(start, end - start);
        while (piece.startsWith(QLatin1Char('=')))
            piece = piece.sliced(1);
        const qsizetype equals = piece.indexOf(QLatin1Char('='));
        if (equals < 0 || equals == piece.size() - 1)
            return;
        values.insert(piece.left(equals).toString(), piece.sliced(equals + 1).toString());
    };
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        if (!isSeparator(trimmed.at(i)))
            continue;
        if (i > start)
            takePiece(i);
        start = i + 1;
    }
    if (trimmed.size() > start)
        takePiece(trimmed.size());
    return values;
}

const QByteArray &CloudflareSpeedTest::uploadChunk()
{
    static const QByteArray chunk(uploadBytesPerRequest, '\0');
    return chunk;
}
