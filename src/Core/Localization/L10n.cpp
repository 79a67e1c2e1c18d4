#include "Core/Localization/L10n.h"

// The translation tables arrive with the localisation work; until then every
// text is shown in German.
QString L10n::t(const QString &text, const QString &language)
{
    Q_UNUSED(language);
    return text;
}
