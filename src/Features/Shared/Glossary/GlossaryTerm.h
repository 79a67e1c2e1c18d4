#pragma once

#include <QList>
#include <QString>

#include <optional>

// The networking and application terms the screens explain, each with a title
// and a text in German, English and Portuguese. A fixed table: not translated
// through L10n.
class GlossaryTerm
{
public:
    enum Value {
        wan,
        lan,
        wlan,
        dhcp,
        vlan,
        isolation,
        firewall,
        nat,
        filterRules,
        port,
        interface,
        bridge,
        staticIP,
        pppoe,
        gateway,
        prefix,
        routerAddress,
        networkAddress,
        addressPool,
        leaseTime,
        dns,
        vlanID,
        baseInterface,
        ssid,
        wpa2,
        winbox,
        routerOSCommands,
        ipAddress,
        connectionMethod,
        certificate,
        sshHostKey,
        routerOS,
        routerboard,
        architecture,
        firmware,
        updateChannel,
        macAddress,
        dhcpLease,
        staticLease,
        ping,
        traceroute,
        nslookup,
        portScan,
        route,
        backup,
        factoryReset,
        routerPackage,
        packageApply,
        hotspot,
    };

    struct Entry
    {
        QString titleDE;
        QString titleEN;
        QString textDE;
        QString textEN;
        QString titlePT;
        QString textPT;
    };

    constexpr GlossaryTerm(Value value) : m_value(value) {}

    // The case name, letter for letter; also the term's identity.
    QString rawValue() const;
    QString id() const { return rawValue(); }
    static std::optional<GlossaryTerm> fromRawValue(const QString &rawValue);

    Entry entry() const;
    // "en" and "pt" pick their own texts; every other code the German ones.
    QString title(const QString &language) const;
    QString text(const QString &language) const;

    static const QList<GlossaryTerm> &allCases();

    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const GlossaryTerm &other) const = default;

private:
    Value m_value;
};

inline size_t qHash(const GlossaryTerm &term, size_t seed = 0) noexcept
{
    return qHash(int(term.value()), seed);
}
