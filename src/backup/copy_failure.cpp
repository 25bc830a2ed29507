#include "backup/copy_failure.h"

#include <cerrno>
#include <cstring>

namespace yk::backup {

QString failureText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EROFS:
    case EACCES:
    case EPERM:
        return QStringLiteral("ディスクに書き込めません。");
    // A stick pulled out: its mount point is gone (ENOENT on the location),
    // or the device behind a mount that is still there fails.
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:
        return QStringLiteral("ディスクが準備されていません。");
    default:
        break;
    }
    // strerror follows LC_MESSAGES, so a Japanese system speaks Japanese.
    return QString::fromLocal8Bit(std::strerror(error));
}

bool tellResult(const CopyResult &result, core::Messages &messages)
{
    if (result.ok())
        return true;
    messages.tell(result.text(), result.title, core::MessageIcon::Error);
    return false;
}

} // namespace yk::backup
