// Router and error texts through the translation tables and the placeholder
// templates, in both target languages.
#include "Core/Localization/TranslationCatalog.h"
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TranslationCatalog catalog = TranslationCatalog::builtIn();
    const QString text = FuzzInput::utf8(data, size);
    const QString english = catalog.translate(text, QStringLiteral("en"));
    const QString portuguese = catalog.translate(text, QStringLiteral("pt"));
    // Text too long to match (longer than any table key) is shown as it came.
    if (text.size() > TranslationCatalog::maximumMatchedLength) {
        FUZZ_CHECK(english == text);
        FUZZ_CHECK(portuguese == text);
    }
    return 0;
}
