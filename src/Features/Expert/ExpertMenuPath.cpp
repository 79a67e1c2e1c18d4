#include "Features/Expert/ExpertMenuPath.h"

#include "Core/Models/TextParsing.h"

#include <QRegularExpression>

std::optional<QString> ExpertMenuPath::normalized(const QString &typed)
{
    const QString path = TextParsing::trimmedBlanks(typed);
    static const QRegularExpression pattern(QStringLiteral("\\A/[ /]*[a-z0-9-]+(?:[ /]+[a-z0-9-]+)*[ /]*\\z"));
    if (!pattern.match(path).hasMatch())
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[ /]+"));
    return QLatin1Char('/') + path.split(separators, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QString ExpertMenuPath::invalidPathHint()
{
    return QStringLiteral("Ein Menüpfad beginnt mit / und besteht aus Wörtern aus Kleinbuchstaben, Ziffern und -, z.B. /interface wireguard.");
}

RouterOSMenuSchema ExpertMenuPath::customSchema(const QString &menuPath)
{
    RouterOSMenuSchema schema;
    schema.menuPath = menuPath;
    schema.category = RouterOSMenuCategory::system;
    schema.displayName = menuPath;
    schema.summary = QStringLiteral("Eigener Menüpfad — generischer Zugriff ohne kuratierte Felder.");
    schema.explanation = QStringLiteral(
        "Alle Felder, die der Router für diesen Pfad zurückgibt, erscheinen unten als freie Schlüssel/Wert-Paare. "
        "Prüfe die RouterOS-Dokumentation für die genaue Bedeutung.");
    return schema;
}
