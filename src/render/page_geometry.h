#pragma once
// What drawing and measuring need to know of the printer page: its
// resolution, its size in dots and the print origin. Filled from the printer
// page geometry of the current paper and printer; the origin is 0 except
// while a print job draws its page.

#include "core/numeric.h"

namespace yk::render {

struct PageGeometry {
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;
    int pageWidthDots = 0;
    int pageHeightDots = 0;
    // Added to every x and y passed to a drawing call, on every surface.
    int originXDots = 0;
    int originYDots = 0;

    // A measure in millimetres as dots across (x) and along (y) the page.
    double mmAcross(double mm) const { return core::mmToDots(mm, dotsPerInchX); }
    double mmAlong(double mm) const { return core::mmToDots(mm, dotsPerInchY); }
    // A text size in points as dots.
    double pointsToDots(double points) const { return core::pointsToDots(points, dotsPerInchY); }
};

} // namespace yk::render
