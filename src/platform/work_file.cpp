#include "platform/work_file.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace yk::platform {

bool replaceThroughWorkFile(
    const QString &targetPath, const QString &workPath, const QByteArray &bytes, QString *error)
{
    auto fail = [&](const QString &why) {
        QFile::remove(workPath);
        if (error)
            *error = why;
        return false;
    };
    QFile work(workPath);
    if (!work.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(work.errorString());
    if (work.write(bytes) != bytes.size() || !work.flush())
        return fail(work.errorString());
    // The rename must not reach the disk before the contents do.
    if (::fsync(work.handle()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    work.close();
    // rename(2) replaces the target in one step; QFile::rename would not
    // replace an existing file.
    if (std::rename(
            QFile::encodeName(workPath).constData(), QFile::encodeName(targetPath).constData())
        != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

} // namespace yk::platform
