/*
 * Implements the FileAccess calls directly on POSIX system calls, each returning 0 or errno, plus
 * two read-only helpers on Qt's QDir and QFileInfo. copyFile streams the source through a 64 KiB
 * buffer, retrying reads and writes interrupted by signals, then flushes and closes the target so
 * that errors the device reports late still reach the caller.
 */
#include "backup/file_access.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yk::backup {

namespace {

QByteArray native(const QString &path)
{
    // Gives the path in the local 8-bit file-name encoding the system calls take.
    return QFile::encodeName(path);
}

int writeAll(int fd, const char *data, ssize_t size)
{
    while (size > 0) {
        // write may accept fewer bytes than asked, so the loop advances by what was written until
        // nothing is left.
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= n;
    }
    return 0;
}

} // namespace

int FileAccess::copyFile(const QString &from, const QString &to)
{
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    // Mode 0644, reduced by the umask, applies only when the file is created; O_TRUNC empties an
    // existing one.
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        // errno is saved before close can overwrite it.
        const int e = errno;
        ::close(in);
        return e;
    }
    int error = 0;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        if (n == 0)
            break;
        if ((error = writeAll(out, buffer, n)) != 0)
            break;
    }
    // A stick keeps what it was given only once it has been flushed; a full
    // disk may only say so here.
    if (error == 0 && ::fsync(out) != 0 && errno != EINVAL)
        error = errno;
    // A close failure is reported only when nothing failed earlier, so the first error wins.
    if (::close(out) != 0 && error == 0)
        error = errno;
    ::close(in);
    return error;
}

int FileAccess::rename(const QString &from, const QString &to)
{
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int FileAccess::removeFile(const QString &path)
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

int FileAccess::makeFolder(const QString &path)
{
    if (::mkdir(native(path).constData(), 0755) == 0)
        return 0;
    const int error = errno;
    // EEXIST counts as success only when the existing entry is a folder; a plain file of that name
    // still fails.
    return error == EEXIST && QFileInfo(path).isDir() ? 0 : error;
}

QStringList plainFiles(const QString &folder)
{
    // Sorted by name, so copies and plans follow the same order each time.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    // Folders also give -1, which unitsOf counts as zero.
    return info.isFile() ? info.size() : -1;
}

} // namespace yk::backup
