// A backup saved to a folder and loaded into a wiped data folder gives back
// every file of the set byte for byte, and the shop's settings and lists are
// read again from them.

#include "backup/backup_copy.h"
#include "backup/staged_restore.h"
#include "support/file_bytes.h"
#include "support/shop_folder.h"
#include "ui/backup_reload.h"

#include <QDirIterator>

#include <gtest/gtest.h>

#include <map>

using namespace yk;

namespace {

// Walks every regular and hidden file at any depth below the folder and maps its path relative to
// the folder to its bytes; std::map keeps the keys sorted, so two trees compare with a plain ==.
std::map<QString, QByteArray> filesUnder(const QString &folder)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(folder).relativeFilePath(path)] = test::readWholeFile(path);
    }
    return tree;
}

TEST(BackupRoundTrip, EveryFileComesBackAndTheCataloguesAreReadAgain)
{
    test::ShopFolder shop;
    ASSERT_TRUE(shop.load());
    // Something of every kind: a history, a photo, a pattern thumbnail.
    test::writeWholeFile(shop.paths.file("NOSHI.HIS"), "history");
    test::writeWholeFile(shop.paths.npict() + "/photo1.jpg", QByteArray(5000, '\x7f'));
    test::writeWholeFile(shop.paths.file("NOSHIPAT.PCX"), QByteArray(300, '\x0a'));
    // Taken after the three extra files are written, so the snapshot includes a history, a photo
    // in a subfolder and a thumbnail.
    const std::map<QString, QByteArray> before = filesUnder(shop.paths.dataFolder());
    // The loaded catalogues and settings are copied now so that, after the wipe and the reload,
    // they can be compared with what is read back from the restored files.
    const QByteArray papers = shop.data.papers.fileBytes();
    const core::AppSettings settings = shop.data.settings;
    const QByteArray recent = shop.data.recentPapers.fileBytes();

    QTemporaryDir stick;
    const backup::BackupSet set = backup::selectBackupSet(backup::BackupKind::Full);
    backup::FileAccess fs;
    ASSERT_TRUE(backup::saveBackup(shop.paths, set, {}, stick.path(), fs).ok());

    // The data folder is deleted and recreated empty, so any file found after loadBackup can only
    // have come from the backup on the stick.
    QDir(shop.paths.dataFolder()).removeRecursively();
    QDir().mkpath(shop.paths.dataFolder());
    ASSERT_TRUE(backup::loadBackup(shop.paths, set, {}, stick.path(), fs).ok());

    const std::map<QString, QByteArray> after = filesUnder(shop.paths.dataFolder());
    std::map<QString, QByteArray> inTheSet;
    // The expectation keeps only the files the set names by their first path segment: for example
    // "NPICT/photo1.jpg" has the top "NPICT", contains a slash, and is kept only if NPICT is among
    // the set's picture folders.
    for (const auto &[name, bytes] : before) {
        const QString top = name.section(u'/', 0, 0);
        if (set.dataFiles.contains(top) || set.pictureFiles.contains(top)
            || (name.contains(u'/') && set.pictureFolders.contains(top)))
            inTheSet[name] = bytes;
    }
    // Guards the filter: a set that matched almost nothing would make the equality below pass
    // trivially.
    EXPECT_GT(inTheSet.size(), 15u);
    EXPECT_TRUE(inTheSet.contains("NPICT/photo1.jpg"));
    EXPECT_TRUE(after == inTheSet);

    // Defaults, a different shop name and an empty paper catalogue replace the in-memory data, so
    // the checks after reloadDataFiles can pass only if the restored files were read again.
    shop.data.settings = core::AppSettings {};
    shop.data.settings.shopNameText = QStringLiteral("別の店");
    shop.data.papers = catalog::PaperCatalogue {};
    ui::reloadDataFiles(*shop.doc);
    EXPECT_EQ(shop.data.settings, settings);
    EXPECT_EQ(shop.data.papers.fileBytes(), papers);
    EXPECT_EQ(shop.data.recentPapers.fileBytes(), recent);
}

} // namespace
