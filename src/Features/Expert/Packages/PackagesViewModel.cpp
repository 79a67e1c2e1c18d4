#include "Features/Expert/Packages/PackagesViewModel.h"

#include "Core/Async/Clock.h"
#include "Core/Models/ErrorDescription.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Networking/ShellFactory.h"
#include "Core/Services/ConnectionService.h"
#include "Core/Services/RouterChange.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

QHash<QString, RouterPackage> indexByName(const QList<RouterPackage> &packages)
{
    QHash<QString, RouterPackage> index;
    for (const RouterPackage &package : packages) {
        if (!index.contains(package.name))
            index.insert(package.name, package);
    }
    return index;
}

qint64 unitSeconds(QChar unit)
{
    switch (unit.unicode()) {
    case u'w': return 604800;
    case u'd': return 86400;
    case u'h': return 3600;
    case u'm': return 60;
    case u's': return 1;
    default: return 0;
    }
}

// total + count * unit, or none when it does not fit.
std::optional<qint64> added(qint64 total, qint64 count, qint64 unit)
{
    qint64 product = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(count, unit, &product) || __builtin_add_overflow(total, product, &sum))
        return std::nullopt;
    return sum;
}

std::optional<qint64> decimal(const QString &digits)
{
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 10);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

bool isCancellation(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled &) {
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

QString PackagesViewModel::backupStep() { return QStringLiteral("Sichere aktuelle Konfiguration…"); }
QString PackagesViewModel::backupDone() { return QStringLiteral("Aktuelle Konfiguration gesichert"); }
QString PackagesViewModel::sendStep() { return QStringLiteral("Änderungen an den Router senden…"); }
QString PackagesViewModel::sendDone()
{
    return QStringLiteral("Änderungen gesendet, Router lädt die Pakete und startet neu");
}
QString PackagesViewModel::restartStep() { return QStringLiteral("Warte auf den Neustart des Routers…"); }
QString PackagesViewModel::restartDone() { return QStringLiteral("Router startet neu"); }
QString PackagesViewModel::reconnectStep()
{
    return QStringLiteral("Verbinde neu, sobald der Router wieder da ist…");
}
QString PackagesViewModel::reconnectDone() { return QStringLiteral("Wieder verbunden"); }
QString PackagesViewModel::checkStep() { return QStringLiteral("Prüfe, ob die Änderungen angekommen sind…"); }
QString PackagesViewModel::checkDone() { return QStringLiteral("Ergebnis geprüft"); }
QString PackagesViewModel::noRestartText()
{
    return QStringLiteral("Der Router hat nicht neu gestartet, die Änderungen wurden nicht ausgeführt. Prüfe die "
                          "Internetverbindung des Routers und das Router-Log (System > Log) und versuche es dann "
                          "erneut.");
}

std::shared_ptr<PackagesViewModel> PackagesViewModel::create(ConnectionService *connectionService)
{
    return create(connectionService, Environment());
}

std::shared_ptr<PackagesViewModel> PackagesViewModel::create(ConnectionService *connectionService,
                                                             BackupService backups)
{
    Environment environment;
    if (connectionService) {
        const QPointer<ConnectionService> connection(connectionService);
        UpdateService::Environment updates;
        updates.makeShell = [connection](const RouterOSCredentials &credentials) {
            return connection ? connection->makeShell(credentials) : ShellFactory::make(credentials);
        };
        updates.clock = &connectionService->clock();
        environment.updates = UpdateService(updates);
    }
    environment.backups = std::move(backups);
    return create(connectionService, std::move(environment));
}

std::shared_ptr<PackagesViewModel> PackagesViewModel::create(ConnectionService *connectionService,
                                                             Environment environment)
{
    return std::shared_ptr<PackagesViewModel>(new PackagesViewModel(connectionService, std::move(environment)));
}

PackagesViewModel::PackagesViewModel(ConnectionService *connectionService, Environment environment)
    : m_connectionService(connectionService), m_updates(std::move(environment.updates)),
      m_backups(std::move(environment.backups)), m_clock(environment.clock)
{
    if (m_connectionService)
        connect(m_connectionService, &RouterAccess::routerChanged, this, &PackagesViewModel::forgetRouterData);
}

PackagesViewModel::~PackagesViewModel() { m_restartWaits.cancel(); }

ConnectionService *PackagesViewModel::connectionService() const { return m_connectionService; }

Clock &PackagesViewModel::clock() const
{
    if (m_clock)
        return *m_clock;
    return m_connectionService ? m_connectionService->clock() : Clock::steady();
}

void PackagesViewModel::setHighlightedPackage(const std::optional<QString> &package)
{
    m_highlightedPackage = package;
    Q_EMIT marksChanged();
}

// --- Router changes ------------------------------------------------------------

// Another router: marks, list and results of the old one must not be taken
// for this one's, and what is still running for the old one publishes nothing.
void PackagesViewModel::forgetRouterData()
{
    ++m_loadGeneration;
    // The old router's restart cannot be watched on the new one's connection.
    m_restartWaits.cancel();
    m_restartWaits = CancelToken();
    m_list.reset();
    m_isLoading = false;
    m_isRefreshingFromServer = false;
    m_loadError.reset();
    m_markedForInstall.clear();
    m_markedForUninstall.clear();
    m_highlightedPackage.reset();
    m_applyError.reset();
    m_outcomes.clear();
    if (!m_isApplying)
        m_progress = ApplyProgress();
    Q_EMIT listChanged();
    Q_EMIT marksChanged();
    Q_EMIT applyChanged();
}

// --- Derived values ------------------------------------------------------------

QList<RouterPackage> PackagesViewModel::scheduledOnRouter() const
{
    QList<RouterPackage> result;
    if (m_list) {
        std::copy_if(m_list->packages.cbegin(), m_list->packages.cend(), std::back_inserter(result),
                     [](const RouterPackage &package) { return !package.scheduled.isEmpty(); });
    }
    return result;
}

QList<RouterPackage> PackagesViewModel::availablePackages() const
{
    QList<RouterPackage> result;
    if (m_list) {
        std::copy_if(m_list->packages.cbegin(), m_list->packages.cend(), std::back_inserter(result),
                     [](const RouterPackage &package) { return package.isAvailable; });
    }
    return result;
}

QList<RouterPackage> PackagesViewModel::installedPackages() const
{
    QList<RouterPackage> result;
    if (m_list) {
        std::copy_if(m_list->packages.cbegin(), m_list->packages.cend(), std::back_inserter(result),
                     [](const RouterPackage &package) { return !package.isAvailable; });
    }
    return result;
}

bool PackagesViewModel::hasMarkedChanges() const
{
    return !m_markedForInstall.isEmpty() || !m_markedForUninstall.isEmpty();
}

bool PackagesViewModel::isMarked(const RouterPackage &package) const
{
    return m_markedForInstall.contains(package.name) || m_markedForUninstall.contains(package.name);
}

qint64 PackagesViewModel::bytesNeeded() const
{
    if (!m_list)
        return 0;
    qint64 total = 0;
    for (const RouterPackage &package : m_list->packages) {
        if (!m_markedForInstall.contains(package.name))
            continue;
        // A sum beyond 64 bits needs more room than any router has.
        if (__builtin_add_overflow(total, std::max<qint64>(package.sizeBytes, 0), &total))
            return std::numeric_limits<qint64>::max();
    }
    return total;
}

bool PackagesViewModel::hasEnoughSpace() const
{
    if (!m_list || !m_list->freeSpaceBytes || m_markedForInstall.isEmpty())
        return true;
    const qint64 needed = bytesNeeded();
    return needed <= std::numeric_limits<qint64>::max() - spaceReserveBytes
           && *m_list->freeSpaceBytes >= needed + spaceReserveBytes;
}

bool PackagesViewModel::touchesWirelessDriver() const
{
    if (!m_list)
        return false;
    return std::any_of(m_list->packages.cbegin(), m_list->packages.cend(), [this](const RouterPackage &package) {
        const bool driver = package.name == QLatin1String("wireless") || package.name.startsWith(QLatin1String("wifi"));
        return driver && m_markedForUninstall.contains(package.name);
    });
}

bool PackagesViewModel::canApply() const
{
    return (hasMarkedChanges() || !scheduledOnRouter().isEmpty()) && hasEnoughSpace() && !m_isApplying
           && !m_isLoading && !m_undoingPackage;
}

PackageChangePlan PackagesViewModel::plannedChanges() const
{
    return PackageChangePlan::make(m_markedForInstall, m_markedForUninstall,
                                   m_list ? m_list->packages : QList<RouterPackage>());
}

bool PackagesViewModel::isTestEnvironment() const
{
    return m_connectionService && m_connectionService->credentials()
           && ShellFactory::isTestEnvironment(m_connectionService->credentials()->host);
}

bool PackagesViewModel::canUndoScheduled(const RouterPackage &package)
{
    return UpdateService::scheduledChangeUndo(package).has_value();
}

bool PackagesViewModel::isBasePackage(const QString &name)
{
    return name == QLatin1String("routeros") || name.startsWith(QLatin1String("routeros-"));
}

std::optional<qint64> PackagesViewModel::uptimeSeconds(const QString &text)
{
    QString digits;
    qint64 total = 0;
    bool unitSeen = false;
    for (const QChar c : text) {
        if (c.isNumber()) {
            digits.append(c);
            continue;
        }
        if (const qint64 unit = unitSeconds(c)) {
            const std::optional<qint64> count = digits.isEmpty() ? std::nullopt : decimal(digits);
            const std::optional<qint64> sum = count ? added(total, *count, unit) : std::nullopt;
            if (!sum)
                return std::nullopt;
            total = *sum;
            digits.clear();
            unitSeen = true;
            continue;
        }
        if (c == u':')
            continue;
        return std::nullopt;
    }
    if (text.contains(u':')) {
        // The clock after the units: "3d21:09:59".
        static const QRegularExpression units(QStringLiteral("[wdhms]"));
        const QStringList pieces = text.split(units, Qt::SkipEmptyParts);
        const QString clock = pieces.isEmpty() ? QString() : pieces.last();
        QList<qint64> numbers;
        for (const QString &piece : clock.split(u':', Qt::SkipEmptyParts)) {
            if (const std::optional<qint64> number = decimal(piece))
                numbers.append(*number);
        }
        if (numbers.size() != 3)
            return std::nullopt;
        std::optional<qint64> sum = added(total, numbers.at(0), 3600);
        sum = sum ? added(*sum, numbers.at(1), 60) : std::nullopt;
        return sum ? added(*sum, numbers.at(2), 1) : std::nullopt;
    }
    if (unitSeen && digits.isEmpty())
        return total;
    return std::nullopt;
}

// --- Loading and marks -------------------------------------------------------------

QCoro::Task<void> PackagesViewModel::load(bool refreshFromServer, CancelToken cancel)
{
    co_await loadList(refreshFromServer, cancel);
}

QCoro::Task<std::optional<RouterPackageList>> PackagesViewModel::loadList(bool refreshFromServer,
                                                                          CancelToken cancel)
{
    const QPointer<ConnectionService> service = m_connectionService;
    if (!service || !service->credentials())
        co_return std::nullopt;
    const std::shared_ptr<PackagesViewModel> self = shared_from_this();
    const RouterOSCredentials credentials = *service->credentials();
    const quint64 generation = ++m_loadGeneration;
    const quint64 router = service->routerGeneration();
    m_isLoading = true;
    m_isRefreshingFromServer = refreshFromServer;
    m_loadError.reset();
    Q_EMIT listChanged();

    std::optional<RouterPackageList> fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await m_updates.fetchPackages(credentials, refreshFromServer, cancel);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!m_connectionService || router != m_connectionService->routerGeneration())
        co_return std::nullopt;
    if (generation != m_loadGeneration)
        co_return fetched; // a newer load publishes
    m_isLoading = false;
    m_isRefreshingFromServer = false;
    if (failure) {
        if (!isCancellation(failure)) {
            if (m_connectionService)
                m_connectionService->noteIfUntrustedSSHHostKey(failure);
            m_loadError = describeError(failure);
        }
        Q_EMIT listChanged();
        co_return std::nullopt;
    }
    publishList(*fetched);
    Q_EMIT listChanged();
    Q_EMIT marksChanged();
    co_return fetched;
}

