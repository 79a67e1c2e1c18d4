#include "Core/Services/AppPreferences.h"

#include "Core/Models/SettingsStore.h"


AppPreferences &AppPreferences::instance()
{
    static AppPreferences preferences;
    return preferences;
}

void AppPreferences::registerDefaults()
{
    // "appLanguage" is deliberately not registered.
    QVariantMap registered;
    for (const Preference<QString> *preference : {&colorTheme, &appearance, &textSize, &uiDensity})
        registered.insert(QLatin1String(preference->key), preference->defaultValue);
    for (const Preference<bool> *preference : {&firstRunSetupCompleted, &autoCheckUpdatesOnConnect,
                                               &professionalNetworkerEnabled, &testEnvironmentEnabled})
        registered.insert(QLatin1String(preference->key), preference->defaultValue);
    instance().m_registered = registered;
}

QVariant AppPreferences::value(const QString &key) const
{
    const QVariant stored = SettingsStore::value(key);
    if (stored.isValid())
        return stored;
    return m_registered.value(key);
}

QString AppPreferences::text(const QString &key, const QString &initial) const
{
    const QVariant stored = SettingsStore::value(key);
    return stored.isValid() ? stored.toString() : initial;
}

bool AppPreferences::flag(const QString &key, bool initial) const
{
    const QVariant stored = SettingsStore::value(key);
    return stored.isValid() ? stored.toBool() : initial;
}

QString AppPreferences::language() const { return get(appLanguage); }

void AppPreferences::setValue(const QString &key, const QVariant &value)
{
    const QVariant before = SettingsStore::value(key);
    // Settings files give booleans back as text: compare what readers see.
    if (before.isValid() && before.toString() == value.toString())
        return;
    SettingsStore::setValue(key, value);
    Q_EMIT changed(key);
}
