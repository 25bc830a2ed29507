#include "platform/file_check.h"

#include <QLocale>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yk::platform {

namespace {

FileCheck result(FileState state, const QString &reason = QString())
{
    return FileCheck {state, reason};
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileCheck unreadable(int error)
{
    switch (error) {
    case ELOOP:
        return result(
            FileState::Unreadable, QStringLiteral("リンクが循環しているため開けません。"));
    case ENOENT:
    case ENOTDIR:
        return result(FileState::Unreadable, QStringLiteral("リンク先のファイルがありません。"));
    default:
        return result(FileState::Unreadable,
            QStringLiteral("ファイルを開けません。(%1)").arg(systemReason(error)));
    }
}

// The state of the name itself: absent only when not even a link is there.
FileCheck whenOpenFails(const QByteArray &name, int error)
{
    struct stat link { };
    if (::lstat(name.constData(), &link) != 0) {
        const int lstatError = errno;
        if (lstatError == ENOENT || lstatError == ENOTDIR)
            return result(FileState::Absent, QStringLiteral("ファイルが見つかりません。"));
        return unreadable(lstatError);
    }
    if (error == ENXIO) // a socket, or a FIFO no one writes to opened without waiting
        return result(FileState::NotAFile, QStringLiteral("ファイルではありません。"));
    return unreadable(error);
}

FileCheck checkOpened(int fd, qint64 maxBytes)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return unreadable(errno);
    if (!S_ISREG(st.st_mode))
        return result(FileState::NotAFile, QStringLiteral("ファイルではありません。"));
    if (st.st_size > maxBytes)
        return result(FileState::TooLarge,
            QStringLiteral("ファイルが大きすぎます。(%1 バイト)")
                .arg(QLocale::c().toString(qlonglong(st.st_size))));
    return result(FileState::Readable);
}

} // namespace

FileCheck openDataFile(QFile &file, const QString &path, qint64 maxBytes)
{
    if (path.isEmpty())
        return result(FileState::Absent, QStringLiteral("ファイルが見つかりません。"));
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. It changes nothing for a plain file.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return whenOpenFails(name, errno);
    const FileCheck check = checkOpened(fd, maxBytes);
    if (!check.readable()) {
        ::close(fd);
        return check;
    }
    // Back to ordinary blocking reads on the plain file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result(FileState::Unreadable,
            QStringLiteral("ファイルを開けません。(%1)").arg(file.errorString()));
    }
    return check;
}

FileCheck checkDataFile(const QString &path, qint64 maxBytes)
{
    QFile file;
    return openDataFile(file, path, maxBytes);
}

} // namespace yk::platform
