// Setting a printer up for a paper and measuring its page.

#include "print/paper_setup.h"

#include "core/numeric.h"
#include "print/sim_printers.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::print;
using platform::PageOrientation;
using platform::SimulatedPrinter;
using test::inkjet;
using test::paper;

namespace {

// This is the refusal dialog text that several tests below compare against.
const QString kRefused = QStringLiteral("このプリンター/用紙サイズではご使用いただけません。");

// Each apply reuses the same slot, setup and message sink, so a second call sees the state and the
// messages left by the first.
struct Bench { // a simulated printer, a slot and the set-up state
    explicit Bench(platform::SimulatedPrinterConfig c)
        : printer(std::move(c))
    {
    }
    core::Outcome apply(const catalog::PaperDef &p)
    {
        // The printer is passed by address; a null printer is exercised separately, without a
        // Bench.
        return applyPaperToPrinter(&printer, p, slot, setup, messages);
    }
    SimulatedPrinter printer;
    core::PrinterSlot slot;
    PaperSetup setup;
    test::ScriptedMessages messages;
};

int mmToDots(double mm, int dpi)
{
    // Rounds rather than truncates: 150 mm at 360 dpi is 2125.98 and gives 2126.
    return core::roundInt(mm * dpi / 25.4);
}

TEST(ApplyPaperToPrinter, PrintsOnTheSmallestStandardSheetWithTheExcessOfItsPage)
{
    // B5 as this printer's driver has it: a little larger than JIS B5.
    platform::SimulatedPrinterConfig c = inkjet();
    // The second paper of the inkjet list is replaced by a 183 x 257.4 mm B5. Turning user sizes
    // off makes a standard sheet the only way.
    c.papers[1] = {13, 1830, 2574, QStringLiteral("B5")};
    c.customSizes = false;
    Bench s(c);
    ASSERT_EQ(s.apply(paper(150, 220)), core::Outcome::Continue);

    const PrintGeometry &g = s.setup.geometry;
    EXPECT_TRUE(s.messages.shown.empty());
    EXPECT_FALSE(g.paperRefused);
    EXPECT_EQ(s.printer.paperCode(), 13);
    EXPECT_EQ(s.printer.orientation(), PageOrientation::Portrait);
    EXPECT_EQ(g.excessWidthMm, 33); // 183 - 150
    EXPECT_EQ(g.excessHeightMm, 37); // 257.4 - 220
    EXPECT_EQ(g.narrowShiftMm, 0);
    // The page is the sheet less its whole-millimetre excess, not the paper: the height below is
    // 257.4 − 37 = 220.4 mm, 3124.9 dots, so 3125.
    EXPECT_EQ(g.pageWidthDots, mmToDots(183.0 - 33, 360));
    EXPECT_EQ(g.pageHeightDots, mmToDots(257.4 - 37, 360));
    EXPECT_EQ(g.dotsPerInchX, 360);
}

TEST(ApplyPaperToPrinter, NarrowPortraitPaperGetsAHundredMillimetrePage)
{
    struct Case {
        int width;
        int shift;
    };
    // The shift follows (100 − width) / 2 in integer division: 90 gives 5, 91 gives 4.5 cut to 4,
    // and 99 gives 0.
    for (const Case &c : {Case {90, 5}, Case {91, 4}, Case {99, 0}}) {
        Bench s(inkjet());
        ASSERT_EQ(s.apply(paper(c.width, 200)), core::Outcome::Continue);
        const PrintGeometry &g = s.setup.geometry;
        // Whatever the width, a single 100 x 200 mm user size is set, in twips.
        EXPECT_EQ(s.printer.userSizesSet(), QList<QSize> {QSize(5670, 11340)}) << c.width;
        EXPECT_EQ(s.printer.paperCode(), platform::paper_code::kUserDefined);
        EXPECT_EQ(g.narrowShiftMm, c.shift) << c.width;
        EXPECT_EQ(g.pageWidthDots, 1418); // 5670 twips at 4 twips per dot, halves to even
        EXPECT_EQ(g.pageHeightDots, 2835);
        EXPECT_EQ(g.excessWidthMm, 0);
        EXPECT_TRUE(s.messages.shown.empty());
    }
}

TEST(ApplyPaperToPrinter, UserDefinedPageOfThePapersOwnSize)
{
    Bench s(inkjet());
    // The paper is wider than high, so the page turns landscape. At 56.7 twips per millimetre, 240
    // x 130 mm is 13608 x 7371.
    ASSERT_EQ(s.apply(paper(240, 130)), core::Outcome::Continue);
    EXPECT_EQ(s.printer.orientation(), PageOrientation::Landscape);
    EXPECT_EQ(s.printer.userSizesSet(), QList<QSize> {QSize(13608, 7371)}); // 56.7 twips per mm
    const PrintGeometry &g = s.setup.geometry;
    // At 4 twips per dot, 13608 gives 3402 and 7371 gives 1842.75, which rounds to 1843.
    EXPECT_EQ(g.pageWidthDots, 3402);
    EXPECT_EQ(g.pageHeightDots, 1843); // 1842.75
    EXPECT_EQ(g.narrowShiftMm, 0);
}

TEST(ApplyPaperToPrinter, TakesTheStandardPathWhenItMust)
{
    struct Case {
        const char *why;
        catalog::PaperDef paper;
        bool forceStandard;
        bool customSizes;
        int code;
    };
    const Case cases[] = {
        // A landscape paper lower than 100 mm, though user pages are accepted.
        {"landscape height 95", paper(200, 95), false, true, 11},
        {"exact size", paper(297, 210), false, true, 9},
        {"right paper guide", paper(270, 190, catalog::PaperDef::kFlagRightGuide), false, true, 9},
        {"slot forces standard", paper(270, 190), true, true, 9},
        {"no user pages", paper(270, 190), false, false, 9},
    };
    for (const Case &c : cases) {
        platform::SimulatedPrinterConfig config = inkjet();
        // User sizes are switched on or off per case. In all but the last case they are on, yet
        // the standard path must still be taken.
        config.customSizes = c.customSizes;
        Bench s(config);
        s.slot.forceStandardPaper = c.forceStandard;
        ASSERT_EQ(s.apply(c.paper), core::Outcome::Continue) << c.why;
        // No user size was set, which shows the standard path was taken.
        EXPECT_TRUE(s.printer.userSizesSet().isEmpty()) << c.why;
        EXPECT_EQ(s.printer.paperCode(), c.code) << c.why;
        EXPECT_FALSE(s.setup.geometry.paperRefused) << c.why;
    }

    // Height 95 on A5 (landscape 210 x 148): the excess comes from the sheet.
    Bench s(inkjet());
    s.apply(paper(200, 95));
    EXPECT_EQ(s.printer.codesSet(), (QList<int> {256, 11}));
    // On A5 landscape (210 x 148 mm) the excess is 210 − 200 = 10 and 148 − 95 = 53. The page
    // width comes from the sheet less the excess, here 200 mm.
    EXPECT_EQ(s.setup.geometry.excessWidthMm, 10);
    EXPECT_EQ(s.setup.geometry.excessHeightMm, 53);
    EXPECT_EQ(s.setup.geometry.pageWidthDots, mmToDots(200, 360));
}

TEST(ApplyPaperToPrinter, APaperLargerThanTheLargestSheetIsRefused)
{
    // On A3, 420 x 297, the largest sheet of this printer: larger across,
    // along, or both. The page keeps the paper's size for the preview.
    const struct {
        int width, height;
    } cases[] = {{430, 297}, {420, 300}, {430, 300}};
    for (const auto &c : cases) {
        Bench s(inkjet());
        // Forcing a standard sheet keeps a user page from taking a paper this large.
        s.slot.forceStandardPaper = true;
        ASSERT_EQ(s.apply(paper(c.width, c.height)), core::Outcome::Continue);
        EXPECT_EQ(s.printer.paperCode(), 8);
        ASSERT_EQ(s.messages.shown.size(), 1u) << c.width << "x" << c.height;
        EXPECT_EQ(s.messages.shown[0].text, kRefused);
        EXPECT_EQ(s.messages.shown[0].title, QStringLiteral("プリンタ/用紙不適合"));
        EXPECT_TRUE(s.setup.geometry.paperRefused);
        // The excess goes negative by the overhang: 430 across gives 420 − 430 = −10.
        EXPECT_EQ(s.setup.geometry.excessWidthMm, 420 - c.width);
        EXPECT_EQ(s.setup.geometry.excessHeightMm, 297 - c.height);
        // The page keeps the paper's size, here larger than the sheet.
        EXPECT_EQ(s.setup.geometry.pageWidthDots, mmToDots(c.width, 360));
        EXPECT_EQ(s.setup.geometry.pageHeightDots, mmToDots(c.height, 360));
    }
    // The sheet itself, and a paper that lies on it, are taken.
    for (const auto &[w, h] : {std::pair {420, 297}, std::pair {419, 250}}) {
        Bench s(inkjet());
        s.slot.forceStandardPaper = true;
        // Taken means no dialog and no refusal flag, checked below.
        s.apply(paper(w, h));
        EXPECT_TRUE(s.messages.shown.empty()) << w << "x" << h;
        EXPECT_FALSE(s.setup.geometry.paperRefused) << w << "x" << h;
    }
}

TEST(ApplyPaperToPrinter, RefusedSheetIsReportedAndTheGeometryStillMeasured)
{
    struct Case {
        const char *why;
        std::set<int> refused;
        QMap<int, int> readBack;
    };
    // There are two ways to fail: the printer rejects code 9 outright, or it accepts 9 but reads
    // back 8.
    const Case cases[] = {
        {"refused", {9}, {}},
        {"reads back another paper", {}, {{9, 8}}},
    };
    for (const Case &c : cases) {
        platform::SimulatedPrinterConfig config = inkjet();
        config.refusedCodes = c.refused;
        config.readBackCodes = c.readBack;
        Bench s(config);
        ASSERT_EQ(s.apply(paper(297, 210)), core::Outcome::Continue) << c.why;
        ASSERT_EQ(s.messages.shown.size(), 1u) << c.why;
        EXPECT_EQ(s.messages.shown[0].text, kRefused);
        EXPECT_EQ(s.messages.shown[0].title, QStringLiteral("プリンタ/用紙不適合"));
        EXPECT_EQ(s.messages.shown[0].icon, core::MessageIcon::Error);
        EXPECT_TRUE(s.setup.geometry.paperRefused) << c.why;
        // Even when refused, the page is still measured, so the geometry is usable.
        EXPECT_GT(s.setup.geometry.pageWidthDots, 0) << c.why;
        // The next set-up starts afresh.
        s.apply(paper(240, 135));
        EXPECT_FALSE(s.setup.geometry.paperRefused) << c.why;
    }
}

TEST(ApplyPaperToPrinter, EndsTheProgramWithoutPrinterOrWithoutPage)
{
    test::ScriptedMessages messages;
    PaperSetup setup;
    // Without a printer, the call ends the program after a single start-up failure message.
    EXPECT_EQ(applyPaperToPrinter(nullptr, paper(297, 210), {}, setup, messages),
        core::Outcome::EndProgram);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, QStringLiteral("プリンタを設定してください。"));
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("起動失敗"));

    // A printer without papers and without user pages measures nothing.
    platform::SimulatedPrinterConfig empty;
    empty.name = QStringLiteral("Empty");
    empty.customSizes = false;
    Bench s(empty);
    EXPECT_EQ(s.apply(paper(297, 210)), core::Outcome::EndProgram);
    // Two messages in this order: first the refusal, then the prompt to set a default printer.
    ASSERT_EQ(s.messages.shown.size(), 2u);
    EXPECT_EQ(s.messages.shown[0].text, kRefused);
    EXPECT_EQ(s.messages.shown[1].text, QStringLiteral("通常使うプリンタを設定してください。"));
    EXPECT_EQ(s.messages.shown[1].title, QStringLiteral("起動失敗"));
}

