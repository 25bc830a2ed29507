/*
 * Reads a named file whole after openDataFile's checks, reporting any failure as a FileState and a
 * reason through the optional out-parameters.
 */
#include "platform/whole_file.h"

#include <QFile>

namespace yk::platform {

std::optional<QByteArray> readWholeFile(
    const QString &path, QString *reason, qint64 maxBytes, FileState *state)
{
    auto fail = [reason, state](FileState s, const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        if (state)
            *state = s;
        return std::nullopt;
    };
    QFile f;
    const FileCheck check = openDataFile(f, path, maxBytes);
    if (!check.readable())
        return fail(check.state, check.reason);
    // maxBytes + 1 bytes are asked for, so growth past the limit is caught rather than silently
    // cut off.
    QByteArray bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError)
        return fail(FileState::Unreadable,
            QStringLiteral("ファイルを読めません。(%1)").arg(f.errorString()));
    if (bytes.size() > maxBytes) // grew while being read
        return fail(FileState::TooLarge, QStringLiteral("ファイルが大きすぎます。"));
    // *reason is left untouched on success.
    if (state)
        *state = FileState::Readable;
    return bytes;
}

} // namespace yk::platform
