#include "Core/Services/ExclusiveFileWriter.h"

#include "Core/Models/PlatformError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int maximumSequence = 1000;

// The temporary name of a file being written; QTemporaryFile puts six
// letters or digits in the place of the X.
const QString temporaryTemplate = QStringLiteral(".kestrune-XXXXXX");

bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("\\A\\.kestrune-[A-Za-z0-9]{6}\\z"));
    return pattern.match(name).hasMatch();
}

[[noreturn]] void fail(const QString &failureSentence, const QString &reason)
{
    throw PlatformError(failureSentence + QStringLiteral(": ") + reason);
}

[[noreturn]] void fail(const QString &failureSentence, int error)
{
    fail(failureSentence, QString::fromLocal8Bit(std::strerror(error)));
}

// 0 when `from` now has the name `to`; else the errno. Never replaces `to`.
int moveWithoutReplacing(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the no-replace move: a hard link fails just as
    // surely when the name is taken; the temporary name goes afterwards.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

// Removes what a write that never got to its rename left in `folder` (the
// program died in between): files of the temporary name that no live
// writer holds. Each writer keeps its temporary file locked until it is
// renamed, and a lock goes with the process that held it.
void removeAbandonedTemporaries(const QString &folder)
{
    const QStringList names =
        QDir(folder).entryList({QStringLiteral(".kestrune-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat opened = {};
        struct stat named = {};
        // Only the regular file still under that name, and only when no
        // writer holds it.
        if (::fstat(descriptor, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == ::geteuid()
            && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0
            && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

// Makes the folder's new entry durable: the rename is only on disk once the
// folder is. 0 or the errno; a file system that cannot flush a folder counts
// as done.
int flushFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = 0;
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        error = errno;
    ::close(descriptor);
    return error;
}

} // namespace

bool ExclusiveFileWriter::ensurePrivateFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    QDir(parent).mkdir(info.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner);
    return QFileInfo(folder).isDir();
}

QString ExclusiveFileWriter::write(const QString &folder, const std::function<QString(int)> &nameFor,
                                   const QByteArray &content, const QString &failureSentence)
{
    removeAbandonedTemporaries(folder);
    QTemporaryFile temporary(QDir(folder).filePath(temporaryTemplate));
    if (!temporary.open())
        fail(failureSentence, temporary.errorString());
    // Held until the file has its name: a write elsewhere in the program or
    // in another instance leaves it alone meanwhile. Where the file system
    // has no locks, no write removes anything (see above), so none is needed.
    ::flock(temporary.handle(), LOCK_EX | LOCK_NB);
    temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (temporary.write(content) != content.size() || !temporary.flush())
        fail(failureSentence, temporary.errorString());
    if (::fsync(temporary.handle()) != 0)
        fail(failureSentence, errno);

    const QByteArray from = QFile::encodeName(temporary.fileName());
    for (int sequence = 1; sequence <= maximumSequence; ++sequence) {
        const QString target = QDir(folder).filePath(nameFor(sequence));
        const int error = moveWithoutReplacing(from, QFile::encodeName(target));
        if (error == 0) {
            temporary.setAutoRemove(false);
            if (const int flushError = flushFolder(folder))
                fail(failureSentence, flushError);
            return target;
        }
        if (error != EEXIST)
            fail(failureSentence, error);
    }
    fail(failureSentence, EEXIST);
}
