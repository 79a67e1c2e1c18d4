#include "Core/Services/SavedRoutersStore.h"

#include "Core/Models/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

// A decoded router, or the stored value that could not be decoded.
struct SavedRoutersStore::Entry
{
    std::optional<SavedRouter> router;
    QJsonValue stored;
};

SavedRoutersStore::SavedRoutersStore(Now now) : m_now(std::move(now)) {}

QList<SavedRoutersStore::Entry> SavedRoutersStore::loadRaw() const
{
    const QVariant value = SettingsStore::value(QLatin1String(key));
    if (value.typeId() != QMetaType::QByteArray && value.typeId() != QMetaType::QString)
        return {};
    const QJsonDocument document = QJsonDocument::fromJson(value.toByteArray());
    QList<Entry> entries;
    for (const QJsonValue &stored : document.array()) {
        Entry entry;
        if (stored.isObject())
            entry.router = SavedRouter::fromJson(stored.toObject());
        if (!entry.router)
            entry.stored = stored;
        entries.append(entry);
    }
    return entries;
}

QList<SavedRouter> SavedRoutersStore::save(const QList<Entry> &entries) const
{
    QJsonArray array;
    for (const Entry &entry : entries)
        array.append(entry.router ? QJsonValue(entry.router->toJson()) : entry.stored);
    SettingsStore::setValue(QLatin1String(key), QJsonDocument(array).toJson(QJsonDocument::Compact));
    return sortedByRecency(entries);
}

QList<SavedRouter> SavedRoutersStore::sortedByRecency(const QList<Entry> &entries)
{
    QList<SavedRouter> routers;
    for (const Entry &entry : entries) {
        if (entry.router)
            routers.append(*entry.router);
    }
    std::stable_sort(routers.begin(), routers.end(), [](const SavedRouter &a, const SavedRouter &b) {
        return a.lastConnectedAt > b.lastConnectedAt;
    });
    return routers;
}

QList<SavedRouter> SavedRoutersStore::load() const { return sortedByRecency(loadRaw()); }

QList<SavedRouter> SavedRoutersStore::change(const QUuid &id,
                                             const std::function<void(SavedRouter &)> &edit) const
{
    QList<Entry> entries = loadRaw();
    for (Entry &entry : entries) {
        if (entry.router && entry.router->id == id) {
            edit(*entry.router);
            return save(entries);
        }
    }
    return sortedByRecency(entries);
}

QList<SavedRouter> SavedRoutersStore::rename(const QUuid &id, const QString &name) const
{
    return change(id, [&name](SavedRouter &router) { router.name = name; });
}

QList<SavedRouter> SavedRoutersStore::updateLocation(const QUuid &id, const QString &location) const
{
    return change(id, [&location](SavedRouter &router) { router.location = location; });
}

QList<SavedRouter> SavedRoutersStore::remove(const QUuid &id) const
{
    QList<Entry> entries = loadRaw();
    entries.removeIf([&id](const Entry &entry) { return entry.router && entry.router->id == id; });
    return save(entries);
}

QList<SavedRouter> SavedRoutersStore::recordSuccessfulConnection(
    const QString &host, const QString &username, const QString &defaultName,
    const std::optional<QString> &serialNumber) const
{
    QList<Entry> entries = loadRaw();
    QList<SavedRouter *> candidates;
    for (Entry &entry : entries) {
        if (entry.router && entry.router->host == host && entry.router->username == username)
            candidates.append(&*entry.router);
    }
    const QDateTime now = m_now();

    if (serialNumber) {
        for (SavedRouter *candidate : std::as_const(candidates)) {
            if (candidate->serialNumber == serialNumber) {
                candidate->lastConnectedAt = now;
                return save(entries);
            }
        }
    }
    QList<SavedRouter *> withoutSerial;
    for (SavedRouter *candidate : std::as_const(candidates)) {
        if (!candidate->serialNumber)
            withoutSerial.append(candidate);
    }
    if (withoutSerial.size() == 1) {
        withoutSerial.first()->lastConnectedAt = now;
        withoutSerial.first()->serialNumber = serialNumber;
        return save(entries);
    }

    SavedRouter router;
    router.id = QUuid::createUuid();
    router.host = host;
    router.username = username;
    router.name = defaultName;
    router.lastConnectedAt = now;
    router.serialNumber = serialNumber;
    entries.append(Entry{router, {}});
    return save(entries);
}
