#pragma once
// The space a backup needs and the space a location offers, as the folder
// dialog shows them. Files count in whole allocation units of 4096 bytes, the
// free space in whole megabytes.

#include "backup/backup_set.h"
#include "core/app_paths.h"

#include <QString>

namespace yk::backup {

inline constexpr qint64 kUnitBytes = 4096;
inline constexpr qint64 kUnitsPerMegabyte = 256;

// The plain files directly in `folder`, each rounded up to whole units.
qint64 folderUsage(const QString &folder);

// The space available to this user on the volume that holds `path`, in
// megabytes rounded to the nearest (halves to even); 0 when it cannot be told.
qint64 freeMegabytes(const QString &path);

// What the pictures of `set` need: its picture folders and picture files
// (the data files are small and not counted), in units.
qint64 neededUnits(const core::AppPaths &paths, const BackupSet &set);

// "必要な容量 = 400Kbyte", "必要な容量 = 3Mbyte".
QString neededSizeText(qint64 units);
// "空き  容量 = 1,024Mbyte".
QString freeSizeText(qint64 megabytes);
// True when the location cannot take the pictures: the save is refused.
bool tooLittleSpace(qint64 freeMegabytes, qint64 neededUnits);

} // namespace yk::backup
