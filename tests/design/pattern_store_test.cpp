/*
 * Checks the slot-based pattern store. Entries are appended to a file, and a later entry for a
 * slot replaces an earlier one. The tests cover loading and reading records, compaction to one
 * entry per slot, and the table's insert, remove and thumbnail-page rules. They also cover a
 * failed write or a killed process during compaction, a one-time conversion of the legacy store,
 * and the photo folder cleanup. The Store helper builds a table by appends; tests then load the
 * file back, compare slot summaries and read records through the loaded table's positions.
 */
#include "design/pattern_store.h"
#include "design/photo_folder_cleaning.h"
#include "design_fixture.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace yk::design;
using yk::test::DesignFixture;
using yk::test::distinctDesign;
using yk::test::readWholeFile;
using yk::test::writeWholeFile;

namespace {

// Gives each test design its own first name line, so a record read back shows which entry it came
// from.
SheetDesign designNamed(const DesignFixture &f, const QString &name)
{
    SheetDesign d = distinctDesign(f.papers);
    d.names[0] = name;
    return d;
}

// Which slots are used, with their names and thumbnail pages.
QStringList summary(const PatternTable &t)
{
    // Lists entries as "slot:name:page" in slot order, so two tables compare by their used slots,
    // names and pages, whatever their record positions.
    QStringList out;
    for (int i = 0; i < kPatternSlots; ++i)
        if (t[i].used())
            out << QStringLiteral("%1:%2:%3").arg(i).arg(t[i].name).arg(t[i].imageNumber);
    return out;
}

// A store with an overwritten slot 3 (two entries) and slots 0 and 7.
struct Store {
    // Declared before the store, because members are built in declaration order and the store's
    // folder comes from dir.path().
    QTemporaryDir dir;
    DesignFixture f;
    PatternStore store {dir.path()};
    PatternTable table;

    Store()
    {
        add(3, QStringLiteral("古い鈴木"), 1);
        add(0, QStringLiteral("田中, 様"), 2);
        // Slot 3 again: the earlier entry for it stays in the file, and this one must win on load.
        add(3, QStringLiteral("鈴木 商店"), 1);
        add(7, QStringLiteral("佐藤"), 4);
    }
    void add(int slot, const QString &name, int image)
    {
        // ASSERT_TRUE in a void helper only leaves the helper on failure; the constructor goes on
        // to the next add.
        ASSERT_TRUE(store.append(table, slot, name, image, designNamed(f, name)));
    }
    QString nameReadFrom(const PatternTable &t, int slot)
    {
        // Starts from a fresh design, so the name seen comes from the record just read, which must
        // report itself complete.
        SheetDesign d = f.freshDesign();
        EXPECT_TRUE(store.readRecord(t, slot, d, f.context()).complete());
        return d.names[0];
    }
};

} // namespace

TEST(PatternStore, LaterEntriesWinAndCompactionKeepsOneEntryPerSlotInOrder)
{
    Store s;
    const QStringList expected {QStringLiteral("0:田中, 様:2"), QStringLiteral("3:鈴木 商店:1"),
        QStringLiteral("7:佐藤:4")};
    EXPECT_EQ(summary(s.table), expected);
    // Loading the file must rebuild the same table the appends produced, skipping the overwritten
    // first slot-3 entry.
    PatternTable loaded = s.store.load();
    EXPECT_EQ(summary(loaded), expected);
    EXPECT_EQ(s.nameReadFrom(loaded, 3), QStringLiteral("鈴木 商店"));

    ASSERT_TRUE(s.store.compact(loaded));
    EXPECT_FALSE(QFile::exists(s.store.tempPath()));
    const QStringList lines = DesignFixture::linesOf(readWholeFile(s.store.path()));
    ASSERT_EQ(lines.size(), 3 * (2 + kDesignRecordLines));
    EXPECT_EQ(lines[0], QStringLiteral("0,2"));
    EXPECT_EQ(lines[98], QStringLiteral("3,1"));
    EXPECT_EQ(lines[99], QStringLiteral("鈴木 商店"));
    // The record lines follow the name line verbatim, as the fixture writes them.
    EXPECT_EQ(lines.mid(100, kDesignRecordLines),
        DesignFixture::recordOf(designNamed(s.f, QStringLiteral("鈴木 商店"))));
    // The table points into the new file, and reading it again agrees.
    EXPECT_EQ(s.store.load(), loaded);
    for (int slot : {0, 3, 7})
        EXPECT_EQ(s.nameReadFrom(loaded, slot), loaded[slot].name);
}

