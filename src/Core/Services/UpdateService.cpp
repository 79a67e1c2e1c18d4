#include "Core/Services/UpdateService.h"

#include "Core/Models/RouterOSError.h"

#include <QHash>

#include <algorithm>

UpdateService::UpdateService() : UpdateService(Environment()) {}

UpdateService::UpdateService(Environment environment) : m_environment(std::move(environment)) {}

std::shared_ptr<RouterOSShell> UpdateService::makeShell(const RouterOSCredentials &credentials) const
{
    return m_environment.makeShell ? m_environment.makeShell(credentials)
                                   : ShellFactory::make(credentials, clock());
}

Clock &UpdateService::clock() const { return m_environment.clock ? *m_environment.clock : Clock::steady(); }

QCoro::Task<void> UpdateService::sleepOrThrow(Clock &clock, std::chrono::milliseconds duration,
                                              CancelToken cancel)
{
    const bool slept = co_await clock.sleep(duration, cancel);
    if (!slept)
        throw OperationCancelled();
}

// --- Waiting for the router --------------------------------------------------

QCoro::Task<void> UpdateService::waitForUpdateCheck(RouterOSShell &shell, Clock &clock, CancelToken cancel)
{
    for (int poll = 0; poll < updateCheckPolls; ++poll) {
        const RouterOSMenuItemList items = co_await shell.fetchMenuItems(QString(updateMenuPath));
        const QString status = items.isEmpty() ? QString() : items.first().value(QStringLiteral("status"));
        if (!status.contains(QLatin1String("finding out")))
            co_return;
        co_await sleepOrThrow(clock, updateCheckPollInterval, cancel);
    }
}

QCoro::Task<void> UpdateService::waitUntilScheduled(QStringList install, QStringList uninstall,
                                                    RouterOSShell &shell, Clock &clock, CancelToken cancel)
{
    for (int poll = 0; poll < schedulePolls; ++poll) {
        const RouterPackageList list = co_await shell.fetchPackages();
        QHash<QString, QString> scheduled;
        for (const RouterPackage &package : list.packages) {
            if (!scheduled.contains(package.name))
                scheduled.insert(package.name, package.scheduled);
        }
        const auto all = [&scheduled](const QStringList &names, const auto &holds) {
            return std::all_of(names.cbegin(), names.cend(), [&](const QString &name) {
                const auto found = scheduled.constFind(name);
                return found != scheduled.cend() && holds(*found);
            });
        };
        const auto forInstall = [](const QString &text) {
            return text.contains(QLatin1String("install")) && !text.contains(QLatin1String("uninstall"));
        };
        const auto forUninstall = [](const QString &text) { return text.contains(QLatin1String("uninstall")); };
        if (all(install, forInstall) && all(uninstall, forUninstall))
            co_return;
        co_await sleepOrThrow(clock, schedulePollInterval, cancel);
    }
    throw RouterOSError::invalidResponse(
        QStringLiteral("Der Router hat die Vormerkung nicht übernommen. Bitte die Paketliste neu laden "
                       "und es erneut versuchen."));
}

// --- Packages ------------------------------------------------------------------

QCoro::Task<RouterPackageList> UpdateService::fetchPackages(RouterOSCredentials credentials, bool refresh,
                                                            CancelToken cancel) const
{
    Clock *clock = &this->clock();
    const auto job = [clock, refresh, cancel](RouterOSShell &shell) -> QCoro::Task<RouterPackageList> {
        if (refresh)
            co_await shell.checkForPackageUpdates();
        co_await waitForUpdateCheck(shell, *clock, cancel);
        RouterPackageList list = co_await shell.fetchPackages();
        if (refresh || std::any_of(list.packages.cbegin(), list.packages.cend(),
                                   [](const RouterPackage &package) { return package.isAvailable; }))
            co_return list;
        // A router that has not looked for packages yet offers none.
        co_await shell.checkForPackageUpdates();
        co_await waitForUpdateCheck(shell, *clock, cancel);
        RouterPackageList second = co_await shell.fetchPackages();
        co_return second;
    };
    co_return co_await ShellFactory::runSession(makeShell(credentials), job);
}

QCoro::Task<void> UpdateService::undoSteps(QList<PackageChangePlan::Step> steps, RouterOSShell &shell)
{
    for (const PackageChangePlan::Step &step : steps) {
        if (!step.undo)
            continue;
        try {
            co_await shell.runPackageAction(*step.undo, step.name);
        } catch (...) {
            // Each undo is tried; the failure that started them is the one reported.
        }
    }
}

