#pragma once
// What a backup holds: the shop's data files, the two thumbnail files and the
// picture folders, all named relative to the DataFolder. The set without the
// print history keeps the history's three entries empty, so that every list
// keeps its order; an empty entry is skipped by every copy.

#include <QStringList>

namespace yk::backup {

enum class BackupKind { Full, WithoutHistory };

struct BackupSet {
    QStringList dataFiles; // lie directly in the backup location
    QStringList pictureFiles; // likewise
    QStringList pictureFolders; // one sub-folder each, plain files one level deep
};

BackupSet selectBackupSet(BackupKind kind);

} // namespace yk::backup
