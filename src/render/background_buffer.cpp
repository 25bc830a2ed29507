/*
 * Renders the sheet's background layer once into a cached image and paints it onto a surface at
 * the page origin. The layer holds the background picture, the grid, and either the mizuhiki
 * metafile or the guide. build draws at twice the requested size with antialiasing and then
 * shrinks to that size, which smooths the lines. Parts that could not be read are recorded in
 * leftOut_. The background picture is kept between builds and reloaded only when its file name or
 * modification time changes.
 */
#include "render/background_buffer.h"

#include "core/app_settings.h"
#include "design/sheet_design.h"
#include "pictures/image_holder.h"
#include "platform/metafile.h"
#include "render/picture_geometry.h"
#include "render/surface.h"

#include <QFileInfo>
#include <QPainter>

namespace yk::render {

BackgroundSettings backgroundSettingsFor(const design::SheetDesign &design,
    const core::AppSettings &settings, const PageGeometry &page, int printerSurfaceHeight)
{
    BackgroundSettings b;
    b.backgroundFile = design.bkgdFile;
    b.mizuhikiFile = design.musubiFile;
    b.grid = GridSettings {settings.gridMode, core::storedColour(settings.gridColour),
        page.pageHeightDots, page.dotsPerInchY, printerSurfaceHeight};
    b.guide = GuideSettings {settings.guideImageMode, design.currentPaper.guideType};
    return b;
}

void BackgroundBuffer::build(int width, int height, const BackgroundSettings &settings)
{
    // Reset first, so a zero-size or failed build leaves neither a stale image nor stale flags.
    image_ = QImage();
    leftOut_ = LeftOut();
    if (width <= 0 || height <= 0)
        return;

    pictures::ImageHolder work;
    try {
        work.create(2 * width, 2 * height, Qt::white);
    } catch (const pictures::ImageError &) {
        // A surface too large to double: the layer stays plain white.
        try {
            // Fallback: a plain white image at the requested size, with nothing drawn on it.
            work.create(width, height, Qt::white);
            image_ = work.image();
        } catch (const pictures::ImageError &) {
        }
        return;
    }

    const QSize buffer = work.image().size();
    {
        QPainter painter(&work.image());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!settings.backgroundFile.isEmpty()) {
            const GridSettings &g = settings.grid;
            // The page height over the printer surface height, for example 7000 / 14000 = 0.5; a
            // surface height of 0 gives 1.0.
            const double r = g.printerSurfaceHeight > 0
                ? double(g.pageHeightDots) / g.printerSurfaceHeight
                : 1.0;
            drawBackgroundPicture(painter, buffer, settings.backgroundFile, r);
        }
        // While the layout is suspended, the grid and the guide are left out, but the pictures are
        // still drawn.
        if (!settings.layoutSuspended)
            drawGrid(painter, buffer, settings.grid);
        if (!settings.mizuhikiFile.isEmpty()) {
            if (const auto art = platform::Metafile::load(settings.mizuhikiFile))
                art->play(painter, mizuhikiRect(art->aspect(), buffer.width(), buffer.height()));
            else
                leftOut_.unreadable |= SheetPart::Mizuhiki;
        } else if (!settings.layoutSuspended) {
            // The guide is drawn only when there is no mizuhiki file.
            drawGuide(painter, buffer, settings.guide);
        }
    }
    try {
        // If the shrink fails, the image is null and paint draws nothing.
        work.resize(width, height);
        image_ = work.image();
    } catch (const pictures::ImageError &) {
        image_ = QImage();
    }
}

void BackgroundBuffer::drawBackgroundPicture(
    QPainter &painter, QSize buffer, const QString &file, double r)
{
    const QFileInfo info(file);
    // A failed load is remembered with its time stamp, so the file is not retried and is flagged
    // on each build until it changes.
    if (file != pictureFile_ || info.lastModified() != pictureModified_) {
        pictureFile_ = file;
        pictureModified_ = info.lastModified();
        pictures::ImageHolder holder;
        try {
            holder.load(file);
        } catch (const pictures::ImageError &) {
        }
        picture_ = holder.image();
    }
    if (picture_.isNull()) {
        leftOut_.unreadable |= SheetPart::BackgroundPicture;
        return;
    }
    const QRect target = backgroundPictureRect(picture_.size(), r, buffer.width(), buffer.height());
    painter.drawImage(target, picture_);
}

void BackgroundBuffer::paint(Surface &surface) const
{
    QPainter *painter = surface.painter();
    // Nothing is painted without a painter or a built image.
    if (!painter || image_.isNull())
        return;
    const PageGeometry &page = surface.page();
    painter->save();
    // Source mode replaces the surface's pixels instead of blending, and restore returns later
    // drawing to the normal mode.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPoint(page.originXDots, page.originYDots), image_);
    painter->restore();
}

} // namespace yk::render
