/*
 * Tests Metafile, which reads an EMF or SVG picture from bytes or a file and plays it into a
 * target rectangle on a QPainter. Fixtures are built with EmfBuilder or written as SVG text,
 * rendered onto white images and checked pixel by pixel. The tests cover stretching the frame onto
 * the target, mapping modes and world transforms, Bézier paths, clipping that leaves the caller's
 * clip alone, bitmap row order, text placement, and load()'s cache keyed on modification time. The
 * hostile tests feed cut, random, patched and oversized input: each must give no picture, or a
 * picture that plays with a finite, positive aspect.
 */
#include "platform/metafile.h"

#include "emf_builder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace yk::platform;
using namespace yk::test;

namespace {

// Text in a metafile needs the font database, which needs an application.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A process can hold only one QGuiApplication, so one is made only if none exists yet.
        if (!QGuiApplication::instance()) {
            // argc and argv are static because QGuiApplication keeps references to them for as
            // long as it lives.
            static int argc = 1;
            static char name[] = "test_platform";
            static char *argv[] = {name, nullptr};
            new QGuiApplication(argc, argv);
        }
    }
};
// Registering the environment at namespace scope makes googletest run SetUp before the first test;
// googletest takes ownership of it.
const auto *const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

const QRgb white = qRgb(255, 255, 255);
const QRgb red = qRgb(255, 0, 0);

QImage render(const Metafile &picture, QSize size, QRectF target)
{
    QImage image(size, QImage::Format_RGB32);
    // Starting from white lets the checks treat any pixel the picture leaves untouched as white.
    image.fill(white);
    QPainter painter(&image);
    picture.play(painter, target);
    return image;
}

// A red rectangle over the middle half of a 200 × 100 pixel picture.
QByteArray redRectangleEmf()
{
    // With the builder's default frame of 20 × 10 mm and bounds of 200 × 100 pixels, the rectangle
    // from 50,25 to 150,75 is the middle half in each direction.
    EmfBuilder emf;
    emf.solidBrush(255, 0, 0).noPen().rectangle(50, 25, 150, 75);
    return emf.bytes();
}

QByteArray redRectangleSvg()
{
    // The viewBox gives the same 200 × 100 space, so this SVG draws the same rectangle as the EMF
    // above.
    return "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' "
           "viewBox='0 0 200 100'><rect x='50' y='25' width='100' height='50' "
           "fill='#ff0000'/></svg>";
}

// The red rectangle of the pictures above, played into `target`, must cover
// the middle half of the target and nothing else.
void expectMiddleHalfRed(const QImage &image, QRectF target)
{
    // For a 400 × 200 target at the origin, the middle half is 100,50 with size 200 × 100.
    const QRectF inner(target.left() + target.width() / 4, target.top() + target.height() / 4,
        target.width() / 2, target.height() / 2);
    // Every second pixel is sampled. Pixels within 2 pixels of the rectangle's edge are not
    // checked, since antialiasing and rounding may colour them either way.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QPointF c(x + 0.5, y + 0.5);
            const bool clearlyIn = inner.adjusted(2, 2, -2, -2).contains(c);
            const bool clearlyOut = !inner.adjusted(-2, -2, 2, 2).contains(c);
            if (clearlyIn)
                ASSERT_EQ(image.pixel(x, y), red) << x << "," << y;
            if (clearlyOut)
                ASSERT_EQ(image.pixel(x, y), white) << x << "," << y;
        }
    }
}

} // namespace

