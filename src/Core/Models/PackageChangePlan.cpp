#include "Core/Models/PackageChangePlan.h"

#include <QHash>

#include <algorithm>

namespace {

QStringList sorted(const QSet<QString> &names)
{
    QStringList list(names.cbegin(), names.cend());
    std::sort(list.begin(), list.end());
    return list;
}

bool waitsForUninstall(const RouterPackage &package) { return package.scheduled.contains(QLatin1String("uninstall")); }

} // namespace

QString PackageChangePlan::Step::commandLine() const { return packageCommandLine(action, name); }

std::optional<QString> PackageChangePlan::Step::undoCommandLine() const
{
    if (!undo)
        return std::nullopt;
    return packageCommandLine(*undo, name);
}

QString PackageChangePlan::updateCheckCommandLine()
{
    return QStringLiteral("/system package update check-for-updates");
}

QString PackageChangePlan::applyChangesCommandLine() { return QStringLiteral("/system package apply-changes"); }

PackageChangePlan PackageChangePlan::fromNames(const QStringList &install, const QStringList &uninstall)
{
    PackageChangePlan plan;
    plan.install = install;
    plan.uninstall = uninstall;
    for (const QString &name : install)
        plan.steps.append({name, RouterPackageAction::enable, RouterPackageAction::disable});
    for (const QString &name : uninstall)
        plan.steps.append({name, RouterPackageAction::uninstall, RouterPackageAction::enable});
    return plan;
}

PackageChangePlan PackageChangePlan::make(const QSet<QString> &markedForInstall,
                                          const QSet<QString> &markedForUninstall,
                                          const QList<RouterPackage> &packages)
{
    QHash<QString, RouterPackage> byName;
    for (const RouterPackage &package : packages) {
        if (!byName.contains(package.name))
            byName.insert(package.name, package);
    }
    QStringList waitingInstalls;
    QStringList waitingUninstalls;
    for (const RouterPackage &package : packages) {
        if (package.scheduled.isEmpty())
            continue;
        if (waitsForUninstall(package))
            waitingUninstalls.append(package.name);
        else if (package.isScheduledForInstall())
            waitingInstalls.append(package.name);
    }

    PackageChangePlan plan;
    plan.install = sorted(markedForInstall) + waitingInstalls;
    plan.uninstall = sorted(markedForUninstall) + waitingUninstalls;
    for (const QString &name : std::as_const(plan.install)) {
        const auto found = byName.constFind(name);
        const bool waiting = found != byName.cend() && found->isScheduledForInstall();
        plan.steps.append({name, RouterPackageAction::enable,
                           waiting ? std::nullopt : std::optional(RouterPackageAction::disable)});
    }
    for (const QString &name : std::as_const(plan.uninstall)) {
        const auto found = byName.constFind(name);
        std::optional<RouterPackageAction> undo = RouterPackageAction::enable;
        if (found != byName.cend() && waitsForUninstall(*found))
            undo.reset();
        else if (found != byName.cend() && found->isDisabled)
            undo = RouterPackageAction::disable;
        plan.steps.append({name, RouterPackageAction::uninstall, undo});
    }
    return plan;
}

QStringList PackageChangePlan::commandLines() const
{
    QStringList lines;
    if (looksForPackagesFirst())
        lines.append(updateCheckCommandLine());
    for (const Step &step : steps)
        lines.append(step.commandLine());
    lines.append(applyChangesCommandLine());
    return lines;
}

QStringList PackageChangePlan::rollbackCommandLines() const
{
    QStringList lines;
    for (const Step &step : steps) {
        if (const std::optional<QString> line = step.undoCommandLine())
            lines.append(*line);
    }
    return lines;
}
