/*
 * Checks ThumbnailFile, which keeps up to 1200 page pictures in one file: a 32-byte header, a
 * table of 1200 little-endian 64-bit record offsets, then records whose 16-byte header starts with
 * PAGE and holds a 32-bit length at byte 8, followed by the page's PCX bytes. The tests write
 * every page out of order and read it back, overwrite and clear pages, read absent or out-of-range
 * pages as null, and lose only the pages that damage touches. Repeated rewrites must stay bounded,
 * and compact must leave exactly the live records. ImageHolder::loadPage is checked against the
 * same file.
 */
#include "noise_image.h"
#include "pictures/image_error.h"
#include "pictures/image_holder.h"
#include "pictures/pcx_codec.h"
#include "pictures/thumbnail_file.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

using namespace yk::pictures;
using yk::test::noise;

namespace {

// 32 + 8 × 1200 = 9632 bytes come before the first record.
constexpr qint64 kDataStart = 32 + 8 * 1200; // header and page table
constexpr qint64 kRecordHeader = 16;

// A tiny picture that differs for every page.
QImage pageImage(int page, int variant = 0)
{
    // Red is the page's low byte and green its high byte, so pages 1..1200 all differ; blue
    // differs by pixel and, by 40 a step, by variant.
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(page & 0xff, page >> 8, (x + 3 * y + 40 * variant) & 0xff));
    return img;
}

class ThumbnailFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Every page write forces its data to disk; in memory that costs
    // nothing, so the 1200-page runs stay fast on a busy disk.
    static QString tempBase()
    {
        // Falls back to the default temporary location when /dev/shm is absent or not writable.
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        // QTemporaryDir replaces the trailing XXXXXX with a unique name.
        return shm.isDir() && shm.isWritable() ? shm.filePath() + QStringLiteral("/yk-XXXXXX")
                                               : QString();
    }

    QString path() const { return dir_.filePath(QStringLiteral("NOSHIHIS.PCX")); }
    qint64 size() const { return QFileInfo(path()).size(); }
    QByteArray bytes() const { return yk::test::readWholeFile(path()); }
    void setBytes(const QByteArray &b) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    qint64 offsetOf(int page) const
    {
        // Reads the page's entry from the current file's table at 32 + 8 × (page − 1), as pages
        // count from 1.
        return qint64(qFromLittleEndian<quint64>(bytes().constData() + 32 + 8 * (page - 1)));
    }
    // One record costs its 16-byte header plus the encoded PCX.
    qint64 recordSize(const QImage &img) const { return kRecordHeader + encodePcx(img).size(); }

    QTemporaryDir dir_ = tempBase().isEmpty() ? QTemporaryDir() : QTemporaryDir(tempBase());
};

} // namespace

TEST_F(ThumbnailFileTest, AllPagesWrittenOutOfOrderReadBackIdentical)
{
    ThumbnailFile file(path());
    // 7919 is prime, so page 7919·k mod 1200 visits every page once.
    for (int k = 0; k < ThumbnailFile::kPageCount; ++k) {
        // 7919 mod 1200 = 719, so k = 0 gives page 1, k = 1 page 720, k = 2 page 239, and so on
        // through all 1200.
        const int page = (7919 * k) % 1200 + 1;
        file.writePage(page, pageImage(page));
    }
    qint64 total = kDataStart;
    for (int page = 1; page <= ThumbnailFile::kPageCount; ++page) {
        ASSERT_EQ(file.readPage(page), pageImage(page)) << page;
        total += recordSize(pageImage(page));
    }
    // With each page written once the file holds header, table and records back to back: 9632 plus
    // the size of every record.
    EXPECT_EQ(size(), total) << "no space lost when every page is written once";
}

TEST_F(ThumbnailFileTest, OverwritingAPageLeavesTheOthers)
{
    ThumbnailFile file(path());
    file.writePage(5, pageImage(5, 0));
    file.writePage(6, pageImage(6, 0));
    // Rewriting page 5 after page 6 was written must not disturb page 6.
    file.writePage(5, pageImage(5, 1));
    EXPECT_EQ(file.readPage(5), pageImage(5, 1));
    EXPECT_EQ(file.readPage(6), pageImage(6, 0));

    // A page can be written in another size than before.
    const QImage big = noise(100, 60, 1);
    // The 100 × 60 noise picture encodes much larger than the 3 × 2 one it replaces.
    file.writePage(6, big);
    EXPECT_EQ(file.readPage(6), big);
    EXPECT_EQ(file.readPage(5), pageImage(5, 1));

    // A cleared page reads as null while its neighbour keeps its picture.
    file.clearPage(5);
    EXPECT_TRUE(file.readPage(5).isNull());
    EXPECT_EQ(file.readPage(6), big);
}

TEST_F(ThumbnailFileTest, MissingPagesReadAsNoPicture)
{
    ThumbnailFile file(path());
    EXPECT_TRUE(file.readPage(1).isNull()) << "no file";
    file.clearPage(1); // no file: nothing to do, no file made
    EXPECT_FALSE(QFile::exists(path()));
    file.writePage(2, pageImage(2));
    // Only page 2 exists: 1, 3 and 1200 were never written, and 0, 1201 and −5 lie outside
    // 1..1200; all read as null without throwing.
    for (int page : {0, 1, 3, 1200, 1201, -5})
        EXPECT_TRUE(file.readPage(page).isNull()) << page;

    for (int page : {0, 1201}) {
        // Out-of-range writes must throw ImageError with BadArgument; reaching ADD_FAILURE means
        // nothing was thrown.
        try {
            file.writePage(page, pageImage(1));
            ADD_FAILURE() << page;
        } catch (const ImageError &e) {
            EXPECT_EQ(e.code(), ImageErrorCode::BadArgument);
        }
    }

    // The holder shows nothing for a missing page, not the picture it had.
    ImageHolder holder;
    // Gives the holder a picture first, so the check shows that a failed load empties it.
    holder.create(4, 4);
    EXPECT_FALSE(holder.loadPage(path(), 3));
    EXPECT_TRUE(holder.isEmpty());
    EXPECT_TRUE(holder.loadPage(path(), 2));
    EXPECT_EQ(holder.image(), pageImage(2));
}

