/*
 * Tests the layout and drawing of the names block: splitting a name into family and given parts,
 * the drop that lowers the block on a sloped paper, the automatic choice of where the title goes,
 * given names lined up below the longest family part, a long address split into two columns,
 * horizontal centring on a chosen item, name spacing, and settings held to their ranges. Each test
 * builds a design with the fixture helpers and lays it out through laidOut. Where ink matters, it
 * draws that same layout with drawNamesBlock into a SheetPicture and reads pixel rows back.
 * Positions from namesBlockStarts tie the ink to the layout values.
 */
#include "render/names_block_layout.h"

#include "layout_fixture.h"
#include "render/text_font.h"
#include "render/text_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

using namespace yk;
using namespace yk::render;
using yk::test::kMincho;

namespace {

PageExtent measured(const PageGeometry &page, const QString &text, int size)
{
    // Measures a vertical run in the shared test face; the tests read `horizontal` as the column
    // width and `vertical` as the run's length in dots.
    return measureRun(page, text, size, kMincho, kVertical, 100);
}

// Wraps the out-parameter form so every call starts from a fresh NamesLayout and carries no state
// from an earlier layout.
NamesLayout laidOut(
    const design::SheetDesign &d, const core::AppSettings &settings, const PageGeometry &page)
{
    NamesLayout l;
    layoutNamesBlock(d, settings, page, l);
    return l;
}

int leftOf(const NamesItemLayout &item)
{
    // Items are placed by their right edge, so the left edge is derived: for example, xRight 500
    // and width 200 give 300.
    return item.xRight - item.width;
}

// Rows of the picture, within columns [left, right), that hold ink.
int firstInkRow(const QImage &image, int left, int right, int fromRow)
{
    // Scans rows top-down from fromRow, clipped to the picture on both axes, and returns the first
    // row whose columns hold a pixel that is not white.
    for (int y = std::max(fromRow, 0); y < image.height(); ++y)
        for (int x = std::max(left, 0); x < std::min(right, image.width()); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return y;
    // -1 means no ink, which is also the result when fromRow is below the picture.
    return -1;
}

} // namespace

// With align on, the split falls at the first half-width blank if there is one, else at the first
// full-width blank; later blanks stay in the given part. With no blank, or with align off, the
// whole text is the family part and the given part is empty.
TEST(SplitName, AtTheFirstHalfWidthBlankElseTheFirstFullWidthOne)
{
    const struct {
        const char16_t *name;
        bool align;
        const char16_t *family;
        const char16_t *given;
    } cases[] = {
        {u"山田 太郎", true, u"山田", u"太郎"},
        {u"山田　太郎", true, u"山田", u"太郎"},
        {u"山田　太 郎", true, u"山田　太", u"郎"}, // a half-width blank comes first
        {u"山田 太郎 様", true, u"山田", u"太郎 様"},
        {u"山田太郎", true, u"山田太郎", u""},
        {u"山田 太郎", false, u"山田 太郎", u""},
        {u"山田　太郎", false, u"山田　太郎", u""},
    };
    for (const auto &c : cases) {
        const NameParts parts = splitName(QString::fromUtf16(c.name), c.align);
        EXPECT_EQ(parts.family, QString::fromUtf16(c.family))
            << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(parts.given, QString::fromUtf16(c.given))
            << QString::fromUtf16(c.name).toStdString();
    }
}

// The expected drops match 113 × min(|x| + w/2, 567) / 567 in integer division. For example, x 100
// and w 200 give 200 × 113 / 567 = 39, and x 0 with w 567 gives 283 → 56; anything from 567 out,
// on either side, gives the full 113.
TEST(SlopeDrop, FallsLinearlyOverTheSlopeWidthAndIsFlatBeyond)
{
    // 20 mm and 4 mm at 720 dpi: 567 and 113 dots.
    const PageGeometry page = test::pageFor(182, 257);
    catalog::PaperDef sloped = test::paperOf(182, 257);
    sloped.slopeWidth = 20;
    sloped.slopeDrop = 4;
    const catalog::PaperDef flat = test::paperOf(182, 257);
    const struct {
        int x;
        int w;
        int drop;
    } cases[] = {
        {0, 0, 0},
        {0, 567, 113 * 283 / 567},
        {-100, 200, 113 * 200 / 567},
        {100, 200, 113 * 200 / 567},
        {567, 0, 113},
        {600, 10, 113},
        {-2000, 0, 113},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(slopeDrop(c.x, c.w, sloped, page), c.drop) << c.x << " " << c.w;
        EXPECT_EQ(slopeDrop(c.x, c.w, flat, page), 0) << "slope width 0 lowers nothing";
    }

    // The whole block is lowered by its own width's drop, on the sloped paper only.
    design::SheetDesign d = test::designOn(sloped);
    d.names[0] = QStringLiteral("山田太郎");
    d.company = QStringLiteral("株式会社ゆいかざ");
    const NamesLayout onSlope = laidOut(d, core::AppSettings {}, page);
    // The block's drop is taken at x 0 over its whole width, so it is the drop at half the block's
    // width.
    EXPECT_EQ(onSlope.blockDrop, slopeDrop(0, onSlope.totalWidth, sloped, page));
    EXPECT_GT(onSlope.blockDrop, 0);
    // Same texts and page, only the paper changes, so any difference in drop comes from the slope
    // fields alone.
    d.currentPaper = flat;
    EXPECT_EQ(laidOut(d, core::AppSettings {}, page).blockDrop, 0);
}

// The title goes above only when there is exactly one name (in any slot is not enough: only the
// first) and the title has at most four characters; with two names, a name in another slot or a
// five-character title it goes beside. With no names at all it stays above.
TEST(FitNamesBlock, TitleGoesAboveASingleNameUnlessItIsLongerThanFourCharacters)
{
    const catalog::PaperDef paper = test::paperOf(182, 257);
    const struct {
        std::array<const char16_t *, 6> names;
        const char16_t *title;
        bool beside;
    } cases[] = {
        {{u"山田太郎", u"", u"", u"", u"", u""}, u"代表", false},
        {{u"山田太郎", u"", u"", u"", u"", u""}, u"代表取締", false},
        {{u"山田太郎", u"", u"", u"", u"", u""}, u"代表取締役", true},
        {{u"山田太郎", u"", u"", u"", u"", u""}, u"", false}, // sized as 繁盛
        {{u"山田太郎", u"山田花子", u"", u"", u"", u""}, u"代表", true},
        {{u"", u"", u"", u"山田花子", u"", u""}, u"代表", true},
        {{u"", u"", u"", u"", u"", u""}, u"代表", false},
    };
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(paper);
        d.nameAutoSize = true;
        // Each case starts with the opposite of the expected flag, so a pass proves fitNamesBlock
        // wrote it.
        d.titleBeside = !c.beside;
        for (int i = 0; i < 6; ++i)
            d.names[i] = QString::fromUtf16(c.names[i]);
        d.title = QString::fromUtf16(c.title);
        // An empty NamesLayout stands for "nothing laid out before".
        fitNamesBlock(d, core::AppSettings {}, test::pageFor(paper), NamesLayout {});
        EXPECT_EQ(d.titleBeside, c.beside) << QString::fromUtf16(c.title).toStdString();
    }
}

