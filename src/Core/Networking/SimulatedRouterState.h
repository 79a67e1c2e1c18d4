#pragma once

#include "Core/Models/FirewallRuleCounts.h"
#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterPackage.h"
#include "Core/Models/RouterPackageAction.h"
#include "Core/Networking/SimulatedRouterFactoryConfiguration.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <chrono>

class Clock;

// The in-memory router of the test environment. Every operation runs at once
// and holds the one lock throughout, so callers on any thread see whole
// changes. Failures are RouterOSError::invalidResponse and change nothing;
// what RouterOS refuses, it refuses too (SimulatedRouterRules).
class SimulatedRouterState
{
public:
    using Menus = SimulatedRouterFactoryConfiguration::Menus;

    // Factory configuration, ids of additions from *65, no scripts, the
    // initial packages; the uptime counts from now on `clock`.
    explicit SimulatedRouterState(Clock &clock);

    SimulatedRouterState(const SimulatedRouterState &) = delete;
    SimulatedRouterState &operator=(const SimulatedRouterState &) = delete;

    // Menus that exports leave out and restores keep.
    static const QSet<QString> &readOnlyMenus();

    // Whole minutes since the start, as "1h15m".
    QString uptime() const;

    RouterOSMenuItemList menuItems(const QString &menuPath) const;
    QSet<QString> fieldValues(const QString &menuPath, const QString &whereField,
                              const QString &whereValue, const QString &returnField) const;
    QList<NetworkInterface> interfaces() const;
    FirewallRuleCounts firewallRuleCounts() const;
    void apply(const RouterOSCommand &command);

    // The configuration as a RouterOS script, dated `now`.
    QString exportConfiguration(const QDateTime &now) const;
    void uploadScript(const QString &remoteName, const QString &contents);
    // Replaces the configuration by the uploaded script and consumes it; an
    // unknown name changes nothing.
    void applyRestoreScript(const QString &remoteName);
    // Menus only; ids, scripts and packages stay.
    void resetMenus();
    // Everything as on creation, the uptime from zero. For tests that share
    // one router.
    void resetAll();

    QString diagnosticOutput(const QString &command) const;

    QList<RouterPackage> packages() const;
    void runPackageAction(RouterPackageAction action, const QString &name);
    void applyPackageChanges();

private:
    static QList<RouterPackage> initialPackages();
    QString nextItemId();
    Menus restoredMenus(const QString &script);
    QString resolvedName(const QString &command) const;
    void followInterfaceMenus();

    Clock &m_clock;
    mutable QMutex m_lock;
    std::chrono::milliseconds m_bootTime;
    Menus m_menus;
    qint64 m_nextId;
    QMap<QString, QString> m_uploadedScripts;
    QList<RouterPackage> m_packages;
};
