#include "Core/Models/BackupFileName.h"

#include <QCalendar>
#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr qsizetype maximumHostBytes = 200;

bool isSafe(QChar character)
{
    return character.isLetterOrNumber() || character == u'.' || character == u'-' || character == u'_';
}

} // namespace

QString BackupFileName::safeHost(const QString &host)
{
    QString result;
    result.reserve(host.size());
    for (const QChar character : host)
        result.append(isSafe(character) ? character : u'-');
    for (qsizetype index = 0; index < result.size() && result.at(index) == u'.'; ++index)
        result[index] = u'-';
    // Letters outside the basic plane were replaced above, so every
    // character stands alone and chopping never splits one.
    while (result.toUtf8().size() > maximumHostBytes)
        result.chop(1);
    if (result.isEmpty())
        result = QStringLiteral("router");
    return result;
}

QString BackupFileName::timestamp(const QDateTime &time)
{
    return QLocale::c().toString(time.toLocalTime(), u"yyyy-MM-dd_HH-mm-ss", QCalendar());
}

QString BackupFileName::compose(const QString &host, const QDateTime &time, bool encrypted, int sequence)
{
    QString name = safeHost(host) + u'_' + timestamp(time);
    if (sequence > 1)
        name += u'-' + QString::number(sequence);
    name += QStringLiteral(".rsc");
    if (encrypted)
        name += QStringLiteral(".enc");
    return name;
}

std::optional<BackupFileName::Parts> BackupFileName::parse(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(.+)_(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:-\\d+)?\\.rsc(?:\\.enc)?\\z"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QDateTime time =
        QLocale::c().toDateTime(match.captured(2), QStringLiteral("yyyy-MM-dd_HH-mm-ss"), QCalendar());
    if (!time.isValid())
        return std::nullopt;
    return Parts{match.captured(1), time};
}
