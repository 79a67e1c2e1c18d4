#include "Features/SpeedTest/SpeedTestViewModel.h"

#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/SpeedText.h"
#include "Core/Models/TextParsing.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/MacLink.h"
#include "Features/Shared/DeviceMode/DeviceModeUnlock.h"

#include <QScopeGuard>

namespace {

QString unreachableMessage() { return QStringLiteral("Cloudflare ist nicht erreichbar. Besteht eine Internetverbindung?"); }

QString noRouterDownloadMessage()
{
    return QStringLiteral("Der Router konnte keinen Download messen. Hat er selbst Internetzugang?");
}

} // namespace

std::shared_ptr<SpeedTestViewModel> SpeedTestViewModel::create(ConnectionService *connectionService)
{
    return create(connectionService, Environment());
}

std::shared_ptr<SpeedTestViewModel> SpeedTestViewModel::create(ConnectionService *connectionService,
                                                               Environment environment)
{
    // Released from the event loop, never inside one of its own signals.
    return std::shared_ptr<SpeedTestViewModel>(new SpeedTestViewModel(connectionService, std::move(environment)),
                                               [](SpeedTestViewModel *model) { model->deleteLater(); });
}

SpeedTestViewModel::SpeedTestViewModel(ConnectionService *connectionService, Environment environment)
    : m_connectionService(connectionService), m_environment(std::move(environment))
{
    m_fetchUnlock = new DeviceModeUnlock(QStringLiteral("fetch"), connectionService,
                                         BackupService(m_environment.backups), this);
    loadPlanAndHistory();
}

SpeedTestViewModel::~SpeedTestViewModel() = default;

void SpeedTestViewModel::setPlanDown(const QString &text)
{
    m_planDown = text;
    Q_EMIT planChanged();
}

void SpeedTestViewModel::setPlanUp(const QString &text)
{
    m_planUp = text;
    Q_EMIT planChanged();
}

QString SpeedTestViewModel::unreadableHistoryKeptAsideText()
{
    return QStringLiteral("Der bisherige Verlauf ließ sich nicht lesen (vielleicht stammt er von einer neueren "
                          "Version). Er wurde unverändert aufbewahrt, der Verlauf beginnt neu.");
}

void SpeedTestViewModel::publishHistory()
{
    m_history = m_store.history();
    Q_EMIT historyChanged();
}

QString SpeedTestViewModel::routerName() const
{
    if (!m_connectionService)
        return {};
    // The details are those of the router connected now: after a failed
    // connect to another router the service still holds the last one's.
    if (const std::optional<RouterDeviceInfo> &info = m_connectionService->deviceInfo();
        info && m_connectionService->state().isConnected())
        return info->boardName;
    if (const std::optional<RouterOSCredentials> &credentials = m_connectionService->credentials())
        return credentials->host;
    return {};
}

QString SpeedTestViewModel::routerKey() const
{
    if (!m_connectionService || !m_connectionService->credentials())
        return {};
    return m_connectionService->credentials()->host;
}

QList<SpeedTestResult> SpeedTestViewModel::routerHistory() const
{
    const QString key = routerKey();
    QList<SpeedTestResult> results;
    for (const SpeedTestResult &result : m_history) {
        if (result.routerHost.value_or(QString()) == key)
            results.append(result);
    }
    return results;
}

double SpeedTestViewModel::gaugeValue() const
{
    switch (m_phase) {
    case Phase::download:
    case Phase::upload:
        return m_liveMbps;
    case Phase::done:
        return m_downloadMbps.value_or(0);
    case Phase::idle:
    case Phase::ping:
    case Phase::router:
        return 0;
    }
    return 0;
}

QString SpeedTestViewModel::phaseLabel() const
{
    switch (m_phase) {
    case Phase::idle:
        return QStringLiteral("Bereit");
    case Phase::ping:
        return QStringLiteral("Ping");
    case Phase::download:
    case Phase::done:
        return QStringLiteral("Download");
    case Phase::upload:
        return QStringLiteral("Upload");
    case Phase::router:
        return QStringLiteral("Router");
    }
    return {};
}

std::optional<double> SpeedTestViewModel::planValue(const QString &text)
{
    QString number = TextParsing::trimmedBlanks(text);
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> value = TextParsing::decimal(number);
    if (!value || !(*value > 0))
        return std::nullopt;
    return value;
}

QString SpeedTestViewModel::planText(const std::optional<double> &value)
{
    return value ? SpeedText::value(*value) : QString();
}

