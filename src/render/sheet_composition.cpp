#include "render/sheet_composition.h"

#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "render/background_buffer.h"
#include "render/photo_layer.h"
#include "render/picture_layers.h"
#include "render/surface.h"

#include <QPainter>

namespace yk::render {

void composeSheet(Surface &surface, const SheetLayers &layers)
{
    if (!surface.painter() || !layers.design)
        return;
    const design::SheetDesign &design = *layers.design;
    const bool printer = surface.isPrinter();

    if (!printer && layers.background)
        layers.background->paint(surface);
    if (!surface.canDraw())
        return;
    if (printer)
        drawPrintBackground(surface, design, layers.rightMarginDots);

    drawLogo(surface, design, layers.sizes);
    if (layers.photo) {
        if (layers.photoLayer) {
            layers.photoLayer->draw(surface, design, layers.sizes, *layers.photo);
        } else {
            PhotoLayer once;
            once.draw(surface, design, layers.sizes, *layers.photo);
        }
    }
    drawFrame(surface, design);

    if (layers.texts) {
        layers.texts->drawTexts(surface);
        layers.texts->drawNamesBlock(surface);
        if (printer)
            layers.texts->drawShopName(surface);
    }
}

bool captureThumbnail(pictures::ImageHolder &holder, const QImage &picture)
{
    try {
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
