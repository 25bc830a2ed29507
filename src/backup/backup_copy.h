#pragma once
// Saving the backup set to a location (a folder on a stick, the DataFolder's
// Backup, any folder). Each file goes to a temporary name beside its target
// and is renamed over it once whole, so an interrupted save leaves every file
// of the location either as it was or complete. A save never deletes
// anything at the location. Source files that do not exist are passed over.

#include "backup/backup_set.h"
#include "backup/copy_failure.h"
#include "backup/file_access.h"
#include "core/app_paths.h"

namespace yk::backup {

// The data files, then (withPictures) the picture files, into `location`.
CopyResult backupFiles(const core::AppPaths &paths, const BackupSet &set, bool withPictures,
    const QString &location, FileAccess &fs);

// Each picture folder as location/name (created when missing), every plain
// file of the local folder copied into it; files only the target has stay.
CopyResult backupFolders(
    const core::AppPaths &paths, const BackupSet &set, const QString &location, FileAccess &fs);

// What one save copies.
struct SaveParts {
    bool pictureFiles = true;
    bool pictureFolders = true;
};

// The location made when missing, the files, and the folders only after the
// files succeeded.
CopyResult saveBackup(const core::AppPaths &paths, const BackupSet &set, SaveParts parts,
    const QString &location, FileAccess &fs);

} // namespace yk::backup
