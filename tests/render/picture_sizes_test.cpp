/*
 * Checks how sheet pictures get their sizes in dots from design steps, and where they land on a
 * surface. `sizePhoto` fills a `PictureSizes` from a `SheetDesign`, the page height and the
 * photo's pixel size. `sizeLogo` fills it from the logo's aspect. `mizuhikiRect`, `frameRect`,
 * `pictureRect` and `backgroundPictureRect` turn sizes into rectangles on a preview or printer
 * surface. Expected values are worked out from the page height, so a change to the step rule shows
 * up as exact numbers.
 */
#include "render/picture_geometry.h"
#include "render/picture_sizes.h"
#include "render/surface.h"

#include "design/sheet_design.h"
#include "picture_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <cmath>

using namespace yk::render;
using yk::design::SheetDesign;

namespace {

// 8000 dots high, so a step-10 photo is 8000 div 4 = 2000 dots and a step-10 logo 8000 div 6 =
// 1333.
constexpr int kPageHeight = 8000;

// Only the photo is switched on; every other picture field keeps its default.
SheetDesign designWithPhoto(int photoStep)
{
    SheetDesign d;
    d.pictureFlags = yk::design::kPhotoOn;
    d.photoSize = photoStep;
    return d;
}

} // namespace

TEST(PictureSizes, PhotoIsAQuarterOfTheSheetAtStepTenAndGrowsByATenthAStep)
{
    // Height is round(1.1^(step − 10) × 8000) div 4. For step 9: 8000 / 1.1 = 7272.7, rounded to
    // 7273, div 4 gives 1818.
    const struct {
        int step;
        int height;
    } cases[] = {
        {10, 2000},
        {11, 2200}, // 8800 div 4
        {12, 2420}, // 9680 div 4
        {9, 1818}, // round(7272.7) div 4
        {8, 1653}, // round(6611.57) div 4
        {30, int(std::nearbyint(std::pow(1.1, 20) * kPageHeight)) / 4},
    };
    for (const auto &c : cases) {
        PictureSizes sizes;
        sizePhoto(sizes, designWithPhoto(c.step), kPageHeight, QSize(1500, 1000));
        EXPECT_EQ(sizes.photoHeight, c.height) << "step " << c.step;
        // Width follows the 1500 × 1000 photo's 3:2 shape, e.g. step 11: 2200 × 1.5 = 3300.
        EXPECT_EQ(sizes.photoWidth, int(std::nearbyint(1.5 * c.height))) << "step " << c.step;
    }
    // A photo with no size gives a width of 0.
    PictureSizes none;
    sizePhoto(none, designWithPhoto(10), kPageHeight, QSize());
    EXPECT_EQ(none.photoWidth, 0);
}

TEST(PictureSizes, TemplateFollowsThePhotoAndItsAspectStep)
{
    SheetDesign d = designWithPhoto(12);
    ASSERT_TRUE(d.applyTemplate(QStringLiteral("t.emf")));
    PictureSizes at12;
    sizePhoto(at12, d, kPageHeight, QSize(1000, 1000));
    EXPECT_EQ(at12.templateHeight, kPageHeight / 4); // applied: the template's own step 10

    // Two steps more on the photo scale the template by 1.1² = 1.21: 9680 div 4 = 2420.
    d.photoSize = 14;
    PictureSizes at14;
    sizePhoto(at14, d, kPageHeight, QSize(1000, 1000));
    EXPECT_EQ(at14.templateHeight, int(std::nearbyint(1.21 * kPageHeight)) / 4);
    EXPECT_NEAR(double(at14.templateHeight) / at12.templateHeight, 1.21, 0.001);
    EXPECT_EQ(at14.templateWidth, at14.templateHeight); // aspect step 0

    const struct {
        int aspect;
        double widthPerHeight;
    } aspects[] = {{1, 1 / 1.1}, {-1, 1.1}, {5, std::pow(1.1, -5)}};
    for (const auto &c : aspects) {
        d.templateAsp = c.aspect;
        PictureSizes s;
        sizePhoto(s, d, kPageHeight, QSize(1000, 1000));
        EXPECT_EQ(s.templateWidth, int(std::nearbyint(c.widthPerHeight * s.templateHeight)))
            << "aspect " << c.aspect;
    }
}

