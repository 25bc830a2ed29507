// The print history NOSHI.HIS: appending with its image numbers and bounds,
// the repair of a damaged end, the photo purge, and an append killed at any
// moment.

#include "design/print_history.h"
#include "pictures/thumbnail_file.h"
#include "support/file_bytes.h"
#include "support/history_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace yk;
using namespace yk::design;
using test::historyEntries;
using test::historyOf;
using test::readWholeFile;
using test::writeWholeFile;

namespace {

// Entries appended on this day therefore get headers starting "45292,".
const QDate kToday(2024, 1, 1); // day 45292

// Each test gets a new temporary folder; history() builds a fresh PrintHistory over it on every
// call, so each step works from the files in the folder.
class PrintHistoryTest : public ::testing::Test {
protected:
    QString file(const QString &name) const { return QDir(dir_.path()).filePath(name); }
    QByteArray historyBytes() const { return readWholeFile(file(PrintHistory::fileName())); }
    void writeHistory(const QByteArray &bytes) const
    {
        ASSERT_TRUE(writeWholeFile(file(PrintHistory::fileName()), bytes));
    }
    PrintHistory history() const { return PrintHistory(dir_.path()); }

    QTemporaryDir dir_;
};

// A single solid colour, so one pixel read back shows which thumbnail page was written.
QImage thumbnail(QColor colour)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST_F(PrintHistoryTest, AppendsNewestFirstWithItsThumbnail)
{
    const PrintHistory::Appended first
        = history().append(test::historyDesign(), kToday, thumbnail(Qt::red));
    // In an empty history the first image number is 1.
    EXPECT_EQ(first.status, PrintHistory::Appended::Status::Added);
    EXPECT_EQ(first.imageNumber, 1);
    const PrintHistory::Appended second = history().append(
        test::historyDesign(QStringLiteral("A.jpg")), kToday.addDays(1), thumbnail(Qt::blue));
    EXPECT_EQ(second.imageNumber, 2);

    const auto entries = historyEntries(historyBytes());
    ASSERT_EQ(entries.size(), 2u);
    // The newer entry comes first, with header "day,image": the day after 45292 and image 2. Only
    // this entry names a photo file.
    EXPECT_EQ(entries[0].header, "45293,2");
    EXPECT_TRUE(entries[0].photo);
    EXPECT_EQ(entries[1].header, "45292,1");
    EXPECT_FALSE(entries[1].photo);
    EXPECT_TRUE(entries[0].sound && entries[1].sound);
    // The entry is the design record as NOSHI.DEF holds it.
    EXPECT_TRUE(historyBytes().startsWith(
        "45293,2\r\n" + test::recordBytes(test::historyDesign(QStringLiteral("A.jpg")))));

    // Thumbnails are stored by image number: page 1 holds the first append's red, page 2 the
    // second's blue.
    const pictures::ThumbnailFile pcx(file(PrintHistory::thumbnailFileName()));
    EXPECT_EQ(pcx.readPage(1).pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(pcx.readPage(2).pixelColor(50, 30), QColor(Qt::blue));
}

TEST_F(PrintHistoryTest, TakesTheLowestNumberNoHeaderMarks)
{
    const QByteArray record = test::recordBytes(test::historyDesign());
    // A header marks a number only as "day,n" with n from 1 to 1200. "2,1" after the day has three
    // items, and 0, 1201 and "x" mark nothing, so in the third case 1 is still free.
    const struct {
        QList<QByteArray> headers;
        int expected;
    } cases[] = {
        {{"45292,1", "45292,2", "45292,4"}, 3},
        {{"45292,2,1", "45292,1"}, 2}, // three items mark nothing
        {{"45292,0", "45292,1201", "45292,x"}, 1},
        {{"45292,3", "45292,1", "45292,2"}, 4},
    };
    // Each case rewrites the whole file and appends with no thumbnail, checking only the number
    // taken.
    for (const auto &c : cases) {
        QByteArray bytes;
        for (const QByteArray &h : c.headers)
            bytes += h + "\r\n" + record;
        writeHistory(bytes);
        EXPECT_EQ(history().append(test::historyDesign(), kToday, QImage()).imageNumber, c.expected)
            << c.headers.join(' ').toStdString();
    }
}

// 300 plain entries: a plain sheet drops the oldest plain one, a photo
// sheet drops nothing; at 1200 entries in all the new entry takes the
// number of the entry it drops, so no kept entry shows its thumbnail.
TEST_F(PrintHistoryTest, KeepsEachKindWithinItsBound)
{
    // In the third case 899 photos are under the photo bound, so the new photo adds a 905th entry.
    // In the fourth, 900 photos are at the bound, so one photo leaves, the count stays 905 and the
    // number moves on to 906.
    const struct {
        int photos, plain;
        bool newIsPhoto;
        size_t entries;
        int number;
        QByteArray last; // the oldest kept entry's header
    } cases[] = {
        {0, 300, false, 300, 301, "45292,299"},
        {0, 300, true, 301, 301, "45292,300"},
        {899, 5, true, 905, 905, "45292,904"},
        {900, 5, true, 905, 906, "45292,905"},
        {900, 300, false, 1200, 1200, "45292,1199"},
        {900, 300, true, 1200, 900, "45292,1200"},
    };
    for (const auto &c : cases) {
        writeHistory(historyOf(c.photos, c.plain));
        const auto added = history().append(
            test::historyDesign(c.newIsPhoto ? QStringLiteral("NEW.jpg") : QString()), kToday,
            QImage());
        const auto entries = historyEntries(historyBytes());
        EXPECT_EQ(added.imageNumber, c.number) << c.photos << "/" << c.plain;
        ASSERT_EQ(entries.size(), c.entries) << c.photos << "/" << c.plain;
        EXPECT_EQ(entries.back().header, c.last) << c.photos << "/" << c.plain;
        int photos = 0;
        for (const auto &e : entries)
            photos += e.photo;
        // In every case, neither kind may end above its bound.
        EXPECT_LE(photos, PrintHistory::kPhotoLimit);
        EXPECT_LE(int(entries.size()) - photos, PrintHistory::kPlainLimit);
    }
}

TEST_F(PrintHistoryTest, AHistoryEndingInAHeaderIsLeftAlone)
{
    const QByteArray bytes = historyOf(0, 2) + "45292,3\r\n";
    // An entry with only a header makes an unfinished end; append neither repairs nor writes, and
    // reports Skipped.
    writeHistory(bytes);
    EXPECT_EQ(history().append(test::historyDesign(), kToday, QImage()).status,
        PrintHistory::Appended::Status::Skipped);
    EXPECT_EQ(historyBytes(), bytes);
}

TEST_F(PrintHistoryTest, RepairCutsAtTheFirstDamagedEntry)
{
    const QByteArray sound = historyOf(1, 2);
    QByteArray record = test::recordBytes(test::historyDesign());
    QByteArray version1 = record;
    // Replacing the record's first three bytes with " 1 " makes it a version-1 record, which the
    // repair treats as damage.
    version1.replace(0, 3, " 1 ");
    // The file ends inside the first two; the others have entries after them.
    const struct {
        const char *what;
        QByteArray tail;
    } cases[] = {
        {"a header alone", "45292,4\r\n"},
        {"a record cut short", "45292,4\r\n" + record.left(record.size() / 2)},
        {"a version-1 record", "45292,4\r\n" + version1 + historyOf(0, 1)},
        {"a header without a date", "gomi,4\r\n" + record + historyOf(0, 1)},
    };
    for (const auto &c : cases) {
        // Repair keeps exactly the sound prefix and reports true when it cut something.
        writeHistory(sound + c.tail);
        EXPECT_TRUE(history().repair()) << c.what;
        EXPECT_EQ(historyBytes(), sound) << c.what;
    }
    writeHistory(sound);
    // A whole history is left as it is, and repair reports false.
    EXPECT_FALSE(history().repair());
    EXPECT_EQ(historyBytes(), sound);
}

TEST(PurgeCutOff, GoesBackCalendarMonths)
{
    // From 31 May with 2, the cut-off lands in February, three calendar months back, with the day
    // clamped to the month's last: 28 in 2023, 29 in the leap year 2024. With 11 it goes twelve
    // months back, to 31 May 2023.
    EXPECT_EQ(purgeCutOff(QDate(2023, 5, 31), 2), QDate(2023, 2, 28));
    EXPECT_EQ(purgeCutOff(QDate(2024, 5, 31), 2), QDate(2024, 2, 29));
    EXPECT_EQ(purgeCutOff(QDate(2024, 5, 31), 11), QDate(2023, 5, 31));
    EXPECT_EQ(dayNumber(QDate(2024, 1, 1)), 45292);
}

TEST_F(PrintHistoryTest, PurgeRemovesOnlyOldPhotoEntries)
{
    const QByteArray photo = test::recordBytes(test::historyDesign(QStringLiteral("P.jpg")));
    const QByteArray plain = test::recordBytes(test::historyDesign());
    // The cut-off for 31 May 2024 with 2 months, as checked in the test above.
    const int cutOff = dayNumber(QDate(2024, 2, 29));
    writeHistory(test::historyEntry(cutOff + 1, 1, photo) + test::historyEntry(cutOff, 2, photo)
        + test::historyEntry(cutOff - 400, 3, plain) + test::historyEntry(cutOff - 1, 4, photo));
    // Photo entries dated on the cut-off or before it go, here images 2 and 4. The later photo and
    // the old plain entry stay, and a second purge finds nothing.
    EXPECT_EQ(history().purgeOldPhotos(QDate(2024, 5, 31), 2), 2);
    const auto entries = historyEntries(historyBytes());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].header, QByteArray::number(cutOff + 1) + ",1");
    EXPECT_EQ(entries[1].header, QByteArray::number(cutOff - 400) + ",3");
    EXPECT_EQ(history().purgeOldPhotos(QDate(2024, 5, 31), 2), 0);
}