// nameAutoSize is left as designOn sets it, and the whole design, title placement included, must
// compare equal after fitting.
TEST(FitNamesBlock, ChangesNothingWithManualSizes)
{
    const catalog::PaperDef paper = test::paperOf(182, 257);
    design::SheetDesign d = test::designOn(paper);
    d.names[0] = QStringLiteral("山田太郎");
    d.title = QStringLiteral("代表取締役社長");
    const design::SheetDesign before = d;
    fitNamesBlock(d, core::AppSettings {}, test::pageFor(paper), NamesLayout {});
    EXPECT_EQ(d, before);
}

// Traced: the family parts are 山田 and 長谷川, so the longest is 300 dots; the given parts are 200.
// The gap is 35 % of the 110-dot column, 38.5, which rounds to 38, giving 538 in all.
TEST(DrawNamesBlock, GivenNamesStartOnOneLineBelowTheLongestFamilyPart)
{
    // A page of 1500 × 3000 dots drawn at one dot per pixel; names at 10
    // points: 100 dots a character, a column of "あ" 110 dots wide.
    const PageGeometry page {720, 720, 1500, 3000, 0, 0};
    core::AppSettings settings;
    settings.nameAlign = true;
    settings.nameGivenGap = 35;
    design::SheetDesign d = test::designOn(test::paperOf(53, 106));
    d.nameSize = 10;
    d.names[0] = QStringLiteral("山田 花子");
    d.names[1] = QStringLiteral("長谷川 花子");
    const NamesLayout l = laidOut(d, settings, page);
    const int column = measured(page, QStringLiteral("あ"), 10).horizontal;
    ASSERT_EQ(column, 110);
    EXPECT_EQ(l.nameCount, 2);
    EXPECT_EQ(l.maxFamilyLength, 300);
    EXPECT_EQ(l.maxGivenLength, 200);
    EXPECT_EQ(l.names.length, 300 + 38 + 200); // round(38.5) is 38

    // A picture 3000 pixels high of a 3000-dot page is one pixel per dot, 1500 wide.
    test::SheetPicture picture(page, 3000);
    drawNamesBlock(picture.surface(), d, settings, l);
    const QImage &image = picture.image();
    // at.x is the right edge of the first name's column; the second name's column lies one column
    // further left.
    const NamesItemStart at = namesBlockStarts(picture.surface(), d, settings, l).names;
    const int givenLine = at.y + core::roundInt(300 + 35 * 110 / 100.0);
    // Searching from the end of the longest family part, both columns must start their given names
    // on the same row, within 20 pixels below the family length plus the gap.
    const int first = firstInkRow(image, at.x - column, at.x, at.y + 300);
    const int second = firstInkRow(image, at.x - 2 * column, at.x - column, at.y + 300);
    EXPECT_EQ(first, second);
    EXPECT_GE(first, givenLine);
    EXPECT_LT(first, givenLine + 20);
    // The shorter family part ends well above the given names' line.
    EXPECT_EQ(firstInkRow(image, at.x - column, at.x, at.y + 200), first);
    EXPECT_LT(firstInkRow(image, at.x - 2 * column, at.x - column, at.y + 200), at.y + 300);

    // Without aligning, each name is one family part drawn whole.
    settings.nameAlign = false;
    const NamesLayout whole = laidOut(d, settings, page);
    EXPECT_EQ(whole.maxGivenLength, 0);
    EXPECT_EQ(whole.names.length, measured(page, d.names[1], 10).vertical);
}

