/*
 * Checks how a block device is judged removable and how the backup medium is picked from a list of
 * volumes. A fake sysfs tree is built in a temporary folder and passed in as the sys root, so the
 * real machine's disks play no part. isRemovableDevice goes from a device path to the disk's
 * removable flag. findRemovableDrive and findBackupMedium scan the volumes in order and give an
 * empty string when none qualifies.
 */
#include "platform/removable_volumes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk::platform;

namespace {

// Creates the parent folder first, so callers may name files in folders that do not exist yet; a
// failed ASSERT only returns from this helper.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small sysfs: sdb is a removable USB stick with a partition, sda a fixed
// disk, mmcblk0 a card reader slot without partitions.
class RemovableVolumes : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString sys = temp.path() + "/sys";

    void SetUp() override
    {
        disk("usb1/block/sdb", "1", {"sdb1"});
        disk("ata1/block/sda", "0", {"sda1", "sda2"});
        disk("mmc0/block/mmcblk0", "1", {});
    }

    // Writes the disk's removable flag, links the disk into class/block, then gives each partition
    // a partition file and its own link, as a real sysfs lays them out.
    void disk(const QString &where, const QByteArray &removable, const QStringList &parts)
    {
        const QString folder = sys + "/devices/" + where;
        write(folder + "/removable", removable + "\n");
        link(folder);
        for (const QString &p : parts) {
            write(folder + '/' + p + "/partition", "1\n");
            link(folder + '/' + p);
        }
    }

    // The link name is the last path component, so class/block/sdb1 points into sdb's own folder;
    // that nesting is what ties a partition to its disk.
    void link(const QString &deviceFolder)
    {
        QDir().mkpath(sys + "/class/block");
        const QString name = deviceFolder.mid(deviceFolder.lastIndexOf(u'/') + 1);
        ASSERT_TRUE(QFile::link(deviceFolder, sys + "/class/block/" + name));
    }
};

} // namespace

TEST_F(RemovableVolumes, RemovableFlagOfTheDiskDecides)
{
    const std::pair<const char *, bool> devices[] = {
        {"/dev/sdb1", true},
        {"/dev/sdb", true},
        {"/dev/sda2", false},
        {"/dev/mmcblk0", true},
        {"/dev/sdz9", false},
        {"tmpfs", false},
    };
    // sdb1 takes sdb's flag, sda2 is fixed, and mmcblk0 has no partitions but is removable itself;
    // an unknown device and a non-device source such as tmpfs both give false.
    for (auto [dev, removable] : devices)
        EXPECT_EQ(isRemovableDevice(QString::fromLatin1(dev), sys), removable) << dev;

    // A device named through a link (by label, by uuid) is followed first.
    const QString devDir = temp.path() + "/dev";
    write(devDir + "/sdb1", "");
    QDir().mkpath(devDir + "/disk/by-label");
    ASSERT_TRUE(QFile::link(devDir + "/sdb1", devDir + "/disk/by-label/DUVA"));
    // Only the link's target name matters here, since the dev folder sits in the temporary tree
    // and not at /dev.
    EXPECT_TRUE(isRemovableDevice(devDir + "/disk/by-label/DUVA", sys));
}

TEST(BackupMedium, OnlyARemovableVolumeLabelledExactlyDuvaCounts)
{
    const std::pair<QString, QString> labels[] = {
        {"DUVA", "DUVA"},
        {"  DUVA  ", "DUVA"},
        {QStringLiteral("DUVA") + QChar(0) + QStringLiteral("junk"), "DUVA"},
        {"DUVA2", "DUVA2"},
        {"", ""},
    };
    // Labels lose surrounding spaces and everything from a NUL character on; an empty label stays
    // empty.
    for (const auto &[raw, expected] : labels)
        EXPECT_EQ(normalisedLabel(raw), expected);

    const std::vector<Volume> volumes = {
        {"/", "DUVA", "/dev/sda1", false},
        {"/media/shop/DUVA2", "DUVA2", "/dev/sdb1", true},
        {"/media/shop/duva", "duva", "/dev/sdc1", true},
        {"/media/shop/DUVA", QStringLiteral(" DUVA") + QChar(0), "/dev/sdd1", true},
        {"/media/shop/DUVA1", "DUVA", "/dev/sde1", true},
    };
    // The first removable volume wins whatever its label, so DUVA2 comes before the others.
    EXPECT_EQ(findRemovableDrive(volumes), "/media/shop/DUVA2");
    // The root volume is labelled DUVA but is not removable; duva differs in case; the DUVA mount
    // matches because its label normalises to exactly DUVA, and it comes before DUVA1.
    EXPECT_EQ(findBackupMedium(volumes), "/media/shop/DUVA");

    const std::vector<Volume> without = {volumes[0], volumes[1], volumes[2]};
    EXPECT_EQ(findBackupMedium(without), "");
    EXPECT_EQ(findRemovableDrive({volumes[0]}), "");
}
