#include "pictures/jpeg_structure.h"
#include "support/exif_jpeg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

using namespace yk::pictures;

// Every cut of a real file, anywhere before its end marker, is incomplete;
// the whole file, with or without bytes after the end, is complete.
TEST(JpegStructure, EveryCutShortFileIsIncomplete)
{
    QImage img(120, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (x * y) % 256, y * 3));
    for (bool progressive : {false, true}) {
        QByteArray jpeg;
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        QImageWriter w(&buf, "jpeg");
        w.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(w.write(img));
        ASSERT_TRUE(jpeg.endsWith("\xff\xd9"));

        EXPECT_TRUE(jpegIsComplete(jpeg)) << progressive;
        EXPECT_TRUE(jpegIsComplete(jpeg + QByteArray(100, '\0')));
        for (qsizetype n = 0; n < jpeg.size() - 1; ++n)
            ASSERT_FALSE(jpegIsComplete(QByteArrayView(jpeg).first(n))) << n << " " << progressive;
    }
    EXPECT_FALSE(jpegIsComplete("\x89PNG\r\n\x1a\n"));
}

TEST(JpegStructure, TheCamerasOwnThumbnailIsFoundInTheExifBlock)
{
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QByteArray plain;
    QBuffer buffer(&plain);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG"));
    QImage small(16, 12, QImage::Format_RGB32);
    small.fill(Qt::green);

    for (bool bigEndian : {false, true}) {
        const QByteArray camera = yk::test::withExifThumbnail(plain, small, bigEndian);
        const QByteArrayView found = exifThumbnail(camera);
        ASSERT_FALSE(found.isEmpty()) << bigEndian;
        EXPECT_EQ(QImage::fromData(found, "JPEG").size(), QSize(16, 12));
        EXPECT_TRUE(jpegIsComplete(camera));
        // Cut into the Exif block, nothing is found (and nothing read past it).
        EXPECT_TRUE(exifThumbnail(QByteArrayView(camera).first(60)).isEmpty());
    }
    EXPECT_TRUE(exifThumbnail(plain).isEmpty());
}