// Run by the test below in a process of its own: appends until killed.
TEST(PrintHistoryChild, AppendsUntilKilled)
{
    // Set only by the parent test below; in a normal run this test is skipped.
    const QString folder = qEnvironmentVariable("YK_HISTORY_CHILD");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by AnAppendKilledAtAnyMomentLeavesAWholeHistory";
    const PrintHistory history(folder);
    // This line tells the parent, waiting in waitForReadyRead, that the child is running; the
    // flush is needed because stdout to a pipe is buffered.
    std::puts("appending");
    std::fflush(stdout);
    // Never returns: it alternates plain and photo sheets, so both bounds keep being crossed until
    // SIGKILL ends the process.
    for (int i = 0;; ++i)
        history.append(
            test::historyDesign(i % 2 ? QStringLiteral("A.jpg") : QString()), kToday, QImage());
}

TEST_F(PrintHistoryTest, AnAppendKilledAtAnyMomentLeavesAWholeHistory)
{
    // Close to capacity, so that each append rewrites a large file.
    writeHistory(historyOf(880, 290));
    // Runs this same test binary again, found through Linux's /proc, with only the child test
    // selected.
    const QString self = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    size_t previous = historyEntries(historyBytes()).size();
    // Staggered delays let the kill land at different points within an append.
    for (int delayMs : {0, 3, 7, 13, 29, 51, 97, 150}) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("YK_HISTORY_CHILD"), dir_.path());
        child.setProcessEnvironment(env);
        child.start(self, {QStringLiteral("--gtest_filter=PrintHistoryChild.*")});
        ASSERT_TRUE(child.waitForReadyRead(10000));
        QThread::msleep(delayMs);
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();

        // After each kill every entry must be whole, the count must not fall below the last one,
        // and repair must have nothing to cut.
        const auto entries = historyEntries(historyBytes());
        for (const auto &e : entries)
            ASSERT_TRUE(e.sound) << "after " << delayMs << " ms";
        EXPECT_GE(entries.size(), previous) << "after " << delayMs << " ms";
        EXPECT_FALSE(history().repair());
        previous = entries.size();
    }
}

} // namespace