TEST(Metafile, FrameIsStretchedOntoAnyTarget)
{
    const auto emf = Metafile::fromData(redRectangleEmf());
    const auto svg = Metafile::fromData(redRectangleSvg());
    ASSERT_TRUE(emf);
    ASSERT_TRUE(svg);
    // Same shape, twice the size, moved, and distorted into a tall box.
    const QRectF targets[] = {{0, 0, 400, 200}, {60, 40, 200, 100}, {100, 10, 80, 260}};
    for (const QRectF &target : targets) {
        SCOPED_TRACE(QString("%1,%2 %3x%4")
                         .arg(target.x())
                         .arg(target.y())
                         .arg(target.width())
                         .arg(target.height())
                         .toStdString());
        expectMiddleHalfRed(render(*emf, {400, 300}, target), target);
        expectMiddleHalfRed(render(*svg, {400, 300}, target), target);
    }
}

TEST(Metafile, FrameAndAspectComeFromTheHeader)
{
    // Frame 30 × 10 mm at 10 pixels per millimetre; bounds twice as wide as tall.
    EmfBuilder emf(rectl(1000, 0, 4000, 1000), rectl(0, 0, 300, 150));
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    // The frame is 1000..4000 × 0..1000 in 0.01 mm, which is 10..40 × 0..10 mm. At 10 pixels per
    // mm that gives QRectF(100, 0, 300, 100).
    EXPECT_EQ(picture->frame(), QRectF(100, 0, 300, 100));
    // The aspect follows the bounds (300 / 150 = 2), not the frame's 3 : 1.
    EXPECT_DOUBLE_EQ(picture->aspect(), 2.0);

    // Empty bounds: the frame's shape stands in.
    EmfBuilder flat(rectl(0, 0, 3000, 1000), rectl(0, 0, 300, 0));
    // With a bounds height of zero the aspect comes from the frame, 3000 / 1000 = 3.
    EXPECT_DOUBLE_EQ(Metafile::fromData(flat.bytes())->aspect(), 3.0);

    EXPECT_DOUBLE_EQ(Metafile::fromData(redRectangleSvg())->aspect(), 2.0);
}

TEST(Metafile, MappingModesPlaceTheSameRectangle)
{
    // Each variant draws the picture's middle half in its own logical units.
    struct Case {
        const char *name;
        std::function<void(EmfBuilder &)> draw;
    };
    // Each case has to land on 50..150 × 25..75 in device pixels.
    const Case cases[] = {
        {"anisotropic window and viewport",
            [](EmfBuilder &e) {
                // The window starts at 1000,1000, and an extent of 2000 maps onto a viewport of
                // 200, so one logical unit is a tenth of a pixel. x 1500..2500 becomes 50..150 and
                // y 1250..1750 becomes 25..75.
                e.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
                e.add(U_EMRSETWINDOWORGEX_set(pointl(1000, 1000)));
                e.add(U_EMRSETWINDOWEXTEX_set(sizel_set(2000, 1000)));
                e.add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(200, 100)));
                e.rectangle(1500, 1250, 2500, 1750);
            }},
        {"hundredths of a millimetre, y up",
            [](EmfBuilder &e) {
                // 0.01 mm units at 10 pixels per mm make 100 units a pixel, so x 500..1500 becomes
                // 50..150. With y pointing up, -250..-750 becomes 25..75 downwards.
                e.add(U_EMRSETMAPMODE_set(U_MM_HIMETRIC));
                e.rectangle(500, -250, 1500, -750);
            }},
        {"world transform",
            [](EmfBuilder &e) {
                // x' = 2x + 50 and y' = 0.5y + 25, so 0..50 becomes 50..150 and 0..100 becomes
                // 25..75.
                e.add(U_EMRSETWORLDTRANSFORM_set(xform_set(2, 0, 0, 0.5, 50, 25)));
                e.rectangle(0, 0, 50, 100);
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EmfBuilder emf;
        emf.solidBrush(255, 0, 0).noPen();
        c.draw(emf);
        const auto picture = Metafile::fromData(emf.bytes());
        ASSERT_TRUE(picture);
        // The target is twice the picture's size, so the middle half is checked at 100..300 ×
        // 50..150.
        expectMiddleHalfRed(render(*picture, {400, 200}, {0, 0, 400, 200}), {0, 0, 400, 200});
    }
}

