#include "Core/Networking/SimulatedRouterFactoryConfiguration.h"

namespace {

using Fields = QMap<QString, QString>;

// Numbers the items across the whole build, so ids follow the build order.
class ItemBuilder
{
public:
    RouterOSMenuItemList items(const QList<Fields> &fieldLists)
    {
        RouterOSMenuItemList result;
        for (Fields fields : fieldLists) {
            ++m_counter;
            if (!fields.contains(QStringLiteral("disabled")))
                fields.insert(QStringLiteral("disabled"), QStringLiteral("false"));
            result.append(RouterOSMenuItem{SimulatedRouterFactoryConfiguration::itemId(m_counter), fields});
        }
        return result;
    }

private:
    int m_counter = 0;
};

Fields port(const QString &name, const QString &type, const QString &macAddress, bool running)
{
    return Fields{{"name", name},
                  {"type", type},
                  {"mac-address", macAddress},
                  {"running", running ? QStringLiteral("true") : QStringLiteral("false")},
                  {"mtu", "1500"}};
}

Fields filterRule(const QString &chain, const QString &action, Fields match, const QString &comment)
{
    match.insert(QStringLiteral("chain"), chain);
    match.insert(QStringLiteral("action"), action);
    match.insert(QStringLiteral("comment"), comment);
    return match;
}

} // namespace

