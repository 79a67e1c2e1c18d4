#include "Core/Models/SpeedTestResult.h"

#include "Core/Models/ReferenceDate.h"

#include <QJsonValue>

#include <cmath>

namespace {

bool isFiniteOrAbsent(const std::optional<double> &value) { return !value || std::isfinite(*value); }

void insertIfPresent(QJsonObject &object, const char *key, const std::optional<QString> &value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

void insertIfPresent(QJsonObject &object, const char *key, const std::optional<double> &value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}

// A required number; nothing when missing, of another type or not finite.
std::optional<double> requiredNumber(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

// An optional value is fine when missing or null; `ok` turns false for a
// value of another type.
std::optional<double> optionalNumber(const QJsonObject &object, const char *key, bool &ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        ok = false;
        return std::nullopt;
    }
    return value.toDouble();
}

std::optional<QString> optionalText(const QJsonObject &object, const char *key, bool &ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString()) {
        ok = false;
        return std::nullopt;
    }
    return value.toString();
}

} // namespace

std::optional<QJsonObject> SpeedTestResult::toJson() const
{
    const bool finite = std::isfinite(pingMs) && std::isfinite(jitterMs) && std::isfinite(downloadMbps)
                        && std::isfinite(uploadMbps) && isFiniteOrAbsent(routerDownloadMbps)
                        && isFiniteOrAbsent(wanPortMbps) && isFiniteOrAbsent(macLinkMbps)
                        && isFiniteOrAbsent(planDownloadMbps) && isFiniteOrAbsent(planUploadMbps);
    if (!finite || !date.isValid())
        return std::nullopt;

    QJsonObject object;
    object.insert(QLatin1String("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QLatin1String("date"), ReferenceDate::seconds(date));
    insertIfPresent(object, "routerHost", routerHost);
    insertIfPresent(object, "routerName", routerName);
    object.insert(QLatin1String("server"), server);
    object.insert(QLatin1String("pingMs"), pingMs);
    object.insert(QLatin1String("jitterMs"), jitterMs);
    object.insert(QLatin1String("downloadMbps"), downloadMbps);
    object.insert(QLatin1String("uploadMbps"), uploadMbps);
    insertIfPresent(object, "routerDownloadMbps", routerDownloadMbps);
    insertIfPresent(object, "wanPortMbps", wanPortMbps);
    insertIfPresent(object, "wanInterface", wanInterface);
    insertIfPresent(object, "macLink", macLink);
    insertIfPresent(object, "macLinkMbps", macLinkMbps);
    insertIfPresent(object, "planDownloadMbps", planDownloadMbps);
    insertIfPresent(object, "planUploadMbps", planUploadMbps);
    return object;
}

std::optional<SpeedTestResult> SpeedTestResult::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue date = object.value(QLatin1String("date"));
    const QJsonValue server = object.value(QLatin1String("server"));
    if (!id.isString() || !date.isDouble() || !server.isString())
        return std::nullopt;
    const QString idText = id.toString();
    const QUuid uuid = QUuid::fromString(idText);
    const std::optional<QDateTime> when = ReferenceDate::date(date.toDouble());
    if (idText.size() != 36 || uuid.isNull() || !when)
        return std::nullopt;
    const std::optional<double> ping = requiredNumber(object, "pingMs");
    const std::optional<double> jitter = requiredNumber(object, "jitterMs");
    const std::optional<double> download = requiredNumber(object, "downloadMbps");
    const std::optional<double> upload = requiredNumber(object, "uploadMbps");
    if (!ping || !jitter || !download || !upload)
        return std::nullopt;

    bool ok = true;
    SpeedTestResult result;
    result.id = uuid;
    result.date = *when;
    result.routerHost = optionalText(object, "routerHost", ok);
    result.routerName = optionalText(object, "routerName", ok);
    result.server = server.toString();
    result.pingMs = *ping;
    result.jitterMs = *jitter;
    result.downloadMbps = *download;
    result.uploadMbps = *upload;
    result.routerDownloadMbps = optionalNumber(object, "routerDownloadMbps", ok);
    result.wanPortMbps = optionalNumber(object, "wanPortMbps", ok);
    result.wanInterface = optionalText(object, "wanInterface", ok);
    result.macLink = optionalText(object, "macLink", ok);
    result.macLinkMbps = optionalNumber(object, "macLinkMbps", ok);
    result.planDownloadMbps = optionalNumber(object, "planDownloadMbps", ok);
    result.planUploadMbps = optionalNumber(object, "planUploadMbps", ok);
    if (!ok)
        return std::nullopt;
    return result;
}
