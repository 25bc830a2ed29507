/*
 * Finds removable media among the mounted volumes and picks the backup medium among them.
 * mountedVolumes turns each valid, ready Qt storage entry into a Volume, and isRemovableDevice
 * reads the kernel's removable flag from sysfs for it. The find functions then return the first
 * match in mount order. Their overloads that take a list decide on given data without asking the
 * system.
 */
#include "platform/removable_volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace yk::platform {

namespace {

// Gives the file's content trimmed of whitespace, or an empty string when the file cannot be
// opened, so a missing flag never equals "1".
QString readFlag(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll()).trimmed();
}

} // namespace

bool isRemovableDevice(const QString &device, const QString &sysRoot)
{
    if (!device.startsWith(u'/'))
        return false; // tmpfs, proc and the like have no block device
    QFileInfo dev(device);
    // For example, /dev/disk/by-label/X resolves to /dev/sdb1, giving the name sdb1; a broken link
    // resolves to an empty path and is rejected.
    QString resolved = dev.isSymLink() ? dev.canonicalFilePath() : device;
    if (resolved.isEmpty())
        return false;
    const QString name = QFileInfo(resolved).fileName();
    // /sys/class/block/<name> leads to the device's own folder; a partition's
    // folder sits inside its disk's folder and has a "partition" file.
    const QString link = sysRoot + QStringLiteral("/class/block/") + name;
    QString folder = QFileInfo(link).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    // For sdb1 the canonical folder lies inside the folder of sdb; the flag belongs to the whole
    // disk, so the code steps up one level.
    if (QFileInfo::exists(folder + QStringLiteral("/partition")))
        folder = QFileInfo(folder).absolutePath();
    return readFlag(folder + QStringLiteral("/removable")) == QStringLiteral("1");
}

std::vector<Volume> mountedVolumes()
{
    std::vector<Volume> out;
    for (const QStorageInfo &s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        Volume v;
        v.rootPath = s.rootPath();
        v.label = s.name();
        v.device = QString::fromLocal8Bit(s.device());
        v.removable = isRemovableDevice(v.device);
        out.push_back(std::move(v));
    }
    return out;
}

QString normalisedLabel(const QString &label)
{
    QString s = label;
    // For example, "DUVA" followed by NULs and blanks becomes "DUVA". Only spaces are trimmed, not
    // tabs.
    if (qsizetype nul = s.indexOf(QChar(0)); nul >= 0)
        s.truncate(nul);
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

QString findRemovableDrive(const std::vector<Volume> &volumes)
{
    for (const Volume &v : volumes)
        if (v.removable)
            return v.rootPath;
    return QString();
}

QString findRemovableDrive()
{
    return findRemovableDrive(mountedVolumes());
}

QString findBackupMedium(const std::vector<Volume> &volumes)
{
    for (const Volume &v : volumes)
        if (v.removable && normalisedLabel(v.label) == kBackupLabel)
            return v.rootPath;
    return QString();
}

QString findBackupMedium()
{
    return findBackupMedium(mountedVolumes());
}

} // namespace yk::platform
