#pragma once

#include "Core/Models/BackupRecord.h"

#include <QDateTime>
#include <QList>

// The backups of one calendar day, as the backups tab shows them in one card.
struct BackupDayGroup
{
    QDateTime day; // the start of the day, local time
    QList<BackupRecord> backups;

    bool operator==(const BackupDayGroup &other) const = default;

    // Neighbouring records of one local calendar day form one group, in the
    // order given: the newest-first listing gives the newest day first.
    static QList<BackupDayGroup> grouped(const QList<BackupRecord> &records);
};
