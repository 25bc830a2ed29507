#pragma once
// Loading a backup back into the DataFolder without ever leaving it half
// loaded. Everything the load brings is first copied into a staging folder
// inside the DataFolder (the same volume, so that the final moves are
// renames) and checked against its source; only then are the local files
// moved aside and the staged ones moved in. A failure at any point, a stick
// pulled out while copying or a rename refused while swapping, puts back
// what was moved, so the DataFolder is exactly as it was before the load.

#include "backup/backup_set.h"
#include "backup/copy_failure.h"
#include "backup/file_access.h"
#include "core/app_paths.h"

#include <vector>

namespace yk::backup {

// One file of a load: its source and its name in the DataFolder ("NOSHI.INI",
// "Template/a.emf"); `title` names the step it belongs to for a failure.
struct RestoreFile {
    QString source;
    QString name;
    QString title;
};

struct RestorePlan {
    std::vector<RestoreFile> files;
    // Local picture folders whose files all go before the plan's files of
    // that folder come in: a folder of the backup with at least one file.
    QStringList replacedFolders;
};

struct LoadParts {
    bool pictureFiles = true;
    bool pictureFolders = true;
};

// The files of `set` found at `location`; names missing there are passed
// over (a backup without the history keeps the local history).
RestorePlan restorePlan(const BackupSet &set, const QString &location, LoadParts parts);

// The older floppy backups: fixed names converted on the way in.
bool hasOldFormatBackup(const QString &location);
RestorePlan conversionPlan(const QString &location);

// Carries out a plan as described above.
CopyResult restore(const core::AppPaths &paths, const RestorePlan &plan, FileAccess &fs);

// A load of `set` from `location`: ENOENT ("not ready") when the location
// itself is missing.
CopyResult loadBackup(const core::AppPaths &paths, const BackupSet &set, LoadParts parts,
    const QString &location, FileAccess &fs);

// The staging folder's name inside the DataFolder.
inline const QString kStagingFolder = QStringLiteral(".restore");

} // namespace yk::backup
