#pragma once

#include <QDateTime>
#include <QString>

// One backup file in the backup folder.
struct BackupRecord
{
    QString id;        // the file name with all extensions, unique in the folder
    QDateTime createdAt;
    QString host;      // the router's host as entered when connecting
    QString filePath;  // absolute

    bool operator==(const BackupRecord &other) const = default;
};
