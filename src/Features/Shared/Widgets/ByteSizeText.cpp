#include "Features/Shared/Widgets/ByteSizeText.h"

#include "Core/Localization/L10n.h"

#include <QLocale>

#include <array>

QString ByteSizeText::format(qint64 bytes, const QString &language)
{
    QLocale locale = L10n::locale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (bytes < 1024 && bytes > -1024)
        return locale.toString(bytes) + (bytes == 1 || bytes == -1 ? QStringLiteral(" Byte") : QStringLiteral(" Bytes"));
    static constexpr std::array<const char *, 5> units{"KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes) / 1024.0;
    std::size_t unit = 0;
    while ((value >= 1024.0 || value <= -1024.0) && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    // Kilobytes whole, megabytes to a tenth, anything larger to a hundredth.
    const int decimals = unit == 0 ? 0 : unit == 1 ? 1 : 2;
    QString number = locale.toString(value, 'f', decimals);
    if (decimals > 0) {
        const QString point = locale.decimalPoint();
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(point.size());
    }
    return number + u' ' + QLatin1String(units.at(unit));
}
