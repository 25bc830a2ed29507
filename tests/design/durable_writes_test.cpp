// Writes killed at random moments, per family of writers: a data file written
// whole, the print history with its thumbnails, the pattern store with its
// thumbnails. Each file must be the old or a new one afterwards, never torn
// or missing. And two programs appending to one shared history at once.

#include "design/pattern_store.h"
#include "design/print_history.h"
#include "pictures/thumbnail_file.h"
#include "platform/data_lock.h"
#include "platform/text_file.h"
#include "support/file_bytes.h"
#include "support/history_file.h"
#include "support/kill_loop.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

namespace yk::design {
namespace {

using test::readWholeFile;

const QDate kToday(2024, 6, 1);

QImage filled(QRgb colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool samePicture(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Every page is its picture from before the kills, the writer's picture, or
// (a page the writer never had time to fill) no picture.
void expectPagesOldOrNew(const QString &path, const QImage &old, int oldPages, const QImage &now)
{
    const pictures::ThumbnailFile file(path);
    for (int page = 1; page <= pictures::ThumbnailFile::kPageCount; ++page) {
        const QImage read = file.readPage(page);
        if (read.isNull()) {
            ASSERT_GT(page, oldPages) << "page " << page << " lost";
            continue;
        }
        ASSERT_TRUE(samePicture(read, now) || (page <= oldPages && samePicture(read, old)))
            << "page " << page;
    }
}

class DurableWrites : public ::testing::Test {
protected:
    QString file(const QString &name) const { return QDir(dir_.path()).filePath(name); }
    // Nothing but the files themselves and the writers' work files.
    QTemporaryDir dir_;
};

TEST_F(DurableWrites, AFileWrittenWholeIsTheOldOrTheNewOne)
{
    // Large enough that a write takes a while; the two differ in length too.
    const QByteArray a = QByteArray(300000, 'a') + "\r\n";
    const QByteArray b = QByteArray(200000, 'b') + "\r\n";
    const QString path = file(QStringLiteral("PAPER.SDT"));
    ASSERT_TRUE(test::writeWholeFile(path, a));
    int seenB = 0;
    test::killWhileWriting(
        80, 20000, [&](int i) { platform::writeFileAtomically(path, i % 2 ? a : b); },
        [&](int kill) {
            const QByteArray now = readWholeFile(path);
            ASSERT_TRUE(now == a || now == b) << "kill " << kill << ": " << now.size() << " bytes";
            seenB += now == b;
        });
    EXPECT_GT(seenB, 0); // the kills did fall between writes too
}

TEST_F(DurableWrites, AHistoryAppendKilledLeavesAWholeHistoryAndWholePages)
{
    const PrintHistory history(dir_.path());
    const QString pages = file(PrintHistory::thumbnailFileName());
    // A history of 250 entries, some with their pictures: every append
    // rewrites it.
    ASSERT_TRUE(test::writeWholeFile(history.path(), test::historyOf(100, 150)));
    constexpr int kOldPages = 20;
    const QImage old = filled(0xcc2020);
    const QImage now = filled(0x2040c0);
    {
        pictures::ThumbnailFile thumbnails(pages);
        for (int page = 1; page <= kOldPages; ++page)
            thumbnails.writePage(page, old);
    }
    size_t previous = 250;
    test::killWhileWriting(
        70, 30000,
        [&](int i) {
            history.append(
                test::historyDesign(i % 3 ? QString() : QStringLiteral("A.jpg")), kToday, now);
        },
        [&](int kill) {
            const auto entries = test::historyEntries(readWholeFile(history.path()));
            for (const auto &e : entries)
                ASSERT_TRUE(e.sound) << "kill " << kill;
            ASSERT_GE(entries.size(), previous) << "kill " << kill;
            ASSERT_FALSE(history.repair()) << "kill " << kill;
            previous = entries.size();
            expectPagesOldOrNew(pages, old, kOldPages, now);
        });
    EXPECT_GT(previous, 250u);
}

TEST_F(DurableWrites, APatternAppendKilledLeavesTheStoreWithWholeEntries)
{
    const PatternStore store(dir_.path());
    const QImage now = filled(0x20a040);
    PatternTable table;
    ASSERT_TRUE(store.append(table, 0, QStringLiteral("初め"), 1, test::historyDesign(), now));
    const QByteArray first = readWholeFile(store.path());
    // Every append of the child adds the same bytes.
    ASSERT_TRUE(store.append(table, 5, QStringLiteral("山田"), 2, test::historyDesign(), now));
    const QByteArray entry = readWholeFile(store.path()).mid(first.size());
    ASSERT_TRUE(test::writeWholeFile(store.path(), first));

    qsizetype previous = 0;
    test::killWhileWriting(
        70, 100000,
        [&](int) {
            PatternTable t = store.load();
            store.append(t, 5, QStringLiteral("山田"), 2, test::historyDesign(), now);
        },
        [&](int kill) {
            const QByteArray bytes = readWholeFile(store.path());
            ASSERT_TRUE(bytes.startsWith(first)) << "kill " << kill;
            const QByteArray added = bytes.mid(first.size());
            ASSERT_EQ(added.size() % entry.size(), 0) << "kill " << kill << ": a torn entry";
            ASSERT_EQ(added, entry.repeated(added.size() / entry.size())) << "kill " << kill;
            ASSERT_GE(added.size(), previous);
            previous = added.size();
            expectPagesOldOrNew(file(QStringLiteral("NOSHIPAT.PCX")), now, 2, now);
        });
    EXPECT_GT(previous, 0);
}

TEST_F(DurableWrites, TwoProgramsAppendingToOneHistoryKeepEveryEntry)
{
    const PrintHistory history(dir_.path());
    pid_t children[2];
    for (pid_t &child : children) {
        child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            int failed = 0;
            for (int i = 0; i < 100; ++i)
                failed += history.append(test::historyDesign(), kToday, QImage()).status
                    != PrintHistory::Appended::Status::Added;
            _exit(failed);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "appends that failed";
    }
    const auto entries = test::historyEntries(readWholeFile(history.path()));
    EXPECT_EQ(entries.size(), 200u);
    for (const auto &e : entries)
        EXPECT_TRUE(e.sound);
}

TEST_F(DurableWrites, PatternsChangedByAnotherProgramAreNeverCompactedAway)
{
    const PatternStore store(dir_.path());
    PatternTable mine;
    ASSERT_TRUE(store.append(mine, 0, QStringLiteral("初め"), 1, test::historyDesign()));
    ASSERT_TRUE(store.append(mine, 1, QStringLiteral("次"), 2, test::historyDesign()));
    // The other counter registers a pattern while this one has its table.
    PatternTable theirs = store.load();
    ASSERT_TRUE(store.append(theirs, 7, QStringLiteral("他店"), 3, test::historyDesign()));

    mine.remove(0);
    QString error;
    EXPECT_FALSE(store.compact(mine, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(mine, store.load()); // read again, with the other's pattern
    EXPECT_EQ(mine[7].name, QStringLiteral("他店"));

    // An append over a table that is out of date reads the store again too.
    PatternTable stale = theirs;
    ASSERT_TRUE(store.append(mine, 9, QStringLiteral("後"), 4, test::historyDesign()));
    ASSERT_TRUE(store.append(stale, 8, QStringLiteral("古い表"), 5, test::historyDesign()));
    EXPECT_EQ(stale, store.load());
    EXPECT_TRUE(stale[9].used());
    ASSERT_TRUE(store.compact(stale));
    const PatternTable after = store.load();
    for (int slot : {0, 1, 7, 8, 9})
        EXPECT_TRUE(after[slot].used()) << slot;
}

TEST_F(DurableWrites, AStoreInUseElsewhereIsLeftAloneWithAMessage)
{
    const PrintHistory history(dir_.path());
    ASSERT_EQ(history.append(test::historyDesign(), kToday, QImage()).status,
        PrintHistory::Appended::Status::Added);
    const QByteArray before = readWholeFile(history.path());
    // The other program holds the lock for longer than this one waits.
    const pid_t other = ::fork();
    ASSERT_NE(other, -1);
    if (other == 0) {
        const platform::DataLock lock(dir_.path());
        ::sleep(10);
        _exit(lock.held() ? 0 : 1);
    }
    ::usleep(300000);
    const PrintHistory::Appended added = history.append(test::historyDesign(), kToday, QImage());
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    EXPECT_EQ(added.status, PrintHistory::Appended::Status::Failed);
    EXPECT_EQ(added.error, platform::DataLock::inUseMessage());
    EXPECT_EQ(readWholeFile(history.path()), before);
    // Its lock goes with the program that held it.
    EXPECT_EQ(history.append(test::historyDesign(), kToday, QImage()).status,
        PrintHistory::Appended::Status::Added);
}

} // namespace
} // namespace yk::design
