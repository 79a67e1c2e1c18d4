#pragma once

#include "Core/Services/Preference.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The user's preferences: short keys in the settings (QSettings with the
// program's organisation and application names). Every write goes through
// here, so that every open window learns of a change at once through
// `changed`. Screens read and write them typed (get, set, onChange with one
// of the preferences below), never by key string.
class AppPreferences : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *appLanguageKey = "appLanguage";
    static constexpr const char *colorThemeKey = "colorTheme";
    static constexpr const char *appearanceKey = "appearance";
    static constexpr const char *textSizeKey = "textSize";
    static constexpr const char *uiDensityKey = "uiDensity";
    static constexpr const char *autoCheckUpdatesOnConnectKey = "autoCheckUpdatesOnConnect";
    static constexpr const char *professionalNetworkerEnabledKey = "professionalNetworkerEnabled";
    static constexpr const char *testEnvironmentEnabledKey = "testEnvironmentEnabled";
    static constexpr const char *firstRunSetupCompletedKey = "firstRunSetupCompleted";

    // Every preference of the program, with its type and its default: the
    // one place that names them.
    static inline const Preference<QString> appLanguage{appLanguageKey, QStringLiteral("de")};
    static inline const Preference<QString> colorTheme{colorThemeKey, QStringLiteral("pastel")};
    static inline const Preference<QString> appearance{appearanceKey, QStringLiteral("system")};
    static inline const Preference<QString> textSize{textSizeKey, QStringLiteral("standard")};
    static inline const Preference<QString> uiDensity{uiDensityKey, QStringLiteral("standard")};
    static inline const Preference<bool> autoCheckUpdatesOnConnect{autoCheckUpdatesOnConnectKey, false};
    static inline const Preference<bool> professionalNetworkerEnabled{professionalNetworkerEnabledKey, false};
    static inline const Preference<bool> testEnvironmentEnabled{testEnvironmentEnabledKey, true};
    static inline const Preference<bool> firstRunSetupCompleted{firstRunSetupCompletedKey, false};

    static AppPreferences &instance();

    // Registers the defaults used where nothing is stored. Repeated at every
    // start and never written; "appLanguage" is deliberately not registered.
    static void registerDefaults();

    // The stored value, else the registered default, else an invalid value:
    // what code that reads the store directly sees.
    QVariant value(const QString &key) const;

    // What a view bound to `key` sees: the stored value, else `initial`.
    QString text(const QString &key, const QString &initial) const;
    bool flag(const QString &key, bool initial) const;

    // The language code every text is shown in ("de" when nothing is stored).
    QString language() const;

    // Stores at once; emits `changed` when the stored value differs.
    void setValue(const QString &key, const QVariant &value);

    // The stored value of `preference`, else its default.
    QString get(const Preference<QString> &preference) const
    {
        return text(QLatin1String(preference.key), preference.defaultValue);
    }
    bool get(const Preference<bool> &preference) const
    {
        return flag(QLatin1String(preference.key), preference.defaultValue);
    }
    void set(const Preference<QString> &preference, const QString &value)
    {
        setValue(QLatin1String(preference.key), value);
    }
    void set(const Preference<bool> &preference, bool value) { setValue(QLatin1String(preference.key), value); }

    // Runs `action` in `context` each time `preference` changes (from any
    // window), for as long as `context` exists.
    template<typename T, typename Action>
    QMetaObject::Connection onChange(const Preference<T> &preference, const QObject *context, Action action) const
    {
        const QString key = QLatin1String(preference.key);
        return connect(this, &AppPreferences::changed, context, [key, action](const QString &changed) {
            if (changed == key)
                action();
        });
    }

Q_SIGNALS:
    void changed(const QString &key);

private:
    AppPreferences() = default;

    QVariantMap m_registered;
};