TEST(Metafile, BezierPathIsFilledAlongTheCurve)
{
    // One cubic from (50,80) to (150,80) bulging up to y = 20 at x = 100.
    EmfBuilder emf;
    emf.solidBrush(255, 0, 0).noPen();
    emf.add(U_EMRBEGINPATH_set());
    emf.add(U_EMRMOVETOEX_set(pointl(50, 80)));
    const U_POINTL curve[] = {pointl(50, 0), pointl(150, 0), pointl(150, 80)};
    // The control points sit at y = 0, so the curve's highest point is (80 + 0 + 0 + 80) / 8 = 20
    // at x = 100.
    emf.add(U_EMRPOLYBEZIERTO_set(rectl(50, 0, 150, 80), 3, curve));
    emf.add(U_EMRCLOSEFIGURE_set());
    emf.add(U_EMRENDPATH_set());
    emf.add(U_EMRFILLPATH_set(rectl(50, 0, 150, 80)));
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    const QImage image = render(*picture, {200, 100}, {0, 0, 200, 100});
    // Just below the apex and near the base must be filled. Just above the apex must not be.
    EXPECT_EQ(image.pixel(100, 24), red);
    EXPECT_EQ(image.pixel(100, 75), red);
    EXPECT_EQ(image.pixel(100, 16), white);
    EXPECT_EQ(image.pixel(55, 30), white); // outside the curve, inside its control box
}

