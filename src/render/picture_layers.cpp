/*
 * Draws the sheet's vector pictures: the logo, the frame artwork and the printer page's mizuhiki.
 * Each is loaded from its design file for this call and played through playArt on the surface's
 * painter. A part that is off, or a surface that cannot draw, gives an empty LeftOut. A file that
 * cannot be loaded gives one naming its SheetPart, and nothing is drawn.
 */
#include "render/picture_layers.h"

#include "design/sheet_design.h"
#include "platform/metafile.h"
#include "render/picture_geometry.h"
#include "render/surface.h"

#include <QPainter>

namespace yk::render {

namespace {

// Plays a picture with smoothing; on a printer or PDF the artwork stays
// vector and smoothing changes nothing.
void playArt(QPainter &painter, const platform::Metafile &art, const QRect &target)
{
    if (target.isEmpty())
        return;
    // The save and restore keep the smoothing hints from reaching later layers drawn with the same
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    art.play(painter, target);
    painter.restore();
}

LeftOut unreadable(SheetPart part)
{
    return LeftOut {part, {}};
}

} // namespace

LeftOut drawLogo(Surface &surface, const design::SheetDesign &design, const PictureSizes &sizes)
{
    if (design.logoFile.isEmpty() || !surface.canDraw())
        return {};
    const auto art = platform::Metafile::load(design.logoFile);
    if (!art)
        return unreadable(SheetPart::Logo);
    playArt(*surface.painter(), *art,
        pictureRect(surface, design.logoX, design.logoY, sizes.logoWidth, sizes.logoHeight));
    return {};
}

LeftOut drawFrame(Surface &surface, const design::SheetDesign &design)
{
    if (!design.frameOn() || design.frameFile.isEmpty() || !surface.canDraw())
        return {};
    const auto art = platform::Metafile::load(design.frameFile);
    if (!art)
        return unreadable(SheetPart::Frame);
    // The aspect comes from pictureAspect, which loads the frame file a second time by name.
    playArt(*surface.painter(), *art, frameRect(surface, pictureAspect(design.frameFile)));
    return {};
}

LeftOut drawPrintBackground(
    Surface &surface, const design::SheetDesign &design, int rightMarginDots)
{
    if (design.musubiFile.isEmpty() || !surface.canDraw())
        return {};
    const auto art = platform::Metafile::load(design.musubiFile);
    if (!art)
        return unreadable(SheetPart::Mizuhiki);
    const PageGeometry &page = surface.page();
    const QPoint origin(page.originXDots, page.originYDots);
    QPainter &painter = *surface.painter();
    painter.save();
    // The clip intersects any clip already set and stops the picture rightMarginDots short of the
    // surface's right side; the restore below lifts it again.
    painter.setClipRect(QRect(origin, QSize(surface.width() - rightMarginDots, surface.height())),
        Qt::IntersectClip);
    // mizuhikiRect measures from the sheet's own (0, 0), so its rectangle is moved to the print
    // origin, matching the clip.
    playArt(painter, *art,
        mizuhikiRect(art->aspect(), surface.width(), surface.height()).translated(origin));
    painter.restore();
    return {};
}

} // namespace yk::render
