#include "Core/Networking/SimulatedRouterState.h"

#include "Core/Async/Clock.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSSwitch.h"
#include "Core/Models/TextLines.h"
#include "Core/Networking/RouterOSCliParser.h"
#include "Core/Networking/SimulatedRouterRules.h"

#include <QMutexLocker>
#include <QStringList>

namespace {

QString interfaceMenu() { return QStringLiteral("/interface"); }


// The first item whose field (or id, for ".id") is exactly `value`.
qsizetype itemIndex(const RouterOSMenuItemList &items, const QString &field, const QString &value)
{
    const bool byId = field == QLatin1String(".id");
    for (qsizetype index = 0; index < items.size(); ++index) {
        const RouterOSMenuItem &item = items.at(index);
        if (byId ? item.id == value
                 : item.field(field) == value)
            return index;
    }
    throw RouterOSError::invalidResponse(QStringLiteral("no such item"));
}

// The list after "move": the items of "numbers" (ids, comma-separated) go
// before the item of "destination", or to the end without one.
RouterOSMenuItemList movedItems(const RouterOSMenuItemList &items, const QMap<QString, QString> &arguments)
{
    const QString destination = arguments.value(QStringLiteral("destination"));
    const QStringList ids = arguments.value(QStringLiteral("numbers")).split(QLatin1Char(','));
    QList<RouterOSMenuItem> moved;
    QSet<QString> movedIds;
    for (const QString &id : ids) {
        if (id == destination)
            throw RouterOSError::invalidResponse(QStringLiteral("no such item"));
        moved.append(items.at(itemIndex(items, QStringLiteral(".id"), id)));
        movedIds.insert(id);
    }
    if (!destination.isEmpty())
        itemIndex(items, QStringLiteral(".id"), destination);
    RouterOSMenuItemList result;
    for (const RouterOSMenuItem &item : items) {
        if (item.id == destination) {
            for (const RouterOSMenuItem &each : std::as_const(moved))
                result.append(each);
        }
        if (!movedIds.contains(item.id))
            result.append(item);
    }
    if (destination.isEmpty()) {
        for (const RouterOSMenuItem &each : std::as_const(moved))
            result.append(each);
    }
    return result;
}

QString exportLine(const RouterOSMenuItem &item)
{
    QStringList parts;
    const QStringList keys = item.keys();
    const QStringList values = item.values();
    for (qsizetype i = 0; i < keys.size(); ++i)
        parts << keys.at(i) + QLatin1Char('=') + RouterOSCommand::quoted(values.at(i));
    return QStringLiteral("add ") + parts.join(QLatin1Char(' '));
}

QString pingOutput(const QString &target)
{
    QStringList lines;
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("  ") + QString::number(i) + QLatin1Char(' ') + target
                     + QStringLiteral("  56  64 ") + QString::number(i + 1) + QStringLiteral("ms");
    lines << QStringLiteral(
        "    sent=4 received=4 packet-loss=0% min-rtt=1ms avg-rtt=2ms max-rtt=4ms");
    return lines.join(QLatin1Char('\n'));
}

QString tracerouteOutput(const QString &target)
{
    return QStringLiteral("# ADDRESS        LOSS  SENT  LAST  AVG  BEST  WORST\n1 ") + target
           + QStringLiteral("  0%  1  1ms  1  1  1");
}

} // namespace

SimulatedRouterState::SimulatedRouterState(Clock &clock)
    : m_clock(clock),
      m_bootTime(clock.now()),
      m_menus(SimulatedRouterFactoryConfiguration::menus()),
      m_nextId(100),
      m_packages(initialPackages())
{
}

const QSet<QString> &SimulatedRouterState::readOnlyMenus()
{
    static const QSet<QString> menus{QStringLiteral("/system routerboard"),
                                     QStringLiteral("/system package update"), interfaceMenu()};
    return menus;
}

QList<RouterPackage> SimulatedRouterState::initialPackages()
{
    const QString version = SimulatedRouterFactoryConfiguration::routerOSVersion();
    return {
        RouterPackage{QStringLiteral("wireless"), false, false, {}, 675942, version},
        RouterPackage{QStringLiteral("routeros"), false, false, {}, 7235174, version},
        // Installed, so that the hotspot and MQTT screens have their menus;
        // tr069-client is the one offered for installing.
        RouterPackage{QStringLiteral("hotspot"), false, false, {}, 135270, version},
        RouterPackage{QStringLiteral("iot"), false, false, {}, 393216, version},
        RouterPackage{QStringLiteral("tr069-client"), true, true, {}, 122982, {}},
    };
}