TEST(PatternStore, ReadsSlotLinesAsTheyCome)
{
    DesignFixture f;
    const QByteArray record
        = DesignFixture::bytesOf(DesignFixture::recordOf(distinctDesign(f.papers)));
    // A shorter record whose first line reads " 2 ": the reader must take it as a whole entry and
    // find the next header right after its 64 lines.
    QStringList oldRecord = DesignFixture::recordOf(distinctDesign(f.papers)).mid(0, 64);
    oldRecord[0] = QStringLiteral(" 2 ");
    // Each case is a whole file and the summary that loading it must give. A header with one item,
    // three items or a page over 300 gives page 0. Slot 300 or a non-numeric slot drops that
    // entry, but its lines are still consumed, so entry B after it is read.
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList used;
    } cases[] = {
        {"slot and page", "5,3\r\nA\r\n" + record, {"5:A:3"}},
        {"converted entry", " 5 \r\nA\r\n" + record, {"5:A:0"}},
        {"three items", "5,3,1\r\nA\r\n" + record, {"5:A:0"}},
        {"page beyond 300", "5,301\r\nA\r\n" + record, {"5:A:0"}},
        {"slot beyond 299 read but dropped", "300,1\r\nA\r\n" + record + "4,2\r\nB\r\n" + record,
            {"4:B:2"}},
        {"not a number", "x,1\r\nA\r\n" + record + "4,2\r\nB\r\n" + record, {"4:B:2"}},
        {"version 2 record of 64 lines",
            "1,1\r\nA\r\n" + DesignFixture::bytesOf(oldRecord) + "2,2\r\nB\r\n" + record,
            {"1:A:1", "2:B:2"}},
        {"last entry cut short", "1,1\r\nA\r\n" + record + "2,2\r\nB\r\n" + record.left(300),
            {"1:A:1"}},
        {"bare LF line ends", "1,1\nA\n" + QByteArray(record).replace("\r\n", "\n"), {"1:A:1"}},
    };
    // Each case gets its own folder, so no file from an earlier case is read.
    for (const Case &c : cases) {
        QTemporaryDir dir;
        PatternStore store(dir.path());
        ASSERT_TRUE(writeWholeFile(store.path(), c.bytes));
        EXPECT_EQ(summary(store.load()), c.used) << c.what;
    }
}

TEST(PatternStore, DeleteInsertAndThumbnailPages)
{
    // Filled by hand, with no store or file behind the table.
    PatternTable t;
    auto use = [&t](int slot, int image) {
        t[slot].recordPosition = slot;
        t[slot].name = QString::number(slot);
        t[slot].imageNumber = image;
    };
    use(0, 1);
    use(1, 2);
    use(2, 4);
    // Pages 1, 2 and 4 are taken, so an unused slot 5 gets the lowest free page, 3; once slot 29
    // takes 3, the lowest free page is 5.
    EXPECT_EQ(t.imageNumberFor(5), 3);
    use(29, 3);
    EXPECT_EQ(t.imageNumberFor(5), 5) << "a page of a slot on another page is not reused";
    use(5, 7);
    EXPECT_EQ(t.imageNumberFor(5), 7) << "overwriting keeps the page";

    // Inserting at slot 1 pushes slot 29 out of sight to 30; deleting brings it back.
    t.insertEmpty(1);
    // insertEmpty(1) moved slot 1 up to 2 and slot 29 up to 30, leaving slot 1 empty.
    EXPECT_FALSE(t[1].used());
    EXPECT_EQ(t[2].name, QStringLiteral("1"));
    EXPECT_EQ(t[30].imageNumber, 3);
    // remove(1) shifts every slot above it down by one, undoing the insert.
    t.remove(1);
    EXPECT_EQ(t[29].imageNumber, 3);
    EXPECT_FALSE(t[30].used());
    // The last slot's pattern is lost by an insertion.
    use(299, 9);
    // Slot 299 has no room to move up, so its pattern drops off the table.
    t.insertEmpty(0);
    EXPECT_FALSE(t[299].used());
}

