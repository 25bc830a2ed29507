// The print history's steps of the program's start: the photo purge keeps
// what still names a photograph, the last design among them.

#include "design/print_history.h"
#include "sheet/print_history_steps.h"
#include "support/file_bytes.h"
#include "support/history_file.h"
#include "support/scripted_messages.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yk;

// Today's entry names NEW.jpg and stays with its photo. The old entry names OLD.jpg and goes,
// photo and all. LAST.jpg is named only by the last design file and is kept.
TEST(PrintHistorySteps, ThePurgeDeletesOnlyThePhotographsNothingNamesAnyMore)
{
    QTemporaryDir dir;
    const core::AppPaths paths(dir.path());
    // The photo folder is made by hand inside the data folder, because the purge deletes from it.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("NPICT")));
    const QDir npict(paths.npict());
    for (const char *name : {"OLD.jpg", "NEW.jpg", "LAST.jpg"})
        ASSERT_TRUE(test::writeWholeFile(npict.filePath(QString::fromLatin1(name)), "x"));
    const QDate today(2024, 5, 31);
    const int old = design::dayNumber(QDate(2023, 1, 1));
    const int recent = design::dayNumber(today);
    ASSERT_TRUE(test::writeWholeFile(paths.file(design::PrintHistory::fileName()),
        test::historyEntry(recent, 1, test::recordBytes(test::historyDesign("NEW.jpg")))
            + test::historyEntry(old, 2, test::recordBytes(test::historyDesign("OLD.jpg")))));
    // Not read back yet when the purge runs.
    ASSERT_TRUE(test::writeWholeFile(paths.file(QStringLiteral("NOSHI.DEF")),
        test::recordBytes(test::historyDesign("LAST.jpg"))));

    sheet::ShopData data(paths);
    data.settings.photoRetention = 2;
    test::ScriptedMessages messages;
    // The date is passed in, so each entry's age is fixed.
    sheet::purgeOldHistoryPhotos(data, messages, today);

    EXPECT_TRUE(messages.shown.empty());
    QStringList left = npict.entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, (QStringList {"LAST.jpg", "NEW.jpg"}));
    // The purged entry also leaves the history file, which keeps one entry.
    EXPECT_EQ(
        test::historyEntries(test::readWholeFile(paths.file(design::PrintHistory::fileName())))
            .size(),
        1u);
}
