#include "Core/Models/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QSettings().clear(); }

    // Each write is in the file at once, as a QSettings of its own would
    // leave it when it goes; other QSettings of the process see the same.
    void writesReachTheFileAtOnce()
    {
        SettingsStore::setValue(QStringLiteral("Kestrune.Test"), QStringLiteral("eins"));
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("eins"));
        QCOMPARE(QSettings().value(QStringLiteral("Kestrune.Test")).toString(), QStringLiteral("eins"));

        QSettings().setValue(QStringLiteral("Kestrune.Other"), 7);
        QCOMPARE(SettingsStore::value(QStringLiteral("Kestrune.Other")).toInt(), 7);
        QVERIFY(SettingsStore::contains(QStringLiteral("Kestrune.Other")));
        SettingsStore::remove(QStringLiteral("Kestrune.Other"));
        QVERIFY(!QSettings().contains(QStringLiteral("Kestrune.Other")));
        QCOMPARE(SettingsStore::value(QStringLiteral("Kestrune.Other"), QStringLiteral("fehlt")).toString(),
                 QStringLiteral("fehlt"));
    }

    // Threads read and write through the one object without stepping on
    // each other.
    void threadsShareIt()
    {
        constexpr int threadCount = 6;
        constexpr int writes = 200;
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < writes; ++i) {
                    const QString key = QStringLiteral("Kestrune.Thread%1").arg(t);
                    SettingsStore::setValue(key, i);
                    SettingsStore::value(QStringLiteral("Kestrune.Thread%1").arg((t + 1) % threadCount));
                }
            }));
            threads.back()->start();
        }
        for (const auto &thread : threads)
            QVERIFY(thread->wait(60000));
        for (int t = 0; t < threadCount; ++t)
            QCOMPARE(SettingsStore::value(QStringLiteral("Kestrune.Thread%1").arg(t)).toInt(), writes - 1);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSettingsStore)
#include "tst_SettingsStore.moc"
