#pragma once

#include <QObject>

#include <chrono>
#include <optional>

class Clock;

// Whether a change needs a backup of the router first. A session backup
// (BackupService::ensureSessionBackup) counts for the rest of the session;
// a manual backup stands in for it for 600 s. The connection service owns
// the policy and opens and ends its session; screens reach it through
// ConnectionService::sessionBackup().
//
// GUI thread only. Every change of its facts (the session, the session
// backup, the manual backup) emits `backupFactsChanged`.
class SessionBackupPolicy : public QObject
{
    Q_OBJECT

public:
    // A point in time on the policy's monotonic clock.
    using MonotonicTime = std::chrono::milliseconds;

    // A manual backup stands in for the session backup for this long.
    static constexpr std::chrono::milliseconds manualBackupValidity{600000};

    explicit SessionBackupPolicy(Clock &clock, QObject *parent = nullptr);

    // False outside a session (no credentials) and once a session backup
    // was made; else true unless a manual backup is at most 600 s old.
    bool sessionBackupIsDue() const;

    bool hasExpertToolBackedUpThisSession() const { return m_hasExpertToolBackedUpThisSession; }
    void setHasExpertToolBackedUpThisSession(bool value);
    // When the user last made a manual backup, on the clock.
    std::optional<MonotonicTime> lastManualBackupDate() const { return m_lastManualBackupDate; }
    void setLastManualBackupDate(std::optional<MonotonicTime> time);
    // Records a manual backup made now.
    void noteManualBackup();
    // A manual backup at most 600 s old (or dated ahead of the clock)
    // stands in for the backup before a change.
    bool hasRecentManualBackup() const;

    // The connection service's side: credentials were set (connecting
    // started), and the session ended (disconnected), which forgets both
    // backups.
    void beginSession();
    void endSession();

Q_SIGNALS:
    void backupFactsChanged();

private:
    Clock &m_clock;
    bool m_inSession = false;
    bool m_hasExpertToolBackedUpThisSession = false;
    std::optional<MonotonicTime> m_lastManualBackupDate;
};
