#include "Core/Services/ExclusiveFileWriter.h"

#include "Core/Models/PlatformError.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int maximumSequence = 1000;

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
    QTemporaryFile temporary(QDir(folder).filePath(QStringLiteral(".kestrune-XXXXXX")));
    if (!temporary.open())
        fail(failureSentence, temporary.errorString());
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
            return target;
        }
        if (error != EEXIST)
            fail(failureSentence, error);
    }
    fail(failureSentence, EEXIST);
}
