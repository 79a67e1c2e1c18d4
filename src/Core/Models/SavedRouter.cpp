#include "Core/Models/SavedRouter.h"

#include "Core/Models/ReferenceDate.h"

#include <QJsonValue>

QJsonObject SavedRouter::toJson() const
{
    QJsonObject object;
    object.insert(QLatin1String("id"), id.toString(QUuid::WithoutBraces).toUpper());
    object.insert(QLatin1String("host"), host);
    object.insert(QLatin1String("username"), username);
    object.insert(QLatin1String("name"), name);
    object.insert(QLatin1String("location"), location);
    object.insert(QLatin1String("lastConnectedAt"), ReferenceDate::seconds(lastConnectedAt));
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
        || !lastConnectedAt.isDouble())
        return std::nullopt;
    const std::optional<QDateTime> connectedAt = ReferenceDate::date(lastConnectedAt.toDouble());
    if (!connectedAt)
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
    router.lastConnectedAt = *connectedAt;
    if (serialNumber.isString())
        router.serialNumber = serialNumber.toString();
    return router;
}
