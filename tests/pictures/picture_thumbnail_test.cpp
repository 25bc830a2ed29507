// Thumbnails of library and import files, drawn on worker threads.

#include "core/app_paths.h"
#include "pictures/picture_thumbnail.h"
#include "pictures/thumbnail_loader.h"
#include "support/exif_jpeg.h"
#include "support/file_bytes.h"
#include "support/gui_app.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace yk;
using pictures::ThumbnailFit;

namespace {

// Size of a thumbnail cell; every drawn thumbnail must come out exactly this size.
const QSize kBox(80, 60);

// Colours differ from the white ground at the middle of the thumbnail.
bool drawnInTheMiddle(const QImage &image)
{
    // Looks at the 13 pixels of the middle row from 6 left to 6 right of the centre; any non-white
    // one counts as drawn.
    for (int dx = -6; dx <= 6; ++dx)
        if (image.pixelColor(image.width() / 2 + dx, image.height() / 2) != Qt::white)
            return true;
    return false;
}

QImage redPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

TEST(PictureThumbnail, EveryKindOfPictureFileIsDrawnAndABrokenOneIsNot)
{
    test::guiApp();
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("photo.jpg");
    ASSERT_TRUE(redPicture(640, 480).save(jpeg, "JPEG"));
    const QByteArray jpegBytes = test::readWholeFile(jpeg);
    // cut.jpg holds only the first half of a valid JPEG, so it must give no thumbnail.
    ASSERT_TRUE(
        test::writeWholeFile(dir.filePath("cut.jpg"), jpegBytes.left(jpegBytes.size() / 2)));
    ASSERT_TRUE(redPicture(30, 40).save(dir.filePath("tall.png"), "PNG"));
    ASSERT_TRUE(test::writeWholeFile(dir.filePath("dot.svg"),
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>"
        "<circle cx='5' cy='5' r='4' fill='red'/></svg>"));
    // A file with a metafile extension but text content must not be drawn either.
    ASSERT_TRUE(test::writeWholeFile(dir.filePath("junk.emf"), "not a metafile"));

    const struct {
        QString path;
        bool drawn;
    } cases[] = {
        {jpeg, true},
        {dir.filePath("tall.png"), true},
        {dir.filePath("dot.svg"), true},
        {core::resourceFolder() + "/factory/OrgLogo/サンプルロゴ.emf", true},
        {dir.filePath("cut.jpg"), false},
        {dir.filePath("junk.emf"), false},
        {dir.filePath("missing.png"), false},
    };
    // Drawn thumbnails fill the whole box whatever the picture's shape; failures, a missing file
    // included, give a null image.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QImage image = pictures::pictureThumbnail(c.path, kBox);
        EXPECT_EQ(!image.isNull(), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(image.size(), kBox);
            EXPECT_TRUE(drawnInTheMiddle(image));
        }
    }
}

TEST(PictureThumbnail, APhotographsOwnSmallPictureIsUsedWhenItShowsTheWholePhotograph)
{
    test::guiApp();
    QTemporaryDir dir;
    // The photograph is a red 400 × 300 JPEG built in memory; withExifThumbnail then embeds a
    // green picture as its camera thumbnail.
    QByteArray photo;
    {
        QBuffer buffer(&photo);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(redPicture(400, 300).save(&buffer, "JPEG"));
    }
    QImage green(160, 120, QImage::Format_RGB32);
    green.fill(Qt::green);
    const struct {
        QSize small;
        QRgb shown;
    } cases[] = {
        {{160, 120}, qRgb(0, 255, 0)}, // the camera's picture
        {{160, 90}, qRgb(255, 0, 0)}, // letterboxed: the photograph itself
        {{20, 15}, qRgb(255, 0, 0)}, // too small for the cell
    };
    // 160 × 120 has the photograph's 4:3 shape and covers the 80 × 60 cell, so the green camera
    // picture is used; 160 × 90 has another shape and 20 × 15 is smaller than the cell, so in both
    // the red photograph itself is decoded.
    for (const auto &c : cases) {
        const QString path = dir.filePath("camera.jpg");
        ASSERT_TRUE(
            test::writeWholeFile(path, test::withExifThumbnail(photo, green.scaled(c.small))));
        const QImage image = pictures::pictureThumbnail(path, kBox);
        // (40, 30) is the centre of the cell.
        const QColor middle = image.pixelColor(40, 30);
        // Red and green distances summed below 40 allow for JPEG colour loss while still telling
        // green from red.
        EXPECT_LT(
            std::abs(middle.red() - qRed(c.shown)) + std::abs(middle.green() - qGreen(c.shown)), 40)
            << c.small.width() << "x" << c.small.height();
    }
}

TEST(PictureThumbnail, WholePicturesAreCentredAndMizuhikiFillTheHeight)
{
    const struct {
        QSize picture;
        ThumbnailFit fit;
        QRect expected;
    } cases[] = {
        {{640, 480}, ThumbnailFit::Whole, {0, 0, 80, 60}},
        {{300, 400}, ThumbnailFit::Whole, {17, 0, 45, 60}},
        {{240, 100}, ThumbnailFit::Whole, {0, 13, 80, 33}},
        {{240, 100}, ThumbnailFit::SheetHeight, {-32, 0, 144, 60}}, // cut at the sides
        {{50, 100}, ThumbnailFit::SheetHeight, {0, 0, 80, 60}}, // stretched across
    };
    // Worked numbers: 300 × 400 whole scales by 60/400 = 0.15 to 45 × 60, left at (80 − 45) / 2 =
    // 17.5, given as 17; 240 × 100 scales by 80/240 to 80 × 33 at top 13; SheetHeight scales to
    // height 60, so 240 × 100 becomes 144 wide at left (80 − 144) / 2 = −32, while 50 × 100 would
    // be only 30 wide and is stretched to 80.
    for (const auto &c : cases)
        EXPECT_EQ(pictures::fittedRect(c.picture, kBox, c.fit), c.expected)
            << c.picture.width() << "x" << c.picture.height();
}

