/*
 * Tests the raster picture holder: pixel edits (brightness, grey tables, flood fill, quarter
 * turns, resampling), creating and copying holders, saving and loading files, and drawing into a
 * painter. Each test builds its own holders, or writes files into a temporary folder owned by the
 * fixture. Failures are expected as thrown ImageError, which errorOf turns into a code so that
 * cases can sit in tables. Throughout, a failed operation must leave the holder's picture as it
 * was, and a copied holder must change independently of its source.
 */
#include "pictures/image_holder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

using namespace yk::pictures;

namespace {

// Image plugins (JPEG) need an application object.
QGuiApplication &app()
{
    // Static so that argc and argv outlive the QGuiApplication, which keeps references to them;
    // the application is built once, on the first call, and lives until the process ends.
    static int argc = 1;
    static char name[] = "test_pictures";
    static char *argv[] = {name, nullptr};
    static QGuiApplication a(argc, argv);
    return a;
}

class ImageHolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test calls this before touching a picture; later calls return the same object.
        app();
        ASSERT_TRUE(dir_.isValid());
    }
    QString path(const QString &name) const { return dir_.filePath(name); }
    // Because of ASSERT_TRUE, a failed open returns from this helper only, so the calling test
    // goes on and then fails on the missing file.
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
};

// Red rises with x and green with y, blue stays 128; for w = 64 the last column has red 63 * 255 /
// 64 = 251, so no channel reaches 255.
QImage gradient(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, 128));
    return img;
}

// Reference encoding: savePhoto must produce exactly these bytes, since it is expected to use the
// same writer at quality 80.
QByteArray jpegBytes(const QImage &img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, "jpeg");
    w.setQuality(80);
    EXPECT_TRUE(w.write(img));
    return bytes;
}

// Goes through setImage, so its conversions apply, such as flattening transparency onto white.
ImageHolder holderOf(const QImage &img)
{
    ImageHolder h;
    h.setImage(img);
    return h;
}

// Returns the code of the ImageError that f throws and requires a non-empty description; when
// nothing is thrown, the failure is recorded and BadArgument is returned so that the caller still
// has a code to compare.
ImageErrorCode errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ImageError &e) {
        EXPECT_FALSE(e.description().isEmpty());
        return e.code();
    }
    ADD_FAILURE() << "no error";
    return ImageErrorCode::BadArgument;
}

} // namespace

TEST_F(ImageHolderTest, BrightnessAddsToEveryChannelAndClamps)
{
    struct Case {
        int amount;
        int r, g, b;
    };
    // The start colour is (10, 128, 250); the amount is added to each channel and clamped to
    // 0..255. For 100: 110, 228, 350 → 255. For (2 + 5) * 20 = 140: 150, 268 → 255, 390 → 255.
    const Case cases[] = {
        {0, 10, 128, 250}, {100, 110, 228, 255}, {-100, 0, 28, 150}, {300, 255, 255, 255},
        {-300, 0, 0, 0}, {255, 255, 255, 255},
        {(2 + 5) * 20, 150, 255, 255}, // a brightness step of 2 with the usual offset 5
    };
    for (const Case &c : cases) {
        ImageHolder h;
        h.create(2, 1, QColor(10, 128, 250));
        h.adjustBrightness(c.amount);
        EXPECT_EQ(h.image().pixel(1, 0), qRgb(c.r, c.g, c.b)) << c.amount;
    }
}

TEST_F(ImageHolderTest, GreyRemapAppliesTheTableToEachChannel)
{
    GreyTable invert;
    for (int v = 0; v < 256; ++v)
        invert[v] = 255 - v;
    ImageHolder h;
    h.create(1, 1, QColor(0, 1, 200));
    h.remapGrey(invert);
    // The inverting table maps 0 → 255, 1 → 254 and 200 → 55.
    EXPECT_EQ(h.image().pixel(0, 0), qRgb(255, 254, 55));
}

