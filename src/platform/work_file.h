#pragma once
// The one way a data file of the shop is written. The new contents go to a
// work file in the same folder, are forced to the disk, and only then take
// the file's name in one rename, after which the folder itself is forced to
// the disk. A crash, a kill or a full disk at any moment leaves the old file
// or the new one under the name, never half a file and never none.

#include <QByteArray>
#include <QString>

namespace yk::platform {

// Replaces (or creates) targetPath with `bytes`. The work file gets a name
// of its own unless workPath names one (work.$$$ for the print history,
// PATTERN.$$$ for the patterns); a left-over work file of that name is
// written over. A replaced file keeps its permissions. False with the
// reason in *error when anything fails; the target is then untouched and no
// work file is left behind.
bool replaceFile(const QString &targetPath, const QByteArray &bytes, QString *error = nullptr,
    const QString &workPath = QString());

// The same with a named work file (both in the same folder).
inline bool replaceThroughWorkFile(const QString &targetPath, const QString &workPath,
    const QByteArray &bytes, QString *error = nullptr)
{
    return replaceFile(targetPath, bytes, error, workPath);
}

} // namespace yk::platform
