#include "Core/Localization/L10n.h"

#include "Core/Localization/PlatformWording.h"
#include "Core/Localization/TranslationCatalog.h"

#include <QLocale>

namespace {

// Built once, on the first translation, whichever thread asks first.
const TranslationCatalog &catalog()
{
    static const TranslationCatalog instance = TranslationCatalog::builtIn();
    return instance;
}

// CLDR's medium date, medium time and their joiner, which QLocale does not
// offer; its long date is CLDR's full date.
struct MediumFormats
{
    const char16_t *language;
    const char16_t *date;
    const char16_t *time;
    const char16_t *joiner;
};

constexpr MediumFormats mediumFormats[] = {
    {u"de", u"dd.MM.yyyy", u"HH:mm:ss", u", "},
    {u"en", u"MMM d, yyyy", u"h:mm:ss AP", u", "},
    {u"pt", u"d 'de' MMM 'de' yyyy", u"HH:mm:ss", u" "},
};

const MediumFormats *mediumFormatsOf(const QString &language)
{
    for (const MediumFormats &formats : mediumFormats) {
        if (language == QStringView(formats.language))
            return &formats;
    }
    return nullptr;
}

QString timeFormat(const QString &language, const QLocale &locale)
{
    const MediumFormats *formats = mediumFormatsOf(language);
    return formats ? QString::fromUtf16(formats->time) : locale.timeFormat(QLocale::LongFormat);
}

QString dateTimeFormat(const QString &language, const QLocale &locale)
{
    const MediumFormats *formats = mediumFormatsOf(language);
    if (!formats)
        return locale.dateTimeFormat(QLocale::ShortFormat);
    return QString::fromUtf16(formats->date) + QString::fromUtf16(formats->joiner)
           + QString::fromUtf16(formats->time);
}

} // namespace

QString L10n::t(const QString &text, const QString &language)
{
    if (language != QLatin1String("en") && language != QLatin1String("pt"))
        return PlatformWording::apply(text, language); // German, or a code without tables
    return PlatformWording::apply(catalog().translate(text, language), language);
}

QLocale L10n::locale(const QString &language)
{
    if (language == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates);
    if (language == QLatin1String("pt"))
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return QLocale(QLocale::German, QLocale::Germany);
}

QString L10n::day(const QDateTime &date, const QString &language)
{
    return QLocale(language).toString(date.toLocalTime().date(), QLocale::LongFormat);
}

QString L10n::time(const QDateTime &date, const QString &language)
{
    const QLocale locale(language);
    return locale.toString(date.toLocalTime().time(), timeFormat(language, locale));
}

QString L10n::dateTime(const QDateTime &date, const QString &language)
{
    const QLocale locale(language);
    return locale.toString(date.toLocalTime(), dateTimeFormat(language, locale));
}

const QList<Language> &L10n::languages()
{
    static const QList<Language> list{
        {QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("🇩🇪")},
        {QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("🇬🇧")},
        {QStringLiteral("pt"), QStringLiteral("Português (Brasil)"), QStringLiteral("🇧🇷")},
    };
    return list;
}
