#include "Core/Services/KeychainService.h"

#include "Core/Async/AsyncEvent.h"

#include <QStringDecoder>

#include <qt6keychain/keychain.h>

#include <memory>

namespace {

struct LaterDeleter
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

template<typename Job>
using JobPointer = std::unique_ptr<Job, LaterDeleter>;

template<typename Job>
JobPointer<Job> makeJob(const QString &service, const QString &account)
{
    JobPointer<Job> job(new Job(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// Starts the job and waits for its `finished`, which QtKeychain emits from
// the event loop.
QCoro::Task<void> run(QKeychain::Job *job)
{
    AsyncEvent done;
    QObject::connect(job, &QKeychain::Job::finished, job, [done] { done.set(); });
    job->start();
    co_await done.wait();
}

QCoro::Task<std::optional<QString>> load(QString service, QString account)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    co_await run(job.get());
    if (job->error() != QKeychain::NoError)
        co_return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(job->binaryData());
    if (decoder.hasError())
        co_return std::nullopt;
    co_return text;
}

QCoro::Task<bool> store(QString service, QString password, QString account)
{
    const std::optional<QString> current = co_await load(service, account);
    if (current == password)
        co_return true;
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setTextData(password);
    co_await run(job.get());
    co_return job->error() == QKeychain::NoError;
}

QCoro::Task<void> remove(QString service, QString account)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    co_await run(job.get());
}

QCoro::Task<bool> answers(QString service)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, QStringLiteral("availability-probe"));
    co_await run(job.get());
    co_return job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
}

} // namespace

KeychainService::KeychainService(const QString &service) : m_service(service) {}

// The operations copy the service name, so a coroutine never reaches back
// into a KeychainService that may be gone.
QCoro::Task<bool> KeychainService::save(QString password, QString account) const
{
    return store(m_service, std::move(password), std::move(account));
}

QCoro::Task<std::optional<QString>> KeychainService::loadPassword(QString account) const
{
    return load(m_service, std::move(account));
}

QCoro::Task<void> KeychainService::deletePassword(QString account) const
{
    return remove(m_service, std::move(account));
}

QCoro::Task<bool> KeychainService::isAvailable() const { return answers(m_service); }

QString KeychainService::account(const QString &host, const QString &username,
                                 const std::optional<QString> &serialNumber)
{
    QString name = username + QLatin1Char('@') + host;
    if (serialNumber)
        name += QLatin1Char('#') + *serialNumber;
    return name;
}
