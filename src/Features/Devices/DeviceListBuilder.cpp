#include "Features/Devices/DeviceListBuilder.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString addressField = QStringLiteral("address");
const QString macField = QStringLiteral("mac-address");
const QString interfaceField = QStringLiteral("interface");
const QString nameField = QStringLiteral("name");
const QString typeField = QStringLiteral("type");
const QString statusField = QStringLiteral("status");
const QString reachable = QStringLiteral("reachable");

struct ArpChoice
{
    QString interface;
    QString status;
};

// Where a device was found: a port, or only the bridge it sits behind.
struct Placement
{
    std::optional<QString> resolvedPort;
    std::optional<QString> networkHint;
};

// An optional sign, then decimal digits only, within 64 bits.
std::optional<qint64> decimalInteger(QStringView text)
{
    qsizetype index = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        index = 1;
    }
    if (index == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range is the larger one.
    qint64 value = 0;
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    for (; index < text.size(); ++index) {
        const char16_t c = text.at(index).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == lowest)
        return std::nullopt;
    return -value;
}

// Surrogates sort after every other UTF-16 unit, as their code points do.
char32_t codePointOrderKey(char16_t unit)
{
    if (unit >= 0xE000)
        return char32_t(unit) - 0x800;
    if (unit >= 0xD800)
        return char32_t(unit) + 0x2000;
    return unit;
}

// The item's fields sorted by key, after an optional (".id", id) pair.
QList<LanDevice::RawField> rawFieldsOf(const RouterOSMenuItem &item, bool withId)
{
    QList<LanDevice::RawField> raw;
    if (withId) {
        raw.reserve(item.fieldCount() + 1);
        raw.append({QStringLiteral(".id"), item.id});
    }
    item.appendFieldsTo(raw);
    // keys() orders by UTF-16 units; the list is in code-point order. The
    // two differ only for keys beyond the Basic Multilingual Plane.
    const auto byCodePoint = [](const LanDevice::RawField &a, const LanDevice::RawField &b) {
        return DeviceListBuilder::isCodePointLess(a.first, b.first);
    };
    const auto fields = raw.begin() + (withId ? 1 : 0);
    if (!std::is_sorted(fields, raw.end(), byCodePoint))
        std::stable_sort(fields, raw.end(), byCodePoint);
    return raw;
}

// The value of a field among the raw fields (behind the id pair of a
// lease), sharing its text.
std::optional<QString> fieldIn(const QList<LanDevice::RawField> &raw, qsizetype first, const QString &name)
{
    for (qsizetype i = first; i < raw.size(); ++i) {
        if (raw.at(i).first == name)
            return raw.at(i).second;
    }
    return std::nullopt;
}

// The decimal pieces of an address, into `key` (a list, or a short array
// that needs no allocation for the usual four pieces).
template<typename Key>
void readIPSortKey(const QString &address, Key &key);

// The trailing run of numeric characters and the rest before it.
struct SplitName
{
    QStringView prefix;
    qint64 number = 0;
};

SplitName splitPortName(const QString &name)
{
    qsizetype start = name.size();
    while (start > 0) {
        qsizetype previous = start - 1;
        char32_t codePoint = name.at(previous).unicode();
        if (QChar::isLowSurrogate(codePoint) && previous > 0 && name.at(previous - 1).isHighSurrogate()) {
            codePoint = QChar::surrogateToUcs4(name.at(previous - 1), name.at(previous));
            --previous;
        }
        if (!QChar::isNumber(codePoint))
            break;
        start = previous;
    }
    const QStringView run = QStringView(name).mid(start);
    // Numerals other than ASCII digits, or a number beyond 64 bits, count as 0.
    const std::optional<qint64> number = run.isEmpty() ? std::nullopt : decimalInteger(run);
    return SplitName{QStringView(name).left(start), number.value_or(0)};
}

bool codePointLess(QStringView first, QStringView second)
{
    const qsizetype length = std::min(first.size(), second.size());
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t a = first.at(i).unicode();
        const char16_t b = second.at(i).unicode();
        if (a != b)
            return codePointOrderKey(a) < codePointOrderKey(b);
    }
    return first.size() < second.size();
}

} // namespace

bool DeviceListBuilder::isCodePointLess(const QString &first, const QString &second)
{
    return codePointLess(first, second);
}

bool DeviceListBuilder::isPhysicalPortType(const QString &type)
{
    static const QSet<QString> types{QStringLiteral("ether"), QStringLiteral("wlan"),
                                     QStringLiteral("wifi"),  QStringLiteral("wireless"),
                                     QStringLiteral("sfp"),   QStringLiteral("sfp-sfpplus"),
                                     QStringLiteral("sfp28"), QStringLiteral("combo")};
    return types.contains(type);
}

