/*
 * Estimates the space a backup's pictures need and the space a location has free, and formats both
 * for the folder dialog. Each file is rounded up to whole 4096-byte units on its own; units become
 * megabytes, 256 each, only for display and for the space check.
 */
#include "backup/backup_sizes.h"

#include "backup/file_access.h"
#include "core/numeric.h"

#include <QLocale>
#include <QStorageInfo>

namespace yk::backup {

namespace {

qint64 unitsOf(qint64 bytes)
{
    // 1 byte and 4096 bytes each give 1 unit, 4097 gives 2; zero, and the -1 fileSize returns for
    // a missing file, count as nothing.
    return bytes <= 0 ? 0 : (bytes + kUnitBytes - 1) / kUnitBytes;
}

qint64 megabytesRoundedUp(qint64 units)
{
    // 600 units give (600 + 255) / 256 = 3 megabytes.
    return (units + kUnitsPerMegabyte - 1) / kUnitsPerMegabyte;
}

// "#,##0": thousands separated by commas whatever the system's locale.
QString grouped(qint64 n)
{
    // The locale is fixed so grouping is always by commas: 1024 becomes "1,024".
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(n);
}

} // namespace

qint64 folderUsage(const QString &folder)
{
    qint64 units = 0;
    for (const QString &name : plainFiles(folder))
        units += unitsOf(fileSize(folder + u'/' + name));
    return units;
}

qint64 freeMegabytes(const QString &path)
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return 0;
    // 1.5 MiB free rounds to 2, 2.5 MiB also to 2.
    return core::roundHalfEven(double(volume.bytesAvailable()) / (1024.0 * 1024.0));
}

qint64 neededUnits(const core::AppPaths &paths, const BackupSet &set)
{
    qint64 units = 0;
    for (const QString &folder : set.pictureFolders)
        if (!folder.isEmpty())
            units += folderUsage(paths.sub(folder));
    for (const QString &name : set.pictureFiles)
        if (!name.isEmpty())
            units += unitsOf(fileSize(paths.file(name)));
    return units;
}

QString neededSizeText(qint64 units)
{
    const QString size = units < kUnitsPerMegabyte
        ? grouped(units * 4) + QStringLiteral("Kbyte")
        : grouped(megabytesRoundedUp(units)) + QStringLiteral("Mbyte");
    return QStringLiteral("必要な容量 = ") + size;
}

QString freeSizeText(qint64 megabytes)
{
    return QStringLiteral("空き  容量 = ") + grouped(megabytes) + QStringLiteral("Mbyte");
}

bool tooLittleSpace(qint64 freeMegabytes, qint64 neededUnits)
{
    // Compares with the same rounded-up figure the dialog shows: 257 units need 2 megabytes, so 1
    // free megabyte refuses the save.
    return freeMegabytes < megabytesRoundedUp(neededUnits);
}

} // namespace yk::backup
