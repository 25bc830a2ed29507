/*
 * Draws the two pictures used while a photo template is dragged: the sheet composed without its
 * photo, and the photo alone drawn over a view image. Both paint drawnDesign of the document's
 * current design onto a Surface with the document's page geometry and the layout-suspended flag,
 * so the two pictures line up.
 */
#include "sheet/drag_pictures.h"

#include "render/photo_layer.h"
#include "render/sheet_composition.h"
#include "render/surface.h"
#include "sheet/picture_files.h"
#include "sheet/sheet_document.h"

#include <QPainter>

namespace yk::sheet {

QImage sheetWithoutPhoto(
    const SheetDocument &document, QSize size, const render::BackgroundBuffer &background)
{
    // RGB32 has no alpha, so the image is filled white before composing; a null image from an
    // empty or oversized size is returned as it is.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::white);
    design::SheetDesign design = drawnDesign(document.design(), document.data().paths);
    // The photo bit is cleared only on this copy; the document's design is left as it is.
    design.pictureFlags &= ~design::kPhotoOn;
    render::SheetLayers layers;
    layers.design = &design;
    layers.settings = &document.data().settings;
    layers.names = &document.namesLayout();
    layers.sizes = document.pictureSizes();
    layers.background = &background;
    QPainter painter(&image);
    render::Surface surface(&painter, size.width(), size.height(), document.pageGeometry(), false);
    surface.setDesignLoading(document.layoutSuspended());
    render::composeSheet(surface, layers);
    return image;
}

void drawPhotoOnView(const SheetDocument &document, QImage &view, render::PhotoLayer &layer)
{
    if (view.isNull())
        return;
    QPainter painter(&view);
    render::Surface surface(&painter, view.width(), view.height(), document.pageGeometry(), false);
    surface.setDesignLoading(document.layoutSuspended());
    // The brightness offset is set again on each call, so a changed offset shows at the next
    // pointer move.
    layer.setBrightnessOffset(document.data().photoBrightnessOffset);
    layer.draw(surface, drawnDesign(document.design(), document.data().paths),
        document.pictureSizes(), document.photo());
}

} // namespace yk::sheet
