// The names block stays on the paper: the address is split and shared where
// it is drawn, automatic sizes are lowered just enough, the slope fit gives
// one answer, and manual sizes are kept and warned about.

#include "render/names_block_layout.h"
#include "render/names_block_paper_fit.h"
#include "render/off_paper_elements.h"

#include "catalogue_designs.h"
#include "render/text_measure.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::render;

namespace {

// 60 × 128 mm at 720 dpi: 1701 × 3628 dots; at 20 points a kanji is 200
// dots long.
const catalog::PaperDef kSmall = test::paperOf(60, 128);

int lengthOf(const PageGeometry &page, const QString &text, int size)
{
    return measureRun(page, text, size, test::kMincho, kVertical, 100).vertical;
}

NamesLayout laidOut(
    const design::SheetDesign &d, const core::AppSettings &settings, const PageGeometry &page)
{
    NamesLayout l;
    layoutNamesBlock(d, settings, page, l);
    return l;
}

NamesBlockBoxes boxesOf(
    const design::SheetDesign &d, const core::AppSettings &settings, const PageGeometry &page)
{
    return namesBlockBoxes(d, settings, page, laidOut(d, settings, page));
}

core::AppSettings at(int position, bool centred)
{
    return test::settingsAt(position, centred);
}

} // namespace

TEST(LayoutNamesBlock, SplitsTheAddressWhereItIsDrawn)
{
    const PageGeometry page = test::pageFor(kSmall);
    const int h = page.pageHeightDots;
    ASSERT_EQ(lengthOf(page, QStringLiteral("漢"), 20), 200);
    const struct {
        int position;
        bool centred;
        int chars;
        int columns;
        int first; // characters in the first column
    } cases[] = {
        // Drawn from 60 % of the page down: 1452 dots of room, not 1814.
        {60, false, 8, 2, 7},
        {60, true, 8, 2, 7},
        // From 40 %: split as it always was, at the middle of the page.
        {40, false, 10, 2, 9},
        {40, false, 8, 1, 0},
        {50, true, 8, 1, 0},
    };
    for (const auto &c : cases) {
        design::SheetDesign d = test::designOn(kSmall);
        d.address = QString(c.chars, QChar(u'漢'));
        d.addressSize = 20;
        const core::AppSettings settings = at(c.position, c.centred);
        const NamesLayout l = laidOut(d, settings, page);
        const std::string where = std::to_string(c.position) + (c.centred ? " centred " : " top ")
            + std::to_string(c.chars);
        EXPECT_EQ(l.addressColumns, c.columns) << where;
        if (c.columns == 2)
            EXPECT_EQ(l.addressSplitAt, c.first) << where;
        const NamesItemBox box = namesBlockBoxes(d, settings, page, l).address;
        EXPECT_LE(box.bottom, h) << where;
    }
}

TEST(LayoutNamesBlock, AnAddressTooLongForTwoColumnsSharesItsCharactersEvenly)
{
    // 28 characters, 5600 dots, on a page of 3628: the first column could
    // take 9 and leave 19; shared, each takes 14 and runs off half as far.
    const PageGeometry page = test::pageFor(kSmall);
    design::SheetDesign d = test::designOn(kSmall);
    d.address = QString(27, QChar(u'漢')) + QChar(u'町');
    d.addressSize = 20;
    const core::AppSettings settings;
    const NamesLayout l = laidOut(d, settings, page);
    ASSERT_EQ(l.addressColumns, 2);
    EXPECT_EQ(l.addressSplitAt, 14);
    EXPECT_EQ(l.address.length, 2800);

    // An odd count leaves the extra character in the first column.
    d.address.chop(1);
    EXPECT_EQ(laidOut(d, settings, page).addressSplitAt, 14);

    // Drawn as laid out: both columns from the same start, side by side.
    d.address += QChar(u'町');
    test::SheetPicture picture(page, page.pageHeightDots, 0, true);
    drawNamesBlock(picture.surface(), d, settings, l);
    const QRect ink = picture.ink();
    const NamesItemBox box = namesBlockBoxes(d, settings, page, l).address;
    EXPECT_GE(ink.left(), box.left - 2);
    EXPECT_LE(ink.right(), box.right + 2);
    EXPECT_GT(box.bottom, page.pageHeightDots);
}

