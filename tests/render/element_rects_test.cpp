/*
 * Tests for sheet element rectangles and for hit testing on them. Rectangles are built either by
 * hand or by the per-element functions and updateElementRects on a 400 × 600 preview of kPage. The
 * tests check that hitTest settles overlaps by a fixed element order and excludes edges, that text
 * rectangles follow their offsets, that pictures scale from dots, and that the names block's
 * rectangles cover the glyphs drawNamesBlock paints.
 */
#include "render/element_rects.h"
#include "render/names_block_layout.h"
#include "render/surface.h"

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace yk::render;
using yk::design::SheetDesign;
using yk::design::TextElement;
using yk::test::inkBounds;

namespace {

// Dots become preview pixels by dividing by ten, with the page centre at (200, 300); the expected
// rectangles below rest on this, e.g. a 2250-dot photo is 225 pixels wide.
const PageGeometry kPage {600, 600, 4000, 6000, 0, 0}; // 400 × 600 preview: s = 10
const QString kFace = QStringLiteral("@ＭＳ Ｐ明朝");

// Every text element gets the same face, so rectangles and drawn ink come from one font; the 御祝
// inscription at 72 is the only text until a test adds more.
SheetDesign textDesign()
{
    SheetDesign d;
    for (TextElement e : yk::design::kAllTextElements)
        d.style(e).fontName = kFace;
    d.omoteText = QStringLiteral("御祝");
    d.omoteSize = 72;
    return d;
}

// Lets a whole rectangle be compared in one expectation.
QRect asRect(const ElementRect &r)
{
    return QRect(r.left, r.top, r.width, r.height);
}

// Integer halves truncate, so odd sizes lean to the top left.
QPoint centre(const ElementRect &r)
{
    return QPoint(r.left + r.width / 2, r.top + r.height / 2);
}

// With editingTemplate set, a press on the photo's area is reported as the template.
std::optional<ElementHit> hitAt(const ElementRects &rects, QPoint p, bool editingTemplate = false)
{
    return hitTest(rects, p.x(), p.y(), editingTemplate);
}

} // namespace

TEST(HitTest, FixedOrderDecidesBetweenOverlappingElements)
{
    // Every element over one spot, each a little smaller than the one after
    // it in the order, so the spot finds the first and the margins the rest.
    const SheetElement order[] = {SheetElement::Soe, SheetElement::FreeText0,
        SheetElement::FreeText1, SheetElement::Omote, SheetElement::Address, SheetElement::Names,
        SheetElement::Title, SheetElement::Company, SheetElement::Photo, SheetElement::Logo};
    ElementRects rects;
    // Sizes grow by 10 per element: Soe is 40 × 40 around (200, 300), Logo 130 × 130.
    int16_t half = 20;
    for (SheetElement e : order) {
        rects.rect(e) = ElementRect {
            int16_t(200 - half), int16_t(300 - half), int16_t(2 * half), int16_t(2 * half)};
        half += 10;
    }
    rects.rect(SheetElement::Free2Line, 3) = ElementRect {195, 295, 10, 10};
    rects.rect(SheetElement::Free2Line, 6) = ElementRect {190, 290, 20, 20};

    EXPECT_EQ(hitAt(rects, {200, 300}), (ElementHit {SheetElement::Free2Line, 3}));
    EXPECT_EQ(hitAt(rects, {192, 300}), (ElementHit {SheetElement::Free2Line, 6}));
    int inset = 20;
    for (SheetElement e : order) {
        // Two pixels inside element e's left edge: outside every earlier, smaller element but
        // inside every later one, so the first in order is reported.
        EXPECT_EQ(hitAt(rects, {200 - inset + 2, 300}), (ElementHit {e, 0}));
        inset += 10;
    }
    // After the loop the inset is 120, so x 82 lies left of Logo's edge at 90 and hits nothing.
    EXPECT_FALSE(hitAt(rects, {200 - inset + 2, 300}));

    // The photo under the logo is found first, and as the template while
    // the operator edits it.
    EXPECT_EQ(hitAt(rects, {200 - 95, 300}), (ElementHit {SheetElement::Photo, 0}));
    // x 105 lies in Photo (left 100) and Logo (left 90); x 95 lies in Logo only.
    EXPECT_EQ(hitAt(rects, {200 - 95, 300}, true), (ElementHit {SheetElement::Template, 0}));
    EXPECT_EQ(hitAt(rects, {200 - 105, 300}, true), (ElementHit {SheetElement::Logo, 0}));
}