void PackagesViewModel::publishList(const RouterPackageList &list)
{
    m_list = list;
    const QHash<QString, RouterPackage> index = indexByName(list.packages);
    const auto kept = [&index](const QSet<QString> &marks, bool available) {
        QSet<QString> result;
        for (const QString &name : marks) {
            const auto found = index.constFind(name);
            if (found != index.cend() && found->isAvailable == available)
                result.insert(name);
        }
        return result;
    };
    m_markedForInstall = kept(m_markedForInstall, true);
    m_markedForUninstall = kept(m_markedForUninstall, false);
    if (m_highlightedPackage && !m_isApplying) {
        const auto found = index.constFind(*m_highlightedPackage);
        if (found != index.cend() && found->isAvailable)
            m_markedForInstall.insert(*m_highlightedPackage);
    }
}

void PackagesViewModel::toggleMark(const RouterPackage &package)
{
    QSet<QString> &marks = package.isAvailable ? m_markedForInstall : m_markedForUninstall;
    if (package.isAvailable || !isBasePackage(package.name)) {
        if (!marks.remove(package.name))
            marks.insert(package.name);
    }
    clearResult();
    Q_EMIT marksChanged();
    Q_EMIT applyChanged();
}

void PackagesViewModel::clearResult()
{
    if (m_isApplying)
        return;
    m_applyError.reset();
    m_outcomes.clear();
    m_progress = ApplyProgress();
}