TEST(PictureSizes, LogoIsASixthOfTheSheetAtItsAspect)
{
    SheetDesign d;
    PictureSizes sizes;
    // The same `PictureSizes` is reused below, so each call must set the logo fields itself.
    sizeLogo(sizes, d, kPageHeight, 2.0);
    EXPECT_EQ(sizes.logoHeight, 0); // no logo: nothing computed

    d.logoFile = QStringLiteral("logo.emf");
    d.logoSize = 10;
    sizeLogo(sizes, d, kPageHeight, 2.0);
    // Width is the rounded-down height times the aspect: 1333 × 2 = 2666, not 8000 × 2 div 6.
    EXPECT_EQ(sizes.logoHeight, 1333);
    EXPECT_EQ(sizes.logoWidth, 2666);
    d.logoSize = 11;
    sizeLogo(sizes, d, kPageHeight, 0.5);
    EXPECT_EQ(sizes.logoHeight, 1466); // 8800 div 6
    EXPECT_EQ(sizes.logoWidth, 733);
}

TEST(PictureSizes, DamagedStepsGiveBoundedSizes)
{
    SheetDesign d = designWithPhoto(30);
    d.pictureFlags |= yk::design::kTemplateOn;
    d.templateSize = 30;
    // A very negative base must be held at 1 << 28 and stay positive. A very positive one gives 0.
    d.photoSizeBase = -30000; // as a damaged file could hold
    PictureSizes sizes;
    sizePhoto(sizes, d, kPageHeight, QSize(1, 1));
    EXPECT_GT(sizes.templateHeight, 0);
    EXPECT_LE(sizes.templateHeight, 1 << 28);
    d.photoSizeBase = 30000;
    sizePhoto(sizes, d, kPageHeight, QSize(1, 1));
    EXPECT_EQ(sizes.templateHeight, 0);
}

TEST(PictureSizes, AspectOfAPictureFile)
{
    yk::test::PictureFolder folder;
    // Aspect is width over height (300 / 100 = 3). A missing file, an empty path and unreadable
    // bytes all give 1.0.
    EXPECT_DOUBLE_EQ(
        pictureAspect(folder.write("wide.svg", yk::test::solidSvg(300, 100, "red"))), 3.0);
    EXPECT_DOUBLE_EQ(pictureAspect(folder.path("missing.emf")), 1.0);
    EXPECT_DOUBLE_EQ(pictureAspect(QString()), 1.0);
    EXPECT_DOUBLE_EQ(pictureAspect(folder.write("junk.emf", QByteArray(300, 'x'))), 1.0);
}

TEST(PictureGeometry, MizuhikiFillsTheHeightAndIsStretchedOrCut)
{
    // 400 × 300 sheet: at full height a picture of aspect a is 300a wide.
    EXPECT_EQ(mizuhikiRect(0.5, 400, 300), QRect(0, 0, 400, 300)); // 150 wide: stretched
    // At full height 1.3 gives 390, less than 400, so it is stretched to the sheet. 2.0 gives 600,
    // centred at (400 − 600) / 2 = −100.
    EXPECT_EQ(mizuhikiRect(1.3, 400, 300), QRect(0, 0, 400, 300)); // 390 wide: stretched
    EXPECT_EQ(mizuhikiRect(2.0, 400, 300), QRect(-100, 0, 600, 300)); // kept, cut both sides
    EXPECT_EQ(mizuhikiRect(4.0 / 3.0, 400, 300), QRect(0, 0, 400, 300)); // exactly as wide
}

