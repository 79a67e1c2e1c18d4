#include "Core/Models/FirewallRuleLookup.h"

#include "Core/Models/RouterOSSwitch.h"

#include <algorithm>
#include <optional>

namespace {

// One field's value, prefixed with its length so that no value can run into
// the next; a missing field differs from every value, the empty one too.
void appendValue(QString &key, const std::optional<QString> &value)
{
    if (!value) {
        key += QLatin1Char('-');
        return;
    }
    key += QString::number(value->size());
    key += QLatin1Char(':');
    key += *value;
}

// A disabled rule protects nothing: it is not the rule a command would add,
// unless the command itself names the field.
bool countsAsRule(const RouterOSMenuItem &rule, const QStringList &names)
{
    if (names.contains(QLatin1String("disabled")))
        return true;
    const std::optional<QString> disabled = rule.field(QStringLiteral("disabled"));
    return !disabled || normalizedSwitch(*disabled) != QLatin1String("true");
}

} // namespace

FirewallRuleLookup::FirewallRuleLookup(RouterOSMenuItemList existing) : m_existing(std::move(existing)) {}

QStringList FirewallRuleLookup::comparedNames(const RouterOSCommand &command)
{
    QStringList names;
    const QMap<QString, QString> &arguments = command.arguments();
    for (auto argument = arguments.cbegin(); argument != arguments.cend(); ++argument) {
        if (argument.key() != QLatin1String("place-before") && argument.key() != QLatin1String("comment"))
            names.append(argument.key());
    }
    return names;
}

bool FirewallRuleLookup::isSameRule(const RouterOSCommand &command, const RouterOSMenuItem &rule)
{
    const QMap<QString, QString> &arguments = command.arguments();
    const QStringList names = comparedNames(command);
    return countsAsRule(rule, names) && std::all_of(names.cbegin(), names.cend(),
                       [&](const QString &name) { return rule.field(name) == arguments.value(name); });
}

bool FirewallRuleLookup::contains(const RouterOSCommand &command)
{
    const QStringList names = comparedNames(command);
    const QString indexName = names.join(QChar(0));
    auto index = m_indexes.find(indexName);
    if (index == m_indexes.end()) {
        QSet<QString> keys;
        keys.reserve(m_existing.size());
        for (const RouterOSMenuItem &item : m_existing) {
            if (!countsAsRule(item, names))
                continue;
            QString key;
            for (const QString &name : names)
                appendValue(key, item.field(name));
            keys.insert(key);
        }
        index = m_indexes.insert(indexName, keys);
    }
    QString key;
    const QMap<QString, QString> &arguments = command.arguments();
    for (const QString &name : names)
        appendValue(key, arguments.value(name));
    return index->contains(key);
}
