#include "render/photo_layer.h"
#include "render/photo_mask.h"
#include "render/picture_sizes.h"
#include "render/surface.h"

#include "design/sheet_design.h"
#include "picture_fixtures.h"
#include "pictures/image_holder.h"
#include "platform/metafile.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

using namespace yk::render;
using yk::design::SheetDesign;
using yk::pictures::ImageHolder;

namespace {

// A 4000 × 6000-dot sheet shown 400 × 600: s = 10. The photo at step 10 is
// 1500 dots high, 150 pixels on the preview.
const PageGeometry kPage {600, 600, 4000, 6000, 0, 0};
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kGreen = qRgb(0, 160, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

struct PhotoSheet {
    yk::test::PictureFolder folder;
    SheetDesign design;
    ImageHolder photo;
    PictureSizes sizes;

    PhotoSheet()
    {
        photo.setImage(yk::test::filledImage(300, 200, QColor(kRed))); // 3:2
        design.pictureFlags = yk::design::kPhotoOn;
    }
    void resize() { sizePhoto(sizes, design, kPage.pageHeightDots, photo.image().size()); }

    // The photo layer over a green sheet.
    QImage draw(PhotoLayer &layer, bool printer = false, QSize size = QSize(400, 600))
    {
        resize();
        QImage image = yk::test::filledImage(size.width(), size.height(), QColor(kGreen));
        QPainter painter(&image);
        Surface surface(&painter, size.width(), size.height(), kPage, printer);
        layer.draw(surface, design, sizes, photo);
        return image;
    }
};

} // namespace

TEST(PhotoLayer, BrightnessStepsInThousandthsOfTheRange)
{
    const struct {
        int step, offset, amount;
    } cases[] = {{0, 0, 0}, {0, 5, 26}, {-9, 5, -20}, {9, 5, 71}, {-5, 5, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(photoBrightnessAmount(c.step, c.offset), c.amount) << c.step << "+" << c.offset;
}

TEST(PhotoLayer, PlainPhotoAtItsPlaceAndBrightness)
{
    PhotoSheet sheet;
    PhotoLayer layer;
    layer.setBrightnessOffset(0);
    QImage image = sheet.draw(layer);
    // 225 × 150 centred: left = -1125 / 10 + 200 = 87.5 -> 88.
    EXPECT_EQ(image.pixel(88, 225), kRed);
    EXPECT_EQ(image.pixel(312, 374), kRed);
    EXPECT_EQ(image.pixel(87, 225), kGreen);
    EXPECT_EQ(image.pixel(313, 300), kGreen);
    EXPECT_EQ(image.pixel(200, 375), kGreen);

    sheet.design.photoBright = 1; // (1 + 0) × 20 thousandths: +5 levels
    image = sheet.draw(layer);
    EXPECT_EQ(image.pixel(200, 300), qRgb(205, 5, 5));

    sheet.design.pictureFlags = 0; // the photo off
    EXPECT_EQ(sheet.draw(layer).pixel(200, 300), kGreen);
}

TEST(PhotoMask, HandMadeTemplateIsBlackInsideAndWhiteOutside)
{
    const auto ring = yk::platform::Metafile::fromData(yk::test::ringTemplateSvg());
    ASSERT_TRUE(ring);
    const QImage mask = templateMask(*ring, QSize(100, 100)).image();
    EXPECT_EQ(mask.pixel(50, 50), kBlack);
    EXPECT_EQ(mask.pixel(50, 20), kBlack);
    EXPECT_EQ(mask.pixel(75, 50), kBlack);
    EXPECT_EQ(mask.pixel(50, 10), kWhite); // the ring itself
    EXPECT_EQ(mask.pixel(50, 4), kWhite);
    EXPECT_EQ(mask.pixel(2, 2), kWhite);
    EXPECT_EQ(mask.pixel(97, 97), kWhite);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_TRUE(mask.pixel(x, y) == kBlack || mask.pixel(x, y) == kWhite);

    // A centre on the artwork itself: no shape, nothing shows.
    const auto dot = yk::platform::Metafile::fromData(yk::test::solidSvg(10, 10, "black"));
    const QImage none = templateMask(*dot, QSize(40, 40)).image();
    EXPECT_EQ(none.pixel(20, 20), kWhite);
    EXPECT_EQ(none.pixel(0, 0), kWhite);
}

TEST(PhotoMask, FrameMaskCoversTheFrameAndItsInside)
{
    const auto frame = yk::platform::Metafile::fromData(yk::test::borderFrameSvg());
    ASSERT_TRUE(frame);
    // 102 × 102: the frame played into 1..100; its border 7..13 of 100.
    const QImage mask = frameMask(*frame, QSize(102, 102)).image();
    EXPECT_EQ(mask.pixel(51, 51), kBlack); // inside
    EXPECT_EQ(mask.pixel(51, 11), kBlack); // the frame
    EXPECT_EQ(mask.pixel(51, 4), kWhite); // outside
    EXPECT_EQ(mask.pixel(0, 0), kWhite);
    EXPECT_EQ(mask.pixel(101, 101), kWhite);
}

TEST(PhotoLayer, TemplateShowsThePhotoOnlyInsideItsShape)
{
    PhotoSheet sheet;
    sheet.design.photoSize = 10;
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("ring.svg", yk::test::ringTemplateSvg())));
    PhotoLayer layer;
    layer.setBrightnessOffset(0);
    const QImage screen = sheet.draw(layer);
    // The template is 150 × 150 around the photo's centre (200, 300); its
    // ring has a radius of 60 pixels.
    EXPECT_EQ(screen.pixel(200, 300), kRed);
    EXPECT_EQ(screen.pixel(200, 260), kRed);
    EXPECT_EQ(screen.pixel(200, 240), kBlack); // the ring's artwork over the photo
    EXPECT_EQ(screen.pixel(130, 230), kGreen); // inside the template box, outside the ring
    EXPECT_EQ(screen.pixel(100, 300), kGreen); // photo, but outside the template
    EXPECT_EQ(screen.pixel(200, 380), kGreen);

    // Paper gets the very same pixels, composed without raster operations.
    PhotoLayer printing;
    printing.setBrightnessOffset(0);
    EXPECT_EQ(sheet.draw(printing, true), screen);

    // Moved inside the photo by a quarter of its width, the shape moves and
    // where it leaves the photo it shows white.
    sheet.design.templateX = 1000; // 1000 / 2000 of the photo's width: 112.5 pixels
    const QImage moved = sheet.draw(layer);
    EXPECT_EQ(moved.pixel(200, 300), kGreen); // left of the moved ring
    EXPECT_EQ(moved.pixel(300, 300), kRed);
    EXPECT_EQ(moved.pixel(360, 300), kWhite); // in the shape, beyond the photo
    EXPECT_EQ(sheet.draw(printing, true), moved);
}

TEST(PhotoLayer, TemplateTakesPrecedenceOverFrame)
{
    PhotoSheet sheet;
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("ring.svg", yk::test::ringTemplateSvg())));
    sheet.design.frameFile = sheet.folder.write("frame.svg", yk::test::borderFrameSvg());
    sheet.design.pictureFlags |= yk::design::kFrameOn; // never made by the commands
    PhotoLayer layer;
    layer.setBrightnessOffset(0);
    const QImage image = sheet.draw(layer);
    EXPECT_EQ(image.pixel(200, 300), kRed);
    EXPECT_EQ(image.pixel(130, 230), kGreen); // cut by the ring, not by the frame
    EXPECT_EQ(image.pixel(200, 100), kGreen); // no white inside the frame
}

