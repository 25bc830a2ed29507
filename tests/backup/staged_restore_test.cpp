/*
 * Tests loading a backup from a medium into the data folder. The cases cover which files and
 * picture folders a load replaces, that a backup saved without history leaves local history alone,
 * and that a copy or rename failure at any step restores the data folder and removes the staging
 * folder. They also cover the message for a missing location and how older floppy backups are
 * recognised and converted. Each case builds a fresh BackupFolders fixture, whose data folder
 * holds files with contents of the form "local NAME", so a snapshot shows which files came from
 * the medium.
 */
#include "backup/backup_copy.h"
#include "backup/staged_restore.h"
#include "backup_fixture.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace yk;
using namespace yk::backup;

namespace {

// A backup on the medium that differs from the data folder in every file.
void makeBackup(const test::BackupFolders &f)
{
    // Each file is written with the content "backup NAME". The picture folders hold names the
    // local ones lack (t9 and p7 against t1, t2 and p1), so replacing a whole folder shows up as
    // the local names vanishing, not only as new contents.
    for (const char *name : {"NOSHI.INI", "PAPER.SDT", "NOSHI.HIS", "CSTR.DIC", "NOSHIPAT.PCX",
             "Template/t9.emf", "NPICT/p7.jpg", "Logo/shop.jpg"})
        test::put(f.medium + u'/' + QString::fromLatin1(name), QByteArray("backup ") + name);
    QDir(f.medium).mkpath(QStringLiteral("Musubi")); // empty: the local one stays
}

// Both cases use the Full set and differ only in LoadParts. With {true, true}, NOSHIPAT.PCX and
// the three picture folders are replaced wholesale. With {false, false}, only the four data files
// change. In both, files the backup lacks (BUNS.SDT, NOSHIHIS.PCX, Pattern) keep their local
// contents.
TEST(BackupLoad, ReplacesFilesAndWholePictureFoldersThatTheBackupHas)
{
    struct {
        const char *what;
        BackupKind kind;
        LoadParts parts;
        test::Tree expected; // the data folder afterwards
    } const cases[] = {
        {"full", BackupKind::Full, {true, true},
            {{"NOSHI.INI", "backup NOSHI.INI"}, {"PAPER.SDT", "backup PAPER.SDT"},
                {"NOSHI.HIS", "backup NOSHI.HIS"}, {"CSTR.DIC", "backup CSTR.DIC"},
                {"BUNS.SDT", "local BUNS.SDT"}, {"NOSHIHIS.PCX", "local NOSHIHIS.PCX"},
                {"NOSHIPAT.PCX", "backup NOSHIPAT.PCX"},
                {"Template/t9.emf", "backup Template/t9.emf"},
                {"NPICT/p7.jpg", "backup NPICT/p7.jpg"}, {"Logo/shop.jpg", "backup Logo/shop.jpg"},
                {"Pattern/a.ptn", "pattern"}}},
        {"floppy: data files only", BackupKind::Full, {false, false},
            {{"NOSHI.INI", "backup NOSHI.INI"}, {"PAPER.SDT", "backup PAPER.SDT"},
                {"NOSHI.HIS", "backup NOSHI.HIS"}, {"CSTR.DIC", "backup CSTR.DIC"},
                {"BUNS.SDT", "local BUNS.SDT"}, {"NOSHIHIS.PCX", "local NOSHIHIS.PCX"},
                {"NOSHIPAT.PCX", "local NOSHIPAT.PCX"},
                {"Template/t1.emf", "local Template/t1.emf"},
                {"Template/t2.emf", "local Template/t2.emf"},
                {"NPICT/p1.jpg", "local NPICT/p1.jpg"}, {"Logo/shop.jpg", "local Logo/shop.jpg"},
                {"Pattern/a.ptn", "pattern"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::BackupFolders f;
        makeBackup(f);
        FileAccess fs;
        ASSERT_TRUE(loadBackup(f.paths, selectBackupSet(c.kind), c.parts, f.medium, fs).ok());
        EXPECT_EQ(test::snapshot(f.paths.dataFolder()), c.expected);
        EXPECT_TRUE(QFileInfo(f.paths.sub("Musubi")).isDir());
    }
}

// The backup is saved with the WithoutHistory set and then loaded with the Full set. Every other
// file on the stick was just saved from this same folder, so equality with the snapshot shows that
// the load left alone the NOSHI.HIS and NPICT/p2.jpg written after the save.
TEST(BackupLoad, ABackupWithoutHistoryKeepsTheLocalHistory)
{
    test::BackupFolders f;
    FileAccess fs;
    const QString stick = f.medium + QStringLiteral("/Backup");
    ASSERT_TRUE(
        saveBackup(f.paths, selectBackupSet(BackupKind::WithoutHistory), {}, stick, fs).ok());
    test::put(f.paths.file("NOSHI.HIS"), "printed since");
    test::put(f.paths.file("NPICT/p2.jpg"), "photo since");
    const test::Tree before = test::snapshot(f.paths.dataFolder());
    ASSERT_TRUE(loadBackup(f.paths, selectBackupSet(BackupKind::Full), {}, stick, fs).ok());
    EXPECT_EQ(test::snapshot(f.paths.dataFolder()), before);
}

// failCopy and failRename pick the copy or rename call that fails, with -1 for none, and error is
// the errno it reports. The table shows that the title follows the errno and not the step: ENOENT
// and ENOSPC give one title, while EIO and EACCES give the other.
TEST(BackupLoad, AnInterruptedLoadLeavesTheDataFolderAsItWas)
{
    struct {
        const char *what;
        int failCopy;
        int failRename;
        int error;
        const char *title;
    } const cases[] = {
        {"stick pulled out at the first file", 0, -1, ENOENT, "読み込み失敗"},
        {"stick pulled out half-way through the pictures", 5, -1, EIO, "読込失敗"},
        {"local disk full while staging", 3, -1, ENOSPC, "読み込み失敗"},
        {"refused while moving the old files aside", -1, 1, EACCES, "読込失敗"},
        {"refused at the last move", -1, 15, EACCES, "読込失敗"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::BackupFolders f;
        makeBackup(f);
        const test::Tree before = test::snapshot(f.paths.dataFolder());
        test::FaultyAccess fs;
        fs.failCopy = c.failCopy;
        fs.failRename = c.failRename;
        fs.error = c.error;
        const CopyResult r
            = loadBackup(f.paths, selectBackupSet(BackupKind::Full), {}, f.medium, fs);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        // Whichever call fails, the data folder must match its state before the load, and the
        // staging folder must not remain.
        EXPECT_EQ(test::snapshot(f.paths.dataFolder()), before);
        EXPECT_FALSE(QFileInfo::exists(f.paths.file(kStagingFolder)));
    }
}

// The location is a folder that was never created, so the load reports the not-ready text instead
// of a copy error.
TEST(BackupLoad, AMissingLocationIsNotReady)
{
    test::BackupFolders f;
    FileAccess fs;
    const CopyResult r
        = loadBackup(f.paths, selectBackupSet(BackupKind::Full), {}, f.medium + "/Backup", fs);
    EXPECT_EQ(r.text(), QStringLiteral("ディスクが準備されていません。"));
    EXPECT_EQ(r.title, QStringLiteral("読み込み失敗"));
}

// NSTKI.001 alone, or with NOSHI.INI beside it, does not mark an older backup, while NSPP.001 or
// NSSOE.001 alone does. An empty medium and a path that does not exist both give false.
TEST(OlderFloppyBackup, IsRecognisedByItsNamesAndConverted)
{
    struct {
        QStringList files;
        bool older;
    } const cases[] = {
        {{}, false},
        {{"NSTKI.001"}, false},
        {{"NSTKI.001", "NOSHI.INI"}, false},
        {{"NSPP.001"}, true},
        {{"NSSOE.001"}, true},
    };
    for (const auto &c : cases) {
        test::BackupFolders f;
        for (const QString &name : c.files)
            test::put(f.medium + u'/' + name, "x");
        EXPECT_EQ(hasOldFormatBackup(f.medium), c.older) << c.files.join(',').toStdString();
    }
    EXPECT_FALSE(hasOldFormatBackup("/nonexistent/floppy"));

    test::BackupFolders f;
    // Each pair maps an older file name on the medium to the data file it becomes. After the
    // restore, each target must hold its source's bytes, and BUNS.SDT, which has no older
    // counterpart, keeps its local contents.
    const char *pairs[][2] = {{"NSCSTR.001", "CSTR.DIC"}, {"NSPP.001", "PAPER.SDT"},
        {"NSOM.001", "OMOTE.SDT"}, {"NSINI.001", "NOSHI.INI"}, {"NSTKI.001", "TOKUI.DAT"},
        {"NSPTN.001", "PATTERN.DAT"}, {"NSSOE.001", "SOEGAKI.SDT"}};
    for (const auto &p : pairs)
        test::put(f.medium + u'/' + p[0], QByteArray("old ") + p[0]);
    FileAccess fs;
    ASSERT_TRUE(restore(f.paths, conversionPlan(f.medium), fs).ok());
    for (const auto &p : pairs)
        EXPECT_EQ(test::readWholeFile(f.paths.file(p[1])), QByteArray("old ") + p[0]) << p[1];
    EXPECT_EQ(test::readWholeFile(f.paths.file("BUNS.SDT")), "local BUNS.SDT");
}

} // namespace
