#include "Core/Services/SystemLinkProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <linux/nl80211.h>
#include <netlink/genl/ctrl.h>
#include <netlink/genl/genl.h>
#include <netlink/netlink.h>

#include <ifaddrs.h>
#include <net/if.h>

#include <limits>
#include <memory>

namespace {

// The routing tables of the calling thread's network namespace.
QString readProcFile(const char *name)
{
    QFile file(QStringLiteral("/proc/thread-self/net/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

QString sysfsPath(const QString &interface, const char *entry)
{
    return QStringLiteral("/sys/class/net/") + interface + QLatin1Char('/') + QLatin1String(entry);
}

// Interface names never hold a slash; anything else could leave sysfs.
bool isPlainName(const QString &interface)
{
    return !interface.isEmpty() && interface.size() < IFNAMSIZ && !interface.contains(QLatin1Char('/'))
           && interface != QLatin1String(".") && interface != QLatin1String("..");
}

bool isUpAndRunning(const QString &interface)
{
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(list, &::freeifaddrs);
    const QByteArray name = interface.toLocal8Bit();
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        if (name == entry->ifa_name)
            return (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    }
    return false;
}

// The transmit rate of the station a managed Wi-Fi interface is associated
// with, from nl80211.
std::optional<double> transmitRateMbps(const QString &interface)
{
    const unsigned int index = ::if_nametoindex(interface.toLocal8Bit().constData());
    if (index == 0)
        return std::nullopt;
    const std::unique_ptr<nl_sock, decltype(&::nl_socket_free)> socket(::nl_socket_alloc(), &::nl_socket_free);
    if (!socket || ::genl_connect(socket.get()) != 0)
        return std::nullopt;
    const int family = ::genl_ctrl_resolve(socket.get(), "nl80211");
    if (family < 0)
        return std::nullopt;
    const std::unique_ptr<nl_msg, decltype(&::nlmsg_free)> message(::nlmsg_alloc(), &::nlmsg_free);
    if (!message
        || !::genlmsg_put(message.get(), NL_AUTO_PORT, NL_AUTO_SEQ, family, 0, NLM_F_DUMP, NL80211_CMD_GET_STATION, 0)
        || ::nla_put_u32(message.get(), NL80211_ATTR_IFINDEX, index) != 0)
        return std::nullopt;

    struct Reply
    {
        std::optional<double> rate;
        bool ended = false;
    } reply;
    const auto onStation = [](nl_msg *answer, void *context) -> int {
        auto *found = &static_cast<Reply *>(context)->rate;
        nlattr *attributes[NL80211_ATTR_MAX + 1] = {};
        auto *header = static_cast<genlmsghdr *>(::nlmsg_data(::nlmsg_hdr(answer)));
        ::nla_parse(attributes, NL80211_ATTR_MAX, ::genlmsg_attrdata(header, 0), ::genlmsg_attrlen(header, 0),
                    nullptr);
        nlattr *station[NL80211_STA_INFO_MAX + 1] = {};
        if (!attributes[NL80211_ATTR_STA_INFO]
            || ::nla_parse_nested(station, NL80211_STA_INFO_MAX, attributes[NL80211_ATTR_STA_INFO], nullptr) != 0
            || !station[NL80211_STA_INFO_TX_BITRATE])
            return NL_SKIP;
        nlattr *bitrate[NL80211_RATE_INFO_MAX + 1] = {};
        if (::nla_parse_nested(bitrate, NL80211_RATE_INFO_MAX, station[NL80211_STA_INFO_TX_BITRATE], nullptr) != 0)
            return NL_SKIP;
        // Both count in units of 100 kbit/s.
        if (bitrate[NL80211_RATE_INFO_BITRATE32])
            *found = ::nla_get_u32(bitrate[NL80211_RATE_INFO_BITRATE32]) / 10.0;
        else if (bitrate[NL80211_RATE_INFO_BITRATE])
            *found = ::nla_get_u16(bitrate[NL80211_RATE_INFO_BITRATE]) / 10.0;
        return NL_SKIP;
    };
    const auto onEnd = [](nl_msg *, void *context) -> int {
        static_cast<Reply *>(context)->ended = true;
        return NL_STOP;
    };
    ::nl_socket_modify_cb(socket.get(), NL_CB_VALID, NL_CB_CUSTOM, onStation, &reply);
    ::nl_socket_modify_cb(socket.get(), NL_CB_FINISH, NL_CB_CUSTOM, onEnd, &reply);
    ::nl_socket_modify_cb(socket.get(), NL_CB_ACK, NL_CB_CUSTOM, onEnd, &reply);
    if (::nl_send_auto(socket.get(), message.get()) < 0)
        return std::nullopt;
    // Until the end of the dump; an error ends the wait too.
    while (!reply.ended) {
        if (::nl_recvmsgs_default(socket.get()) < 0)
            break;
    }
    if (reply.rate && !(*reply.rate > 0))
        return std::nullopt;
    return reply.rate;
}

} // namespace

const LinkProbe &LinkProbe::system()
{
    static const SystemLinkProbe probe;
    return probe;
}

std::optional<QString> SystemLinkProbe::defaultRouteInterface(const QString &ipv4Table, const QString &ipv6Table)
{
    constexpr unsigned routeUp = 0x0001;
    std::optional<QString> best;
    unsigned long bestMetric = std::numeric_limits<unsigned long>::max();

    // Iface Destination Gateway Flags RefCnt Use Metric Mask ... (hexadecimal fields)
    const QStringList ipv4 = ipv4Table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < ipv4.size(); ++i) {
        const QStringList fields = ipv4.at(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.size() < 8)
            continue;
        bool ok = true;
        const unsigned flags = fields.at(3).toUInt(&ok, 16);
        const unsigned long metric = fields.at(6).toULong(nullptr, 10);
        if (!ok || fields.at(1) != QLatin1String("00000000") || fields.at(7) != QLatin1String("00000000")
            || !(flags & routeUp))
            continue;
        if (!best || metric < bestMetric) {
            best = fields.at(0);
            bestMetric = metric;
        }
    }
    if (best)
        return best;

    // destination prefix-length source prefix-length next-hop metric refcount use flags iface
    const QString anyAddress(32, QLatin1Char('0'));
    for (const QString &line : ipv6Table.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (fields.size() < 10)
            continue;
        bool ok = true;
        const unsigned flags = fields.at(8).toUInt(&ok, 16);
        const unsigned long metric = fields.at(5).toULong(nullptr, 16);
        constexpr unsigned rejectRoute = 0x0200;
        if (!ok || fields.at(0) != anyAddress || fields.at(1) != QLatin1String("00") || !(flags & routeUp)
            || (flags & rejectRoute) || fields.at(9) == QLatin1String("lo"))
            continue;
        if (!best || metric < bestMetric) {
            best = fields.at(9);
            bestMetric = metric;
        }
    }
    return best;
}

std::optional<QString> SystemLinkProbe::primaryInterface() const
{
    const std::optional<QString> interface =
        defaultRouteInterface(readProcFile("route"), readProcFile("ipv6_route"));
    if (!interface || !isPlainName(*interface) || !isUpAndRunning(*interface))
        return std::nullopt;
    return interface;
}

std::optional<LinkProbe::Wireless> SystemLinkProbe::wireless(const QString &interface) const
{
    if (!isPlainName(interface))
        return std::nullopt;
    if (!QFileInfo::exists(sysfsPath(interface, "wireless")) && !QFileInfo::exists(sysfsPath(interface, "phy80211")))
        return std::nullopt;
    Wireless state;
    state.poweredOn = isUpAndRunning(interface);
    if (state.poweredOn)
        state.transmitRateMbps = transmitRateMbps(interface);
    return state;
}

std::optional<double> SystemLinkProbe::baudRateMbps(const QString &interface) const
{
    if (!isPlainName(interface))
        return std::nullopt;
    QFile file(sysfsPath(interface, "speed"));
    // Reading fails while the link is down; -1 stands for "unknown".
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const long long speed = file.readAll().trimmed().toLongLong(&ok);
    if (!ok || speed <= 0)
        return std::nullopt;
    return double(speed);
}
