/*
 * Keeps one temporary folder per process, created on first use under /dev/shm when that exists and
 * under the system temp folder otherwise, and aborts if it cannot be made. freshScratchFolder
 * deletes and recreates its single run subfolder, so each input starts from an empty folder and
 * any path from an earlier call stops pointing at a file. scratchFile writes the whole input there
 * and aborts on a failed open or a short write.
 */
#include "entries/scratch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace yk::fuzz {

namespace {

QTemporaryDir &processFolder()
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/yk-fuzz-XXXXXX"));
        if (!dir->isValid())
            std::abort();
        return dir;
    }();
    return *folder;
}

} // namespace

QString freshScratchFolder()
{
    QDir dir(processFolder().path());
    const QString sub = dir.filePath(QStringLiteral("run"));
    QDir(sub).removeRecursively();
    if (!dir.mkpath(QStringLiteral("run")))
        std::abort();
    return sub;
}

QString scratchFile(const QString &name, const std::uint8_t *data, std::size_t size)
{
    const QString path = QDir(freshScratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

QByteArray toBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace yk::fuzz
