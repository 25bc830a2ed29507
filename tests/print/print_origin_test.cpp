// Where the sheet lies on the printer page.

#include "print/print_origin.h"

#include "core/numeric.h"
#include "print/paper_setup.h"
#include "print/sim_printers.h"
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

using namespace yk;
using namespace yk::print;
using platform::PageOrientation;

namespace {

TEST(PrintOrigin, PlacementOnALargerSheetTurnsWithTheOrientation)
{
    // The geometry is built by hand so that the origin is tested apart from any printer set-up.
    PrintGeometry g;
    g.dotsPerInchX = 720;
    g.dotsPerInchY = 360;
    g.excessWidthMm = 11; // 311.8 dots across
    g.excessHeightMm = 7; // 99.2 dots along
    g.leftOffsetDots = 30;
    g.verticalCentringDots = -12;
    catalog::PaperDef paper = test::paper(200, 150);
    paper.centreOffset = -3; // -85.0 dots

    struct Case {
        PageOrientation orientation;
        int horizontal, vertical;
        int excessHeight;
        PrintOrigin expected;
    };
    const Case cases[] = {
        {PageOrientation::Landscape, 0, 0, 7, {-115, 12}},
        {PageOrientation::Landscape, 1, 2, 7, {-115 + 312 / 2, 111}}, // 99.2 + 12 rounded
        {PageOrientation::Landscape, 2, 1, 7, {197, 12 + 99 / 2}}, // 311.8 - 115 rounded
        {PageOrientation::Portrait, 1, 0, 7, {197, 12 + 99 / 2}}, // across 2, along 1
        {PageOrientation::Portrait, 0, 2, 7, {-115, 12}}, // across 0, along 0
        {PageOrientation::Portrait, 2, 1, 7, {-115 + 312 / 2, 111}}, // across 1, along 2
        // A paper longer than the sheet: half of -99 truncates to -49.
        {PageOrientation::Portrait, 1, 2, -7, {-115, 12 - 49}},
    };
    for (const Case &c : cases) {
        core::PrinterSlot slot;
        slot.horizontalPlacement = c.horizontal;
        slot.verticalPlacement = c.vertical;
        // The same geometry is reused across cases; only the height excess changes, going negative
        // in the last case.
        g.excessHeightMm = c.excessHeight;
        EXPECT_EQ(computePrintOrigin(paper, slot, g, c.orientation), c.expected)
            << c.horizontal << "," << c.vertical << "," << c.excessHeight;
    }
}

TEST(PrintOrigin, NarrowPaperOnItsHundredMillimetrePage)
{
    platform::SimulatedPrinterConfig config = test::inkjet();
    config.dpiX = config.dpiY = 720;
    platform::SimulatedPrinter printer(config);
    core::PrinterSlot slot;
    PaperSetup setup;
    test::ScriptedMessages messages;
    const catalog::PaperDef paper = test::paper(90, 200);
    ASSERT_EQ(applyPaperToPrinter(&printer, paper, slot, setup, messages), core::Outcome::Continue);
    ASSERT_EQ(setup.geometry.narrowShiftMm, 5);

    const PrintOrigin o = computePrintOrigin(paper, slot, setup.geometry, printer.orientation());
    // A 5 mm shift at 720 dpi is 141.7 dots; with the inkjet's 48-dot left offset that gives
    // −189.7, which rounds to −190.
    EXPECT_EQ(o.xDots, core::roundInt(-5 * 720 / 25.4 - 48)); // -189.7
    // y is the centring negated: −(40 − 55) = 15.
    EXPECT_EQ(o.yDots, -(40 - (40 + 70) / 2));
}

TEST(PrintOrigin, PortraitPaperOnAnA4SheetNearOneSideAndCentredAlong)
{
    platform::SimulatedPrinter printer(test::inkjet());
    core::PrinterSlot slot;
    // Forcing a standard sheet puts the 200 x 280 paper on portrait A4, leaving 10 and 17 mm of
    // excess.
    slot.forceStandardPaper = true;
    slot.horizontalPlacement = 1;
    slot.verticalPlacement = 0;
    PaperSetup setup;
    test::ScriptedMessages messages;
    const catalog::PaperDef paper = test::paper(200, 280);
    applyPaperToPrinter(&printer, paper, slot, setup, messages);
    ASSERT_EQ(printer.paperCode(), 9);
    ASSERT_EQ(setup.geometry.excessWidthMm, 10);
    ASSERT_EQ(setup.geometry.excessHeightMm, 17);

    const PrintOrigin o = computePrintOrigin(paper, slot, setup.geometry, printer.orientation());
    // Across: the whole excess (141.7 dots) to the right of -48.
    EXPECT_EQ(o.xDots, 94);
    // Along: half of the rounded excess (241 dots), truncated, below 15.
    EXPECT_EQ(o.yDots, 15 + 120);
}

} // namespace
