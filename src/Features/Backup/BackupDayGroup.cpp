#include "Features/Backup/BackupDayGroup.h"

QList<BackupDayGroup> BackupDayGroup::grouped(const QList<BackupRecord> &records)
{
    QList<BackupDayGroup> groups;
    for (const BackupRecord &record : records) {
        const QDateTime day = record.createdAt.toLocalTime().date().startOfDay();
        if (!groups.isEmpty() && groups.last().day == day)
            groups.last().backups.append(record);
        else
            groups.append(BackupDayGroup{day, {record}});
    }
    return groups;
}
