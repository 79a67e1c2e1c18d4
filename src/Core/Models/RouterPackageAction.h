#pragma once

#include <QString>

#include <optional>

// A change to one package; the raw text is the "/system package" verb.
enum class RouterPackageAction { enable, disable, uninstall };

QString rawValue(RouterPackageAction action);
std::optional<RouterPackageAction> routerPackageAction(const QString &rawValue);
// The command line that runs `action` on the package `name`.
QString packageCommandLine(RouterPackageAction action, const QString &name);
