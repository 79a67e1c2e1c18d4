#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// The user's preferences: short keys in the settings (QSettings with the
// program's organisation and application names). Every write goes through
// here, so that every open window learns of a change at once through
// `changed`.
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

Q_SIGNALS:
    void changed(const QString &key);

private:
    AppPreferences() = default;

    QVariantMap m_registered;
};