void SpeedTestViewModel::loadPlanAndHistory()
{
    const SpeedTestStore::Plan plan = m_store.plan(routerKey());
    m_planDown = planText(plan.down);
    m_planUp = planText(plan.up);
    Q_EMIT planChanged();
    publishHistory();
}

bool SpeedTestViewModel::isInvalidPlanText(const QString &text)
{
    return !TextParsing::trimmedBlanks(text).isEmpty() && !planValue(text);
}

bool SpeedTestViewModel::hasInvalidPlan() const
{
    return isInvalidPlanText(m_planDown) || isInvalidPlanText(m_planUp);
}

void SpeedTestViewModel::savePlan()
{
    // What was typed stays in the fields to be mended; the stored plan stays too.
    if (hasInvalidPlan())
        return;
    const std::optional<double> down = planValue(m_planDown);
    const std::optional<double> up = planValue(m_planUp);
    m_store.setPlan(down, up, routerKey());
    if (m_result) {
        m_result->planDownloadMbps = down;
        m_result->planUploadMbps = up;
        Q_EMIT runChanged();
    }
}

void SpeedTestViewModel::start()
{
    if (isRunning())
        return;
    savePlan();
    m_pingMs.reset();
    m_jitterMs.reset();
    m_downloadMbps.reset();
    m_uploadMbps.reset();
    m_result.reset();
    m_error.reset();
    m_routerNote.reset();
    m_liveMbps = 0;
    ++m_generation;
    m_cancel = CancelToken();
    const std::optional<AsyncEvent> previous = m_runEnded;
    const AsyncEvent ended;
    m_runEnded = ended;
    Q_EMIT runChanged();
    run(shared_from_this(), m_generation, m_cancel, previous, ended);
}

void SpeedTestViewModel::cancel()
{
    m_cancel.cancel();
    m_liveMbps = 0;
    publish(m_phase, Phase::idle);
}

void SpeedTestViewModel::clearRouterHistory()
{
    m_store.removeHistory(routerKey());
    publishHistory();
}

bool SpeedTestViewModel::isCurrent(quint64 generation, const CancelToken &cancel) const
{
    return generation == m_generation && !cancel.isCancelled();
}

void SpeedTestViewModel::showLiveRate(quint64 generation, Phase phase, double mbps)
{
    if (generation == m_generation && m_phase == phase)
        publish(m_liveMbps, mbps);
}

void SpeedTestViewModel::fail(const QString &message)
{
    m_error = message;
    m_liveMbps = 0;
    publish(m_phase, Phase::idle);
}

