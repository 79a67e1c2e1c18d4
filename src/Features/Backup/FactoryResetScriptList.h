#pragma once

#include "Core/Models/RouterOSMenuItemList.h"

#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QStringList>

class ConnectionService;

// The script files on the router that a factory reset may run afterwards:
// the names of "/file" that pass FactoryResetOptions::isValidScriptName, in
// plain character order (upper case before lower case), duplicates kept.
class FactoryResetScriptList
{
public:
    static QStringList fromFiles(const RouterOSMenuItemList &files);

    // Reads "/file" through the connection's queue. Never fails: without an
    // active transport (no router call then) or when the read fails, the
    // list is empty, since a reset without a script is still possible.
    static QCoro::Task<QStringList> load(QPointer<ConnectionService> service);
};
