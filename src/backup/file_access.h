#pragma once
// The file-system calls the backups make, each answering with the system's
// error number (0 on success), so that a failure can be told by its class.
// The tests put a faulty one in its place to pull the medium out half-way or
// fill the disk.

#include <QString>
#include <QStringList>

namespace yk::backup {

class FileAccess {
public:
    virtual ~FileAccess() = default;

    // Copies the bytes of `from` into a new file `to` (replaced when it
    // exists) and flushes it to the device; the copy is writable by its owner
    // whatever the source's mode.
    virtual int copyFile(const QString &from, const QString &to);
    // Renames within one volume, replacing a file at `to`.
    virtual int rename(const QString &from, const QString &to);
    virtual int removeFile(const QString &path);
    // Creates the folder; an existing folder is fine. Its parent must exist:
    // a stick's mount point that has gone must not come back as an empty
    // folder on the system disk.
    virtual int makeFolder(const QString &path);
};

// The plain files directly in a folder, by name (no sub-folders, no hidden
// temporary files of an interrupted copy); empty when the folder is missing.
QStringList plainFiles(const QString &folder);

// A plain file's size, or -1 when there is none.
qint64 fileSize(const QString &path);

} // namespace yk::backup