TEST_F(ImageHolderTest, FloodFillStaysInsideItsBoundaryAcrossEdgesOnly)
{
    // A white picture cut by a black diagonal line from (0, 4) to (4, 0):
    // the corner region above it must not leak through the line's corners.
    ImageHolder h;
    h.create(7, 7);
    for (int i = 0; i <= 4; ++i)
        h.image().setPixel(i, 4 - i, qRgb(0, 0, 0));
    // The fill spreads across edges only, so it stops at the line x + y = 4. It covers 4 + 3 + 2 +
    // 1 = 10 pixels; (3, 0) lies inside and (4, 1) beyond the line.
    EXPECT_EQ(h.floodFill({0, 0}, Qt::white, Qt::red), 10); // the triangle x + y < 4
    EXPECT_EQ(h.image().pixel(3, 0), QColor(Qt::red).rgb());
    EXPECT_EQ(h.image().pixel(4, 1), QColor(Qt::white).rgb());
    EXPECT_EQ(h.image().pixel(6, 6), QColor(Qt::white).rgb());
    // Seeds that fill nothing: on the line, outside the picture, same colour.
    EXPECT_EQ(h.floodFill({2, 2}, Qt::white, Qt::blue), 0);
    EXPECT_EQ(h.floodFill({-1, 3}, Qt::white, Qt::blue), 0);
    EXPECT_EQ(h.floodFill({6, 6}, Qt::white, Qt::white), 0);
    EXPECT_EQ(h.floodFill({6, 6}, Qt::white, Qt::blue), 49 - 10 - 5);

    // A large spiral-free region: no recursion depth to run out of.
    ImageHolder big;
    big.create(1500, 1500);
    // 2,250,000 connected pixels from the centre, which a fill recursing once per pixel would not
    // survive.
    EXPECT_EQ(big.floodFill({750, 750}, Qt::white, Qt::black), 1500 * 1500);
}

TEST_F(ImageHolderTest, RotateTurnsByQuartersExactly)
{
    QImage src(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            src.setPixel(x, y, qRgb(x, y, 9));

    ImageHolder cw = holderOf(src);
    // The angle is in hundredths of a degree, so 9000 is a quarter turn. For this 3 × 2 source,
    // clockwise sends (0, 0) to (1, 0).
    cw.rotate(9000); // clockwise: (x, y) -> (h - 1 - y, x)
    ASSERT_EQ(cw.image().size(), QSize(2, 3));
    ImageHolder ccw = holderOf(src);
    ccw.rotate(-9000); // counter-clockwise: (x, y) -> (y, w - 1 - x)
    ASSERT_EQ(ccw.image().size(), QSize(2, 3));
    ImageHolder half = holderOf(src);
    half.rotate(18000);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(cw.image().pixel(1 - y, x), src.pixel(x, y));
            EXPECT_EQ(ccw.image().pixel(y, 2 - x), src.pixel(x, y));
            EXPECT_EQ(half.image().pixel(2 - x, 1 - y), src.pixel(x, y));
        }
    // Turning back must give the source bit for bit: quarter turns move pixels and never resample
    // them.
    cw.rotate(-9000);
    EXPECT_EQ(cw.image(), src);
    // 4500, an eighth of a turn, is refused.
    EXPECT_EQ(errorOf([&] { cw.rotate(4500); }), ImageErrorCode::BadArgument);
}

