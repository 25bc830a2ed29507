/*
 * Computes a surface's scale and whether it can draw, the printer page's size as a surface, and
 * the ink chosen from a palette.
 */
#include "render/surface.h"

#include "core/numeric.h"

namespace yk::render {

Surface::Surface(QPainter *painter, int width, int height, const PageGeometry &page, bool isPrinter)
    : painter_(painter)
    , width_(width)
    , height_(height)
    , page_(page)
    , isPrinter_(isPrinter)
{
}

float Surface::scale() const
{
    // Zero height gives scale 0, which callers treat as nothing to lay out; a page 4000 dots high
    // on a 1000-pixel surface gives 4.
    if (height_ <= 0)
        return 0.0f;
    return static_cast<float>(page_.pageHeightDots) / static_cast<float>(height_);
}

bool Surface::canDraw() const
{
    return painter_ != nullptr && page_.pageHeightDots > 0 && page_.dotsPerInchY > 0 && height_ > 0
        && !designLoading_;
}

QSize printerSurfaceSize(double pageWidthTwips, double printableHeightDots, double excessWidthMm,
    double excessHeightMm, double twipsPerDotX, double twipsPerDotY)
{
    // A zero or negative twips-per-dot figure would divide by zero, so an empty size is returned
    // instead.
    if (twipsPerDotX <= 0.0 || twipsPerDotY <= 0.0)
        return {};
    const double excessWidthTwips = excessWidthMm * core::kTwipsPerInch / core::kMmPerInch;
    const double excessHeightTwips = excessHeightMm * core::kTwipsPerInch / core::kMmPerInch;
    return QSize(core::roundInt((pageWidthTwips - excessWidthTwips) / twipsPerDotX),
        core::roundInt(printableHeightDots - excessHeightTwips / twipsPerDotY));
}

void setInk(Surface &surface, const QList<QColor> &palette, int colorIndex)
{
    if (colorIndex >= 0 && colorIndex < palette.size())
        surface.setInk(palette.at(colorIndex));
    else
        resetInk(surface);
}

void resetInk(Surface &surface)
{
    surface.setInk(QColor(0, 0, 0));
}

} // namespace yk::render