TEST(PictureGeometry, FrameIsAsTallAsTheSheetWhateverThePhoto)
{
    const PageGeometry page {600, 600, 4000, 6000, 0, 0};
    const Surface preview(nullptr, 400, 600, page);
    // Width is the full height times the aspect, centred: 600 × 0.5 = 300 at (400 − 300) / 2 = 50.
    EXPECT_EQ(frameRect(preview, 0.5), QRect(50, 0, 300, 600));
    EXPECT_EQ(frameRect(preview, 1.0), QRect(-100, 0, 600, 600));
    const PageGeometry printing {600, 600, 4000, 6000, 30, -12};
    const Surface printer(nullptr, 4000, 6000, printing, true);
    // On the printer the margins (30, −12) are added: 6000 × 0.5 = 3000 wide at 30 + (4000 − 3000)
    // / 2.
    EXPECT_EQ(frameRect(printer, 0.5), QRect(30 + 500, -12, 3000, 6000));
}

TEST(PictureGeometry, PictureRectangleOnASurface)
{
    const PageGeometry page {600, 600, 4000, 6000, 0, 0};
    const Surface preview(nullptr, 400, 600, page); // s = 10
    // Centre (-500, 300) dots, 1001 × 200: left = (-500 - 500) / 10 + 200.
    EXPECT_EQ(pictureRect(preview, -500, 300, 1001, 200), QRect(100, 320, 100, 20));
    // Halves round to even: 25 / 10 = 2.5 -> 2, 35 / 10 = 3.5 -> 4.
    EXPECT_EQ(pictureRect(preview, 0, 0, 25, 35).size(), QSize(2, 4));
    // The printer sheet's centre plus the margins is (2100, 3050); less half of 1000 gives (1600,
    // 2550).
    const PageGeometry printing {600, 600, 4000, 6000, 100, 50};
    const Surface printer(nullptr, 4000, 6000, printing, true);
    EXPECT_EQ(pictureRect(printer, 0, 0, 1000, 1000), QRect(1600, 2550, 1000, 1000));
}

TEST(PictureGeometry, BackgroundPictureKeepsItsProportionsAtFullHeight)
{
    // 200 × 100 at height 300 is 600 wide, centred at −100. The second argument widens: 100 × 1.1
    // = 110 at 145.
    EXPECT_EQ(backgroundPictureRect(QSize(200, 100), 1.0, 400, 300), QRect(-100, 0, 600, 300));
    EXPECT_EQ(backgroundPictureRect(QSize(100, 300), 1.0, 400, 300), QRect(150, 0, 100, 300));
    EXPECT_EQ(backgroundPictureRect(QSize(100, 300), 1.1, 400, 300), QRect(145, 0, 110, 300));
    EXPECT_TRUE(backgroundPictureRect(QSize(), 1.0, 400, 300).isNull());
}

// Steps from a pattern file of another shop may hold anything: the sizes are
// held between nothing and the largest size drawing handles.
TEST(PictureSizes, ExtremeStepsGiveHeldSizes)
{
    // `INT_MIN` and `INT_MAX` are included so that step arithmetic with no room left must still
    // give held sizes. The photo's own step-12 height (2420) must not change.
    for (int extreme : {INT_MIN, -1000, 1000, INT_MAX}) {
        SheetDesign d = designWithPhoto(12);
        ASSERT_TRUE(d.applyTemplate(QStringLiteral("t.emf")));
        d.photoSizeBase = extreme;
        PictureSizes sizes;
        sizePhoto(sizes, d, kPageHeight, QSize(1000, 1000));
        EXPECT_GE(sizes.templateHeight, 0) << extreme;
        EXPECT_LE(sizes.templateHeight, 1 << 28) << extreme;
        EXPECT_EQ(sizes.templateHeight == 0, extreme > 0) << extreme;
        EXPECT_GE(sizes.templateWidth, 0) << extreme;
        EXPECT_EQ(sizes.photoHeight, 2420) << extreme;
    }
}
