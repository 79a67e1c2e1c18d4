#pragma once

#include "Core/Async/Clock.h"
#include "Core/Models/ExistingLanNetwork.h"
#include "Core/Models/PortConflict.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Services/ApplicationActivity.h"
#include "Core/Services/ConnectionService.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

// QCOMPARE prints the analyses' answers in full.
inline QString describe(const PortConflict::Reason &reason)
{
    switch (reason.kind()) {
    case PortConflict::Reason::Kind::bridgeMember:
        return QStringLiteral("bridgeMember(") + reason.bridgeName() + u')';
    case PortConflict::Reason::Kind::hasAddresses:
        return QStringLiteral("hasAddresses(") + reason.values().join(u',') + u')';
    case PortConflict::Reason::Kind::dhcpServers:
        return QStringLiteral("dhcpServers(") + reason.values().join(u',') + u')';
    case PortConflict::Reason::Kind::dhcpClient:
        return QStringLiteral("dhcpClient");
    case PortConflict::Reason::Kind::pppoeClient:
        return QStringLiteral("pppoeClient");
    }
    return {};
}

inline QString describe(const std::optional<PortConflict> &conflict)
{
    if (!conflict)
        return QStringLiteral("no conflict");
    QStringList reasons;
    for (const PortConflict::Reason &reason : conflict->reasons())
        reasons << describe(reason);
    return conflict->interfaceName() + QStringLiteral(": ") + reasons.join(QStringLiteral(", "))
           + (conflict->cutsOffConnection() ? QStringLiteral(" (cuts off)") : QString());
}

// For QCOMPARE of two conflicts, which frees the text; a test comparing the
// text itself uses describe() (a char * of its own would never be freed).
inline char *toString(const std::optional<PortConflict> &conflict)
{
    return qstrdup(describe(conflict).toUtf8().constData());
}

inline char *toString(const std::optional<ExistingLanNetwork> &lan)
{
    if (!lan)
        return qstrdup("no LAN");
    const QString text = QStringList{lan->routerAddress, lan->networkAddress, lan->poolRangeStart,
                                     lan->poolRangeEnd, lan->dnsServers.join(u',')}
                             .join(QStringLiteral(" | "))
                         + QStringLiteral(" | lease ")
                         + (lan->leaseTimeHours ? QString::number(*lan->leaseTimeHours) : QStringLiteral("-"));
    return qstrdup(text.toUtf8().constData());
}

// Menu items with ids "*1", "*2", ... in the order given.
inline RouterOSMenuItemList menuItems(const QList<QMap<QString, QString>> &fieldLists)
{
    RouterOSMenuItemList items;
    for (const QMap<QString, QString> &fields : fieldLists)
        items.append(RouterOSMenuItem{QStringLiteral("*%1").arg(items.size() + 1), fields});
    return items;
}

// A service on the test's clock and activity, with the program's trust stores.
inline std::unique_ptr<ConnectionService> makeAnalysisTestService(Clock &clock, ApplicationActivity &activity)
{
    ConnectionService::Environment environment;
    environment.clock = &clock;
    environment.activity = &activity;
    return std::make_unique<ConnectionService>(
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::certificateKey)),
        FingerprintTrustStore(QLatin1String(FingerprintTrustStore::sshHostKeyKey)), environment);
}
