#include "Core/Networking/FingerprintTrustStore.h"

#include "Core/Models/SettingsStore.h"

#include <QVariantMap>

FingerprintTrustStore::FingerprintTrustStore(const QString &key) : m_key(key) {}

std::optional<QString> FingerprintTrustStore::fingerprint(const QString &host) const
{
    const QVariant entry = SettingsStore::value(m_key).toMap().value(host);
    // A malformed entry counts as no pin for that host only; the others stay.
    if (entry.typeId() != QMetaType::QString)
        return std::nullopt;
    return entry.toString();
}

bool FingerprintTrustStore::hasTrustedKey(const QString &host) const
{
    // Any entry counts, even an unreadable one: a key met now is then
    // reported as a change, the more careful of the two warnings.
    return SettingsStore::value(m_key).toMap().contains(host);
}

void FingerprintTrustStore::trust(const QString &host, const QString &fingerprint)
{
    const QVariant stored = SettingsStore::value(m_key);
    // Keep every other entry as it is, even one we cannot read.
    QVariantMap map = stored.typeId() == QMetaType::QVariantMap ? stored.toMap() : QVariantMap();
    map.insert(host, fingerprint);
    SettingsStore::setValue(m_key, map);
}
