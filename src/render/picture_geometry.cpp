/*
 * Turns design positions, given in printer dots from the sheet's centre, into surface pixel
 * rectangles for the picture layers. pictureRect divides by the surface's scale and adds the
 * page's print origin, while the mizuhiki, frame and background rectangles span the full sheet
 * height at a picture's aspect. Every measure passes through the local roundInt, which keeps it
 * within ±2^29, so a sum of a few still fits in an int.
 */
#include "render/picture_geometry.h"

#include "core/numeric.h"
#include "render/surface.h"

namespace yk::render {

namespace {

// Rounds a pixel measure, held to a range where sums of a few of them cannot
// overflow: a picture with an absurd aspect is then simply far too wide.
int roundInt(double v)
{
    // A NaN fails the test below, so it gives the lower bound, as does anything at or below −2^29.
    constexpr double limit = 1 << 29;
    if (!(v > -limit))
        return -int(limit);
    return core::roundInt(v < limit ? v : limit);
}

} // namespace

QRect pictureRect(const Surface &surface, int centreX, int centreY, int width, int height)
{
    const double s = surface.scale();
    // A surface without a positive scale has nothing to map onto; the empty rectangle draws
    // nothing.
    if (s <= 0)
        return QRect();
    const PageGeometry &page = surface.page();
    // width / 2 is integer division before scaling: centre 100, width 301, s 2, surface width 800
    // gives (100 − 150) / 2 + 400 = 375.
    const int left = roundInt((double(centreX) - width / 2) / s + surface.width() / 2);
    const int top = roundInt((double(centreY) - height / 2) / s + surface.height() / 2);
    return QRect(
        left + page.originXDots, top + page.originYDots, roundInt(width / s), roundInt(height / s));
}

QRect mizuhikiRect(double aspect, int sheetWidth, int sheetHeight)
{
    const int naturalWidth = roundInt(sheetHeight * aspect);
    if (naturalWidth < sheetWidth)
        return QRect(0, 0, sheetWidth, sheetHeight);
    // A negative left centres the overflow, which the caller's clip cuts.
    return QRect((sheetWidth - naturalWidth) / 2, 0, naturalWidth, sheetHeight);
}

QRect frameRect(const Surface &surface, double aspect)
{
    const int height = surface.height();
    const int width = roundInt(aspect * height);
    return QRect(surface.width() / 2 - width / 2 + surface.page().originXDots,
        surface.page().originYDots, width, height);
}

QRect backgroundPictureRect(QSize picturePixels, double r, int sheetWidth, int sheetHeight)
{
    // An empty picture size returns early, so a zero height is never divided by.
    if (picturePixels.isEmpty())
        return QRect();
    const int width
        = roundInt(double(sheetHeight) * picturePixels.width() / picturePixels.height() * r);
    return QRect((sheetWidth - width) / 2, 0, width, sheetHeight);
}

} // namespace yk::render
