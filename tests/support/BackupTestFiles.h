#pragma once

#include "Core/Services/BackupService.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

// Writes `contents` as the file `name` into `folder` (the backup folder by
// default) and returns its path; a test that cannot write its fixture stops.
inline QString writeBackupFile(const QString &name, const QByteArray &contents,
                               const QString &folder = BackupService::backupsDirectory())
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A backup-password source that answers what `*stored` holds at each call.
// It copies the value first: GCC 12 moves a member out of `co_return member;`.
inline BackupService::PasswordSource passwordSourceReading(const std::optional<QString> *stored)
{
    return [stored]() -> QCoro::Task<std::optional<QString>> {
        const std::optional<QString> value = *stored;
        co_return value;
    };
}