TEST_F(ImageHolderTest, ResizeResamplesSmoothly)
{
    // A fine checkerboard shrunk to a tenth averages to grey instead of
    // picking black or white pixels.
    QImage board(1000, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 1000; ++x)
            board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ImageHolder h = holderOf(board);
    h.resize(100, 60);
    ASSERT_EQ(h.image().size(), QSize(100, 60));
    // Each output pixel covers a 10 × 10 block, half black and half white, so it averages near
    // 127.5; the tolerance of 8 leaves room for the filter at the edges.
    for (QPoint p : {QPoint(0, 0), QPoint(50, 30), QPoint(99, 59)})
        EXPECT_NEAR(qRed(h.image().pixel(p)), 128, 8) << p.x();
    EXPECT_EQ(h.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(errorOf([&] { h.resize(0, 10); }), ImageErrorCode::BadArgument);
}

TEST_F(ImageHolderTest, CreateSetAndShareKeepHoldersApart)
{
    ImageHolder h;
    h.create(5, 3, QColor(1, 2, 3));
    EXPECT_EQ(h.width(), 5);
    EXPECT_EQ(h.height(), 3);
    EXPECT_EQ(h.image().pixel(4, 2), qRgb(1, 2, 3));
    EXPECT_EQ(errorOf([&] { h.create(0, 3); }), ImageErrorCode::BadArgument);
    // 20000 × 20000 is 400 million pixels, refused as TooLarge before anything is allocated, so
    // the 5 × 3 picture stays.
    EXPECT_EQ(errorOf([&] { h.create(20000, 20000); }), ImageErrorCode::TooLarge);
    EXPECT_EQ(h.width(), 5) << "a failed create keeps the picture";

    // Transparency lies on white, the paper's colour.
    QImage clear(2, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    ImageHolder t = holderOf(clear);
    // A picture with transparency is stored as RGB32, with its clear pixels made white.
    EXPECT_EQ(t.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(t.image().pixel(0, 0), qRgb(255, 255, 255));

    // The working copy of a photo is brightened and resized; the photo is not.
    ImageHolder work = h;
    work.adjustBrightness(100);
    work.resize(10, 6);
    EXPECT_EQ(h.image().pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(h.width(), 5);
}

TEST_F(ImageHolderTest, EmptyHolderOperationsRaiseNoImage)
{
    ImageHolder empty, other;
    other.create(2, 2);
    // Each operation on an empty holder raises NoImage, whichever side of combine is empty, and a
    // failed save must not leave a file behind.
    const std::function<void()> ops[] = {
        [&] { empty.resize(2, 2); },
        [&] { empty.rotate(9000); },
        [&] { empty.adjustBrightness(20); },
        [&] { empty.fill(Qt::red); },
        [&] { empty.remapGrey(GreyTable {}); },
        [&] {
            empty.floodFill({0, 0}, Qt::white, Qt::black);
        },
        [&] {
            empty.combine({0, 0}, other, RasterOp::SrcCopy);
        },
        [&] {
            other.combine({0, 0}, empty, RasterOp::SrcCopy);
        },
        [&] { empty.savePhoto(path("x.jpg")); },
        [&] { empty.savePage(path("x.pcx"), 1); },
    };
    for (const auto &op : ops)
        EXPECT_EQ(errorOf(op), ImageErrorCode::NoImage);
    EXPECT_FALSE(QFile::exists(path("x.jpg")));
    EXPECT_FALSE(QFile::exists(path("x.pcx")));
}

TEST_F(ImageHolderTest, PhotoSavesAsJpegQuality80AndLoadsBack)
{
    const QImage src = gradient(64, 48);
    ImageHolder h = holderOf(src);
    h.savePhoto(path("photo.jpg"));

    QFile f(path("photo.jpg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte with the reference encoding of the same source.
    EXPECT_EQ(f.readAll(), jpegBytes(src)) << "the same encoder at quality 80";

    ImageHolder back;
    back.load(path("photo.jpg"));
    ASSERT_EQ(back.image().size(), src.size());
    EXPECT_EQ(back.image().format(), QImage::Format_RGB32);
    for (QPoint p : {QPoint(0, 0), QPoint(32, 24), QPoint(63, 47)}) {
        // JPEG is lossy, so a tolerance of 12 per channel is allowed.
        EXPECT_NEAR(qRed(back.image().pixel(p)), qRed(src.pixel(p)), 12);
        EXPECT_NEAR(qGreen(back.image().pixel(p)), qGreen(src.pixel(p)), 12);
    }

    // The content decides the format, and bytes after the end marker are
    // harmless.
    writeBytes("really-a-jpeg.png", jpegBytes(src) + QByteArray("trailing bytes"));
    back.load(path("really-a-jpeg.png"));
    EXPECT_EQ(back.image().size(), src.size());

    // A progressive file has several scans with tables between them.
    QByteArray progressive;
    {
        QBuffer buf(&progressive);
        buf.open(QIODevice::WriteOnly);
        QImageWriter w(&buf, "jpeg");
        w.setProgressiveScanWrite(true);
        ASSERT_TRUE(w.write(gradient(300, 200)));
    }
    // FF DA is the JPEG start-of-scan marker; finding more than one shows the writer really
    // produced several scans.
    ASSERT_GT(progressive.count("\xff\xda"), 1);
    writeBytes("progressive.jpg", progressive);
    back.load(path("progressive.jpg"));
    EXPECT_EQ(back.image().size(), QSize(300, 200));

    // The folder does not exist, so the save fails with WriteFailed.
    EXPECT_EQ(errorOf([&] { h.savePhoto(path("no-such-folder/photo.jpg")); }),
        ImageErrorCode::WriteFailed);
}

TEST_F(ImageHolderTest, BrokenFilesRaiseErrorsAndKeepThePicture)
{
    // Detailed enough that half the file lies in the scan data, where the
    // decoder would pad the rest with grey and report success.
    QImage detailed(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            detailed.setPixel(x, y, qRgb(x % 256, (x * y) % 256, 128));
    const QByteArray jpeg = jpegBytes(detailed);
    // The scan data must start before the halfway point, so the cut at half lands inside the scan
    // data.
    ASSERT_LT(jpeg.indexOf("\xff\xda"), jpeg.size() / 2);
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        gradient(64, 48).save(&buf, "PNG");
    }
    QByteArray noise(4096, '\0');
    QRandomGenerator rng(7);
    for (char &c : noise)
        c = static_cast<char>(rng.bounded(256));
    // A picture header claiming 20000 × 20000 pixels and holding none.
    const QByteArray hugePpm("P6\n20000 20000\n255\n\x01\x02\x03", 21);

    struct Case {
        const char *name;
        QByteArray bytes;
        ImageErrorCode code;
    };
    // Each broken input must raise NotAnImage, except the header that promises too many pixels,
    // which must raise TooLarge. After each failure the 3 × 3 picture must still be there.
    const Case cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() / 2), ImageErrorCode::NotAnImage},
        {"cut-before-scan.jpg", jpeg.left(300), ImageErrorCode::NotAnImage},
        {"cut.png", png.left(png.size() / 2), ImageErrorCode::NotAnImage},
        {"noise.jpg", noise, ImageErrorCode::NotAnImage},
        {"noise-with-jpeg-start.jpg", QByteArray("\xff\xd8\xff", 3) + noise,
            ImageErrorCode::NotAnImage},
        {"empty.bmp", QByteArray(), ImageErrorCode::NotAnImage},
        {"text.png", QByteArray("not a picture\r\n"), ImageErrorCode::NotAnImage},
        {"huge.ppm", hugePpm, ImageErrorCode::TooLarge},
    };
    ImageHolder h;
    h.create(3, 3, QColor(9, 9, 9));
    for (const Case &c : cases) {
        writeBytes(c.name, c.bytes);
        EXPECT_EQ(errorOf([&] { h.load(path(c.name)); }), c.code) << c.name;
        EXPECT_EQ(h.image().pixel(0, 0), qRgb(9, 9, 9)) << c.name;
    }
    EXPECT_EQ(errorOf([&] { h.load(path("missing.jpg")); }), ImageErrorCode::FileNotFound);
    // A folder exists but cannot be read as a picture, so it gives FileUnreadable, not
    // FileNotFound.
    EXPECT_EQ(errorOf([&] { h.load(dir_.path()); }), ImageErrorCode::FileUnreadable);

    try {
        h.load(path("cut.jpg"));
    } catch (const ImageError &e) {
        // number() is the code as an integer, and the description names the file that failed.
        EXPECT_EQ(e.number(), int(ImageErrorCode::NotAnImage));
        EXPECT_TRUE(e.description().contains(QStringLiteral("cut.jpg")));
    }
}

TEST_F(ImageHolderTest, RendersIntoAnyPainter)
{
    ImageHolder h;
    h.create(2, 2, QColor(10, 20, 30));
    QImage target(6, 6, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        // The 2 × 2 picture is stretched over (1, 1) to (4, 4), while the outer ring keeps its
        // white.
        h.render(p, QRect(1, 1, 4, 4)); // scaled to the rectangle
        // Rendering an empty holder throws nothing and paints nothing.
        ImageHolder().render(p, QRect(0, 0, 6, 6)); // an empty holder draws nothing
    }
    EXPECT_EQ(target.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(4, 4), qRgb(10, 20, 30));
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));

    // A vector device draws plainly but cannot combine bits with the page.
    QPdfWriter pdf(path("page.pdf"));
    QPainter p(&pdf);
    h.render(p, QRect(0, 0, 100, 100));
    // On the PDF painter a plain draw succeeds, but any raster operation that mixes bits with the
    // page raises BadArgument.
    EXPECT_EQ(errorOf([&] { h.render(p, QRect(0, 0, 100, 100), RasterOp::SrcAnd); }),
        ImageErrorCode::BadArgument);
}