TEST_F(ThumbnailFileTest, DamageCostsOnlyTheDamagedPage)
{
    ThumbnailFile file(path());
    for (int page : {1, 2, 3})
        file.writePage(page, pageImage(page));
    const QByteArray good = bytes();
    const qint64 page2 = offsetOf(2);

    struct Case {
        const char *what;
        QByteArray bytes;
        QList<int> lost;
    };
    QByteArray flipped = good;
    // Flips one bit 130 bytes into page 2's PCX, inside the run-length data rather than the
    // 128-byte PCX header.
    flipped[page2 + kRecordHeader + 130] = char(flipped[page2 + kRecordHeader + 130] ^ 0x01);
    QByteArray crossed = good; // page 1's entry points at page 2's record
    // Page 1's entry, the first after the 32-byte header, gets page 2's offset; page 2 itself
    // still reads, so a record is accepted only for its own page.
    qToLittleEndian<quint64>(quint64(page2), crossed.data() + 32);
    QByteArray wild = good;
    // Page 3's entry, at 32 + 16, is set to 2^40, far past the end of the file.
    qToLittleEndian<quint64>(quint64(1) << 40, wild.data() + 32 + 16);
    QByteArray noise(20000, '\0');
    QRandomGenerator rng(3);
    for (char &c : noise)
        c = char(rng.bounded(256));
    const Case cases[] = {
        {"a crash while appending", good + QByteArray("PAGE\x07\x00\x00\x00\xff\xff", 10), {}},
        {"a flipped bit in page 2", flipped, {2}},
        {"a table entry pointing at another page", crossed, {1}},
        {"a table entry beyond the end", wild, {3}},
        {"cut inside the last page", good.left(good.size() - 5), {3}},
        {"cut inside the table", good.left(500), {1, 2, 3}},
        {"random bytes", noise, {1, 2, 3}},
        {"empty", QByteArray(), {1, 2, 3}},
    };
    // setBytes replaces the whole file before each case; the same ThumbnailFile object then reads
    // it.
    for (const Case &c : cases) {
        setBytes(c.bytes);
        for (int page : {1, 2, 3}) {
            if (c.lost.contains(page))
                EXPECT_TRUE(file.readPage(page).isNull()) << c.what << " page " << page;
            else
                EXPECT_EQ(file.readPage(page), pageImage(page)) << c.what << " page " << page;
        }
        // Writing goes on: into the same file when it is still a thumbnail
        // file, into a new one when it is not.
        file.writePage(4, pageImage(4));
        EXPECT_EQ(file.readPage(4), pageImage(4)) << c.what;
        EXPECT_EQ(file.readPage(1).isNull(), c.lost.contains(1)) << c.what;
    }
}

TEST_F(ThumbnailFileTest, ReplacedPagesAreCompactedAway)
{
    ThumbnailFile file(path());
    const QImage keep = noise(100, 60, 10);
    // Page 1200, the last table entry, holds a large picture that must survive compaction.
    file.writePage(1200, keep);
    file.writePage(7, pageImage(7));
    file.writePage(9, pageImage(9));
    // Page 9 is cleared, leaving its record as dead space for compact to drop.
    file.clearPage(9);

    // Reusing one page number again and again must not grow the file
    // without bound.
    QImage last;
    // 80 rewrites of page 1 with fresh 100 × 60 noise, which does not compress.
    for (int i = 0; i < 80; ++i) {
        last = noise(100, 60, 100 + i);
        file.writePage(1, last);
    }
    const qint64 live = recordSize(keep) + recordSize(pageImage(7)) + recordSize(last);
    // The bound allows twice the live data plus 1 MiB of slack, less than 80 large records would
    // take if none were reclaimed.
    EXPECT_LT(size(), kDataStart + 3 * live + (1 << 20));

    file.compact();
    // After compaction nothing but header, table and the three live records remains.
    EXPECT_EQ(size(), kDataStart + live);
    EXPECT_EQ(file.readPage(1), last);
    EXPECT_EQ(file.readPage(7), pageImage(7));
    EXPECT_EQ(file.readPage(1200), keep);
    EXPECT_TRUE(file.readPage(9).isNull());

    // Compaction leaves files that are not thumbnail files alone.
    setBytes("something else");
    // compact must leave a file that is not a thumbnail file untouched.
    file.compact();
    EXPECT_EQ(bytes(), QByteArray("something else"));
}

TEST_F(ThumbnailFileTest, PagesAreStandardPcxImages)
{
    const QImage img = noise(10, 7, 5);
    ThumbnailFile(path()).writePage(3, img);
    const QByteArray b = bytes();
    const qint64 at = offsetOf(3);
    // A written page has a nonzero offset in the table.
    ASSERT_GT(at, 0);
    EXPECT_EQ(b.mid(at, 4), QByteArray("PAGE"));
    // The record's length field, at byte 8 of its header, gives the size of the PCX after the
    // 16-byte header.
    const qint64 length = qFromLittleEndian<quint32>(b.constData() + at + 8);
    const QByteArray pcx = b.mid(at + kRecordHeader, length);
    // The stored bytes are exactly what encodePcx makes, and they decode back to the same picture.
    EXPECT_EQ(pcx, encodePcx(img));
    EXPECT_EQ(decodePcx(pcx), img);
}