namespace {

template<typename Key>
void readIPSortKey(const QString &address, Key &key)
{
    const QStringView text(address);
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'.', start);
        if (end < 0)
            end = text.size();
        if (end > start) {
            if (const std::optional<qint64> value = decimalInteger(text.mid(start, end - start)))
                key.append(*value);
        }
        start = end + 1;
    }
}

} // namespace

QList<qint64> DeviceListBuilder::ipSortKey(const QString &address)
{
    QList<qint64> key;
    readIPSortKey(address, key);
    return key;
}

bool DeviceListBuilder::isIPLess(const QList<qint64> &first, const QList<qint64> &second)
{
    return std::lexicographical_compare(first.cbegin(), first.cend(), second.cbegin(), second.cend());
}

bool DeviceListBuilder::naturalPortOrder(const QString &first, const QString &second)
{
    const SplitName a = splitPortName(first);
    const SplitName b = splitPortName(second);
    if (a.prefix == b.prefix)
        return a.number < b.number;
    return codePointLess(a.prefix, b.prefix);
}

QList<LanDevice> DeviceListBuilder::buildDevices(const Tables &tables)
{
    QSet<QString> bridges;
    for (const RouterOSMenuItem &interface : tables.interfaces) {
        const std::optional<QString> name = interface.field(nameField);
        if (name && interface.field(typeField) == QStringLiteral("bridge"))
            bridges.insert(*name);
    }

    QHash<QString, QString> bridgePortByMac;
    bridgePortByMac.reserve(tables.bridgeHosts.size());
    for (const RouterOSMenuItem &host : tables.bridgeHosts) {
        const std::optional<QString> mac = host.field(macField);
        const std::optional<QString> port = host.field(QStringLiteral("on-interface"));
        if (mac && port)
            bridgePortByMac.insert(mac->toLower(), *port);
    }

    // One ARP row per MAC: a reachable one beats the others, and among
    // equals a row on a port beats one on a bridge.
    QHash<QString, ArpChoice> arpByMac;
    arpByMac.reserve(tables.arpEntries.size());
    for (const RouterOSMenuItem &row : tables.arpEntries) {
        const std::optional<QString> mac = row.field(macField);
        const std::optional<QString> interface = row.field(interfaceField);
        if (!mac || !interface || tables.wanInterfaces.contains(*interface))
            continue;
        ArpChoice candidate{*interface, row.value(statusField)};
        const auto taken = arpByMac.find(mac->toLower());
        if (taken == arpByMac.end()) {
            arpByMac.insert(mac->toLower(), std::move(candidate));
            continue;
        }
        const bool takenReachable = taken->status == reachable;
        const bool candidateReachable = candidate.status == reachable;
        if (candidateReachable && !takenReachable) {
            *taken = std::move(candidate);
        } else if (takenReachable == candidateReachable && bridges.contains(taken->interface)
                   && !bridges.contains(candidate.interface)) {
            *taken = std::move(candidate);
        }
    }

    QHash<QString, QString> interfaceByServer;
    for (const RouterOSMenuItem &server : tables.dhcpServers) {
        const std::optional<QString> name = server.field(nameField);
        const std::optional<QString> interface = server.field(interfaceField);
        if (name && interface)
            interfaceByServer.insert(*name, *interface);
    }

    const auto placedOn = [&bridges](const QString &interface) {
        return bridges.contains(interface) ? Placement{std::nullopt, interface} : Placement{interface, std::nullopt};
    };
    // The bridge host table, else the ARP choice; nothing when neither knows.
    const auto placement = [&](const QString &mac) -> std::optional<Placement> {
        if (const auto port = bridgePortByMac.constFind(mac); port != bridgePortByMac.cend())
            return Placement{*port, std::nullopt};
        if (const auto arp = arpByMac.constFind(mac); arp != arpByMac.cend())
            return placedOn(arp->interface);
        return std::nullopt;
    };

    QList<LanDevice> devices;
    devices.reserve(tables.leases.size() + tables.arpEntries.size());
    QSet<QString> seen;
    seen.reserve(tables.leases.size() + tables.arpEntries.size());

    // A row's raw fields are read first, in one pass; the device's own
    // values are taken from them and share their text.
    static const QString serverField = QStringLiteral("server");
    static const QString hostNameField = QStringLiteral("host-name");
    static const QString commentField = QStringLiteral("comment");
    for (qsizetype index = 0; index < tables.leases.size(); ++index) {
        const RouterOSMenuItem lease = tables.leases.at(index);
        QList<LanDevice::RawField> raw = rawFieldsOf(lease, true);
        const std::optional<QString> address = fieldIn(raw, 1, addressField);
        const std::optional<QString> macAddress = fieldIn(raw, 1, macField);
        if (!address || !macAddress)
            continue;
        const QString mac = macAddress->toLower();
        seen.insert(mac);
        const std::optional<QString> server = fieldIn(raw, 1, serverField);
        Placement where;
        if (const std::optional<Placement> found = placement(mac)) {
            where = *found;
        } else if (server) {
            if (const auto interface = interfaceByServer.constFind(*server); interface != interfaceByServer.cend())
                where = placedOn(*interface);
        }
        LanDevice device;
        device.id = QStringLiteral("lease-") + QString::number(index) + QLatin1Char('-') + mac;
        device.ipAddress = *address;
        device.macAddress = *macAddress;
        device.hostName = fieldIn(raw, 1, hostNameField);
        device.isStatic = tables.staticMacAddresses.contains(mac);
        device.hasLease = true;
        device.leaseID = lease.id;
        device.dhcpServerName = server;
        device.resolvedPort = std::move(where.resolvedPort);
        device.networkHint = std::move(where.networkHint);
        device.comment = fieldIn(raw, 1, commentField);
        device.rawFields = std::move(raw);
        devices.append(std::move(device));
    }

    for (qsizetype index = 0; index < tables.arpEntries.size(); ++index) {
        const RouterOSMenuItem row = tables.arpEntries.at(index);
        QList<LanDevice::RawField> raw = rawFieldsOf(row, false);
        const std::optional<QString> address = fieldIn(raw, 0, addressField);
        const std::optional<QString> macAddress = fieldIn(raw, 0, macField);
        if (!address || !macAddress)
            continue;
        const std::optional<QString> interface = fieldIn(raw, 0, interfaceField);
        if (interface && tables.wanInterfaces.contains(*interface))
            continue;
        const QString mac = macAddress->toLower();
        if (seen.contains(mac))
            continue;
        seen.insert(mac);
        const Placement where = placement(mac).value_or(Placement{});
        LanDevice device;
        device.id = QStringLiteral("arp-") + QString::number(index) + QLatin1Char('-') + mac;
        device.ipAddress = *address;
        device.macAddress = *macAddress;
        device.resolvedPort = where.resolvedPort;
        device.networkHint = where.networkHint;
        device.rawFields = std::move(raw);
        devices.append(std::move(device));
    }

    // Each key is worked out once, not in every comparison, and kept
    // without an allocation of its own.
    using SortKey = QVarLengthArray<qint64, 4>;
    std::vector<std::pair<SortKey, qsizetype>> order(size_t(devices.size()));
    for (qsizetype index = 0; index < devices.size(); ++index) {
        readIPSortKey(devices.at(index).ipAddress, order[size_t(index)].first);
        order[size_t(index)].second = index;
    }
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) {
        return std::lexicographical_compare(a.first.cbegin(), a.first.cend(), b.first.cbegin(), b.first.cend());
    });
    QList<LanDevice> sorted;
    sorted.reserve(devices.size());
    for (const auto &entry : order)
        sorted.append(std::move(devices[entry.second]));
    return sorted;
}