TEST(ThumbnailLoader, AnotherRequestDropsWhatIsLeftOfTheEarlierOne)
{
    test::guiApp();
    QTemporaryDir dir;
    QStringList first, second;
    for (int i = 0; i < 20; ++i) {
        first << dir.filePath(QStringLiteral("a%1.png").arg(i));
        ASSERT_TRUE(redPicture(400, 300).save(first.last(), "PNG"));
    }
    second << dir.filePath("a3.png") << QString() << dir.filePath("missing.png");

    pictures::ThumbnailLoader loader;
    QSignalSpy ready(&loader, &pictures::ThumbnailLoader::thumbnailReady);
    QSignalSpy finished(&loader, &pictures::ThumbnailLoader::finished);
    // Each request returns an id; the second is made before the first can finish, so what is left
    // of the first must be dropped.
    const int dropped = loader.request(first, kBox);
    const int kept = loader.request(second, kBox);
    // Waits up to five seconds for the finished signal.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.size(), 1);
    // finished comes once, carrying the id of the kept request.
    EXPECT_EQ(finished[0][0].toInt(), kept);
    EXPECT_FALSE(loader.busy());
    // One thumbnailReady per cell of the second list, with request id, cell index and image; only
    // cell 0, a3.png, is drawn, while the empty path and the missing file give null images.
    ASSERT_EQ(ready.size(), 3);
    for (const QList<QVariant> &r : ready) {
        EXPECT_NE(r[0].toInt(), dropped);
        const bool drawn = !r[2].value<QImage>().isNull();
        EXPECT_EQ(drawn, r[1].toInt() == 0) << "cell " << r[1].toInt();
    }
}

} // namespace

// The desktop's shared thumbnail cache: a photograph looked at once is not
// decoded again, and a thumbnail that no longer matches its file is not
// shown.
TEST(PictureThumbnail, TheDesktopsThumbnailCacheServesOnlyUnchangedFiles)
{
    test::guiApp();
    QTemporaryDir dir;
    // Points the desktop cache at the temporary folder so the user's own cache is neither read nor
    // written; the old value is put back at the end.
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", dir.filePath("cache").toUtf8());
    const QString photo = dir.filePath("photo.jpg");
    ASSERT_TRUE(redPicture(1600, 1200).save(photo, "JPEG"));
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(photo).toEncoded());
    // The stored name follows the desktop thumbnail convention: the hex MD5 of the file's URI, in
    // the normal folder.
    const QString stored = dir.filePath("cache/thumbnails/normal/")
        + QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex() + ".png";

    ASSERT_FALSE(pictures::pictureThumbnail(photo, kBox).isNull());
    const QImage written(stored);
    // The normal size is at most 128 pixels, so the 4:3 photograph is stored at 128 × 96.
    EXPECT_EQ(written.size(), QSize(128, 96));
    EXPECT_EQ(written.text("Thumb::URI"), uri);
    // The stored thumbnail must not be readable by group or others.
    EXPECT_EQ(QFileInfo(stored).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);

    // A green thumbnail under the photograph's keys shows that the cache is
    // read; changed keys or a changed file make it be decoded afresh.
    const auto plant = [&](const QString &key, const QString &value) {
        // Writes a green thumbnail carrying the photograph's current URI, modification time and
        // size, then overrides one key with the given value.
        QImage green(128, 96, QImage::Format_RGB32);
        green.fill(Qt::green);
        green.setText("Thumb::URI", uri);
        green.setText(
            "Thumb::MTime", QString::number(QFileInfo(photo).lastModified().toSecsSinceEpoch()));
        green.setText("Thumb::Size", QString::number(QFileInfo(photo).size()));
        green.setText(key, value);
        ASSERT_TRUE(green.save(stored, "PNG"));
    };
    const auto middleIsGreen = [&] {
        const QColor c = pictures::pictureThumbnail(photo, kBox).pixelColor(40, 30);
        return c.green() > 200 && c.red() < 60;
    };
    // Software is not a checked key, so the planted green thumbnail is served.
    plant("Software", "test");
    EXPECT_TRUE(middleIsGreen());
    // A wrong URI, and below a wrong modification time, make the cache entry be ignored.
    plant("Thumb::URI", "file:///elsewhere/photo.jpg");
    EXPECT_FALSE(middleIsGreen());
    plant("Thumb::MTime", "12345");
    EXPECT_FALSE(middleIsGreen());
    plant("Software", "test");
    // Rewriting the photograph at another size changes its byte size; its modification time may
    // still fall in the same second, so the size key may be all that shows the change.
    ASSERT_TRUE(redPicture(1600, 1000).save(photo, "JPEG")); // another size of file
    EXPECT_FALSE(middleIsGreen());
    // Restores the environment as it was, unsetting the variable if it had no value.
    if (oldCache.isEmpty())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache);
}