TEST(FitNamesBlock, LowersAnItemJustEnoughToEndOnThePaper)
{
    // At 60 % from the top the room the sizes are fitted to reaches below
    // the paper; at the middle the same sizes fit.
    const catalog::PaperDef a4 = test::paperOf(297, 210);
    const PageGeometry page = test::pageFor(a4);
    for (bool centred : {false, true}) {
        design::SheetDesign d = test::designOn(a4);
        d.nameAutoSize = true;
        d.itemSpacing = 10;
        d.names[0] = QStringLiteral("長谷川 左衛門太郎");
        d.company = QStringLiteral("株式会社ゆいかざ総合企画研究所");
        d.address = QStringLiteral("東京都千代田区丸の内一丁目一番");
        design::SheetDesign middle = d;
        fitNamesBlock(middle, at(50, centred), page);
        ASSERT_TRUE(namesBlockOnPaper(boxesOf(middle, at(50, centred), page), page));

        const core::AppSettings low = at(60, centred);
        fitNamesBlock(d, low, page);
        EXPECT_TRUE(namesBlockOnPaper(boxesOf(d, low, page), page)) << centred;
        int lowered = 0;
        for (auto [size, item] :
            {std::pair {&design::SheetDesign::addressSize, &NamesBlockBoxes::address},
                std::pair {&design::SheetDesign::companySize, &NamesBlockBoxes::company},
                std::pair {&design::SheetDesign::nameSize, &NamesBlockBoxes::names}}) {
            if (d.*size == middle.*size)
                continue;
            ++lowered;
            EXPECT_LT(d.*size, middle.*size) << centred;
            design::SheetDesign bigger = d;
            ++(bigger.*size);
            if (size == &design::SheetDesign::nameSize)
                bigger.furiSize = furiganaSizeFor(bigger.nameSize, low);
            EXPECT_GT((boxesOf(bigger, low, page).*item).bottom, page.pageHeightDots) << centred;
        }
        EXPECT_GE(lowered, 2) << centred;
    }
}

TEST(FitNamesBlock, NarrowsTheBlockToStandOnANarrowPaper)
{
    // 短冊, 55 mm wide: six names with their readings, a title beside them,
    // a company and an address, 10 mm apart.
    const catalog::PaperDef tanzaku = test::paperOf(55, 270);
    const PageGeometry page = test::pageFor(tanzaku);
    const core::AppSettings settings;
    design::SheetDesign d = test::catalogueDesign(tanzaku, test::Texts::Longest, true, settings);
    fitNamesBlock(d, settings, page);
    const NamesBlockBoxes boxes = boxesOf(d, settings, page);
    EXPECT_TRUE(namesBlockOnPaper(boxes, page));
    // Just narrow enough: the block reaches to within a few dots of a side.
    const int left
        = std::min({boxes.address.left, boxes.company.left, boxes.title.left, boxes.names.left});
    const int right = std::max(
        {boxes.address.right, boxes.company.right, boxes.title.right, boxes.names.right});
    EXPECT_LT(std::min(left, page.pageWidthDots - right), page.pageWidthDots / 20);

    // Drawn, the ink stays on the sheet.
    NamesLayout l;
    layoutNamesBlock(d, settings, page, l);
    test::SheetPicture picture(page, 800, 40);
    drawNamesBlock(picture.surface(), d, settings, l);
    EXPECT_TRUE(picture.sheet().translated(-40, -40).contains(picture.ink()));
}

