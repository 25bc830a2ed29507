/*
 * SheetRender lays out and draws one loaded design for a printer page, and it must be laid out
 * before it draws. layOut loads the photo and fills names_ and sizes_. The draw and measure
 * methods read those results through layers(), which points at these members and hands them to
 * composeSheet or updateElementRects. Only drawPrinterPage measures from the print origin; layout,
 * preview and element rectangles use the sheet's top-left corner.
 */
#include "cli/sheet_render.h"

#include "render/background_buffer.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/picture_sizes.h"
#include "render/sheet_composition.h"
#include "render/side_texts_layout.h"
#include "render/surface.h"

#include <QDir>
#include <QPainter>

namespace yk::cli {

using render::Surface;

SheetRender::SheetRender(const core::AppSettings &settings, design::SheetDesign &design,
                         core::Messages &messages, int photoBrightnessOffset)
    : settings_(settings), design_(design), photoLayer_(&messages)
{
    photoLayer_.setBrightnessOffset(photoBrightnessOffset);
}

// The origin fields keep PageGeometry's defaults unless atPrintOrigin is set, so a geometry built
// with false differs from the print one only in its origin.
render::PageGeometry SheetRender::pageGeometry(const PrinterPage &page, bool atPrintOrigin) const
{
    render::PageGeometry g;
    g.dotsPerInchX = page.geometry.dotsPerInchX;
    g.dotsPerInchY = page.geometry.dotsPerInchY;
    g.pageWidthDots = page.geometry.pageWidthDots;
    g.pageHeightDots = page.geometry.pageHeightDots;
    if (atPrintOrigin) {
        g.originXDots = page.origin.xDots;
        g.originYDots = page.origin.yDots;
    }
    return g;
}

void SheetRender::layOut(const PrinterPage &page, const QString &photoFolder)
{
    // The layout is fitted without the print origin, the same geometry drawPreview and
    // elementRects use.
    const render::PageGeometry g = pageGeometry(page, false);

    // The record reader found the photo readable; a photo that fails now is
    // left out like one that went missing.
    photo_.clear();
    // With the photo off, photo_ stays empty, and sizePhoto below sees the size of an empty
    // holder.
    if (design_.photoOn()) {
        try {
            photo_.load(QDir(photoFolder).filePath(design_.photoFile));
        } catch (const pictures::ImageError &) {
            // Clearing again after a failed load means sizePhoto and composeSheet never see
            // whatever the holder kept from the attempt.
            photo_.clear();
        }
    }

    // As after a design was loaded: the names block twice (its fitting reads
    // the block's drop as last laid out), then the inscription, the side
    // inscription, the free texts, the block once more and the pictures.
    for (int pass = 0; pass < 2; ++pass) {
        render::fitNamesBlock(design_, settings_, g, names_);
        render::layoutNamesBlock(design_, settings_, g, names_);
    }
    render::fitOmoteSize(design_, settings_, g);
    render::fitSoeSize(design_, settings_);
    render::fitFreeTexts(design_, settings_, g);
    render::layoutNamesBlock(design_, settings_, g, names_);
    // sizePhoto takes the loaded photo's pixel size, so it must follow the load above; the logo
    // below is sized from its file's aspect without being loaded here.
    render::sizePhoto(sizes_, design_, g.pageHeightDots, QSize(photo_.width(), photo_.height()));
    render::sizeLogo(sizes_, design_, g.pageHeightDots, render::pictureAspect(design_.logoFile));
}

// Every member except sizes_ is passed by pointer, so a SheetLayers from here must not outlive
// this SheetRender; sizes_ is copied.
render::SheetLayers SheetRender::layers() const
{
    render::SheetLayers layers;
    layers.design = &design_;
    layers.settings = &settings_;
    layers.names = &names_;
    layers.sizes = sizes_;
    layers.photo = &photo_;
    layers.photoLayer = &photoLayer_;
    return layers;
}

render::LeftOut SheetRender::drawPrinterPage(QPainter &painter, const PrinterPage &page)
{
    // The printer surface spans the paper's area on the sheet and uses the geometry with the print
    // origin.
    Surface surface(&painter, page.surfaceSize.width(), page.surfaceSize.height(),
                    pageGeometry(page, true), true);
    render::SheetLayers sheet = layers();
    // The printer's left and top offsets and its vertical resolution go with this page only; the
    // preview leaves them at SheetLayers' defaults.
    sheet.printerMargins = {page.geometry.leftOffsetDots, page.geometry.topOffsetDots,
                            page.metrics.vertRes};
    sheet.rightMarginDots = page.geometry.rightMarginDots;
    return render::composeSheet(surface, sheet);
}

render::LeftOut SheetRender::drawPreview(QPainter &painter, QSize size, const PrinterPage &page)
{
    const render::PageGeometry g = pageGeometry(page, false);
    render::BackgroundBuffer buffer;
    // The buffer is built at the preview's size but from the paper's surface height, and it lives
    // on the stack until composeSheet returns.
    buffer.build(size.width(), size.height(),
                 render::backgroundSettingsFor(design_, settings_, g, page.surfaceSize.height()));
    Surface surface(&painter, size.width(), size.height(), g, false);
    render::SheetLayers sheet = layers();
    sheet.background = &buffer;
    return render::composeSheet(surface, sheet);
}

render::ElementRects SheetRender::elementRects(const PrinterPage &page) const
{
    const render::PageGeometry g = pageGeometry(page, false);
    // The painter is null, so this surface only measures; it spans the whole page in dots with no
    // print origin.
    const Surface surface(nullptr, g.pageWidthDots, g.pageHeightDots, g, false);
    render::ElementRects rects;
    render::updateElementRects(rects, surface, {design_, settings_, names_, sizes_});
    return rects;
}

} // namespace yk::cli
