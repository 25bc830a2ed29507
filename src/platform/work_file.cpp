#include "platform/work_file.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yk::platform {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a work file that no other writer uses: a fresh name per call, so two
// programs writing the same file at once never write into one work file.
int openWorkFile(const QString &targetPath, const QString &workPath, QByteArray &name)
{
    if (!workPath.isEmpty()) {
        name = QFile::encodeName(workPath);
        return ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    }
    static std::atomic<unsigned> counter {0};
    const QFileInfo target(targetPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(target.absolutePath() + QLatin1String("/.") + target.fileName()
            + QStringLiteral(".%1-%2.tmp").arg(::getpid()).arg(counter++));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Forces the folder's entries (the rename) to the disk. Some shared disks
// cannot sync a folder; the file is replaced all the same, so that is no
// failure.
void syncFolder(const QString &targetPath)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(targetPath).absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool replaceFile(
    const QString &targetPath, const QByteArray &bytes, QString *error, const QString &workPath)
{
    QByteArray work;
    const int fd = openWorkFile(targetPath, workPath, work);
    if (fd < 0) {
        if (error)
            *error = systemReason(errno);
        return false;
    }
    auto fail = [&](int reason) {
        ::unlink(work.constData());
        if (error)
            *error = systemReason(reason);
        return false;
    };
    const QByteArray target = QFile::encodeName(targetPath);
    struct stat old { };
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);
    // The rename must not reach the disk before the contents do.
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int reason = errno;
        ::close(fd);
        return fail(reason);
    }
    if (::close(fd) != 0)
        return fail(errno);
    // rename(2) replaces the target in one step.
    if (std::rename(work.constData(), target.constData()) != 0)
        return fail(errno);
    syncFolder(targetPath);
    return true;
}

} // namespace yk::platform