QString SimulatedRouterState::uptime() const
{
    std::chrono::milliseconds boot;
    {
        QMutexLocker locker(&m_lock);
        boot = m_bootTime;
    }
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(m_clock.now() - boot).count();
    return QString::number(minutes / 60) + QLatin1Char('h') + QString::number(minutes % 60)
           + QLatin1Char('m');
}

RouterOSMenuItemList SimulatedRouterState::menuItems(const QString &menuPath) const
{
    QMutexLocker locker(&m_lock);
    SimulatedRouterRules::checkServed(menuPath, m_packages);
    return m_menus.value(menuPath);
}

QSet<QString> SimulatedRouterState::fieldValues(const QString &menuPath, const QString &whereField,
                                                const QString &whereValue,
                                                const QString &returnField) const
{
    const QString wanted = normalizedSwitch(whereValue);
    QSet<QString> values;
    for (const RouterOSMenuItem &item : menuItems(menuPath)) {
        const std::optional<QString> where = item.field(whereField);
        const std::optional<QString> value = item.field(returnField);
        if (where && value && normalizedSwitch(*where) == wanted)
            values.insert(*value);
    }
    return values;
}

QList<NetworkInterface> SimulatedRouterState::interfaces() const
{
    QList<NetworkInterface> interfaces;
    for (const RouterOSMenuItem &item : menuItems(interfaceMenu())) {
        NetworkInterface interface;
        interface.name = item.value(QStringLiteral("name"));
        interface.type = item.value(QStringLiteral("type"));
        interface.running = item.value(QStringLiteral("running")) == QLatin1String("true");
        interface.disabled = item.value(QStringLiteral("disabled")) == QLatin1String("true");
        interface.macAddress = item.field(QStringLiteral("mac-address"));
        interfaces.append(interface);
    }
    return interfaces;
}

FirewallRuleCounts SimulatedRouterState::firewallRuleCounts() const
{
    return FirewallRuleCounts{menuItems(QStringLiteral("/ip firewall filter")).size(),
                              menuItems(QStringLiteral("/ip firewall nat")).size()};
}

QString SimulatedRouterState::nextItemId()
{
    return SimulatedRouterFactoryConfiguration::itemId(++m_nextId);
}

void SimulatedRouterState::apply(const RouterOSCommand &command)
{
    command.validate();

    QMutexLocker locker(&m_lock);
    SimulatedRouterRules::checkServed(command.menuPath(), m_packages);
    const RouterOSCommand::Operation &operation = command.operation();
    if (operation.kind() == RouterOSCommand::Operation::Kind::run) {
        // Of the menu commands only "move" changes what the menus hold.
        if (operation.name() != QLatin1String("move"))
            return;
        m_menus.insert(command.menuPath(), movedItems(m_menus.value(command.menuPath()), command.arguments()));
        return;
    }

    RouterOSMenuItemList items = m_menus.value(command.menuPath());
    switch (operation.kind()) {
    case RouterOSCommand::Operation::Kind::set: {
        qsizetype index = 0;
        if (!operation.matchField().isEmpty())
            index = itemIndex(items, operation.matchField(), operation.matchValue());
        else if (items.isEmpty())
            throw RouterOSError::invalidResponse(QStringLiteral("no such item"));
        SimulatedRouterRules::checkSet(m_menus, command.menuPath(), index, command.arguments());
        QMap<QString, QString> fields = items.at(index).toMap();
        for (auto it = command.arguments().cbegin(); it != command.arguments().cend(); ++it)
            fields.insert(it.key(), it.value());
        items.replace(index, RouterOSMenuItem{items.at(index).id, fields});
        break;
    }
    case RouterOSCommand::Operation::Kind::remove:
        items.removeAt(itemIndex(items, operation.matchField(), operation.matchValue()));
        break;
    case RouterOSCommand::Operation::Kind::action: {
        const qsizetype index = itemIndex(items, operation.matchField(), operation.matchValue());
        if (operation.name() == QLatin1String("make-static")) {
            RouterOSMenuItem item = items.at(index);
            item.insert(QStringLiteral("dynamic"), QStringLiteral("false"));
            items.replace(index, item);
        }
        break;
    }
    case RouterOSCommand::Operation::Kind::add: {
        QMap<QString, QString> fields = command.arguments();
        fields.remove(QStringLiteral("place-before"));
        SimulatedRouterRules::checkAdd(m_menus, command.menuPath(), fields);
        if (!fields.contains(QStringLiteral("disabled")))
            fields.insert(QStringLiteral("disabled"), QStringLiteral("false"));
        items.append(RouterOSMenuItem{nextItemId(), fields});
        break;
    }
    case RouterOSCommand::Operation::Kind::run:
        return;
    }
    m_menus.insert(command.menuPath(), items);
    if (!SimulatedRouterRules::interfaceType(command.menuPath()).isEmpty())
        followInterfaceMenus();
}

