#pragma once

#include "Core/Localization/TranslationTable.h"

#include <QString>

// The translation tables exactly as the program has them built in.
namespace BuiltInTranslations {

// "en" or "pt". A table that is missing or does not parse comes back
// empty, with a description in `error`.
TranslationTable table(const QString &language, QString *error = nullptr);

// The Portuguese renderings are written separately from the English ones;
// until they arrive the table holds the German keys with no rendering yet.
bool portuguesePending();

} // namespace BuiltInTranslations
