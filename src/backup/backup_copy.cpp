/*
 * Copies the backup set from the DataFolder to a chosen location. saveBackup creates the location,
 * then backupFiles copies the named data and picture files, and only when those succeed does
 * backupFolders copy each picture folder. Each file passes through copyThroughTemporary, which
 * writes a hidden .part file beside its target and renames it over the target, removing the
 * partial file on failure. The first failing step ends the whole save and returns its errno and
 * target path in a CopyResult with the save-failure title. Every file-system change goes through
 * the FileAccess passed in.
 */
#include "backup/backup_copy.h"

#include <QFileInfo>

#include <cerrno>

namespace yk::backup {

namespace {

// The name a file is written under before it is renamed into place: hidden,
// so that no folder walk takes a half-written one for a picture.
QString temporaryName(const QString &target)
{
    const QFileInfo info(target);
    // For /media/stick/NOSHI.INI this gives /media/stick/.NOSHI.INI.part; the leading dot keeps it
    // out of plainFiles listings.
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
}

int copyThroughTemporary(FileAccess &fs, const QString &from, const QString &to)
{
    const QString temporary = temporaryName(to);
    int error = fs.copyFile(from, temporary);
    if (error == 0)
        error = fs.rename(temporary, to);
    // This covers both a failed copy and a failed rename; the removal's own result is ignored so
    // the first error is the one returned.
    if (error != 0)
        fs.removeFile(temporary);
    return error;
}

CopyResult copyNamed(
    const QString &fromFolder, const QStringList &names, const QString &toFolder, FileAccess &fs)
{
    for (const QString &name : names) {
        // Empty entries are the slots a set without history leaves blank.
        if (name.isEmpty())
            continue;
        const QString from = fromFolder + u'/' + name;
        // A source that is missing or is not a plain file is passed over instead of failing the
        // save.
        if (!QFileInfo(from).isFile())
            continue;
        const QString to = toFolder + u'/' + name;
        if (const int error = copyThroughTemporary(fs, from, to); error != 0)
            return CopyResult::failed(error, kSaveFailedTitle, to);
    }
    return CopyResult::success();
}

} // namespace

CopyResult backupFiles(const core::AppPaths &paths, const BackupSet &set, bool withPictures,
    const QString &location, FileAccess &fs)
{
    // A location that is gone (the stick pulled out) is told as such, not
    // taken for a set of missing files.
    if (!QFileInfo(location).isDir())
        return CopyResult::failed(ENOENT, kSaveFailedTitle, location);
    // Picture files come from the DataFolder too and land directly in the location, beside the
    // data files.
    CopyResult r = copyNamed(paths.dataFolder(), set.dataFiles, location, fs);
    if (r.ok() && withPictures)
        r = copyNamed(paths.dataFolder(), set.pictureFiles, location, fs);
    return r;
}

CopyResult backupFolders(
    const core::AppPaths &paths, const BackupSet &set, const QString &location, FileAccess &fs)
{
    for (const QString &name : set.pictureFolders) {
        if (name.isEmpty())
            continue;
        const QString target = location + u'/' + name;
        if (const int error = fs.makeFolder(target); error != 0)
            return CopyResult::failed(error, kSaveFailedTitle, target);
        const QString source = paths.sub(name);
        // Only plain files directly in the local folder are copied; sub-folders and hidden files
        // are not.
        CopyResult r = copyNamed(source, plainFiles(source), target, fs);
        if (!r.ok())
            return r;
    }
    return CopyResult::success();
}

CopyResult saveBackup(const core::AppPaths &paths, const BackupSet &set, SaveParts parts,
    const QString &location, FileAccess &fs)
{
    if (const int error = fs.makeFolder(location); error != 0)
        return CopyResult::failed(error, kSaveFailedTitle, location);
    CopyResult r = backupFiles(paths, set, parts.pictureFiles, location, fs);
    if (r.ok() && parts.pictureFolders)
        r = backupFolders(paths, set, location, fs);
    return r;
}

} // namespace yk::backup
