#include "Core/Networking/SimulatedRouterRules.h"

#include "Core/Models/InputValidation.h"
#include "Core/Models/RouterOSError.h"
#include "Core/Models/RouterOSSchemaCatalog.h"

#include <algorithm>

namespace {

using Fields = SimulatedRouterRules::Fields;

QString interfaceMenu() { return QStringLiteral("/interface"); }

[[noreturn]] void refuse(const QString &text) { throw RouterOSError::invalidResponse(text); }

// --- Addresses ----------------------------------------------------------------

enum class AddressForm {
    address,         // 192.168.88.1
    addressOrPrefix, // 192.168.88.1/24, or an address alone (its /32)
    addressList,     // 192.168.88.1,1.1.1.1, or nothing
    ranges,          // 192.168.88.10-192.168.88.254, an address or a prefix, comma-separated
};

struct AddressField
{
    const char *menuPath;
    const char *key;
    AddressForm form;
};

// The IPv4 fields of the menus this program writes or the expert tab edits
// most, with what RouterOS takes in each.
const QList<AddressField> &addressFields()
{
    static const QList<AddressField> table{
        {"/ip address", "address", AddressForm::addressOrPrefix},
        {"/ip address", "network", AddressForm::address},
        {"/ip pool", "ranges", AddressForm::ranges},
        {"/ip dhcp-server network", "address", AddressForm::addressOrPrefix},
        {"/ip dhcp-server network", "gateway", AddressForm::addressList},
        {"/ip dhcp-server network", "dns-server", AddressForm::addressList},
        {"/ip dhcp-server lease", "address", AddressForm::address},
        {"/ip arp", "address", AddressForm::address},
        {"/ip route", "dst-address", AddressForm::addressOrPrefix},
    };
    return table;
}

// An address, "/" and a prefix length from 0 to 32.
bool isPrefix(const QString &text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0 || !InputValidation::isIPv4(text.left(slash)))
        return false;
    const QString length = text.mid(slash + 1);
    if (length.isEmpty() || length.size() > 2
        || !std::all_of(length.cbegin(), length.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return false;
    return length.toInt() <= 32;
}

bool isRange(const QString &text)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    return ends.size() == 2 && InputValidation::isIPv4(ends.at(0)) && InputValidation::isIPv4(ends.at(1));
}

bool takes(AddressForm form, const QString &value)
{
    switch (form) {
    case AddressForm::address:
        return InputValidation::isIPv4(value);
    case AddressForm::addressOrPrefix:
        return InputValidation::isIPv4(value) || isPrefix(value);
    case AddressForm::addressList: {
        if (value.isEmpty())
            return true;
        const QStringList parts = value.split(QLatin1Char(','));
        return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) { return InputValidation::isIPv4(part); });
    }
    case AddressForm::ranges: {
        const QStringList parts = value.split(QLatin1Char(','));
        return std::all_of(parts.cbegin(), parts.cend(), [](const QString &part) {
            return InputValidation::isIPv4(part) || isPrefix(part) || isRange(part);
        });
    }
    }
    return false;
}

void checkAddresses(const QString &menuPath, const Fields &arguments)
{
    for (const AddressField &field : addressFields()) {
        if (menuPath != QLatin1String(field.menuPath))
            continue;
        const auto value = arguments.constFind(QLatin1String(field.key));
        if (value != arguments.cend() && !takes(field.form, *value))
            refuse(QStringLiteral("invalid value for argument ") + QLatin1String(field.key));
    }
}

// --- Required arguments -------------------------------------------------------

// Fields the catalogue asks for whose value RouterOS fills in itself when an
// add leaves them out.
const QMap<QString, QStringList> &routerFilledFields()
{
    static const QMap<QString, QStringList> table{
        {QStringLiteral("/ip firewall filter"), {QStringLiteral("action")}},       // accept
        {QStringLiteral("/ip firewall nat"), {QStringLiteral("action")}},          // accept
        {QStringLiteral("/ip route"), {QStringLiteral("dst-address")}},            // 0.0.0.0/0
        {QStringLiteral("/ip dhcp-server"), {QStringLiteral("address-pool")}},     // static-only
        {QStringLiteral("/ip dhcp-server network"), {QStringLiteral("gateway")}},  // none
        {QStringLiteral("/queue simple"), {QStringLiteral("max-limit")}},          // 0/0, no limit
    };
    return table;
}

void checkRequired(const QString &menuPath, const Fields &arguments)
{
    QStringList missing;
    for (const QString &key : SimulatedRouterRules::requiredArguments(menuPath)) {
        if (arguments.value(key).isEmpty())
            missing.append(key);
    }
    if (!missing.isEmpty())
        refuse(QStringLiteral("missing value(s) of argument(s) ") + missing.join(QStringLiteral(", ")));
}

// --- Items that are there already ---------------------------------------------

enum class Match {
    exact,
    sameAddress, // the address without its prefix length
    samePrefix,  // an address alone is its /32
};

struct UniqueKey
{
    const char *field;
    Match match = Match::exact;
    // What an item without the field holds; none: the rule needs the field.
    const char *fallback = nullptr;
};

struct Uniqueness
{
    const char *menuPath;
    QList<UniqueKey> keys;
    const char *refusal;
};