// Runs under the lock. A VLAN, a bridge or another interface made in its own
// menu is also a row of "/interface", as on RouterOS: a new item gets its
// row (after the ports), a removed or renamed one loses it, and the row's
// switch follows the item's. The ports' rows stay as they are.
void SimulatedRouterState::followInterfaceMenus()
{
    QSet<QString> madeTypes;
    QMap<QString, std::pair<QString, RouterOSMenuItem>> made; // name -> type, item
    for (const QString &menu : SimulatedRouterRules::interfaceMenus()) {
        const QString type = SimulatedRouterRules::interfaceType(menu);
        madeTypes.insert(type);
        for (const RouterOSMenuItem &item : m_menus.value(menu)) {
            if (const std::optional<QString> name = item.field(QStringLiteral("name")))
                made.insert(*name, {type, item});
        }
    }
    const RouterOSMenuItemList current = m_menus.value(interfaceMenu());
    const auto row = [&current](const QString &name) -> std::optional<RouterOSMenuItem> {
        for (const RouterOSMenuItem &interface : current) {
            if (interface.field(QStringLiteral("name")) == name)
                return interface;
        }
        return std::nullopt;
    };
    RouterOSMenuItemList rows;
    QSet<QString> listed;
    for (RouterOSMenuItem interface : current) {
        const QString name = interface.value(QStringLiteral("name"));
        const QString type = interface.value(QStringLiteral("type"));
        if (madeTypes.contains(type)) {
            const auto item = made.constFind(name);
            if (item == made.cend() || item->first != type)
                continue;
            interface.insert(QStringLiteral("disabled"),
                             normalizedSwitch(item->second.value(QStringLiteral("disabled"), QStringLiteral("false"))));
        }
        rows.append(interface);
        listed.insert(name);
    }
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        if (listed.contains(it.key()))
            continue;
        const RouterOSMenuItem &item = it->second;
        // A VLAN takes the address and the state of the port it rides on.
        const std::optional<RouterOSMenuItem> parent = row(item.value(QStringLiteral("interface")));
        QMap<QString, QString> fields{
            {QStringLiteral("name"), it.key()},
            {QStringLiteral("type"), it->first},
            {QStringLiteral("mtu"), QStringLiteral("1500")},
            {QStringLiteral("running"), parent ? parent->value(QStringLiteral("running")) : QStringLiteral("true")},
            {QStringLiteral("disabled"), normalizedSwitch(item.value(QStringLiteral("disabled"), QStringLiteral("false")))},
        };
        if (const std::optional<QString> mac = parent ? parent->field(QStringLiteral("mac-address"))
                                                      : item.field(QStringLiteral("admin-mac")))
            fields.insert(QStringLiteral("mac-address"), *mac);
        rows.append(RouterOSMenuItem{nextItemId(), fields});
    }
    m_menus.insert(interfaceMenu(), rows);
}