TEST(LayoutNamesBlock, LongAddressIsSplitIntoTwoColumnsAndTheBlockArrangedAgain)
{
    // 20 points at 720 dpi: 200 dots a character; the page is 3628 dots long.
    const catalog::PaperDef paper = test::paperOf(60, 128);
    const PageGeometry page = test::pageFor(paper);
    const QString address = QStringLiteral("東京都千代田区丸の内一丁目一番");
    const int h = page.pageHeightDots;
    const int cell = measured(page, address, 20).horizontal;
    // Since the address is longer than every room in the cases, it must split in each.
    ASSERT_GT(measured(page, address, 20).vertical, h / 2 + 400); // longer than every room

    const struct {
        bool centred;
        int offset;
        int room;
    } cases[] = {
        {true, 0, h - h / 2}, // starts no higher than the middle
        {true, -300, h - h / 2 + 300},
        {false, 0, h / 2},
        {false, -400, h / 2 + 400},
    };
    for (const auto &c : cases) {
        core::AppSettings settings;
        settings.namesCentred = c.centred;
        design::SheetDesign d = test::designOn(paper);
        d.address = address;
        d.addressSize = 20;
        d.addressOffsetY = c.offset;
        d.itemSpacing = 5;
        d.names[0] = QStringLiteral("山田太郎");
        const NamesLayout l = laidOut(d, settings, page);
        ASSERT_EQ(l.addressColumns, 2);
        const QString first = address.left(l.addressSplitAt);
        const QString second = address.mid(l.addressSplitAt);
        // The split is the longest prefix that fits the room: it fits, and one more character
        // would not.
        EXPECT_LE(measured(page, first, 20).vertical, c.room) << c.centred << c.offset;
        EXPECT_GT(measured(page, address.left(l.addressSplitAt + 1), 20).vertical, c.room);
        EXPECT_EQ(l.address.width, 2 * cell);
        EXPECT_EQ(l.address.length,
            std::max(measured(page, first, 20).vertical, measured(page, second, 20).vertical));
        // Arranged with the two-column width: the whole block is centred.
        const int gap = core::roundInt(5 * 720 / 25.4);
        EXPECT_EQ(l.totalWidth, l.names.width + gap + 2 * cell);
        // The block is centred on x 0, and an odd total puts the extra dot on the right: a total
        // of 1001 gives a left edge of -500 and a right edge of 501.
        EXPECT_EQ(leftOf(l.names), -(l.totalWidth / 2));
        EXPECT_EQ(l.address.xRight, l.totalWidth - l.totalWidth / 2);
    }

    // Drawn as two columns side by side, the second half the width further left.
    core::AppSettings settings;
    design::SheetDesign d = test::designOn(paper);
    d.address = address;
    d.addressSize = 20;
    const NamesLayout l = laidOut(d, settings, page);
    test::SheetPicture picture(page, h);
    drawNamesBlock(picture.surface(), d, settings, l);
    const QImage &image = picture.image();
    const NamesItemStart at = namesBlockStarts(picture.surface(), d, settings, l).address;
    // Both address columns hold ink starting no higher than the start. No ink lies left of the two
    // columns or right of at.x, which also shows no names were drawn.
    EXPECT_GE(firstInkRow(image, at.x - cell, at.x, 0), at.y);
    EXPECT_GE(firstInkRow(image, at.x - 2 * cell, at.x - cell, 0), at.y);
    EXPECT_EQ(firstInkRow(image, 0, at.x - 2 * cell, 0), -1);
    EXPECT_EQ(firstInkRow(image, at.x, image.width(), 0), -1);
}

