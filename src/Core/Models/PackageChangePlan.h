#pragma once

#include "Core/Models/RouterPackage.h"
#include "Core/Models/RouterPackageAction.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Everything one apply of package changes sends, in order. The update
// service runs it and the confirmation lists it, so the user reads exactly
// the commands that go to the router.
struct PackageChangePlan
{
    struct Step
    {
        QString name;
        RouterPackageAction action;
        // Sent when a later step is refused. None for a change that already
        // waited on the router before: it stays as it was.
        std::optional<RouterPackageAction> undo;

        QString commandLine() const;
        std::optional<QString> undoCommandLine() const;

        bool operator==(const Step &other) const = default;
    };

    // The packages to be installed and removed, in the order of the steps;
    // a name may occur twice.
    QStringList install;
    QStringList uninstall;
    // Install steps first, then uninstall steps.
    QList<Step> steps;

    static QString updateCheckCommandLine();
    static QString applyChangesCommandLine();

    // Every step can be taken back: an install by "disable", an uninstall
    // by "enable".
    static PackageChangePlan fromNames(const QStringList &install, const QStringList &uninstall);
    // The user's marks, each set sorted by name, followed by the changes
    // that already wait on the router (in the router's order), which are
    // sent again. A removal of a disabled package is taken back by
    // "disable", so that the package stays disabled.
    static PackageChangePlan make(const QSet<QString> &markedForInstall, const QSet<QString> &markedForUninstall,
                                  const QList<RouterPackage> &packages);

    bool isEmpty() const { return steps.isEmpty(); }
    // New packages are only offered after the router looked for them.
    bool looksForPackagesFirst() const { return !install.isEmpty(); }

    // The command lines sent when everything goes well, in order: the look
    // for packages (with installs only), the steps, "apply-changes".
    QStringList commandLines() const;
    // Sent only when the router refuses a step or does not schedule them:
    // the undo lines of the steps done by then, in order.
    QStringList rollbackCommandLines() const;

    bool operator==(const PackageChangePlan &other) const = default;
};