// --- Applying ------------------------------------------------------------------

RouterChange::Publish PackagesViewModel::showChange()
{
    return [this](const RouterChange::State &state) {
        m_isApplying = state.isRunning;
        m_progress = state.progress;
        m_applyError = state.error;
        Q_EMIT applyChanged();
    };
}

QCoro::Task<void> PackagesViewModel::apply()
{
    const QPointer<ConnectionService> service = m_connectionService;
    if (!canApply() || !service || !service->credentials())
        co_return;
    std::shared_ptr<PackagesViewModel> self = shared_from_this();
    const std::weak_ptr<PackagesViewModel> weakSelf = self;
    const RouterOSCredentials credentials = *service->credentials();
    const PackageChangePlan plan = plannedChanges();
    const CancelToken restartWaits = m_restartWaits;

    clearResult();
    // The simulated router applies at once, without a restart.
    const bool simulated = ShellFactory::isTestEnvironment(credentials.host);
    RouterChange change(service.data(), m_backups, this, showChange());
    change.start(simulated ? 2 : 4);

    std::exception_ptr failure;
    std::optional<RouterPackageList> fresh;
    bool sent = false;
    try {
        co_await change.backUpIfDue(backupStep(), backupDone());
        change.setStep(sendStep());
        const std::optional<qint64> uptimeBefore = co_await currentUptimeSeconds();
        change.check();
        sent = true;
        co_await m_updates.applyPackageChanges(plan, credentials);
        change.check();
        change.completeStep(sendDone());
        if (!simulated) {
            change.setStep(restartStep());
            // The waits do not keep the view model: one that goes ends them.
            // Each starts before `self` lets go, which may end it at once.
            auto firstWait = waitUntilRouterRestarts(uptimeBefore, firstRestartWait, restartWaits);
            self.reset();
            RestartWait restart = co_await firstWait;
            self = weakSelf.lock();
            if (!self)
                throw OperationCancelled();
            change.check();
            if (!restart.restarted) {
                // The router may have missed the first one, e.g. while still downloading.
                try {
                    co_await m_updates.applyScheduledPackageChanges(credentials);
                } catch (...) {
                }
                change.check();
                auto secondWait = waitUntilRouterRestarts(uptimeBefore, secondRestartWait, restartWaits);
                self.reset();
                const RestartWait second = co_await secondWait;
                self = weakSelf.lock();
                if (!self)
                    throw OperationCancelled();
                change.check();
                restart = {second.restarted, restart.reconnected || second.reconnected};
            }
            if (!restart.restarted)
                throw RouterOSError::invalidResponse(noRestartText());
            change.completeStep(restartDone());
            change.setStep(reconnectStep());
            if (!restart.reconnected && service)
                co_await service->reconnectAfterRestart();
            change.check();
            change.completeStep(reconnectDone());
        }
        change.setStep(checkStep());
        // What the router lists now tells what arrived.
        fresh = co_await loadList(false, CancelToken());
        change.check();
        m_markedForInstall.clear();
        m_markedForUninstall.clear();
        m_outcomes = outcomesOf(plan, fresh);
        m_highlightedPackage.reset();
        change.completeStep(checkDone());
    } catch (...) {
        failure = std::current_exception();
    }
    self = weakSelf.lock(); // let go while a restart wait ended by throwing
    // The old router's results, its refusal included, are not shown for
    // the one connected now.
    if (sent && !change.reachesSameRouter()) {
        change.dropOutcome();
        co_return;
    }
    // Gone during a restart wait: only the write bracket was left to close.
    if (!change.finish(failure) || !self)
        co_return;
    Q_EMIT marksChanged();
    if (failure)
        co_await loadList(false, CancelToken());
}