QList<DevicePortGroup> DeviceListBuilder::buildPortGroups(const QList<LanDevice> &devices,
                                                          const RouterOSMenuItemList &interfaces)
{
    QStringList physical;
    for (const RouterOSMenuItem &interface : interfaces) {
        const std::optional<QString> name = interface.field(nameField);
        if (name && isPhysicalPortType(interface.value(typeField)))
            physical.append(*name);
    }
    std::stable_sort(physical.begin(), physical.end(), naturalPortOrder);

    QHash<QString, QList<LanDevice>> buckets;
    QList<LanDevice> withoutPort;
    for (const LanDevice &device : devices) {
        if (device.resolvedPort)
            buckets[*device.resolvedPort].append(device);
        else
            withoutPort.append(device);
    }

    QList<DevicePortGroup> groups;
    groups.reserve(physical.size() + buckets.size() + 1);
    // A name listed twice makes one group: every device is in one group.
    QSet<QString> placed;
    for (const QString &name : std::as_const(physical)) {
        if (placed.contains(name))
            continue;
        placed.insert(name);
        groups.append(DevicePortGroup{name, name, buckets.value(name)});
    }
    QStringList others;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
        if (!placed.contains(it.key()))
            others.append(it.key());
    }
    std::sort(others.begin(), others.end(), isCodePointLess);
    for (const QString &name : std::as_const(others))
        groups.append(DevicePortGroup{name, name, buckets.value(name)});
    if (!withoutPort.isEmpty())
        groups.append(DevicePortGroup{QString(DevicePortGroup::unknownId), QString(DevicePortGroup::unknownTitle),
                                      withoutPort});
    return groups;
}
