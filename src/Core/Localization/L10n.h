#pragma once

#include <QString>

// Translation of German source texts into the language the caller passes
// ("de", "en", "pt"). German is the source: "de" returns the text itself.
namespace L10n {

QString t(const QString &text, const QString &language);

} // namespace L10n
