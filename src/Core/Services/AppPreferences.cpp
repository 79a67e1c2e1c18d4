#include "Core/Services/AppPreferences.h"

#include "Core/Models/SettingsStore.h"


AppPreferences &AppPreferences::instance()
{
    static AppPreferences preferences;
    return preferences;
}

void AppPreferences::registerDefaults()
{
    instance().m_registered = QVariantMap{
        {QLatin1String(firstRunSetupCompletedKey), false},
        {QLatin1String(colorThemeKey), QStringLiteral("pastel")},
        {QLatin1String(appearanceKey), QStringLiteral("system")},
        {QLatin1String(textSizeKey), QStringLiteral("standard")},
        {QLatin1String(uiDensityKey), QStringLiteral("standard")},
        {QLatin1String(autoCheckUpdatesOnConnectKey), false},
        {QLatin1String(professionalNetworkerEnabledKey), false},
        {QLatin1String(testEnvironmentEnabledKey), true},
    };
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

QString AppPreferences::language() const
{
    return text(QLatin1String(appLanguageKey), QStringLiteral("de"));
}

void AppPreferences::setValue(const QString &key, const QVariant &value)
{
    const QVariant before = SettingsStore::value(key);
    // Settings files give booleans back as text: compare what readers see.
    if (before.isValid() && before.toString() == value.toString())
        return;
    SettingsStore::setValue(key, value);
    Q_EMIT changed(key);
}
