#include "Core/Services/SessionBackupPolicy.h"

#include "Core/Async/Clock.h"

SessionBackupPolicy::SessionBackupPolicy(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

bool SessionBackupPolicy::sessionBackupIsDue() const
{
    return !m_hasExpertToolBackedUpThisSession && m_inSession && !hasRecentManualBackup();
}

void SessionBackupPolicy::setHasExpertToolBackedUpThisSession(bool value)
{
    m_hasExpertToolBackedUpThisSession = value;
    Q_EMIT backupFactsChanged();
}

void SessionBackupPolicy::setLastManualBackupDate(std::optional<MonotonicTime> time)
{
    m_lastManualBackupDate = time;
    Q_EMIT backupFactsChanged();
}

void SessionBackupPolicy::noteManualBackup() { setLastManualBackupDate(m_clock.now()); }

bool SessionBackupPolicy::hasRecentManualBackup() const
{
    return m_lastManualBackupDate && m_clock.now() - *m_lastManualBackupDate <= manualBackupValidity;
}

void SessionBackupPolicy::beginSession()
{
    m_inSession = true;
    Q_EMIT backupFactsChanged();
}

void SessionBackupPolicy::endSession()
{
    m_inSession = false;
    m_hasExpertToolBackedUpThisSession = false;
    m_lastManualBackupDate.reset();
    Q_EMIT backupFactsChanged();
}