// No two items of the menu hold the same values in all the keys.
const QList<Uniqueness> &uniquenessRules()
{
    static const QList<Uniqueness> table{
        {"/ip address", {{"address", Match::sameAddress}, {"interface"}}, "failure: already have such address"},
        // Servers for relayed requests may share the interface.
        {"/ip dhcp-server", {{"interface"}, {"relay", Match::exact, "0.0.0.0"}},
         "failure: dhcp-server on this interface already exists"},
        {"/ip dhcp-server", {{"name"}}, "failure: already have such name"},
        {"/ip dhcp-server network", {{"address", Match::samePrefix}}, "failure: already have such network"},
        {"/ip dhcp-client", {{"interface"}}, "failure: dhcp-client on this interface already exists"},
        {"/ip pool", {{"name"}}, "failure: already have such name"},
        {"/interface list", {{"name"}}, "failure: already have such name"},
        {"/interface list member", {{"list"}, {"interface"}}, "failure: already have such entry"},
        {"/interface bridge port", {{"interface"}}, "failure: device already added as bridge port"},
        {"/interface wireless security-profiles", {{"name"}}, "failure: already have such name"},
    };
    return table;
}

QString comparable(Match match, const QString &value)
{
    switch (match) {
    case Match::exact:
        return value;
    case Match::sameAddress:
        return value.section(QLatin1Char('/'), 0, 0);
    case Match::samePrefix:
        return value.contains(QLatin1Char('/')) ? value : value + QStringLiteral("/32");
    }
    return value;
}

// `fields` would be the item at `ownIndex` (-1: a new one) of `menuPath`.
void checkUnique(const SimulatedRouterRules::Menus &menus, const QString &menuPath, qsizetype ownIndex,
                 const Fields &fields)
{
    const RouterOSMenuItemList items = menus.value(menuPath);
    for (const Uniqueness &rule : uniquenessRules()) {
        if (menuPath != QLatin1String(rule.menuPath))
            continue;
        const bool named = std::all_of(rule.keys.cbegin(), rule.keys.cend(), [&fields](const UniqueKey &key) {
            return key.fallback || fields.contains(QLatin1String(key.field));
        });
        if (!named)
            continue;
        for (qsizetype index = 0; index < items.size(); ++index) {
            if (index == ownIndex)
                continue;
            const RouterOSMenuItem item = items.at(index);
            const bool same = std::all_of(rule.keys.cbegin(), rule.keys.cend(), [&](const UniqueKey &key) {
                const QString field = QLatin1String(key.field);
                const QString fallback = key.fallback ? QLatin1String(key.fallback) : QString();
                const std::optional<QString> existing = item.field(field);
                if (!existing && !key.fallback)
                    return false;
                return comparable(key.match, existing.value_or(fallback))
                       == comparable(key.match, fields.value(field, fallback));
            });
            if (same)
                refuse(QLatin1String(rule.refusal));
        }
    }
}

// An interface menu's new name must be free among all interfaces.
void checkInterfaceName(const SimulatedRouterRules::Menus &menus, const QString &menuPath,
                        const std::optional<QString> &ownName, const Fields &fields)
{
    if (SimulatedRouterRules::interfaceType(menuPath).isEmpty() || !fields.contains(QStringLiteral("name")))
        return;
    const QString name = fields.value(QStringLiteral("name"));
    if (name == ownName)
        return;
    for (const RouterOSMenuItem &interface : menus.value(interfaceMenu())) {
        if (interface.field(QStringLiteral("name")) == name)
            refuse(QStringLiteral("failure: already have interface with such name"));
    }
}

const QMap<QString, QString> &interfaceTypes()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("/interface bridge"), QStringLiteral("bridge")},
        {QStringLiteral("/interface vlan"), QStringLiteral("vlan")},
        {QStringLiteral("/interface wireguard"), QStringLiteral("wg")},
        {QStringLiteral("/interface pppoe-client"), QStringLiteral("pppoe-out")},
        {QStringLiteral("/interface bonding"), QStringLiteral("bond")},
    };
    return table;
}

} // namespace

void SimulatedRouterRules::checkServed(const QString &menuPath, const QList<RouterPackage> &packages)
{
    const std::optional<QString> package = RouterPackage::requiredPackage(menuPath);
    if (!package)
        return;
    const bool installed = std::any_of(packages.cbegin(), packages.cend(), [&package](const RouterPackage &candidate) {
        return candidate.name == *package && !candidate.isAvailable && !candidate.isDisabled;
    });
    if (!installed)
        refuse(missingMenuText());
}

void SimulatedRouterRules::checkAdd(const Menus &menus, const QString &menuPath, const Fields &arguments)
{
    checkAddresses(menuPath, arguments);
    checkRequired(menuPath, arguments);
    checkUnique(menus, menuPath, -1, arguments);
    checkInterfaceName(menus, menuPath, std::nullopt, arguments);
}

void SimulatedRouterRules::checkSet(const Menus &menus, const QString &menuPath, qsizetype index,
                                    const Fields &arguments)
{
    checkAddresses(menuPath, arguments);
    const RouterOSMenuItem item = menus.value(menuPath).at(index);
    Fields fields = item.toMap();
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
        fields.insert(it.key(), it.value());
    checkUnique(menus, menuPath, index, fields);
    checkInterfaceName(menus, menuPath, item.field(QStringLiteral("name")), fields);
}

QStringList SimulatedRouterRules::requiredArguments(const QString &menuPath)
{
    const RouterOSMenuSchema *schema = RouterOSSchemaCatalog::schema(menuPath);
    if (!schema)
        return {};
    const QStringList filled = routerFilledFields().value(menuPath);
    QStringList keys;
    for (const RouterOSFieldSchema &field : schema->fields) {
        if (field.required && !filled.contains(field.key))
            keys.append(field.key);
    }
    return keys;
}

QString SimulatedRouterRules::interfaceType(const QString &menuPath) { return interfaceTypes().value(menuPath); }

QStringList SimulatedRouterRules::interfaceMenus() { return interfaceTypes().keys(); }
