#include "render/picture_sizes.h"

#include "core/numeric.h"
#include "design/sheet_design.h"
#include "platform/metafile.h"

#include <algorithm>
#include <cmath>

namespace yk::render {

namespace {

// A step read from a damaged file could ask for 1.1 to a huge power; sizes are
// held where the later arithmetic cannot overflow. Drawing then reports the
// picture as too large to process.
constexpr double kLargestDots = 1 << 28;

int heldDots(double dots)
{
    if (!std::isfinite(dots))
        return dots < 0 ? 0 : static_cast<int>(kLargestDots);
    return core::roundInt(std::clamp(dots, 0.0, kLargestDots));
}

// round(1.1^step × pageHeightDots). The step is a sum of stored steps, so it
// is worked out in double: a damaged file's extremes must not overflow it.
int stepped(double step, int pageHeightDots)
{
    return heldDots(std::pow(1.1, step) * pageHeightDots);
}

} // namespace

void sizePhoto(
    PictureSizes &sizes, const design::SheetDesign &design, int pageHeightDots, QSize photoPixels)
{
    sizes.photoHeight = stepped(double(design.photoSize) - 10, pageHeightDots) / 4;
    sizes.photoWidth = photoPixels.height() > 0
        ? heldDots(double(photoPixels.width()) * sizes.photoHeight / photoPixels.height())
        : 0;
    if (!design.templateOn())
        return;
    const double templateStep
        = (double(design.photoSize) - design.photoSizeBase - 10) + design.templateSize - 10;
    sizes.templateHeight = stepped(templateStep, pageHeightDots) / 4;
    // The middle of the aspect range, (min + max − 1) div 2, is 0.
    constexpr int middleAspect = (-5 + 5 - 1) / 2;
    sizes.templateWidth = heldDots(
        std::pow(1.1, -double(design.templateAsp) - middleAspect) * sizes.templateHeight);
}

void sizeLogo(
    PictureSizes &sizes, const design::SheetDesign &design, int pageHeightDots, double logoAspect)
{
    if (design.logoFile.isEmpty())
        return;
    // Step 10, the middle of 1..20, is the reference size.
    constexpr int middleStep = (1 + 20 - 1) / 2;
    sizes.logoHeight = stepped(double(design.logoSize) - middleStep, pageHeightDots) / 6;
    sizes.logoWidth = heldDots(logoAspect * sizes.logoHeight);
}

double pictureAspect(const QString &file)
{
    const auto picture = platform::Metafile::load(file);
    if (!picture)
        return 1.0;
    // Playing maps the frame onto the target, so the frame's shape is the
    // picture's undistorted shape.
    const QRectF frame = picture->frame();
    const double a = frame.width() / frame.height();
    if (frame.width() > 0 && frame.height() > 0 && std::isfinite(a))
        return a;
    return picture->aspect();
}

} // namespace yk::render
