#include "Core/Async/ManualClock.h"
#include "Core/Services/SessionBackupPolicy.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestSessionBackupPolicy : public QObject
{
    Q_OBJECT

    ManualClock clock;

private Q_SLOTS:
    void theRule()
    {
        SessionBackupPolicy policy(clock);
        QVERIFY(!policy.sessionBackupIsDue());
        policy.beginSession();
        QVERIFY(policy.sessionBackupIsDue());

        policy.setLastManualBackupDate(clock.now());
        QVERIFY(!policy.sessionBackupIsDue());
        clock.advance(600s);
        QVERIFY(!policy.sessionBackupIsDue());
        clock.advance(1ms);
        QVERIFY(policy.sessionBackupIsDue());

        // A date ahead of the clock is recent, not due.
        policy.setLastManualBackupDate(clock.now() + 5s);
        QVERIFY(!policy.sessionBackupIsDue());

        policy.setLastManualBackupDate(std::nullopt);
        policy.setHasExpertToolBackedUpThisSession(true);
        QVERIFY(!policy.sessionBackupIsDue());
    }

    void aManualBackupIsNotedOnTheClock()
    {
        SessionBackupPolicy policy(clock);
        policy.beginSession();
        policy.noteManualBackup();
        QCOMPARE(policy.lastManualBackupDate(), clock.now());
        QVERIFY(policy.hasRecentManualBackup());
        clock.advance(SessionBackupPolicy::manualBackupValidity + 1ms);
        QVERIFY(!policy.hasRecentManualBackup());
    }

    void theEndOfTheSessionForgetsBothBackups()
    {
        SessionBackupPolicy policy(clock);
        policy.beginSession();
        policy.setHasExpertToolBackedUpThisSession(true);
        policy.noteManualBackup();
        QSignalSpy changes(&policy, &SessionBackupPolicy::backupFactsChanged);
        policy.endSession();
        QCOMPARE(changes.size(), 1);
        QVERIFY(!policy.hasExpertToolBackedUpThisSession());
        QVERIFY(!policy.lastManualBackupDate());
        QVERIFY(!policy.sessionBackupIsDue());
        // The next session starts with a backup due.
        policy.beginSession();
        QVERIFY(policy.sessionBackupIsDue());
    }
};

KESTRUNE_TEST_MAIN_CORE(TestSessionBackupPolicy)
#include "tst_SessionBackupPolicy.moc"