QList<PackagesViewModel::Outcome> PackagesViewModel::outcomesOf(const PackageChangePlan &plan,
                                                                const std::optional<RouterPackageList> &list) const
{
    QList<Outcome> outcomes;
    const QHash<QString, RouterPackage> index = list ? indexByName(list->packages) : QHash<QString, RouterPackage>();
    for (const QString &name : plan.install) {
        const auto found = index.constFind(name);
        outcomes.append({name, true, list && found != index.cend() && !found->isAvailable, list.has_value()});
    }
    for (const QString &name : plan.uninstall) {
        const auto found = index.constFind(name);
        outcomes.append({name, false, list && (found == index.cend() || found->isAvailable), list.has_value()});
    }
    return outcomes;
}

QCoro::Task<PackagesViewModel::UptimeRead> PackagesViewModel::readUptime()
{
    const QPointer<ConnectionService> service = m_connectionService;
    if (!service || !service->activeTransport())
        co_return UptimeRead();
    UptimeRead read;
    try {
        const RouterOSMenuItemList items = co_await service->fetchMenuItems(QString(resourceMenuPath));
        read.answered = true;
        if (!items.isEmpty()) {
            if (const std::optional<QString> uptime = items.first().field(QStringLiteral("uptime")))
                read.seconds = uptimeSeconds(*uptime);
        }
    } catch (...) {
        read.answered = false;
    }
    co_return read;
}