TEST(HitTest, EdgesAndEmptyRectanglesMiss)
{
    ElementRects rects;
    rects.rect(SheetElement::Logo) = ElementRect {10, 10, 20, 20};
    // Points on the left, right and bottom edges miss; only points inside the rectangle hit.
    EXPECT_FALSE(hitAt(rects, {10, 15}));
    EXPECT_FALSE(hitAt(rects, {30, 15}));
    EXPECT_FALSE(hitAt(rects, {15, 30}));
    EXPECT_TRUE(hitAt(rects, {11, 11}));
    EXPECT_TRUE(hitAt(rects, {29, 29}));
    EXPECT_FALSE(hitAt(rects, {0, 0})); // absent elements: 0, 0, 0, 0
    // Template and Photo share one stored rectangle.
    EXPECT_EQ(&rects.rect(SheetElement::Template), &rects.rect(SheetElement::Photo));
}

TEST(ElementRects, Free2LineOverTheInscriptionTakesThePress)
{
    SheetDesign d = textDesign();
    d.free2Str[2] = QStringLiteral("寿");
    d.free2Size = 20;
    d.free2Dir = 1;
    d.free2X[2] = -50; // just left of the centre, over the inscription's column
    d.free2Y[2] = -1400;
    d.textFree[0] = QStringLiteral("   "); // blank, over the inscription too
    d.freeDir[0] = 1;
    d.freeOffsetX[0] = -300;
    d.freeOffsetY[0] = -1500; // its anchor (170, 150) lies on the inscription

    // A surface without a painter is only measured.
    const Surface preview(nullptr, 400, 600, kPage);
    yk::core::AppSettings settings;
    settings.omoteVerticalPos = 50;
    const NamesLayout names;
    ElementRects rects;
    updateElementRects(rects, preview, ElementRectSources {d, settings, names, PictureSizes {}});
    const ElementRect omote = rects.rect(SheetElement::Omote);
    const ElementRect line = rects.rect(SheetElement::Free2Line, 2);
    ASSERT_GT(omote.width, 0);
    ASSERT_GT(line.width, 0);
    // The line lies inside the inscription's column.
    ASSERT_GT(line.left, omote.left);
    ASSERT_GT(line.top, omote.top);
    ASSERT_LT(line.top + line.height, omote.top + omote.height);

    // The line's centre is inside the inscription too, yet the line is reported, while a point
    // below the line falls to the inscription.
    EXPECT_EQ(hitAt(rects, centre(line)), (ElementHit {SheetElement::Free2Line, 2}));
    EXPECT_EQ(hitAt(rects, QPoint(centre(line).x(), omote.top + omote.height - 2)),
        (ElementHit {SheetElement::Omote, 0}));
    // The blank free text has no rectangle: the press falls through.
    EXPECT_EQ(rects.rect(SheetElement::FreeText0).width, 0);
    EXPECT_EQ(hitAt(rects, QPoint(185, 152)), (ElementHit {SheetElement::Omote, 0}));
}

TEST(ElementRects, TextRectanglesFollowTheirAnchors)
{
    SheetDesign d = textDesign();
    const Surface preview(nullptr, 400, 600, kPage);
    // 50 is the stored vertical position: the middle at 600 × 50 / 200 = 150.
    const ElementRect omote = omoteRect(preview, d, 50);
    // Centred across; its middle at 50 / 200 of the height.
    EXPECT_NEAR(omote.left + omote.width / 2.0, 200, 1);
    EXPECT_NEAR(omote.top + omote.height / 2.0, 150, 1);
    d.omoteOffsetY = 1000;
    // 1000 dots down is 100 preview pixels.
    EXPECT_EQ(omoteRect(preview, d, 50).top, omote.top + 100);

    // A vertical free text hangs left of its anchor, a horizontal one right.
    d.textFree[1] = QStringLiteral("商売繁盛");
    d.sizeFree[1] = 30;
    // Offsets count from the page centre: x 500 → 250, y -1000 → 200.
    d.freeOffsetX[1] = 500;
    d.freeOffsetY[1] = -1000;
    d.freeDir[1] = 0;
    const ElementRect vertical = freeTextRect(preview, d, 1);
    EXPECT_EQ(vertical.left + vertical.width, 250);
    EXPECT_EQ(vertical.top, 200);
    EXPECT_GT(vertical.height, vertical.width);
    d.freeDir[1] = -1; // no option chosen: horizontal
    const ElementRect horizontal = freeTextRect(preview, d, 1);
    EXPECT_EQ(horizontal.left, 250);
    // The same text run across instead of down, so its width equals the vertical height.
    EXPECT_EQ(horizontal.width, vertical.height);

    // The side inscription from its measured extents.
    d.soeText = QStringLiteral("謹んで\r\nお祝い");
    d.soeOffsetX = 300;
    d.soeOffsetY = 100;
    // The extents 80 and 30 are passed in; vertically the 30-wide, 80-high box hangs left of x 230
    // (offset 300 → 30 pixels), and across it starts at 230.
    EXPECT_EQ(asRect(soeRect(preview, d, 80, 30)), QRect(200 + 30 - 30, 75 + 10, 30, 80));
    d.soeHorizontal = 1;
    EXPECT_EQ(asRect(soeRect(preview, d, 80, 30)), QRect(230, 85, 80, 30));
}

