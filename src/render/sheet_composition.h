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
//   7. shop name, on the printer page only (and only for a paper that
//      allows it)
//
// So the screen shows what paper never receives (the background picture, the
// grid and the guide) and only paper receives the shop name. On the printer
// page everything stands at the print origin of the surface's page. The
// texts are measured on the printer for every surface, so their characters
// stand on the screen where they will stand on paper.

#include "render/left_out.h"
#include "render/names_layout.h"
#include "render/picture_sizes.h"
#include "render/side_texts_layout.h"

#include <QImage>

namespace yk::core {
struct AppSettings;
}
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

// What a sheet is drawn from. The design and the settings are needed for
// anything to be drawn; any other part left out draws nothing.
struct SheetLayers {
    const design::SheetDesign *design = nullptr;
    const core::AppSettings *settings = nullptr;
    const NamesLayout *names = nullptr; // the names block as laid out
    PictureSizes sizes; // of the pictures, as sized
    const pictures::ImageHolder *photo = nullptr; // the photograph as loaded
    // Its working images and where "イメージが大きすぎて処理できません" goes;
    // null draws with a quiet one that keeps nothing.
    PhotoLayer *photoLayer = nullptr;

    // Screen surfaces: the background layer.
    const BackgroundBuffer *background = nullptr;

    // Printer page: its unprintable margins, for the shop name and to keep
    // the mizuhiki off the right margin.
    PrinterMargins printerMargins;
    int rightMarginDots = 0;
};

// Draws every layer of the sheet on the surface, by the surface's kind.
// Nothing but the background is drawn while the surface cannot draw (no page
// height yet, a design being loaded); no text while layout is suspended.
// The result names the parts the design asks for that are not on the
// surface: a picture file that could not be read (the photo among them, when
// the design's photo is on but none was loaded), a working image that could
// not be made. The background layer's pictures count on a screen surface.
LeftOut composeSheet(Surface &surface, const SheetLayers &layers);

// Layer 5 alone: the centre-test lines, the inscription, the side
// inscription, the free texts and the "フリー２" lines.
void drawTexts(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings);

// The thumbnail of a screen picture for the print history and the patterns:
// `holder` receives the picture (what the surface shows, background included)
// reduced to 100 × 60 pixels, whatever its proportions. False, with the
// holder emptied, for an empty picture.
bool captureThumbnail(pictures::ImageHolder &holder, const QImage &picture);

} // namespace yk::render
