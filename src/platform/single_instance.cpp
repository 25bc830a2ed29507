/*
 * Claims a per-user lock with a non-blocking flock on a file in the runtime folder. The descriptor
 * stays open while the lock is held, and release or the destructor closes it.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace yk::platform {

QString SingleInstance::defaultLockPath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/Yuzorine.lock");
}

SingleInstance::SingleInstance(QString lockPath)
    : lockPath_(std::move(lockPath))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::tryClaim()
{
    if (held_)
        return true;
    if (fd_ < 0) {
        QDir().mkpath(QFileInfo(lockPath_).absolutePath());
        // O_CLOEXEC keeps programs started from here from inheriting the descriptor, and with it
        // the lock.
        fd_ = ::open(QFile::encodeName(lockPath_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return true;
    }
    int r;
    // The call is retried when a signal interrupts it.
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // EWOULDBLOCK: another holder. Anything else: a file system without
        // locks; let the program run rather than never start.
        bool taken = errno == EWOULDBLOCK;
        if (!taken)
            held_ = true;
        return !taken;
    }
    held_ = true;
    return true;
}

void SingleInstance::release()
{
    if (fd_ >= 0) {
        ::close(fd_); // drops the lock
        fd_ = -1;
    }
    held_ = false;
}

} // namespace yk::platform
