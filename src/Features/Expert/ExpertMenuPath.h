#pragma once

#include "Core/Models/RouterOSMenuSchema.h"

#include <QString>

#include <optional>

// A menu path the user types into expert mode's sidebar. Only RouterOS menu
// paths are opened: a "/" and words of lower case letters, digits and "-",
// so that the text can never turn into more than a menu name.
class ExpertMenuPath
{
public:
    ExpertMenuPath() = delete;

    // The path in command-line form ("/ip/firewall  filter " gives
    // "/ip firewall filter"); none for anything else. Blanks and tabs at
    // either end are ignored.
    static std::optional<QString> normalized(const QString &typed);
    // German hint under a refused path.
    static QString invalidPathHint();
    // The menu opened for a typed path: no fields, so every property of its
    // items is a free row.
    static RouterOSMenuSchema customSchema(const QString &menuPath);
};