TEST(Metafile, ClipLimitsTheDrawingButNeverWidensTheCallers)
{
    // Every way of clipping to the left half, then a rectangle across the
    // whole picture: only its left half shows.
    U_RGNDATAHEADER header = rgndataheader_set(1, rectl(0, 0, 100, 100));
    // The region holds one rectangle covering the left half of the 200 × 100 picture.
    U_RECTL leftHalf = rectl(0, 0, 100, 100);
    PU_RGNDATA region = rgndata_set(header, &leftHalf);
    struct Case {
        const char *name;
        std::function<void(EmfBuilder &)> clip;
    };
    const Case cases[] = {
        {"region", [&](EmfBuilder &e) { e.add(U_EMREXTSELECTCLIPRGN_set(U_RGN_COPY, region)); }},
        {"rectangle",
            [](EmfBuilder &e) { e.add(U_EMRINTERSECTCLIPRECT_set(rectl(0, 0, 100, 100))); }},
        {"excluded right half",
            [](EmfBuilder &e) { e.add(U_EMREXCLUDECLIPRECT_set(rectl(100, -10, 300, 200))); }},
        {"path",
            [](EmfBuilder &e) {
                e.add(U_EMRBEGINPATH_set());
                e.rectangle(0, 0, 100, 100);
                e.add(U_EMRENDPATH_set());
                e.add(U_EMRSELECTCLIPPATH_set(U_RGN_COPY));
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EmfBuilder emf;
        emf.solidBrush(255, 0, 0).noPen();
        c.clip(emf);
        emf.rectangle(0, 0, 200, 100);
        const auto picture = Metafile::fromData(emf.bytes());
        ASSERT_TRUE(picture);
        const QImage image = render(*picture, {200, 100}, {0, 0, 200, 100});
        EXPECT_EQ(image.pixel(50, 50), red);
        EXPECT_EQ(image.pixel(150, 50), white);
    }
    // Freed only after the loop, because the region case captures the pointer by reference.
    std::free(region);

    // The picture lifts its own clip; the caller's clip still holds.
    EmfBuilder emf;
    emf.solidBrush(255, 0, 0).noPen();
    emf.add(U_EMRINTERSECTCLIPRECT_set(rectl(0, 0, 100, 100)));
    // The fields are a region data size of 0 and the copy mode, so the record carries no region
    // and lifts the clip set just before it.
    emf.raw(U_EMR_EXTSELECTCLIPRGN, {0, U_RGN_COPY}); // no region: no clip
    emf.rectangle(0, 0, 200, 100);
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(white);
    QPainter painter(&image);
    // The caller clips at x = 160. Once the picture has lifted its own clip the rectangle reaches
    // 150 but not 170, and afterwards the painter's clip must be exactly the caller's.
    painter.setClipRect(0, 0, 160, 100);
    picture->play(painter, {0, 0, 200, 100});
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(painter.clipBoundingRect(), QRectF(0, 0, 160, 100));
    painter.end();
    EXPECT_EQ(image.pixel(150, 50), red);
    EXPECT_EQ(image.pixel(170, 50), white);
}

TEST(Metafile, BitmapsKeepTheirColoursAndRowOrder)
{
    // 2 × 2 pixels, bottom row first as bitmaps store them: the top row is
    // red, green; the bottom row blue, white.
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    char pixels[16] = {char(255), 0, 0, char(255), char(255), char(255), 0, 0, // blue, white
        0, 0, char(255), 0, char(255), 0, 0, 0}; // red, green
    EmfBuilder emf;
    // The 2 × 2 source is stretched over 200 × 100, so each source pixel becomes a 100 × 50 block.
    // The samples below sit in the middle of each block.
    emf.add(U_EMRSTRETCHDIBITS_set(rectl(0, 0, 200, 100), pointl(0, 0), pointl(200, 100),
        pointl(0, 0), pointl(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, info, 16, pixels));
    std::free(info);
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    const QImage image = render(*picture, {200, 100}, {0, 0, 200, 100});
    EXPECT_EQ(image.pixel(50, 25), red);
    EXPECT_EQ(image.pixel(150, 25), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(50, 75), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(150, 75), white);
}

TEST(Metafile, TextStandsAtItsReferencePointWithTheRecordsSpacing)
{
    // "HH" 40 pixels high, its top left at (20, 30), the second letter 30
    // pixels after the first whatever the face's own advance.
    EmfBuilder emf;
    uint16_t *face = U_Utf8ToUtf16le("DejaVu Sans", 0, nullptr);
    // A negative height of -40 asks for a character height of 40, in the usual GDI convention.
    U_LOGFONT font = logfont_set(-40, 0, 0, 0, U_FW_NORMAL, 0, 0, 0, U_ANSI_CHARSET,
        U_OUT_DEFAULT_PRECIS, U_CLIP_DEFAULT_PRECIS, U_DEFAULT_QUALITY, U_DEFAULT_PITCH, face);
    std::free(face);
    quint32 handle = 0;
    emf.add(extcreatefontindirectw_set(
        &handle, emf.handles(), reinterpret_cast<char *>(&font), nullptr));
    emf.add(selectobject_set(handle, emf.handles()));
    emf.add(U_EMRSETTEXTCOLOR_set(colorref3_set(255, 0, 0)));
    emf.add(U_EMRSETTEXTALIGN_set(U_TA_TOP | U_TA_LEFT));
    uint16_t *text = U_Utf8ToUtf16le("HH", 0, nullptr);
    // These advances override the face's own, so the second H starts 30 pixels after the first.
    uint32_t dx[] = {30, 30};
    char *body = emrtext_set(pointl(20, 30), 2, 2, text, U_ETO_NONE, rectl(0, 0, 0, 0), dx);
    emf.add(U_EMREXTTEXTOUTW_set(
        rectl(20, 30, 80, 70), U_GM_COMPATIBLE, 1, 1, reinterpret_cast<PU_EMRTEXT>(body)));
    std::free(text);
    std::free(body);
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    const QImage image = render(*picture, {200, 100}, {0, 0, 200, 100});
    auto redIn = [&](QRect area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += image.pixel(x, y) == red;
        return count;
    };
    // 28 × 45 boxes at x = 20 and x = 50 must each hold some red.
    EXPECT_GT(redIn({20, 30, 28, 45}), 50); // the first H
    EXPECT_GT(redIn({50, 30, 28, 45}), 50); // the second, 30 pixels on
    // These three boxes must hold no red: the rows above y = 28, the columns left of x = 18, and x
    // 90..110 past both advances.
    EXPECT_EQ(redIn({0, 0, 200, 28}), 0); // nothing above the top
    EXPECT_EQ(redIn({0, 0, 18, 100}), 0); // or left of the reference point
    EXPECT_EQ(redIn({90, 0, 110, 100}), 0); // or beyond the two advances
}

TEST(Metafile, LoadReadsEachFileOnceUntilItChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("knot.emf");
    // Each write sets a modification time some minutes in the past, with a later time each step,
    // so every rewrite counts as a change even within the same second.
    auto write = [&](const QByteArray &bytes, int minutesAgo) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
            QFileDevice::FileModificationTime);
    };
    // Empties the cache so loads from other tests cannot answer this one.
    Metafile::clearCache();
    write(redRectangleEmf(), 10);
    const auto first = Metafile::load(path);
    ASSERT_TRUE(first);
    // A second load returns the very same shared object, so the file was not read again.
    EXPECT_EQ(Metafile::load(path), first);

    write(redRectangleSvg(), 5);
    const auto second = Metafile::load(path);
    ASSERT_TRUE(second);
    // The newer time makes load read the file again, now as SVG, and hand out a new object.
    EXPECT_NE(second, first);
    EXPECT_EQ(Metafile::load(path), second);

    // A broken file is remembered as broken, and read again once repaired.
    write("not a picture", 3);
    // The failure is cached too; only the newer write at one minute ago makes load read the file
    // again.
    EXPECT_FALSE(Metafile::load(path));
    write(redRectangleEmf(), 1);
    EXPECT_TRUE(Metafile::load(path));

    EXPECT_FALSE(Metafile::load(dir.filePath("missing.emf")));
    // A missing file and an empty path both give no picture.
    EXPECT_FALSE(Metafile::load(QString()));
}

// ------------------------------------------------------------ hostile input
// These run again under AddressSanitizer (scripts/test); keep their names.

namespace {

void playAnything(const QByteArray &bytes)
{
    // Only input that parses is played. It must then play without harm and report a finite,
    // positive aspect.
    if (const auto picture = Metafile::fromData(bytes)) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(white);
        QPainter painter(&image);
        picture->play(painter, {0, 0, 64, 48});
        EXPECT_TRUE(std::isfinite(picture->aspect()) && picture->aspect() > 0);
    }
}

// Takes the bytes by value, so each broken case damages its own copy of the good file.
QByteArray withField(QByteArray bytes, std::size_t offset, quint32 value)
{
    qToLittleEndian<quint32>(value, bytes.data() + offset);
    return bytes;
}

} // namespace

