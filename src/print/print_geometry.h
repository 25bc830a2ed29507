#pragma once
// The printer page for the current paper and printer, in the printer's dots:
// what the layout places the sheet in and the print job draws on.

namespace yk::print {

struct PrintGeometry {
    bool paperRefused = false; // the printer cannot take the paper; no printing
    // How much the standard sheet exceeds the paper across and along (mm),
    // when the paper is printed on a larger standard sheet; otherwise 0.
    int excessWidthMm = 0;
    int excessHeightMm = 0;
    // (100 - paper width) div 2 when a narrow portrait paper is printed on a
    // 100 mm wide user-defined page; otherwise 0.
    int narrowShiftMm = 0;
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    int pageWidthDots = 0; // the paper's area of the printer page
    int pageHeightDots = 0;
    int leftOffsetDots = 0; // unprintable left offset (the right one when swapped)
    int topOffsetDots = 0;
    int rightMarginDots = 0;
    int verticalCentringDots = 0; // top offset less half the vertical unprintable margin
    int colourDepthBits = 0;
    int colourPlanes = 0;

    bool operator==(const PrintGeometry &) const = default;
};

} // namespace yk::print
