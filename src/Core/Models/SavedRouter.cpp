#include "Core/Models/SavedRouter.h"

#include <QJsonValue>

#include <cmath>

namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since 1970.
constexpr qint64 referenceDateMs = 978307200000;

} // namespace

QJsonObject SavedRouter::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QLatin1String("host"), host);
    object.insert(QLatin1String("username"), username);
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("location"), location);
    object.insert(QLatin1String("lastConnectedAt"),
                  double(lastConnectedAt.toMSecsSinceEpoch() - referenceDateMs) / 1000.0);
    if (serialNumber)
        object.insert(QLatin1String("serialNumber"), *serialNumber);
    return object;
}

std::optional<SavedRouter> SavedRouter::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QLatin1String("id"));
    const QJsonValue host = object.value(QLatin1String("host"));
    const QJsonValue username = object.value(QLatin1String("username"));
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue location = object.value(QLatin1String("location"));
    const QJsonValue lastConnectedAt = object.value(QLatin1String("lastConnectedAt"));
    const QJsonValue serialNumber = object.value(QLatin1String("serialNumber"));

    if (!id.isString() || !host.isString() || !username.isString() || !name.isString()
        || !lastConnectedAt.isDouble() || !std::isfinite(lastConnectedAt.toDouble()))
        return std::nullopt;
    if (!location.isUndefined() && !location.isString())
        return std::nullopt;
    if (!serialNumber.isUndefined() && !serialNumber.isNull() && !serialNumber.isString())
        return std::nullopt;
    const QString idText = id.toString();
    const QUuid uuid = QUuid::fromString(idText);
    if (idText.size() != 36 || uuid.isNull())
        return std::nullopt;

    SavedRouter router;
    router.id = uuid;
    router.host = host.toString();
    router.username = username.toString();
    router.name = name.toString();
    router.location = location.toString();
    router.lastConnectedAt = QDateTime::fromMSecsSinceEpoch(
        referenceDateMs + qint64(std::llround(lastConnectedAt.toDouble() * 1000.0)), Qt::UTC);
    if (serialNumber.isString())
        router.serialNumber = serialNumber.toString();
    return router;
}