TEST(FitNamesBlock, OnASlopeTheSameDesignAlwaysGetsTheSameSizes)
{
    catalog::PaperDef sloped = test::paperOf(257, 182);
    sloped.slopeWidth = 60;
    sloped.slopeDrop = 12;
    const PageGeometry page = test::pageFor(sloped);
    const core::AppSettings settings;
    design::SheetDesign d = test::catalogueDesign(sloped, test::Texts::Longest, true, settings);
    // Whatever was laid out before: nothing, a block without drop, a deep one.
    NamesLayout before;
    fitNamesBlock(d, settings, page, before);
    const design::SheetDesign first = d;
    for (int round = 0; round < 3; ++round) {
        layoutNamesBlock(d, settings, page, before);
        fitNamesBlock(d, settings, page, before);
        EXPECT_EQ(d, first) << round;
    }
    before.blockDrop = 400;
    fitNamesBlock(d, settings, page, before);
    EXPECT_EQ(d, first);
    EXPECT_GT(laidOut(d, settings, page).blockDrop, 0);
    EXPECT_TRUE(namesBlockOnPaper(boxesOf(d, settings, page), page));
}

TEST(FitNamesBlock, ManualSizesAreKeptAndTheWarningNamesWhatIsOff)
{
    const PageGeometry page = test::pageFor(kSmall);
    const core::AppSettings settings;
    design::SheetDesign d = test::designOn(kSmall);
    d.names[0] = QStringLiteral("山田太郎");
    d.nameSize = 20;
    d.address = QString(28, QChar(u'漢'));
    d.addressSize = 20;
    const design::SheetDesign manual = d;
    fitNamesBlock(d, settings, page);
    EXPECT_EQ(d, manual);

    const NamesLayout l = laidOut(d, settings, page);
    const Surface onPage(nullptr, page.pageWidthDots, page.pageHeightDots, page);
    ElementRects rects;
    updateElementRects(rects, onPage, {d, settings, l, PictureSizes {}});
    const QList<ElementHit> off = elementsOffPaper(rects, page.pageWidthDots, page.pageHeightDots);
    EXPECT_EQ(off, (QList<ElementHit> {{SheetElement::Address, 0}}));
    EXPECT_EQ(offPaperWarning(off),
        QStringLiteral("用紙からはみ出している項目があります。\r\n住所\r\n"
                       "大きさか位置を直してください。"));
}

TEST(ElementsOffPaper, AnyRectangleBeyondASideInHitOrderAndEachNameOnce)
{
    // A 400 × 600 surface; an element may touch an edge.
    ElementRects rects;
    rects.rect(SheetElement::Omote) = {0, 0, 400, 600};
    rects.rect(SheetElement::Address) = {350, 100, 51, 20}; // past the right
    rects.rect(SheetElement::Company) = {-1, 100, 20, 20}; // past the left
    rects.rect(SheetElement::Names) = {100, 590, 20, 11}; // past the bottom
    rects.rect(SheetElement::Title) = {100, -3, 20, 20}; // past the top
    rects.rect(SheetElement::FreeText0) = {390, 10, 20, 20};
    rects.rect(SheetElement::FreeText1) = {390, 50, 20, 20};
    rects.rect(SheetElement::Free2Line, 5) = {-10, 10, 20, 20};
    rects.rect(SheetElement::Logo) = {-500, -500, 0, 0}; // absent: an empty rectangle
    const QList<ElementHit> off = elementsOffPaper(rects, 400, 600);
    EXPECT_EQ(off,
        (QList<ElementHit> {{SheetElement::Free2Line, 5}, {SheetElement::FreeText0, 0},
            {SheetElement::FreeText1, 0}, {SheetElement::Address, 0}, {SheetElement::Names, 0},
            {SheetElement::Title, 0}, {SheetElement::Company, 0}}));
    EXPECT_EQ(offPaperWarning(off),
        QStringLiteral("用紙からはみ出している項目があります。\r\n"
                       "フリー２、フリー入力、住所、名前、役職、会社名\r\n"
                       "大きさか位置を直してください。"));
    EXPECT_TRUE(offPaperWarning({}).isEmpty());
}