TEST(PatternStore, AnInjectedWriteFailureLeavesTheOldStoreAndTable)
{
    // The predicate gets the count of entries gathered; it returns false at 1 after the first
    // entry, or at 2 after both remaining entries, just before the write.
    for (int failAt : {1, 2}) {
        Store s;
        const QByteArray before = readWholeFile(s.store.path());
        PatternTable t = s.store.load();
        t.remove(0);
        const PatternTable changed = t;
        QString error;
        // On failure compact reports an error, keeps the table pointing into the old file, leaves
        // that file byte for byte as before and removes its temporary file.
        EXPECT_FALSE(s.store.compact(t, &error, [failAt](int n) { return n < failAt; }));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(t, changed);
        EXPECT_EQ(readWholeFile(s.store.path()), before);
        EXPECT_FALSE(QFile::exists(s.store.tempPath()));
    }
}

TEST(PatternStore, ACompactionKilledMidWayLeavesTheOldOrTheNewStore)
{
    // The child compacts and is killed after `killAt` entries; the last one
    // is killed after all entries were gathered, just before the write.
    for (int killAt : {1, 2}) {
        Store s;
        PatternTable t = s.store.load();
        t.remove(0);
        const QStringList oldSlots = summary(s.store.load());
        const QStringList newSlots = summary(t);
        // The forked child has its own copy of the table and store object but shares the folder,
        // so only the file shows what the child did.
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            s.store.compact(t, nullptr, [killAt](int n) {
                if (n == killAt)
                    ::kill(::getpid(), SIGKILL);
                return true;
            });
            // _exit skips destructors, so a child that somehow survives neither deletes the shared
            // temporary folder nor runs further tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Only a death by the signal shows the kill point inside compact was reached.
        ASSERT_TRUE(WIFSIGNALED(status));
        const PatternTable after = s.store.load();
        // Killed before the write, whatever it had gathered: the old store.
        EXPECT_EQ(summary(after), oldSlots) << killAt;
        // Each used slot's position must still land on a readable record with the same name.
        for (int slot = 0; slot < kPatternSlots; ++slot)
            if (after[slot].used())
                EXPECT_EQ(s.nameReadFrom(after, slot), after[slot].name);
        // The next compaction still goes through.
        PatternTable again = after;
        again.remove(0);
        ASSERT_TRUE(s.store.compact(again));
        EXPECT_EQ(summary(s.store.load()), newSlots);
    }
}