TEST(MetafileHostile, IncompleteOrImpossibleFilesGiveNoPicture)
{
    const QByteArray good = redRectangleEmf();
    ASSERT_TRUE(Metafile::fromData(good));
    // Every strict prefix of a good file, from empty to one byte short, must be rejected.
    for (qsizetype length = 0; length < good.size(); ++length)
        EXPECT_FALSE(Metafile::fromData(good.left(length))) << "cut at " << length;

    // The fixed seed makes the noise the same on every run.
    QRandomGenerator random(7);
    for (int i = 0; i < 50; ++i) {
        QByteArray noise(int(random.bounded(1, 4096)), '\0');
        for (char &c : noise)
            c = char(random.bounded(256));
        EXPECT_FALSE(Metafile::fromData(noise));
    }

    const std::size_t frame = offsetof(U_EMRHEADER, rclFrame);
    const std::size_t device = offsetof(U_EMRHEADER, szlDevice);
    const std::size_t mm = offsetof(U_EMRHEADER, szlMillimeters);
    // The header record's size field at offset 4 gives the offset of the first record after it.
    const std::size_t firstRecord = qFromLittleEndian<quint32>(good.constData() + 4);
    // Each case changes one 32-bit field of the good file and must be rejected. The frame fields
    // sit at +0 left, +8 right and +12 bottom. The device and millimetre sizes are given as width
    // then height.
    const std::pair<const char *, QByteArray> broken[] = {
        {"frame wider than any paper", withField(good, frame + 8, 0x7fffffff)},
        {"frame without height", withField(good, frame + 12, 0)},
        {"frame inside out", withField(good, frame, 5000)},
        {"device without pixels", withField(good, device, 0)},
        {"device without millimetres", withField(good, mm + 4, 0)},
        {"negative millimetres", withField(good, mm, quint32(-100))},
        {"length past the end", withField(good, offsetof(U_EMRHEADER, nBytes), good.size() + 4)},
        {"header size past the end", withField(good, 4, 0x10000000)},
        {"record size past the end", withField(good, firstRecord + 4, 0x7ffffff0)},
        {"record size zero", withField(good, firstRecord + 4, 0)},
        {"not a metafile", withField(good, offsetof(U_EMRHEADER, dSignature), 0)},
    };
    for (const auto &[name, bytes] : broken)
        EXPECT_FALSE(Metafile::fromData(bytes)) << name;

    // A JPEG, or an SVG that is not one, is no picture either.
    EXPECT_FALSE(Metafile::fromData(QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11)));
    EXPECT_FALSE(Metafile::fromData("<svg xmlns='http://www.w3.org/2000/svg'><rect"));
}