SimulatedRouterFactoryConfiguration::Menus SimulatedRouterFactoryConfiguration::menus()
{
    const QString version = routerOSVersion();
    const QString defconf = QStringLiteral("defconf");
    ItemBuilder build;
    Menus menus;

    menus.insert("/system identity", build.items({{{"name", "Testumgebung"}}}));
    menus.insert("/system routerboard",
                 build.items({{{"routerboard", "true"},
                               {"board-name", boardName()},
                               {"model", model()},
                               {"revision", "r3"},
                               {"serial-number", serialNumber()},
                               {"firmware-type", "qca9531L"},
                               {"factory-firmware", "6.45.9"},
                               {"current-firmware", version},
                               {"upgrade-firmware", version}}}));
    menus.insert("/system package update", build.items({{{"channel", "stable"},
                                                         {"installed-version", version},
                                                         {"latest-version", version},
                                                         {"status", "System is already up to date"}}}));
    menus.insert("/system clock", build.items({{{"time-zone-name", "Europe/Berlin"},
                                                {"time-zone-autodetect", "true"}}}));
    menus.insert("/interface", build.items({port("ether1", "ether", "48:A9:8A:00:00:01", true),
                                            port("ether2", "ether", "48:A9:8A:00:00:02", true),
                                            port("ether3", "ether", "48:A9:8A:00:00:03", true),
                                            port("ether4", "ether", "48:A9:8A:00:00:04", false),
                                            port("pwr-line1", "ether", "48:A9:8A:00:00:06", false),
                                            port("wlan1", "wlan", "48:A9:8A:00:00:05", true),
                                            port("bridge", "bridge", "48:A9:8A:00:00:02", true)}));
    menus.insert("/interface bridge", build.items({{{"name", "bridge"},
                                                    {"comment", defconf},
                                                    {"admin-mac", "48:A9:8A:00:00:02"},
                                                    {"auto-mac", "false"}}}));
    QList<Fields> bridgePorts;
    for (const char *member : {"ether2", "ether3", "ether4", "pwr-line1", "wlan1"})
        bridgePorts.append({{"bridge", "bridge"}, {"comment", defconf}, {"interface", member}});
    menus.insert("/interface bridge port", build.items(bridgePorts));
    menus.insert("/interface bridge host",
                 build.items({{{"bridge", "bridge"}, {"mac-address", "3C:22:FB:4A:10:01"}, {"on-interface", "ether2"}},
                              {{"bridge", "bridge"}, {"mac-address", "F2:5E:01:9C:22:02"}, {"on-interface", "wlan1"}},
                              {{"bridge", "bridge"}, {"mac-address", "00:80:77:31:5D:03"}, {"on-interface", "ether3"}}}));
    menus.insert("/interface wireless", build.items({{{"name", "wlan1"},
                                                      {"mode", "ap-bridge"},
                                                      {"ssid", "MikroTik-Testumgebung"},
                                                      {"band", "2ghz-b/g/n"},
                                                      {"frequency", "auto"},
                                                      {"security-profile", "default"}}}));
    menus.insert("/interface wireless security-profiles",
                 build.items({{{"name", "default"},
                               {"mode", "dynamic-keys"},
                               {"authentication-types", "wpa2-psk"},
                               {"wpa2-pre-shared-key", "kornfeldwalz"}}}));
    menus.insert("/interface list", build.items({{{"name", "WAN"}, {"comment", defconf}},
                                                 {{"name", "LAN"}, {"comment", defconf}}}));
    menus.insert("/interface list member",
                 build.items({{{"list", "LAN"}, {"interface", "bridge"}, {"comment", defconf}},
                              {{"list", "WAN"}, {"interface", "ether1"}, {"comment", defconf}}}));
    menus.insert("/ip address", build.items({{{"address", "192.168.88.1/24"},
                                              {"interface", "bridge"},
                                              {"network", "192.168.88.0"},
                                              {"comment", defconf}}}));
    menus.insert("/ip dhcp-client", build.items({{{"interface", "ether1"},
                                                  {"status", "bound"},
                                                  {"address", "10.0.0.23/24"},
                                                  {"comment", defconf}}}));
    menus.insert("/ip pool", build.items({{{"name", "default-dhcp"},
                                           {"ranges", "192.168.88.10-192.168.88.254"}}}));
    menus.insert("/ip dhcp-server", build.items({{{"name", defconf},
                                                  {"interface", "bridge"},
                                                  {"address-pool", "default-dhcp"},
                                                  {"lease-time", "30m"}}}));
    menus.insert("/ip dhcp-server network", build.items({{{"address", "192.168.88.0/24"},
                                                          {"gateway", "192.168.88.1"},
                                                          {"dns-server", "192.168.88.1"},
                                                          {"comment", defconf}}}));
    const auto lease = [&defconf](const char *address, const char *mac, const char *hostName,
                                  const char *dynamic) {
        return Fields{{"server", defconf},        {"status", "bound"},   {"address", address},
                      {"mac-address", mac},       {"host-name", hostName}, {"dynamic", dynamic}};
    };
    menus.insert("/ip dhcp-server lease",
                 build.items({lease("192.168.88.253", "3C:22:FB:4A:10:01", "MacBook", "true"),
                              lease("192.168.88.252", "F2:5E:01:9C:22:02", "iPhone", "true"),
                              lease("192.168.88.20", "00:80:77:31:5D:03", "Drucker", "false")}));
    const auto arp = [](const char *address, const char *mac, const char *status) {
        return Fields{{"address", address}, {"mac-address", mac}, {"status", status},
                      {"interface", "bridge"}, {"dynamic", "true"}};
    };
    menus.insert("/ip arp", build.items({arp("192.168.88.253", "3C:22:FB:4A:10:01", "reachable"),
                                         arp("192.168.88.252", "F2:5E:01:9C:22:02", "reachable"),
                                         arp("192.168.88.20", "00:80:77:31:5D:03", "stale")}));
    menus.insert("/ip dns", build.items({{{"servers", ""},
                                          {"allow-remote-requests", "true"},
                                          {"cache-size", "2048KiB"}}}));
    menus.insert("/ip dns static", build.items({{{"name", "router.lan"},
                                                 {"address", "192.168.88.1"},
                                                 {"type", "A"},
                                                 {"comment", defconf}}}));
    menus.insert("/ip route", build.items({{{"dst-address", "0.0.0.0/0"},
                                            {"gateway", "10.0.0.1"},
                                            {"distance", "1"},
                                            {"dynamic", "true"}}}));
    menus.insert(
        "/ip firewall filter",
        build.items({filterRule("input", "accept", {{"connection-state", "established,related,untracked"}},
                                "defconf: accept established,related,untracked"),
                     filterRule("input", "drop", {{"connection-state", "invalid"}}, "defconf: drop invalid"),
                     filterRule("input", "accept", {{"protocol", "icmp"}}, "defconf: accept ICMP"),
                     filterRule("input", "drop", {{"in-interface-list", "!LAN"}},
                                "defconf: drop all not coming from LAN"),
                     filterRule("forward", "fasttrack-connection", {{"connection-state", "established,related"}},
                                "defconf: fasttrack"),
                     filterRule("forward", "accept", {{"connection-state", "established,related,untracked"}},
                                "defconf: accept established,related, untracked"),
                     filterRule("forward", "drop", {{"connection-state", "invalid"}}, "defconf: drop invalid"),
                     filterRule("forward", "drop",
                                {{"connection-state", "new"},
                                 {"connection-nat-state", "!dstnat"},
                                 {"in-interface-list", "WAN"}},
                                "defconf: drop all from WAN not DSTNATed")}));
    menus.insert("/ip firewall nat", build.items({{{"chain", "srcnat"},
                                                   {"action", "masquerade"},
                                                   {"out-interface-list", "WAN"},
                                                   {"ipsec-policy", "out,none"},
                                                   {"comment", "defconf: masquerade"}}}));
    menus.insert("/ip service",
                 build.items({{{"name", "telnet"}, {"port", "23"}, {"disabled", "true"}},
                              {{"name", "ftp"}, {"port", "21"}, {"disabled", "true"}},
                              {{"name", "www"}, {"port", "80"}},
                              {{"name", "ssh"}, {"port", "22"}},
                              {{"name", "www-ssl"}, {"port", "443"}, {"certificate", "kornfeldwalz"}},
                              {{"name", "api"}, {"port", "8728"}, {"disabled", "true"}},
                              {{"name", "winbox"}, {"port", "8291"}},
                              {{"name", "api-ssl"}, {"port", "8729"}, {"disabled", "true"}}}));
    menus.insert("/user", build.items({{{"name", "admin"}, {"group", "full"}}}));
    return menus;
}