TEST(ApplyPaperToPrinter, WithoutAPaperOnlyMeasuresKeepingTheExcess)
{
    Bench s(inkjet());
    s.slot.forceStandardPaper = true;
    s.apply(paper(150, 220));
    // This copy is taken after a forced-standard apply, so it holds a positive excess to compare
    // against.
    const PrintGeometry before = s.setup.geometry;
    ASSERT_GT(before.excessWidthMm, 0);
    const int codesSet = s.printer.codesSet().size();

    // A 0 x 0 paper sets no code and changes no geometry, not even the excess kept from the
    // previous sheet.
    EXPECT_EQ(s.apply(paper(0, 0)), core::Outcome::Continue);
    EXPECT_EQ(s.setup.geometry, before);
    EXPECT_EQ(s.printer.codesSet().size(), codesSet);
    EXPECT_TRUE(s.messages.shown.empty());
}

TEST(ApplyPaperToPrinter, OffsetsAndSwappedSideMargins)
{
    struct Case {
        int left, right;
        bool swap;
        int expectedLeft;
    };
    const Case cases[] = {
        {48, 30, false, 48}, {48, 30, true, 30}, // the right margin stands in
        {20, 30, true, 30}, // also when it is the larger one
        {40, -10, true, 0}, // a negative difference gives 0
    };
    for (const Case &c : cases) {
        platform::SimulatedPrinterConfig config = inkjet();
        config.marginLeft = c.left;
        config.marginRight = c.right;
        Bench s(config);
        s.slot.swapSideMargins = c.swap;
        s.apply(paper(297, 210));
        const PrintGeometry &g = s.setup.geometry;
        EXPECT_EQ(g.leftOffsetDots, c.expectedLeft) << c.left << "/" << c.right;
        EXPECT_EQ(g.rightMarginDots, c.right);
        // The vertical centring works out to 40 − (40 + 70) / 2 = 40 − 55 = −15 dots.
        EXPECT_EQ(g.topOffsetDots, 40);
        EXPECT_EQ(g.verticalCentringDots, 40 - (40 + 70) / 2);
        EXPECT_EQ(g.colourDepthBits, 24);
        EXPECT_EQ(g.colourPlanes, 1);
    }
}

} // namespace
