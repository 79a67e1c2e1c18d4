#include "Core/Services/RouterSpeedTest.h"

#include "Core/Models/TextLines.h"
#include "Core/Models/TextParsing.h"
#include "Core/Services/CloudflareSpeedTest.h"
#include "Core/Services/NetworkToolsService.h"

#include <cmath>
#include <limits>

std::optional<QString> RouterSpeedTest::interface(const QString &gateway)
{
    const QString text = gateway.trimmed();
    const qsizetype percent = text.lastIndexOf(QLatin1Char('%'));
    if (percent < 0)
        return std::nullopt;
    const QString name = text.mid(percent + 1);
    try {
        return NetworkToolsService::sanitized(name);
    } catch (const NetworkToolsService::ToolError &) {
        return std::nullopt;
    }
}

std::optional<double> RouterSpeedTest::linkRateMbps(const QString &monitor)
{
    const auto isBlankOnly = [](QChar c) { return c.isSpace() && !TextLines::isLineBreak(c); };
    std::optional<QString> rateLine;
    TextLines::forEachNonEmptyLine(monitor, [&](QStringView line) {
        if (!rateLine && TextLines::trimmedWhere(line.toString(), isBlankOnly).startsWith(QLatin1String("rate:")))
            rateLine = line.toString();
    });
    if (!rateLine)
        return std::nullopt;

    // The part after the first colon, or the one before it when nothing follows.
    const qsizetype colon = rateLine->indexOf(QLatin1Char(':'));
    const QString after = rateLine->mid(colon + 1);
    const QString part = after.isEmpty() ? rateLine->left(colon) : after;
    const QString value = part.trimmed().toLower();

    qsizetype length = 0;
    while (length < value.size() && (value.at(length).isNumber() || value.at(length) == QLatin1Char('.')))
        ++length;
    const std::optional<double> number = TextParsing::decimal(value.left(length));
    // Hundreds of digits overflow to infinity, which is no link rate.
    if (!number || !std::isfinite(*number * 1000))
        return std::nullopt;
    if (value.endsWith(QLatin1String("gbps")))
        return *number * 1000;
    if (value.endsWith(QLatin1String("mbps")))
        return *number;
    return std::nullopt;
}

std::optional<qint64> RouterSpeedTest::downloadedBytes(const QString &fetch)
{
    const QMap<QString, QString> values =
        CloudflareSpeedTest::keyValues(fetch, [](QChar c) { return c == QLatin1Char(';'); });
    if (values.value(QStringLiteral("status")) != QLatin1String("finished"))
        return std::nullopt;
    const auto downloaded = values.constFind(QStringLiteral("downloaded"));
    if (downloaded == values.cend())
        return std::nullopt;
    const std::optional<qint64> kibibytes = TextParsing::integer(*downloaded);
    // A negative count or one whose bytes leave 64 bits reads as nothing:
    // either would turn into a speed no download can have.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 1024;
    if (!kibibytes || *kibibytes > limit || *kibibytes < 0)
        return std::nullopt;
    return *kibibytes * 1024;
}