QCoro::Task<std::optional<qint64>> PackagesViewModel::currentUptimeSeconds()
{
    const UptimeRead read = co_await readUptime();
    co_return read.seconds;
}

QCoro::Task<PackagesViewModel::RestartWait> PackagesViewModel::waitUntilRouterRestarts(
    std::optional<qint64> uptimeBefore, std::chrono::milliseconds within, CancelToken cancel)
{
    cancel.throwIfCancelled();
    Clock &clock = this->clock();
    const std::chrono::milliseconds deadline = clock.now() + within;
    RestartWait wait;
    bool stoppedAnswering = false;
    // After a reconnect the router is asked once more, also past the deadline.
    bool askAgain = false;
    while (askAgain || clock.now() < deadline) {
        askAgain = false;
        const QPointer<ConnectionService> service = m_connectionService;
        if (!service || !service->activeTransport()) {
            // Disconnected: there is nothing left to watch.
            wait.restarted = true;
            co_return wait;
        }
        const UptimeRead read = co_await readUptime();
        cancel.throwIfCancelled();
        if (read.answered) {
            const bool lower = uptimeBefore && read.seconds && *read.seconds < *uptimeBefore;
            if (lower || (!uptimeBefore && stoppedAnswering && wait.reconnected)) {
                wait.restarted = true;
                co_return wait;
            }
        } else if (service) {
            // One unanswered read is no restart yet: the connection is made
            // anew once the router answers again, and asked then.
            stoppedAnswering = true;
            const std::shared_ptr<RouterOSTransport> before = service->activeTransport();
            co_await service->reconnectAfterRestart();
            cancel.throwIfCancelled();
            if (service && service->activeTransport() && service->activeTransport() != before) {
                wait.reconnected = true;
                askAgain = true;
                continue;
            }
        }
        co_await clock.sleep(restartPollInterval, cancel);
        cancel.throwIfCancelled();
    }
    co_return wait;
}

// --- Taking back a waiting change -------------------------------------------------------

QCoro::Task<void> PackagesViewModel::undoScheduled(RouterPackage package)
{
    const QPointer<ConnectionService> service = m_connectionService;
    if (!service || !service->credentials())
        co_return;
    const std::shared_ptr<PackagesViewModel> self = shared_from_this();
    const RouterOSCredentials credentials = *service->credentials();
    m_undoingPackage = package.name;
    Q_EMIT applyChanged();

    if (canUndoScheduled(package)) {
        // Only its error shows; the progress stays the last change's.
        RouterChange change(service.data(), m_backups, this, [this](const RouterChange::State &state) {
            if (state.error)
                m_applyError = state.error;
        });
        change.start(1);
        std::exception_ptr failure;
        bool sent = false;
        try {
            co_await change.backUpIfDue();
            change.check();
            sent = true;
            co_await m_updates.undoScheduledChange(package, credentials);
            change.check();
        } catch (...) {
            failure = std::current_exception();
        }
        // The old router's refusal is not shown for the new one.
        if (sent && !change.reachesSameRouter())
            change.dropOutcome();
        else
            change.finish(failure);
    }
    m_undoingPackage.reset();
    Q_EMIT applyChanged();
    co_await loadList(false, CancelToken());
}
