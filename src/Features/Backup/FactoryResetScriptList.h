#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QStringList>

// The script files on the router that a factory reset may run afterwards:
// the names of "/file" that pass FactoryResetOptions::isValidScriptName, in
// plain character order (upper case before lower case), duplicates kept.
class FactoryResetScriptList
{
public:
    static QStringList fromFiles(const RouterOSMenuItemList &files);
};
