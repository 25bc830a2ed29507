#include "print/print_origin.h"

#include "core/numeric.h"

namespace yk::print {

namespace {

// Moves `origin` by a placement of 0 (near side), 1 (centred) or 2 (far side)
// on a sheet that exceeds the paper by excessMm.
int place(int origin, int placement, int excessMm, int dpi)
{
    const double excessDots = static_cast<double>(excessMm * dpi) / core::kMmPerInch;
    switch (placement) {
    case 1:
        return origin + static_cast<int>(core::divTrunc(core::roundHalfEven(excessDots), 2));
    case 2:
        return core::roundInt(excessDots + origin);
    default:
        return origin;
    }
}

} // namespace

PrintOrigin computePrintOrigin(const catalog::PaperDef &paper, const core::PrinterSlot &slot,
    const PrintGeometry &g, platform::PageOrientation orientation)
{
    PrintOrigin o;
    o.xDots = core::roundInt(
        static_cast<double>((paper.centreOffset - g.narrowShiftMm) * g.dotsPerInchX)
            / core::kMmPerInch
        - g.leftOffsetDots);
    o.yDots = -g.verticalCentringDots;

    // The placements are named for a landscape sheet; a portrait sheet turns
    // them a quarter.
    int across = slot.horizontalPlacement;
    int along = slot.verticalPlacement;
    if (orientation == platform::PageOrientation::Portrait) {
        across = 2 - slot.verticalPlacement;
        along = slot.horizontalPlacement;
    }
    o.xDots = place(o.xDots, across, g.excessWidthMm, g.dotsPerInchX);
    o.yDots = place(o.yDots, along, g.excessHeightMm, g.dotsPerInchY);
    return o;
}

} // namespace yk::print
