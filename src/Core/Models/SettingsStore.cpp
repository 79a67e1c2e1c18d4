#include "Core/Models/SettingsStore.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>

namespace {

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

// Call with the lock held. Never deleted: every write is synced at once, so
// nothing waits for the end of the program, and no thread can meet it gone.
QSettings &settings()
{
    static QSettings *instance = [] {
        auto *made = new QSettings;
        // Its update events belong to the main thread, whichever thread
        // asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *instance;
}

} // namespace

QVariant SettingsStore::value(const QString &key, const QVariant &fallback)
{
    QMutexLocker locker(&lock());
    return settings().value(key, fallback);
}

bool SettingsStore::contains(const QString &key)
{
    QMutexLocker locker(&lock());
    return settings().contains(key);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    QMutexLocker locker(&lock());
    settings().setValue(key, value);
    settings().sync();
}

void SettingsStore::remove(const QString &key)
{
    QMutexLocker locker(&lock());
    settings().remove(key);
    settings().sync();
}