TEST(PhotoLayer, FrameShowsThePhotoWithinTheFrame)
{
    PhotoSheet sheet;
    ASSERT_TRUE(
        sheet.design.applyFrame(sheet.folder.write("frame.svg", yk::test::borderFrameSvg())));
    PhotoLayer layer;
    layer.setBrightnessOffset(0);
    const QImage screen = sheet.draw(layer);
    // The frame is 600 × 600 centred on a 400-wide sheet; its outer edge lies
    // 42 pixels in from its box.
    EXPECT_EQ(screen.pixel(200, 300), kRed);
    EXPECT_EQ(screen.pixel(88, 225), kRed);
    EXPECT_EQ(screen.pixel(200, 150), kWhite); // inside the frame, beyond the photo
    EXPECT_EQ(screen.pixel(200, 20), kGreen); // outside the frame
    PhotoLayer printing;
    printing.setBrightnessOffset(0);
    EXPECT_EQ(sheet.draw(printing, true), screen);
}

TEST(PhotoLayer, UnreadableCutterShowsThePhotoWhole)
{
    PhotoSheet sheet;
    ASSERT_TRUE(sheet.design.applyTemplate(sheet.folder.path("missing.emf")));
    PhotoLayer layer;
    layer.setBrightnessOffset(0);
    const QImage image = sheet.draw(layer);
    EXPECT_EQ(image.pixel(90, 230), kRed);
    EXPECT_EQ(image.pixel(310, 370), kRed);
}