TEST(LayoutNamesBlock, CentresOnTheChosenPartOrFallsBack)
{
    // Mode 0 centres the whole block. Mode 2 centres on the company, else on all the names, else
    // on the one name's column, else on the whole block. Mode 1 centres on a title above a single
    // name, else on the names, else on the company.
    enum Target { Whole, Company, Title, AllNames, FirstName };
    const struct {
        int mode;
        const char16_t *company;
        const char16_t *title;
        bool titleBeside;
        int names;
        Target target;
    } cases[] = {
        {0, u"株式会社", u"代表", false, 2, Whole},
        {2, u"株式会社", u"代表", false, 2, Company},
        {2, u"", u"", true, 2, AllNames}, // no company: the names
        {2, u"", u"", true, 1, FirstName}, // ... or the only name
        {2, u"", u"", true, 0, Whole}, // ... or the whole block
        {1, u"株式会社", u"代表", false, 1, Title},
        {1, u"株式会社", u"代表", true, 3, AllNames},
        {1, u"株式会社", u"", true, 0, Company},
    };
    const catalog::PaperDef paper = test::paperOf(257, 182);
    const PageGeometry page = test::pageFor(paper);
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(paper);
        d.centerMode = c.mode;
        d.company = QString::fromUtf16(c.company);
        d.title = QString::fromUtf16(c.title);
        d.titleBeside = c.titleBeside;
        d.address = QStringLiteral("東京都千代田区");
        d.itemSpacing = 3;
        for (int i = 0; i < c.names; ++i)
            d.names[i] = QStringLiteral("山田太郎");
        const NamesLayout l = laidOut(d, core::AppSettings {}, page);
        // The block's left edge is the leftmost item; items of zero width count as 0, and the
        // address is always present here.
        const int left = std::min({leftOf(l.address), l.company.width ? leftOf(l.company) : 0,
            l.names.width ? leftOf(l.names) : 0, l.title.width ? leftOf(l.title) : 0});
        int centre = 0;
        switch (c.target) {
        case Whole:
            centre = left + l.totalWidth / 2;
            break;
        case Company:
            centre = leftOf(l.company) + l.company.width / 2;
            break;
        case Title:
            centre = leftOf(l.title) + l.title.width / 2;
            break;
        case AllNames:
            centre = leftOf(l.names) + l.names.width / 2;
            break;
        case FirstName:
            // A single name centres on its own column, not on the names item's full width.
            centre = leftOf(l.names) + l.nameColumnWidth / 2;
            break;
        }
        EXPECT_EQ(centre, 0) << "mode " << c.mode << ", " << c.names << " names";
    }
}

TEST(LayoutNamesBlock, CompanyAndAddressAloneAreCentredAlsoWithTheTitleAbove)
{
    const catalog::PaperDef paper = test::paperOf(257, 182);
    design::SheetDesign d = test::designOn(paper);
    d.company = QStringLiteral("株式会社");
    d.address = QStringLiteral("東京都千代田区");
    d.itemSpacing = 10;
    // With only a company and an address, and the title empty, its beside flag must not shift the
    // centring.
    for (bool beside : {true, false}) {
        d.titleBeside = beside;
        const NamesLayout l = laidOut(d, core::AppSettings {}, test::pageFor(paper));
        EXPECT_EQ(leftOf(l.company), -(l.totalWidth / 2)) << beside;
        EXPECT_EQ(l.address.xRight, l.totalWidth - l.totalWidth / 2) << beside;
    }
}

