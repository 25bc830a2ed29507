/*
 * Checks how the side inscription, the free texts, the second set of free-text lines and the shop
 * name are sized, placed and drawn on a small page, where 10-point text is easy to count in dots.
 * Each test builds a SheetDesign on a fixture paper and runs a fit or place function that writes
 * sizes and offsets back into the design. It then draws with the matching draw function onto
 * SheetPicture surfaces. Results are judged by the extents returned, by comparing whole images
 * with ones built from simpler drawings, or by the bounding box of the ink. Placement tests lay
 * out the names block first, because free-text positions are taken from that layout.
 */
#include "render/side_texts_layout.h"

#include "layout_fixture.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/text_font.h"
#include "render/text_measure.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;
using yk::test::kMincho;

namespace {

// A page of 1000 × 1600 dots at 720 dpi, drawn at one dot per pixel: 10
// points are 100 dots a character and a 110-dot column or line.
const PageGeometry kSmallPage {720, 720, 1000, 1600, 0, 0};
// At 720 dpi, 1000 × 1600 dots is about 35.3 × 56.4 mm, so this paper matches kSmallPage.
const catalog::PaperDef kSmallPaper = test::paperOf(35, 56);

} // namespace

TEST(DrawSoe, SecondLineOneColumnLeftOrOneLineLower)
{
    const core::AppSettings settings;
    for (int horizontal : {0, 1}) {
        design::SheetDesign two = test::designOn(kSmallPaper);
        // The CR LF pair splits the side text into two lines of two characters each.
        two.soeText = QStringLiteral("亜亜\r\n亜亜");
        two.soeSize = 10;
        two.soeHorizontal = horizontal;
        two.soeOffsetX = 100;
        two.soeOffsetY = 50;

        test::SheetPicture drawn(kSmallPage, 1600);
        const SoeExtent extent = drawSoe(drawn.surface(), two, settings);
        // Two characters of 100 dots give 200 along the line, and two lines of 110 dots give 220
        // across.
        EXPECT_EQ(extent.along, 200);
        EXPECT_EQ(extent.across, 220);

        // The same as the first line drawn twice, the second time a column
        // further left or a line further down.
        design::SheetDesign one = two;
        one.soeText = QStringLiteral("亜亜");
        test::SheetPicture expected(kSmallPage, 1600);
        drawSoe(expected.surface(), one, settings);
        // The expected picture draws the first line twice: horizontal lines stack downwards, and
        // vertical columns step to the left.
        if (horizontal)
            one.soeOffsetY += 110;
        else
            one.soeOffsetX -= 110;
        drawSoe(expected.surface(), one, settings);
        // Without ink, two blank images would compare equal and the test would pass without
        // drawing anything.
        EXPECT_FALSE(drawn.ink().isNull());
        EXPECT_EQ(drawn.image(), expected.image()) << "horizontal " << horizontal;
    }
}

TEST(PlaceSoe, SideInscriptionStartsRightOfTheInscriptionsColumn)
{
    const core::AppSettings settings;
    for (int horizontal : {0, 1}) {
        design::SheetDesign d = test::designOn(kSmallPaper);
        d.omoteText = QStringLiteral("御祝");
        d.omoteSize = 20;
        d.soeText = QStringLiteral("寿寿");
        d.soeSize = 8;
        d.soeHorizontal = horizontal;
        d.soeOffsetY = 77;
        // placeSoe overwrites the offset, so the 77 set above must come back as 0.
        placeSoe(d, kSmallPage);
        EXPECT_EQ(d.soeOffsetY, 0);

        test::SheetPicture omote(kSmallPage, 1600);
        drawOmote(omote.surface(), d, settings);
        test::SheetPicture soe(kSmallPage, 1600);
        drawSoe(soe.surface(), d, settings);
        // The side text's ink begins right of the inscription's ink, but by less than one 110-dot
        // column.
        EXPECT_GT(soe.ink().left(), omote.ink().right()) << "horizontal " << horizontal;
        EXPECT_LT(soe.ink().left(), omote.ink().right() + 110);
    }
}

TEST(FitSoeSize, ShareOfTheInscriptionSizeInAutomaticMode)
{
    core::AppSettings settings;
    settings.soeSizeRatio = 30;
    const struct {
        bool automatic;
        int omote;
        int expected;
    } cases[] = {{true, 58, 17}, {true, 50, 15}, {true, 1, 1}, {false, 58, 44}};
    for (const auto &c : cases) {
        design::SheetDesign d;
        d.soeAutoSize = c.automatic;
        d.omoteSize = c.omote;
        d.soeSize = 44;
        fitSoeSize(d, settings);
        EXPECT_EQ(d.soeSize, c.expected) << c.omote;
    }
}

