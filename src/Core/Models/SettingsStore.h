#pragma once

#include <QString>
#include <QVariant>

// The one QSettings of the process (organisation and application "Kestrune"
// as the application object names them), made on first use: making a
// QSettings looks for its files each time, and the program reads its
// preferences often. QSettings must not be used by two threads at once, so
// every access takes one lock. Each write reaches the file at once.
class SettingsStore
{
public:
    static QVariant value(const QString &key, const QVariant &fallback = {});
    static bool contains(const QString &key);
    static void setValue(const QString &key, const QVariant &value);
    static void remove(const QString &key);

    SettingsStore() = delete;
};