TEST(DrawNamesBlock, SpacingMinusTwentyPutsTheSecondNameOnTheFirst)
{
    const PageGeometry page {720, 720, 1500, 3000, 0, 0};
    const core::AppSettings settings;
    design::SheetDesign one = test::designOn(test::paperOf(53, 106));
    one.nameSize = 10;
    one.names[0] = QStringLiteral("山田");
    design::SheetDesign two = one;
    two.names[1] = QStringLiteral("山田");
    two.nameSpacing = -20;

    const NamesLayout l1 = laidOut(one, settings, page);
    const NamesLayout l2 = laidOut(two, settings, page);
    // At -20 the second name's column lands exactly on the first, so the width and the ink are
    // unchanged.
    EXPECT_EQ(l2.names.width, l1.names.width);
    test::SheetPicture p1(page, 3000);
    test::SheetPicture p2(page, 3000);
    drawNamesBlock(p1.surface(), one, settings, l1);
    drawNamesBlock(p2.surface(), two, settings, l2);
    // This guards the equality below against two empty rectangles.
    EXPECT_FALSE(p1.ink().isNull());
    EXPECT_EQ(p1.ink(), p2.ink());

    // +20 doubles the advance.
    two.nameSpacing = 20;
    // At +20 the advance is two columns, so two names span three single-name widths.
    EXPECT_EQ(laidOut(two, settings, page).names.width, 3 * l1.names.width);
}

// Settings and offsets from a damaged file: the block is placed with the
// settings held to their ranges, the positions stay finite and ordered, and
// nothing overflows on the way (the sanitizer build would say so).
TEST(NamesBlockStarts, ExtremeSettingsAndOffsetsGiveHeldPositions)
{
    const PageGeometry page {720, 720, 1500, 3000, 0, 0};
    design::SheetDesign d = test::designOn(test::paperOf(53, 106));
    d.nameSize = 10;
    d.names[0] = QStringLiteral("山田 花子");
    d.title = QStringLiteral("社長");
    d.titleBeside = false;
    // INT_MIN and INT_MAX probe overflow in every arithmetic step that uses these settings and
    // offsets.
    const int extremes[] = {INT_MIN, 0, 55, INT_MAX};
    for (bool centred : {true, false}) {
        for (int vp : extremes) {
            for (int gap : extremes) {
                for (int offset : {INT_MIN, 0, INT_MAX}) {
                    core::AppSettings settings;
                    settings.namesCentred = centred;
                    settings.namesVerticalPos = vp;
                    settings.nameGivenGap = gap;
                    d.namesOffsetY = offset;
                    d.titleOffsetY = offset;
                    const NamesLayout l = laidOut(d, settings, page);
                    // Even a huge gap must keep the names no longer than the 3000-dot page.
                    EXPECT_LE(l.names.length, 3000) << vp << " " << gap;
                    test::SheetPicture picture(page, 3000);
                    drawNamesBlock(picture.surface(), d, settings, l);
                    const NamesBlockStarts at = namesBlockStarts(picture.surface(), d, settings, l);

                    // With no offset the block stands where the nearer end
                    // of the vertical position's range puts it.
                    core::AppSettings held = settings;
                    // These are the ranges the layout is expected to hold the settings to.
                    held.namesVerticalPos = std::clamp(vp, 40, 60);
                    held.nameGivenGap = std::clamp(gap, 0, 500);
                    const NamesBlockStarts expected
                        = namesBlockStarts(picture.surface(), d, held, laidOut(d, held, page));
                    if (offset == 0) {
                        EXPECT_EQ(at.names.y, expected.names.y) << vp << " " << gap;
                        EXPECT_EQ(at.title.y, expected.title.y) << vp << " " << gap;
                    } else {
                        // With an offset, only its sign is checked: INT_MAX must put the names
                        // below the top edge and INT_MIN must not.
                        EXPECT_EQ(at.names.y > 0, offset > 0) << vp << " " << offset;
                    }
                }
            }
        }
    }
}
