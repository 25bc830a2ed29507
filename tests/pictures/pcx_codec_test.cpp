/*
 * Checks the PCX encoder and decoder: the header fields and run-length bytes of a tiny image,
 * exact round trips into RGB32 for several sizes and formats, and that empty, cut, mislabelled or
 * damaged input gives either a null image or an RGB32 one, including runs that cross from one
 * plane into the next.
 */
#include "noise_image.h"
#include "pictures/pcx_codec.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtEndian>

using namespace yk::pictures;
using yk::test::noise;

namespace {

int u16(const QByteArray &b, int at)
{
    // Reads a little-endian 16-bit header field at a byte offset with no bounds check, so callers
    // first make sure the header is there, as the ASSERT_GE on 128 bytes does.
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

TEST(PcxCodec, WritesStandardHeaderAndPlaneRuns)
{
    QImage img(3, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(0xc5, 0x10, 0x20));
    img.setPixel(1, 0, qRgb(0x10, 0x10, 0x20));
    img.setPixel(2, 0, qRgb(0x10, 0x10, 0x20));
    const QByteArray pcx = encodePcx(img);
    ASSERT_GE(pcx.size(), 128);
    // Standard PCX header: maker byte 0x0a, version 5, encoding 1 for run-length, 8 bits per pixel
    // per plane; offset 4 is the left edge, 8 and 10 the right and bottom edges, so a 3 × 1
    // picture gives 2 and 0.
    EXPECT_EQ(pcx[0], 0x0a);
    EXPECT_EQ(pcx[1], 5);
    EXPECT_EQ(pcx[2], 1);
    EXPECT_EQ(pcx[3], 8);
    EXPECT_EQ(u16(pcx, 4), 0);
    EXPECT_EQ(u16(pcx, 8), 2); // x max
    EXPECT_EQ(u16(pcx, 10), 0); // y max
    // Three colour planes; at 66 the bytes per plane line, 3 pixels rounded up to 4; at 68 the
    // palette info field, 1.
    EXPECT_EQ(pcx[65], 3);
    EXPECT_EQ(u16(pcx, 66), 4); // an odd width is padded to even
    EXPECT_EQ(u16(pcx, 68), 1);
    // Red 0xc5 needs a count byte; runs end at each plane's end.
    const QByteArray data = pcx.mid(128);
    EXPECT_EQ(data,
        QByteArray("\xc1\xc5\xc2\x10\x00"
                   "\xc3\x10\x00"
                   "\xc3\x20\x00",
            11));
}

TEST(PcxCodec, RoundTripsExactly)
{
    // 200 equal bytes per plane row cannot fit in one run, whose count is at most 63, so the
    // encoder must split them.
    QImage wide(200, 2, QImage::Format_RGB32); // runs longer than 63
    wide.fill(qRgb(0xff, 0xc0, 0x01));
    QImage argb(4, 4, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 255));
    const QImage images[] = {noise(1, 1, 1), noise(5, 3, 2), noise(100, 60, 3), wide, argb};
    for (const QImage &img : images) {
        const QImage back = decodePcx(encodePcx(img));
        ASSERT_EQ(back.size(), img.size());
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
        // Streams the width so a failure names the image.
        EXPECT_EQ(back, img.convertToFormat(QImage::Format_RGB32)) << img.width();
    }
}

TEST(PcxCodec, RefusesWhatIsNotAWholeImage)
{
    const QByteArray good = encodePcx(noise(20, 10, 4));
    QByteArray notPcx = good;
    notPcx[0] = 'P';
    QByteArray eightBit = good;
    eightBit[65] = 1;
    // Only 200 bytes remain while the header claims a huge picture, so the decoder must refuse
    // rather than allocate or read past the end.
    QByteArray lying = good.left(200); // claims 65535 × 65535
    qToLittleEndian<quint16>(65535, lying.data() + 8);
    qToLittleEndian<quint16>(65535, lying.data() + 10);
    qToLittleEndian<quint16>(65535, lying.data() + 66);
    const QByteArray bad[] = {QByteArray(), good.left(127), good.left(good.size() - 1),
        good.left(140), notPcx, eightBit, lying};
    for (const QByteArray &b : bad)
        EXPECT_TRUE(decodePcx(b).isNull()) << b.size();

    // Damaged bytes anywhere give some picture or none, never a wild read
    // (run under the sanitizers to see).
    QRandomGenerator rng(9);
    for (int i = 0; i < 300; ++i) {
        QByteArray damaged = good;
        for (int k = 0; k < 4; ++k)
            damaged[rng.bounded(int(damaged.size()))] = char(rng.bounded(256));
        // Cuts the damaged bytes to a random length from 0 up to the whole size.
        const QImage img = decodePcx(damaged.left(rng.bounded(int(damaged.size()) + 1)));
        if (!img.isNull())
            EXPECT_EQ(img.format(), QImage::Format_RGB32);
    }

    // Other writers let a run cross from one plane into the next.
    QByteArray crossing = encodePcx(noise(2, 1, 5)).left(128);
    // 0xc6 is a run of six; the 2-pixel width gives 2 bytes per plane line, so the one run fills
    // all three planes with 0x20 and the second pixel comes out grey.
    crossing += QByteArray("\xc6\x20", 2);
    const QImage img = decodePcx(crossing);
    ASSERT_EQ(img.size(), QSize(2, 1));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0x20, 0x20, 0x20));
}
