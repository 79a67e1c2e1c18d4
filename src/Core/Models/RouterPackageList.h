#pragma once

#include "Core/Models/RouterPackage.h"

#include <QList>

#include <optional>

// A router's packages, with its free storage when reported.
struct RouterPackageList
{
    QList<RouterPackage> packages;
    std::optional<qint64> freeSpaceBytes;

    bool operator==(const RouterPackageList &other) const = default;
};
