#pragma once

#include "Core/Async/CancelToken.h"
#include "Core/Async/Clock.h"
#include "Core/Models/PackageChangePlan.h"
#include "Core/Models/PackageUpdateInfo.h"
#include "Core/Models/RouterOSCredentials.h"
#include "Core/Models/RouterPackage.h"
#include "Core/Models/RouterPackageList.h"
#include "Core/Networking/ShellFactory.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>

// RouterOS packages, the RouterOS update, the RouterBOOT firmware and the
// restart. Every operation opens a command-line session of its own for the
// given credentials (the simulated router for the test environment's host),
// does its work and closes the session again, also after a failure; the
// connection service's transport is never used. Holds nothing between calls.
//
// Waits end early with OperationCancelled when `cancel` is cancelled.
class UpdateService
{
public:
    // What the service works with; the program leaves every member empty.
    struct Environment
    {
        ShellFactory::Maker makeShell; // empty: ShellFactory::make
        Clock *clock = nullptr;        // null: the steady clock
    };

    static constexpr int updateCheckPolls = 60;
    static constexpr std::chrono::milliseconds updateCheckPollInterval{1000};
    static constexpr int schedulePolls = 20;
    static constexpr std::chrono::milliseconds schedulePollInterval{500};
    static constexpr std::chrono::milliseconds updateCheckAnswerDelay{3000};
    static constexpr QLatin1String updateMenuPath{"/system package update"};

    UpdateService();
    explicit UpdateService(Environment environment);

    // The package list. With `refresh` the router first looks for new
    // packages; without it, it does so only when it offers none.
    QCoro::Task<RouterPackageList> fetchPackages(RouterOSCredentials credentials, bool refresh,
                                                 CancelToken cancel = CancelToken()) const;
    // Runs `plan`: looks for packages (with installs only), schedules the
    // steps, waits until the router lists them as scheduled and applies them
    // (the router restarts). A refused step, or steps the router does not
    // schedule, take back the steps done by then that can be taken back;
    // nothing is applied then.
    QCoro::Task<void> applyPackageChanges(PackageChangePlan plan, RouterOSCredentials credentials,
                                          CancelToken cancel = CancelToken()) const;
    // The same for a plan made from names alone (PackageChangePlan::fromNames).
    QCoro::Task<void> applyPackageChanges(QStringList install, QStringList uninstall,
                                          RouterOSCredentials credentials,
                                          CancelToken cancel = CancelToken()) const;
    // Applies what is already scheduled.
    QCoro::Task<void> applyScheduledPackageChanges(RouterOSCredentials credentials,
                                                   CancelToken cancel = CancelToken()) const;
    // Takes back the scheduled install or uninstall of `package`; without
    // one nothing is sent.
    QCoro::Task<void> undoScheduledChange(RouterPackage package, RouterOSCredentials credentials) const;
    // What takes back the change waiting for `package`: "disable" for an
    // install, for an uninstall "enable", or "disable" when the package was
    // disabled (it stays so); none without a change to take back.
    static std::optional<RouterPackageAction> scheduledChangeUndo(const RouterPackage &package);

    // Asks the router to look for a RouterOS release and reads its answer 3 s later.
    QCoro::Task<PackageUpdateInfo> checkForUpdates(RouterOSCredentials credentials,
                                                   CancelToken cancel = CancelToken()) const;
    // Returns once the router took the install command; the router then
    // downloads, installs and restarts. A refusal fails.
    QCoro::Task<void> installUpdate(RouterOSCredentials credentials) const;
    // The router's answer to the firmware upgrade, unchanged.
    QCoro::Task<QString> upgradeRouterboardFirmware(RouterOSCredentials credentials) const;
    QCoro::Task<void> reboot(RouterOSCredentials credentials) const;

private:
    std::shared_ptr<RouterOSShell> makeShell(const RouterOSCredentials &credentials) const;
    Clock &clock() const;

    // Until the router's update status no longer reads "finding out", at
    // most 60 reads; then it goes on whatever the status says.
    static QCoro::Task<void> waitForUpdateCheck(RouterOSShell &shell, Clock &clock, CancelToken cancel);
    // Until every install is scheduled for install and every uninstall for
    // uninstall; fails after 20 reads.
    static QCoro::Task<void> waitUntilScheduled(QStringList install, QStringList uninstall,
                                                RouterOSShell &shell, Clock &clock, CancelToken cancel);
    static QCoro::Task<void> scheduleSteps(PackageChangePlan plan, RouterOSShell &shell, Clock &clock,
                                           CancelToken cancel);
    static QCoro::Task<void> undoSteps(QList<PackageChangePlan::Step> steps, RouterOSShell &shell);
    static QCoro::Task<void> sleepOrThrow(Clock &clock, std::chrono::milliseconds duration,
                                          CancelToken cancel);

    Environment m_environment;
};
