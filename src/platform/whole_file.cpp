#include "platform/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace yk::platform {

std::optional<QByteArray> readWholeFile(const QString &path, QString *reason)
{
    auto fail = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("ファイルが見つかりません。"));
    if (info.isDir())
        return fail(QStringLiteral("ファイルではありません。"));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("ファイルを開けません。(%1)").arg(f.errorString()));
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return fail(QStringLiteral("ファイルを読めません。(%1)").arg(f.errorString()));
    return bytes;
}

} // namespace yk::platform