TEST(PhotoLayer, TooLargeWorkingImageIsReportedOnceAndSkipped)
{
    PhotoSheet sheet;
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("ring.svg", yk::test::ringTemplateSvg())));
    sheet.design.templateSize = 30;
    sheet.design.photoSizeBase = -20; // applied to a photo at step -10: 1.1^40 larger
    yk::test::ScriptedMessages messages;
    PhotoLayer layer(&messages);

    // On the printer (s = 1) the template would be some 68000 dots square.
    const QImage printed = sheet.draw(layer, true, QSize(4000, 6000));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("イメージが大きすぎて処理できません"));
    EXPECT_EQ(messages.shown[0].buttons, yk::core::MessageButtons::Ok);
    EXPECT_EQ(printed.pixel(2000, 3000), kGreen);
    sheet.draw(layer, true, QSize(4000, 6000)); // every print is told
    EXPECT_EQ(messages.shown.size(), 2u);

    // A screen repaints after every edit: told once until something changes.
    // (A step this far out only comes from a damaged file: 1.1^50 larger.)
    sheet.design.photoSizeBase = -30;
    sheet.draw(layer);
    sheet.draw(layer);
    EXPECT_EQ(messages.shown.size(), 3u);
    sheet.design.templateSize = 29;
    sheet.draw(layer);
    EXPECT_EQ(messages.shown.size(), 4u);
}

TEST(PhotoLayer, PdfPageGetsTheComposedCutAsOneImage)
{
    PhotoSheet sheet;
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("ring.svg", yk::test::ringTemplateSvg())));
    const auto pdf = [&](bool photoOn) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(600);
            writer.setPageSize(QPageSize(QSizeF(4000 / 600.0, 6000 / 600.0), QPageSize::Inch));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            QPainter painter(&writer);
            sheet.design.pictureFlags
                = photoOn ? yk::design::kPhotoOn | yk::design::kTemplateOn : 0;
            sheet.resize();
            Surface page(&painter, 4000, 6000, kPage, true);
            PhotoLayer layer;
            layer.draw(page, sheet.design, sheet.sizes, sheet.photo);
        }
        return buffer.data();
    };
    const auto hasImage = [](const QByteArray &bytes) {
        return bytes.contains("/Subtype /Image") || bytes.contains("/Subtype/Image");
    };
    EXPECT_FALSE(hasImage(pdf(false)));
    EXPECT_TRUE(hasImage(pdf(true)));
}

TEST(PhotoLayer, CutBeyondTheWorkingBudgetIsComposedCoarserAndDrawnEnlarged)
{
    PhotoSheet sheet;
    ASSERT_TRUE(
        sheet.design.applyFrame(sheet.folder.write("frame.svg", yk::test::borderFrameSvg())));
    PhotoLayer full;
    full.setBrightnessOffset(0);
    const QImage sharp = sheet.draw(full, true);
    PhotoLayer coarse;
    coarse.setBrightnessOffset(0);
    coarse.setWorkingPixels(150 * 150); // the frame's 602 × 602 at a quarter
    const QImage enlarged = sheet.draw(coarse, true);
    // Away from the edges both show the same.
    for (const QPoint p :
        {QPoint(200, 300), QPoint(100, 240), QPoint(200, 150), QPoint(200, 20), QPoint(390, 590)})
        EXPECT_EQ(enlarged.pixel(p), sharp.pixel(p)) << p.x() << "," << p.y();
}

TEST(PhotoLayer, PhotoLargerThanTheBudgetIsWorkedOnlyWhereItShows)
{
    // A photo raised far beyond the sheet, on the printer page: only the part
    // on the paper is scaled, at the budget's resolution.
    PhotoSheet sheet;
    sheet.photo.setImage([] {
        QImage image = yk::test::filledImage(300, 200, QColor(kRed));
        QPainter p(&image);
        p.fillRect(150, 0, 150, 200, QColor(0, 0, 200)); // the right half blue
        return image;
    }());
    sheet.design.photoSize = 30; // 6.7 times the step-10 size: 1509 × 1006 on a 400 × 600 page
    yk::test::ScriptedMessages messages;
    PhotoLayer full(&messages);
    full.setBrightnessOffset(0);
    const QImage sharp = sheet.draw(full, true);
    PhotoLayer coarse(&messages);
    coarse.setBrightnessOffset(0);
    coarse.setWorkingPixels(100 * 150);
    const QImage worked = sheet.draw(coarse, true);
    EXPECT_TRUE(messages.shown.empty());
    for (const QPoint p : {QPoint(20, 20), QPoint(180, 300), QPoint(220, 300), QPoint(380, 580)})
        EXPECT_EQ(worked.pixel(p), sharp.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(worked.pixel(180, 300), kRed);
    EXPECT_EQ(worked.pixel(220, 300), qRgb(0, 0, 200));

    // Cut by a template, the same.
    ASSERT_TRUE(
        sheet.design.applyTemplate(sheet.folder.write("ring.svg", yk::test::ringTemplateSvg())));
    sheet.design.photoSizeBase = 20; // the template back at its step-10 size
    const QImage sharpCut = sheet.draw(full, true);
    const QImage workedCut = sheet.draw(coarse, true);
    for (const QPoint p : {QPoint(180, 300), QPoint(220, 300), QPoint(200, 200), QPoint(20, 20)})
        EXPECT_EQ(workedCut.pixel(p), sharpCut.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(workedCut.pixel(180, 300), kRed);
    EXPECT_EQ(workedCut.pixel(20, 20), kGreen);
}