QCoro::Task<void> UpdateService::scheduleSteps(PackageChangePlan plan, RouterOSShell &shell, Clock &clock,
                                               CancelToken cancel)
{
    QList<PackageChangePlan::Step> done;
    std::exception_ptr failure;
    for (const PackageChangePlan::Step &step : std::as_const(plan.steps)) {
        try {
            co_await shell.runPackageAction(step.action, step.name);
        } catch (...) {
            failure = std::current_exception();
            break;
        }
        done.append(step);
    }
    if (!failure) {
        try {
            co_await waitUntilScheduled(plan.install, plan.uninstall, shell, clock, cancel);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        co_await undoSteps(done, shell);
        std::rethrow_exception(failure);
    }
}

QCoro::Task<void> UpdateService::applyPackageChanges(QStringList install, QStringList uninstall,
                                                     RouterOSCredentials credentials, CancelToken cancel) const
{
    co_await applyPackageChanges(PackageChangePlan::fromNames(install, uninstall), std::move(credentials), cancel);
}

QCoro::Task<void> UpdateService::applyPackageChanges(PackageChangePlan plan, RouterOSCredentials credentials,
                                                     CancelToken cancel) const
{
    Clock *clock = &this->clock();
    if (plan.looksForPackagesFirst()) {
        // New packages are only offered after a look for updates.
        const auto lookForPackages = [clock, cancel](RouterOSShell &shell) -> QCoro::Task<void> {
            co_await shell.checkForPackageUpdates();
            co_await waitForUpdateCheck(shell, *clock, cancel);
        };
        co_await ShellFactory::runSession(makeShell(credentials), lookForPackages);
    }
    const auto schedule = [clock, cancel, plan](RouterOSShell &shell) -> QCoro::Task<void> {
        co_await waitForUpdateCheck(shell, *clock, cancel);
        co_await scheduleSteps(plan, shell, *clock, cancel);
    };
    co_await ShellFactory::runSession(makeShell(credentials), schedule);
    const auto apply = [](RouterOSShell &shell) { return shell.applyPackageChanges(); };
    co_await ShellFactory::runSession(makeShell(credentials), apply);
}

QCoro::Task<void> UpdateService::applyScheduledPackageChanges(RouterOSCredentials credentials, CancelToken cancel) const
{
    Clock *clock = &this->clock();
    const auto job = [clock, cancel](RouterOSShell &shell) -> QCoro::Task<void> {
        co_await waitForUpdateCheck(shell, *clock, cancel);
        co_await shell.applyPackageChanges();
    };
    co_await ShellFactory::runSession(makeShell(credentials), job);
}

std::optional<RouterPackageAction> UpdateService::scheduledChangeUndo(const RouterPackage &package)
{
    if (package.isScheduledForInstall())
        return RouterPackageAction::disable;
    if (package.scheduled.contains(QLatin1String("uninstall")))
        return package.isDisabled ? RouterPackageAction::disable : RouterPackageAction::enable;
    return std::nullopt;
}

QCoro::Task<void> UpdateService::undoScheduledChange(RouterPackage package, RouterOSCredentials credentials) const
{
    const std::optional<RouterPackageAction> undo = scheduledChangeUndo(package);
    if (!undo)
        co_return;
    const RouterPackageAction action = *undo;
    const QString name = package.name;
    const auto job = [action, name](RouterOSShell &shell) { return shell.runPackageAction(action, name); };
    co_await ShellFactory::runSession(makeShell(credentials), job);
}

// --- RouterOS update, firmware, restart ------------------------------------------

QCoro::Task<PackageUpdateInfo> UpdateService::checkForUpdates(RouterOSCredentials credentials, CancelToken cancel) const
{
    Clock *clock = &this->clock();
    const auto job = [clock, cancel](RouterOSShell &shell) -> QCoro::Task<PackageUpdateInfo> {
        co_await shell.checkForPackageUpdates();
        // Whatever the router reports by then is the answer; no polling here.
        co_await sleepOrThrow(*clock, updateCheckAnswerDelay, cancel);
        const RouterOSMenuItemList items = co_await shell.fetchMenuItems(QString(updateMenuPath));
        if (items.isEmpty())
            throw RouterOSError::invalidResponse(QStringLiteral("system/package/update"));
        co_return PackageUpdateInfo::fromFields(items.first().toMap());
    };
    co_return co_await ShellFactory::runSession(makeShell(credentials), job);
}

QCoro::Task<void> UpdateService::installUpdate(RouterOSCredentials credentials) const
{
    // The shell counts a session that the restart cuts off as sent; a
    // refusal of the router fails and is shown as such.
    const auto job = [](RouterOSShell &shell) { return shell.installPackageUpdate(); };
    co_await ShellFactory::runSession(makeShell(credentials), job);
}

QCoro::Task<QString> UpdateService::upgradeRouterboardFirmware(RouterOSCredentials credentials) const
{
    const auto job = [](RouterOSShell &shell) { return shell.upgradeRouterboardFirmware(); };
    co_return co_await ShellFactory::runSession(makeShell(credentials), job);
}

QCoro::Task<void> UpdateService::reboot(RouterOSCredentials credentials) const
{
    const auto job = [](RouterOSShell &shell) { return shell.reboot(); };
    co_await ShellFactory::runSession(makeShell(credentials), job);
}
