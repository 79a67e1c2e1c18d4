#include "Features/Manual/ManualPage.h"

#include <QFileInfo>

QString ManualPage::fileNameFor(const QString &language)
{
    if (language == QLatin1String("de"))
        return QStringLiteral("Manual.html");
    return QStringLiteral("Manual_") + language + QStringLiteral(".html");
}

std::optional<QString> ManualPage::pathFor(const QString &language, const QString &folder)
{
    for (const QString &name : {fileNameFor(language), QStringLiteral("Manual_en.html"),
                                QStringLiteral("Manual.html")}) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}