QString SimulatedRouterState::exportConfiguration(const QDateTime &now) const
{
    const QString version = SimulatedRouterFactoryConfiguration::routerOSVersion();
    QStringList lines{
        QStringLiteral("# ") + now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            + QStringLiteral(" +0000 by RouterOS ") + version,
        QStringLiteral("# software id = TEST-ENV"),
        QStringLiteral("#"),
        QStringLiteral("# model = ") + SimulatedRouterFactoryConfiguration::model(),
        QStringLiteral("# serial number = ") + SimulatedRouterFactoryConfiguration::serialNumber(),
    };
    QMutexLocker locker(&m_lock);
    for (auto menu = m_menus.cbegin(); menu != m_menus.cend(); ++menu) {
        if (readOnlyMenus().contains(menu.key()) || menu.value().isEmpty())
            continue;
        lines << menu.key();
        for (const RouterOSMenuItem &item : menu.value())
            lines << exportLine(item);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void SimulatedRouterState::uploadScript(const QString &remoteName, const QString &contents)
{
    QMutexLocker locker(&m_lock);
    m_uploadedScripts.insert(remoteName, contents);
}

void SimulatedRouterState::applyRestoreScript(const QString &remoteName)
{
    QMutexLocker locker(&m_lock);
    const auto script = m_uploadedScripts.constFind(remoteName);
    if (script == m_uploadedScripts.cend())
        return;
    const QString contents = script.value();
    m_uploadedScripts.erase(script);
    m_menus = restoredMenus(contents);
    followInterfaceMenus();
}

// Runs under the lock. Only "add" lines below a menu line count; values
// come back exactly as the export quoted them.
SimulatedRouterState::Menus SimulatedRouterState::restoredMenus(const QString &script)
{
    Menus menus;
    for (const QString &path : readOnlyMenus()) {
        if (m_menus.contains(path))
            menus.insert(path, m_menus.value(path));
    }
    QString currentMenu;
    for (const QString &line : TextLines::nonEmptyLines(script)) {
        if (line.startsWith(QLatin1Char('/')) && !line.contains(QLatin1Char('='))) {
            currentMenu = line;
            continue;
        }
        if (currentMenu.isEmpty() || !line.startsWith(QLatin1String("add ")))
            continue;
        menus[currentMenu].append(
            RouterOSMenuItem{nextItemId(), RouterOSCliParser::scriptArguments(line)});
    }
    return menus;
}

void SimulatedRouterState::resetMenus()
{
    SimulatedRouterFactoryConfiguration::Menus factory = SimulatedRouterFactoryConfiguration::menus();
    QMutexLocker locker(&m_lock);
    m_menus.swap(factory);
}

void SimulatedRouterState::resetAll()
{
    SimulatedRouterFactoryConfiguration::Menus factory = SimulatedRouterFactoryConfiguration::menus();
    QMutexLocker locker(&m_lock);
    m_menus.swap(factory);
    m_bootTime = m_clock.now();
    m_nextId = 100;
    m_uploadedScripts.clear();
    m_packages = initialPackages();
}

QString SimulatedRouterState::diagnosticOutput(const QString &command) const
{
    const QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The target is the word after the command words, whatever follows it.
    if (command.startsWith(QLatin1String("/ping")))
        return pingOutput(words.value(1));
    if (command.startsWith(QLatin1String("/tool traceroute")))
        return tracerouteOutput(words.value(2));
    return resolvedName(command);
}

QString SimulatedRouterState::resolvedName(const QString &command) const
{
    for (const RouterOSMenuItem &lease : menuItems(QStringLiteral("/ip dhcp-server lease"))) {
        const QString hostName = lease.value(QStringLiteral("host-name"));
        // A lease without a host name would otherwise answer every lookup.
        if (!hostName.isEmpty() && command.contains(hostName))
            return hostName + QStringLiteral(".lan: ") + lease.value(QStringLiteral("address"));
    }
    return QStringLiteral("failure: dns name does not exist");
}

QList<RouterPackage> SimulatedRouterState::packages() const
{
    QMutexLocker locker(&m_lock);
    return m_packages;
}

void SimulatedRouterState::runPackageAction(RouterPackageAction action, const QString &name)
{
    QMutexLocker locker(&m_lock);
    for (RouterPackage &package : m_packages) {
        if (package.name != name)
            continue;
        switch (action) {
        case RouterPackageAction::enable:
            package.scheduled = package.isAvailable
                                    ? QStringLiteral("Use \"apply-changes\" to proceed with install")
                                    : QString();
            break;
        case RouterPackageAction::disable:
            if (package.isAvailable)
                package.scheduled.clear();
            break;
        case RouterPackageAction::uninstall:
            package.scheduled = QStringLiteral("scheduled for uninstall");
            break;
        }
        return;
    }
    throw RouterOSError::invalidResponse(QStringLiteral("no such item (/system/package/")
                                         + rawValue(action) + QStringLiteral("; line 1)"));
}

void SimulatedRouterState::applyPackageChanges()
{
    QMutexLocker locker(&m_lock);
    for (RouterPackage &package : m_packages) {
        if (package.scheduled.isEmpty())
            continue;
        const bool install = package.isScheduledForInstall();
        package.isAvailable = !install;
        package.isDisabled = !install;
        package.version = install ? SimulatedRouterFactoryConfiguration::routerOSVersion() : QString();
        package.scheduled.clear();
    }
}
