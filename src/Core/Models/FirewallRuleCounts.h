#pragma once

#include <QtGlobal>

// Numbers of items in "/ip firewall filter" and "/ip firewall nat".
struct FirewallRuleCounts
{
    qint64 filterRuleCount = 0;
    qint64 natRuleCount = 0;

    bool operator==(const FirewallRuleCounts &other) const = default;
};
