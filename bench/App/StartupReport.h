#pragma once

// What both start-up programs report: milliseconds from exec to now, read
// from the kernel's start time of the process, and the resident set.

#include <QFile>
#include <QList>

#include <ctime>
#include <unistd.h>

namespace StartupReport {

inline double millisecondsSinceExec()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22: starttime
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    const double nowTicks = (double(now.tv_sec) + double(now.tv_nsec) / 1e9) * ticksPerSecond;
    return (nowTicks - startTicks) * 1000.0 / ticksPerSecond;
}

inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace StartupReport