TEST(FitFreeTexts, SizesOnlyWithTheAutomaticNamesSize)
{
    const catalog::PaperDef paper = test::paperOf(182, 257);
    design::SheetDesign d = test::designOn(paper);
    d.textFree = {QStringLiteral("商売繁盛"), QString()};
    d.sizeFree = {3, 4};
    d.free2Str[0] = QStringLiteral("ありがとうございました");
    d.free2Size = 5;
    const design::SheetDesign manual = d;
    // Without nameAutoSize, fitFreeTexts must leave every field of the design as it was.
    fitFreeTexts(d, core::AppSettings {}, test::pageFor(paper));
    EXPECT_EQ(d, manual);

    d.nameAutoSize = true;
    fitFreeTexts(d, core::AppSettings {}, test::pageFor(paper));
    EXPECT_NE(d.sizeFree[0], 3);
    // The blank second free text takes the size computed for the first text rather than keeping
    // its own 4.
    EXPECT_EQ(d.sizeFree[1], d.sizeFree[0]) << "a blank free text is sized as 商売繁盛";
    EXPECT_NE(d.free2Size, 5);
}

TEST(FitFreeTexts, EmptyFree2LinesAreSizedForTheAtSignAndNotDrawn)
{
    // B5 upright: the sheet is 728 points high; a 32nd is 23, a 16th 46. A
    // single character never limits the size, so it is 75 % of 23 and 25 %
    // of 46.
    const catalog::PaperDef paper = test::paperOf(182, 257);
    const PageGeometry page = test::pageFor(paper);
    // 728 points means pageHeightDots lies between 7280 and 7289; 728 / 32 = 22.75 rounds to 23
    // and 728 / 16 = 45.5 rounds to 46.
    ASSERT_EQ(page.pageHeightDots * 72 / 720, 728);
    // (75 × 23 + 25 × 46) / 100 = 28.75, so the expected size is 29.
    const int expected = core::roundInt((75 * 23 + 25 * 46) / 100.0);
    // Lines that are empty, hold only half- or full-width blanks, or hold at most one character
    // each are all sized as the at sign; only the long line changes the size.
    const struct {
        std::array<const char16_t *, 8> lines;
        bool atSign;
    } cases[] = {
        {{u"", u"", u"", u"", u"", u"", u"", u""}, true},
        {{u"  ", u"　", u"", u"", u"", u"", u"", u""}, true},
        {{u"", u" 寿 ", u"", u"", u"", u"", u"", u"A"}, true},
        {{u"", u"", u"商売繁盛ありがとう", u"", u"", u"", u"", u""}, false},
    };
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(paper);
        d.nameAutoSize = true;
        for (int i = 0; i < 8; ++i)
            d.free2Str[i] = QString::fromUtf16(c.lines[i]);
        fitFreeTexts(d, core::AppSettings {}, page);
        EXPECT_EQ(d.free2Size == expected, c.atSign) << d.free2Size;
    }

    design::SheetDesign d = test::designOn(paper);
    // A single full-width blank must leave the page without ink, and no placement may report that
    // it was drawn.
    d.free2Str[3] = QStringLiteral("　");
    test::SheetPicture picture(page, 600);
    const auto placed = drawFree2(picture.surface(), d, core::AppSettings {});
    EXPECT_TRUE(picture.ink().isNull());
    for (const TextPlacement &p : placed)
        EXPECT_FALSE(p.drawn);
}

TEST(DrawFreeTexts, NoDirectionChosenIsDrawnHorizontally)
{
    // Only free text 1 is filled, so placement 0 must report that nothing was drawn.
    const auto picture = [](int direction) {
        design::SheetDesign d = test::designOn(kSmallPaper);
        d.textFree[1] = QStringLiteral("千客万来");
        d.sizeFree[1] = 10;
        d.freeDir[1] = direction;
        d.freeOffsetX[1] = -300;
        test::SheetPicture p(kSmallPage, 1600);
        const auto placed = drawFreeTexts(p.surface(), d, core::AppSettings {});
        EXPECT_FALSE(placed[0].drawn);
        EXPECT_TRUE(placed[1].drawn);
        // QImage::copy gives a deep copy, which outlives the picture p after the lambda returns.
        return p.image().copy();
    };
    // Direction -1 must give the same picture as 1 and a different one from 0.
    const QImage none = picture(-1);
    EXPECT_EQ(none, picture(1));
    EXPECT_NE(none, picture(0));
}

TEST(PlaceFreeTexts, FreeTextOneAtTheNamesLeftEdgeAndFreeTextTwoClearToItsLeft)
{
    const core::AppSettings settings;
    design::SheetDesign d = test::designOn(kSmallPaper);
    d.nameSize = 10;
    d.names[0] = QStringLiteral("山田太郎");
    d.sizeFree = {12, 9};
    d.freeDir = {1, -1};
    NamesLayout names;
    layoutNamesBlock(d, settings, kSmallPage, names);
    // With both texts still blank, placeFreeTexts resets each direction to 0 and puts free text 1
    // at the names' left edge, xRight minus width.
    placeFreeTexts(d, kSmallPage, names); // both still blank
    EXPECT_EQ(d.freeDir, (std::array<int, 2> {0, 0}));
    EXPECT_EQ(d.freeOffsetX[0], names.names.xRight - names.names.width);

    // Typed afterwards, the two columns stand apart, left of the names.
    d.textFree = {QStringLiteral("商売繁盛"), QStringLiteral("千客万来")};
    test::SheetPicture first(kSmallPage, 1600);
    test::SheetPicture second(kSmallPage, 1600);
    test::SheetPicture block(kSmallPage, 1600);
    design::SheetDesign only1 = d;
    only1.textFree[1].clear();
    design::SheetDesign only2 = d;
    only2.textFree[0].clear();
    drawFreeTexts(first.surface(), only1, settings);
    drawFreeTexts(second.surface(), only2, settings);
    drawNamesBlock(block.surface(), d, settings, names);
    // Reading right to left, the ink runs names block, then free text 1, then free text 2, with no
    // overlap between neighbours.
    EXPECT_LT(first.ink().right(), block.ink().left());
    EXPECT_LT(second.ink().right(), first.ink().left());
}

