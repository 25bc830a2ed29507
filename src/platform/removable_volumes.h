#pragma once
// Removable media (USB sticks, memory cards) among the mounted volumes, for
// the backups. A volume counts as removable when the kernel marks its block
// device (or the disk a partition belongs to) as removable.

#include <QString>

#include <vector>

namespace yk::platform {

struct Volume {
    QString rootPath; // where it is mounted
    QString label; // the volume label as the system reports it
    QString device; // the block device, "/dev/sdb1"
    bool removable = false;
};

// The mounted, ready volumes in mount order.
std::vector<Volume> mountedVolumes();

// True when the kernel (sysfs under sysRoot) marks the block device, or the
// whole disk of a partition, as removable. Symbolic links such as
// /dev/disk/by-label/X are followed first.
bool isRemovableDevice(const QString &device, const QString &sysRoot = QStringLiteral("/sys"));

// A label as compared with the backup label: cut at its first NUL and
// trimmed of blanks.
QString normalisedLabel(const QString &label);

// The backup medium's label.
inline const QString kBackupLabel = QStringLiteral("DUVA");

// The root of the first removable volume, or "" when there is none.
QString findRemovableDrive(const std::vector<Volume> &volumes);
QString findRemovableDrive();

// The root of the first removable volume labelled "DUVA" (after
// normalisedLabel), or "".
QString findBackupMedium(const std::vector<Volume> &volumes);
QString findBackupMedium();

} // namespace yk::platform