QCoro::Task<void> SpeedTestViewModel::run(std::shared_ptr<SpeedTestViewModel> self, quint64 generation,
                                          CancelToken cancel, std::optional<AsyncEvent> previousRunEnded,
                                          AsyncEvent ended)
{
    const auto signalEnd = qScopeGuard([ended] { ended.set(); });
    self->publish(self->m_phase, Phase::ping);
    // A cancelled run may still be winding down; it ends before this one
    // measures anything.
    if (previousRunEnded)
        co_await previousRunEnded->wait();
    if (!self->isCurrent(generation, cancel))
        co_return;

    const CloudflareSpeedTest speedTest(self->m_environment.measurement);
    auto locating = speedTest.location(cancel);
    const QString server = co_await locating;
    if (!self->isCurrent(generation, cancel))
        co_return;

    CloudflareSpeedTest::Latency latency;
    try {
        auto measuring = speedTest.latency(latencySamples, cancel);
        latency = co_await measuring;
    } catch (const OperationCancelled &) {
        co_return;
    } catch (const CloudflareSpeedTest::Refusal &refusal) {
        if (self->isCurrent(generation, cancel))
            self->fail(refusal.errorDescription());
        co_return;
    } catch (const std::exception &) {
        if (self->isCurrent(generation, cancel))
            self->fail(unreachableMessage());
        co_return;
    }
    if (generation != self->m_generation)
        co_return;
    self->m_pingMs = latency.pingMs;
    self->publish(self->m_jitterMs, latency.jitterMs);
    if (cancel.isCancelled())
        co_return;

    // Download, then upload; each rate is written even when the run was
    // cancelled during it, unless a newer run has started.
    const std::weak_ptr<SpeedTestViewModel> weak = self;
    const auto transfer = [&](Phase phase) -> QCoro::Task<std::optional<double>> {
        self->m_liveMbps = 0;
        self->publish(self->m_phase, phase);
        const CloudflareSpeedTest::Progress progress = [weak, generation, phase](double mbps) {
            if (const std::shared_ptr<SpeedTestViewModel> model = weak.lock())
                model->showLiveRate(generation, phase, mbps);
        };
        double mbps = 0;
        try {
            auto measuring = phase == Phase::download ? speedTest.download(progress, cancel)
                                                      : speedTest.upload(progress, cancel);
            mbps = co_await measuring;
        } catch (const std::exception &error) {
            if (self->isCurrent(generation, cancel))
                self->fail(describeError(error));
            co_return std::nullopt;
        }
        if (generation != self->m_generation)
            co_return std::nullopt;
        self->publish(phase == Phase::download ? self->m_downloadMbps : self->m_uploadMbps, mbps);
        if (cancel.isCancelled())
            co_return std::nullopt;
        // A rate of zero is no measurement.
        if (!(mbps > 0)) {
            self->fail(phase == Phase::download ? CloudflareSpeedTest::nothingDeliveredMessage()
                                                : CloudflareSpeedTest::nothingAcceptedMessage());
            co_return std::nullopt;
        }
        co_return mbps;
    };
    const std::optional<double> download = co_await transfer(Phase::download);
    if (!download)
        co_return;
    const std::optional<double> upload = co_await transfer(Phase::upload);
    if (!upload)
        co_return;

    SpeedTestResult result;
    result.id = QUuid::createUuid();
    result.date = QDateTime::currentDateTimeUtc();
    const std::optional<RouterOSCredentials> credentials =
        self->m_connectionService ? self->m_connectionService->credentials() : std::nullopt;
    if (credentials)
        result.routerHost = credentials->host;
    if (const QString name = self->routerName(); !name.isEmpty())
        result.routerName = name;
    result.server = server;
    result.pingMs = self->m_pingMs.value_or(0);
    result.jitterMs = self->m_jitterMs.value_or(0);
    result.downloadMbps = *download;
    result.uploadMbps = *upload;
    const LinkProbe &probe = self->m_environment.linkProbe ? *self->m_environment.linkProbe : LinkProbe::system();
    if (const std::optional<MacLink::Link> link = MacLink::current(probe)) {
        result.macLink = link->description;
        result.macLinkMbps = link->mbps;
    }
    result.planDownloadMbps = planValue(self->m_planDown);
    result.planUploadMbps = planValue(self->m_planUp);

    if (credentials && !ShellFactory::isTestEnvironment(credentials->host)) {
        auto measuring = self->measureRouter(result, *credentials, generation);
        result = co_await measuring;
    }

    if (!self->isCurrent(generation, cancel))
        co_return;
    if (self->m_store.add(result) == SpeedTestStore::Outcome::unreadableHistoryKeptAside)
        self->m_historyNotice = unreadableHistoryKeptAsideText();
    self->m_result = result;
    self->m_liveMbps = 0;
    // The history first: whoever sees the run done finds it stored.
    self->publishHistory();
    self->publish(self->m_phase, Phase::done);
}

QCoro::Task<SpeedTestResult> SpeedTestViewModel::measureRouter(SpeedTestResult result,
                                                               RouterOSCredentials credentials, quint64 generation)
{
    m_liveMbps = 0;
    publish(m_phase, Phase::router);
    if (!m_connectionService)
        co_return result;
    const NetworkToolsService tools(*m_connectionService, m_environment.routerSpeedTest);
    try {
        auto measuring = tools.routerSpeedTest(credentials);
        const NetworkToolsService::RouterSpeedTestResult router = co_await measuring;
        result.wanInterface = router.wanInterface;
        result.wanPortMbps = router.wanPortMbps;
        result.routerDownloadMbps = router.downloadMbps;
        if (generation == m_generation) {
            if (router.fetchBlockedByDeviceMode)
                m_fetchUnlock->setIsBlocked(true);
            else if (!router.downloadMbps)
                publish(m_routerNote, noRouterDownloadMessage());
        }
    } catch (const std::exception &error) {
        if (m_connectionService)
            m_connectionService->noteIfUntrustedSSHHostKey(std::current_exception());
        if (generation == m_generation)
            publish(m_routerNote, describeError(error));
    }
    co_return result;
}

QString SpeedTestViewModel::csv(const QList<SpeedTestResult> &results) { return SpeedTestStore::csv(results); }
