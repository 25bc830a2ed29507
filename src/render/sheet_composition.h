#pragma once
// The whole sheet drawn layer by layer, one routine for every surface: the
// preview, the zoom picture, the printer page and a PDF page. A later layer
// covers an earlier one, in the same order on screen and on paper:
//
//   1. background  screen: its background buffer (background picture, grid,
//                  mizuhiki or guide); printer: the mizuhiki alone
//   2. logo
//   3. photograph, cut by its template or frame
//   4. frame artwork
//   5. texts: centre-test lines, inscription, side inscription, free texts,
//      "フリー２" lines
//   6. names block
//   7. shop name, on the printer page only
//
// So the screen shows what paper never receives (the background picture, the
// grid and the guide) and only paper receives the shop name. On the printer
// page everything stands at the print origin of the surface's page.

#include "render/picture_sizes.h"

#include <QImage>

namespace yk::design {
struct SheetDesign;
}
namespace yk::pictures {
class ImageHolder;
}

namespace yk::render {

class BackgroundBuffer;
class PhotoLayer;
class Surface;

// The text layers, drawn by the text layout.
class SheetTextLayers {
public:
    virtual ~SheetTextLayers() = default;
    // Layer 5.
    virtual void drawTexts(Surface &surface) = 0;
    // Layer 6: address, company, title, names with their furigana.
    virtual void drawNamesBlock(Surface &surface) = 0;
    // Layer 7, asked for on the printer page only (the paper decides whether
    // it carries one).
    virtual void drawShopName(Surface &surface) = 0;
};

// What the sheet is drawn from. Everything but the design may be left out:
// a missing part draws nothing.
struct SheetLayers {
    const design::SheetDesign *design = nullptr;
    PictureSizes sizes;                              // of the current layout
    const pictures::ImageHolder *photo = nullptr;    // the photograph as loaded
    PhotoLayer *photoLayer = nullptr; // its working images and messages; null: a quiet one
    SheetTextLayers *texts = nullptr;
    const BackgroundBuffer *background = nullptr;    // screen surfaces
    int rightMarginDots = 0;                         // printer page: right unprintable margin
};

// Draws every layer of the sheet on the surface, by the surface's kind.
// Nothing but the background is drawn while the surface cannot draw (no page
// height yet, a design being loaded).
void composeSheet(Surface &surface, const SheetLayers &layers);

// The thumbnail of a screen picture for the print history and the patterns:
// `holder` receives the picture (what the surface shows, background included)
// reduced to 100 × 60 pixels, whatever its proportions. False, with the
// holder emptied, for an empty picture.
bool captureThumbnail(pictures::ImageHolder &holder, const QImage &picture);

} // namespace yk::render
