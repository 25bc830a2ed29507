#include "cli/sheet_render.h"

#include "render/background_buffer.h"
#include "render/front_inscription_layout.h"
#include "render/names_block_layout.h"
#include "render/sheet_composition.h"
#include "render/side_texts_layout.h"
#include "render/surface.h"

#include <QDir>
#include <QPainter>

namespace yk::cli {

using render::Surface;

// The text layers of the composition, drawn by the text layout.
class SheetRender::TextLayers : public render::SheetTextLayers {
public:
    TextLayers(const design::SheetDesign &design, const core::AppSettings &settings,
               const render::NamesLayout &names, const render::PrinterMargins &margins)
        : design_(design), settings_(settings), names_(names), margins_(margins)
    {
    }

    void drawTexts(Surface &surface) override
    {
        render::drawOmote(surface, design_, settings_);
        render::drawSoe(surface, design_, settings_);
        render::drawFreeTexts(surface, design_, settings_);
        render::drawFree2(surface, design_, settings_);
    }
    void drawNamesBlock(Surface &surface) override
    {
        render::drawNamesBlock(surface, design_, settings_, names_);
    }
    void drawShopName(Surface &surface) override
    {
        render::drawShopName(surface, design_.currentPaper, settings_, margins_);
    }

private:
    const design::SheetDesign &design_;
    const core::AppSettings &settings_;
    const render::NamesLayout &names_;
    render::PrinterMargins margins_;
};

SheetRender::SheetRender(const core::AppSettings &settings, design::SheetDesign &design,
                         core::Messages &messages, int photoBrightnessOffset)
    : settings_(settings), design_(design), messages_(messages), photoLayer_(&messages)
{
    photoLayer_.setBrightnessOffset(photoBrightnessOffset);
}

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
    const render::PageGeometry g = pageGeometry(page, false);

    // The record reader found the photo readable; a photo that fails now is
    // left out like one that went missing.
    photo_.clear();
    if (design_.photoOn()) {
        try {
            photo_.load(QDir(photoFolder).filePath(design_.photoFile));
        } catch (const pictures::ImageError &) {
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
    render::sizePhoto(sizes_, design_, g.pageHeightDots, QSize(photo_.width(), photo_.height()));
    render::sizeLogo(sizes_, design_, g.pageHeightDots, render::pictureAspect(design_.logoFile));
}

void SheetRender::drawPrinterPage(QPainter &painter, const PrinterPage &page)
{
    Surface surface(&painter, page.surfaceSize.width(), page.surfaceSize.height(),
                    pageGeometry(page, true), true);
    TextLayers texts(design_, settings_, names_,
                     {page.geometry.leftOffsetDots, page.geometry.topOffsetDots,
                      page.metrics.vertRes});
    render::SheetLayers layers;
    layers.design = &design_;
    layers.sizes = sizes_;
    layers.photo = &photo_;
    layers.photoLayer = &photoLayer_;
    layers.texts = &texts;
    layers.rightMarginDots = page.geometry.rightMarginDots;
    render::composeSheet(surface, layers);
}

void SheetRender::drawPreview(QPainter &painter, QSize size, const PrinterPage &page,
                              const catalog::PaperDef &paper)
{
    render::BackgroundSettings background;
    background.backgroundFile = design_.bkgdFile;
    background.mizuhikiFile = design_.musubiFile;
    background.grid.mode = settings_.gridMode;
    background.grid.colour = core::storedColour(settings_.gridColour);
    background.grid.pageHeightDots = page.geometry.pageHeightDots;
    background.grid.dotsPerInchY = page.geometry.dotsPerInchY;
    background.grid.printerSurfaceHeight = page.surfaceSize.height();
    background.guide.imageMode = settings_.guideImageMode;
    background.guide.guideType = paper.guideType;
    render::BackgroundBuffer buffer;
    buffer.build(size.width(), size.height(), background);

    Surface surface(&painter, size.width(), size.height(), pageGeometry(page, false), false);
    TextLayers texts(design_, settings_, names_, {});
    render::SheetLayers layers;
    layers.design = &design_;
    layers.sizes = sizes_;
    layers.photo = &photo_;
    layers.photoLayer = &photoLayer_;
    layers.texts = &texts;
    layers.background = &buffer;
    render::composeSheet(surface, layers);
}

render::ElementRects SheetRender::elementRects(const PrinterPage &page)
{
    const render::PageGeometry g = pageGeometry(page, false);
    const Surface surface(nullptr, g.pageWidthDots, g.pageHeightDots, g, false);
    render::ElementRects rects;
    render::computeOwnRects(rects, surface, design_, sizes_, settings_.omoteVerticalPos);

    const render::NamesBlockStarts starts =
        render::namesBlockStarts(surface, design_, settings_, names_);
    auto item = [&](render::SheetElement element, const render::NamesItemLayout &l, int top) {
        rects.rect(element) = render::namesItemRect(surface, l.xRight, l.width, l.length, top);
    };
    item(render::SheetElement::Address, names_.address, starts.address.y);
    item(render::SheetElement::Company, names_.company, starts.company.y);
    item(render::SheetElement::Title, names_.title, starts.title.y);
    item(render::SheetElement::Names, names_.names, starts.names.y);

    const render::SoeExtent soe = render::measureSoe(surface, design_);
    rects.rect(render::SheetElement::Soe) = render::soeRect(surface, design_, soe.along, soe.across);
    return rects;
}

} // namespace yk::cli