TEST(PatternStore, TheLegacyStoreIsConvertedOnce)
{
    DesignFixture f;
    QStringList record = DesignFixture::recordOf(distinctDesign(f.papers)).mid(0, 64);
    record[0] = QStringLiteral(" 1 ");
    // The copy is taken after the version line is set and before the name fields are set, so both
    // start from the same 64-line version-1 record.
    QStringList withCompany = record;
    record[9] = QStringLiteral("山田");
    record[10] = QStringLiteral("太郎");
    record[18] = QStringLiteral("   ");
    withCompany[9] = QStringLiteral("鈴木");
    withCompany[10] = QStringLiteral("花子");
    withCompany[18] = QStringLiteral("鈴木商店");
    // Legacy entries are a one-item header and a 64-line record; slot 13's record is cut to 20
    // lines, so that entry must be dropped.
    const QByteArray tokui = " 5 \r\n" + DesignFixture::bytesOf(record) + " 12 \r\n"
        + DesignFixture::bytesOf(withCompany) + " 13 \r\n"
        + DesignFixture::bytesOf(record.mid(0, 20));

    QTemporaryDir dir;
    const QString tokuiPath = QDir(dir.path()).filePath("TOKUI.DAT");
    PatternStore store(dir.path());
    // With no legacy file the conversion still succeeds and writes nothing.
    ASSERT_TRUE(convertLegacyPatterns(dir.path()));
    EXPECT_FALSE(QFile::exists(store.path())) << "no legacy store, no new one";

    ASSERT_TRUE(writeWholeFile(tokuiPath, tokui));
    ASSERT_TRUE(convertLegacyPatterns(dir.path()));
    // The legacy file is only read, never changed.
    EXPECT_EQ(readWholeFile(tokuiPath), tokui);
    PatternTable t = store.load();
    EXPECT_EQ(summary(t),
        (QStringList {
            QStringLiteral("5:山田 太郎:0"), QStringLiteral("12:鈴木 花子 : 鈴木商店:0")}));
    const QStringList lines = DesignFixture::linesOf(readWholeFile(store.path()));
    // Converted entries keep the legacy one-item header and the record verbatim; only compaction
    // rewrites the header as "slot,page".
    EXPECT_EQ(lines[0], QStringLiteral(" 5 "));
    EXPECT_EQ(lines.mid(2, 64), record);

    // Once the store exists the legacy one is never read again.
    ASSERT_TRUE(writeWholeFile(tokuiPath, " 7 \r\n" + DesignFixture::bytesOf(record)));
    const QByteArray converted = readWholeFile(store.path());
    ASSERT_TRUE(convertLegacyPatterns(dir.path()));
    EXPECT_EQ(readWholeFile(store.path()), converted);

    ASSERT_TRUE(store.compact(t));
    EXPECT_EQ(DesignFixture::linesOf(readWholeFile(store.path()))[0], QStringLiteral("5,0"));
    SheetDesign d = f.freshDesign();
    // The record copied from the legacy file still reads as version 1 after compaction.
    EXPECT_EQ(store.readRecord(t, 12, d, f.context()).version, 1);
}

TEST(PhotoFolder, KeepsWhatTheDesignTheHistoryOrAPatternNames)
{
    QTemporaryDir dir;
    QDir data(dir.path());
    // The photos the cleanup looks at sit in the NPICT subfolder of the data folder.
    data.mkdir("NPICT");
    DesignFixture f;
    SheetDesign patterned = distinctDesign(f.papers);
    patterned.photoFile = QStringLiteral("PATTERN.jpg");
    PatternStore store(dir.path());
    PatternTable t;
    ASSERT_TRUE(store.append(t, 0, QStringLiteral("A"), 1, patterned));
    SheetDesign printed = distinctDesign(f.papers);
    printed.photoFile = QStringLiteral("HISTORY.jpg");
    // A history entry naming HISTORY.jpg, in the header-and-record form of the history file.
    ASSERT_TRUE(writeWholeFile(data.filePath("NOSHI.HIS"),
        "46000,1\r\n" + DesignFixture::bytesOf(DesignFixture::recordOf(printed))));
    for (const char *name :
        {"PATTERN.jpg", "HISTORY.jpg", "CURRENT.jpg", "NOBODY.jpg", "notes.txt"})
        ASSERT_TRUE(writeWholeFile(data.filePath(QStringLiteral("NPICT/") + name), "x"));

    cleanPhotoFolder(dir.path(), QStringLiteral("CURRENT.jpg"));
    // Only NOBODY.jpg, named by no pattern, history entry or current design, is removed; notes.txt
    // stays.
    EXPECT_EQ(QDir(data.filePath("NPICT")).entryList(QDir::Files, QDir::Name),
        (QStringList {"CURRENT.jpg", "HISTORY.jpg", "PATTERN.jpg", "notes.txt"}));
}
