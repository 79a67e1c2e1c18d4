#pragma once

#include "Core/Models/FirewallRuleCounts.h"
#include "Core/Models/NetworkInterface.h"
#include "Core/Models/RouterDeviceInfo.h"
#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"
#include "Core/Models/RouterOSTransportKind.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

// What every connection to a router can do. Operations are coroutines that
// fail with RouterOSError. Menu paths are given in command-line form
// ("/ip firewall filter"); each transport converts them itself.
//
// Parameters are taken by value: a coroutine may outlive its caller's
// temporaries.
class RouterOSTransport
{
public:
    virtual ~RouterOSTransport() = default;

    // A reply or a command's output beyond this size fails the read with
    // replyTooLargeText(): no router answer may take the program's memory.
    static constexpr qint64 maximumReplyBytes = 64 * 1024 * 1024;
    static QString replyTooLargeText()
    {
        return QStringLiteral("Die Antwort des Routers ist größer als 64 MB; das Lesen wurde abgebrochen.");
    }

    virtual RouterOSTransportKind kind() const = 0;

    // Proves that the router answers and accepts the credentials. Fails with
    // authenticationFailed, untrustedCertificate / untrustedSSHHostKey, or
    // transportUnavailable with a German sentence.
    virtual QCoro::Task<void> connect() = 0;

    virtual QCoro::Task<RouterDeviceInfo> fetchDeviceInfo() = 0;
    // The rows of "/interface" in router order.
    virtual QCoro::Task<QList<NetworkInterface>> fetchInterfaces() = 0;
    virtual QCoro::Task<FirewallRuleCounts> fetchFirewallRuleCounts() = 0;
    // Every item of the menu in router order; a menu without items yields its
    // single item, an empty menu an empty list.
    virtual QCoro::Task<RouterOSMenuItemList> fetchMenuItems(QString menuPath) = 0;
    // Values of `returnField` of the items whose `whereField` equals
    // `whereValue` ("yes" equals "true", "no" equals "false"). Empty is a
    // valid answer.
    virtual QCoro::Task<QSet<QString>> fetchFieldValues(QString menuPath, QString whereField,
                                                        QString whereValue,
                                                        QString returnField) = 0;
    // Returns when the router accepted the command; a refusal fails with
    // invalidResponse. Nothing is retried here.
    virtual QCoro::Task<void> apply(RouterOSCommand command) = 0;
    // Never fails; harmless on a transport that is not connected.
    virtual QCoro::Task<void> disconnect() = 0;

protected:
    RouterOSTransport() = default;
    RouterOSTransport(const RouterOSTransport &) = delete;
    RouterOSTransport &operator=(const RouterOSTransport &) = delete;
};
