#include "Core/Models/RouterPackageAction.h"

QString rawValue(RouterPackageAction action)
{
    switch (action) {
    case RouterPackageAction::enable: return QStringLiteral("enable");
    case RouterPackageAction::disable: return QStringLiteral("disable");
    case RouterPackageAction::uninstall: return QStringLiteral("uninstall");
    }
    return {};
}

std::optional<RouterPackageAction> routerPackageAction(const QString &raw)
{
    for (RouterPackageAction action : {RouterPackageAction::enable, RouterPackageAction::disable,
                                       RouterPackageAction::uninstall}) {
        if (rawValue(action) == raw)
            return action;
    }
    return std::nullopt;
}

QString packageCommandLine(RouterPackageAction action, const QString &name)
{
    return QStringLiteral("/system package ") + rawValue(action) + QLatin1Char(' ') + name;
}
