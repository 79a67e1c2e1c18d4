#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Names of backup files: host, "_", the local time as "yyyy-MM-dd_HH-mm-ss",
// ".rsc", and ".enc" for the encrypted format. A second backup of the same
// host in the same second gets "-2" (then "-3", …) after the time, so no
// backup replaces another: "192.168.88.1_2025-03-03_14-05-09-2.rsc".
namespace BackupFileName {

// The host reduced to what is safe in a file name: letters, digits, ".",
// "-" and "_" stay, every other character becomes "-", leading dots become
// "-" (no hidden files, no ".." path), at most 200 bytes.
QString safeHost(const QString &host);

// The time part, with ASCII digits in the Gregorian calendar whatever the
// locale, in local time.
QString timestamp(const QDateTime &time);

// `sequence` 1 gives the plain name, 2 and more the numbered ones.
QString compose(const QString &host, const QDateTime &time, bool encrypted, int sequence = 1);

// What a name of the form above tells, read from its fixed-format end so
// that a host with "_" in it survives.
struct Parts
{
    QString host;
    QDateTime time; // local time
};
std::optional<Parts> parse(const QString &fileName);

} // namespace BackupFileName
