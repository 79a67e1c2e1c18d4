#pragma once

#include <QString>

// The picture of each kind of overview node, by symbol name.
class OverviewStyle
{
public:
    OverviewStyle() = delete;

    // Exact match of the kind ("ether", "bridge", "pool", ...); any other
    // kind gives "questionmark.circle".
    static QString icon(const QString &kind);
};