TEST(ElementRects, PicturesAndNamesItems)
{
    SheetDesign d;
    const Surface preview(nullptr, 400, 600, kPage);
    // Photo 2250 × 1500, template 1000 × 800, logo 1200 × 600, all in dots.
    PictureSizes sizes {2250, 1500, 1000, 800, 1200, 600};
    // No rectangle while the photo flag is off.
    EXPECT_EQ(asRect(photoElementRect(preview, d, sizes)), QRect(0, 0, 0, 0));
    d.pictureFlags = yk::design::kPhotoOn;
    d.photoX = 100;
    // Centre (210, 300); the left edge 97.5 rounds to 98.
    EXPECT_EQ(asRect(photoElementRect(preview, d, sizes)), QRect(98, 225, 225, 150));
    d.pictureFlags |= yk::design::kTemplateOn;
    d.templateX = 1000; // half the photo's width / 2: 1125 dots right
    d.templateY = -400;
    // Centre (100 + 1125, -300), 1000 × 800.
    EXPECT_EQ(asRect(photoElementRect(preview, d, sizes)), QRect(272, 230, 100, 80));

    // No rectangle until a logo file is named.
    EXPECT_EQ(asRect(logoElementRect(preview, d, sizes)), QRect(0, 0, 0, 0));
    d.logoFile = QStringLiteral("logo.emf");
    d.logoY = -2000;
    // Centre (200, 100) from logoY -2000, so 120 × 60 at (140, 70).
    EXPECT_EQ(asRect(logoElementRect(preview, d, sizes)), QRect(140, 70, 120, 60));

    // xRight 500, width 300, length 2000 dots; drawn from y = 120.
    EXPECT_EQ(asRect(namesItemRect(preview, 500, 300, 2000, 120.0)), QRect(220, 120, 30, 200));
    // A given extent replaces the size (28 × 190) while the left edge stays at 220.
    EXPECT_EQ(asRect(namesItemRect(preview, 500, 300, 2000, 120.0, PageExtent {190, 28})),
        QRect(220, 120, 28, 190));
    // A zero width gives an absent rectangle.
    EXPECT_EQ(asRect(namesItemRect(preview, 500, 0, 2000, 120.0)), QRect(0, 0, 0, 0));
    // Halves go to the even neighbour: 25 / 10 = 2.5 -> 2, 35 / 10 -> 4.
    EXPECT_EQ(asRect(namesItemRect(preview, 0, 25, 35, 0.5)), QRect(198, 0, 2, 4));
}

TEST(ElementRects, NamesBlockItemsCoverWhatIsDrawn)
{
    SheetDesign d = textDesign();
    d.omoteText.clear();
    d.address = QStringLiteral("東京都千代田区一番町");
    d.company = QStringLiteral("株式会社結風");
    d.title = QStringLiteral("代表取締役");
    d.names[0] = QStringLiteral("山田 太郎");
    d.names[1] = QStringLiteral("花子");
    d.currentPaper.width = 170;
    d.currentPaper.height = 254;
    yk::core::AppSettings settings;
    NamesLayout names;
    // Laid out once; only the centring changes in the loop, which affects drawing and rectangles
    // but not the layout.
    layoutNamesBlock(d, settings, kPage, names);

    for (const bool centred : {true, false}) {
        settings.namesCentred = centred;
        QImage image(400, 600, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Surface surface(&painter, 400, 600, kPage);
            drawNamesBlock(surface, d, settings, names);
        }
        const Surface preview(nullptr, 400, 600, kPage);
        // Both with and without measured glyph extents, the rectangles must cover the ink.
        for (const bool measured : {false, true}) {
            ElementRects rects;
            updateElementRects(
                rects, preview, ElementRectSources {d, settings, names, PictureSizes {}, measured});
            QRect all;
            for (SheetElement e : {SheetElement::Address, SheetElement::Company,
                     SheetElement::Title, SheetElement::Names}) {
                ASSERT_GT(rects.rect(e).width, 0);
                all |= asRect(rects.rect(e));
            }
            // The columns' cells hold the glyphs with a pixel to spare.
            EXPECT_TRUE(all.adjusted(-2, -2, 2, 2).contains(inkBounds(image)))
                << "centred " << centred << " measured " << measured;
            // The inscription was cleared, so it has no rectangle.
            EXPECT_EQ(rects.rect(SheetElement::Omote).width, 0);
        }
    }
}
