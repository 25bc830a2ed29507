/*
 * Draws a whole sheet on any surface in a fixed layer order and gathers, in one LeftOut, what the
 * layers could not draw. composeSheet reads every input through the SheetLayers pointers, and a
 * null one skips its layer. drawTexts supplies the text layer. captureThumbnail shrinks a screen
 * picture for the history and patterns.
 */
#include "render/sheet_composition.h"

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "render/background_buffer.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/photo_layer.h"
#include "render/picture_layers.h"
#include "render/surface.h"

#include <QPainter>

namespace yk::render {

void drawTexts(
    Surface &surface, const design::SheetDesign &design, const core::AppSettings &settings)
{
    if (!surface.canDraw())
        return;
    drawOmote(surface, design, settings); // the centre-test lines first, when asked for
    drawSoe(surface, design, settings);
    drawFreeTexts(surface, design, settings);
    drawFree2(surface, design, settings);
}

LeftOut composeSheet(Surface &surface, const SheetLayers &layers)
{
    LeftOut leftOut;
    // Without a painter or a design nothing can be drawn, so an empty result is returned.
    if (!surface.painter() || !layers.design)
        return leftOut;
    const design::SheetDesign &design = *layers.design;
    const bool printer = surface.isPrinter();

    // The screen's background is painted before the canDraw test, so it shows even while nothing
    // else can be drawn. A printer gets only its mizuhiki, and only after that test.
    if (!printer && layers.background) {
        layers.background->paint(surface);
        leftOut |= layers.background->leftOut();
    }
    if (!surface.canDraw())
        return leftOut;
    if (printer)
        leftOut |= drawPrintBackground(surface, design, layers.rightMarginDots);

    leftOut |= drawLogo(surface, design, layers.sizes);
    if (layers.photo && !layers.photo->isEmpty()) {
        if (layers.photoLayer) {
            leftOut |= layers.photoLayer->draw(surface, design, layers.sizes, *layers.photo);
        } else {
            // A local PhotoLayer with no messages works its images for this call alone and reports
            // nothing. Its failures still come back in the result.
            PhotoLayer quiet;
            leftOut |= quiet.draw(surface, design, layers.sizes, *layers.photo);
        }
    } else if (design.photoOn() && !design.photoFile.isEmpty()) {
        // The design wants a photo, but none was loaded, so it counts as unreadable.
        leftOut.unreadable |= SheetPart::Photo;
    }
    leftOut |= drawFrame(surface, design);

    // Without settings, the texts, the names block and the shop name are skipped; the pictures
    // already drawn are still reported.
    if (!layers.settings)
        return leftOut;
    drawTexts(surface, design, *layers.settings);
    if (layers.names)
        drawNamesBlock(surface, design, *layers.settings, *layers.names);
    if (printer)
        drawShopName(surface, design.currentPaper, *layers.settings, layers.printerMargins);
    return leftOut;
}

bool captureThumbnail(pictures::ImageHolder &holder, const QImage &picture)
{
    try {
        // An ImageError from setImage or resize empties the holder and yields false instead of
        // leaving the call.
        holder.setImage(picture);
        if (holder.isEmpty())
            return false;
        holder.resize(100, 60);
        return true;
    } catch (const pictures::ImageError &) {
        holder.clear();
        return false;
    }
}

} // namespace yk::render
