#pragma once
// The vector picture layers of the sheet: the mizuhiki on the printer page,
// the logo and the frame artwork. (The photograph is photo_layer.h; the
// preview's mizuhiki is part of its background buffer.) A picture file that
// cannot be read draws nothing and says nothing; the result names it.

#include "render/left_out.h"
#include "render/picture_sizes.h"

namespace yk::design {
struct SheetDesign;
}

namespace yk::render {

class Surface;

// The logo at (logoX, logoY) from the sheet's centre, lW × lH dots.
LeftOut drawLogo(Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes);

// The frame artwork, while the frame is on: the full height of the surface,
// centred, at the frame's own aspect.
LeftOut drawFrame(Surface &surface, const design::SheetDesign &design);

// The mizuhiki on the printer page, the paper's whole area at the print
// origin, kept off the printer's unprintable right margin.
LeftOut drawPrintBackground(
    Surface &surface, const design::SheetDesign &design, int rightMarginDots);

} // namespace yk::render
