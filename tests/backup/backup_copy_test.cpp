/*
 * Checks saveBackup for each backup kind and part selection, its failure texts for each errno, a
 * missing target, and the size helpers that decide whether a medium has room. Copies go through
 * FileAccess or FaultyAccess. Results are compared byte for byte with snapshots of the target
 * folder, and messages are caught by ScriptedMessages.
 */
#include "backup/backup_copy.h"
#include "backup/backup_sizes.h"
#include "backup_fixture.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace yk;
using namespace yk::backup;

namespace {

struct SaveCase {
    const char *what;
    BackupKind kind;
    // Both flags off copies only the data files, as the floppy case shows.
    SaveParts parts;
    QStringList present;
    QStringList absent;
};

TEST(BackupSave, CopiesTheSetAsEachUseAsksAndDeletesNothing)
{
    const SaveCase cases[] = {
        {"full with pictures", BackupKind::Full, {true, true},
            {"NOSHI.INI", "PAPER.SDT", "NOSHI.HIS", "BUNS.SDT", "NOSHIHIS.PCX", "NOSHIPAT.PCX",
                "Template/t1.emf", "Template/t2.emf", "NPICT/p1.jpg", "Logo/shop.jpg"},
            {"Pattern/a.ptn"}},
        {"without the history", BackupKind::WithoutHistory, {true, true},
            {"NOSHI.INI", "NOSHIPAT.PCX", "Template/t1.emf", "Logo/shop.jpg"},
            {"NOSHI.HIS", "NOSHIHIS.PCX", "NPICT/p1.jpg"}},
        {"floppy: the data files alone", BackupKind::Full, {false, false},
            {"NOSHI.INI", "NOSHI.HIS", "BUNS.SDT"}, {"NOSHIPAT.PCX", "Template/t1.emf"}},
    };
    for (const SaveCase &c : cases) {
        SCOPED_TRACE(c.what);
        test::BackupFolders f;
        const QString location = f.medium + QStringLiteral("/Backup");
        // Files already in the target show that saving overwrites what it copies and deletes
        // nothing else.
        test::put(location + QStringLiteral("/OLD.TXT"), "earlier");
        test::put(location + QStringLiteral("/NOSHI.INI"), "an older backup's settings");
        FileAccess fs;
        ASSERT_TRUE(saveBackup(f.paths, selectBackupSet(c.kind), c.parts, location, fs).ok());
        const test::Tree saved = test::snapshot(location);
        for (const QString &name : c.present)
            EXPECT_EQ(saved.at(name), test::readWholeFile(f.paths.file(name))) << name;
        for (const QString &name : c.absent)
            EXPECT_FALSE(saved.contains(name)) << name;
        EXPECT_EQ(saved.at("OLD.TXT"), "earlier");
        // No temporary .part file may remain after a successful save.
        for (const auto &[name, bytes] : saved)
            EXPECT_FALSE(name.endsWith(".part")) << name;
    }
}

struct FailureCase {
    int error;
    const char *text;
};

TEST(BackupSave, AFailureStopsWithItsMessageAndLeavesNoHalfFile)
{
    const FailureCase cases[] = {
        {ENOSPC, "ディスクの空き容量が足りません。"}, {EDQUOT, "ディスクの空き容量が足りません。"},
        {EROFS, "ディスクに書き込めません。"}, {EACCES, "ディスクに書き込めません。"},
        {EIO, "ディスクが準備されていません。"}, {ENAMETOOLONG, nullptr}, // the system's own words
    };
    for (const FailureCase &c : cases) {
        SCOPED_TRACE(c.error);
        test::BackupFolders f;
        test::put(f.medium + QStringLiteral("/PAPER.SDT"), "the paper list saved last week");
        test::FaultyAccess fs;
        fs.error = c.error;
        // The second copy fails, so the target must keep the copied NOSHI.INI and its older
        // PAPER.SDT untouched.
        fs.failCopy = 1; // NOSHI.INI goes through, PAPER.SDT fails
        const CopyResult r
            = saveBackup(f.paths, selectBackupSet(BackupKind::Full), {}, f.medium, fs);
        test::ScriptedMessages messages;
        // tellResult returns false for a failure and shows exactly one error box titled 保存失敗.
        EXPECT_FALSE(tellResult(r, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].title, QStringLiteral("保存失敗"));
        EXPECT_EQ(messages.shown[0].icon, core::MessageIcon::Error);
        // Errors without a text of their own fall back to strerror, decoded in the local encoding.
        EXPECT_EQ(messages.shown[0].text,
            c.text ? QString::fromUtf8(c.text) : QString::fromLocal8Bit(strerror(c.error)));
        const test::Tree saved = test::snapshot(f.medium);
        EXPECT_EQ(saved,
            (test::Tree {{"NOSHI.INI", "local NOSHI.INI"},
                {"PAPER.SDT", "the paper list saved last week"}}));
    }
}

TEST(BackupSave, AStickThatIsGoneIsNotReadyAndNothingIsMadeInItsPlace)
{
    test::BackupFolders f;
    const QString gone = f.medium + QStringLiteral("/DUVA");
    FileAccess fs;
    const CopyResult r
        = saveBackup(f.paths, selectBackupSet(BackupKind::Full), {}, gone + "/Backup", fs);
    EXPECT_EQ(r.text(), QStringLiteral("ディスクが準備されていません。"));
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(BackupSizes, UnitsTextsAndTheRedState)
{
    test::BackupFolders f;
    const QString folder = f.medium + QStringLiteral("/sizes");
    test::put(folder + "/one", QByteArray(1, 'x'));
    test::put(folder + "/unit", QByteArray(4096, 'x'));
    test::put(folder + "/unit-and-one", QByteArray(4097, 'x'));
    test::put(folder + "/empty", QByteArray());
    // Usage counts 4096-byte units rounded up: 1 byte takes 1, 4096 bytes take 1, 4097 take 2, an
    // empty file none, and a missing folder gives 0.
    EXPECT_EQ(folderUsage(folder), 1 + 1 + 2);
    EXPECT_EQ(folderUsage(folder + "/missing"), 0);

    struct {
        qint64 units;
        qint64 free;
        const char *needed;
        bool refused;
    } const cases[] = {
        {640, 3, "必要な容量 = 3Mbyte", false},
        {640, 2, "必要な容量 = 3Mbyte", true},
        {1000, 4, "必要な容量 = 4Mbyte", false},
        {100, 0, "必要な容量 = 400Kbyte", true},
        {255, 1, "必要な容量 = 1,020Kbyte", false},
        {256 * 1500, 1499, "必要な容量 = 1,500Mbyte", true},
        {0, 0, "必要な容量 = 0Kbyte", false},
    };
    // One unit is 4 Kbyte. 640 units are 2560 Kbyte, shown rounded up as 3 Mbyte, so 2 Mbyte free
    // is refused while 3 is enough. Below 1024 Kbyte the figure stays in Kbyte: 255 units give
    // 1,020Kbyte.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(neededSizeText(c.units), QString::fromUtf8(c.needed));
        EXPECT_EQ(tooLittleSpace(c.free, c.units), c.refused);
    }
    // Figures get thousands separators.
    EXPECT_EQ(freeSizeText(12345), QStringLiteral("空き  容量 = 12,345Mbyte"));
    EXPECT_GT(freeMegabytes(f.medium), 0);

    // Each picture file and folder of the set counts; the data files do not.
    const qint64 needed = neededUnits(f.paths, selectBackupSet(BackupKind::Full));
    EXPECT_EQ(needed, 2 /* pcx */ + 2 /* Template */ + 1 /* NPICT */ + 1 /* Logo */);
}

} // namespace
