#pragma once
// Replacing a store file of the data folder through its named work file
// (work.$$$ for the print history, PATTERN.$$$ for the patterns): the new
// contents are written and flushed to the disk under the work name first,
// and only then take the store's name in one rename. A crash or a full disk
// at any moment leaves the old store or the new one, never half a file.

#include <QByteArray>
#include <QString>

namespace yk::platform {

// Writes `bytes` to workPath, syncs it and renames it over targetPath (both
// in the same folder). False with the reason in *error when anything fails;
// the target is then untouched and no work file is left behind.
bool replaceThroughWorkFile(const QString &targetPath, const QString &workPath,
    const QByteArray &bytes, QString *error = nullptr);

} // namespace yk::platform