TEST(PlaceFree2, ColumnsToTheRightOrRowsDownwardsFromTheAddress)
{
    design::SheetDesign d = test::designOn(kSmallPaper);
    d.address = QStringLiteral("東京都");
    d.addressSize = 10;
    d.free2Size = 10;
    NamesLayout names;
    layoutNamesBlock(d, core::AppSettings {}, kSmallPage, names);
    ASSERT_NE(names.address.width, 0);
    // The 110 steps are one 10-point column or line on this page, matching free2Size.
    for (int dir : {0, 1}) {
        d.free2Dir = dir;
        placeFree2(d, kSmallPage, names);
        for (int i = 0; i < design::kFree2Lines; ++i) {
            if (dir == 0) {
                // Vertical columns start at the address's right anchor and step 110 dots right per
                // line, all at the top.
                EXPECT_EQ(d.free2X[i], names.address.xRight + 110 * i);
                EXPECT_EQ(d.free2Y[i], 0);
            } else {
                // Horizontal rows share one x beyond the address's width and step 110 dots down.
                EXPECT_EQ(d.free2X[i], names.address.xRight + names.address.width);
                EXPECT_EQ(d.free2Y[i], 110 * i);
            }
        }
    }
}

TEST(DrawShopName, OnlyOnThePrinterPageOfAPaperThatAllowsIt)
{
    core::AppSettings settings;
    settings.shopNameText = QStringLiteral("ゆいかざ商店");
    settings.shopNameFont = kMincho;
    settings.shopNameSize = 10;
    const PrinterMargins margins {0, 0, 1600};
    // The shop name is printed only when the paper flags include the bit valued 2 and the picture
    // is a printer page; flags 0 and 1 never print it, and flags 2 on a preview does not either.
    const struct {
        int16_t flags;
        bool printer;
        bool printed;
    } cases[]
        = {{0, true, false}, {1, true, false}, {2, true, true}, {3, true, true}, {2, false, false}};
    for (const auto &c : cases) {
        catalog::PaperDef paper = kSmallPaper;
        paper.flags = c.flags;
        test::SheetPicture page(kSmallPage, 1600, 0, c.printer);
        drawShopName(page.surface(), paper, settings, margins);
        EXPECT_EQ(!page.ink().isNull(), c.printed) << c.flags << " " << c.printer;
    }
}

TEST(DrawShopName, ColumnStartsAtTheLeftOffsetWhenItIsLargerThanTheOrigin)
{
    core::AppSettings settings;
    settings.shopNameText = QStringLiteral("ゆいかざ商店");
    settings.shopNameFont = kMincho;
    settings.shopNameSize = 10;
    catalog::PaperDef paper = kSmallPaper;
    paper.flags = catalog::PaperDef::kFlagShopName;
    const int column = 110;
    // The column length is measured at size 10 in the vertical direction, so the bottom position
    // can be computed.
    const int length
        = measureRun(kSmallPage, settings.shopNameText, 10, kMincho, kVertical, 100).vertical;
    // 283 dots is 10 mm and 142 dots is 5 mm at 720 dpi; 800 is the middle of the 1600-dot page.
    const struct {
        int leftOffset;
        int originX;
        int position;
        int columnLeft; // on the page, origin included
        int top;
    } cases[] = {
        {120, 50, 0, 120, 800 + 283}, // 10 mm below the middle
        {30, 50, 0, 50, 800 + 283}, // the origin is already clear
        {120, 50, 1, 120, 1600 - length - 142}, // 5 mm above the bottom
    };
    for (const auto &c : cases) {
        PageGeometry page = kSmallPage;
        page.originXDots = c.originX;
        settings.shopNamePosition = c.position;
        test::SheetPicture picture(page, 1600, 0, true);
        drawShopName(picture.surface(), paper, settings, PrinterMargins {c.leftOffset, 0, 1600});
        const QRect ink = picture.ink();
        // The ink must lie inside one 110-dot column that starts at the larger of the left offset
        // and the origin.
        EXPECT_GE(ink.left(), c.columnLeft) << c.leftOffset;
        EXPECT_LE(ink.right(), c.columnLeft + column);
        EXPECT_GE(ink.top(), c.top);
        // Glyph ink starts a little below its cell, so up to 30 dots of slack are allowed below
        // the expected top.
        EXPECT_LT(ink.top(), c.top + 30);
    }
}
