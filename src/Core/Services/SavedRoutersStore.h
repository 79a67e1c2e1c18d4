#pragma once

#include "Core/Models/SavedRouter.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <functional>
#include <optional>

// The remembered routers, one JSON array under "Kestrune.SavedRouters" in the
// settings. Nothing is held in memory: every operation reads the list, changes
// it, writes it back and returns it newest connection first. Entries this
// version cannot read are left out of the list but written back unchanged, so
// one bad entry never costs the others. GUI thread only.
class SavedRoutersStore
{
public:
    static constexpr const char *key = "Kestrune.SavedRouters";

    using Now = std::function<QDateTime()>;
    explicit SavedRoutersStore(Now now = &QDateTime::currentDateTimeUtc);

    QList<SavedRouter> load() const;
    QList<SavedRouter> rename(const QUuid &id, const QString &name) const;
    QList<SavedRouter> updateLocation(const QUuid &id, const QString &location) const;
    // Merges a successful connection: the entry with this login and serial
    // number, else the one entry of this login without a serial number
    // (which adopts it), else a new entry named `defaultName`.
    QList<SavedRouter> recordSuccessfulConnection(const QString &host, const QString &username,
                                                  const QString &defaultName,
                                                  const std::optional<QString> &serialNumber) const;
    QList<SavedRouter> remove(const QUuid &id) const;

private:
    struct Entry;

    QList<Entry> loadRaw() const;
    QList<SavedRouter> save(const QList<Entry> &entries) const;
    static QList<SavedRouter> sortedByRecency(const QList<Entry> &entries);
    QList<SavedRouter> change(const QUuid &id, const std::function<void(SavedRouter &)> &edit) const;

    Now m_now;
};
