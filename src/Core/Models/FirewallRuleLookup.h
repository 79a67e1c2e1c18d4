#pragma once

#include "Core/Models/RouterOSCommand.h"
#include "Core/Models/RouterOSMenuItemList.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Finds whether a firewall list already holds the rule a command would add:
// an existing rule with every argument of the command except "place-before"
// and "comment" at the same value (fields the command does not name do not
// matter; a missing field is not an empty one), and not disabled unless the
// command names "disabled" itself. The one definition of "the
// same rule" for every write that skips rules already there. For many
// commands against one list, each set of argument names the commands use is
// indexed once over the list, so that a plan of hundreds of rules against
// thousands does not compare every pair.
class FirewallRuleLookup
{
public:
    explicit FirewallRuleLookup(RouterOSMenuItemList existing);

    bool contains(const RouterOSCommand &command);

    // The same question for one existing rule, field by field.
    static bool isSameRule(const RouterOSCommand &command, const RouterOSMenuItem &rule);

private:
    // The compared argument names of `command`, in order.
    static QStringList comparedNames(const RouterOSCommand &command);

    RouterOSMenuItemList m_existing;
    // Per set of names (joined), the value keys of every existing rule.
    QHash<QString, QSet<QString>> m_indexes;
};
