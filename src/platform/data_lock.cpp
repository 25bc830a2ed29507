#include "platform/data_lock.h"

#include "platform/work_file.h"

#include <QDir>
#include <QFileInfo>

namespace yk::platform {

const QString &DataLock::lockFileName()
{
    static const QString n = QStringLiteral(".yuikaza.lock");
    return n;
}

DataLock::DataLock(const QString &folder, int waitMs)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(lockFileName())))
{
    // A program that died holding the lock on this machine is noticed at
    // once; one on another machine of the shop after half a minute.
    lock_->setStaleLockTime(30000);
    held_ = lock_->tryLock(waitMs);
}

DataLock::~DataLock() = default;

QString DataLock::inUseMessage()
{
    return QStringLiteral(
        "データは他のプログラムが使用中です。しばらく待ってから、もう一度やり直してください。");
}

QString DataLock::failure() const
{
    if (held_)
        return QString();
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        return inUseMessage();
    case QLockFile::PermissionError:
        return QStringLiteral("データフォルダに書き込めません。");
    default:
        return QStringLiteral("データフォルダを使用できません。");
    }
}

bool replaceStoreFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const DataLock lock(QFileInfo(path).absolutePath());
    if (!lock.held()) {
        if (error)
            *error = lock.failure();
        return false;
    }
    return replaceFile(path, bytes, error);
}

} // namespace yk::platform