TEST(MetafileHostile, LyingRecordsAreSkippedAndTheRestDraws)
{
    // Counts and offsets inside records that point past the record.
    EmfBuilder emf;
    emf.solidBrush(255, 0, 0).noPen();
    const U_POINTL triangle[] = {pointl(0, 0), pointl(10, 0), pointl(0, 10)};
    // The bitmap header claims 30000 × 30000 pixels while only 16 bytes of pixels follow.
    U_BITMAPINFOHEADER header = bitmapinfoheader_set(30000, 30000, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(header, nullptr);
    char pixels[16] = {};
    emf.add(U_EMRSTRETCHDIBITS_set(rectl(0, 0, 200, 100), pointl(0, 0), pointl(200, 100),
        pointl(0, 0), pointl(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, info, 16, pixels));
    std::free(info);
    // Offset 24 is the polygon's point count, right after the type, size and 16-byte bounds, and
    // it is made to claim far more points than follow.
    emf.add(U_EMRPOLYGON_set(rectl(0, 0, 10, 10), 3, triangle)).patchLast(24, 0x40000000);
    const uint32_t counts[] = {3};
    // Offset 32 is the first polygon's count in the poly-polygon record, after the bounds, polygon
    // count and total point count.
    emf.add(U_EMRPOLYPOLYGON_set(rectl(0, 0, 10, 10), 1, counts, 3, triangle))
        .patchLast(32, 0x7fffffff);
    // A scale of 1e30 and a viewport scaled by zero denominators would make the later geometry
    // unusable if applied.
    emf.add(U_EMRSETWORLDTRANSFORM_set(xform_set(1e30f, 0, 0, 1e30f, 0, 0)));
    emf.add(U_EMRSCALEVIEWPORTEXTEX_set(1, 0, 1, 0));
    // Restores far more saved states than were ever saved.
    emf.add(U_EMRRESTOREDC_set(-1000));
    // This rectangle must still come out as the middle half, so each lying record was skipped and
    // left drawing state usable.
    emf.rectangle(50, 25, 150, 75);
    const auto picture = Metafile::fromData(emf.bytes());
    ASSERT_TRUE(picture);
    expectMiddleHalfRed(render(*picture, {200, 100}, {0, 0, 200, 100}), {0, 0, 200, 100});
}

TEST(MetafileHostile, EndlessStepsGiveNoPicture)
{
    // Small records that each add a drawing step, far more than any artwork.
    EmfBuilder emf;
    // Just over a million 16-byte records that each lift the clip. fromData must refuse the file
    // instead of recording that many steps.
    emf.raw(U_EMR_EXTSELECTCLIPRGN, {0, U_RGN_COPY}, 1'000'100);
    EXPECT_FALSE(Metafile::fromData(emf.bytes()));
}

TEST(MetafileHostile, RandomDamageNeverCrashes)
{
    // A file touching most record kinds, then damaged at random places.
    EmfBuilder emf;
    emf.solidBrush(255, 0, 0);
    U_RGNDATAHEADER header = rgndataheader_set(1, rectl(0, 0, 100, 100));
    U_RECTL box = rectl(0, 0, 100, 100);
    PU_RGNDATA region = rgndata_set(header, &box);
    emf.add(U_EMREXTSELECTCLIPRGN_set(U_RGN_AND, region));
    std::free(region);
    emf.add(U_EMRSAVEDC_set());
    emf.add(U_EMRSETMAPMODE_set(U_MM_ANISOTROPIC));
    emf.add(U_EMRSETWINDOWEXTEX_set(sizel_set(100, 100)));
    emf.add(U_EMRSETVIEWPORTEXTEX_set(sizel_set(200, 100)));
    const U_POINTL pts[] = {pointl(0, 0), pointl(30, 90), pointl(60, 10), pointl(90, 80)};
    emf.add(U_EMRPOLYBEZIER_set(rectl(0, 0, 90, 90), 4, pts));
    emf.add(U_EMRPOLYGON_set(rectl(0, 0, 90, 90), 4, pts));
    const uint32_t counts[] = {2, 2};
    emf.add(U_EMRPOLYPOLYGON_set(rectl(0, 0, 90, 90), 2, counts, 4, pts));
    emf.add(U_EMRARC_set(rectl(10, 10, 90, 60), pointl(0, 0), pointl(90, 90)));
    emf.add(U_EMRRESTOREDC_set(-1));
    emf.add(U_EMRBEGINPATH_set());
    emf.add(U_EMRELLIPSE_set(rectl(10, 10, 190, 90)));
    emf.add(U_EMRENDPATH_set());
    emf.add(U_EMRSTROKEANDFILLPATH_set(rectl(10, 10, 190, 90)));
    U_BITMAPINFOHEADER bmh = bitmapinfoheader_set(2, 2, 1, 24, U_BI_RGB, 16, 0, 0, 0, 0);
    PU_BITMAPINFO info = bitmapinfo_set(bmh, nullptr);
    char pixels[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    emf.add(U_EMRSTRETCHDIBITS_set(rectl(0, 0, 20, 20), pointl(0, 0), pointl(20, 20), pointl(0, 0),
        pointl(2, 2), U_DIB_RGB_COLORS, U_SRCCOPY, info, 16, pixels));
    std::free(info);
    const QByteArray good = emf.bytes();
    ASSERT_TRUE(Metafile::fromData(good));

    QRandomGenerator random(11);
    // 10000 rounds, each with one to five hits. Offsets run from 8 up to size - 5. A third of the
    // hits write a random 32-bit word at the offset rounded down to a multiple of 4, which always
    // stays inside the file. The rest change one byte.
    for (int round = 0; round < 10000; ++round) {
        QByteArray bytes = good;
        const int hits = int(random.bounded(1, 6));
        for (int h = 0; h < hits; ++h) {
            // Past the header's checked fields, so most damage reaches the records.
            const auto at = qsizetype(random.bounded(8, int(bytes.size()) - 4));
            if (random.bounded(3) == 0)
                qToLittleEndian<quint32>(random.generate(), bytes.data() + (at & ~qsizetype(3)));
            else
                bytes[at] = char(random.bounded(256));
        }
        // Damage may leave the file valid or invalid, and either outcome is allowed. The only
        // demand is that parsing and playing complete.
        playAnything(bytes);
    }
}
